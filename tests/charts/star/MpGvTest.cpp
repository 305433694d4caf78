// The star chart control: where the palaces stand, which arrangement and
// centre it takes, what taps change, the marks and arrows of the palace
// stems, and that a centre redraw leaves the palaces alone.
#include "StarFixture.h"

#include "charts/star/VojMpGv.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/VojLangWords.h"

#include <QTest>

namespace {

struct Probe : TVojMpGv
{
    using TVojMpGv::TVojMpGv;
    // What one paint draws (bitmap and control units agree at scale 1).
    TRecordingCanvas Record(bool Full = true)
    {
        FirstShow = Full ? true : FirstShow;
        TRecordingCanvas canvas;
        DoPaintCanvas(this, canvas, QRectF(rect()));
        return canvas;
    }
};

struct MpGv : StarFixture
{
    std::unique_ptr<Probe> chart;

    Probe &Chart(int W = 800, int H = 800)
    {
        chart = std::make_unique<Probe>(nullptr, soft.get());
        chart->resize(W, H);
        chart->show();
        chart->ShowUpdate();
        return *chart;
    }
    // A tap on the middle of a tap area; answers (SelTag, CenterGon) seen by OnSelClick.
    QPoint Tap(int Area)
    {
        QPoint seen(-100, -100);
        chart->OnSelClick = [&](QObject *) { seen = QPoint(chart->SelTag, chart->CenterGon); };
        QTest::mouseClick(chart.get(), Qt::LeftButton, {}, chart->SelGonRect[Area].center().toPoint());
        chart->ShowUpdate();
        return seen;
    }
    static int Column(const QRectF &R, const QRectF &Board)
    {
        return int((R.center().x() - Board.left()) * 4 / Board.width());
    }
    static int Row(const QRectF &R, const QRectF &Board)
    {
        return int((R.center().y() - Board.top()) * 4 / Board.height());
    }
};

TEST_F(MpGv, PalacesStandOnTheRimInBranchOrder)
{
    Probe &c = Chart();
    const int column[12] = {3, 2, 1, 0, 0, 0, 0, 1, 2, 3, 3, 3};
    const int row[12] = {3, 3, 3, 3, 2, 1, 0, 0, 0, 0, 1, 2};
    const QRectF board(0, 0, 800, 800);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Column(c.ShowGonRect[i], board), column[i]) << i;
        EXPECT_EQ(Row(c.ShowGonRect[i], board), row[i]) << i;
        EXPECT_EQ(c.SelGonRect[i], c.ShowGonRect[i]) << "tap areas are the cells at scale 1";
        EXPECT_EQ(c.GonTextBox[i].FindTag(i + 500).Text, Term::Bran.value(i)) << "each box holds its palace";
    }
    EXPECT_NEAR(c.ShowGonRect[12].width(), 2 * c.ShowGonRect[0].width() + 1, 0.01);
    EXPECT_TRUE(c.ShowGonRect[12].contains(QPointF(400, 400)));
    EXPECT_FALSE(c.ShowBitmap.isNull());
}

TEST_F(MpGv, ArrangementFollowsTheShapeOfTheControl)
{
    struct Case
    {
        int W, H;
        TShowVH Expected;
    };
    for (const Case k :
         {Case{1200, 800, TShowVH::Horz}, Case{800, 800, TShowVH::Vert}, Case{700, 1000, TShowVH::Vert}}) {
        Probe &c = Chart(k.W, k.H);
        EXPECT_EQ(c.ShowVH, k.Expected) << k.W << "x" << k.H;
    }
    // Landscape natal centre: 15 x 9 with the pillar boxes on the right.
    Probe &c = Chart(1200, 800);
    const TRecordingCanvas r = c.Record();
    const QRectF centre = c.ShowGonRect12;
    const TCanvasOp caption = TextOp(r, QStringLiteral("節氣四柱"));
    EXPECT_GT(caption.Rect.center().x(), centre.left() + 10 * centre.width() / 15);
    EXPECT_EQ(c.SelGonRect[13], TTextGrid(c.SelGonRect12, 15, 9).ToRect(0, 0, 10, 3)) << "header tap area";
}

TEST_F(MpGv, TapsEnlargeAPalaceAndGiveTheCentreBack)
{
    Chart();
    EXPECT_EQ(Tap(5), QPoint(5, 5)) << "a palace is enlarged";
    EXPECT_EQ(chart->SelTag, -1) << "the selection ends with the tap";
    EXPECT_EQ(chart->GonTextBox[12].FindTag(5 + 500).Text, Term::Bran.value(5));
    EXPECT_TRUE(chart->ShowGonRect12.contains(chart->GonTextBox[12].FindTag(5 + 2000).Rect));
    EXPECT_EQ(Tap(5), QPoint(5, TVojMpGv::CenterPanels)) << "the same palace again";
    EXPECT_EQ(Tap(12), QPoint(12, TVojMpGv::CenterTapped));
    EXPECT_EQ(Tap(13), QPoint(13, TVojMpGv::CenterTapped)) << "the header changes nothing";

    struct Case
    {
        int Mode;
        bool Flow;
        int Expected;
    };
    for (const Case k : {Case{0, false, TVojMpGv::CenterSelected}, Case{2, false, 7},
                         Case{2, true, TVojMpGv::CenterArrowSource}, Case{3, false, TVojMpGv::CenterPanels}}) {
        op->ShowGon12Mode = TFateByte(k.Mode);
        Chart();
        chart->GvMpFlow = k.Flow;
        EXPECT_EQ(Tap(7).y(), k.Expected) << "mode " << k.Mode;
    }
}

