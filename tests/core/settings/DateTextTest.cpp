/*
 * Checks the text that TSysOp makes of dates: Republic era years, lunar dates in leap months,
 * lunar years with their pillar, and compact dates with a time. Moments come from Day as day
 * numbers, wrapped in a TVojDate where lunar parts are needed. SetDateFormat sets the order and
 * separator on op and they stay until the next call, so the loops set them before asking for each
 * text.
 */
#include "support/CoreTestEnv.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "core/settings/VojSysOp.h"

namespace {

class DateText : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        op.TaiwanYear = true;
        // Index 0 names the lunar calendar and 1 the solar one. The second list applies from 1912
        // on while TaiwanYear is set.
        op.DateTypeCLShowStr = {"農曆", "公元"};
        op.DateTypeTWShowStr = {"農曆", "民國"};
    }
    // The default hour is noon, half a day away from either change of date; 09:05 adds 545/1440.
    static double Day(int Y, int M, int D, int h = 12, int n = 0)
    {
        return EncodeDayNumber(TWord(Y), TWord(M), TWord(D)) + (h * 60 + n) / 1440.0;
    }
    TSysOp op;
};

TEST_F(DateText, RepublicEraYears)
{
    const struct
    {
        int Year;
        bool Show;
        // 2024 - 1911 = 113. Before 1912 ShowYear keeps the western year, while ShowYearFix counts
        // backwards without a year 0: 1911 is -1 and 1900 is 1900 - 1912 = -12.
        int ShowYear, Fix;
    } cases[] = {{2024, true, 113, 113},
                 {2024, false, 2024, 113},
                 {1912, true, 1, 1},
                 {1911, true, 1911, -1},
                 {1900, true, 1900, -12}};
    for (const auto &c : cases) {
        EXPECT_EQ(op.ShowYear(c.Year, c.Show), c.ShowYear) << c.Year;
        EXPECT_EQ(op.ShowYearFix(c.Year), c.Fix) << c.Year;
    }
    EXPECT_EQ(op.ShowDateType(1911, 1), "公元");
    EXPECT_EQ(op.ShowDateType(1912, 1), "民國");
    EXPECT_EQ(op.ShowDateType(1912, 0), "農曆");
    op.TaiwanYear = false;
    EXPECT_EQ(op.ShowYear(2024, true), 2024);
    EXPECT_EQ(op.ShowYearFix(1900), 1900);
    EXPECT_EQ(op.ShowDateType(2024, 1), "公元");
}

// 25 March 2023 is day 4 of the leap second lunar month of 2023.
TEST_F(DateText, LeapMonthDatesInEveryOrder)
{
    TVojDate date(Day(2023, 3, 25), false);
    // The expected texts rest on these lunar parts, so the test stops here if the conversion
    // differs.
    ASSERT_EQ(date.EMonth(), 1);
    ASSERT_EQ(date.Month_(), 2);
    ASSERT_EQ(date.Day_(), 4);
    const struct
    {
        int Order;
        quint8 Type;
        bool Labels, Roc;
        // Order 0 puts the year first, 1 is month, day, year and 2 is day, month, year. For solar
        // text in a leap month a full-width space fills the place of the leap sign, and labels
        // replace the separator.
        const char *Text;
    } cases[] = {
        {0, 0, false, false, "2023/閏02/04"},           {0, 1, false, false, "2023/\u300003/25"},
        {0, 1, false, true, "112/\u300003/25"},         {1, 0, false, false, "閏02/04/2023"},
        {2, 1, false, false, "25/\u300003/2023"},       {0, 0, true, false, "2023 年 閏02 月 04 日"},
        {1, 1, true, true, "\u300003 月 25 日 112 年"}, {2, 0, true, false, "04 日 閏02 月 2023 年"},
    };
    for (const auto &c : cases) {
        op.SetDateFormat(c.Order, "/");
        EXPECT_EQ(op.ShowDate(date, c.Type, c.Labels, c.Roc), QString::fromUtf8(c.Text))
            << c.Order << " " << int(c.Type) << " " << c.Labels;
    }
    // This day is not in a leap month, so no filler space appears.
    TVojDate plain(Day(2024, 6, 9), false);
    op.SetDateFormat(0, "-");
    EXPECT_EQ(op.ShowDate(plain, 1, false, false), "2024-06-09");
}

TEST_F(DateText, LunarYearWithItsPillar)
{
    // Before the lunar new year of 2024 the solar year is named in brackets.
    TVojDate january(Day(2024, 1, 15), false);
    EXPECT_EQ(op.ShowDateY_FG(january, true), "2023 (陽2024) 癸卯 年");
    TVojDate june(Day(2024, 6, 9), false);
    EXPECT_EQ(op.ShowDateY_FG(june, true), "2024 (113) 甲辰 年");
    EXPECT_EQ(op.ShowDateY_FG(june, false), "2024 甲辰 年");
    TVojDate early(Day(1900, 6, 9), false);
    EXPECT_EQ(op.ShowDateY_FG(early, true), "1900 (-12) 庚子 年");
}

TEST_F(DateText, CompactDatesWithEraYearAndTime)
{
    const double moment = Day(2024, 3, 5, 9, 5);
    const struct
    {
        int Order;
        bool Time, Roc;
        // The era year follows the western year directly, wherever the order puts it, and the time
        // comes last.
        const char *Text;
    } cases[] = {
        {0, false, false, "2024/03/05"},       {0, false, true, "2024(113)/03/05"},
        {1, false, true, "03/05/2024(113)"},   {2, false, true, "05/03/2024(113)"},
        {0, true, false, "2024/03/05(09:05)"}, {2, true, true, "05/03/2024(113)(09:05)"},
    };
    for (const auto &c : cases) {
        op.SetDateFormat(c.Order, "/");
        EXPECT_EQ(op.ShowDateYMD1(moment, c.Time, c.Roc), QString::fromUtf8(c.Text)) << c.Order;
    }
    op.SetDateFormat(0, ".");
    // One minute before midnight must not round up into the next day.
    EXPECT_EQ(op.ShowDateYMD1(Day(2024, 12, 31, 23, 59), true, false), "2024.12.31(23:59)");
    EXPECT_EQ(op.ShowDateYMD1(Day(2024, 1, 1, 0, 0), true, false), "2024.01.01(00:00)");
}

} // namespace
