// The mascot's gestures without a window: the state machine under scripted
// draws, one Advance a tick.

#include <algorithm>

#include "MascotTicks.h"
#include "ScriptedRandom.h"
#include "support/QtTestMain.h"

using keyloom::TMascotAnimation;
using keyloom::testing::TScriptedRandom;
using keyloom::testing::TTick;

class MascotAnimationTest : public QObject {
    Q_OBJECT

  private slots:
    void startValues() {
        const TMascotAnimation mascot;
        QCOMPARE((QList<int>{mascot.AnimState, mascot.AnimSequence, mascot.AnimStep,
                             mascot.AnimFrame, mascot.LastSequence}),
                 (QList<int>{TMascotAnimation::asIdle, 0, 0, 4, -1}));
    }

    void ticks_data() { keyloom::testing::AddMascotScripts(); }

    void ticks() {
        QFETCH(QList<int>, draws);
        QFETCH(QList<TTick>, ticks);
        const auto log = std::make_shared<TScriptedRandom::TLog>();
        TScriptedRandom random(log, draws);
        TMascotAnimation mascot;

        for (int t = 0; t < ticks.size(); ++t) {
            log->asked.clear();
            mascot.Advance(random);
            const TTick& want = ticks[t];
            const QString where = QStringLiteral("tick %1").arg(t);
            QVERIFY2(mascot.AnimState == want.state, qPrintable(where));
            QVERIFY2(mascot.AnimStep == want.step, qPrintable(where));
            QVERIFY2(mascot.AnimFrame == want.frame, qPrintable(where));
            // Not QList's ==: Qt 6.4 hands memcmp a null pointer for an
            // empty list that never held anything, which UBSan rejects.
            QVERIFY2(std::ranges::equal(log->asked, want.asked), qPrintable(where));
        }
        QVERIFY(!log->overdrawn);
        QVERIFY(!log->outOfRange);
        // Only the window seeds, once at its creation.
        QCOMPARE(log->seeds, 0);
    }

    // Over many ticks with real draws: every state, step and frame stays in
    // its range, and a new gesture never repeats the one before.
    void longRunStaysInRange() {
        const std::unique_ptr<keyloom::TRandomSource> random = keyloom::MakeRandomSource();
        random->Seed(12345);
        TMascotAnimation mascot;
        int starts = 0;
        int lastRow = -1;
        for (int tick = 0; tick < 20000; ++tick) {
            const bool wasIdle = mascot.AnimState == TMascotAnimation::asIdle;
            mascot.Advance(*random);
            QVERIFY(mascot.AnimState >= TMascotAnimation::asIdle &&
                    mascot.AnimState <= TMascotAnimation::asPaused);
            QVERIFY(mascot.AnimStep >= 0 && mascot.AnimStep <= 6);
            QVERIFY(mascot.AnimFrame >= 0 && mascot.AnimFrame <= 7);
            if (wasIdle && mascot.AnimState != TMascotAnimation::asIdle) {
                QVERIFY(mascot.AnimSequence >= 0 && mascot.AnimSequence <= 3);
                QVERIFY(mascot.AnimSequence != lastRow);
                lastRow = mascot.AnimSequence;
                ++starts;
            }
        }
        QVERIFY(starts > 100);
    }
};

KEYLOOM_TEST_MAIN(MascotAnimationTest)
#include "MascotAnimationTest.moc"
