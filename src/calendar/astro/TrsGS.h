#pragma once
// Solar-eclipse calculator: an interpolation table of the apparent Sun, Moon
// and shadow-axis frame around one new moon, the Besselian frame, and the
// global circumstances of the eclipse (feature) with its path and limits
// (jieX, jieX2, jieX3). Instants are TT day counts from J2000; Besselian
// lengths in equatorial Earth radii; longitudes east-positive.
// Scratch state: one object per thread (init rewrites the table).
#include "calendar/astro/EclipseTypes.h"

#include <QString>
#include <vector>

// Outlines at one instant: umbra, penumbra and day-night boundary.
struct TjieX2
{
    std::vector<double> p1, p2, p3;
};

class TrsGS
{
public:
    std::vector<double> Zs;                // 9 numbers per point: Sun, Moon, frame
    double Zdt = 0.04;                     // spacing of the points, days
    double Zjd = 0;                        // centre: the low-precision new moon
    double dT = 0;                         // Delta T at Zjd, days
    double tanf1 = 0.0046, tanf2 = 0.0045; // penumbral and umbral cone slopes
    double srad = 0.0046;                  // apparent radius of the Sun
    double bba = 1;                        // polar axis of the Earth's outline on the plane
    double bhc = 0;                        // ecliptic against equator on the plane
    double dyj = 23500;                    // Moon-Sun distance, Earth radii

    // Builds (or keeps) the table of n = 2, 3 or 7 points for the lunation
    // around jd; other n are taken as 7.
    void init(double jd, int n);
    r3 chazhi(double jd, int xt) const;
    r3 sun(double jd) const { return chazhi(jd, 0); }
    r3 moon(double jd) const { return chazhi(jd, 1); }
    r3 bse(double jd) const { return chazhi(jd, 2); }
    static r3 cd2bse(const r3 &z, const r3 &I);
    static r3 bse2cd(const r3 &z, const r3 &I);
    static r3 bse2db(const r3 &z, const r3 &I, int f);
    static r4 bseXY2db(double x, double y, const r3 &I, int f);
    r3 bseM(double jd) const;
    static TVxy Vxy(double x, double y, double s, double vx, double vy);
    TrSM rSM(double mR) const;
    r3 qrd(double jd, double dx, double dy, int fs) const;
    // Global circumstances of the eclipse of the table's lunation (jd unused).
    TEclipseFeature feature(double jd) const;

    // Path and limits.
    static void push(double z0, double z1, std::vector<double> &p);
    static void elmCpy(std::vector<double> &a, int n, const std::vector<double> &b, int m);
    r4 nanbei(const r3 &M, double vx0, double vy0, double h, double r, const r3 &I) const;
    void mQie(const r3 &M, double vx0, double vy0, double h, double r, const r3 &I, TQie &A) const;
    int mDian(const r3 &M, double vx0, double vy0, double AB, double r, const r3 &I, TQie &A) const;
    TEclipseFeature jieX(double jd) const;
    TjieX2 jieX2(double jd) const;
    QString jieX3(double jd) const;

private:
    void kindAndPlace(TEclipseFeature &re, double G_W, double G_J, const TrSM &R0, const TrSM &Rg, const TrSM &Ra,
                      const TrSM &Rb) const;
    void appendCrossing(TQie &A, double x, double y, double dist, double speed, const r3 &I) const;
};
