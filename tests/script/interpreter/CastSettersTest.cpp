// Assignments to the hexagram and plum-blossom cast records.
#include "ProgTestEnv.h"

namespace {

// Sends script assignments through ProgSetVar, or through Run for whole scripts, and then reads
// the C++ records to see what arrived. The accessors return references to the live records, so
// each expectation sees the state left by the assignments before it, and the order of statements
// inside a test matters. Several tests also look at the variable table, because a word that a
// record takes must not become a script variable as well.
class CastSettersTest : public ProgTest
{
protected:
    TMyDivin &Divin() { return Soft().VojDivin->MyDivin(); }
    TMyPlum &Plum() { return Soft().VojPlum->MyPlum(); }
};

struct ThreeCase
{
    const char *Assignment;
    TDivin3Type Numbers;
};

TEST_F(CastSettersTest, ThreeNumbersAreTheLastThreeDigits)
{
    // Digits fill from the right: 1234 drops its leading 1, '7' becomes 0, 0, 7, a text that is no
    // number gives zeros, and a minus sign is ignored.
    const ThreeCase cases[] = {
        {"卜卦.取卦三數=123", {1, 2, 3}}, {"卜卦.取卦三數=1234", {2, 3, 4}}, {"卜卦.取卦三數='7'", {0, 0, 7}},
        {"卜卦.取卦三數='x'", {0, 0, 0}}, {"卜卦.取卦三數=-456", {4, 5, 6}},
    };
    for (const ThreeCase &c : cases) {
        SCOPED_TRACE(c.Assignment);
        EXPECT_TRUE(prog->ProgSetVar(QString::fromUtf8(c.Assignment)));
        EXPECT_EQ(Divin().GetDivin3, c.Numbers);
        EXPECT_EQ(Divin().GetType, 1);
    }
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("梅花.取卦三數=1234")));
    EXPECT_EQ(Plum().GetDivin3, (TDivin3Type{2, 3, 4}));
    // The two records number their entry kinds differently: three numbers are type 1 for the
    // hexagram but 0 here.
    EXPECT_EQ(Plum().GetType, 0);
    EXPECT_EQ(prog->Vars().size(), 0);
}

TEST_F(CastSettersTest, CustomTrigramsReadPairsModEight)
{
    // The text splits into 01, 23, 04 and 05; 23 mod 8 gives the 7 expected below.
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("卜卦.取卦自訂='01230405'")));
    EXPECT_EQ(Divin().GetSrcUp, 1);
    EXPECT_EQ(Divin().GetSrcDown, 7);
    EXPECT_EQ(Divin().GetChgUp, 4);
    EXPECT_EQ(Divin().GetChgDown, 5);
    EXPECT_EQ(Divin().GetType, 3);
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("梅花.取卦自訂='ab'")));
    // Unreadable pairs count as 0, yet the entry kind still switches to 3.
    EXPECT_EQ(Plum().GetSrcUp, 0);
    EXPECT_EQ(Plum().GetType, 3);
    // A negative pair counts by its magnitude: no negative trigram reaches the engine.
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("卜卦.取卦自訂='-1-9-2-3'")));
    // The pairs are -1, -9, -2 and -3; 9 mod 8 is 1, so the first two trigrams agree.
    EXPECT_EQ(Divin().GetSrcUp, 1);
    EXPECT_EQ(Divin().GetSrcDown, 1);
    EXPECT_EQ(Divin().GetChgUp, 2);
    EXPECT_EQ(Divin().GetChgDown, 3);
}

