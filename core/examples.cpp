/*
 * Keeps the same six models twice, in the same order, once with German and once with English
 * titles and comments, and hands out one list by edition. The models differ only in those words,
 * so a change to a number or a row belongs in both lists.
 */
#include "core/examples.h"

namespace pivora {
namespace {

// The optima, for checking an edit: the textbook problem has 36 at (2, 6); the second has 12 along
// the edge from (3, 1.5) to (1, 4.5), with x3 = 0; the diet costs 2.25 at (3.75, 0); the blend
// costs 595 at (22.5, 27.5, 50). A "\" comment runs to the end of its line, so each needs its own
// "\n", or it would swallow the "Maximize" or "Minimize" after it.
const std::vector<Example> German{
    {"Lehrbuchbeispiel (Produktionsplanung)",
     "\\ Zwei Produkte, drei Werkstätten mit begrenzter Kapazität; Gewinn je Stück 3 und 5.\n"
     "Maximize\n obj: 3 x1 + 5 x2\nSubject To\n c1: x1 <= 4\n c2: 2 x2 <= 12\n c3: 3 x1 + 2 x2 <= 18\nEnd\n"},
    {"Alternative Optima",
     "\\ Die Zielfunktion ist parallel zur ersten Bedingung: zwei optimale Ecken.\n"
     "Maximize\n obj: 3 x1 + 2 x2 + x3\nSubject To\n c1: 3 x1 + 2 x2 + 2 x3 <= 12\n c2: x1 <= 3\n"
     " c3: x2 <= 4.5\nEnd\n"},
    {"Keine zulässige Lösung",
     "\\ x1 + x2 kann nicht zugleich höchstens 2 und mindestens 5 sein.\n"
     "Maximize\n obj: x1 + x2\nSubject To\n c1: x1 + x2 <= 2\n c2: x1 + x2 >= 5\nEnd\n"},
    {"Unbeschränktes Optimum",
     "\\ x1 und x2 dürfen gemeinsam beliebig wachsen.\n"
     "Maximize\n obj: x1 + x2\nSubject To\n c1: x1 - x2 <= 1\n c2: - x1 + x2 <= 2\nEnd\n"},
    {"Diät (Minimum, >=-Bedingungen)",
     "\\ Zwei Lebensmittel, Preis je Einheit 0.6 und 0.35; Mindestmengen an Eiweiß, Vitaminen und Fett.\n"
     "Minimize\n obj: 0.6 x1 + 0.35 x2\nSubject To\n c1: 5 x1 + 7 x2 >= 8\n c2: 4 x1 + 2 x2 >= 15\n"
     " c3: 2 x1 + x2 >= 3\nEnd\n"},
    {"Mischung (mit Gleichung)",
     "\\ 100 Tonnen aus drei Rohstoffen mischen, Kosten je Tonne 8, 6 und 5; Qualität mindestens 12,\n"
     "\\ vom dritten Rohstoff höchstens 50 Tonnen.\n"
     "Minimize\n obj: 8 x1 + 6 x2 + 5 x3\nSubject To\n c1: x1 + x2 + x3 = 100\n"
     " c2: 0.3 x1 + 0.1 x2 + 0.05 x3 >= 12\n c3: x3 <= 50\nEnd\n"},
};

// No model has a Bounds section, so the LP format's default of x >= 0 holds for its variables.
const std::vector<Example> English{
    {"Textbook problem (production planning)",
     "\\ Two products, three workshops of limited capacity; a profit of 3 and 5 a piece.\n"
     "Maximize\n obj: 3 x1 + 5 x2\nSubject To\n c1: x1 <= 4\n c2: 2 x2 <= 12\n c3: 3 x1 + 2 x2 <= 18\nEnd\n"},
    {"Alternative optima",
     "\\ The objective is parallel to the first constraint: two optimal corners.\n"
     "Maximize\n obj: 3 x1 + 2 x2 + x3\nSubject To\n c1: 3 x1 + 2 x2 + 2 x3 <= 12\n c2: x1 <= 3\n"
     " c3: x2 <= 4.5\nEnd\n"},
    {"No feasible solution",
     "\\ x1 + x2 cannot be at most 2 and at least 5 at once.\n"
     "Maximize\n obj: x1 + x2\nSubject To\n c1: x1 + x2 <= 2\n c2: x1 + x2 >= 5\nEnd\n"},
    {"Unbounded optimum",
     "\\ x1 and x2 may grow together without end.\n"
     "Maximize\n obj: x1 + x2\nSubject To\n c1: x1 - x2 <= 1\n c2: - x1 + x2 <= 2\nEnd\n"},
    {"Diet (minimum, >= constraints)",
     "\\ Two foods at 0.6 and 0.35 a unit; at least so much protein, vitamins and fat.\n"
     "Minimize\n obj: 0.6 x1 + 0.35 x2\nSubject To\n c1: 5 x1 + 7 x2 >= 8\n c2: 4 x1 + 2 x2 >= 15\n"
     " c3: 2 x1 + x2 >= 3\nEnd\n"},
    {"Blend (with an equality)",
     "\\ 100 tonnes blended from three raw materials at 8, 6 and 5 a tonne; a quality of at least 12,\n"
     "\\ at most 50 tonnes of the third.\n"
     "Minimize\n obj: 8 x1 + 6 x2 + 5 x3\nSubject To\n c1: x1 + x2 + x3 = 100\n"
     " c2: 0.3 x1 + 0.1 x2 + 0.05 x3 >= 12\n c3: x3 <= 50\nEnd\n"},
};

} // namespace

const std::vector<Example>& ExamplesOf(Edition edition)
{
    // Any edition but German gets the English list. The reference is to a list that lives as long
    // as the program, so callers need no copy.
    return edition == Edition::German ? German : English;
}

} // namespace pivora
