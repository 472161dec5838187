// Closes the next message box with OK as soon as it shows, and keeps what it
// showed, so that a test can raise a modal box without blocking.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace pivora {

class MessageBoxCloser {
public:
    MessageBoxCloser()
    {
        timer_->setInterval(5);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { closeBoxIfShown(); });
        timer_->start();
    }

    bool seen = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowFlags flags;
    bool waitCursor = false; // a wait cursor stood over the box

private:
    void closeBoxIfShown()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        flags = box->windowFlags();
        waitCursor = QApplication::overrideCursor() != nullptr;
        timer_->stop();
        box->button(QMessageBox::Ok)->click();
    }

    std::unique_ptr<QTimer> timer_ = std::make_unique<QTimer>();
};

} // namespace pivora
