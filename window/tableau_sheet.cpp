/*
 * Draws a sheet of tableaus as a scrolled list of equally high lines. setSheet stores the data,
 * and layOut turns it into lines_, the column positions and the total width, from which
 * updateScrollBars sets the scroll ranges. Painting reads those results and computes no layout, so
 * they must be rebuilt whenever the sheet or the font changes. A line's index times lineHeight is
 * its top, a rule that painting, scrolling and cellRect share.
 */
#include "window/tableau_sheet.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace pivora {
namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A cell's width: digits take the same width in the faces in use, so one
// measure stands for every text of the same shape.
class Widths {
public:
    explicit Widths(const QFontMetrics& metrics) : metrics_(metrics) {}

    int Of(const std::string& text)
    {
        // Each digit becomes 0 before the lookup, so "-12.5" and "-34.7" share the key "-00.0" and
        // are measured once. Other characters stay, as their widths differ.
        QString shape = Text(text);
        for (QChar& c : shape) {
            if (c.isDigit())
                c = QLatin1Char('0');
        }
        const auto known = cache_.constFind(shape);
        if (known != cache_.constEnd())
            return *known;
        return *cache_.insert(shape, metrics_.horizontalAdvance(shape));
    }

private:
    QFontMetrics metrics_;
    QHash<QString, int> cache_;
};

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

