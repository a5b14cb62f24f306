#pragma once

// The menu bar with the colour map of an "XP Style" action bar: its own
// background, the colour of the item under the pointer, and the colour of
// the item whose menu is open.  Drawn by a style sheet, so it looks the
// same under every widget style.

#include <QColor>
#include <QMenuBar>

namespace keyloom {

class TActionMenuBar : public QMenuBar {
  public:
    explicit TActionMenuBar(QWidget* parent);

    QColor Color() const { return color_; }
    QColor HighlightColor() const { return highlightColor_; }
    QColor SelectedColor() const { return selectedColor_; }
    void SetColor(const QColor& color);
    void SetHighlightColor(const QColor& color);
    void SetSelectedColor(const QColor& color);

  private:
    void Restyle();

    QColor color_;
    QColor highlightColor_;
    QColor selectedColor_;
};

}  // namespace keyloom
