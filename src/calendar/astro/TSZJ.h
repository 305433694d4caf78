#pragma once

#include <QString>
#include <vector>

// Instants of one body's day (UT day counts from J2000).
struct TMt
{
    double s = 0;          // rise
    double j = 0;          // set
    double z = 0;          // upper culmination
    double x = 0;          // lower culmination
    double c = 0, h = 0;   // civil dawn and dusk (-6 degrees); Sun only
    double c2 = 0, h2 = 0; // nautical (-12 degrees)
    double c3 = 0, h3 = 0; // astronomical (-18 degrees)
    QString sm;            // remarks on events that do not happen (Sun only)
};

// Hour angles, radians.
struct TMtH
{
    double H = 0;  // the body's hour angle, (-pi, pi]
    double H0 = 0; // Moon's rise/set hour angle
    double H1 = 0; // Sun at -50 arcminutes
    double H2 = 0; // -6 degrees
    double H3 = 0; // -12 degrees
    double H4 = 0; // -18 degrees
};

// One local day's clock texts "hh:mm:ss".
struct Trts
{
    QString s, z, j;    // sunrise, transit, sunset
    QString c, h;       // civil dawn, dusk
    QString ch;         // civil day length (dusk - dawn)
    QString sj;         // day length (set - rise)
    QString Ms, Mz, Mj; // moonrise, Moon's transit, moonset
};

// Rise, transit, set and twilight of the Sun and the Moon at one place.
// Instants are UT day counts; the object keeps its own Delta T.
// Not safe for concurrent use: the fields are scratch state.
class TSZJ
{
public:
    double L = 0;           // east longitude, radians
    double fa = 0;          // latitude, radians
    double dt = 0;          // Delta T in days, set by Mt and St
    double E = 0.409092614; // obliquity used by the conversions
    std::vector<Trts> rts;  // day table of calcRTS

    // Hour angle at which a body of declination w stands at altitude h; pi if never.
    double getH(double h, double w) const;
    // r.H (and r.H0 when H0 != 0) of the Moon at the UT day count jd.
    void Mcoord(double jd, int H0, TMtH &r) const;
    // r.H and the hour angles asked by xm (1..4, or 10 for all) of the Sun at UT jd.
    void Scoord(double jd, int xm, TMtH &r) const;
    // The Moon's events of the day around the UT day count jd.
    TMt Mt(double jd);
    // The Sun's events of the local day around the UT day count jd.
    TMt St(double jd);
    // Day table for n local days from jd (day count of the first local day's
    // noon, a whole number); Jdl, Wdl the place; sq the zone offset in days,
    // east positive. rts gets max(n, 31) rows, n filled.
    void calcRTS(double jd, int n, double Jdl, double Wdl, double sq);
};
