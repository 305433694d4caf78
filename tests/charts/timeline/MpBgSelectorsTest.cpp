// The luck-period, year and month selectors: what they fill, where their
// cells stand, how a tap selects and when they report the selection.
#include "TimelineFixture.h"

#include "calendar/stems/VojFateFunc.h"
#include "charts/timeline/VojMpBgSelectors.h"

#include <QTest>

namespace {

// A control whose drawing can be recorded.
template <typename TControl>
struct Recorded : TControl
{
    using TControl::TControl;
    // Paints the control at its present size onto a fresh canvas and returns just the texts, so a
    // test sizes the control first. The base is a template parameter, which is why its members are
    // reached through this.
    QStringList Drawn()
    {
        TRecordingCanvas canvas;
        this->DoPaintCanvas(this, canvas, QRectF(this->rect()));
        return canvas.Texts();
    }
};

struct Selectors : TimelineFixture
{
    // Any widget is accepted, but it must really be a TVojControl, because the cast is not checked
    // at run time. Today is not called, so the selection stays as the test or the constructor left
    // it.
    static void Build(QWidget &W, int Width, int Height)
    {
        W.resize(Width, Height);
        W.show();
        static_cast<TVojControl &>(W).ShowUpdate();
    }
};

TEST_F(Selectors, SetYearFillsTwentyYearsNotRelatedToAPerson)
{
    Recorded<TVojMpBgYearHi> years(nullptr, soft.get());
    years.SetYear(2020);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(years.YearP[k].FG(), (37 + k) % 60) << k; // 2020 is 庚子, number 37
        // Age -1 marks a year that belongs to no person, which is why the age word must be missing
        // from the drawing below.
        EXPECT_EQ(years.YearP[k].Age(), -1);
        EXPECT_EQ(years.YearP[k].Tag(), 2020 + k);
    }
    EXPECT_EQ(PillarText(years.YearP[0].FG()), QStringLiteral("庚子"));
    Build(years, 1000, 300);
    const QStringList texts = years.Drawn();
    EXPECT_TRUE(texts.contains(QStringLiteral("2039")));
    EXPECT_FALSE(texts.join(QString()).contains(Term::Age[1])) << "no age without a person";
}

TEST_F(Selectors, YearsOfALuckPeriodCarryTheAgesAndYears)
{
    Recorded<TVojMpBgYearHi> years(nullptr, soft.get());
    years.FillYears(2);
    const int age = fate->BgBigPP[2].Age();
    int fg = 0, year = 0;
    // The first year's pillar number and calendar year are taken from the fate object through fg
    // and year. The twenty cells must then count on from both, with the pillar number wrapping at
    // 60.
    fate->AccAgeYearPP(age, fg, year, fate->VojFateOp->AgeMode);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(years.YearP[k].Age(), age + k);
        EXPECT_EQ(years.YearP[k].Tag(), year + k);
        EXPECT_EQ(years.YearP[k].FG(), (fg + k) % 60);
    }
    // A person entered by pillars has no calendar years.
    fate->MyData->UseFG = true;
    years.FillYears(2);
    for (int k = 0; k < 20; ++k)
        EXPECT_LT(years.YearP[k].Tag(), 0);
    // The birth year itself counts as age 1, hence the minus one. With a birth year numbered 1, a
    // period starting at age 8 begins with pillar number 8.
    EXPECT_EQ(years.YearP[0].FG(), (age + date->P4[0].FG() - 1) % 60);
    Build(years, 1000, 300);
    for (const QString &text : years.Drawn())
        EXPECT_FALSE(text.startsWith(QLatin1Char('-'))) << "no year number drawn: " << text.toStdString();
}

