// The ring model of the compass: what fresh rings, sectors and cells hold,
// the ring turn kept modulo 360, the two index rules of the sector and cell
// lists, and which sector lies under a hit-test angle.
#include "controls/compass/VojCompassLayer.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Pins the state a ring, sector or cell has before any setter runs. Code that builds a compass and
// leaves a property alone relies on these values, so changing a default in a constructor alters
// such rings without any error.
TEST(CompassModel, FreshObjectsHoldTheirDocumentedValues)
{
    TCompassItem item;
    EXPECT_TRUE(item.Text().isEmpty());
    EXPECT_EQ(item.Color(), 0xFF000000u);
    EXPECT_EQ(item.ShowPos(), TShowPosition::Center);
    EXPECT_EQ(item.ShowIO(), TShowIO::ShowOut);
    EXPECT_EQ(item.ShowVH(), TShowVH::Horz);
    EXPECT_TRUE(item.ShowRotate());
    EXPECT_EQ(item.FontScale(), QPointF(1, 1));
    EXPECT_DOUBLE_EQ(item.TextOSize(), 0.6);
    // Colours carry their alpha in the top byte, so 0 is fully transparent and 0xFF000000 is
    // opaque black: by default the outline has a visible line but no visible fill.
    EXPECT_EQ(item.TextOFill().Color, 0u);
    EXPECT_EQ(item.TextOStroke().Color, 0xFF000000u);

    TCompassGrid grid;
    EXPECT_EQ(grid.GridV(), 1);
    EXPECT_FALSE(grid.Wrap());
    EXPECT_EQ(grid.Fill(), (TBrush{0, TBrushKind::Solid}));

    TCompassGridDivin divin;
    EXPECT_DOUBLE_EQ(divin.DivinSize(), 0.5);
    EXPECT_DOUBLE_EQ(divin.DivinLRAngle(), 3);
    EXPECT_DOUBLE_EQ(divin.DivinSpaceAngle(), 3);
    TCompassGridLS ls;
    EXPECT_DOUBLE_EQ(ls.LSDotSize(), 3);
    EXPECT_EQ(ls.LSDotFill().Color, 0xFF000000u);

    TCompassLayer layer;
    EXPECT_TRUE(layer.Show());
    EXPECT_TRUE(layer.DragShow());
    EXPECT_TRUE(layer.CanRotate());
    EXPECT_TRUE(layer.CanDrag());
    EXPECT_FALSE(layer.FocusShow());
    // Alpha 0x33 is 51 of 255, a yellow at one fifth opacity.
    EXPECT_EQ(layer.FocusFill().Color, 0x33FFFF00u);
    EXPECT_EQ(layer.Cursor(), crDefault);

    TCompassLayerDeg deg;
    EXPECT_EQ(deg.ShowIO(), TShowIO::ShowOut);
    EXPECT_EQ(deg.GridCount(), 0);
    EXPECT_DOUBLE_EQ(deg.DegLength10(), 0);
}

// Whole turns are dropped but the sign stays: 370 becomes 10, while -390 becomes -30 and not 330.
// Code reading AngleAdj must therefore expect values from above -360 to below 360, unlike the
// compass's own angle, which turns -30 into 330.
TEST(CompassModel, RingTurnIsKeptAsTheRemainderWithItsSign)
{
    struct Case
    {
        double Set, Stored;
    };
    const Case cases[] = {{370, 10}, {-30, -30}, {720, 0}, {-22.5, -22.5}, {359.5, 359.5}, {-390, -30}};
    for (const Case &c : cases) {
        TCompassLayer layer;
        layer.SetAngleAdj(c.Set);
        EXPECT_DOUBLE_EQ(layer.AngleAdj(), c.Stored) << c.Set;
    }
}

// Callers of the sector list have to check for null, whereas a bad index into a sector's cells
// raises std::out_of_range. Both ends are tried: the first index past the last element, and -1.
TEST(CompassModel, SectorListAnswersNullButCellListThrowsOutsideItsRange)
{
    TCompassLayer layer;
    for (int i = 0; i < 3; ++i)
        layer.Add(std::make_unique<TCompassGrid>());
    EXPECT_NE(layer.GetItem(2), nullptr);
    EXPECT_EQ(layer.GetItem(3), nullptr);
    EXPECT_EQ(layer.GetItem(-1), nullptr);

    TCompassGrid grid;
    grid.Add(std::make_unique<TCompassItem>());
    grid.Add(std::make_unique<TCompassItem>());
    EXPECT_NO_THROW(grid.GetItem(1));
    EXPECT_THROW(grid.GetItem(2), std::out_of_range);
    EXPECT_THROW(grid.GetItem(-1), std::out_of_range);
}

