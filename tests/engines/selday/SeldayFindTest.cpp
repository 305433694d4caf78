// The auspicious-date search on real days: the checks of people against a
// day and its double hours, the supports, the rows a run makes and the run's
// walk over the range (sectional-term split, progress, stop, the date put
// back).
#include "engines/base/EngineTestEnv.h"
#include "engines/selday/VojSelday.h"
#include "engines/selday/VojSeldayFind.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "calendar/stems/VojFateRelations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace SeldayFind;

std::vector<int> AllActivities()
{
    std::vector<int> all(SelUseCount);
    for (int i = 0; i < SelUseCount; ++i)
        all[size_t(i)] = i;
    return all;
}

class SeldayFindTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }

    TVojDate &Date() { return *Engine.SeldayDate; }
    // The first noon from 2026-01-01 (within two years) for which Pred holds.
    double FindDay(const std::function<bool()> &Pred)
    {
        const double start = EncodeDayNumber(2026, 1, 1);
        for (int i = 0; i < 730; ++i) {
            TWord y, m, d;
            DecodeDayNumber(start + i, y, m, d);
            SetSolar(Date(), y, m, d, 12);
            if (Pred())
                return start + i;
        }
        ADD_FAILURE() << "no such day";
        return start;
    }
    int DayBranch() { return Date().P4[PillarDay].DG(); }
    TSeldayFindConditions Conditions(double First, double Last, std::vector<int> Years = {})
    {
        TSeldayFindConditions c;
        c.FirstDay = First;
        c.LastDay = Last;
        c.SelUseNo = AllActivities();
        c.AndAll = false;
        for (int y : Years) {
            c.UserYear.push_back(y);
            c.UserFG.push_back(YearFG(y));
        }
        return c;
    }

    TVojSelday Engine;
};

TEST_F(SeldayFindTest, TablesOfBranchesStemsAndSlots)
{
    // Emolument by stem 癸 甲 .. 壬, horse by the branch's three-harmony group.
    const int emolument[10] = {1, 3, 4, 6, 7, 6, 7, 9, 10, 0};
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(EmolumentBranch(s), emolument[s]) << s;
    EXPECT_EQ(EmolumentBranch(10), -1);
    const struct
    {
        int Branch, Horse;
    } horses[] = {
        {9, 3}, {1, 3},  {5, 3},  // 申子辰 → 寅
        {3, 9}, {7, 9},  {11, 9}, // 寅午戌 → 申
        {6, 0}, {10, 0}, {2, 0},  // 巳酉丑 → 亥
        {0, 6}, {4, 6},  {8, 6},  // 亥卯未 → 巳
    };
    for (const auto &h : horses)
        EXPECT_EQ(HorseBranch(h.Branch), h.Horse) << h.Branch;

    for (const auto &[mode, count, last] : {std::tuple{0, 13, 23}, std::tuple{1, 12, 22}}) {
        int examined = 0, lastHour = -1;
        for (int i = 0; i < HourSlotCount; ++i)
            if (const int h = HourSlot(mode, i); h >= 0) {
                ++examined;
                EXPECT_GT(h, lastHour);
                lastHour = h;
            }
        EXPECT_EQ(examined, count) << mode;
        EXPECT_EQ(lastHour, last) << mode;
    }

    // The groups cover every activity of the term list once, in order.
    ASSERT_EQ(Term::SelUse.size(), ActivityGroupEnds.back() + 1);
    EXPECT_EQ(Term::SelUseGroup.size(), ActivityGroupEnds.size());
    EXPECT_EQ(ActivityGroupEnds, (std::array<int, 8>{1, 22, 41, 58, 107, 124, 138, 153}));

    // A seat typed as 400 stays in the north quarter; toward 10 is seat 190.
    EXPECT_EQ(GetAngleQuarter(400), 0);
    EXPECT_DOUBLE_EQ(TowardToSeat(10), 190);
    EXPECT_DOUBLE_EQ(TowardToSeat(270), 90);
    EXPECT_EQ(YearFG(1980) % 10, 7); // 庚
    EXPECT_EQ(YearFG(1980) % 12, 9); // 申
}

