#include "cli/options.h"

namespace pivora {
namespace {

bool EndsWith(const std::string& text, const std::string& end)
{
    if (text.size() < end.size())
        return false;
    for (size_t k = 0; k < end.size(); ++k) {
        const char c = text[text.size() - end.size() + k];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != end[k])
            return false;
    }
    return true;
}

std::optional<int> DigitsOf(const std::string& text)
{
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 3 || value > 15)
        return std::nullopt;
    return value;
}

} // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    Options& o = parsed.options;
    auto fail = [&](std::string error) {
        parsed.error = std::move(error);
        return parsed;
    };
    for (size_t k = 0; k < arguments.size(); ++k) {
        const std::string& a = arguments[k];
        // Options that take a value take it as the next argument.
        auto value = [&]() -> const std::string* { return k + 1 < arguments.size() ? &arguments[++k] : nullptr; };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--brief") {
            o.brief = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--exact") {
            o.exact = true;
        } else if (a == "--relax") {
            o.relax = true;
        } else if (a == "--digits") {
            const std::string* v = value();
            const std::optional<int> digits = v ? DigitsOf(*v) : std::nullopt;
            if (!digits)
                return fail("--digits takes a whole number from 3 to 15");
            o.digits = *digits;
        } else if (a == "--lang") {
            const std::string* v = value();
            if (v && *v == "de")
                o.edition = Edition::German;
            else if (v && *v == "en")
                o.edition = Edition::English;
            else
                return fail("--lang takes de or en");
        } else if (a == "--format") {
            const std::string* v = value();
            if (v && *v == "mps")
                o.format = FileFormat::FixedMps;
            else if (v && *v == "freemps")
                o.format = FileFormat::FreeMps;
            else if (v && *v == "lp")
                o.format = FileFormat::CplexLp;
            else
                return fail("--format takes mps, freemps or lp");
        } else if (a.size() > 1 && a[0] == '-') {
            return fail("unknown option " + a);
        } else if (!o.file.empty()) {
            return fail("one file only, but " + o.file + " and " + a + " were given");
        } else {
            o.file = a;
        }
    }
    if (o.help) {
        parsed.ok = true;
        return parsed;
    }
    if (o.file.empty())
        return fail("no file given");
    if (o.json && o.exact)
        return fail("--json and --exact cannot be combined");
    if (o.json && o.brief)
        return fail("--json and --brief cannot be combined");
    parsed.ok = true;
    return parsed;
}

std::optional<FileFormat> FormatOf(const Options& options)
{
    if (options.format)
        return options.format;
    if (EndsWith(options.file, ".mps"))
        return FileFormat::Mps;
    if (EndsWith(options.file, ".lp"))
        return FileFormat::CplexLp;
    return std::nullopt;
}

const char* const HelpText = R"(Usage: pivora-solve [options] FILE

Solves the linear program in FILE by the simplex method in 80-bit extended
precision, the engine of the Pivora window, and prints the window's report.

FILE ending in .mps is read as free MPS, then as fixed MPS if that fails;
FILE ending in .lp as CPLEX LP. "-" reads standard input (give --format).

Options:
  --format mps|freemps|lp   read FILE as fixed MPS, free MPS or CPLEX LP
  --digits P                significant digits of every value, 3 to 15 (10)
  --brief                   the report without slacks and markers
  --lang de|en              German or English report texts (en)
  --json                    one JSON object instead of the report
  --exact                   the optimum and every solution's values as exact
                            fractions, proven from each solution's basis in
                            rational arithmetic
  --relax                   solve the continuous relaxation of a model with
                            integer or binary variables (refused without it)
  -h, --help                this text

Reading the report:
  Every variable of the model is reported by its name (x1.. if the file has
  none) and every row with bounds by its name (y1.. if none), as the file
  states them: bounds, free variables and ranges are converted for the solver
  and the figures converted back. A row's slack is its distance to its bound;
  for a ranged row, to the nearer bound; an equality's slack is 0.
  "x = 0 [±1.5]": the variable rests on a bound and each unit it moves off
  that bound worsens the objective by 1.5 (its reduced cost); on a row, each
  unit its activity moves off its bound worsens the objective by the figure
  (its shadow price). Equality rows and fixed variables carry no marker.
  Rows without bounds (further N rows of an MPS file) are left out.
  Bounds of magnitude 1e30 or more count as infinite.

JSON:
  {"status": "optimal" | "infeasible" | "unbounded", "objective": number,
   "solutions": [{"x": {...}, "slack": {...}, "reduced_cost": {...},
                  "shadow_price": {...}}, ...]}
  "objective" is present for an optimum only. Numbers carry 21 significant
  digits, enough to read back the same 80-bit value. Signs: reduced_cost is
  the change of the objective per unit increase of the variable;
  shadow_price is the change of the objective per unit increase of the
  bound the row rests on (its right-hand side); 0 for basic quantities.

Limits: at most 50 constraints and 50 variables after conversion (each range
adds a row, each variable with both bounds a row, each free variable a
variable).

Exit status:
  0  solved: an optimum, no feasible solution or an unbounded optimum
  2  bad input: options, an unreadable file, a syntax error, a problem too
     large, integer markers without --relax, quadratic terms
  3  an arithmetic fault in the solver (its text on standard error)

Examples:
  pivora-solve afiro.mps
  pivora-solve --digits 15 --lang de model.lp
  pivora-solve --json model.mps > result.json
  pivora-solve --exact small.lp
  pivora-solve --relax p0033.mps
  gzip -dc model.mps.gz | pivora-solve --format freemps -
)";

} // namespace pivora
