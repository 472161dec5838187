// pivora-solve on random models with every kind of bound: the dual's
// optimum from --dual --exact equal to the proven optimum, and the
// conflicting set of each infeasible model irreducible by the program's own
// proofs (--exact) on the model cut down to the set and to the set without
// each of its members.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <gmpxx.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace pivora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path& Scratch()
{
    static const struct Folder {
        fs::path path = fs::temp_directory_path() / ("classroom_cli_test_" + std::to_string(getpid()));
        Folder() { fs::create_directories(path); }
        ~Folder() { fs::remove_all(path); }
    } folder;
    return folder.path;
}

json Solve(const std::string& options, const std::string& model)
{
    const fs::path file = Scratch() / "model.lp";
    const fs::path out = Scratch() / "out.json";
    std::ofstream(file) << model;
    const std::string command =
        std::string(PIVORA_SOLVE) + " --json --quiet " + options + " " + file.string() + " >" + out.string();
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << model;
    std::ifstream in(out);
    return json::parse(in);
}

// A model of small integers: each column with a lower bound of 0, another
// number or none, and an upper bound or none; each row one-sided or an
// equality. Named x1.. and c1.. as the file writes them.
struct Column {
    std::string name;
    std::string lower; // "" for none: free below
    std::string upper; // "" for none
};

struct Row {
    std::string name;
    std::vector<int> a;
    std::string relation;
    int b;
};

struct Model {
    bool maximize = true;
    std::vector<int> c;
    std::vector<Column> columns;
    std::vector<Row> rows;

    std::string Text() const
    {
        std::ostringstream lp;
        lp << (maximize ? "Maximize\n obj:" : "Minimize\n obj:");
        for (size_t j = 0; j < c.size(); ++j)
            lp << " " << (c[j] < 0 ? "- " : "+ ") << std::abs(c[j]) << " " << columns[j].name;
        lp << "\nSubject To\n";
        for (const Row& row : rows) {
            lp << " " << row.name << ":";
            for (size_t j = 0; j < row.a.size(); ++j)
                lp << " " << (row.a[j] < 0 ? "- " : "+ ") << std::abs(row.a[j]) << " " << columns[j].name;
            lp << " " << row.relation << " " << row.b << "\n";
        }
        lp << "Bounds\n";
        for (const Column& column : columns) {
            if (column.lower.empty())
                lp << " " << column.name << " >= -inf\n";
            else
                lp << " " << column.name << " >= " << column.lower << "\n";
            if (!column.upper.empty())
                lp << " " << column.name << " <= " << column.upper << "\n";
        }
        return lp.str() + "End\n";
    }
};

// Planted: the right-hand sides met by a point within the bounds, so that
// most such models have an optimum.
Model RandomModel(std::mt19937& random, int m, int n, bool planted)
{
    const auto uniform = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
    Model model;
    model.maximize = uniform(0, 1) == 1;
    for (int j = 0; j < n; ++j) {
        Column column{"x" + std::to_string(j + 1), "0", ""};
        const int kind = uniform(0, 5);
        if (kind == 1)
            column.lower = "";
        if (kind == 2)
            column.lower = std::to_string(uniform(-3, 3));
        if (kind >= 3)
            column.upper = std::to_string(uniform(column.lower.empty() ? 0 : 1, 6));
        model.columns.push_back(column);
        model.c.push_back(uniform(-6, 6));
    }
    std::vector<int> point;
    for (const Column& column : model.columns) {
        const int lower = column.lower.empty() ? -3 : std::stoi(column.lower);
        point.push_back(column.upper.empty() ? lower + uniform(0, 3) : uniform(lower, std::stoi(column.upper)));
    }
    const char* relations[] = {"<=", "<=", ">=", "="};
    for (int i = 0; i < m; ++i) {
        Row row{"c" + std::to_string(i + 1), {}, relations[uniform(0, 3)], uniform(-8, 12)};
        int activity = 0;
        for (int j = 0; j < n; ++j) {
            row.a.push_back(uniform(0, 2) == 0 ? 0 : uniform(-5, 5));
            activity += row.a.back() * point[size_t(j)];
        }
        if (planted)
            row.b = activity + (row.relation[0] == '<' ? uniform(0, 3) : row.relation[0] == '>' ? -uniform(0, 3) : 0);
        model.rows.push_back(row);
    }
    return model;
}

// 300 optimal models: W from the exact dual solution is the exact optimum.
TEST(ClassroomCli, DualOptimumIsThePrimalsExactly)
{
    std::mt19937 random(53);
    int optima = 0;
    for (int trial = 0; optima < 300; ++trial) {
        ASSERT_LT(trial, 3000) << "too few optima drawn";
        const Model model = RandomModel(random, 1 + trial % 7, 1 + trial % 5, true);
        const json result = Solve("--dual --exact", model.Text());
        if (result["status"] != "optimal")
            continue;
        ASSERT_EQ(result["dual"]["status"], "optimal");
        EXPECT_EQ(mpq_class(result["dual"]["exact"]["objective"].get<std::string>()),
                  mpq_class(result["exact"]["objective"].get<std::string>()))
            << model.Text();
        ++optima;
    }
}

// The model keeping only the set's rows and bounds (a column's bounds not
// in the set gone, so it may take any value).
Model CutDown(const Model& model, const std::vector<std::string>& names)
{
    const auto in = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    Model cut = model;
    cut.rows.clear();
    for (const Row& row : model.rows) {
        if (in(row.name))
            cut.rows.push_back(row);
    }
    for (Column& column : cut.columns) {
        if (!column.lower.empty() && !in(column.name + " >= " + column.lower))
            column.lower = "";
        if (!column.upper.empty() && !in(column.name + " <= " + column.upper))
            column.upper = "";
    }
    return cut;
}

std::string Verdict(const Model& model)
{
    if (model.rows.empty())
        return "feasible";
    Model feasibility = model;
    std::fill(feasibility.c.begin(), feasibility.c.end(), 0);
    return Solve("--exact", feasibility.Text())["status"];
}

TEST(ClassroomCli, ConflictOfEveryInfeasibleModelIsIrreducible)
{
    std::mt19937 random(59);
    int infeasible = 0;
    for (int trial = 0; infeasible < 60; ++trial) {
        ASSERT_LT(trial, 3000) << "too few infeasible models drawn";
        const Model model = RandomModel(random, 2 + trial % 6, 1 + trial % 5, false);
        const json result = Solve("", model.Text());
        if (result["status"] != "infeasible")
            continue;
        ++infeasible;
        const std::vector<std::string> names = result["conflict"];
        ASSERT_FALSE(names.empty()) << model.Text();
        EXPECT_FALSE(result.contains("conflict_irreducible"));
        EXPECT_EQ(Verdict(CutDown(model, names)), "infeasible") << model.Text();
        for (size_t k = 0; k < names.size(); ++k) {
            std::vector<std::string> without = names;
            without.erase(without.begin() + long(k));
            EXPECT_NE(Verdict(CutDown(model, without)), "infeasible") << names[k] << " is not needed:\n"
                                                                      << model.Text();
        }
    }
}

} // namespace
} // namespace pivora
