// What the window shows and refuses while a Solve runs on its own thread.
// From the start the window takes no input (keys, clicks, the wheel,
// shortcuts, menus) and shows the wait cursor, as when the Solve ran on the
// window's thread; it still repaints. After 300 ms a panel over the report
// area says that the Solve is working and offers Cancel (also Escape). A
// Solve that ends sooner shows nothing of it.
#pragma once

#include "core/edition.h"

#include <QFrame>
#include <QTimer>

class QPushButton;

namespace pivora {

class WorkingPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int DelayMs = 300;

    // A hidden child of `form`, whose input it refuses while active.
    WorkingPanel(Edition edition, QWidget& form);
    ~WorkingPanel() override;

    void begin();
    // Hides the panel, gives the window its input and cursor back.
    void end();
    bool active() const { return active_; }

signals:
    // Cancel clicked or Escape pressed.
    void cancelAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWorking();
    bool inForm(const QObject* object) const;

    QWidget& form_;
    QPushButton* cancel_;
    QTimer delay_;
    bool active_ = false;
};

} // namespace pivora
