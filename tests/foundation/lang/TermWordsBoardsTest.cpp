// Words of the hexagram texts, the card decks and the Qi Men board: the
// entries that readers address by code, and the lists that must run in step.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTableTestSupport.h"
#include "foundation/lang/VojFuncC2C.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

class TermWordsBoards : public TermTableBuiltInTest
{};

// Hexagram codes follow Divin64 (0 乾, 1 姤, 48 坤, 63 歸妹); the life-chart
// palace code 1 stands on the hour branch; the star deck begins with the cards
// ZiWei, TianJi, TaiYang and TaiYangXian; card code 012 is 化祿 of 七殺; the
// day spirits start with 五符 on the day stem's 祿 (the first of three good).
const TermCodeRow kCodes[] = {
    {"Divin64Doc1", 0, u"元亨利貞"},
    {"Divin64Doc1", 1, u"女壯，勿用取女"},
    {"Divin64Doc1", 63, u"征凶，无攸利"},
    {"Divin64Doc2", 0, u"天行健，君子以自強不息"},
    {"Divin64Doc2", 48, u"地勢坤，君子以厚德載物"},
    {"Divin64Doc2", 40, u"明兩作，離，大人以繼明照于四方"},
    {"CMDJGon12", 1, u"命宮"},
    {"CMDJGod12", 0, u"五符"},
    {"CMDJGod12", 3, u"風伯"},
    {"GvDivinCardTypeGvStar", 0, u"ZiWei"},
    {"GvDivinCardTypeGvStar", 1, u"TianJi"},
    {"GvDivinCardTypeGvStar", 2, u"TaiYang"},
    {"GvDivinCardTypeGvStar", 3, u"TaiYangXian"},
    {"GvDivinCardTypeGvStarName", 3, u"太陽（陷）"},
    {"GvDivinCardTypeChange4", 11, u"012"},
};

TEST_F(TermWordsBoards, EntriesSitAtTheirCodes)
{
    ExpectEntriesAtCodes(kCodes);
}

// The great image names its hexagram (乾's, 天行健, is the one that does not),
// so a text shifted by one place against Divin64 shows up here.
TEST_F(TermWordsBoards, HexagramImagesNameTheirHexagram)
{
    ASSERT_EQ(Term::Divin64Doc2.size(), 64);
    ASSERT_GE(Term::Divin64s.size(), 64);
    for (int n = 1; n < 64; ++n)
        EXPECT_TRUE(Term::Divin64Doc2.at(n).contains(Term::Divin64s.at(n).back()))
            << n << ' ' << qPrintable(Term::Divin64s.at(n));
}

// The plum reading joins judgment and image with a stop of its own.
TEST_F(TermWordsBoards, HexagramTextsEndWithoutStop)
{
    for (const QStringList *list : {&Term::Divin64Doc1, &Term::Divin64Doc2}) {
        ASSERT_EQ(list->size(), 64);
        for (const QString &text : *list) {
            EXPECT_FALSE(text.isEmpty());
            EXPECT_FALSE(text.endsWith(u'。') || text.endsWith(u'.')) << qPrintable(text);
        }
    }
}

// The colour the palace strip gives a bad pattern, chosen from its name.
QString StripColour(const QString &name)
{
    if (name.contains(u'反') || name.contains(u'伏') || name.contains(u"五不"))
        return u"grey"_qs;
    if (name.contains(u"擊刑"))
        return u"purple"_qs;
    if (name.contains(u'刑'))
        return u"brown"_qs;
    if (name.contains(u'迫'))
        return u"green"_qs;
    if (name.contains(u'墓'))
        return u"black"_qs;
    return u"blue"_qs;
}

// A short pattern name is drawn from the letters of its full name, keeps the
// strip colour of the full name, and tells the patterns apart.
TEST_F(TermWordsBoards, ShortPatternNamesRunWithFullNames)
{
    ASSERT_EQ(Term::CMDJLayout.size(), 74);
    ASSERT_EQ(Term::CMDJLayouts.size(), 74);
    QSet<QString> seen;
    for (int k = 0; k < 74; ++k) {
        const QString &full = Term::CMDJLayout.at(k);
        const QString &shortName = Term::CMDJLayouts.at(k);
        EXPECT_FALSE(shortName.isEmpty()) << k;
        for (const QChar c : shortName)
            EXPECT_TRUE(full.contains(c)) << k << ' ' << qPrintable(shortName);
        if (k >= 38) {
            EXPECT_EQ(StripColour(shortName), StripColour(full)) << k << ' ' << qPrintable(full);
        }
        EXPECT_FALSE(seen.contains(shortName)) << "twice: " << qPrintable(shortName);
        seen.insert(shortName);
    }
}

