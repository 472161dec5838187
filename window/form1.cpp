#include "window/form1.h"

#include "core/cell_block.h"
#include "core/edition_texts.h"
#include "core/grid_layout.h"
#include "window/all_optima_view.h"
#include "window/application.h"
#include "window/cell_grid.h"
#include "window/conflict_view.h"
#include "window/count_box.h"
#include "window/digits_box.h"
#include "window/edition_icon.h"
#include "window/grid_undo.h"
#include "window/input_error_note.h"
#include "window/main_menu.h"
#include "window/picture_view.h"
#include "window/problem_files.h"
#include "window/report_area.h"
#include "window/report_views.h"
#include "window/solve_worker.h"
#include "window/steps_view.h"
#include "window/text_views.h"
#include "window/working_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace pivora {
namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Faces by their pixel height, so that nothing grows with the screen's
// resolution setting. Where the named face is missing, a similar one stands in.
enum class Face { Arial, MsSansSerif, Tahoma };
enum Style { Regular = 0, Bold = 1, Italic = 2 };

// "MS Sans Serif" is a bitmap face: its smallest size has 11-pixel
// characters, and a smaller height asked of it gets that size. The window's
// default font asks for 8 pixels and so shows at 11, the size the header
// texts' leading blanks are measured for. The stand-in faces scale to any
// height, so they are asked for the height the named face shows.
int ShownHeight(Face face, int pixels)
{
    constexpr int SmallestMsSansSerif = 11;
    return face == Face::MsSansSerif ? std::max(pixels, SmallestMsSansSerif) : pixels;
}

