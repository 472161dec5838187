// Our readers against GLPK's on the public files and on texts with every
// kind of section entry: the same columns, rows, bounds, sides and entries,
// as far as a double holds them (GLPK reads through one). GLPK keeps a
// further N row as a free row; we leave it out.
#include "core/model/read_model.h"

#include <glpk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace pivora {
namespace {

namespace fs = std::filesystem;

// Reads each model file twice, with ReadModelText and with GLPK, and compares the results number
// by number. ReadWithGlpk copies GLPK's problem into the plain structs below, so GLPK can be
// released before the comparison starts. ExpectSameModel then walks columns and rows by index,
// which means both readers must also agree on their order. This hook returns nonzero, which tells
// GLPK not to print its messages.
int Quiet(void*, const char*)
{
    return 1;
}

// A side without a limit is held as plus or minus infinity.
struct Side {
    double lower;
    double upper;
};

struct GlpkColumn {
    std::string name;
    double cost;
    Side bounds;
};

struct GlpkRow {
    std::string name;
    Side sides;
    // Keyed by the column index counted from 0, as in LpModel, not from 1 as GLPK counts.
    std::map<int, double> entries;
};

struct GlpkModel {
    bool ok = false;
    bool maximize = false;
    double constant = 0;
    std::vector<GlpkColumn> columns;
    std::vector<GlpkRow> rows; // free rows left out
};

Side BoundsOf(int type, double lb, double ub)
{
    const double inf = INFINITY;
    // The type decides which of the two values mean anything: for a missing bound GLPK returns a
    // placeholder number, not an infinity. The default covers double-bounded and fixed, where both
    // values are valid.
    switch (type) {
    case GLP_FR:
        return {-inf, inf};
    case GLP_LO:
        return {lb, inf};
    case GLP_UP:
        return {-inf, ub};
    default:
        return {lb, ub};
    }
}

GlpkModel ReadWithGlpk(const std::string& path, FileFormat format)
{
    // Set on each call because glp_free_env at the end discards the environment that holds the
    // hook.
    glp_term_hook(Quiet, nullptr);
    glp_prob* p = glp_create_prob();
    int status = 1;
    if (format == FileFormat::CplexLp) {
        status = glp_read_lp(p, nullptr, path.c_str());
    } else {
        // FileFormat::Mps leaves open which MPS form the file has, so free format is tried first
        // and fixed format only if that fails. The second read clears what the first left in the
        // problem.
        status = glp_read_mps(p, GLP_MPS_FILE, nullptr, path.c_str());
        if (status != 0)
            status = glp_read_mps(p, GLP_MPS_DECK, nullptr, path.c_str());
    }
    GlpkModel m;
    m.ok = status == 0;
    m.maximize = glp_get_obj_dir(p) == GLP_MAX;
    // Index 0 is GLPK's constant term of the objective; the columns start at 1.
    m.constant = glp_get_obj_coef(p, 0);
    for (int j = 1; j <= glp_get_num_cols(p); ++j) {
        m.columns.push_back({glp_get_col_name(p, j), glp_get_obj_coef(p, j),
                             BoundsOf(glp_get_col_type(p, j), glp_get_col_lb(p, j), glp_get_col_ub(p, j))});
    }
    // One element more than there are columns, because glp_get_mat_row fills its arrays from index
    // 1 and a row may have an entry in each column.
    std::vector<int> index(glp_get_num_cols(p) + 1);
    std::vector<double> value(glp_get_num_cols(p) + 1);
    for (int i = 1; i <= glp_get_num_rows(p); ++i) {
        if (glp_get_row_type(p, i) == GLP_FR)
            continue;
        // A row without a name gives a null pointer, from which a std::string must not be built.
        GlpkRow row{glp_get_row_name(p, i) ? glp_get_row_name(p, i) : "",
                    BoundsOf(glp_get_row_type(p, i), glp_get_row_lb(p, i), glp_get_row_ub(p, i)),
                    {}};
        const int count = glp_get_mat_row(p, i, index.data(), value.data());
        for (int k = 1; k <= count; ++k)
            row.entries[index[k] - 1] = value[k];
        m.rows.push_back(row);
    }
    // Names and numbers have been copied into m by now; the pointers GLPK returned end with the
    // problem.
    glp_delete_prob(p);
    glp_free_env();
    return m;
}

double AsDouble(const FileNumber& v)
{
    return static_cast<double>(v.value);
}

// Finite values may differ by the four units in the last place that EXPECT_DOUBLE_EQ allows, since
// rounding to 80 bits and then to double can miss direct rounding by one. Infinity is compared
// exactly, because that macro would accept the largest doubles as equal to it.
void ExpectSame(double ours, double glpk, const std::string& what)
{
    if (std::isinf(glpk))
        EXPECT_EQ(ours, glpk) << what;
    else
        EXPECT_DOUBLE_EQ(ours, glpk) << what;
}

void ExpectSameModel(const std::string& path, FileFormat format)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const ReadOutcome ours = ReadModelText(text.str(), format, path);
    const GlpkModel glpk = ReadWithGlpk(path, format);
    // A failed ASSERT leaves only this function, so the caller goes on to its next file.
    ASSERT_TRUE(ours.ok) << ours.error;
    ASSERT_TRUE(glpk.ok) << path;
    const LpModel& m = ours.model;
    EXPECT_EQ(m.maximize, glpk.maximize);
    ExpectSame(AsDouble(m.objectiveConstant), glpk.constant, "constant");
    ASSERT_EQ(m.columns.size(), glpk.columns.size());
    for (size_t j = 0; j < m.columns.size(); ++j) {
        const std::string what = path + " column " + glpk.columns[j].name;
        EXPECT_EQ(m.columns[j].name, glpk.columns[j].name) << what;
        ExpectSame(AsDouble(m.columns[j].cost), glpk.columns[j].cost, what + " cost");
        // GLPK keeps a bound of 1e30 as it is; for us it is no bound.
        const Side& b = glpk.columns[j].bounds;
        ExpectSame(AsDouble(m.columns[j].lower), b.lower <= -1e30 ? -INFINITY : b.lower, what + " lower");
        ExpectSame(AsDouble(m.columns[j].upper), b.upper >= 1e30 ? INFINITY : b.upper, what + " upper");
    }
    ASSERT_EQ(m.rows.size(), glpk.rows.size()) << path;
    const auto value = [](const FileNumber& v) { return v.value; };
    for (size_t i = 0; i < m.rows.size(); ++i) {
        const GlpkRow& g = glpk.rows[i];
        const std::string what = path + " row " + g.name;
        // GLPK's LP reader names an unnamed constraint itself, "r." and its number, as for "3 x +
        // y <= 12" in model.lp below; such names are not compared.
        if (!g.name.empty() && g.name.rfind("r.", 0) != 0) {
            EXPECT_EQ(m.rows[i].name, g.name) << what;
        }
        // Unlike the column bounds, sides are not mapped at 1e30: a right-hand side of that size
        // is a number.
        ExpectSame(static_cast<double>(SideValue<Extended>(m.rows[i].lower, value)), g.sides.lower, what + " lower");
        ExpectSame(static_cast<double>(SideValue<Extended>(m.rows[i].upper, value)), g.sides.upper, what + " upper");
        std::map<int, double> entries;
        // Sorting by column makes the order of terms within a row irrelevant.
        for (const auto& [j, a] : m.rows[i].entries)
            entries[j] = AsDouble(a);
        EXPECT_EQ(entries, g.entries) << what;
    }
}