TEST_F(SeldayFindTest, DayChecksOfAPerson)
{
    const int fg = YearFG(1980); // 庚申
    const struct
    {
        int Branch;
        QString Line;
    } cases[] = {
        {3, QStringLiteral("日沖(凶)")}, // 寅 clashes 申
        {8, QStringLiteral("日殺(凶)")}, // 未 is the killing of 申
    };
    for (const auto &c : cases) {
        FindDay([&] { return DayBranch() == c.Branch; });
        int bad = 0;
        EXPECT_EQ(PersonDayLines(Date(), fg, bad), QStringList{c.Line}) << c.Branch;
        EXPECT_EQ(bad, 1);
    }
    FindDay([&] { return DayBranch() == 1; }); // 子 harmonises with 申
    int bad = 0;
    EXPECT_TRUE(PersonDayLines(Date(), fg, bad).isEmpty());
    EXPECT_EQ(bad, 0);
}

TEST_F(SeldayFindTest, PunishmentOnTheMonthsPartnerIsResolvedAndNotCounted)
{
    int person = -1;
    FindDay([&] {
        const auto &p = Date().P4;
        const int d = p[PillarDay].DG(), ds = p[PillarDay].TG();
        if (GetBranchSixCombine(p[PillarMonth].DG()) != d)
            return false;
        for (int fg = 0; fg < 60; ++fg)
            if (IsBranchPunish(fg % 12, d, false) && !IsHeavenlyNoble(ds, fg % 12) && !IsHeavenlyNoble(fg % 10, d)) {
                person = fg;
                return true;
            }
        return false;
    });
    ASSERT_GE(person, 0);
    int bad = 0;
    const QStringList lines = PersonHourLines(Date(), person, bad);
    EXPECT_TRUE(lines.contains(QStringLiteral("日刑(六合解)"))) << lines.join(' ').toStdString();
    int marked = 0;
    for (const QString &l : lines)
        marked += HasBadMark(l) ? 1 : 0;
    EXPECT_EQ(bad, marked); // only lines with the bad mark count
}

TEST_F(SeldayFindTest, HorseEntersByTheDayBranch)
{
    // Person 寅 on a 子 day (horse of 子 is 寅): 進馬. Person 申 on a 寅 day
    // (horse of 寅 is 申) with a 甲 day stem: 進馬; a stem-based horse would
    // answer 寅 for stem 1 and miss it.
    const struct
    {
        int DayBranch, DayStem, Person;
        bool Enters;
    } cases[] = {
        {1, -1, 51, true}, // 甲寅 person, 子 day
        {3, 1, 57, true},  // 庚申 person, 甲寅 day
        {3, 1, 51, false}, // 甲寅 person on 甲寅 day: no horse entering
    };
    for (const auto &c : cases) {
        FindDay(
            [&] { return DayBranch() == c.DayBranch && (c.DayStem < 0 || Date().P4[PillarDay].TG() == c.DayStem); });
        EXPECT_EQ(DaySupports(Date(), c.Person).contains(QStringLiteral("進馬")), c.Enters)
            << c.DayBranch << " " << c.Person << " " << DaySupports(Date(), c.Person).toStdString();
    }
}

