#include "platform/Font.h"

#include <QFont>
#include <QPalette>

#include "platform/StaticText.h"

namespace keyloom {

TFontStyles TFont::Style() const {
    const QFont font = control_.font();
    TFontStyles styles;
    styles.setFlag(fsBold, font.weight() >= QFont::Bold);
    styles.setFlag(fsItalic, font.italic());
    styles.setFlag(fsUnderline, font.underline());
    styles.setFlag(fsStrikeOut, font.strikeOut());
    return styles;
}

void TFont::SetStyle(TFontStyles styles) {
    QFont font = control_.font();
    font.setWeight(styles.testFlag(fsBold) ? QFont::Bold : QFont::Normal);
    font.setItalic(styles.testFlag(fsItalic));
    font.setUnderline(styles.testFlag(fsUnderline));
    font.setStrikeOut(styles.testFlag(fsStrikeOut));
    control_.setFont(font);
}

TColor TFont::Color() const {
    return control_.fontColor_;
}

void TFont::SetColor(TColor color) {
    control_.fontColor_ = color;
    QPalette palette = control_.palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    control_.setPalette(palette);
}

}  // namespace keyloom
