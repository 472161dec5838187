// The spin boxes NVars and NCons: a count from 1 to 50 whose text cannot be
// edited; an attempt beeps. The value moves by steps of its buttons, arrow
// keys or wheel, and a change of several steps at once (the wheel with Ctrl,
// or the program setting the value) is passed on one step at a time: each
// step shows its value and raises `stepped` once, so a handler always sees a
// change of exactly one.
#pragma once

#include <QSpinBox>

namespace pivora {

class CountBox : public QSpinBox {
    Q_OBJECT
public:
    explicit CountBox(QWidget* parent = nullptr);

signals:
    // The value has changed by one step; value() is the new value.
    void stepped();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stepTo(int value);

    int reached_ = 1; // the value the last step reached
};

} // namespace pivora
