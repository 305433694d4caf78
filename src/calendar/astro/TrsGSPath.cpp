// Path and limits of a solar eclipse from the TrsGS table: limit lines, the
// central line, the curves of greatest eclipse at sunrise and sunset, the
// penumbra's limb crossings, outlines at one instant and a minute table.
#include "calendar/astro/TrsGS.h"

#include "calendar/astro/AngleText.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/EclipseGeometry.h"
#include "calendar/astro/TJD.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMoonRadius = 0.2725076; // Earth radii
constexpr double kEarthTurn = 6.28;       // radians per day for the limb-crossing time shifts

} // namespace

void TrsGS::push(double z0, double z1, std::vector<double> &p)
{
    pushPair(p, z0, z1);
}

// Indices count numbers, not points, since the lists hold longitude and latitude in turn. -2 means
// just past the end and -1 the last pair: with 6 numbers in a they write at 6 and 4. An empty b
// changes nothing. m is resolved before a grows, and b is read afterwards by index, so a and b may
// be the same list.
void TrsGS::elmCpy(std::vector<double> &a, int n, const std::vector<double> &b, int m)
{
    if (b.empty())
        return;
    auto resolve = [](int i, size_t size) {
        if (i == -2)
            return int(size);
        if (i == -1)
            return std::max(int(size) - 2, 0);
        return std::max(i, 0);
    };
    n = resolve(n, a.size());
    m = resolve(m, b.size());
    if (a.size() < size_t(n) + 2)
        a.resize(size_t(n) + 2, 0);
    a[size_t(n)] = size_t(m) < b.size() ? b[size_t(m)] : 0;
    a[size_t(n) + 1] = size_t(m) + 1 < b.size() ? b[size_t(m) + 1] : 0;
}

// Finds the edge point of a shadow of radius r at right angles to its motion over the ground, on
// the side h (1 north, -1 south). That motion depends on the point itself, so three passes refine
// it. A negative r, beyond the umbra's apex, puts the edge on the opposite side from the limb
// point, so north and south trade places. The last two values returned are the point on the plane,
// which mQie needs even when the latitude is 100.
r4 TrsGS::nanbei(const r3 &M, double vx0, double vy0, double h, double r, const r3 &I) const
{
    double x = M.lon - vy0 / vx0 * r * h, y = M.lat + r * h;
    double F = 0, G = 0;
    int below = 0;
    for (int pass = 0; pass < 3; ++pass) {
        double z2 = 1 - x * x - y * y;
        // One pass off the Earth's disc is tolerated with height 0, as a later pass may come back;
        // the second ends the search with the last direction found.
        if (z2 < 0) {
            if (++below == 2)
                break;
            z2 = 0;
        }
        const double z = std::sqrt(z2);
        x -= (x - M.lon) * z / M.r;
        y -= (y - M.lat) * z / M.r;
        const double Vx = vx0 - k2Pi * (z * std::sin(I.lat) - y * std::cos(I.lat));
        const double Vy = vy0 - k2Pi * x * std::cos(I.lat);
        const double V = std::sqrt(Vx * Vx + Vy * Vy);
        F = h * Vy / V;
        G = h * Vx / V;
        x = M.lon - r * F;
        y = M.lat + r * G;
    }
    const double e = M.lon - kMoonRadius * F, f = M.lat + kMoonRadius * G;
    const TLineE L = lineEarthTurned(I, e, f, M.r, x, y, 0, kEarthAxisRatio, 1);
    return {L.J, L.W, x, y};
}

// The ground point where a line entered or left the Earth's outline a
// distance dist back along the motion, with the Earth turned back to then.
void TrsGS::appendCrossing(TQie &A, double x, double y, double dist, double speed, const r3 &I) const
{
    // dist / speed is the time since the crossing. For 0.13 at speed 13 it is 0.01 days, so the
    // sidereal time drops by 0.0628 radians and the longitude moves 3.6 degrees east.
    const r3 frame{I.lon, I.lat, I.r - kEarthTurn * dist / speed};
    const r3 p = bse2db({x, y, 0}, frame, 1);
    push(p.lon, p.lat, A.r);
}

// Adds one instant to a limit line. A.f2 remembers whether the previous instant was on the Earth,
// so calls must come in time order with the same A. On entering, the outline crossing goes in
// before the first ground point; on leaving, it closes the line.
void TrsGS::mQie(const r3 &M, double vx0, double vy0, double h, double r, const r3 &I, TQie &A) const
{
    const r4 g = nanbei(M, vx0, vy0, h, r, I);
    A.f = g[1] != 100 ? 1 : 0;
    if (A.f != A.f2) {
        const TOvl O = lineEllipse(g[2], g[3], vx0, vy0, 1, bba);
        if (O.n > 0) {
            const bool entering = A.f == 1;
            const r3 &p = entering ? O.B : O.A;
            appendCrossing(A, p.lon, p.lat, entering ? O.R2 : O.R1, std::sqrt(vx0 * vx0 + vy0 * vy0), I);
        }
    }
    A.f2 = A.f;
    if (g[1] != 100)
        push(g[0], g[1], A.r);
}

