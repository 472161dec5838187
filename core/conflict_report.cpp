/*
 * Finds a set of constraints and bounds that cannot hold together and words it as lines of text.
 * WindowConflict runs the search on the exact problem built from the records, and
 * WindowConflictLines supplies the names of the window's rows and variables to ConflictLines,
 * which lays out the table and the closing texts. Both window functions must get the same records,
 * because the members of the set refer to rows and variables by index.
 */
#include "core/conflict_report.h"

#include "core/edition_texts.h"
#include "core/exact_problem.h"
#include "core/fraction_text.h"
#include "core/integer_tableau.h"
#include "core/number_text.h"
#include "core/text_table.h"
#include "solver/proof/exact_values.h"

namespace pivora {
namespace {

// Rounds for display only; multipliers and their sum are printed as exact fractions instead.
std::string Decimal(const mpq_class& q, int digits)
{
    return FormatNumber(RoundedToExtended(q), digits, '.');
}

std::string Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

std::vector<std::string> ConflictLines(const ConflictTexts& texts, const ConflictSet& set, const MemberText& member)
{
    const std::string count = FormatWholeNumber(int(set.members.size()));
    // The first two outcomes have no members to show and end with a single line; the other two
    // share the table below and differ only in the heading.
    switch (set.status) {
    case ConflictStatus::Feasible:
        return {std::string(texts.feasible)};
    case ConflictStatus::NotFound:
        return {std::string(texts.notFound)};
    case ConflictStatus::Irreducible:
    case ConflictStatus::Unshrunk:
        break;
    }
    std::vector<std::string> lines =
        SplitLines(Filled(set.status == ConflictStatus::Irreducible ? texts.irreducible : texts.unshrunk, {count}));
    lines.push_back("");
    std::vector<TextRow> rows{{std::string(texts.memberColumn), std::string(texts.multiplierColumn)}};
    for (const ConflictMember& m : set.members)
        rows.push_back({member(m), m.multiplier.get_str()});
    for (const std::string& line : AlignedLines(rows, 3))
        lines.push_back(line);
    lines.push_back("");
    // Both texts are filled from the same pair of values, the sum first and the number of proofs
    // second.
    for (const std::string_view text : {texts.combination, texts.proofs}) {
        for (const std::string& line : SplitLines(Filled(text, {set.sum.get_str(), FormatWholeNumber(set.proofs)})))
            lines.push_back(line);
    }
    return lines;
}

// Zero terms are dropped and a factor of 1 is not written, so coefficients 1, 0, -1 over x1 to x3
// give "x1 - x3" before the relation.
std::string RowText(const RationalProblem& d, int i, const std::vector<std::string>& variables, int digits)
{
    std::string text;
    for (int j = 0; j < d.n; ++j) {
        const mpq_class& a = d.a[size_t(i)][size_t(j)];
        if (a == 0)
            continue;
        // Between terms the sign becomes an operator with blanks around it; before the first term
        // only a minus is written. The number itself is then printed without its sign.
        if (!text.empty())
            text += a < 0 ? " - " : " + ";
        else if (a < 0)
            text += "-";
        if (abs(a) != 1)
            text += Decimal(abs(a), digits) + " ";
        text += variables[size_t(j)];
    }
    // A row whose coefficients are all 0 still needs a left side, and it can be a conflict by
    // itself.
    if (text.empty())
        text.push_back('0');
    const int relation = d.relation[size_t(i)];
    text.append(relation < 0 ? " <= " : relation > 0 ? " >= " : " = ");
    return text.append(Decimal(d.b[size_t(i)], digits));
}

std::optional<ConflictSet> WindowConflict(const SolveRecords& records)
{
    if (records.NSol != 0 || !records.run)
        return std::nullopt;
    ConflictSearch search;
    // The search is given the basic variables the run ended with as its starting basis.
    search.startBasis = BasicVariables(records.run->outcome.certificate.finalBasis, records.m);
    return SmallestConflict(ExactProblemOf(records), search);
}

std::vector<std::string> WindowConflictLines(Edition edition, const SolveRecords& records, const ConflictSet& set,
                                             int digits)
{
    const EditionTexts& texts = TextsOf(edition);
    const ConflictTexts& conflictTexts = ConflictTextsOf(edition);
    const RationalProblem d = ExactProblemOf(records);
    std::vector<std::string> variables;
    for (int j = 1; j <= d.n; ++j)
        variables.push_back(std::string(texts.variableLetter) + FormatWholeNumber(j));
    const std::string rowName = Trimmed(texts.constraintHeader) + " ";
    std::vector<std::string> lines = ConflictLines(conflictTexts, set, [&](const ConflictMember& member) {
        // Member indices count from 0: a bound's index picks a variable, while a row's index is
        // raised by 1 for the number shown.
        if (member.kind == ConflictKind::Bound)
            return variables[size_t(member.index)] + " >= 0";
        return rowName + FormatWholeNumber(member.index + 1) + ":  " + RowText(d, member.index, variables, digits);
    });
    // The remark on the grid's marks is added only if a conflict was found and holds at least one
    // row, not bounds alone.
    if (!set.Rows().empty() && (set.status == ConflictStatus::Irreducible || set.status == ConflictStatus::Unshrunk))
        lines.push_back(std::string(conflictTexts.gridMarks));
    return lines;
}

} // namespace pivora
