// The six-line, plum-blossom and Xuan Gua chart controls: where their
// blocks stand, what taps on them change and report.
#include "DivinFixture.h"
#include "support/Pictures.h"

#include "calendar/date/VojDate.h"
#include "charts/divin/VojMpBgDivin.h"
#include "charts/divin/VojMpDivin.h"
#include "charts/divin/VojMpPlum.h"
#include "charts/divin/VojMpShowDivinBase.h"
#include "core/settings/VojSysOp.h"
#include "engines/divin/VojBgDivin.h"

#include <QTest>

namespace {

struct DivinCharts : DivinFixture
{
    // Cells of 40 inside the 0.5 margin.
    static QRect Cells(double X, double Y, double W, double H)
    {
        return QRectF(0.5 + X * 40, 0.5 + Y * 40, W * 40, H * 40).toRect();
    }
    static void ExpectBounds(const QWidget *Block, const QRect &Expected)
    {
        const QRect got = Block->geometry();
        EXPECT_LE(qAbs(got.left() - Expected.left()), 1) << Block->metaObject()->className();
        EXPECT_LE(qAbs(got.top() - Expected.top()), 1);
        EXPECT_LE(qAbs(got.right() - Expected.right()), 1);
        EXPECT_LE(qAbs(got.bottom() - Expected.bottom()), 1);
    }
    template <typename TChart>
    static void Build(TChart &Chart, int Columns, int Rows)
    {
        Chart.resize(Columns * 40 + 1, Rows * 40 + 1);
        Chart.show();
        Chart.ShowUpdate();
    }
    static void Tap(QWidget *W, double X, double Y)
    {
        QTest::mouseClick(W, Qt::LeftButton, {}, QPointF(X, Y).toPoint());
    }
    static void TapCenter(QWidget *W) { Tap(W, W->width() / 2.0, W->height() / 2.0); }
    // A tap on cell (Column, Row) of a block laid out as Columns x Rows.
    static void TapCell(QWidget *W, int Columns, int Rows, double Column, double Row)
    {
        Tap(W, (Column + 0.5) * W->width() / Columns, (Row + 0.5) * W->height() / Rows);
    }
};

// A block's or chart's paint operation on a recording canvas.
template <class TPainted>
struct PaintProbe : TPainted
{
    using TPainted::TPainted;
    TRecordingCanvas Record()
    {
        TRecordingCanvas canvas;
        this->DoPaintCanvas(this, canvas, QRectF(this->rect()));
        return canvas;
    }
};

TEST_F(DivinCharts, SixLineBlocksStandOnTheirCells)
{
    TVojMpDivin chart(nullptr, soft.get(), divin);
    Build(chart, 17, 20);
    ExpectBounds(chart.VojMpDivinMain1, Cells(0, 0, 14, 14));
    ExpectBounds(chart.VojMpDivinFG1, Cells(14, 0, 3, 14));
    ExpectBounds(chart.VojMpDivinFive1, Cells(0, 14, 8.5, 6));
    ExpectBounds(chart.VojMpDivinGod1, Cells(8.5, 14, 8.5, 6));
    EXPECT_TRUE(chart.VojMpBgFGs1->isHidden());
    chart.SetShowBg(true);
    ExpectBounds(chart.VojMpDivinFive1, Cells(0, 14, 7, 6));
    ExpectBounds(chart.VojMpDivinGod1, Cells(7, 14, 6, 6));
    ExpectBounds(chart.VojMpBgFGs1, Cells(13, 14, 4, 6));
    EXPECT_FALSE(chart.VojMpBgFGs1->isHidden());
    chart.SetShowBg(false);
    EXPECT_TRUE(chart.VojMpBgFGs1->isHidden());
    // Every block was built and reads the chart's engine.
    EXPECT_EQ(chart.Blocks().size(), 5);
    for (TVojCustomPaint *block : chart.Blocks())
        EXPECT_FALSE(block->ShowBitmap.isNull()) << block->metaObject()->className();
    EXPECT_EQ(chart.VojMpDivinMain1->VojDivin_, divin);
    chart.SetUseBitmap(false);
    for (TVojCustomPaint *block : chart.Blocks())
        EXPECT_FALSE(block->UseBitmap());
}

TEST_F(DivinCharts, ElementBlockTapsOnlyOnThePlumEngine)
{
    TVojMpDivin lines(nullptr, soft.get(), divin);
    Build(lines, 17, 20);
    int reports = 0;
    lines.VojMpDivinFive1->OnSelClick = [&](QObject *) { ++reports; };
    TapCenter(lines.VojMpDivinFive1);
    EXPECT_EQ(lines.VojMpDivinFive1->ShowType, 0);
    EXPECT_EQ(lines.VojMpDivinFive1->BackgroundColor(), DivinColor::Seashell);
    EXPECT_TRUE(lines.VojMpDivinFive1->SelRectangle->isHidden());
    EXPECT_EQ(reports, 0);

    TVojMpDivin plumChart(nullptr, soft.get(), plum);
    Build(plumChart, 17, 20);
    TVojMpDivinFive *five = plumChart.VojMpDivinFive1;
    EXPECT_EQ(five->ShowType, 1);
    EXPECT_EQ(five->BackgroundColor(), DivinColor::LavenderBlush);
    for (int expected : {0, 1, 0}) {
        TapCenter(five);
        EXPECT_EQ(five->ShowType, expected);
        EXPECT_EQ(five->BackgroundColor(), expected ? DivinColor::LavenderBlush : DivinColor::Seashell);
        EXPECT_TRUE(five->SelRectangle->isHidden());
    }
}

// The element block's second view draws the trigram table of whatever cast
// it shows: for a six-line cast the empty five-by-five grid on lavender
// blush, the view a plum cast's block starts on.
TEST_F(DivinCharts, ElementBlockSecondViewOfASixLineCastIsTheEmptyTrigramGrid)
{
    PaintProbe<TVojMpDivinFive> five(nullptr, soft.get());
    five.VojDivin_ = divin;
    five.resize(340, 240);
    five.SetShowType(1);
    EXPECT_EQ(five.BackgroundColor(), DivinColor::LavenderBlush);
    const TRecordingCanvas drawn = five.Record();
    EXPECT_TRUE(drawn.Texts().isEmpty());
    int silver = 0;
    for (const TCanvasOp &op : drawn.OpsOf(TCanvasOpKind::Line))
        silver += op.Stroke.Color == DivinColor::Silver;
    EXPECT_EQ(silver, 8) << "the inner lines of five by five cells";
    five.SetShowType(0);
    EXPECT_FALSE(five.Record().Texts().isEmpty()) << "the element table";
}

TEST_F(DivinCharts, SpiritBlockTogglesWithEachTap)
{
    TVojMpDivin chart(nullptr, soft.get(), divin);
    Build(chart, 17, 20);
    TVojMpDivinGod *gods = chart.VojMpDivinGod1;
    EXPECT_EQ(gods->BackgroundColor(), DivinColor::Azure);
    TapCenter(gods);
    EXPECT_EQ(gods->ShowType, 1);
    EXPECT_EQ(gods->BackgroundColor(), DivinColor::Honeydew);
    TapCenter(gods);
    EXPECT_EQ(gods->ShowType, 0);
}

TEST_F(DivinCharts, BoardBandsStepTheirViews)
{
    TVojMpDivin chart(nullptr, soft.get(), divin);
    Build(chart, 17, 20);
    TVojMpDivinMain *board = chart.VojMpDivinMain1;
    int reports = 0;
    board->OnSelClick = [&](QObject *Sender) {
        EXPECT_EQ(Sender, board);
        ++reports;
    };
    TapCell(board, 13, 14, 4, 5); // the figures: no band
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(board->AsmDivinShowType(), 0);
    EXPECT_TRUE(board->SelRectangle->isHidden());
    for (int k = 1; k <= 5; ++k) {
        TapCell(board, 13, 14, 5 + k % 2, 3);
        EXPECT_EQ(board->AsmDivinShowType(), k % 5);
    }
    EXPECT_EQ(reports, 5);
    TapCell(board, 13, 14, 8, 9);
    EXPECT_EQ(board->ChgDivinShowType(), 1);
    EXPECT_EQ(board->FstDivinShowType(), 0);
    TapCell(board, 13, 14, 12, 0);
    EXPECT_EQ(board->FstDivinShowType(), 1);
    TapCell(board, 13, 14, 7, 13);
    EXPECT_EQ(board->ChgDivinShowType(), 0);
    EXPECT_EQ(board->SelTag, 0);
    EXPECT_TRUE(board->SelRectangle->isHidden());
    // The mark covers the whole band while pressed.
    QTest::mousePress(board, Qt::LeftButton, {}, QPoint(board->width() * 8 / 13, 100));
    EXPECT_FALSE(board->SelRectangle->isHidden());
    EXPECT_EQ(board->SelRectangle->BoundsRect(), board->TextGrid.ToRect(7, 0, 3, 14));
    QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(board->width() * 8 / 13, 100));
}

