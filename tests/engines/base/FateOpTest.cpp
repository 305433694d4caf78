// The natal options: defaults, file sections and their keys, load rules,
// reference dates, copying and the shown hidden-stem table.
#include "EngineTestEnv.h"

#include "engines/fate/VojFateOp.h"

#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateRelations.h"
#include "foundation/text/VojFunc.h"
#include "foundation/xml/VojXML.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Exercises the TVojFateOp option object in three ways: what it holds when just built, what it
// writes to and reads from an XML tree, and how it publishes its hidden-stem choice. The fixture
// owns the tree root, which the file tests fill with SaveToXML and then inspect by element name,
// edit, or load into a second option object. Building, loading and copying an option object also
// write to a hidden-stem table shared by the whole process, so the order in which objects are
// built matters, and the table is put back after each test.
class FateOpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineEnv();
        root.SetName(QStringLiteral("MpOp"));
    }
    void TearDown() override { VojFateConsts::ResetHiddenStemShown(); }

    static QStringList Names(const TVojXMLItem &Item)
    {
        QStringList names;
        for (int i = 0; i < Item.Count(); ++i)
            names << Item.Items(i)->Name();
        return names;
    }
    // A missing name is recorded as a failure but does not stop the test: max turns the negative
    // index into 0, so the returned reference then belongs to the first child, not to the element
    // asked for.
    const TVojXMLItem &Element(const QString &Name) const
    {
        const int index = root.Find(Name);
        EXPECT_GE(index, 0) << Name.toStdString();
        return *root.Items(std::max(index, 0));
    }
    // The conversion to the base class makes == compare the option fields alone. The date pointer
    // belongs to the full object and is checked separately where it matters.
    static const TVojFateOpFields &Fields(const TVojFateOp &Op) { return Op; }

    TVojXMLItem root;
};

// Every attribute of the option elements changed to another valid value:
// 0 and 1 swap, other numbers grow by one, texts gain a character.
void ChangeEveryValue(TVojXMLItem &Item)
{
    // The key is a run without blanks or equals signs, and the value may be empty, so an empty
    // text is matched too and becomes a non-empty one.
    static const QRegularExpression attribute(QStringLiteral("([^\\s=]+)=\"([^\"]*)\""));
    // Anchored at both ends, so only a value that is a number throughout counts: -16776961 and the
    // hidden-stem text 608 do, while 91- is treated as text.
    static const QRegularExpression number(QStringLiteral("^-?\\d+$"));
    const bool stars = Item.Name() == QStringLiteral("ShowStar");
    QString text;
    for (const auto &match : attribute.globalMatch(Item.Text())) {
        const QString name = match.captured(1);
        QString value = match.captured(2);
        if (stars && name.toInt() >= 72 && name.toInt() <= 83) {
            // the Boshi switches always load as 0
        } else if (number.match(value).hasMatch()) {
            const int n = value.toInt();
            // Examples: 0 becomes 1, 1 becomes 0, 9 becomes 10 and -16776961 becomes -16776960.
            // Plain counting up would turn an on/off switch from 1 into 2, which is not a valid
            // state.
            value = QString::number(n == 0 ? 1 : n == 1 ? 0 : n + 1);
        } else {
            value += QStringLiteral("乙");
        }
        text += name + QStringLiteral("=\"") + value + QStringLiteral("\" ");
    }
    Item.SetText(text.trimmed());
    for (int i = 0; i < Item.Count(); ++i)
        ChangeEveryValue(*Item.Items(i));
}

QString ElementText(const TVojXMLItem &Item)
{
    // The item is made the root of a throwaway document, so two items can be compared as text,
    // with names, order, attributes and children all taking part.
    TVojXMLDocument document;
    document.Root()->Assign(Item);
    return document.SaveToString(false);
}

