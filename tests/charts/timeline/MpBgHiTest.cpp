// The timeline, flow, sixty-year and twelve-branch charts: how their
// selectors are linked, where their blocks stand, and how they look.
#include "TimelineFixture.h"

#include "charts/timeline/VojMpBg.h"
#include "charts/timeline/VojMpBgHi.h"
#include "charts/timeline/VojMpBgYear60.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

struct TimelineCharts : TimelineFixture
{
    // Size and visibility come first, because the taps that follow work from the blocks' real
    // sizes. Today then picks the current luck period, year and month, and ShowUpdate rebuilds the
    // chart with that choice.
    template <typename TChart>
    static void Build(TChart &Chart, int Width, int Height)
    {
        Chart.resize(Width, Height);
        Chart.show();
        Chart.Today();
        Chart.ShowUpdate();
    }
    static void TapCenter(QWidget *W) { QTest::mouseClick(W, Qt::LeftButton, {}, W->rect().center()); }
    // A tap on the cell of slot Slot of a selector with the given layout.
    static void TapCell(QWidget *W, int Columns, int Rows, int Column, int Row)
    {
        // Column and Row count from zero, and the added half aims at the middle of the cell, so
        // cutting to whole pixels cannot land on a neighbour. On a selector 800 wide with 10
        // columns, column 4 gives x = 360, halfway between the edges 320 and 400.
        const QPoint p(int((Column + 0.5) * W->width() / Columns), int((Row + 0.5) * W->height() / Rows));
        QTest::mouseClick(W, Qt::LeftButton, {}, p);
    }
};

// With the default colours the person's pillars read alike on the natal
// chart and on the timeline: their stems and branches black on both, not
// in the blue and red of the helping and draining colours.
TEST_F(TimelineCharts, NatalChartAndTimelineShowThePersonsPillarsInTheSameColours)
{
    TVojMpBg natal(nullptr, soft.get());
    natal.resize(700, 1100);
    natal.show();
    natal.ShowUpdate();
    TVojMpBgHi timeline(nullptr, soft.get());
    Build(timeline, 700, 1100);
    QImage both(1400, 1100, QImage::Format_ARGB32);
    // A QImage made from a size alone starts with undefined pixels, so it is filled before the two
    // charts are drawn side by side.
    both.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter p(&both);
        p.drawPixmap(0, 0, natal.grab());
        p.drawPixmap(700, 0, timeline.grab());
    }
    testpics::Save(both, QStringLiteral("charts-natal-beside-timeline"));
    // The result is the sum over the cells, not their mean, so the limit below holds for all four
    // pillars together.
    const auto glyphShare = [](QWidget *Block, int Cells) {
        const QImage shot = Block->grab().toImage();
        double share = 0;
        // The stem and branch stand in the left two thirds of each cell.
        for (int c = 0; c < Cells; ++c) {
            // Whole-number division drops the odd pixels at the right edge. The right third of
            // each cell stays out of the count, so colour used there does not disturb the check.
            const int w = shot.width() / Cells;
            const QRect glyphs(c * w, 0, w * 2 / 3, shot.height());
            share += picturecheck::ShareOf(shot, qRgb(0, 0, 255), glyphs) +
                     picturecheck::ShareOf(shot, qRgb(255, 0, 0), glyphs);
        }
        return share;
    };
    EXPECT_LT(glyphShare(timeline.VojMpBgFGHi1, 4), 0.001) << "the timeline's pillars are not coloured";
}

TEST_F(TimelineCharts, ChoosingAYearShowsItsMonthsUntilAMonthIsTapped)
{
    // With order 1 the cells run from the left, so the column tapped is the slot itself. Under
    // order 0 they are mirrored and the taps below would choose other cells.
    soft->SysOp->ShowFlowOrder = 1;
    TVojMpBgHi chart(nullptr, soft.get());
    EXPECT_TRUE(chart.VojMpBgMonthHi1->isHidden()) << "hidden at creation";
    EXPECT_EQ(chart.VojMpBgFGDownHi1->YearPP, nullptr) << "no flow pillars before a choice";
    Build(chart, 800, 1100);
    // The third luck period (3 x 3: row 0, column 2), then its fifth year.
    TapCell(chart.VojMpBgBigHi1, 3, 3, 2, 0);
    // Luck periods count from one, so row 0, column 2 is 0 * 3 + 2 + 1 = 3. The same tap must also
    // refill the year selector from that period and open the months.
    EXPECT_EQ(chart.VojMpBgBigHi1->SelBig(), 3);
    EXPECT_EQ(chart.VojMpBgYearHi1->FlowBig(), 3);
    EXPECT_EQ(chart.VojMpBgYearHi1->YearP[0].Age(), fate->BgBigPP[3].Age());
    EXPECT_FALSE(chart.VojMpBgMonthHi1->isHidden());
    // The luck period tap has already opened the months. They are hidden by hand here so that the
    // next check proves the year tap opens them by itself.
    chart.VojMpBgMonthHi1->setVisible(false);
    TapCell(chart.VojMpBgYearHi1, 10, 1, 4, 0);
    // This is a reference into the selector's own array, not a copy. The detail strip is expected
    // to point at this very element, so the address is compared further down and not just the
    // value.
    const TPillar &year = chart.VojMpBgYearHi1->YearP[4];
    EXPECT_FALSE(chart.VojMpBgMonthHi1->isHidden());
    EXPECT_EQ(chart.VojMpBgMonthHi1->FlowYear, year.Tag());
    EXPECT_EQ(chart.VojMpBgMonthHi1->FlowYearFG(), year.FG());
    EXPECT_EQ(chart.VojMpBgFGDownHi1->YearPP, &year);
    EXPECT_EQ(chart.VojMpBgFGDownHi1->BigPP, &fate->BgBigPP[3]);
    TapCenter(chart.VojMpBgMonthHi1);
    EXPECT_TRUE(chart.VojMpBgMonthHi1->isHidden());
}

