#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneDic.h"
#include "calendar/zone/VojTimeZoneModule.h"
#include "calendar/zone/VojZoneIds.h"
#include "support/TestEnv.h"
#include "ZoneTestUtil.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <limits>
#include <thread>

using zonetest::DayNumber;

namespace {

struct TOffsetRow
{
    QString zone;
    QDateTime reading;
    int offsetMinutes;
    bool daylight;
    int standardMinutes;
    QString kind;
};

// The table written by tools/zone_offsets.py from Python's zoneinfo.
QList<TOffsetRow> ReadOffsetTable()
{
    QList<TOffsetRow> rows;
    QFile file(testenv::SourceDir() + QStringLiteral("/tests/calendar/zone/zone_offsets.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    in.readLine(); // comment
    in.readLine(); // comment
    in.readLine(); // header
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char(','));
        if (f.size() != 6)
            continue;
        rows.append({f[0], QDateTime::fromString(f[1], Qt::ISODate), f[2].toInt(), f[3] == QLatin1String("1"),
                     f[4].toInt(), f[5]});
    }
    return rows;
}

double DayNumberOf(const QDateTime &t)
{
    const QDate d = t.date();
    const QTime c = t.time();
    return DayNumber(d.year(), d.month(), d.day(), c.hour(), c.minute(), c.second());
}

} // namespace

// Offsets of every row agree with zoneinfo (tolerance 0), including readings
// that clocks skip or repeat, which resolve to standard time.
TEST(TimeZone, OffsetsAgreeWithZoneinfo)
{
    const QList<TOffsetRow> rows = ReadOffsetTable();
    ASSERT_GE(rows.size(), 30);
    int skipped = 0, repeated = 0;
    TVojTimeZone tz;
    for (const TOffsetRow &row : rows) {
        SCOPED_TRACE((row.zone + QLatin1Char(' ') + row.reading.toString(Qt::ISODate)).toStdString());
        ASSERT_TRUE(tz.SetID(row.zone));
        tz.SetDateTime(DayNumberOf(row.reading));
        EXPECT_EQ(tz.UtcOffset(), row.offsetMinutes * 60);
        EXPECT_EQ(tz.IsDaylightTime(), row.daylight);
        EXPECT_DOUBLE_EQ(tz.Bias(), row.standardMinutes);
        EXPECT_DOUBLE_EQ(tz.AdjDaylightTime(), (row.offsetMinutes - row.standardMinutes) / 1440.0);
        skipped += row.kind == QLatin1String("skipped");
        repeated += row.kind == QLatin1String("repeated");
    }
    EXPECT_GE(skipped, 3);
    EXPECT_GE(repeated, 3);
}

// Minute by minute through the spring change in New York: up to 01:59 and in
// the skipped hour standard time (-5 h), from 03:00 summer time (-4 h).
TEST(TimeZone, SpringChangeMinuteByMinute)
{
    TVojTimeZone tz;
    ASSERT_TRUE(tz.SetID(QStringLiteral("America/New_York")));
    for (int minute = 60; minute < 240; ++minute) {
        tz.SetDateTime(DayNumber(2024, 3, 10) + minute / 1440.0);
        SCOPED_TRACE(minute);
        const bool summer = minute >= 180;
        EXPECT_EQ(tz.UtcOffset(), summer ? -4 * 3600 : -5 * 3600);
        EXPECT_EQ(tz.IsDaylightTime(), summer);
        EXPECT_DOUBLE_EQ(tz.Bias(), -300);
    }
}

TEST(TimeZone, TaipeiDefaults)
{
    TVojTimeZone tz;
    tz.SetDateTime(DayNumber(2024, 6, 1, 8, 0));
    EXPECT_EQ(tz.ID(), QStringLiteral("Asia/Taipei"));
    EXPECT_EQ(tz.Location().Toponym(), QStringLiteral("中原"));
    EXPECT_DOUBLE_EQ(tz.Location().Longitude().Value(), 120);
    EXPECT_DOUBLE_EQ(tz.Location().Latitude().Value(), 25);
    EXPECT_DOUBLE_EQ(tz.Bias(), 480);
    EXPECT_EQ(tz.UtcOffset(), 480 * 60);
    EXPECT_FALSE(tz.IsDaylightTime());
    EXPECT_EQ(tz.UtcOffsetStr(true), QStringLiteral("UTC+0800 (Asia/Taipei)"));
    EXPECT_EQ(tz.DisplayName(), QStringLiteral("CST"));
    // Longitude 120 is the zone's own meridian: no mean-solar adjustment.
    EXPECT_DOUBLE_EQ(tz.AdjMeanSolarTime(), 0);
    EXPECT_NEAR(tz.AdjLocalTime(), 0, 1e-12);
    EXPECT_NEAR(tz.ToUniversalTime(), DayNumber(2024, 6, 1, 0, 0), 1e-9);
    EXPECT_NEAR(tz.ZoneTime(), tz.DateTime(), 1e-9);
}

