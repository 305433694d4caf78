#pragma once
// Local circumstances of a solar eclipse at a place (secMax) and the
// instantaneous limits of the shadows on the ground (nbj). Positions come
// from the TrsGS table given at construction, which both rebuild with
// init(jd, 7). Instants TT day counts from J2000 unless said; L east
// longitude, fa geographic latitude, radians; high km.
// Scratch state: one object (and one TrsGS) per thread.
#include "calendar/astro/Tmsc.h"
#include "calendar/astro/TrsGS.h"

#include <QString>

// Sun and Moon at one instant, geocentric, with place values from zbXY.
struct Tsmg
{
    r3 S, M;
    double g = 0;          // apparent Greenwich sidereal time
    double mr = 0, sr = 0; // apparent radii for the last place
    double x = 0, y = 0;   // Moon minus Sun on the sky for that place
};

struct Tpp
{
    double J = 0, W = 0;
    QString c; // "全", "環" or empty
};

class TrsPL
{
public:
    explicit TrsPL(TrsGS &gs) : gs_(&gs) {}

    // Not 0: every contact and the kind use the canon's lunar radius (the
    // Moon's apparent radius scaled by 0.272281 / 0.2725076), not only the
    // central phase.
    int nasa_r = 0;
    double sT[5] = {};                     // first contact, greatest, last contact, central start, end
    QString LX;                            // empty, "偏", "全", "環"
    double sf = 0;                         // fraction of the Sun's diameter covered
    double b1 = 1;                         // Moon-to-Sun radius ratio
    double dur = 0;                        // central duration, days
    double P1 = 0, V1 = 0, P2 = 0, V2 = 0; // position and vertex angles of the contacts
    double sun_s = 0, sun_j = 0;           // sunrise and sunset, UT day counts
    r3 A, B;                               // apexes of the umbral and penumbral cones
    Tsmg P, Q;                             // states at the nbj instant and one minute later
    double V[10] = {};                     // centre, umbra +1, umbra -1, penumbra -1, penumbra +1 (lon, lat; 100 none)
    QString Vc;                            // kind at the centre
    QString Vb;                            // umbra path width, "<km>千米"

    QString secXY(double jd, double L, double fa, double high, Tmsc &re) const;
    static double lineT(const Tmsc &G, double v_, double u, double r, int n);
    void secMax(double jd, double L, double fa, double high);
    void zb0(double jd);
    static void zbXY(Tsmg &p, double L, double fa);
    void p2p(double L, double fa, Tpp &re, double fAB, double f);
    void pp0(Tpp &re);
    void nbj(double jd);

private:
    // Place values at an instant with the Moon's speed and acceleration on
    // the sky (radians per day, per day squared).
    struct TRates
    {
        Tmsc G;
        double vx = 0, vy = 0, ax = 0, ay = 0;
    };
    void place(double jd, double L, double fa, double high, Tmsc &re, bool canonMoon) const;
    TRates rates(double jd, double L, double fa, double high, bool canonMoon) const;
    TRates greatest(double jd, double L, double fa, double high) const;
    double contactAt(double t, double L, double fa, double high, double sunSign, bool canonMoon, int n, Tmsc &g) const;
    void contact(const TRates &at, double L, double fa, double high, int n);
    void central(const TRates &at, double m, double L, double fa, double high, double sign);
    TrsGS *gs_;
};
