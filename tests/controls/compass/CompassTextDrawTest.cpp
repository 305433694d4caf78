// Text cells of compass sectors: where each character lands on the canvas,
// which way it faces, and how cells sharing an anchor continue one another.
// The recording canvas measures every character as wide and as high as the
// font size.
#include "controls/compass/CompassDrawSupport.h"

#include "controls/compass/VojCompassGrid.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/text/VojFuncMath.h"

#include <QLineF>
#include <gtest/gtest.h>

using namespace compasstest;

namespace {

class TextDraw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGraphicsSettings();
        TextFontRatio = 1; // font sizes stay round; one test checks the ratio
        canvas.Stroke() = TStrokeBrush{};
    }
    void TearDown() override { InitGraphicsSettings(); }

    TRecordingCanvas canvas;
    TCompassGrid grid;

    TCompassItem &AddCell(const QString &Text, TShowPosition Pos, bool Rotate = true, TShowVH VH = TShowVH::Horz,
                          TShowIO IO = TShowIO::ShowIn)
    {
        auto item = std::make_unique<TCompassItem>();
        item->SetText(Text);
        item->SetShowPos(Pos);
        item->SetShowRotate(Rotate);
        item->SetShowVH(VH);
        item->SetShowIO(IO);
        item->Font().Size = 10;
        TCompassItem &ref = *item;
        grid.Add(std::move(item));
        return ref;
    }

    void Draw(double Start, double End, double Turn = 0, double Scale = 1)
    {
        grid.SetDegStart(Start);
        grid.SetDegEnd(End);
        grid.ShowGrid(canvas, Turn, InR, OutR, true, 0.8, Scale, false);
    }

    QList<TCanvasOp> Texts() const { return canvas.OpsOf(TCanvasOpKind::Text); }
};

QPointF CentreOf(const TCanvasOp &Op)
{
    return TextPoint(Op, Op.Rect.center());
}
QPointF TopLeftOf(const TCanvasOp &Op)
{
    return TextPoint(Op, Op.Rect.topLeft());
}
QPointF BottomLeftOf(const TCanvasOp &Op)
{
    return TextPoint(Op, Op.Rect.bottomLeft());
}

double ArcOn(double Radius, double Length)
{
    return GetArcAngle(Square(Radius), Length);
}

} // namespace

TEST_F(TextDraw, UprightCharactersSitCentredOnTheirAnchor)
{
    // Sector 0..15 on a ring turned by 30: the anchors' circles are 150, 125
    // and 100, the columns 30, 37.5 and 45 degrees.
    struct Row
    {
        TShowPosition pos;
        double radius, angle;
    };
    const Row rows[] = {
        {TShowPosition::Center, 125, 37.5}, {TShowPosition::Top, 150, 37.5},       {TShowPosition::LeftTop, 150, 30},
        {TShowPosition::None, 150, 30},     {TShowPosition::RightBottom, 100, 45}, {TShowPosition::LeftBottom, 100, 30},
    };
    for (const Row &row : rows) {
        canvas.Ops.clear();
        grid.ClearItems();
        AddCell(u"子"_qs, row.pos, false);
        Draw(0, 15, 30);
        const QList<TCanvasOp> texts = Texts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_NEAR(Radius(CentreOf(texts[0])), row.radius, 1e-6) << int(row.pos);
        EXPECT_NEAR(AngleOf(CentreOf(texts[0])), row.angle, 1e-6) << int(row.pos);
        // Upright: the top edge stays horizontal.
        EXPECT_NEAR(TopLeftOf(texts[0]).y(), TextPoint(texts[0], texts[0].Rect.topRight()).y(), 1e-9);
        EXPECT_EQ(texts[0].Opacity, 0.8);
    }
}

