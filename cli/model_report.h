// The window's report for a model: its own column and row names, its values
// and slacks, in the shared report layout.
#pragma once

#include "cli/model_solution.h"
#include "core/result_report.h"

#include <string>
#include <vector>

namespace pivora {

// format writes a Number as the report's text. Rows that constrain nothing
// are left out.
template <class Number, class Format>
ReportContent ModelReportContent(const LpModel& model, int NSol, const std::string& optimum,
                                 const std::vector<ModelSolution<Number>>& solutions, Format format)
{
    ReportContent content;
    content.NSol = NSol;
    content.maximum = model.maximize;
    content.optimum = optimum;
    auto item = [&](std::string name, const ModelFigure<Number>& f) {
        return ReportItem{std::move(name), format(f.value), f.marked ? format(f.figure) : std::string()};
    };
    for (const ModelSolution<Number>& solution : solutions) {
        ReportSolution s;
        for (size_t j = 0; j < solution.columns.size(); ++j) {
            s.variables.push_back(item(model.columnName(j), solution.columns[j]));
        }
        for (size_t i = 0; i < solution.rows.size(); ++i) {
            if (solution.rows[i].present)
                s.slacks.push_back(item(model.rowName(i), solution.rows[i]));
        }
        content.solutions.push_back(std::move(s));
    }
    return content;
}

} // namespace pivora
