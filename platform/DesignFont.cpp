#include "platform/DesignFont.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <cstring>
#include <mutex>

namespace keyloom {
namespace {

// Debian's fonts-wine; the .fon files beside it are not loadable by Qt.
constexpr const char* kMsSansSerifFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr const char* kScalableFamily = "Liberation Sans";
constexpr int kPixelHeight = 11;

// The family fontconfig read from the file, or empty where it is missing.
// Told before Qt first fills its font database from fontconfig's list, the
// font is one of the system's there; Qt's addApplicationFont would add it
// and then empty the database, for the first text to fill again.
QString fontconfigFamily;
bool toldBeforeApplication = false;
std::once_flag fontconfigTold;

// Reads fontconfig's configuration first, inside the once: a thread that
// comes second waits for it, where fontconfig would let each that found no
// configuration read one of its own.
void TellFontconfig(bool beforeApplication) {
    FcInit();
    toldBeforeApplication = beforeApplication;
    const auto* file = reinterpret_cast<const FcChar8*>(kMsSansSerifFile);
    if (!FcConfigAppFontAddFile(nullptr, file)) {
        return;
    }
    const FcFontSet* added = FcConfigGetFonts(nullptr, FcSetApplication);
    for (int i = 0; added && i < added->nfont; ++i) {
        FcChar8* path = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(added->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
            std::strcmp(reinterpret_cast<const char*>(path), kMsSansSerifFile) == 0 &&
            FcPatternGetString(added->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
            fontconfigFamily = QString::fromUtf8(reinterpret_cast<const char*>(family));
            return;
        }
    }
}

// The bitmap font's family, or empty where it is missing.
QString BitmapFamily() {
    static const QString family = [] {
        PrepareDesignFont(false);
        if (!fontconfigFamily.isEmpty() &&
            (toldBeforeApplication || QFontDatabase::families().contains(fontconfigFamily))) {
            return fontconfigFamily;
        }
        // Qt's database was filled before fontconfig knew the file.
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kMsSansSerifFile));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

QFont ScalableFont() {
    QFont font;
    if (QFontDatabase::hasFamily(QString::fromLatin1(kScalableFamily))) {
        font.setFamily(QString::fromLatin1(kScalableFamily));
    } else {
        font.setFamilies({QStringLiteral("sans-serif")});
    }
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont DesignFont(qreal scale) {
    const QString bitmap = BitmapFamily();
    QFont font = scale == 1.0 && !bitmap.isEmpty() ? QFont(bitmap) : ScalableFont();
    font.setPixelSize(kPixelHeight);
    return font;
}

void PrepareDesignFont(bool beforeApplication) {
    std::call_once(fontconfigTold, TellFontconfig, beforeApplication);
}

QFont DesignFont() {
    return DesignFont(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

}  // namespace keyloom
