// The error box itself, and the seam that replaces it in tests.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/DesignFont.h"
#include "platform/MessageBox.h"
#include "support/QtTestMain.h"

using namespace keyloom;

namespace {

struct TSeenBox {
    QFont font;
    QIcon okIcon;
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent;
    Qt::WindowModality modality;
};

// Looks for the box once the modal loop runs, notes what it shows and
// presses OK. A second timer closes any box at all, so no test can hang.
class TBoxWatcher {
  public:
    TBoxWatcher() {
        watch_.setInterval(10);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || seen_) {
                return;
            }
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            seen_ = TSeenBox{
                box->font(), ok ? ok->icon() : QIcon(), box->windowTitle(),  box->text(),
                box->icon(), box->standardButtons(),    box->parentWidget(), box->windowModality()};
            if (ok) {
                ok->click();
            }
        });
        watch_.start();
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                    box->reject();
                }
            }
        });
        guard_.start(5000);
    }
    const std::optional<TSeenBox>& Seen() const { return seen_; }

  private:
    QTimer watch_;
    QTimer guard_;
    std::optional<TSeenBox> seen_;
};

// A desktop style that shows icons on the buttons of dialogs.
class TIconButtonsStyle : public QProxyStyle {
  public:
    TIconButtonsStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

class TMessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { TMessageBoxSeam::Reset(); }

    void theBoxIsModalWithTheErrorIconAndOneOk() {
        TBoxWatcher watcher;
        ShowErrorBox(QStringLiteral("Keyloom"), QStringLiteral("Wrong phone number."));
        QVERIFY(watcher.Seen());
        QCOMPARE(watcher.Seen()->caption, QStringLiteral("Keyloom"));
        QCOMPARE(watcher.Seen()->text, QStringLiteral("Wrong phone number."));
        QCOMPARE(watcher.Seen()->icon, QMessageBox::Critical);
        QCOMPARE(watcher.Seen()->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(watcher.Seen()->parent, nullptr);
        QCOMPARE(watcher.Seen()->modality, Qt::ApplicationModal);
    }

    // In the window's 8-point font, whatever the desktop's; and OK is a
    // plain button even where the desktop puts icons on dialog buttons.
    void theBoxHasTheWindowsFontAndAPlainOk() {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        QApplication::setStyle(new TIconButtonsStyle);
        TBoxWatcher watcher;
        ShowErrorBox(QStringLiteral("Keyloom"), QStringLiteral("Cannot open the file \"\"."));
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setFont(QFont());
        QVERIFY(watcher.Seen());
        QCOMPARE(watcher.Seen()->font, DesignFont());
        QCOMPARE(watcher.Seen()->font.pixelSize(), 11);
        QVERIFY(watcher.Seen()->okIcon.isNull());
    }

    void theActiveWindowOwnsTheBox() {
        QWidget window;
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        TBoxWatcher watcher;
        ShowErrorBox(QStringLiteral("Keyloom"), QStringLiteral("x"));
        QVERIFY(watcher.Seen());
        QCOMPARE(watcher.Seen()->parent, &window);
    }

    void theSeamReplacesTheBoxUntilReset() {
        QStringList seen;
        TMessageBoxSeam::SetHandler([&seen](const QString& caption, const QString& text) {
            seen << caption << text;
            QVERIFY(!QApplication::activeModalWidget());
        });
        ShowErrorBox(QStringLiteral("Keyloom"), QStringLiteral("Error."));
        QCOMPARE(seen, (QStringList{QStringLiteral("Keyloom"), QStringLiteral("Error.")}));

        TMessageBoxSeam::Reset();
        TBoxWatcher watcher;
        ShowErrorBox(QStringLiteral("Keyloom"), QStringLiteral("Again."));
        QVERIFY(watcher.Seen());
        QCOMPARE(seen.size(), 2);
    }

    void aHandlerMayResetTheSeamWhileItRuns() {
        int calls = 0;
        TMessageBoxSeam::SetHandler([&calls](const QString&, const QString&) {
            ++calls;
            TMessageBoxSeam::Reset();
        });
        ShowErrorBox(QStringLiteral("Keyloom"), QStringLiteral("Once."));
        QCOMPARE(calls, 1);
    }
};

KEYLOOM_TEST_MAIN(TMessageBoxTest)
#include "MessageBoxTest.moc"
