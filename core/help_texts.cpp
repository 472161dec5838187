/*
 * Holds the user guide as two complete HTML pages, German and English, and returns the one for the
 * edition asked for. Nothing is put in at run time: limits, key names and messages are written out
 * in the text, so the guide stays right only if it is edited along with the behaviour it
 * describes. Both pages have the same five sections in the same order, which makes it easy to
 * compare them when one changes.
 */
#include "core/help_texts.h"

namespace pivora {
namespace {

// A raw string, so quotes and line breaks need no escapes, but a closing parenthesis followed
// directly by a straight double quote would end it early. Line breaks in the source become part of
// the text, and HTML shows them as blanks. The signs < and > in relations must be written as &lt;
// and &gt;, or they would be read as tags. Umlauts and signs such as … and · stand in the text as
// they are, so the file's encoding has to be kept.
constexpr std::string_view German = R"(<h2>Pivora – Anleitung</h2>
<p>Pivora löst lineare Programme mit 1 bis 50 Variablen x1, x2, … (alle &gt;= 0) und 1 bis 50 Bedingungen
nach der Simplex-Methode, in 80-Bit-Arithmetik.</p>

<h3>Ein Problem eingeben</h3>
<ol>
<li>Die Zahl der <b>Variablen</b> und der <b>Bedingungen</b> mit den Pfeilen einstellen.</li>
<li>In die obere Tabelle je Bedingung die Koeffizienten von x1 … xn, die Relation und die rechte Seite b
schreiben, z. B. <tt>3&nbsp;&nbsp;2&nbsp;&nbsp;&lt;=&nbsp;&nbsp;12</tt> für 3·x1 + 2·x2 &lt;= 12.</li>
<li>In die untere Tabelle die Koeffizienten c1 … cn der Zielfunktion schreiben, dann <b>Max</b> oder <b>Min</b>
wählen und <b>Lösung</b> drücken.</li>
</ol>
<p>Zahlen werden mit Punkt geschrieben: <tt>1.5</tt>, <tt>-2</tt>, <tt>2E-3</tt>. Eine leere Zelle gilt als 0,
eine leere Relation als &lt;=. Relationen: <tt>&lt;=</tt> oder <tt>&lt;</tt> (höchstens), <tt>&gt;=</tt> oder
<tt>&gt;</tt> (mindestens), <tt>=</tt> oder <tt>==</tt> (gleich), ohne Leerzeichen. Eine Zelle, die sich nicht
lesen lässt, wird mit „FEHLER!“ markiert; ihr Tooltip und die Zeile unter den Tabellen sagen, warum
(Strg+Z bringt den Text zurück).</p>

<h3>Das Ergebnis lesen</h3>
<ul>
<li><b>KEINE LÖSUNG!</b>: keine Belegung erfüllt alle Bedingungen; <b>LÖSUNG UNENDLICH!</b>: das Optimum ist
unbeschränkt.</li>
<li>Sonst: die Zahl der optimalen Ecken, das Optimum <tt>Zmax</tt> oder <tt>Zmin</tt> und je Lösung die Werte
x1 … xn.</li>
<li>Mit <b>Details</b>: die Schlupfwerte <b>y1 … ym</b>, der Abstand jeder Bedingung von ihrer rechten Seite.</li>
<li><tt>0 [±1.5]</tt>: nicht in der Basis. Bei einem x ist die Zahl in eckigen Klammern der Betrag seiner
reduzierten Kosten (um so viel ändert sich das Optimum je Einheit von x), bei einem y der Betrag des
Schattenpreises der Bedingung (je Einheit ihrer rechten Seite).</li>
<li><b>Stellen</b> setzt die signifikanten Stellen (3 bis 15).</li>
</ul>

<h3>Ansichten</h3>
<p>Ein Rechtsklick auf das Ergebnis (oder Umschalt+F10) öffnet die Ansichten der Rechnung, etwa die
Austauschschritte und die Sensitivitätsbereiche. Jede Ansicht folgt der nächsten Lösung und lässt sich
kopieren, drucken (Strg+P) und als PDF exportieren.</p>

<h3>Dateien</h3>
<p>Das Menü <b>Datei</b> öffnet CPLEX-LP- und MPS-Dateien (auch per Ziehen auf das Fenster) und speichert das
Problem als CPLEX-LP-Datei, die auch <tt>pivora-solve</tt> liest. <b>Beispiele</b> enthält Probleme zum Ausprobieren.
Ungespeicherte Änderungen werden vor dem Schließen erfragt.</p>

<h3>Tasten</h3>
<table cellpadding="2">
<tr><td>Tab, Umschalt+Tab</td><td>nächste, vorige Zelle</td></tr>
<tr><td>Strg+Tab, Strg+Umschalt+Tab</td><td>nächstes, voriges Bedienelement</td></tr>
<tr><td>Strg+Eingabe</td><td>Lösung berechnen</td></tr>
<tr><td>Esc</td><td>eine lange Rechnung abbrechen</td></tr>
<tr><td>Strg+V</td><td>einen Block aus einer Tabellenkalkulation einfügen</td></tr>
<tr><td>Strg+Z</td><td>rückgängig machen (Eingabe, Leeren, Einfügen, Fehlermarke, Öffnen)</td></tr>
<tr><td>Doppelklick auf eine Tabelle</td><td>alle Eingaben leeren (Strg+Z bringt sie und das Ergebnis zurück)</td></tr>
<tr><td>Doppelklick auf das Ergebnis</td><td>das Ergebnis leeren</td></tr>
<tr><td>Strg+O, Strg+S</td><td>öffnen, speichern</td></tr>
<tr><td>Strg+P</td><td>das Ergebnis drucken</td></tr>
<tr><td>F1</td><td>diese Anleitung</td></tr>
</table>
)";

// Says the same as the German page, section by section and key by key, with the keys under their
// English names. The sample row 3 2 <= 12 also shows what a slack is: x1 = 1 and x2 = 2 use 3 + 4
// = 7, so y1 is 5. The figure in 0 [±1.5] is described as a size because the report gives it
// without its sign. The limits of 50 variables and 50 constraints are those of the input grids,
// and must change with them.
constexpr std::string_view English = R"(<h2>Pivora – Guide</h2>
<p>Pivora solves linear programs of 1 to 50 variables x1, x2, … (all &gt;= 0) and 1 to 50 constraints by the
simplex method, in 80-bit arithmetic.</p>

<h3>Typing a problem</h3>
<ol>
<li>Set the number of <b>Variables</b> and of <b>Constraints</b> with the arrows.</li>
<li>In the upper grid write, for each constraint, the coefficients of x1 … xn, the relation and the right-hand
side b, e.g. <tt>3&nbsp;&nbsp;2&nbsp;&nbsp;&lt;=&nbsp;&nbsp;12</tt> for 3·x1 + 2·x2 &lt;= 12.</li>
<li>In the lower grid write the objective's coefficients c1 … cn, choose <b>Max</b> or <b>Min</b> and press
<b>Solve</b>.</li>
</ol>
<p>Numbers are written with a point: <tt>1.5</tt>, <tt>-2</tt>, <tt>2E-3</tt>. An empty cell reads as 0, an
empty relation as &lt;=. Relations: <tt>&lt;=</tt> or <tt>&lt;</tt> (at most), <tt>&gt;=</tt> or <tt>&gt;</tt>
(at least), <tt>=</tt> or <tt>==</tt> (equal), with no blanks. A cell that does not read is marked "ERROR!"; its
tooltip and the line under the grids say why (Ctrl+Z gives its text back).</p>

<h3>Reading the report</h3>
<ul>
<li><b>NO SOLUTION!</b>: no values meet all constraints; <b>SOLUTION INFINITE!</b>: the optimum is
unbounded.</li>
<li>Otherwise: the number of optimal corners, the optimum <tt>Zmax</tt> or <tt>Zmin</tt> and for each solution
the values of x1 … xn.</li>
<li>With <b>Details</b>: the slacks <b>y1 … ym</b>, how far each constraint stays from its right-hand side.</li>
<li><tt>0 [±1.5]</tt>: not in the basis. For an x the figure in brackets is the size of its reduced cost (how much
the optimum changes per unit of x), for a y the size of the constraint's shadow price (per unit of its
right-hand side).</li>
<li><b>Digits</b> sets the significant digits (3 to 15).</li>
</ul>

