/*
 * Computes the apparent positions of the Moon and Sun for one instant and place, the quantities
 * derived from them, and an HTML table of the results. The calculation goes from ecliptic through
 * equatorial and topocentric to horizontal coordinates, the same way for both bodies, and leaves
 * its results in the object's fields. The table routine only formats those fields, so the
 * calculation must come first. The equation of time can also be had alone, through a temporary
 * object.
 */
#include "calendar/astro/Tmsc.h"

#include "calendar/astro/AngleText.h"
#include "calendar/astro/AstroCoord.h"
#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/LineEarth.h"
#include "calendar/astro/TJD.h"
#include "calendar/astro/XL.h"

#include <cmath>

namespace {

struct BodyPlace
{
    // Geocentric right ascension, declination and hour angle; topocentric right ascension,
    // declination and distance; azimuth and altitude; then the same pair with refraction applied
    // to the altitude.
    double CJ, CW, ShiJ, CJ2, CW2, R2, DJ, DW, PJ, PW;
};

// Equatorial, topocentric and horizontal coordinates of a body at apparent
// ecliptic (lon, lat, r) for the sidereal time gst at the place.
BodyPlace placeBody(const r3 &ecliptic, double E, double gst, double L, double fa, double high)
{
    BodyPlace b{};
    const r3 equ = rotateSph(ecliptic, E);
    b.CJ = equ.lon;
    b.CW = equ.lat;
    b.ShiJ = wrap2Pi(gst + L - b.CJ);
    if (b.ShiJ > kPi)
        b.ShiJ -= k2Pi;
    r3 topo = equ;
    // Works on a copy, which it changes in place; the hour angle must be ready by now because the
    // parallax shift depends on it.
    toTopocentric(topo, b.ShiJ, fa, high);
    b.CJ2 = topo.lon;
    b.CW2 = topo.lat;
    b.R2 = topo.r;
    const r3 hor = equToHorizon(topo, L, fa, gst);
    b.DJ = hor.lon;
    b.DW = hor.lat;
    b.PJ = b.DJ;
    b.PW = b.DW > 0 ? b.DW + refraction(b.DW) : b.DW;
    return b;
}

constexpr double kMoonRadiusArcsecKm = 358508231.55132353; // Moon radius (km) x arcsec/rad

} // namespace

void Tmsc::calc(double T_, double L_, double fa1, double high)
{
    T = T_;
    L = L_;
    dt = deltaTDays(T);
    const double t = T / 36525;
    const TNutation n = nutation(t);
    dL = n.dL;
    dE = n.dE;
    E = meanObliquity(t) + dE;
    // T is in TT while the sidereal time takes UT, hence T - dt. The nutation term uses the true
    // obliquity, so E has to be set first.
    const double gst = siderealTime(T - dt, dt) + dL * std::cos(E);

    const r3 m = moonLBR(t, -1, -1, -1);
    mHJ = wrap2Pi(m.lon + moonAberrLon() + dL);
    mHW = m.lat + moonAberrLat(t);
    mR = m.r;
    const BodyPlace mb = placeBody({mHJ, mHW, mR}, E, gst, L, fa1, high);
    mCJ = mb.CJ, mCW = mb.CW, mShiJ = mb.ShiJ, mCJ2 = mb.CJ2, mCW2 = mb.CW2, mR2 = mb.R2;
    mDJ = mb.DJ, mDW = mb.DW, mPJ = mb.PJ, mPW = mb.PW;

    const r3 e = earthLBR(t, -1, -1, -1);
    // The Sun is seen opposite the Earth's heliocentric place: longitude plus pi, latitude with
    // its sign reversed.
    sHJ = wrap2Pi(e.lon + kPi + sunAberrLon(t) + dL);
    sHW = sunAberrLat() - e.lat;
    sR = e.r;
    const BodyPlace sb = placeBody({sHJ, sHW, sR}, E, gst, L, fa1, high);
    sCJ = sb.CJ, sCW = sb.CW, sShiJ = sb.ShiJ, sCJ2 = sb.CJ2, sCW2 = sb.CW2, sR2 = sb.R2;
    sDJ = sb.DJ, sDW = sb.DW, sPJ = sb.PJ, sPW = sb.PW;

    Lon = sunMeanMinusRA(t, sCJ, dL, E);
    sc = Lon / k2Pi;
    // Local mean solar time is UT plus the longitude as a fraction of a day: 120 degrees east adds
    // 1/3, or 8 hours.
    pty = L / k2Pi + T - dt;
    zty = pty + sc;

    mRad = kMoonRadiusArcsecKm / mR2;
    sRad = 959.63 / sR2;
    e_mRad = kMoonRadiusArcsecKm / mR;
    const double P = 6367.548893244 / mR * kArcsecPerRad;
    // P is the Moon's horizontal parallax in arcseconds, and 51/50 enlarges the shadow by a
    // fiftieth. At mR = 384400 and sR = 1, P is about 3417 and eShadow about 2515.
    eShadow = (P - 950.836 / sR) * 51 / 50;
    eShadow2 = (P + 968.424 / sR) * 51 / 50;
    mIll = XL::moonIll(t);

    zx_J = zx_W = 100;
    // Around full moon the Moon-Sun line can also cut the Earth though no lunar shadow falls
    // there, so the line is tried only within 50 degrees of right ascension. Otherwise both values
    // stay 100, as they do when lineEarth reports a miss.
    if (std::fabs(wrapPi(mCJ - sCJ)) < 50 * kPi / 180) {
        const TLineE g = lineEarth({mCJ, mCW, mR}, {sCJ, sCW, sR * kAU}, gst);
        zx_J = g.J;
        zx_W = g.W;
    }
}

