// Takes the documentation's screenshot: the window after converting a
// number.  Usage: keyloom-screenshot <out.png> [number]

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

#include "app/MainForm.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    keyloom::TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Keyloom"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out.png> [number]\n", argv[0]);
        return 2;
    }
    const QString number = argc > 2 ? QString::fromLocal8Bit(argv[2]) : "1-800-356-9377";

    keyloom::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    QTest::keyClicks(form.EditPhone, number);
    QTest::keyClick(form.EditPhone, Qt::Key_Return);
    // Let the clock and the mascot catch up with a tick or two.
    QTest::qWait(400);
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
