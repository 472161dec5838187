/*
 * Holds the German and English wording for the list of optimal corners, one constant table per
 * edition, and hands out the table for the edition asked for. Both tables fill the same fields
 * with the same placeholders, so code that lays out the list can put its figures into either
 * without knowing the language. The fields are views of string literals, which last as long as the
 * program, so a returned reference needs no owner.
 */
#include "core/all_optima_texts.h"

namespace pivora {
namespace {

// The initialisers must keep the order in which the struct declares its fields, and a field left
// out would still compile, as an empty text. oneCorner writes its 1 out but still calls the
// report's count %2, so the same two values suit it and corners.
const AllOptimaTexts German{
    .title = "Alle optimalen Lösungen",
    .corners = "%1 optimale Ecken; der Bericht nennt %2",
    .oneCorner = "1 optimale Ecke; der Bericht nennt %2",
    .atLeastCorners = "Mindestens %1 optimale Ecken; der Bericht nennt %2",
    .complete = "Vollständig, bewiesen in exakten Brüchen der Zahlen, wie sie geschrieben sind:\n"
                "die Suche prüfte jede optimale Basis neben denen der genannten Ecken.",
    .vertexLimit = "Die Suche hielt an ihrer Grenze von %1 Ecken an: es gibt weitere.",
    .timeLimit = "Die Suche hielt an ihrer Grenze von %1 Sekunden an: es kann weitere geben.",
    .noExactOptimum = "Keine optimalen Ecken: exakt gerechnet, mit den Dezimalzahlen, wie sie geschrieben sind,\n"
                      "hat das Problem kein Optimum.",
    .noOptimum = "Keine optimalen Ecken: das Problem hat kein Optimum.",
    .cornerHeading = "%1. Ecke:",
    .cornerOfSolution = "%1. Ecke (Lösung %2 des Berichts):",
    .cornerOfSolutions = "%1. Ecke (Lösungen %2 des Berichts):",
    .linePoint = "Die optimale Seitenfläche enthält ganze Geraden und hat darum keine Ecken:\n"
                 "sie besteht aus diesem Punkt zuzüglich der Richtungen unten.",
    .directions = "Unbeschränkt: die optimale Seitenfläche setzt sich von jedem ihrer Punkte aus\n"
                  "ohne Ende in %1 Richtungen fort (und in jeder Mischung aus ihnen):",
    .oneDirection = "Unbeschränkt: die optimale Seitenfläche setzt sich von jedem ihrer Punkte aus\n"
                    "ohne Ende in 1 Richtung fort:",
    .directionHeading = "%1. Richtung:",
};

// A placeholder must stand for the same figure here as in the German table: %2 in cornerOfSolution
// is the report's solution in both.
const AllOptimaTexts English{
    .title = "All optimal solutions",
    .corners = "%1 optimal corners; the report lists %2",
    .oneCorner = "1 optimal corner; the report lists %2",
    .atLeastCorners = "At least %1 optimal corners; the report lists %2",
    .complete = "Complete, proven in exact fractions of the numbers as written:\n"
                "the search examined every optimal basis next to those of the corners listed.",
    .vertexLimit = "The search stopped at its limit of %1 corners: there are more.",
    .timeLimit = "The search stopped at its limit of %1 seconds: there may be more.",
    .noExactOptimum = "No optimal corners: taken exactly, with the decimals as written,\n"
                      "the problem has no optimum.",
    .noOptimum = "No optimal corners: the problem has no optimum.",
    .cornerHeading = "%1. Corner:",
    .cornerOfSolution = "%1. Corner (solution %2 of the report):",
    .cornerOfSolutions = "%1. Corner (solutions %2 of the report):",
    .linePoint = "The optimal face holds whole lines and so has no corners:\n"
                 "it is this point of it plus the directions below.",
    .directions = "Unbounded: the optimal face goes on without end from each of its points\n"
                  "in %1 directions (and in every mix of them):",
    .oneDirection = "Unbounded: the optimal face goes on without end from each of its points\n"
                    "in 1 direction:",
    .directionHeading = "%1. Direction:",
};

} // namespace

const AllOptimaTexts& AllOptimaTextsOf(Edition edition)
{
    // Every edition other than German gets the English table, so a further edition would show
    // English until it is told apart here.
    return edition == Edition::German ? German : English;
}

} // namespace pivora
