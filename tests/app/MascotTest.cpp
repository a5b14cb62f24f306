// The mascot: the gesture state machine under scripted draws, and what the
// buffer and the window show.

#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "ScriptedRandom.h"
#include "WindowFixture.h"
#include "app/StatusBar.h"
#include "support/QtTestMain.h"

using keyloom::TForm1;
using keyloom::testing::TScriptedRandom;
using keyloom::testing::TWindowFixture;

namespace {

// The state after one tick, and the n of each number that tick drew.
struct TTick {
    int state;
    int step;
    int frame;
    QList<int> asked;
};

constexpr int I = TForm1::asIdle;
constexpr int P = TForm1::asPlaying;
constexpr int W = TForm1::asPaused;

// A window whose timer is stopped, so only the test's ticks count.
struct TScriptedWindow {
    explicit TScriptedWindow(QList<int> draws, std::optional<std::string> dictionary =
                                                   keyloom::testing::ExampleDictionary())
        : log(std::make_shared<TScriptedRandom::TLog>()),
          window(std::move(dictionary), std::make_unique<TScriptedRandom>(log, std::move(draws))) {
        window.form->Timer1->stop();
    }
    TForm1& form() { return *window.form; }

    std::shared_ptr<TScriptedRandom::TLog> log;
    TWindowFixture window;
};

QImage Composed(const TForm1& form, int frame) {
    QImage expected(98, 127, QImage::Format_RGB32);
    expected.fill(form.palette().color(QPalette::Window));
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/mascot/frame%1.png").arg(frame)));
    return expected;
}

QImage MascotOnScreen(TForm1& form) {
    return form.grab(QRect(280, 247, 98, 127)).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Q_DECLARE_METATYPE(TTick)

class MascotTest : public QObject {
    Q_OBJECT

  private slots:
    void startValues() {
        TScriptedWindow scripted({});
        TForm1& form = scripted.form();
        QCOMPARE((QList<int>{form.AnimState, form.AnimSequence, form.AnimStep, form.AnimFrame,
                             form.LastSequence}),
                 (QList<int>{I, 0, 0, 4, -1}));
        QCOMPARE(scripted.log->seeds, 1);
        QVERIFY(scripted.log->asked.isEmpty());
    }

    void ticks_data() {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<TTick>>("ticks");

        // Row 0, started at tick t, resumed at r.
        QTest::newRow("row 0, r = t + 2")
            << QList<int>{1, 0, 1, 0}
            << QList<TTick>{{P, 1, 1, {20, 4}}, {P, 2, 0, {}}, {P, 3, 0, {10}}, {P, 4, 0, {}},
                            {P, 5, 1, {}},      {P, 6, 4, {}}, {I, 6, 4, {}},   {I, 6, 4, {20}}};
        QTest::newRow("row 0, r > t + 2")
            << QList<int>{1, 0, 0, 5, 1}
            << QList<TTick>{{P, 1, 1, {20, 4}}, {P, 2, 0, {}},   {W, 2, 0, {10}},
                            {W, 2, 0, {10}},    {P, 3, 0, {10}}, {P, 4, 0, {}},
                            {P, 5, 1, {}},      {P, 6, 4, {}},   {I, 6, 4, {}}};
        QTest::newRow("row 3, a blink")
            << QList<int>{1, 3} << QList<TTick>{{P, 1, 7, {20, 4}}, {P, 2, 4, {}}, {I, 2, 4, {}}};
        QTest::newRow("idle ticks that fail the start")
            << QList<int>{0, 19, 2}
            << QList<TTick>{{I, 0, 4, {20}}, {I, 0, 4, {20}}, {I, 0, 4, {20}}};
        // After a blink the next start draws again until another row comes.
        QTest::newRow("never the same row twice")
            << QList<int>{1, 3, 1, 3, 3, 2}
            << QList<TTick>{
                   {P, 1, 7, {20, 4}}, {P, 2, 4, {}}, {I, 2, 4, {}}, {P, 1, 5, {20, 4, 4, 4}}};
    }

    void ticks() {
        QFETCH(QList<int>, draws);
        QFETCH(QList<TTick>, ticks);
        TScriptedWindow scripted(draws);
        TForm1& form = scripted.form();

        for (int t = 0; t < ticks.size(); ++t) {
            scripted.log->asked.clear();
            form.Timer1Timer();
            const TTick& want = ticks[t];
            const QString where = QStringLiteral("tick %1").arg(t);
            QVERIFY2(form.AnimState == want.state, qPrintable(where));
            QVERIFY2(form.AnimStep == want.step, qPrintable(where));
            QVERIFY2(form.AnimFrame == want.frame, qPrintable(where));
            // Not QList's ==: Qt 6.4 hands memcmp a null pointer for an
            // empty list that never held anything, which UBSan rejects.
            QVERIFY2(std::ranges::equal(scripted.log->asked, want.asked), qPrintable(where));
        }
        QVERIFY(!scripted.log->overdrawn);
        QVERIFY(!scripted.log->outOfRange);
        QCOMPARE(scripted.log->seeds, 1);
    }

    // Where the frame is transparent the buffer holds the window's colour,
    // read afresh at each paint; elsewhere the frame.
    void bufferComposition() {
        TScriptedWindow scripted({0, 0, 0});
        TForm1& form = scripted.form();
        form.Timer1Timer();
        QCOMPARE(form.MascotBuffer().size(), QSize(98, 127));
        QCOMPARE(form.MascotBuffer().toImage().convertToFormat(QImage::Format_RGB32),
                 Composed(form, 4));
        const QImage frame(":/mascot/frame4.png");
        QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
        QCOMPARE(form.MascotBuffer().toImage().pixelColor(0, 0), QColor(124, 156, 226));

        QPalette colors = form.palette();
        colors.setColor(QPalette::Window, QColor(10, 20, 30));
        form.setPalette(colors);
        form.Timer1Timer();
        QCOMPARE(form.MascotBuffer().toImage().pixelColor(0, 0), QColor(10, 20, 30));
    }

    void bufferMadeOnce() {
        TScriptedWindow scripted(QList<int>(100, 0));
        TForm1& form = scripted.form();
        QVERIFY(scripted.window.Show());
        const QPlatformPixmap* first = form.MascotBuffer().handle();
        QVERIFY(first);
        for (int tick = 0; tick < 60; ++tick) {
            form.Timer1Timer();
            form.repaint();
            QVERIFY(form.MascotBuffer().handle() == first);
        }
    }

    // A paint in the middle of a gesture shows the frame now current and
    // does not move the animation on.
    void paintDuringAGesture() {
        TScriptedWindow scripted({1, 0});
        TForm1& form = scripted.form();
        QVERIFY(scripted.window.Show());
        form.Timer1Timer();
        form.Timer1Timer();
        QCOMPARE(form.AnimFrame, 0);
        scripted.log->asked.clear();

        form.repaint();
        form.update();
        QTest::qWait(20);

        QCOMPARE(MascotOnScreen(form), Composed(form, 0));
        QCOMPARE(form.AnimStep, 2);
        QCOMPARE(form.AnimFrame, 0);
        QVERIFY(scripted.log->asked.isEmpty());
    }

    // Before any tick, showing the window draws the rest frame and the clock.
    void shownBeforeTheFirstTick() {
        TScriptedWindow scripted({});
        TForm1& form = scripted.form();
        QCOMPARE(form.StatusBar1->PanelText(0), QString());
        QVERIFY(scripted.window.Show());
        QCOMPARE(MascotOnScreen(form), Composed(form, 4));
        QVERIFY(!form.StatusBar1->PanelText(0).isEmpty());
        QVERIFY(scripted.log->asked.isEmpty());
    }

    // The timer runs from creation, so it ticks inside the start-up box,
    // before the window was ever shown.
    void ticksInsideTheStartupBox() {
        int ticksDuringBox = 0;
        keyloom::MessageBoxSeam::SetHandler([&](const QString&, const QString&) {
            QWidget* form = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->inherits("keyloom::TForm1")) {
                    form = top;
                }
            }
            QVERIFY(form);
            auto* timer = form->findChild<QTimer*>("Timer1");
            QVERIFY(timer && timer->isActive());
            QObject::connect(timer, &QTimer::timeout, [&] { ++ticksDuringBox; });
            QTest::qWait(500);
        });
        keyloom::SetSoundObserver({});
        TForm1 form(std::string("/nonexistent/"));
        keyloom::MessageBoxSeam::Reset();
        QVERIFY(ticksDuringBox >= 2);
        QVERIFY(!form.isVisible());
        QVERIFY(!form.StatusBar1->PanelText(0).isEmpty());
        QVERIFY(!form.MascotBuffer().isNull());
    }
};

KEYLOOM_TEST_MAIN(MascotTest)
#include "MascotTest.moc"