<h3>Views</h3>
<p>A right-click on the report (or Shift+F10) opens the run's views, such as the exchange steps and the
sensitivity ranges. Each view follows the next Solve and can be copied, printed (Ctrl+P) and exported as PDF.</p>

<h3>Files</h3>
<p>The <b>File</b> menu opens CPLEX LP and MPS files (also dropped on the window) and saves the problem as a
CPLEX LP file, which <tt>pivora-solve</tt> reads too. <b>Examples</b> holds problems to try. Unsaved changes are
asked about before they would be lost.</p>

<h3>Keys</h3>
<table cellpadding="2">
<tr><td>Tab, Shift+Tab</td><td>next, previous cell</td></tr>
<tr><td>Ctrl+Tab, Ctrl+Shift+Tab</td><td>next, previous control</td></tr>
<tr><td>Ctrl+Return</td><td>solve</td></tr>
<tr><td>Esc</td><td>cancel a long Solve</td></tr>
<tr><td>Ctrl+V</td><td>paste a block from a spreadsheet</td></tr>
<tr><td>Ctrl+Z</td><td>undo (typing, clearing, a paste, an error mark, an opened file)</td></tr>
<tr><td>Double-click on a grid</td><td>empty all input cells (Ctrl+Z gives them and the report back)</td></tr>
<tr><td>Double-click on the report</td><td>empty the report</td></tr>
<tr><td>Ctrl+O, Ctrl+S</td><td>open, save</td></tr>
<tr><td>Ctrl+P</td><td>print the report</td></tr>
<tr><td>F1</td><td>this guide</td></tr>
</table>
)";

} // namespace

// The view returned points into a string literal, so it stays valid for the whole run and the
// caller has nothing to free. No copy is made here, and repeated calls for one edition give the
// same text.
std::string_view GuideHtml(Edition edition)
{
    // German is the one edition tested for; any other value gets the English guide, the same
    // choice FractionTextsOf makes, so guide and views agree in language.
    return edition == Edition::German ? German : English;
}

} // namespace pivora
