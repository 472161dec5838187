/*
 * Holds the wording of the dual problem's view as two constant tables, one German and one English,
 * and hands out the one that fits the edition. The fields are views into string literals, so
 * nothing is allocated or freed and a table stays readable for the whole run. Texts with %1 or %2
 * are patterns: the numbers are put in elsewhere.
 */
#include "core/dual_texts.h"

namespace pivora {
namespace {

// The letters u, v and W also stand inside labels and sentences such as minimiseLabel,
// objectiveLine and surplusNote, so changing a letter field alone would leave those behind.
const DualTexts German{
    .title = "Duales Problem",
    .heading = "Das duale Problem: eine Variable u je Bedingung, eine Bedingung je Variable x, die Vorzeichen der u "
               "aus den Relationen.",
    .variableLetter = "u",
    .surplusLetter = "v",
    .objectiveLetter = "W",
    .minimiseLabel = "Min W",
    .maximiseLabel = "Max W",
    .signRow = "Vorzeichen",
    .atLeastZero = ">= 0",
    .atMostZero = "<= 0",
    .free = "frei",
    .solutionHeading = "Optimale Lösung des dualen Problems, aus den Schattenpreisen der 1. Lösung:",
    .objectiveLine = "W = %1, gleich dem Optimum %2 des Ausgangsproblems.",
    .pairsHeading = "Komplementärer Schlupf: in jedem Paar ist wenigstens ein Wert 0.",
    .primalColumn = "primal",
    .dualColumn = "dual",
    .valueColumn = "Wert",
    .surplusNote = "v: der Überschuss der dualen Bedingung einer Variablen x.",
    .primalUnbounded = "Das Optimum des Ausgangsproblems ist unbeschränkt: das duale Problem hat keine zulässige "
                       "Lösung.",
    .primalInfeasible = "Das Ausgangsproblem hat keine zulässige Lösung: das duale ist unbeschränkt oder hat ebenfalls "
                        "keine.",
};

// Needs the same %1 and %2 as the German table: 12 and "Zmax = 12" turn objectiveLine into "W =
// 12, equal to the primal's optimum Zmax = 12."
const DualTexts English{
    .title = "Dual problem",
    .heading = "The dual problem: one variable u per constraint, one constraint per variable x, the signs of the u "
               "from the relations.",
    .variableLetter = "u",
    .surplusLetter = "v",
    .objectiveLetter = "W",
    .minimiseLabel = "Min W",
    .maximiseLabel = "Max W",
    .signRow = "Sign",
    .atLeastZero = ">= 0",
    .atMostZero = "<= 0",
    .free = "free",
    .solutionHeading = "Optimal solution of the dual, from the shadow prices of solution 1:",
    .objectiveLine = "W = %1, equal to the primal's optimum %2.",
    .pairsHeading = "Complementary slackness: in each pair at least one value is 0.",
    .primalColumn = "Primal",
    .dualColumn = "Dual",
    .valueColumn = "Value",
    .surplusNote = "v: the surplus of the dual constraint of a variable x.",
    .primalUnbounded = "The primal's optimum is unbounded: the dual has no feasible solution.",
    .primalInfeasible = "The primal has no feasible solution: the dual is unbounded or has none either.",
};

} // namespace

// The reference is to a table with static lifetime, so it and its views may be kept.
const DualTexts& DualTextsOf(Edition edition)
{
    return edition == Edition::German ? German : English;
}

} // namespace pivora
