/*
 * Checks FormatN0, which turns whole numbers and doubles into grouped text without decimals.
 * Tables pair each value with its exact string, first for integers and then for doubles, where
 * rounding comes before grouping: 999.5 becomes 1000 and so gains a separator. The remaining tests
 * cover overload choice, non-finite values and a culture with another separator.
 */
#include "engine/ui/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

TEST(NumberFormat, WholeNumbersGetEnglishGroupSeparators) {
    struct Case {
        long long value;
        const char* expected;
    };
    // The groups count digits only, so -999 gets no separator. The smallest long long has no
    // positive counterpart in its type, so simply negating it would overflow.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-1234, "-1,234"},
        {12345, "12,345"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {1000000000, "1,000,000,000"},
        {std::numeric_limits<long long>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatN0(c.value), c.expected) << c.value;
}

TEST(NumberFormat, DoublesRoundHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* expected;
    };
    // A negative value that rounds to zero loses its sign, as -0.4 does. For 0.49999999999999994,
    // adding 0.5 in double arithmetic gives exactly 1, so flooring the sum would wrongly print 1.
    // The values 1e20 and -9.5e18 lie outside the range of long long.
    const Case cases[] = {
        {0.0, "0"},
        {0.4, "0"},
        {0.5, "1"},
        {1.5, "2"},
        {2.5, "3"},
        {-0.4, "0"},
        {-0.5, "-1"},
        {-2.5, "-3"},
        {999.5, "1,000"},
        {-1234.4, "-1,234"},
        {1234567.49, "1,234,567"},
        {1234567.5, "1,234,568"},
        // Just under a half in binary: the exact value decides, not its rounded print.
        {0.49999999999999994, "0"},
        {1e15, "1,000,000,000,000,000"},
        {1e20, "100,000,000,000,000,000,000"},
        {-9.5e18, "-9,500,000,000,000,000,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatN0(c.value), c.expected) << c.value;
}

TEST(NumberFormat, IntAndFloatArgumentsPickTheMatchingFormatter) {
    EXPECT_EQ(FormatN0(2500), "2,500");
    // Were the float converted to an integer on the way, it would be cut to 2; "3" shows it took
    // the rounding path.
    EXPECT_EQ(FormatN0(2.5f), "3");
    EXPECT_EQ(FormatN0(-12345L), "-12,345");
}

TEST(NumberFormat, NonNumbersUseTheCultureSymbols) {
    EXPECT_EQ(FormatN0(std::nan("")), "NaN");
    EXPECT_EQ(FormatN0(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(FormatN0(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(NumberFormat, AnotherCultureChangesTheSeparator) {
    NumberCulture german;
    german.groupSeparator = ".";
    EXPECT_EQ(FormatN0(1234567LL, german), "1.234.567");
    // The half rounds away from zero to -1235 before the dot is inserted.
    EXPECT_EQ(FormatN0(-1234.5, german), "-1.235");
}

}  // namespace
}  // namespace engine
