#include "core/result_report.h"

#include "core/number_text.h"

#include <cmath>
#include <string>
#include <string_view>

namespace pivora {
namespace {

// Writes the report of one command, top to bottom, through the controls.
class ReportWriter {
public:
    ReportWriter(SolveControls& controls, const EditionTexts& texts, char decimalSeparator,
                 const SolveRecords& records)
        : controls_(controls), texts_(texts), records_(records), decimalSeparator_(decimalSeparator),
          digits_(controls.digits()), details_(controls.detailsTicked()) {}

    void write()
    {
        if (records_.NSol == 0) {
            append(texts_.noSolution);
        } else if (records_.NSol < 0) {
            append(texts_.unbounded);
        } else {
            writeOptimum();
        }
        controls_.focusReport();
    }

private:
    void writeOptimum()
    {
        const int k = records_.NSol;
        // An empty first line, deleted once the report stands, so that the report
        // starts with its header and the caret stands at its start.
        append("");
        append(headerLine());
        append("");
        append(optimumLine());
        append("");
        for (int s = 1; s <= k; ++s) {
            if (k >= 2) append(FormatWholeNumber(s) + std::string(texts_.solutionNumberEnd));
            append(variableLine(s));
            if (details_) append(slackLine(s));
            if (s < k) append("");
        }
        controls_.deleteFirstReportLine();
    }

    std::string headerLine() const
    {
        const int k = records_.NSol;
        std::string line;
        if (k >= 2) line += FormatWholeNumber(k) + std::string(texts_.countSeparator);
        line += texts_.solutionWord;
        if (k >= 2) line += texts_.pluralEnding;
        line += texts_.headerEnd;
        return line;
    }

    // Written once, from solution 1; the optimum is the same for every solution
    // and is shown as recorded, never cleaned. The label follows the sense flag
    // the reading stored, which the solver leaves alone.
    std::string optimumLine() const
    {
        const bool maximum = records_.P[records_.m][records_.n + 1] == 1;
        std::string line(texts_.optimumStart);
        line += maximum ? texts_.maximumLabel : texts_.minimumLabel;
        line += texts_.equals;
        line += value(records_.S[0][0]);
        return line;
    }

    // x1..xn of solution s, the markers only in the detailed report.
    std::string variableLine(int s) const
    {
        std::string line(texts_.variableLineStart);
        for (int j = 1; j <= records_.n; ++j) {
            line += entryItem(texts_.variableLetter, j, records_.S[j][s - 1], details_);
            if (j < records_.n) line += texts_.itemSeparator;
        }
        return line;
    }

    // y1..ym of solution s; written only in the detailed report, always with markers.
    std::string slackLine(int s) const
    {
        std::string line(texts_.slackLineStart);
        for (int i = 1; i <= records_.m; ++i) {
            line += entryItem(texts_.slackLetter, i, records_.S[records_.n + i][s - 1], true);
            if (i < records_.m) line += texts_.itemSeparator;
        }
        return line;
    }

    // One "x3 = 0 [±1]" item. A negative entry belongs to a quantity that is not
    // basic: its value is 0 and its magnitude, shown in the marker, is the
    // reduced cost or shadow price.
    std::string entryItem(std::string_view letter, int index, Extended entry, bool withMarker) const
    {
        const Extended v = std::fabs(entry) < CleaningBound ? 0.0L : entry;
        std::string item(letter);
        item += FormatWholeNumber(index);
        item += texts_.equals;
        item += value(v > 0 ? v : 0.0L);
        if (withMarker && v < 0) {
            item += texts_.markerStart;
            item += value(std::fabs(v));
            item += texts_.markerEnd;
        }
        return item;
    }

    std::string value(Extended v) const { return FormatNumber(v, digits_, decimalSeparator_); }

    void append(std::string_view line) { controls_.appendReportLine(std::string(line)); }

    SolveControls& controls_;
    const EditionTexts& texts_;
    const SolveRecords& records_;
    char decimalSeparator_;
    int digits_;
    bool details_;
};

} // namespace

void WriteReport(SolveControls& controls, const EditionTexts& texts, char decimalSeparator,
                 const SolveRecords& records)
{
    ReportWriter(controls, texts, decimalSeparator, records).write();
}

} // namespace pivora
