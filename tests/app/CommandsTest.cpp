// The help and web commands, from the menu and from the links: which file
// or address each one opens, and that none of them changes the page.

#include <QAction>
#include <QFile>
#include <QLabel>

#include "KeyloomConfig.h"
#include "WindowFixture.h"
#include "platform/help/HelpViewer.h"
#include "platform/help/HtmlHelp.h"
#include "support/QtTestMain.h"

using keyloom::testing::TWindowFixture;

namespace {

const QString kHost = QStringLiteral(KEYLOOM_WEB_HOST);

// A link on its page, or a menu action.
void Run(TWindowFixture& window, const QString& page, const QString& control) {
    if (page.isEmpty()) {
        window.form->findChild<QAction*>(control)->trigger();
        return;
    }
    window.form->ShowPanel(window.form->findChild<QWidget*>(page));
    auto* link = window.form->findChild<QLabel*>(control);
    QVERIFY(link && link->isVisible());
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void webPages_data() {
        QTest::addColumn<QString>("page");  // empty for a menu action
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("address");

        const QString product = "http://" + kHost + "/en/keyloom";
        const QString support = "http://" + kHost + "/en/support";
        QTest::newRow("menu, product") << ""
                                       << "KeyloomontheWeb" << product;
        QTest::newRow("menu, maker") << ""
                                     << "BrimvaleontheWeb"
                                     << "http://" + kHost + "/";
        QTest::newRow("welcome, product") << "PanelGeneral"
                                          << "HotLabel3" << product;
        QTest::newRow("welcome, support") << "PanelGeneral"
                                          << "HotLabel4" << support;
        QTest::newRow("about, product") << "PanelAbout"
                                        << "HotLabelAbout3" << product;
        QTest::newRow("about, support") << "PanelAbout"
                                        << "HotLabel9" << support;
    }

    void webPages() {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(QString, address);
        TWindowFixture window;
        QVERIFY(window.Show());
        Run(window, page, control);

        QTRY_COMPARE(window.opener.TCalls(), QList<QStringList>{{address}});
        QCOMPARE(window.VisiblePage(), page.isEmpty() ? QStringLiteral("PanelGeneral") : page);
        QVERIFY(window.boxes.empty());
    }

    void help_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("present");

        QTest::newRow("menu") << ""
                              << "UsingKeyloom" << true;
        QTest::newRow("welcome link") << "PanelGeneral"
                                      << "HotLabel1" << true;
        QTest::newRow("file missing") << ""
                                      << "UsingKeyloom" << false;
    }

    // The help file is the one in the program's folder.  Where it is missing
    // nothing opens and nothing is reported.
    void help() {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(bool, present);
        TWindowFixture window;
        QVERIFY(window.Show());
        const QString chm = QString::fromStdString(window.ProgramFolder()) + "keyloom.chm";
        if (present) {
            QVERIFY(QFile::copy(KEYLOOM_BUILT_HELP, chm));
        }

        Run(window, page, control);

        auto* viewer = qobject_cast<keyloom::THelpViewer*>(keyloom::CurrentHelpViewer());
        QCOMPARE(viewer && viewer->isVisible() && viewer->Path() == chm, present);
        QCOMPARE(window.VisiblePage(), page.isEmpty() ? QStringLiteral("PanelGeneral") : page);
        QVERIFY(window.boxes.empty());
    }
};

KEYLOOM_TEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
