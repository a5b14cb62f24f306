#pragma once

// Colour values as the window gives them: 0x00BBGGRR, or a system colour
// when the top byte is 0xFF (its low byte then names the colour).

#include <QColor>
#include <cstdint>

namespace keyloom {

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clHighlight = 0xFF00000D;
constexpr TColor clHighlightText = 0xFF00000E;
constexpr TColor clBtnFace = 0xFF00000F;

constexpr bool IsSystemColor(TColor color) {
    return (color >> 24) == 0xFF;
}

// System colours are taken from the application palette at the time of the call.
QColor ToQColor(TColor color);

}  // namespace keyloom
