// The short guide, inside the program in the edition's language: F1 or the
// Help menu. Not modal, resizable, closed by Escape or Close.
#pragma once

#include "core/edition.h"

#include <QWidget>

namespace pivora {

class GuideWindow : public QWidget {
    Q_OBJECT
public:
    GuideWindow(Edition edition, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace pivora
