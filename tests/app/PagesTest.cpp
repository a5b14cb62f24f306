// The side pages: links, menu and Convert switch them; Copy puts the phone
// number on the clipboard.

#include <QAction>
#include <QClipboard>
#include <QLabel>

#include "WindowFixture.h"
#include "controls/HotLabel.h"
#include "support/QtTestMain.h"

using keyloom::testing::TWindowFixture;

namespace {

// Records the pages' show and hide events, in order.
class TPageEvents : public QObject {
  public:
    explicit TPageEvents(std::initializer_list<QWidget*> pages) {
        for (QWidget* page : pages) {
            page->installEventFilter(this);
        }
    }
    QStringList events;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            events << (event->type() == QEvent::Show ? "show " : "hide ") + watched->objectName();
        }
        return false;
    }
};

void Perform(TWindowFixture& window, const QString& step) {
    const QString what = step.section(':', 0, 0);
    const QString which = step.section(':', 1);
    if (what == "link") {
        auto* link = window.form->findChild<QLabel*>(which);
        QVERIFY2(link, qPrintable(which));
        QVERIFY2(link->isVisible(), qPrintable(which + " is not on the page shown"));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    } else if (what == "menu") {
        window.form->findChild<QAction*>(which)->trigger();
    } else if (what == "convert") {
        window.Type(which);
        QTest::keyClick(window.form->EditPhone, Qt::Key_Return);
    } else if (what == "copy") {
        window.form->ItemCopy->trigger();
    }
}

}  // namespace

class PagesTest : public QObject {
    Q_OBJECT

  private slots:
    void switching_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("page");

        QTest::newRow("at start") << QStringList() << "PanelGeneral";
        QTest::newRow("About link") << QStringList{"link:HotLabel5"} << "PanelAbout";
        QTest::newRow("About menu") << QStringList{"menu:About"} << "PanelAbout";
        QTest::newRow("About twice") << QStringList{"menu:About", "menu:About"} << "PanelAbout";
        QTest::newRow("Back from About")
            << QStringList{"link:HotLabel5", "link:HotLabel14"} << "PanelGeneral";
        QTest::newRow("hint after no word") << QStringList{"convert:0"} << "PanelHint1";
        QTest::newRow("Back from the hint")
            << QStringList{"convert:0", "link:HotLabel11"} << "PanelGeneral";
        QTest::newRow("Convert leaves About")
            << QStringList{"menu:About", "convert:22"} << "PanelGeneral";
        QTest::newRow("Copy keeps the page") << QStringList{"menu:About", "copy"} << "PanelAbout";
    }

    void switching() {
        QFETCH(QStringList, steps);
        QFETCH(QString, page);
        TWindowFixture window;
        QVERIFY(window.Show());
        for (const QString& step : steps) {
            Perform(window, step);
        }
        QCOMPARE(window.VisiblePage(), page);
        QCOMPARE(window.form->CurrentPanel()->objectName(), page);
    }

    // The new page shows before the old one hides; the current page asked
    // for again is neither shown nor hidden.
    void showPanelOrder() {
        TWindowFixture window;
        QVERIFY(window.Show());
        TPageEvents record{window.form->PanelGeneral, window.form->PanelAbout,
                           window.form->PanelHint1};
        window.form->ShowAbout();
        window.form->ShowAbout();
        window.form->ShowPanel(keyloom::TSidePanel::PanelAbout);
        QCOMPARE(record.events, (QStringList{"show PanelAbout", "hide PanelGeneral"}));
    }

    void copy_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("clipboard");

        QTest::newRow("number") << "1-800-cab"
                                << "1-800-cab";
        QTest::newRow("empty edit keeps the clipboard") << ""
                                                        << "held before";
    }

    void copy() {
        QFETCH(QString, phone);
        QFETCH(QString, clipboard);
        TWindowFixture window;
        QVERIFY(window.Show());
        QApplication::clipboard()->setText("held before");
        window.Type(phone);
        window.form->EditPhone->setSelection(1, 3);
        // Copy takes the phone number wherever the focus is.
        window.form->MemoResult->setFocus();
        window.form->MemoResult->setPlainText("not this");
        window.form->MemoResult->selectAll();

        window.form->ItemCopy->trigger();

        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        QCOMPARE(window.form->EditPhone->text(), phone);
        QVERIFY(!window.form->EditPhone->hasSelectedText());
        QCOMPARE(window.form->EditPhone->cursorPosition(), 0);
    }

    // Alt+H opens the Help menu while a link is hot: the menu takes the
    // pointer, and the link is plain at once.
    void aMenuOpenedFromTheKeyboardEndsTheHover() {
        TWindowFixture window;
        QVERIFY(window.Show());
        auto* link = window.form->findChild<keyloom::THotLabel*>("HotLabel1");
        QWindow* handle = window.form->windowHandle();
        const QPoint at = link->mapTo(window.form.get(), QPoint(3, 3));
        QTest::mouseMove(handle, at + QPoint(1, 0));
        QTest::mouseMove(handle, at);
        QVERIFY(link->IsHovered());
        QVERIFY(link->font().underline());

        QTest::keyClick(window.form.get(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QVERIFY(!link->IsHovered());
        QVERIFY(!link->font().underline());
        QApplication::activePopupWidget()->close();
    }

    void exitClosesTheWindow() {
        TWindowFixture window;
        QVERIFY(window.Show());
        window.form->ItemExit->trigger();
        QVERIFY(!window.form->isVisible());
    }
};

KEYLOOM_TEST_MAIN(PagesTest)
#include "PagesTest.moc"
