// Opening an address: one argument to xdg-open, never through a shell.

#include <QFileInfo>

#include "platform/Shell.h"
#include "support/QtTestMain.h"
#include "support/XdgOpenStub.h"

using namespace keyloom;
using keyloom::testing::TXdgOpenStub;

class TShellTest : public QObject {
    Q_OBJECT

  private slots:
    void theAddressArrivesAsOneArgument_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("web page") << "http://www.keyloom.example/en/keyloom";
        QTest::newRow("spaces") << "/home/user/My Documents/read me.html";
        QTest::newRow("quotes") << R"(http://x.example/?q="a b"&r='c')";
        QTest::newRow("separators") << "http://x.example/a;b|c&d>e";
        QTest::newRow("leading dash") << "-h";
        QTest::newRow("non-ASCII") << QString::fromUtf8("http://x.example/café");
    }
    void theAddressArrivesAsOneArgument() {
        QFETCH(QString, address);
        TXdgOpenStub stub;
        OpenUrl(address);
        QTRY_COMPARE(stub.TCalls().size(), 1);
        QCOMPARE(stub.TCalls().front(), QStringList{address});
    }

    void aCommandInTheAddressIsNotRun() {
        TXdgOpenStub stub;
        const QString marker = stub.Folder() + QStringLiteral("/ran");
        const QString address =
            QStringLiteral("http://x.example/$(touch %1)`touch %1`;touch %1").arg(marker);
        OpenUrl(address);
        QTRY_COMPARE(stub.TCalls().size(), 1);
        QCOMPARE(stub.TCalls().front(), QStringList{address});
        QVERIFY(!QFileInfo::exists(marker));
    }
};

KEYLOOM_TEST_MAIN(TShellTest)
#include "ShellTest.moc"
