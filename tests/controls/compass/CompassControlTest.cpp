// The compass control's state: start values, the setters' rules, the nine
// guide lines, copying settings, and the ring list (adding, inserting,
// finding, stacked groups, selection, removal, recolouring).
#include "controls/compass/VojCompass.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

std::unique_ptr<TCompassLayer> Ring(double Size, const QString &Name = QString())
{
    auto layer = std::make_unique<TCompassLayer>();
    layer->SetSize(Size);
    layer->SetLayerName(Name);
    return layer;
}

// A compass whose rings have the given sizes, named "r0", "r1", ...
void AddRings(TVojCompass &C, std::initializer_list<double> Sizes)
{
    for (double s : Sizes)
        C.Add(Ring(s, QStringLiteral("r%1").arg(C.LayerCount())));
}

TEST(CompassControl, StartsWithItsDocumentedSettingsAndNoRings)
{
    TVojCompass c;
    EXPECT_EQ(c.LayerCount(), 0);
    EXPECT_EQ(c.LayerShowAll, -1);
    EXPECT_EQ(c.size(), QSize(360, 360));
    EXPECT_EQ(c.CompassName(), QStringLiteral("Compass"));
    EXPECT_TRUE(c.UseBitmap());
    EXPECT_DOUBLE_EQ(c.CenterSize(), 100);
    EXPECT_DOUBLE_EQ(c.OutLayerSize(), 5);
    EXPECT_DOUBLE_EQ(c.BoardSize(), 50);
    EXPECT_EQ(c.BoardColor(), 0xFFC80000u);
    EXPECT_EQ(c.Color(), 0u);
    EXPECT_TRUE(c.ShowCross());
    EXPECT_EQ(c.CenterMode(), TCenterMode::None);
    EXPECT_EQ(c.CenterPointStroke().Thickness, 5);
    EXPECT_EQ(c.CenterStitchStroke().Color, 0xFFFF0000u);
    EXPECT_EQ(c.CenterStitchDotStroke().Thickness, 5);
    EXPECT_DOUBLE_EQ(c.CenterStitchDotAdj(), 20);
    EXPECT_EQ(c.CrossStroke().Color, 0x99FF0000u);
    EXPECT_EQ(c.SelectStroke().Thickness, 7);
    EXPECT_DOUBLE_EQ(c.ArrowSize(), 30);
    EXPECT_TRUE(c.GuideVisible());
    EXPECT_EQ(c.CompassDragType, TCompassDragType::Compass);
}

TEST(CompassControl, NineGuideLinesTheLastBeingTheNeedle)
{
    TVojCompass c;
    ASSERT_EQ(c.GuideLines().Count(), 9);
    const TAlphaColor colors[9] = {0xB2FF0000, 0xB20000FF, 0xB2008000, 0xB2800080, 0xB28B0000,
                                   0xB2D2691E, 0xB2FF1493, 0xB2000000, 0xB2FF0000};
    for (int i = 0; i < 9; ++i) {
        const TGuideLineItem &line = *c.GuideLines()[i];
        EXPECT_EQ(line.Stroke().Color, colors[i]) << i;
        EXPECT_EQ(line.Stroke().Thickness, 3) << i;
        EXPECT_FALSE(line.Show()) << i;
        EXPECT_EQ(line.GuideLineType, i == 8 ? TGuideLineType::Needle : TGuideLineType::Normal) << i;
        EXPECT_EQ(line.Stroke().Dash, i == 8 ? TStrokeDash::Solid : TStrokeDash::Dot) << i;
        EXPECT_EQ(line.GuideLineArrowType, TGuideLineArrowType::OutSide) << i;
    }
    // A custom dash leaves the lines' own dashes; the needle stays solid.
    c.GuideLines()[2]->Stroke().Dash = TStrokeDash::DashDot;
    c.GuideLines()[2]->SetShow(true);
    c.InitGuideLine(false, TStrokeDash::Custom);
    EXPECT_EQ(c.GuideLines()[2]->Stroke().Dash, TStrokeDash::DashDot);
    EXPECT_TRUE(c.GuideLines()[2]->Show());
    c.InitGuideLine(false, TStrokeDash::Dash);
    EXPECT_EQ(c.GuideLines()[2]->Stroke().Dash, TStrokeDash::Dash);
    EXPECT_EQ(c.GuideLines()[8]->Stroke().Dash, TStrokeDash::Solid);
    EXPECT_EQ(c.GuideLines().Count(), 9);
}

