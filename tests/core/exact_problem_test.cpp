// The problem as typed, in rationals: each cell's decimal exactly as written,
// not the 80-bit value it reads as; the defaults written into empty cells
// count as typed.
#include "core/exact_problem.h"

#include "core/edition_texts.h"
#include "core/exact_decimal.h"
#include "core/read_problem.h"
#include "solver/proof/exact_values.h"
#include "tests/core/cell_table_controls.h"

#include <gtest/gtest.h>

namespace pivora {
namespace {

struct DecimalCase {
    const char* text;
    const char* exact;
};

TEST(ExactDecimal, IsTheDecimalAsWritten)
{
    const DecimalCase cases[] = {
        {"0.1", "1/10"}, {"-.5", "-1/2"}, {"2.675", "107/40"}, {"1e-3", "1/1000"}, {"  +12.50E1 ", "125"}, {"1e", "1"},
        {".", "0"},      {"-0", "0"},     {"5.", "5"},         {"0.000", "0"},     {"3E+2", "300"},
    };
    for (const DecimalCase& c : cases)
        EXPECT_EQ(ExactDecimal(c.text), mpq_class(c.exact)) << c.text;
    EXPECT_EQ(ExactDecimal("1e500"), mpq_class("1" + std::string(500, '0')));
    EXPECT_EQ(ExactDecimal("1.7E308"), mpq_class("17" + std::string(307, '0')));
}

// Minimise 0.1 x1 subject to x1 + 0.3333 x2 >= .3 and x2 <= 2, the second
// relation and the objective's second cell left empty.
TEST(ExactProblem, TakesEachCellAsTypedAndTheDefaultsWritten)
{
    CellTableControls controls;
    controls.Maximum = false;
    controls.NB.setCell(1, 1, "1");
    controls.NB.setCell(2, 1, "0.3333");
    controls.NB.setCell(3, 1, ">=");
    controls.NB.setCell(4, 1, ".3");
    controls.NB.setCell(2, 2, "1");
    controls.NB.setCell(4, 2, "2");
    controls.ZF.setCell(1, 1, "0.1");
    SolveRecords records;
    records.n = 2;
    records.m = 2;
    ASSERT_TRUE(ReadProblem(controls, TextsOf(Edition::English), '.', records));

    const RationalProblem d = ExactProblemOf(records);
    EXPECT_EQ(d.m, 2);
    EXPECT_EQ(d.n, 2);
    EXPECT_EQ(d.a, (Matrix{{1, mpq_class(3333, 10000)}, {0, 1}}));
    EXPECT_EQ(d.b, (Vector{mpq_class(3, 10), 2}));
    EXPECT_EQ(d.relation, (std::vector<int>{1, -1}));
    EXPECT_EQ(d.c, (Vector{mpq_class(1, 10), 0}));
    EXPECT_EQ(d.constant, 0);
    EXPECT_FALSE(d.maximize);

    // Records not read from cells: the exact values of their 80-bit numbers.
    records.typed.clear();
    const RationalProblem rounded = ExactProblemOf(records);
    EXPECT_NE(rounded.c[0], mpq_class(1, 10));
    EXPECT_EQ(rounded.c[0], ExactValue(records.P[2][0]));
}

} // namespace
} // namespace pivora
