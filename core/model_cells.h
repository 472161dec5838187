// A model read from a file, as the grids can hold it: the numbers' texts as
// the file wrote them where the model is already one the grids show (every
// variable >= 0, every row one-sided or an equality, no constant); otherwise
// the model in the solver's form, each figure the exact decimal that the
// file's decimals make, with notes saying what became of the rest.
#pragma once

#include "core/edition.h"
#include "core/model/lp_model.h"
#include "core/problem_cells.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace pivora {

struct ModelCells {
    bool ok = false;
    ProblemCells cells;
    std::vector<std::string> notes; // what the grids cannot show, in the edition's words
    std::string error;              // when not ok: the conversion's reason (too large, an overflow)
};

ModelCells CellsOfModel(const LpModel& model, Edition edition);

// The exact decimal of a rational whose denominator has no prime factors
// but 2 and 5 (every sum and product of decimals): plain up to 20 digits
// after the point, with an exponent beyond ("1.5", "-0.25", "3e-30", "12e40").
std::string DecimalText(const mpq_class& value);

} // namespace pivora
