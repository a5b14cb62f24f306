// Takes the documentation's screenshots: the window after a number was
// typed and a command run on it, as a user would from the keyboard.
// Usage: keyloom-screenshot <out.png> [number] [convert|suggest] [dark]
//   convert (the default): Enter in the phone edit
//   suggest: Main > Suggest, by Alt+M and S
//   dark: under a dark desktop theme (Fusion with a dark palette)
// QT_SCALE_FACTOR=2 gives the window at twice its size, as on a high-DPI
// screen.  The clock shows 14:05:09 and the mascot rests, so two shots of
// the same window are the same picture.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/MainForm.h"
#include "platform/Application.h"

namespace {

// Never draws the 1 that starts a gesture.
class TRestingRandom : public keyloom::TRandomSource {
  public:
    void Seed(std::uint32_t) override {}
    int Next(int) override { return 0; }
};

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
    const bool dark = argc > 4 && std::strcmp(argv[4], "dark") == 0;
    if (argc < 2 || (argc > 3 && !suggest && std::strcmp(argv[3], "convert") != 0) ||
        (argc > 4 && !dark)) {
        std::fprintf(stderr, "usage: %s <out.png> [number] [convert|suggest] [dark]\n", argv[0]);
        return 2;
    }
    if (dark) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QPalette colors(QColor(53, 53, 53));
        colors.setColor(QPalette::WindowText, QColor(238, 238, 236));
        colors.setColor(QPalette::Base, QColor(35, 35, 35));
        colors.setColor(QPalette::Text, QColor(238, 238, 236));
        colors.setColor(QPalette::ButtonText, QColor(238, 238, 236));
        colors.setColor(QPalette::Highlight, QColor(53, 132, 228));
        colors.setColor(QPalette::HighlightedText, Qt::white);
        QApplication::setPalette(colors);
    }
    const QString number = argc > 2 ? QString::fromLocal8Bit(argv[2]) : "1-800-356-9377";

    keyloom::TForm1 form(keyloom::ProgramDir, std::make_unique<TRestingRandom>(),
                         [] { return QTime(14, 5, 9); });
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
