#include "app/SaveDialog.h"

#include <QDir>
#include <QFileDialog>

namespace keyloom {
namespace {

SaveDialogSeam::THandler& Handler() {
    static SaveDialogSeam::THandler handler;
    return handler;
}

}  // namespace

std::optional<QString> AskSavePath(QWidget* parent) {
    if (const SaveDialogSeam::THandler handler = Handler()) {
        return handler();
    }
    // The folder of the last save, for the session.
    static QString folder = QDir::homePath();
    const QString path =
        QFileDialog::getSaveFileName(parent, QStringLiteral("Save Results"),
                                     QDir(folder).filePath(QStringLiteral("results.txt")),
                                     QStringLiteral("Text files (*.txt);;All files (*)"));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    folder = QFileInfo(path).absolutePath();
    return path;
}

void SaveDialogSeam::SetHandler(THandler handler) {
    Handler() = std::move(handler);
}

void SaveDialogSeam::Reset() {
    Handler() = nullptr;
}

}  // namespace keyloom
