// A window of its own for a long text (the exchange steps, the ranges): the
// text in a fixed-width font, read-only, with Copy and Close. It is not
// modal, can be resized, and goes when closed.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace pivora {

class TextWindow : public QWidget {
    Q_OBJECT
public:
    // Named after its title; the button texts are the edition's.
    TextWindow(const QString& title, const QStringList& lines, const QString& copyText, const QString& closeText,
               QWidget* parent);

    QString text() const;

private:
    QPlainTextEdit* text_;
};

} // namespace pivora
