// The error box itself, and the seam that replaces it in tests.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/MessageBox.h"
#include "support/QtTestMain.h"

using namespace keyloom;

namespace {

struct TSeenBox {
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
            seen_ = TSeenBox{box->windowTitle(),     box->text(),         box->icon(),
                             box->standardButtons(), box->parentWidget(), box->windowModality()};
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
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

}  // namespace

class TMessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { MessageBoxSeam::Reset(); }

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
        MessageBoxSeam::SetHandler([&seen](const QString& caption, const QString& text) {
            seen << caption << text;
            QVERIFY(!QApplication::activeModalWidget());
        });
        ShowErrorBox(QStringLiteral("Keyloom"), QStringLiteral("Error."));
        QCOMPARE(seen, (QStringList{QStringLiteral("Keyloom"), QStringLiteral("Error.")}));

        MessageBoxSeam::Reset();
        TBoxWatcher watcher;
        ShowErrorBox(QStringLiteral("Keyloom"), QStringLiteral("Again."));
        QVERIFY(watcher.Seen());
        QCOMPARE(seen.size(), 2);
    }

    void aHandlerMayResetTheSeamWhileItRuns() {
        int calls = 0;
        MessageBoxSeam::SetHandler([&calls](const QString&, const QString&) {
            ++calls;
            MessageBoxSeam::Reset();
        });
        ShowErrorBox(QStringLiteral("Keyloom"), QStringLiteral("Once."));
        QCOMPARE(calls, 1);
    }
};

KEYLOOM_TEST_MAIN(TMessageBoxTest)
#include "MessageBoxTest.moc"