TEST_F(TextDraw, UprightCellsContinueAlongTheArc)
{
    // Start column: the second cell's first character lies one advance (the
    // last character's width plus the word space) after the first cell's last.
    TCompassItem &first = AddCell(u"ab"_qs, TShowPosition::LeftCenter, false);
    first.SetWordSpace(2);
    AddCell(u"c"_qs, TShowPosition::LeftCenter, false).SetWordSpace(2);
    Draw(0, 90);
    QList<TCanvasOp> texts = Texts();
    ASSERT_EQ(texts.size(), 3);
    const double step = ArcOn(125, 10) + ArcOn(125, 2);
    EXPECT_NEAR(AngleOf(CentreOf(texts[0])), 0, 1e-6);
    EXPECT_NEAR(AngleOf(CentreOf(texts[1])), step, 1e-6);
    EXPECT_NEAR(AngleOf(CentreOf(texts[2])), 2 * step, 1e-6);

    // Middle column: the first cell is centred, the second starts where the
    // first ended.
    canvas.Ops.clear();
    grid.ClearItems();
    AddCell(u"ab"_qs, TShowPosition::Center, false).SetWordSpace(2);
    AddCell(u"c"_qs, TShowPosition::Center, false);
    Draw(0, 90);
    texts = Texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_NEAR(AngleOf(CentreOf(texts[0])), 45 - step / 2, 1e-6);
    EXPECT_NEAR(AngleOf(CentreOf(texts[1])), 45 + step / 2, 1e-6);
    EXPECT_NEAR(AngleOf(CentreOf(texts[2])), 45 + 3 * step / 2, 1e-6);
}

TEST_F(TextDraw, UprightTextShiftsOnlyInTheMiddleColumn)
{
    AddCell(u"a"_qs, TShowPosition::Center, false).SetAdjAngle(5);
    AddCell(u"b"_qs, TShowPosition::LeftBottom, false).SetAdjAngle(5);
    grid.GetItem(1)->SetAdjRect(20); // no radial shift upright
    Draw(10, 40);
    const QList<TCanvasOp> texts = Texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_NEAR(AngleOf(CentreOf(texts[0])), 30, 1e-6);
    EXPECT_NEAR(AngleOf(CentreOf(texts[1])), 10, 1e-6);
    EXPECT_NEAR(Radius(CentreOf(texts[1])), 100, 1e-6);
}

TEST_F(TextDraw, TurnedLineStandsOnItsCircleAndIsCentred)
{
    TCompassItem &first = AddCell(u"ab"_qs, TShowPosition::Top);
    first.SetLineSpace(3);
    AddCell(u"cd"_qs, TShowPosition::Top);
    Draw(0, 60);
    const QList<TCanvasOp> texts = Texts();
    ASSERT_EQ(texts.size(), 4);
    const double g = ArcOn(150, 20);
    // Top edges on the outer circle, bodies towards the centre, clockwise.
    EXPECT_NEAR(Radius(TopLeftOf(texts[0])), 150, 1e-6);
    EXPECT_NEAR(AngleOf(TopLeftOf(texts[0])), 30 - g / 2, 1e-6);
    EXPECT_NEAR(Radius(TopLeftOf(texts[1])), 150, 1e-6);
    EXPECT_NEAR(AngleOf(TopLeftOf(texts[1])), 30, 1e-6);
    EXPECT_LT(Radius(BottomLeftOf(texts[0])), 141);
    // The second cell one line (height plus line space) further in.
    const double r2 = 150 - 13;
    EXPECT_NEAR(Radius(TopLeftOf(texts[2])), r2, 1e-4);
    EXPECT_NEAR(AngleOf(TopLeftOf(texts[2])), 30 - ArcOn(r2, 20) / 2, 1e-6);
    EXPECT_EQ(texts[2].Text, u"c"_qs);
}

