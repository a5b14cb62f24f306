#include "platform/Capture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include "platform/StaticText.h"

namespace keyloom {
namespace {

// Sends the holder the moves that happen anywhere in the application. It
// works on the top-level windows, before Qt picks the widget under the
// pointer, so each move reaches the holder exactly once.
class TCaptureRouter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct TCaptureState {
    QPointer<TStaticText> owner;
    bool grabbed = false;
    bool notifyingLoser = false;
    QPointer<TCaptureRouter> router;
};

TCaptureState& State() {
    static TCaptureState state;
    return state;
}

// Qt cannot grab the real pointer under the offscreen platform.
bool CanGrabPointer() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void EnsureRouter() {
    TCaptureState& state = State();
    if (!state.router && qApp) {
        state.router = new TCaptureRouter(qApp);
        qApp->installEventFilter(state.router);
    }
}

void SendCaptureChanged(TStaticText* loser, std::intptr_t gainer) {
    TMessage message{WM_CAPTURECHANGED, 0, gainer, 0};
    loser->Dispatch(message);
}

bool IsPopup(QObject* object) {
    const auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->windowType() == Qt::Popup;
}

bool TCaptureRouter::eventFilter(QObject* watched, QEvent* event) {
    TStaticText* owner = State().owner;
    if (!owner) {
        return false;
    }
    // A popup menu takes the pointer from whoever held it, the moment it
    // opens.
    if (event->type() == QEvent::Show && IsPopup(watched)) {
        ReleaseCapture();
        return false;
    }
    if (event->type() != QEvent::MouseMove || !watched->isWindowType()) {
        return false;
    }
    if (QApplication::activePopupWidget()) {
        ReleaseCapture();
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF global = mouse->globalPosition();
    QMouseEvent routed(QEvent::MouseMove, owner->mapFromGlobal(global), global, Qt::NoButton,
                       mouse->buttons(), mouse->modifiers());
    QCoreApplication::sendEvent(owner, &routed);
    // A holder that let the capture go on this move leaves the move to the
    // window as usual: the control under the pointer gets it, and with it
    // its enter event and its cursor.
    return GetCapture() == owner;
}

}  // namespace

void SetCapture(TStaticText* control) {
    if (!control) {
        ReleaseCapture();
        return;
    }
    TCaptureState& state = State();
    TStaticText* previous = state.owner;
    if (previous == control) {
        return;
    }
    EnsureRouter();
    state.owner = control;
    state.grabbed = CanGrabPointer();
    if (state.grabbed) {
        // Qt hands a grab over from the previous holder by itself.
        control->grabMouse();
    }
    if (previous) {
        // The loser's own ReleaseCapture while it is told refers to the
        // capture it has just lost, not to the new holder's.
        state.notifyingLoser = true;
        struct TReset {
            bool& flag;
            ~TReset() { flag = false; }
        } reset{state.notifyingLoser};
        SendCaptureChanged(previous, control->Handle());
    }
}

void ReleaseCapture() {
    TCaptureState& state = State();
    if (state.notifyingLoser || !state.owner) {
        return;
    }
    TStaticText* previous = state.owner;
    state.owner = nullptr;
    if (state.grabbed) {
        previous->releaseMouse();
        state.grabbed = false;
    }
    SendCaptureChanged(previous, 0);
}

TStaticText* GetCapture() {
    return State().owner;
}

}  // namespace keyloom
