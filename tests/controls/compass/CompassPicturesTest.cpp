// Pictures of compasses drawn through QPainter, for a person to look at:
// the built-in luopan of Lo Shu, trigram, 24-mountain and degree rings with
// guide lines and the cross hair, and a test plate of every shape and text
// mode. The checks only make sure that something was drawn where the rings
// are.
#include "../ControlsTestSupport.h"

#include "controls/compass/VojCompass.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

using namespace controlstest;

namespace {

const TStrokeBrush blackPen{TBrushKind::Solid, 0xFF000000, 1};
const TStrokeBrush clearPen{TBrushKind::Solid, 0, 1};

// Equal text sectors from 180, one cell each.
std::unique_ptr<TCompassLayer> TextRing(double Size, const QStringList &Labels, double FontSize, TShowPosition Pos,
                                        TShowVH VH, double AngleAdj)
{
    auto ring = std::make_unique<TCompassLayer>();
    ring->SetSize(Size);
    ring->SetAngleAdj(AngleAdj);
    ring->InStroke() = blackPen;
    ring->OutStroke() = clearPen;
    ring->LineStroke() = Size > 0 ? blackPen : clearPen;
    const double step = 360.0 / Labels.size();
    for (int i = 0; i < Labels.size(); ++i) {
        auto grid = std::make_unique<TCompassGrid>();
        grid->SetDegStart(180 + step * i);
        grid->SetDegEnd(180 + step * (i + 1));
        auto cell = std::make_unique<TCompassItem>();
        cell->SetText(Labels[i]);
        cell->Font().Size = FontSize;
        cell->SetShowPos(Pos);
        cell->SetShowVH(VH);
        grid->Add(std::move(cell));
        ring->Add(std::move(grid));
    }
    return ring;
}

// Any pixel on the circle of radius R around the picture's centre that is
// not the face colour.
bool DrawnOnCircle(const QImage &Image, double R, QRgb Face)
{
    const QPointF c(Image.width() / 2.0, Image.height() / 2.0);
    for (int a = 0; a < 360; ++a) {
        const QPointF p = c + R * QPointF(std::sin(a * M_PI / 180), -std::cos(a * M_PI / 180));
        if (Image.pixel(p.toPoint()) != Face)
            return true;
    }
    return false;
}

} // namespace

TEST(CompassPictures, LuopanWithGuideLinesAndCrossHair)
{
    InitGraphicsSettings();
    ScopedScreenScale scale(2);
    TVojCompass compass;
    compass.SetColor(0xFFF0E46C);
    compass.InitCompass_Seat24(true);
    ASSERT_EQ(compass.size(), QSize(490, 490));
    compass.SetAngle(20);
    compass.GuideLines()[0]->SetShow(true);
    compass.GuideLines()[0]->SetAngle(100);
    compass.GuideLines()[0]->SetArrowAdjPos(0.02);
    compass.GuideLines()[8]->SetShow(true);
    compass.GuideLines()[8]->SetAngle(15);
    compass.SetCrossArrowSize(12);
    compass.GetItem(1)->Selected = true;
    QImage picture(980, 980, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::white);
    compass.render(&picture);
    testpics::Save(picture, QStringLiteral("controls-compass-luopan"));
    // The rings' picture itself, unturned, at the screen's density.
    testpics::Save(compass.CompassImage, QStringLiteral("controls-compass-plate"));
    EXPECT_EQ(compass.CompassImage.size(), QSize(980, 980));
    for (double r : {90.0, 120.0, 160.0, 200.0})
        EXPECT_TRUE(DrawnOnCircle(compass.CompassImage, 2 * r, 0)) << r;
}

