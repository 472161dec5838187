/*
 * Holds every text of FileTexts twice, as one constant table for each edition, and FileTextsOf
 * picks the table. The texts are patterns: the user of a text puts the values in place of %1, %2
 * and so on. Since the same values are passed whatever the edition, a placeholder must mean the
 * same in both tables, though a translation may move it within the sentence.
 */
#include "core/file_texts.h"

namespace pivora {
namespace {

// The initialisers must stand in the order in which FileTexts declares its fields, and a field
// left out here would compile and be an empty text. Placeholder numbers follow the meaning and not
// the position: namesNotKept begins at %2 because %1 is kept for a name, and shifted has %4 before
// %3. For a variable a >= 3 that becomes x2, shifted gets "a", "3", " − 3" and "2" and reads "a >=
// 3: in den Tabellen ist x2 = a − 3."; for a >= -3 its %3 is " + 3".
const FileTexts German{
    .fileMenu = "&Datei",
    .openFile = "Ö&ffnen …",
    .saveFile = "&Speichern",
    .saveFileAs = "Speichern &unter …",
    .examplesMenu = "&Beispiele",
    .printReport = "Ergebnis &drucken …",
    .exportReport = "Ergebnis als &PDF exportieren …",
    .printView = "„%1“ drucken …",
    .exportView = "„%1“ als PDF exportieren …",
    .quit = "&Beenden",
    .helpMenu = "&Hilfe",
    .guide = "&Anleitung",
    .guideTitle = "Pivora – Anleitung",

    .openTitle = "Problem öffnen",
    .openFilter = "LP- und MPS-Dateien (*.lp *.mps);;Alle Dateien (*)",
    .saveTitle = "Problem speichern",
    .saveFilter = "CPLEX-LP-Dateien (*.lp)",
    .pdfTitle = "Als PDF exportieren",
    .pdfFilter = "PDF-Dateien (*.pdf)",

    .unsavedQuestion = "Das Problem wurde geändert. Sollen die Änderungen gespeichert werden?",

    .openFailed = "%1 kann nicht geöffnet werden: %2. Die Tabellen bleiben, wie sie sind.",
    .noSuchFile = "die Datei gibt es nicht (mehr)",
    .isFolder = "das ist ein Ordner, keine Datei",
    .noReadPermission = "keine Berechtigung, sie zu lesen",
    .notText = "sie ist keine Textdatei (beschädigt oder binär)",
    .unreadable = "sie ist keine gültige LP- oder MPS-Datei (%2)",
    .tooLarge = "das Problem ist zu groß für die Tabellen (%2)",
    .readerNotes = "Beim Lesen von %1 (die Hinweise wie bei pivora-solve):",
    .cannotShow = "Die Tabellen können nicht alles aus %1 zeigen:",
    .openAnyway = "So öffnen, wie die Tabellen es zeigen?",
    .moreNotes = "… und %1 weitere",

    .namesNotKept = "Die Namen der Datei gehen verloren: die Tabellen nennen die Variablen x1 bis x%2 und "
                    "zählen die Bedingungen von 1 bis %3.",
    .shifted = "%1 >= %2: in den Tabellen ist x%4 = %1%3.",
    .boundRow = "%1 <= %2 wird Bedingung %4.",
    .mirrored = "%1 <= %2 ohne untere Schranke: in den Tabellen ist x%4 = %2 − %1.",
    .split = "%1 ist frei: in den Tabellen ist %1 = x%4 − x%5.",
    .fixed = "%1 = %2 ist fest und wird eingesetzt.",
    .ranged = "Zeile %1 liegt zwischen %2 und %3: die Bedingungen %4 und %5.",
    .noSide = "Zeile %1 schränkt nichts ein und entfällt.",
    .constant = "Die Konstante %2 der Zielfunktion (mit den verschobenen Schranken) entfällt: das gezeigte "
                "Optimum ist ohne sie.",
    .integers = "Ganzzahligkeit wird nicht beachtet: die Tabellen zeigen das stetige Problem.",

    .saveFailed = "%1 kann nicht gespeichert werden: %2. Nichts wurde geschrieben.",
    .noWritePermission = "keine Berechtigung, dort zu schreiben",
    .notSavedCell = "Nichts wurde gespeichert. %1",
    .notSavedTooSmall = "Nichts wurde gespeichert: „%1“ liegt unter dem 80-Bit-Bereich (ein Betrag unter "
                        "3.37E-4932, aber nicht 0), den keine Datei so lesen lässt. Bitte 0 oder eine größere "
                        "Zahl schreiben.",

    .undoOpen = "Öffnen rückgängig machen",

    .printFailed = "%1 kann nicht geschrieben werden.",
};

// The reasons from noSuchFile to tooLarge go into openFailed as its %2, in mid-sentence, so they
// begin in lower case and have no full stop. unreadable and tooLarge have a %2 of their own, which
// must be filled before they are put in. In the File menu O, S, A, E, P, D and Q are each marked
// once; "Export report as P&DF" marks the D because printing has the P. In the dialog filters ";;"
// parts one entry from the next, and the patterns in brackets are the same in both editions.
const FileTexts English{
    .fileMenu = "&File",
    .openFile = "&Open…",
    .saveFile = "&Save",
    .saveFileAs = "Save &as…",
    .examplesMenu = "&Examples",
    .printReport = "&Print report…",
    .exportReport = "Export report as P&DF…",
    .printView = "Print \"%1\"…",
    .exportView = "Export \"%1\" as PDF…",
    .quit = "&Quit",
    .helpMenu = "&Help",
    .guide = "&Guide",
    .guideTitle = "Pivora – Guide",

    .openTitle = "Open problem",
    .openFilter = "LP and MPS files (*.lp *.mps);;All files (*)",
    .saveTitle = "Save problem",
    .saveFilter = "CPLEX LP files (*.lp)",
    .pdfTitle = "Export as PDF",
    .pdfFilter = "PDF files (*.pdf)",

    .unsavedQuestion = "The problem has been changed. Do you want to save the changes?",

    .openFailed = "%1 cannot be opened: %2. The grids stay as they are.",
    .noSuchFile = "there is no such file (any more)",
    .isFolder = "it is a folder, not a file",
    .noReadPermission = "no permission to read it",
    .notText = "it is not a text file (damaged or binary)",
    .unreadable = "it is no valid LP or MPS file (%2)",
    .tooLarge = "the problem is too large for the grids (%2)",
    .readerNotes = "Reading %1 (the notes pivora-solve gives):",
    .cannotShow = "The grids cannot show all of %1:",
    .openAnyway = "Open it as the grids show it?",
    .moreNotes = "… and %1 more",

    .namesNotKept = "The file's names are not kept: the grids call the variables x1 to x%2 and number the "
                    "constraints 1 to %3.",
    .shifted = "%1 >= %2: in the grids x%4 = %1%3.",
    .boundRow = "%1 <= %2 becomes constraint %4.",
    .mirrored = "%1 <= %2 with no lower bound: in the grids x%4 = %2 − %1.",
    .split = "%1 is free: in the grids %1 = x%4 − x%5.",
    .fixed = "%1 = %2 is fixed and substituted.",
    .ranged = "Row %1 lies between %2 and %3: constraints %4 and %5.",
    .noSide = "Row %1 constrains nothing and is left out.",
    .constant = "The objective's constant %2 (with the bounds shifted into it) is left out: the optimum shown is "
                "without it.",
    .integers = "Integer markers are ignored: the grids hold the continuous problem.",

    .saveFailed = "%1 cannot be saved: %2. Nothing was written.",
    .noWritePermission = "no permission to write there",
    .notSavedCell = "Nothing was saved. %1",
    .notSavedTooSmall = "Nothing was saved: \"%1\" is below the 80-bit range (a magnitude under 3.37E-4932, but "
                        "not 0), which no file reader takes as written. Write 0 or a larger number.",

    .undoOpen = "Undo opening",

    .printFailed = "%1 cannot be written.",
};

} // namespace

// The table is returned by reference and its views point into string literals, so a text may be
// kept for as long as the program runs. A text with placeholders has to be filled into a string of
// the caller's own.
const FileTexts& FileTextsOf(Edition edition)
{
    // Any edition but German gets the English texts.
    return edition == Edition::German ? German : English;
}

} // namespace pivora
