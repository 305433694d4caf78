// String-builder helpers.
#include "foundation/platform/VojStringBuilder.h"

#include <gtest/gtest.h>

TEST(StringBuilder, RemoveLast)
{
    QString s = "abcd";
    EXPECT_EQ(TStringBuilderHelper::RemoveLast(s, 0), "abcd");
    EXPECT_EQ(TStringBuilderHelper::RemoveLast(s, -2), "abcd");
    EXPECT_EQ(TStringBuilderHelper::RemoveLast(s, 1), "abc");
    EXPECT_EQ(TStringBuilderHelper::RemoveLast(TStringBuilderHelper::RemoveLast(s, 1), 1), "a");
    QString empty;
    EXPECT_EQ(TStringBuilderHelper::RemoveLast(empty, 3), "");
    QString shorter = "ab";
    EXPECT_EQ(TStringBuilderHelper::RemoveLast(shorter, 5), "");
}

TEST(StringBuilder, DelSpaceKeepsQuotedSpaces)
{
    QString s = "a b 'c d' \"e f\"";
    EXPECT_EQ(TStringBuilderHelper::DelSpace(s), "ab'c d'\"e f\"");
    // A single quote inside double quotes toggles its own state, so the space
    // after the closing double quote is still inside single quotes.
    QString t = "\"x'y\" z ' w";
    EXPECT_EQ(TStringBuilderHelper::DelSpace(t), "\"x'y\" z 'w");
    QString none = "   ";
    EXPECT_EQ(TStringBuilderHelper::DelSpace(none), "");
}
