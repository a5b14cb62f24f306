// Takes the documentation's screenshots: the window after a number was
// typed and a command run on it, as a user would from the keyboard.
// Usage: keyloom-screenshot <out.png> [number] [convert|suggest]
//   convert (the default): Enter in the phone edit
//   suggest: Main > Suggest, by Alt+M and S

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "app/MainForm.h"
#include "platform/Application.h"

namespace {

bool ChooseSuggest(keyloom::TForm1& form) {
    QTest::keyClick(&form, Qt::Key_M, Qt::AltModifier);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); })) {
        return false;
    }
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
    return QTest::qWaitFor([] { return !QApplication::activePopupWidget(); });
}

}  // namespace

int main(int argc, char** argv) {
    keyloom::TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Keyloom"));
    const bool suggest = argc > 3 && std::strcmp(argv[3], "suggest") == 0;
    if (argc < 2 || (argc > 3 && !suggest && std::strcmp(argv[3], "convert") != 0)) {
        std::fprintf(stderr, "usage: %s <out.png> [number] [convert|suggest]\n", argv[0]);
        return 2;
    }
    const QString number = argc > 2 ? QString::fromLocal8Bit(argv[2]) : "1-800-356-9377";

    keyloom::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    // Without a window manager nothing activates the window, and the menu's
    // access keys work only in the active one.
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QTest::keyClicks(form.EditPhone, number);
    if (!suggest) {
        QTest::keyClick(form.EditPhone, Qt::Key_Return);
    } else if (!ChooseSuggest(form)) {
        std::fprintf(stderr, "Main > Suggest could not be chosen\n");
        return 1;
    }
    // Let the clock and the mascot catch up with a tick or two.
    QTest::qWait(400);
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
