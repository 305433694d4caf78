// The pillar dialog, the pillar row with its stem corrections and the
// four-pillar block of birth-data entry.
#include "PersonalFixture.h"

#include "screens/chart/FrmFG.h"
#include "screens/chart/FrmFG4s.h"
#include "screens/personal/FrmMyFGs.h"

#include "calendar/stems/VojFateFunc.h"
#include "engines/base/VojMyData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

class PillarPickersTest : public PersonalTest
{};

TEST_F(PillarPickersTest, DialogSelectsStemAndBranchOfTheValueAndKeepsTheirParity)
{
    TFGFrame frame;
    int closes = 0;
    frame.ShowFrame(
        "時", [&](QObject *) { ++closes; }, 2, 0, true);
    // 0 is 癸亥: stem index 0, branch index 0.
    EXPECT_EQ(frame.TGListView->currentItem()->text(), "癸");
    EXPECT_EQ(frame.DGListView->currentItem()->text(), "亥");
    frame.ShowFrame(
        "時", [&](QObject *) { ++closes; }, 2, 1, true);
    EXPECT_EQ(frame.TGListView->currentItem()->text(), "甲");
    EXPECT_EQ(frame.DGListView->currentItem()->text(), "子");
    EXPECT_FALSE(frame.FGFixToolBar->isHidden());

    // 乙 (yin) beside 子 (yang): the branch moves on to 丑.
    frame.TGListView->setCurrentRow(2);
    EXPECT_EQ(frame.DGListView->currentItem()->text(), "丑");
    // 寅 (yang) beside 乙: the stem moves on to 丙.
    frame.DGListView->setCurrentRow(3);
    EXPECT_EQ(frame.TGListView->currentItem()->text(), "丙");
    frame.OkButton->click();
    EXPECT_EQ(frame.ModalResult, mrOk);
    EXPECT_EQ(frame.FG, GetPillarNumber(3, 3));
    EXPECT_EQ(closes, 1);
}

TEST_F(PillarPickersTest, DialogKindsShowTheirListsAndAnswerTheirIndex)
{
    struct Case
    {
        int type;
        bool stems, branches;
        int answer;
    };
    const Case cases[] = {{0, true, false, 7}, {1, false, true, 5}, {2, true, true, GetPillarNumber(7, 5)}};
    for (const Case &c : cases) {
        TFGFrame frame;
        frame.ShowFrame(
            "", [](QObject *) {}, c.type, 0, false);
        EXPECT_EQ(!frame.TGListView->isHidden(), c.stems) << c.type;
        EXPECT_EQ(!frame.DGListView->isHidden(), c.branches) << c.type;
        EXPECT_TRUE(frame.FGFixToolBar->isHidden());
        frame.TGListView->setCurrentRow(7);
        frame.DGListView->setCurrentRow(5);
        frame.OkButton->click();
        EXPECT_EQ(frame.FG, c.answer) << c.type;
    }
    TFGFrame frame;
    frame.ShowFrame(
        "", [](QObject *) {}, 2, 13, false);
    frame.CancelButton->click();
    EXPECT_EQ(frame.ModalResult, mrCancel);
    EXPECT_EQ(frame.FG, 13);
}