TEST(CompassPictures, ShapesAndTextModes)
{
    InitGraphicsSettings();
    ScopedScreenScale scale(2);
    TVojCompass compass;
    compass.SetCenterSize(60);
    compass.SetCenterMode(TCenterMode::TG0);
    compass.SetColor(0xFFFFFFFF);
    compass.SetBoardSize(10);
    compass.SetUseBitmap(false);
    // Every shape, in two rings of about 19 degrees a sector.
    for (int first : {0, 19}) {
        const int last = first == 0 ? 19 : ShapeTypeCount;
        auto shapes = std::make_unique<TCompassLayer>();
        shapes->SetSize(50);
        shapes->InStroke() = blackPen;
        shapes->OutStroke() = blackPen;
        shapes->LineStroke() = blackPen;
        const double step = 360.0 / (last - first);
        for (int i = first; i < last; ++i) {
            auto grid = std::make_unique<TCompassGridShape>();
            grid->SetDegStart(step * (i - first));
            grid->SetDegEnd(step * (i - first + 1));
            grid->SetBorderSpace(4);
            grid->SetShapeType(TShapeType(i));
            grid->SetShapeFill(TBrush{0xFFFF0000, TBrushKind::Solid});
            shapes->Add(std::move(grid));
        }
        compass.Add(std::move(shapes));
    }
    // Upright, turned inward and outward, and marked-up cells.
    auto texts =
        TextRing(50, {u"正北"_qs, u"東北"_qs, u"正東"_qs, u"東南"_qs}, 16, TShowPosition::Top, TShowVH::Horz, 0);
    texts->GetItem(0)->GetItem(0)->SetShowRotate(false);
    texts->GetItem(1)->GetItem(0)->SetShowIO(TShowIO::ShowOut);
    texts->GetItem(2)->GetItem(0)->SetText(u"<FONT COLOR=\"#0000FF\">正</FONT><B>東</B>"_qs);
    texts->GetItem(3)->GetItem(0)->SetShowTextO(true);
    texts->GetItem(3)->GetItem(0)->SetTextOFill(TBrush{0xFF80FF80, TBrushKind::Solid});
    for (int i = 0; i < 4; ++i) {
        auto second = std::make_unique<TCompassItem>();
        second->SetText(u"二行"_qs);
        second->Font().Size = 12;
        second->SetShowPos(TShowPosition::Bottom);
        second->SetShowIO(i % 2 ? TShowIO::ShowOut : TShowIO::ShowIn);
        texts->GetItem(i)->Add(std::move(second));
    }
    texts->GetItem(0)->SetGridV(2);
    compass.Add(std::move(texts));
    compass.UpdateCompass(true, -1, false);
    QImage picture(compass.size() * 2, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::white);
    compass.render(&picture);
    testpics::Save(picture, QStringLiteral("controls-compass-shapes"));
    for (double r : {85.0, 135.0, 185.0})
        EXPECT_TRUE(DrawnOnCircle(picture, 2 * r, QColor(Qt::white).rgb())) << r;
}

// The built-in luopan's own picture is saved by the builders' tests; here:
// every ring put something in the rendered plate, and every label is written.
TEST(CompassPictures, BuiltInLuopanDrawsEveryRingAndLabel)
{
    InitGraphicsSettings();
    ScopedScreenScale scale(2);
    TVojCompass compass;
    compass.InitCompass_Seat24(true);
    ASSERT_EQ(compass.size(), QSize(490, 490));
    // Lo Shu, trigrams, mountains, degrees.
    for (double r : {92.0, 120.0, 160.0, 200.0})
        EXPECT_TRUE(DrawnOnCircle(compass.CompassImage, 2 * r, 0)) << r;
    TRecordingCanvas canvas;
    compass.UpdateCompass(canvas, QRectF(0, 0, 490, 490), 0);
    const QStringList texts = canvas.Texts();
    EXPECT_TRUE(texts.contains(u"子"_qs));
    // The degree numbers are drawn character by character: "0", nine of two
    // digits and 26 of three.
    EXPECT_EQ(texts.size(), 24 + 1 + 9 * 2 + 26 * 3);
}
