#pragma once

// Window messages of the windowed controls: the mouse and capture-change
// notices, with the numbers the controls' message tables are keyed by.
// TMessage is a message in its packed form, as the capture's notice is
// sent; mouse input from Qt reaches the handlers as TWMMouse, unpacked.

#include <QPoint>
#include <Qt>
#include <cstdint>

namespace keyloom {

struct TMessage {
    std::uint32_t Msg;
    std::intptr_t WParam;
    std::intptr_t LParam;
    std::intptr_t Result;
};

// A mouse message as the handlers read it: the position in client
// coordinates and what was held, as Qt reports them.
struct TWMMouse {
    std::uint32_t Msg;
    QPoint Pos;
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
};

constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
constexpr std::uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
constexpr std::uint32_t WM_MBUTTONDBLCLK = 0x0209;
constexpr std::uint32_t WM_CAPTURECHANGED = 0x0215;

// Key and button state carried in the wParam of a mouse message.
constexpr std::intptr_t MK_LBUTTON = 0x0001;
constexpr std::intptr_t MK_RBUTTON = 0x0002;
constexpr std::intptr_t MK_SHIFT = 0x0004;
constexpr std::intptr_t MK_CONTROL = 0x0008;
constexpr std::intptr_t MK_MBUTTON = 0x0010;

// A client position in a message's lParam: x in the low and y in the high 16 bits; each
// half is signed, so positions left of or above the control survive.
constexpr std::intptr_t MakePointLParam(int x, int y) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(x) & 0xFFFFu) |
                                      ((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16));
}

constexpr int GetXLParam(std::intptr_t lParam) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lParam & 0xFFFF));
}

constexpr int GetYLParam(std::intptr_t lParam) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((lParam >> 16) & 0xFFFF));
}

}  // namespace keyloom
