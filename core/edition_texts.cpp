#include "core/edition_texts.h"

namespace pivora {
namespace {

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
    .unproven = "KEIN BEWIESENES ERGEBNIS!",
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
};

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
    .unproven = "NO PROVEN RESULT!",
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
};

} // namespace

const EditionTexts& TextsOf(Edition edition)
{
    return edition == Edition::German ? German : English;
}

} // namespace pivora