TEST_F(MpGv, TheHighlightsFollowThePalaceChosenAsArrowSource)
{
    Chart();
    const int main = fate->Main[0];
    EXPECT_EQ(chart->NowMas(), main);
    chart->CenterGon = TVojMpGv::CenterArrowSource;
    chart->SelTag = (main + 1) % 12;
    EXPECT_EQ(chart->NowMas(), (main + 1) % 12);
    const QList<TCanvasOp> fills = chart->Record().OpsOf(TCanvasOpKind::FillRect);
    const TAlphaColor colours[4] = {0xFFFFF0F5, 0xFFFFFFE0, 0xFFF0FFFF, 0xFFF0FFF0};
    const int steps[4] = {0, 8, 4, 6};
    for (int k = 0; k < 4; ++k) {
        const QRectF cell = chart->ShowGonRect[(main + 1 + steps[k]) % 12];
        EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [&](const TCanvasOp &f) {
            return f.Rect == cell && f.Fill.Color == colours[k];
        })) << k;
    }
    chart->SelTag = -1;
    EXPECT_EQ(chart->NowMas(), main) << "later rebuilds centre on the life palace again";
    op->ShowGonColorMode = 0;
    for (const TCanvasOp &f : chart->Record().OpsOf(TCanvasOpKind::FillRect))
        EXPECT_NE(f.Fill.Color, colours[1]);
}

TEST_F(MpGv, GoodHourShowsOnlyItsText)
{
    person->HourGood = true;
    Chart();
    const TRecordingCanvas r = chart->Record();
    EXPECT_EQ(r.Texts(), QStringList{Translate(QStringLiteral("GvHourGood"))});
    EXPECT_TRUE(r.OpsOf(TCanvasOpKind::Line).isEmpty());
    EXPECT_EQ(TextOp(r, r.Texts().value(0)).Fill.Color, 0xFFFF0000u);
    EXPECT_TRUE(chart->FirstShow) << "the next paint draws everything again";
}

TEST_F(MpGv, OuterMarksShrinkTheRingAndTheCentreBox)
{
    Probe &plain = Chart();
    const QRectF ring = plain.ShowGonRect[0];
    const double unit = plain.EasyFontScale;
    op->GvMpC4TypeSrc = TGvMpC4Type::OutIn;
    op->ShowBoxC4Center = 1;
    Probe &marked = Chart();
    ASSERT_EQ(marked.GvMpC4Type, TGvMpC4Type::OutIn);
    EXPECT_NEAR(ring.right() - marked.ShowGonRect[0].right(), 21 * marked.EasyFontScale, 0.01);
    EXPECT_NEAR(marked.ShowGonRect12.left() - marked.ShowGonRect[12].left(), 21 * marked.EasyFontScale, 0.01);
    EXPECT_LE(marked.EasyFontScale, unit);
    // Each palace-stem transformation: its symbol and arrow in the band
    // outside the ring, and grey box around the centre.
    int outward = 0;
    for (int p = 0; p < 12; ++p)
        for (int k = 0; k < 4; ++k)
            outward += fate->Change4Sect[0][0][p][k] >= 0 ? 1 : 0;
    ASSERT_GT(outward, 0);
    const TRecordingCanvas r = marked.Record();
    int band = 0;
    for (const TCanvasOp &t : r.OpsOf(TCanvasOpKind::Text))
        if (Term::Arrow.contains(t.Text) && !marked.Show34Rect.contains(t.Rect.center()))
            ++band;
    EXPECT_EQ(band, outward);
    const QList<TCanvasOp> rects = r.OpsOf(TCanvasOpKind::DrawRect);
    EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const TCanvasOp &o) {
        return o.Rect == marked.ShowGonRect12 && o.Stroke.Color == 0xFF808080u;
    }));
    // Fewer than four symbols: no band, no shrinking.
    op->Change4Symbol = QStringLiteral("祿");
    EXPECT_EQ(Chart().ShowGonRect[0], ring);
}

