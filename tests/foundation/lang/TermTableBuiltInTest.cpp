// The built-in term text: the shape of every list and the words that fix the
// codes of the calendar, the cycles and the boards.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTextFamilies.h"
#include "foundation/lang/TermTableTestSupport.h"
#include "foundation/text/VojFuncHtml.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace {

// One expected row for a key. A count of 1 fits a single text as well as a list of one entry, and
// a count of 0 stands for a list that is known but has no words.
struct KeyCount
{
    const char *key;
    int count;
};

// Every key with the number of entries of the built-in text.
const KeyCount kCounts[] = {
    {"Space", 1},
    {"IncludeH", 15},
    {"IncludeV", 14},
    {"BigNumC", 11},
    {"BigNumC1", 11},
    {"Num0", 10},
    {"FO4", 12},
    {"BirGroup", 6},
    {"IY", 2},
    {"IYSymbol", 2},
    {"IYSymbol1", 2},
    {"Have", 2},
    {"Sex", 2},
    {"Sex1", 2},
    {"Sex2", 2},
    {"Sex3", 2},
    {"ForwardBack", 2},
    {"DateType", 3},
    {"DateType1", 2},
    {"DateTypeCL", 2},
    {"DateTypeTW", 2},
    {"DateLabel", 6},
    {"DateLabelSK", 6},
    {"EMonth", 2},
    {"WeekLabel", 2},
    {"Week", 8},
    {"ChineseWeek", 8},
    {"Five", 6},
    {"FiveSound", 30},
    {"Stem", 10},
    {"Bran", 12},
    {"Bir12", 12},
    {"HourCB", 13},
    {"HourCBTime", 13},
    {"JH0AB", 2},
    {"JH1AB", 2},
    {"Season", 4},
    {"JH", 24},
    {"SmallBig", 2},
    {"LunarMonth", 13},
    {"LunarDay", 32},
    {"GB", 10},
    {"GlobeSeat", 6},
    {"GlobeSeatSymbol", 5},
    {"MoonPhase", 5},
    {"MoonPhaseSymbol", 5},
    {"Age", 3},
    {"Arrow", 8},
    {"TDZ", 3},
    {"SUS", 6},
    {"Won", 5},
    {"TenStar", 10},
    {"TenStar1", 10},
    {"TenStarType", 5},
    {"CS", 12},
    {"CS1", 12},
    {"BodyName", 10},
    {"BgLayout", 26},
    {"God", 52},
    {"BabyBad", 31},
    {"Taisa0", 12},
    {"Taisa1", 12},
    {"TaisaGon0", 12},
    {"TaisaGon1", 12},
    {"TaisaDoc0", 12},
    {"UseBadGod", 4},
    {"LDRLayout", 6},
    {"FG6TS", 17},
    {"Bg5", 5},
    {"Gon", 13},
    {"Gon1", 13},
    {"Star", 96},
    {"JC", 12},
    {"SC", 12},
    {"SCShow", 12},
    {"JC_ZYGV", 12},
    {"JC_DJGV", 12},
    {"SC_ZYGV", 12},
    {"SC_DJGV", 12},
    {"SC_ZZGV", 12},
    {"BS_DJGV", 12},
    {"BSShow", 12},
    {"MiscStar", 31},
    {"FlowStar", 16},
    {"Change4", 4},
    {"Change4Symbol", 3},
    {"Pro", 14},
    {"ProSymbol", 5},
    {"Flow", 8},
    {"Flow1", 8},
    {"FiveBoard", 7},
    {"GonFix", 12},
    {"GvHint", 29},
    {"Radical", 214},
    {"Phonetic", 41},
    {"UseWordFive", 3},
    {"CompLayout", 3},
    {"NameLayout", 5},
    {"Gon9Date", 20},
    {"ML", 9},
    {"LL", 10},
    {"GoodBad", 4},
    {"GoodBad1", 4},
    {"GoodBadSymbol", 4},
    {"GoodBadSymbol1", 3},
    {"House", 12},
    {"Sign", 12},
    {"Planet", 25},
    {"SignSymbol", 12},
    {"PlanetSymbol", 25},
    {"AspectSymbol", 9},
    {"HouseSys", 14},
    {"Divin8", 9},
    {"Divin8Symbol", 9},
    {"Divin64", 65},
    {"Divin64s", 65},
    {"Divin64Symbol", 65},
    {"Divin64Doc1", 64},
    {"Divin64Doc2", 64},
    {"Animail", 6},
    {"Animail1", 6},
    {"DivinSUS", 5},
    {"ChgState", 7},
    {"DivinSymbol", 4},
    {"DivinHint", 4},
    {"DivinGetType", 4},
    {"PlumGetType", 4},
    {"GvDivinCardType", 2},
    {"VojMpGvDivinTypeName", 11},
    {"GvDivinCardTypeGvStar", 49},
    {"GvDivinCardTypeGvStarName", 49},
    {"GvDivinCardTypeChange4", 52},
    {"CMDJDoor", 9},
    {"CMDJStar9", 9},
    {"CMDJStar9s", 9},
    {"CMDJDayStar9", 9},
    {"CMDJBYDou", 12},
    {"CMDJBY", 2},
    {"CMDJWon", 8},
    {"CMDJGon12", 12},
    {"CMDJGod12", 12},
    {"CMDJGod8", 8},
    {"CMDJGod8s", 8},
    {"CMDJGod81", 8},
    {"CMDJGod81s", 8},
    {"CMDJGod9", 9},
    {"CMDJGod9s", 9},
    {"CMDJGod91", 9},
    {"CMDJGod91s", 9},
    {"CMDJLayout", 74},
    {"CMDJLayoutSymbol", 74},
    {"CMDJLayouts", 74},
    {"CMDJATG", 3},
    {"CMDJCST", 4},
    {"Gold4", 4},
    {"GoldGod", 12},
    {"GoldSS", 34},
    {"Sixz3", 3},
    {"Sixz4", 4},
    {"SixzGod", 12},
    {"SixzGods", 12},
    {"SixzClass", 17},
    {"SixzOSymbol", 2},
    {"Intimate", 8},
    {"Intimate1", 8},
    {"SixzSZT", 10},
    {"SixzSS", 288},
    {"SixzSSItem", 24},
    {"SelUseGroup", 8},
    {"SelUse", 154},
    {"SelUseDoc", 154},
    {"SelGodGood", 73},
    {"SelGodBad", 169},
    {"SelGodMisc", 17},
    {"SelGodHour", 50},
    {"TS", 60},
    {"Star28", 28},
    {"Star28Five", 28},
    {"DSStar", 5},
    {"CeDay", 12},
    {"BoDay", 5},
    {"WTStar", 9},
    {"WTStar1", 9},
    {"WTPos", 9},
    {"BabyGod", 60},
    {"BabyGodSeat", 13},
    {"SolarEclipse", 5},
    {"MoonEclipse", 4},
    {"Look", 2},
    {"Sun", 3},
    {"SelCheck", 242},
    {"SelInterCheck", 15},
    {"FlyGood", 10},
    {"FlyBad", 11},
    {"HSWC", 26},
    {"FiveGood", 5},
    {"SelSKLayout", 7},
    {"Pos4", 4},
    {"Pos8", 9},
    {"Seat8", 9},
    {"Seat8Pos", 9},
    {"Seat24", 25},
    {"ST", 72},
    {"STs", 72},
    {"BJBig", 8},
    {"BJBigStar", 8},
    {"SKLayout", 12},
    {"CityGate", 2},
    {"HouseStar9", 9},
    {"Star9LoHi", 7},
    {"GuanSha", 6},
    {"CK8", 9},
    {"CK24", 9},
    {"eCK8", 9},
    {"eCK24", 9},
    {"NumSymbol", 5},
    {"Inter60", 120},
    {"Inter60Five", 120},
    {"Math", 33},
    {"ProgCmd", 39},
    {"ProgClose", 1},
    {"ProgSave", 3},
    {"ProgDoc", 5},
    {"ProgDefVar", 3},
    {"ProgError", 15},
    {"ProgFunc", 274},
    {"ProgOper", 2},
    {"ProgOper1", 2},
    {"ProgMisc", 54},
    {"ProgDateType", 16},
    {"ProgDateRange", 15},
    {"ProgInput", 25},
    {"ProgMenu", 22},
    {"ProgCanvas", 23},
    {"ChartSeries", 6},
    {"ProgChart", 5},
    {"ProgIs", 2},
    {"ProgGvGon", 28},
    {"ProgGvHave", 3},
    {"ProgGvMutil", 5},
    {"ProgGvClip", 8},
    {"ProgObject", 29},
    {"SystemProp", 88},
    {"MyDataProp", 85},
    {"DateProp1", 11},
    {"DateProp2", 46},
    {"StemProp", 14},
    {"BranProp", 14},
    {"FGProp", 23},
    {"FiveProp", 7},
    {"Divin8Prop", 4},
    {"BJProp", 3},
    {"TenStarProp", 12},
    {"StemHide", 4},
    {"ProgGod", 16},
    {"ProgName", 5},
    {"ProgComp", 3},
    {"ProgComp1", 3},
    {"ProgCMDJMp", 5},
    {"ProgMp", 8},
    {"ProgMpCMD", 2},
    {"BgProp", 65},
    {"GvProp", 25},
    {"GvStarProp", 12},
    {"GvGonProp", 13},
    {"GvC4Self0", 4},
    {"GvC4Self1", 4},
    {"NameProp", 16},
    {"CompProp", 9},
    {"NameLayoutProp", 13},
    {"CompLayoutProp", 6},
    {"WordProp", 32},
    {"AstroProp", 3},
    {"AstroGon", 13},
    {"AstroGonProp", 8},
    {"PlanetProp", 15},
    {"SignProp", 1},
    {"DivinProp", 35},
    {"DivinDivin", 7},
    {"DivinMas", 10},
    {"DivinBit", 8},
    {"DivinBitProp", 19},
    {"DivinFiveProp", 6},
    {"DivinWonProp", 1},
    {"DivinIntimateProp", 1},
    {"DivinSUSProp", 2},
    {"PlumProp", 35},
    {"PlumDivin", 5},
    {"PlumDivinProp", 3},
    {"PlumDivinBit", 2},
    {"BgDivinProp", 16},
    {"GvDivinProp", 24},
    {"CMDJProp", 19},
    {"CMDJMpProp", 6},
    {"CMDJMpGonProp", 16},
    {"CMDJGonProp", 3},
    {"GoldProp", 26},
    {"Gold4Prop", 5},
    {"SixzProp", 26},
    {"SixzTrans3Prop", 11},
    {"SixzClass4Prop", 10},
    {"SixzTPProp", 0},
    {"SixzDPProp", 0},
    {"SixzGonProp", 10},
    {"SixzGodProp", 5},
    {"SixzFlowProp", 4},
    {"SeldayProp", 35},
    {"SelMiscProp", 1},
    {"SelMarryProp", 1},
    {"SelInterProp", 1},
    {"SelMixProp", 1},
    {"SelSKProp", 1},
    {"SelDSProp", 1},
    {"SeldaySKProp", 3},
    {"HouseProp", 4},
    {"HouseDataProp", 27},
    {"HouseBJProp", 1},
    {"HouseBJDivinProp", 3},
    {"HouseSKProp", 12},
    {"HouseSKGonProp", 31},
    {"HouseCKProp", 2},
    {"HouseCKSeat8Prop", 8},
    {"HouseCKSeat24Prop", 9},
    {"HouseGBGonProp", 8},
    {"HouseVar", 4},
    {"CompassProp", 4},
    {"SoftOp", 14},
    {"SysOpProp", 29},
    {"DateOp", 10},
    {"DateOpProp", 14},
    {"BgOpProp", 26},
    {"GvOpProp", 48},
    {"NameOpProp", 15},
    {"DivinOpProp", 18},
    {"PlumOpProp", 19},
    {"BgDivinOpProp", 5},
    {"GvDivinOpProp", 5},
    {"CMDJOpProp", 35},
    {"GoldOpProp", 9},
    {"SixzOpProp", 11},
    {"SelOpProp", 11},
    {"HouseOpProp", 46},
    {"NetDataProp", 46},
    {"ProgFile", 11},
    {"ProgFileOper", 4},
    {"ProgFileMulti", 3},
    {"MpTitle", 1},
    {"MpMisc", 40},
    {"MpBgMisc", 62},
    {"MpGvMisc", 14},
    {"MpNameMisc", 20},
    {"MpSelMisc", 48},
    {"MpDivinMisc", 29},
    {"MpPlumMisc", 5},
    {"MpCMDJMisc", 23},
    {"MpCMDJMiscHour", 9},
    {"MpCMDJMiscDay", 7},
    {"MpCMDJMiscMonth", 5},
    {"MpCMDJMiscYear", 4},
    {"MpCMDJMiscTP", 4},
    {"MpCMDJMiscDoor", 7},
    {"MpCMDJMiscStar9", 5},
    {"MpCMDJMiscGod8", 7},
    {"MpSixzMisc", 16},
    {"MpHouseMisc", 10},
    {"ModuleNameList", 41},
    {"ModuleShortNameList", 41},
    {"ModuleGroupNameList", 9},
};

