#pragma once
// Intersections of lines and circles with the Earth's outline, used by the
// solar-eclipse routines. Lengths in the caller's unit (Earth radii).
#include "calendar/astro/EclipseTypes.h"
#include "calendar/astro/LineEarth.h"

// Both points are turned about the x-axis by F.lat (the frame's tilt), then
// met with the ellipsoid; J = wrapPi(atan2(y, x) + F.lon - F.r) east
// longitude, W latitude (100 and 100 when the line misses).
TLineE lineEarthTurned(const r3 &F, double x1, double y1, double z1, double x2, double y2, double z2, double e,
                       double r);
// Ellipse of radius a along x and a*b along y, centred at the origin, against
// the circle of radius c centred at (x, y).
TOvl circleEllipse(double a, double b, double c, double x, double y);
// The line through (x1, y1) with direction (dx, dy) against the ellipse of
// radius R and axis ratio b.
TOvl lineEllipse(double x1, double y1, double dx, double dy, double R, double b);
void clearQie(TQie &q);
void pushPair(std::vector<double> &p, double x, double y);
