// pivora-solve --json --exact on models of every verdict, each certificate
// checked here in rational arithmetic (GMP) against the model as the file
// writes it: an optimum by its values and a dual bound that meets it, no
// solution by Farkas multipliers, unbounded by a feasible point and a ray.
// Some models read otherwise in 80 bits than as written, so that the run's
// own bases prove nothing and the verdict comes from the exact method.
#include "cli/exact_solution.h"
#include "core/model/read_model.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace pivora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

const fs::path& Scratch()
{
    static const struct Folder {
        fs::path path = fs::temp_directory_path() / ("exact_certificate_test_" + std::to_string(getpid()));
        Folder() { fs::create_directories(path); }
        ~Folder() { fs::remove_all(path); }
    } folder;
    return folder.path;
}

std::string SolveOutput(const std::string& arguments)
{
    const fs::path out = Scratch() / "out.json";
    const std::string command = std::string(PIVORA_SOLVE) + " " + arguments + " >" + out.string() + " 2>/dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << arguments;
    return ReadText(out);
}

mpq_class Q(const json& text)
{
    return mpq_class(text.get<std::string>());
}

// The model's numbers as written, by name.
struct Model {
    LpModel lp;

    mpq_class lower(size_t j) const { return ExactOf(lp.columns[j].lower); }
    mpq_class upper(size_t j) const { return ExactOf(lp.columns[j].upper); }
    mpq_class lowerSide(size_t r) const { return SideValue<mpq_class>(lp.rows[r].lower, ExactOf); }
    mpq_class upperSide(size_t r) const { return SideValue<mpq_class>(lp.rows[r].upper, ExactOf); }

    mpq_class activity(size_t r, const json& values) const
    {
        mpq_class sum = 0;
        for (const auto& [j, a] : lp.rows[r].entries)
            sum += ExactOf(a) * Q(values.at(lp.columnName(j)));
        return sum;
    }

    // Every finite side and bound met by x.
    void expectFeasible(const json& x) const
    {
        for (size_t j = 0; j < lp.columns.size(); ++j) {
            const mpq_class v = Q(x.at(lp.columnName(j)));
            if (lp.columns[j].lower.finite()) {
                EXPECT_GE(v, lower(j)) << lp.columnName(j);
            }
            if (lp.columns[j].upper.finite()) {
                EXPECT_LE(v, upper(j)) << lp.columnName(j);
            }
        }
        for (size_t r = 0; r < lp.rows.size(); ++r) {
            const mpq_class a = activity(r, x);
            if (lp.rows[r].lower.finite()) {
                EXPECT_GE(a, lowerSide(r)) << lp.rowName(r);
            }
            if (lp.rows[r].upper.finite()) {
                EXPECT_LE(a, upperSide(r)) << lp.rowName(r);
            }
        }
    }
};

Model ModelOf(const std::string& path, FileFormat format)
{
    ReadOutcome read = ReadModelText(ReadText(path), format, path);
    EXPECT_TRUE(read.ok) << read.error;
    return {std::move(read.model)};
}

