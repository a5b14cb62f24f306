#include "platform/help/HtmlHelp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <memory>

#include "base/Exception.h"
#include "platform/help/ChmFile.h"
#include "platform/help/HelpViewer.h"

namespace keyloom {
namespace {

QPointer<THelpViewer>& Viewer() {
    static QPointer<THelpViewer> viewer;
    return viewer;
}

void BringToFront(QWidget* window) {
    window->show();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

}  // namespace

void DisplayHelpContents(const QString& chmPath) {
    QPointer<THelpViewer>& viewer = Viewer();
    const QString path = QFileInfo(chmPath).absoluteFilePath();
    if (viewer && viewer->Path() == path) {
        BringToFront(viewer);
        return;
    }
    std::unique_ptr<TChmFile> file;
    try {
        file = std::make_unique<TChmFile>(path);
    } catch (const Exception&) {
        // Help that cannot be read is not reported; the program goes on.
        return;
    }
    if (viewer) {
        viewer->SetFile(std::move(file));
    } else {
        viewer = new THelpViewer(std::move(file));
        // Not owned by any window; it goes when the message loop ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer, &QObject::deleteLater);
    }
    BringToFront(viewer);
}

QWidget* CurrentHelpViewer() {
    return Viewer();
}

}  // namespace keyloom