// Lists whose words the built-in text does not hold yet, with the reason.
// Such a list has no line at all rather than guessed words; its count test
// is skipped and names the reason.
const QHash<QString, const char *> &KnownGaps()
{
    // An entry would map a key to the reason its words are absent. With no entries, no count test
    // is skipped.
    static const QHash<QString, const char *> gaps = {};
    return gaps;
}

// Adds nothing to the fixture it derives from; it gives the tests below a suite name of their own.
class TermTableBuiltIn : public TermTableBuiltInTest
{};

// Joins the fixture with a KeyCount parameter, so the fixture's set-up runs anew for every key and
// a wrong list fails under its own name.
class TermTableCount : public TermTableBuiltIn, public ::testing::WithParamInterface<KeyCount>
{};

// A key is settled in one of three ways, tried in this order: a known gap is skipped, a single
// text must be non-empty with a count of 1, and anything else must be a list of the stated size.
TEST_P(TermTableCount, HasTheEntryCountOfItsKey)
{
    const QString key = QString::fromLatin1(GetParam().key);
    // A null reason means that the key is no gap, so an entry added to KnownGaps needs a reason
    // that is not null.
    if (const char *gap = KnownGaps().value(key, nullptr)) {
        // The line break and the equals sign enclose the whole key. Without the line break a
        // search for Star would also hit the lines of TenStar and MiscStar.
        ASSERT_FALSE(BuiltInTermText().contains(u'\n' + key + u'='))
            << GetParam().key << " has words now: remove it from the known gaps";
        GTEST_SKIP() << "known gap: " << gap;
    }
    // A null result means that the key does not name a single text, and the list lookup below
    // takes over.
    if (QString *text = Term::TextByKey(key)) {
        EXPECT_EQ(GetParam().count, 1);
        EXPECT_FALSE(text->isEmpty()) << GetParam().key;
        return;
    }
    const QStringList *list = Term::ListByKey(key);
    // This has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(list, nullptr) << "no list for key " << GetParam().key;
    EXPECT_EQ(list->size(), GetParam().count) << GetParam().key;
}

