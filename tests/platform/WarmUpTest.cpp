// The start-up warm-up thread: it ends whether or not it was told of the
// application, and the caller's preparation has run once it has ended.

#include <QThread>
#include <atomic>
#include <memory>

#include "platform/WarmUp.h"
#include "support/QtTestMain.h"

using keyloom::TWarmUp;

class TWarmUpTest : public QObject {
    Q_OBJECT

  private slots:
    // A start that fails before the application exists must not leave the
    // thread waiting for it.
    void endsWhenNeverTold() {
        auto warmUp = std::make_unique<TWarmUp>();
        warmUp.reset();
    }

    void preparationRunsOffTheGuiThreadBeforeFinishReturns() {
        std::atomic<bool> ran = false;
        std::atomic<bool> onGuiThread = true;
        TWarmUp warmUp;
        warmUp.ApplicationReady([&] {
            onGuiThread = QThread::currentThread() == qApp->thread();
            ran = true;
        });
        warmUp.Finish();
        QVERIFY(ran);
        QVERIFY(!onGuiThread);
        // A second Finish, and the destructor after it, find nothing to wait for.
        warmUp.Finish();
    }

    void noPreparationIsFine() {
        TWarmUp warmUp;
        warmUp.ApplicationReady();
    }
};

KEYLOOM_TEST_MAIN(TWarmUpTest)
#include "WarmUpTest.moc"
