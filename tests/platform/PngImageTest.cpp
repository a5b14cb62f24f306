// The pictures read with libpng are the images Qt's own reader gives: the
// same format (with or without an alpha channel) and the same pixels, and
// for a paletted picture its colours; the application's style gives the
// extension arrows its base style gives.

#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

#include "platform/PngImage.h"
#include "support/QtTestMain.h"

using keyloom::ReadPngResource;

class TPngImageTest : public QObject {
    Q_OBJECT

  private slots:
    // Every PNG of the program and Qt's extension arrows, which the style
    // reads: RGB pictures (the bubble) and RGBA ones (the icons, the frames).
    void sameImageAsQtsReader_data() {
        QTest::addColumn<QString>("path");
        for (const QString& folder : {QStringLiteral(":/pictures"), QStringLiteral(":/icons"),
                                      QStringLiteral(":/mascot")}) {
            QDirIterator pictures(folder, {QStringLiteral("*.png")});
            while (pictures.hasNext()) {
                const QString path = pictures.next();
                QTest::newRow(qPrintable(path)) << path;
            }
        }
        QDirIterator arrows(QStringLiteral(":/qt-project.org/styles/commonstyle/images"),
                            {QStringLiteral("toolbar-ext-*.png")});
        while (arrows.hasNext()) {
            const QString path = arrows.next();
            QTest::newRow(qPrintable(path)) << path;
        }
    }
    void sameImageAsQtsReader() {
        QFETCH(QString, path);
        const QImage read = QImageReader(path, "png").read();
        QVERIFY(!read.isNull());
        const QImage image = ReadPngResource(path);
        const bool paletted = read.format() == QImage::Format_Indexed8;
        const QImage expected = paletted ? read.convertToFormat(image.format()) : read;
        QCOMPARE(image.format(), expected.format());
        QCOMPARE(image.size(), expected.size());
        QVERIFY(image == expected);
    }

    void picturesOfBothKindsAreRead() {
        QCOMPARE(ReadPngResource(QStringLiteral(":/pictures/bubble.png")).format(),
                 QImage::Format_RGB32);
        QCOMPARE(ReadPngResource(QStringLiteral(":/icons/keyloom-16.png")).format(),
                 QImage::Format_ARGB32);
    }

    void missingOrNoPngIsNull_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << QStringLiteral(":/pictures/none.png");
        QTest::newRow("a sound") << QStringLiteral(":/sounds/101.wav");
        QTest::newRow("a folder") << QStringLiteral(":/pictures");
        QTest::newRow("empty") << QString();
    }
    void missingOrNoPngIsNull() {
        QFETCH(QString, path);
        QVERIFY(ReadPngResource(path).isNull());
    }

    void styleGivesTheBaseStylesExtensionArrows_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("horizontal")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight;
        QTest::newRow("horizontal, right to left")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton)
                                  << Qt::LeftToRight;
    }
    void styleGivesTheBaseStylesExtensionArrows() {
        QFETCH(int, icon);
        QFETCH(Qt::LayoutDirection, direction);
        const auto pixmap = QStyle::StandardPixmap(icon);
        const auto* style = qobject_cast<QProxyStyle*>(qApp->style());
        QVERIFY(style);
        const std::unique_ptr<QStyle> base(QStyleFactory::create(style->baseStyle()->name()));
        QVERIFY(base);
        QStyleOption option;
        option.direction = direction;
        const QIcon expected = base->standardIcon(pixmap, &option);
        const QIcon own = qApp->style()->standardIcon(pixmap, &option);
        QVERIFY(!expected.availableSizes().isEmpty());
        QCOMPARE(own.availableSizes(), expected.availableSizes());
        for (const QSize size : expected.availableSizes()) {
            QVERIFY(own.pixmap(size).toImage() == expected.pixmap(size).toImage());
        }
    }

    // The style Qt chose, Fusion without a desktop or the one the
    // environment names, is kept under the application's own.
    void styleIsOverTheChosenStyle() {
        const auto* style = qobject_cast<QProxyStyle*>(qApp->style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(),
                 qEnvironmentVariable("KEYLOOM_EXPECTED_STYLE", QStringLiteral("fusion")));
    }
};

KEYLOOM_TEST_MAIN(TPngImageTest)
#include "PngImageTest.moc"
