// The texts of the graphical solution, in both editions: its window, its
// legend and its notes. The caption is the report's own words.
#pragma once

#include "core/edition.h"

#include <string_view>

namespace pivora {

struct PictureTexts {
    // The report's menu item and the window's title.
    std::string_view title;
    // The window's buttons (Copy and Close are the other views') and its
    // file dialog: the name it offers and the two kinds of file.
    std::string_view saveAs;
    std::string_view fileName;
    std::string_view pngFiles;
    std::string_view svgFiles;
    // %1 the file, %2 why.
    std::string_view notSaved;

    // The legend.
    std::string_view region;
    std::string_view constraint;
    std::string_view equality;
    std::string_view proofRows;    // the rows of the proof that there is no solution
    std::string_view conflictRows; // the smallest set of rows that cannot hold together
    std::string_view objective;
    std::string_view path;
    std::string_view infeasiblePoint;
    std::string_view firstOptimum;
    std::string_view furtherOptimum; // of the walk
    std::string_view furtherCorner;  // of the whole optimal face
    std::string_view optimalEdge;
    std::string_view unboundedRay;

    // The notes under the picture; %1 a list of rows, %2 a count.
    std::string_view stepsLeftOut; // %1 the steps shown, %2 all the rule's steps
    std::string_view rowsWithoutLine;
    std::string_view rowsBeyond;
    std::string_view toScaleOnlyNear;
    std::string_view bound; // %1 a variable: its bound x >= 0 as a member of a list
};

const PictureTexts& PictureTextsOf(Edition edition);

} // namespace pivora