TEST(CompassModel, DeletingACellRemovesItFromTheSectorHoldingIt)
{
    TCompassLayer layer;
    for (int i = 0; i < 2; ++i) {
        auto grid = std::make_unique<TCompassGrid>();
        grid->Add(std::make_unique<TCompassItem>());
        grid->Add(std::make_unique<TCompassItem>());
        layer.Add(std::move(grid));
    }
    // The target sits in the second sector, so the ring has to search past the first one to find
    // it. Both pointers are taken before the deletion; afterwards only the kept one is used, to
    // show that the surviving cell is the same object moved up to index 0.
    TCompassItem *target = layer.GetItem(1)->GetItem(0);
    TCompassItem *kept = layer.GetItem(1)->GetItem(1);
    layer.DelItem(target);
    EXPECT_EQ(layer.GetItem(0)->ItemCount(), 2);
    ASSERT_EQ(layer.GetItem(1)->ItemCount(), 1);
    EXPECT_EQ(layer.GetItem(1)->GetItem(0), kept);
}

// The numbers 0 to 3 must survive the round trip through Create and Kind. An unknown number gives
// null instead of a fallback class, so the result needs a check before use.
TEST(CompassModel, FileKindNumbersCreateTheirClasses)
{
    for (int k = 0; k < 4; ++k) {
        auto grid = TCustomCompassGrid::Create(k);
        ASSERT_NE(grid, nullptr) << k;
        EXPECT_EQ(int(grid->Kind()), k);
    }
    EXPECT_EQ(TCustomCompassGrid::Create(4), nullptr);
    EXPECT_EQ(TCustomCompassGrid::Create(-1), nullptr);
    EXPECT_NE(dynamic_cast<TCompassLayerDeg *>(TCustomCompassLayer::Create(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<TCompassLayer *>(TCustomCompassLayer::Create(0).get()), nullptr);
    EXPECT_EQ(TCustomCompassLayer::Create(2), nullptr);
}

TEST(CompassModel, LoShuNumbersFollowTheDirections)
{
    // Indexed by direction 0 to 7. Directions four apart add up to 10, as in 1 + 9 and 8 + 2, and
    // 5 does not occur. Outside the range the answer is 0, which is no number of the square.
    const int expected[8] = {1, 8, 3, 4, 9, 2, 7, 6};
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(TCompassGridLS::LoShuNumber(d), expected[d]) << d;
    EXPECT_EQ(TCompassGridLS::LoShuNumber(8), 0);
    EXPECT_EQ(TCompassGridLS::LoShuNumber(-1), 0);
}

// A ring of sectors given as (start, end) pairs.
std::unique_ptr<TCompassLayer> RingOf(std::initializer_list<std::pair<double, double>> Spans, double AngleAdj)
{
    auto layer = std::make_unique<TCompassLayer>();
    layer->SetAngleAdj(AngleAdj);
    for (const auto &[start, end] : Spans) {
        auto grid = std::make_unique<TCompassGrid>();
        grid->SetDegStart(start);
        grid->SetDegEnd(end);
        layer->Add(std::move(grid));
    }
    return layer;
}

TEST(CompassModel, SectorUnderAnAngleExcludesBoundaries)
{
    struct Case
    {
        double AngleAdj, Click;
        int Index;
    };
    // Sectors 0-30 and 30-60 lie at 180-210 and 210-240 in the hit-test
    // frame, moved by the ring's turn (350-20 and 20-50 with a turn of 170,
    // across the top).
    const Case cases[] = {
        {0, 200, 0},     {0, 225, 1},     {0, 180, -1},    {0, 210, -1},       {0, 240, -1},  {0, 100, -1},
        {0, 180.001, 0}, {0, 239.999, 1}, {170, 355, 0},   {170, 5, 0},        {170, 20, -1}, {170, 25, 1},
        {170, 350, -1},  {170, 0, -1},    {-22.5, 170, 0}, {-22.5, 157.5, -1},
    };
    for (const Case &c : cases) {
        auto layer = RingOf({{0, 30}, {30, 60}}, c.AngleAdj);
        int index = 99;
        TCustomCompassGrid *grid = reinterpret_cast<TCustomCompassGrid *>(1);
        layer->InGrid(c.Click, 123, index, grid);
        EXPECT_EQ(index, c.Index) << c.AngleAdj << " " << c.Click;
        EXPECT_EQ(grid, c.Index < 0 ? nullptr : layer->GetItem(c.Index)) << c.AngleAdj << " " << c.Click;
    }
}

TEST(CompassModel, FirstOfOverlappingSectorsWins)
{
    auto layer = RingOf({{0, 90}, {10, 20}}, 0);
    int index = -1;
    TCustomCompassGrid *grid = nullptr;
    layer->InGrid(195, 0, index, grid);
    EXPECT_EQ(index, 0);
}

} // namespace