TEST_F(FateOpTest, DefaultsOfTheFourPillarAndNameSections)
{
    TVojDate date(false);
    // Set before op exists: a constructor that left the date's options alone would leave this 1
    // behind for the comparison with TDateOp() below.
    date.DateOp.SetHourMode(1);
    TVojFateOp op(&date);
    EXPECT_EQ(op.FateDate_(), &date);
    EXPECT_EQ(date.DateOp, TDateOp()); // the calendar default, hour rule included
    // One text per branch with three places. A digit is a stem number and a dash an empty place,
    // so "91-" stands for stems 9 and 1 and nothing third.
    const std::array<QString, 12> hidden = {"91-", "0--", "608", "135", "2--", "520",
                                            "357", "46-", "642", "795", "8--", "584"};
    EXPECT_EQ(op.DgHideData, hidden);
    EXPECT_EQ(op.AgeMode, 9);
    EXPECT_EQ(op.BgLayoutWonSUSMode, 1);
    EXPECT_EQ(op.BgBigMode, 1);
    EXPECT_EQ(op.TenStarShowStr[0], Term::TenStar.value(0));
    EXPECT_EQ(op.GodShowStr[51], Term::God.value(51));
    EXPECT_EQ(op.GodShow[20], 1);
    EXPECT_EQ(op.FiveColor[3], 0xFFFF8C00u);
    EXPECT_EQ(op.SurMode, 1);
    EXPECT_EQ(op.GoodBadSymbol, "○╳△");
    // Stroke numbers 1, 2 and 81: good, bad, good; 27 neutral.
    EXPECT_EQ(op.GoodBad81[0], 0);
    EXPECT_EQ(op.GoodBad81[1], 1);
    // The index is the stroke number less one: entry 26 is stroke number 27.
    EXPECT_EQ(op.GoodBad81[26], 2);
    EXPECT_EQ(op.GoodBad81[80], 0);
    // Stops the test here if the size is wrong, because entry 1 is read by index below.
    ASSERT_EQ(op.Gon9DateAry.size(), 9u);
    EXPECT_EQ(op.GetGon9DateAry(), "公元 1/01/01 民國 1912/10/10 中國 1949/10/01 日本平成 1989/01/08 "
                                   "馬來西亞 1957/08/31 新加坡 1965/08/09 韓國 1945/08/15 印尼 1946/08/23 "
                                   "泰國 1928/12/05");
    EXPECT_DOUBLE_EQ(op.Gon9DateAry[1].Date, EncodeDayNumber(1912, 10, 10));
}

TEST_F(FateOpTest, NumCycleIs81OnlyForModeOne)
{
    TVojFateOp op(nullptr);
    for (const auto &[mode, cycle] : {std::pair{0, 80}, {1, 81}, {2, 80}, {255, 80}}) {
        op.NumCycleMode = TFateByte(mode);
        EXPECT_EQ(op.NumCycle(), cycle) << mode;
    }
}

TEST_F(FateOpTest, TransformationAndNobleTablesDecodeToTheStandardOnes)
{
    TVojFateOp op(nullptr);
    // 祿 權 科 忌 per year stem 癸, 甲 .. 壬, as star numbers
    // (紫0 機1 陽2 武3 同4 廉5 府6 陰7 貪8 巨9 梁11 破13 左40 右41 昌52 曲53).
    const int change4[10][4] = {{13, 9, 7, 8}, {5, 13, 3, 2},  {1, 11, 0, 7}, {4, 1, 52, 5},  {7, 4, 1, 9},
                                {8, 7, 41, 1}, {3, 8, 11, 53}, {2, 3, 7, 4},  {9, 2, 53, 52}, {11, 0, 40, 3}};
    // The option data is split by kind first, with one position per stem in each text, while the
    // expected table is split by stem first; hence the swapped indices. For stem 1 (甲) and kind 0
    // (祿) both must give 5, the star named 廉貞 in the check after the loop.
    for (int stem = 0; stem < 10; ++stem)
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(GetDigitAt(op.Change4Data[kind], stem), change4[stem][kind]) << stem << " " << kind;
    EXPECT_EQ(Term::Star.value(change4[1][0]), "廉貞");
    EXPECT_EQ(Term::Star.value(change4[0][3]), "貪狼");
    // 天魁 and 天鉞 per year stem: 甲戊庚 丑未, 乙己 子申, 丙丁 亥酉, 辛 午寅, 壬癸 卯巳.
    const int kui[10] = {4, 2, 1, 0, 0, 2, 1, 2, 7, 4};
    // Both arrays start at 癸, and the branches are numbered with 亥 as 0 and 子 as 1. So 甲 is index
    // 1, where 2 and 8 mean 丑 and 未, and 辛 is index 8, where 7 and 3 mean 午 and 寅.
    const int yue[10] = {6, 8, 9, 10, 10, 8, 9, 8, 3, 6};
    for (int stem = 0; stem < 10; ++stem) {
        EXPECT_EQ(GetDigitAt(op.TKData, stem), kui[stem]) << stem;
        EXPECT_EQ(GetDigitAt(op.TUData, stem), yue[stem]) << stem;
    }
}

