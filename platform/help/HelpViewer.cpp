/*
 * Builds the help window around one TChmFile and keeps its parts in step with the THelpBrowser
 * page pane. SetFile reads /#SYSTEM for the title and start page, fills the contents tree from the
 * .hhc and the index from the first .hhk, clears the search results and opens the start page. Tree
 * items, index lines and search results keep a page name under kLocalRole, which goes through
 * PageUrl to ShowPage when chosen. Whenever the browser's page changes, by any route, FollowPage
 * selects the matching tree item without letting that selection navigate again.
 */
#include "platform/help/HelpViewer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/help/ChmFile.h"
#include "platform/help/ChmSystem.h"
#include "platform/help/HelpBrowser.h"

namespace keyloom {
namespace {

const QString kDefaultTitle = QStringLiteral("Keyloom Help");
// Item data role for a page name as the help file writes it; index lines keep their filter key at
// kLocalRole + 1.
constexpr int kLocalRole = Qt::UserRole;

// The .hhc that /#SYSTEM names, or else the first one in the file.
QString ContentsText(const TChmFile& file, const TChmSystem& system) {
    if (!system.contentsFile.isEmpty()) {
        // The name goes through PageUrl to get an object path, so "toc.hhc" and
        // "ms-its:x.chm::/toc.hhc" both read "/toc.hhc".
        if (auto bytes = file.Read(THelpBrowser::PageUrl(system.contentsFile).path())) {
            return DecodeHelpText(*bytes);
        }
    }
    // Reached when /#SYSTEM names no contents file or it cannot be read; the first .hhc in Objects
    // order that reads is used.
    for (const QString& path : file.Objects()) {
        if (path.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive)) {
            if (auto bytes = file.Read(path)) {
                return DecodeHelpText(*bytes);
            }
        }
    }
    return {};
}

// The first object of the file whose name ends so.
std::optional<QByteArray> FirstObject(const TChmFile& file, const QString& suffix) {
    // Unlike ContentsText, it stops at the first matching name even if that one cannot be read.
    for (const QString& path : file.Objects()) {
        if (path.endsWith(suffix, Qt::CaseInsensitive)) {
            return file.Read(path);
        }
    }
    return std::nullopt;
}

// An index line: its text shown, its page, and the text its filter matches.
struct TIndexLine {
    // Four spaces of indent per level, then the entry's name.
    QString shown;
    QString local;
    // The name of the top-level entry above this one, or its own name at the top.
    QString key;
};

void FlattenIndex(const std::vector<TSitemapEntry>& entries, const QString& parentKey, int depth,
                  std::vector<TIndexLine>& lines) {
    for (const TSitemapEntry& entry : entries) {
        // Sub-entries at any depth take their top-level entry's key, so a keyword typed for it
        // shows them too: "Fonts" with a child "size" gives "Fonts" and "    size", both with key
        // "Fonts".
        const QString key = depth == 0 ? entry.name : parentKey;
        lines.push_back(
            {QString(qsizetype{depth} * 4, QLatin1Char(' ')) + entry.name, entry.local, key});
        FlattenIndex(entry.children, key, depth + 1, lines);
    }
}

QString PlainTextOf(const QByteArray& html) {
    QTextDocument document;
    document.setHtml(DecodeHelpText(html));
    return document.toPlainText();
}

QString TitleOf(const QString& html, const QString& fallback) {
    // Non-greedy and across lines, so the first title element is taken even when it spans lines.
    static const QRegularExpression title(
        QStringLiteral("<title>(.*?)</title>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = title.match(html);
    return match.hasMatch() ? match.captured(1).simplified() : fallback;
}

void AddEntries(QTreeWidgetItem* parent, const std::vector<TSitemapEntry>& entries) {
    for (const TSitemapEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(parent, QStringList{entry.name});
        item->setData(0, kLocalRole, entry.local);
        AddEntries(item, entry.children);
    }
}

// Each child is checked before its own children, so the result is the first entry with a page in
// tree order.
QTreeWidgetItem* FirstPage(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (!child->data(0, kLocalRole).toString().isEmpty()) {
            return child;
        }
        if (QTreeWidgetItem* found = FirstPage(child)) {
            return found;
        }
    }
    return nullptr;
}

QTreeWidgetItem* ItemOfPage(QTreeWidgetItem* item, const QUrl& page) {
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        const QString local = child->data(0, kLocalRole).toString();
        // Whole URLs are compared, fragment included; FollowPage retries without the fragment.
        if (!local.isEmpty() && THelpBrowser::PageUrl(local) == page) {
            return child;
        }
        if (QTreeWidgetItem* found = ItemOfPage(child, page)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// The child widgets start without a parent and are adopted by the tabs, splitter and layouts
// below, which belong to this window.
THelpViewer::THelpViewer(std::unique_ptr<TChmFile> file, QWidget* parent)
    : QWidget(parent),
      contents_(new QTreeWidget),
      indexFilter_(new QLineEdit),
      index_(new QListWidget),
      searchText_(new QLineEdit),
      searchResults_(new QListWidget),
      back_(new QToolButton),
      forward_(new QToolButton),
      home_button_(new QToolButton),
      browser_(new THelpBrowser) {
    // A window of its own: closing it frees it, and it does not keep the
    // program running once the main window is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(800, 560);

    contents_->setObjectName(QStringLiteral("Contents"));
    contents_->setHeaderHidden(true);
    contents_->setColumnCount(1);
    browser_->setObjectName(QStringLiteral("Page"));

    indexFilter_->setObjectName(QStringLiteral("IndexFilter"));
    indexFilter_->setPlaceholderText(QStringLiteral("Type a keyword"));
    indexFilter_->setClearButtonEnabled(true);
    index_->setObjectName(QStringLiteral("Index"));
    searchText_->setObjectName(QStringLiteral("SearchText"));
    searchText_->setPlaceholderText(QStringLiteral("Words to search for, then Enter"));
    searchText_->setClearButtonEnabled(true);
    searchResults_->setObjectName(QStringLiteral("SearchResults"));

    auto* indexPane = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPane);
    indexLayout->addWidget(indexFilter_);
    indexLayout->addWidget(index_);
    auto* searchPane = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPane);
    searchLayout->addWidget(searchText_);
    searchLayout->addWidget(searchResults_);
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("Tabs"));
    tabs->addTab(contents_, QStringLiteral("&Contents"));
    tabs->addTab(indexPane, QStringLiteral("I&ndex"));
    tabs->addTab(searchPane, QStringLiteral("&Search"));

    const auto button = [](QToolButton* b, const char* name, const QString& text,
                           QStyle::StandardPixmap icon, const QString& tip) {
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setIcon(b->style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setToolTip(tip);
        b->setAccessibleName(text);
    };
    button(back_, "Back", QStringLiteral("Back"), QStyle::SP_ArrowBack,
           QStringLiteral("Back (Alt+Left)"));
    button(forward_, "Forward", QStringLiteral("Forward"), QStyle::SP_ArrowForward,
           QStringLiteral("Forward (Alt+Right)"));
    button(home_button_, "Home", QStringLiteral("Home"), QStyle::SP_DirHomeIcon,
           QStringLiteral("The first page (Alt+Home)"));
    // Off until the browser reports history through backwardAvailable and forwardAvailable.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 0);
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(home_button_);
    bar->addStretch(1);

    auto* splitter = new QSplitter;
    splitter->addWidget(tabs);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 580});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // ShowPage ignores an empty home_, so Home does nothing for a file with no start page.
    connect(home_button_, &QToolButton::clicked, this, [this] { ShowPage(home_); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    // Fires for links followed inside pages and for Back and Forward too, not only for this
    // window's lists.
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& page) { FollowPage(page); });
    auto* homeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Home), this);
    connect(homeKey, &QShortcut::activated, this, [this] { ShowPage(home_); });
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    connect(indexFilter_, &QLineEdit::textChanged, this, &THelpViewer::FilterIndex);
    connect(indexFilter_, &QLineEdit::returnPressed, this, [this] {
        for (int i = 0; i < index_->count(); ++i) {
            if (!index_->item(i)->isHidden()) {
                ShowPage(THelpBrowser::PageUrl(index_->item(i)->data(kLocalRole).toString()));
                return;
            }
        }
    });
    // Entries with no page, such as the line saying no page matched, open nothing.
    const auto showListed = [this](QListWidgetItem* item) {
        if (item && !item->data(kLocalRole).toString().isEmpty()) {
            ShowPage(THelpBrowser::PageUrl(item->data(kLocalRole).toString()));
        }
    };
    connect(index_, &QListWidget::itemClicked, this, showListed);
    connect(index_, &QListWidget::itemActivated, this, showListed);
    connect(searchText_, &QLineEdit::returnPressed, this, [this] { Search(searchText_->text()); });
    connect(searchResults_, &QListWidget::itemClicked, this, showListed);
    connect(searchResults_, &QListWidget::itemActivated, this, showListed);

    // Moving through the tree with the keys changes the current item and so shows its page;
    // clicking the item already current changes nothing, which the click handler covers.
    connect(contents_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ShowItem(item); });
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowItem(item); });

    // Called after every connection, so the start page's sourceChanged already reaches FollowPage.
    SetFile(std::move(file));
}

