#pragma once

// The menu bar with the colour map of an "XP Style" action bar: its own
// background, the colour of the lit item (in the bar and in its menus), and
// the colour of the title whose menu is open.  The bar is drawn by a style
// sheet, so it looks the same under every widget style.

#include <QColor>
#include <QMenuBar>

namespace keyloom {

class TActionMenuBar : public QMenuBar {
  public:
    explicit TActionMenuBar(QWidget* parent);

    // A menu of the bar, in the bar's font and colours.
    QMenu* AddMenu(const QString& title);

    QColor Color() const { return color_; }
    QColor HighlightColor() const { return highlightColor_; }
    QColor SelectedColor() const { return selectedColor_; }
    void SetColor(const QColor& color);
    void SetHighlightColor(const QColor& color);
    void SetSelectedColor(const QColor& color);

  protected:
    bool event(QEvent* event) override;

  private:
    void Restyle();
    void ApplyStyleSheet();

    QColor color_;
    QColor highlightColor_;
    QColor selectedColor_;
    bool styleSheetPending_ = false;
};

}  // namespace keyloom
