// The interaction texts of the four pillars and the star chart's casting
// hint, in the built-in words.
#include "FateTestEnv.h"

#include "engines/fate/VojFate.h"

#include "calendar/date/VojDate.h"
#include "foundation/lang/TermTable.h"

#include <gtest/gtest.h>

using namespace fatetest;

namespace {

class FateMemo : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LoadTermTableText(BuiltInTermText())); }

    // A chart cast from the given pillars.
    std::unique_ptr<TVojFate> Cast(const QString &pillars)
    {
        EnsureDefaultZone();
        auto fate = std::make_unique<TVojFate>(nullptr, nullptr);
        const TPillar4 p = Pillars(pillars);
        for (int i = 0; i < 4; ++i)
            fate->MyData->MyP4[i].Assign(p[i]);
        fate->MyData->UseFG = true;
        fate->MyData->MonthGv = 1, fate->MyData->DayGv = 1;
        fate->AccFate();
        return fate;
    }
};

} // namespace

// 子 beside 丑 combines into earth, reported once and only there.
TEST_F(FateMemo, SixCombination)
{
    auto f = Cast(QStringLiteral("甲子 乙丑 丁卯 庚午"));
    f->AccFG6TS(false, nullptr, nullptr);
    EXPECT_EQ(f->DGMemo1, QStringLiteral("●子丑合土"));
    EXPECT_EQ(f->DGMemo2, QStringLiteral("●子卯無禮之刑●子午相沖●丑午相害●卯午相破"));
    EXPECT_EQ(f->TGMemo, QStringLiteral("●乙庚合化金"));
}

// 寅午戌 is one fire trio: no half combinations of its members follow.
TEST_F(FateMemo, TrioReportedOnce)
{
    auto f = Cast(QStringLiteral("甲寅 庚午 壬戌 癸卯"));
    f->AccFG6TS(false, nullptr, nullptr);
    EXPECT_EQ(f->DGMemo1.count(QStringLiteral("三合")), 1) << f->DGMemo1.toStdString();
    EXPECT_TRUE(f->DGMemo1.contains(QStringLiteral("●寅午戌三合火")));
    EXPECT_FALSE(f->DGMemo1.contains(QStringLiteral("半合")));
    EXPECT_FALSE(f->DGMemo1.contains(QStringLiteral("拱合")));
    EXPECT_TRUE(f->DGMemo1.contains(QStringLiteral("●戌卯合火"))) << "戌 still six-combines";
}

// Two 午 punish themselves once; stems that combine are named with their element.
TEST_F(FateMemo, SelfPunishmentAndStemCombination)
{
    auto f = Cast(QStringLiteral("甲午 己巳 丙午 辛卯"));
    f->AccFG6TS(false, nullptr, nullptr);
    EXPECT_EQ(f->DGMemo2.count(QStringLiteral("自刑")), 1) << f->DGMemo2.toStdString();
    EXPECT_TRUE(f->TGMemo.contains(QStringLiteral("●甲己合化土"))) << f->TGMemo.toStdString();
    EXPECT_TRUE(f->TGMemo.contains(QStringLiteral("●丙辛合化水")));
    // With the flow pillars a 子 luck pillar clashes the 午 year.
    const TPillar luck(5, 1), year(1, 1);
    f->AccFG6TS(true, &luck, &year);
    EXPECT_TRUE(f->DGMemo2.contains(QStringLiteral("●午子相沖"))) << f->DGMemo2.toStdString();
}

// The casting hint: empty for an ordinary chart without hints, framed and
// without its last full stop otherwise.
TEST_F(FateMemo, CastingHint)
{
    auto f = Cast(QStringLiteral("甲子 乙丑 丙辰 戊戌"));
    f->VojFateOp->ShowGvHint = 0;
    EXPECT_TRUE(f->GvMpHint(TGvMpType::Main).isEmpty());
    f->MyData->MyGvZZ = 1;
    EXPECT_EQ(f->GvMpHint(TGvMpType::Main), QStringLiteral("（中州地盤）"));
    f->MyData->MyGvZZ = 0;
    f->VojFateOp->ShowGvHint = 1;
    f->MyData->MyGvMain = 3;
    EXPECT_EQ(f->GvMpHint(TGvMpType::Main), QStringLiteral("（定命宮在寅）"));
    f->MyData->MyGvBig = 5;
    f->MyData->MyGvBigAgeUse = true, f->MyData->MyGvBigAge = 6;
    EXPECT_TRUE(f->GvMpHint(TGvMpType::Main).contains(QStringLiteral("定大限辰起6")))
        << f->GvMpHint(TGvMpType::Main).toStdString();
}

// The 29 hint words the casting hint picks by position.
TEST_F(FateMemo, HintWords)
{
    const char *words[] = {"年柱定局.",
                           "算本月.",
                           "月中分界.",
                           "算下月.",
                           "宮位論.",
                           "宮位不論.",
                           "月系論.",
                           "月系不論.",
                           "本月加閏月天數求紫微.",
                           "排盤論節氣.",
                           "排盤月系論節氣.",
                           "排盤年柱論節氣.",
                           "宮位斗君不論節氣.",
                           "中州地盤.",
                           "中州人盤.",
                           "夜子算隔天.",
                           "變局.",
                           "(星動)",
                           "定命宮在",
                           "定身宮在",
                           "定大限%s起",
                           "定大限%d歲起",
                           "定小限",
                           "特殊排法:命局.紫微.大運.",
                           "斗君起1月.",
                           "流年起1月.",
                           "寅宮起1月.",
                           "派別星曜.",
                           "吉時生日以%s時排紫微."};
    ASSERT_EQ(Term::GvHint.size(), 29);
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(Term::GvHint[i], QString::fromUtf8(words[i])) << i;
}
