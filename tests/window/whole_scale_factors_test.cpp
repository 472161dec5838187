// Scale factors set in the environment, rounded to whole numbers.
#include "window/whole_scale_factors.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace pivora {
namespace {

TEST(WholeScaleFactors, RoundEveryFactorAndKeepTheRest)
{
    // Halves round up, so 2.5 gives 3, and 0.4 gives 1 where plain rounding would give 0. Text
    // that is no number, and the negative -2, come back unchanged.
    const struct {
        const char* set;
        const char* rounded;
    } factors[] = {{"1.5", "2"}, {"1.25", "1"}, {"2", "2"},     {"2.5", "3"}, {"0.5", "1"},
                   {"0.4", "1"}, {"3.75", "4"}, {"abc", "abc"}, {"-2", "-2"}, {"", ""}};
    for (const auto& factor : factors)
        EXPECT_EQ(RoundedScaleFactor(factor.set), factor.rounded) << factor.set;

    // Entries round one by one, with or without a screen name; names, order and semicolons stay.
    const struct {
        const char* set;
        const char* rounded;
    } screens[] = {{"1.5", "2"}, {"HDMI-1=1.5;DP-2=2.25", "HDMI-1=2;DP-2=2"}, {"1.5;1.25", "2;1"}};
    for (const auto& screen : screens)
        EXPECT_EQ(RoundedScreenScaleFactors(screen.set), screen.rounded) << screen.set;
}

// Rounded up, 1.5 gives 2, which puts the window 1976 pixels wide beyond a
// screen of 1920: there the factor goes down until the window fits.
TEST(WholeScaleFactors, RoundDownWhereTheWindowWouldNotFit)
{
    const struct {
        int rounded;
        QSize available;
        int fitting;
    } cases[] = {
        {1, {1366, 768}, 1},  {2, {1366, 768}, 1},  {2, {1920, 1080}, 1}, {2, {1920, 1050}, 1}, {2, {2560, 1440}, 2},
        {3, {2560, 1440}, 2}, {2, {3840, 2160}, 2}, {4, {3840, 2160}, 3}, {2, {800, 600}, 1},   {0, {1920, 1080}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeFactorThatFits(c.rounded, c.available), c.fitting)
            << c.rounded << " on " << c.available.width() << " x " << c.available.height();
}

} // namespace
} // namespace pivora