// The key itself becomes the test's name, so keys must be unique and made of letters, digits and
// underscores, as GoogleTest demands of parameter names.
INSTANTIATE_TEST_SUITE_P(EveryKey, TermTableCount, ::testing::ValuesIn(kCounts),
                         [](const auto &info) { return std::string(info.param.key); });

TEST(TermTableKeys, AreTheKeyListInOrder)
{
    // The sizes must agree before the loop indexes kCounts by positions of Term::Keys(). A new key
    // therefore needs its row in kCounts at the same position as in the key list, not merely at
    // the end.
    ASSERT_EQ(Term::Keys().size(), qsizetype(std::size(kCounts)));
    for (qsizetype i = 0; i < Term::Keys().size(); ++i)
        EXPECT_EQ(Term::Keys().at(i), QString::fromLatin1(kCounts[i].key));
}

// Each key of the built-in text stands once, only known keys stand, and the
// lines follow the key list.
TEST(TermTableBuiltInText, HoldsEachKnownKeyOnceInKeyOrder)
{
    // The set lives across all families, so a key that stands in two different families is caught
    // as well as one repeated within a family.
    QSet<QString> seen;
    for (const TermTextFamily &family : TermTextFamilies())
        for (const TermTextLine &line : family) {
            const QString key = line.key.toString();
            EXPECT_TRUE(Term::Keys().contains(key)) << qPrintable(key);
            EXPECT_FALSE(seen.contains(key)) << "twice: " << qPrintable(key);
            seen.insert(key);
        }
    // These keys are known but have no line in the families: the radicals come from
    // BuiltInRadicalText, checked at the end of this test, and the other two lists have no words.
    EXPECT_FALSE(seen.contains(u"Radical"_qs));
    EXPECT_FALSE(seen.contains(u"SixzTPProp"_qs));
    EXPECT_FALSE(seen.contains(u"SixzDPProp"_qs));

    // Starting at -1 lets the key at position 0 pass the first comparison.
    qsizetype last = -1;
    for (const QString &line : BuiltInTermText().split(u'\n', Qt::SkipEmptyParts)) {
        // The key is what stands before the first equals sign. An unknown key gives -1, which is
        // never above last, and a repeated key gives the same position again, so the strict
        // comparison refuses both. Keys without a line only leave a gap in the positions, which is
        // allowed.
        const qsizetype pos = Term::Keys().indexOf(line.section(u'=', 0, 0));
        EXPECT_GT(pos, last) << qPrintable(line.left(20));
        last = pos;
    }
    EXPECT_TRUE(BuiltInRadicalText().startsWith(u"Radical=一,丨,丶"));
}