TEST_F(TextDraw, TurnedOutwardRunsCounterClockwiseInTheSameBand)
{
    AddCell(u"ab"_qs, TShowPosition::Top, true, TShowVH::Horz, TShowIO::ShowOut);
    Draw(0, 60);
    const QList<TCanvasOp> texts = Texts();
    ASSERT_EQ(texts.size(), 2);
    const double g = ArcOn(140, 20);
    EXPECT_NEAR(Radius(TopLeftOf(texts[0])), 140, 1e-4);
    EXPECT_NEAR(AngleOf(TopLeftOf(texts[0])), 30 + g / 2, 1e-6);
    EXPECT_NEAR(AngleOf(TopLeftOf(texts[1])), 30, 1e-6);
    // Feet towards the outside, inside the same 140..150 band.
    EXPECT_NEAR(Radius(BottomLeftOf(texts[0])), 150, 0.1);
    EXPECT_GT(AngleOf(CentreOf(texts[0])), AngleOf(CentreOf(texts[1])));
}

TEST_F(TextDraw, FirstLineOffsetsByRowAndFacing)
{
    // Line height 10, AdjRect 2: where the first line's top edge lies.
    struct Row
    {
        TShowPosition pos;
        TShowIO io;
        double radius;
    };
    const Row rows[] = {
        {TShowPosition::Top, TShowIO::ShowIn, 148},    {TShowPosition::Top, TShowIO::ShowOut, 138},
        {TShowPosition::Center, TShowIO::ShowIn, 131}, {TShowPosition::Center, TShowIO::ShowOut, 119},
        {TShowPosition::Bottom, TShowIO::ShowIn, 112}, {TShowPosition::Bottom, TShowIO::ShowOut, 102},
    };
    for (const Row &row : rows) {
        canvas.Ops.clear();
        grid.ClearItems();
        AddCell(u"a"_qs, row.pos, true, TShowVH::Horz, row.io).SetAdjRect(2);
        Draw(0, 60);
        const QList<TCanvasOp> texts = Texts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_NEAR(Radius(TopLeftOf(texts[0])), row.radius, 1e-4) << int(row.pos) << " " << int(row.io);
    }
}

TEST_F(TextDraw, RadialColumnIsCentredOnTheMiddleCircle)
{
    // Three characters of 10: a column 30 long around the 125 circle.
    struct Row
    {
        TShowIO io;
        double centres[3];
    };
    const Row rows[] = {{TShowIO::ShowIn, {135, 125, 115}}, {TShowIO::ShowOut, {115, 125, 135}}};
    for (const Row &row : rows) {
        canvas.Ops.clear();
        grid.ClearItems();
        AddCell(u"甲乙丙"_qs, TShowPosition::Center, true, TShowVH::Vert, row.io);
        Draw(0, 60);
        const QList<TCanvasOp> texts = Texts();
        ASSERT_EQ(texts.size(), 3);
        // Boxes follow the chord, so their middles sit a little inside the arc.
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(Radius(CentreOf(texts[i])), row.centres[i], 0.15) << int(row.io) << " " << i;
            EXPECT_NEAR(AngleOf(CentreOf(texts[i])), 30, 1e-3);
        }
    }
}

TEST_F(TextDraw, RadialColumnsWrapIntoTheOppositeCorner)
{
    // A sector of 5 degrees holds one 10-wide column on the outer circle
    // (3.8 degrees); the second column overflows.
    for (bool wrap : {true, false}) {
        canvas.Ops.clear();
        grid.ClearItems();
        grid.SetWrap(wrap);
        AddCell(u"a"_qs, TShowPosition::LeftTop, true, TShowVH::Vert);
        AddCell(u"b"_qs, TShowPosition::LeftTop, true, TShowVH::Vert);
        Draw(0, 5);
        const QList<TCanvasOp> texts = Texts();
        ASSERT_EQ(texts.size(), 2);
        const double j = ArcOn(150, 10);
        EXPECT_NEAR(AngleOf(CentreOf(texts[0])), j / 2, 1e-3);
        if (wrap) {
            // RightBottom: on the inner row, against the end side.
            EXPECT_LT(Radius(CentreOf(texts[1])), 115);
            EXPECT_NEAR(AngleOf(CentreOf(texts[1])), 5 - ArcOn(110, 10) / 2, 1e-3);
        } else {
            EXPECT_GT(Radius(CentreOf(texts[1])), 140);
            EXPECT_NEAR(AngleOf(CentreOf(texts[1])), 3 * j / 2, 1e-3);
            EXPECT_GT(AngleOf(CentreOf(texts[1])), 5); // beyond the end side
        }
    }
}

