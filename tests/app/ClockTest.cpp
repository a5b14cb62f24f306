// The status clock: the locale's long time format without the zone, and no
// repaint while the text stays the same.

#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

#include "WindowFixture.h"
#include "app/LongTimeFormat.h"
#include "app/StatusBar.h"
#include "support/QtTestMain.h"

using keyloom::LongTimeText;
using keyloom::MakeRandomSource;
using keyloom::WithoutTimeZone;
using keyloom::testing::ExampleDictionary;
using keyloom::testing::TWindowFixture;

namespace {

class TPaintCounter : public QObject {
  public:
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace

class ClockTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // The zone's forms in the locales' long time patterns: at the end, at
    // the start, after a comma, in brackets; quoted text is left alone.
    void zoneRemoved_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");

        QTest::newRow("end") << "h:mm:ss a z"
                             << "h:mm:ss a";
        QTest::newRow("start") << "z HH:mm:ss"
                               << "HH:mm:ss";
        QTest::newRow("comma") << "h:mm:ss a, z"
                               << "h:mm:ss a";
        QTest::newRow("parentheses") << "H:mm:ss (z)"
                                     << "H:mm:ss";
        QTest::newRow("square brackets") << "Bh:mm:ss [z]"
                                         << "Bh:mm:ss";
        QTest::newRow("long zone names") << "HH:mm:ss zzzz"
                                         << "HH:mm:ss";
        QTest::newRow("other zone fields") << "HH:mm:ss VV"
                                           << "HH:mm:ss";
        QTest::newRow("quoted text") << "HH 'h' mm 'min' ss 's' z"
                                     << "HH 'h' mm 'min' ss 's'";
        QTest::newRow("quoted text before the zone") << "H:mm:ss '\u0447'. z"
                                                     << "H:mm:ss '\u0447'.";
        QTest::newRow("quoted z") << "'at' HH:mm 'zulu' z"
                                  << "'at' HH:mm 'zulu'";
        QTest::newRow("quote in quotes") << "HH:mm:ss 'o''clock' z"
                                         << "HH:mm:ss 'o''clock'";
        QTest::newRow("no zone") << "HH:mm:ss"
                                 << "HH:mm:ss";
    }

    void zoneRemoved() {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(WithoutTimeZone(pattern), expected);
    }

    // 14:05:09 as each locale's own long time format writes it, its zone
    // left out.
    void locales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("afternoon");

        const auto row = [](const char* locale, const char* text) {
            QTest::newRow(locale) << QString::fromLatin1(locale) << QString::fromUtf8(text);
        };
        row("C", "14:05:09");
        row("en_US", "2:05:09 PM");  // a plain space, not ICU's narrow one
        row("en_GB", "14:05:09");
        row("en_AU", "2:05:09 pm");
        row("de_DE", "14:05:09");
        row("fr_FR", "14:05:09");
        row("fr_CA", "14 h 05 min 09 s");
        row("es_ES", "14:05:09");
        row("pt_BR", "14:05:09");
        row("it_IT", "14:05:09");
        row("ru_RU", "14:05:09");
        row("bg_BG", "14:05:09 \u0447.");
        row("fi_FI", "14.05.09");
        row("da_DK", "14.05.09");
        row("el_GR", "2:05:09 \u03BC.\u03BC.");
        row("he_IL", "14:05:09");
        row("ar_EG", "\u0662:\u0660\u0665:\u0660\u0669 \u0645");
        row("fa_IR", "\u06F1\u06F4:\u06F0\u06F5:\u06F0\u06F9");
        row("hi_IN", "2:05:09 pm");
        row("th_TH",
            "14 \u0E19\u0E32\u0E2C\u0E34\u0E01\u0E32 05 \u0E19\u0E32\u0E17\u0E35 09 "
            "\u0E27\u0E34\u0E19\u0E32\u0E17\u0E35");
        row("lo_LA",
            "14 \u0EC2\u0EA1\u0E87 5 \u0E99\u0EB2\u0E97\u0EB5 09 "
            "\u0EA7\u0EB4\u0E99\u0EB2\u0E97\u0EB5");
        row("zh_CN", "14:05:09");
        row("zh_TW", "\u4E0B\u53482:05:09");
        row("ja_JP", "14:05:09");
        row("ko_KR", "\uC624\uD6C4 2\uC2DC 5\uBD84 9\uCD08");
    }

    void locales() {
        QFETCH(QString, locale);
        QFETCH(QString, afternoon);
        QCOMPARE(LongTimeText(QLocale(locale), QTime(14, 5, 9)), afternoon);
    }

    // The window's clock follows the locale of the moment.
    void theClockUsesTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("en_US") << "en_US"
                               << "^\\d{1,2}:\\d\\d:\\d\\d (AM|PM)$";
        QTest::newRow("de_DE") << "de_DE"
                               << "^\\d\\d:\\d\\d:\\d\\d$";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "^\\D+\\d{1,2}:\\d\\d:\\d\\d$";
    }

    void theClockUsesTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, pattern);
        QLocale::setDefault(QLocale(locale));
        TWindowFixture window(ExampleDictionary(), MakeRandomSource(),
                              [] { return QTime(14, 5, 9); });
        window.form->Timer1->stop();
        window.form->Timer1Timer();
        const QString clock = window.form->StatusBar1->PanelText(0);
        QVERIFY2(QRegularExpression(pattern).match(clock).hasMatch(), qPrintable(clock));
    }

    // About seven ticks a second, one repaint of the panel when the second
    // changes.  The test sets the time, so no tick waits for a real second.
    void sameTextNoRepaint() {
        QTime now(14, 5, 9);
        TWindowFixture window(ExampleDictionary(), MakeRandomSource(), [&now] { return now; });
        window.form->Timer1->stop();
        QVERIFY(window.Show());
        QLabel* panel = window.form->StatusBar1->Panel(0);
        TPaintCounter counter(panel);

        window.form->Timer1Timer();
        QTest::qWait(30);
        const QString shown = window.form->StatusBar1->PanelText(0);
        counter.paints = 0;
        // Five ticks 150 ms apart, all within the same second.
        for (int tick = 0; tick < 5; ++tick) {
            now = now.addMSecs(150);
            window.form->Timer1Timer();
            QTest::qWait(20);
        }
        QCOMPARE(window.form->StatusBar1->PanelText(0), shown);
        QCOMPARE(counter.paints, 0);

        // The next second repaints it.
        now = QTime(14, 5, 10);
        window.form->Timer1Timer();
        QVERIFY(window.form->StatusBar1->PanelText(0) != shown);
        QTRY_VERIFY(counter.paints > 0);

        // A new text does repaint.
        counter.paints = 0;
        window.form->StatusBar1->SetPanelText(0, "x");
        QTRY_VERIFY(counter.paints > 0);
    }
};

KEYLOOM_TEST_MAIN(ClockTest)
#include "ClockTest.moc"
