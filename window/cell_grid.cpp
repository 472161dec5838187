#include "window/cell_grid.h"

#include "core/cell_block.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <utility>

namespace pivora {

// ---------------------------------------------------------------- CellEditor

CellEditor::CellEditor(CellGrid& grid, QWidget* parent) : QLineEdit(parent), grid_(grid)
{
    setFrame(false);
    // The text starts 2 pixels right of and 2 pixels below the cell's corner,
    // where the grid draws the text of the other cells.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextMargins(0, 1, 0, 0);
}

// Up, Down, Page Up and Page Down always move the current cell. Left and
// Right move the caret, and move the cell only from the text's edge or with Ctrl.
bool CellEditor::movesCell(const QKeyEvent& event) const
{
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    case Qt::Key_Left:
        return ctrl || cursorPosition() == 0;
    case Qt::Key_Right:
        return ctrl || cursorPosition() == text().size();
    default:
        return false;
    }
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    if (movesCell(*event))
        grid_.moveByKey(event->key());
    else if (event->matches(QKeySequence::Paste))
        grid_.paste();
    else if (event->matches(QKeySequence::Undo) && !isUndoAvailable())
        emit grid_.undoAsked();
    else
        QLineEdit::keyPressEvent(event);
}

void CellEditor::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    grid_.showEditorFocus(true);
}

// Leaving the grid ends the typing; a menu opening over the editor does not.
void CellEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    grid_.showEditorFocus(false);
    if (event->reason() != Qt::PopupFocusReason)
        grid_.finishTyping();
}

void CellEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit grid_.doubleClicked();
}

// The editor's own menu, its Paste taking blocks as the keys do. The entry
// is known by its text, as the toolkit words it (in the edition's language),
// followed by its shortcut.
void CellEditor::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section('\t', 0, 0) != pasteText)
            continue;
        action->disconnect();
        connect(action, &QAction::triggered, &grid_, &CellGrid::paste);
    }
    grid_.showMenu(*menu, event->globalPos());
}

// ------------------------------------------------------------------ CellGrid

CellGrid::CellGrid(QWidget* parent) : QAbstractScrollArea(parent), editor_(new CellEditor(*this, viewport()))
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(editor_);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    connect(editor_, &QLineEdit::textEdited, this, &CellGrid::storeEditedText);
    showEditorFocus(false);
    updateScrollBars();
    placeEditor();
}

QString CellGrid::cell(int col, int row) const
{
    return QString::fromStdString(cells_.cell(col, row));
}

void CellGrid::setCell(int col, int row, const QString& text)
{
    finishTyping();
    clearMarks();
    cells_.setCell(col, row, text.toStdString());
    if (col == currentColumn_ && row == currentRow_)
        showCurrentText();
    viewport()->update();
    emit cellsChanged();
}

void CellGrid::changeCells(const std::function<void(CellTable&)>& change)
{
    finishTyping();
    clearMarks();
    change(cells_);
    showCurrentText();
    viewport()->update();
    emit cellsChanged();
}

// At least the header and one data column (row) are shown, at most the table.
void CellGrid::setShownColumns(int count)
{
    clearMarks();
    shownColumns_ = std::clamp(count, 2, CellTable::Columns);
    updateScrollBars();
    moveCurrentCell(currentColumn_, currentRow_);
    placeEditor();
    viewport()->update();
}

void CellGrid::setShownRows(int count)
{
    clearMarks();
    shownRows_ = std::clamp(count, 2, CellTable::Rows);
    updateScrollBars();
    moveCurrentCell(currentColumn_, currentRow_);
    placeEditor();
    viewport()->update();
}

void CellGrid::setCurrentCell(int col, int row)
{
    moveCurrentCell(col, row);
}