TEST_F(Selectors, MonthCellsShowTheSectionalTermDates)
{
    Recorded<TVojMpBgMonthHi> months(nullptr, soft.get());
    // The calendar year and the pillar number are given separately: the number settles the month
    // pillars, and the calendar year the dates of the terms.
    months.FlowYear = 2024;
    months.SetFlowYearFG(41); // 甲辰
    EXPECT_EQ(PillarText(months.MonthP[0].FG()), QStringLiteral("丙寅"));
    EXPECT_EQ(PillarText(months.MonthP[11].FG()), QStringLiteral("丁丑"));
    Build(months, 900, 500);
    const QStringList texts = months.Drawn();
    // The months begin with the terms, not on the first of the calendar month. The twelfth date,
    // 1/5, therefore already lies in January 2025.
    const QStringList dates = {"2/4", "3/5", "4/4", "5/5", "6/5", "7/6", "8/7", "9/7", "10/8", "11/7", "12/6", "1/5"};
    for (int m = 0; m < 12; ++m) {
        EXPECT_TRUE(texts.contains(dates[m])) << m;
        // Every second term opens a month, so the index goes up by two: month 0 takes entry 2, and
        // month 11 takes 24 % 24 = 0.
        EXPECT_TRUE(texts.contains(QString::number(m + 1) + Term::JH[(2 * m + 2) % 24])) << m;
    }
    // Pillars without a birth moment: the month word, no dates.
    fate->MyData->UseFG = true;
    months.ShowUpdate();
    const QStringList plain = months.Drawn();
    EXPECT_TRUE(plain.contains(QStringLiteral("1") + Term::DateLabel[1]));
    EXPECT_FALSE(plain.contains(QStringLiteral("2/4")));
}

TEST_F(Selectors, YearNumbersCountedBelowTheCycleStartWrapRound)
{
    // A person entered by pillars with a 癸亥 year (number 0) and a period
    // starting at age 0 counts its first year from number -1: 壬戌, not an
    // invalid pillar.
    fate->MyData->UseFG = true;
    date->P4[0] = TPillar(0);
    // The age is changed in the shared fate object before FillYears reads it. The first number is
    // then 0 + 0 - 1 = -1, and since the remainder of a negative number stays negative in C++, a
    // plain % 60 would not bring it to 59.
    fate->BgBigPP[1].SetAge(0);
    TVojMpBgYearHi years(nullptr, soft.get());
    years.FillYears(1);
    EXPECT_EQ(years.YearP[0].FG(), 59);
    EXPECT_EQ(PillarText(years.YearP[0].FG()), QStringLiteral("壬戌"));
    EXPECT_EQ(years.YearP[1].FG(), 0);
    EXPECT_EQ(years.YearP[2].FG(), 1);
}

TEST_F(Selectors, MonthYearNumbersCountRoundTheCycle)
{
    TVojMpBgMonthHi months(nullptr, soft.get());
    // Until a year is set the number is -1, which no real pillar has.
    EXPECT_EQ(months.FlowYearFG(), -1);
    // 101 is one full round above 41, so it must be stored as 41 and give the same months as 甲辰.
    months.SetFlowYearFG(41 + 60);
    EXPECT_EQ(months.FlowYearFG(), 41);
    EXPECT_EQ(PillarText(months.MonthP[0].FG()), QStringLiteral("丙寅"));
}

TEST_F(Selectors, CellsRunFromTheRightUnderTheDefaultFlowOrder)
{
    struct Case
    {
        int Order;
        TBgBigHiType Type;
        int Big;
        QRectF Cell;
    };
    // 10 x 1 cells of 100 x 300 over 1000 x 300, 3 x 3 cells of 300 x 100 over 900 x 300.
    const Case cases[] = {{0, TBgBigHiType::_10x1, 1, QRectF(900, 0, 100, 300)},
                          {1, TBgBigHiType::_10x1, 1, QRectF(0, 0, 100, 300)},
                          {0, TBgBigHiType::_3x3, 4, QRectF(600, 100, 300, 100)},
                          {1, TBgBigHiType::_3x3, 9, QRectF(600, 200, 300, 100)}};
    // In the third case, luck period 4 is slot 3, which is row 1, column 0. Mirrored, it moves to
    // column 2, so its cell starts at (600, 100).
    for (const Case &c : cases) {
        soft->SysOp->ShowFlowOrder = c.Order;
        TVojMpBgBigHi bigs(nullptr, soft.get());
        bigs.SetBgBigHiType(c.Type);
        Build(bigs, c.Type == TBgBigHiType::_10x1 ? 1000 : 900, 300);
        bigs.SetSelBig(c.Big);
        EXPECT_FALSE(bigs.SelRectangle->isHidden());
        EXPECT_EQ(bigs.SelRectangle->BoundsRect(), c.Cell) << c.Order << " " << c.Big;
    }
    // The tenth period has no cell in the 3 x 3 layout.
    TVojMpBgBigHi bigs(nullptr, soft.get());
    Build(bigs, 900, 900);
    // No layout has been set, so this also shows that a new selector starts with 3 x 3 cells.
    EXPECT_EQ(bigs.ShowAll(), 9);
    bigs.SetSelBig(10);
    EXPECT_TRUE(bigs.SelRectangle->isHidden());
    bigs.SetBgBigHiType(TBgBigHiType::_10x1);
    EXPECT_EQ(bigs.ShowAll(), 10);

    // Years in two columns run down the columns; mirrored from the right.
    soft->SysOp->ShowFlowOrder = 0;
    TVojMpBgYearHi years(nullptr, soft.get());
    years.SetBgYearHiType(TBgYearHiType::_2x10);
    Build(years, 200, 1000);
    // Slot 11 is column 1, row 1 when counted down columns of ten. Mirroring two columns puts
    // column 1 at the left edge, so the 100 x 100 cell starts at (0, 100).
    years.SetSelYear(11);
    EXPECT_EQ(years.SelRectangle->BoundsRect(), QRectF(0, 100, 100, 100));
}

