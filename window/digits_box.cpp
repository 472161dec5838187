#include "window/digits_box.h"

#include <QLineEdit>

#include <algorithm>

namespace pivora {
namespace {

int DigitsOfText(const QString& text)
{
    bool whole = false;
    const qlonglong value = text.toLongLong(&whole);
    if (!whole)
        return DigitsBox::Fewest;
    return int(std::clamp<qlonglong>(value, DigitsBox::Fewest, DigitsBox::Most));
}

} // namespace

DigitsBox::DigitsBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(Fewest, Most);
    setValue(10);
}

int DigitsBox::digits() const
{
    return DigitsOfText(lineEdit()->text());
}

// Whatever is typed stays in the box until the focus leaves; only a whole
// number within range is a value at once.
QValidator::State DigitsBox::validate(QString& input, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    return state == QValidator::Invalid ? QValidator::Intermediate : state;
}

// Called when the focus leaves (or Enter is pressed) with a text that is not
// a value: it becomes the value it reads as.
void DigitsBox::fixup(QString& input) const
{
    input = QString::number(DigitsOfText(input));
}

} // namespace pivora
