// The generated eclipse-day tables: the rows they must hold, their order,
// and their days and seen marks against the Swiss Ephemeris for 1900-2100
// (seen from the default place, 120 degrees east, 25 degrees north).
#include "calendar/date/VojDateEclipse.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <set>

namespace {

constexpr double kFrom = 2415020.5, kTo = 2488069.5; // 1900-01-01 .. 2100-01-01 (UT)

class EclipseDaysTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static char path[] = "/usr/share/libswe/ephe";
        swe_set_ephe_path(path);
    }
    static void TearDownTestSuite() { swe_close(); }

    // Whole Julian days (TT) of the table's entries in 1900-2100, and of those marked.
    static void tableDays(const double *t, int n, std::set<long> &all, std::set<long> &seen)
    {
        for (int i = 0; i < n; ++i)
            if (t[i] >= kFrom && t[i] < kTo) {
                all.insert(long(t[i]));
                if (t[i] - std::trunc(t[i]) > 0)
                    seen.insert(long(t[i]));
            }
    }
    static long dayTT(double jdUT) { return long(std::floor(jdUT + swe_deltat(jdUT))); }
    // TT days of the greatest eclipses a Swiss Ephemeris search finds in 1900-2100.
    template <typename Search>
    static std::set<long> sweDays(Search search)
    {
        std::set<long> days;
        double tret[10];
        char err[AS_MAXCH];
        for (double t = kFrom; search(t, tret, err) > 0 && tret[0] < kTo; t = tret[0] + 20)
            days.insert(dayTT(tret[0]));
        return days;
    }
    // Days of the table missing from the reference or added to it.
    static int differences(const std::set<long> &a, const std::set<long> &b)
    {
        int n = 0;
        for (long d : a)
            n += !b.count(d) && !b.count(d - 1) && !b.count(d + 1);
        for (long d : b)
            n += !a.count(d) && !a.count(d - 1) && !a.count(d + 1);
        return n;
    }
};

// Rows and counts of the shipped tables.
TEST_F(EclipseDaysTest, RowsCountsAndOrder)
{
    EXPECT_EQ(kSolarEclipseDaysCount, 7124);
    EXPECT_EQ(kMoonEclipseDaysCount, 7311);
    EXPECT_DOUBLE_EQ(kSolarEclipseDays[0], 1721583.1);
    EXPECT_DOUBLE_EQ(kSolarEclipseDays[kSolarEclipseDaysCount - 1], 2817079.0);
    EXPECT_DOUBLE_EQ(kMoonEclipseDays[0], 1721598.1);
    EXPECT_DOUBLE_EQ(kMoonEclipseDays[kMoonEclipseDaysCount - 1], 2817094.0);
    for (int i = 1; i < kSolarEclipseDaysCount; ++i)
        ASSERT_LT(kSolarEclipseDays[i - 1], kSolarEclipseDays[i]) << i;
    for (int i = 1; i < kMoonEclipseDaysCount; ++i)
        ASSERT_LT(kMoonEclipseDays[i - 1], kMoonEclipseDays[i]) << i;
}

TEST_F(EclipseDaysTest, LookupsByDay)
{
    struct Case
    {
        double jd;
        bool solar;
    } cases[] = {{1721583.6, true}, {1721583.0, true}, {1721760.9, false}, {1721584.0, false},
                 {0, false},        {-1e9, false},     {1e12, false},      {NAN, false}};
    for (const Case &c : cases)
        EXPECT_EQ(IsSolarEclipseSeen(c.jd), c.solar) << c.jd;
    EXPECT_TRUE(IsMoonEclipseSeen(1721598.9));
    EXPECT_FALSE(IsMoonEclipseSeen(2817094.5)); // an entry without the mark
    EXPECT_FALSE(IsMoonEclipseSeen(1721599.0));
}

// Every solar eclipse of 1900-2100 is a table day (within a day: the
// Swiss Ephemeris's greatest eclipse may fall on the other side of noon),
// and the marked days are those the Swiss Ephemeris finds visible from the
// default place, but for two grazing cases at most.
TEST_F(EclipseDaysTest, SolarDaysAndMarksAgreeWithSwissEphemeris)
{
    std::set<long> all, seen;
    tableDays(kSolarEclipseDays, kSolarEclipseDaysCount, all, seen);
    const std::set<long> sweAll = sweDays(
        [](double t, double *tret, char *err) { return swe_sol_eclipse_when_glob(t, SEFLG_SWIEPH, 0, tret, 0, err); });
    const std::set<long> sweSeen = sweDays([](double t, double *tret, char *err) {
        double attr[20], geo[3] = {120, 25, 0};
        return swe_sol_eclipse_when_loc(t, SEFLG_SWIEPH, geo, tret, attr, 0, err);
    });
    EXPECT_EQ(all.size(), sweAll.size());
    EXPECT_EQ(differences(all, sweAll), 0);
    EXPECT_LE(differences(seen, sweSeen), 2) << seen.size() << " marked against " << sweSeen.size();
    std::printf("solar days 1900-2100: %zu, marked %zu, Swiss Ephemeris seen %zu, differences %d\n", all.size(),
                seen.size(), sweSeen.size(), differences(seen, sweSeen));
}

// The same for the lunar days; a few grazing penumbral eclipses may differ.
TEST_F(EclipseDaysTest, LunarDaysAndMarksAgreeWithSwissEphemeris)
{
    std::set<long> all, seen;
    tableDays(kMoonEclipseDays, kMoonEclipseDaysCount, all, seen);
    const std::set<long> sweAll = sweDays(
        [](double t, double *tret, char *err) { return swe_lun_eclipse_when(t, SEFLG_SWIEPH, 0, tret, 0, err); });
    const std::set<long> sweSeen = sweDays([](double t, double *tret, char *err) {
        double attr[20], geo[3] = {120, 25, 0};
        return swe_lun_eclipse_when_loc(t, SEFLG_SWIEPH, geo, tret, attr, 0, err);
    });
    EXPECT_LE(differences(all, sweAll), 4);
    EXPECT_LE(differences(seen, sweSeen), 6) << seen.size() << " marked against " << sweSeen.size();
    std::printf("lunar days 1900-2100: %zu (Swiss Ephemeris %zu, differences %d), marked %zu, seen %zu, "
                "differences %d\n",
                all.size(), sweAll.size(), differences(all, sweAll), seen.size(), sweSeen.size(),
                differences(seen, sweSeen));
}

} // namespace
