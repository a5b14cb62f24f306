// The link label: hover tracking, the press, the hot colour, and the
// capture passing to another control.

#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "XdgOpenStub.h"
#include "controls/HotLabel.h"
#include "platform/Capture.h"
#include "support/QtTestMain.h"

using namespace keyloom;
using keyloom::testing::TXdgOpenStub;

// Lets TColor values travel as QTest data columns, which the rows of
// afterLoadingTheCaptionIsInHotColor need.
Q_DECLARE_METATYPE(TColor)

namespace {

// Three distinct colours, so a grab can tell the font colour, the old hot colour and the new one
// apart.
constexpr TColor kBlue = 0x00FF0000;
constexpr TColor kRed = 0x000000FF;
constexpr TColor kGreen = 0x0000FF00;

// Notes the events a label raises, in order.
struct TEventLog {
    // With withOnClick false, OnClick is left unset, so a press shows what the label does on its
    // own. Every other handler is set, so moves, presses, releases and double clicks that reach
    // them are all logged in order.
    explicit TEventLog(THotLabel& label, bool withOnClick = true) {
        if (withOnClick) {
            label.OnClick = [this, &label](QObject* sender) {
                // A wrong sender fails the test. QCOMPARE then returns from this lambda, so
                // "click" is left out of the log as well.
                QCOMPARE(sender, &label);
                events << QStringLiteral("click");
            };
        }
        label.OnMouseMove = [this](QObject*, TShiftState, int x, int y) {
            events << QStringLiteral("move %1,%2").arg(x).arg(y);
        };
        label.OnMouseDown = [this](QObject*, TMouseButton, TShiftState, int, int) {
            events << QStringLiteral("down");
        };
        label.OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int, int) {
            events << QStringLiteral("up");
        };
        label.OnDblClick = [this](QObject*) { events << QStringLiteral("dblclick"); };
    }
    QStringList events;
};

// Only exactly underline or exactly bold get their own names. Any other non-empty set reads
// "mixed" and the empty set reads "none", so a hover that kept bold and added underline would show
// up as "mixed".
QString StyleOf(THotLabel& label) {
    const TFontStyles style = label.Font().Style();
    if (style == fsUnderline) {
        return QStringLiteral("underline");
    }
    if (style == fsBold) {
        return QStringLiteral("bold");
    }
    return style ? QStringLiteral("mixed") : QStringLiteral("none");
}

// Gives the label a style of its own before any hover, so StyleOf shows whether a hover and a
// leave replace that style or restore it.
void MakeBold(QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

// Counts the events of one type that reach a widget.
class TEventCounter : public QObject {
  public:
    TEventCounter(QWidget* widget, QEvent::Type type) : type_(type) {
        widget->installEventFilter(this);
    }
    int count = 0;

  protected:
    // Returning false passes every event on to the widget, so counting never changes what the
    // widget does.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) {
            ++count;
        }
        return false;
    }

  private:
    QEvent::Type type_;
};

// Looks for an exact match; one pixel of the colour is enough. Blended edge pixels match only if
// they come out exactly equal.
bool Shows(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) {
                return true;
            }
        }
    }
    return false;
}

// A shown window with a link at 40,30 and a plain control far from it.
struct TWindow {
    // Both children belong to window and are deleted with it. The label is sized to its text at
    // 40,30, and the plain control at 200,100 lies well clear of it.
    TWindow() : label(new THotLabel(&window)), other(new TStaticText(&window)) {
        window.resize(300, 150);
        label->setText(QStringLiteral("Visit Keyloom web site"));
        label->move(40, 30);
        label->adjustSize();
        other->setGeometry(200, 100, 50, 20);
        window.show();
    }
    QWindow* Handle() { return window.windowHandle(); }
    // Gives the label's centre in window coordinates, moved dx pixels to the right.
    QPoint Inside(int dx = 0) { return label->geometry().center() + QPoint(dx, 0); }
    // Two moves, as Qt drops one to where the pointer already is.
    void Enter() {
        QTest::mouseMove(Handle(), Inside(1));
        QTest::mouseMove(Handle(), Inside());
    }
    // The point 280,10 is outside both the label and the plain control.
    void Leave() { QTest::mouseMove(Handle(), QPoint(280, 10)); }

    QWidget window;
    THotLabel* label;
    TStaticText* other;
};

}  // namespace

