#include "platform/Style.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QStyleOption>

#include "platform/PngImage.h"

namespace keyloom {
namespace {

// Qt's common style gives these three sizes of each extension arrow.
QIcon ExtensionIcon(bool vertical, bool rightToLeft) {
    static const char* const horizontal[] = {"h-8", "h-16", "h-32"};
    static const char* const horizontalRtl[] = {"h-rtl-8", "h-rtl-16", "h-rtl-32"};
    static const char* const upright[] = {"v-5", "v-10", "v-20"};
    const char* const* names = vertical ? upright : rightToLeft ? horizontalRtl : horizontal;
    QIcon icon;
    for (int i = 0; i < 3; ++i) {
        const QImage image = ReadPngResource(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1.png")
                .arg(QLatin1String(names[i])));
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

}  // namespace

TStyle::TStyle(QStyle* base) : QProxyStyle(base) {}

QIcon TStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                           const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        // As the common style decides it.
        const bool rightToLeft =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        QIcon own = ExtensionIcon(icon == SP_ToolBarVerticalExtensionButton, rightToLeft);
        if (!own.isNull()) {
            return own;
        }
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace keyloom
