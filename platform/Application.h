#pragma once

// The application object: its title, and the handler that shows every
// exception escaping an event handler in an error box and lets the program
// go on.

#include <QApplication>
#include <QString>
#include <exception>

namespace keyloom {

class TApplication : public QApplication {
    Q_OBJECT

  public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The caption of the message boxes and the taskbar.
    void SetTitle(const QString& title);
    QString Title() const;

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the exception's message in the error box, captioned with the title.
    void HandleException(const std::exception& e);

    // The box's text: a full stop is added when the message is not empty and
    // its last character sorts after ".".
    static QString ErrorBoxText(const QString& message);

  private:
    QString title_;
};

// The one application object, or none before it is made.
TApplication* Application();

}  // namespace keyloom