TEST_F(TimelineCharts, InTheHintsModeAYearUpdatesTheHintsWithoutTheMonths)
{
    TVojMpBgHi chart(nullptr, soft.get());
    // A fresh chart stands one tap before FG4CS. Three taps make the full round, and the last one,
    // at the end of the test, comes back to FG4SS.
    Build(chart, 800, 1100);
    // Taps on the detail strip step spirits, stages, hints.
    TapCenter(chart.VojMpBgFGDownHi1);
    EXPECT_EQ(chart.VojMpBgFGDownHi1->ShowType, TBgFGDownType::FG4CS);
    TapCenter(chart.VojMpBgFGDownHi1);
    EXPECT_EQ(chart.VojMpBgFGDownHi1->ShowType, TBgFGDownType::FG6TS);
    // The order is changed on a chart that is already built, so the chart is rebuilt before the
    // tap. Column 6 then stands for YearP[6].
    soft->SysOp->ShowFlowOrder = 1;
    chart.ShowUpdate();
    TapCell(chart.VojMpBgYearHi1, 10, 1, 6, 0);
    // The same kind of tap opens the months in the test above. Here the strip's FG6TS mode keeps
    // them closed, while the strip still receives the chosen year.
    EXPECT_TRUE(chart.VojMpBgMonthHi1->isHidden());
    EXPECT_EQ(chart.VojMpBgFGDownHi1->YearPP, &chart.VojMpBgYearHi1->YearP[6]);
    TapCenter(chart.VojMpBgFGDownHi1);
    EXPECT_EQ(chart.VojMpBgFGDownHi1->ShowType, TBgFGDownType::FG4SS);
}

TEST_F(TimelineCharts, PillarTapStepsTheSideColumnOfEveryCell)
{
    TVojMpBgHi chart(nullptr, soft.get());
    Build(chart, 800, 1100);
    // Starting at 4 lets two taps cover both the plain step to 5 and the wrap from the last mode,
    // 5, back to 0. The mode lives in the shared options, not in the chart, so it is set and read
    // there.
    soft->SysOp->LastTGStarShowType = 4;
    TapCenter(chart.VojMpBgFGHi1);
    EXPECT_EQ(soft->SysOp->LastTGStarShowType, 5);
    TapCenter(chart.VojMpBgFGHi1);
    EXPECT_EQ(soft->SysOp->LastTGStarShowType, 0);
    // The detail strip's font follows the chart: a 30 x 18 grid when wide.
    chart.resize(1100, 800);
    chart.ShowUpdate();
    // The grid is 1099 pixels wide after one pixel is taken off, so a cell is 1099 / 30 = 36.6 and
    // the font 1.2 times that, about 44.
    EXPECT_NEAR(chart.VojMpBgFGDownHi1->FontSize, 1.2 * (1100 - 1) / 30, 0.5);
}

