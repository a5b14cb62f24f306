// Reading a compiled help file, and the entries of its /#SYSTEM object.

#include <QTemporaryFile>
#include <QtEndian>

#include "base/Exception.h"
#include "platform/help/ChmFile.h"
#include "platform/help/ChmSystem.h"
#include "support/QtTestMain.h"

using namespace keyloom;

namespace {

QByteArray Record(quint16 code, const QByteArray& data) {
    QByteArray record(4, '\0');
    qToLittleEndian<quint16>(code, record.data());
    qToLittleEndian<quint16>(static_cast<quint16>(data.size()), record.data() + 2);
    return record + data;
}

const QByteArray kVersion("\x03\0\0\0", 4);

}  // namespace

class TChmFileTest : public QObject {
    Q_OBJECT

  private slots:
    void readsObjectsByPathIgnoringCase() {
        const TChmFile file(QStringLiteral(KEYLOOM_TEST_BOOK));
        const std::optional<QByteArray> page = file.Read(QStringLiteral("/guide/usage.html"));
        QVERIFY(page);
        QVERIFY(page->contains("<h1>Usage</h1>"));
        QCOMPARE(file.Read(QStringLiteral("/GUIDE/Usage.HTML")), page);

        const std::optional<QByteArray> picture = file.Read(QStringLiteral("/images/dot.png"));
        QVERIFY(picture);
        QVERIFY(picture->startsWith("\x89PNG"));
        QCOMPARE(file.Read(QStringLiteral("/missing.html")), std::nullopt);
    }

    void listsTheOrdinaryFiles() {
        const TChmFile file(QStringLiteral(KEYLOOM_TEST_BOOK));
        const QStringList objects = file.Objects();
        for (const char* path : {"/intro.html", "/guide/usage.html", "/guide/style.css",
                                 "/images/dot.png", "/toc.hhc"}) {
            QVERIFY2(objects.contains(QLatin1String(path)), path);
        }
        for (const QString& path : objects) {
            QVERIFY2(!path.startsWith(QLatin1String("/#")) &&
                         !path.startsWith(QLatin1String("/$")) &&
                         !path.startsWith(QLatin1String("::")),
                     qPrintable(path));
        }
    }

    void theCompilerRecordsContentsTitleAndTopic() {
        const TChmFile file(QStringLiteral(KEYLOOM_TEST_BOOK));
        const TChmSystem system = ParseChmSystem(file.Read(QStringLiteral("/#SYSTEM")).value());
        QCOMPARE(system.contentsFile, QStringLiteral("toc.hhc"));
        QCOMPARE(system.defaultTopic, QStringLiteral("intro.html"));
        QCOMPARE(system.title, QStringLiteral("Test Book"));
    }

    void aFileThatIsNoHelpIsRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("<html>not compiled</html>") << true;
        QTest::newRow("bare signature") << QByteArray("ITSF\x03\0\0\0", 8) << true;
    }
    void aFileThatIsNoHelpIsRefused() {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QTemporaryFile temporary;
        QVERIFY(temporary.open());
        temporary.write(content);
        temporary.close();
        const QString path = exists ? temporary.fileName() : temporary.fileName() + ".gone";
        QVERIFY_THROWS_EXCEPTION(Exception, TChmFile{path});
    }

    void systemRecords_data() {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << QByteArray() << ""
                               << ""
                               << "";
        QTest::newRow("version only") << kVersion << ""
                                      << ""
                                      << "";
        QTest::newRow("the three, among others")
            << kVersion + Record(9, "compiler\0"_qba) + Record(0, "toc.hhc\0"_qba) +
                   Record(4, QByteArray(20, '\x01')) + Record(2, "index.html\0"_qba) +
                   Record(3, "My Help\0"_qba)
            << "toc.hhc"
            << "index.html"
            << "My Help";
        QTest::newRow("no terminating NUL") << kVersion + Record(3, "Title") << ""
                                            << ""
                                            << "Title";
        QTest::newRow("text after the NUL")
            << kVersion + Record(3, QByteArray("Title\0junk", 10)) << ""
            << ""
            << "Title";
        QTest::newRow("Latin-1 title") << kVersion + Record(3, QByteArray("Caf\xe9\0", 5)) << ""
                                       << "" << QString::fromUtf8("Café");
        QTest::newRow("UTF-8 title") << kVersion + Record(3, QByteArray("Caf\xc3\xa9\0", 6)) << ""
                                     << "" << QString::fromUtf8("Café");
        QTest::newRow("record cut off")
            << kVersion + Record(0, "toc.hhc\0"_qba) + Record(3, "Title\0"_qba).left(7) << "toc.hhc"
            << ""
            << "";
        QTest::newRow("length beyond the end")
            << kVersion + QByteArray("\x03\0\xff\x7f", 4) + "Title"
            << ""
            << ""
            << "";
    }
    void systemRecords() {
        QFETCH(QByteArray, system);
        QFETCH(QString, contents);
        QFETCH(QString, topic);
        QFETCH(QString, title);
        const TChmSystem parsed = ParseChmSystem(system);
        QCOMPARE(parsed.contentsFile, contents);
        QCOMPARE(parsed.defaultTopic, topic);
        QCOMPARE(parsed.title, title);
    }
};

KEYLOOM_TEST_MAIN(TChmFileTest)
#include "ChmFileTest.moc"