TEST_F(DivinCharts, DatePillarsAreTheTapAreaOfTheFactsColumn)
{
    TVojMpDivin chart(nullptr, soft.get(), divin);
    Build(chart, 17, 20);
    TVojMpDivinFG *facts = chart.VojMpDivinFG1;
    int reports = 0;
    facts->OnSelClick = [&](QObject *Sender) {
        EXPECT_EQ(Sender, facts);
        EXPECT_EQ(facts->SelTag, 0) << "the owner sees the selection";
        ++reports;
    };
    TapCell(facts, 1, 15, 0, 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(facts->SelTag, -1);
    EXPECT_TRUE(facts->SelRectangle->isHidden());
    TapCell(facts, 1, 15, 0, 8); // the summary below
    EXPECT_EQ(reports, 1);
    // A press that leaves the block is no tap.
    QTest::mousePress(facts, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent leave(QEvent::MouseMove, QPointF(-20, 10), QPointF(-20, 10), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(facts, &leave);
    QTest::mouseRelease(facts, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(facts->SelTag, -1);
}

TEST_F(DivinCharts, BlocksWithoutAnEnginePaintOnlyTheirBackground)
{
    TVojMpDivin chart(nullptr, soft.get(), nullptr);
    Build(chart, 17, 20);
    const QImage board = chart.VojMpDivinMain1->ShowBitmap;
    ASSERT_FALSE(board.isNull());
    for (int y = 0; y < board.height(); y += 7)
        for (int x = 0; x < board.width(); x += 7)
            ASSERT_EQ(board.pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
    int reports = 0;
    chart.VojMpDivinFG1->OnSelClick = [&](QObject *) { ++reports; };
    TapCell(chart.VojMpDivinFG1, 1, 15, 0, 1);
    TapCell(chart.VojMpDivinMain1, 13, 14, 5, 5);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(chart.VojMpDivinMain1->AsmDivinShowType(), 0);
}

using PlumProbe = PaintProbe<TVojMpPlum>;

TEST_F(DivinCharts, PlumChartHeaderTapAndEnteredPillars)
{
    PlumProbe chart(nullptr, soft.get());
    Build(chart, 18, 20);
    int reports = 0;
    chart.OnSelClick = [&](QObject *) { ++reports; };
    TapCell(&chart, 18, 20, 8, 2);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(chart.SelTag, -1);
    TapCell(&chart, 18, 20, 8, 10);
    EXPECT_EQ(reports, 1);

    const QRectF r(chart.rect());
    const TRecordingCanvas dated = chart.Record();
    EXPECT_TRUE(Shows(dated, Term::WeekLabel[0])) << "the date header";
    const QStringList captions = {Term::MpDivinMisc[2], Term::MpDivinMisc[1], Term::MpDivinMisc[0]};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(TextIn(dated, r, 18, 20, 6 * c, 4.5, 6, 1), captions[c]) << c;
    EXPECT_EQ(TextIn(dated, r, 18, 20, 6 * 2, 13, 6, 1), Term::Divin64[plum->Div64[1]]);

    plum->MyPlum().UseFG = true;
    const TRecordingCanvas entered = chart.Record();
    EXPECT_FALSE(Shows(entered, Term::WeekLabel[0]));
    EXPECT_EQ(TextIn(entered, r, 18, 20, 4, 0, 10, 4.5), Term::MpDivinMisc[28]);
    EXPECT_EQ(ColorIn(entered, r, 18, 20, 4, 0, 10, 4.5), MpColor::Purple);
    ASSERT_EQ(entered.OpsOf(TCanvasOpKind::Image).size(), 1);
    EXPECT_TRUE(QRectF(r.left(), r.top(), r.width() * 4 / 18, r.height() * 4.5 / 20)
                    .contains(entered.OpsOf(TCanvasOpKind::Image).first().Rect));
    soft->VojMark = QImage();
    EXPECT_TRUE(chart.Record().OpsOf(TCanvasOpKind::Image).isEmpty());

    soft->VojPlum.reset();
    const TRecordingCanvas none = chart.Record();
    EXPECT_TRUE(none.Texts().isEmpty());
    EXPECT_EQ(none.OpsOf(TCanvasOpKind::FillRect).size(), 1) << "the background only";
}

TEST_F(DivinCharts, XuanGuaBlocksStandOnTheirCells)
{
    TVojMpBgDivin wide(nullptr, soft.get());
    Build(wide, 10, 21);
    ExpectBounds(wide.VojMpBgDivinDate1, Cells(0, 0, 10, 3));
    ExpectBounds(wide.VojMpBgDivinFG1, Cells(0, 3, 10, 6));
    ExpectBounds(wide.VojMpBgYearHi1, Cells(0, 9, 10, 8));
    ExpectBounds(wide.VojMpBgMonthHi1, Cells(0, 17, 10, 4));
    EXPECT_EQ(wide.VojMpBgYearHi1->BgYearHiType(), TBgYearHiType::_10x2);
    EXPECT_EQ(wide.VojMpBgMonthHi1->BgMonthHiType(), TBgMonthHiType::_12x1);
    EXPECT_EQ(wide.VojMpBgYearHi1->BackgroundColor(), DivinColor::Azure);
    EXPECT_EQ(wide.VojMpBgMonthHi1->BackgroundColor(), DivinColor::Seashell);
    // Twenty years from ten before the current one, the current one selected.
    const int now = int(soft->NowDate->Year());
    EXPECT_EQ(wide.VojMpBgYearHi1->YearP[0].Tag(), now - 10);
    EXPECT_EQ(wide.VojMpBgYearHi1->SelYear(), 10);
    EXPECT_EQ(wide.VojMpBgYearHi1->ShowDate_, &soft->VojBgDivin->MyBgDivin().BgDivinDate());

    TVojMpBgDivinV tall(nullptr, soft.get());
    Build(tall, 21, 38);
    ExpectBounds(tall.VojMpBgDivinDate1, Cells(0, 0, 21, 4));
    ExpectBounds(tall.VojMpBgDivinFGV1, Cells(0, 4, 21, 18));
    ExpectBounds(tall.VojMpBgYearHi1, Cells(0, 22, 14, 16));
    ExpectBounds(tall.VojMpBgMonthHi1, Cells(14, 22, 7, 16));
    EXPECT_EQ(tall.VojMpBgYearHi1->BgYearHiType(), TBgYearHiType::_2x10);
    EXPECT_EQ(tall.VojMpBgYearHi1->ShowVH(), TShowVH::Horz);
    EXPECT_EQ(tall.VojMpBgMonthHi1->ShowVH(), TShowVH::Horz);
}

TEST_F(DivinCharts, XuanGuaPillarTapsStepTheViewAndReportTwice)
{
    TSysOp &op = *soft->SysOp;
    op.LastTGStarShowType = 0;
    TVojMpBgDivin chart(nullptr, soft.get());
    Build(chart, 10, 21);
    QList<int> seen;
    const TNotifyEvent handler = chart.VojMpBgDivinFG1->OnSelClick;
    chart.VojMpBgDivinFG1->OnSelClick = [&](QObject *Sender) {
        seen << op.LastTGStarShowType;
        handler(Sender);
    };
    for (int expected : {1, 2, 3, 4, 5, 0}) {
        TapCenter(chart.VojMpBgDivinFG1);
        EXPECT_EQ(op.LastTGStarShowType, expected);
    }
    EXPECT_EQ(seen, (QList<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0}));
    EXPECT_TRUE(chart.VojMpBgDivinFG1->SelRectangle->isHidden());
    // The handler brings the year strip to the person's current luck period.
    EXPECT_EQ(chart.VojMpBgYearHi1->FlowBig(), fate->NowFlowBig);
}

TEST_F(DivinCharts, XuanGuaPortraitTapsCopyTheViewAndToggleTheLeftSide)
{
    TSysOp &op = *soft->SysOp;
    op.LastTGStarShowType = 4;
    op.LastFGLeftShowType = 0;
    op.LastFGRightShowType = 2;
    TVojMpBgDivinV chart(nullptr, soft.get());
    Build(chart, 21, 38);
    struct Step
    {
        int Star, Left;
    };
    for (const Step &s : {Step{5, 0}, Step{0, 1}, Step{1, 1}}) {
        TapCenter(chart.VojMpBgDivinFGV1);
        EXPECT_EQ(op.LastTGStarShowType, s.Star);
        EXPECT_EQ(op.LastFGRightShowType, s.Star);
        EXPECT_EQ(op.LastFGLeftShowType, s.Left);
    }
}

TEST_F(DivinCharts, XuanGuaYearTapShowsItsMonths)
{
    soft->SysOp->ShowFlowOrder = 1; // years from the left
    TVojMpBgDivin chart(nullptr, soft.get());
    Build(chart, 10, 21);
    TVojMpBgMonthHi *months = chart.VojMpBgMonthHi1;
    TapCell(chart.VojMpBgYearHi1, 10, 2, 3, 0);
    const TPillar &year = chart.VojMpBgYearHi1->YearP[3];
    EXPECT_EQ(chart.VojMpBgYearHi1->SelYear(), 3);
    EXPECT_EQ(months->FlowYearFG(), year.FG());
    EXPECT_EQ(months->FlowYear, year.Tag());
    // The first month of the year: its stem follows the year's (甲己 years open on 丙寅).
    EXPECT_EQ(months->MonthP[0].DG(), 3);
    const auto before = months->MonthP;
    TapCell(chart.VojMpBgYearHi1, 10, 2, 3, 0);
    EXPECT_EQ(months->MonthP[0].FG(), before[0].FG());
    EXPECT_EQ(months->FlowYearFG(), year.FG());
}

TEST_F(DivinCharts, XuanGuaMonthStripShowsTheCastsTermDatesAndMonth)
{
    // Each month's date must be the day the month calendar marks with the
    // month's opening term, and the cast's own month is the one selected.
    struct Case
    {
        int Year, Month, Day;
        int FlowYear, SelMonth; // sectional year; 0 the tiger month
    };
    const Case cases[] = {
        {2026, 12, 19, 2026, 10}, // in 大雪
        {2024, 3, 1, 2024, 0},    // before 驚蟄
        {1990, 7, 15, 1990, 5},   // in 小暑
        {2031, 1, 20, 2030, 11},  // in 小寒, still the year before
        {1900, 9, 9, 1900, 7},    // in 白露
    };
    soft->SysOp->ShowFlowOrder = 1; // years from the left
    TVojDate &cast = soft->VojBgDivin->MyBgDivin().BgDivinDate();
    TVojMpBgDivin chart(nullptr, soft.get());
    TVojMpBgMonthHi *months = chart.VojMpBgMonthHi1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Year * 10000 + c.Month * 100 + c.Day);
        cast.SetVojDate(1, c.Year, c.Month, c.Day, 10, 0, 0, 0);
        Build(chart, 10, 21); // a moved cast is followed at the rebuild
        EXPECT_EQ(months->FlowYear, c.FlowYear);
        EXPECT_EQ(months->FlowYearFG(), cast.P4[PillarYear].FG());
        EXPECT_EQ(months->SelMonth(), c.SelMonth);
        EXPECT_EQ(months->MonthP[size_t(c.SelMonth)].FG(), cast.P4[PillarMonth].FG());
        for (int m = 0; m < TVojMpBgMonthHi::Months; ++m) {
            const QPoint shown = months->TermDate(m);
            ASSERT_GT(shown.x(), 0) << m;
            TVojDate day(false);
            day.SetVojDate(1, shown.x() == 1 ? c.FlowYear + 1 : c.FlowYear, shown.x(), shown.y(), 12, 0, 0, 0);
            EXPECT_EQ(day.JHnToday % 24, (2 * m + 2) % 24) << m << ": " << shown.x() << "/" << shown.y();
        }
        if (c.Year == 2026)
            testpics::Save(&chart, QStringLiteral("xuan-gua-cast-2026-12-19"));
    }
    // A year tapped on the strip stays shown while the cast stays.
    TapCell(chart.VojMpBgYearHi1, 10, 2, 3, 0);
    chart.ShowUpdate();
    EXPECT_EQ(months->FlowYear, chart.VojMpBgYearHi1->YearP[3].Tag());
}

TEST_F(DivinCharts, XuanGuaDateTapReportsOnlyWhenAsked)
{
    TVojMpBgDivin chart(nullptr, soft.get());
    Build(chart, 10, 21);
    TapCenter(chart.VojMpBgDivinDate1);
    EXPECT_TRUE(chart.VojMpBgDivinDate1->SelRectangle->isHidden());
    QObject *sender = nullptr;
    chart.SetOnTVojMpBgDivinDateClick([&](QObject *S) { sender = S; });
    TapCenter(chart.VojMpBgDivinDate1);
    EXPECT_EQ(sender, chart.VojMpBgDivinDate1);
    EXPECT_TRUE(chart.VojMpBgDivinDate1->SelRectangle->isHidden());
    EXPECT_TRUE(bool(chart.OnTVojMpBgDivinDateClick()));
}

} // namespace
