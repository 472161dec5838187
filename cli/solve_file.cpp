#include "cli/solve_file.h"

#include "cli/convert_model.h"
#include "cli/exact_solution.h"
#include "cli/json_report.h"
#include "cli/model_report.h"
#include "cli/read_model.h"
#include "core/edition_texts.h"
#include "core/error_message.h"
#include "core/number_text.h"
#include "solver/run_certificate.h"
#include "solver/simplex.h"

#include <cstdio>
#include <memory>
#include <ostream>
#include <unistd.h>

namespace pivora {
namespace {

// Standard input copied to a temporary file, as GLPK reads paths; removed
// when the run ends.
class StandardInputFile {
public:
    StandardInputFile()
    {
        char name[] = "/tmp/pivora-solve-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0)
            return;
        path_ = name;
        char buffer[65536];
        size_t count;
        bool written = true;
        while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
            written = written && write(fd, buffer, count) == static_cast<ssize_t>(count);
        }
        written = written && !std::ferror(stdin);
        close(fd);
        if (!written) {
            std::remove(path_.c_str());
            path_.clear();
        }
    }
    ~StandardInputFile()
    {
        if (!path_.empty())
            std::remove(path_.c_str());
    }
    StandardInputFile(const StandardInputFile&) = delete;
    StandardInputFile& operator=(const StandardInputFile&) = delete;

    const std::string& path() const { return path_; } // empty when the copy failed

private:
    std::string path_;
};

struct Run {
    TSolutions S{};
    int NSol = 0;
    RunCertificate certificate{};
};

// The solution table's column k as cleaned entries.
std::vector<Entry<Extended>> EntriesOf(const Run& run, const SolverForm& form, int k)
{
    const int size = 1 + form.records.n + form.records.m;
    std::vector<Entry<Extended>> entries(size);
    for (int q = 1; q < size; ++q) {
        const CleanedEntry e = CleanEntry(run.S[q][k]);
        entries[q] = {e.value, e.marked, e.figure};
    }
    return entries;
}

std::vector<ModelSolution<Extended>> SolutionsOf(const Run& run, const SolverForm& form)
{
    std::vector<ModelSolution<Extended>> solutions;
    for (int k = 0; k < run.NSol; ++k) {
        solutions.push_back(ReadBack<Extended>(form, EntriesOf(run, form, k), [](Extended v) { return v; }));
    }
    return solutions;
}

std::vector<ExactSolution> ExactSolutionsOf(const Run& run, const LpModel& model, const SolverForm& form)
{
    std::vector<ExactSolution> exact;
    for (int k = 0; k < run.NSol; ++k) {
        exact.push_back(SolveBasisExactly(model, form, run.certificate.solutionBasis[k]));
    }
    return exact;
}

void WriteLines(std::ostream& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        out << line << '\n';
}

void WriteReport(const Options& options, const LpModel& model, const SolverForm& form, const Run& run,
                 std::ostream& out)
{
    auto format = [&](Extended v) { return FormatNumber(v, options.digits, '.'); };
    const std::string optimum = run.NSol >= 1 ? format(run.S[0][0]) : "";
    const ReportContent content = ModelReportContent(model, run.NSol, optimum, SolutionsOf(run, form), format);
    WriteLines(out, ReportLines(TextsOf(options.edition), content, !options.brief));
}

void WriteJson(const LpModel& model, const SolverForm& form, const Run& run, std::ostream& out)
{
    std::vector<EqualityDuals> duals;
    for (const ExactSolution& exact : ExactSolutionsOf(run, model, form))
        duals.push_back(UnrecordedDuals(exact));
    out << JsonReport(model, run.NSol, run.S[0][0], SolutionsOf(run, form), duals) << '\n';
}

// The report with exact fractions, then whether every solution is proven.
void WriteExact(const Options& options, const LpModel& model, const SolverForm& form, const Run& run, std::ostream& out)
{
    const std::vector<ExactSolution> exact = ExactSolutionsOf(run, model, form);
    std::vector<ModelSolution<mpq_class>> solutions;
    for (const ExactSolution& e : exact)
        solutions.push_back(e.solution);
    const std::string optimum = run.NSol >= 1 ? exact.front().objective.get_str() : "";
    const ReportContent content =
        ModelReportContent(model, run.NSol, optimum, solutions, [](const mpq_class& q) { return q.get_str(); });
    WriteLines(out, ReportLines(TextsOf(options.edition), content, !options.brief));
    if (run.NSol < 1)
        return;
    std::string failures;
    for (size_t k = 0; k < exact.size(); ++k) {
        if (exact[k].proven && exact[k].objective == exact.front().objective)
            continue;
        if (!failures.empty())
            failures += "; ";
        failures += "solution " + std::to_string(k + 1) + ": " +
            (exact[k].proven ? "its optimum differs from solution 1's" : exact[k].reason);
    }
    out << '\n' << (failures.empty() ? "Proven optimal in rational arithmetic." : "Not proven: " + failures) << '\n';
}

} // namespace

int SolveFile(const Options& options, std::ostream& out, std::ostream& err)
{
    const std::optional<FileFormat> format = FormatOf(options);
    if (!format) {
        err << "pivora-solve: " << options.file << ": cannot tell MPS from LP by the name; give --format\n";
        return BadInput;
    }
    std::unique_ptr<StandardInputFile> input;
    std::string path = options.file;
    if (options.file == "-") {
        input = std::make_unique<StandardInputFile>();
        path = input->path();
        if (path.empty()) {
            err << "pivora-solve: standard input cannot be read\n";
            return BadInput;
        }
    }

    ReadOutcome read = ReadModel(path, *format, options.file);
    if (!read.ok) {
        err << "pivora-solve: " << read.error << '\n';
        return BadInput;
    }
    LpModel& model = read.model;
    if (model.hasIntegers()) {
        if (!options.relax) {
            err << "pivora-solve: " << options.file
                << ": integer markers: only the continuous linear program is solved; --relax solves it with"
                   " integrality ignored\n";
            return BadInput;
        }
        for (ModelColumn& column : model.columns)
            column.integer = false;
    }
    Conversion conversion = ConvertModel(model);
    if (!conversion.ok) {
        err << "pivora-solve: " << options.file << ": " << conversion.error << '\n';
        return BadInput;
    }
    const SolverForm& form = conversion.form;

    Run run;
    try {
        RunSimplexWithCertificate(form.records.P, form.records.m, form.records.n, run.S, run.NSol, run.certificate);
    } catch (const ArithmeticFault& fault) {
        err << MessageWithFullStop(fault.what()) << '\n';
        return ArithmeticError;
    }

    if (options.json)
        WriteJson(model, form, run, out);
    else if (options.exact)
        WriteExact(options, model, form, run, out);
    else
        WriteReport(options, model, form, run, out);
    return Solved;
}

} // namespace pivora
