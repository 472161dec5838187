// The regression table: one small file in tests/cli/regressions for each
// fault found in pivora-solve, named after it, its first line saying what it
// must give:
//   expect: optimal OBJECTIVE [NAME=X] [NAME.MEMBER=VALUE] ..
//   expect: infeasible | unbounded
//   expect: refused TEXT            (exit 2, TEXT in the message)
// and, on the second line, what it must warn of, if anything:
//   warns: TEXT
// MEMBER is slack, reduced_cost or shadow_price, as the JSON names them;
// NAME as a JSON reader reads it back.
// Every file that solves must give valid JSON, whatever bytes its names hold.
#include "tests/cli/run_pivora_solve.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace pivora {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& file)
{
    std::string quoted = "'";
    quoted += file.string();
    quoted += '\'';
    return quoted;
}

// What line number `line` (1 or 2) says after `key`; empty if it says nothing.
std::string Said(const fs::path& file, int line, const std::string& key)
{
    std::ifstream stream(file);
    std::string text;
    for (int k = 0; k < line; ++k)
        std::getline(stream, text);
    const size_t at = text.find(key);
    return at == std::string::npos ? "" : text.substr(at + key.size());
}

// The first line's words after "expect:".
std::vector<std::string> Expectation(const fs::path& file)
{
    std::istringstream words(Said(file, 1, "expect: "));
    std::vector<std::string> expected;
    for (std::string word; words >> word;)
        expected.push_back(word);
    return expected;
}

std::vector<fs::path> Files()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(PIVORA_REGRESSIONS))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class Regressions : public testing::TestWithParam<fs::path> {};

void ExpectNear(double value, double expected, const std::string& what)
{
    EXPECT_NEAR(value, expected, 1e-12 * std::fabs(expected)) << what;
}

// NAME=X checks x[NAME]; NAME.MEMBER=VALUE checks MEMBER[NAME] of solution 1.
void ExpectFigure(const nlohmann::json& solution, const std::string& check)
{
    const size_t equals = check.find('=');
    ASSERT_NE(equals, std::string::npos) << check;
    const std::string target = check.substr(0, equals);
    const double expected = std::strtod(check.c_str() + equals + 1, nullptr);
    const size_t dot = target.rfind('.');
    const std::string member = dot == std::string::npos ? "x" : target.substr(dot + 1);
    const std::string name = dot == std::string::npos ? target : target.substr(0, dot);
    ASSERT_TRUE(solution.at(member).contains(name)) << check << " in " << solution.dump();
    ExpectNear(solution.at(member).at(name).get<double>(), expected, check);
}

TEST_P(Regressions, GiveTheirVerdictAndOptimum)
{
    const fs::path file = GetParam();
    const std::vector<std::string> expected = Expectation(file);
    ASSERT_FALSE(expected.empty()) << file << " says nothing it must give";
    const Result json = Solve("--relax --json " + Quoted(file));
    if (expected[0] == "refused") {
        std::string text;
        for (size_t k = 1; k < expected.size(); ++k) {
            if (k > 1)
                text += ' ';
            text += expected[k];
        }
        const Result plain = Solve(Quoted(file));
        EXPECT_EQ(plain.exit, 2) << plain.err;
        EXPECT_EQ(plain.out, "");
        EXPECT_NE(plain.err.find(text), std::string::npos) << plain.err;
        return;
    }
    ASSERT_EQ(json.exit, 0) << json.err;
    const std::string warning = Said(file, 2, "warns: ");
    if (!warning.empty()) {
        EXPECT_NE(json.err.find(warning), std::string::npos) << json.err;
    }
    const nlohmann::json result = nlohmann::json::parse(json.out, nullptr, false);
    ASSERT_FALSE(result.is_discarded()) << "not valid JSON: " << json.out;
    ASSERT_EQ(result.value("status", ""), expected[0]);
    if (expected[0] == "optimal") {
        ASSERT_GE(expected.size(), 2u);
        ExpectNear(result.at("objective").get<double>(), std::strtod(expected[1].c_str(), nullptr), "objective");
        for (size_t k = 2; k < expected.size(); ++k)
            ExpectFigure(result.at("solutions").at(0), expected[k]);
    }
    EXPECT_EQ(Solve("--relax " + Quoted(file)).exit, 0);
}

INSTANTIATE_TEST_SUITE_P(TinyFiles, Regressions, testing::ValuesIn(Files()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             std::string name = info.param.filename().string();
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
} // namespace pivora
