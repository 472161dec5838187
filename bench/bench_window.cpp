// The window's timings on the offscreen platform: from creating the window to
// its first paint, and one Solve click from press to the report painted (the
// solver on its own thread, its outcome taken in by the event loop), on the
// largest problem with the most solutions.
#include "window/application.h"
#include "window/cell_grid.h"
#include "window/form1.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace pivora {
namespace {

// Notes a paint of the widget it watches.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

void BM_StartupToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>(Edition::English);
        PaintWatch watch;
        form->installEventFilter(&watch);
        form->show();
        while (!watch.painted)
            QCoreApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond);

// n = m = 50. Maximise x1 with x1 <= 1; x2 and x3 (objective 0) are held by
// the 49 tangents 2t x2 + x3 <= 2500 + t^2 (t = 1..49) of a parabola, a polygon
// with 51 corners that the walk over alternative optima follows until it has
// 50 solutions. x4..x50 cost 1 each and stand in every row.
void EnterLargestProblem(TForm1& form)
{
    auto* nb = form.findChild<CellGrid*>("NB");
    auto* zf = form.findChild<CellGrid*>("ZF");
    form.findChild<QSpinBox*>("NVars")->stepBy(48);
    form.findChild<QSpinBox*>("NCons")->stepBy(48);
    for (int row = 1; row <= 50; ++row) {
        const int t = row - 1;
        nb->setCell(1, row, row == 1 ? "1" : "0");
        nb->setCell(2, row, row == 1 ? "0" : QString::number(2 * t));
        nb->setCell(3, row, row == 1 ? "0" : "1");
        for (int col = 4; col <= 50; ++col)
            nb->setCell(col, row, "1");
        nb->setCell(51, row, "<=");
        nb->setCell(52, row, row == 1 ? "1" : QString::number(2500 + t * t));
    }
    zf->setCell(1, 1, "1");
    zf->setCell(2, 1, "0");
    zf->setCell(3, 1, "0");
    for (int col = 4; col <= 50; ++col)
        zf->setCell(col, 1, "-1");
}

void BM_SolveClick50x50(benchmark::State& state)
{
    TForm1 form(Edition::English);
    form.show();
    QCoreApplication::processEvents();
    EnterLargestProblem(form);
    auto* solve = form.findChild<QPushButton*>("Solve");
    auto* sol = form.findChild<QPlainTextEdit*>("Sol");
    QCoreApplication::processEvents();
    PaintWatch watch;
    sol->viewport()->installEventFilter(&watch);

    for (auto _ : state) {
        watch.painted = false;
        solve->click();
        while (form.solving() || !watch.painted)
            QCoreApplication::processEvents();
    }

    if (!sol->toPlainText().startsWith("50  SOLUTIONS:"))
        state.SkipWithError("the problem did not give 50 solutions");
    state.counters["report_lines"] = sol->blockCount();
}
BENCHMARK(BM_SolveClick50x50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pivora

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pivora::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