TableauSheet::TableauSheet(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Without a focus policy the sheet would get no key presses, and keyPressEvent could not copy.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void TableauSheet::setSheet(StepsSheet sheet, std::vector<std::string> shownNote)
{
    sheet_ = std::move(sheet);
    shownNote_ = std::move(shownNote);
    // layOut reads sheet_ and shownNote_, so both are set by now. The scroll bars go back to 0
    // after it, so that a new sheet starts at its top left corner.
    layOut();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

QString TableauSheet::text() const
{
    QStringList lines;
    // The lines come from sheet_, which still has its own note, and not from lines_, which has the
    // shown one.
    for (const std::string& line : SheetLines(sheet_))
        lines << Text(line);
    return lines.join('\n');
}

int TableauSheet::lineHeight() const
{
    // A third of the font's height is added as spacing, in whole pixels: a height of 16 gives 16 +
    // 5 = 21.
    return fontMetrics().height() + fontMetrics().height() / 3;
}

int TableauSheet::padding() const
{
    return fontMetrics().horizontalAdvance(QLatin1Char('0'));
}

namespace {

// The columns of one tableau: each as wide as its widest name or entry,
// bold for the heads.
std::vector<int> ColumnLefts(const TableauTable& table, Widths& bold, int pad)
{
    // Slot 0 is for the row names, and slot j + 1 for column j. The table must have a row of cells
    // for each row name, and no row may be longer than columnNames.
    std::vector<int> widths(table.columnNames.size() + 1, 0);
    for (size_t j = 0; j < table.columnNames.size(); ++j)
        widths[j + 1] = bold.Of(table.columnNames[j]);
    for (size_t i = 0; i < table.rowNames.size(); ++i) {
        widths[0] = std::max(widths[0], bold.Of(table.rowNames[i]));
        // Entries are measured in bold too, since the pivot is drawn in bold and must fit its
        // column.
        for (size_t j = 0; j < table.cells[i].size(); ++j)
            widths[j + 1] = std::max(widths[j + 1], bold.Of(table.cells[i][j]));
    }
    // Each column takes its width and a pad on both sides. With pad 8 and widths 20 and 30 the
    // lefts are 8, 44 and 90: the last is the right end. A table of n columns thus gives n + 2
    // positions.
    std::vector<int> lefts{pad};
    for (const int width : widths)
        lefts.push_back(lefts.back() + width + 2 * pad);
    return lefts;
}

} // namespace

// The lines top to bottom, and the columns of every tableau.
void TableauSheet::layOut()
{
    lines_.clear();
    const auto addText = [this](const std::string& text, Line::Kind kind = Line::Text, int block = -1) {
        lines_.push_back({kind, block, -1, Text(text)});
    };
    for (const std::string& line : shownNote_)
        addText(line);
    addText("");
    for (size_t b = 0; b < sheet_.blocks.size(); ++b) {
        const TableauTable& table = sheet_.blocks[b].table;
        addText(sheet_.blocks[b].heading, Line::Heading, int(b));
        lines_.push_back({Line::ColumnNames, int(b), -1, {}});
        for (size_t i = 0; i < table.rowNames.size(); ++i)
            lines_.push_back({Line::Row, int(b), int(i), {}});
        addText("");
    }
    for (const std::string& line : sheet_.closing)
        addText(line);

    const int pad = padding();
    // One cache serves all the tableaus, so a shape that returns in a later one is not measured
    // again.
    Widths bold(QFontMetrics(Bold(font())));
    columnLeft_.clear();
    width_ = 0;
    for (const StepsBlock& block : sheet_.blocks) {
        columnLeft_.push_back(ColumnLefts(block.table, bold, pad));
        width_ = std::max(width_, columnLeft_.back().back() + pad);
    }
    const QFontMetrics headingMetrics(Bold(font()));
    for (const Line& line : lines_) {
        // Plain text is measured in bold like the headings, and a pad is left on either side.
        // Column names and rows have no text of their own; their width is already counted through
        // columnLeft_.
        if (line.kind == Line::Text || line.kind == Line::Heading)
            width_ = std::max(width_, 2 * pad + headingMetrics.horizontalAdvance(line.text));
    }
    updateScrollBars();
}

void TableauSheet::updateScrollBars()
{
    const int height = int(lines_.size()) * lineHeight();
    // The range ends where the last line touches the bottom of the viewport: 100 lines of 20
    // pixels in a viewport of 600 give 0 to 1400. A sheet that fits gets the range 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(lineHeight());
    horizontalScrollBar()->setRange(0, std::max(0, width_ - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(padding() * 4);
}

QRect TableauSheet::cellRect(int block, int row, int column) const
{
    for (size_t k = 0; k < lines_.size(); ++k) {
        const Line& line = lines_[k];
        if (line.kind != Line::Row || line.block != block || line.row != row)
            continue;
        const std::vector<int>& lefts = columnLeft_[size_t(block)];
        // columnLeft_ begins with the row names, so entry column c lies between positions c + 1
        // and c + 2. With 3 columns there are 5 positions, and column 3 is refused because 3 + 2
        // reaches 5. The block is used as an index only after a line has matched it, so an unknown
        // block falls through to the empty rectangle.
        if (column < 0 || column + 2 >= int(lefts.size()))
            return {};
        return QRect(lefts[size_t(column + 1)], int(k) * lineHeight(),
                     lefts[size_t(column + 2)] - lefts[size_t(column + 1)], lineHeight());
    }
    return {};
}

void TableauSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // From here on, drawing uses the sheet's coordinates, the same as cellRect's.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const int height = lineHeight();
    const int first = verticalScrollBar()->value() / height;
    const int last = std::min(int(lines_.size()), (verticalScrollBar()->value() + viewport()->height()) / height + 1);
    for (int k = std::max(0, first); k < last; ++k)
        paintLine(painter, lines_[size_t(k)], k * height);
}

void TableauSheet::paintLine(QPainter& painter, const Line& line, int top) const
{
    const int height = lineHeight();
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::Text));
    if (line.kind == Line::Text || line.kind == Line::Heading) {
        painter.setFont(line.kind == Line::Heading ? Bold(font()) : font());
        painter.drawText(QRect(padding(), top, width_, height), Qt::AlignLeft | Qt::AlignVCenter, line.text);
        return;
    }
    const TableauTable& table = sheet_.blocks[size_t(line.block)].table;
    const std::vector<int>& lefts = columnLeft_[size_t(line.block)];
    // Rules and shading begin half a pad before the row names, so that the names do not touch
    // their edge.
    const int left = lefts.front() - padding() / 2;
    const int right = lefts.back();
    const QColor rule = colours.color(QPalette::Mid);
    if (line.kind == Line::ColumnNames) {
        painter.setFont(Bold(font()));
        for (size_t j = 0; j < table.columnNames.size(); ++j) {
            const QRect cell(lefts[j + 1], top, lefts[j + 2] - lefts[j + 1], height);
            paintCell(painter, cell, Text(table.columnNames[j]), false);
        }
        painter.fillRect(QRect(left, top + height - 1, right - left, 1), rule);
        return;
    }
    // The last row of a tableau is treated as its objective row: with 4 row names it is row 3. Its
    // shading is filled before the text is drawn, or it would cover it.
    const bool objective = line.row + 1 == int(table.rowNames.size());
    if (objective) {
        painter.fillRect(QRect(left, top, right - left, height), colours.color(QPalette::AlternateBase));
        painter.fillRect(QRect(left, top, right - left, 1), rule);
    }
    painter.setFont(Bold(font()));
    painter.drawText(QRect(lefts[0], top, lefts[1] - lefts[0], height), Qt::AlignLeft | Qt::AlignVCenter,
                     Text(table.rowNames[size_t(line.row)]));
    const std::vector<std::string>& cells = table.cells[size_t(line.row)];
    for (size_t j = 0; j < cells.size(); ++j) {
        const QRect cell(lefts[j + 1], top, lefts[j + 2] - lefts[j + 1], height);
        // Both indices must match; where the table's pivot lies on no entry, nothing is
        // highlighted.
        const bool pivot = line.row == table.pivotRow && int(j) == table.pivotColumn;
        painter.setFont(pivot ? Bold(font()) : font());
        paintCell(painter, cell, Text(cells[j]), pivot);
    }
}

void TableauSheet::paintCell(QPainter& painter, const QRect& cell, const QString& text, bool pivot) const
{
    const QPalette& colours = palette();
    if (pivot) {
        // The highlight stays one pixel inside the cell, clear of its neighbours and of the rule
        // above the objective row.
        painter.fillRect(cell.adjusted(1, 1, -1, -1), colours.color(QPalette::Highlight));
        painter.setPen(colours.color(QPalette::HighlightedText));
    } else {
        // The painter keeps its pen from cell to cell, so it is set here too, or the entries after
        // the pivot would keep the highlighted text's colour.
        painter.setPen(colours.color(QPalette::Text));
    }
    painter.drawText(cell.adjusted(padding(), 0, -padding(), 0), Qt::AlignRight | Qt::AlignVCenter, text);
}

void TableauSheet::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Lines and columns do not depend on the viewport's size, so a new size needs new scroll
    // ranges but no new layout.
    updateScrollBars();
}

void TableauSheet::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Column positions and the total width were measured in the old font, so they are laid out
    // afresh.
    if (event->type() == QEvent::FontChange)
        layOut();
}

void TableauSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(text());
        return;
    }
    // Other keys go to the base class, which scrolls with the arrow and page keys.
    QAbstractScrollArea::keyPressEvent(event);
}

} // namespace pivora