class THotLabelTest : public QObject {
    Q_OBJECT

  private slots:
    // A slot can end with a label still holding the capture. Releasing it here keeps one slot's
    // hover from leaking into the next.
    void cleanup() {
        ReleaseCapture();
        QCOMPARE(GetCapture(), nullptr);
    }

    // Cursor() and the widget's Qt cursor are checked separately, since the property must also
    // reach the shape Qt actually shows.
    void aNewLabel() {
        THotLabel label;
        QCOMPARE(label.HotColor(), clHighlight);
        QCOMPARE(label.Cursor(), crHandPoint);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!label.IsHovered());
        QCOMPARE(label.Url(), QString());
        QCOMPARE(label.Font().Color(), clWindowText);
    }

    // Messages as the platform delivers them, to a bold label of 100 × 20.
    void messages_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("withOnClick");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("events");

        // The label is 100 by 20, so it covers x 0 to 99 and y 0 to 19. A move to 0,0 therefore
        // stays inside, while 100,5 and 5,20 are already outside, as are -1 and the row above.
        QTest::newRow("nothing") << "" << true << false << "bold" << QStringList{};
        QTest::newRow("enter") << "in" << true << true << "underline" << QStringList{"move 5,5"};
        QTest::newRow("moves inside, to the corner")
            << "in in2 corner" << true << true << "underline"
            << QStringList{"move 5,5", "move 20,10", "move 0,0"};
        // After a leave the style is "none", not "bold": the hover replaced bold with underline,
        // and leaving does not bring bold back.
        QTest::newRow("leave to the right edge")
            << "in right" << true << false << "none" << QStringList{"move 5,5", "move 100,5"};
        QTest::newRow("leave below")
            << "in below" << true << false << "none" << QStringList{"move 5,5", "move 5,20"};
        QTest::newRow("leave to the left")
            << "in left" << true << false << "none" << QStringList{"move 5,5", "move -1,5"};
        QTest::newRow("leave upwards")
            << "in above" << true << false << "none" << QStringList{"move 5,5", "move 5,-1"};
        QTest::newRow("outside without a hover")
            << "right" << true << false << "none" << QStringList{"move 100,5"};
        // A press raises only "click". It neither calls OnMouseDown nor takes the capture, so
        // without an earlier move the label stays unhovered.
        QTest::newRow("press") << "down" << true << false << "bold" << QStringList{"click"};
        QTest::newRow("press without OnClick")
            << "down" << false << false << "bold" << QStringList{};
        QTest::newRow("press and release")
            << "down up" << true << false << "bold" << QStringList{"click"};
        QTest::newRow("press while hovered")
            << "in down up" << true << true << "underline" << QStringList{"move 5,5", "click"};
        // The second press of a double click reaches OnMouseDown and is logged as "down" after
        // "dblclick". The releases log nothing.
        QTest::newRow("double click") << "down up dbl up" << true << false << "bold"
                                      << QStringList{"click", "dblclick", "down"};
        // The third field of WM_CAPTURECHANGED names the new holder. The label's own handle keeps
        // the hover; any other value, including 0, ends it. Without a hover there is nothing to
        // end, so the style stays bold.
        QTest::newRow("capture taken again by itself")
            << "in self" << true << true << "underline" << QStringList{"move 5,5"};
        QTest::newRow("capture taken by another")
            << "in other" << true << false << "none" << QStringList{"move 5,5"};
        QTest::newRow("capture released")
            << "in release" << true << false << "none" << QStringList{"move 5,5"};
        QTest::newRow("capture taken while plain")
            << "other" << true << false << "bold" << QStringList{};
        QTest::newRow("enter again after leaving")
            << "in left in2" << true << true << "underline"
            << QStringList{"move 5,5", "move -1,5", "move 20,10"};
    }
    void messages() {
        QFETCH(QString, script);
        QFETCH(bool, withOnClick);
        QFETCH(bool, hovered);
        QFETCH(QString, style);
        QFETCH(QStringList, events);

        THotLabel label;
        MakeBold(label);
        label.resize(100, 20);
        TEventLog log(label, withOnClick);
        // Packs the coordinates into the third field, where each mouse message carries its point.
        const auto point = [](int x, int y) { return MakePointLParam(x, y); };
        const std::map<QString, TMessage> steps = {
            {"in", {WM_MOUSEMOVE, 0, point(5, 5), 0}},
            {"in2", {WM_MOUSEMOVE, 0, point(20, 10), 0}},
            {"corner", {WM_MOUSEMOVE, 0, point(0, 0), 0}},
            {"right", {WM_MOUSEMOVE, 0, point(100, 5), 0}},
            {"below", {WM_MOUSEMOVE, 0, point(5, 20), 0}},
            {"left", {WM_MOUSEMOVE, 0, point(-1, 5), 0}},
            {"above", {WM_MOUSEMOVE, 0, point(5, -1), 0}},
            {"down", {WM_LBUTTONDOWN, MK_LBUTTON, point(5, 5), 0}},
            {"up", {WM_LBUTTONUP, 0, point(5, 5), 0}},
            {"dbl", {WM_LBUTTONDBLCLK, MK_LBUTTON, point(5, 5), 0}},
            {"self", {WM_CAPTURECHANGED, 0, label.Handle(), 0}},
            {"other", {WM_CAPTURECHANGED, 0, label.Handle() + 1000, 0}},
            {"release", {WM_CAPTURECHANGED, 0, 0, 0}},
        };
        // Empty pieces are skipped, so the empty script dispatches nothing. steps.at throws on a
        // step name that is not in the map.
        for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            TMessage message = steps.at(step);
            label.Dispatch(message);
        }
        QCOMPARE(label.IsHovered(), hovered);
        // The label holds the capture exactly while it is hovered: entering takes it, and every
        // way a hover ends gives it up.
        QCOMPARE(GetCapture() == &label, hovered);
        QCOMPARE(StyleOf(label), style);
        QCOMPARE(log.events, events);
    }

    void thePointerUnderlinesTheLinkWhileOverIt() {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        MakeBold(*w.label);
        // The counter is installed after MakeBold, so only font changes from the hover are
        // counted. Further moves inside must not set the font again, so the count goes from 1
        // after entering to 2 only on leaving.
        TEventCounter fontChanges(w.label, QEvent::FontChange);

        w.Enter();
        QVERIFY(w.label->IsHovered());
        QCOMPARE(StyleOf(*w.label), QStringLiteral("underline"));
        QCOMPARE(GetCapture(), w.label);
        QTest::mouseMove(w.Handle(), w.Inside(1));
        QTest::mouseMove(w.Handle(), w.Inside(2));
        QCOMPARE(fontChanges.count, 1);

        w.Leave();
        QVERIFY(!w.label->IsHovered());
        QCOMPARE(StyleOf(*w.label), QStringLiteral("none"));
        QCOMPARE(GetCapture(), nullptr);
        QCOMPARE(fontChanges.count, 2);
    }

    void leavingLeftOrAboveEndsTheHover_data() {
        QTest::addColumn<QPoint>("outside");
        // Each point is one pixel past the label's left edge at 40 or its top edge at 30. The last
        // move is logged relative to the label, so 39,35 gives -1,5.
        QTest::newRow("left") << QPoint(39, 35);
        QTest::newRow("above") << QPoint(45, 29);
        QTest::newRow("above and left") << QPoint(1, 1);
    }
    void leavingLeftOrAboveEndsTheHover() {
        QFETCH(QPoint, outside);
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QStringList moves;
        w.label->OnMouseMove = [&moves](QObject*, TShiftState, int x, int y) {
            moves << QStringLiteral("%1,%2").arg(x).arg(y);
        };
        // Reaching the label's top-left pixel, 40,30, counts as entering it.
        QTest::mouseMove(w.Handle(), QPoint(41, 31));
        QTest::mouseMove(w.Handle(), QPoint(40, 30));
        QVERIFY(w.label->IsHovered());
        QTest::mouseMove(w.Handle(), outside);
        QVERIFY(!w.label->IsHovered());
        QCOMPARE(moves.last(), QStringLiteral("%1,%2").arg(outside.x() - 40).arg(outside.y() - 30));
    }

    // Goes through real Qt mouse events rather than dispatched messages. The click comes on the
    // press, and the release adds nothing.
    void aPressActsOnceAndTheReleaseNever() {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        TEventLog log(*w.label);
        w.Enter();
        log.events.clear();
        QTest::mousePress(w.Handle(), Qt::LeftButton, {}, w.Inside());
        QCOMPARE(log.events, QStringList{"click"});
        QTest::mouseRelease(w.Handle(), Qt::LeftButton, {}, w.Inside());
        QCOMPARE(log.events, QStringList{"click"});
    }

    void aDoubleClickActsOnceAndTheBaseGetsTheSecondPress() {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        TEventLog log(*w.label);
        w.Enter();
        log.events.clear();
        // A whole double click gives a single click, then dblclick, then the second press passed
        // on as a plain down.
        QTest::mouseDClick(w.Handle(), Qt::LeftButton, {}, w.Inside());
        QCOMPARE(log.events, (QStringList{"click", "dblclick", "down"}));
    }

    void aUrlIsOpenedInsteadOfOnClick() {
        TXdgOpenStub stub;
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Neither Url nor OnClick: a press does nothing.
        auto* bare = new THotLabel(&w.window);
        bare->setGeometry(40, 80, 100, 20);
        bare->show();
        TEventLog bareLog(*bare, false);
        QTest::mouseMove(w.Handle(), QPoint(50, 90));
        bareLog.events.clear();
        QTest::mouseClick(w.Handle(), Qt::LeftButton, {}, QPoint(50, 90));
        QCOMPARE(bareLog.events, QStringList{});

        TEventLog log(*w.label);
        // The & and $( ) characters must reach xdg-open unchanged, as one argument: the recorded
        // call is a list holding just this string.
        const QString url = QStringLiteral("http://www.keyloom.example/en/keyloom?a=1&b=$(x)");
        w.label->SetUrl(url);
        w.Enter();
        log.events.clear();
        QTest::mouseClick(w.Handle(), Qt::LeftButton, {}, w.Inside());
        // The call may be recorded after the click returns, so it is polled. An empty log shows
        // that OnClick was skipped while a Url was set.
        QTRY_COMPARE(stub.TCalls().size(), 1);
        QCOMPARE(stub.TCalls().front(), QStringList{url});
        QCOMPARE(log.events, QStringList{});
    }

    void writingHotColorShowsOnlyWhileHovered() {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Made at run time: its own font colour, and Loaded is never called.
        w.label->Font().SetColor(kBlue);
        const QImage plain = w.label->grab().toImage();
        // While not hovered, setting the hot colour changes neither the font colour nor a single
        // pixel of the label.
        w.label->SetHotColor(kRed);
        QCOMPARE(w.label->HotColor(), kRed);
        QCOMPARE(w.label->Font().Color(), kBlue);
        QCOMPARE(w.label->grab().toImage(), plain);

        // The hover itself keeps the colour; only the underline shows it.
        w.Enter();
        QCOMPARE(w.label->Font().Color(), kBlue);
        QVERIFY(Shows(w.label->grab().toImage(), ToQColor(kBlue)));

        // The counter is installed before the change, so it proves that setting the hot colour
        // while hovered both switches the font colour at once and repaints.
        TEventCounter paints(w.label, QEvent::Paint);
        w.label->SetHotColor(kGreen);
        QCOMPARE(w.label->Font().Color(), kGreen);
        QTRY_VERIFY(paints.count > 0);
        const QImage hot = w.label->grab().toImage();
        QVERIFY(Shows(hot, ToQColor(kGreen)));
        QVERIFY(!Shows(hot, ToQColor(kBlue)));

        // Leaving clears the underline, not the colour.
        w.Leave();
        QCOMPARE(w.label->Font().Color(), kGreen);
    }

    void afterLoadingTheCaptionIsInHotColor_data() {
        QTest::addColumn<TColor>("fontColor");
        QTest::addColumn<TColor>("hotColor");
        QTest::newRow("red over blue") << kBlue << kRed;
        // Even when both colours are equal, loading must leave the caption in the hot colour.
        QTest::newRow("the program's links: black over black") << clBlack << clBlack;
        QTest::newRow("the default hot colour") << kBlue << clHighlight;
    }
    void afterLoadingTheCaptionIsInHotColor() {
        QFETCH(TColor, fontColor);
        QFETCH(TColor, hotColor);
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.label->Font().SetColor(fontColor);
        // clHighlight is already the default, so this row leaves the hot colour unset and tests
        // the default itself.
        if (hotColor != clHighlight) {
            w.label->SetHotColor(hotColor);
        }
        // Loaded copies the hot colour into the font colour and the palette's WindowText, so the
        // caption shows it before any hover. The hover then keeps it.
        w.label->Loaded();
        QCOMPARE(w.label->Font().Color(), hotColor);
        QCOMPARE(w.label->palette().color(QPalette::WindowText), ToQColor(hotColor));
        w.Enter();
        QCOMPARE(w.label->Font().Color(), hotColor);
    }

    void anotherControlTakingTheCaptureEndsTheHover() {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.Enter();
        QVERIFY(w.label->IsHovered());
        // No mouse message is involved: handing the capture to another control is enough to end
        // the hover and drop the underline.
        SetCapture(w.other);
        QVERIFY(!w.label->IsHovered());
        QCOMPARE(StyleOf(*w.label), QStringLiteral("none"));
        QCOMPARE(GetCapture(), w.other);
    }

    // One move that leaves a link and lands on the next: the second is hot
    // at once and holds the capture, as if the pointer had come from outside.
    void aMoveFromOneLinkOntoTheNextLightsTheNext() {
        TWindow w;
        auto* next = new THotLabel(&w.window);
        next->setText(QStringLiteral("Technical Support"));
        // Placed one pixel below the first label, so a single move from centre to centre crosses
        // from one link to the other.
        next->move(w.label->x(), w.label->geometry().bottom() + 1);
        next->adjustSize();
        next->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.Enter();
        QVERIFY(w.label->IsHovered());

        QTest::mouseMove(w.Handle(), next->geometry().center());
        QVERIFY(!w.label->IsHovered());
        QCOMPARE(StyleOf(*w.label), QStringLiteral("none"));
        QVERIFY(next->IsHovered());
        QCOMPARE(StyleOf(*next), QStringLiteral("underline"));
        QCOMPARE(GetCapture(), next);
        // The window shows the hand because the new link takes the capture at once, just as a link
        // does when the pointer comes from outside.
        QCOMPARE(w.Handle()->cursor().shape(), Qt::PointingHandCursor);

        // And back again in one move.
        QTest::mouseMove(w.Handle(), w.Inside());
        QVERIFY(w.label->IsHovered());
        QVERIFY(!next->IsHovered());
        QCOMPARE(GetCapture(), w.label);
    }

    // The hand belongs to the link: one jump off it onto the plain window
    // shows the window's own cursor again.
    void aJumpOffTheLinkShowsTheWindowsCursor() {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.Enter();
        QCOMPARE(w.Handle()->cursor().shape(), Qt::PointingHandCursor);
        w.Leave();
        QVERIFY(!w.label->IsHovered());
        // Once the link gives up the capture, the window falls back to its plain arrow.
        QCOMPARE(w.Handle()->cursor().shape(), Qt::ArrowCursor);
    }

    // A menu takes the pointer: the link is plain as soon as it opens, with
    // no move needed.
    void aMenuOpeningEndsTheHover() {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QMenu menu(&w.window);
        menu.addAction(QStringLiteral("About..."));
        w.Enter();
        QVERIFY(w.label->IsHovered());
        // The menu opens at 200,20, clear of the label, so no pointer move over the label is
        // involved.
        menu.popup(w.window.mapToGlobal(QPoint(200, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(!w.label->IsHovered());
        QCOMPARE(StyleOf(*w.label), QStringLiteral("none"));
        QCOMPARE(GetCapture(), nullptr);
        menu.close();
    }

    void hidingTheLinksPageEndsTheHover() {
        TWindow w;
        auto* page = new QWidget(&w.window);
        page->setGeometry(0, 60, 300, 40);
        auto* link = new THotLabel(page);
        link->setText(QStringLiteral("About Keyloom"));
        link->move(10, 10);
        link->adjustSize();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // The click hides the page that holds the link, in the middle of the link's own press. The
        // hover and the capture must still end, and the style go back to none.
        link->OnClick = [page](QObject*) { page->hide(); };
        const QPoint at = link->mapTo(&w.window, QPoint(2, 2));
        QTest::mouseMove(w.Handle(), at);
        QVERIFY(link->IsHovered());
        QTest::mouseClick(w.Handle(), Qt::LeftButton, {}, at);
        QVERIFY(!link->IsHovered());
        QCOMPARE(GetCapture(), nullptr);
        QCOMPARE(StyleOf(*link), QStringLiteral("none"));
    }
};

KEYLOOM_TEST_MAIN(THotLabelTest)
#include "HotLabelTest.moc"
