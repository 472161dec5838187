// Opens a context menu with a right-click event and, once the menu shows,
// picks one of its entries by its text, keeping all the texts it offered.
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

namespace pivora {

struct MenuChoice {
    QStringList offered; // the texts of the menu's shown entries, separators left out
    bool picked = false;
};

// Right-clicks `at` (in the widget's coordinates) and picks the entry whose
// text, without its "&" marks, is `entry`; an empty entry only closes the menu.
inline MenuChoice PickFromMenu(QWidget* widget, const QPoint& at, const QString& entry)
{
    MenuChoice choice;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer.stop();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            QString text = action->text().remove('&');
            text = text.left(text.indexOf('\t')); // without its shortcut
            choice.offered << text;
            if (text == entry && action->isEnabled())
                chosen = action;
        }
        menu->close();
        if (chosen) {
            chosen->trigger();
            choice.picked = true;
        }
    });
    timer.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return choice;
}

} // namespace pivora