// The side (or bound) a multiplier weighs: the upper one for a positive
// multiplier, the lower one for a negative, in a "<=" reading (maximum: the
// optimum is at most the sum; minimum, mirrored: at least).
void ExpectOptimal(const Model& m, const json& exact)
{
    const mpq_class objective = Q(exact.at("objective"));
    ASSERT_FALSE(exact.at("solutions").empty());
    const int sense = m.lp.maximize ? 1 : -1;
    for (const json& s : exact.at("solutions")) {
        const json& x = s.at("x");
        m.expectFeasible(x);
        mpq_class value = ExactOf(m.lp.objectiveConstant);
        for (size_t j = 0; j < m.lp.columns.size(); ++j)
            value += ExactOf(m.lp.columns[j].cost) * Q(x.at(m.lp.columnName(j)));
        EXPECT_EQ(value, objective);

        // reduced_cost = c - A^T shadow_price, and the bound the duals give.
        std::vector<mpq_class> reduced;
        for (const ModelColumn& c : m.lp.columns)
            reduced.push_back(ExactOf(c.cost));
        mpq_class bound = ExactOf(m.lp.objectiveConstant);
        for (size_t r = 0; r < m.lp.rows.size(); ++r) {
            const std::string name = m.lp.rowName(r);
            const mpq_class y = s.at("shadow_price").contains(name) ? Q(s.at("shadow_price").at(name)) : 0;
            for (const auto& [j, a] : m.lp.rows[r].entries)
                reduced[j] -= y * ExactOf(a);
            // A row's slack is its distance to the nearer finite side.
            const mpq_class activity = m.activity(r, x);
            const mpq_class slack = !m.lp.rows[r].upper.finite() ? activity - m.lowerSide(r)
                : !m.lp.rows[r].lower.finite()                   ? m.upperSide(r) - activity
                                               : std::min(m.upperSide(r) - activity, activity - m.lowerSide(r));
            EXPECT_EQ(Q(s.at("slack").at(name)), slack) << name;
            if (y == 0)
                continue;
            const bool upper = sense * y > 0;
            ASSERT_TRUE(upper ? m.lp.rows[r].upper.finite() : m.lp.rows[r].lower.finite()) << name;
            bound += y * (upper ? m.upperSide(r) : m.lowerSide(r));
        }
        for (size_t j = 0; j < m.lp.columns.size(); ++j) {
            const std::string name = m.lp.columnName(j);
            EXPECT_EQ(Q(s.at("reduced_cost").at(name)), reduced[j]) << name;
            if (reduced[j] == 0)
                continue;
            const bool upper = sense * reduced[j] > 0;
            ASSERT_TRUE(upper ? m.lp.columns[j].upper.finite() : m.lp.columns[j].lower.finite()) << name;
            bound += reduced[j] * (upper ? m.upper(j) : m.lower(j));
        }
        EXPECT_EQ(bound, objective) << "the duals bound the objective at the optimum";
    }
}

// y.A + z = 0 and the weighed sides and bounds sum below 0.
void ExpectFarkas(const Model& m, const json& farkas)
{
    std::vector<mpq_class> combined;
    mpq_class total = 0;
    for (size_t j = 0; j < m.lp.columns.size(); ++j) {
        const mpq_class z = Q(farkas.at("columns").at(m.lp.columnName(j)));
        combined.push_back(z);
        if (z != 0) {
            ASSERT_TRUE(z > 0 ? m.lp.columns[j].upper.finite() : m.lp.columns[j].lower.finite());
            total += z * (z > 0 ? m.upper(j) : m.lower(j));
        }
    }
    for (size_t r = 0; r < m.lp.rows.size(); ++r) {
        const mpq_class y = Q(farkas.at("rows").at(m.lp.rowName(r)));
        for (const auto& [j, a] : m.lp.rows[r].entries)
            combined[j] += y * ExactOf(a);
        if (y != 0) {
            ASSERT_TRUE(y > 0 ? m.lp.rows[r].upper.finite() : m.lp.rows[r].lower.finite());
            total += y * (y > 0 ? m.upperSide(r) : m.lowerSide(r));
        }
    }
    for (const mpq_class& c : combined)
        EXPECT_EQ(c, 0);
    EXPECT_LT(total, 0);
}

// x feasible; along d every finite side and bound holds for ever and the
// objective improves.
void ExpectRay(const Model& m, const json& exact)
{
    const json& x = exact.at("x");
    const json& d = exact.at("ray");
    m.expectFeasible(x);
    mpq_class gain = 0;
    for (size_t j = 0; j < m.lp.columns.size(); ++j) {
        const mpq_class step = Q(d.at(m.lp.columnName(j)));
        if (m.lp.columns[j].lower.finite()) {
            EXPECT_GE(step, 0);
        }
        if (m.lp.columns[j].upper.finite()) {
            EXPECT_LE(step, 0);
        }
        gain += ExactOf(m.lp.columns[j].cost) * step;
    }
    for (size_t r = 0; r < m.lp.rows.size(); ++r) {
        const mpq_class step = m.activity(r, d);
        if (m.lp.rows[r].lower.finite()) {
            EXPECT_GE(step, 0);
        }
        if (m.lp.rows[r].upper.finite()) {
            EXPECT_LE(step, 0);
        }
    }
    EXPECT_TRUE(m.lp.maximize ? gain > 0 : gain < 0);
}