TEST(CompassControl, SettersKeepValuesInTheirRanges)
{
    using Setter = void (TVojCompass::*)(double);
    using Getter = double (TVojCompass::*)() const;
    struct Case
    {
        const char *What;
        Setter Set;
        Getter Get;
        double In, Stored;
    };
    const Case cases[] = {
        {"Angle", &TVojCompass::SetAngle, &TVojCompass::Angle, -30, 330},
        {"Angle", &TVojCompass::SetAngle, &TVojCompass::Angle, 725, 5},
        {"Angle", &TVojCompass::SetAngle, &TVojCompass::Angle, 360, 0},
        {"CrossAngle", &TVojCompass::SetCrossAngle, &TVojCompass::CrossAngle, -90, 270},
        {"CrossAngle", &TVojCompass::SetCrossAngle, &TVojCompass::CrossAngle, 450, 90},
        {"CenterSize", &TVojCompass::SetCenterSize, &TVojCompass::CenterSize, -5, 0},
        {"CenterSize", &TVojCompass::SetCenterSize, &TVojCompass::CenterSize, 80, 80},
        {"LayerOpacity", &TVojCompass::SetLayerOpacity, &TVojCompass::LayerOpacity, 1.5, 1},
        {"LayerOpacity", &TVojCompass::SetLayerOpacity, &TVojCompass::LayerOpacity, -1, 0},
        {"LayerOpacity", &TVojCompass::SetLayerOpacity, &TVojCompass::LayerOpacity, 0.25, 0.25},
        {"BackgroundOpacity", &TVojCompass::SetBackgroundOpacity, &TVojCompass::BackgroundOpacity, 2, 1},
        {"BackgroundOpacity", &TVojCompass::SetBackgroundOpacity, &TVojCompass::BackgroundOpacity, -0.5, 0},
    };
    for (const Case &c : cases) {
        TVojCompass compass;
        (compass.*c.Set)(c.In);
        EXPECT_DOUBLE_EQ((compass.*c.Get)(), c.Stored) << c.What << " " << c.In;
    }
    TVojCompass animated;
    animated.NowRotateAnimation = true;
    animated.SetAngle(725);
    EXPECT_DOUBLE_EQ(animated.Angle(), 725);
}

TEST(CompassControl, AssignCopiesSettingsButNotRingsOrSelectionStroke)
{
    TVojCompass source, dest;
    source.SetCompassName(QStringLiteral("Mine"));
    source.SetAngle(42);
    source.SetBoardSize(12);
    source.SetCenterMode(TCenterMode::TG1);
    source.SetSelectStroke(TStrokeBrush{TBrushKind::Solid, 0xFF00FF00, 2});
    source.SetLayerOpacity(0.5);
    source.GuideLines()[3]->SetAngle(77);
    source.GuideLines()[3]->SetShow(true);
    AddRings(source, {20, 30});
    dest.Assign(source);
    EXPECT_EQ(dest.CompassName(), QStringLiteral("Mine"));
    EXPECT_DOUBLE_EQ(dest.Angle(), 42);
    EXPECT_DOUBLE_EQ(dest.BoardSize(), 12);
    EXPECT_EQ(dest.CenterMode(), TCenterMode::TG1);
    EXPECT_DOUBLE_EQ(dest.GuideLines()[3]->Angle(), 77);
    EXPECT_TRUE(dest.GuideLines()[3]->Show());
    EXPECT_EQ(dest.GuideLines().Count(), 9);
    EXPECT_EQ(dest.LayerCount(), 0);
    EXPECT_EQ(dest.SelectStroke().Thickness, 7);
    EXPECT_DOUBLE_EQ(dest.LayerOpacity(), 1);
}

TEST(CompassControl, RingListIndexRules)
{
    TVojCompass c;
    AddRings(c, {20, 30});
    c.Insert(0, Ring(5, QStringLiteral("front")));
    c.Insert(3, Ring(5, QStringLiteral("back")));
    EXPECT_EQ(c.GetItem(0)->LayerName(), QStringLiteral("front"));
    EXPECT_EQ(c.GetItem(3)->LayerName(), QStringLiteral("back"));
    EXPECT_THROW(c.GetItem(4), std::out_of_range);
    EXPECT_THROW(c.ClearLayer(4), std::out_of_range);
    EXPECT_THROW(c.Insert(6, Ring(1)), std::out_of_range);
    EXPECT_EQ(c.GetItemByName(QStringLiteral("r1")), c.GetItem(2));
    EXPECT_EQ(c.GetItemByName(QStringLiteral("R1")), nullptr);
    c.ClearLayer(1);
    EXPECT_EQ(c.LayerCount(), 3);
    EXPECT_EQ(c.GetItemByName(QStringLiteral("r0")), nullptr);
}

TEST(CompassControl, RemovingARingForgetsThePointersRestingOnIt)
{
    TVojCompass c;
    AddRings(c, {20, 30});
    c.MouseDownLayer = c.GetItem(1);
    c.MouseMoveLayer = c.GetItem(1);
    c.DelLayer(c.GetItem(1));
    EXPECT_EQ(c.LayerCount(), 1);
    EXPECT_EQ(c.MouseDownLayer, nullptr);
    EXPECT_EQ(c.MouseMoveLayer, nullptr);
    TCompassLayer stranger;
    c.DelLayer(&stranger);
    EXPECT_EQ(c.LayerCount(), 1);
}

