// The Solve command's solver on a thread of its own: the window repaints and
// refuses input while it runs, shows Cancel after a moment, and Cancel or
// Escape leaves it exactly as it was before Solve. The solver's thread
// solves with the solver's own floating-point settings, and closing the
// window stops the run and waits for it.
#include "window/form1.h"

#include "form_driver.h"
#include "qstring_printer.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fpu_control.h>
#include <mutex>
#include <xmmintrin.h>

namespace pivora {
namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Stands in for the solver's run: it waits until the test opens the gate,
// or until the window asks it to stop, as the solver will between its
// steps; then it solves as the window would, or reports the stop.
class Gate {
public:
    SolveStage stage()
    {
        return [this](SolveRecords& records, const std::atomic<bool>& stop) {
            {
                std::unique_lock lock(mutex_);
                entered_ = true;
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (!open_ && !stop.load() && std::chrono::steady_clock::now() < deadline)
                    opened_.wait_for(lock, std::chrono::milliseconds(1));
                sawStop_ = stop.load();
                timedOut_ = !open_ && !sawStop_;
            }
            return sawStop_ ? SolveEnd::Stopped : SolveUnlessStopped(records, stop);
        };
    }

    void open()
    {
        const std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    bool entered()
    {
        const std::lock_guard lock(mutex_);
        return entered_;
    }
    bool sawStop()
    {
        const std::lock_guard lock(mutex_);
        return sawStop_;
    }
    bool timedOut()
    {
        const std::lock_guard lock(mutex_);
        return timedOut_;
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    bool entered_ = false;
    bool sawStop_ = false;
    bool timedOut_ = false;
};

// Everything a user sees of the window that a Solve could change.
struct Look {
    std::vector<QString> constraints; // every cell, headers included
    std::vector<QString> objective;
    QString report;
    QWidget* focus;
    std::pair<int, int> constraintsCurrent;
    std::pair<int, int> objectiveCurrent;
    QString editorText;
    int caret;
    bool operator==(const Look&) const = default;
};

Look LookOf(const FormDriver& f)
{
    const auto all = [](const CellGrid* grid) {
        std::vector<QString> cells;
        for (int row = 0; row <= 50; ++row)
            for (int col = 0; col <= 52; ++col)
                cells.push_back(grid->cell(col, row));
        return cells;
    };
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return {all(f.NB()),
            all(f.ZF()),
            f.Sol()->toPlainText(),
            QApplication::focusWidget(),
            {f.NB()->currentColumn(), f.NB()->currentRow()},
            {f.ZF()->currentColumn(), f.ZF()->currentRow()},
            editor ? editor->text() : QString(),
            editor ? editor->cursorPosition() : -1};
}

class SolvingTest : public ::testing::TestWithParam<Edition> {
protected:
    bool german() const { return GetParam() == Edition::German; }
};

INSTANTIATE_TEST_SUITE_P(Editions, SolvingTest, ::testing::Values(Edition::German, Edition::English),
                         [](const auto& info) { return info.param == Edition::German ? "German" : "English"; });

// max x1 + x2 with x1 + x2 <= 4, typed with empty cells that the command
// fills with defaults, an earlier report, and the caret in a cell.
void TypeProblem(FormDriver& f)
{
    f.type(f.NB(), 1, 1, "1");
    f.type(f.NB(), 2, 1, "1");
    f.type(f.ZF(), 1, 1, "1");
    f.type(f.ZF(), 2, 1, "1");
    f.Sol()->setPlainText("an earlier report");
    f.type(f.NB(), 4, 1, "45");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
}

// While the solver runs, nothing the user does reaches the window; after a
// moment the panel shows, the window repaints; Cancel (the button or
// Escape) leaves the window exactly as it was, report, focus and caret
// included, and the outcome the solver brings later is dropped.
TEST_P(SolvingTest, CancelLeavesTheWindowAsItWasBeforeSolve)
{
    const std::function<void(FormDriver&)> cancels[] = {
        [](FormDriver& f) { // through the window, as the desktop delivers a click
            auto* button = f.control<QPushButton>("Cancel");
            const QPoint at = button->mapTo(f.form.get(), button->rect().center());
            QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, at);
        },
        [](FormDriver&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
    };
    for (const auto& cancel : cancels) {
        Gate gate;
        FormDriver f(GetParam(), gate.stage());
        ASSERT_TRUE(f.active);
        TypeProblem(f);
        const Look before = LookOf(f);
        auto* panel = f.control<QFrame>("Working");

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        ASSERT_TRUE(f.form->solving());
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered(); }, 5000));
        EXPECT_FALSE(panel->isVisible());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

        // Refused: typing, stepping a count, a double-click clearing, Ctrl+Z, a second Solve.
        QTest::keyClicks(QApplication::focusWidget(), "9");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QTest::mouseClick(f.NVars(), Qt::LeftButton);
        QTest::keyClick(f.NVars(), Qt::Key_Up);
        QTest::mouseDClick(f.NB(), Qt::LeftButton, {}, FormDriver::centreOf(f.NB(), 2, 2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(LookOf(f) == before) << "input reached the window";
        EXPECT_EQ(f.NVars()->value(), 2);

        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 5000)) << "no Cancel after a moment";
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        EXPECT_EQ(f.control<QPushButton>("Cancel")->text(), german() ? U("Abbrechen") : U("Cancel"));
        const QImage shown = f.form->grab().toImage(); // drawn while the solver runs
        EXPECT_NE(shown.pixelColor(panel->geometry().center()),
                  shown.pixelColor(f.Sol()->geometry().topLeft() + QPoint(400, 10)));