// The clock conversions take the standard offset; the daylight shift stands apart.
TEST(TimeZone, SummerTimeAndMeanSolarTime)
{
    TVojTimeZone tz;
    ASSERT_TRUE(tz.SetID(QStringLiteral("America/New_York")));
    tz.Location().Longitude().SetValue(-74.0059);
    tz.SetDateTime(DayNumber(2024, 7, 4, 12, 0));
    EXPECT_TRUE(tz.IsDaylightTime());
    EXPECT_DOUBLE_EQ(tz.Bias(), tz.UtcOffset() / 60.0 - 60);
    EXPECT_DOUBLE_EQ(tz.AdjDaylightTime(), 1.0 / 24);
    EXPECT_EQ(tz.DisplayName(), QStringLiteral("EDT"));
    EXPECT_EQ(tz.UtcOffsetStr(false), QStringLiteral("UTC-0400 (America/New_York)"));
    EXPECT_NEAR(tz.ToUniversalTime(), DayNumber(2024, 7, 4, 17, 0), 1e-9);
    // 74.0059° west lies 0.9941° east of the 75° west meridian: 3.9764 minutes ahead.
    EXPECT_NEAR(tz.AdjMeanSolarTime() * 1440, 3.9764, 1e-7);
    EXPECT_NEAR(tz.AdjLocalTime(), tz.AdjMeanSolarTime(), 1e-9);
}

TEST(TimeZone, OffsetTextWestOfUtc)
{
    TVojTimeZone tz;
    ASSERT_TRUE(tz.SetID(QStringLiteral("America/St_Johns")));
    tz.SetDateTime(DayNumber(2024, 1, 15, 12, 0));
    EXPECT_EQ(tz.UtcOffsetStr(true), QStringLiteral("UTC-0330 (America/St_Johns)"));
    ASSERT_TRUE(tz.SetID(QStringLiteral("Etc/UTC")));
    EXPECT_EQ(tz.UtcOffsetStr(true), QStringLiteral("UTC0000 (Etc/UTC)"));
}

