// Under a dark desktop theme the window keeps the design's colours: dark
// text on the white pane and on the bubble, and a dark lit menu item on
// the design's pale highlight.

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "WindowFixture.h"
#include "app/ActionMenuBar.h"
#include "support/QtTestMain.h"

using keyloom::testing::TWindowFixture;

namespace {

QPalette DarkPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return dark;
}

int Lightness(QRgb pixel) {
    return qGray(pixel);
}

// The darkest and the commonest pixel of a picture.
struct TInk {
    int darkest = 255;
    QRgb commonest = 0;
};

TInk InkOf(const QImage& image) {
    TInk ink;
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            ink.darkest = std::min(ink.darkest, Lightness(pixel));
            ++counts[pixel];
        }
    }
    int most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ink.commonest = it.key();
        }
    }
    return ink;
}

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QApplication::setPalette(DarkPalette()); }
    void cleanup() { QApplication::setPalette(QPalette()); }

    void labelsAreDarkOnTheirBackground_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("background");
        QTest::newRow("Type in your phone number") << "Label1" << QColor(Qt::white);
        QTest::newRow("Result") << "Label2" << QColor(Qt::white);
        QTest::newRow("the bubble's title") << "Label3" << QColor(214, 223, 247);
        QTest::newRow("a link") << "HotLabel1" << QColor(214, 223, 247);
    }

    void labelsAreDarkOnTheirBackground() {
        QFETCH(QString, name);
        QFETCH(QColor, background);
        TWindowFixture window;
        QVERIFY(window.Show());
        auto* label = window.form->findChild<QLabel*>(name);
        QVERIFY(label);
        // The label on what lies behind it, as the window shows it.
        const QImage image =
            window.form->grab(QRect(label->mapTo(window.form.get(), QPoint()), label->size()))
                .toImage();
        const TInk ink = InkOf(image);
        QVERIFY2(ink.darkest < 60, qPrintable(QString::number(ink.darkest)));
        QCOMPARE(QColor(ink.commonest), background);
    }

    void litMenuItemIsDarkOnThePaleHighlight() {
        TWindowFixture window;
        QVERIFY(window.Show());
        QMenu* menu = window.form->ActionMainMenuBar1->actions().first()->menu();
        menu->popup(window.form->mapToGlobal(QPoint(0, 24)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(window.form->Convert);
        const QRect item = menu->actionGeometry(window.form->Convert);
        // The caption's part of the item, right of the icon column.
        const QImage image = menu->grab(item.adjusted(item.height() + 4, 0, 0, 0)).toImage();
        const TInk ink = InkOf(image);
        QVERIFY2(ink.darkest < 60, qPrintable(QString::number(ink.darkest)));
        QCOMPARE(QColor(ink.commonest), QColor(247, 246, 238));
        menu->hide();
    }

    // The bar's colour reaches its drawing whether it was given while the bar
    // was built or once it is on the screen.
    void menuBarIsDrawnInTheColourGiven_data() {
        QTest::addColumn<bool>("beforeShown");
        QTest::newRow("given while built") << true;
        QTest::newRow("given once shown") << false;
    }

    void menuBarIsDrawnInTheColourGiven() {
        QFETCH(bool, beforeShown);
        const QColor given(200, 30, 40);
        QWidget window;
        window.setFixedSize(200, 60);
        auto* bar = new keyloom::TActionMenuBar(&window);
        bar->AddMenu(QStringLiteral("&Main"));
        bar->setGeometry(0, 0, 200, 24);
        if (beforeShown) {
            bar->SetColor(given);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!beforeShown) {
            bar->SetColor(given);
        }
        QCOMPARE(QColor(InkOf(bar->grab().toImage()).commonest), given);
    }

    // The result box and the edit: dark text on white, whatever the theme.
    void boxesAreWhiteWithDarkText() {
        TWindowFixture window;
        QVERIFY(window.Show());
        window.Type("22-3");
        QTest::keyClick(window.form->EditPhone, Qt::Key_Return);
        for (QWidget* box : {static_cast<QWidget*>(window.form->EditPhone),
                             static_cast<QWidget*>(window.form->MemoResult->viewport())}) {
            const TInk ink = InkOf(box->grab().toImage());
            QVERIFY2(ink.darkest < 60, qPrintable(box->objectName()));
            QCOMPARE(QColor(ink.commonest), QColor(Qt::white));
        }
    }
};

KEYLOOM_TEST_MAIN(ThemeTest)
#include "ThemeTest.moc"
