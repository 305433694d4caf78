/*
 * Checks the conversions between numbers and text against tables of inputs and expected results.
 * Text that cannot be read gives 0 from the hex reader and the caller's default from the other two
 * readers. Most rows sit at an edge, where a signed 32-bit value wraps or overflows, or where the
 * notation changes.
 */
#include "foundation/encoding/VojNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberText, HexToInt)
{
    // Eight digits fill all 32 bits, so FFFFFFFF is -1. A ninth digit gives 0, the same answer as
    // bad text.
    const struct
    {
        const char *text;
        int expected;
    } cases[] = {
        {"1F", 31},       {"$1F", 31}, {"ff", 255}, {"7FFFFFFF", 0x7FFFFFFF},
        {"FFFFFFFF", -1}, {"", 0},     {"G1", 0},   {"$", 0},
        {"100000000", 0}, {" 1", 0},   {"$$1", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HexToInt(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(NumberText, StrToIntDef)
{
    // Leading blanks are accepted and trailing ones are not. The default -99 is no valid row's
    // value.
    const struct
    {
        const char *text;
        int expected;
    } cases[] = {
        {"12", 12},
        {"  12", 12},
        {"-5", -5},
        {"+7", 7},
        {"$1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-$1F", -31},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", -99},
        {"12.5", -99},
        {"abc", -99},
        {"", -99},
        {"12 ", -99},
        {"-", -99},
        {"$", -99},
        {"1e3", -99},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StrToIntDef(QString::fromLatin1(c.text), -99), c.expected) << c.text;
}

TEST(NumberText, FloatToStrGeneralForm)
{
    // At 15 significant digits 0.30000000000000004 becomes 0.3. Exponents appear from 1E15 upwards
    // and below 0.00001.
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {120.0, "120"},
        {25.5, "25.5"},
        {0.000001, "1E-6"},
        {0.1 + 0.2, "0.3"},
        {0.0, "0"},
        {-1.5, "-1.5"},
        {0.00001, "0.00001"},
        {0.0000025, "2.5E-6"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e20, "1.5E20"},
        {-0.000123, "-0.000123"},
        {121.5, "121.5"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.text)) << c.text;
        // The text reads back to the value within its 15 digits.
        EXPECT_NEAR(StrToFloatDef(QString::fromLatin1(c.text), -1), c.value, std::fabs(c.value) * 1e-14);
    }
}

TEST(NumberText, StrToFloatDef)
{
    EXPECT_EQ(StrToFloatDef(u"25.5", 0), 25.5);
    // Unlike StrToIntDef, a trailing blank is accepted.
    EXPECT_EQ(StrToFloatDef(u" 3 ", 0), 3);
    EXPECT_EQ(StrToFloatDef(u"1E-6", 0), 1e-6);
    EXPECT_EQ(StrToFloatDef(u"abc", -1), -1);
    EXPECT_EQ(StrToFloatDef(u"1,5", -1), -1);
    EXPECT_EQ(StrToFloatDef(u"", -1), -1);
}

} // namespace
