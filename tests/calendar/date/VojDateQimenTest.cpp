// The day and hour ju numbers of the date object against the intercalation
// method, worked out here from the solar terms and the sixty-day cycle alone.
//
// Fifteen-day periods start on the upper-yuan heads (甲子, 己卯, 甲午, 己酉)
// and each belongs to one term, the next period to the next term. When the
// head of the 芒種 or 大雪 period comes eleven days or more before the term
// itself, that period is repeated (the lead at which the calendar's offsets
// of 2019 to 2025 place their leaps). Within a period the three yuan of five
// days take the term's three ju numbers of the classical verse; the yang
// half runs from the 冬至 period to the end of 芒種, the yin half from the 夏至
// period to the end of 大雪. The day ju counts the days of the half from its
// first: 1, 2, ... 9, 1, ... in the yang half, 9, 8, ... 1, 9, ... in the yin.
// Numbers are stored as ju mod 9 (so 9 is 0), plus 10 in the yin half.
#include "VojDateTestEnv.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/date/VojDateJHJD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

int Mod(int v, int n)
{
    return ((v % n) + n) % n;
}

// Upper, middle and lower yuan ju of each term, 小寒 (0) to 冬至 (23).
constexpr int Verse[24][3] = {
    {2, 8, 5}, {3, 9, 6}, {8, 5, 2}, {9, 6, 3}, {1, 7, 4}, {3, 9, 6}, // 小寒 大寒 立春 雨水 驚蟄 春分
    {4, 1, 7}, {5, 2, 8}, {4, 1, 7}, {5, 2, 8}, {6, 3, 9}, {9, 3, 6}, // 清明 穀雨 立夏 小滿 芒種 夏至
    {8, 2, 5}, {7, 1, 4}, {2, 5, 8}, {1, 4, 7}, {9, 3, 6}, {7, 1, 4}, // 小暑 大暑 立秋 處暑 白露 秋分
    {6, 9, 3}, {5, 8, 2}, {6, 9, 3}, {5, 8, 2}, {4, 7, 1}, {1, 7, 4}, // 寒露 霜降 立冬 小雪 大雪 冬至
};
constexpr int Mangzhong = 10, Xiazhi = 11, Daxue = 22, Dongzhi = 23;
constexpr int LeapLead = 11;

bool IsYin(int term)
{
    return term >= Xiazhi && term <= Daxue;
}

int Stored(int ju, bool yin)
{
    return ju % 9 + (yin ? 10 : 0);
}

// Civil day (UTC+8, the calendar's day) of solar term n (0 = 小寒 of year 1).
int TermDay(int n)
{
    return static_cast<int>(std::floor(JHJDAt(n) - 1721423.5 + 8.0 / 24));
}

bool IsUpperHead(int day)
{
    const int cycle = Mod(day + 14, 60); // 1 = 甲子
    return cycle == 1 || cycle == 16 || cycle == 31 || cycle == 46;
}

// The fifteen-day periods from the winter solstice of FromYear - 1, each
// with the term it belongs to. A start with any head near a solstice settles
// on the one sequence at the first leap, within a few years.
class TPeriodWalk
{
public:
    TPeriodWalk(int FromYear, int ToYear)
    {
        int n = (FromYear - 1) * 24 - 1;
        int head = TermDay(n);
        while (!IsUpperHead(head))
            --head;
        First = head;
        const int last = TermDay(ToYear * 24 + Dongzhi) + 40;
        bool repeated = false;
        for (; head <= last; head += 15) {
            Terms.push_back(n);
            const int k = n % 24;
            const bool leap = !repeated && (k == Mangzhong || k == Daxue) && TermDay(n) - head >= LeapLead;
            repeated = leap;
            if (!leap)
                ++n;
        }
    }