// Keeps the current cell among the shown data cells; a new current cell
// opens the editor on its whole text, selected.
void CellGrid::moveCurrentCell(int col, int row)
{
    col = std::clamp(col, 1, shownColumns_ - 1);
    row = std::clamp(row, 1, shownRows_ - 1);
    if (col == currentColumn_ && row == currentRow_)
        return;
    finishTyping();
    currentColumn_ = col;
    currentRow_ = row;
    openEditor();
    scrollToCell(currentColumn_, currentRow_);
    placeEditor();
    viewport()->update();
}

void CellGrid::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (IsCellBlock(text.toStdString()))
        emit blockPasteAsked(text);
    else
        editor_->paste();
}

void CellGrid::copyShownCells() const
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(CopyCellBlock(cells_, shownColumns_ - 1, shownRows_ - 1)));
}

void CellGrid::openEditor()
{
    typedFrom_ = cell(currentColumn_, currentRow_);
    editor_->setText(typedFrom_);
    editor_->selectAll();
}

// Once the typing is a step of the window's undo, the editor's own undo
// starts afresh, so that Ctrl+Z does not take it back twice.
void CellGrid::finishTyping()
{
    const QString typed = cell(currentColumn_, currentRow_);
    if (typed == typedFrom_)
        return;
    const QString before = std::exchange(typedFrom_, typed);
    const int caret = editor_->cursorPosition();
    editor_->setText(typed);
    editor_->setCursorPosition(caret);
    emit cellTyped(currentColumn_, currentRow_, before, typed);
}

// The editor shows what the table holds for the current cell; when the
// program writes that cell, its new text is shown selected. Text the user is
// typing is already in the table and stays as it is, caret included.
void CellGrid::showCurrentText()
{
    if (editor_->text() != cell(currentColumn_, currentRow_))
        openEditor();
}

void CellGrid::storeEditedText(const QString& text)
{
    clearMarks();
    cells_.setCell(currentColumn_, currentRow_, text.toStdString());
    emit cellsChanged();
}

// The current cell stands out whether it holds text or not: without the
// focus in the highlight colour, with it in a light tint of that colour, on
// which selected text still shows in the full highlight.
void CellGrid::showEditorFocus(bool focused)
{
    QPalette colours = palette();
    const QColor highlight = colours.color(QPalette::Highlight);
    if (focused) {
        const QColor base = colours.color(QPalette::Base);
        colours.setColor(QPalette::Base,
                         QColor((highlight.red() + 3 * base.red()) / 4, (highlight.green() + 3 * base.green()) / 4,
                                (highlight.blue() + 3 * base.blue()) / 4));
    } else {
        colours.setColor(QPalette::Base, highlight);
        colours.setColor(QPalette::Text, colours.color(QPalette::HighlightedText));
    }
    editor_->setPalette(colours);
}

void CellGrid::moveByKey(int key)
{
    int col = currentColumn_;
    int row = currentRow_;
    switch (key) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_PageUp:
        row -= fullyVisibleRows();
        break;
    case Qt::Key_PageDown:
        row += fullyVisibleRows();
        break;
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    default:
        return;
    }
    moveCurrentCell(col, row);
}

// Tab runs through the data cells row by row and wraps from the last cell to
// the first; Shift+Tab runs backwards. Neither leaves the grid.
void CellGrid::moveToNextCell(bool forward)
{
    const int lastColumn = shownColumns_ - 1;
    const int lastRow = shownRows_ - 1;
    int col = currentColumn_ + (forward ? 1 : -1);
    int row = currentRow_;
    if (col > lastColumn) {
        col = 1;
        row = row == lastRow ? 1 : row + 1;
    } else if (col < 1) {
        col = lastColumn;
        row = row == 1 ? lastRow : row - 1;
    }
    moveCurrentCell(col, row);
}

bool CellGrid::focusNextPrevChild(bool next)
{
    moveToNextCell(next);
    return true;
}

// A right-click beside the editor: the grid's own actions alone.
void CellGrid::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu;
    showMenu(menu, event->globalPos());
}

void CellGrid::showMenu(QMenu& menu, const QPoint& globalPos)
{
    if (!menu.isEmpty())
        menu.addSeparator();
    menu.addActions(actions());
    menu.exec(globalPos);
}

