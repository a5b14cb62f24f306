#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/DesignFont.h"

namespace keyloom {
namespace {

TMessageBoxSeam::THandler& Handler() {
    static TMessageBoxSeam::THandler handler;
    return handler;
}

}  // namespace

void ShowErrorBox(const QString& caption, const QString& text) {
    // A copy, so that a handler may reset the seam while it runs.
    if (const TMessageBoxSeam::THandler handler = Handler()) {
        handler(caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // The window's font and a plain OK, whatever the desktop's dialogs use.
    box.setFont(DesignFont());
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void TMessageBoxSeam::SetHandler(THandler handler) {
    Handler() = std::move(handler);
}

void TMessageBoxSeam::Reset() {
    Handler() = nullptr;
}

}  // namespace keyloom
