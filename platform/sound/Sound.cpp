#include "platform/sound/Sound.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/sound/SoundPlayer.h"

namespace keyloom {
namespace {

std::function<void(int)>& Observer() {
    static std::function<void(int)> observer;
    return observer;
}

// Opening the device (SDL's audio start-up, ALSA's probing, a D-Bus call)
// takes a good part of a second; one thread of its own does it and plays
// the cues in the order asked, so the window never waits for it.
class TCueThread {
  public:
    ~TCueThread() { Stop(); }

    void Play(int id) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            // A new cue cuts off the waiting ones as it cuts off the playing one.
            pending_.clear();
            pending_.push_back(id);
            if (held_) {
                return;
            }
            StartLocked();
        }
        wake_.notify_one();
    }

    void Hold() {
        const std::lock_guard<std::mutex> lock(mutex_);
        held_ = true;
    }

    // Plays what was asked for while held.
    void Release() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!held_) {
                return;
            }
            held_ = false;
            if (pending_.empty()) {
                return;
            }
            StartLocked();
        }
        wake_.notify_one();
    }

    // Ends the thread and closes the device; a later cue starts both again.
    void Stop() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) {
            thread_.join();
        }
        player_.Shutdown();
    }

  private:
    void StartLocked() {
        if (!thread_.joinable()) {
            stopping_ = false;
            thread_ = std::thread([this] { Run(); });
        }
    }

    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            if (stopping_) {
                // SDL keeps its error text in this thread's storage, which
                // only SDL's own threads free when they end.
                player_.LeaveThread();
                return;
            }
            const int id = pending_.front();
            pending_.pop_front();
            lock.unlock();
            player_.Play(id);
            lock.lock();
        }
    }

    TSoundPlayer player_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<int> pending_;
    bool stopping_ = false;
    bool held_ = false;
    std::thread thread_;
};

void StopCues();

constexpr std::chrono::milliseconds kLongestHold{500};

// Calls exposed, once, when the first window is told it is exposed.
class TFirstExposeWatch : public QObject {
  public:
    TFirstExposeWatch(QObject* parent, std::function<void()> exposed)
        : QObject(parent), exposed_(std::move(exposed)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && exposed_) {
            std::exchange(exposed_, {})();
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> exposed_;
};

TCueThread& Cues() {
    static TCueThread cues;
    static const bool registered = [] {
        // Close the device with the application, before the program's
        // statics go; the thread's own destructor covers a program without one.
        if (QCoreApplication::instance()) {
            qAddPostRoutine(StopCues);
        }
        return true;
    }();
    (void)registered;
    return cues;
}

void StopCues() {
    Cues().Stop();
}

}  // namespace

void PlaySoundResource(int id) {
    if (const std::function<void(int)> observer = Observer()) {
        observer(id);
    }
    Cues().Play(id);
}

void SetSoundObserver(std::function<void(int)> observer) {
    Observer() = std::move(observer);
}

void HoldCuesUntilShown() {
    QCoreApplication* application = QCoreApplication::instance();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (application == nullptr || dispatcher == nullptr) {
        return;
    }
    Cues().Hold();
    // Released once the GUI thread waits for events after the first window
    // (the main one, or a box at start) was exposed and so painted.
    auto* watch = new TFirstExposeWatch(application, [dispatcher] {
        QObject::connect(
            dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
            [] { Cues().Release(); }, Qt::SingleShotConnection);
    });
    application->installEventFilter(watch);
    // A window that starts hidden is never exposed; the cue still sounds.
    QTimer::singleShot(kLongestHold, application, [] { Cues().Release(); });
}

}  // namespace keyloom
