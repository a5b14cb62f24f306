#include "platform/Button.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace keyloom {
namespace {

// The classic inset: one pixel of frame, two of bevel, one of space.
constexpr int kFocusInset = 4;

// Every other pixel in the face colour's opposite, as the system draws it.
void DrawFocusRect(QPainter& painter, const QRect& r, const QColor& face) {
    const QColor pattern(face.red() ^ 0xFF, face.green() ^ 0xFF, face.blue() ^ 0xFF);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(pattern, Qt::Dense4Pattern));
    // The corners are dots.
    painter.setBrushOrigin(r.topLeft() + QPoint(1, 0));
    painter.drawRect(r.left(), r.top(), r.width(), 1);
    painter.drawRect(r.left(), r.bottom(), r.width(), 1);
    painter.drawRect(r.left(), r.top(), 1, r.height());
    painter.drawRect(r.right(), r.top(), 1, r.height());
    painter.restore();
}

}  // namespace

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QRect TButton::FocusRect() const {
    return rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
}

void TButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Shown once the keyboard has moved the focus, as with keyboard cues.
    const bool keyboardFocus = (option.state & QStyle::State_HasFocus) &&
                               (option.state & QStyle::State_KeyboardFocusChange);
    if (!keyboardFocus) {
        return;
    }
    QPainter painter(this);
    // The classic default-button frame: black, one pixel.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    DrawFocusRect(painter, FocusRect(), palette().color(QPalette::Button));
}

}  // namespace keyloom