QFont FontOf(Face face, int pixels, int style = Regular)
{
    QFont font;
    switch (face) {
    case Face::Arial:
        font.setFamilies({"Arial", "Liberation Sans"});
        break;
    case Face::MsSansSerif:
        font.setFamilies({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"});
        break;
    case Face::Tahoma:
        font.setFamilies({"Tahoma", "DejaVu Sans"});
        break;
    }
    font.setPixelSize(ShownHeight(face, pixels));
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    return font;
}

template <class Control>
Control* Create(QWidget* parent, const char* name)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A label keeps its left edge and takes the width of its text.
void PlaceLabel(QLabel* label, int left, int top, int height)
{
    label->setGeometry(left, top, label->sizeHint().width(), height);
}

} // namespace

// ------------------------------------------------------------ the adapter

// What the Solve command needs of the window, served by its controls. The
// command reads the grids from copies of their tables and writes into those;
// everything it writes (defaults, an error mark, the cleared report and its
// lines, the focus) is held back and shown in one piece by apply(). Shown
// line by line, each long report line would be laid out in full at once,
// which costs more than solving.
class TForm1::Controls final : public SolveControls {
public:
    explicit Controls(TForm1& form) : form_(form), constraints_(form.NB->cells()), objective_(form.ZF->cells()) {}
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    int variables() const override { return form_.NVars->value(); }
    int constraints() const override { return form_.NCons->value(); }
    int digits() const override { return form_.Digits->digits(); }
    bool maximumSelected() const override { return form_.Maximum->isChecked(); }
    bool detailsTicked() const override { return form_.Details->isChecked(); }

    std::string cell(Grid grid, int col, int row) const override { return tableOf(grid).cell(col, row); }
    void setCell(Grid grid, int col, int row, const std::string& text) override
    {
        CellTable& table = tableOf(grid);
        writes_.push_back({grid, col, row, table.cell(col, row), text});
        table.setCell(col, row, text);
    }

    void clearReport() override
    {
        reportCleared_ = true;
        lines_.clear();
    }
    void appendReportLine(const std::string& line) override { lines_.append(QString::fromStdString(line)); }
    void deleteFirstReportLine() override
    {
        if (!lines_.isEmpty())
            lines_.removeFirst();
    }
    void focusReport() override { focusReport_ = true; }
    // The mark is the command's last write at that cell.
    void showMarkedCell(Grid grid, int col, int row) override
    {
        const auto mark = std::find_if(writes_.rbegin(), writes_.rend(), [&](const CellChange& write) {
            return write.grid == grid && write.col == col && write.row == row;
        });
        if (mark != writes_.rend())
            marked_ = *mark;
    }

    // Shows what the command wrote, in the order it wrote it.
    void apply()
    {
        for (const Grid grid : {Grid::Constraints, Grid::Objective})
            applyWrites(grid);
        if (reportCleared_)
            form_.Sol->clearLines();
        form_.Sol->appendLines(lines_);
        if (marked_)
            showMark(*marked_);
        if (focusReport_)
            form_.Sol->setFocus();
    }

private:
    CellTable& tableOf(Grid grid) { return grid == Grid::Constraints ? constraints_ : objective_; }
    const CellTable& tableOf(Grid grid) const { return grid == Grid::Constraints ? constraints_ : objective_; }

    void applyWrites(Grid grid)
    {
        const auto inGrid = [grid](const CellChange& write) { return write.grid == grid; };
        if (std::none_of(writes_.begin(), writes_.end(), inGrid))
            return;
        form_.gridOf(grid).changeCells([&](CellTable& cells) {
            for (const CellChange& write : writes_)
                if (inGrid(write))
                    cells.setCell(write.col, write.row, write.after);
        });
    }

    // The marked cell becomes current and in view, so that the correction
    // starts there. The mark replaced what the user typed; the undo gives it
    // back, and the note says why it did not read.
    void showMark(const CellChange& mark)
    {
        form_.undo_->recordMark(mark);
        form_.inputError_->show(mark.grid, mark.col, mark.row, form_.NVars->value(), mark.before);
        // The focus stays where it was: the command moves it only with a
        // report. The next visit to the grid opens on the marked cell.
        form_.gridOf(mark.grid).setCurrentCell(mark.col, mark.row);
    }

    TForm1& form_;
    CellTable constraints_;
    CellTable objective_;
    std::vector<CellChange> writes_;
    bool reportCleared_ = false;
    QStringList lines_;
    bool focusReport_ = false;
    std::optional<CellChange> marked_; // the error mark's write
};

// ------------------------------------------------------------ construction

TForm1::TForm1(Edition edition, QWidget* parent) : TForm1(edition, SolveUnlessStopped, parent)
{
}

// The window cannot be resized, so it asks for no maximise button.
TForm1::TForm1(Edition edition, SolveStage solve, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      edition_(edition), solve_(std::move(solve))
{
    setWindowTitle(Text(TextsOf(edition_).title));
    setWindowIcon(EditionIcon(edition_));
    setFont(FontOf(Face::MsSansSerif, 8));
    showWorkspaceBackground();
    setFixedSize(970, 580);
    move(10, 10);

    createControls();
    setTexts();
    setFonts();
    placeControls();
    orderTabs();
    connectHandlers();
    addShortcuts();
    addReportMenu();
    addGridMenus();
    inputError_ = new InputErrorNote(edition_, *NB, *ZF, *this);
    menu_ = new MainMenu(edition_, {*NB, *ZF, *NVars, *NCons, *Maximum, *Minimum, *undo_, *inputError_}, *Sol, *this,
                         [this] { return solving(); });
    working_ = new WorkingPanel(edition_, *this);
    connect(working_, &WorkingPanel::cancelAsked, this, &TForm1::CancelSolve);
    NVars->setFocus();
}

// The controls outlive the form's own members: a grid losing the focus as it
// goes would otherwise report typing to a form half taken down.
TForm1::~TForm1()
{
    for (CellGrid* grid : {NB, ZF})
        grid->disconnect(this);
    working_->end();
    if (worker_)
        worker_->stop();
    for (const auto& [run, worker] : stopping_)
        worker->stop();
    worker_.reset();
    stopping_.clear();
}

// The window, its labels, the group box and the check box show the
// application-workspace colour, the colour behind a workspace's documents.
void TForm1::showWorkspaceBackground()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Dark));
    setPalette(colours);
    setAutoFillBackground(true);
}

