// The Qi Men board forms over a computed board.
#include "ObjectProgTest.h"

#include "calendar/stems/VojFateFunc.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProgValue.h"

namespace {

class CMDJBoardObjectTest : public ObjectProgTest
{
protected:
    void SetUp() override
    {
        ObjectProgTest::SetUp();
        Soft().VojCMDJ->MyCMDJ().CMDJDate().AccDate(1, 2026, 3, 10, 9, 45, 0, 0);
        Soft().VojCMDJ->AccCMDJ();
    }
    void TearDown() override
    {
        Soft().VojCMDJ->VojCMDJOp().Init();
        Soft().VojCMDJ->MyCMDJ().Init();
        ObjectProgTest::TearDown();
    }
    TVojCMDJ &Board() { return *Soft().VojCMDJ; }
};

TEST_F(CMDJBoardObjectTest, JuAndYinYangShareOneStoredValue)
{
    struct Case
    {
        int Stored, Ju, YinYang;
    } cases[] = {{13, 3, 0}, {7, 7, 1}, {19, 9, 0}, {1, 1, 1}};
    for (const Case &c : cases) {
        Board().Inning[3] = c.Stored;
        EXPECT_EQ(Int("奇門時盤.局數"), c.Ju) << c.Stored;
        EXPECT_EQ(Int("奇門時盤.陰陽"), c.YinYang) << c.Stored;
    }
    EXPECT_EQ(Int("奇門時盤.旬首"), GetXunHeadPillar(Board().MyCMDJ().CMDJDate().P4[3].FG()));
    EXPECT_EQ(Int("奇門年盤.旬首"), GetXunHeadPillar(Board().MyCMDJ().CMDJDate().P4[0].FG()));
    EXPECT_EQ(Int("奇門時盤.符首"), Board().FuTu[3]);
}

TEST_F(CMDJBoardObjectTest, PlatesAndTheLeadingStemRule)
{
    TVojCMDJ &e = Board();
    EXPECT_EQ(Int("奇門時盤.坎天盤"), e.TP[3][1]);
    EXPECT_EQ(Int("奇門時盤.離地盤"), e.DP[3][0]);
    EXPECT_EQ(Int("奇門月盤.坎天盤暗干"), e.TPATG[1][1]);
    EXPECT_EQ(Int("奇門時盤.乾地盤飛支"), e.DPFDG[3][6]);
    EXPECT_EQ(Int("奇門時盤.坎支神的五行"), Int("奇門時盤.坎支神"));
    EXPECT_EQ(Int("奇門時盤.坎吉格數量"), e.GS[3][1]);
    e.VojCMDJOp().FuTuMode = 1;
    e.DP[3][3] = e.FuTu[3];
    EXPECT_EQ(Int("奇門時盤.震地盤"), 1) << "the leading stem reads as 甲";
    e.VojCMDJOp().FuTuMode = 0;
    EXPECT_EQ(Int("奇門時盤.震地盤"), e.FuTu[3]);
}

// The door of the south palace (palace number 0, ring position 4) in each
// door mode; in the home-palace modes a stored 4 is the centre's door 中.
TEST_F(CMDJBoardObjectTest, DoorsReadByDoorMode)
{
    TVojCMDJ &e = Board();
    struct Case
    {
        int Mode, ByPalace, ByRing, Door;
    } cases[] = {{0, 1, 6, 6}, {1, 4, 0, 8}, {3, 2, 0, 2}, {2, 0, 4, 7}, {4, 8, 3, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Mode);
        e.VojCMDJOp().DoorMode = c.Mode;
        e.Door[3][0] = c.ByPalace;
        e.Door[3][4] = c.ByRing;
        EXPECT_EQ(Int("奇門時盤.離八門"), c.Door);
    }
    e.VojCMDJOp().DoorMode = 0;
    e.Door[3][4] = 0; // 休, a water door
    EXPECT_EQ(Text("奇門時盤.離八門的五行$"), Term::Five.value(4));
}

// Every code a flying school may store, read in a palace of the outer ring:
// the home-palace schools count the doors by Lo Shu number 1..9, the others
// by the outer palaces' Lo Shu numbers 1 2 3 4 6 7 8 9 (a ninth code reads 開).
TEST_F(CMDJBoardObjectTest, FlyingSchoolsDecodeEveryStoredCode)
{
    TVojCMDJ &e = Board();
    const QString doorOrder = QStringLiteral("休生傷杜景死驚開中"); // door numbers 0..8
    struct School
    {
        int Mode;
        bool ByPalace;
        const char16_t *Doors;
    } schools[] = {{1, true, u"休死傷杜中開驚生景"},
                   {3, true, u"休死傷杜中開驚生景"},
                   {2, false, u"休死傷杜開驚生景開"},
                   {4, false, u"休死傷杜開驚生景開"}};
    for (const School &school : schools) {
        e.VojCMDJOp().DoorMode = school.Mode;
        const QString doors = QString::fromUtf16(school.Doors);
        for (int code = 0; code < 9; ++code) {
            // The east palace: palace number 3, ring position 2.
            e.Door[3][3] = school.ByPalace ? code : 0;
            e.Door[3][2] = school.ByPalace ? 0 : code;
            EXPECT_EQ(Int("奇門時盤.震八門"), doorOrder.indexOf(doors[code]))
                << "door mode " << school.Mode << ", code " << code;
        }
    }
    e.VojCMDJOp().DoorMode = 0;
}

TEST_F(CMDJBoardObjectTest, StarPalaceAndGodSubProperties)
{
    TVojCMDJ &e = Board();
    e.CMDJStar9[3][5] = 5;
    e.CMDJStar9Gon[3][5] = 5;
    EXPECT_EQ(Text("奇門時盤.中九星的方位$"), U8("中宮"));
    EXPECT_EQ(Text("奇門時盤.中九星的卦位$"), U8("中"));
    e.CMDJStar9[3][1] = 0; // 天英, a fire star standing in the south
    e.CMDJStar9Gon[3][0] = 0;
    EXPECT_EQ(Text("奇門時盤.坎九星的五行$"), Term::Five.value(1));
    EXPECT_EQ(Text("奇門時盤.坎九星的卦位$"), U8("離"));
    // The day layer's duty door stands in the palace of GesGon.
    e.GesGon[2] = 6;
    EXPECT_EQ(Text("奇門日盤.直使的卦位$"), U8("乾"));
    EXPECT_EQ(Text("奇門日盤.直使的方位$"), U8("西北"));
    e.God8Pos[3][0] = 2; // 直符 at ring position 2: 震
    EXPECT_EQ(Text("奇門時盤.直符的卦位$"), U8("震"));
    e.VojCMDJOp().TPMode = 1;
    e.God8[3][4] = 7; // 九天 in 巽 (palace number 4), a metal god
    EXPECT_EQ(Int("奇門時盤.巽八神"), 7);
    EXPECT_EQ(Text("奇門時盤.巽八神的五行$"), Term::Five.value(3));
    e.VojCMDJOp().TPMode = 0;
    e.God8[3][3] = 5; // ring position 3 is 巽
    EXPECT_EQ(Int("奇門時盤.巽八神"), 5);
}

TEST_F(CMDJBoardObjectTest, StemAndBranchCellsTakeTheValueTypesWords)
{
    TVojCMDJ &e = Board();
    // A cell's stem with a stem word reads as that stem's property.
    const int stem = Int("奇門時盤.坎天盤");
    ASSERT_GE(stem, 0);
    EXPECT_EQ(Text("奇門時盤.坎天盤的五行$"), ProgValue::ToText(Eval(Term::Stem.value(stem) + U8("的五行$"))));
    EXPECT_EQ(Text("奇門時盤.符首的五行$"), ProgValue::ToText(Eval(Term::Stem.value(e.FuTu[3]) + U8("的五行$"))));
}

TEST_F(CMDJBoardObjectTest, OtherShapesAreNotAnswered)
{
    for (const char *atom : {"奇門時盤.直符$", "奇門時盤.坎天盤$", "奇門.時盤", "奇門時盤", "奇門命盤.直符",
                             "奇門時盤.坎", "奇門時盤.甲天盤", "奇門時盤.坎不在", "奇門X時盤.直符"})
        EXPECT_FALSE(Answers(atom)) << atom;
}

} // namespace
