#include "foundation/lang/VojFuncStroke.h"

#include <QString>

#include <gtest/gtest.h>

TEST(VojFuncStroke, TellingRows)
{
    // Exact counts of the standard stroke table (no tolerance).
    struct Row
    {
        char16_t c;
        int strokes;
    };
    const Row rows[] = {
        {0x4E00, 1},  // 一
        {0x4E2D, 4},  // 中
        {0x53E3, 3},  // 口
        {0x6C34, 4},  // 水
        {0x91D1, 8},  // 金
        {0x9F8D, 16}, // 龍
        {0x9F99, 5},  // 龙, the simplified form counts its own strokes
        {0x9B31, 29}, // 鬱
        {0x9FA5, 26}, // 龥
        {0x4E0E, 4},  // 与 (Unihan's kTotalStrokes alone says 3)
    };
    for (const Row &row : rows)
        EXPECT_EQ(GetStrokeCount(QChar(row.c)), row.strokes) << int(row.c);
}

TEST(VojFuncStroke, FirstTwentyEntries)
{
    const int expected[20] = {1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(GetStrokeCount(QChar(char16_t(0x4E00 + i))), expected[i]) << i;
}

TEST(VojFuncStroke, EveryEntryInRangeAndOutsideZero)
{
    for (char16_t c = 0x4E00; c <= 0x9FA5; ++c) {
        const int n = GetStrokeCount(QChar(c));
        ASSERT_GE(n, 1) << int(c);
        ASSERT_LE(n, 48) << int(c);
    }
    for (char16_t c : {char16_t(0x4DFF), char16_t(0x9FA6), char16_t('A'), char16_t(0x3002)})
        EXPECT_EQ(GetStrokeCount(QChar(c)), 0) << int(c);
    const QString pair = QString::fromUcs4(U"\U00020000");
    ASSERT_EQ(pair.size(), 2);
    EXPECT_EQ(GetStrokeCount(pair.at(0)), 0);
    EXPECT_EQ(GetStrokeCount(pair.at(1)), 0);
}
