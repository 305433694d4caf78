// Local circumstances of solar eclipses against the Swiss Ephemeris:
// data/LocalSolarEclipses.tsv, written by tools/gen_local_eclipse_ref.cpp
// (its header defines the columns and how the rows were chosen).
//
// Tolerances:
// - first and last contact, greatest eclipse, second and third contact and
//   the central duration: 2 s; a partial eclipse that covers less than a
//   tenth of the Sun's diameter grazes the Sun's limb, its contacts move by
//   many seconds with a fraction of an arc second and are not compared;
// - magnitude: 0.005 where greatest eclipse is above the horizon;
// - daylight: a contact the Sun is up for is kept, one it is down for is
//   cleared, wherever the contact lies 30 s or more from sunrise or sunset
//   (nearer, the engine's quick sunrise and the library's differ).
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/TrsGS.h"
#include "calendar/astro/TrsPL.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr double kDeg = kPi / 180;
constexpr double kSecond = 1.0 / 86400;
constexpr double kTolerance = 2;      // seconds
constexpr double kGrazing = 0.1;      // magnitude below which contacts are not compared
constexpr double kHorizonMargin = 30; // seconds

struct LocalReference
{
    std::string name;
    double lon, lat; // radians
    QString kind;    // "偏", "全", "環"
    double magnitude;
    double contact[5]; // as TrsPL::sT: first, greatest, last, second, third; day counts TT, 0 none
    double horizon[3]; // seconds from sunrise or sunset of the first three, positive with the Sun up
};

QString localKind(const QString &code)
{
    return code == QLatin1String("T")   ? QStringLiteral("全")
           : code == QLatin1String("A") ? QStringLiteral("環")
                                        : QStringLiteral("偏");
}

QList<LocalReference> localReferences()
{
    QList<LocalReference> out;
    const auto day = [](const QString &f) { return f.toDouble() == 0 ? 0 : f.toDouble() - kJ2000; };
    for (const QStringList &f :
         testenv::DataRows(QStringLiteral("tests/calendar/astro/data/LocalSolarEclipses.tsv"), 13))
        out.append({f[0].toStdString(),
                    f[1].toDouble() * kDeg,
                    f[2].toDouble() * kDeg,
                    localKind(f[3]),
                    f[4].toDouble(),
                    {day(f[5]), day(f[6]), day(f[7]), day(f[8]), day(f[9])},
                    {f[10].toDouble(), f[11].toDouble(), f[12].toDouble()}});
    return out;
}

const char *const kContactNames[] = {"first contact", "greatest eclipse", "last contact", "second contact",
                                     "third contact"};

// Contacts, greatest eclipse and central duration within two seconds of
// the library's, the kind and magnitude the same, by contact and kind.
TEST(LocalEclipseReference, ContactsAndDurationsAgreeWithSwissEphemeris)
{
    const QList<LocalReference> refs = localReferences();
    ASSERT_GT(refs.size(), 40) << "reference table missing or cut short";
    TrsGS gs;
    TrsPL pl(gs);
    std::map<std::string, double> worst;
    int compared = 0;
    for (const LocalReference &r : refs) {
        SCOPED_TRACE(r.name);
        pl.secMax(r.contact[1] != 0 ? r.contact[1] : r.contact[0], r.lon, r.lat, 0);
        EXPECT_EQ(pl.LX, r.kind);
        // Where greatest eclipse falls below the horizon the library gives
        // the magnitude at the horizon instead.
        const bool maxSeen = r.contact[1] != 0;
        if (maxSeen) {
            EXPECT_NEAR(pl.sf, r.magnitude, 0.005);
        }
        const bool grazing = maxSeen && r.magnitude < kGrazing;
        for (int i = 0; i < 5; ++i) {
            if (r.contact[i] == 0 || pl.sT[i] == 0 || (grazing && i != 1))
                continue;
            const double dd = std::fabs(pl.sT[i] - r.contact[i]) / kSecond;
            double &w = worst[pl.LX.toStdString() + " " + kContactNames[i]];
            w = std::max(w, dd);
            EXPECT_LT(dd, kTolerance) << kContactNames[i];
            ++compared;
        }
        if (r.contact[3] != 0) {
            const double dd = std::fabs(pl.dur - (r.contact[4] - r.contact[3])) / kSecond;
            double &w = worst[pl.LX.toStdString() + " duration"];
            w = std::max(w, dd);
            EXPECT_LT(dd, kTolerance) << "duration " << pl.dur / kSecond << " s";
        }
    }
    EXPECT_GT(compared, 130);
    for (const auto &[what, seconds] : worst)
        std::printf("worst %s: %.2f s\n", what.c_str(), seconds);
}

// Whether a contact is seen follows the Sun, also for contacts less than
// Delta T from sunrise or sunset.
TEST(LocalEclipseReference, DaylightKeepsTheContactsTheSunIsUpFor)
{
    TrsGS gs;
    TrsPL pl(gs);
    int decided = 0, nearHorizon = 0;
    for (const LocalReference &r : localReferences()) {
        SCOPED_TRACE(r.name);
        pl.secMax(r.contact[1] != 0 ? r.contact[1] : r.contact[0], r.lon, r.lat, 0);
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(r.horizon[i]) < kHorizonMargin || (i == 1 && r.contact[1] == 0))
                continue;
            EXPECT_EQ(pl.sT[i] != 0, r.horizon[i] > 0) << kContactNames[i] << ", " << r.horizon[i] << " s";
            ++decided;
            nearHorizon += std::fabs(r.horizon[i]) < 70;
        }
    }
    EXPECT_GT(decided, 100);
    EXPECT_GE(nearHorizon, 12);
}

// The switch gives every contact the canon's smaller Moon; the central
// phase has it either way.
TEST(LocalEclipseReference, CanonRadiusSwitchNarrowsTheOuterContacts)
{
    const QList<LocalReference> refs = localReferences();
    const auto dallas =
        std::find_if(refs.begin(), refs.end(), [](const LocalReference &r) { return r.name == "Dallas 2024-04-08"; });
    ASSERT_NE(dallas, refs.end());
    TrsGS gs;
    TrsPL full(gs), canon(gs);
    canon.nasa_r = 1;
    full.secMax(dallas->contact[1], dallas->lon, dallas->lat, 0);
    canon.secMax(dallas->contact[1], dallas->lon, dallas->lat, 0);
    ASSERT_EQ(canon.LX, QStringLiteral("全"));
    EXPECT_GT(canon.sT[0] - full.sT[0], 1 * kSecond); // the smaller Moon touches the Sun later
    EXPECT_GT(full.sT[2] - canon.sT[2], 1 * kSecond);
    EXPECT_NEAR(canon.sT[3], full.sT[3], 0.2 * kSecond);
    EXPECT_NEAR(canon.dur, full.dur, 0.2 * kSecond);
    EXPECT_LT(canon.b1, full.b1);
}

} // namespace
