#pragma once

// A push button that shows the keyboard focus as the classic style does:
// the default-button frame around it and a dotted rectangle inside.  The
// style's own drawing marks the default button and the focus alike, so a
// focused default button would look as it does without the focus.

#include <QPushButton>

namespace keyloom {

class TButton : public QPushButton {
    Q_OBJECT

  public:
    explicit TButton(const QString& caption, QWidget* parent = nullptr);

    // Where the dotted rectangle runs, in the button's coordinates.
    QRect FocusRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace keyloom
