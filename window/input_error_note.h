// Why the marked cell does not read: its tooltip, and a line under the grids
// that names the cell. Both last while the cell holds its error mark; the
// report keeps its one line "INPUT ERROR!" as ever.
#pragma once

#include "core/edition.h"
#include "core/solve_command.h"

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace pivora {

class CellGrid;

class InputErrorNote : public QObject {
    Q_OBJECT
public:
    // The line goes into `form` under the grids.
    InputErrorNote(Edition edition, CellGrid& NB, CellGrid& ZF, QWidget& form);

    // The cell (col, row) of `grid` for n variables has just been marked;
    // `replaced` is the text the mark replaced.
    void show(Grid grid, int col, int row, int n, const std::string& replaced);

    // The line under the grids, empty when no cell is marked.
    QString line() const;
    // The reason, for the marked cell only.
    QString reasonAt(Grid grid, int col, int row) const;

private:
    CellGrid& gridOf(Grid grid) const;
    // Gone once the marked cell holds anything but its mark.
    void followCells();
    void clear();

    Edition edition_;
    CellGrid& NB_;
    CellGrid& ZF_;
    QLabel* line_;
    bool marked_ = false;
    Grid grid_ = Grid::Constraints;
    int col_ = 0;
    int row_ = 0;
    QString reason_;
};

} // namespace pivora
