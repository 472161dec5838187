#include "core/model/read_model.h"

#include "core/model/lp_reader.h"
#include "core/model/model_input.h"
#include "core/model/mps_reader.h"

namespace pivora {
namespace {

struct Attempt {
    ReadOutcome outcome;
    int line = 0; // where a failed read stopped
};

Attempt ReadWith(std::string_view text, FileFormat format, const std::string& shownName)
{
    Attempt attempt;
    ModelBuilder builder(shownName, format == FileFormat::CplexLp ? SecondBound::Replaces : SecondBound::Refused);
    try {
        if (format == FileFormat::CplexLp)
            ReadCplexLp(text, builder);
        else
            ReadMps(text, format == FileFormat::FixedMps ? MpsForm::Fixed : MpsForm::Free, builder);
        attempt.outcome.model = builder.finish(attempt.outcome.warnings);
        attempt.outcome.ok = true;
    } catch (const ReadError& error) {
        attempt.outcome.error = error.text;
        attempt.line = error.line;
    }
    return attempt;
}

} // namespace

ReadOutcome ReadModelText(std::string_view text, FileFormat format, const std::string& shownName)
{
    // A byte-order mark, as some editors write one before UTF-8 text.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    if (format != FileFormat::CplexLp) {
        // Even after ENDATA, where no reader would look.
        const int quadratic = QuadraticSectionLine(text);
        if (quadratic > 0) {
            ReadOutcome refused;
            refused.error = shownName + ":" + std::to_string(quadratic) +
                ": quadratic terms: only the continuous linear program is solved";
            return refused;
        }
    }
    Attempt read = ReadWith(text, format == FileFormat::Mps ? FileFormat::FreeMps : format, shownName);
    if (!read.outcome.ok && format == FileFormat::Mps) {
        // Fixed MPS allows blanks in names and empty fields; of two failed
        // reads, the one that got further says more.
        Attempt fixed = ReadWith(text, FileFormat::FixedMps, shownName);
        if (fixed.outcome.ok || fixed.line > read.line)
            read = std::move(fixed);
    }
    return std::move(read.outcome);
}

ReadOutcome ReadModel(const std::string& path, FileFormat format, const std::string& shownName)
{
    const InputText input = ReadInput(path, shownName);
    if (!input.ok) {
        ReadOutcome refused;
        refused.error = input.error;
        return refused;
    }
    return ReadModelText(input.text, format, shownName);
}

} // namespace pivora
