#include "app/Pictures.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <algorithm>

namespace keyloom {

namespace {

// Every picture of the program is a PNG.  Told so, the reader goes straight
// to Qt's own PNG reader instead of loading each image format plugin to ask
// it.
QImage ReadPng(const QString& resourcePath) {
    QImageReader reader(resourcePath, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

// The cache shares a picture shown in several places, as QPixmap's own
// loading does.
QPixmap Picture(const QString& resourcePath) {
    QPixmap picture;
    if (QPixmapCache::find(resourcePath, &picture)) {
        return picture;
    }
    picture = QPixmap::fromImage(ReadPng(resourcePath));
    if (!picture.isNull()) {
        QPixmapCache::insert(resourcePath, picture);
    }
    return picture;
}

// Keyed out in the image, before it becomes a pixmap: a mask set on the
// pixmap costs it two conversions and a copy.
QPixmap TransparentPicture(const QString& resourcePath) {
    QImage image = ReadPng(resourcePath);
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