struct CertificateCase {
    const char* name;
    std::string file;    // a data file, or one the test writes
    std::string content; // empty: the data file as it is
    const char* options;
    const char* status;         // the exact verdict
    const char* firstExactLine; // of the text report's proof
};

void PrintTo(const CertificateCase& c, std::ostream* os)
{
    *os << c.name;
}

class Certificates : public testing::TestWithParam<CertificateCase> {};

TEST_P(Certificates, HoldAgainstTheModelAsWritten)
{
    const CertificateCase& c = GetParam();
    fs::path path = c.file;
    if (!c.content.empty()) {
        path = Scratch() / c.file;
        std::ofstream(path, std::ios::binary) << c.content;
    }
    const FileFormat format = path.extension() == ".lp" ? FileFormat::CplexLp : FileFormat::Mps;
    const Model m = ModelOf(path.string(), format);
    const json result = json::parse(SolveOutput(std::string(c.options) + " --json --exact " + path.string()));
    ASSERT_TRUE(result.contains("exact")) << result.dump();
    const json& exact = result.at("exact");
    const std::string status = exact.value("status", result.at("status").get<std::string>());
    EXPECT_EQ(status, c.status);
    if (status == "optimal")
        ExpectOptimal(m, exact);
    else if (status == "infeasible")
        ExpectFarkas(m, exact.at("farkas"));
    else
        ExpectRay(m, exact);

    // The text report says the same, readably.
    const std::string text = SolveOutput(std::string(c.options) + " --exact " + path.string());
    EXPECT_NE(text.find(c.firstExactLine), std::string::npos) << text;
}

const std::string Data = PIVORA_TEST_DATA;

