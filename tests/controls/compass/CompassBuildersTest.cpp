// The ring builders: where a new ring is placed, how labels become cells
// and sectors, the sample rings' settings, colour texts that cannot be
// read, and the built-in 24-mountain luopan with its radii.
#include "../ControlsTestSupport.h"
#include "controls/compass/VojCompass.h"
#include "foundation/graphics/VojColorText.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

using namespace controlstest;

namespace {

TCompassTextArgs Labels(const QStringList &Texts)
{
    TCompassTextArgs text;
    text.Text1 = Texts;
    for (int i = 0; i < Texts.size(); ++i) {
        text.Font1 << QString();
        text.Color1 << QString();
        text.BackColor1 << QString();
    }
    return text;
}

TCompassRingArgs Named(const QString &Name, int Index = -1)
{
    TCompassRingArgs ring;
    ring.LayerName1 = Name;
    ring.Index1 = Index;
    ring.Size1 = 10;
    return ring;
}

QStringList SectorTexts(const TCustomCompassLayer &Layer)
{
    QStringList texts;
    for (int i = 0; i < Layer.GridCount(); ++i)
        texts << (Layer.GetItem(i)->ItemCount() ? Layer.GetItem(i)->GetItem(0)->Text() : QString());
    return texts;
}

TEST(CompassBuilders, NewRingsAreAppendedOrInsertedByIndex)
{
    TVojCompass c;
    for (const char *name : {"a", "b", "c"})
        c.AddLayer(nullptr, Named(QString::fromLatin1(name)), Labels({QStringLiteral("x")}));
    c.AddLayer(nullptr, Named(QStringLiteral("appended"), 5), Labels({QStringLiteral("x")}));
    c.AddLayer(nullptr, Named(QStringLiteral("front"), 0), Labels({QStringLiteral("x")}));
    c.AddLayer(nullptr, Named(QStringLiteral("third"), 2), Labels({QStringLiteral("x")}));
    QStringList names;
    for (const auto &layer : c.Layers())
        names << layer->LayerName();
    EXPECT_EQ(names, QStringList({"front", "a", "third", "b", "c", "appended"}));
}

TEST(CompassBuilders, NoLabelsNoRing)
{
    TVojCompass c;
    EXPECT_EQ(c.AddLayer(nullptr, Named(QStringLiteral("a")), Labels({})), nullptr);
    auto own = std::make_unique<TCompassLayer>();
    own->Add(std::make_unique<TCompassGrid>());
    TCompassLayer *given = own.get();
    c.Add(std::move(own));
    EXPECT_EQ(c.AddLayer(given, Named(QStringLiteral("a")), Labels({})), nullptr);
    EXPECT_EQ(c.LayerCount(), 1);
    EXPECT_EQ(given->GetItem(0)->ItemCount(), 0);
}

TEST(CompassBuilders, LabelsBecomeEqualSectorsFromTheBottom)
{
    TVojCompass c;
    TCompassLayer *layer =
        c.AddLayer(nullptr, Named(QStringLiteral("r")),
                   Labels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    ASSERT_EQ(layer->GridCount(), 4);
    const double spans[4][2] = {{180, 270}, {270, 360}, {360, 450}, {450, 540}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(layer->GetItem(i)->DegStart(), spans[i][0]) << i;
        EXPECT_DOUBLE_EQ(layer->GetItem(i)->DegEnd(), spans[i][1]) << i;
    }
    EXPECT_EQ(SectorTexts(*layer), QStringList({"A", "B", "C", "D"}));
}

TEST(CompassBuilders, CommaPartsBecomeCellsAndNinePartsFillTheAnchors)
{
    struct Case
    {
        TShowIO IO;
        TShowPosition First, Last;
    };
    const Case cases[] = {{TShowIO::ShowIn, TShowPosition::LeftTop, TShowPosition::RightBottom},
                          {TShowIO::ShowOut, TShowPosition::RightBottom, TShowPosition::LeftTop}};
    for (const Case &k : cases) {
        TVojCompass c;
        TCompassTextArgs text = Labels({QStringLiteral("甲,乙"), QStringLiteral("1,2,3,4,5,6,7,8,9")});
        text.ShowIO1 = k.IO;
        text.ShowPos1 = TShowPosition::Top;
        TCompassLayer *layer = c.AddLayer(nullptr, Named(QStringLiteral("r")), text);
        const TCustomCompassGrid &two = *layer->GetItem(0);
        ASSERT_EQ(two.ItemCount(), 2);
        EXPECT_EQ(two.GetItem(1)->Text(), QStringLiteral("乙"));
        EXPECT_EQ(two.GetItem(1)->ShowPos(), TShowPosition::Top);
        const TCustomCompassGrid &nine = *layer->GetItem(1);
        ASSERT_EQ(nine.ItemCount(), 9);
        EXPECT_EQ(nine.GetItem(0)->ShowPos(), k.First);
        EXPECT_EQ(nine.GetItem(8)->ShowPos(), k.Last);
        EXPECT_EQ(nine.GetItem(4)->ShowPos(), TShowPosition::Center);
    }
}

TEST(CompassBuilders, AGivenRingKeepsItsSettingsAndTakesTheLabels)
{
    TVojCompass c;
    TCompassLayer *first =
        c.AddLayer(nullptr, Named(QStringLiteral("mine")), Labels({QStringLiteral("A"), QStringLiteral("B")}));
    // More labels than sectors: the extra ones have nowhere to go.
    TCompassLayer *again = c.AddLayer(first, Named(QStringLiteral("other")),
                                      Labels({QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")}));
    EXPECT_EQ(again, first);
    EXPECT_EQ(c.LayerCount(), 1);
    EXPECT_EQ(first->LayerName(), QStringLiteral("mine"));
    EXPECT_EQ(first->GetItem(0)->ItemCount(), 2);
    EXPECT_EQ(first->GetItem(1)->GetItem(1)->Text(), QStringLiteral("D"));
}

TEST(CompassBuilders, UnreadableColoursAddNoRingExceptForShapes)
{
    TVojCompass c;
    TCompassTextArgs text = Labels({QStringLiteral("A")});
    text.Color1[0] = QStringLiteral("NoSuchColour");
    EXPECT_THROW(c.AddLayer(nullptr, Named(QStringLiteral("r")), text), EColorConvertError);
    EXPECT_EQ(c.LayerCount(), 0);
    EXPECT_THROW(c.AddLayerLS(Named(QStringLiteral("ls")), 5, 1, 1, 0xFF000000, QStringList(8, QStringLiteral("Bad"))),
                 EColorConvertError);
    EXPECT_EQ(c.LayerCount(), 0);

    TCompassLayer *shapes = c.AddLayerShape(Named(QStringLiteral("s")), {19, 99}, {QStringLiteral("Bad")},
                                            {QStringLiteral("Blue")}, {QStringLiteral("Bad"), QStringLiteral("Red")},
                                            {}, {}, QMarginsF(1, 2, 3, 4), 0, 0);
    ASSERT_EQ(shapes->GridCount(), 2);
    auto *first = static_cast<TCompassGridShape *>(shapes->GetItem(0));
    auto *second = static_cast<TCompassGridShape *>(shapes->GetItem(1));
    EXPECT_EQ(first->ShapeType(), TShapeType::Circle);
    EXPECT_EQ(first->ShapeStroke().Color, 0xFF000000u);
    EXPECT_EQ(first->ShapeFill().Color, 0xFF0000FFu);
    EXPECT_EQ(first->Fill().Color, 0xFFFFFFFFu);
    EXPECT_EQ(first->Padding(), QMarginsF(1, 2, 3, 4));
    EXPECT_EQ(second->Fill().Color, 0xFFFF0000u);
    EXPECT_EQ(second->ShapeType(), TShapeType::None);  // no figure of that number
    EXPECT_EQ(second->ShapeFill().Color, 0xFF000000u); // the list gave no colour
}

TEST(CompassBuilders, DefinitionTextsMakeTextRings)
{
    TVojCompass c;
    EXPECT_EQ(c.AddSampleStrAry(nullptr, -1, QString(), -1, {}, QStringLiteral("X,7.5"), QString(), QString(),
                                TShowPosition::Center, TShowVH::Vert, 0, 0, 0xFF000000, 0xFF000000),
              nullptr);
    EXPECT_EQ(c.LayerCount(), 0);
    TCompassLayer *ring = c.AddSampleStrAry(nullptr, -1, QString(), -1, {}, QStringLiteral("X,7.5,A,B"), QString(),
                                            QString(), TShowPosition::Center, TShowVH::Vert, 0, 0, 0xFF000000,
                                            0xFF000000);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->LayerName(), QStringLiteral("X"));
    EXPECT_EQ(ring->LayerDoc(), QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(ring->AngleAdj(), 7.5);
    EXPECT_DOUBLE_EQ(ring->Size(), 50);
    ASSERT_EQ(ring->GridCount(), 2);
    EXPECT_DOUBLE_EQ(ring->GetItem(0)->DegEnd() - ring->GetItem(0)->DegStart(), 180);
    EXPECT_DOUBLE_EQ(ring->GetItem(0)->GetItem(0)->Font().Size, 30);
}

TEST(CompassBuilders, LabelColoursAndFillsBeyondTheirListsTakeTheDefaults)
{
    TVojCompass c;
    c.SetSimpleFontColor(0xFF224466);
    QString def = QStringLiteral("r,0");
    for (int i = 0; i < 24; ++i)
        def += QStringLiteral(",%1").arg(i);
    TCompassLayer *ring = c.AddSampleStrAry(nullptr, 40, QStringLiteral("Serif"), 12, TFontStyle::Bold, def,
                                            QStringLiteral("Red,#800000FF,Lime"), QStringLiteral("Yellow"),
                                            TShowPosition::Top, TShowVH::Horz, 0, 0, 0xFF000000, 0xFF000000);
    ASSERT_EQ(ring->GridCount(), 24);
    const TAlphaColor expected[4] = {0xFFFF0000, 0x800000FF, 0xFF00FF00, 0xFF224466};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ring->GetItem(i)->GetItem(0)->Color(), expected[i]) << i;
    EXPECT_EQ(ring->GetItem(23)->GetItem(0)->Color(), 0xFF224466u);
    EXPECT_EQ(ring->GetItem(0)->Fill().Color, 0xFFFFFF00u);
    EXPECT_EQ(ring->GetItem(1)->Fill().Color, 0u);
    EXPECT_EQ(ring->GetItem(5)->GetItem(0)->Font(), (TCanvasFont{QStringLiteral("Serif"), 12, TFontStyle::Bold}));
}

TEST(CompassBuilders, DegreeScaleAndItsNumbers)
{
    struct Case
    {
        double Size;
        TShowIO IO;
        bool OutLine;
        double S;
        TShowPosition Labels;
        TAlphaColor Out;
    };
    const Case cases[] = {
        {-1, TShowIO::ShowIn, true, 32, TShowPosition::Top, 0},
        {35, TShowIO::ShowOut, true, 35, TShowPosition::Bottom, 0xFF000000},
        {35, TShowIO::ShowOut, false, 35, TShowPosition::Bottom, 0},
    };
    for (const Case &k : cases) {
        TVojCompass c;
        c.AddSampleDegree(k.Size, k.IO, k.OutLine);
        ASSERT_EQ(c.LayerCount(), 2);
        auto *deg = dynamic_cast<TCompassLayerDeg *>(c.GetItem(0));
        ASSERT_NE(deg, nullptr);
        EXPECT_EQ(deg->LayerName(), QStringLiteral("刻度"));
        EXPECT_DOUBLE_EQ(deg->Size(), k.S);
        EXPECT_EQ(deg->ShowIO(), k.IO);
        EXPECT_EQ(deg->OutStroke().Color, k.Out);
        const float l10 = 0.45f * float(k.S), l5 = 0.75f * l10;
        EXPECT_DOUBLE_EQ(deg->DegLength10(), l10);
        EXPECT_DOUBLE_EQ(deg->DegLength5(), l5);
        EXPECT_DOUBLE_EQ(deg->DegLength1(), double(0.7f * l5));
        EXPECT_DOUBLE_EQ(deg->DegLength05(), double(l5 / 2));
        EXPECT_DOUBLE_EQ(deg->DegLengthAdd(), k.S);
        EXPECT_EQ(deg->Stroke05().Color, 0u);
        EXPECT_EQ(deg->Stroke10().Color, 0xFF000000u);

        const TCustomCompassLayer &numbers = *c.GetItem(1);
        EXPECT_EQ(numbers.LayerName(), QStringLiteral("度數"));
        EXPECT_DOUBLE_EQ(numbers.Size(), 0);
        EXPECT_DOUBLE_EQ(numbers.AngleAdj(), -5);
        ASSERT_EQ(numbers.GridCount(), 36);
        const TCompassItem &label = *numbers.GetItem(35)->GetItem(0);
        EXPECT_EQ(label.Text(), QStringLiteral("350"));
        EXPECT_EQ(label.ShowPos(), k.Labels);
        EXPECT_DOUBLE_EQ(label.Font().Size, 0.55 * k.S);
        EXPECT_EQ(label.ShowVH(), TShowVH::Horz);
    }
}

TEST(CompassBuilders, TrigramAndLoShuRingsFollowTheDirections)
{
    TVojCompass c;
    TCompassLayer *early = c.AddSampleDivin(-1, 0, 3, 1, 5, 3);
    TCompassLayer *later = c.AddSampleDivin(-1, 1, 3, 1, 5, 3);
    c.AddSampleLS(-1);
    const int earlyOrder[8] = {0, 4, 3, 2, 1, 5, 6, 7}, laterOrder[8] = {6, 7, 4, 5, 3, 0, 2, 1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(static_cast<TCompassGridDivin *>(early->GetItem(i))->Divin(), earlyOrder[i]) << i;
        EXPECT_EQ(static_cast<TCompassGridDivin *>(later->GetItem(i))->Divin(), laterOrder[i]) << i;
        EXPECT_DOUBLE_EQ(early->GetItem(i)->DegStart(), 157.5 + 45 * i);
        EXPECT_EQ(static_cast<TCompassGridLS *>(c.GetItem(2)->GetItem(i))->LS(), i);
    }
    EXPECT_DOUBLE_EQ(early->Size(), 30);
    EXPECT_EQ(early->LayerType(), TCompassLayerType::Divin);
    EXPECT_DOUBLE_EQ(static_cast<TCompassGridDivin *>(early->GetItem(0))->DivinSize(), 5);
    EXPECT_EQ(static_cast<TCompassGridDivin *>(early->GetItem(0))->DivinStroke().Kind, TBrushKind::None);
    EXPECT_DOUBLE_EQ(c.GetItem(2)->Size(), 20);
    EXPECT_EQ(c.GetItem(2)->LayerName(), QStringLiteral("洛書"));
}

TEST(CompassBuilders, BuiltInLuopan)
{
    ScopedScreenScale scale(1);
    TVojCompass c;
    c.InitCompass_Seat24(false);
    ASSERT_EQ(c.LayerCount(), 5);
    EXPECT_TRUE(c.CompassImage.isNull());
    EXPECT_EQ(c.CenterMode(), TCenterMode::Stitch);
    const TCustomCompassLayer &mountains = *c.GetItem(2);
    EXPECT_EQ(mountains.LayerName(), QStringLiteral("正針二十四山(地盤)"));
    EXPECT_DOUBLE_EQ(mountains.AngleAdj(), -22.5);
    EXPECT_EQ(SectorTexts(mountains).join(QString()),
              QStringLiteral("壬子癸丑艮寅甲卯乙辰巽巳丙午丁未坤申庚酉辛戌乾亥"));
    EXPECT_EQ(mountains.GetItem(0)->Fill().Color, 0xFFFFFF00u);
    EXPECT_EQ(mountains.GetItem(1)->Fill().Color, 0u);
    EXPECT_EQ(mountains.GetItem(0)->GetItem(0)->ShowVH(), TShowVH::Vert);

    c.UpdateCompass(true, -1, false);
    const double radii[5][2] = {{80, 105}, {105, 135}, {135, 185}, {185, 220}, {185, 220}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(c.GetItem(i)->InRadius, radii[i][0]) << i;
        EXPECT_DOUBLE_EQ(c.GetItem(i)->OutRadius, radii[i][1]) << i;
    }
    EXPECT_DOUBLE_EQ(c.MaxRadius, 220);
    EXPECT_EQ(c.size(), QSize(490, 490));
    EXPECT_EQ(c.CompassImage.size(), QSize(490, 490));

    // The mountain under the top of the plate (the hit-test frame measures
    // from the bottom): 午 at the top, 子 at the bottom.
    int index = -1;
    TCustomCompassGrid *grid = nullptr;
    mountains.InGrid(180, 0, index, grid);
    EXPECT_EQ(index, 13);
    mountains.InGrid(0.5, 0, index, grid);
    EXPECT_EQ(index, 1);
}

} // namespace

namespace {

// The built-in luopan painted as the screen shows it, turned by 30 degrees,
// for a person to look at.
TEST(CompassBuilders, PictureOfTheBuiltInLuopan)
{
    ScopedScreenScale scale(2);
    TVojCompass c;
    c.SetColor(0xFFF0E46C);
    c.InitCompass_Seat24(true);
    c.SetAngle(30);
    c.show();
    const QImage shot = c.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    testpics::Save(shot, QStringLiteral("controls-compass-seat24"));
    // The face disc shows inside the centre disc, away from the cross hair
    // and the stitch.
    const double unit = shot.width() / 490.0;
    const QColor face = shot.pixelColor(shot.width() / 2 + int(40 * unit), shot.height() / 2 - int(20 * unit));
    EXPECT_EQ(face.rgb() & 0xFFFFFF, 0xF0E46Cu);
}

} // namespace