        cancel(f);
        EXPECT_FALSE(f.form->solving());
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(LookOf(f) == before) << "the window is not as it was";

        gate.open(); // the solver comes back late, with an outcome
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.form->cancelledRuns() == 0; }, 5000));
        EXPECT_TRUE(LookOf(f) == before) << "the late outcome showed";

        f.clickSolve(); // the window solves again as ever
        EXPECT_TRUE(f.Sol()->toPlainText().startsWith(german() ? U("2  LÖSUNGEN:") : U("2  SOLUTIONS:")));
        EXPECT_EQ(f.NB()->cell(3, 1), "<=");
    }
}

// A solver that ends within a moment never shows the panel.
TEST_P(SolvingTest, AQuickSolveShowsNoPanel)
{
    FormDriver f(GetParam());
    ASSERT_TRUE(f.active);
    auto* panel = f.control<QFrame>("Working");
    struct ShowWatch : QObject {
        bool shown = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            shown = shown || event->type() == QEvent::Show;
            return false;
        }
    } watch;
    panel->installEventFilter(&watch);
    f.type(f.NB(), 1, 1, "1");
    f.type(f.ZF(), 1, 1, "1");
    f.clickSolve();
    EXPECT_TRUE(f.Sol()->toPlainText().startsWith(german() ? U("LÖSUNG:") : U("SOLUTION:")));
    EXPECT_FALSE(watch.shown);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

fpu_control_t ControlWord()
{
    fpu_control_t word;
    _FPU_GETCW(word);
    return word;
}

void SetControlWord(fpu_control_t word)
{
    _FPU_SETCW(word);
}

// The window's thread set to 53 bits and upward rounding (x87 and SSE) when
// Solve is pressed: the solver's thread still solves with a 64-bit
// significand and rounding to nearest, as its outcome shows (with 53 bits,
// 10000000000000001 would lose its last 1 and the optimum its value), and
// the window's thread keeps its own settings.
TEST_P(SolvingTest, TheSolversThreadHasTheSolversArithmetic)
{
    struct Seen {
        fpu_control_t x87 = 0;
        unsigned sse = 0;
    } seen;
    FormDriver f(GetParam(), [&seen](SolveRecords& records, const std::atomic<bool>& stop) {
        seen.x87 = ControlWord();
        seen.sse = _mm_getcsr();
        return SolveUnlessStopped(records, stop);
    });
    ASSERT_TRUE(f.active);
    // max x1 - x2 with x1 <= 10000000.3 and x2 >= 10000000
    f.type(f.NB(), 1, 1, "1");
    f.type(f.NB(), 2, 1, "0");
    f.type(f.NB(), 4, 1, "10000000.3");
    f.type(f.NB(), 1, 2, "0");
    f.type(f.NB(), 2, 2, "1");
    f.type(f.NB(), 3, 2, ">=");
    f.type(f.NB(), 4, 2, "10000000");
    f.type(f.ZF(), 1, 1, "1");
    f.type(f.ZF(), 2, 1, "-1");

    const fpu_control_t windowWord = ControlWord();
    const unsigned windowCsr = _mm_getcsr();
    const fpu_control_t other = (windowWord & ~(0x300 | 0xC00)) | _FPU_DOUBLE | _FPU_RC_UP;
    SetControlWord(other);
    _mm_setcsr((windowCsr & ~_MM_ROUND_MASK) | _MM_ROUND_UP);
    f.clickSolve();
    const fpu_control_t windowWordAfter = ControlWord();
    const unsigned windowCsrAfter = _mm_getcsr();
    SetControlWord(windowWord);
    _mm_setcsr(windowCsr);

    EXPECT_EQ(seen.x87 & 0x300, fpu_control_t(_FPU_EXTENDED));
    EXPECT_EQ(seen.x87 & 0xC00, fpu_control_t(_FPU_RC_NEAREST));
    EXPECT_EQ(seen.x87 & 0x3F, fpu_control_t(0x3F)) << "a trap unmasked";
    EXPECT_EQ(seen.sse & _MM_ROUND_MASK, unsigned(_MM_ROUND_NEAREST));
    EXPECT_TRUE(f.Sol()->toPlainText().contains("Zmax = 0.3\n")) << f.Sol()->toPlainText().toStdString();
    EXPECT_EQ(windowWordAfter, other);
    EXPECT_EQ(windowCsrAfter & _MM_ROUND_MASK, unsigned(_MM_ROUND_UP));
}

// Closing the window while the solver runs, or after a Cancel, asks the
// run to stop and waits for its thread: none outlives the window.
TEST_P(SolvingTest, ClosingTheWindowStopsTheRunAndWaitsForIt)
{
    for (const bool cancelFirst : {false, true}) {
        Gate gate;
        {
            FormDriver f(GetParam(), gate.stage());
            ASSERT_TRUE(f.active);
            f.clickCell(f.NB(), 1, 1);
            QTest::mouseClick(f.Solve(), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered(); }, 5000));
            if (cancelFirst)
                f.form->CancelSolve();
            f.form.reset();
        }
        EXPECT_TRUE(gate.sawStop()) << cancelFirst;
        EXPECT_FALSE(gate.timedOut()) << cancelFirst;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace
} // namespace pivora