TEST_F(MpGv, PalaceStemLinesJoinOppositePalaces)
{
    op->GvMpC4TypeSrc = TGvMpC4Type::SelfGonInLine;
    Probe &c = Chart();
    EXPECT_EQ(c.C4ShowAll, 2);
    int inward = 0;
    for (int p = 0; p < 12; ++p)
        for (int k = 0; k < 4; ++k)
            inward += fate->Change4Sect[0][1][p][k] >= 0 ? 1 : 0;
    ASSERT_GT(inward, 0);
    const TRecordingCanvas r = c.Record();
    // One filled head per transformation, in the transformation colours.
    int heads = 0;
    for (const TCanvasOp &o : r.OpsOf(TCanvasOpKind::FillPath))
        if (o.Fill.Color == 0xFF0000FF || o.Fill.Color == 0xFF800080 || o.Fill.Color == 0xFF008000 ||
            o.Fill.Color == 0xFFFF0000)
            ++heads;
    EXPECT_EQ(heads, inward);
}

TEST_F(MpGv, ThreeDirectionLinesByMode)
{
    const auto dashed = [](const TRecordingCanvas &R) {
        int n = 0;
        for (const TCanvasOp &o : R.OpsOf(TCanvasOpKind::Line))
            n += o.Stroke.Dash == TStrokeDash::Dash && o.Stroke.Color == 0xFFFF0000 && o.Opacity == 0.3 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(dashed(Chart().Record()), 4) << "the opposite palace and the triangle";
    op->Show34Mode = 0;
    EXPECT_EQ(dashed(Chart().Record()), 0);
}

TEST_F(MpGv, CentreRedrawLeavesThePalacesAlone)
{
    Probe &c = Chart();
    ASSERT_FALSE(c.FirstShow);
    c.CenterGon = 3;
    const TRecordingCanvas r = c.Record(false);
    ASSERT_FALSE(r.Ops.isEmpty());
    EXPECT_EQ(r.Ops.first().Kind, TCanvasOpKind::FillRect);
    EXPECT_EQ(r.Ops.first().Rect, c.ShowGonRect[12]);
    for (const TCanvasOp &t : r.OpsOf(TCanvasOpKind::Text))
        EXPECT_TRUE(c.ShowGonRect[12].contains(t.Rect.center())) << t.Text.toStdString();
    EXPECT_EQ(c.GonTextBox[12].FindTag(3 + 500).Text, Term::Bran.value(3));
    const QImage before = c.ShowBitmap.copy();
    c.ShowCenterUpdate();
    EXPECT_EQ(c.ShowBitmap.copy(c.ShowGonRect[0].toRect()), before.copy(c.ShowGonRect[0].toRect()));
    EXPECT_NE(c.ShowBitmap.copy(c.ShowGonRect[12].toRect()), before.copy(c.ShowGonRect[12].toRect()));
}

TEST_F(MpGv, AddedPillarArrowsRunFromItsStemToTheStarsItTransforms)
{
    Probe &c = Chart();
    c.GvMpFlow = true;
    const int p = fate->Main[0];
    TPillar added(fate->Stem[0][p], p);
    added.SetTag(p + 1000);
    fate->AddGvPP[0] = added;
    fate->ShowAddGvC4[0] = true;
    const TRecordingCanvas r = c.Record();
    ASSERT_EQ(fate->AddGvSrc[0].Tag, p + 1000) << "the palace stem was found";
    int found = 0;
    for (int k = 0; k < 4; ++k)
        if (fate->AddGvDes[0][k].Tag == 700 + k) {
            ++found;
            EXPECT_EQ(fate->AddGvDes[0][k].Text, op->Change4Symbol.mid(k, 1));
        }
    ASSERT_GT(found, 0);
    const QList<TCanvasOp> rects = r.OpsOf(TCanvasOpKind::DrawRect);
    EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const TCanvasOp &o) {
        return o.Rect == fate->AddGvSrc[0].Rect && o.Stroke.Dash == TStrokeDash::Dash;
    }));
    // A source that is nowhere in the palaces draws nothing.
    fate->AddGvPP[0].SetTag(99999);
    c.Record();
    EXPECT_EQ(fate->AddGvSrc[0].Tag, 0);
}

TEST_F(MpGv, DisplaySwitchesOfTheNatalAndFlowViews)
{
    Probe &c = Chart();
    EXPECT_EQ(c.C4ShowAll, 1);
    EXPECT_TRUE(c.C4Show[0]);
    EXPECT_FALSE(c.C4Show[4]);
    op->GvMpTypeSrc = TGvMpType::Year;
    op->GvMpC4TypeSrc = TGvMpC4Type::SelfGonIn;
    op->C4ShowSrc = {true, true, false, false, true, false, false, false};
    op->C4SectShowSrc = {true, false, false, false, false, false, false, false};
    c.SetFlowShow();
    EXPECT_EQ(c.GvMpType, TGvMpType::Year);
    EXPECT_EQ(c.C4ShowAll, 4) << "three levels and one palace-stem level";
    EXPECT_EQ(c.C4Show, op->C4ShowSrc);
    c.SetMainShow();
    EXPECT_EQ(c.C4ShowAll, 2);
    EXPECT_EQ(c.GvMpType, TGvMpType::Main);
}

} // namespace
