#include "platform/sound/Sound.h"

#include <QCoreApplication>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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
            if (!thread_.joinable()) {
                stopping_ = false;
                thread_ = std::thread([this] { Run(); });
            }
            // A new cue cuts off the waiting ones as it cuts off the playing one.
            pending_.clear();
            pending_.push_back(id);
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
    std::thread thread_;
};

void StopCues();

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

}  // namespace keyloom
