/*
 * Holds the wording of the fraction views, one table for German and one for English, and hands out
 * the table for an edition. The views copy these texts into their lines and fill %1 with a step, a
 * solution number or the decimal mark. Some sentences repeat numbers the code sets elsewhere, so a
 * change there has to be made here in both languages.
 */
#include "core/fraction_texts.h"

namespace pivora {
namespace {

// The fields must stand in the order the struct declares them, and one left out would become an
// empty text without an error. "12 Stellen" repeats FractionDigitsLimit, and "2 Sekunden" the
// default budget of the views' functions. In "%1. Lösung" the point belongs to the German ordinal:
// 2 gives "2. Lösung".
const FractionTexts German{
    .fractionsBox = "Brüche",
    .pivotHighlighted = "Hervorgehoben: das Pivotelement des nächsten Schritts.",
    .reportTitle = "Ausführlicher Bericht",
    .stepsInFractions = "In Brüchen der Zahlen, wie sie geschrieben sind (0.1 ist 1/10): dieselben Schritte exakt "
                        "nachgerechnet.",
    .reportInFractions = "In Brüchen der Zahlen, wie sie geschrieben sind (0.1 ist 1/10): jede Lösung aus ihrer "
                         "Basis exakt berechnet.",
    .rangesInFractions = "In Brüchen der Zahlen, wie sie geschrieben sind (0.1 ist 1/10): aus der Basis der 1. Lösung "
                         "exakt berechnet.",
    .decimalLegend = "%1: eine Dezimalzahl, wo Zähler oder Nenner des Bruchs mehr als 12 Stellen hätte.",
    .finalBasisOnly = "Diese Schritte sind nicht alle die der Regel (ihr Zykluswächter oder ein späteres Verfahren "
                      "beendete die Rechnung): die Brüche sind die der bewiesenen Endbasis.",
    .pivotZeroExactly = "Exakt gerechnet ist das Pivotelement von Schritt %1 gleich 0: die Brüche sind die der "
                        "bewiesenen Endbasis.",
    .finalBasisHeading = "Endbasis:",
    .decimalsFromStep = "Ab Schritt %1 sind die Einträge die Dezimalzahlen der Rechnung: die Brüche brauchten länger "
                        "als 2 Sekunden.",
    .noFractions = "Keine Brüche: sie brauchten länger als 2 Sekunden; gezeigt sind die Dezimalzahlen der Rechnung.",
    .notFeasibleAsTyped = "Die Basis der %1. Lösung ist für die Zahlen, wie sie geschrieben sind, nicht als zulässig "
                          "und optimal bewiesen.",
};

// Keep each %1 where the German text has one, since the same call fills both. The limits of 12
// digits and 2 seconds are plain words here and do not follow the constants, nor a different
// budget passed by a caller.
const FractionTexts English{
    .fractionsBox = "Fractions",
    .pivotHighlighted = "Highlighted: the pivot of the next step.",
    .reportTitle = "Detailed report",
    .stepsInFractions = "In fractions of the numbers as written (0.1 is 1/10): the same steps, made again in exact "
                        "arithmetic.",
    .reportInFractions =
        "In fractions of the numbers as written (0.1 is 1/10): each solution computed exactly from its "
        "basis.",
    .rangesInFractions = "In fractions of the numbers as written (0.1 is 1/10): computed exactly from solution 1's "
                         "basis.",
    .decimalLegend = "%1: a decimal, where the fraction's numerator or denominator would have more than 12 digits.",
    .finalBasisOnly = "These steps are not all the rule's own (its cycling guard or a later method ended the run): "
                      "the fractions are those of the proven final basis.",
    .pivotZeroExactly = "In exact arithmetic the pivot of step %1 is 0: the fractions are those of the proven final "
                        "basis.",
    .finalBasisHeading = "Final basis:",
    .decimalsFromStep = "From step %1 on the entries are the run's decimals: the fractions took longer than 2 "
                        "seconds.",
    .noFractions = "No fractions: they took longer than 2 seconds; shown are the run's decimals.",
    .notFeasibleAsTyped = "Solution %1's basis is not proven feasible and optimal for the numbers as written.",
};

} // namespace

// Returns a reference to a table that lasts as long as the program, so callers may keep it and the
// views in it.
const FractionTexts& FractionTextsOf(Edition edition)
{
    return edition == Edition::German ? German : English;
}

} // namespace pivora
