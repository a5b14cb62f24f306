#pragma once

// The help window: the table of contents of a CHM beside its pages.

#include <QWidget>
#include <memory>

#include "platform/Sitemap.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace keyloom {

class ChmFile;
class THelpBrowser;

class THelpViewer : public QWidget {
    Q_OBJECT

  public:
    explicit THelpViewer(std::unique_ptr<ChmFile> file, QWidget* parent = nullptr);
    ~THelpViewer() override;

    QString Path() const;
    // Shows another file from its contents, in place of the one shown.
    void SetFile(std::unique_ptr<ChmFile> file);

  private:
    void ShowItem(QTreeWidgetItem* item);

    std::unique_ptr<ChmFile> file_;
    QTreeWidget* contents_;
    THelpBrowser* browser_;
};

}  // namespace keyloom
