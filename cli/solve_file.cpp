/*
 * Takes one model file from options to exit status: it is read, converted to the solver's form,
 * solved into a single Run and reported as text or JSON. The report writers share that Run by
 * const reference, taking solution k's figures from column k of its table S and its basis from the
 * certificate. Proven results start from the model and the certificate's bases instead of the
 * table's floating-point figures. Direction and integer flags have to be settled before the
 * conversion, and the solve has to end before the first byte goes to the output stream. The
 * picture comes last, from a copy of the records.
 */
#include "cli/solve_file.h"

#include "cli/all_optima_report.h"
#include "cli/exact_ranges.h"
#include "cli/exact_report.h"
#include "cli/exact_solution.h"
#include "cli/json_report.h"
#include "cli/model_conflict.h"
#include "cli/model_dual.h"
#include "cli/model_fractions.h"
#include "cli/model_report.h"
#include "cli/plot_file.h"
#include "cli/steps_and_ranges.h"
#include "core/edition_texts.h"
#include "core/error_message.h"
#include "core/model/convert_model.h"
#include "core/model/read_model.h"
#include "core/number_text.h"
#include "solver/arithmetic_fault.h"
#include "solver/solve.h"

#include <memory>
#include <ostream>

namespace pivora {
namespace {

// The records the run wrote, and the run itself (its bases and steps).
struct Run {
    TSolutions S{};
    int NSol = 0;
    SolveRun solve;
    // A reference into this object's own solve member, so solve must be declared before it. A
    // copied Run would still refer to the certificate of the Run it was copied from; that is why
    // one Run is created and then passed by reference.
    const Certificate& certificate = solve.outcome.certificate;
};

// The solution table's column k as entries, every figure as the solver
// recorded it: a basic quantity has its value, however small (the window's
// report shows entries below 5E-10 as 0; a file's figures are the model's);
// one that is not basic has 0 and, where the table holds one, the magnitude
// of its reduced cost or shadow price. Which are basic, the solution's basis
// says.
std::vector<Entry<Extended>> EntriesOf(const Run& run, const SolverForm& form, int k)
{
    const int n = form.records.n;
    const int size = 1 + n + form.records.m;
    std::vector<bool> basic(size, false);
    // The basis holds one label per solver row, and QuantityOf turns each label into the table row
    // of that quantity: 1 to n for variables, then the m slacks. A zero in the table could not
    // tell a basic quantity at 0 from one outside the basis.
    for (int i = 0; i < form.records.m; ++i)
        basic[QuantityOf(run.certificate.solutionBasis[k].rowLabel[i], n)] = true;
    std::vector<Entry<Extended>> entries(size);
    // Table row 0 holds the objective value, not a quantity, so entry 0 stays at its default.
    for (int q = 1; q < size; ++q) {
        const Extended v = run.S[q][k];
        // A quantity outside the basis stores its reduced cost or shadow price negated. For
        // example, -3 becomes value 0, flag true, magnitude 3, while a basic -3 would stay the
        // value -3.
        entries[q] = basic[q] ? Entry<Extended>{v, false, 0} : Entry<Extended>{0, v < 0, -v};
    }
    return entries;
}

std::vector<ModelSolution<Extended>> SolutionsOf(const Run& run, const SolverForm& form)
{
    std::vector<ModelSolution<Extended>> solutions;
    for (int k = 0; k < run.NSol; ++k) {
        // The callback tells ReadBack which representation of a file number to use, here the
        // Extended one, to match the type of the entries.
        solutions.push_back(
            ReadBack<Extended>(form, EntriesOf(run, form, k), [](const FileNumber& v) { return v.value; }));
    }
    return solutions;
}

std::vector<ExactSolution> ExactSolutionsOf(const Run& run, const LpModel& model, const SolverForm& form)
{
    std::vector<ExactSolution> exact;
    for (int k = 0; k < run.NSol; ++k) {
        // Solves again from the basis alone, so rounding in the table has no effect on the result.
        // The order follows the solutions, which keeps index k the same in both lists.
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
    // The fraction report is built from the run's outcome and replaces the decimal one entirely,
    // so the table is not read back in this case.
    if (options.fractions) {
        WriteLines(out,
                   FractionReportOf(options.edition, model, form, run.solve.outcome, !options.brief, options.digits));
        return;
    }
    auto format = [&](Extended v) { return FormatNumber(v, options.digits, '.'); };
    const std::string optimum = run.NSol >= 1 ? format(run.S[0][0]) : "";
    const ReportContent content = ModelReportContent(model, run.NSol, optimum, SolutionsOf(run, form), format);
    WriteLines(out, ReportLines(TextsOf(options.edition), content, !options.brief));
}

// The ranges of solution 1's basis, proven from the file's decimals.
std::optional<ExactRanges> ProvenRanges(const LpModel& model, const SolverForm& form, const Run& run)
{
    if (run.NSol < 1)
        return std::nullopt;
    // The basis list is indexed only after the check that there is a solution; proving starts from
    // the first basis even when several were recorded.
    return ProveRanges(model, form, run.certificate.solutionBasis[0]);
}

// Every optimal corner of the run's optimum; none without one.
std::optional<ModelFace> AllOptimaOf(const LpModel& model, const SolverForm& form, const Run& run)
{
    if (run.NSol < 1)
        return std::nullopt;
    return ModelOptimalFace(model, form, run.NSol, run.certificate);
}

void WriteJson(const Options& options, const LpModel& model, const SolverForm& form, const Run& run, std::ostream& out)
{
    // One set of duals per solution, in the order of the solutions, because JsonReport receives
    // both lists side by side. They come from the exact solve whether or not exact output was
    // asked for.
    std::vector<EqualityDuals> duals;
    for (const ExactSolution& exact : ExactSolutionsOf(run, model, form))
        duals.push_back(UnrecordedDuals(exact));
    const std::string exact = options.exact
        ? ", \"exact\": " + ExactJson(model, ProveVerdict(model, form, run.NSol, run.certificate), run.NSol)
        : "";
    const std::vector<ModelSolution<Extended>> solutions = SolutionsOf(run, form);
    // Each optional part is text that begins with its own comma, so the parts can be appended in
    // turn and handed to JsonReport as one string.
    std::string more = exact;
    if (options.steps)
        more += StepsJson(run.solve, SolverNames(model, form));
    // With both options set only the proven ranges are written; the floating-point ones are the
    // fallback for ranges without exact.
    if (options.ranges && options.exact)
        more += ExactRangesJson(ProvenRanges(model, form, run));
    else if (options.ranges)
        more += RangesJson(solutions.empty() ? std::nullopt : ModelRanges(model, form, run.solve, solutions[0]));
    if (options.dual)
        more += DualJson(model, form, run.solve.outcome, options.exact);
    // The conflict needs no option: a run without a solution explains itself from the final basis,
    // since there is no solution basis to use.
    if (run.NSol == 0)
        more += ConflictJson(ConflictOfModel(model, form, run.certificate.finalBasis));
    if (options.allOptima) {
        const std::optional<ModelFace> face = AllOptimaOf(model, form, run);
        more += AllOptimaJson(model, face ? &*face : nullptr, options.exact);
    }
    out << JsonReport(model, run.NSol, run.S[0][0], solutions, duals, more) << '\n';
}

// Why there is no solution, the steps, the ranges, the dual and every optimal
// corner after the report, a blank line before each.
void WriteStepsAndRanges(const Options& options, const LpModel& model, const SolverForm& form, const Run& run,
                         std::ostream& out)
{
    const EditionTexts& texts = TextsOf(options.edition);
    // Rebuilt from the converted records, since the step lines need the problem in the solver's
    // rows and columns.
    const Problem P(form.records.P, form.records.m, form.records.n);
    if (run.NSol == 0) {
        out << '\n';
        WriteLines(out, ModelConflictLines(options.edition, ConflictOfModel(model, form, run.certificate.finalBasis)));
    }
    if (options.steps) {
        out << '\n';
        WriteLines(out,
                   options.fractions ? FractionStepsOf(options.edition, model, form, run.solve, options.digits)
                                     : StepsLines(texts, P, run.solve, SolverNames(model, form), options.digits));
    }
    // The order of the tests decides combinations. Fractions without exact gives fraction ranges,
    // exact gives proven ranges with or without fractions, and neither gives decimals.
    if (options.ranges && options.fractions && !options.exact) {
        out << '\n';
        WriteLines(out, FractionRangesOf(options.edition, model, form, run.solve.outcome, options.digits));
    } else if (options.ranges && options.exact) {
        out << '\n';
        WriteLines(out, ExactRangesLines(texts, ProvenRanges(model, form, run), run.NSol));
    } else if (options.ranges) {
        const std::vector<ModelSolution<Extended>> solutions = SolutionsOf(run, form);
        out << '\n';
        WriteLines(out,
                   RangesLines(texts,
                               solutions.empty() ? std::nullopt : ModelRanges(model, form, run.solve, solutions[0]),
                               options.digits));
    }
    if (options.dual) {
        out << '\n';
        const DualRequest request{options.fractions, options.exact, options.digits};
        WriteLines(out,
                   DualLines(texts, DualTextsOf(options.edition),
                             ModelDual(options.edition, model, form, run.solve.outcome, request)));
    }
    if (options.allOptima) {
        const std::optional<ModelFace> face = AllOptimaOf(model, form, run);
        // Without an optimum there is no face to dereference, so a default listing is passed on
        // and the section still appears.
        const FaceListing listing =
            face ? ModelFaceListing(model, *face, options.digits, options.exact, !options.brief) : FaceListing{};
        out << '\n';
        WriteLines(out, AllOptimaLines(texts, AllOptimaTextsOf(options.edition), listing));
    }
}

// The verdict proven from the file's decimals: the report with exact
// fractions, then its proof.
void WriteExact(const Options& options, const LpModel& model, const SolverForm& form, const Run& run, std::ostream& out)
{
    const ExactVerdict verdict = ProveVerdict(model, form, run.NSol, run.certificate);
    WriteLines(out, ExactReportLines(model, verdict, options.edition, !options.brief, run.NSol));
}

// The first name of the model that is not UTF-8, as "column x" or "row y";
// empty when every name is.
std::string FirstNameNotUtf8(const LpModel& model)
{
    // Columns are searched before rows and the search stops at the first hit, so a model with
    // several such names yields one warning.
    for (const ModelColumn& c : model.columns) {
        if (!IsUtf8(c.name))
            return "column " + c.name;
    }
    for (const ModelRow& r : model.rows) {
        if (!IsUtf8(r.name))
            return "row " + r.name;
    }
    return "";
}

// The picture, where asked for, of the records the run wrote.
bool PlotIfAsked(const Options& options, const LpModel& model, const SolverForm& form, const Run& run,
                 std::ostream& err)
{
    // Not asking for a picture counts as success, which keeps the exit status at Solved.
    if (options.plot.empty())
        return true;
    // The converted records hold the problem but not this run's results, so a copy is filled in
    // with the table, the count and the run. The run is copied into shared ownership and does not
    // depend on the caller's Run.
    const auto solved = std::make_unique<SolveRecords>(form.records);
    solved->S = run.S;
    solved->NSol = run.NSol;
    solved->run = std::make_shared<SolveRun>(run.solve);
    return WritePlot(options, model, form, *solved, err);
}

} // namespace

int SolveFile(const Options& options, std::ostream& out, std::ostream& err)
{
    const std::optional<FileFormat> format = FormatOf(options);
    if (!format) {
        err << "pivora-solve: " << options.file << ": cannot tell MPS from LP by the name; give --format\n";
        return BadInput;
    }
    ReadOutcome read = ReadModel(options.file, *format, options.file);
    if (!read.ok) {
        err << "pivora-solve: " << read.error << '\n';
        return BadInput;
    }
    // Quiet silences warnings only; errors are still written, here and below.
    if (!options.quiet) {
        for (const std::string& warning : read.warnings)
            err << "pivora-solve: " << warning << '\n';
    }
    LpModel& model = read.model;
    // Changes the model before ConvertModel sees it. The option is optional: unset keeps the
    // file's direction, while a set false turns a maximizing file into a minimizing one.
    if (options.maximize)
        model.maximize = *options.maximize;
    if (model.hasIntegers()) {
        if (!options.relax) {
            err << "pivora-solve: " << options.file << ":" << model.firstInteger.line << ": integer variables ("
                << model.firstInteger.how
                << "): only the continuous linear program is solved; --relax solves it with integrality ignored\n";
            return BadInput;
        }
        // Clearing the flags makes the model continuous for the conversion and for every report
        // after it.
        for (ModelColumn& column : model.columns)
            column.integer = false;
    }
    Conversion conversion = ConvertModel(model);
    if (!conversion.ok) {
        err << "pivora-solve: " << options.file << ": " << conversion.error << '\n';
        return BadInput;
    }
    // Refers into conversion, which therefore has to live as long as the reports and the picture
    // need the form.
    const SolverForm& form = conversion.form;
    // Tested before the solve, so a model that cannot be drawn ends with an error and no report.
    if (const std::string why = options.plot.empty() ? "" : NotPlottable(form); !why.empty()) {
        err << "pivora-solve: " << options.file << ": " << why << '\n';
        return BadInput;
    }

    // The run's outcome and steps take some 100 kB: on the heap.
    const auto run = std::make_unique<Run>();
    // Nothing has gone to out yet, so an arithmetic fault leaves it empty and the error text
    // stands alone with status 3.
    try {
        SolveIntoRecords(Problem(form.records.P, form.records.m, form.records.n), run->S, run->NSol, run->solve.outcome,
                         run->solve.trace);
    } catch (const ArithmeticFault& fault) {
        err << MessageWithFullStop(fault.what()) << '\n';
        return ArithmeticError;
    }

    if (options.json) {
        // The warning does not stop the output; the JSON is written either way.
        const std::string notUtf8 = FirstNameNotUtf8(model);
        if (!notUtf8.empty() && !options.quiet) {
            err << "pivora-solve: " << options.file << ": warning: " << notUtf8
                << " is not UTF-8: in JSON each byte of a name that is not is written \\u00XX, the character of its"
                   " value\n";
        }
        WriteJson(options, model, form, *run, out);
    } else {
        // Exact replaces the ordinary report, but the steps, ranges and other sections follow
        // either one.
        if (options.exact)
            WriteExact(options, model, form, *run, out);
        else
            WriteReport(options, model, form, *run, out);
        WriteStepsAndRanges(options, model, form, *run, out);
    }
    // The report is already written by now, so a failed picture returns status 2 although out
    // holds a full report.
    return PlotIfAsked(options, model, form, *run, err) ? Solved : BadInput;
}

} // namespace pivora
