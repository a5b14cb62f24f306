// The application object: its title and the box for escaped exceptions.

#include <QEvent>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

#include "base/Exception.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "support/QtTestMain.h"

using namespace keyloom;

namespace {

const QEvent::Type kThrowEvent = static_cast<QEvent::Type>(QEvent::User + 1);

// Throws the message it was given from its event handler.
class TThrower : public QObject {
  public:
    explicit TThrower(std::string message) : message_(std::move(message)) {}
    bool event(QEvent* event) override {
        if (event->type() == kThrowEvent) {
            throw Exception(message_);
        }
        return QObject::event(event);
    }

  private:
    std::string message_;
};

struct TBox {
    QString caption;
    QString text;
};

}  // namespace

class TApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        boxes_.clear();
        TMessageBoxSeam::SetHandler([this](const QString& caption, const QString& text) {
            boxes_.push_back({caption, text});
        });
    }
    void cleanup() {
        TMessageBoxSeam::Reset();
        Application()->SetTitle(QStringLiteral("Keyloom"));
    }

    void theInstanceCarriesTheTitle() {
        QCOMPARE(Application(), qApp);
        Application()->SetTitle(QStringLiteral("Other"));
        QCOMPARE(Application()->Title(), QStringLiteral("Other"));
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letter") << "Cannot open dict.dat"
                                << "Cannot open dict.dat.";
        QTest::newRow("full stop") << "Error in the dictionary header."
                                   << "Error in the dictionary header.";
        QTest::newRow("digit") << "Code 7"
                               << "Code 7.";
        QTest::newRow("slash sorts after") << "/opt/keyloom/"
                                           << "/opt/keyloom/.";
        QTest::newRow("hyphen sorts before") << "a-"
                                             << "a-";
        QTest::newRow("comma sorts before") << "a,"
                                            << "a,";
        QTest::newRow("bang sorts before") << "Stop!"
                                           << "Stop!";
        QTest::newRow("parenthesis sorts before") << "(none)"
                                                  << "(none)";
        QTest::newRow("blank sorts before") << "trailing "
                                            << "trailing ";
        QTest::newRow("question mark sorts after") << "Why?"
                                                   << "Why?.";
        QTest::newRow("accented letter") << QString::fromUtf8("Café") << QString::fromUtf8("Café.");
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("x\U0001F600") << QString::fromUtf8("x\U0001F600.");
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(TApplication::ErrorBoxText(message), shown);
    }

    void anExceptionFromAnEventHandlerIsShownInTheBox() {
        TThrower thrower("Cannot open the dictionary file /tmp/dict.dat");
        QEvent event(kThrowEvent);
        QCoreApplication::sendEvent(&thrower, &event);
        QCOMPARE(boxes_.size(), 1u);
        QCOMPARE(boxes_[0].caption, QStringLiteral("Keyloom"));
        QCOMPARE(boxes_[0].text, QStringLiteral("Cannot open the dictionary file /tmp/dict.dat."));
    }

    void theMessageLoopGoesOnAfterTheBox() {
        // A failure in a timer's slot, as from a command, then more work.
        bool later = false;
        QTimer::singleShot(0, [] { throw std::runtime_error("Wrong phone number."); });
        QTimer::singleShot(10, [&later] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(boxes_.size(), 1u);
        QCOMPARE(boxes_[0].text, QStringLiteral("Wrong phone number."));
    }

    void failuresOfTheLibraryAreShownAsSentences() {
        const std::pair<std::function<void()>, QString> cases[] = {
            {[] { throw std::bad_alloc(); }, QStringLiteral("Out of memory.")},
            {[] { throw std::bad_array_new_length(); }, QStringLiteral("Out of memory.")},
            {[] {
                 throw std::system_error(
                     std::make_error_code(std::errc::resource_unavailable_try_again));
             },
             QStringLiteral("The system refused a resource the command needs.")},
        };
        for (const auto& [thrower, text] : cases) {
            boxes_.clear();
            try {
                thrower();
            } catch (const std::exception& e) {
                Application()->HandleException(e);
            }
            QCOMPARE(boxes_.size(), 1u);
            QCOMPARE(boxes_[0].text, text);
            QVERIFY(!boxes_[0].text.contains(QStringLiteral("std::")));
        }
    }

    void theBoxTakesTheTitleOfTheMoment() {
        Application()->SetTitle(QStringLiteral("Renamed"));
        Application()->HandleException(std::runtime_error(""));
        QCOMPARE(boxes_.size(), 1u);
        QCOMPARE(boxes_[0].caption, QStringLiteral("Renamed"));
        QCOMPARE(boxes_[0].text, QString());
    }

  private:
    std::vector<TBox> boxes_;
};

KEYLOOM_TEST_MAIN(TApplicationTest)
#include "ApplicationTest.moc"
