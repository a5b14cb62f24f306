// Captions as the window manager reads them, on a real X server: the
// platform adds the application's display name to a title that does not end
// with it, so the title must be the program's own setting, not Qt's.

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/MessageBox.h"
#include "platform/help/HtmlHelp.h"
#include "support/QtTestMain.h"

using namespace keyloom;

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window's _NET_WM_NAME, the caption a window manager shows.
QString Caption(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        return QStringLiteral("(not on X11)");
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, static_cast<xcb_window_t>(window->winId()), Atom(connection, "_NET_WM_NAME"),
        Atom(connection, "UTF8_STRING"), 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply) {
        return {};
    }
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

}  // namespace

class TWindowTitleTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs on an X server, such as xvfb-run gives");
    }
    void cleanup() { delete CurrentHelpViewer(); }

    void theHelpViewerNamesItsBookOnce_data() {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("caption");
        QTest::newRow("book without a title") << KEYLOOM_TEST_PLAIN_BOOK << "Keyloom Help";
        QTest::newRow("book with a title") << KEYLOOM_TEST_BOOK << "Test Book";
    }
    void theHelpViewerNamesItsBookOnce() {
        QFETCH(QString, book);
        QFETCH(QString, caption);
        DisplayHelpContents(book);
        QWidget* viewer = CurrentHelpViewer();
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QTRY_COMPARE(Caption(viewer), caption);
    }

    void theProgramsOwnWindowsKeepTheirCaption() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Keyloom"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(Caption(&window), QStringLiteral("Keyloom"));

        QString boxCaption;
        QTimer::singleShot(0, [&boxCaption] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QTRY_VERIFY(!Caption(box).isEmpty());
            boxCaption = Caption(box);
            box->accept();
        });
        ShowErrorBox(Application()->Title(), QStringLiteral("Error in the dictionary header."));
        QCOMPARE(boxCaption, QStringLiteral("Keyloom"));
    }
};

KEYLOOM_TEST_MAIN(TWindowTitleTest)
#include "WindowTitleTest.moc"