TEST_F(FateOpTest, StarPalaceDefaults)
{
    TVojFateOp op(nullptr);
    std::array<int, GvStarCount> seen{};
    for (TFateByte star : op.StarShowOrder)
        ++seen[star];
    // A count of exactly one for every star number rules out a star left out of the order as well
    // as one listed twice.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
    EXPECT_EQ(op.StarShowOrder[14], 52);
    EXPECT_EQ(op.ShowStar[35], 0);
    EXPECT_EQ(op.ShowStar[72], 0);
    EXPECT_EQ(op.ShowStar[86], 1);
    // Star 93 is shown by the third and fourth characters of its full name, whereas star 72 takes
    // its text from the separate BSShow list.
    EXPECT_EQ(op.ShowStarStr[93], Term::Star.value(93).mid(2, 2));
    EXPECT_EQ(op.ShowStarStr[72], Term::BSShow.value(0));
    EXPECT_EQ(op.ProSymbol, "◎○△△△╳╳╳１２３４５６");
    // 子 row, brightest level: 機 同 陰 相 梁 破 祿存.
    EXPECT_EQ(op.ProData[1][0], "167:;=>");
    EXPECT_EQ(op.ShowFlowStar[3][15], 0);
    EXPECT_EQ(op.ShowFlowStar[3][14], 1);
    EXPECT_EQ(op.ShowMiscStar[0][5], 0);
    EXPECT_TRUE(op.C4ShowSrc[0]);
    EXPECT_FALSE(op.C4ShowSrc[1]);
    EXPECT_EQ(op.GvItemShowPos, DefaultGvItemShowPos());
    EXPECT_EQ(op.GvItemShowPos[16], 9);
    EXPECT_EQ(op.C4SectColor, op.C4Color);
    // Visibility after the defaults: 地空 shown, 命馬 月馬 截路 空亡 hidden.
    EXPECT_TRUE(op.IsShowStar[57]);
    for (int star : {88, 89, 90, 91})
        EXPECT_FALSE(op.IsShowStar[star]) << star;
    EXPECT_TRUE(op.IsShowStar[22]);
    EXPECT_TRUE(op.IsShowStar[23]);
}

TEST_F(FateOpTest, ShownStarsFollowTheStarRules)
{
    TVojFateOp op(nullptr);
    // With every single switch on, a star can be hidden only by the three mode rules under test.
    op.ShowStar.fill(1);
    // Read across the rows, star 57 goes with SkyStarMode 0, stars 88 and 89 with TMStarMode 0 or
    // 1, star 23 with TMStarMode 2, stars 90 and 91 with JKStarMode 0, and star 22 with JKStarMode
    // 3 or 4. The last row uses modes that hide nothing.
    const struct
    {
        int sky, tm, jk;
        std::initializer_list<int> hidden;
    } cases[] = {
        {0, 0, 0, {57, 88, 89, 90, 91}}, {1, 2, 0, {23, 90, 91}}, {1, 3, 3, {22}},
        {1, 1, 4, {88, 89, 22}},         {2, 3, 5, {}},
    };
    for (const auto &c : cases) {
        op.SkyStarMode = TFateByte(c.sky);
        op.TMStarMode = TFateByte(c.tm);
        op.JKStarMode = TFateByte(c.jk);
        // IsShowStar is derived data: it is worked out here from the modes just set, before the
        // loop reads it.
        op.SetGvShowStar();
        for (int star = 0; star < GvStarCount; ++star) {
            // The check runs over all stars, not just the listed ones, so a rule that hides one
            // star too many fails as well.
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), star) != c.hidden.end();
            EXPECT_EQ(op.IsShowStar[star], !hidden) << c.sky << c.tm << c.jk << " star " << star;
        }
    }
}

