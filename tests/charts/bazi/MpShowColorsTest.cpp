// Element colours by mode and the void-branch rings.
#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowColors.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojRecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

struct Colors : ::testing::Test
{
    TVojFate fate{nullptr, nullptr};
    TVojFateOp *op = nullptr;
    static constexpr TAlphaColor Default = 0xFF123456;

    void SetUp() override
    {
        ASSERT_TRUE(fate.VojFateOp);
        op = fate.VojFateOp.get();
        op->BgDayWonColor = {0xFF000001, 0xFF000002};
        op->BgSUSColor = {0xFF000010, 0xFF000011, 0xFF000012, 0xFF000013, 0xFF000014};
        op->FiveColor = {0xFF000020, 0xFF000021, 0xFF000022, 0xFF000023, 0xFF000024};
        op->FiveWonColor = {0xFF000030, 0xFF000031, 0xFF000032, 0xFF000033, 0xFF000034};
        fate.SUS = {3, 1, 0, 4, 2};          // use metal, joy fire, idle wood, foe water, avoid earth
        fate.FiveWonLevel = {4, 0, 1, 2, 3}; // wood strongest
        op->SyncFGColor = 1;
        op->SyncSUSFiveColor = 0;
    }
};

TEST_F(Colors, EachModeReadsItsTable)
{
    int helper = -1, drainer = -1;
    for (int star = 0; star < 10; ++star)
        (IsTenStarDrain(star) ? drainer : helper) = star;
    ASSERT_GE(helper, 0);
    ASSERT_GE(drainer, 0);
    struct Case
    {
        int Mode;
        int SyncSUS;
        int Five;
        int TenStar;
        TAlphaColor Color;
    };
    const Case cases[] = {
        {0, 0, 1, helper, 0xFF000001}, {0, 0, 1, drainer, 0xFF000002},
        {0, 0, 1, -1, Default},        {1, 0, 0, -1, 0xFF000012}, // wood is idle: third entry
        {1, 0, 3, -1, 0xFF000010},                                // metal is the use
        {1, 1, 3, -1, 0xFF000023},                                // the favour mode in element colours
        {2, 0, 4, -1, 0xFF000024},     {3, 0, 0, -1, 0xFF000034}, // wood's strength level 4
        {3, 0, 1, -1, 0xFF000030},     {7, 0, 1, 1, Default},
        {2, 0, 5, -1, Default}, // outside the element table
        {3, 0, -1, -1, Default},
    };
    for (const Case &c : cases) {
        op->ShowFGFontMode = c.Mode;
        op->SyncSUSFiveColor = c.SyncSUS;
        EXPECT_EQ(ElementColor(fate, c.Five, c.TenStar, false, Default), c.Color)
            << "mode " << c.Mode << " five " << c.Five << " star " << c.TenStar;
    }
}

TEST_F(Colors, WithoutPillarColouringTheSyncTestKeepsTheDefault)
{
    op->SyncFGColor = 0;
    for (int mode : {0, 1, 2, 3}) {
        op->ShowFGFontMode = mode;
        EXPECT_EQ(ElementColor(fate, 2, 1, true, Default), Default) << mode;
    }
    op->ShowFGFontMode = 2;
    TRecordingCanvas canvas;
    SetElementFill(fate, canvas, 2, 1);
    EXPECT_EQ(canvas.Fill().Color, 0xFF000022u) << "element fills follow the mode whatever the switch";
}

TEST_F(Colors, VoidBranchesGetRingsPurpleOutsideGreenInside)
{
    op->ShowSpaceDieBg = 1;
    fate.YearSpaceDie = 11; // 戌 and 亥 (0)
    fate.DaySpaceDie = 0;   // 亥 and 子
    struct Case
    {
        int Branch;
        QList<TAlphaColor> Rings;
    };
    const Case cases[] = {
        {0, {MpColor::Purple, MpColor::Green}}, {11, {MpColor::Purple}}, {1, {MpColor::Green}}, {5, {}}};
    for (const Case &c : cases) {
        TRecordingCanvas canvas;
        canvas.Stroke().Thickness = 2;
        DrawSpaceDieMark(fate, canvas, QRectF(0, 0, 100, 50), c.Branch);
        const QList<TCanvasOp> rings = canvas.OpsOf(TCanvasOpKind::DrawRect);
        ASSERT_EQ(rings.size(), c.Rings.size()) << c.Branch;
        for (qsizetype i = 0; i < rings.size(); ++i) {
            EXPECT_EQ(rings[i].Stroke.Color, c.Rings[i]);
            EXPECT_DOUBLE_EQ(rings[i].RadiusX, 0.2 * 46) << "radius of the first shrunk rectangle";
        }
        if (rings.size() == 2) {
            EXPECT_EQ(rings[0].Rect, QRectF(2, 2, 96, 46));
            EXPECT_EQ(rings[1].Rect, QRectF(5, 5, 90, 40));
        }
    }
    op->ShowSpaceDieBg = 0;
    TRecordingCanvas off;
    DrawSpaceDieMark(fate, off, QRectF(0, 0, 100, 50), 0);
    EXPECT_TRUE(off.Ops.isEmpty());
}

} // namespace
