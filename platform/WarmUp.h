#pragma once

// Work the window's first showing waits for but need not do itself: the
// font configuration and the session bus connection (the accessibility
// bridge and the menu bar ask for it).  A thread of its own starts both
// while the application and the window are being built; Qt then finds them
// ready.

#include <future>
#include <thread>

namespace keyloom {

class TWarmUp {
  public:
    // Reads the font configuration at once, before the application exists.
    TWarmUp();
    ~TWarmUp();
    TWarmUp(const TWarmUp&) = delete;
    TWarmUp& operator=(const TWarmUp&) = delete;

    // Once the application object exists: connects to the session bus.
    void ApplicationReady();
    // Waits for the thread; to be called while the application still
    // exists.  The destructor calls it too.
    void Finish();

  private:
    std::promise<bool> ready_;
    bool told_ = false;
    std::thread thread_;
};

}  // namespace keyloom
