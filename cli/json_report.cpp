/*
 * Writes solver results as JSON text. JsonReport chooses the status from NSol and builds one
 * object per solution, whose names pass through JsonString and whose figures pass through
 * JsonNumber. Names may hold arbitrary bytes, so a UTF-8 decoder decides what is copied and what
 * is escaped.
 */
#include "cli/json_report.h"

#include <cstdio>

namespace pivora {
namespace {

// {"name": value, ...} over the present entries.
template <class Names, class Value>
std::string JsonObject(size_t count, Names name, Value value, const std::vector<bool>& present)
{
    std::string out = "{";
    bool first = true;
    for (size_t k = 0; k < count; ++k) {
        if (!present[k])
            continue;
        if (!first)
            out += ", ";
        first = false;
        out += JsonString(name(k)) + ": " + JsonNumber(value(k));
    }
    return out + "}";
}

std::string SolutionObject(const LpModel& model, const ModelSolution<Extended>& s, const EqualityDuals& duals)
{
    const std::vector<bool> allColumns(s.columns.size(), true);
    std::vector<bool> rowsPresent;
    for (const auto& row : s.rows)
        rowsPresent.push_back(row.present);
    auto column = [&](size_t j) { return model.columnName(j); };
    auto row = [&](size_t i) { return model.rowName(i); };
    auto reducedCost = [&](size_t j) {
        // An unrecorded figure comes from duals, which is already signed; a recorded one gets its
        // sign from SignedFigure.
        return s.columns[j].unrecorded ? duals.columnCost[j] : SignedFigure(s.columns[j], model.maximize);
    };
    auto shadowPrice = [&](size_t i) {
        return s.rows[i].unrecorded ? duals.rowPrice[i] : SignedFigure(s.rows[i], model.maximize);
    };
    return "{\"x\": " +
        JsonObject(
               s.columns.size(), column, [&](size_t j) { return s.columns[j].value; }, allColumns) +
        ", \"slack\": " +
        JsonObject(
               s.rows.size(), row, [&](size_t i) { return s.rows[i].value; }, rowsPresent) +
        ", \"reduced_cost\": " + JsonObject(s.columns.size(), column, reducedCost, allColumns) +
        ", \"shadow_price\": " + JsonObject(s.rows.size(), row, shadowPrice, rowsPresent) + "}";
}

// The length of the well-formed UTF-8 sequence at text[k] (RFC 3629: no
// overlong form, no surrogate, nothing above U+10FFFF), or 0.
size_t Utf8Length(const std::string& text, size_t k)
{
    // Reading past the end yields 0, which no continuation range accepts, so a sequence cut off by
    // the end of the text has length 0.
    const auto byte = [&](size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
    const unsigned lead = byte(k);
    const auto continuation = [&](size_t at, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(at) >= low && byte(at) <= high;
    };
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(k + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // Only the second byte has special limits: they shut out overlong forms after E0 and F0,
        // surrogates after ED and values too large after F4. E2 82 AC gives 3, ED A0 80 gives 0.
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(k + 1, low, high) && continuation(k + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(k + 1, low, high) && continuation(k + 2) && continuation(k + 3) ? 4 : 0;
    }
    return 0;
}

void AppendEscaped(std::string& out, unsigned char c)
{
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
    out += escaped;
}

} // namespace

bool IsUtf8(const std::string& text)
{
    for (size_t k = 0; k < text.size();) {
        const size_t length = Utf8Length(text, k);
        if (length == 0)
            return false;
        k += length;
    }
    return true;
}

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (size_t k = 0; k < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        const size_t length = Utf8Length(text, k);
        if (length == 0 || c < 0x20) {
            AppendEscaped(out, c);
            ++k;
            continue;
        }
        if (c == '"' || c == '\\')
            out += '\\';
        out.append(text, k, length);
        k += length;
    }
    return out + "\"";
}

Extended SignedFigure(const ModelFigure<Extended>& f, bool maximize)
{
    if (!f.marked)
        return 0;
    // Off a lower bound (or a ">=" side) only upwards, which costs; off an
    // upper bound (or a "<=" side) an increase gains.
    return f.atUpper == maximize ? f.figure : -f.figure;
}

std::string JsonNumber(Extended v)
{
    char text[64];
    // 21 significant digits are enough to restore an 80-bit value exactly. v must be finite, as
    // JSON has no infinity.
    std::snprintf(text, sizeof text, "%.21Lg", v);
    return text;
}

std::string JsonReport(const LpModel& model, int NSol, Extended objective,
                       const std::vector<ModelSolution<Extended>>& solutions, const std::vector<EqualityDuals>& duals,
                       const std::string& moreMembers)
{
    // Without an optimum, objective, solutions and duals are ignored. moreMembers is appended as
    // it stands, so it must be empty or begin with a comma.
    if (NSol == 0)
        return "{\"status\": \"infeasible\", \"solutions\": []" + moreMembers + "}";
    if (NSol < 0)
        return "{\"status\": \"unbounded\", \"solutions\": []" + moreMembers + "}";
    std::string out = "{\"status\": \"optimal\", \"objective\": " + JsonNumber(objective) + ", \"solutions\": [";
    for (size_t k = 0; k < solutions.size(); ++k) {
        if (k > 0)
            out += ", ";
        // Each solution needs its own entry in duals at the same index.
        out += SolutionObject(model, solutions[k], duals[k]);
    }
    return out + "]" + moreMembers + "}";
}

} // namespace pivora