TEST_F(Selectors, TapsSelectTheCellUnderThePointer)
{
    soft->SysOp->ShowFlowOrder = 1;
    TVojMpBgYearHi years(nullptr, soft.get());
    Build(years, 1000, 300);
    int clicks = 0;
    years.OnSelClick = [&](QObject *) { ++clicks; };
    // The cells are 100 wide, so x = 350 lies in slot 3 and x = 750 in slot 7. Press, move and
    // release are sent apart to show that the selection changes at once while the click is
    // reported only on release.
    QTest::mousePress(&years, Qt::LeftButton, {}, QPoint(350, 150));
    EXPECT_EQ(years.SelYear(), 3);
    QTest::mouseMove(&years, QPoint(750, 150));
    EXPECT_EQ(years.SelYear(), 7) << "the selection follows the pressed pointer";
    EXPECT_EQ(clicks, 0);
    QTest::mouseRelease(&years, Qt::LeftButton, {}, QPoint(750, 150));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(years.SelRectangle->isHidden()) << "the selection stays";
    QTest::mouseClick(&years, Qt::LeftButton, {}, QPoint(50, 150));
    EXPECT_EQ(years.SelYear(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Selectors, SelectionIsReportedOnRebuildNotOnRepaint)
{
    TVojMpBgBigHi bigs(nullptr, soft.get());
    Build(bigs, 900, 900);
    QList<int> reported;
    // The handler is attached after the first build, so that build's report is not in the list.
    bigs.OnNowPP = [&](QObject *, const TPillar &PP) { reported.append(PP.FG()); };
    bigs.ShowUpdate();
    ASSERT_EQ(reported.size(), 1);
    // Today was not called, so a new selector already stands on the current luck period.
    EXPECT_EQ(reported[0], fate->BgBigPP[fate->NowFlowBig].FG());
    // Setting the selection reports nothing by itself. The new period is passed on only at the
    // next ShowUpdate.
    bigs.SetSelBig(2);
    // The repaint and the event loop run between them every paint that might be waiting, so a
    // report tied to painting would show up here.
    bigs.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(reported.size(), 1) << "a repaint reports nothing";
    bigs.ShowUpdate();
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[1], fate->BgBigPP[2].FG());

    TVojMpBgYearHi years(nullptr, soft.get());
    Build(years, 1000, 300);
    // The odd tag is a marker: a refill would overwrite it, so finding it again proves that the
    // years were left alone.
    years.YearP[0].SetTag(1234);
    QList<int> tags;
    years.OnNowPP = [&](QObject *, const TPillar &PP) { tags.append(PP.Tag()); };
    years.SetFlowBig(0);
    EXPECT_TRUE(tags.isEmpty()) << "the period already shown: no refill, no rebuild";
    EXPECT_EQ(years.YearP[0].Tag(), 1234);
    // A different period refills the years and rebuilds once, which gives exactly one report.
    years.SetFlowBig(3);
    ASSERT_EQ(tags.size(), 1);
    EXPECT_EQ(years.YearP[0].Age(), fate->BgBigPP[3].Age());
}

TEST_F(Selectors, TodaySelectsTheCurrentPeriodYearAndMonth)
{
    TVojMpBgYearHi years(nullptr, soft.get());
    years.Today();
    EXPECT_EQ(years.FlowBig(), fate->NowFlowBig);
    EXPECT_EQ(years.YearP[years.SelYear()].Age(), fate->Age);
    TVojMpBgMonthHi months(nullptr, soft.get());
    // Neither selector is given a size or shown, so Today has to work from the fate data alone.
    months.Today();
    EXPECT_EQ(months.FlowYearFG(), fate->FlowDate().P4[0].FG());
    EXPECT_EQ(months.MonthP[months.SelMonth()].FG(), fate->FlowDate().P4[1].FG());
}

} // namespace
