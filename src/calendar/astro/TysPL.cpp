/*
 * Finds the full moon belonging to a day and derives the phases of its lunar eclipse. lecMax takes
 * a first instant from XL, moves it to the closest approach of Moon and shadow, and compares the
 * least distance with the shadow radii. Contacts come from refined, which uses lecXY for the
 * geometry and lineT for straight motion. Results stay in the object until the next lecMax call.
 */
#include "calendar/astro/TysPL.h"

#include "calendar/astro/AstroSeries.h"
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/XL.h"

#include <cmath>

// Places the Moon relative to the point opposite the Sun, whose latitude is -sunLat; that is why
// PL_y is a sum and the cosine takes half a difference. The eShadow fields are arcseconds, the PL_
// radii radians.
void TysPL::lecXY(double jd, Tmsc &re)
{
    const double t = jd / 36525;
    r3 z = earthLBR(t, -1, -1, -1);
    const double sunLon = wrap2Pi(z.lon + kPi + sunAberrLon(t));
    const double sunLat = sunAberrLat() - z.lat;
    const double R = z.r;
    z = moonLBR(t, -1, -1, -1);
    const double moonLon = wrap2Pi(z.lon + moonAberrLon());
    const double moonLat = z.lat + moonAberrLat(t);

    re.e_mRad = 358508231.55132353 / z.r;
    const double P = 6367.548893244 / z.r * kArcsecPerRad;
    re.eShadow = (P - 950.836 / R) * 51 / 50;
    re.eShadow2 = (P + 968.424 / R) * 51 / 50;
    re.PL_x = wrapPi(moonLon + kPi - sunLon) * std::cos((moonLat - sunLat) / 2);
    re.PL_y = moonLat + sunLat;
    re.PL_mr = re.e_mRad / kArcsecPerRad;
    re.PL_er = re.eShadow / kArcsecPerRad;
    re.PL_Er2 = re.eShadow2 / kArcsecPerRad;
    re.PL_t = jd;
}

// Puts the line through (x0, y0) into the circle of radius r and solves the quadratic for X. v
// must not be 0, and the larger X is the later instant only while v is positive.
double TysPL::lineT(const Tmsc &G, double v, double u, double r, int n)
{
    const double x0 = G.PL_x, y0 = G.PL_y;
    const double f = y0 * v - x0 * u, g = u * f, h = v * v + u * u;
    const double D = g * g - h * (f * f - v * v * r * r);
    // D is negative just when r is below the path's least distance, so lecMax compares each radius
    // with m before asking for contacts.
    if (D < 0)
        return 0;
    const double X = ((n == 1 ? std::sqrt(D) : -std::sqrt(D)) - g) / h;
    return G.PL_t + (X - x0) / v;
}

// One contact from A's straight motion, then once more from the geometry at
// that first estimate.
double TysPL::refined(const Tmsc &A, double v, double u, double (*radius)(const Tmsc &), int n)
{
    Tmsc B;
    const double t = lineT(A, v, u, radius(A), n);
    lecXY(t, B);
    return lineT(B, v, u, radius(B), n);
}

void TysPL::lecMax(double jd)
{
    for (double &x : lT)
        x = 0;
    sf = 0;
    LX.clear();
    // Days 4 to 33.5 give lunation 0, whose full moon falls near day 20.
    jd = 36525 * XL::MS_aLon_t2(std::floor((jd - 4) / 29.5306) * k2Pi + kPi);

    Tmsc A, B;
    double u = -18461 * 0.2309 * std::sin(0.23089571958 * jd + 0.057109) / kArcsecPerRad;
    double v = (XL::M_v(jd / 36525) - XL::E_v(jd / 36525)) / 36525;
    lecXY(jd, A);
    // Steps to the closest approach, so that the one-minute speeds below are measured there.
    jd -= (v * A.PL_x + u * A.PL_y) / (v * v + u * u);

    lecXY(jd, A);
    lecXY(jd + 1.0 / 1440, B);
    v = (B.PL_x - A.PL_x) * 1440;
    u = (B.PL_y - A.PL_y) * 1440;
    const double c = -(A.PL_x * v + A.PL_y * u) / (v * v + u * u);
    const double dx = A.PL_x + v * c, dy = A.PL_y + u * c;
    const double m = std::sqrt(dx * dx + dy * dy);

    auto umbra = [](const Tmsc &G) { return G.PL_mr + G.PL_er; };
    auto penumbra = [](const Tmsc &G) { return G.PL_mr + G.PL_Er2; };
    auto total = [](const Tmsc &G) { return G.PL_er - G.PL_mr; };
    if (umbra(A) >= m) {
        LX = QStringLiteral("偏");
        sf = (umbra(A) - m) / A.PL_mr / 2;
        lT[0] = refined(A, v, u, umbra, 0);
        lT[2] = refined(A, v, u, umbra, 1);
    }
    if (penumbra(A) >= m) {
        lT[3] = refined(A, v, u, penumbra, 0);
        lT[4] = refined(A, v, u, penumbra, 1);
        // Greatest eclipse is the midpoint of the penumbral contacts. The penumbra is wider than
        // the umbra, so an umbral eclipse sets it too.
        lT[1] = lT[3] + (lT[4] - lT[3]) / 2;
    }
    if (m <= total(A)) {
        LX = QStringLiteral("全");
        lT[5] = refined(A, v, u, total, 0);
        lT[6] = refined(A, v, u, total, 1);
    }
}
