#include "platform/StaticText.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>

#include "platform/Capture.h"

namespace keyloom {
namespace {

std::intptr_t NextHandle() {
    static std::intptr_t last = 0;
    return ++last;
}

// The message of a button event: offset 0 down, 1 up, 2 double click.
std::uint32_t ButtonMessage(Qt::MouseButton button, std::uint32_t offset) {
    switch (button) {
        case Qt::LeftButton:
            return WM_LBUTTONDOWN + offset;
        case Qt::RightButton:
            return WM_RBUTTONDOWN + offset;
        case Qt::MiddleButton:
            return WM_MBUTTONDOWN + offset;
        default:
            return 0;
    }
}

TWMMouse Unpacked(const TMessage& message) {
    const auto held = [&message](std::intptr_t key) { return (message.WParam & key) != 0; };
    Qt::MouseButtons buttons;
    buttons.setFlag(Qt::LeftButton, held(MK_LBUTTON));
    buttons.setFlag(Qt::RightButton, held(MK_RBUTTON));
    buttons.setFlag(Qt::MiddleButton, held(MK_MBUTTON));
    // A packed message carries no Alt state; it is read from the keyboard.
    Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
    modifiers.setFlag(Qt::ShiftModifier, held(MK_SHIFT));
    modifiers.setFlag(Qt::ControlModifier, held(MK_CONTROL));
    return {message.Msg, QPoint(GetXLParam(message.LParam), GetYLParam(message.LParam)), buttons,
            modifiers};
}

TShiftState ShiftState(const TWMMouse& message) {
    TShiftState shift;
    shift.setFlag(ssShift, message.Modifiers & Qt::ShiftModifier);
    shift.setFlag(ssAlt, message.Modifiers & Qt::AltModifier);
    shift.setFlag(ssCtrl, message.Modifiers & Qt::ControlModifier);
    shift.setFlag(ssLeft, message.Buttons & Qt::LeftButton);
    shift.setFlag(ssRight, message.Buttons & Qt::RightButton);
    shift.setFlag(ssMiddle, message.Buttons & Qt::MiddleButton);
    return shift;
}

}  // namespace

TStaticText::TStaticText(QWidget* owner) : QLabel(owner), handle_(NextHandle()) {
    // Moves arrive without a button held, as they do for a window.
    setMouseTracking(true);
}

TStaticText::~TStaticText() {
    // Only the base's handlers are left to see the release.
    if (GetCapture() == this) {
        ReleaseCapture();
    }
}

void TStaticText::Dispatch(const TMessage& message) {
    if (message.Msg == WM_CAPTURECHANGED) {
        WMCaptureChanged(message);
    } else {
        Route(Unpacked(message));
    }
}

void TStaticText::Route(const TWMMouse& message) {
    switch (message.Msg) {
        case WM_MOUSEMOVE:
            WMMouseMove(message);
            break;
        case WM_LBUTTONDOWN:
            WMLButtonDown(message);
            break;
        case WM_LBUTTONUP:
            WMLButtonUp(message);
            break;
        default:
            DefaultHandler(message);
            break;
    }
}

void TStaticText::WMMouseMove(const TWMMouse& message) {
    DefaultHandler(message);
}

void TStaticText::WMLButtonDown(const TWMMouse& message) {
    DefaultHandler(message);
}

void TStaticText::WMLButtonUp(const TWMMouse& message) {
    DefaultHandler(message);
}

void TStaticText::WMCaptureChanged(const TMessage&) {}

void TStaticText::DefaultHandler(const TWMMouse& message) {
    const TShiftState shift = ShiftState(message);
    const int x = message.Pos.x();
    const int y = message.Pos.y();
    const auto mouseDown = [&](TMouseButton button, TShiftState state) {
        if (OnMouseDown) {
            OnMouseDown(this, button, state, x, y);
        }
    };
    const auto mouseUp = [&](TMouseButton button) {
        if (OnMouseUp) {
            OnMouseUp(this, button, shift, x, y);
        }
    };
    switch (message.Msg) {
        case WM_MOUSEMOVE:
            if (OnMouseMove) {
                OnMouseMove(this, shift, x, y);
            }
            break;
        case WM_LBUTTONDOWN:
            mouseDown(mbLeft, shift);
            break;
        case WM_RBUTTONDOWN:
            mouseDown(mbRight, shift);
            break;
        case WM_MBUTTONDOWN:
            mouseDown(mbMiddle, shift);
            break;
        case WM_LBUTTONUP:
            mouseUp(mbLeft);
            break;
        case WM_RBUTTONUP:
            mouseUp(mbRight);
            break;
        case WM_MBUTTONUP:
            mouseUp(mbMiddle);
            break;
        case WM_LBUTTONDBLCLK:
            if (OnDblClick) {
                OnDblClick(this);
            }
            mouseDown(mbLeft, shift | ssDouble);
            break;
        case WM_RBUTTONDBLCLK:
            mouseDown(mbRight, shift | ssDouble);
            break;
        case WM_MBUTTONDBLCLK:
            mouseDown(mbMiddle, shift | ssDouble);
            break;
        default:
            break;
    }
}

void TStaticText::SendMouseMessage(std::uint32_t message, QMouseEvent* event) {
    event->accept();
    if (message != 0) {
        Route({message, event->position().toPoint(), event->buttons(), event->modifiers()});
    }
}

void TStaticText::mousePressEvent(QMouseEvent* event) {
    SendMouseMessage(ButtonMessage(event->button(), 0), event);
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
    SendMouseMessage(ButtonMessage(event->button(), 1), event);
}

void TStaticText::mouseDoubleClickEvent(QMouseEvent* event) {
    SendMouseMessage(ButtonMessage(event->button(), 2), event);
}

void TStaticText::mouseMoveEvent(QMouseEvent* event) {
    SendMouseMessage(WM_MOUSEMOVE, event);
}

void TStaticText::hideEvent(QHideEvent* event) {
    // A control that can no longer be seen gives up the capture, so that the
    // one shown in its place can take it.
    if (GetCapture() == this) {
        ReleaseCapture();
    }
    QLabel::hideEvent(event);
}

}  // namespace keyloom
