#include "platform/HelpViewer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeWidget>

#include "platform/ChmFile.h"
#include "platform/ChmSystem.h"
#include "platform/HelpBrowser.h"

namespace keyloom {
namespace {

const QString kDefaultTitle = QStringLiteral("Keyloom Help");
constexpr int kLocalRole = Qt::UserRole;

// The .hhc that /#SYSTEM names, or else the first one in the file.
QString ContentsText(const ChmFile& file, const TChmSystem& system) {
    if (!system.contentsFile.isEmpty()) {
        if (auto bytes = file.Read(THelpBrowser::PageUrl(system.contentsFile).path())) {
            return DecodeHelpText(*bytes);
        }
    }
    for (const QString& path : file.Objects()) {
        if (path.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive)) {
            if (auto bytes = file.Read(path)) {
                return DecodeHelpText(*bytes);
            }
        }
    }
    return {};
}

void AddEntries(QTreeWidgetItem* parent, const std::vector<TSitemapEntry>& entries) {
    for (const TSitemapEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(parent, QStringList{entry.name});
        item->setData(0, kLocalRole, entry.local);
        AddEntries(item, entry.children);
    }
}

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

THelpViewer::THelpViewer(std::unique_ptr<ChmFile> file, QWidget* parent)
    : QWidget(parent), contents_(new QTreeWidget), browser_(new THelpBrowser) {
    // A window of its own: closing it frees it, and it does not keep the
    // program running once the main window is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(800, 560);

    contents_->setObjectName(QStringLiteral("Contents"));
    contents_->setHeaderHidden(true);
    contents_->setColumnCount(1);
    browser_->setObjectName(QStringLiteral("Page"));

    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 580});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(contents_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ShowItem(item); });
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowItem(item); });

    SetFile(std::move(file));
}

THelpViewer::~THelpViewer() {
    // The browser may still ask for resources while it goes.
    browser_->SetFile(nullptr);
}

QString THelpViewer::Path() const {
    return file_->Path();
}

void THelpViewer::SetFile(std::unique_ptr<ChmFile> file) {
    browser_->SetFile(file.get());
    file_ = std::move(file);

    const std::optional<QByteArray> systemBytes = file_->Read(QStringLiteral("/#SYSTEM"));
    const TChmSystem system = ParseChmSystem(systemBytes.value_or(QByteArray()));
    setWindowTitle(system.title.isEmpty() ? kDefaultTitle : system.title);

    const QSignalBlocker blocker(contents_);
    contents_->clear();
    AddEntries(contents_->invisibleRootItem(), ParseSitemap(ContentsText(*file_, system)));
    contents_->expandToDepth(0);

    QTreeWidgetItem* first = FirstPage(contents_->invisibleRootItem());
    QUrl page;
    if (!system.defaultTopic.isEmpty()) {
        page = THelpBrowser::PageUrl(system.defaultTopic);
    } else if (first) {
        page = THelpBrowser::PageUrl(first->data(0, kLocalRole).toString());
    }
    if (page.isEmpty()) {
        return;
    }
    if (QTreeWidgetItem* item = ItemOfPage(contents_->invisibleRootItem(), page)) {
        contents_->setCurrentItem(item);
    }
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
    if (local.isEmpty()) {
        return;
    }
    const QUrl page = THelpBrowser::PageUrl(local);
    if (page != browser_->source()) {
        browser_->setSource(page);
    }
}

}  // namespace keyloom
