// The words of the window's File and Help menus, its file dialogs and
// messages, and of the notes on what the grids cannot show of a model file,
// in both editions. %1, %2, .. are filled in.
#pragma once

#include "core/edition.h"

#include <string_view>

namespace pivora {

struct FileTexts {
    // Menus: "&" marks the key that opens or picks an entry.
    std::string_view fileMenu;
    std::string_view openFile;
    std::string_view saveFile;
    std::string_view saveFileAs;
    std::string_view examplesMenu;
    std::string_view printReport;
    std::string_view exportReport;
    std::string_view printView;  // %1 the view's title
    std::string_view exportView; // %1 the view's title
    std::string_view quit;
    std::string_view helpMenu;
    std::string_view guide;
    std::string_view guideTitle;

    // File dialogs.
    std::string_view openTitle;
    std::string_view openFilter;
    std::string_view saveTitle;
    std::string_view saveFilter;
    std::string_view pdfTitle;
    std::string_view pdfFilter;

    // Unsaved changes, before they would be lost.
    std::string_view unsavedQuestion;

    // Opening: %1 the file's name, %2 the reason.
    std::string_view openFailed;
    std::string_view noSuchFile;
    std::string_view isFolder;
    std::string_view noReadPermission;
    std::string_view notText;
    std::string_view unreadable;  // %2 the reader's own words, which are English
    std::string_view tooLarge;    // %2 the reason the command line gives, in English
    std::string_view readerNotes; // heads the reader's warnings (English, as the command line gives them)
    std::string_view cannotShow;  // heads the notes below
    std::string_view openAnyway;  // the question after them
    std::string_view moreNotes;   // %1 how many more

    // What the grids cannot show: %1 a name, %2 and %3 numbers, %4 and %5 the grids' variables or rows.
    std::string_view namesNotKept; // %2 the variables' count, %3 the constraints'
    std::string_view shifted;      // %1 >= %2: x%4 = %1%3, %3 " − %2" or " + |%2|"
    std::string_view boundRow;     // %1 <= %2: constraint %4
    std::string_view mirrored;     // %1 <= %2, no lower bound: x%4 = %2 - %1
    std::string_view split;        // %1 free: %1 = x%4 - x%5
    std::string_view fixed;        // %1 = %2
    std::string_view ranged;       // row %1 within %2 .. %3: constraints %4 and %5
    std::string_view noSide;       // row %1 has no finite side
    std::string_view constant;     // %2 the objective's constant
    std::string_view integers;

    // Saving: %1 the file's name, %2 the reason.
    std::string_view saveFailed;
    std::string_view noWritePermission;
    std::string_view notSavedCell;     // %1 the line under the grids
    std::string_view notSavedTooSmall; // %1 the cell's text

    // The grids' undo of an opened file or example.
    std::string_view undoOpen;

    // Printing.
    std::string_view printFailed; // %1 the file's name
};

const FileTexts& FileTextsOf(Edition edition);

} // namespace pivora