// Every key's words as the table holds them, the mark last.
QStringList TableWords()
{
    // The result is one string a key, in key order, so two loads of the table can be compared as a
    // whole and a failure shows the key with its words.
    QStringList words;
    for (const QString &key : Term::Keys()) {
        const QString *text = Term::TextByKey(key);
        // Entries are joined with the control character U+001F instead of a comma, so that a comma
        // inside an entry cannot pass for a break between two entries.
        words << key + u'=' + (text ? *text : Term::ListByKey(key)->join(u'\x1f'));
    }
    // The mark is not among the keys, so the loop misses it and it has to be added by hand.
    return words << Term::GoodBadMark;
}

// The in-place load of the built-in table gives the words its text gives,
// and a word a reader changes is its own copy: the table's constant text
// stays as it was.
TEST_F(TermTableTest, BuiltInTableLoadedInPlaceHoldsTheWordsOfItsText)
{
    ASSERT_TRUE(LoadTermTableText(BuiltInTermText()));
    // The words parsed from the text are the reference for both in-place loads below. They are
    // taken before the table is cleared.
    const QStringList fromText = TableWords();
    // Without this, words left over from the first load could hide an entry that the in-place load
    // fails to set.
    ClearTermTable();
    LoadBuiltInTermTable();
    EXPECT_EQ(TableWords(), fromText);

    // Three kinds of change are tried: lengthening a list entry, overwriting a character within
    // one, and lengthening a single text. Each has to give the word storage of its own before it
    // writes.
    Term::Stem[1].append(u'x');
    Term::Stem[2][0] = u'丙';
    Term::Space.append(u'x');
    // Entry 1 is 甲, because the list begins with 癸 at 0.
    EXPECT_EQ(Term::Stem.at(1), u"甲x"_qs);
    // Loading again after the changes is the real check: had one of them reached the constant
    // text, the changed word would come back here.
    ClearTermTable();
    LoadBuiltInTermTable();
    EXPECT_EQ(TableWords(), fromText);
    // Names the overwritten entry by itself: 乙 must have returned where 丙 was written.
    EXPECT_EQ(Term::Stem.at(2), u"乙"_qs);
}

