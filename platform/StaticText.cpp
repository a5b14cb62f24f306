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

std::intptr_t KeyState(const QMouseEvent& event) {
    std::intptr_t state = 0;
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton) {
        state |= MK_LBUTTON;
    }
    if (buttons & Qt::RightButton) {
        state |= MK_RBUTTON;
    }
    if (buttons & Qt::MiddleButton) {
        state |= MK_MBUTTON;
    }
    if (event.modifiers() & Qt::ShiftModifier) {
        state |= MK_SHIFT;
    }
    if (event.modifiers() & Qt::ControlModifier) {
        state |= MK_CONTROL;
    }
    return state;
}

TShiftState ShiftState(std::intptr_t keyState) {
    TShiftState shift;
    shift.setFlag(ssShift, keyState & MK_SHIFT);
    shift.setFlag(ssCtrl, keyState & MK_CONTROL);
    shift.setFlag(ssLeft, keyState & MK_LBUTTON);
    shift.setFlag(ssRight, keyState & MK_RBUTTON);
    shift.setFlag(ssMiddle, keyState & MK_MBUTTON);
    // Mouse messages carry no Alt state; it is read from the keyboard.
    shift.setFlag(ssAlt, QGuiApplication::keyboardModifiers() & Qt::AltModifier);
    return shift;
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

}  // namespace

TStaticText::TStaticText(QWidget* owner) : QLabel(owner), handle_(NextHandle()) {
    // Moves arrive without a button held, as they do for a window.
    setMouseTracking(true);
}

TStaticText::~TStaticText() {
    // The derived parts are gone: nothing but the base may see the release.
    messageTable_.clear();
    if (GetCapture() == this) {
        ReleaseCapture();
    }
}

void TStaticText::Dispatch(TMessage& message) {
    const auto handler = messageTable_.find(message.Msg);
    if (handler != messageTable_.end()) {
        handler->second(message);
    } else {
        DefaultHandler(message);
    }
}

void TStaticText::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (cursor == crDefault) {
        unsetCursor();
    } else {
        setCursor(ToQtCursor(cursor));
    }
}

void TStaticText::SetMessageHandler(std::uint32_t message, TMessageHandler handler) {
    messageTable_[message] = std::move(handler);
}

void TStaticText::DefaultHandler(TMessage& message) {
    const TShiftState shift = ShiftState(message.WParam);
    const int x = GetXLParam(message.LParam);
    const int y = GetYLParam(message.LParam);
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
    if (message == 0) {
        return;
    }
    const QPoint at = event->position().toPoint();
    TMessage msg{message, KeyState(*event), MakePointLParam(at.x(), at.y()), 0};
    Dispatch(msg);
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
