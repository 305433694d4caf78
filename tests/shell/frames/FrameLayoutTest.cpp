// The frame layout record and its applier.
#include "shell/frames/VojFrameShowData.h"

#include "controls/style/VojStyleFontScale.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct LayoutCase
{
    TFrameShowType Type;
    QSize Frame;
    QSize Designed;
    float MarginScale;
    QSize StartPanel;
    QRect Expected;
};

class FrameLayoutTable : public ::testing::TestWithParam<LayoutCase>
{};

TEST_P(FrameLayoutTable, PlacesThePanel)
{
    const LayoutCase c = GetParam();
    QWidget frame;
    frame.resize(c.Frame);
    auto *panel = new QWidget(&frame);
    panel->setGeometry(QRect(QPoint(7, 9), c.StartPanel));
    SetPanelAlign(panel, FramePanelAlignCenter);
    TFrameShowData data = TFrameShowData::Create(c.Type, c.Designed.width(), c.Designed.height(), c.MarginScale);
    ApplyFrameLayout(&frame, panel, data);
    EXPECT_EQ(panel->geometry(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FrameLayoutTable,
    ::testing::Values(
        // RatioMax1, designed 320 x 480: no growth at the designed width.
        LayoutCase{TFrameShowType::RatioMax1, {320, 600}, {320, 480}, 0, {10, 10}, {0, 60, 320, 480}},
        // 800 x 600: f 2.5, g 1.45, 464 x 696 wanted, the fitted box 400 x 600.
        LayoutCase{TFrameShowType::RatioMax1, {800, 600}, {320, 480}, 0, {10, 10}, {200, 0, 400, 600}},
        // Exactly 1.2 times as wide: g stays 1, the box keeps the design.
        LayoutCase{TFrameShowType::RatioMax1, {384, 1000}, {320, 480}, 0, {10, 10}, {32, 260, 320, 480}},
        // Ratio fits the designed aspect whatever the size.
        LayoutCase{TFrameShowType::Ratio, {1000, 600}, {320, 480}, 0, {10, 10}, {300, 0, 400, 600}},
        // A designed size of 0 leaves the whole frame.
        LayoutCase{TFrameShowType::Ratio, {500, 300}, {0, 480}, 0, {10, 10}, {0, 0, 500, 300}},
        // Margin with scale 0 fills the frame exactly; 0.1 of 320 insets by 32.
        LayoutCase{TFrameShowType::Margin, {800, 600}, {320, 480}, 0, {10, 10}, {0, 0, 800, 600}},
        LayoutCase{TFrameShowType::Margin, {800, 600}, {320, 480}, 0.1f, {10, 10}, {32, 32, 736, 536}},
        // FixSize and None change nothing.
        LayoutCase{TFrameShowType::FixSize, {800, 600}, {320, 480}, 0, {300, 140}, {7, 9, 300, 140}},
        LayoutCase{TFrameShowType::None, {800, 600}, {320, 480}, 0, {300, 140}, {7, 9, 300, 140}}));

TEST(FrameLayout, RecordKeepsMarginToTheSmallerSide)
{
    TFrameShowData data = TFrameShowData::Create(TFrameShowType::Margin, 320, 480, 0.05f);
    EXPECT_FLOAT_EQ(data.Margin, 16);
    data.SetMargin(0.25f);
    EXPECT_FLOAT_EQ(data.MarginScale, 0.25f);
    EXPECT_FLOAT_EQ(data.Margin, 80);
}

TEST(FrameLayout, GrowthFollowsTheFontScale)
{
    struct Row
    {
        double F, FontScale, G;
    };
    for (const Row &r : {Row{1.0, 1.0, 1.0}, Row{1.2, 1.0, 1.0}, Row{2.0, 1.0, 1.36}, Row{2.5, 1.0, 1.45},
                         Row{2.0, 1.2, 1.0 + 2.0 * 0.3 * 1.8}}) {
        EXPECT_NEAR(RatioMax1Growth(r.F, r.FontScale), r.G, 1e-9) << r.F << " " << r.FontScale;
    }
}

TEST(FrameLayout, RatioMax1ReadsTheAppliedFontScale)
{
    QWidget frame;
    frame.resize(800, 2000);
    auto *panel = new QWidget(&frame);
    TFrameShowData data = TFrameShowData::Create(TFrameShowType::RatioMax1, 320, 480, 0);
    SetStyleFontScale(1.2f); // g = 1 + 2.5 * 0.54 = 2.35: 752 x 1128
    ApplyFrameLayout(&frame, panel, data);
    SetStyleFontScale(1.0f);
    EXPECT_EQ(panel->size(), QSize(752, 1128));
}

} // namespace
