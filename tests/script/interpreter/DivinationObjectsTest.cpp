// The read-only divination objects: the hexagram and plum-blossom casts, the
// hexagram and line forms, and the Xuan Gua and card-spread records.
#include "ObjectProgTest.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/zone/VojAngle.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProgValue.h"

namespace {

// Elements of the palaces 乾 坎 艮 震 巽 離 坤 兌 (木 0, 火 1, 土 2, 金 3, 水 4).
constexpr int PalaceElement[8] = {3, 4, 2, 0, 0, 1, 2, 3};

// Fixture that gives the tests two known casts. SetUp fills the hexagram and plum records by hand
// and then computes both, so expected values can be read from the live objects and compared with
// what the interpreter answers for the same cast.
class DivinationObjectsTest : public ObjectProgTest
{
protected:
    void SetUp() override
    {
        ObjectProgTest::SetUp();
        TVojSoft &s = Soft();
        // Module 5 makes the line forms such as 本卦 read the hexagram cast; one test switches to 15
        // to make them read the plum cast instead.
        s.NowVojSoft = 5;
        // The record must be filled before AccDivin, which computes the results from it; the plum
        // cast below follows the same order.
        CastCustom(s.VojDivin->MyDivin(), 1, 0, 1, 4); // 否 changing to 益
        s.VojDivin->AccDivin();
        CastCustom(s.VojPlum->MyPlum(), 6, 3, 5, 3); // 既濟 changing to 家人
        s.VojPlum->AccPlum();
    }
    void TearDown() override
    {
        // Undo what SetUp and the test bodies wrote, so that no cast, card or caption is carried
        // into a later test.
        Soft().NowVojSoft = 1;
        Soft().VojDivin->MyDivin().Init();
        Soft().VojPlum->MyPlum().Init();
        Soft().VojGvDivin->MyGvDivin().Init();
        Soft().VojBgDivin->MyBgDivin().Init();
        ObjectProgTest::TearDown();
    }
    // Takes the common record base, so one helper serves both casts. The four numbers reappear as
    // two digits each in the 取卦自訂 atom: 1, 0, 1, 4 reads "01000104".
    static void CastCustom(TCustomMyDivin &R, int Up, int Down, int ChgUp, int ChgDown)
    {
        R.GetType = 3;
        R.GetSrcUp = Up, R.GetSrcDown = Down, R.GetChgUp = ChgUp, R.GetChgDown = ChgDown;
        // A fixed moment keeps everything derived from the date independent of the day the test
        // runs.
        R.DivinDate().AccDate(1, 2026, 3, 10, 9, 45, 0, 0);
    }
    const TCustomVojDivin &Hexagram() { return *Soft().VojDivin; }
    const TCustomVojDivin &PlumCast() { return *Soft().VojPlum; }
};

TEST_F(DivinationObjectsTest, RecordWordsOfTheCasts)
{
    TMyDivin &r = Soft().VojDivin->MyDivin();
    r.ItemText = U8("問事");
    r.Memo = QStringList{U8("a"), U8("b")};
    r.Longitude = 121.5;
    r.UseGod = 3;
    // Expected below as the single number 121, so the atom gives a reduced form and not the stored
    // 9, 10 and 7 side by side.
    r.GetDivin3 = {9, 10, 7};
    r.GetDivin6 = {1, 0, 3, 2, 1, 1};
    // The count lives in the birth data, not in the cast. 總筆 reads it, while 總數 is a different
    // number and stays 0.
    Soft().MyData().DivinCount = 4;
    Soft().VojPlum->MyPlum().GetText = U8("天地");
    struct Case
    {
        const char *Atom;
        QVariant Expected;
    } cases[] = {
        {"卜卦.事由", U8("問事")},
        {"卜卦.事由$", U8("問事")},
        {"卜卦.備註", U8("a\nb")},
        {"卜卦.經度", 121.5},
        {"卜卦.經度$", TLongitude::DisplaySeatAngle(121.5)},
        {"卜卦.總筆", 4},
        {"卜卦.總數", 0},
        {"卜卦.取卦方式", 3},
        {"卜卦.用神", 3},
        {"卜卦.用神$", Term::Intimate1.value(3)},
        {"卜卦.取卦三數", 121},
        {"卜卦.取卦自訂", U8("01000104")},
        {"卜卦.取卦六爻", r.GetDivin6ToInt()},
        {"卜卦.自訂", false},
        {"梅花.取卦文字", U8("天地")},
        {"梅花.取卦自訂", U8("06030503")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Atom);
        const QVariant v = Eval(U8(c.Atom));
        EXPECT_EQ(v, c.Expected);
        // QVariant equality compares numbers across types, so an int 4 would equal a double 4.0;
        // the type has to be checked separately.
        EXPECT_EQ(v.typeId(), c.Expected.typeId());
    }
    EXPECT_EQ(prog->ProgError.ID, 0);
}

TEST_F(DivinationObjectsTest, SpiritsAreBranchesAndTheSecondVoidFollowsTheFirst)
{
    EXPECT_EQ(Text("卜卦.卦身$"), Term::Bran.value(Hexagram().Body));
    EXPECT_EQ(Eval(U8("卜卦.卦身")).typeId(), QMetaType::Int);
    // The second void is the next branch, and the modulo wraps it from the last branch to the
    // first.
    EXPECT_EQ(Int("卜卦.空亡1"), (Int("卜卦.空亡") + 1) % 12);
    EXPECT_EQ(Int("卜卦.往亡"), Hexagram().God[11]);
    EXPECT_EQ(Int("卜卦.驛馬"), Hexagram().God[3]);
    // Written straight into the computed result to force the wrap: (11 + 1) % 12 is 0. Running
    // AccDivin again here would overwrite it.
    Soft().VojDivin->God[2] = 11; // 戌
    EXPECT_EQ(Text("卜卦.空亡1$"), Term::Bran.value(0));
}

TEST_F(DivinationObjectsTest, ElementFormsAgreeWithEachOther)
{
    const int palace = PalaceElement[Hexagram().Gon[0] % 8];
    EXPECT_EQ(Int("卜卦.兄弟的五行"), palace);
    // Elements are numbered in generating order, so adding 1 gives the element that is generated.
    // For a metal palace (3) the parent is earth (2), since 2 + 1 = 3.
    EXPECT_EQ((Int("卜卦.父母的五行") + 1) % 5, palace) << "the parent element generates the palace's";
    // The officer controls the palace and stands three steps on: for metal (3), (3 + 3) % 5 = 1,
    // fire.
    EXPECT_EQ(Int("卜卦.官鬼的五行"), (palace + 3) % 5);
    for (int e = 0; e < 5; ++e) {
        SCOPED_TRACE(e);
        const QString element = Term::Five[e];
        // Round trip: the index answered for an element picks the term that names the next atom,
        // which must lead back to the same element. This holds only if the five elements map one
        // to one; the kinship check below works the same way.
        const int status = ProgValue::ToInt(Eval(U8("卜卦.") + element + U8("的旺相")));
        EXPECT_EQ(ProgValue::ToInt(Eval(U8("卜卦.") + Term::Won[status] + U8("的五行"))), e);
        const int kin = ProgValue::ToInt(Eval(U8("卜卦.") + element + U8("的六親")));
        EXPECT_EQ(ProgValue::ToInt(Eval(U8("卜卦.") + Term::Intimate[kin] + U8("的五行"))), e);
        const QString world = ProgValue::ToText(Eval(U8("卜卦.") + element + U8("的世爻$")));
        // Only the element of the world line is named here; the other four give the blank.
        EXPECT_EQ(world, e == Int("卜卦.世爻的五行") ? element : Term::Space);
    }
    EXPECT_EQ(Int("卜卦.世爻的五行"), GetBranchFive(Hexagram().DivinPP[0][6].DG()));
    EXPECT_EQ(Int("卜卦.應爻的五行"), GetBranchFive(Hexagram().DivinPP[0][7].DG()));
    EXPECT_EQ(Text("卜卦.用神的五行$"), Term::Five.value(Hexagram().UseFive[0]));
    EXPECT_EQ(Text("卜卦.忌神的六親$"), Term::Intimate1.value(Hexagram().UseIntimate[3]));
}

TEST_F(DivinationObjectsTest, PlumTrigramForms)
{
    const TCustomVojDivin &p = PlumCast();
    EXPECT_EQ(Int("梅花.體卦"), p.Plum[0]);
    EXPECT_EQ(Text("梅花.體卦$"), Term::Divin8.value(p.Plum[0]));
    EXPECT_EQ(Int("梅花.變卦的數量"), p.Plum[4]);
    EXPECT_EQ(Int("梅花.陽爻的數量") + Int("梅花.陰爻的數量"), 12);
    for (int t = 0; t < 8; ++t) {
        // Counting starts at the third entry, so the body trigram in entry 0 and the entry after
        // it do not add to the number.
        const int among = int(std::count(p.Plum.begin() + 2, p.Plum.end(), t));
        EXPECT_EQ(ProgValue::ToInt(Eval(U8("梅花.") + Term::Divin8[t] + U8("卦的數量"))), among) << t;
    }
    EXPECT_EQ(Int("梅花.乾卦的五行"), 0);
    EXPECT_TRUE(Term::GoodBad.contains(Text("梅花.用卦的吉凶$")));
    EXPECT_EQ(Text("梅花.互上卦的五行$"), Term::Five.value(p.PlumFive[2]));
}

TEST_F(DivinationObjectsTest, AtomsOfOtherShapesAreNotAnswered)
{
    // Near misses of valid atoms: a longer object name, a missing dot, a word that belongs to
    // another object (體卦 is answered by 梅花, not by 卜卦), an unknown word, and a form cut off after
    // 的.
    for (const char *atom :
         {"卜卦X.事由", "卜卦事由", "卜卦.體卦", "梅花.體", "卜卦.不在", "梅花.乾卦的不在", "卜卦.木的不在",
          "卜卦.本卦", "本卦", "本卦.不在", "本卦.初爻的", "甲卦.初爻", "玄卦.牌名", "紫卦.不在"}) {
        EXPECT_FALSE(Answers(atom)) << atom;
    }
}

TEST_F(DivinationObjectsTest, HexagramAndLineForms)
{
    const TCustomVojDivin &e = Hexagram();
    // Lines are stored from the top down, so the first, lowest line is at index 5 and the sixth at
    // index 0.
    EXPECT_EQ(Int("本卦.初爻"), e.Bit[1][5]);
    EXPECT_EQ(Int("本卦.初爻的陰陽"), e.Bit[1][5]);
    // An unknown word after 的 falls back to the line's yin-yang value, whereas a bare 的 with
    // nothing after it is not answered at all.
    EXPECT_EQ(Int("本卦.初爻的其他"), e.Bit[1][5]);
    EXPECT_EQ(Text("本卦.64卦$"), Term::Divin64.value(e.Div64[1]));
    EXPECT_EQ(Text("本卦.上卦$"), Term::Divin8.value(1));
    EXPECT_EQ(Text("本卦.下卦$"), Term::Divin8.value(0));
    EXPECT_EQ(Int("本卦.世"), Int("本卦.世爻的位置"));
    EXPECT_EQ(Int("變卦.應"), Int("變卦.應爻的位置"));
    const TPillar &first = e.DivinPP[1][5];
    EXPECT_EQ(Text("本卦.初爻的干支$"), Term::Stem.value(first.TG()) + Term::Bran.value(first.DG()));
    EXPECT_EQ(Text("本卦.初爻的五行$"), Term::Five.value(GetBranchFive(first.DG())));
    EXPECT_EQ(Eval(U8("本卦.六合$")).typeId(), QMetaType::Bool);
    EXPECT_EQ(Eval(U8("本卦.六沖")), QVariant(e.Divin6S[1]));
    // A line is void when its branch is either of the two void branches, the second again wrapping
    // at 12.
    EXPECT_EQ(Eval(U8("本卦.初爻的空亡")), QVariant(first.DG() == e.God[2] || first.DG() == (e.God[2] + 1) % 12));
    // The 6 is added before the modulo because C++ keeps the sign of a negative remainder: with
    // LsPos 4, (0 - 4 + 6) % 6 gives 2 and not -4.
    EXPECT_EQ(Int("本卦.六爻的六神"), (0 - e.LsPos + 6) % 6);
    EXPECT_EQ(Int("本卦.世爻的九宮"), 0);
    EXPECT_EQ(Int("原卦.初爻的九宮"), 0);
    EXPECT_EQ(Int("本卦.初爻的九宮"), e.Bit9[0][5]);
}

TEST_F(DivinationObjectsTest, LineFormsReadThePlumCastInItsModule)
{
    const int hexagram = Int("本卦.64卦");
    EXPECT_EQ(hexagram, Hexagram().Div64[1]);
    // Only the module number changes; both casts stay computed, so the same atom now has to answer
    // from the other one.
    Soft().NowVojSoft = 15;
    EXPECT_EQ(Int("本卦.64卦"), PlumCast().Div64[1]);
    // Works because SetUp chose two different hexagrams; with equal ones the switch could not be
    // seen.
    EXPECT_NE(Int("本卦.64卦"), hexagram);
}

TEST_F(DivinationObjectsTest, CardNamesFollowTheSpread)
{
    TMyGvDivin &r = Soft().VojGvDivin->MyGvDivin();
    using T = TVojMpGvDivinType;
    // The spread decides how many cards are named: four for Gon4, so a fifth is ignored. An empty
    // card in the middle vanishes together with its comma, but an empty last card leaves the comma
    // before it.
    struct Case
    {
        T Spread;
        std::vector<const char *> Names;
        const char *Expected;
    } cases[] = {
        {T::One, {"太陽"}, "'太陽'"},
        {T::Gon4, {"a", "b", "c", "d", "e"}, "'a','b','c','d'"},
        {T::Gon4, {"a", "", "c", "d"}, "'a','c','d'"},
        {T::Gon4, {"a", "b", "c", ""}, "'a','b','c',"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Expected);
        // Clears the cards of the previous case, which may have set more of them than this one
        // does.
        r.Init();
        r.VojMpGvDivinType = c.Spread;
        for (size_t i = 0; i < c.Names.size(); ++i)
            r.CardData[i] = U8(c.Names[i]);
        EXPECT_EQ(Text("紫卦.牌名"), U8(c.Expected));
    }
    r.FrontCaption[2] = U8("中");
    r.OneItem = 7;
    EXPECT_EQ(Text("紫卦.中註"), U8("中"));
    EXPECT_EQ(Int("紫卦.撲克用事"), 7);
    // The record still holds the spread of the last case in the table.
    EXPECT_EQ(Int("紫卦.牌陣"), int(T::Gon4));
    // The text form shows a negative number as the blank and keeps the others.
    r.OneItem = -1;
    EXPECT_EQ(Int("紫卦.撲克用事"), -1);
    EXPECT_EQ(Text("紫卦.撲克用事$"), Term::Space);
    EXPECT_EQ(Eval(U8("紫卦.牌陣$")), QVariant(int(T::Gon4)));
}

TEST_F(DivinationObjectsTest, XuanGuaRecordWords)
{
    TMyBgDivin &r = Soft().VojBgDivin->MyBgDivin();
    r.Latitude = 25.25;
    r.UseTimeZone = true;
    r.ItemText = U8("問");
    EXPECT_EQ(Eval(U8("玄卦.自訂")), QVariant(0));
    EXPECT_EQ(Eval(U8("玄卦.緯度")), QVariant(25.25));
    EXPECT_EQ(Text("玄卦.緯度$"), TLatitude::DisplaySeatAngle(25.25));
    EXPECT_EQ(Eval(U8("玄卦.時區調整$")), QVariant(true));
    EXPECT_EQ(Text("玄卦.事由"), U8("問"));
    EXPECT_EQ(Text("紫卦.事由"), Text("紫卦.事由$"));
}

// Every record's creation moment is a date-time: it prints as a date and
// still counts as its day number.
TEST_F(DivinationObjectsTest, CreationDatesOfTheRecordsPrintAsDates)
{
    TVojSoft &s = Soft();
    // Whole days plus the fraction of the day: 9:45 is 585 of 1440 minutes, or 0.40625.
    const double moment = EncodeDayNumber(2026, 3, 10) + (9 * 60 + 45) / 1440.0;
    const struct
    {
        const char *Atom;
        // Points into the live record, so the loop can set the field and the interpreter sees the
        // change at once.
        double *Field;
    } cases[] = {
        {"卜卦.建檔日期", &s.VojDivin->MyDivin().CreateDate},
        {"梅花.建檔日期", &s.VojPlum->MyPlum().CreateDate},
        {"奇門.建檔日期", &s.VojCMDJ->MyCMDJ().CreateDate},
        {"金口.建檔日期", &s.VojGold->MyGold().CreateDate},
        {"六壬.建檔日期", &s.VojSixz->MySixz().CreateDate},
        {"玄卦.建檔日期", &s.VojBgDivin->MyBgDivin().CreateDate},
        {"紫卦.建檔日期", &s.VojGvDivin->MyGvDivin().CreateDate},
        {"風水.建檔日期", &s.VojHouse->MyHouse().CreateDate},
        {"生日.建檔日期", &s.MyData().CreateDate},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Atom);
        // Put back by hand after the checks, because this fixture's TearDown resets only four of
        // the nine records. The checks are EXPECT, not ASSERT, so a failure still reaches the
        // restoring line.
        const double saved = *c.Field;
        *c.Field = moment;
        EXPECT_EQ(Text(c.Atom), U8("2026/3/10 9:45:00"));
        EXPECT_DOUBLE_EQ(ProgValue::ToDouble(Eval(U8(c.Atom))), moment);
        *c.Field = saved;
    }
}

} // namespace