// Holds a whole list as its entries joined by commas, in code order, so that an entry's position
// is the code it stands for. Stem starts with 癸 at 0 and runs from 甲 at 1 to 壬 at 9, which suits a
// cycle number taken modulo 10. A text that begins with a comma, such as the one for Week, has an
// empty entry at code 0.
struct TellingRow
{
    const char *key;
    const char16_t *entries;
};

// The words that fix the codes other modules compute with.
const TellingRow kTelling[] = {
    {"Stem", u"癸,甲,乙,丙,丁,戊,己,庚,辛,壬"},
    {"Bran", u"亥,子,丑,寅,卯,辰,巳,午,未,申,酉,戌"},
    {"Bir12", u"豬,鼠,牛,虎,兔,龍,蛇,馬,羊,猴,雞,狗"},
    {"Five", u"木,火,土,金,水,\u3000"},
    {"IY", u"陰,陽"},
    {"Sex", u"女,男"},
    {"Season", u"冬,春,夏,秋"},
    {"JH",
     u"小寒,大寒,立春,雨水,驚蟄,春分,清明,穀雨,立夏,小滿,芒種,夏至,小暑,大暑,立秋,處暑,白露,秋分,寒露,霜降,立冬,小雪,大雪,冬至"},
    {"JH0AB", u"節前,節後"},
    {"EMonth", u",閏"},
    {"LunarMonth", u",正,二,三,四,五,六,七,八,九,十,十一,十二"},
    {"LunarDay",
     u",初一,初二,初三,初四,初五,初六,初七,初八,初九,初十,十一,十二,十三,十四,十五,十六,十七,十八,十九,二十,廿一,廿二,廿三,廿四,廿五,廿六,廿七,廿八,廿九,三十,卅一"},
    {"Week", u",日,一,二,三,四,五,六"},
    {"DateLabel", u"年,月,日,時,分,秒"},
    {"HourCB", u"早子,丑,寅,卯,辰,巳,午,未,申,酉,戌,亥,夜子"},
    {"HourCBTime", u"00~01,01~03,03~05,05~07,07~09,09~11,11~13,13~15,15~17,17~19,19~21,21~23,23~00"},
    {"GB", u"九紫,一白,二黑,三碧,四綠,五黃,六白,七赤,八白,九紫"},
    {"Won", u"旺,相,死,囚,休"},
    {"CS", u"養,長生,沐浴,冠帶,臨官,帝旺,衰,病,死,墓,絕,胎"},
    {"TenStar", u"正印,比肩,劫財,食神,傷官,偏財,正財,七殺,正官,偏印"},
    {"BgLayout",
     u"正印,建祿,羊刃,食神,傷官,偏財,正財,七殺,正官,偏印,化木,化火,化土,化金,化水,曲直,炎上,稼穡,從革,潤下,從兒,從財,從殺,從勢,從旺,特殊"},
    {"TenStarType", u"印,比劫,食傷,財,官殺"},
    {"FiveSound",
     u"海中金,爐中火,大林木,路傍土,劍鋒金,山頭火,澗下水,城頭土,白鑞金,楊柳木,井泉水,屋上土,霹靂火,松柏木,長流水,砂中金,山下火,平地木,壁上土,金箔金,覆燈火,天河水,大驛土,釵釧金,桑柘木,大溪水,砂中土,天上火,石榴木,大海水"},
    {"CeDay", u"建,除,滿,平,定,執,破,危,成,收,開,閉"},
    {"Star28", u"昴,張,尾,壁,井,亢,女,虛,畢,翼,箕,奎,鬼,氐,房,危,觜,軫,斗,婁,柳,星,心,室,參,角,牛,胃"},
    {"Divin8", u"坤,乾,兌,離,震,巽,坎,艮,中"},
    {"Seat8", u"坎,艮,震,巽,離,坤,兌,乾,中"},
    {"Seat8Pos", u"正北,東北,正東,東南,正南,西南,正西,西北,中宮"},
    {"Pos4", u"北,東,南,西"},
    {"Pos8", u"正南,正北,西南,正東,東南,中宮,西北,正西,東北"},
    {"BabyGodSeat", u"外東南,外正南,外西南,外正西,外西北,外正北,房內北,房內中,房內南,房內西,房內東,外東北,外正東"},
    {"HouseStar9", u"弼,貪,巨,祿,文,廉,武,破,輔"},
    {"Seat24", u"壬,子,癸,丑,艮,寅,甲,卯,乙,辰,巽,巳,丙,午,丁,未,坤,申,庚,酉,辛,戌,乾,亥,中"},
    {"Gon", u"父母,命,兄弟,夫妻,子女,財帛,疾厄,遷移,僕役,官祿,田宅,福德,身"},
    {"Change4", u"化祿,化權,化科,化忌"},
    {"Intimate", u"父母,兄弟,子孫,妻財,官鬼,世爻,應爻,用爻"},
    {"Animail", u"玄武,白虎,螣蛇,勾陳,朱雀,青龍"},
    {"CMDJDoor", u"休,生,傷,杜,景,死,驚,開,中"},
    {"CMDJStar9", u"天英,天蓬,天芮,天衝,天輔,天禽,天心,天柱,天任"},
    {"CMDJGod8", u"直符,螣蛇,太陰,六合,勾陳,朱雀,九地,九天"},
    {"GoodBad", u"吉,凶,平,不判斷"},
    {"Space", u"\u3000"},
    {"BigNumC", u"○,一,二,三,四,五,六,七,八,九,十"},
    {"Num0", u"０,１,２,３,４,５,６,７,８,９"},
};

