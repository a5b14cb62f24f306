#pragma once

#include <QFont>

namespace keyloom {

// The window's font: "MS Sans Serif" 8 pt (11 pixels high at 96 dpi), from
// Wine's TrueType-wrapped copy, or Liberation Sans where that is missing.
QFont DesignFont();

}  // namespace keyloom