TEST_F(FateOpTest, SectionsAndKeysOfTheFile)
{
    TVojDate date(false);
    TVojFateOp op(&date);
    // Module 1 adds the Bg section, 3 the Gv section and 6 the name section. The calendar options
    // must stay a single element however many of these calls are made on one root.
    op.SaveToXML(root, 1);
    op.SaveToXML(root, 3);
    EXPECT_EQ(Names(root), (QStringList{"TVojDateOp", "TVojFateOpBg", "TVojFateOpGv"}));
    op.SaveToXML(root, 6);
    EXPECT_EQ(Names(root), (QStringList{"TVojDateOp", "TVojFateOpBg", "TVojFateOpGv", "TVojFateOpName"}));

    QStringList bg = Names(Element("TVojFateOpBg"));
    // The sum follows the groups in file order, and the offsets below come from it: 15 + 1 + 2 + 2
    // + 2 = 22 is the first of the 52 GodShow elements, and 22 + 52 = 74 is the first colour.
    ASSERT_EQ(bg.size(), 15 + 1 + 2 + 2 + 2 + 52 + 5 + 5);
    EXPECT_EQ(bg.mid(0, 15), (QStringList{"BgHourMode", "BgWeightMode", "BgLive12Mode", "AgeMode", "BgLayoutWonSUSMode",
                                          "TaiSacMode", "YangRenMode", "DgGodMode", "Dg2DgGodMode", "IYMode",
                                          "BgBigMode", "BgBigYearMode", "BgBodyMode", "ShowGuGuaMode", "DgHidePos"}));
    EXPECT_EQ(bg.mid(15, 7), (QStringList{"DgHideData", "TenStarShow", "CSShow", "TaisaGonShow0", "TaisaGonShow1",
                                          "TaisaShow0", "TaisaShow1"}));
    // The name is GodShowV3 followed by the index: GodShowV30 is entry 0 and GodShowV351 entry 51,
    // not entries 30 and 351.
    EXPECT_EQ(bg.at(22), "GodShowV30");
    EXPECT_EQ(bg.at(73), "GodShowV351");
    EXPECT_EQ(bg.mid(74),
              (QStringList{"BgDayWonColor", "BgSUSColor", "BgWonColor", "FiveColor1", "FiveWonColor", "ShowFGFontMode",
                           "SyncSUSFiveColor", "SyncWonFiveColor", "SyncFGColor", "ShowSpaceDieBg"}));
    // A colour is the decimal text of its signed 32-bit value.
    const TVojXMLItem &colours = *Element("TVojFateOpBg").Items(74);
    // As 32-bit patterns, -16776961 is 0xFF0000FF and -65536 is 0xFFFF0000.
    EXPECT_EQ(colours.Prop("0"), "-16776961");
    EXPECT_EQ(colours.Prop("1"), "-65536");
    EXPECT_EQ(Element("TVojFateOpBg").Items(15)->Prop("11"), "584");

    const QStringList gv = Names(Element("TVojFateOpGv"));
    EXPECT_EQ(gv.at(0), "GvHourMode");
    EXPECT_EQ(gv.at(10), "GvAltRules");
    EXPECT_EQ(gv.mid(34, 2), (QStringList{"TKData", "TUData"}));
    EXPECT_EQ(gv.at(39), "UseGvSK");
    EXPECT_EQ(gv.mid(40, 4), (QStringList{"Change4Data", "Change4Symbol", "ProDataSect", "ProData0"}));
    EXPECT_EQ(gv.mid(55, 9), (QStringList{"ProSymbol", "StarShowOrder", "ShowStar", "ShowBorshyh0", "ShowJC0",
                                          "ShowSC0", "ShowMiscStar0", "ShowFlowStar0", "ShowBorshyh1"}));
    // The five Show elements repeat as a group for the numbers 0 to 7. Group n starts at 58 + 5n,
    // so group 7 starts at 93 and its fifth element, ShowFlowStar7, is at 97.
    EXPECT_EQ(gv.at(97), "ShowFlowStar7");
    EXPECT_EQ(gv.at(98), "ShowStarStr");
    EXPECT_EQ(gv.at(104 + 8), "ShowGon12Mode1");
    EXPECT_EQ(gv.mid(104 + 21, 3), (QStringList{"GvMpTypeSrc", "GvMpC4TypeSrc", "C4ShowSrc"}));
    EXPECT_EQ(gv.last(), "GvItemShowPos");
    EXPECT_EQ(gv.size(), 104 + 23 + 9 + 4 + 1);
    // ProData0 is at 43 and ProSymbol at 55, which makes child 54 the last of the twelve places
    // between them.
    EXPECT_EQ(Element("TVojFateOpGv").Items(54)->Prop("13"), "");

    EXPECT_EQ(
        Names(Element("TVojFateOpName")),
        (QStringList{"FiveMode", "NumCycleMode", "NameLayoutMode", "SurMode", "OutMode", "DivinMode", "GoodBadSymbol",
                     "GoodBad81", "Gon9DateAry", "ShowWord", "ShowWordRadical", "ShowWordFive"}));
    const TVojXMLItem &strokes = *Element("TVojFateOpName").Items(7);
    // The keys here are the stroke numbers themselves, from 1, unlike the array index: key 81 is
    // entry 80 of GoodBad81, and a key 0 must not exist.
    EXPECT_EQ(strokes.Prop("81"), "0");
    EXPECT_FALSE(strokes.FindProp("0"));

    // Another module number moves only the calendar options.
    TVojXMLItem other(QStringLiteral("MpOp"));
    op.SaveToXML(other, 13);
    EXPECT_EQ(Names(other), QStringList{"TVojDateOp"});
}