// Ranged rows (two solver rows with the same terms) once let the 80-bit run
// end on a feasible point off its constraints, whose objective lay 2.5 above
// the optimum its own prices proved: the check held the gap to the scale of
// the prices' terms (2.7e6), not to the values'. Its optimum now agrees with
// the exact one as closely as the bases it rests on give it.
TEST(RangedRows, OptimumAgreesWithTheExactOne)
{
    for (const char* file : {"/range_pair_a.mps", "/range_pair_b.mps"}) {
        const json result = json::parse(SolveOutput("--json --exact " + Data + file));
        const double optimum = result.at("objective").get<double>();
        const double exact = Q(result.at("exact").at("objective")).get_d();
        EXPECT_NEAR(optimum, exact, 1e-6 * std::fabs(exact)) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ExactVerdicts, Certificates,
    testing::Values(
        CertificateCase{"Fraction", Data + "/fraction.lp", "", "", "optimal", "Proven optimal in rational arithmetic."},
        CertificateCase{"EveryBound", Data + "/every_bound.mps", "", "", "optimal", "Proven optimal"},
        CertificateCase{"Afiro", Data + "/afiro.mps", "", "", "optimal", "Proven optimal"},
        CertificateCase{"P0033Relaxed", Data + "/p0033.mps", "", "--relax", "optimal", "Proven optimal"},
        CertificateCase{"Galenet", Data + "/galenet.mps", "", "", "infeasible", "Proven infeasible in rational"},
        CertificateCase{"Unbounded", Data + "/unbounded.lp", "", "", "unbounded", "Proven unbounded in rational"},
        // Bounds take part in the proof: x <= 2 and y <= 1 against x + y >= 4.
        CertificateCase{"InfeasibleByBounds", "bounds.lp",
                        "Minimize\n obj: x + y\nSubject To\n c1: x + y >= 4\nBounds\n x <= 2\n -3 <= y <= 1\nEnd\n", "",
                        "infeasible", "Columns:  x = 1   y = 1"},
        CertificateCase{"InfeasibleRange", "range.lp",
                        "Maximize\n obj: x\nSubject To\n r1: 2 <= x - y <= 3\n r2: x + y <= 1\n r3: y >= 0.5\nEnd\n",
                        "", "infeasible", "Proven infeasible in rational"},
        CertificateCase{"UnboundedFreeAndMirrored", "free.mps",
                        "NAME F\nROWS\n N obj\n G c1\nCOLUMNS\n x obj -1 c1 1\n y obj 1 c1 -1\nRHS\n rhs c1 -2\n"
                        "BOUNDS\n FR bnd x\n MI bnd y\n UP bnd y 3\nENDATA\n",
                        "", "unbounded", "Ray:"},
        // 0.30000000000000000000001 and 0.3 are one 80-bit number: the run
        // finds x = 0.3, the decimals have no solution.
        CertificateCase{"InfeasibleOnlyAsWritten", "tie.lp",
                        "Minimize\n obj: x\nSubject To\n c1: x <= 0.3\n c2: x >= 0.30000000000000000000001\nEnd\n", "",
                        "infeasible", "The 80-bit solve ended otherwise: an optimum"},
        // 1.0000000000000000000001 y reads as y in 80 bits: optimum 0 there,
        // unbounded as written.
        CertificateCase{"UnboundedOnlyAsWritten", "slope.lp",
                        "Maximize\n obj: x - y\nSubject To\n c1: x - 1.0000000000000000000001 y <= 0\nEnd\n", "",
                        "unbounded", "Solved again in rational arithmetic"},
        // A ranged row (two solver rows with the same terms) on which the
        // 80-bit solve reports an optimum off the true one.
        CertificateCase{"RangePairA", Data + "/range_pair_a.mps", "", "", "optimal", "Proven optimal"},
        CertificateCase{"RangePairB", Data + "/range_pair_b.mps", "", "", "optimal", "Proven optimal"},
        // 1.00000000000000000000001 y reads as y in 80 bits: two optima
        // there, as written only the first.
        CertificateCase{"SecondSolutionNotOptimalAsWritten", "tie2.lp",
                        "Maximize\n obj: x + y\nSubject To\n c1: x + 1.00000000000000000000001 y <= 1\nEnd\n", "",
                        "optimal", "Left out as not optimal for the file's decimals, the 80-bit solve's solution 2."},
        // c2 and c1 are one row in 80 bits; the run's basis rests on c2,
        // which as written lies above c1.
        CertificateCase{"OptimumOnlyAfterSolvingAgain", "again.lp",
                        "Maximize\n obj: x\nSubject To\n c2: x <= 0.30000000000000000000001\n c1: x <= 0.3\nEnd\n", "",
                        "optimal", "Solved again in rational arithmetic"}),
    [](const testing::TestParamInfo<CertificateCase>& info) { return info.param.name; });

// Crossed bounds prove no solution by themselves, named in the JSON.
TEST(ExactVerdicts, CrossedBoundsAreTheirOwnProof)
{
    const fs::path path = Scratch() / "crossed.lp";
    std::ofstream(path) << "Minimize\n obj: x\nSubject To\n c1: x + y <= 4\nBounds\n 3 <= x <= 2.5\nEnd\n";
    const json result = json::parse(SolveOutput("--json --exact " + path.string()));
    EXPECT_EQ(result.at("status"), "infeasible");
    EXPECT_EQ(result.at("exact").at("crossed").at("columns").at("x").at("lower"), "3");
    EXPECT_EQ(result.at("exact").at("crossed").at("columns").at("x").at("upper"), "5/2");
    EXPECT_NE(SolveOutput("--exact " + path.string())
                  .find("Proven infeasible: column x has its lower bound 3 above its upper 5/2."),
              std::string::npos);
}

} // namespace
} // namespace pivora