TEST(ReadersAgreeWithGlpk, OnThePublicFiles)
{
    for (const char* name : {"afiro.mps", "sc50b.mps", "p0033.mps", "galenet.mps", "every_bound.mps"})
        ExpectSameModel(std::string(PIVORA_TEST_DATA) + "/" + name, FileFormat::Mps);
    for (const char* name : {"fraction.lp", "unbounded.lp"})
        ExpectSameModel(std::string(PIVORA_TEST_DATA) + "/" + name, FileFormat::CplexLp);
}

TEST(ReadersAgreeWithGlpk, OnEveryKindOfEntry)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("reader_glpk_test_" + std::to_string(getpid()));
    fs::create_directories(folder);
    // In ranges.mps, g1 gets -3.5 to -1.5 from R = -2, e1 gets 4 to 7 from R = -3, and e2 gets 2
    // to 5 from R = 3.
    const struct {
        const char* name;
        FileFormat format;
        const char* text;
    } cases[] = {
        {"ranges.mps", FileFormat::Mps,
         "NAME R\nROWS\n N obj\n L l1\n G g1\n E e1\n E e2\n E e3\n N free\nCOLUMNS\n"
         " x obj 1.5 l1 1\n x g1 2 e1 3\n y e2 -1 e3 0.25\n y free 4 obj -2\nRHS\n rhs l1 10 g1 -3.5\n"
         " rhs e1 7 e2 2\n rhs e3 1 obj 2.5\nRANGES\n rng l1 4 g1 -2\n rng e1 -3 e2 3\nENDATA\n"},
        {"bounds.mps", FileFormat::Mps,
         "NAME B\nROWS\n N obj\n L c1\nCOLUMNS\n MARK 'MARKER' 'INTORG'\n i obj 1 c1 1\n MARK 'MARKER' 'INTEND'\n"
         " a obj 1 c1 1\n b obj 1 c1 1\n c obj 1 c1 1\n d obj 1 c1 1\n e obj 1 c1 1\n f obj 1 c1 1\n"
         " g obj 1 c1 1\nRHS\n rhs c1 100\nBOUNDS\n UP bnd a 4\n LO bnd b -3\n UP bnd b 1e30\n FR bnd c\n"
         " MI bnd d\n UP bnd d 2\n FX bnd e 1.25\n BV bnd f\n LO bnd g -1e30\n UI bnd g 9\nENDATA\n"},
        {"model.lp", FileFormat::CplexLp,
         "\\ every kind of entry GLPK reads too\nMaximize\n value: 2 x + 3.5 y - z\nSubject To\n"
         " c1: x + y + z <= 10\n c2: - x + 2 y >= -4.5\n c3: x - z = 1\n 3 x + y <= 12\nBounds\n x <= 8\n"
         " -2 <= y <= 6\n z free\nGeneral\n x\nEnd\n"},
    };
    for (const auto& c : cases) {
        const fs::path path = folder / c.name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before both readers open it.
        std::ofstream(path, std::ios::binary) << c.text;
        ExpectSameModel(path.string(), c.format);
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace pivora