// Looks along the perpendicular to the motion for the outline point where the eclipse is greatest
// just as the Sun is on the horizon. The second pass repeats this with the ground speed at the
// point found. Returns 0 and adds nothing when the line misses the outline or the point lies
// farther than r from the axis.
int TrsGS::mDian(const r3 &M, double vx0, double vy0, double AB, double r, const r3 &I, TQie &A) const
{
    r3 R = M;
    double dist = 0;
    bool met = false;
    for (int pass = 0; pass < 2; ++pass) {
        const TVxy V = Vxy(R.lon, R.lat, I.lat, vx0, vy0);
        const TOvl O = lineEllipse(M.lon, M.lat, V.Vy, -V.Vx, 1, bba);
        met = O.n > 0;
        if (!met)
            break;
        R = AB != 0 ? O.A : O.B;
        dist = AB != 0 ? O.R1 : O.R2;
    }
    if (!met || r < dist)
        return 0;
    const r3 p = bse2db({R.lon, R.lat, 0}, I, 1);
    push(p.lon, p.lat, A.r);
    return 1;
}

TEclipseFeature TrsGS::jieX(double jd) const
{
    TEclipseFeature re = feature(jd);
    // Half the time span, while the axis is within 1.7 radii of the centre, plus a margin. For d =
    // 0.8 and v = 13 it is 0.125 days, giving steps of about 1.8 minutes.
    const double c = std::sqrt(std::max(0.0, 2.89 - re.d * re.d)) / re.v + 0.01;
    const double step = 2 * c / 200;
    // Placeholder pairs, overwritten at the end by elmCpy at index 0. Because of them q2 counts as
    // empty up to size 2, while q1 starts truly empty.
    push(0, 0, re.q2.r);
    push(0, 0, re.q3.r);
    push(0, 0, re.q4.r);
    int kappa = 0, lambda = 0;
    bool F1 = false, F2 = false;
    double t = re.jd - c;
    for (int i = 0; i < 201; ++i, t += step) {
        // feature took the velocity at jdSuo, so the acceleration is applied from there and not
        // from greatest eclipse.
        const double vx0 = re.vx + re.ax * (t - re.jdSuo), vy0 = re.vy + re.ay * (t - re.jdSuo);
        const r3 M = bseM(t);
        const TrSM S = rSM(M.r);
        const r3 I = bse(t);

        const TOvl C = circleEllipse(1, bba, S.r1, M.lon, M.lat);
        // kappa is odd while the penumbra's circle cuts the outline. Once the circle lies wholly
        // inside, it becomes 2, and the second spell of crossings, 3, goes to p3 and p4.
        if ((kappa % 2 == 0 && C.n > 0) || (kappa % 2 == 1 && C.n == 0))
            ++kappa;
        if (C.n > 0 && (kappa == 1 || kappa == 3)) {
            const r3 a = bse2db(C.A, I, 1), b = bse2db(C.B, I, 1);
            push(a.lon, a.lat, (kappa == 1 ? re.p1 : re.p3).r);
            push(b.lon, b.lat, (kappa == 1 ? re.p2 : re.p4).r);
        }

        if (!F1)
            F1 = mDian(M, vx0, vy0, 0, S.r1, I, re.q1) == 0 && !re.q1.r.empty();
        else
            mDian(M, vx0, vy0, 0, S.r1, I, re.q3);
        if (!F2)
            F2 = mDian(M, vx0, vy0, 1, S.r1, I, re.q2) == 0 && re.q2.r.size() > 2;
        else
            mDian(M, vx0, vy0, 1, S.r1, I, re.q4);
        // A curve with no points by greatest eclipse has no first part, so what follows belongs to
        // q3 or q4.
        if (t > re.jd) {
            F1 = F1 || re.q1.r.empty();
            F2 = F2 || re.q2.r.size() <= 2;
        }

        const r4 G = bseXY2db(M.lon, M.lat, I, 1);
        const bool on = G[1] != 100;
        if ((on && lambda == 0) || (!on && lambda == 1)) {
            const TOvl O = lineEllipse(M.lon, M.lat, vx0, vy0, 1, bba);
            if (O.n > 0) {
                const r3 &p = lambda == 0 ? O.B : O.A;
                appendCrossing(re.L0, p.lon, p.lat, lambda == 0 ? O.R2 : O.R1, std::sqrt(vx0 * vx0 + vy0 * vy0), I);
            }
            ++lambda;
        }
        if (on)
            push(G[0], G[1], re.L0.r);

        // Halfway between the two radii the magnitude formula of kindAndPlace gives 0.5.
        const double mid = (S.r1 + S.r2) / 2;
        mQie(M, vx0, vy0, 1, S.r1, I, re.L1);
        mQie(M, vx0, vy0, -1, S.r1, I, re.L2);
        mQie(M, vx0, vy0, 1, S.r2, I, re.L3);
        mQie(M, vx0, vy0, -1, S.r2, I, re.L4);
        mQie(M, vx0, vy0, 1, mid, I, re.L5);
        mQie(M, vx0, vy0, -1, mid, I, re.L6);
    }
    // Joins the curves end to end. q3 and q4 must take the last points of q1 and q2 before those
    // lists are extended; the ends of L1 and L2 then replace them, unless those lines are empty.
    elmCpy(re.q3.r, 0, re.q1.r, -1);
    elmCpy(re.q4.r, 0, re.q2.r, -1);
    elmCpy(re.q1.r, -2, re.L1.r, 0);
    elmCpy(re.q2.r, -2, re.L2.r, 0);
    elmCpy(re.q3.r, 0, re.L1.r, -1);
    elmCpy(re.q4.r, 0, re.L2.r, -1);
    elmCpy(re.q2.r, 0, re.q1.r, 0);
    elmCpy(re.q3.r, -2, re.q4.r, -1);
    return re;
}

