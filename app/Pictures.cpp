#include "app/Pictures.h"

#include <QBitmap>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>

namespace keyloom {

// Every picture of the program is a PNG.  Told so, the reader goes straight
// to Qt's own PNG reader instead of loading each image format plugin to ask
// it; the cache shares a picture shown in several places, as QPixmap's own
// loading does.
QPixmap Picture(const QString& resourcePath) {
    QPixmap picture;
    if (QPixmapCache::find(resourcePath, &picture)) {
        return picture;
    }
    QImageReader reader(resourcePath, "png");
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    if (!picture.isNull()) {
        QPixmapCache::insert(resourcePath, picture);
    }
    return picture;
}

QPixmap TransparentPicture(const QString& resourcePath) {
    QPixmap picture = Picture(resourcePath);
    if (picture.isNull()) {
        return picture;
    }
    const QImage image = picture.toImage();
    const QColor key = image.pixelColor(0, image.height() - 1);
    picture.setMask(picture.createMaskFromColor(key, Qt::MaskInColor));
    return picture;
}

QIcon MenuIcon(const QString& name) {
    const QPixmap picture = Picture(QStringLiteral(":/icons/%1.png").arg(name));
    return picture.isNull() ? QIcon() : QIcon(picture);
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 256}) {
        icon.addPixmap(Picture(QStringLiteral(":/icons/keyloom-%1.png").arg(size)));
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