void TForm1::createControls()
{
    lbl1 = Create<QLabel>(this, "lbl1");
    lbl2 = Create<QLabel>(this, "lbl2");
    lbl3 = Create<QLabel>(this, "lbl3");
    lbl4 = Create<QLabel>(this, "lbl4");
    NVars = Create<CountBox>(this, "NVars");
    NCons = Create<CountBox>(this, "NCons");
    ZF = Create<CellGrid>(this, "ZF");
    NB = Create<CellGrid>(this, "NB");
    Opt = Create<QGroupBox>(this, "Opt");
    Maximum = Create<QRadioButton>(Opt, "Maximum");
    Minimum = Create<QRadioButton>(Opt, "Minimum");
    Solve = Create<QPushButton>(this, "Solve");
    Sol = Create<ReportArea>(this, "Sol");
    Details = Create<QCheckBox>(this, "Details");
    Digits = Create<DigitsBox>(this, "Digits");
    footer = Create<QLabel>(this, "footer");

    NVars->setValue(2);
    NCons->setValue(2);
    NB->setShownColumns(5);
    NB->setShownRows(3);
    ZF->setShownColumns(3);
    ZF->setShownRows(2);
    Maximum->setChecked(true);
    Details->setChecked(true);
    lbl1->setAlignment(Qt::AlignCenter);
    footer->setAlignment(Qt::AlignCenter);
}

void TForm1::setTexts()
{
    const EditionTexts& texts = TextsOf(edition_);
    lbl1->setText(Text(texts.heading));
    lbl2->setText(Text(texts.variablesLabel));
    lbl3->setText(Text(texts.constraintsLabel));
    lbl4->setText(Text(texts.digitsLabel));
    Opt->setTitle(Text(texts.optimumGroup));
    Maximum->setText(Text(texts.maximumButton));
    Minimum->setText(Text(texts.minimumButton));
    Solve->setText(Text(texts.solveButton));
    Details->setText(Text(texts.detailsBox));
    NB->setToolTip(Text(texts.gridToolTip));
    ZF->setToolTip(Text(texts.gridToolTip));
    Sol->setToolTip(Text(texts.reportToolTip));
}

void TForm1::setFonts()
{
    lbl1->setFont(FontOf(Face::Arial, 21, Bold | Italic));
    for (QWidget* control : {lbl2, lbl3, lbl4})
        control->setFont(FontOf(Face::MsSansSerif, 11, Bold));
    NVars->setFont(FontOf(Face::MsSansSerif, 11));
    NCons->setFont(FontOf(Face::MsSansSerif, 11));
    Opt->setFont(FontOf(Face::MsSansSerif, 11, Bold)); // the radio buttons inside take it too
    Solve->setFont(FontOf(Face::Tahoma, 13, Bold));
    Sol->setFont(FontOf(Face::Arial, 12));
    Details->setFont(FontOf(Face::MsSansSerif, 11, Bold));
}

// Pixels in the client area; the radio buttons are placed within Opt. The
// labels lbl3 and lbl4 start further left in the German edition, whose texts
// are longer.
void TForm1::placeControls()
{
    const bool german = edition_ == Edition::German;
    PlaceLabel(lbl1, 285, 8, 24);
    PlaceLabel(lbl2, 17, 46, 13);
    PlaceLabel(lbl3, german ? 7 : 13, 108, 13);
    PlaceLabel(lbl4, german ? 24 : 27, 440, 13);
    PlaceLabel(footer, 405, 520, 13);
    NVars->setGeometry(25, 67, 37, 25);
    NCons->setGeometry(25, 129, 37, 25);
    NB->setGeometry(88, 40, 848, 234);
    ZF->setGeometry(88, 280, 718, 63);
    Opt->setGeometry(815, 280, 121, 59);
    Maximum->setGeometry(8, 24, 45, 17);
    Minimum->setGeometry(70, 24, 45, 17);
    Solve->setGeometry(12, 351, 65, 25);
    Sol->setGeometry(88, 350, 848, 155);
    Details->setGeometry(12, 395, 65, 25);
    Digits->setGeometry(25, 460, 37, 22);
}