TEST(CompassControl, StackedGroupOfARing)
{
    struct Case
    {
        std::vector<double> Sizes;
        int Ring, A, B;
    };
    const Case cases[] = {
        {{20, 0}, 1, 0, 1}, // a ring of size 0 lies on the ring before it
        {{20, 0}, 0, 0, 1},        {{20, 0, 0, 30}, 2, 0, 2},
        {{20, 0, 0, 30}, 3, 3, 3}, {{0, 0, 30}, 1, -1, 1}, // nothing of positive size before it
        {{20, 30}, 0, 0, 0},       {{20, 0, 0}, 0, 0, 2},  // the group runs to the last ring
    };
    for (const Case &k : cases) {
        TVojCompass c;
        for (double s : k.Sizes)
            c.Add(Ring(s));
        int a = 99, b = 99;
        c.GetLayerAB(c.GetItem(k.Ring), a, b);
        EXPECT_EQ(a, k.A) << k.Ring;
        EXPECT_EQ(b, k.B) << k.Ring;
    }
    TVojCompass c;
    int a = 0, b = 0;
    c.GetLayerAB(nullptr, a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
}

TEST(CompassControl, SelectingAGroupAndDeletingTheFirstSelectedRing)
{
    TVojCompass c;
    AddRings(c, {20, 0, 30, 0});
    c.SelLayer(c.GetItem(1));
    EXPECT_TRUE(c.GetItem(0)->Selected);
    EXPECT_TRUE(c.GetItem(1)->Selected);
    EXPECT_FALSE(c.GetItem(2)->Selected);
    c.DelSel();
    ASSERT_EQ(c.LayerCount(), 3);
    EXPECT_EQ(c.GetItem(0)->LayerName(), QStringLiteral("r1"));
    c.UnSelectAll();
    EXPECT_FALSE(c.GetItem(0)->Selected);
}

TEST(CompassControl, GridOpacityChangesOnlyVisibleFillsOfRingsInTheLayout)
{
    TVojCompass c;
    auto layer = Ring(20);
    auto opaque = std::make_unique<TCompassGrid>();
    opaque->SetFill(TBrush{0xFF123456, TBrushKind::Solid});
    auto clear = std::make_unique<TCompassGrid>();
    clear->SetFill(TBrush{0x00FFFFFF, TBrushKind::Solid});
    TCustomCompassGrid *o = opaque.get(), *t = clear.get();
    layer->Add(std::move(opaque));
    layer->Add(std::move(clear));
    c.Add(std::move(layer));
    c.InitRadius();
    c.SetGridOpacity(0.5);
    EXPECT_EQ(o->Fill().Color, 0x80123456u);
    EXPECT_EQ(t->Fill().Color, 0x00FFFFFFu);
}

TEST(CompassControl, SimpleColoursRecolourRingsAndTexts)
{
    TVojCompass c;
    auto deg = std::make_unique<TCompassLayerDeg>();
    deg->SetSize(30);
    deg->Stroke05().Color = 0xFF111111;
    deg->OutStroke().Color = 0;
    TCompassLayerDeg *d = deg.get();
    auto ring = Ring(20);
    ring->LineStroke().Color = 0;
    auto ls = std::make_unique<TCompassGridLS>();
    auto text = std::make_unique<TCompassGrid>();
    text->Add(std::make_unique<TCompassItem>());
    TCompassGridLS *l = ls.get();
    TCompassItem *item = text->GetItem(0);
    ring->Add(std::move(ls));
    ring->Add(std::move(text));
    TCustomCompassLayer *r = ring.get();
    c.Add(std::move(ring));
    c.Add(std::move(deg));

    c.SetSimpleLineColor(0xFF0000FF);
    EXPECT_EQ(r->InStroke().Color, 0xFF0000FFu);
    EXPECT_EQ(r->LineStroke().Color, 0u); // a transparent line stays transparent
    EXPECT_EQ(l->LSDotFill().Color, 0xFF0000FFu);
    EXPECT_EQ(l->LSLLineStroke().Color, 0xFF0000FFu);
    EXPECT_EQ(d->Stroke10().Color, 0xFF0000FFu);
    EXPECT_EQ(d->Stroke05().Color, 0xFF111111u); // half-degree ticks keep theirs
    EXPECT_EQ(d->OutStroke().Color, 0u);
    c.SetSimpleFontColor(0xFF00FF00);
    EXPECT_EQ(item->Color(), 0xFF00FF00u);
}

} // namespace
