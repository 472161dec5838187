/*
 * Turns an exact verdict into output, either readable lines in one edition or an object of JSON
 * text. Numbers stay GMP rationals until get_str writes them, so no digit is rounded on the way.
 * For the lines, the verdict goes through the ordinary model report first and its proof is
 * appended after a blank line. For JSON, an unproven verdict ends early with its reason, and a
 * proven one writes its proof as an object left open, so that a status can still be added before
 * the closing brace. Both ways translate the verdict into the run's solution count to tell whether
 * the 80-bit run ended differently.
 */
#include "cli/exact_report.h"

#include "cli/json_report.h"
#include "cli/model_report.h"
#include "core/edition_texts.h"

namespace pivora {
namespace {

// The proof's words, in both editions.
struct ProofTexts {
    // Both tables below fill these fields by position, so a new field needs its text at the same
    // place in English and in German.
    const char* optimal;
    const char* farkas;
    // Ends in a space because the total and " < 0:" are appended directly.
    const char* farkasSum;
    const char* rows;
    const char* columns;
    const char* point;
    const char* pointLabel;
    const char* pointAfter;
    const char* ray;
    const char* rayAfter;
    // The crossing texts are fragments joined around a name and two numbers, as in "Proven
    // infeasible: column x has its lower bound 3 above its upper 2."
    const char* crossedColumn;
    const char* crossedRow;
    const char* lowerBound;
    const char* lowerSide;
    const char* above;
    const char* solvedAgain;
    const char* runSaid;
    const char* anOptimum;
    const char* notProven;
    const char* leftOut;
};

const ProofTexts English{
    "Proven optimal in rational arithmetic.",
    "Proven infeasible in rational arithmetic: these multipliers of the rows and",
    "bounds cancel every term (y.A + z = 0); the sides and bounds they weigh sum to ",
    "Rows:     ",
    "Columns:  ",
    "Proven unbounded in rational arithmetic: the point",
    "Point:    ",
    "meets every row and bound, and from it along",
    "Ray:      ",
    "the objective improves without end.",
    "Proven infeasible: column ",
    "Proven infeasible: row ",
    " has its lower bound ",
    " has its lower side ",
    " above its upper ",
    "Solved again in rational arithmetic: the 80-bit solve's bases prove nothing for the file's decimals.",
    "The 80-bit solve ended otherwise: ",
    "an optimum",
    "Not proven: ",
    "Left out as not optimal for the file's decimals, the 80-bit solve's solution ",
};

const ProofTexts German{
    "In rationaler Arithmetik als optimal bewiesen.",
    "In rationaler Arithmetik als unlösbar bewiesen: diese Faktoren der Zeilen und",
    "Schranken heben jeden Term auf (y.A + z = 0); die Seiten und Schranken, die sie gewichten, ergeben ",
    "Zeilen:   ",
    "Spalten:  ",
    "In rationaler Arithmetik als unbeschränkt bewiesen: der Punkt",
    "Punkt:    ",
    "erfüllt jede Zeile und Schranke, und von ihm aus entlang",
    "Strahl:   ",
    "wächst die Zielfunktion ohne Ende.",
    "Bewiesen unlösbar: Spalte ",
    "Bewiesen unlösbar: Zeile ",
    " hat die untere Schranke ",
    " hat die untere Seite ",
    " über der oberen ",
    "In rationaler Arithmetik neu gelöst: die Basen des 80-Bit-Laufs beweisen für die Dezimalzahlen der Datei nichts.",
    "Der 80-Bit-Lauf endete anders: ",
    "ein Optimum",
    "Nicht bewiesen: ",
    "Weggelassen, da für die Dezimalzahlen der Datei nicht optimal, Lösung ",
};

// An edition other than German gets the English texts. The reference is to a constant of this
// namespace, so callers may keep it.
const ProofTexts& ProofTextsOf(Edition edition)
{
    return edition == Edition::German ? German : English;
}

// "name = value" items joined as the report joins them; zeros left out
// where asked.
template <class Name>
std::string Items(const Vector& values, Name name, bool withZeros)
{
    // Stays empty when there are no values or all are left out; ProofLines relies on that to drop
    // a label with nothing behind it.
    std::string line;
    for (size_t k = 0; k < values.size(); ++k) {
        if (!withZeros && values[k] == 0)
            continue;
        line += (line.empty() ? "" : "   ") + name(k) + " = " + values[k].get_str();
    }
    return line;
}

// Puts the verdict in the run's terms: 0 for infeasible, -1 for unbounded, otherwise the number of
// solutions. Only solutions whose basis was proven are counted, so with three recorded and one
// left out the result is 2.
int NSolOf(const ExactVerdict& v)
{
    switch (v.verdict) {
    case ExactStatus::Infeasible:
        return 0;
    case ExactStatus::Unbounded:
        return -1;
    case ExactStatus::Optimal:
        return static_cast<int>(v.solutions.size());
    }
    return 0;
}

// Chooses the proof to print by verdict. The unproven case has to come first, because the verdict
// then names only what was attempted and its certificate may be empty or wrong.
std::vector<std::string> ProofLines(const LpModel& model, const ExactVerdict& v, const ProofTexts& t)
{
    auto column = [&](size_t j) { return model.columnName(j); };
    auto row = [&](size_t i) { return model.rowName(i); };
    if (!v.proven)
        return {t.notProven + v.reason};
    if (v.verdict == ExactStatus::Optimal) {
        // The numbers count the run's solutions from 1, as ProveOptimal stores them; 2 and 3 left
        // out give "2, 3". The note precedes the proof line, since the remaining solutions still
        // prove the optimum.
        std::string numbers;
        for (const int k : v.leftOut)
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(k);
        if (numbers.empty())
            return {t.optimal};
        return {t.leftOut + numbers + ".", t.optimal};
    }
    // Zeros are printed here, unlike in the multipliers below: whoever checks the rows by hand
    // needs every coordinate of the point and of the direction.
    if (v.verdict == ExactStatus::Unbounded) {
        return {t.point, t.pointLabel + Items(v.ray.x, column, true), t.pointAfter,
                t.ray + Items(v.ray.d, column, true), t.rayAfter};
    }
    // Each crossing is a proof by itself. FindCrossings records only pairs whose two ends are both
    // finite, so both numbers printed here exist.
    std::vector<std::string> lines;
    for (const int j : v.crossedColumns) {
        const ModelColumn& c = model.columns[j];
        lines.push_back(t.crossedColumn + model.columnName(j) + t.lowerBound + ExactOf(c.lower).get_str() + t.above +
                        ExactOf(c.upper).get_str() + ".");
    }
    for (const int i : v.crossedRows) {
        const ModelRow& r = model.rows[i];
        lines.push_back(t.crossedRow + model.rowName(i) + t.lowerSide +
                        SideValue<mpq_class>(r.lower, ExactOf).get_str() + t.above +
                        SideValue<mpq_class>(r.upper, ExactOf).get_str() + ".");
    }
    // Must return before the multipliers are read: ProveVerdict stops at a crossing without
    // filling v.farkas, and the loops below index it by every row and column.
    if (!lines.empty())
        return lines;
    // The same sum that IsFarkasCertificate tests. A positive multiplier weighs the upper side and
    // a negative one the lower: a row with upper side 4 times 1 and a row with lower side 6 times
    // -1 give 4 - 6 = -2. Zero multipliers are skipped because the side they would weigh may be
    // infinite.
    mpq_class total = 0;
    for (size_t r = 0; r < model.rows.size(); ++r) {
        if (v.farkas.rows[r] != 0)
            total += v.farkas.rows[r] *
                SideValue<mpq_class>(v.farkas.rows[r] > 0 ? model.rows[r].upper : model.rows[r].lower, ExactOf);
    }
    // Bounds are weighed by the same sign rule as the sides.
    for (size_t j = 0; j < model.columns.size(); ++j) {
        if (v.farkas.columns[j] != 0)
            total += v.farkas.columns[j] *
                ExactOf(v.farkas.columns[j] > 0 ? model.columns[j].upper : model.columns[j].lower);
    }
    // The line can claim "< 0" without a test, because v.proven holds here and the certificate
    // check has already required a negative total.
    lines = {t.farkas, t.farkasSum + total.get_str() + " < 0:"};
    // Only the multipliers that are not 0.
    const std::string rows = Items(v.farkas.rows, row, false);
    const std::string columns = Items(v.farkas.columns, column, false);
    // A group whose multipliers are all 0 gets no line, as when the rows contradict each other
    // without help from any bound.
    if (!rows.empty())
        lines.push_back(t.rows + rows);
    if (!columns.empty())
        lines.push_back(t.columns + columns);
    return lines;
}

// Quoted, since JSON has no number form for 3/2; a whole number comes out without a denominator,
// as "2".
std::string Fraction(const mpq_class& q)
{
    return JsonString(q.get_str());
}

// {"name": "p/q", ...} over the entries kept.
template <class Name>
std::string FractionObject(const Vector& values, Name name, const std::vector<bool>& kept)
{
    // A length above 1 means that an entry already follows the brace, so the comma is right even
    // when the first entries are not kept. kept needs at least as many elements as values.
    std::string out = "{";
    for (size_t k = 0; k < values.size(); ++k) {
        if (!kept[k])
            continue;
        out += (out.size() > 1 ? ", " : "") + JsonString(name(k)) + ": " + Fraction(values[k]);
    }
    return out + "}";
}

// Writes one solution as a complete object, unlike VerdictJson, which leaves its object open.
std::string SolutionJson(const LpModel& model, const ExactSolution& e)
{
    auto column = [&](size_t j) { return model.columnName(j); };
    auto row = [&](size_t i) { return model.rowName(i); };
    Vector x;
    for (const ModelFigure<mpq_class>& f : e.solution.columns)
        x.push_back(f.value);
    Vector slack;
    // Taken from the solution's rows but also applied to e.rowPrice, which is indexed by the
    // model's rows, so the two must agree in length and order. A row with no slack to show is
    // missing from both "slack" and "shadow_price".
    std::vector<bool> present;
    for (const ModelFigure<mpq_class>& f : e.solution.rows) {
        slack.push_back(f.value);
        present.push_back(f.present);
    }
    const std::vector<bool> everyColumn(x.size(), true);
    return "{\"x\": " + FractionObject(x, column, everyColumn) + ", \"slack\": " + FractionObject(slack, row, present) +
        ", \"reduced_cost\": " + FractionObject(e.columnCost, column, everyColumn) +
        ", \"shadow_price\": " + FractionObject(e.rowPrice, row, present) + "}";
}

// The words for "status", which ExactJson adds only where the run ended otherwise.
std::string StatusOf(ExactStatus verdict)
{
    return verdict == ExactStatus::Optimal   ? "optimal"
        : verdict == ExactStatus::Infeasible ? "infeasible"
                                             : "unbounded";
}

// One member without surrounding braces, so that the caller can join several with commas.
std::string BoundsJson(const std::string& name, const mpq_class& lower, const mpq_class& upper)
{
    return JsonString(name) + ": {\"lower\": " + Fraction(lower) + ", \"upper\": " + Fraction(upper) + "}";
}

// Closes the "crossed" object but not the outer one, as VerdictJson's caller expects. Both groups
// are written even when one is empty.
std::string CrossedJson(const LpModel& model, const ExactVerdict& v)
{
    std::string columns;
    for (const int j : v.crossedColumns) {
        columns += (columns.empty() ? "" : ", ") +
            BoundsJson(model.columnName(j), ExactOf(model.columns[j].lower), ExactOf(model.columns[j].upper));
    }
    std::string rows;
    for (const int i : v.crossedRows) {
        rows += (rows.empty() ? "" : ", ") +
            BoundsJson(model.rowName(i), SideValue<mpq_class>(model.rows[i].lower, ExactOf),
                       SideValue<mpq_class>(model.rows[i].upper, ExactOf));
    }
    return "{\"crossed\": {\"columns\": {" + columns + "}, \"rows\": {" + rows + "}}";
}

// Each branch returns an object without its last brace; ExactJson closes it, after "status" where
// that is needed. A branch that closed its own object would break the JSON.
std::string VerdictJson(const LpModel& model, const ExactVerdict& v)
{
    auto column = [&](size_t j) { return model.columnName(j); };
    auto row = [&](size_t i) { return model.rowName(i); };
    const std::vector<bool> everyColumn(model.columns.size(), true);
    switch (v.verdict) {
    case ExactStatus::Optimal: {
        // front() needs at least one solution. ExactJson has already turned away unproven
        // verdicts, and ProveOptimal proves none without a solution. All solutions share this
        // objective.
        std::string out = "{\"objective\": " + Fraction(v.solutions.front().objective) + ", \"solutions\": [";
        for (size_t k = 0; k < v.solutions.size(); ++k)
            out += (k > 0 ? ", " : "") + SolutionJson(model, v.solutions[k]);
        out += "]";
        if (!v.leftOut.empty()) {
            out += ", \"left_out\": [";
            for (size_t k = 0; k < v.leftOut.size(); ++k)
                out += (k > 0 ? ", " : "") + std::to_string(v.leftOut[k]);
            out += "]";
        }
        return out;
    }
    case ExactStatus::Infeasible:
        if (!v.crossedColumns.empty() || !v.crossedRows.empty())
            return CrossedJson(model, v);
        // Zero multipliers are included here, so a reader finds every row and column by name; the
        // readable lines leave them out.
        return "{\"farkas\": {\"rows\": " +
            FractionObject(v.farkas.rows, row, std::vector<bool>(model.rows.size(), true)) +
            ", \"columns\": " + FractionObject(v.farkas.columns, column, everyColumn) + "}";
    case ExactStatus::Unbounded:
        return "{\"x\": " + FractionObject(v.ray.x, column, everyColumn) +
            ", \"ray\": " + FractionObject(v.ray.d, column, everyColumn);
    }
    return "{";
}

// Counts matter only below 1. Exact 2 against a run of 3 is no difference, since both found an
// optimum; exact 1 against 0 differs by the first test, and exact 0 against -1 by the second.
bool RunVerdictDiffers(const ExactVerdict& v, int runNSol)
{
    const int exact = NSolOf(v);
    return (exact >= 1) != (runNSol >= 1) || (exact < 1 && exact != runNSol);
}

} // namespace

// Feeds the exact solutions through the report code with a formatter that writes fractions, then
// adds the proof. The notes about the run appear only when the model was solved again.
std::vector<std::string> ExactReportLines(const LpModel& model, const ExactVerdict& v, Edition edition, bool details,
                                          int runNSol)
{
    const EditionTexts& texts = TextsOf(edition);
    const ProofTexts& t = ProofTextsOf(edition);
    std::vector<ModelSolution<mpq_class>> solutions;
    for (const ExactSolution& e : v.solutions)
        solutions.push_back(e.solution);
    // Empty when there is no solution, because front() on an empty vector is undefined.
    const std::string optimum = v.solutions.empty() ? "" : v.solutions.front().objective.get_str();
    const ReportContent content =
        ModelReportContent(model, NSolOf(v), optimum, solutions, [](const mpq_class& q) { return q.get_str(); });
    std::vector<std::string> lines = ReportLines(texts, content, details);
    lines.push_back("");
    if (v.solvedAgain) {
        lines.push_back(t.solvedAgain);
        if (RunVerdictDiffers(v, runNSol)) {
            // Holds nothing but the run's count, so the first line of its report is the sentence
            // for that outcome. An optimum gets a fixed phrase instead, because this content has
            // no solution figures.
            ReportContent run;
            run.NSol = runNSol;
            lines.push_back(t.runSaid +
                            (runNSol >= 1 ? std::string(t.anOptimum) : ReportLines(texts, run, false).front()));
        }
    }
    for (std::string& line : ProofLines(model, v, t))
        lines.push_back(std::move(line));
    return lines;
}

// Returns a complete object. The unproven case must leave before VerdictJson, which reads the
// solutions or the certificate that a proof guarantees.
std::string ExactJson(const LpModel& model, const ExactVerdict& v, int runNSol)
{
    if (!v.proven)
        return "{\"proven\": false, \"reason\": " + JsonString(v.reason) + "}";
    std::string out = VerdictJson(model, v);
    if (RunVerdictDiffers(v, runNSol))
        out += ", \"status\": " + JsonString(StatusOf(v.verdict));
    return out + "}";
}

} // namespace pivora