TEST_F(PillarPickersTest, CorrectionFollowsTheFiveTigersAndFiveRatsRules)
{
    // Each row: pillar changed, its new value, expected month and hour pillars
    // (stem, branch) with the correction on, starting from 甲子 丙寅 甲子 甲子.
    struct Case
    {
        int pillar, stem, branch;
        int monthStem, monthBranch, hourStem, hourBranch;
    };
    const Case cases[] = {
        {0, 2, 2, 5, 3, 1, 1},   // year 乙丑: its 寅 month is 戊寅
        {0, 0, 0, 1, 3, 1, 1},   // year 癸亥: 甲寅
        {1, 1, 11, 1, 11, 1, 1}, // month 甲戌 of a 甲 year is already right
        {1, 3, 5, 5, 5, 1, 1},   // month 丙辰 of a 甲 year becomes 戊辰
        {2, 6, 6, 3, 3, 1, 1},   // day 己巳: the 子 hour is 甲子
        {2, 2, 2, 3, 3, 3, 1},   // day 乙丑: 丙子
        {2, 0, 0, 3, 3, 9, 1},   // day 癸亥: 壬子
        {3, 0, 0, 3, 3, 2, 0},   // day 甲, hour 亥: 乙亥, not 癸亥
    };
    for (const Case &c : cases) {
        TPillar4 pillars;
        pillars[0] = TPillar(1, 1);
        pillars[1] = TPillar(3, 3);
        pillars[2] = TPillar(1, 1);
        pillars[3] = TPillar(1, 1);
        TFG4sFrame row;
        row.SetPillars(pillars);
        int changes = 0;
        row.OnFGChange = [&](QObject *) { ++changes; };
        row.SetPillarValue(c.pillar, GetPillarNumber(c.stem, c.branch), true);
        EXPECT_EQ(pillars[1].TG(), c.monthStem) << c.pillar << ' ' << c.stem;
        EXPECT_EQ(pillars[1].DG(), c.monthBranch) << c.pillar << ' ' << c.stem;
        EXPECT_EQ(pillars[3].TG(), c.hourStem) << c.pillar << ' ' << c.stem;
        EXPECT_EQ(pillars[3].DG(), c.hourBranch) << c.pillar << ' ' << c.stem;
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(PillarPickersTest, RowTapOpensTheDialogAndItsAnswerChangesOnlyThatPillarWithoutCorrection)
{
    TPillar4 pillars;
    for (int i = 0; i < 4; ++i)
        pillars[i] = TPillar(1, 1);
    TFG4sFrame row(form.get());
    row.SetPillars(pillars);
    row.OpToForm();
    row.show();
    EXPECT_EQ(row.FGButton[0]->text(), "甲\n子");
    row.FGButton[2]->click();
    ASSERT_TRUE(row.FGFrame);
    EXPECT_TRUE(row.isHidden());
    EXPECT_EQ(row.FGFrame->CaptionLabel->text(), "日");
    row.FGFrame->FGFixChk->setChecked(false);
    row.FGFrame->TGListView->setCurrentRow(7); // 庚 beside 子: both yang
    row.FGFrame->DGListView->setCurrentRow(9); // 申
    row.FGFrame->OkButton->click();
    EXPECT_FALSE(row.isHidden());
    EXPECT_EQ(pillars[2].FG(), GetPillarNumber(7, 9));
    EXPECT_EQ(pillars[3].FG(), GetPillarNumber(1, 1)); // no correction asked
    EXPECT_EQ(row.FGButton[2]->text(), "庚\n申");
    WaitForRelease();
    EXPECT_FALSE(row.FGFrame->IsAttached());
}

TEST_F(PillarPickersTest, ShowVHArrangesTheRowAndIgnoresOtherValues)
{
    TFG4sFrame row;
    row.ShowVH(static_cast<int>(TShowVH::Vert));
    EXPECT_EQ(row.FGButton[0]->pos(), QPoint(50, 10));
    EXPECT_EQ(row.FGButton[3]->pos(), QPoint(50, 190));
    EXPECT_GT(row.FGButton[0]->width(), row.FGButton[0]->height());
    row.ShowVH(7);
    EXPECT_EQ(row.FGButton[0]->pos(), QPoint(50, 10));
    row.ShowVH(static_cast<int>(TShowVH::Horz));
    // The year stands at the right, the hour at the left.
    EXPECT_EQ(row.FGButton[0]->pos(), QPoint(225, 5));
    EXPECT_EQ(row.FGButton[3]->pos(), QPoint(15, 5));
    EXPECT_LT(row.FGButton[0]->width(), row.FGButton[0]->height());
}

TEST_F(PillarPickersTest, FourPillarBlockClampsTheStarPalaceMonthAndDayIntoTheRecord)
{
    struct Case
    {
        int month, day, wantMonth, wantDay;
    };
    const Case cases[] = {{0, 31, 1, 30}, {13, 0, 12, 1}, {5, 12, 5, 12}};
    for (const Case &c : cases) {
        TMyData data;
        data.MonthGv = c.month;
        data.DayGv = c.day;
        TMyFGsFrame block;
        block.SetMyData(&data);
        block.OpToForm();
        EXPECT_EQ(data.MonthGv, c.wantMonth) << c.month;
        EXPECT_EQ(data.DayGv, c.wantDay) << c.day;
        EXPECT_EQ(block.MonthGvCB->currentIndex(), c.wantMonth - 1);
        EXPECT_EQ(block.DayGvCB->currentIndex(), c.wantDay - 1);
    }
    TMyData data;
    TMyFGsFrame block;
    block.SetMyData(&data);
    block.OpToForm();
    EXPECT_EQ(block.MonthGvCB->count(), 12);
    EXPECT_EQ(block.DayGvCB->count(), 30);
    EXPECT_EQ(block.MonthGvCB->itemText(0), "1月");
    block.MonthGvCB->setCurrentIndex(7);
    block.DayGvCB->setCurrentIndex(29);
    EXPECT_EQ(data.MonthGv, 8);
    EXPECT_EQ(data.DayGv, 30);
    // The row edits the record's own pillars.
    block.FG4sFrame->SetPillarValue(0, GetPillarNumber(5, 7), false);
    EXPECT_EQ(data.MyP4[0].FG(), GetPillarNumber(5, 7));
}

} // namespace