TEST_F(FateOpTest, EveryKeyWrittenIsReadBack)
{
    TVojDate date(false);
    TVojFateOp op(&date);
    date.DateOp.SetYearChangeMode(2);
    date.DateOp.SetMainGonMode(1);
    op.SaveToXML(root, -1);
    for (const QString &name :
         {QStringLiteral("TVojFateOpBg"), QStringLiteral("TVojFateOpGv"), QStringLiteral("TVojFateOpName")}) {
        TVojXMLItem &element = *root.Items(root.Find(name));
        // Gon9DateAry keeps its text because it is parsed into captions and dates and then written
        // anew, so an altered text need not come back the same.
        for (int i = 0; i < element.Count(); ++i)
            if (element.Items(i)->Name() != QStringLiteral("Gon9DateAry"))
                ChangeEveryValue(*element.Items(i));
    }
    // Through the file text, onto a fresh date.
    TVojXMLDocument document;
    // Going through text, not handing the tree over, makes quoting and parsing part of the test.
    document.Root()->Assign(root);
    TVojXMLDocument reread;
    reread.LoadFromString(document.SaveToString(false));

    TVojDate otherDate(false);
    TVojFateOp loaded(&otherDate);
    loaded.LoadFromXML(*reread.Root(), -1);
    EXPECT_EQ(otherDate.DateOp, date.DateOp);
    // Guards the test itself: if the values had not really been changed, the comparisons below
    // would hold even for a loader that reads nothing.
    EXPECT_FALSE(Fields(loaded) == Fields(op));
    EXPECT_EQ(loaded.AgeMode, 10);
    EXPECT_EQ(loaded.GvMpTypeSrc, TGvMpType::Big);
    // The default 0xFF0000FF is written as -16776961; one more is -16776960, which is 0xFF000100.
    EXPECT_EQ(loaded.BgDayWonColor[0], 0xFF000100u);

    TVojXMLItem again(QStringLiteral("MpOp"));
    loaded.SaveToXML(again, -1);
    // A key that is written but not read would leave the default in loaded, and saving that would
    // differ from the changed text in root.
    for (const QString &name :
         {QStringLiteral("TVojFateOpBg"), QStringLiteral("TVojFateOpGv"), QStringLiteral("TVojFateOpName")})
        EXPECT_EQ(ElementText(*again.Items(again.Find(name))), ElementText(*root.Items(root.Find(name))))
            << name.toStdString();

    // And a plain save and load reproduces every field.
    TVojFateOp copy(&otherDate);
    copy.LoadFromXML(again, -1);
    EXPECT_TRUE(Fields(copy) == Fields(loaded));
}

