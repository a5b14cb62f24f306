// The status clock: the locale's long time format without the zone, and no
// repaint while the text stays the same.

#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

#include "WindowFixture.h"
#include "app/LongTimeFormat.h"
#include "app/StatusBar.h"
#include "support/QtTestMain.h"

using keyloom::LongTimeFormat;
using keyloom::WithoutTimeZone;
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

    // The zone's forms in Qt's locale data: at the end, at the start, after
    // a comma, in brackets; quoted text is left alone.
    void zoneRemoved_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");

        QTest::newRow("end") << "h:mm:ss AP t"
                             << "h:mm:ss AP";
        QTest::newRow("start") << "t HH:mm:ss"
                               << "HH:mm:ss";
        QTest::newRow("comma") << "h:mm:ss AP, t"
                               << "h:mm:ss AP";
        QTest::newRow("parentheses") << "H:mm:ss (t)"
                                     << "H:mm:ss";
        QTest::newRow("square brackets") << "APh:mm:ss [t]"
                                         << "APh:mm:ss";
        QTest::newRow("quoted text") << "H 'h' mm 'min' ss 's' t"
                                     << "H 'h' mm 'min' ss 's'";
        QTest::newRow("quoted t") << "'at' HH:mm 'Uhr' t"
                                  << "'at' HH:mm 'Uhr'";
        QTest::newRow("no zone") << "HH:mm:ss"
                                 << "HH:mm:ss";
    }

    void zoneRemoved() {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(WithoutTimeZone(format), expected);
    }

    void locales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("afternoon");
        QTest::addColumn<QString>("pattern");

        QTest::newRow("en_US") << "en_US"
                               << "2:05:09\u202FPM"
                               << "^\\d{1,2}:\\d\\d:\\d\\d\\s(AM|PM)$";
        QTest::newRow("de_DE") << "de_DE"
                               << "14:05:09"
                               << "^\\d\\d:\\d\\d:\\d\\d$";
    }

    void locales() {
        QFETCH(QString, locale);
        QFETCH(QString, afternoon);
        QFETCH(QString, pattern);
        const QLocale chosen(locale);
        QString text = chosen.toString(QTime(14, 5, 9), LongTimeFormat(chosen));
        // Locale data differ in the blank before AM/PM.
        text.replace(QLatin1Char(' '), QChar(0x202F));
        QCOMPARE(text, afternoon);

        QLocale::setDefault(chosen);
        TWindowFixture window;
        window.form->Timer1->stop();
        window.form->Timer1Timer();
        const QString clock = window.form->StatusBar1->PanelText(0);
        QVERIFY2(QRegularExpression(pattern).match(clock).hasMatch(), qPrintable(clock));
    }

    // About seven ticks a second, one repaint of the panel when the second
    // changes.
    void sameTextNoRepaint() {
        TWindowFixture window;
        window.form->Timer1->stop();
        QVERIFY(window.Show());
        QLabel* panel = window.form->StatusBar1->Panel(0);
        TPaintCounter counter(panel);

        // Right after a second turns, so the ticks below fall within it.
        const QString start = window.form->ClockText();
        QTRY_VERIFY_WITH_TIMEOUT(window.form->ClockText() != start, 2000);
        window.form->Timer1Timer();
        QTest::qWait(30);
        const QString shown = window.form->StatusBar1->PanelText(0);
        counter.paints = 0;
        for (int tick = 0; tick < 5; ++tick) {
            window.form->Timer1Timer();
            QTest::qWait(20);
        }
        if (window.form->StatusBar1->PanelText(0) == shown) {
            QCOMPARE(counter.paints, 0);
        }

        // A new text does repaint.
        window.form->StatusBar1->SetPanelText(0, "x");
        QTRY_VERIFY(counter.paints > 0);
    }
};

KEYLOOM_TEST_MAIN(ClockTest)
#include "ClockTest.moc"
