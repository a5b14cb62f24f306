// The design font is Wine's bitmap face however the process met it first:
// told to fontconfig ahead of the application, as the window's start does,
// or by the first DesignFont() after Qt had already filled its font
// database.  Either way a miss falls back silently to another face.

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <memory>

#include "platform/Application.h"
#include "platform/DesignFont.h"
#include "platform/WarmUp.h"

namespace {

const QString kFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
const QString kFamily = QStringLiteral("MS Sans Serif");

}  // namespace

class TDesignFontTest : public QObject {
    Q_OBJECT

  public:
    explicit TDesignFontTest(bool toldAhead) : toldAhead_(toldAhead) {}

  private slots:
    void isTheBitmapFace() {
        if (!QFile::exists(kFile)) {
            QSKIP("fonts-wine is not installed");
        }
        QCOMPARE(QFontInfo(keyloom::DesignFont(1.0)).family(), kFamily);
        QVERIFY(QFontDatabase::families().contains(kFamily));
        // Only the late path adds it as the application's own font.
        QCOMPARE(QFontDatabase::applicationFontFamilies(0).contains(kFamily), !toldAhead_);
    }

  private:
    bool toldAhead_;
};

int main(int argc, char** argv) {
    const bool toldAhead = qEnvironmentVariableIsSet("KEYLOOM_TELL_AHEAD");
    // As the window's main() does: the warm-up begins before the application.
    auto warmUp = toldAhead ? std::make_unique<keyloom::TWarmUp>() : nullptr;
    keyloom::TApplication application(argc, argv);
    if (warmUp) {
        warmUp->ApplicationReady();
        warmUp->Finish();
    } else {
        // Something else filled Qt's font database first.
        QFontDatabase::families();
    }
    TDesignFontTest test(toldAhead);
    const int status = QTest::qExec(&test, argc, argv);
    return status;
}

#include "DesignFontTest.moc"