TEST_F(FateOpTest, MissingAndUnreadableKeys)
{
    TVojDate date(false);
    TVojFateOp op(&date);
    op.SaveToXML(root, -1);
    TVojXMLItem &bg = *root.Items(root.Find("TVojFateOpBg"));
    // This is the element of index 7, the one given its own values in loaded below.
    bg.DelItem(bg.Items(bg.Find("GodShowV37")));
    bg.DelItem(bg.Items(bg.Find("AgeMode")));
    bg.Items(bg.Find("BgBigMode"))->SetProp("Data", "many");
    TVojXMLItem &gv = *root.Items(root.Find("TVojFateOpGv"));
    TVojXMLItem &stars = *gv.Items(gv.Find("ShowStar"));
    for (int star = 72; star <= 83; ++star)
        stars.SetProp(QString::number(star), "1");
    TVojXMLItem &positions = *gv.Items(gv.Find("GvItemShowPos"));
    positions.SetText(QString(positions.Text()).replace(QStringLiteral("16=\"9\""), QString()));
    // Needed because the default for place 16 is also 9: had the replacement found nothing, the
    // file would still supply 9 and the later check would prove nothing.
    ASSERT_FALSE(positions.FindProp("16"));
    gv.Items(gv.Find("GvMpTypeSrc"))->SetProp("Data", "9");

    TVojFateOp loaded(&date);
    // These values differ from the defaults, so after loading it can be told whether a field was
    // kept, read or set back to its default.
    loaded.GodShowStr[7] = QStringLiteral("自訂");
    loaded.GodShow[7] = 0;
    loaded.AgeMode = 3;
    loaded.GvItemShowPos[16] = 2;
    loaded.GvMpTypeSrc = TGvMpType::Year;
    loaded.LoadFromXML(root, -1);
    EXPECT_EQ(loaded.GodShowStr[7], "自訂");
    EXPECT_EQ(loaded.GodShow[7], 0);
    EXPECT_EQ(loaded.AgeMode, 3);
    // The key is there but its text is no number, so the result is 0, neither the current value 1
    // nor an error. A missing key, by contrast, keeps the current value, as AgeMode does.
    EXPECT_EQ(loaded.BgBigMode, 0);
    for (int star = 72; star <= 83; ++star)
        EXPECT_EQ(loaded.ShowStar[star], 0) << star;
    // A single place missing inside an element that exists takes the default 9, not the current 2.
    EXPECT_EQ(loaded.GvItemShowPos[16], 9);
    // An ordinal outside the enumeration is no value: the current one stays.
    EXPECT_EQ(loaded.GvMpTypeSrc, TGvMpType::Year);

    // An item without children changes nothing but the derived visibility.
    TVojFateOp untouched(nullptr);
    untouched.AgeMode = 2;
    // Star 57 is visible by default, so its disappearance after loading an empty item shows that
    // the visibility was worked out again from this mode.
    untouched.SkyStarMode = 0;
    untouched.LoadFromXML(TVojXMLItem(QStringLiteral("MpOp")), -1);
    EXPECT_EQ(untouched.AgeMode, 2);
    EXPECT_FALSE(untouched.IsShowStar[57]);
}

TEST_F(FateOpTest, SavingASectionAgainLeavesOneElement)
{
    TVojDate date(false);
    TVojFateOp op(&date);
    op.SaveToXML(root, -1);
    op.DeleteFromXML(root, 3);
    // The section is added at the end, so Gv now follows the name section: deleting and saving
    // again does not keep the old place.
    op.SaveToXML(root, 3);
    EXPECT_EQ(Names(root), (QStringList{"TVojDateOp", "TVojFateOpBg", "TVojFateOpName", "TVojFateOpGv"}));
    op.DeleteFromXML(root, 13);
    EXPECT_EQ(root.Count(), 4);
    op.DeleteFromXML(root, -1);
    EXPECT_EQ(Names(root), QStringList{"TVojDateOp"});
}

TEST_F(FateOpTest, ReferenceDateText)
{
    TVojFateOp op(nullptr);
    // The text is read as pairs of caption and date, so the trailing B without a date gives no
    // entry. DateShow keeps the spelling of the input, while GetGon9DateAry pads month and day to
    // two digits.
    op.SetGon9DateAry(QStringLiteral("A 2000/1/5 B"));
    ASSERT_EQ(op.Gon9DateAry.size(), 1u);
    EXPECT_EQ(op.Gon9DateAry[0].Caption, "A");
    EXPECT_EQ(op.Gon9DateAry[0].DateShow, "2000/1/5");
    EXPECT_DOUBLE_EQ(op.Gon9DateAry[0].Date, EncodeDayNumber(2000, 1, 5));
    EXPECT_EQ(op.GetGon9DateAry(), "A 2000/01/05");

    // Each missing or unreadable part of a date is filled on its own from 1912/10/10: "none" gives
    // the whole of it, 1999 only borrows month and day, and 1999/x/3 only the month. The last row
    // has a quoted caption and a comma as separator.
    const struct
    {
        const char16_t *text;
        int y, m, d;
    } dates[] = {{u"X none", 1912, 10, 10},
                 {u"X 1999", 1999, 10, 10},
                 {u"X 1999/x/3", 1999, 10, 3},
                 {u"\"Two words\",1949/10/01", 1949, 10, 1}};
    for (const auto &c : dates) {
        op.SetGon9DateAry(QString::fromUtf16(c.text));
        ASSERT_EQ(op.Gon9DateAry.size(), 1u) << QString::fromUtf16(c.text).toStdString();
        EXPECT_DOUBLE_EQ(op.Gon9DateAry[0].Date, EncodeDayNumber(c.y, c.m, c.d));
    }
    EXPECT_EQ(op.Gon9DateAry[0].Caption, "Two words");

    TVojFateOp defaults(nullptr);
    EXPECT_EQ(defaults.Gon9DateCaption(EncodeDayNumber(1949, 3, 1) + 0.5), Term::Gon9Date.value(6));
    // 1 March lies before the entry's own date, 1 October 1949, and still finds its caption, while
    // 1950 finds none: the match is by year, not by a start date.
    EXPECT_EQ(defaults.Gon9DateCaption(EncodeDayNumber(1949, 3, 1)), "中國");
    EXPECT_EQ(defaults.Gon9DateCaption(EncodeDayNumber(1950, 3, 1)), "");
}

