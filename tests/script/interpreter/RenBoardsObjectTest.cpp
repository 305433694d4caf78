// The gold-formula and six-ren objects over computed boards.
#include "ObjectProgTest.h"

#include "calendar/stems/VojFateFunc.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProgValue.h"

namespace {

// Both boards are computed for one fixed moment before a test and reset after it. The tests then
// evaluate script references and compare the answers with the boards' own fields, so the expected
// values follow the calculation instead of being typed in. Where a test needs a particular state
// it writes the field directly, without computing the board again.
class RenBoardsObjectTest : public ObjectProgTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because Soft() is used right after it. Each date must be set
        // before its Acc call, which computes the board from it.
        ObjectProgTest::SetUp();
        Soft().VojGold->MyGold().GoldDate().AccDate(1, 2026, 3, 10, 9, 45, 0, 0);
        Soft().VojGold->AccGold();
        Soft().VojSixz->MySixz().SixzDate().AccDate(1, 2026, 3, 10, 9, 45, 0, 0);
        Soft().VojSixz->AccSixz();
    }
    void TearDown() override
    {
        // The boards are emptied while the base fixture still stands, so the fixed date does not
        // stay behind in them.
        Soft().VojGold->MyGold().Init();
        Soft().VojSixz->MySixz().Init();
        ObjectProgTest::TearDown();
    }
    TVojGold &Gold() { return *Soft().VojGold; }
    TVojSixz &Sixz() { return *Soft().VojSixz; }
};

TEST_F(RenBoardsObjectTest, GoldWordsAndTextForms)
{
    // HourType changes with no new AccGold, so the word has to be read from the field at
    // evaluation. The "$" form gives the word, the plain form the number.
    Gold().MyGold().HourType = 0;
    EXPECT_EQ(Text("金口.占式$"), U8("晝占"));
    Gold().MyGold().HourType = 1;
    EXPECT_EQ(Text("金口.占式$"), U8("夜占"));
    EXPECT_EQ(Int("金口.占式"), 1);
    EXPECT_EQ(Text("金口.將神$"), Gold().VojGoldOp().GoldGodShowStr[size_t(Gold().GoldP4[1].DG())]);
    Gold().GuiGod = 0;
    EXPECT_EQ(Text("金口.貴神$"), U8("貴"));
    EXPECT_EQ(Int("金口.貴神的地支"), Gold().GoldP4[2].DG());
    // 1 and 60 are the two ends of the sixty-pillar cycle, which counts from one.
    Gold().UserP4[2].SetFG(1);
    EXPECT_EQ(Text("金口.自訂日柱$"), U8("甲子"));
    Gold().UserP4[2].SetFG(60);
    EXPECT_EQ(Text("金口.自訂日柱$"), U8("癸亥"));
    EXPECT_EQ(Int("金口.人元的干支"), Gold().GoldP4[3].FG());
    EXPECT_EQ(Text("金口.地分的旺相$"), Term::Won.value(Gold().FiveWon[size_t(Gold().GoldFive[0])]));
    EXPECT_EQ(prog->ProgError.ID, 0);
}

TEST_F(RenBoardsObjectTest, GoldElementStatusesAndFlowYear)
{
    EXPECT_TRUE(Term::Won.contains(Text("金口.木的旺相$")));
    EXPECT_EQ(Eval(U8("金口.木的六親")), QVariant(0));
    // A round trip: status s names element e, and asking e for its status must give s again.
    for (int s = 0; s < 5; ++s) {
        const int e = ProgValue::ToInt(Eval(U8("金口.") + Term::Won[s] + U8("的五行")));
        EXPECT_EQ(ProgValue::ToInt(Eval(U8("金口.") + Term::Five[e] + U8("的旺相"))), s);
    }
    Gold().Age = 33;
    EXPECT_EQ(Int("金口.行年齡"), 33);
    // An age has no element, yet the suffix is accepted and the plain number 33 comes back.
    EXPECT_EQ(Int("金口.行年齡的五行"), 33);
    EXPECT_EQ(Int("金口.行年支"), Gold().FlowPP.DG());
    // The flow year's stem, branch and pillar take the value types' words.
    const TPillar &flow = Gold().FlowPP;
    EXPECT_EQ(Text("金口.行年干的五行$"), ProgValue::ToText(Eval(Term::Stem.value(flow.TG()) + U8("的五行$"))));
    EXPECT_EQ(Text("金口.行年支的五行$"), ProgValue::ToText(Eval(Term::Bran.value(flow.DG()) + U8("的五行$"))));
    EXPECT_FALSE(Text("金口.行年柱的納音$").isEmpty());
    EXPECT_FALSE(Answers("金口.行年干的不在"));
    for (const char *atom : {"金口.地分", "金口.不在", "金口X.事由", "金口.地分的不在"})
        EXPECT_FALSE(Answers(atom)) << atom;
}

