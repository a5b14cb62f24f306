#include "platform/DesignFont.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace keyloom {
namespace {

// Debian's fonts-wine; the .fon files beside it are not loadable by Qt.
constexpr const char* kMsSansSerifFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr const char* kFallbackFamily = "Liberation Sans";
constexpr int kPixelHeight = 11;

QString DesignFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kMsSansSerifFile));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString::fromLatin1(kFallbackFamily) : families.first();
    }();
    return family;
}

}  // namespace

QFont DesignFont() {
    QFont font(DesignFamily());
    font.setPixelSize(kPixelHeight);
    return font;
}

}  // namespace keyloom