QString Tmsc::toHTML(int fs) const
{
    const auto deg = [](double a) { return angleToText2(false, a); };
    const QString cellOpen =
        QStringLiteral("<tr><td bgcolor=white><center><pre style=\"margin-top: 0; margin-bottom: 0\">"
                       "<font color=blue><b>");
    const QString cellClose = QStringLiteral("</pre></center></td></tr>");
    const auto row = [](const QString &label, const QString &moon, const QString &sun) {
        return label + moon + QStringLiteral("  ") + sun + QStringLiteral("<br>");
    };

    QString s = QStringLiteral("<table width=\"100%\" cellspacing=1 cellpadding=0 bgcolor=\"#FFC0C0\">");
    s += QStringLiteral("<tr><td bgcolor=white align=center>") + QStringLiteral("平太陽 ") + TJD::timeStr(pty) +
         QStringLiteral(" 真太陽 <font color=red>") + TJD::timeStr(zty) + QStringLiteral("</font><br>");
    s += QStringLiteral("時差 ") + secondsToText(2, 1, sc * 86400) + QStringLiteral(" 月亮被照亮 ") +
         QString::asprintf("%0.2f", mIll * 100) + QStringLiteral("% ") + QStringLiteral("</td></tr>");

    s += cellOpen + QStringLiteral("表一       月亮            太陽</b></font><br>");
    s += row(QStringLiteral("視黃經 "), deg(mHJ), deg(sHJ));
    s += row(QStringLiteral("視黃緯 "), deg(mHW), deg(sHW));
    s += row(QStringLiteral("視赤經 "), angleToText2(true, mCJ), angleToText2(true, sCJ));
    s += row(QStringLiteral("視赤緯 "), deg(mCW), deg(sCW));
    s += QStringLiteral("距離     ") + QString::asprintf("%0.2f", mR) + QStringLiteral("千米     ") +
         QString::asprintf("%0.8f", sR) + QStringLiteral("AU") + QStringLiteral("<br>");
    s += cellClose;

    s += cellOpen + QStringLiteral("表二       月亮            太陽</b></font><br>");
    s += row(QStringLiteral("方位角 "), deg(mPJ), deg(sPJ));
    s += row(QStringLiteral("高度角 "), deg(mPW), deg(sPW));
    s += row(QStringLiteral("時角   "), deg(mShiJ), deg(sShiJ));
    s += QStringLiteral("視半徑(觀測點) ") + secondsToText(2, 0, mRad) + QStringLiteral("     ") +
         secondsToText(2, 0, sRad) + QStringLiteral("<br>");
    s += cellClose;

    if (fs != 0) {
        TJD date;
        const double toArcsec = 360.0 * 3600 / k2Pi;
        // JD2str needs a full Julian day, so J2000 is added back; timeStr above uses only the
        // fraction of the day and takes the bare count.
        s += QStringLiteral("<tr><td bgcolor=white align=center>") + QStringLiteral("力學時 ") +
             date.JD2str(T + kJ2000, false) + QStringLiteral(" ΔT=") + QString::asprintf("%0.1f", dt * 86400) +
             QStringLiteral("秒<br>") + QStringLiteral("黃經章 ") + QString::asprintf("%0.2f", dL * toArcsec) +
             QStringLiteral("\" ") + QStringLiteral("交角章 ") + QString::asprintf("%0.2f", dE * toArcsec) +
             QStringLiteral("\" ") + QStringLiteral("ε=") + deg(E) + QStringLiteral("</td></tr>");
    }
    s += QStringLiteral("</table>");
    return s;
}

// Equation of time: the Sun's mean longitude (with aberration) against its
// right ascension measured from the mean equinox.
double sunMeanMinusRA(double t, double ra, double dL, double E)
{
    const double tau = t / 10, tau2 = tau * tau, tau3 = tau2 * tau, tau4 = tau3 * tau, tau5 = tau4 * tau;
    double lon = (1753470142 + 6283319653318 * tau + 529674 * tau2 + 432 * tau3 - 1124 * tau4 - 9 * tau5) / 1000000000 +
                 kPi - 20.5 / kArcsecPerRad;
    lon = wrap2Pi(lon - (ra - dL * std::cos(E)));
    // Folds the difference around zero: 6.27 becomes about -0.013, a small negative value instead
    // of nearly a whole turn.
    return lon > kPi ? lon - k2Pi : lon;
}

double GetEquationOfTimeEph(double jd, double longitude)
{
    Tmsc m;
    // The place has no effect on sc, which rests on the Sun's geocentric right ascension, so zero
    // latitude and height will do. The instant is taken as TT and the result is in days.
    m.calc(jd - kJ2000, longitude, 0, 0);
    return m.sc;
}