void TForm1::orderTabs()
{
    for (QLabel* label : {lbl1, lbl2, lbl3, lbl4, footer})
        label->setFocusPolicy(Qt::NoFocus);
    QWidget* const order[] = {NVars, NCons, NB, ZF, Maximum, Minimum, Solve, Sol, Details, Digits};
    for (std::size_t k = 1; k < std::size(order); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void TForm1::connectHandlers()
{
    connect(NVars, &CountBox::stepped, this, [this] { NVarsChange(NVars); });
    connect(NCons, &CountBox::stepped, this, [this] { NConsChange(NCons); });
    connect(NB, &CellGrid::doubleClicked, this, [this] { TabDblClick(NB); });
    connect(ZF, &CellGrid::doubleClicked, this, [this] { TabDblClick(ZF); });
    connect(Sol, &ReportArea::doubleClicked, this, [this] { SolDblClick(Sol); });
    connect(Solve, &QPushButton::clicked, this, [this] { SolveClick(Solve); });
    for (CellGrid* grid : {NB, ZF}) {
        const Grid which = grid == NB ? Grid::Constraints : Grid::Objective;
        connect(grid, &CellGrid::cellTyped, this,
                [this, which](int col, int row, const QString& before, const QString& after) {
                    undo_->recordTyping(which, col, row, before, after);
                });
        connect(grid, &CellGrid::undoAsked, this, [this] { undo_->undoLastStep(); });
        connect(grid, &CellGrid::blockPasteAsked, this, [this, grid](const QString& text) { PasteBlock(*grid, text); });
    }
}

// Ctrl+Return (or Ctrl+Enter) solves from anywhere in the window; Return and
// Enter press the Solve button when it has the focus, as Space does. Ctrl+Tab
// and Ctrl+Shift+Tab go on to the next or previous control from anywhere,
// along the chain Tab follows, also out of the grids, where Tab moves among
// the cells. (Ctrl+Shift+Tab may come as Backtab.)
void TForm1::addShortcuts()
{
    const auto moveFocus = [this](bool next) { focusNextPrevChild(next); };
    connect(new QShortcut(Qt::CTRL | Qt::Key_Tab, this), &QShortcut::activated, this, [=] { moveFocus(true); });
    for (const QKeyCombination keys : {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [=] { moveFocus(false); });
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter})
        connect(new QShortcut(keys, this), &QShortcut::activated, Solve, &QPushButton::click);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* press = new QShortcut(key, Solve);
        press->setContext(Qt::WidgetShortcut);
        connect(press, &QShortcut::activated, Solve, &QPushButton::click);
    }
}

// A right-click on a grid offers its shown cells to copy and the undo of
// the last step.
void TForm1::addGridMenus()
{
    const EditionTexts& texts = TextsOf(edition_);
    undo_ = new GridUndo(edition_, {*NB, *ZF, *NVars, *NCons, *Maximum, *Minimum, *Sol, *views_}, this);
    for (CellGrid* grid : {NB, ZF}) {
        auto* copy = new QAction(Text(texts.copyAllCells), grid);
        connect(copy, &QAction::triggered, grid, &CellGrid::copyShownCells);
        grid->addAction(copy);
        grid->addAction(undo_->action());
    }
}

