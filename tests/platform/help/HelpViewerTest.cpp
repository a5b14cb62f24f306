// The help window over the two test books.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/help/HtmlHelp.h"
#include "support/QtTestMain.h"

using namespace keyloom;

namespace {

const QString kBook = QStringLiteral(KEYLOOM_TEST_BOOK);
const QString kPlainBook = QStringLiteral(KEYLOOM_TEST_PLAIN_BOOK);

QTreeWidget* Contents() {
    return CurrentHelpViewer()->findChild<QTreeWidget*>();
}

QTextBrowser* Page() {
    return CurrentHelpViewer()->findChild<QTextBrowser*>();
}

// The tree's names, children in braces.
QString Describe(QTreeWidgetItem* parent) {
    QStringList parts;
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* item = parent->child(i);
        QString part = item->text(0);
        if (item->childCount() > 0) {
            part += QLatin1Char('{') + Describe(item) + QLatin1Char('}');
        }
        parts << part;
    }
    return parts.join(QLatin1Char(','));
}

QTreeWidgetItem* Entry(const QString& name) {
    const QList<QTreeWidgetItem*> found =
        Contents()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? found.front() : nullptr;
}

void Click(QTreeWidgetItem* item) {
    QTreeWidget* tree = Contents();
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

template <class T>
T* Part(const char* name) {
    return CurrentHelpViewer()->findChild<T*>(QString::fromLatin1(name));
}

// The list's entries that are shown, as their texts.
QStringList Shown(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden()) {
            texts << list->item(i)->text();
        }
    }
    return texts;
}

QTextBlock BlockWithText(QTextDocument* document, const QString& text) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.text() == text) {
            return block;
        }
    }
    return {};
}

}  // namespace

class THelpViewerTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        delete CurrentHelpViewer();
        QVERIFY(!CurrentHelpViewer());
    }

    void opensAtTheContentsWithTheDefaultTopic() {
        DisplayHelpContents(kBook);
        QWidget* viewer = CurrentHelpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->isWindow());
        QCOMPARE(viewer->parentWidget(), nullptr);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Test Book"));
        QCOMPARE(Describe(Contents()->invisibleRootItem()),
                 QStringLiteral("Introduction,Guide{Usage,More}"));
        QCOMPARE(Page()->source(), QUrl(QStringLiteral("chm:/intro.html")));
        QVERIFY(Page()->toPlainText().contains(QStringLiteral("Read the usage guide.")));
        QCOMPARE(Contents()->currentItem(), Entry(QStringLiteral("Introduction")));
    }

    void clickingAnEntryShowsItsPageWithPictureAndStyle() {
        DisplayHelpContents(kBook);
        QVERIFY(QTest::qWaitForWindowExposed(CurrentHelpViewer()));
        Click(Entry(QStringLiteral("Usage")));
        QCOMPARE(Page()->source(), QUrl(QStringLiteral("chm:/guide/usage.html")));
        QTextDocument* document = Page()->document();
        QVERIFY(document->toPlainText().startsWith(QStringLiteral("Usage")));

        // The picture, named relative to the page's folder.
        const QVariant picture = document->resource(QTextDocument::ImageResource,
                                                    QUrl(QStringLiteral("../images/dot.png")));
        QCOMPARE(picture.value<QPixmap>().size(), QSize(37, 23));

        // The style sheet beside the page colours the note.
        const QTextBlock note =
            BlockWithText(document, QStringLiteral("Styled by the sheet beside the page."));
        QVERIFY(note.isValid());
        QCOMPARE(note.charFormat().foreground().color(), QColor(0, 255, 0));
    }

    void anEntryWithAnAnchorShowsThatPlace() {
        DisplayHelpContents(kBook);
        Click(Entry(QStringLiteral("Guide")));
        QCOMPARE(Page()->source(), QUrl(QStringLiteral("chm:/intro.html")));
        Click(Entry(QStringLiteral("More")));
        QCOMPARE(Page()->source(), QUrl(QStringLiteral("chm:/intro.html#more")));
    }

    void aRelativeLinkLeadsToAPageInTheFile() {
        DisplayHelpContents(kBook);
        QVERIFY(QTest::qWaitForWindowActive(CurrentHelpViewer()));
        Click(Entry(QStringLiteral("Usage")));
        QTextBrowser* page = Page();
        page->setFocus();
        // Tab picks the page's one link, "../intro.html"; Return follows it.
        QTest::keyClick(page, Qt::Key_Tab);
        QTest::keyClick(page, Qt::Key_Return);
        QCOMPARE(page->source(), QUrl(QStringLiteral("chm:/intro.html")));
        QVERIFY(page->toPlainText().contains(QStringLiteral("Read the usage guide.")));
    }

    // The index of the compiled help, narrowed by the filter; Enter opens
    // the first entry that starts with the text, a click any entry.
    void theIndexFiltersAndOpens_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("opened");  // by Enter; empty: nothing
        QTest::newRow("everything")
            << "" << QStringList{"dots", "guide", "    more of it", "reading"} << "";
        QTest::newRow("a start, with its subentries")
            << "gu" << QStringList{"guide", "    more of it"} << "chm:/guide/usage.html";
        QTest::newRow("a subentry's words")
            << "MORE" << QStringList{"    more of it"} << "chm:/intro.html#more";
        QTest::newRow("inside a word") << "ead" << QStringList{"reading"} << "chm:/intro.html";
        QTest::newRow("nothing") << "zebra" << QStringList() << "";
    }

    void theIndexFiltersAndOpens() {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        QFETCH(QString, opened);
        DisplayHelpContents(kBook);
        Click(Entry(QStringLiteral("Usage")));
        auto* field = Part<QLineEdit>("IndexFilter");
        auto* index = Part<QListWidget>("Index");
        QVERIFY(field && index);
        QTest::keyClicks(field, filter);
        QCOMPARE(Shown(index), shown);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(Page()->source(),
                 QUrl(opened.isEmpty() ? QStringLiteral("chm:/guide/usage.html") : opened));
    }

    void searchFindsPagesWithEveryWord_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("one page") << "styled" << QStringList{"Usage"};
        QTest::newRow("both pages") << "introduction" << QStringList{"Introduction", "Usage"};
        QTest::newRow("every word, any case") << "MORE read" << QStringList{"Introduction"};
        QTest::newRow("not in the markup")
            << "stylesheet" << QStringList{"No page holds every word."};
    }

    void searchFindsPagesWithEveryWord() {
        QFETCH(QString, words);
        QFETCH(QStringList, titles);
        DisplayHelpContents(kBook);
        auto* field = Part<QLineEdit>("SearchText");
        auto* results = Part<QListWidget>("SearchResults");
        QVERIFY(field && results);
        QTest::keyClicks(field, words);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(Shown(results), titles);
        if (results->item(0)->flags() & Qt::ItemIsEnabled) {
            QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                              results->visualItemRect(results->item(0)).center());
            QCOMPARE(Page()->documentTitle(), titles.front());
        }
    }

    // Back, forward and home; the contents follow the page however it came.
    void backForwardHomeAndTheTreeFollows() {
        DisplayHelpContents(kBook);
        QVERIFY(QTest::qWaitForWindowExposed(CurrentHelpViewer()));
        auto* back = Part<QToolButton>("Back");
        auto* forward = Part<QToolButton>("Forward");
        auto* home = Part<QToolButton>("Home");
        QVERIFY(back && forward && home);
        QVERIFY(!back->isEnabled() && !forward->isEnabled());

        // A link in the page moves the tree's mark.
        Page()->setSource(QUrl(QStringLiteral("chm:/guide/usage.html")));
        QCOMPARE(Contents()->currentItem(), Entry(QStringLiteral("Usage")));
        QVERIFY(back->isEnabled());

        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(Page()->source(), QUrl(QStringLiteral("chm:/intro.html")));
        QCOMPARE(Contents()->currentItem(), Entry(QStringLiteral("Introduction")));
        QVERIFY(forward->isEnabled());
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(Page()->source(), QUrl(QStringLiteral("chm:/guide/usage.html")));
        QTest::mouseClick(home, Qt::LeftButton);
        QCOMPARE(Page()->source(), QUrl(QStringLiteral("chm:/intro.html")));
    }

    void escapeAndCtrlWClose_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }

    void escapeAndCtrlWClose() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        DisplayHelpContents(kBook);
        QPointer<QWidget> viewer = CurrentHelpViewer();
        QApplication::setActiveWindow(viewer);
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keyClick(Page(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!viewer);
    }

    void askingAgainRaisesTheSameWindow() {
        DisplayHelpContents(kBook);
        QWidget* first = CurrentHelpViewer();
        Click(Entry(QStringLiteral("Usage")));
        first->showMinimized();
        DisplayHelpContents(kBook);
        QCOMPARE(CurrentHelpViewer(), first);
        QVERIFY(!first->isMinimized());
        // The same file stays where the reader was.
        QCOMPARE(Page()->source(), QUrl(QStringLiteral("chm:/guide/usage.html")));
    }

    void anotherFileReplacesTheContentsInTheSameWindow() {
        DisplayHelpContents(kBook);
        QWidget* first = CurrentHelpViewer();
        DisplayHelpContents(kPlainBook);
        QCOMPARE(CurrentHelpViewer(), first);
        // No title and no default topic: the program's title and the first entry.
        QCOMPARE(first->windowTitle(), QStringLiteral("Keyloom Help"));
        QCOMPARE(Describe(Contents()->invisibleRootItem()),
                 QStringLiteral("Usage first,Introduction"));
        QCOMPARE(Page()->source(), QUrl(QStringLiteral("chm:/guide/usage.html")));
        QCOMPARE(Contents()->currentItem(), Entry(QStringLiteral("Usage first")));
    }

    void aMissingFileShowsNothing() {
        const QWidgetList before = QApplication::topLevelWidgets();
        DisplayHelpContents(kBook + QStringLiteral(".missing"));
        QCOMPARE(CurrentHelpViewer(), nullptr);
        QCOMPARE(QApplication::topLevelWidgets(), before);

        DisplayHelpContents(kBook);
        QWidget* viewer = CurrentHelpViewer();
        DisplayHelpContents(kPlainBook + QStringLiteral(".missing"));
        QCOMPARE(CurrentHelpViewer(), viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Test Book"));
    }

    // Last: it ends a message loop of the application.
    void theHelpWindowDoesNotKeepTheProgramRunning() {
        QWidget main;
        main.show();
        DisplayHelpContents(kBook);
        QPointer<QWidget> viewer = CurrentHelpViewer();
        QVERIFY(viewer->isVisible());
        QTimer::singleShot(0, &main, &QWidget::close);
        // Should the help window keep the loop going, this ends it with 1.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!viewer);
    }
};

KEYLOOM_TEST_MAIN(THelpViewerTest)
#include "HelpViewerTest.moc"