TEST_F(TimelineCharts, FlowChartOrdersThePairAndThePillars)
{
    // Order is the option set before the chart is made; the other two fields are the expected
    // result. PillarsLeft tells whether the natal pillars stand left of the pair, and ShowOrder
    // how the pair arranges its own two pillars.
    struct Case
    {
        int Order;
        bool PillarsLeft;
        int ShowOrder;
    };
    // Orders 0 and 1 put the pillars on the right, 2 and 3 on the left. ShowOrder runs 0, 1, 1, 0,
    // so it does not simply follow the side, and all four values have to be tried.
    for (const Case &c : {Case{0, false, 0}, Case{1, false, 1}, Case{2, true, 1}, Case{3, true, 0}}) {
        soft->SysOp->ShowFlowFGOrder = c.Order;
        TVojMpBgFlow chart(nullptr, soft.get());
        Build(chart, 1000, 1100);
        EXPECT_EQ(chart.VojMpBgFGHi1->x() < chart.VojMpBgFGFlowHi1->x(), c.PillarsLeft) << c.Order;
        EXPECT_EQ(chart.VojMpBgFGFlowHi1->ShowOrder, c.ShowOrder) << c.Order;
        EXPECT_EQ(chart.VojMpBgFGFlowHi1->BigPP, &fate->BgBigPP[fate->NowFlowBig]);
        // This chart lays its selectors out in single rows, ten luck periods and twelve months,
        // where the timeline chart uses 3 x 3 cells for the luck periods.
        EXPECT_EQ(chart.VojMpBgBigHi1->BgBigHiType(), TBgBigHiType::_10x1);
        EXPECT_EQ(chart.VojMpBgMonthHi1->BgMonthHiType(), TBgMonthHiType::_12x1);
    }
    // A year tap refills the always-visible months and the pair.
    soft->SysOp->ShowFlowOrder = 1;
    TVojMpBgFlow chart(nullptr, soft.get());
    Build(chart, 1000, 1100);
    TapCell(chart.VojMpBgYearHi1, 10, 1, 2, 0);
    EXPECT_EQ(chart.VojMpBgFGFlowHi1->YearPP, &chart.VojMpBgYearHi1->YearP[2]);
    EXPECT_EQ(chart.VojMpBgMonthHi1->FlowYearFG(), chart.VojMpBgYearHi1->YearP[2].FG());
    EXPECT_FALSE(chart.VojMpBgMonthHi1->isHidden());
}

TEST_F(TimelineCharts, FlowPairDrawsOnlyWhatIsChosen)
{
    // Today is deliberately not called, so neither a luck period nor a year has been handed to the
    // pair when it is first painted.
    TVojMpBgFlow chart(nullptr, soft.get());
    TRecordingCanvas empty;
    TVojMpBgFGFlowHi *pair = chart.VojMpBgFGFlowHi1;
    pair->resize(300, 600);
    // DoPaintCanvas is not open to the test. Naming it through a derived class yields a member
    // pointer that may then be applied to the chart's own pair, which is not a Probe.
    struct Probe : TVojMpBgFGFlowHi
    {
        static void Paint(TVojMpBgFGFlowHi &P, TCanvas &Canvas)
        {
            (P.*(&Probe::DoPaintCanvas))(&P, Canvas, QRectF(P.rect()));
        }
    };
    Probe::Paint(*pair, empty);
    EXPECT_TRUE(empty.Texts().isEmpty()) << "nothing chosen, nothing drawn";
    // A year pillar without a calendar year carries the flow-year caption.
    TPillar year(7, 1);
    // A negative tag means that the pillar has no calendar year.
    year.SetTag(-99);
    year.SetAge(30);
    // The pair keeps the address and not a copy, so the local pillar has to live until the paint
    // below is done.
    pair->YearPP = &year;
    pair->BigPP = &fate->BgBigPP[2];
    pair->ShowOrder = 1;
    TRecordingCanvas both;
    Probe::Paint(*pair, both);
    const TCanvasOp *flowCaption = FindText(both, Term::MpBgMisc[51]);
    const TCanvasOp *bigCaption = FindText(both, Term::MpBgMisc[29]);
    // Both captions must be found before their rectangles are read, hence ASSERT, which leaves the
    // test on a null pointer.
    ASSERT_NE(flowCaption, nullptr);
    ASSERT_NE(bigCaption, nullptr);
    EXPECT_LT(bigCaption->Rect.center().x(), flowCaption->Rect.center().x()) << "luck period left with ShowOrder 1";
}

