/*
 * Keeps the wording of cell errors as two constant tables of templates, one German and one
 * English, and picks between them by edition. A message is built in two stages: one of the first
 * four templates names the cell, and cellAndReason then joins that place to one of the reasons
 * below it. Both tables name their members in the order InputErrorTexts declares them, which
 * designated initialisers require. A member left out would compile and silently be an empty text.
 */
#include "core/input_error_texts.h"

namespace pivora {
namespace {

// The typographic quotes around %1 need no escaping, unlike the plain ones in the English table.
// objectiveCell uses %2 alone because the objective has no constraint number to fill %1.
const InputErrorTexts German{
    .coefficientCell = "Bedingung %1, Koeffizient von x%2",
    .relationCell = "Bedingung %1, Relation",
    .rhsCell = "Bedingung %1, rechte Seite b",
    .objectiveCell = "Zielfunktion, Koeffizient c%2",
    .cellAndReason = "Eingabefehler in %1: %2",

    .decimalComma = "„%1“ hat ein Dezimalkomma: bitte einen Punkt verwenden: %2",
    .exponentTooLong = "„%1“: der Exponent liegt außerhalb des 80-Bit-Bereichs (Beträge bis etwa 1.18E4932)",
    .overflow = "„%1“ liegt außerhalb des 80-Bit-Bereichs (der Betrag ist größer als etwa 1.18E4932)",
    .letter = "„%1“ enthält einen Buchstaben (%2): eine Zahl besteht aus Ziffern, einem Punkt und einem "
              "Exponenten, etwa 1.5 oder 2E-3",
    .blanksOnly = "die Zelle enthält nur Leerzeichen: bitte löschen (eine leere Zelle gilt als 0)",
    .blankInside = "„%1“ hat ein Leerzeichen innerhalb der Zahl",
    .tab = "„%1“ enthält ein Tabulatorzeichen",
    .signs = "„%1“: höchstens ein Vorzeichen, direkt vor den Ziffern",
    .points = "„%1“ hat mehr als einen Punkt",
    .invalidNumberItself = "„%1“ ist genau der Wert (etwa 1.7E308), der Text ohne Zahl kennzeichnet: bitte eine "
                           "etwas andere Zahl schreiben",
    .notANumber = "„%1“ ist keine Zahl",

    .relationBlanks = "„%1“: keine Leerzeichen um die Relation: %2 schreiben",
    .relationBlanksOnly =
        "die Relation besteht nur aus Leerzeichen: <=, >= oder = schreiben (eine leere Zelle gilt als <=)",
    .relationReversed = "„%1“: %2 schreiben",
    .relationUnknown = "„%1“ ist keine Relation: <, <=, >, >=, = oder == schreiben",
};

// Each template takes the same placeholders as its German counterpart, so code filling them need
// not know the language. With %1 = 3, rhsCell gives "constraint 3, right-hand side b"; put into
// cellAndReason with the points reason for 1.2.3, the line reads: Input error in constraint 3,
// right-hand side b: "1.2.3" has more than one point.
const InputErrorTexts English{
    .coefficientCell = "constraint %1, coefficient of x%2",
    .relationCell = "constraint %1, relation",
    .rhsCell = "constraint %1, right-hand side b",
    .objectiveCell = "objective, coefficient c%2",
    .cellAndReason = "Input error in %1: %2",

    .decimalComma = "\"%1\" has a decimal comma: use a point: %2",
    .exponentTooLong = "\"%1\": the exponent is beyond the 80-bit range (magnitudes up to about 1.18E4932)",
    .overflow = "\"%1\" is beyond the 80-bit range (its magnitude is above about 1.18E4932)",
    .letter = "\"%1\" holds a letter (%2): a number is digits with a point and an exponent, such as 1.5 or 2E-3",
    .blanksOnly = "the cell holds only blanks: delete them (an empty cell reads as 0)",
    .blankInside = "\"%1\" has a blank inside the number",
    .tab = "\"%1\" holds a tab character",
    .signs = "\"%1\": at most one sign, right before the digits",
    .points = "\"%1\" has more than one point",
    .invalidNumberItself = "\"%1\" is the very value (about 1.7E308) that marks text which is no number: write a "
                           "slightly different number",
    .notANumber = "\"%1\" is not a number",

    .relationBlanks = "\"%1\": no blanks around the relation: write %2",
    .relationBlanksOnly = "the relation holds only blanks: write <=, >= or = (an empty cell reads as <=)",
    .relationReversed = "\"%1\": write %2",
    .relationUnknown = "\"%1\" is no relation: write <, <=, >, >=, = or ==",
};

} // namespace

const InputErrorTexts& InputErrorTextsOf(Edition edition)
{
    // Every edition other than German gets the English table. The reference is to a constant that
    // lives as long as the program, so a caller may keep it.
    return edition == Edition::German ? German : English;
}

} // namespace pivora
