// Main > Save Results: the box's lines reach the file the user picked,
// whole or not at all.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "WindowFixture.h"
#include "app/SaveDialog.h"
#include "support/QtTestMain.h"

using keyloom::testing::TWindowFixture;

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class SaveResultsTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { keyloom::TSaveDialogSeam::Reset(); }

    void savesTheLines_data() {
        QTest::addColumn<QString>("typed");      // converted, or typed into the box with '!'
        QTest::addColumn<QByteArray>("before");  // the file's bytes first; null: no file
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("new file") << "22-3" << QByteArray()
                                  << QByteArray("AB-E\nBA-D\nBA-E\nAB-D\nBA-3\nAB-3\n22-D\n22-E\n");
        QTest::newRow("over a longer file")
            << "22" << QByteArray(4096, 'x') << QByteArray("BA\nAB\n");
        QTest::newRow("the user's own lines, not ASCII")
            << "!Größe\n\nEnde" << QByteArray("old") << QByteArray("Größe\n\nEnde\n");
        QTest::newRow("an empty box") << "" << QByteArray("old") << QByteArray("");
    }

    void savesTheLines() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, saved);
        TWindowFixture window;
        QVERIFY(window.Show());
        if (typed.startsWith('!')) {
            window.form->MemoResult->setPlainText(typed.mid(1));
        } else if (!typed.isEmpty()) {
            window.Type(typed);
            QTest::keyClick(window.form->EditPhone, Qt::Key_Return);
        }
        const QString path = QString::fromStdString(window.dir.Path().string()) + "/results.txt";
        if (!before.isNull()) {
            Write(path, before);
        }
        keyloom::TSaveDialogSeam::SetHandler([&] { return std::optional<QString>(path); });
        window.ClearRecords();
        window.form->SaveResults->trigger();
        QVERIFY(window.boxes.empty());
        QCOMPARE(Read(path), saved);
        // Nothing left beside it.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"dict.dat", "results.txt"}));
    }

    // Cancel writes nothing; a folder that is not there fails with the box
    // and the reason, and leaves no file.
    void cancelAndFailure() {
        TWindowFixture window;
        QVERIFY(window.Show());
        window.Type("22");
        QTest::keyClick(window.form->EditPhone, Qt::Key_Return);
        const QString folder = QString::fromStdString(window.dir.Path().string());
        keyloom::TSaveDialogSeam::SetHandler([] { return std::optional<QString>(); });
        window.form->SaveResults->trigger();
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"dict.dat"});

        const QString missing = folder + "/no-such-folder/results.txt";
        keyloom::TSaveDialogSeam::SetHandler([&] { return std::optional<QString>(missing); });
        window.ClearRecords();
        window.form->SaveResults->trigger();
        QCOMPARE(window.boxes.size(), std::size_t{1});
        QCOMPARE(window.boxes[0].caption, QStringLiteral("Keyloom"));
        QVERIFY2(window.boxes[0].text.startsWith("Cannot write the file \"" + missing + "\"."),
                 qPrintable(window.boxes[0].text));
        QVERIFY2(window.boxes[0].text.contains("No such file or directory"),
                 qPrintable(window.boxes[0].text));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"dict.dat"});
        QCOMPARE(window.ResultLines(), (QStringList{"BA", "AB"}));
    }
};

KEYLOOM_TEST_MAIN(SaveResultsTest)
#include "SaveResultsTest.moc"
