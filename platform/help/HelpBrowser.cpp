/*
 * A text browser that serves each "chm" URL from the TChmFile given to SetFile and leaves other
 * resources to QTextBrowser's own loading. PageUrl turns a help file's page names into such URLs,
 * with a leading slash, forward slashes and the anchor as fragment, so the viewer and the browser
 * compare pages in the same form.
 */
#include "platform/help/HelpBrowser.h"

#include "platform/Shell.h"
#include "platform/help/ChmFile.h"

namespace keyloom {
namespace {

const QString kScheme = QStringLiteral("chm");

}  // namespace

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenExternalLinks(false);
}

void THelpBrowser::SetFile(const TChmFile* file) {
    file_ = file;
    clearHistory();
    clear();
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
    // Relative names are resolved against the page shown: "img/a.png" in chm:/docs/p.htm becomes
    // chm:/docs/img/a.png.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != kScheme) {
        return QTextBrowser::loadResource(type, name);
    }
    if (!file_) {
        return {};
    }
    // Only the path is looked up; the fragment plays no part.
    const std::optional<QByteArray> bytes = file_->Read(url.path());
    return bytes ? QVariant(*bytes) : QVariant();
}

QUrl THelpBrowser::PageUrl(const QString& local) {
    QString path = local;
    // "ms-its:x.chm::/a.htm#b" keeps "/a.htm#b".
    const qsizetype store = path.indexOf(QLatin1String("::"));
    if (store >= 0) {
        path = path.mid(store + 2);
    }
    QString fragment;
    const qsizetype hash = path.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        fragment = path.mid(hash + 1);
        path.truncate(hash);
    }
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.startsWith(QLatin1Char('/'))) {
        path.prepend(QLatin1Char('/'));
    }
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(path, QUrl::TolerantMode);
    if (!fragment.isEmpty()) {
        url.setFragment(fragment);
    }
    return url;
}

void THelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    // Links out of the help go to the browser; the pane stays on its page.
    if (!name.scheme().isEmpty() && name.scheme() != kScheme) {
        OpenUrl(name.toString());
        return;
    }
    QTextBrowser::doSetSource(name, type);
}

}  // namespace keyloom
