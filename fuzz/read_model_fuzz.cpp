// Any bytes as a model file through our MPS and CPLEX LP readers, the
// conversion to the solver's form, the solver and the report read back in
// the model's terms. The first byte picks the format; the rest is the file.
// Every input must end, as a refusal with its text, an arithmetic fault with
// one of its three texts, or a report.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/model_report.h"
#include "core/edition_texts.h"
#include "core/model/convert_model.h"
#include "core/model/read_model.h"
#include "core/number_text.h"
#include "solver/simplex.h"

namespace {

using namespace pivora;

const FileFormat Formats[] = {FileFormat::Mps, FileFormat::FreeMps, FileFormat::FixedMps, FileFormat::CplexLp};

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

void SolveAndReport(const LpModel& model, const SolverForm& form)
{
    TSolutions S{};
    int NSol = 0;
    try {
        RunSimplex(form.records.P, form.records.m, form.records.n, S, NSol);
    } catch (const ArithmeticFault& fault) {
        const std::string text = fault.what();
        Check(text == "Floating point overflow" || text == "Floating point division by zero" ||
                  text == "Invalid floating point operation",
              "an arithmetic fault carries one of its three texts");
        return;
    }
    Check(NSol >= -1 && NSol <= 50, "NSol is an outcome");
    std::vector<ModelSolution<Extended>> solutions;
    for (int k = 0; k < NSol; ++k) {
        std::vector<Entry<Extended>> entries(1 + form.records.n + form.records.m);
        for (size_t q = 1; q < entries.size(); ++q) {
            const CleanedEntry e = CleanEntry(S[q][k]);
            entries[q] = {e.value, e.marked, e.figure};
        }
        solutions.push_back(ReadBack<Extended>(form, entries, [](const FileNumber& v) { return v.value; }));
        Check(solutions.back().columns.size() == model.columns.size(), "every column is read back");
    }
    auto format = [](Extended v) { return FormatNumber(v, 10, '.'); };
    const ReportContent content = ModelReportContent(model, NSol, NSol > 0 ? format(S[0][0]) : "", solutions, format);
    Check(!ReportLines(TextsOf(Edition::English), content, true).empty(), "a report has lines");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const FileFormat format = Formats[data[0] % 4];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const ReadOutcome read = ReadModelText(text, format, "input");
    if (!read.ok) {
        Check(read.error.rfind("input:", 0) == 0, "a refused file has its reason, with the file's name");
        return 0;
    }
    for (const std::string& warning : read.warnings)
        Check(warning.rfind("input:", 0) == 0, "a warning names the file");
    const Conversion conversion = ConvertModel(read.model);
    if (!conversion.ok) {
        Check(!conversion.error.empty(), "a refused model has its reason");
        return 0;
    }
    Check(conversion.form.records.m >= 1 && conversion.form.records.m <= 50 && conversion.form.records.n >= 1 &&
              conversion.form.records.n <= 50,
          "a converted model fits the solver");
    SolveAndReport(read.model, conversion.form);
    return 0;
}
