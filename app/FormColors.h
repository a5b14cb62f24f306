#pragma once

// The window's colours, in the framework's 0x00BBGGRR notation so they read
// as the design gives them.

#include <QColor>
#include <cstdint>

namespace keyloom {

inline QColor ColorFromBgr(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline constexpr std::uint32_t kFormColor = 14851196;           // RGB (124, 156, 226)
inline constexpr std::uint32_t kMenuHighlightColor = 15660791;  // RGB (247, 246, 238)
inline constexpr std::uint32_t kSidePanelColor = 16244694;      // RGB (214, 223, 247)

}  // namespace keyloom