// Compares content and order together, which the counts cannot do: two swapped words leave a
// list's size as it was but change the meaning of two codes.
TEST_F(TermTableBuiltIn, TellingRowsHoldTheirWordsInCodeOrder)
{
    for (const TellingRow &row : kTelling) {
        const QString key = QString::fromLatin1(row.key);
        const QString expected = QString::fromUtf16(row.entries);
        // A key such as Space is a single text and is compared as it stands; the others are joined
        // with commas first. A row's key must exist, since the list pointer is used without a
        // check.
        if (const QString *text = Term::TextByKey(key))
            EXPECT_EQ(*text, expected) << row.key;
        else
            EXPECT_EQ(Term::ListByKey(key)->join(u','), expected) << row.key;
    }
}

// Days are numbered from 1 for 日 to 7 for 六, and the empty entry fills the unused code 0. Dropping
// it would shift every weekday by one.
TEST_F(TermTableBuiltIn, WeekStartsWithAnEmptyEntry)
{
    // The size is asserted first because at(7) is out of range for a shorter list.
    ASSERT_EQ(Term::Week.size(), 8);
    EXPECT_TRUE(Term::Week.at(0).isEmpty());
    EXPECT_EQ(Term::Week.at(1), u"日");
    EXPECT_EQ(Term::Week.at(7), u"六");
}