TEST_F(TextDraw, ReversalKeepsEachMarkedUpRunInPlace)
{
    struct Row
    {
        QString text;
        QStringList drawn;
        QList<bool> bold;
    };
    const Row rows[] = {
        {u"abcd"_qs, {"d", "c", "b", "a"}, {false, false, false, false}},
        {u"<B>ab</B>cd"_qs, {"b", "a", "d", "c"}, {true, true, false, false}},
        {u"a\U0002A6A5b"_qs, {"b", u"\U0002A6A5"_qs, "a"}, {false, false, false}},
    };
    for (const Row &row : rows) {
        canvas.Ops.clear();
        grid.ClearItems();
        AddCell(row.text, TShowPosition::Center).SetTextReverse(true);
        Draw(0, 90);
        EXPECT_EQ(canvas.Texts(), row.drawn) << row.text.toStdString();
        const QList<TCanvasOp> texts = Texts();
        for (int i = 0; i < texts.size() && i < row.bold.size(); ++i)
            EXPECT_EQ(texts[i].Font.Style.testFlag(TFontStyle::Bold), row.bold[i]) << i;
    }
}

TEST_F(TextDraw, MarkupLaysOutFromThePlainText)
{
    // The tags are not drawn and do not take room: "ab" is centred as two
    // characters.
    AddCell(u"<FONT COLOR=\"#FF0000\">a</FONT>b"_qs, TShowPosition::Top);
    Draw(0, 60);
    const QList<TCanvasOp> texts = Texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_NEAR(AngleOf(TopLeftOf(texts[0])), 30 - ArcOn(150, 20) / 2, 1e-6);
    EXPECT_EQ(texts[0].Fill.Color, 0xFFFF0000);
    EXPECT_EQ(texts[1].Fill.Color, 0xFF000000);
}

TEST_F(TextDraw, EmptyCellDrawsNothingAndTheNextStillDraws)
{
    AddCell(QString(), TShowPosition::Center, false);
    AddCell(u"x"_qs, TShowPosition::Top, false);
    Draw(0, 30);
    EXPECT_EQ(canvas.Texts(), QStringList{u"x"_qs});
}

TEST_F(TextDraw, CellsTakeTheChartFontFamilyAndScaledSize)
{
    TextFontRatio = 0.95;
    TCompassItem &cell = AddCell(u"a"_qs, TShowPosition::Center, false);
    cell.Font().Family = u"Serif"_qs;
    cell.Font().Size = 20;
    cell.SetColor(0xFF123456);
    Draw(0, 30, 0, 2);
    const QList<TCanvasOp> texts = Texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_DOUBLE_EQ(texts[0].Font.Size, 20 * 2 * 0.95);
    EXPECT_EQ(texts[0].Fill.Color, 0xFF123456u);
    // The cell keeps the family; its own size stays in compass units.
    EXPECT_EQ(cell.Font().Family, TextFontFamily);
    EXPECT_EQ(cell.Font().Size, 20);
}