    struct TJu
    {
        int Day, Hour;
    };
    // Stored day and hour numbers of a civil day.
    TJu At(int day) const
    {
        const int p = (day - First) / 15;
        const int term = Terms[p] % 24;
        const bool yin = IsYin(term);
        int q = p;
        while (Terms[q] % 24 != (yin ? Xiazhi : Dongzhi))
            --q;
        const int sinceHalf = day - (First + 15 * q);
        const int dayJu = yin ? 9 - sinceHalf % 9 : sinceHalf % 9 + 1;
        const int hourJu = Verse[term][(day - First - 15 * p) / 5];
        return {Stored(dayJu, yin), Stored(hourJu, yin)};
    }

private:
    int First = 0;
    std::vector<int> Terms;
};

void ExpectLikeTheWalk(TVojDate &date, const TPeriodWalk &walk, int from, int to, int mode)
{
    date.DateOp.SetYearChangeMode(static_cast<std::uint16_t>(mode));
    for (int day = from; day <= to; ++day) {
        date.SetInputDateTime(day + 0.5);
        const TPeriodWalk::TJu want = walk.At(day);
        TWord y, m, d;
        DecodeDayNumber(day, y, m, d);
        ASSERT_EQ(date.DInning, want.Day) << y << "-" << m << "-" << d << " mode " << mode;
        ASSERT_EQ(date.HInning, want.Hour) << y << "-" << m << "-" << d << " mode " << mode;
    }
}

} // namespace

// Every day of a year from one winter solstice to the next, from the first
// centuries to the last table year, under the lunar year (the default); and
// the weeks around both solstices under the regular year and the year of
// the Start of Spring, whose year numbers turn at other days than the ju count.
TEST(VojDateQimen, DayAndHourJuFollowTheIntercalationMethod)
{
    EnsureDefaultZone();
    TVojDate date(false);
    for (int year :
         {12, 500, 1000, 1500, 1644, 1700, 1800, 1850, 1880, 1881, 1900, 1990, 2022, 2025, 2100, 2500, 2999}) {
        const TPeriodWalk walk(year - 10, year);
        const int winter0 = TermDay((year - 1) * 24 - 1), summer = TermDay((year - 1) * 24 + Xiazhi);
        const int winter1 = TermDay(year * 24 - 1);
        ExpectLikeTheWalk(date, walk, winter0 - 20, winter1 + 20, 1);
        for (int mode : {0, 2}) {
            ExpectLikeTheWalk(date, walk, winter0 - 25, winter0 + 25, mode);
            ExpectLikeTheWalk(date, walk, summer - 25, summer + 25, mode);
            ExpectLikeTheWalk(date, walk, winter1 - 25, winter1 + 25, mode);
        }
    }
}

// The winter solstice of 1990 (22 December) falls twelve days after the
// upper-yuan head 己酉 of 10 December: the fifteen days from that head repeat
// 大雪's yin 4, 7, 1, and yang 1 of 冬至 starts on the 甲子 day of 25
// December. The day count of the yin half, begun on 13 June (己酉, eight
// days before 夏至), reaches its 195th day on 24 December.
TEST(VojDateQimen, RepeatedHeavySnowBeforeTheWinterSolsticeOf1990)
{
    struct Row
    {
        int Month, Day, HourJu, DayJu;
        bool Yin;
    } rows[] = {
        {12, 8, 1, 2, true},  {12, 9, 1, 1, true},   {12, 10, 4, 9, true},  {12, 14, 4, 5, true},
        {12, 15, 7, 4, true}, {12, 19, 7, 9, true},  {12, 20, 1, 8, true},  {12, 22, 1, 6, true},
        {12, 24, 1, 4, true}, {12, 25, 1, 1, false}, {12, 29, 1, 5, false}, {12, 30, 7, 6, false},
    };
    for (int mode : {0, 1, 2}) {
        for (const Row &r : rows) {
            auto date = DateAt(1990, r.Month, r.Day, 12, 0);
            date->DateOp.SetYearChangeMode(static_cast<std::uint16_t>(mode));
            date->Refresh();
            EXPECT_EQ(date->HInning, Stored(r.HourJu, r.Yin)) << r.Month << "-" << r.Day << " mode " << mode;
            EXPECT_EQ(date->DInning, Stored(r.DayJu, r.Yin)) << r.Month << "-" << r.Day << " mode " << mode;
        }
    }
}
