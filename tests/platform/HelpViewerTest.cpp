// The help window over the two test books.

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include "platform/HtmlHelp.h"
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
