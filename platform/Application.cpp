#include "platform/Application.h"

#include "platform/MessageBox.h"
#include "platform/Style.h"

#include <QStyleFactory>

#include <new>
#include <system_error>

namespace keyloom {
namespace {

TApplication* theApplication = nullptr;

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    theApplication = this;
    // The style Qt chose (the desktop's, or one the command line named),
    // under the one that reads the menu bar's extension icon as a PNG.
    if (QStyle* base = QStyleFactory::create(style()->name())) {
        setStyle(new TStyle(base));
    }
}

TApplication::~TApplication() {
    theApplication = nullptr;
}

// Kept apart from Qt's display name, which the platform would add to the
// caption of every window whose title does not end with it.
void TApplication::SetTitle(const QString& title) {
    title_ = title;
}

QString TApplication::Title() const {
    return title_;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        HandleException(e);
        return true;
    }
}

// Out of memory and a refused system resource (a thread, a lock) come from
// the C++ library, whose texts are type names such as "std::bad_alloc";
// they get a sentence instead.
void TApplication::HandleException(const std::exception& e) {
    const char* message = dynamic_cast<const std::bad_alloc*>(&e) ? "Out of memory."
                          : dynamic_cast<const std::system_error*>(&e)
                              ? "The system refused a resource the command needs."
                              : e.what();
    ShowErrorBox(Title(), ErrorBoxText(QString::fromUtf8(message)));
}

QString TApplication::ErrorBoxText(const QString& message) {
    // Messages were single-byte text; a character outside ASCII counts as a
    // code above ".", as each byte of its UTF-8 form is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

TApplication* Application() {
    return theApplication;
}

}  // namespace keyloom
