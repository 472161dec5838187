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

    .blockLeftOut = "The block does not fit in full: a grid holds at most 50 variables and 50 constraints, "
                    "the objective a single row. Not pasted: %1 of its %2 cells.",
};

} // namespace

const EditionTexts& TextsOf(Edition edition)
{
    return edition == Edition::German ? German : English;
}

} // namespace pivora
