// A grid of text cells as the window's two grids show them: a header row and
// a header column that never scroll away, fixed 64 x 20 pixel cells with
// 1-pixel lines, one current cell with its editor always open, and every
// keystroke stored in the cell table at once. The table behind the grid is
// fixed in size, so showing fewer or more columns and rows never alters a
// cell.
#pragma once

#include "core/cell_table.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QMenu>
#include <QString>

#include <functional>
#include <vector>

namespace pivora {

class CellGrid;

// The editor on the current cell. It hands the keys that move the current
// cell, Tab, pasting, an undo beyond its own typing and double-clicks to its
// grid.
class CellEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit CellEditor(CellGrid& grid, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool movesCell(const QKeyEvent& event) const;

    CellGrid& grid_;
};

class CellGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int CellWidth = 64;
    static constexpr int CellHeight = 20;
    static constexpr int LineWidth = 1;
    static constexpr int ColumnPitch = CellWidth + LineWidth;
    static constexpr int RowPitch = CellHeight + LineWidth;

    explicit CellGrid(QWidget* parent = nullptr);

    // Any cell, shown or not; a cell never written reads as "".
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    const CellTable& cells() const { return cells_; }
    // Applies a change to the whole table, then redraws and refreshes the editor.
    void changeCells(const std::function<void(CellTable&)>& change);

    // Counts including the header column / row.
    int shownColumns() const { return shownColumns_; }
    int shownRows() const { return shownRows_; }
    void setShownColumns(int count);
    void setShownRows(int count);

    int currentColumn() const { return currentColumn_; }
    int currentRow() const { return currentRow_; }
    // Header cells can never be current: the cell is kept within the data cells.
    void setCurrentCell(int col, int row);
    // Scrolls the cell into view; the current cell stays where it is.
    void scrollToCell(int col, int row);

    // Ends the typing in the current cell: when its text differs from the
    // one it had when the editor opened on it, `cellTyped` tells both. The
    // typing ends also when another cell becomes current, when the program
    // writes any cell and when the focus leaves the grid; the editor's own
    // undo covers the typing until then.
    void finishTyping();

    // Marks the headers of data rows `rows` (1..), each with `toolTip`, until
    // the next edit: typing, a cell written by the program, a count changed.
    void markRows(const std::vector<int>& rows, const QString& toolTip);
    const std::vector<int>& markedRows() const { return markedRows_; }

    // Clipboard text with tabs or line breaks is a block, which the grid
    // hands on (`blockPasteAsked`); any other text goes into the cell being
    // edited.
    void paste();
    // All shown data cells go to the clipboard as tab- and line-separated text.
    void copyShownCells() const;

    // A data cell's own tooltip where `tips` gives one (not empty); the
    // grid's tooltip elsewhere.
    void setCellToolTips(std::function<QString(int col, int row)> tips) { cellToolTips_ = std::move(tips); }

signals:
    // A double-click anywhere in the grid: header, data cell, editor or empty space.
    void doubleClicked();
    // The typing in a cell has ended with a text other than it had before.
    void cellTyped(int col, int row, const QString& before, const QString& after);
    // Ctrl+Z where the editor has no typing of its own left to undo.
    void undoAsked();
    // A block to fill the cells from the current one.
    void blockPasteAsked(const QString& block);
    // A cell's text changed: typed, or written by the program.
    void cellsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class CellEditor;

    // Moves the current cell for Up, Down, Page Up, Page Down, Left and Right.
    void moveByKey(int key);
    void moveToNextCell(bool forward);
    // The editor's menu, or an empty one, with the grid's own actions below.
    void showMenu(QMenu& menu, const QPoint& globalPos);
    bool mouseEvent(QEvent* event, const QPoint& viewportOffset);
    bool showCellToolTip(QEvent* event);
    void pressAt(Qt::MouseButton button, const QPoint& inViewport);
    void moveCurrentCell(int col, int row);
    void storeEditedText(const QString& text);
    void openEditor();
    void showCurrentText();
    void showEditorFocus(bool focused);

    int fullyVisibleColumns() const;
    int fullyVisibleRows() const;
    void updateScrollBars();
    int firstScrolledColumn() const;
    int firstScrolledRow() const;
    QRect cellRect(int col, int row) const;
    bool cellHit(const QPoint& at, int& col, int& row) const;
    void placeEditor();
    void paintCell(QPainter& painter, int col, int row) const;
    bool isMarked(int row) const;
    void clearMarks();

    CellTable cells_;
    int shownColumns_ = 2;
    int shownRows_ = 2;
    int currentColumn_ = 1;
    int currentRow_ = 1;
    CellEditor* editor_;
    QString typedFrom_; // the current cell's text when the typing in it began
    bool forwardingKey_ = false;
    std::vector<int> markedRows_;
    QString markToolTip_;
    std::function<QString(int col, int row)> cellToolTips_;
};

} // namespace pivora
