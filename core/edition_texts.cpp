/*
 * Keeps the window's, the report's and the result windows' wording in two constant tables of the
 * same shape, and selects one by edition. Code that shows text takes a table through the lookup at
 * the end and reads its fields by name, so it needs no language branches for wording held here.
 * Some fields are complete texts, some are fragments to be joined with numbers and names, and some
 * are patterns with %1 to %6. A change to a fragment's blanks or to a pattern's placeholders
 * therefore changes what is put together from it, and has to be considered for both languages.
 */
#include "core/edition_texts.h"

namespace pivora {
namespace {

// The initialisers have to follow the field order of EditionTexts, and a field left out would
// still compile as an empty text. Report fragments carry their own blanks: 2, countSeparator,
// solutionWord, pluralEnding and headerEnd read together as "2  LÖSUNGEN:", and without the ending
// 1 gives "1  LÖSUNG:". In the same way markerStart, 1.5 and markerEnd give " [±1.5]", the form
// reportToolTip explains, so the two must change together. Neighbouring literals are joined
// without a separator, which is why a piece that breaks between words ends in a blank; a line
// break appears only where \n is written.
const EditionTexts German{
    .title = "Pivora v6.0",
    .heading = "Lineare Optimierung (Simplex-Methode)",
    .variablesLabel = "Variablen",
    .constraintsLabel = "Bedingungen",
    .digitsLabel = "Stellen",
    .optimumGroup = "Optimum",
    .maximumButton = "Max",
    .minimumButton = "Min",
    .solveButton = "Lösung",
    .detailsBox = "Details",
    .footer = "Doppelklick auf eine Tabelle leert alle Eingaben, Doppelklick auf das Ergebnis leert es.",

    .gridToolTip = "Tab, Umschalt+Tab: nächste, vorige Zelle\n"
                   "Strg+Tab, Strg+Umschalt+Tab: nächstes, voriges Bedienelement\n"
                   "Strg+Eingabe: Lösung berechnen\n"
                   "Strg+V: einen Block aus einer Tabellenkalkulation ab dieser Zelle einfügen\n"
                   "Strg+Z: rückgängig machen\n"
                   "Rechtsklick: alle Zellen kopieren, rückgängig machen\n"
                   "Doppelklick: alle Eingaben leeren",
    .reportToolTip = "x1, x2, …: die Werte der Variablen\n"
                     "y1, y2, …: die Schlupfwerte, der Abstand jeder Bedingung von ihrer rechten Seite\n"
                     "0 [±1.5]: nicht in der Basis; bei einem x der Betrag seiner reduzierten Kosten\n"
                     "(um wie viel sich das Optimum je Einheit von x ändert), bei einem y der Betrag\n"
                     "des Schattenpreises der Bedingung (je Einheit ihrer rechten Seite)\n"
                     "Doppelklick: das Ergebnis leeren",

    .constraintCorner = "        A",
    .objectiveCorner = "        c",
    .objectiveRow = "       ZF",
    .variableHeader = "       x",
    .constraintHeader = "     NB ",
    .relationHeader = " <=   >=    =",
    .rhsHeader = "        b",

    .errorMark = "  FEHLER!",
    .inputErrorLine = "EINGABEFEHLER!",

    .noSolution = "KEINE LÖSUNG!",
    .unbounded = "LÖSUNG UNENDLICH!",
    .countSeparator = "  ",
    .solutionWord = "LÖSUNG",
    .pluralEnding = "EN",
    .headerEnd = ":",
    .optimumStart = "Optimum: ",
    .maximumLabel = "Zmax",
    .minimumLabel = "Zmin",
    .equals = " = ",
    .solutionNumberEnd = ". Lösung:",
    .variableLineStart = "ZF:   ",
    .variableLetter = "x",
    .markerStart = " [±",
    .markerEnd = "]",
    .itemSeparator = "   ",
    .slackLineStart = "NB:  ",
    .slackLetter = "y",

    .copyAllCells = "Alle Zellen kopieren",
    .undoTyping = "Eingabe rückgängig machen",
    .undoClearing = "Leeren rückgängig machen",
    .undoPaste = "Einfügen des Blocks rückgängig machen",
    .undoErrorMark = "Fehlermarke rückgängig machen",

    .solveWorking = "Die Lösung wird berechnet … (Esc bricht ab)",
    .solveCancel = "Abbrechen",

    .blockLeftOut = "Der Block passt nicht ganz: eine Tabelle fasst höchstens 50 Variablen und 50 Bedingungen, "
                    "die Zielfunktion eine Zeile. Nicht eingefügt: %1 seiner %2 Zellen.",

    .stepsTitle = "Austauschschritte",
    .rangesTitle = "Sensitivitätsbereiche",
    .copyText = "Kopieren",
    .closeWindow = "Schließen",
    .earlierSolve = " – frühere Rechnung",

    .pivotNote = "Zeilen: Basisvariablen, Spalten: Nichtbasisvariablen und die Konstanten (1), Zielzeile zuletzt.\n"
                 "[ ] markiert das Pivotelement des nächsten Schritts.",
    .noSteps = "Kein Austauschschritt: das Ausgangstableau ist das letzte.",
    .startingTableau = "Ausgangstableau:",
    .stepHeading = "Schritt %1 (%2): %3 kommt in die Basis, %4 verlässt sie (Pivotelement in Zeile %5, Spalte %6):",
    .equalityPhase = "Gleichungsphase",
    .phase1 = "Phase 1",
    .phase2 = "Phase 2",
    .walkPhase = "Gang zu einem weiteren Optimum",
    .moreSteps = "Es folgten %1 weitere Austauschschritte; gezeigt sind die ersten %2.",
    .guardTookOver = "Ab hier wiederholt sich die Regel des größten Koeffizienten: die übrigen %1 Austauschschritte "
                     "wählte ihr Zykluswächter.",
    .endedChecked = "Das Ergebnis ist das dieser Schritte; es hielt der Prüfung am Problem stand.",
    .endedRewritten = "Das Ergebnis ist das dieser Schritte; seine Werte wurden aus den Beweisen seiner Basen neu "
                      "geschrieben.",
    .endedByBases = "Das Ergebnis dieser Schritte hielt der Prüfung am Problem nicht stand; es blieb, weil die Beweise "
                    "seiner Basen es bestätigen.",
    .endedByOptimalBasis = "Das Ergebnis dieser Schritte hielt der Prüfung am Problem nicht stand; der Beweis seiner "
                           "ersten Basis bestätigt sie als optimal, und die Lösungen wurden aus den Beweisen ihrer "
                           "Basen neu geschrieben.",
    .endedByStableMethod = "Das Ergebnis dieser Schritte hielt der Prüfung am Problem nicht stand; das Problem wurde "
                           "mit dem stabilen Verfahren neu gelöst und seine Basis bewiesen (%1 Austauschschritte, "
                           "nicht gezeigt).",
    .endedByStableMethodInBits = "Das Ergebnis dieser Schritte hielt der Prüfung am Problem nicht stand; das Problem "
                                 "wurde mit dem stabilen Verfahren in %2-Bit-Arithmetik neu gelöst und seine Basis "
                                 "bewiesen (%1 Austauschschritte, nicht gezeigt).",
    .endedByExactMethod = "Das Ergebnis dieser Schritte hielt der Prüfung am Problem nicht stand; das Problem wurde "
                          "mit dem exakten Verfahren in rationaler Arithmetik neu gelöst (%1 Austauschschritte, nicht "
                          "gezeigt).",

    .rangesNote = "Bereiche der Basis der 1. Lösung: wie weit sich eine Zahl allein ändern darf, während diese Basis\n"
                  "optimal (Zielkoeffizient) bzw. zulässig (rechte Seite) bleibt, und der Zielwert an beiden Enden.\n"
                  "Andere optimale Basen (die der weiteren Lösungen) haben eigene Bereiche.",
    .variableColumn = "Variable",
    .valueColumn = "Wert",
    .reducedCostColumn = "red. Kosten",
    .costColumn = "Koeffizient",
    .constraintColumn = "Bedingung",
    .activityColumn = "Aktivität",
    .shadowPriceColumn = "Schattenpreis",
    .rhsColumn = "rechte Seite",
    .lowestColumn = "kleinster",
    .highestColumn = "größter",
    .objectiveAtLowestColumn = "Ziel beim kleinsten",
    .objectiveAtHighestColumn = "Ziel beim größten",
    .noRanges = "Keine Bereiche: das Problem hat kein Optimum.",
    .rangesNotProven = "Keine bewiesenen Bereiche: die Basis der 1. Lösung ist für die Dezimalzahlen, wie sie "
                       "geschrieben sind, nicht als optimal bewiesen.",
};

// Placeholders go by number, not by place: endedByStableMethodInBits has %2, the bits, ahead of
// %1, the exchange steps, in both languages. With 10 steps left out and 50 shown, moreSteps
// becomes "10 further exchange steps followed; the first 50 are shown." The limit of 50 variables
// and 50 constraints in blockLeftOut is plain text, so a new limit has to be written into both
// tables by hand. Grid headers are padded with leading blanks: constraintHeader with a one-digit
// index is 11 characters long, as is objectiveRow, while the German pair has 9 each.
const EditionTexts English{
    .title = "Pivora v6.0",
    .heading = "Linear Optimization (Simplex-Method)",
    .variablesLabel = "Variables",
    .constraintsLabel = "Constraints",
    .digitsLabel = "Digits",
    .optimumGroup = "Optimum",
    .maximumButton = "Max",
    .minimumButton = "Min",
    .solveButton = "Solve",
    .detailsBox = "Details",
    .footer = "Double-click a grid to clear all entries, double-click the result to clear it.",

    .gridToolTip = "Tab, Shift+Tab: next, previous cell\n"
                   "Ctrl+Tab, Ctrl+Shift+Tab: next, previous control\n"
                   "Ctrl+Return: solve\n"
                   "Ctrl+V: paste a block from a spreadsheet, from this cell on\n"
                   "Ctrl+Z: undo\n"
                   "Right-click: copy all cells, undo\n"
                   "Double-click: clear all entries",
    .reportToolTip = "x1, x2, …: the values of the variables\n"
                     "y1, y2, …: the slacks, how far each constraint stays from its right-hand side\n"
                     "0 [±1.5]: not in the basis; for an x the size of its reduced cost\n"
                     "(how much the optimum changes per unit of x), for a y the size of\n"
                     "the constraint's shadow price (per unit of its right-hand side)\n"
                     "Double-click: clear the report",

    .constraintCorner = "        A",
    .objectiveCorner = "        c",
    .objectiveRow = "  Objective",
    .variableHeader = "       x",
    .constraintHeader = "  Constr. ",
    .relationHeader = " <=   >=    =",
    .rhsHeader = "        b",

    .errorMark = "   ERROR!",
    .inputErrorLine = "INPUT ERROR!",

    .noSolution = "NO SOLUTION!",
    .unbounded = "SOLUTION INFINITE!",
    .countSeparator = "  ",
    .solutionWord = "SOLUTION",
    .pluralEnding = "S",
    .headerEnd = ":",
    .optimumStart = "Optimum: ",
    .maximumLabel = "Zmax",
    .minimumLabel = "Zmin",
    .equals = " = ",
    .solutionNumberEnd = ". Solution:",
    .variableLineStart = "Object.:  ",
    .variableLetter = "x",
    .markerStart = " [±",
    .markerEnd = "]",
    .itemSeparator = "   ",
    .slackLineStart = "Constr.:  ",
    .slackLetter = "y",

    .copyAllCells = "Copy all cells",
    .undoTyping = "Undo typing",
    .undoClearing = "Undo clearing",
    .undoPaste = "Undo block paste",
    .undoErrorMark = "Undo error mark",

    .solveWorking = "Solving … (Esc cancels)",
    .solveCancel = "Cancel",

    .blockLeftOut = "The block does not fit in full: a grid holds at most 50 variables and 50 constraints, "
                    "the objective a single row. Not pasted: %1 of its %2 cells.",

    .stepsTitle = "Exchange steps",
    .rangesTitle = "Sensitivity ranges",
    .copyText = "Copy",
    .closeWindow = "Close",
    .earlierSolve = " – earlier Solve",

    .pivotNote = "Rows: basic variables; columns: non-basic variables and the constants (1); the objective row last.\n"
                 "[ ] marks the pivot of the next step.",
    .noSteps = "No exchange step: the starting tableau is the last.",
    .startingTableau = "Starting tableau:",
    .stepHeading = "Step %1 (%2): %3 enters the basis, %4 leaves it (pivot in row %5, column %6):",
    .equalityPhase = "equality phase",
    .phase1 = "phase 1",
    .phase2 = "phase 2",
    .walkPhase = "walk to a further optimum",
    .moreSteps = "%1 further exchange steps followed; the first %2 are shown.",
    .guardTookOver = "From here on the largest-coefficient rule repeats itself: its cycling guard chose the remaining "
                     "%1 exchange steps.",
    .endedChecked = "The outcome is these steps' own; it passed its check against the problem.",
    .endedRewritten = "The outcome is these steps' own; its values were written afresh from the proofs of its bases.",
    .endedByBases = "The outcome of these steps failed its check against the problem; it was kept because the proofs "
                    "of its bases confirm it.",
    .endedByOptimalBasis = "The outcome of these steps failed its check against the problem; the proof of its first "
                           "basis confirms that basis optimal, and the solutions were written afresh from the proofs "
                           "of their bases.",
    .endedByStableMethod = "The outcome of these steps failed its check against the problem; the problem was solved "
                           "again by the stable method and its basis proven (%1 exchange steps, not shown).",
    .endedByStableMethodInBits = "The outcome of these steps failed its check against the problem; the problem was "
                                 "solved again by the stable method in %2-bit arithmetic and its basis proven (%1 "
                                 "exchange steps, not shown).",
    .endedByExactMethod = "The outcome of these steps failed its check against the problem; the problem was solved "
                          "again by the exact method in rational arithmetic (%1 exchange steps, not shown).",

    .rangesNote = "Ranges of solution 1's basis: how far one figure alone may move while this basis stays optimal\n"
                  "(objective coefficient) or feasible (right-hand side), and the objective at both ends.\n"
                  "Other optimal bases (those of the further solutions) have ranges of their own.",
    .variableColumn = "Variable",
    .valueColumn = "Value",
    .reducedCostColumn = "Reduced cost",
    .costColumn = "Coefficient",
    .constraintColumn = "Constraint",
    .activityColumn = "Activity",
    .shadowPriceColumn = "Shadow price",
    .rhsColumn = "Right-hand side",
    .lowestColumn = "Lowest",
    .highestColumn = "Highest",
    .objectiveAtLowestColumn = "Objective at lowest",
    .objectiveAtHighestColumn = "Objective at highest",
    .noRanges = "No ranges: the problem has no optimum.",
    .rangesNotProven = "No proven ranges: solution 1's basis is not proven optimal for the decimals as written.",
};

} // namespace

// Hands out the table itself, not a copy, so a call costs no more than a comparison and the result
// may be held as long as the program runs. The tables are const and are not written to after their
// initialisation, so several threads can read them at once without a lock. The fields are
// string_views: a caller that needs a changed or filled-in text has to build a string of its own,
// and should take the length from the view. That length counts bytes, not letters; in UTF-8 the
// "Ö" of "LÖSUNG" takes two, which gives 7 for 6 letters.
const EditionTexts& TextsOf(Edition edition)
{
    // Only German is tested for, and any other value falls through to English. A third enumerator
    // in Edition would compile and show English texts until it gets a table and a branch here;
    // DualTextsOf chooses in the same way and would need the same addition, or the dual's view
    // would differ in language from the rest. German and English name the tables of this source
    // file, while Edition::German is the enumerator; the scoped enum keeps the two apart.
    return edition == Edition::German ? German : English;
}

} // namespace pivora