// Members are destroyed before the QWidget base deletes its children, so file_ is freed while
// browser_ still lives; clearing the browser's pointer first keeps it from reading a freed file.
THelpViewer::~THelpViewer() {
    // The browser may still ask for resources while it goes.
    browser_->SetFile(nullptr);
}

QString THelpViewer::Path() const {
    return file_->Path();
}

void THelpViewer::SetFile(std::unique_ptr<TChmFile> file) {
    // The browser is pointed at the new file before the move below frees the old one, and its
    // history of old pages is cleared.
    browser_->SetFile(file.get());
    file_ = std::move(file);

    // A missing /#SYSTEM gives an empty array, which ParseChmSystem reads as no records, so the
    // title falls back to kDefaultTitle.
    const std::optional<QByteArray> systemBytes = file_->Read(QStringLiteral("/#SYSTEM"));
    const TChmSystem system = ParseChmSystem(systemBytes.value_or(QByteArray()));
    setWindowTitle(system.title.isEmpty() ? kDefaultTitle : system.title);

    // Blocks currentItemChanged until the function returns, so clearing, filling and selecting in
    // the tree load nothing; the start page is loaded once, at the end.
    const QSignalBlocker blocker(contents_);
    contents_->clear();
    AddEntries(contents_->invisibleRootItem(), ParseSitemap(ContentsText(*file_, system)));
    contents_->expandToDepth(0);

    const std::optional<QByteArray> hhk = FirstObject(*file_, QStringLiteral(".hhk"));
    BuildIndex(hhk ? DecodeHelpText(*hhk) : QString());
    searchResults_->clear();

    QTreeWidgetItem* first = FirstPage(contents_->invisibleRootItem());
    QUrl page;
    // The start page is the default topic, else the first tree entry with a page; with neither,
    // home_ is empty and nothing loads.
    if (!system.defaultTopic.isEmpty()) {
        page = THelpBrowser::PageUrl(system.defaultTopic);
    } else if (first) {
        page = THelpBrowser::PageUrl(first->data(0, kLocalRole).toString());
    }
    home_ = page;
    if (page.isEmpty()) {
        return;
    }
    if (QTreeWidgetItem* item = ItemOfPage(contents_->invisibleRootItem(), page)) {
        contents_->setCurrentItem(item);
    }
    // ShowPage would skip a URL already shown, but after a switch chm:/index.htm can name a page
    // of the new file.
    if (page == browser_->source()) {
        browser_->reload();  // the same name in another file
    } else {
        browser_->setSource(page);
    }
}

