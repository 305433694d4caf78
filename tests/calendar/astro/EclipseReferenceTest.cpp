// The global circumstances of every solar eclipse of 1900-2100 against the
// Swiss Ephemeris: data/SolarEclipses1900-2100.tsv, written by
// tools/gen_solar_eclipse_ref.cpp (its header defines the columns).
//
// Tolerances, each the worst difference seen with some room:
// - kind (total, annular, hybrid, partial) and whether the shadow axis meets
//   the Earth: equal for every eclipse;
// - magnitude: 0.0005 for a central eclipse (the diameter ratio at the point
//   of greatest eclipse), 0.001 otherwise (the fraction of the diameter
//   covered at the limb point nearest the axis);
// - central duration at the point of greatest eclipse: 1 % from a minute
//   up, 2 % where the shadow at greatest eclipse reaches past the Earth's
//   limb, 4 s for shorter phases, where a few kilometres of the point's
//   place change the duration by seconds;
// - path width at that point: 4 % (at least 0.5 km) with the Sun 20 degrees
//   or more high, 8 % from 10 to 20 degrees (the width is the shadow's
//   diameter over the sine of the Sun's altitude, which takes the shadow as
//   crossing the path along the Sun's azimuth, so it errs by some per cent
//   where the path runs at a slant to it); lower, the path runs along the
//   day-night boundary and is not compared.
#include "calendar/astro/AstroCoord.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/TrsGS.h"
#include "calendar/astro/TrsPL.h"
#include "support/TestEnv.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kDeg = kPi / 180;

struct Reference
{
    double jd; // greatest eclipse, day count from J2000, TT
    QString kind;
    bool central;
    double magnitude, duration, width; // -, seconds, km
};

QList<Reference> references()
{
    const QString path = QStringLiteral("tests/calendar/astro/data/SolarEclipses1900-2100.tsv");
    QList<Reference> out;
    for (const QStringList &f : testenv::DataRows(path, 6))
        out.append({f[0].toDouble() - kJ2000, f[1], f[2] == QLatin1String("C"), f[3].toDouble(), f[4].toDouble(),
                    f[5].toDouble()});
    return out;
}

// The civil day (TT) of a day count, "YYYY-MM-DD".
QString date(double jd)
{
    return QDate::fromJulianDay(qint64(std::floor(jd + kJ2000 + 0.5))).toString(Qt::ISODate);
}

double durationTolerance(const Reference &r, const TEclipseFeature &e)
{
    if (r.duration < 60)
        return 4;
    return r.duration * (e.lx.endsWith(QLatin1Char('1')) ? 0.02 : 0.01);
}

double widthTolerance(double altitude, double width)
{
    return altitude >= 20 * kDeg ? std::max(0.5, 0.04 * width) : 0.08 * width;
}

struct Worst
{
    double magnitude = 0, duration = 0, durationShare = 0, widthHigh = 0, widthLow = 0;
};

TEST(EclipseReference, EverySolarEclipseOf1900To2100AgreesWithSwissEphemeris)
{
    const QList<Reference> refs = references();
    ASSERT_GT(refs.size(), 450) << "reference table missing or cut short";
    TrsGS gs;
    Worst worst;
    int durations = 0, widths = 0;
    for (const Reference &r : refs) {
        gs.init(r.jd, 7);
        const TEclipseFeature e = gs.feature(r.jd);
        const std::string at = date(r.jd).toStdString() + " " + e.lx.toStdString();
        EXPECT_EQ(e.lx.left(1), r.kind) << at;
        EXPECT_EQ(!e.lx.endsWith(QLatin1Char('0')) && e.lx != QLatin1String("P"), r.central) << at;

        const double dm = std::fabs(e.sf - r.magnitude);
        worst.magnitude = std::max(worst.magnitude, dm);
        EXPECT_LT(dm, r.central ? 0.0005 : 0.001) << at << " magnitude " << e.sf << " against " << r.magnitude;

        if (r.duration > 0) {
            const double dd = std::fabs(e.tt * 86400 - r.duration);
            worst.duration = std::max(worst.duration, dd);
            if (r.duration >= 60)
                worst.durationShare = std::max(worst.durationShare, dd / r.duration);
            EXPECT_LT(dd, durationTolerance(r, e)) << at << " duration " << e.tt * 86400 << " s against " << r.duration;
            ++durations;
        }
        if (r.width > 0 && e.Sdp.lat >= 10 * kDeg) {
            const double dw = std::fabs(e.dw - r.width);
            double &w = e.Sdp.lat >= 20 * kDeg ? worst.widthHigh : worst.widthLow;
            if (r.width > 20) // narrower paths are held to 0.5 km
                w = std::max(w, dw / r.width);
            EXPECT_LT(dw, widthTolerance(e.Sdp.lat, r.width)) << at << " width " << e.dw << " km against " << r.width;
            ++widths;
        }
    }
    EXPECT_GT(durations, 280);
    EXPECT_GT(widths, 280);
    std::printf("%d eclipses: worst magnitude %.5f, duration %.1f s (%.2f %% from a minute up), width %.2f %% "
                "(Sun from 20 degrees up) and %.2f %% (10 to 20 degrees)\n",
                int(refs.size()), worst.magnitude, worst.duration, worst.durationShare * 100, worst.widthHigh * 100,
                worst.widthLow * 100);
}

// Umbra limits that fall on both sides of the date line at greatest
// eclipse: their width is the path's, not nearly the Earth's girth.
TEST(EclipseReference, InstantUmbraWidthAcrossTheDateLine)
{
    const QList<Reference> refs = references();
    int seen = 0;
    TrsGS gs;
    TrsPL pl(gs);
    for (const char *day : {"2039-12-15", "2076-01-06"}) {
        const auto r = std::find_if(refs.begin(), refs.end(), [&](const Reference &x) { return date(x.jd) == day; });
        ASSERT_NE(r, refs.end()) << day;
        ++seen;
        pl.nbj(r->jd);
        ASSERT_NE(pl.V[3], 100) << day;
        ASSERT_NE(pl.V[5], 100) << day;
        EXPECT_GT(std::fabs(pl.V[2] - pl.V[4]), kPi) << day << ": the limits should straddle the date line";
        ASSERT_TRUE(pl.Vb.endsWith(QStringLiteral("千米"))) << day;
        EXPECT_NEAR(pl.Vb.chopped(2).toDouble(), r->width, 0.03 * r->width) << day;
    }
    EXPECT_EQ(seen, 2);
}

} // namespace
