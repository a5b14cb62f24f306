#include "app/SaveDialog.h"

#include <QDir>
#include <QFileDialog>

namespace keyloom {
namespace {

TSaveDialogSeam::THandler& Handler() {
    static TSaveDialogSeam::THandler handler;
    return handler;
}

}  // namespace

std::optional<QString> AskSavePath(QWidget* parent) {
    if (const TSaveDialogSeam::THandler handler = Handler()) {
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

void TSaveDialogSeam::SetHandler(THandler handler) {
    Handler() = std::move(handler);
}

void TSaveDialogSeam::Reset() {
    Handler() = nullptr;
}

}  // namespace keyloom
