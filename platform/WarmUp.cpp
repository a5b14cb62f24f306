#include "platform/WarmUp.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QImageReader>

#include "platform/DesignFont.h"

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

// All are safe from any thread: fontconfig's configuration is read once,
// as the design font is told of, Qt's font database and plugin loader work
// under locks, and its bus connections live in a thread of their own.  The
// fonts have a thread of their own, as the window asks for the font and the
// first picture at about the same moment.
TWarmUp::TWarmUp()
    : fonts_([application = ready_]() {
          PrepareDesignFont(true);
          if (application.get()) {
              QFontDatabase::families();
          }
      }),
      thread_([application = ready_]() {
          const std::function<void()>& prepare = application.get();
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
        tell_.set_value({});
    }
    thread_.join();
    fonts_.join();
}

void TWarmUp::ApplicationReady(std::function<void()> prepare) {
    told_ = true;
    tell_.set_value(prepare ? std::move(prepare) : [] {});
}

}  // namespace keyloom