TjieX2 TrsGS::jieX2(double jd) const
{
    TjieX2 re;
    if (std::fabs(jd - Zjd) > 0.5)
        return re;
    const r3 S = sun(jd), M = bseM(jd), I = bse(jd);
    const TrSM R = rSM(M.r);
    const double c = M.lon * M.lon + M.lat * M.lat;
    const double c2 = c - R.r2 * R.r2, c1 = c - R.r1 * R.r1;
    auto outline = [&](double r, double cr, double theta, std::vector<double> &out) {
        const double px = M.lon + kMoonRadius * std::sin(theta), py = M.lat + kMoonRadius * std::cos(theta);
        const double ux = M.lon + r * std::sin(theta), uy = M.lat + r * std::cos(theta);
        const TLineE L = lineEarthTurned(I, px, py, M.r, ux, uy, 0, kEarthAxisRatio, 1);
        if (L.W != 100) {
            push(L.J, L.W, out);
        } else if (std::sqrt(ux * ux + uy * uy) > cr) {
            const r3 p = bse2db({ux, uy, 0}, I, 1);
            push(p.lon, p.lat, out);
        }
    };
    for (int i = 0; i < 200; ++i) {
        const double theta = k2Pi * i / 200;
        outline(R.r2, c2, theta, re.p1);
        outline(R.r1, c1, theta, re.p2);
        // Points 90 degrees from the Sun: a circle on the equator tilted until its pole is the
        // Sun.
        const r3 q = rotateSph({theta, 0, 1}, kPi / 2 - S.lat);
        push(wrapPi(q.lon + S.lon + kPi / 2 - I.r), q.lat, re.p3);
    }
    for (std::vector<double> *p : {&re.p1, &re.p2, &re.p3})
        if (!p->empty())
            elmCpy(*p, -2, *p, 0);
    return re;
}

QString TrsGS::jieX3(double jd) const
{
    const TEclipseFeature re = feature(jd);
    QString body;
    TJD clock;
    // Starts on a whole minute, 180 minutes before greatest eclipse; the 360 rows end 179 minutes
    // after it.
    double t = std::floor(re.jd * 1440) / 1440 - 0.125;
    for (int i = 0; i < 360; ++i, t += 1.0 / 1440) {
        const double vx0 = re.vx + re.ax * (t - re.jdSuo), vy0 = re.vy + re.ay * (t - re.jdSuo);
        const r3 M = bseM(t);
        const TrSM S = rSM(M.r);
        const r3 I = bse(t);
        const r4 cols[5] = {nanbei(M, vx0, vy0, 1, S.r1, I), nanbei(M, vx0, vy0, 1, S.r2, I),
                            bseXY2db(M.lon, M.lat, I, 1), nanbei(M, vx0, vy0, -1, S.r2, I),
                            nanbei(M, vx0, vy0, -1, S.r1, I)};
        QString row = clock.JD2str(t + kJ2000, false) + QLatin1Char(' ');
        int onEarth = 0;
        for (int k = 0; k < 5; ++k) {
            const QString end = k == 4 ? QStringLiteral(" ") : QStringLiteral("|");
            if (cols[k][1] != 100) {
                row += angleToDegMin(cols[k][0]) + QLatin1Char(' ') + angleToDegMin(cols[k][1]) + end;
                ++onEarth;
            } else {
                row += QStringLiteral("-------------------") + end;
            }
        }
        if (onEarth > 0)
            body += row + QStringLiteral("<br>");
    }
    return QStringLiteral(
               "<pre>時間(力學時) 半影北界限 本影北界線 中心線 本影南界線 半影南界線，(偽本影南北界應互換)<br>") +
           body + QStringLiteral("</pre>");
}