TEST_F(FateOpTest, ReferenceCaptionsWithBlanksReadBackEqual)
{
    // Captions that a plain blank-separated text would split or shift: each
    // is written quoted and comes back as it was, the other entries intact.
    TVojFateOp op(nullptr);
    // The plain caption comes last because it would be the one to shift if a blank, comma, quote
    // or empty caption before it were split wrongly.
    const QStringList captions{"日本 平成", "A,B", "\"Q\" mark", "", "公元"};
    op.Gon9DateAry.clear();
    // The third field, the shown date, is left empty, so the written text has to be built from the
    // day number.
    for (qsizetype i = 0; i < captions.size(); ++i)
        op.Gon9DateAry.push_back({captions[i], EncodeDayNumber(1989 + int(i), 1, 8), QString()});
    const QString text = op.GetGon9DateAry();
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"日本 平成\" 1989/01/08 \"A,B\" 1990/01/08"))) << text.toStdString();
    TVojFateOp back(nullptr);
    back.SetGon9DateAry(text);
    ASSERT_EQ(back.Gon9DateAry.size(), captions.size()) << text.toStdString();
    for (qsizetype i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(back.Gon9DateAry[i].Caption, captions[i]);
        EXPECT_DOUBLE_EQ(back.Gon9DateAry[i].Date, op.Gon9DateAry[i].Date);
    }
    EXPECT_EQ(back.GetGon9DateAry(), text);
    // Captions without blanks are written as before, unquoted.
    op.SetGon9DateAry(QStringLiteral("公元 1/01/01 民國 1912/10/10"));
    EXPECT_EQ(op.GetGon9DateAry(), QStringLiteral("公元 1/01/01 民國 1912/10/10"));
}

TEST_F(FateOpTest, AssignCopiesEveryFieldAndTheDate)
{
    TVojDate date(false);
    TVojFateOp source(&date);
    source.InitOp_DJGV();
    source.DgHideData[1] = QStringLiteral("9--");
    // A length other than the default nine shows that the list is replaced as a whole.
    source.Gon9DateAry.resize(2);
    TVojFateOp copy(nullptr);
    copy.Assign(source);
    EXPECT_EQ(copy.FateDate_(), &date);
    EXPECT_TRUE(Fields(copy) == Fields(source));
    // The test never calls SyncDgHideData, so this 9 can only have been published by Assign.
    EXPECT_EQ(GetHiddenStemShown(1, 0), 9);
}

TEST_F(FateOpTest, HiddenStemChoiceReachesTheShownTable)
{
    TVojFateOp op(nullptr);
    op.DgHideData[1] = QStringLiteral("9--");
    EXPECT_EQ(GetHiddenStemShown(1, 0), 0); // not yet published
    EXPECT_TRUE(op.SyncDgHideData());
    EXPECT_EQ(GetHiddenStemShown(1, 0), 9);
    EXPECT_EQ(GetHiddenStemShown(1, 1), -1);
    EXPECT_EQ(GetHiddenStem(1, 0), 0); // the fixed table stays

    // Loading a file publishes its choice; Init publishes the default.
    op.SaveToXML(root, 1);
    // Building this second object publishes the default again and overwrites the 9, which gives
    // the load below something to change.
    TVojFateOp other(nullptr);
    EXPECT_EQ(GetHiddenStemShown(1, 0), 0);
    other.LoadFromXML(root, 1);
    EXPECT_EQ(GetHiddenStemShown(1, 0), 9);
}

} // namespace
