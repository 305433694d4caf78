#pragma once
// Lunar eclipse at the full moon nearest a day. Instants are TT day counts
// from J2000; 0 where a phase does not occur. Scratch state: one object per
// thread.
#include "calendar/astro/Tmsc.h"

#include <QString>

class TysPL
{
public:
    // [0] umbral contact begins, [1] greatest eclipse, [2] umbral contact
    // ends, [3] penumbral begins, [4] penumbral ends, [5] total begins,
    // [6] total ends.
    double lT[7] = {};
    double sf = 0; // umbral magnitude
    QString LX;    // "全" total, "偏" partial, empty penumbral or none

    // Shadow geometry at jd into re (e_mRad, eShadow, eShadow2, PL_*).
    static void lecXY(double jd, Tmsc &re);
    // Instant at which straight motion from G (speeds v, u radians per day)
    // reaches distance r: n = 0 the earlier, 1 the later; 0 when never.
    static double lineT(const Tmsc &G, double v, double u, double r, int n);
    // The eclipse of the full moon nearest jd.
    void lecMax(double jd);

private:
    static double refined(const Tmsc &A, double v, double u, double (*radius)(const Tmsc &), int n);
};