// Codes 0 to 4 are the five phases, and code 5 yields a blank as wide as a Chinese character, so
// text set in columns keeps its width. The code point is spelled out because the character looks
// like an ordinary space in an editor.
TEST_F(TermTableBuiltIn, FiveEndsWithTheIdeographicSpace)
{
    ASSERT_EQ(Term::Five.size(), 6);
    EXPECT_EQ(Term::Five.at(5), QString(QChar(0x3000)));
    EXPECT_EQ(Term::Space, QString(QChar(0x3000)));
}

TEST_F(TermTableBuiltIn, GoodBadMarkIsTheBadWordInBrackets)
{
    // The word within the brackets is entry 1 of GoodBad, so a change to that word has to be made
    // in the mark as well.
    EXPECT_EQ(Term::GoodBadMark, u"(凶)");
}

// The index is the traditional radical number less one: 人 is radical 9 and stands at 8, 龠 is
// radical 214 and stands at 213. An entry may hold several characters that are forms of one
// radical, so a lookup has to search within the entry and not compare it whole.
TEST_F(TermTableBuiltIn, RadicalsHoldVariantFormsTogether)
{
    ASSERT_EQ(Term::Radical.size(), 214);
    EXPECT_EQ(Term::Radical.at(0), u"一");
    EXPECT_EQ(Term::Radical.at(8), u"人亻");
    EXPECT_EQ(Term::Radical.at(17), u"刀刂");
    EXPECT_EQ(Term::Radical.at(60), u"心忄");
    EXPECT_EQ(Term::Radical.at(213), u"龠");
}

