#pragma once

// A windowed static-text control: a QLabel whose mouse input goes through
// a message table, one virtual handler for each message a derived control
// may take over, so that it handles single messages and hands the rest on.

#include <QFlags>
#include <QLabel>
#include <QObject>
#include <cstdint>
#include <functional>

#include "platform/Color.h"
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

inline constexpr Qt::CursorShape crHandPoint = Qt::PointingHandCursor;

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

    // Takes a message in its packed form, as the capture's notice sends it.
    void Dispatch(const TMessage& message);

    // Called once the control's stored properties have been set.
    virtual void Loaded() {}

    TFont Font() { return TFont(*this); }
    Qt::CursorShape Cursor() const { return cursor().shape(); }

  protected:
    // The message table. Each handler hands its message to the default
    // handling unless a derived control overrides it.
    virtual void WMMouseMove(const TWMMouse& message);
    virtual void WMLButtonDown(const TWMMouse& message);
    virtual void WMLButtonUp(const TWMMouse& message);
    virtual void WMCaptureChanged(const TMessage& message);

    // The base's own handling of every mouse message: raises the mouse events.
    virtual void DefaultHandler(const TWMMouse& message);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    friend class TFont;

    void Route(const TWMMouse& message);
    void SendMouseMessage(std::uint32_t message, QMouseEvent* event);

    std::intptr_t handle_;
    TColor fontColor_ = clWindowText;
};

}  // namespace keyloom

Q_DECLARE_OPERATORS_FOR_FLAGS(keyloom::TShiftState)