TEST_F(SeldayFindTest, RowsWithAndWithoutPeople)
{
    const double first = EncodeDayNumber(2026, 3, 1);
    // Without people: one untagged day row per day (two on a split day), no hours.
    TSeldayFindConditions c = Conditions(first, first + 29);
    c.NoAfternoon = true; // no effect without people
    TSeldayFindResult r = SeldayFind::Run(Engine, c);
    // A day that suits no activity at all (a breaking day) is the only one left out.
    EXPECT_LE(int(r.Rows.size()), r.Evaluations);
    EXPECT_GE(int(r.Rows.size()), r.Evaluations - 3);
    for (const auto &row : r.Rows) {
        EXPECT_FALSE(row.Hour);
        EXPECT_EQ(row.Tag, 0);
        EXPECT_TRUE(row.Test.isEmpty());
    }
    EXPECT_EQ(r.CopyText.count('\n'), 2 * int(r.Rows.size()));

    // With people in test mode: tagged day rows, each followed by its hours;
    // an hour is struck out exactly when its text holds the bad mark.
    c = Conditions(first, first + 29, {1980, 1975});
    c.Test = true;
    r = SeldayFind::Run(Engine, c);
    ASSERT_FALSE(r.Rows.empty());
    EXPECT_EQ(r.Rows.front().Tag, DayRowTag);
    int struck = 0;
    const QStringList copyLines = r.CopyText.split(QLatin1Char('\n'));
    for (size_t i = 0; i < r.Rows.size(); ++i) {
        const auto &row = r.Rows[i];
        EXPECT_EQ(row.Tag, row.Hour ? 0 : DayRowTag);
        if (!row.Hour) {
            EXPECT_TRUE(i + 1 < r.Rows.size() && r.Rows[i + 1].Hour) << i;
        }
        if (row.Hour) {
            EXPECT_EQ(row.StruckOut, HasBadMark(row.Test)) << row.Test.toStdString();
            struck += row.StruckOut ? 1 : 0;
            const QString mark = row.StruckOut ? BadMark() : QString();
            EXPECT_TRUE(copyLines.contains(row.Year_ + mark + QStringLiteral(": ") + row.Test));
        }
    }
    EXPECT_GT(struck, 0);

    // Out of test mode no listed day or hour holds a bad mark, and every
    // listed moment is one of the test-mode rows.
    c.Test = false;
    const TSeldayFindResult plain = SeldayFind::Run(Engine, c);
    ASSERT_FALSE(plain.Rows.empty());
    EXPECT_LT(plain.Rows.size(), r.Rows.size());
    for (const auto &row : plain.Rows) {
        const auto same = std::find_if(r.Rows.begin(), r.Rows.end(), [&](const TSeldayFindRow &t) {
            return t.Moment == row.Moment && t.Hour == row.Hour;
        });
        ASSERT_NE(same, r.Rows.end());
        EXPECT_FALSE(HasBadMark(same->Test)) << same->Test.toStdString();
        EXPECT_FALSE(row.StruckOut);
    }
}

TEST_F(SeldayFindTest, HourFiltersAndTheSeat)
{
    const double day = FindDay([] { return true; });
    TSeldayFindConditions c = Conditions(day, day, {1980});
    c.Test = true;
    c.NoAfternoon = true;
    QStringList hours;
    for (const auto &row : SeldayFind::Run(Engine, c).Rows)
        if (row.Hour)
            hours << row.Year_.right(2).left(1);
    for (const char16_t *b : {u"未", u"申", u"酉", u"戌", u"亥"})
        EXPECT_FALSE(hours.contains(QString::fromUtf16(b))) << hours.join(' ').toStdString();
    EXPECT_TRUE(hours.contains(QStringLiteral("午")));
    EXPECT_TRUE(hours.contains(QStringLiteral("子")));

    // The year's three-killing quarter on the seat is listed, never judged:
    // days that hold no other finding stay in the plain results.
    TSeldayFindConditions s = Conditions(day, day + 59, {1980});
    SetSolar(Date(), 2026, 6, 1);
    s.HouseSeat4 = GetThreeKillQuarter(Date().P4[PillarYear].DG());
    s.Test = true;
    const TSeldayFindResult tested = SeldayFind::Run(Engine, s);
    s.Test = false;
    const TSeldayFindResult plain = SeldayFind::Run(Engine, s);
    int listed = 0;
    for (const auto &row : tested.Rows) {
        if (row.Hour || !row.Test.contains(QStringLiteral("年三殺方(不判斷)")))
            continue;
        ++listed;
        if (HasBadMark(row.Test))
            continue;
        EXPECT_TRUE(std::any_of(plain.Rows.begin(), plain.Rows.end(),
                                [&](const TSeldayFindRow &p) { return !p.Hour && p.Moment == row.Moment; }));
    }
    EXPECT_GT(listed, 0);
}

