#include "app/MascotPicture.h"

#include <QPainter>

#include "app/Pictures.h"

namespace keyloom {

TMascotPicture::TMascotPicture() : ImageList1(MascotFrames()) {}

const QPixmap& TMascotPicture::Compose(int frame, QSize size, const QColor& background) {
    if (ImPicture.isNull()) {
        ImPicture = QPixmap(size);
    }
    ImPicture.fill(background);
    QPainter buffer(&ImPicture);
    buffer.drawPixmap(0, 0, ImageList1.value(frame));
    return ImPicture;
}

}  // namespace keyloom
