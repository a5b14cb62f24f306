// The mascot: the gesture state machine under scripted draws, and what the
// buffer and the window show.

#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "MascotTicks.h"
#include "ScriptedRandom.h"
#include "WindowFixture.h"
#include "app/StatusBar.h"
#include "support/QtTestMain.h"

using keyloom::TForm1;
using keyloom::TMascotAnimation;
using keyloom::testing::TScriptedRandom;
using keyloom::testing::TTick;
using keyloom::testing::TWindowFixture;

namespace {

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

class MascotTest : public QObject {
    Q_OBJECT

  private slots:
    void startValues() {
        TScriptedWindow scripted({});
        TForm1& form = scripted.form();
        const TMascotAnimation& mascot = form.Mascot;
        QCOMPARE((QList<int>{mascot.AnimState, mascot.AnimSequence, mascot.AnimStep,
                             mascot.AnimFrame, mascot.LastSequence}),
                 (QList<int>{TMascotAnimation::asIdle, 0, 0, 4, -1}));
        QCOMPARE(scripted.log->seeds, 1);
        QVERIFY(scripted.log->asked.isEmpty());
    }

    // The same scripts through the window's timer handler: the window's
    // source, seeded once, drives the gestures.
    void ticks_data() { keyloom::testing::AddMascotScripts(); }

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
            QVERIFY2(form.Mascot.AnimState == want.state, qPrintable(where));
            QVERIFY2(form.Mascot.AnimStep == want.step, qPrintable(where));
            QVERIFY2(form.Mascot.AnimFrame == want.frame, qPrintable(where));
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
        QCOMPARE(form.Mascot.AnimFrame, 0);
        scripted.log->asked.clear();

        form.repaint();
        form.update();
        QTest::qWait(20);

        QCOMPARE(MascotOnScreen(form), Composed(form, 0));
        QCOMPARE(form.Mascot.AnimStep, 2);
        QCOMPARE(form.Mascot.AnimFrame, 0);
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
        keyloom::TMessageBoxSeam::SetHandler([&](const QString&, const QString&) {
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
        keyloom::TMessageBoxSeam::Reset();
        QVERIFY(ticksDuringBox >= 2);
        QVERIFY(!form.isVisible());
        QVERIFY(!form.StatusBar1->PanelText(0).isEmpty());
        QVERIFY(!form.MascotBuffer().isNull());
    }
};

KEYLOOM_TEST_MAIN(MascotTest)
#include "MascotTest.moc"