TEST_F(SeldayFindTest, RunWalksTheRangeAndPutsTheDateBack)
{
    // A day whose sectional term falls after midnight is evaluated twice,
    // the second row marked after the term; a plain day once.
    double split = 0;
    FindDay([&] {
        const int jh = Date().JHnToday;
        if (jh >= 0 && jh % 2 == 0 && Date().JHHour(jh) > 0 && Date().JHHour(jh) < 23) {
            split = std::floor(Date().DateTime());
            return true;
        }
        return false;
    });
    for (const auto &[first, evaluations] : {std::pair{split, 2}, std::pair{split + 3, 1}}) {
        const TSeldayFindResult r = SeldayFind::Run(Engine, Conditions(first, first));
        EXPECT_EQ(r.Evaluations, evaluations) << first;
        ASSERT_EQ(int(r.Rows.size()), evaluations);
        EXPECT_EQ(r.Rows.back().Year_.contains(QStringLiteral("（節後）")), evaluations == 2);
    }

    // Progress every 100 days; the date's use type and moment come back.
    Date().SetUseDateType(TUseDateType::Zone);
    SetSolar(Date(), 2020, 5, 6, 7, 8);
    const double moment = Date().InputDateTime();
    const double first = EncodeDayNumber(2026, 1, 1);
    std::vector<double> progress;
    TRunHooks hooks;
    hooks.Progress = [&](double d) { progress.push_back(d); };
    TSeldayFindConditions c = Conditions(first, first + 249);
    c.SelUseNo = {2};
    SeldayFind::Run(Engine, c, hooks);
    EXPECT_EQ(progress, (std::vector<double>{first + 100, first + 200}));
    EXPECT_EQ(Date().UseDateType(), TUseDateType::Zone);
    EXPECT_EQ(Date().InputDateTime(), moment);

    // Stop before the first day: nothing evaluated, no rows.
    std::atomic<bool> stop{true};
    hooks.Stop = &stop;
    const TSeldayFindResult stopped = SeldayFind::Run(Engine, Conditions(first, first + 10), hooks);
    EXPECT_EQ(stopped.Evaluations, 0);
    EXPECT_TRUE(stopped.Rows.empty());
    EXPECT_EQ(Date().InputDateTime(), moment);

    // Weekday filter: only Sundays.
    c = Conditions(first, first + 27);
    c.Weekdays.fill(false);
    c.Weekdays[0] = true;
    const TSeldayFindResult sundays = SeldayFind::Run(Engine, c);
    EXPECT_GE(sundays.Rows.size(), 4u);
    EXPECT_LE(sundays.Rows.size(), 5u);
    for (const auto &row : sundays.Rows)
        EXPECT_TRUE(row.Year.endsWith(QStringLiteral(".日"))) << row.Year.toStdString();
}

// A run stopped part-way tells the last day it searched whole, which no
// listed row passes; a whole run, or one stopped before its first day,
// says so too.
TEST_F(SeldayFindTest, AStoppedRunTellsTheLastDayItSearchedWhole)
{
    const double first = EncodeDayNumber(2026, 1, 1);
    TSeldayFindConditions c = Conditions(first, first + 249);
    c.SelUseNo = {2};
    std::atomic<bool> stop{false};
    TRunHooks hooks;
    hooks.Stop = &stop;
    hooks.Progress = [&](double) { stop = true; }; // the user stops at the first step shown
    const TSeldayFindResult stopped = SeldayFind::Run(Engine, c, hooks);
    EXPECT_TRUE(stopped.Stopped);
    EXPECT_EQ(stopped.Reached, first + 99);
    ASSERT_FALSE(stopped.Rows.empty());
    EXPECT_LE(std::floor(stopped.Rows.back().Moment), stopped.Reached);

    stop = false;
    hooks.Progress = {};
    const TSeldayFindResult whole = SeldayFind::Run(Engine, c, hooks);
    EXPECT_FALSE(whole.Stopped);
    EXPECT_GT(whole.Rows.size(), stopped.Rows.size());

    stop = true;
    const TSeldayFindResult none = SeldayFind::Run(Engine, c, hooks);
    EXPECT_TRUE(none.Stopped);
    EXPECT_EQ(none.Reached, first - 1);
}

} // namespace
