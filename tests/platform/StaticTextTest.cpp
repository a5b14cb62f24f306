// The windowed static text: mouse input as messages, the message table, the
// default handling that raises the mouse events, font and colour.

#include <QPalette>
#include <QWidget>

#include "RecordingText.h"
#include "support/QtTestMain.h"

using namespace keyloom;
using keyloom::testing::TRecordingText;

Q_DECLARE_METATYPE(TColor)

namespace {

// A shown window with one recording text at 40,30, 80 × 20.
struct TWindow {
    TWindow() : text(new TRecordingText(&window)) {
        window.resize(200, 100);
        text->setGeometry(40, 30, 80, 20);
        window.show();
    }
    QWindow* Handle() { return window.windowHandle(); }
    QPoint At(int x, int y) { return text->mapTo(&window, QPoint(x, y)); }

    QWidget window;
    TRecordingText* text;
};

// Handles the left press itself; everything else goes to the base.
class TPressHandler : public TRecordingText {
  protected:
    void WMLButtonDown(const TWMMouse& message) override {
        messages << QStringLiteral("own ldown %1,%2").arg(message.Pos.x()).arg(message.Pos.y());
    }
};

}  // namespace

class TStaticTextTest : public QObject {
    Q_OBJECT

  private slots:
    void pointsPackIntoLParam_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<qint64>("lParam");
        QTest::newRow("origin") << 0 << 0 << qint64(0);
        QTest::newRow("inside") << 5 << 7 << qint64(0x00070005);
        QTest::newRow("left and above") << -1 << -2 << qint64(0xFFFEFFFF);
        QTest::newRow("left only") << -3 << 10 << qint64(0x000AFFFD);
        QTest::newRow("extremes") << 32767 << -32768 << qint64(0x80007FFF);
    }
    void pointsPackIntoLParam() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(qint64, lParam);
        QCOMPARE(qint64(MakePointLParam(x, y)), lParam);
        QCOMPARE(GetXLParam(lParam), x);
        QCOMPARE(GetYLParam(lParam), y);
    }

    void mouseInputArrivesAsMessages() {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTest::mouseMove(w.Handle(), w.At(3, 4));
        QTest::mousePress(w.Handle(), Qt::LeftButton, Qt::ShiftModifier, w.At(3, 4));
        QTest::mouseRelease(w.Handle(), Qt::LeftButton, Qt::ShiftModifier, w.At(3, 4));
        QTest::mouseClick(w.Handle(), Qt::RightButton, {}, w.At(79, 19));
        QCOMPARE(w.text->messages, (QStringList{"move 3,4", "ldown 3,4", "lup 3,4", "move 79,19",
                                                "rdown 79,19", "rup 79,19"}));
        // A move without a button, the press with its button and Shift.
        QCOMPARE(w.text->buttons[0], Qt::NoButton);
        QCOMPARE(w.text->modifiers[0], Qt::NoModifier);
        QCOMPARE(w.text->buttons[1], Qt::LeftButton);
        QCOMPARE(w.text->modifiers[1], Qt::ShiftModifier);
        QCOMPARE(w.text->buttons[2], Qt::NoButton);
        QCOMPARE(w.text->modifiers[2], Qt::ShiftModifier);
    }

    void theSecondPressOfADoubleClickIsItsOwnMessage() {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTest::mouseMove(w.Handle(), w.At(10, 10));
        w.text->messages.clear();
        QTest::mouseDClick(w.Handle(), Qt::LeftButton, {}, w.At(10, 10));
        QCOMPARE(w.text->messages,
                 (QStringList{"ldown 10,10", "lup 10,10", "ldbl 10,10", "lup 10,10"}));
    }

    void theTableTakesItsMessagesAndTheBaseTheRest() {
        TPressHandler text;
        QStringList events;
        text.OnMouseDown = [&events](QObject*, TMouseButton, TShiftState, int, int) {
            events << QStringLiteral("OnMouseDown");
        };
        text.OnMouseUp = [&events](QObject*, TMouseButton, TShiftState, int, int) {
            events << QStringLiteral("OnMouseUp");
        };
        TMessage down{WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(1, 2), 0};
        TMessage up{WM_LBUTTONUP, 0, MakePointLParam(1, 2), 0};
        text.Dispatch(down);
        text.Dispatch(up);
        QCOMPARE(text.messages, (QStringList{"own ldown 1,2", "lup 1,2"}));
        QCOMPARE(events, QStringList{"OnMouseUp"});
    }

    void theBaseRaisesTheMouseEvents_data() {
        QTest::addColumn<uint>("message");
        QTest::addColumn<qint64>("keys");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("move") << uint(WM_MOUSEMOVE) << qint64(0) << -2 << -5
                              << QStringList{"move [] -2,-5"};
        QTest::newRow("move with the left button")
            << uint(WM_MOUSEMOVE) << qint64(MK_LBUTTON) << 1 << 1 << QStringList{"move [left] 1,1"};
        QTest::newRow("left down with Shift and Ctrl")
            << uint(WM_LBUTTONDOWN) << qint64(MK_LBUTTON | MK_SHIFT | MK_CONTROL) << 3 << 4
            << QStringList{"down left [shift,ctrl,left] 3,4"};
        QTest::newRow("left up") << uint(WM_LBUTTONUP) << qint64(0) << 3 << 4
                                 << QStringList{"up left [] 3,4"};
        QTest::newRow("right down") << uint(WM_RBUTTONDOWN) << qint64(MK_RBUTTON) << 0 << 0
                                    << QStringList{"down right [right] 0,0"};
        QTest::newRow("middle up")
            << uint(WM_MBUTTONUP) << qint64(0) << 0 << 0 << QStringList{"up middle [] 0,0"};
        QTest::newRow("left double click")
            << uint(WM_LBUTTONDBLCLK) << qint64(MK_LBUTTON) << 6 << 7
            << QStringList{"dblclick", "down left [left,double] 6,7"};
        QTest::newRow("right double click") << uint(WM_RBUTTONDBLCLK) << qint64(MK_RBUTTON) << 6
                                            << 7 << QStringList{"down right [right,double] 6,7"};
        QTest::newRow("capture changed")
            << uint(WM_CAPTURECHANGED) << qint64(0) << 0 << 0 << QStringList{};
    }
    void theBaseRaisesTheMouseEvents() {
        QFETCH(uint, message);
        QFETCH(qint64, keys);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QStringList, events);
        TStaticText text;
        QStringList raised;
        const auto shift = [](TShiftState state) {
            QStringList names;
            const std::pair<TShiftStateFlag, const char*> flags[] = {
                {ssShift, "shift"}, {ssAlt, "alt"},       {ssCtrl, "ctrl"},    {ssLeft, "left"},
                {ssRight, "right"}, {ssMiddle, "middle"}, {ssDouble, "double"}};
            for (const auto& [flag, name] : flags) {
                if (state.testFlag(flag)) {
                    names << QLatin1String(name);
                }
            }
            return QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
        };
        const auto button = [](TMouseButton b) {
            return QLatin1String(b == mbLeft ? "left" : b == mbRight ? "right" : "middle");
        };
        const auto sender = [&text](QObject* s) { QCOMPARE(s, &text); };
        text.OnMouseMove = [&](QObject* s, TShiftState state, int px, int py) {
            sender(s);
            raised << QStringLiteral("move %1 %2,%3").arg(shift(state)).arg(px).arg(py);
        };
        text.OnMouseDown = [&](QObject* s, TMouseButton b, TShiftState state, int px, int py) {
            sender(s);
            raised
                << QStringLiteral("down %1 %2 %3,%4").arg(button(b), shift(state)).arg(px).arg(py);
        };
        text.OnMouseUp = [&](QObject* s, TMouseButton b, TShiftState state, int px, int py) {
            sender(s);
            raised << QStringLiteral("up %1 %2 %3,%4").arg(button(b), shift(state)).arg(px).arg(py);
        };
        text.OnDblClick = [&](QObject* s) {
            sender(s);
            raised << QStringLiteral("dblclick");
        };
        TMessage m{message, static_cast<std::intptr_t>(keys), MakePointLParam(x, y), 0};
        text.Dispatch(m);
        QCOMPARE(raised, events);
    }

    void everyControlHasItsOwnHandle() {
        TStaticText a;
        TStaticText b;
        QVERIFY(a.Handle() != 0);
        QVERIFY(b.Handle() != 0);
        QVERIFY(a.Handle() != b.Handle());
    }

    void settingAStyleReplacesTheWholeSet_data() {
        QTest::addColumn<int>("styles");
        QTest::newRow("underline alone") << int(fsUnderline);
        QTest::newRow("none") << 0;
        QTest::newRow("bold and strike-out") << int(fsBold | fsStrikeOut);
        QTest::newRow("italic") << int(fsItalic);
    }
    void settingAStyleReplacesTheWholeSet() {
        QFETCH(int, styles);
        TStaticText text;
        QFont font = text.font();
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        font.setStrikeOut(true);
        text.setFont(font);
        QCOMPARE(text.Font().Style(), fsBold | fsItalic | fsUnderline | fsStrikeOut);

        text.Font().SetStyle(TFontStyles(styles));
        QCOMPARE(text.Font().Style(), TFontStyles(styles));
        QCOMPARE(text.font().bold(), bool(styles & fsBold));
        QCOMPARE(text.font().italic(), bool(styles & fsItalic));
        QCOMPARE(text.font().underline(), bool(styles & fsUnderline));
        QCOMPARE(text.font().strikeOut(), bool(styles & fsStrikeOut));
        QCOMPARE(text.font().family(), font.family());
        QCOMPARE(text.font().pointSizeF(), font.pointSizeF());
    }

    void colours_data() {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QColor>("shown");
        const QPalette palette = QGuiApplication::palette();
        QTest::newRow("black") << clBlack << QColor(0, 0, 0);
        QTest::newRow("red is the low byte") << TColor(0x000000FF) << QColor(255, 0, 0);
        QTest::newRow("window colour") << TColor(0x00E29C7C) << QColor(124, 156, 226);
        QTest::newRow("side panel colour") << TColor(0x00F7DFD6) << QColor(214, 223, 247);
        QTest::newRow("highlight") << clHighlight << palette.color(QPalette::Highlight);
        QTest::newRow("window text") << clWindowText << palette.color(QPalette::WindowText);
        QTest::newRow("button face") << clBtnFace << palette.color(QPalette::Button);
    }
    void colours() {
        QFETCH(TColor, color);
        QFETCH(QColor, shown);
        QCOMPARE(ToQColor(color), shown);
        TStaticText text;
        text.Font().SetColor(color);
        QCOMPARE(text.Font().Color(), color);
        QCOMPARE(text.palette().color(QPalette::WindowText), shown);
    }

    // A system colour is the palette's at the time it is shown, not when
    // it was set.
    void aSystemColourFollowsThePalette() {
        const QPalette saved = QGuiApplication::palette();
        QPalette changed = saved;
        changed.setColor(QPalette::Highlight, QColor(1, 2, 3));
        QGuiApplication::setPalette(changed);
        const QColor shown = ToQColor(clHighlight);
        QGuiApplication::setPalette(saved);
        QCOMPARE(shown, QColor(1, 2, 3));
        QVERIFY(clHighlight != clWindowText);
        QVERIFY(clBlack != clWindowText);
    }

    void theHandPointIsQtsPointingHand() {
        TStaticText text;
        text.setCursor(crHandPoint);
        QCOMPARE(text.Cursor(), crHandPoint);
        QCOMPARE(text.cursor().shape(), Qt::PointingHandCursor);
    }
};

KEYLOOM_TEST_MAIN(TStaticTextTest)
#include "StaticTextTest.moc"
