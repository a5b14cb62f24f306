// What a person may paste or do to the window: odd bytes in the edit,
// Convert pressed in a burst, the start-up box closed from outside.

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "WindowFixture.h"
#include "support/QtTestMain.h"

using keyloom::testing::TWindowFixture;

class HostileInputTest : public QObject {
    Q_OBJECT

  private slots:
    void pasted_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("phone");

        const QString nul(QChar(0));
        const QString invalid = QString::fromUtf8(
            "\xFF\xFE"
            "22");
        QTest::newRow("NUL inside")
            << "22" + nul + "3" << QStringList{"Wrong phone number."} << "22" + nul + "3";
        QTest::newRow("NUL at the ends") << nul + "222" + nul << QStringList{"CAB"} << "222";
        QTest::newRow("invalid UTF-8") << invalid << QStringList{"Wrong phone number."} << invalid;
        QTest::newRow("accented letters")
            << QStringLiteral("caf\u00e9-22") << QStringList{"Wrong phone number."}
            << QStringLiteral("CAF\u00e9-22");
        QTest::newRow("megabyte of zeros")
            << QString("0-").repeated(1 << 19) << QStringList{"not found"}
            << QString("0-").repeated(1 << 19);
    }

    void pasted() {
        QFETCH(QString, pasted);
        QFETCH(QStringList, lines);
        QFETCH(QString, phone);

        TWindowFixture window;
        QVERIFY(window.Show());
        window.form->EditPhone->clear();
        QApplication::clipboard()->setText(pasted);
        window.form->EditPhone->paste();
        QTest::mouseClick(window.form->Button1, Qt::LeftButton);

        QCOMPARE(window.ResultLines(), lines);
        QCOMPARE(window.form->EditPhone->text(), phone);
        QVERIFY(window.boxes.empty());
    }

    // Each press is a whole command; the box ends with one run's lines.
    void convertPressedInABurst() {
        TWindowFixture window;
        QVERIFY(window.Show());
        window.ClearRecords();
        window.Type("22-3");
        for (int i = 0; i < 200; ++i) {
            QTest::mouseClick(window.form->Button1, Qt::LeftButton);
        }
        QCOMPARE(window.ResultLines().size(), 8);
        QCOMPARE(window.cues, std::vector<int>(200, 102));
    }

    // The real start-up box, closed from outside as a window manager or a
    // logout would: the window is still built and opens as usual.
    void startupBoxClosedFromOutside_data() {
        QTest::addColumn<bool>("closeAll");
        QTest::newRow("the box closed") << false;
        QTest::newRow("every window closed") << true;
    }

    void startupBoxClosedFromOutside() {
        QFETCH(bool, closeAll);
        bool closed = false;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                closed = true;
                closeAll ? QApplication::closeAllWindows() : void(box->close());
            }
        });
        closer.start();
        {
            TWindowFixture window(std::nullopt);
            keyloom::TMessageBoxSeam::Reset();  // the real, modal box
            window.form.reset();
            window.form = std::make_unique<keyloom::TForm1>(window.ProgramFolder());
            QVERIFY(closed);
            QVERIFY(window.Show());
            QCOMPARE(window.VisiblePage(), QStringLiteral("PanelGeneral"));
        }
        closer.stop();
    }
};

KEYLOOM_TEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
