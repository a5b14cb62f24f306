// The window as designed: where its controls are, its settings, its menu
// and what it looks like.

#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include "WindowFixture.h"
#include "app/ActionMenuBar.h"
#include "app/DesignPalette.h"
#include "app/StatusBar.h"
#include "platform/Button.h"
#include "support/QtTestMain.h"

using keyloom::testing::TWindowFixture;

namespace {

// Flattens a menu into one string, "Title: item, item", in action order: separators become "-" and
// any item with an icon gets " [icon]", so one comparison checks the order, mnemonics and icons
// together. For example, a menu "&Help" holding an iconed "&About..." gives "&Help: &About...
// [icon]".
QString Describe(QMenu* menu) {
    QStringList items;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            items << "-";
        } else {
            items << action->text() + (action->icon().isNull() ? "" : " [icon]");
        }
    }
    return menu->title() + ": " + items.join(", ");
}

}  // namespace

// Each test function builds its own TWindowFixture, so no window state carries over from one test
// to the next.
class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    // Client coordinates; a size of -1 x -1 means sized to its content.
    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");

        // The row tag doubles as the object name that geometry passes to findChild, so each tag
        // must match a child's objectName exactly.
        const auto row = [](const char* name, int left, int top, int width, int height) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
        };
        row("ActionMainMenuBar1", 0, 0, 554, 24);
        // Panel5 is a one-pixel strip at y 24 and Panel7 a one-pixel strip at x 241; the colours
        // rows "line under the menu" and "line right of the pane" sample exactly these strips.
        row("Panel5", 0, 24, 554, 1);
        row("Panel1", 0, 25, 241, 349);
        row("Panel7", 241, 25, 1, 349);
        row("Image1", 248, 26, 300, 241);
        // Three panels share one rectangle; each is checked on its own place, whichever one is
        // visible.
        row("PanelGeneral", 256, 35, 281, 205);
        row("PanelAbout", 256, 35, 281, 205);
        row("PanelHint1", 256, 35, 281, 205);
        // Im is the same 98 x 127 rectangle at (280, 247) that the mascot tests grab to read the
        // frame on screen.
        row("Im", 280, 247, 98, 127);
        row("StatusBar1", 0, 374, 554, 19);
        // QRect(8, 41, -1, -1) keeps width() and height() at -1, and that negative width is what
        // geometry reads as the content-sized case.
        row("Label1", 8, 41, -1, -1);
        row("EditPhone", 8, 57, 217, 21);
        row("Button1", 8, 89, 89, 25);
        row("ButtonSuggest", 136, 89, 89, 25);
        row("Label2", 8, 129, -1, -1);
        row("MemoResult", 8, 153, 217, 209);
        row("Label3", 264, 43, -1, -1);
        row("HotLabel1", 312, 75, -1, -1);
        row("HotLabel4", 312, 156, -1, -1);
        row("Image5", 288, 155, 16, 16);
        row("Image7", 264, 59, 48, 48);
        row("HotLabel9", 360, 140, -1, -1);
        row("Panel3", 264, 171, 265, 2);
        row("HotLabel14", 304, 195, -1, -1);
        row("Label10", 272, 67, 249, 89);
        row("HotLabel11", 304, 195, -1, -1);
    }

    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        TWindowFixture window;
        QVERIFY(window.Show());
        auto* control = window.form->findChild<QWidget*>(name);
        QVERIFY(control);
        // mapTo carries the control's origin up to the form, so a control nested in panels is
        // checked by its place in the whole client area, not relative to its parent.
        QCOMPARE(control->mapTo(window.form.get(), QPoint(0, 0)), place.topLeft());
        if (place.width() < 0) {
            // For content-sized rows only the size hint is trusted, since the label text and font
            // decide the size.
            QCOMPARE(control->size(), control->sizeHint());
        } else {
            QCOMPARE(control->size(), place.size());
        }
    }

    void window() {
        TWindowFixture window;
        keyloom::TForm1& form = *window.form;
        // Checked before Show, so this is the position the form sets for itself.
        QCOMPARE(form.pos(), QPoint(263, 180));
        QVERIFY(window.Show());
        QCOMPARE(form.windowTitle(), QStringLiteral("Keyloom"));
        // The largest size follows once the window is on the screen.
        QTRY_COMPARE(form.windowIcon().availableSizes(),
                     (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
        QCOMPARE(form.size(), QSize(554, 393));
        // Equal minimum and maximum sizes make the window fixed, which matches the missing
        // maximize hint.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form.font().pixelSize(), 11);
        // The family is only checked where that font file is installed; elsewhere a substitute
        // family would be reported.
        if (QFile::exists("/usr/share/wine/fonts/ms_sans_serif.ttf")) {
            QCOMPARE(QFontInfo(form.EditPhone->font()).family(), QStringLiteral("MS Sans Serif"));
        }
        QCOMPARE(form.Button1->text(), QStringLiteral("Convert"));
        QVERIFY(form.Button1->isDefault());
        QCOMPARE(form.findChild<QLabel*>("Label10")->text(),
                 QStringLiteral("No alpha-numeric number is found, however you can try again by "
                                "splitting your phone number, i.e. rewrite phone number "
                                "123-489764  as 1-234-89764, then try again."));

        QVERIFY(!form.StatusBar1->isSizeGripEnabled());
        QCOMPARE(form.StatusBar1->PanelCount(), 2);
        // Panel rectangles are in status bar coordinates: the first is 100 wide from x 0, the
        // second starts at x 100 and is 50 wide; both are 17 tall from y 2.
        QCOMPARE(form.StatusBar1->Panel(0)->geometry(), QRect(0, 2, 100, 17));
        QCOMPARE(form.StatusBar1->Panel(1)->geometry(), QRect(100, 2, 50, 17));
        QCOMPARE(form.StatusBar1->PanelText(1), QString());
    }

    void menu() {
        TWindowFixture window;
        const QList<QAction*> titles = window.form->ActionMainMenuBar1->actions();
        // Exactly two top-level titles, Main then Help, each expected to carry a submenu.
        QCOMPARE(titles.size(), 2);
        const QString icon = " [icon]";
        QCOMPARE(Describe(titles[0]->menu()),
                 "&Main: Con&vert" + icon + ", &Copy" + icon + ", &Suggest" + icon +
                     ", Suggest for a &Topic\u2026, Save &Results\u2026, -, E&xit");
        QCOMPARE(Describe(titles[1]->menu()), "&Help: &Using Keyloom" + icon +
                                                  ", -, &Keyloom on the Web, &Brimvale on the "
                                                  "Web, -, &About..." +
                                                  icon);
        // No action in the form may carry a keyboard shortcut; a failure names the offending
        // action's text.
        for (QAction* action : window.form->findChildren<QAction*>()) {
            QVERIFY2(action->shortcuts().isEmpty(), qPrintable(action->text()));
        }
    }

    void focusAndTabOrder() {
        TWindowFixture window;
        QVERIFY(window.Show());
        // After Show, focus starts in the phone edit. The cycle below is EditPhone, Button1,
        // MemoResult, ButtonSuggest and back to EditPhone.
        QCOMPARE(QApplication::focusWidget(), window.form->EditPhone);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.form->Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.form->MemoResult);
        // The Suggest button comes after the design's controls.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.form->ButtonSuggest);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.form->EditPhone);
    }

    // After Tab the button shows the keyboard focus as the classic style
    // does: the default-button frame round it and a dotted rectangle inside;
    // Space then runs Convert.
    void buttonShowsTheKeyboardFocus() {
        TWindowFixture window;
        QVERIFY(window.Show());
        // The cast fails for a plain QPushButton, and FocusRect below exists only on TButton.
        auto* button = qobject_cast<keyloom::TButton*>(window.form->Button1);
        QVERIFY(button);
        // Grabbed before Tab, so the two images differ only by the focus.
        const QImage unfocused = button->grab().toImage();
        QTest::keyClick(window.form->EditPhone, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        const QImage focused = button->grab().toImage();

        const QRect outer = button->rect();
        // The four corners and the middle of the top edge must turn black only once focused.
        for (const QPoint at : {outer.topLeft(), outer.topRight(), outer.bottomLeft(),
                                outer.bottomRight(), QPoint(outer.center().x(), 0)}) {
            QCOMPARE(focused.pixel(at), qRgb(0, 0, 0));
            QVERIFY(unfocused.pixel(at) != qRgb(0, 0, 0));
        }
        // Dots: every other pixel along each side, none before the focus.
        const QRect dots = button->FocusRect();
        // Takes the colour at from, then walks count - 1 steps: even steps must match that colour
        // and odd steps must differ. With a step to the right and count 3, (x+1) must differ and
        // (x+2) must match. It returns false at the first break.
        const auto dotted = [](const QImage& image, QPoint from, QPoint step, int count) {
            const QRgb dot = image.pixel(from);
            for (int i = 1; i < count; ++i) {
                if ((image.pixel(from + step * i) == dot) != (i % 2 == 0)) {
                    return false;
                }
            }
            return true;
        };
        const QPoint right(1, 0);
        const QPoint down(0, 1);
        // The horizontal runs start 4 pixels in and cover a third of the width, which keeps them
        // away from the corners.
        QVERIFY(dotted(focused, dots.topLeft() + right * 4, right, dots.width() / 3));
        QVERIFY(dotted(focused, dots.bottomLeft() + right * 4, right, dots.width() / 3));
        QVERIFY(dotted(focused, dots.topLeft(), down, dots.height()));
        QVERIFY(dotted(focused, dots.topRight(), down, dots.height()));
        // The same walk on the unfocused image must fail, so the dots appear only with focus.
        QVERIFY(!dotted(unfocused, dots.topLeft(), down, dots.height()));

        window.ClearRecords();
        window.Type("0");
        // Space on the focused button runs Convert; the input "0" yields the single line "not
        // found".
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(window.ResultLines(), QStringList{"not found"});
    }

    // What the user sees: the lines, the white pane, the window colour, the
    // bubble with its red surround keyed out and its fill behind the page.
    void colours_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("color");

        // The form colour is expected on the menu bar, the window body and the keyed-out bubble
        // corner.
        const QColor form(124, 156, 226);
        QTest::newRow("menu bar") << QPoint(300, 12) << form;
        QTest::newRow("line under the menu") << QPoint(100, 24) << QColor(Qt::black);
        QTest::newRow("input pane") << QPoint(120, 368) << QColor(Qt::white);
        QTest::newRow("line right of the pane") << QPoint(241, 200) << QColor(Qt::black);
        QTest::newRow("window") << QPoint(450, 300) << form;
        // (249, 27) is one pixel inside Image1's corner at (248, 26), yet it must show the form
        // colour, not the red surround.
        QTest::newRow("bubble corner keyed out") << QPoint(249, 27) << form;
        // (500, 220) lies inside both Image1 and the page rectangle (256..536, 35..239), so the
        // expected light colour is the bubble fill behind the page.
        QTest::newRow("bubble behind the page") << QPoint(500, 220) << QColor(214, 223, 247);
        QTest::newRow("status bar")
            << QPoint(300, 385) << keyloom::DesignPalette().color(QPalette::Button);
    }

    void colours() {
        QFETCH(QPoint, at);
        QFETCH(QColor, color);
        TWindowFixture window;
        QVERIFY(window.Show());
        // grab renders the form into an image rather than reading the screen, so the colours come
        // from the widgets' own painting.
        const QImage shot = window.form->grab().toImage();
        QCOMPARE(shot.pixelColor(at), color);
    }

    void noKeyColourShows() {
        TWindowFixture window;
        QVERIFY(window.Show());
        // Converted to RGB32 so each pixel is opaque, letting it compare directly with qRgb(255,
        // 0, 0), whose alpha is 255.
        const QImage shot = window.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                // Any pure red pixel fails, and the message gives its coordinates.
                QVERIFY2(shot.pixel(x, y) != qRgb(255, 0, 0),
                         qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
            }
        }
    }
};

KEYLOOM_TEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
