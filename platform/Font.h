#pragma once

// The font of a windowed control as the controls use it: a set of
// styles and a colour, kept on the Qt widget's font and palette.

#include <QFlags>

#include "platform/Color.h"

namespace keyloom {

class TStaticText;

enum TFontStyle : unsigned {
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8,
};
using TFontStyles = QFlags<TFontStyle>;

// A view onto one control's font; cheap to make, holds no state of its own.
class TFont {
  public:
    explicit TFont(TStaticText& control) : control_(control) {}

    TFontStyles Style() const;
    // Replaces the whole set: styles not named are switched off, bold too.
    void SetStyle(TFontStyles styles);

    TColor Color() const;
    void SetColor(TColor color);

  private:
    TStaticText& control_;
};

}  // namespace keyloom

Q_DECLARE_OPERATORS_FOR_FLAGS(keyloom::TFontStyles)
