// Mouse capture among windowed controls: who holds it, who is told when it
// passes, and where the moves go meanwhile.

#include <QWidget>
#include <memory>

#include "RecordingText.h"
#include "platform/Capture.h"
#include "support/QtTestMain.h"

using namespace keyloom;
using keyloom::testing::TRecordingText;

namespace {

// Releases the capture when told it has lost it, as a link does.
class TReleasingText : public TRecordingText {
  protected:
    void WMCaptureChanged(const TMessage& message) override {
        TRecordingText::WMCaptureChanged(message);
        ReleaseCapture();
    }
};

QString Changed(std::intptr_t gainer) {
    return QStringLiteral("capturechanged %1").arg(gainer);
}

// Two texts in one shown window: a at 50,50 and b at 150,50, each 40 × 20.
struct TWindow {
    TWindow() : a(new TRecordingText(&window)), b(new TRecordingText(&window)) {
        window.resize(300, 150);
        a->setGeometry(50, 50, 40, 20);
        b->setGeometry(150, 50, 40, 20);
        window.show();
    }
    QWindow* Handle() { return window.windowHandle(); }

    QWidget window;
    TRecordingText* a;
    TRecordingText* b;
};

}  // namespace

class TCaptureTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        ReleaseCapture();
        QCOMPARE(GetCapture(), nullptr);
    }

    void theLoserIsToldWhoGainsIt() {
        TRecordingText a;
        TRecordingText b;
        SetCapture(&a);
        QCOMPARE(GetCapture(), &a);
        QCOMPARE(a.messages, QStringList());

        SetCapture(&a);
        QCOMPARE(a.messages, QStringList());

        SetCapture(&b);
        QCOMPARE(GetCapture(), &b);
        QCOMPARE(a.messages, QStringList{Changed(b.Handle())});
        QCOMPARE(b.messages, QStringList());

        ReleaseCapture();
        QCOMPARE(GetCapture(), nullptr);
        QCOMPARE(b.messages, QStringList{Changed(0)});

        ReleaseCapture();
        QCOMPARE(a.messages.size(), 1);
        QCOMPARE(b.messages.size(), 1);
    }

    void theLosersReleaseLeavesTheNewHolderAlone() {
        TReleasingText a;
        TRecordingText b;
        SetCapture(&a);
        SetCapture(&b);
        QCOMPARE(a.messages, QStringList{Changed(b.Handle())});
        QCOMPARE(GetCapture(), &b);
        QCOMPARE(b.messages, QStringList());
    }

    void movesAnywhereGoToTheHolderInItsOwnCoordinates() {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        SetCapture(w.a);
        QTest::mouseMove(w.Handle(), QPoint(10, 20));
        QTest::mouseMove(w.Handle(), QPoint(55, 60));
        QTest::mouseMove(w.Handle(), QPoint(160, 55));
        QCOMPARE(w.a->messages, (QStringList{"move -40,-30", "move 5,10", "move 110,5"}));
        QCOMPARE(w.b->messages, QStringList());

        ReleaseCapture();
        w.a->messages.clear();
        QTest::mouseMove(w.Handle(), QPoint(161, 56));
        QCOMPARE(w.b->messages, QStringList{"move 11,6"});
        QCOMPARE(w.a->messages, QStringList{});
    }

    void movesOverAnotherWindowGoToTheHolder() {
        TWindow w;
        QWidget other;
        other.setGeometry(w.window.geometry().translated(0, 400));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        SetCapture(w.a);
        QTest::mouseMove(other.windowHandle(), QPoint(50, 50));
        const QPoint expected = w.a->mapFromGlobal(other.mapToGlobal(QPoint(50, 50)));
        QCOMPARE(w.a->messages,
                 QStringList{QStringLiteral("move %1,%2").arg(expected.x()).arg(expected.y())});
    }

    void aHolderThatGoesLeavesNoCapture() {
        auto a = std::make_unique<TRecordingText>();
        SetCapture(a.get());
        a.reset();
        QCOMPARE(GetCapture(), nullptr);

        TRecordingText b;
        SetCapture(&b);
        QCOMPARE(GetCapture(), &b);
    }

    void aHolderThatIsHiddenGivesItUp() {
        TWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        SetCapture(w.a);
        w.a->hide();
        QCOMPARE(GetCapture(), nullptr);
        QCOMPARE(w.a->messages, QStringList{Changed(0)});

        // Also when the page it sits on is hidden.
        auto* page = new QWidget(&w.window);
        auto* onPage = new TRecordingText(page);
        page->show();
        SetCapture(onPage);
        page->hide();
        QCOMPARE(GetCapture(), nullptr);
        QCOMPARE(onPage->messages, QStringList{Changed(0)});
    }
};

KEYLOOM_TEST_MAIN(TCaptureTest)
#include "CaptureTest.moc"
