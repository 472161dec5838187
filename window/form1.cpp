#include "window/form1.h"

#include "core/edition_texts.h"
#include "core/grid_layout.h"
#include "core/solve_command.h"
#include "window/cell_grid.h"
#include "window/count_box.h"
#include "window/digits_box.h"
#include "window/edition_icon.h"
#include "window/report_area.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <algorithm>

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

// A wait cursor while the command runs, gone again however it ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// ------------------------------------------------------------ the adapter

// What the Solve command needs of the window, served by its controls. The
// command clears the report area first; the lines it then writes are
// gathered and shown in one piece when it gives the report area the focus or
// ends, also by an error. Shown line by line, each long line would be laid
// out in full at once, which costs more than solving.
class TForm1::Controls final : public SolveControls {
public:
    explicit Controls(TForm1& form) : form_(form) {}
    ~Controls() override { showReport(); }
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    int variables() const override { return form_.NVars->value(); }
    int constraints() const override { return form_.NCons->value(); }
    int digits() const override { return form_.Digits->digits(); }
    bool maximumSelected() const override { return form_.Maximum->isChecked(); }
    bool detailsTicked() const override { return form_.Details->isChecked(); }

    std::string cell(Grid grid, int col, int row) const override { return gridOf(grid).cells().cell(col, row); }
    void setCell(Grid grid, int col, int row, const std::string& text) override
    {
        gridOf(grid).setCell(col, row, QString::fromStdString(text));
    }

    void clearReport() override
    {
        pending_.clear();
        form_.Sol->clearLines();
    }
    void appendReportLine(const std::string& line) override { pending_.append(QString::fromStdString(line)); }
    void deleteFirstReportLine() override
    {
        if (!pending_.isEmpty())
            pending_.removeFirst();
    }
    void focusReport() override
    {
        showReport();
        form_.Sol->setFocus();
    }
    void showMarkedCell(Grid grid, int col, int row) override { gridOf(grid).scrollToCell(col, row); }

private:
    CellGrid& gridOf(Grid grid) const { return grid == Grid::Constraints ? *form_.NB : *form_.ZF; }
    void showReport()
    {
        form_.Sol->appendLines(pending_);
        pending_.clear();
    }

    TForm1& form_;
    QStringList pending_; // appended lines not yet shown
};

// Both grids' cell tables as a double-click found them.
struct TForm1::ClearedInput {
    CellTable constraints;
    CellTable objective;
};

// ------------------------------------------------------------ construction

// The window cannot be resized, so it asks for no maximise button.
TForm1::TForm1(Edition edition, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      edition_(edition)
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
    addGridMenus();
    NVars->setFocus();
}

TForm1::~TForm1() = default;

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
}

// Ctrl+Return (or Ctrl+Enter) solves from anywhere in the window; Return and
// Enter press the Solve button when it has the focus, as Space does.
void TForm1::addShortcuts()
{
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter})
        connect(new QShortcut(keys, this), &QShortcut::activated, Solve, &QPushButton::click);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* press = new QShortcut(key, Solve);
        press->setContext(Qt::WidgetShortcut);
        connect(press, &QShortcut::activated, Solve, &QPushButton::click);
    }
}

// A right-click on a grid offers its shown cells to copy and, after a
// double-click cleared the grids, to undo that once.
void TForm1::addGridMenus()
{
    const EditionTexts& texts = TextsOf(edition_);
    undoClearing_ = new QAction(Text(texts.undoClearing), this);
    undoClearing_->setEnabled(false);
    connect(undoClearing_, &QAction::triggered, this, &TForm1::UndoClearing);
    for (CellGrid* grid : {NB, ZF}) {
        auto* copy = new QAction(Text(texts.copyAllCells), grid);
        connect(copy, &QAction::triggered, grid, &CellGrid::copyShownCells);
        grid->addAction(copy);
        grid->addAction(undoClearing_);
    }
}

// The tables go back as the double-click found them. The layout has not
// changed since (that would have dropped the undo), so every text lands in
// its place.
void TForm1::UndoClearing()
{
    if (!cleared_)
        return;
    NB->changeCells([this](CellTable& cells) { cells = cleared_->constraints; });
    ZF->changeCells([this](CellTable& cells) { cells = cleared_->objective; });
    forgetClearing();
}

void TForm1::forgetClearing()
{
    cleared_.reset();
    undoClearing_->setEnabled(false);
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
    forgetClearing();
    NB->setCurrentCell(1, 1);
    ZF->setCurrentCell(1, 1);
    const int n = NVars->value();
    const int shown = NB->shownColumns();
    if (n + 3 < shown)
        NB->changeCells([shown](CellTable& cells) { RotateLastColumnsLeft(cells, shown); });
    NB->setShownColumns(n + 3);
    ZF->setShownColumns(n + 1);
    if (n + 3 > shown)
        NB->changeCells([n](CellTable& cells) { RotateLastColumnsRight(cells, n + 3); });
    FormActivate(this);
}

// A removed constraint's row is only hidden and shows again as it was.
void TForm1::NConsChange(QObject*)
{
    forgetClearing();
    NB->setCurrentCell(1, 1);
    ZF->setCurrentCell(1, 1);
    NB->setShownRows(NCons->value() + 1);
    FormActivate(this);
}

void TForm1::TabDblClick(QObject*)
{
    cleared_ = std::make_unique<ClearedInput>(ClearedInput{NB->cells(), ZF->cells()});
    undoClearing_->setEnabled(true);
    NB->changeCells(ClearConstraintInputs);
    ZF->changeCells(ClearObjectiveInputs);
    Sol->clearLines();
    FormActivate(this);
}

void TForm1::SolDblClick(QObject*)
{
    Sol->clearLines();
}

void TForm1::SolveClick(QObject*)
{
    const WaitCursor waiting;
    Controls controls(*this);
    RunSolveCommand(controls, edition_);
}

} // namespace pivora
