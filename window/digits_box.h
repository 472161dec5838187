// The spin box Digits: significant digits from 3 to 15. Any text may be
// typed; a text that is not a whole number reads as 3, and when the focus
// leaves, a value outside 3..15 becomes the nearer bound.
#pragma once

#include <QSpinBox>

namespace pivora {

class DigitsBox : public QSpinBox {
    Q_OBJECT
public:
    static constexpr int Fewest = 3;
    static constexpr int Most = 15;

    explicit DigitsBox(QWidget* parent = nullptr);

    // The digits the text stands for right now, by the rule above.
    int digits() const;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

} // namespace pivora
