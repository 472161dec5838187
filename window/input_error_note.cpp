/*
 * Explains one marked cell at a time. show() stores the cell's place and reason and fills the
 * line, replacing any earlier note; the grids' tooltips ask reasonAt for the same reason. A change
 * in either grid leads to followCells, which drops the note once the cell no longer holds the
 * mark, so the mark must be written before show() is called.
 */
#include "window/input_error_note.h"

#include "core/cell_fault.h"
#include "core/edition_texts.h"
#include "window/cell_grid.h"

#include <QLabel>

namespace pivora {

// Under the footer, across the grids' width: no specified control moves.
InputErrorNote::InputErrorNote(Edition edition, CellGrid& NB, CellGrid& ZF, QWidget& form)
    : QObject(&form), edition_(edition), NB_(NB), ZF_(ZF), line_(new QLabel(&form))
{
    line_->setObjectName(QStringLiteral("inputErrorLine"));
    line_->setGeometry(88, 540, 848, 16);
    line_->setFocusPolicy(Qt::NoFocus);
    QPalette colours = line_->palette();
    colours.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    line_->setPalette(colours);
    line_->hide();
    for (CellGrid* grid : {&NB_, &ZF_}) {
        connect(grid, &CellGrid::cellsChanged, this, &InputErrorNote::followCells);
        const Grid which = grid == &NB_ ? Grid::Constraints : Grid::Objective;
        grid->setCellToolTips([this, which](int col, int row) { return reasonAt(which, col, row); });
    }
}

CellGrid& InputErrorNote::gridOf(Grid grid) const
{
    return grid == Grid::Constraints ? NB_ : ZF_;
}

void InputErrorNote::show(Grid grid, int col, int row, int n, const std::string& replaced)
{
    const CellExplanation explanation = ExplainUnreadableCell(grid, col, row, n, replaced, edition_);
    marked_ = true;
    grid_ = grid;
    col_ = col;
    row_ = row;
    reason_ = QString::fromStdString(explanation.reason);
    line_->setText(QString::fromStdString(explanation.line));
    // A line wider than the label's 848 pixels is cut off there, so the tooltip carries it whole.
    line_->setToolTip(line_->text());
    line_->show();
}

QString InputErrorNote::line() const
{
    return marked_ ? line_->text() : QString();
}

QString InputErrorNote::reasonAt(Grid grid, int col, int row) const
{
    return marked_ && grid == grid_ && col == col_ && row == row_ ? reason_ : QString();
}

void InputErrorNote::followCells()
{
    const std::string_view mark = TextsOf(edition_).errorMark;
    // With cell (1, 2) marked, a change in cell (3, 0) leaves the note standing, while new text in
    // (1, 2) clears it.
    if (marked_ && gridOf(grid_).cells().cell(col_, row_) != mark)
        clear();
}

void InputErrorNote::clear()
{
    marked_ = false;
    reason_.clear();
    line_->clear();
    line_->hide();
}

} // namespace pivora