// The report's menu offers the views of the run it shows.
void TForm1::addReportMenu()
{
    views_ = new ReportViews(*Sol, *this);
    views_->add(StepsView(edition_));
    views_->add(RangesView(edition_));
    views_->add(DetailedReportView(edition_));
    views_->add(DualView(edition_));
    views_->add(ConflictView(edition_, *NB));
    views_->add(AllOptimaView(edition_));
    views_->add(PictureView(edition_));
}

void TForm1::showRun(std::shared_ptr<const SolveRecords> records)
{
    views_->showRun({records && records->run ? std::move(records) : nullptr, Digits->digits()});
}

CellGrid& TForm1::gridOf(Grid grid) const
{
    return grid == Grid::Constraints ? *NB : *ZF;
}

Counts TForm1::counts() const
{
    return {NVars->value(), NCons->value()};
}

// The block fills the cells from the current one. Where it reaches beyond
// the shown cells, the counts rise to show it, through the same one-step
// handlers as the count boxes' buttons; what lies beyond 50 variables or 50
// constraints (or beyond the objective's one row) is left out, and a message
// says how much. In the German edition a block whose commas are all decimal
// commas is read with points. The undo takes the paste back, counts
// included.
void TForm1::PasteBlock(CellGrid& grid, const QString& text)
{
    grid.finishTyping();
    CellBlock block = SplitCellBlock(text.toStdString());
    if (edition_ == Edition::German)
        ReadDecimalCommas(block);
    const int col = grid.currentColumn();
    const int row = grid.currentRow();
    const Counts countsBefore = counts();
    showBlockEnd(&grid == NB ? Grid::Constraints : Grid::Objective, EndOfBlock(block, col, row));

    const CellTable constraintsBefore = NB->cells();
    const CellTable objectiveBefore = ZF->cells();
    int leftOut = 0;
    grid.changeCells([&](CellTable& cells) {
        leftOut = PasteCellBlock(cells, block, col, row, grid.shownColumns() - 1, grid.shownRows() - 1);
    });
    undo_->recordStep(UndoKind::Paste, constraintsBefore, objectiveBefore, countsBefore);
    grid.setCurrentCell(col, row);
    if (leftOut > 0)
        showBlockLeftOut(leftOut, FieldCount(block));
}

// The constraint grid shows the relation and the right-hand side after the
// n coefficient columns, so its column c needs n = c - 2; the objective's
// column c needs n = c. Counts only rise; the count boxes stop at 50.
void TForm1::showBlockEnd(Grid grid, BlockEnd end)
{
    const int variables = grid == Grid::Constraints ? end.lastColumn - 2 : end.lastColumn;
    if (variables > NVars->value())
        NVars->setValue(variables);
    if (grid == Grid::Constraints && end.lastRow > NCons->value())
        NCons->setValue(end.lastRow);
}

void TForm1::showBlockLeftOut(int leftOut, int fields)
{
    const QString text = Text(TextsOf(edition_).blockLeftOut).arg(leftOut).arg(fields);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pivora"), text, QMessageBox::Ok, this);
    box.exec();
}

// The headers are written on the first activation only; coming back to the
// window later leaves the current cells where the user left them.
bool TForm1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate(this);
    }
    return handled;
}

// ------------------------------------------------------------ the handlers

void TForm1::FormActivate(QObject*)
{
    const EditionTexts& texts = TextsOf(edition_);
    const int n = NVars->value();
    const int m = NCons->value();
    footer->setText(Text(texts.footer));
    PlaceLabel(footer, footer->x(), footer->y(), footer->height());
    NB->setCurrentCell(1, 1);
    ZF->setCurrentCell(1, 1);
    NB->changeCells([&](CellTable& cells) { WriteConstraintHeaders(cells, n, m, texts); });
    ZF->changeCells([&](CellTable& cells) { WriteObjectiveHeaders(cells, n, texts); });
}

