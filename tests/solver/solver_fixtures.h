// Small linear programs for the solver tests: a readable way to state them,
// a run that records everything, and exact comparison of long doubles.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver/simplex.h"
#include "solver/solve.h"
#include "tests/solver/linear_program.h"

namespace pivora::testing {

// Marks table cells the solver must not write.
inline constexpr Extended Untouched = 12345.75L;

// A Solve's outcome written into records the way RunSimplex writes them,
// with its trace and certificate.
struct RunRecord {
    int NSol = 99;
    TSolutions S;
    Trace trace;
    Certificate certificate;

    RunRecord()
    {
        for (auto& row : S) {
            row.fill(Untouched);
        }
    }

    // Quantities 0..n+m of solution k.
    std::vector<Extended> Column(int k, int quantities) const
    {
        std::vector<Extended> column;
        for (int q = 0; q < quantities; ++q) {
            column.push_back(S[q][k - 1]);
        }
        return column;
    }

    bool TableUntouched() const { return OnlyRecordedCellsWritten(0); }

    // The run may write quantities 0..quantities-1 of solutions 1..NSol+1
    // (a dropped repeat may sit in NSol+1), and nothing for NSol 0 or -1.
    ::testing::AssertionResult OnlyRecordedCellsWritten(int quantities) const
    {
        const int columns = NSol > 0 ? std::min(NSol + 1, 50) : 0;
        for (int q = 0; q < 101; ++q) {
            for (int k = 1; k <= 50; ++k) {
                if ((q >= quantities || k > columns) && S[q][k - 1] != Untouched) {
                    return ::testing::AssertionFailure() << "quantity " << q << " of solution " << k << " written";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
};

// TSolutions is 80 kB: keep records and outcomes on the heap.
template <class Run>
std::unique_ptr<RunRecord> Record(const LinearProgram& lp, Run run)
{
    auto record = std::make_unique<RunRecord>();
    const TProblem P = lp.Matrix();
    const Problem problem(P, lp.m(), lp.n());
    auto outcome = std::make_unique<Outcome>();
    run(problem, *outcome, record->trace);
    WriteRecords(*outcome, problem, record->S, record->NSol);
    record->certificate = outcome->certificate;
    return record;
}

// The whole Solve.
inline std::unique_ptr<RunRecord> Solve(const LinearProgram& lp, int backstopSteps = CyclingBackstopSteps)
{
    Settings settings;
    settings.backstopSteps = backstopSteps;
    return Record(
        lp, [&](const Problem& P, Outcome& outcome, Trace& trace) { pivora::Solve(P, outcome, trace, settings); });
}

// The largest-coefficient rule alone, its outcome neither checked nor
// replaced.
inline std::unique_ptr<RunRecord> SolveByTheRule(const LinearProgram& lp)
{
    return Record(lp, [](const Problem& P, Outcome& outcome, Trace& trace) { SolveByTheRuleAlone(P, outcome, trace); });
}

inline std::string Text(Extended v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", v);
    return buffer;
}

inline std::string Text(const std::vector<Extended>& values)
{
    std::string text;
    for (Extended v : values) {
        text += (text.empty() ? "" : ", ") + Text(v);
    }
    return text;
}

// Compares the 80 value bits; the 6 bytes that pad a long double to 16 carry
// nothing and may differ between copies.
inline bool SameBits(const Extended& a, const Extended& b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// Every entry of two TProblem or TSolutions tables, bit for bit.
template <class Table>
bool SameBits(const Table& a, const Table& b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < a[i].size(); ++j) {
            if (!SameBits(a[i][j], b[i][j])) {
                return false;
            }
        }
    }
    return true;
}

// Exact comparison: for non-zero values == is equality of all 80 bits; zeros
// of either sign count as equal (the report cannot tell them apart).
inline ::testing::AssertionResult SameValues(const std::vector<Extended>& actual, const std::vector<Extended>& expected)
{
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "actual   " << Text(actual) << "\nexpected " << Text(expected);
}

// An exchange step by its place in the tableau.
struct StepAt {
    RunPhase phase;
    int row;
    int column;

    bool operator==(const StepAt&) const = default;
};

// The first exchange steps of the rule that the trace keeps.
inline std::vector<StepAt> RuleSteps(const Trace& trace)
{
    std::vector<StepAt> steps;
    for (int k = 0; k < trace.rule.kept; ++k) {
        const ExchangeStep& step = trace.rule.first[k];
        steps.push_back({step.phase, step.row, step.column});
    }
    return steps;
}

inline std::string Text(const std::vector<StepAt>& steps)
{
    static const char* const names[] = {"E", "1", "2", "W"};
    std::string text;
    for (const StepAt& e : steps) {
        text += std::string(names[e.phase]) + "(" + std::to_string(e.row) + "," + std::to_string(e.column) + ") ";
    }
    return text;
}

} // namespace pivora::testing
