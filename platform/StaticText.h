#pragma once

// A windowed static-text control: a QLabel that receives its mouse input as
// window messages and dispatches them through a message table keyed by
// number, so derived controls handle single messages and hand the rest on.

#include <QFlags>
#include <QLabel>
#include <QObject>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/Color.h"
#include "platform/Cursor.h"
#include "platform/Font.h"
#include "platform/Messages.h"

namespace keyloom {

// An event handler that receives the control that raised it.
using TNotifyEvent = std::function<void(QObject* Sender)>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateFlag : unsigned {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
using TShiftState = QFlags<TShiftStateFlag>;

using TMouseEvent =
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(QObject* Sender, TShiftState Shift, int X, int Y)>;

class TStaticText : public QLabel {
    Q_OBJECT

  public:
    explicit TStaticText(QWidget* owner = nullptr);
    ~TStaticText() override;

    // Raised by the default handling of the mouse messages.
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnDblClick;

    // Unique and non-zero for every control made in this run.
    std::intptr_t Handle() const { return handle_; }

    // Runs the table's handler for the message, or DefaultHandler.
    void Dispatch(TMessage& message);

    // Called once the control's stored properties have been set.
    virtual void Loaded() {}

    TFont Font() { return TFont(*this); }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void Invalidate() { update(); }

  protected:
    using TMessageHandler = std::function<void(TMessage&)>;

    // Derived controls register their handlers here, usually in their constructor.
    void SetMessageHandler(std::uint32_t message, TMessageHandler handler);

    // The base's own handling: raises the mouse events.
    virtual void DefaultHandler(TMessage& message);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    friend class TFont;

    void SendMouseMessage(std::uint32_t message, QMouseEvent* event);

    std::intptr_t handle_;
    TCursor cursor_ = crDefault;
    TColor fontColor_ = clWindowText;
    std::unordered_map<std::uint32_t, TMessageHandler> messageTable_;
};

}  // namespace keyloom

Q_DECLARE_OPERATORS_FOR_FLAGS(keyloom::TShiftState)
