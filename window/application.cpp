#include "window/application.h"

#include "core/error_message.h"

#include <QMessageBox>

#include <exception>

namespace pivora {

// The program's name is the box's title; the box waits for OK. Its title
// bar offers closing only: minimising or maximising a message makes no sense.
void ShowError(const char* what)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Pivora"), QString::fromStdString(MessageWithFullStop(what)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.exec();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(error.what());
        return false;
    }
}

} // namespace pivora
