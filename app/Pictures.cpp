#include "app/Pictures.h"

#include <QImage>
#include <QPixmapCache>
#include <algorithm>

#include "platform/PngImage.h"

namespace keyloom {

// The cache shares a picture shown in several places, as QPixmap's own
// loading does.
QPixmap Picture(const QString& resourcePath) {
    QPixmap picture;
    if (QPixmapCache::find(resourcePath, &picture)) {
        return picture;
    }
    picture = QPixmap::fromImage(ReadPngResource(resourcePath));
    if (!picture.isNull()) {
        QPixmapCache::insert(resourcePath, picture);
    }
    return picture;
}

// Keyed out in the image, before it becomes a pixmap: a mask set on the
// pixmap costs it two conversions and a copy.
QPixmap TransparentPicture(const QString& resourcePath) {
    QImage image = ReadPngResource(resourcePath);
    if (image.isNull()) {
        return {};
    }
    image.convertTo(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(line, line + image.width(), key, QRgb{0});
    }
    return QPixmap::fromImage(std::move(image));
}

QIcon MenuIcon(const QString& name) {
    const QPixmap picture = Picture(QStringLiteral(":/icons/%1.png").arg(name));
    return picture.isNull() ? QIcon() : QIcon(picture);
}

QIcon ProgramIcon(TIconSizes sizes) {
    QIcon icon;
    for (const int size : {16, 32, 48, 256}) {
        if (size <= 48 || sizes == TIconSizes::All) {
            icon.addPixmap(Picture(QStringLiteral(":/icons/keyloom-%1.png").arg(size)));
        }
    }
    return icon;
}

QPixmap MascotFrame(int frame) {
    if (frame < 0 || frame >= kMascotFrameCount) {
        return {};
    }
    return Picture(QStringLiteral(":/mascot/frame%1.png").arg(frame));
}

}  // namespace keyloom
