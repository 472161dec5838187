/*
 * Keeps the wording for the report on a problem without a feasible solution, one constant per
 * edition, and hands out a reference to the one asked for. The texts are templates: where %1 or %2
 * stands, the caller puts in a count or a sum.
 */
#include "core/conflict_texts.h"

namespace pivora {
namespace {

// The initialisers must follow the order in which ConflictTexts declares its fields, and a field
// left out would compile as an empty text. The "2 Sekunden" here is fixed wording that matches the
// default of ConflictSearch::deadline; a different deadline needs both editions changed.
const ConflictTexts German{
    .title = "Warum keine Lösung",
    .irreducible = "Kein x erfüllt diese %1 Bedingungen zugleich; ohne irgendeine von ihnen lassen sich die übrigen "
                   "alle erfüllen:",
    .unshrunk = "Die Suche nach der kleinsten Menge brach nach 2 Sekunden ab: kein x erfüllt diese %1 Bedingungen\n"
                "zugleich, aber vielleicht schon weniger von ihnen nicht:",
    .notFound = "Die Suche brach nach 2 Sekunden ab, bevor sie beweisen konnte, welche Bedingungen sich "
                "widersprechen.",
    .feasible = "Genau so, wie die Zahlen eingegeben sind, lassen sich alle Bedingungen erfüllen: keine Lösung "
                "gibt es nur für ihre 80-Bit-Werte, die in den letzten Stellen abweichen.",
    .memberColumn = "Bedingung",
    .multiplierColumn = "Multiplikator",
    .combination = "Jede mal ihrem Multiplikator, alle addiert (ein >= mal einer negativen Zahl wird zu <=),\n"
                   "ergibt 0 <= %1, was falsch ist.",
    .proofs = "Gefunden aus den Multiplikatoren der letzten Basis, dann um je eine Bedingung verkleinert:\n"
              "%2 Beweise in exakter Arithmetik mit den Zahlen, wie sie geschrieben sind.",
    .gridMarks = "Ihre Zeilen sind in der Tabelle der Bedingungen bis zur nächsten Eingabe markiert.",
    .toolTip = "Diese Bedingung gehört zu den sich widersprechenden (Warum keine Lösung).",
};

// Each text carries the same placeholders as its German counterpart, so a caller can fill either
// edition with the same values.
const ConflictTexts English{
    .title = "Why no solution",
    .irreducible = "No x meets these %1 constraints together; without any one of them the others can all be met:",
    .unshrunk = "The search for the smallest set stopped after 2 seconds: no x meets these %1 constraints\n"
                "together, but fewer of them may not either:",
    .notFound = "The search stopped after 2 seconds, before it could prove which constraints conflict.",
    .feasible = "Taken exactly as typed, the constraints can all be met: there is no solution only for their 80-bit "
                "values, which differ in the last digits.",
    .memberColumn = "Constraint",
    .multiplierColumn = "Multiplier",
    .combination = "Each times its multiplier, all added up (a >= times a negative number turns into <=),\n"
                   "gives 0 <= %1, which is false.",
    .proofs = "Found from the multipliers of the final basis, then shrunk one constraint at a time:\n"
              "%2 proofs in exact arithmetic on the numbers as written.",
    .gridMarks = "Their rows are marked in the constraint grid until the next edit.",
    .toolTip = "This constraint is one of those that conflict (Why no solution).",
};

} // namespace

// The reference is to a constant that lives as long as the program, so it may be kept. An edition
// other than German gets the English texts.
const ConflictTexts& ConflictTextsOf(Edition edition)
{
    return edition == Edition::German ? German : English;
}

} // namespace pivora