void THelpViewer::ShowItem(QTreeWidgetItem* item) {
    if (!item) {
        return;
    }
    const QString local = item->data(0, kLocalRole).toString();
    // A heading without a page selects but shows nothing.
    if (local.isEmpty()) {
        return;
    }
    ShowPage(THelpBrowser::PageUrl(local));
}

void THelpViewer::ShowPage(const QUrl& page) {
    // Skipping the URL already shown keeps a click on the current entry from loading the page
    // again.
    if (!page.isEmpty() && page != browser_->source()) {
        browser_->setSource(page);
    }
}

// The contents tree marks the page shown, however it was reached.
void THelpViewer::FollowPage(const QUrl& page) {
    // Tried first with the fragment, so an entry for "a.htm#setup" wins; then without it, so
    // chm:/a.htm#setup reached by a link still finds the entry "a.htm".
    QTreeWidgetItem* item = ItemOfPage(contents_->invisibleRootItem(), page);
    if (!item) {
        QUrl whole = page;
        whole.setFragment(QString());
        item = ItemOfPage(contents_->invisibleRootItem(), whole);
    }
    // Blocked so the selection does not reach ShowItem, which would load the entry's own URL and
    // drop the anchor just followed.
    if (item && item != contents_->currentItem()) {
        const QSignalBlocker blocker(contents_);
        contents_->setCurrentItem(item);
        contents_->scrollToItem(item);
    }
}

