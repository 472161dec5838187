// The whole number-text test program runs under a German locale, whose
// decimal separator is a comma and whose thousands separator is a point, so
// every table of these tests also shows that the locale never reaches a number.
#include "core/number_text.h"

#include "number_text_exact.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>

namespace pivora {
namespace {

class GermanLocale : public testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "locale de_DE.UTF-8 missing: scripts/install-deps.sh generates it";
        std::locale::global(std::locale("de_DE.UTF-8"));
    }
};

testing::Environment* const germanLocale = testing::AddGlobalTestEnvironment(new GermanLocale);

TEST(NumberTextLocale, GermanLocaleIsInForce)
{
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    EXPECT_STREQ(buffer, "2,5");
}

TEST(NumberTextLocale, OnlyThePointSeparatesDecimals)
{
    EXPECT_EQ(test::Bits(ParseNumber("2.5", '.')), test::Bits(2.5L));
    EXPECT_EQ(test::Bits(ParseNumber("2,5", '.')), test::Bits(InvalidNumber));
    EXPECT_EQ(test::Bits(ParseNumber("1.234,5", '.')), test::Bits(InvalidNumber));
    EXPECT_EQ(FormatNumber(-1234567.5L, 10, '.'), "-1234567.5");
    EXPECT_EQ(FormatNumber(2.5e20L, 10, '.'), "2.5E20");
    EXPECT_EQ(FormatWholeNumber(1234567), "1234567");
}

} // namespace
} // namespace pivora
