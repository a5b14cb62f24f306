#pragma once

// Colours as the window's design gives them: an RGB value written
// 0x00BBGGRR, or a palette role for what the design calls a system colour,
// read from the application's palette each time the colour is shown.

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace keyloom {

class TColor {
  public:
    constexpr TColor() = default;
    // Implicit, so that the design's numbers are colours as written.
    constexpr TColor(std::uint32_t bgr) : bgr_(bgr) {}
    constexpr TColor(QPalette::ColorRole role) : role_(role) {}

    friend constexpr bool operator==(const TColor&, const TColor&) = default;

  private:
    friend QColor ToQColor(TColor color);

    std::uint32_t bgr_ = 0;
    QPalette::ColorRole role_ = QPalette::NoRole;
};

inline constexpr TColor clBlack = 0x00000000u;
inline constexpr TColor clWindowText = QPalette::WindowText;
inline constexpr TColor clHighlight = QPalette::Highlight;
inline constexpr TColor clBtnFace = QPalette::Button;

QColor ToQColor(TColor color);

}  // namespace keyloom
