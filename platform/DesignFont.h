#pragma once

#include <QFont>

namespace keyloom {

// The window's font: "MS Sans Serif" 8 pt (11 pixels high at 96 dpi), from
// Wine's copy, on a screen of scale 1.  That copy holds only bitmaps of a
// few sizes, so at any other scale, or where it is missing, the font is a
// scalable sans-serif of the same metrics at the same size: Liberation
// Sans, or the system's sans-serif.
QFont DesignFont();
// The same for a screen of the given scale (device pixels a pixel).
QFont DesignFont(qreal scale);
// Tells fontconfig of the bitmap font's file, once in the process; safe
// from any thread.  The first DesignFont() does it where nothing did
// before.  Asked by a caller that began before the application existed
// (Qt fills its font database from fontconfig once one does, and the first
// DesignFont() waits for this), the database will hold the font, and
// DesignFont() need not fill it to look.
void PrepareDesignFont(bool beforeApplication);

}  // namespace keyloom
