// The dictionary record's pure routines: the key of a character and back,
// the cleared record, the shown forms and the element by the settings.
#include "engines/base/VojWord.h"

#include "EngineTestEnv.h"

#include <gtest/gtest.h>

namespace {

TEST(VojWordKey, RoundTripsEveryCodeAndStaysInTheCodesBlockOfFifty)
{
    int moved = 0;
    const TCharCode ends[][2] = {{0, 0xFFFF}, {0xD840DC00, 0xD869DEDF}};
    for (const auto &range : ends)
        for (TCharCode code = range[0]; code <= range[1]; ++code) {
            const quint32 key = EncodeWordKey(code);
            ASSERT_EQ(DecodeWordKey(key), code);
            ASSERT_EQ(key / 50, code / 50);
            moved += key != code;
        }
    // A missing encode step must show: the permutation is not the identity
    // anywhere but at most a few positions.
    EXPECT_GT(moved, 60000);
    // The bound the dictionary search uses: keys below 50000 are the codes
    // below 50000, U+3400..U+C34F of the dictionary's blocks.
    EXPECT_LT(EncodeWordKey(49999), 50000u);
    EXPECT_GE(EncodeWordKey(50000), 50000u);
}

TEST(VojWordRecord, InitClearsToTheUnknownCharacterWithTheDefaultStrokes)
{
    TVojWord word;
    word.iUnicode = 0x6CB3;
    word.tCT = QStringLiteral("x");
    word.bKXGlyphs = QStringLiteral("M0,0 ");
    word.Unicode = QStringLiteral("河");
    word.Five = 4;
    word.InKangXi = true;
    InitWord(word, 7);
    EXPECT_EQ(word.iUnicode, 0u);
    EXPECT_EQ(word.iStroke, 7);
    EXPECT_EQ(word.iStrokeKX, 7);
    EXPECT_EQ(word.Stroke, 7);
    EXPECT_EQ(word.iNameUse, -1);
    EXPECT_EQ(word.Unicode, u"?");
    EXPECT_TRUE(word.tCT.isEmpty());
    EXPECT_TRUE(word.bKXGlyphs.isEmpty());
    EXPECT_EQ(word.Five, 0);
    EXPECT_FALSE(word.InKangXi);
}

TEST(VojWordRecord, ShownFormsFallBackToTheCharacterItself)
{
    TVojWord word;
    word.Unicode = QStringLiteral("陳");
    EXPECT_EQ(GetWordCT(word), u"陳");
    EXPECT_EQ(GetWordCS(word), u"陳");
    word.tCS = QStringLiteral("陈");
    EXPECT_EQ(GetWordCS(word), u"陈");
    EXPECT_EQ(GetWordCT(word), u"陳");
}

TEST(VojWordFive, ChosenBySoundStoredValueOrRiverMap)
{
    EnsureEngineEnv(); // the sound keys come from the term table's phonetic list
    struct Case
    {
        int Mode, Stroke, Stored;
        const char16_t *Phonetic;
        int Sound, Expected;
    };
    const Case cases[] = {
        {0, 0, 3, u"ㄍㄧ", 0, 0},                           // keys E then U: E is wood
        {0, 0, 3, u"ㄧㄍ", 0, 2},                           // U first: earth
        {0, 0, 3, u"˙ˊ", 0, 3},                             // keys 7 and 6 lie in no text: stored
        {0, 0, 3, u"", 0, 3},                               // no spelling: stored
        {0, 0, 3, u"ㄏㄜˊ", 0, 4},                          // 河: C is water in the first table
        {0, 0, 3, u"ㄏㄜˊ", 1, 0},                          // and wood in the second
        {0, 0, 3, u"ㄔㄣˊ", 0, 3},                          // 陳: T metal
        {0, 0, 3, u"ㄔㄣˊ", 3, 2},                          // the fourth table has no T; P is earth
        {0, 0, 3, u"ㄍ", 4, 3},                             // no such table: stored
        {1, 16, 3, u"ㄍ", 0, 3},   {2, 16, 3, u"ㄍ", 0, 4}, // last digit 6: water
        {2, 10, 3, u"ㄍ", 0, 2},                            // 0: earth
        {2, 9, 3, u"", 0, 3},                               // 9: metal
        {2, 3, 1, u"", 0, 0},                               // 3: wood
        {2, 7, 0, u"", 0, 1},                               // 7: fire
        {5, 16, 3, u"ㄍ", 0, 3},                            // an unknown mode keeps the stored element
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetWordFive(c.Mode, c.Stroke, c.Stored, QString::fromUtf16(c.Phonetic), c.Sound), c.Expected)
            << "mode " << c.Mode << " stroke " << c.Stroke << " " << QString::fromUtf16(c.Phonetic).toStdString()
            << " table " << c.Sound;
}

} // namespace