TEST_F(CastSettersTest, RecordTextsAndListWordsThatChangeNothing)
{
    Run(QStringLiteral("設定:卜卦.事由='問事'\n設定:卜卦.經度=121\n設定:梅花.取卦文字='天'\n設定:卜卦.用神=2\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Divin().ItemText, QStringLiteral("問事"));
    EXPECT_EQ(Divin().UseGod, 2);
    EXPECT_EQ(Plum().GetText, QStringLiteral("天"));
    EXPECT_EQ(Plum().GetType, 2);
    // The record takes this word without storing it in a variable.
    EXPECT_FALSE(HasVar(QStringLiteral("卜卦.經度")));
    EXPECT_FALSE(HasVar(QStringLiteral("卜卦.事由")));
    // Not a word of the list, or marked as text: an ordinary variable.
    Run(QStringLiteral("設定:卜卦.不在=1\n設定:卜卦.事由$=2\n"));
    EXPECT_TRUE(HasVar(QStringLiteral("卜卦.不在")));
    EXPECT_TRUE(HasVar(QStringLiteral("卜卦.事由$")));
}

TEST_F(CastSettersTest, SixLinesRefuseAnInvalidCode)
{
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("卜卦.取卦六爻=123012")));
    EXPECT_EQ(Divin().GetDivin6ToInt(), 123012);
    EXPECT_EQ(Divin().GetType, 0);
    // A refused code still returns true, since the word was recognised; only the stored lines stay
    // as they were.
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("卜卦.取卦六爻=999")));
    EXPECT_EQ(Divin().GetDivin6ToInt(), 123012);
}

} // namespace

namespace {

TEST_F(CastSettersTest, GoldAndSixRenEntriesAndPlate)
{
    TMySixz &sixz = Soft().VojSixz->MySixz();
    TMyGold &gold = Soft().VojGold->MyGold();
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("六壬.自訂局數=1")));
    // The script counts from 1 and the field from 0. Setting either entry puts the other to -1, so
    // at most one is in force.
    EXPECT_EQ(sixz.UserLayoutNum, 0);
    EXPECT_EQ(sixz.UserTGGod, -1);
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("六壬.自訂干上神=3")));
    EXPECT_EQ(sixz.UserTGGod, 3);
    EXPECT_EQ(sixz.UserLayoutNum, -1);
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("金口.自訂月柱=14")));
    // 14 is stored as its remainder by 12.
    EXPECT_EQ(gold.UserMonthDG, 2);
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("金口.自訂=1")));
    EXPECT_TRUE(gold.UserGold);
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("金口.事由='x'"))); // taken, changes nothing
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("金口.自訂=0")));
    EXPECT_FALSE(gold.UserGold);
    sixz.UserTGGod = -1;
    EXPECT_EQ(prog->Vars().size(), 0);
}

} // namespace

namespace {

TEST_F(CastSettersTest, HouseWordsRecomputeOnlyTheirPart)
{
    TVojHouse &house = *Soft().VojHouse;
    house.SetAngle(0);
    house.AccHouse();
    const int northSeat = house.Seat;
    // Written straight to the record, so Seat still belongs to angle 0; a full recomputation would
    // move it and expose itself below.
    house.MyHouse().Angle = 185; // not yet computed
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("風水.八宅.宅卦=3")));
    EXPECT_EQ(house.UserBJ, 3);
    EXPECT_EQ(house.Seat, northSeat); // the whole chart did not run
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("風水.玄空.元運=8")));
    EXPECT_EQ(house.UserSK, 8);
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("風水.玄空.格局=1"))); // taken, changes nothing
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("風水.坐度=90")));
    EXPECT_EQ(house.Angle(), 90.0);
    // Unlike the two words before, the seat angle does recompute the chart.
    EXPECT_NE(house.Seat, northSeat);
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("風水.地址='台北'")));
    EXPECT_EQ(house.MyHouse().Address, QStringLiteral("台北"));
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("奇門.用盤=2")));
    EXPECT_EQ(Soft().VojCMDJ->VojMpCMDJType, TVojMpCMDJType::Day);
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("玄卦.批註='a'")));
    EXPECT_EQ(Soft().VojBgDivin->MyBgDivin().Note, QStringList{QStringLiteral("a")});
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("紫卦.事由='b'")));
    EXPECT_EQ(Soft().VojGvDivin->MyGvDivin().ItemText, QStringLiteral("b"));
    EXPECT_EQ(prog->Vars().size(), 0);
    // Puts the overrides back to -1 and the board choice to Hour, so these values do not linger in
    // the shared objects.
    house.UserBJ = house.UserSK = -1;
    Soft().VojCMDJ->VojMpCMDJType = TVojMpCMDJType::Hour;
}

} // namespace