// The phonetic keyboard keys follow the built-in symbol order: the 37 symbols,
// then the neutral, rising, dipping and falling tone marks.
TEST_F(TermTableBuiltIn, PhoneticSymbolsMapToTheirKeyboardKeys)
{
    // The rows cover symbols from both ends of the list, the four tone marks, and a character that
    // is no phonetic symbol. In the last row ㄇ, ㄚ and ˊ become A, 8 and 6, while 甲 passes through
    // unchanged.
    const struct
    {
        const char16_t *symbols;
        const char *keys;
    } rows[] = {
        {u"ㄅㄆˇ", "1Q3"},
        {u"˙ˊˇˋ", "7634"},
        {u"ㄓㄦ", "5-"},
        {u"ㄇㄚˊ甲", "A86甲"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(PhoneticToKeys(QString::fromUtf16(row.symbols)), QString::fromUtf8(row.keys))
            << QString::fromUtf16(row.symbols).toStdString();
}

// Entries that engines address by a code they compute outside any table:
// Qi Men pattern codes appended by number, and the fetus-god place read by
// the day's sixty-cycle number (0 is 癸亥, 1 is 甲子).
const TermCodeRow kCodes[] = {
    {"CMDJLayout", 0, u"青龍返首"},  {"CMDJLayout", 37, u"天乙貴人"}, {"CMDJLayout", 45, u"五不遇時"},
    {"CMDJLayout", 66, u"截路空亡"}, {"CMDJLayout", 67, u"門宮比和"}, {"CMDJLayout", 73, u"地盤入墓"},
    {"BabyGod", 0, u"占房床"},       {"BabyGod", 1, u"占門碓"},       {"BabyGod", 16, u"占大門"},
    {"BabyGod", 59, u"倉庫栖"},      {"GoldSS", 5, u"天赦"},          {"GoldSS", 22, u"五鬼"},
};

// An entry lost in one place and one added in another keep the list's size but shift what lies
// between, so fixed positions are checked near the start, in the middle and at the end. BabyGod
// 59, for example, is the day 壬戌, the last before the cycle returns to 0.
TEST_F(TermTableBuiltIn, EntriesSitAtTheCodesEnginesCompute)
{
    ExpectEntriesAtCodes(kCodes);
}

// Days thirty apart in the cycle share their place: 甲子 at 1 and 甲午 at 31 both hold 占門碓. The size
// is asserted first so that i + 30, at most 59, stays within the list.
TEST_F(TermTableBuiltIn, FetusGodPlacesRepeatEveryThirtyDays)
{
    ASSERT_EQ(Term::BabyGod.size(), 60);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(Term::BabyGod.at(i), Term::BabyGod.at(i + 30)) << i;
}

// Loading the built-in table must not put even one blank entry into these lists. This agrees with
// their count of 0 above and with the test that finds no line for them in the families.
TEST_F(TermTableBuiltIn, ListsWithoutBuiltInLineStayEmpty)
{
    EXPECT_TRUE(Term::SixzTPProp.isEmpty());
    EXPECT_TRUE(Term::SixzDPProp.isEmpty());
}

} // namespace
