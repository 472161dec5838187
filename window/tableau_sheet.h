// The exchange steps set as tables: each tableau under its heading, its
// columns aligned under the variables that head them, each as wide as its
// widest entry, the pivot of the next step highlighted, the
// objective row set apart below a rule. Only the lines in view are drawn, so
// 200 tableaus of 50 x 50 scroll as freely as one; every size follows the
// font, so the sheet looks the same at any scale. Ctrl+C copies the plain
// text.
#pragma once

#include "core/exchange_steps.h"

#include <QAbstractScrollArea>

#include <vector>

namespace pivora {

class TableauSheet : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TableauSheet(QWidget* parent = nullptr);

    // `shownNote` stands above the tableaus in place of the sheet's note,
    // which the plain text keeps.
    void setSheet(StepsSheet sheet, std::vector<std::string> shownNote);
    const StepsSheet& sheet() const { return sheet_; }
    // The sheet as plain text, as pivora-solve --steps writes it.
    QString text() const;

    // Where the sheet draws the entry (row, column) of the tableau under
    // heading `block`, in the viewport's coordinates before scrolling; an
    // empty rectangle where there is none. For tests and tools.
    QRect cellRect(int block, int row, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One line of the sheet: text (a note, a heading or blank), the column
    // heads of a tableau, or one of its rows.
    struct Line {
        enum Kind { Text, Heading, ColumnNames, Row } kind;
        int block = -1;
        int row = -1;
        QString text;
    };

    void layOut();
    void updateScrollBars();
    int lineHeight() const;
    int padding() const;
    void paintLine(QPainter& painter, const Line& line, int top) const;
    void paintCell(QPainter& painter, const QRect& cell, const QString& text, bool pivot) const;

    StepsSheet sheet_;
    std::vector<Line> lines_;
    std::vector<std::string> shownNote_;
    // For each tableau, x of each column, the row names' first, and one more
    // for the right end.
    std::vector<std::vector<int>> columnLeft_;
    int width_ = 0;
};

} // namespace pivora
