#include "platform/WarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QBuffer>
#include <QDBusConnection>
#include <QImageReader>

namespace keyloom {

namespace {

// A reader that is not told the format asks every image format plugin
// whether it reads the data, which loads them all (and libjpeg); the style's
// own icons are read so, the first when the menu bar is made.
void LoadImagePlugins() {
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader(&nothing).canRead();
}

}  // namespace

// All are safe from any thread: fontconfig keeps one configuration for the
// process, Qt loads plugins under a lock, and its bus connections live in a
// thread of their own.
TWarmUp::TWarmUp()
    : thread_([application = ready_.get_future()]() mutable {
          FcInit();
          const std::function<void()> prepare = application.get();
          if (prepare) {
              LoadImagePlugins();
              QDBusConnection::sessionBus();
              prepare();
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
        ready_.set_value({});
    }
    thread_.join();
}

void TWarmUp::ApplicationReady(std::function<void()> prepare) {
    told_ = true;
    ready_.set_value(prepare ? std::move(prepare) : [] {});
}

}  // namespace keyloom
