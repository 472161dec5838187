/*
 * Turns the command line into an Options value, a help text or a refusal, and picks the file
 * format. ParseOptions lets a CommandLine bind every option to one Options object, which is filled
 * while CLI11 parses. Failures, whether a Mistake thrown by a value check or an error of CLI11's
 * own, end in Parse as a refusal with its text. Pairs of options that exclude each other are kept
 * in one list, which serves both the help and the refusals. FormatOf is asked separately, with the
 * finished options.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

namespace pivora {
namespace {

// Handed to CLI11 as the program's description, while Explanations below is joined to the list of
// excluded pairs as the footer.
const char* const Description = R"(Solves the linear program in FILE by the simplex method in 80-bit extended
precision, the engine of the Pivora window, and prints the window's report.

FILE ending in .mps is read as free MPS, then as fixed MPS if that fails;
FILE ending in .lp as CPLEX LP. "-" reads standard input (give --format).
)";

// What follows the options in the help.
const char* const Explanations = R"(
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
  Rows without bounds (further N rows of an MPS file) are left out. Every
  figure is printed as the solver found it, however small: the window shows
  figures below 5E-10 as 0, the command line as they are.

Reading the file:
  Every number is read as the window reads a typed number, to the same
  80-bit value; --exact takes it as the decimal written. A number must be
  written [sign] digits [. digits] [e [sign] digits], with a digit before or
  after the point; anything else ("1e", ".", "1d3", "nan") is refused with
  its file, line and text. Right-hand sides, ranges and coefficients are
  taken as written, however large or small; a number beyond the 80-bit range
  (magnitude above 1.18e4932, or not 0 and below 3.37e-4932) is refused
  likewise. Only bounds (MPS BOUNDS, LP Bounds) can be infinite: a lower
  bound of -1e30 or less and an upper bound of 1e30 or more mean none, as do
  -inf and +inf, -infinity and +infinity (in any case). A UTF-8 byte-order
  mark at the start is skipped.
  MPS: an RHS entry on the objective row is the objective's constant as
  written (GLPK's sign; some writers mean its negative). OBJSENSE, with MAX,
  MAXIMIZE, MIN or MINIMIZE on its line or the next, sets the sense (--max
  and --min override it). Integer columns between markers that have no
  bound are binary. A field that begins with "$" begins a comment (in fixed
  MPS, field 3 or 5: columns 15 or 40); a fixed line with no column or set
  name continues the one before it. A second lower or upper bound on a
  column is refused, as GLPK refuses it.
  LP: the objective may hold a constant, and "-3 <= x + y <= 5" is a ranged
  row. A keyword (Subject To, Bounds, End, ..) counts at the start of a line
  only, and a name followed by ":" is a row's name, whatever its word. A
  constraint with no terms ("c: = 0") is read as 0 against its side, with a
  warning. A second lower or upper bound on a column replaces the first,
  with a warning, as GLPK and CPLEX read it.
  Warnings go to standard error (--quiet silences them): crossed bounds or
  sides, whose verdict is no feasible solution, whatever the reader leaves
  out (further N rows with their RHS and ranges, a second RHS, RANGES or
  BOUNDS set, text after ENDATA or End), and whatever it reads otherwise
  than written.

JSON:
  {"status": "optimal" | "infeasible" | "unbounded", "objective": number,
   "solutions": [{"x": {...}, "slack": {...}, "reduced_cost": {...},
                  "shadow_price": {...}}, ...]}
  "objective" is present for an optimum only. Numbers carry 21 significant
  digits, enough to read back the same 80-bit value. Signs: reduced_cost is
  the change of the objective per unit increase of the variable;
  shadow_price is the change of the objective per unit increase of the
  bound the row rests on (its right-hand side); 0 for basic quantities.
  Names are written as the file has them; a byte of a name that is not
  UTF-8 is written \u00XX, the character of its value, with a warning.

Proofs (--exact):
  The verdict is proven from the file's decimals in rational arithmetic,
  first from the bases of the 80-bit solve and, where they prove nothing for
  the decimals as written, by solving again exactly (the report says so).
  An optimum: each solution's basis feasible and optimal (a solution whose
  basis is not is left out, and named). No feasible solution: multipliers
  y of the rows and z of the columns with y.A + z = 0 whose weighed finite
  sides and bounds (the upper one for a positive multiplier, the lower one
  for a negative) sum below 0; or bounds or sides that cross. Unbounded: a
  feasible point and a ray that keeps every finite side and bound and
  improves the objective. With --json the object gets "exact", fractions
  as strings "p/q" or "p":
    optimal:    {"objective", "solutions": [{"x", "slack", "reduced_cost",
                "shadow_price"}]} (reduced_cost = c - A^T shadow_price)
    infeasible: {"farkas": {"rows": {...}, "columns": {...}}}, or
                {"crossed": {"columns": {...}, "rows": {...}}}
    unbounded:  {"x": {...}, "ray": {...}}
  and "status" where it differs from the 80-bit solve's, "left_out" with
  the numbers of solutions left out.

Steps (--steps):
  The tableau of the exchange method before the first step and after each
  step of the largest-coefficient rule (at most its first 200, and none its
  cycling guard chose): rows the basic variables, columns the non-basic ones
  and the constants (1), the objective row last (Z, or -Z to minimise); the
  pivot of the next step in [ ]. The solver's variables are the model's
  columns measured from their lower bounds: "~" marks one measured down from
  its upper bound, "+" and "-" the parts of a free column; a row's name with
  ">=" or "<=" names a side of a range, a column's name with "<=" the row of
  its upper bound. With --json: "steps": [{"phase", "row", "column",
  "entering", "leaving"}] (row and column from 0), "steps_not_shown",
  "steps_guarded" and "outcome_reached_by" ("steps", "bases", "optimal
  basis", "stable method", "proven method" or "exact method").

Ranges (--ranges):
  For solution 1's basis only (further optimal solutions have bases and
  ranges of their own): each column's value, reduced cost and objective
  coefficient with the lowest and highest coefficient that keep the basis
  optimal; each row's activity, shadow price and right-hand side (for a
  range, the side it rests on, or the nearer) with the lowest and highest
  value that keep the basis feasible; the objective at each end. "-inf",
  "+inf": no limit. With --json: "ranges": {"columns": {name: {"cost_lower",
  "cost_upper"}}, "rows": {name: {"rhs_lower", "rhs_upper"}}}, null where
  there is no limit; "ranges": null without an optimum. With --exact the
  ranges are proven from the file's decimals, as fractions (strings "p/q"
  in JSON), when solution 1's basis is proven optimal for them.

Fractions (--fractions):
  Each solution's figures computed exactly from its basis, the run's own
  exchange steps made again in exact arithmetic (where its cycling guard or a
  later method ended the run, the proven final basis instead), and the ranges
  of solution 1's basis, as fractions of the decimals written ("0.1" is
  1/10). A fraction whose numerator or denominator would pass 12 digits is
  written as a decimal after "≈"; past 2 seconds the steps left show the
  run's decimals. With --exact the report is the proven one.

Dual (--dual):
  The dual of the model as solved (every variable measured from a bound, so
  >= 0; ranges, upper bounds and free variables as the solver's rows and
  columns): a variable u[row] per row, signed by its relation, a constraint
  per variable, the objective W; then u and the surplus v[column] of each
  constraint from solution 1's basis, W equal to the optimum, and the pairs
  of complementary slackness (a row's slack with its u, a variable with its
  v). For no solution or an unbounded optimum, what that means for the dual.
  With --exact or --fractions in fractions of the file's decimals. With
  --json: "dual": {"status", "objective", "variables": {row: u}, "surplus":
  {column: v}}, and with --exact "exact" the same as fractions "p/q".

No feasible solution:
  The report ends with the smallest set of rows and bounds that cannot hold
  together: from the multipliers of the final basis, shrunk one member at a
  time, each removal proven feasible or infeasible again in rational
  arithmetic on the file's decimals, until without any one member the others
  can all hold. Each member with its multiplier: every member times its
  multiplier, added up, gives 0 <= a negative sum. A range's side counts by
  itself ("r >= 2"), a bound as written ("x <= 4"); the two parts of a free
  column keep their bounds, and a fixed column its value. A search that
  passes 2 seconds stops and gives the set it has, which may not be the
  smallest. With --json: "conflict": [names of its rows and bounds], and
  "conflict_irreducible": false where the search stopped.

All optima (--all-optima):
  Every vertex of the optimal face once, with every column's value and
  every row's slack, the report's solutions marked by their numbers, then
  the face's unbounded directions (each from every point of the face). The
  search goes from solution 1's basis over every optimal basis next to one
  it has reached, in rational arithmetic on the file's decimals as written,
  so that the list is proven complete; it stops at 1,000 vertices or after
  2 seconds and then says so. With --exact the values are fractions. With
  --json: "all_optima": {"vertices": [{"x": {...}, "slack": {...}}],
  "rays": [{"x", "slack"}], "complete": true | false}, and "stopped_by"
  ("vertex limit", "time limit" or "no exact optimum") when not complete;
  null without an optimum. A face along which a free column runs without
  end in both directions holds whole lines and has no corners: then one
  point of it ("point") and the directions describe it.

Picture (--plot FILE):
  For a model with two solver variables: each row's line with its number
  and the side it allows shaded, the feasible region, the basic solution of
  every exchange step in order (infeasible ones hollow), the optima and an
  optimal edge, the objective's direction and level line, the ray of an
  unbounded objective, and for no feasible solution the smallest set of
  rows that cannot hold together drawn heavy; the caption is the report's verdict (--lang), the numbers as
  the report writes them (--digits). A model with more variables is refused
  (exit status 2) before it is solved.

Limits: at most 50 constraints and 50 variables after conversion (each range
adds a row, each variable with both bounds a row, each free variable a
variable).

Exit status:
  0  solved: an optimum, no feasible solution or an unbounded optimum
  2  bad input: options, an unreadable file or one over 64 MiB, a syntax
     error, a malformed number or one beyond the 80-bit range, a second
     bound in MPS, a problem too large, integer variables without --relax,
     quadratic terms
  3  an arithmetic fault in the solver (its text on standard error)
  4  no outcome could be proven (on the problems measured, never)

Examples:
  pivora-solve afiro.mps
  pivora-solve --digits 15 --lang de model.lp
  pivora-solve --json model.mps > result.json
  pivora-solve --exact small.lp
  pivora-solve --relax p0033.mps
  pivora-solve --plot picture.svg two_variables.lp
  gzip -dc model.mps.gz | pivora-solve --format freemps -
)";

// The limit make_option wraps to. The long texts above carry their own line breaks, so new lines
// there have to be kept short by hand.
constexpr size_t HelpWidth = 79;

// The options' lines of the help: each option with the kind of value it
// takes, then its explanation, wrapped within the help's width.
class HelpLayout : public CLI::Formatter {
public:
    // Replaces CLI11's version, which would also append marks such as REQUIRED and the excluded
    // options; the exclusions have their own section in the footer.
    std::string make_option_opts(const CLI::Option* option) const override
    {
        return option->get_type_name().empty() ? "" : " " + option->get_type_name();
    }

    // Builds the label, then sets the explanation in a column beside it. With a column width of
    // 28, a label of up to 27 characters, such as "  --digits P" with its 12, shares its line with
    // the first words; a longer one gets a line to itself.
    std::string make_option(const CLI::Option* option, bool positional) const override
    {
        std::string line = "  " + make_option_name(option, positional) + make_option_opts(option);
        const size_t indent = get_column_width();
        std::string out;
        if (line.size() + 1 > indent) {
            out = line + "\n";
            line.clear();
        }
        // Reading word by word drops the line breaks and repeated spaces of the explanation.
        // Lengths are counted in bytes, so a character such as "≈" counts as three and its line
        // may break a little early.
        std::istringstream words(make_option_desc(option));
        for (std::string word; words >> word;) {
            // A line of 75 with a word of 4 would come to 80 with the space between, one over the
            // limit, so the word starts a new line. The first condition asks for a word already in
            // the column: without it, a word too long for any line would push out a blank line
            // first.
            if (line.size() > indent && line.size() + 1 + word.size() > HelpWidth) {
                out += line + "\n";
                line.clear();
            }
            // Pads a fresh line to the column; the max keeps resize from cutting a line that is
            // already longer. The next line adds a space only between words, since a line just
            // padded is exactly indent long.
            line.resize(std::max(line.size(), indent), ' ');
            line += (line.size() > indent ? " " : "") + word;
        }
        // The loop writes a line out only when the next word overflows it, so the last one is
        // still pending here.
        return out + line + "\n";
    }
};

// A command-line mistake, said in the program's words.
struct Mistake {
    // The message without the program's name, which main puts in front. The type is not derived
    // from CLI11's errors, so Parse catches it by itself.
    std::string text;
};

// Every option is one definition here: its name, where its value goes, its
// help line, and the options it cannot be given with, each with the reason.
// CLI11's own messages are replaced by the program's: an option's value is
// checked by the option itself, and what CLI11 finds wrong is said again.
class CommandLine {
public:
    // Options are bound to o by reference and the callbacks keep that reference, so o must outlive
    // this object.
    explicit CommandLine(Options& o) : app_(Description, "pivora-solve")
    {
        app_.formatter(std::make_shared<HelpLayout>());
        // Must follow the line above: the width belongs to the formatter, and one set earlier
        // would stay with the formatter that is replaced.
        app_.get_formatter()->column_width(28);
        // A function instead of a finished text, because exclusions_ is still empty here; it runs
        // when help is asked for. It holds this, so a CommandLine must stay where it was built.
        app_.footer([this] { return CombinationsText() + Explanations; });
        app_.set_help_flag("-h,--help", "this text");
        // Unknown arguments are collected instead of raising CLI11's error, so that Parse can word
        // the refusal and tell a wrong option from a second FILE.
        app_.allow_extras();
        app_.add_option("FILE", o.file, "the model file, or - for standard input")->required()->type_name("");
        // The value type is spelled out because the compiler cannot deduce it from a braced list
        // and a lambda.
        Choice<FileFormat>(
            "--format", "read FILE as fixed MPS, free MPS or CPLEX LP",
            {{"mps", FileFormat::FixedMps}, {"freemps", FileFormat::FreeMps}, {"lp", FileFormat::CplexLp}},
            [&o](FileFormat f) { o.format = f; });
        Valued("--digits", "P", "significant digits of every value, 3 to 15 (10)",
               [&o](const std::string& v) { o.digits = WholeNumber("--digits", v, 3, 15); });
        app_.add_flag("--brief", o.brief, "the report without slacks and markers");
        Choice<Edition>("--lang", "German or English report texts (en)",
                        {{"de", Edition::German}, {"en", Edition::English}}, [&o](Edition e) { o.edition = e; });
        CLI::Option* json = app_.add_flag("--json", o.json, "one JSON object instead of the report");
        app_.add_flag("--exact", o.exact,
                      "the verdict proven from the file's decimals in rational arithmetic: the report with exact "
                      "fractions and its proof (with --json, the member \"exact\")");
        app_.add_flag("--relax", o.relax,
                      "solve the continuous relaxation of a model with integer or binary variables (refused without "
                      "it)");
        // The two senses are callbacks, not bound flags: each stores its value only when given, so
        // without either one o.maximize stays as it was and both true and false remain distinct
        // from "not said".
        CLI::Option* max = app_.add_flag_callback(
            "--max", [&o] { o.maximize = true; }, "maximise the objective, whatever the file says");
        app_.add_flag_callback(
            "--min", [&o] { o.maximize = false; }, "minimise the objective, whatever the file says");
        Excludes(max, "--min", "the objective has one sense");
        app_.add_flag("--quiet", o.quiet, "no warnings on standard error (errors still)");
        app_.add_flag("--steps", o.steps,
                      "after the report, the tableau after each exchange step (with --json, the member \"steps\")");
        app_.add_flag("--ranges", o.ranges,
                      "after the report, the sensitivity ranges of solution 1's basis (with --json, the member "
                      "\"ranges\")");
        app_.add_flag("--fractions", o.fractions,
                      "the report, and with --steps and --ranges the tableaus and ranges, in exact fractions of the "
                      "file's decimals (\"p/q\"; a decimal after \"≈\" where one would pass 12 digits)");
        app_.add_flag("--dual", o.dual,
                      "after the report, the dual problem written out, its solution from solution 1's shadow prices "
                      "and the complementary slackness pairs (with --json, the member \"dual\")");
        app_.add_flag("--all-optima", o.allOptima,
                      "after the report, every optimal corner (vertex) of the optimum and its unbounded directions, "
                      "the list proven complete (with --json, the member \"all_optima\")");
        app_.add_option("--plot", o.plot,
                        "the graphical solution of a model with two variables after conversion, as an SVG drawing "
                        "(a PNG image where FILE ends in .png)")
            ->type_name("FILE");
        // Pairs are declared after the options they name, because Excludes looks the second one up
        // by name and CLI11 throws for a name not defined yet.
        Excludes(json, "--brief", "JSON always carries every figure");
        Excludes(json, "--fractions", "JSON's exact fractions come with --exact");
        Excludes(json, "--digits", "JSON numbers carry 21 digits: the 80-bit value read back");
        Excludes(json, "--lang", "JSON's keys and words are the same in both languages");
        Excludes(app_.get_option("--exact"), "--digits", "--exact writes exact fractions, not rounded digits");
    }

    // Runs CLI11 once and turns each way it can end into an action. The Options in the result are
    // left empty; ParseOptions puts in the ones the callbacks filled.
    ParsedOptions Parse(std::vector<std::string> arguments)
    {
        // Kept in the order typed, because CLI11 consumes the vector it parses; MismatchText
        // counts repeated options in this copy.
        const std::vector<std::string> given = arguments;
        // CLI11 takes the arguments last first.
        std::reverse(arguments.begin(), arguments.end());
        // The order of the handlers matters: help, a missing FILE, exclusions and mismatches are
        // all kinds of CLI::ParseError, so that handler has to come last or it would take them
        // with CLI11's own wording.
        try {
            app_.parse(arguments);
        } catch (const CLI::CallForHelp&) {
            return {ParsedOptions::Action::ShowHelp, {}, app_.help()};
        } catch (const Mistake& m) {
            return Refused(m.text);
        } catch (const CLI::RequiredError&) {
            return Refused("no FILE given: the model file, or - for standard input");
        } catch (const CLI::ExcludesError&) {
            // The error itself is not used, since it lacks the reason; ExclusionText finds the
            // pair again from the options given.
            return Refused(ExclusionText());
        } catch (const CLI::ArgumentMismatch& e) {
            return Refused(MismatchText(e.what(), given));
        } catch (const CLI::ParseError& e) {
            return Refused(e.what());
        }
        // The first leftover decides, as both branches return. A lone "-" means standard input, so
        // the size check treats it as a second FILE and not as an unknown option.
        for (const std::string& extra : app_.remaining()) {
            if (extra.size() > 1 && extra[0] == '-')
                return Refused("no such option: " + extra);
            return Refused("a second FILE, " + extra + ": one model at a time");
        }
        return {ParsedOptions::Action::Solve, {}, ""};
    }

private:
    static ParsedOptions Refused(std::string text) { return {ParsedOptions::Action::Refuse, {}, std::move(text)}; }

    // An option with a value, which set checks and stores (throwing a
    // Mistake when the value will not do).
    CLI::Option* Valued(const std::string& name, const std::string& typeName, const std::string& help,
                        std::function<void(const std::string&)> set)
    {
        // "--digits --json": CLI11 takes the next option for the value.
        auto checked = [=, set = std::move(set)](const std::string& v) {
            // Only two dashes are caught here. A value such as "-5" goes on to set, where
            // WholeNumber refuses it for not being all digits.
            if (v.starts_with("--"))
                throw Mistake{name + " needs a value: " + typeName};
            set(v);
        };
        // CLI11 calls checked while it parses, so a Mistake thrown there leaves through app_.parse
        // and reaches the handler in Parse.
        return app_.add_option_function<std::string>(name, checked, help)->type_name(typeName);
    }

    // An option whose value is one of the names given; any other word, an
    // enum's number among them, is refused.
    template <class Value>
    void Choice(const std::string& name, const std::string& help, std::vector<std::pair<std::string, Value>> names,
                std::function<void(Value)> set)
    {
        // The same names are joined twice: "mps|freemps|lp" for the help and "mps, freemps or lp"
        // for the refusal. Two names give "de or en", without a comma.
        std::string typeName;
        std::string expected;
        for (size_t k = 0; k < names.size(); ++k) {
            typeName += (k > 0 ? "|" : "") + names[k].first;
            expected += (k == 0 ? "" : k + 1 < names.size() ? ", " : " or ") + names[k].first;
        }
        // Everything is captured by copy: the check runs during Parse, long after the locals and
        // parameters of this call are gone.
        Valued(name, typeName, help, [=](const std::string& v) {
            // Words are compared exactly, so "DE" is refused where "de" is accepted.
            for (const auto& [word, value] : names) {
                if (v == word) {
                    set(value);
                    // Leaves the check once a value is stored; falling out of the loop means no
                    // word matched and leads to the throw.
                    return;
                }
            }
            throw Mistake{name + " " + v + ": " + expected + " expected"};
        });
    }

    // Reads v as a plain decimal number within low to high, both included, or throws a Mistake
    // naming the option and the range.
    static int WholeNumber(const std::string& name, const std::string& v, int low, int high)
    {
        // Signs, spaces and points fail the digit test, and the limit of four characters keeps
        // std::stoi from ever overflowing. Leading zeros count towards it: "0010" is 10, "00010"
        // is refused.
        const bool digits =
            !v.empty() && v.size() <= 4 && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
        // Text that is no number becomes low - 1, for --digits 2, which lies outside the range, so
        // one test below refuses both kinds of bad value.
        const int value = digits ? std::stoi(v) : low - 1;
        if (value < low || value > high) {
            throw Mistake{name + " " + v + ": a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high) + " expected"};
        }
        return value;
    }

    // CLI11 says "--digits: 1 required P missing" or "--lang: At Most 1
    // required but received 2": the option is the one it names.
    std::string MismatchText(const std::string& what, const std::vector<std::string>& given) const
    {
        // Without a colon, find gives npos and the whole message is taken as the name; no option
        // matches it, and CLI11's text is returned unchanged below.
        const std::string name = what.substr(0, what.find(':'));
        const CLI::Option* option = app_.get_option_no_throw(name);
        if (option == nullptr)
            return what;
        // Repetition is tested first, because an option given twice may well have its values, and
        // the last line would then blame a missing one.
        if (std::count(given.begin(), given.end(), name) > 1)
            return name + " is given twice: once is enough";
        // CLI11 gives flags a type size of 0, which sets them apart from options that expect a
        // value.
        if (option->get_type_size() == 0)
            return name + " takes no value";
        return name + " needs a value: " + option->get_type_name();
    }

    // name cannot be given with option, for the reason given.
    void Excludes(CLI::Option* option, const std::string& name, std::string reason)
    {
        // Throws if name is not defined yet, which would show at start-up, whatever the arguments
        // are.
        CLI::Option* other = app_.get_option(name);
        option->excludes(other);
        // CLI11 enforces the exclusion but has no place for a reason, so the pair is recorded here
        // for the help and the refusal.
        exclusions_.push_back({option, other, std::move(reason)});
    }

    // One line for each pair in the order declared, for instance "  --json and --brief: JSON
    // always carries every figure".
    std::string CombinationsText() const
    {
        std::string text = "Options that cannot be given together:\n";
        for (const Exclusion& e : exclusions_)
            text += "  " + e.a->get_name() + " and " + e.b->get_name() + ": " + e.reason + "\n";
        return text;
    }

    // Looks for the first declared pair with both options present; the counts are still there
    // after CLI11 has thrown. Given --json, --brief and --digits 5, it names --json and --brief,
    // as that pair is declared before the one with --digits.
    std::string ExclusionText() const
    {
        for (const Exclusion& e : exclusions_) {
            if (e.a->count() > 0 && e.b->count() > 0)
                return e.a->get_name() + " and " + e.b->get_name() + " cannot be given together: " + e.reason;
        }
        // Reached only if no recorded pair matches, so that the refusal still has a text.
        return "options that cannot be given together";
    }

    struct Exclusion {
        // Both pointers are borrowed from app_, which owns its options; they are valid as long as
        // it lives.
        CLI::Option* a;
        CLI::Option* b;
        std::string reason;
    };

    CLI::App app_;
    std::vector<Exclusion> exclusions_;
};

// Compares without regard to ASCII case, folding only text, so end must be given in lower case:
// "MODEL.MPS" ends with ".mps", but no text ends with ".MPS". The folding is done by hand and does
// not depend on the locale.
bool EndsWith(const std::string& text, const std::string& end)
{
    // Has to come first: the sizes are unsigned, and a shorter text would make the subtraction
    // below wrap around to a huge index.
    if (text.size() < end.size())
        return false;
    for (size_t k = 0; k < end.size(); ++k) {
        const char c = text[text.size() - end.size() + k];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != end[k])
            return false;
    }
    return true;
}

} // namespace

// Declares the options before the CommandLine that refers to them, so they are destroyed after it.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    CommandLine commandLine(options);
    ParsedOptions parsed = commandLine.Parse(arguments);
    // Copied whatever the action is. After a refusal or a call for help the options may be filled
    // in part, so only the Solve action makes them fit for use, as main has it.
    parsed.options = options;
    return parsed;
}

// An explicit --format wins over the ending. The ending .mps gives Mps, a value apart from the
// fixed and free formats that --format can choose. Standard input ("-") and names such as
// "model.mps.gz" have no known ending and give nullopt, which the caller must handle.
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

} // namespace pivora