void THelpViewer::BuildIndex(const QString& hhk) {
    // Clearing leaves no current item; FilterIndex below picks one again for the text already
    // typed.
    index_->clear();
    std::vector<TIndexLine> lines;
    FlattenIndex(ParseSitemap(hhk), QString(), 0, lines);
    for (const TIndexLine& line : lines) {
        auto* item = new QListWidgetItem(line.shown, index_);
        item->setData(kLocalRole, line.local);
        item->setData(kLocalRole + 1, line.key);
    }
    FilterIndex(indexFilter_->text());
}

void THelpViewer::FilterIndex(const QString& text) {
    // Surrounding spaces are ignored; empty text shows every line.
    const QString wanted = text.trimmed();
    QListWidgetItem* firstShown = nullptr;
    for (int i = 0; i < index_->count(); ++i) {
        QListWidgetItem* item = index_->item(i);
        const QString key = item->data(kLocalRole + 1).toString();
        // A line shows when its key or its own text holds the text: "size" shows "    size", and
        // "Fonts" shows every sub-entry of Fonts.
        const bool shown = wanted.isEmpty() || key.contains(wanted, Qt::CaseInsensitive) ||
                           item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !firstShown) {
            firstShown = item;
        }
    }
    // The first entry that starts with the text is the one Enter opens.
    for (int i = 0; i < index_->count() && !wanted.isEmpty(); ++i) {
        QListWidgetItem* item = index_->item(i);
        if (!item->isHidden() &&
            item->data(kLocalRole + 1).toString().startsWith(wanted, Qt::CaseInsensitive)) {
            firstShown = item;
            break;
        }
    }
    // A prefix match on the key beats an earlier line that only contains the text: with "Tab"
    // before "Abbrev", typing "ab" makes "Abbrev" current. With nothing shown, no item is current.
    index_->setCurrentItem(firstShown);
}

void THelpViewer::Search(const QString& text) {
    searchResults_->clear();
    // Splits on runs of whitespace, dropping empties, so "  font   size " gives two words; blank
    // text leaves the list empty, without the no-result line.
    const QStringList words =
        text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty() || !file_) {
        return;
    }
    // Each .html or .htm object is read and parsed in full by QTextDocument, so one search is a
    // pass over every page.
    for (const QString& path : file_->Objects()) {
        if (!path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) &&
            !path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) {
            continue;
        }
        const std::optional<QByteArray> bytes = file_->Read(path);
        if (!bytes) {
            continue;
        }
        const QString plain = PlainTextOf(*bytes);
        // Case-insensitive substring match: "size" also matches "resize".
        const bool all = std::all_of(words.begin(), words.end(), [&](const QString& word) {
            return plain.contains(word, Qt::CaseInsensitive);
        });
        if (all) {
            auto* item = new QListWidgetItem(TitleOf(DecodeHelpText(*bytes), path));
            // Drops the path's first character; PageUrl puts a leading slash back, so "/a/b.htm"
            // opens as chm:/a/b.htm.
            item->setData(kLocalRole, path.mid(1));
            searchResults_->addItem(item);
        }
    }
    searchResults_->sortItems();
    if (searchResults_->count() == 0) {
        auto* none = new QListWidgetItem(QStringLiteral("No page holds every word."));
        // No flags: the line cannot be selected or activated.
        none->setFlags(Qt::NoItemFlags);
        searchResults_->addItem(none);
    }
}

}  // namespace keyloom
