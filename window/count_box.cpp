#include "window/count_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace pivora {
namespace {

// Keys that would change the text of an editable box.
bool EditsText(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        break;
    }
    if (event.matches(QKeySequence::Cut) || event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Undo) ||
        event.matches(QKeySequence::Redo))
        return true;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

CountBox::CountBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(1, 50);
    reached_ = value();
    // Only the text is read-only: the step buttons and the arrow keys still work.
    lineEdit()->setReadOnly(true);
    connect(this, &QSpinBox::valueChanged, this, &CountBox::stepTo);
}

// The spin box has already taken the new value; it is shown again step by
// step, each with its signal, until it is reached.
void CountBox::stepTo(int value)
{
    const int step = value > reached_ ? 1 : -1;
    while (reached_ != value) {
        reached_ += step;
        {
            const QSignalBlocker quiet(this);
            setValue(reached_);
        }
        emit stepped();
    }
}

void CountBox::keyPressEvent(QKeyEvent* event)
{
    if (EditsText(*event)) {
        QApplication::beep();
        return;
    }
    // Page Up and Page Down would step by ten.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

} // namespace pivora
