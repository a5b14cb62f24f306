#pragma once

// A bold label.  A bitmap font such as MS Sans Serif has no bold face and Qt
// does not embolden bitmap glyphs, so where the font lacks one the label
// draws its text twice, one pixel apart, with one pixel more per character,
// the way Windows emboldens raster fonts.

#include <QLabel>

namespace keyloom {

class TBoldLabel : public QLabel {
  public:
    explicit TBoldLabel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool overstrike_ = false;
};

}  // namespace keyloom
