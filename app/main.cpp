// Keyloom: phonewords from telephone numbers, and back.

#include <memory>

#include "app/DesktopEntry.h"
#include "app/MainForm.h"
#include "app/WindowPlace.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    keyloom::TApplication application(argc, argv);
    // Before the window exists, so a box shown while it is created already
    // carries the title.
    application.SetTitle(QStringLiteral("Keyloom"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(keyloom::kDesktopFileName));
    auto form = std::make_unique<keyloom::TForm1>();
    keyloom::Form1 = form.get();
    keyloom::MoveToOpeningPlace(*form);
    form->show();
    const int status = application.exec();
    keyloom::Form1 = nullptr;
    return status;
}
