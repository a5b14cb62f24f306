#pragma once

// The help window: the table of contents, the index and a full-text
// search of a CHM beside its pages, with back, forward and home buttons.
// Esc and Ctrl+W close it.

#include <QUrl>
#include <QWidget>
#include <memory>

#include "platform/help/Sitemap.h"

class QLineEdit;
class QListWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace keyloom {

class TChmFile;
class THelpBrowser;

class THelpViewer : public QWidget {
    Q_OBJECT

  public:
    explicit THelpViewer(std::unique_ptr<TChmFile> file, QWidget* parent = nullptr);
    ~THelpViewer() override;

    QString Path() const;
    // Shows another file from its contents, in place of the one shown.
    void SetFile(std::unique_ptr<TChmFile> file);

    // Shows the entries of the index that start with the text, or contain it.
    void FilterIndex(const QString& text);
    // Lists the pages that hold every word of the text, by their titles.
    void Search(const QString& text);

  private:
    void ShowItem(QTreeWidgetItem* item);
    void ShowPage(const QUrl& page);
    void FollowPage(const QUrl& page);
    void BuildIndex(const QString& hhk);

    std::unique_ptr<TChmFile> file_;
    QUrl home_;
    QTreeWidget* contents_;
    QLineEdit* indexFilter_;
    QListWidget* index_;
    QLineEdit* searchText_;
    QListWidget* searchResults_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_button_;
    THelpBrowser* browser_;
};

}  // namespace keyloom
