// The six-ren options and cast record: defaults, the options element and its
// key order, copies, and random casts with the hand-set plate.
#include "engines/base/EngineTestEnv.h"

#include "engines/sixz/VojMySixz.h"
#include "engines/sixz/VojSixzOp.h"

#include "foundation/xml/VojXML.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SixzRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }
};

// AgeMode, GuiMode, GuiTGMode, ClassSHMode, HideTGMode, ShowItemText,
// ShowClass4THide, ShowGod12DG, ShowTW.
std::vector<int> Row(const TVojSixzOp &op)
{
    return {op.AgeMode,      op.GuiMode,         op.GuiTGMode,   op.ClassSHMode, op.HideTGMode,
            op.ShowItemText, op.ShowClass4THide, op.ShowGod12DG, op.ShowTW};
}

TEST_F(SixzRecordTest, OptionsDefaultsAndElement)
{
    TMySixz record;
    TVojDate &date = record.SixzDate();
    date.DateOp.SetHourMode(0);
    TVojSixzOp op(&date);
    EXPECT_EQ(date.DateOp.HourMode(), 1);
    EXPECT_EQ(op.SixzDate_(), &date);
    EXPECT_EQ(Row(op), (std::vector<int>{9, 0, 0, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(op.SixzGodShowStr[0], QStringLiteral("貴"));
    EXPECT_EQ(op.SixzGodShowStr[11], QStringLiteral("后"));

    op.GuiMode = 2;
    op.GuiTGMode = 1;
    op.ClassSHMode = 1;
    op.HideTGMode = 1;
    op.ShowTW = 2;
    op.SixzGodShowStr[6] = QStringLiteral("天空");
    TVojXMLDocument document;
    op.SaveToXML(*document.Root());
    const TVojXMLItem *element = document.Root()->Items(document.Root()->Find(QStringLiteral("TVojSixzOp")));
    ASSERT_NE(element, nullptr);
    QStringList keys;
    for (int i = 0; i < element->Count(); ++i)
        keys << element->Items(i)->Name();
    EXPECT_EQ(keys, (QStringList{"TVojDateOp", "AgeMode", "GuiMode", "GuiTGMode", "ClassSHMode", "HideTGMode",
                                 "ShowItemText", "ShowClass4THide", "ShowGod12DG", "ShowTW", "SixzGodShow"}));

    TMySixz record2;
    TVojSixzOp loaded(&record2.SixzDate());
    loaded.LoadFromXML(*document.Root());
    EXPECT_EQ(Row(loaded), Row(op));
    EXPECT_EQ(loaded.SixzGodShowStr, op.SixzGodShowStr);

    TVojSixzOp copy(&record2.SixzDate());
    copy.Assign(op);
    EXPECT_EQ(Row(copy), Row(op));
    EXPECT_EQ(copy.SixzGodShowStr, op.SixzGodShowStr);
    EXPECT_EQ(copy.SixzDate_(), &record2.SixzDate());

    // Without the texts' item the texts stay; Init brings the defaults back.
    TVojSixzOp partial(&record2.SixzDate());
    partial.SixzGodShowStr[0] = QStringLiteral("天乙");
    TVojXMLItem *stored = document.Root()->Items(document.Root()->Find(QStringLiteral("TVojSixzOp")));
    stored->DelItem(stored->Items(stored->Find(QStringLiteral("SixzGodShow"))));
    partial.LoadFromXML(*document.Root());
    EXPECT_EQ(partial.SixzGodShowStr[0], QStringLiteral("天乙"));
    EXPECT_EQ(partial.ClassSHMode, 1);
    partial.Init();
    EXPECT_EQ(Row(partial), (std::vector<int>{9, 0, 0, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(partial.SixzGodShowStr[0], QStringLiteral("貴"));
}

TEST_F(SixzRecordTest, RecordInitCopyAndRandom)
{
    TMySixz record;
    EXPECT_EQ(record.UserTGGod, -1);
    EXPECT_EQ(record.UserLayoutNum, -1);
    EXPECT_EQ(record.UserFlowYearDG, -1);
    EXPECT_FALSE(record.UserSixz);

    record.UserSixz = true;
    record.UserTGGod = 4;
    record.UserLayoutNum = 9;
    record.HourType = 1;
    record.UserHourDG = 6;
    TMySixz copy;
    copy.Assign(record);
    EXPECT_TRUE(copy.UserSixz);
    EXPECT_EQ(copy.UserTGGod, 4);
    EXPECT_EQ(copy.UserLayoutNum, 9);
    EXPECT_EQ(copy.HourType, 1);
    EXPECT_EQ(copy.UserHourDG, 6);

    const double start = record.SixzDate().InputDateTime();
    for (int i = 0; i < 200; ++i) {
        record.Rand();
        ASSERT_DOUBLE_EQ(record.SixzDate().InputDateTime(), start);
        for (int v : {record.UserTGGod, record.UserLayoutNum, record.UserFlowYearDG, record.UserHourDG}) {
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 12);
        }
        ASSERT_LT(record.UserDayFG, 60);
    }

    record.Init();
    EXPECT_EQ(record.UserTGGod, -1);
    EXPECT_EQ(record.UserLayoutNum, -1);
    record.UserHourDG = 5;
    record.Rand();
    EXPECT_EQ(record.UserHourDG, 5);
    EXPECT_EQ(record.UserTGGod, -1);
    const double moved = record.SixzDate().InputDateTime() - start;
    EXPECT_GE(moved, -500.01);
    EXPECT_LE(moved, 499.01);
}

} // namespace