TEST_F(RenBoardsObjectTest, SixzLessonsTransmissionsAndVoidCodes)
{
    TVojSixz &e = Sixz();
    // The first lesson stands on a stem and the second on a branch, so the same field is worded
    // from two tables.
    EXPECT_EQ(Text("六壬.一課的地盤$"), Term::Stem.value(e.Class4D[0]));
    EXPECT_EQ(Text("六壬.二課的地盤$"), Term::Bran.value(e.Class4D[1]));
    // The code packs two facts: the last two digits are the hidden stem, the hundreds the void
    // state. So 205 is stem 5 seated on a void, 103 is stem 3 void itself, and 7 is stem 7 with
    // neither.
    struct Case
    {
        int Code;
        int Hidden;
        bool Void, Seated;
        const char *VoidText, *SeatedText;
    } cases[] = {
        {205, 5, false, true, "\u3000", "☉"},
        {103, 3, true, false, "◎", "\u3000"},
        {7, 7, false, false, "\u3000", "\u3000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Code);
        e.Trans3Hide[0] = c.Code;
        EXPECT_EQ(Int("六壬.初傳的遁干"), c.Hidden);
        EXPECT_EQ(Eval(U8("六壬.初傳的空亡")), QVariant(c.Void));
        EXPECT_EQ(Eval(U8("六壬.初傳的坐空亡")), QVariant(c.Seated));
        EXPECT_EQ(Text("六壬.初傳的空亡$"), U8(c.VoidText));
        EXPECT_EQ(Text("六壬.初傳的坐空亡$"), U8(c.SeatedText));
        EXPECT_EQ(Int("六壬.初傳的遁干五行"), GetStemFive(c.Hidden));
    }
    EXPECT_EQ(Text("六壬.初傳的六親$"), Term::Intimate.value(e.Trans3I[0]));
}

TEST_F(RenBoardsObjectTest, SixzPlatesGeneralsAndElements)
{
    TVojSixz &e = Sixz();
    EXPECT_EQ(Int("六壬.子天盤的地盤"), e.GonD[1]);
    EXPECT_EQ(Int("六壬.子地盤的天盤"), e.GonT[1]);
    EXPECT_EQ(Int("六壬.子宮的天盤"), Int("六壬.子地盤的天盤"));
    // GonG is indexed by the ground branch, so the heaven branch is first turned into its ground
    // position through GonD.
    EXPECT_EQ(Int("六壬.子天盤的天將"), e.GonG[size_t(e.GonD[1])]);
    int noble = -1;
    for (int b = 0; b < 12 && noble < 0; ++b)
        if (e.GonG[size_t(b)] == 0)
            noble = b;
    // Stops the test if no position holds general 0; otherwise -1 would become a huge index below.
    ASSERT_GE(noble, 0);
    EXPECT_EQ(Text("六壬.貴神的天盤$"), Term::Bran.value(e.GonT[size_t(noble)]));
    EXPECT_EQ(Int("六壬.貴神的地盤"), noble);
    EXPECT_EQ(Text("六壬.白虎的五行$"), Term::Five.value(3));
    EXPECT_EQ(Int("六壬.旺的五行"), e.Won);
    // Wood is element 0, so its status is its distance from the prosperous element around the
    // cycle of five: with Won = 3 it is (5 - 3) % 5 = 2.
    EXPECT_EQ(Int("六壬.木的旺相"), (5 - e.Won) % 5);
    EXPECT_EQ(Int("六壬.兄弟的五行"), GetStemFive(e.UserP4[2].TG()));
    // The user's layout number is stored from zero and answered from one, so 4 reads as 5; the
    // computed LayoutNum is answered unchanged.
    e.MySixz().UserLayoutNum = 4;
    EXPECT_EQ(Int("六壬.自訂局數"), 5);
    EXPECT_EQ(Int("六壬.局數"), e.LayoutNum);
    // This word is accepted but has no element here, so it answers the blank term, unlike the
    // atoms below, which are refused.
    EXPECT_EQ(Text("六壬.世爻的五行$"), Term::Space);
    for (const char *atom : {"六壬.子", "六壬.甲天盤的地盤", "六壬.初傳", "六壬X.局數"})
        EXPECT_FALSE(Answers(atom)) << atom;
}

} // namespace