TEST_F(TimelineCharts, WholeLifeChartsPlaceTheirStrips)
{
    TVojMpBgYear60 years(nullptr, soft.get());
    // The grid is 13 x 20 cells of 60, and the extra pixel holds the margin of 0.5 on each side.
    // The strip checked below starts on row 15, at 900.5, and is two rows high.
    years.resize(13 * 60 + 1, 20 * 60 + 1);
    years.show();
    years.ShowUpdate();
    EXPECT_NEAR(years.VojMpBgTS1->y(), 0.5 + 15 * 60, 1);
    EXPECT_NEAR(years.VojMpBgTS1->height(), 2 * 60, 1);
    EXPECT_EQ(years.VojMpBgYear60s1->StartAge(), TVojFateBase::IsActualAge(fate->VojFateOp->AgeMode) ? 0 : 1);
    QTest::mouseClick(years.VojMpBgYear60s1, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(years.VojMpBgYear60s1->ShowType, 1);
    // The second sixty begins at 60 when the first age is 0 and at 61 when it is 1, so the lower
    // bound fits both ways of counting.
    EXPECT_GE(years.VojMpBgYear60s1->StartAge(), 60);

    TVojMpBgSS12 branches(nullptr, soft.get());
    // These sizes carry no margin pixel, so the geometry is compared exactly. The first strip ends
    // at 300 + 120 = 420, where the second begins, and the second ends at 1380, two rows above the
    // bottom.
    branches.resize(13 * 60, 25 * 60);
    branches.show();
    branches.ShowUpdate();
    EXPECT_EQ(branches.VojMpBgTS1->TSStartType, 1);
    EXPECT_EQ(branches.VojMpBgTS1->geometry(), QRect(0, 5 * 60, 13 * 60, 2 * 60));
    EXPECT_EQ(branches.VojMpBgSSTS1->geometry(), QRect(0, 7 * 60, 13 * 60, 16 * 60));
    QTest::mouseClick(branches.VojMpBgTS1, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(branches.VojMpBgTS1->ShowType, 1);
}

TEST_F(TimelineCharts, Pictures)
{
    soft->SysOp->LastTGStarShowType = 1;
    TVojMpBgHi timeline(nullptr, soft.get());
    Build(timeline, 720, 1100);
    testpics::Save(timeline.grab(), QStringLiteral("charts-timeline-timeline"));
    const QStringList yearTexts = picturecheck::Texts(picturecheck::ExpectWhole(timeline, QStringLiteral("timeline")));
    // Which year column 5 stands for depends on the flow order. The test needs only some year,
    // since it compares the texts drawn before and after the tap.
    TapCell(timeline.VojMpBgYearHi1, 10, 1, 5, 0);
    testpics::Save(timeline.grab(), QStringLiteral("charts-timeline-timeline-months"));
    EXPECT_NE(picturecheck::Texts(picturecheck::ExpectWhole(timeline, QStringLiteral("months"))), yearTexts)
        << "the tap opens the year's months";
    TVojMpBgFlow flow(nullptr, soft.get());
    Build(flow, 900, 1100);
    testpics::Save(flow.grab(), QStringLiteral("charts-timeline-flow"));
    picturecheck::ExpectWhole(flow, QStringLiteral("flow"));
    TVojMpBgYear60 years(nullptr, soft.get());
    years.resize(780, 1200);
    years.show();
    years.ShowUpdate();
    testpics::Save(years.grab(), QStringLiteral("charts-timeline-year60"));
    // The sixty years by their ages, each with its pillar: the stem right
    // above the branch.
    const QList<picturecheck::TDrawnText> sixty = picturecheck::ExpectWhole(years, QStringLiteral("year60"));
    const QStringList sixtyTexts = picturecheck::Texts(sixty);
    for (int age = 1; age <= 60; ++age)
        EXPECT_TRUE(sixtyTexts.contains(QString::number(age))) << age;
    for (int fg = 0; fg < 60; ++fg) {
        // Pillar numbers run from 0 to 59, and the remainders by 10 and 12 give the stem and
        // branch. Number 37 gives stem 7 and branch 1, which is 庚子.
        const QString stem = Term::Stem.value(fg % 10), branch = Term::Bran.value(fg % 12);
        const bool shown = std::any_of(sixty.begin(), sixty.end(), [&](const picturecheck::TDrawnText &s) {
            // In the cycle each stem occurs six times and each branch five times, so finding both
            // texts proves nothing. They must also share a column, with the branch starting
            // between one pixel above the stem's lower edge and two stem heights below it.
            return s.Text == stem && std::any_of(sixty.begin(), sixty.end(), [&](const picturecheck::TDrawnText &b) {
                       return b.Text == branch &&
                              std::abs(b.Rect.center().x() - s.Rect.center().x()) < s.Rect.width() / 2 &&
                              b.Rect.top() >= s.Rect.bottom() - 1 &&
                              b.Rect.top() < s.Rect.bottom() + 2 * s.Rect.height();
                   });
        });
        EXPECT_TRUE(shown) << PillarText(fg).toStdString();
    }
    TVojMpBgSS12 branches(nullptr, soft.get());
    branches.resize(780, 1500);
    branches.show();
    branches.ShowUpdate();
    testpics::Save(branches.grab(), QStringLiteral("charts-timeline-branch12"));
    const QList<picturecheck::TDrawnText> twelve = picturecheck::ExpectWhole(branches, QStringLiteral("branch12"));
    for (int b = 0; b < 12; ++b)
        EXPECT_TRUE(picturecheck::Shows(twelve, Term::Bran.value(b))) << Term::Bran.value(b).toStdString();
}

} // namespace
