// Start-up with a good, a missing and a damaged dict.dat: the start cue,
// at most one box before the window shows, then the window as usual.

#include <QLabel>
#include <QMenuBar>

#include "WindowFixture.h"
#include "app/ActionMenuBar.h"
#include "dictionary/Dictionary.h"
#include "support/QtTestMain.h"

using keyloom::testing::TWindowFixture;

namespace {

std::string WithBadSignature() {
    std::string bytes = keyloom::testing::ExampleDictionary();
    bytes[0] = 'X';
    return bytes;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void dictionaryAtStart_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");  // <folder>: the program folder, with its final /

        const std::string good = keyloom::testing::ExampleDictionary();
        const std::string bad = WithBadSignature();
        QTest::newRow("valid") << true << QByteArray(good.data(), qsizetype(good.size()))
                               << QString();
        QTest::newRow("missing") << false << QByteArray()
                                 << QStringLiteral("Cannot open the file \"<folder>dict.dat\".");
        QTest::newRow("bad signature") << true << QByteArray(bad.data(), qsizetype(bad.size()))
                                       << QStringLiteral("Error in the dictionary header.");
    }

    void dictionaryAtStart() {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);

        std::optional<std::string> dictionary;
        if (present) {
            dictionary = bytes.toStdString();
        }
        TWindowFixture window(dictionary);
        const QString folder = QString::fromStdString(window.ProgramFolder());

        if (message.isEmpty()) {
            QCOMPARE(window.log, QStringList{"cue 101"});
        } else {
            QCOMPARE(window.log, (QStringList{"cue 101", "box"}));
            QCOMPARE(window.boxes[0].caption, QStringLiteral("Keyloom"));
            QCOMPARE(window.boxes[0].text, QString(message).replace("<folder>", folder));
            QVERIFY(!window.boxes[0].windowVisible);
        }

        // After OK the window opens as usual.
        QVERIFY(window.Show());
        QCOMPARE(window.VisiblePage(), QStringLiteral("PanelGeneral"));
        QCOMPARE(window.form->LabelTitle->text(), QStringLiteral("Keyloom 1.0"));
        QCOMPARE(window.form->ActionMainMenuBar1->actions().size(), 2);
        QCOMPARE(window.boxes.size(), message.isEmpty() ? std::size_t{0} : std::size_t{1});
    }

    // The side pages not shown at first are filled in once the window has
    // painted; the about page's title is there from the start.
    void hiddenPagesAreBuiltOnceTheWindowHasPainted() {
        TWindowFixture window;
        QVERIFY(!window.form->findChild<QWidget*>("HotLabel9"));
        QCOMPARE(window.form->LabelTitle->text(), QStringLiteral("Keyloom 1.0"));
        window.form->show();
        QTRY_VERIFY(window.form->findChild<QWidget*>("HotLabel9"));
        QVERIFY(window.form->findChild<QWidget*>("Label10"));
    }

    // Shown before that, a page is filled in first, and its controls show.
    void showingAHiddenPageBuildsItFirst() {
        TWindowFixture window;
        window.form->ShowPanel(keyloom::TSidePanel::PanelHint1);
        auto* back = window.form->findChild<QLabel*>("HotLabel11");
        QVERIFY(back);
        QVERIFY(back->isVisibleTo(window.form.get()));
    }

    // The dictionary's header is read at start, its records only by the
    // first search.
    void recordsWaitForTheFirstSearch() {
        TWindowFixture window;
        QVERIFY(window.form->Dictionary);
        QCOMPARE(window.form->Dictionary->WordCount(), 8);
        QVERIFY(!window.form->Dictionary->IsLoaded());
    }
};

KEYLOOM_TEST_MAIN(StartupTest)
#include "StartupTest.moc"
