#pragma once

// Work the window's first showing waits for but need not do itself: the
// font configuration, the image format plugins and the session bus
// connection (the accessibility bridge asks for it).  A thread of its own
// does them while the application and the window are being built; Qt then
// finds them ready.

#include <functional>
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

    // Once the application object exists: loads the image format plugins,
    // connects to the session bus, then runs the caller's own preparation.
    void ApplicationReady(std::function<void()> prepare = {});
    // Waits for the thread; to be called while the application still
    // exists.  The destructor calls it too.
    void Finish();

  private:
    std::promise<std::function<void()>> ready_;
    bool told_ = false;
    std::thread thread_;
};

}  // namespace keyloom
