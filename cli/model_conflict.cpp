/*
 * Finds which rows and bounds of a model contradict each other and writes them as text lines or as
 * a JSON member. ConflictOfModel searches the rational form of the solver's records, then turns
 * each member's solver index back into the model's terms through the column and row maps. Both
 * writers read that one result; the texts in it match the set's members by position, so neither
 * list may be reordered alone.
 */
#include "cli/model_conflict.h"

#include "cli/json_report.h"
#include "core/conflict_report.h"
#include "core/integer_tableau.h"
#include "core/model/rational_form.h"
#include "core/number_text.h"

#include <algorithm>

namespace pivora {
namespace {

// The file's own spelling is preferred, so a bound is shown as its author typed it; a number
// without text is formatted from its value.
std::string NumberText(const FileNumber& v)
{
    return v.text.empty() ? FormatNumber(v.value, 10, '.') : v.text;
}

// The two parts are shown, not summed: a side of 4 with an offset written 2 reads "4 + 2".
std::string SideText(const RowSide& side)
{
    return NumberText(side.number) + (side.offset.text.empty() ? "" : " + " + NumberText(side.offset));
}

// What a member of the solver's form is in the model: a solver row is a
// row (one side of a range) or the row of a column's upper bound; a solver
// variable's bound is a column's lower bound, or the upper one of a column
// measured down from it, whose multiplier turns with it.
struct MemberName {
    std::string text;
    std::string name;
    int sign = 1;
};

MemberName NameOf(const LpModel& model, const SolverForm& form, const ConflictMember& member)
{
    for (size_t j = 0; j < form.columns.size(); ++j) {
        const ColumnMap& map = form.columns[j];
        const std::string column = model.columnName(j);
        const std::string upper = column + " <= " + NumberText(model.columns[j].upper);
        const std::string lower = column + " >= " + NumberText(model.columns[j].lower);
        if (member.kind == ConflictKind::Row && map.boundRow == member.index)
            return {upper, upper};
        // A mirrored column is its offset minus z, so z >= 0 states the column's upper bound and
        // the sign is -1.
        if (member.kind == ConflictKind::Bound && map.z == member.index)
            return map.form == ColumnForm::Mirrored ? MemberName{upper, upper, -1} : MemberName{lower, lower};
    }
    for (size_t r = 0; r < form.rows.size(); ++r) {
        const RowMap& map = form.rows[r];
        const std::string row = model.rowName(r);
        // Only a range needs its side in the text; the name stays the bare row name, so both sides
        // share it.
        const bool ranged = map.lowerRow >= 0 && map.upperRow >= 0;
        if (map.lowerRow == member.index)
            return {ranged ? row + " >= " + SideText(model.rows[r].lower) : row, row};
        if (map.upperRow == member.index)
            return {ranged ? row + " <= " + SideText(model.rows[r].upper) : row, row};
    }
    return {"?", "?"};
}

} // namespace

ModelConflict ConflictOfModel(const LpModel& model, const SolverForm& form, const BasisLabels& finalBasis)
{
    ConflictSearch search;
    search.heldBounds.assign(size_t(form.records.n), false);
    for (const ColumnMap& map : form.columns) {
        if (map.form == ColumnForm::Split) {
            search.heldBounds[size_t(map.z)] = true;
            search.heldBounds[size_t(map.zMinus)] = true;
        }
    }
    search.startBasis = BasicVariables(finalBasis, form.records.m);
    ModelConflict conflict{SmallestConflict(RationalFormOf(model, form), search), {}, {}};
    for (ConflictMember& member : conflict.set.members) {
        const MemberName name = NameOf(model, form, member);
        member.multiplier *= name.sign;
        conflict.members.push_back(name.text);
        // Two sides of a range r are two members, but r is listed once, at its first appearance.
        if (std::find(conflict.names.begin(), conflict.names.end(), name.name) == conflict.names.end())
            conflict.names.push_back(name.name);
    }
    return conflict;
}

std::vector<std::string> ModelConflictLines(Edition edition, const ModelConflict& conflict)
{
    const ConflictTexts& texts = ConflictTextsOf(edition);
    std::vector<std::string> lines{std::string(texts.title) + ":"};
    const auto text = [&](const ConflictMember& member) {
        // The position comes from the member's address, so this must be given references into
        // conflict.set.members; a copy would yield a meaningless index.
        return conflict.members[size_t(&member - conflict.set.members.data())];
    };
    for (const std::string& line : ConflictLines(texts, conflict.set, text))
        lines.push_back(line);
    return lines;
}

std::string ConflictJson(const ModelConflict& conflict)
{
    std::string out = ", \"conflict\": [";
    const bool found =
        conflict.set.status == ConflictStatus::Irreducible || conflict.set.status == ConflictStatus::Unshrunk;
    for (size_t k = 0; found && k < conflict.names.size(); ++k)
        out += (k > 0 ? ", " : "") + JsonString(conflict.names[k]);
    out += "]";
    // Every status but Irreducible gets this member, so it also accompanies an empty list.
    if (conflict.set.status != ConflictStatus::Irreducible)
        out += ", \"conflict_irreducible\": false";
    return out;
}

} // namespace pivora