// NVars changes by one step at a time (CountBox makes sure of it). The
// relation and the right-hand side stay right after the last coefficient: one
// variable fewer turns the last three columns left before they are hidden,
// one more turns them right once they are shown. The turns run over all 50
// rows, hidden ones included.
void TForm1::NVarsChange(QObject*)
{
    NB->setCurrentCell(1, 1);
    ZF->setCurrentCell(1, 1);
    const int n = NVars->value();
    const int shown = NB->shownColumns();
    if (n + 3 < shown) {
        NB->changeCells([shown](CellTable& cells) { RotateLastColumnsLeft(cells, shown); });
        undo_->history().followTurnLeft(shown);
    }
    NB->setShownColumns(n + 3);
    ZF->setShownColumns(n + 1);
    if (n + 3 > shown) {
        NB->changeCells([n](CellTable& cells) { RotateLastColumnsRight(cells, n + 3); });
        undo_->history().followTurnRight(n + 3);
    }
    FormActivate(this);
}

// A removed constraint's row is only hidden and shows again as it was.
void TForm1::NConsChange(QObject*)
{
    NB->setCurrentCell(1, 1);
    ZF->setCurrentCell(1, 1);
    NB->setShownRows(NCons->value() + 1);
    FormActivate(this);
}

void TForm1::TabDblClick(QObject*)
{
    NB->finishTyping();
    ZF->finishTyping();
    const CellTable constraintsBefore = NB->cells();
    const CellTable objectiveBefore = ZF->cells();
    std::optional<ClearedReport> report = undo_->shownReport();
    NB->changeCells(ClearConstraintInputs);
    ZF->changeCells(ClearObjectiveInputs);
    undo_->recordStep(UndoKind::Clearing, constraintsBefore, objectiveBefore, counts(), std::move(report));
    Sol->clearLines();
    showRun(nullptr);
    FormActivate(this);
}

void TForm1::SolDblClick(QObject*)
{
    Sol->clearLines();
    showRun(nullptr);
}

// The command reads the grids here and now; its solver runs on a thread of
// its own while the window repaints and refuses all input but Cancel and
// Escape. What the command writes shows when it ends (EndSolve), so a
// Solve that ends within a moment looks as if it had run here.
void TForm1::SolveClick(QObject*)
{
    if (solving())
        return;
    auto command = std::make_unique<Controls>(*this);
    auto records = std::make_unique<SolveRecords>();
    if (!BeginSolveCommand(*command, edition_, *records)) {
        command->apply();
        showRun(nullptr);
        emit solveEnded();
        return;
    }
    const std::uint64_t run = ++run_;
    worker_ = std::make_unique<SolveWorker>(std::move(records), solve_, this, [this, run] { solverEnded(run); });
    command_ = std::move(command);
    working_->begin();
}

// A cancelled run's outcome is dropped: its worker goes once its thread is over.
void TForm1::solverEnded(std::uint64_t run)
{
    if (worker_ && run == run_)
        EndSolve();
    else
        stopping_.erase(run);
}

// The report, or an arithmetic fault: the command ends where the fault
// occurred, with what it wrote until then shown, and the fault in its
// message box.
void TForm1::EndSolve()
{
    const std::unique_ptr<SolveWorker> worker = std::move(worker_);
    const std::unique_ptr<Controls> command = std::move(command_);
    working_->end();
    if (worker->end() == SolveEnd::Faulted) {
        command->apply();
        showRun(nullptr);
        emit solveEnded();
        ShowError(worker->records().fault.c_str());
        return;
    }
    EndSolveCommand(*command, edition_, worker->records());
    command->apply();
    showRun(std::make_shared<SolveRecords>(worker->records()));
    emit solveEnded();
}

// Nothing the command wrote shows, so the window is as it was before Solve,
// report included. The solver is asked to stop; until it does, its thread
// runs on, and what it brings is dropped.
void TForm1::CancelSolve()
{
    if (!worker_)
        return;
    worker_->stop();
    stopping_.emplace(run_, std::move(worker_));
    command_.reset();
    working_->end();
    emit solveEnded();
}

} // namespace pivora
