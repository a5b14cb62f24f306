#include "platform/Color.h"

#include <QGuiApplication>

namespace keyloom {

QColor ToQColor(TColor color) {
    if (color.role_ != QPalette::NoRole) {
        return QGuiApplication::palette().color(QPalette::Active, color.role_);
    }
    return QColor(static_cast<int>(color.bgr_ & 0xFFu), static_cast<int>((color.bgr_ >> 8) & 0xFFu),
                  static_cast<int>((color.bgr_ >> 16) & 0xFFu));
}

}  // namespace keyloom