void CellGrid::keyPressEvent(QKeyEvent* event)
{
    // Keys sent to the grid itself go to its editor, which has the focus
    // whenever the grid has it. A key the editor leaves comes back here
    // and goes on to the window.
    if (forwardingKey_) {
        event->ignore();
        return;
    }
    forwardingKey_ = true;
    const bool taken = QCoreApplication::sendEvent(editor_, event) && event->isAccepted();
    forwardingKey_ = false;
    if (!taken)
        event->ignore();
}

// Mouse events reach the grid on its viewport, in the viewport's coordinates,
// or on the grid itself (its frame), in the grid's.
bool CellGrid::viewportEvent(QEvent* event)
{
    return mouseEvent(event, QPoint(0, 0)) || showCellToolTip(event) || QAbstractScrollArea::viewportEvent(event);
}

// A help event over the editor reaches the viewport in its coordinates. A
// marked row header has a tip of its own.
bool CellGrid::showCellToolTip(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    int col = 0;
    int row = 0;
    if (!cellHit(help->pos(), col, row) || row == 0 || (col == 0 && !isMarked(row)) || (col > 0 && !cellToolTips_))
        return false;
    const QString tip = col == 0 ? markToolTip_ : cellToolTips_(col, row);
    if (tip.isEmpty())
        return false;
    QToolTip::showText(help->globalPos(), tip, viewport());
    return true;
}

bool CellGrid::event(QEvent* event)
{
    return mouseEvent(event, viewport()->pos()) || QAbstractScrollArea::event(event);
}

bool CellGrid::mouseEvent(QEvent* event, const QPoint& viewportOffset)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        emit doubleClicked();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        pressAt(press->button(), press->position().toPoint() - viewportOffset);
        return true;
    }
    return false;
}

// A click gives the grid the focus; a click on a data cell makes it current.
void CellGrid::pressAt(Qt::MouseButton button, const QPoint& inViewport)
{
    int col = 0;
    int row = 0;
    editor_->setFocus(Qt::MouseFocusReason);
    if (button == Qt::LeftButton && cellHit(inViewport, col, row) && col > 0 && row > 0)
        moveCurrentCell(col, row);
}

// -------------------------------------------------------------- geometry

// Data columns that fit whole beside the header column (at least one).
int CellGrid::fullyVisibleColumns() const
{
    return std::max(1, (viewport()->width() - CellWidth) / ColumnPitch);
}

int CellGrid::fullyVisibleRows() const
{
    return std::max(1, (viewport()->height() - CellHeight) / RowPitch);
}

int CellGrid::firstScrolledColumn() const
{
    return horizontalScrollBar()->value() + 1;
}

int CellGrid::firstScrolledRow() const
{
    return verticalScrollBar()->value() + 1;
}

// The grid scrolls by whole cells: a scroll bar's value is the number of data
// columns (rows) scrolled out of view to the left (top).
void CellGrid::updateScrollBars()
{
    const int columns = fullyVisibleColumns();
    const int rows = fullyVisibleRows();
    horizontalScrollBar()->setRange(0, std::max(0, shownColumns_ - 1 - columns));
    horizontalScrollBar()->setPageStep(columns);
    verticalScrollBar()->setRange(0, std::max(0, shownRows_ - 1 - rows));
    verticalScrollBar()->setPageStep(rows);
}

void CellGrid::scrollToCell(int col, int row)
{
    const int columns = fullyVisibleColumns();
    const int rows = fullyVisibleRows();
    if (col < firstScrolledColumn())
        horizontalScrollBar()->setValue(col - 1);
    else if (col >= firstScrolledColumn() + columns)
        horizontalScrollBar()->setValue(col - columns);
    if (row < firstScrolledRow())
        verticalScrollBar()->setValue(row - 1);
    else if (row >= firstScrolledRow() + rows)
        verticalScrollBar()->setValue(row - rows);
}

