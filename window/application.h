// The application object of both editions. It is the one place where an error
// that leaves an event handler is caught: the error is shown in a message box
// and the program goes on handling events.
#pragma once

#include <QApplication>

namespace pivora {

// The message box of an error: its text with a full stop, the program's name
// as its title, the critical icon and OK; it waits for OK. For an error that
// leaves a handler, and for a Solve command that ends in an arithmetic fault.
void ShowError(const char* what);

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // Shows any error that leaves a handler.
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace pivora
