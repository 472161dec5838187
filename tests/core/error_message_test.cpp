/*
 * Runs MessageWithFullStop over a table of texts and compares the whole result. The last character
 * decides: "!", ")" and "-" sort below "." and, like "." itself, leave the text alone, while an
 * empty text stays empty.
 */
#include "core/error_message.h"

#include <gtest/gtest.h>

namespace pivora {
namespace {

TEST(ErrorMessage, FullStopIsAppendedOnlyAfterCharactersAboveIt)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(see above)", "(see above)"},
        {"1 - 2 -", "1 - 2 -"},
        {"Zero/", "Zero/."}, // "/" sorts just above "."
        {"Why?", "Why?."},
        {"Größe", "Größe."}, // a character beyond ASCII sorts above "."
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageWithFullStop(c.text), c.shown) << '"' << c.text << '"';
}

} // namespace
} // namespace pivora
