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

#include "solver/run_statistics.h"
#include "solver/simplex.h"
#include "tests/solver/linear_program.h"

namespace pivora::testing {

// Marks table cells the solver must not write.
inline constexpr Extended Untouched = 12345.75L;

struct RunRecord {
    int NSol = 99;
    TSolutions S;
    RunStatistics statistics;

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

// TSolutions is 80 kB: keep records on the heap.
inline std::unique_ptr<RunRecord> Solve(const LinearProgram& lp, int backstopSteps = CyclingBackstopSteps,
                                        CheckMode mode = CheckMode::Checked)
{
    auto record = std::make_unique<RunRecord>();
    const TProblem P = lp.Matrix();
    const int m = lp.m();
    const int n = lp.n();
    RunSimplexWithStatistics(P, m, n, record->S, record->NSol, record->statistics, backstopSteps, mode);
    return record;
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

inline std::vector<Exchange> Trace(const RunStatistics& statistics)
{
    return {statistics.trace, statistics.trace + statistics.traced};
}

inline std::string Text(const std::vector<Exchange>& exchanges)
{
    static const char* const names[] = {"E", "1", "2", "W"};
    std::string text;
    for (const Exchange& e : exchanges) {
        text += std::string(names[e.phase]) + "(" + std::to_string(e.row) + "," + std::to_string(e.column) + ") ";
    }
    return text;
}

} // namespace pivora::testing
