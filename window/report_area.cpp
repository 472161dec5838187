#include "window/report_area.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextCursor>

#include <memory>

namespace pivora {

ReportArea::ReportArea(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

void ReportArea::clearLines()
{
    clear();
    hasLines_ = false;
}

// What the program writes is no step the user can undo: Ctrl+Z after a
// Solve would otherwise take the whole report away. The user's own edits
// after it can be undone as usual.
void ReportArea::writeWithoutUndo(const std::function<void()>& write)
{
    document()->setUndoRedoEnabled(false);
    write();
    document()->setUndoRedoEnabled(true);
}

// One insertion for all lines: the text is laid out only where it is shown.
// Line by line, each new line would be laid out in full at once.
void ReportArea::appendLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    const bool firstLines = !hasLines_ && document()->isEmpty();
    writeWithoutUndo([&] {
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertText((firstLines ? QString() : QStringLiteral("\n")) + lines.join('\n'));
    });
    hasLines_ = true;
    moveCursor(QTextCursor::Start);
}

void ReportArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

// The editing entries as ever, then the area's own; a right-click or the
// menu key opens it.
void ReportArea::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!menuEntries_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(menuEntries_);
    }
    menu->exec(event->globalPos());
}

// Shift+F10 opens the menu at the caret, as the menu key does where the
// desktop delivers it.
void ReportArea::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint at = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
        contextMenuEvent(&menu);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// A double-click on the area's frame reaches the area itself, which a
// scroll area would pass over.
bool ReportArea::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        emit doubleClicked();
        return true;
    }
    return QPlainTextEdit::event(event);
}

} // namespace pivora
