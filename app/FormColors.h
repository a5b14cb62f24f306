#pragma once

// The window's colours as the design gives them, 0x00BBGGRR.

#include "platform/Color.h"

namespace keyloom {

inline constexpr TColor kFormColor = 14851196;           // RGB (124, 156, 226)
inline constexpr TColor kMenuHighlightColor = 15660791;  // RGB (247, 246, 238)
inline constexpr TColor kSidePanelColor = 16244694;      // RGB (214, 223, 247)

}  // namespace keyloom
