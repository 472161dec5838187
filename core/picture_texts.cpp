/*
 * Keeps the wording of the graphical solution as two constant tables, one German and one English,
 * and hands out the one that matches an edition. Nothing is computed here: %1 and %2 stay in the
 * texts as they stand and still have to be replaced before a text is shown. The views point at
 * string literals and the tables last as long as the program, so the reference returned can be
 * kept.
 */
#include "core/picture_texts.h"

namespace pivora {
namespace {

// Designated initializers must follow the order of the fields in PictureTexts. A field left out
// still compiles and is an empty text. The pieces of a text split over several lines are joined as
// they are, so each piece needs its own space at the break.
const PictureTexts German{
    .title = "Grafische Lösung",
    .saveAs = "Speichern unter …",
    .fileName = "grafische-loesung.png",
    .pngFiles = "PNG-Bild (*.png)",
    .svgFiles = "SVG-Grafik (*.svg)",
    .notSaved = "Das Bild konnte nicht als %1 gespeichert werden: %2",

    .region = "zulässiger Bereich",
    .constraint = "Bedingung, mit ihrer Zeile beschriftet, ihre zulässige Seite schattiert",
    .equality = "Gleichung: nur ihre Gerade ist zulässig",
    .proofRows = "Bedingungen des Beweises, dass es keine Lösung gibt: %1",
    .conflictRows = "kleinste Menge von Bedingungen, die nicht zugleich gelten können: %1",
    .objective = "Zielfunktion: Richtung, in der sie besser wird, und Höhenlinie",
    .path = "Basislösungen der Austauschschritte, der Reihe nach",
    .infeasiblePoint = "unzulässige Basislösung",
    .firstOptimum = "erstes Optimum",
    .furtherOptimum = "weitere optimale Lösung",
    .furtherCorner = "weitere optimale Ecke",
    .optimalEdge = "optimale Kante",
    .unboundedRay = "Strahl, entlang dessen die Zielfunktion unbegrenzt besser wird",

    .stepsLeftOut = "Gezeigt sind die ersten %1 von %2 Austauschschritten.",
    .rowsWithoutLine = "Ohne Gerade (alle Koeffizienten 0): %1",
    .rowsBeyond = "Außerhalb des Ausschnitts: %1",
    .toScaleOnlyNear = "Maßstäblich nur nahe dem gezeigten Ausschnitt: die Zahlen umfassen zu viele Größenordnungen "
                       "für ein Bild. Was weiter draußen liegt, steht an seinem Rand, und Punkte, zu nahe beieinander, "
                       "um sie zu unterscheiden, sind als einer gezeichnet.",
    .bound = "%1 ≥ 0",
};

// Each text needs the same placeholders as its German counterpart, since both are filled with the
// same values: with 5 and 12, stepsLeftOut reads "The first 5 of 12 exchange steps are shown."
const PictureTexts English{
    .title = "Graphical solution",
    .saveAs = "Save as…",
    .fileName = "graphical-solution.png",
    .pngFiles = "PNG image (*.png)",
    .svgFiles = "SVG drawing (*.svg)",
    .notSaved = "The picture could not be saved as %1: %2",

    .region = "feasible region",
    .constraint = "constraint, marked with its row, the side it allows shaded",
    .equality = "equality: only its line is allowed",
    .proofRows = "constraints of the proof that there is no solution: %1",
    .conflictRows = "smallest set of constraints that cannot hold together: %1",
    .objective = "objective: the direction in which it improves, and its level line",
    .path = "basic solutions of the exchange steps, in order",
    .infeasiblePoint = "infeasible basic solution",
    .firstOptimum = "first optimum",
    .furtherOptimum = "further optimal solution",
    .furtherCorner = "further optimal corner",
    .optimalEdge = "optimal edge",
    .unboundedRay = "ray along which the objective improves without bound",

    .stepsLeftOut = "The first %1 of %2 exchange steps are shown.",
    .rowsWithoutLine = "No line (all coefficients 0): %1",
    .rowsBeyond = "Beyond the window shown: %1",
    .toScaleOnlyNear = "To scale only near the window shown: the numbers span too many orders of magnitude for one "
                       "picture. What lies farther out is drawn at its edge, and points too close together to tell "
                       "apart are drawn as one.",
    .bound = "%1 ≥ 0",
};

} // namespace

const PictureTexts& PictureTextsOf(Edition edition)
{
    // Every edition other than German gets English, so a further edition would compile without a
    // table of its own.
    return edition == Edition::German ? German : English;
}

} // namespace pivora