// The cell's rectangle in the viewport, without its grid lines. Header cells
// stay in place; the others move with the scroll bars.
QRect CellGrid::cellRect(int col, int row) const
{
    const int x = col == 0 ? 0 : ColumnPitch * (1 + col - firstScrolledColumn());
    const int y = row == 0 ? 0 : RowPitch * (1 + row - firstScrolledRow());
    return {x, y, CellWidth, CellHeight};
}

bool CellGrid::cellHit(const QPoint& at, int& col, int& row) const
{
    if (at.x() < 0 || at.y() < 0)
        return false;
    col = at.x() < ColumnPitch ? 0 : firstScrolledColumn() + at.x() / ColumnPitch - 1;
    row = at.y() < RowPitch ? 0 : firstScrolledRow() + at.y() / RowPitch - 1;
    return col < shownColumns_ && row < shownRows_;
}

// The editor covers the current cell. Scrolled under the headers, it moves
// out of sight but keeps the focus, so typing still goes into its cell.
void CellGrid::placeEditor()
{
    const bool hidden = currentColumn_ < firstScrolledColumn() || currentRow_ < firstScrolledRow();
    if (hidden)
        editor_->setGeometry(-2 * ColumnPitch, -2 * RowPitch, CellWidth, CellHeight);
    else
        editor_->setGeometry(cellRect(currentColumn_, currentRow_));
}

// A scroll bar that comes or goes resizes the viewport; the current cell
// stays in view.
void CellGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    scrollToCell(currentColumn_, currentRow_);
    placeEditor();
}

void CellGrid::scrollContentsBy(int, int)
{
    placeEditor();
    viewport()->update();
}

// ---------------------------------------------------------------- painting

void CellGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int width = viewport()->width();
    const int height = viewport()->height();
    const int lastColumn = std::min(shownColumns_ - 1, firstScrolledColumn() + width / ColumnPitch);
    const int lastRow = std::min(shownRows_ - 1, firstScrolledRow() + height / RowPitch);
    for (int row = 0; row <= lastRow; row = row == 0 ? firstScrolledRow() : row + 1)
        for (int col = 0; col <= lastColumn; col = col == 0 ? firstScrolledColumn() : col + 1)
            paintCell(painter, col, row);
}

void CellGrid::markRows(const std::vector<int>& rows, const QString& toolTip)
{
    markedRows_ = rows;
    markToolTip_ = toolTip;
    viewport()->update();
}

bool CellGrid::isMarked(int row) const
{
    return std::find(markedRows_.begin(), markedRows_.end(), row) != markedRows_.end();
}

void CellGrid::clearMarks()
{
    if (markedRows_.empty())
        return;
    markedRows_.clear();
    viewport()->update();
}

// A marked row header is tinted toward red, with a bar at its left edge.
void CellGrid::paintCell(QPainter& painter, int col, int row) const
{
    const QRect cell = cellRect(col, row);
    const bool header = col == 0 || row == 0;
    const bool marked = col == 0 && row > 0 && isMarked(row);
    QColor background = palette().color(header ? QPalette::Button : QPalette::Base);
    if (marked)
        background = QColor((background.red() + 255) / 2, background.green() * 3 / 5, background.blue() * 3 / 5);
    painter.fillRect(cell, background);
    if (marked)
        painter.fillRect(QRect(cell.left(), cell.top(), 3, cell.height()), QColor(200, 0, 0));
    // The lines right of and below the cell, filled rather than stroked: a
    // filled pixel covers whole device pixels at any whole scale factor,
    // where a stroked line would straddle two cells.
    const QColor line = palette().color(QPalette::Mid);
    painter.fillRect(QRect(cell.right() + 1, cell.top(), LineWidth, cell.height() + LineWidth), line);
    painter.fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width() + LineWidth, LineWidth), line);
    painter.setPen(palette().color(header ? QPalette::ButtonText : QPalette::Text));
    painter.setClipRect(cell);
    painter.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdString(cells_.cell(col, row)));
    painter.setClipping(false);
}

} // namespace pivora
