#include "platform/PngImage.h"

#include <png.h>

#include <QByteArray>
#include <QResource>
#include <QSysInfo>

namespace keyloom {

QImage ReadPngResource(const QString& resourcePath) {
    // An uncompressed resource is handed over in place, without a copy.
    const QByteArray bytes = QResource(resourcePath).uncompressedData();
    if (bytes.isEmpty()) {
        return {};
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), std::size_t(bytes.size()))) {
        return {};
    }
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // A QRgb's bytes in memory.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(int(png.width), int(png.height),
                 alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        png_image_free(&png);
        return {};
    }
    if (!png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()),
                               nullptr)) {
        return {};
    }
    return image;
}

}  // namespace keyloom
