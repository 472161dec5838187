// An error that leaves an event handler is shown in a message box, and the
// program goes on handling events.
#include "window/application.h"

#include "message_box_closer.h"
#include "qstring_printer.h"

#include <QEvent>

#include <gtest/gtest.h>

#include <stdexcept>

namespace pivora {
namespace {

// An object whose event handler fails with the given text.
class FailingHandler : public QObject {
public:
    explicit FailingHandler(const char* what) : what_(what) {}
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error(what_);
        return QObject::event(event);
    }
    int calls = 0;

private:
    const char* what_;
};

TEST(Application, ShowsAnErrorThatLeavesAHandlerAndGoesOn)
{
    const struct {
        const char* what;
        const char* shown;
    } cases[] = {{"Floating point overflow", "Floating point overflow."},
                 {"Floating point division by zero", "Floating point division by zero."},
                 {"Invalid floating point operation", "Invalid floating point operation."},
                 {"Already ends with a full stop.", "Already ends with a full stop."}};
    for (const auto& c : cases) {
        FailingHandler handler(c.what);
        MessageBoxCloser closer;
        QEvent event(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&handler, &event));
        ASSERT_TRUE(closer.seen) << c.what;
        EXPECT_EQ(closer.text, c.shown);
        EXPECT_EQ(closer.title, "Pivora");
        EXPECT_EQ(closer.icon, QMessageBox::Critical);
        EXPECT_EQ(closer.buttons, QMessageBox::Ok);
    }
    // Events are still handled: a posted one arrives.
    QObject receiver;
    bool arrived = false;
    QMetaObject::invokeMethod(
        &receiver, [&] { arrived = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(arrived);
}

} // namespace
} // namespace pivora
