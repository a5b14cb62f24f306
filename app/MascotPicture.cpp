#include "app/MascotPicture.h"

#include <QPainter>

#include "app/Pictures.h"

namespace keyloom {

TMascotPicture::TMascotPicture() : ImageList1(kMascotFrameCount) {}

// Each frame is read when first shown: the window's first paint needs only
// the resting one.
const QPixmap& TMascotPicture::Frame(int frame) {
    static const QPixmap none;
    if (frame < 0 || frame >= ImageList1.size()) {
        return none;
    }
    if (ImageList1[frame].isNull()) {
        ImageList1[frame] = MascotFrame(frame);
    }
    return ImageList1[frame];
}

const QPixmap& TMascotPicture::Compose(int frame, QSize size, const QColor& background) {
    if (ImPicture.isNull()) {
        ImPicture = QPixmap(size);
    }
    ImPicture.fill(background);
    QPainter buffer(&ImPicture);
    buffer.drawPixmap(0, 0, Frame(frame));
    return ImPicture;
}

}  // namespace keyloom
