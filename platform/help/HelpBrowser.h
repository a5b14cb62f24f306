#pragma once

// The page pane of the help viewer: a text browser whose pages, pictures
// and style sheets come out of a CHM, under URLs of the scheme "chm".

#include <QTextBrowser>
#include <QUrl>

namespace keyloom {

class TChmFile;

class THelpBrowser : public QTextBrowser {
    Q_OBJECT

  public:
    explicit THelpBrowser(QWidget* parent = nullptr);

    // The file is not owned; none shows nothing.
    void SetFile(const TChmFile* file);

    QVariant loadResource(int type, const QUrl& name) override;

    // The URL of a page given as a help file names it: relative to the
    // file's root, perhaps with an anchor or an "ms-its:...::" prefix.
    static QUrl PageUrl(const QString& local);

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

  private:
    const TChmFile* file_ = nullptr;
};

}  // namespace keyloom
