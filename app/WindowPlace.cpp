#include "app/WindowPlace.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace keyloom {
namespace {

// Before it is first shown a window has no frame yet; this is about what
// the usual window managers add.
constexpr QMargins kUsualFrame{4, 32, 4, 4};

}  // namespace

QPoint OpeningPlace(const QRect& screen, const QRect& available, const QSize& client,
                    const QMargins& frame) {
    // The outer window's top-left corner, as the design places it.
    QPoint place = screen.topLeft() + kDesignedPlace;
    const QSize outer = client.grownBy(frame);
    const int right = available.right() + 1 - outer.width();
    const int bottom = available.bottom() + 1 - outer.height();
    // Too big for the screen: the top-left corner stays on it.
    place.setX(std::max(std::min(place.x(), right), available.left()));
    place.setY(std::max(std::min(place.y(), bottom), available.top()));
    return place;
}

void MoveToOpeningPlace(QWidget& window) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    window.move(
        OpeningPlace(screen->geometry(), screen->availableGeometry(), window.size(), kUsualFrame));
}

}  // namespace keyloom
