#include "app/Pictures.h"

#include <QBitmap>
#include <QImage>

namespace keyloom {

QPixmap Picture(const QString& resourcePath) {
    return QPixmap(resourcePath);
}

QPixmap TransparentPicture(const QString& resourcePath) {
    QPixmap picture(resourcePath);
    if (picture.isNull()) {
        return picture;
    }
    const QImage image = picture.toImage();
    const QColor key = image.pixelColor(0, image.height() - 1);
    picture.setMask(picture.createMaskFromColor(key, Qt::MaskInColor));
    return picture;
}

QIcon MenuIcon(const QString& name) {
    return QIcon(QStringLiteral(":/icons/%1.png").arg(name));
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 256}) {
        icon.addFile(QStringLiteral(":/icons/keyloom-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QList<QPixmap> MascotFrames() {
    QList<QPixmap> frames;
    for (int frame = 0; frame < 8; ++frame) {
        frames.append(QPixmap(QStringLiteral(":/mascot/frame%1.png").arg(frame)));
    }
    return frames;
}

}  // namespace keyloom