// The engine tallies each pattern with this mark: o good, x bad, = neutral.
TEST_F(TermWordsBoards, PatternSymbolsFollowTheEngineMarks)
{
    const QString marks = u"oooooooooooooooooooooooooooooooooooooo"
                          u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxx=xxxxxx"_qs;
    ASSERT_EQ(marks.size(), 74);
    ASSERT_EQ(Term::CMDJLayoutSymbol.size(), 74);
    for (int k = 0; k < 74; ++k) {
        const QString expected = marks.at(k) == u'o' ? u"○"_qs : marks.at(k) == u'x' ? u"╳"_qs : u"△"_qs;
        EXPECT_EQ(Term::CMDJLayoutSymbol.at(k), expected) << k;
    }
}

// Life-chart palaces take the star-chart palace order (父母 at 0, 命 at 1).
TEST_F(TermWordsBoards, LifeChartPalacesFollowStarChartPalaces)
{
    ASSERT_EQ(Term::CMDJGon12.size(), 12);
    ASSERT_GE(Term::Gon.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Term::CMDJGon12.at(i).startsWith(Term::Gon.at(i))) << i << ' ' << qPrintable(Term::CMDJGon12.at(i));
}

// A script word 奇門<name> is looked up in the nine stars, the day stars, the
// road spirits and then the day spirits, the first list that holds the name
// winning; so a day spirit's name may stand in none of the earlier lists, in
// either script, or it could never be reached.
TEST_F(TermWordsBoards, DaySpiritNamesAreReachableByScriptWords)
{
    ASSERT_EQ(Term::CMDJGod12.size(), 12);
    QSet<QString> earlier, earlierSimplified;
    for (const QStringList *list : {&Term::CMDJStar9, &Term::CMDJDayStar9, &Term::CMDJBYDou})
        for (const QString &word : *list) {
            earlier.insert(word);
            earlierSimplified.insert(ConvertToSimplified(word));
        }
    QSet<QString> seen, seenSimplified;
    for (const QString &word : Term::CMDJGod12) {
        const QString simplified = ConvertToSimplified(word);
        EXPECT_FALSE(earlier.contains(word)) << qPrintable(word);
        EXPECT_FALSE(earlierSimplified.contains(simplified)) << qPrintable(simplified);
        EXPECT_FALSE(seen.contains(word) || seenSimplified.contains(simplified)) << "twice: " << qPrintable(word);
        seen.insert(word);
        seenSimplified.insert(simplified);
    }
}

// A card is stored by its key, so keys and shown names must each be unique;
// keys name picture files and stay plain letters.
TEST_F(TermWordsBoards, StarCardsHaveUniqueKeysAndNames)
{
    ASSERT_EQ(Term::GvDivinCardTypeGvStar.size(), Term::GvDivinCardTypeGvStarName.size());
    QSet<QString> keys, names;
    for (int i = 0; i < Term::GvDivinCardTypeGvStar.size(); ++i) {
        const QString &key = Term::GvDivinCardTypeGvStar.at(i);
        ASSERT_FALSE(key.isEmpty()) << i;
        for (const QChar c : key)
            EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) << qPrintable(key);
        keys.insert(key);
        names.insert(Term::GvDivinCardTypeGvStarName.at(i));
    }
    EXPECT_EQ(keys.size(), Term::GvDivinCardTypeGvStar.size());
    EXPECT_EQ(names.size(), Term::GvDivinCardTypeGvStarName.size());
}

// Each playing card is a transformation digit 0..3 and a main-star number
// 00..13 other than 10, every combination once.
TEST_F(TermWordsBoards, TransformationCardsCoverEverySuitAndStar)
{
    QSet<int> seen;
    for (const QString &card : Term::GvDivinCardTypeChange4) {
        ASSERT_EQ(card.size(), 3) << qPrintable(card);
        bool ok = false;
        const int code = card.toInt(&ok);
        ASSERT_TRUE(ok) << qPrintable(card);
        EXPECT_LE(code / 100, 3) << qPrintable(card);
        EXPECT_LE(code % 100, 13) << qPrintable(card);
        EXPECT_NE(code % 100, 10) << qPrintable(card);
        EXPECT_FALSE(seen.contains(code)) << "twice: " << qPrintable(card);
        seen.insert(code);
    }
    EXPECT_EQ(seen.size(), 52);
}

} // namespace
