// Every text that differs between the German and the English edition, in one place.
// Blanks are part of the texts.
#pragma once

#include "core/edition.h"

#include <string_view>

namespace pivora {

struct EditionTexts {
    // Window labels and controls.
    std::string_view title;            // title bar, both editions
    std::string_view heading;          // lbl1
    std::string_view variablesLabel;   // lbl2
    std::string_view constraintsLabel; // lbl3
    std::string_view digitsLabel;      // lbl4
    std::string_view optimumGroup;     // Opt
    std::string_view maximumButton;    // Maximum
    std::string_view minimumButton;    // Minimum
    std::string_view solveButton;      // Solve
    std::string_view detailsBox;       // Details
    std::string_view footer;           // footer label

    // Tooltips: the keys of the grids, and how the report reads.
    std::string_view gridToolTip;   // NB and ZF
    std::string_view reportToolTip; // Sol

    // Grid headers; an index follows the variable and constraint headers directly.
    std::string_view constraintCorner; // NB (0, 0)
    std::string_view objectiveCorner;  // ZF (0, 0)
    std::string_view objectiveRow;     // ZF (0, 1)
    std::string_view variableHeader;   // (j, 0) of both grids
    std::string_view constraintHeader; // NB (0, i)
    std::string_view relationHeader;   // NB (n+1, 0)
    std::string_view rhsHeader;        // NB (n+2, 0)

    // Input error.
    std::string_view errorMark;      // replaces the offending cell's text
    std::string_view inputErrorLine; // the one line of the report area

    // Report.
    std::string_view noSolution;
    std::string_view unbounded;
    std::string_view countSeparator; // between the count and the header word
    std::string_view solutionWord;
    std::string_view pluralEnding;
    std::string_view headerEnd;
    std::string_view optimumStart;
    std::string_view maximumLabel;
    std::string_view minimumLabel;
    std::string_view equals;            // between a name and its value
    std::string_view solutionNumberEnd; // after a solution number
    std::string_view variableLineStart;
    std::string_view variableLetter;
    std::string_view markerStart;
    std::string_view markerEnd;
    std::string_view itemSeparator;
    std::string_view slackLineStart;
    std::string_view slackLetter;

    // Right-click menu of the grids: copying, and the undo, named after the
    // step it takes back.
    std::string_view copyAllCells;  // all shown cells to the clipboard
    std::string_view undoTyping;    // the text a cell had before it was typed into
    std::string_view undoClearing;  // what a double-click cleared
    std::string_view undoPaste;     // the cells a block was pasted over
    std::string_view undoErrorMark; // the text an error mark replaced

    // While a Solve runs longer than a moment.
    std::string_view solveWorking;
    std::string_view solveCancel;

    // A pasted block that does not fit even at 50 variables and 50
    // constraints: %1 the fields left out, %2 all the block's fields.
    std::string_view blockLeftOut;

    // The report area's menu items and the titles of the windows they open.
    std::string_view stepsTitle;
    std::string_view rangesTitle;
    std::string_view copyText; // the windows' buttons
    std::string_view closeWindow;
    // After a window's title while it shows a run the report no longer shows.
    std::string_view earlierSolve;

    // The exchange steps: the tableaus' notes and headings; %1 the step's
    // number, %2 its phase, %3 and %4 the entering and leaving variables, %5
    // and %6 the pivot's row and column (from 1).
    std::string_view pivotNote;
    std::string_view noSteps;
    std::string_view startingTableau;
    std::string_view stepHeading;
    std::string_view equalityPhase;
    std::string_view phase1;
    std::string_view phase2;
    std::string_view walkPhase;
    // After the steps shown: %1 the steps not shown, %2 those shown.
    std::string_view moreSteps;
    std::string_view guardTookOver;
    // How the outcome was reached where it is not simply the steps' own; %1
    // the exchange steps of the method that solved the problem again.
    std::string_view endedChecked;
    std::string_view endedRewritten;
    std::string_view endedByBases;
    std::string_view endedByOptimalBasis;
    std::string_view endedByStableMethod;
    std::string_view endedByStableMethodInBits;
    std::string_view endedByExactMethod;

    // The sensitivity ranges: what they mean, the two tables' headers, the
    // limits that are none, and the outcomes that have none.
    std::string_view rangesNote;
    std::string_view variableColumn;
    std::string_view valueColumn;
    std::string_view reducedCostColumn;
    std::string_view costColumn;
    std::string_view constraintColumn;
    std::string_view activityColumn;
    std::string_view shadowPriceColumn;
    std::string_view rhsColumn;
    std::string_view lowestColumn;
    std::string_view highestColumn;
    std::string_view objectiveAtLowestColumn;
    std::string_view objectiveAtHighestColumn;
    std::string_view noRanges;
    std::string_view rangesNotProven; // proven ranges asked for, the basis not proven
};

const EditionTexts& TextsOf(Edition edition);

} // namespace pivora
