#include "platform/WarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>

namespace keyloom {

// Both are safe from any thread: fontconfig keeps one configuration for the
// process, and Qt's bus connections live in a thread of their own.
TWarmUp::TWarmUp()
    : thread_([application = ready_.get_future()]() mutable {
          FcInit();
          if (application.get()) {
              QDBusConnection::sessionBus();
          }
      }) {}

TWarmUp::~TWarmUp() {
    Finish();
}

void TWarmUp::Finish() {
    if (!thread_.joinable()) {
        return;
    }
    // Never told of an application (it failed to start): nothing to connect.
    if (!told_) {
        told_ = true;
        ready_.set_value(false);
    }
    thread_.join();
}

void TWarmUp::ApplicationReady() {
    told_ = true;
    ready_.set_value(true);
}

}  // namespace keyloom
