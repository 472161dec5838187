// A model's solver form in exact rational arithmetic: every file number as the
// decimal the file wrote.
#pragma once

#include "core/model/convert_model.h"
#include "solver/rational/rational_problem.h"

namespace pivora {

// A file number as the exact rational of the decimal the file wrote; one the
// file does not write as the exact value it stands for.
mpq_class ExactOf(const FileNumber& v);

RationalProblem RationalFormOf(const LpModel& model, const SolverForm& form);

} // namespace pivora
