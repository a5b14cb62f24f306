// Keyloom: phonewords from telephone numbers, and back.

#include <memory>

#include "app/DesktopEntry.h"
#include "app/LongTimeFormat.h"
#include "app/MainForm.h"
#include "app/WindowPlace.h"
#include "platform/Application.h"
#include "platform/WarmUp.h"
#include "platform/sound/Sound.h"

int main(int argc, char** argv) {
    // Before the application, so the fonts are read while it connects.
    keyloom::TWarmUp warmUp;
    keyloom::TApplication application(argc, argv);
    // The start cue, asked for while the window is built, sounds once the
    // window (or a box at start) is painted: loading the sound library
    // meanwhile would stall the building and the first paint.
    keyloom::HoldCuesUntilShown();
    // The clock's first text, in the status bar when the window shows.
    warmUp.ApplicationReady([] { keyloom::PrepareLongTimeText(QLocale()); });
    // The menu bar stays in the window, also where the desktop offers a
    // global one; nor does the window wait for the bus to ask.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Before the window exists, so a box shown while it is created already
    // carries the title.
    application.SetTitle(QStringLiteral("Keyloom"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(keyloom::kDesktopFileName));
    auto form = std::make_unique<keyloom::TForm1>();
    keyloom::Form1 = form.get();
    keyloom::MoveToOpeningPlace(*form);
    form->show();
    const int status = application.exec();
    warmUp.Finish();
    keyloom::Form1 = nullptr;
    return status;
}