TEST_F(TextDraw, CirclesBehindCharacters)
{
    struct Row
    {
        bool rotate;
        double radius, angle;
    };
    // Upright: around the character's centre on the 125 circle; turned
    // inward at Center: around the middle of the character's box.
    const Row rows[] = {{false, 125, 30}, {true, 125, 30}};
    for (const Row &row : rows) {
        canvas.Ops.clear();
        grid.ClearItems();
        TCompassItem &cell = AddCell(u"a"_qs, TShowPosition::Center, row.rotate);
        cell.SetShowTextO(true);
        cell.SetTextOSize(0.5);
        cell.SetTextOFill(TBrush{0xFF00FF00, TBrushKind::Solid});
        cell.TextOStroke().Thickness = 2;
        Draw(0, 60, 0, 1.5);
        const QList<TCanvasOp> fills = canvas.OpsOf(TCanvasOpKind::FillPath);
        ASSERT_EQ(fills.size(), 1);
        const QRectF circle = fills[0].Path.boundingRect();
        // Line height 15 (10 at scale 1.5).
        EXPECT_NEAR(circle.width() / 2, 7.5, 1e-6);
        EXPECT_NEAR(Radius(circle.center()), row.radius, 0.05) << row.rotate;
        EXPECT_NEAR(AngleOf(circle.center()), row.angle, 1e-6);
        const QList<TCanvasOp> outlines = canvas.OpsOf(TCanvasOpKind::DrawPath);
        ASSERT_EQ(outlines.size(), 1);
        EXPECT_EQ(outlines[0].Stroke.Thickness, 3);
        EXPECT_EQ(cell.TextOStroke().Thickness, 2);
        // Drawn before the character.
        EXPECT_EQ(canvas.Ops.back().Kind, TCanvasOpKind::Text);
    }
}

// Circles wider than the characters they stand behind: the characters step
// on by a circle's diameter, so neighbouring circles touch but do not
// overlap, and each circle stays centred on its own character.
TEST_F(TextDraw, CircledCharactersKeepTheirCirclesApart)
{
    struct Row
    {
        const char *mode;
        bool rotate;
        TShowVH vh;
        TShowIO io;
    };
    const Row rows[] = {
        {"upright", false, TShowVH::Horz, TShowIO::ShowIn},
        {"along the arc, inward", true, TShowVH::Horz, TShowIO::ShowIn},
        {"along the arc, outward", true, TShowVH::Horz, TShowIO::ShowOut},
        {"radial column, inward", true, TShowVH::Vert, TShowIO::ShowIn},
        {"radial column, outward", true, TShowVH::Vert, TShowIO::ShowOut},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.mode);
        canvas.Ops.clear();
        grid.ClearItems();
        TCompassItem &cell = AddCell(u"ab"_qs, TShowPosition::Center, row.rotate, row.vh, row.io);
        cell.SetShowTextO(true);
        cell.SetTextOSize(0.6); // circles 12 across behind characters 10 wide and high
        cell.SetTextOFill(TBrush{0xFF00FF00, TBrushKind::Solid});
        Draw(0, 90);
        const QList<TCanvasOp> circles = canvas.OpsOf(TCanvasOpKind::FillPath);
        const QList<TCanvasOp> texts = Texts();
        ASSERT_EQ(circles.size(), 2);
        ASSERT_EQ(texts.size(), 2);
        const QPointF first = circles[0].Path.boundingRect().center();
        const QPointF second = circles[1].Path.boundingRect().center();
        EXPECT_GE(QLineF(first, second).length(), 12 - 0.01); // a chord of an arc of 12
        EXPECT_LT(QLineF(first, second).length(), 12.5);
        EXPECT_LT(QLineF(first, CentreOf(texts[0])).length(), 0.5);
        EXPECT_LT(QLineF(second, CentreOf(texts[1])).length(), 0.5);
    }
}

TEST_F(TextDraw, RunningAnchorsStartAfreshAtEveryDrawing)
{
    AddCell(u"ab"_qs, TShowPosition::LeftCenter, false);
    Draw(0, 90);
    const QList<TCanvasOp> first = Texts();
    canvas.Ops.clear();
    Draw(0, 90);
    const QList<TCanvasOp> second = Texts();
    ASSERT_EQ(first.size(), second.size());
    for (int i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].Matrix, second[i].Matrix);
    // And the sector keeps the state where the last cell ended.
    EXPECT_NEAR(grid.NowDeg[3], 2 * ArcOn(125, 10), 1e-6);
}