// Only exact names of the zone database are taken; anything else leaves the zone.
TEST(TimeZone, SetIDAcceptsOnlyDatabaseNames)
{
    TVojTimeZone tz;
    for (const char *bad : {"Mars/Olympus_Mons", "asia/taipei", "UTC+08:00", "", "Asia/Taipei ", "../etc/passwd"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(tz.SetID(QString::fromLatin1(bad)));
        EXPECT_EQ(tz.ID(), QStringLiteral("Asia/Taipei"));
    }
    // An old name kept by the database as a link is a member of its list.
    EXPECT_TRUE(tz.SetID(QStringLiteral("Asia/Calcutta")));
    tz.SetDateTime(DayNumber(2024, 1, 1));
    EXPECT_DOUBLE_EQ(tz.Bias(), 330);
}

TEST(TimeZone, EveryKnownIdentifierHasRules)
{
    const QStringList &ids = KnownZoneIds();
    ASSERT_GT(ids.size(), 400);
    for (const QString &id : ids)
        EXPECT_TRUE(QTimeZone(id.toLatin1()).isValid()) << id.toStdString();
}

// The first questions are answered from the summary lines where the name
// stands, the later ones from the whole list: both answer alike, a name
// only where a line gives it as a zone or link name.
TEST(TimeZone, IdentifiersAreKnownAlikeByTheirLinesAndByTheWholeList)
{
    const struct
    {
        const char *id;
        bool known;
    } cases[] = {
        {"Asia/Taipei", true},  {"ROC", true},         {"US/Eastern", true}, {"Europe/Berlin", true},
        {"Asia/Taip", false},   {"sia/Taipei", false}, {"Taipei", false},    {"LMT", false},
        {"UTC+08:00", false},   {"Z", false},          {"L", false},         {"Asia/Taipei 8:6", false},
        {"asia/taipei", false}, {"中原", false},       {"", false},
    };
    for (int round = 0; round < 3; ++round)
        for (const auto &c : cases) {
            const QString id = QString::fromUtf8(c.id);
            EXPECT_EQ(IsKnownZoneId(id), c.known) << c.id << " round " << round;
            EXPECT_EQ(ZoneSummaryNames(id), c.known) << c.id;
            EXPECT_EQ(KnownZoneIds().contains(id), c.known) << c.id;
        }
}

// The stretch of one standard offset around a moment is the same whether
// the thread has walked the zone's transitions before (its remembered
// ends) or not: moments across Taipei's +9 years, Moscow's many changes and
// a zone without any, in turn forward and back.
TEST(TimeZone, BiasSpansAreTheSameRememberedOrWalkedAnew)
{
    using zonetest::DayNumber;
    const struct
    {
        const char *zone;
        double at;
    } moments[] = {
        {"Asia/Taipei", DayNumber(1900, 1, 1)},
        {"Asia/Taipei", DayNumber(1940, 3, 1)},
        {"Asia/Taipei", DayNumber(1945, 9, 21)},
        {"Asia/Taipei", DayNumber(1946, 7, 1)},
        {"Asia/Taipei", DayNumber(1979, 7, 1)},
        {"Asia/Taipei", DayNumber(2024, 6, 1)},
        {"Europe/Moscow", DayNumber(1920, 1, 1)},
        {"Europe/Moscow", DayNumber(1991, 3, 31, 2)},
        {"Europe/Moscow", DayNumber(2012, 1, 1)},
        {"Europe/Moscow", DayNumber(2014, 10, 26, 1, 30)},
        {"Europe/Moscow", DayNumber(2020, 1, 1)},
        {"Etc/GMT-3", DayNumber(2020, 1, 1)},
        // Either side of single transitions: the end of one walk is where
        // the next one starts.
        {"Europe/Moscow", DayNumber(2014, 10, 20)},
        {"Europe/Moscow", DayNumber(2014, 10, 30)},
        {"Europe/Moscow", DayNumber(2011, 3, 20)},
        {"Europe/Moscow", DayNumber(2011, 4, 1)},
        {"Asia/Taipei", DayNumber(1945, 9, 10)},
        {"Asia/Taipei", DayNumber(1945, 10, 1)},
        {"Asia/Taipei", DayNumber(1974, 9, 20)},
        {"Asia/Taipei", DayNumber(1974, 10, 10)},
        {"Europe/Moscow", DayNumber(2010, 10, 20)},
        {"Europe/Moscow", DayNumber(2010, 11, 10)},
    };
    const auto spanAt = [](const char *zone, double at) {
        TVojTimeZone tz;
        EXPECT_TRUE(tz.SetID(QString::fromLatin1(zone)));
        tz.SetDateTime(at);
        return tz.BiasSpan();
    };
    const auto same = [](const TVojTimeZone::TBiasSpan &a, const TVojTimeZone::TBiasSpan &b) {
        return a.Bias == b.Bias && a.From == b.From && a.To == b.To;
    };
    for (int pass = 0; pass < 2; ++pass)
        for (size_t n = 0; n < std::size(moments); ++n) {
            const auto &m = moments[pass == 0 ? n : std::size(moments) - 1 - n];
            const TVojTimeZone::TBiasSpan remembered = spanAt(m.zone, m.at);
            TVojTimeZone::TBiasSpan fresh;
            std::thread([&] { fresh = spanAt(m.zone, m.at); }).join();
            EXPECT_TRUE(same(remembered, fresh)) << m.zone << " " << m.at;
            EXPECT_TRUE(remembered.From <= m.at && m.at <= remembered.To) << m.zone << " " << m.at;
        }
    // Taipei's standard time was nine hours from 1937 to 1945, eight before
    // and since.
    EXPECT_EQ(spanAt("Asia/Taipei", DayNumber(1940, 3, 1)).Bias, 540);
    EXPECT_EQ(spanAt("Asia/Taipei", DayNumber(1979, 7, 1)).Bias, 480);
    EXPECT_EQ(spanAt("Etc/GMT-3", DayNumber(2020, 1, 1)).From, -std::numeric_limits<double>::infinity());
}

TEST(TimeZone, AssignCopiesPlaceZoneAndMoment)
{
    TVojTimeZone a, b;
    ASSERT_TRUE(a.SetID(QStringLiteral("Europe/Berlin")));
    a.Location().SetToponym(QStringLiteral("柏林"));
    a.Location().Longitude().SetValue(13.405);
    a.Location().Latitude().SetValue(52.52);
    a.SetDateTime(DayNumber(2024, 8, 1, 12));
    b.Assign(a);
    EXPECT_EQ(b.ID(), QStringLiteral("Europe/Berlin"));
    EXPECT_EQ(b.Location().Toponym(), QStringLiteral("柏林"));
    EXPECT_DOUBLE_EQ(b.Location().Longitude().Value(), 13.405);
    EXPECT_DOUBLE_EQ(b.Location().Latitude().Value(), 52.52);
    EXPECT_DOUBLE_EQ(b.DateTime(), a.DateTime());
    EXPECT_EQ(b.UtcOffset(), 7200);
}

TEST(TimeZone, ModuleCreatesAndFreesTheGlobals)
{
    InitTimeZoneModule();
    ASSERT_TRUE(DefaultTimeZone);
    ASSERT_TRUE(ZoneDictionary);
    EXPECT_EQ(DefaultTimeZone->ID(), QStringLiteral("Asia/Taipei"));
    EXPECT_TRUE(ZoneDictionary->IDList().isEmpty());
    DoneTimeZoneModule();
    EXPECT_FALSE(DefaultTimeZone);
    EXPECT_FALSE(ZoneDictionary);
}

// Taipei (121.5625° E, 25.0375° N) on 21 June 2024, in the zone's standard
// time. Reference: published sunrise 05:04 and sunset 18:47 for Taipei that
// day; solar noon 11:55.4 (12:00, less 6.25 minutes of longitude, less the
// equation of time of -1.7 minutes). Tolerance 2 minutes: the calendar's
// simple Sun and the refraction of its zenith distance.
TEST(TimeZone, SunTimes)
{
    TVojTimeZone tz;
    tz.Location().Longitude().SetValue(121.5625);
    tz.Location().Latitude().SetValue(25.0375);
    tz.SetDateTime(DayNumber(2024, 6, 21, 15, 30));
    const double day = DayNumber(2024, 6, 21);
    EXPECT_NEAR((tz.SunriseTime() - day) * 1440, 5 * 60 + 4, 2);
    EXPECT_NEAR((tz.NoonTime() - day) * 1440, 11 * 60 + 55.4, 2);
    EXPECT_NEAR((tz.SunsetTime() - day) * 1440, 18 * 60 + 47, 2);
    // Polar night: no sunrise or sunset, and the result says so with 0.
    tz.Location().Latitude().SetValue(80);
    tz.SetDateTime(DayNumber(2024, 12, 21, 12));
    EXPECT_EQ(tz.SunriseTime(), 0);
    EXPECT_EQ(tz.SunsetTime(), 0);
}

// The equation of time (true minus mean solar time). Reference: the
// Astronomical Almanac's values, +16.4 minutes on 3 November and -14.2 on
// 11 February (tolerance 0.3 minutes).
TEST(TimeZone, TrueSolarTime)
{
    TVojTimeZone tz;
    tz.Location().Longitude().SetValue(121.5625);
    struct Row
    {
        double dayNumber;
        double minutes;
    } rows[] = {{DayNumber(2024, 11, 3, 12), 16.4}, {DayNumber(2024, 2, 11, 12), -14.2}};
    for (const Row &r : rows) {
        tz.SetDateTime(r.dayNumber);
        EXPECT_NEAR(tz.AdjTrueSunTime() * 1440, r.minutes, 0.3);
        EXPECT_NEAR(tz.TrueSunTime(), tz.LocalTime() + tz.AdjTrueSunTime(), 1e-12);
        // Mean solar time: 1.5625° east of the 120° meridian, 6.25 minutes ahead.
        EXPECT_NEAR((tz.LocalTime() - tz.ZoneTime()) * 1440, 6.25, 1e-6);
    }
}

// The equation of time belongs to the moment the zone's clock shows, not to
// that clock's reading taken as universal time: on 24 December it changes by
// half a minute a day, so reading noon in Taipei as noon UT puts it 10 s off.
// Reference: the Swiss Ephemeris (swe_time_equ) at 04:00 and 17:00 UT, within
// 1 s.
TEST(TimeZone, TrueSolarTimeOfTheZonesOwnMoment)
{
    struct
    {
        const char *zone;
        double longitude;
        double seconds;
    } const rows[] = {{"Asia/Taipei", 121.5625, 22.989}, {"America/New_York", -74.0059, 6.842}};
    for (const auto &r : rows) {
        TVojTimeZone tz;
        tz.SetID(QString::fromLatin1(r.zone));
        tz.Location().Longitude().SetValue(r.longitude);
        tz.SetDateTime(DayNumber(2024, 12, 24, 12));
        EXPECT_NEAR(tz.AdjTrueSunTime() * 86400, r.seconds, 1.0) << r.zone;
    }
}
