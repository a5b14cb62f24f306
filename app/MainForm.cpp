#include "MainForm.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>

#include "HandlerGuard.h"
#include "dictionary/Dictionary.h"

namespace keyloom {

TForm1* Form1 = nullptr;

TForm1::TForm1(std::string programDir, std::unique_ptr<TRandomSource> random)
    : programDir_(std::move(programDir)), random_(std::move(random)) {
    CreateControls();
    // A failure of the creation handler is reported like any other; the
    // window then opens as usual, without the dictionary file.
    RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() {
    FormDestroy();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Restoring from the taskbar is spontaneous and is no new showing.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TForm1::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    QPainter canvas(this);
    const QScopedValueRollback<QPainter*> painting(canvas_, &canvas);
    FormPaint();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Button1 is the default button: Enter that no control took for itself
    // (the memo takes it as a line break) runs it, as in a dialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (enter && plain && Button1->isEnabled()) {
        Button1->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace keyloom
