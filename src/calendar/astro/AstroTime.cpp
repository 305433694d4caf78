#include "calendar/astro/AstroTime.h"

#include <cmath>
#include <limits>

namespace {

struct DeltaTSegment {
    double year, a0, a1, a2, a3;
};

// Cubic segments of Delta T in seconds; the last row is the anchor that closes
// the previous segment and starts the extrapolation.
constexpr DeltaTSegment kDeltaT[] = {
    {-4000, 108371.7, -13036.8, 392.0, 0.0},
    {-500, 17201.0, -627.82, 16.17, -0.3413},
    {-150, 12200.6, -346.41, 5.403, -0.1593},
    {150, 9113.8, -328.13, -1.647, 0.0377},
    {500, 5707.5, -391.41, 0.915, 0.3145},
    {900, 2203.4, -283.45, 13.034, -0.1778},
    {1300, 490.1, -57.35, 2.085, -0.0072},
    {1600, 120.0, -9.81, -1.532, 0.1403},
    {1700, 10.2, -0.91, 0.51, -0.037},
    {1800, 13.4, -0.72, 0.202, -0.0193},
    {1830, 7.8, -1.81, 0.416, -0.0247},
    {1860, 8.3, -0.13, -0.406, 0.0292},
    {1880, -5.4, 0.32, -0.183, 0.0173},
    {1900, -2.3, 2.06, 0.169, -0.0135},
    {1920, 21.2, 1.69, -0.304, 0.0167},
    {1940, 24.2, 1.22, -0.064, 0.0031},
    {1960, 33.2, 0.51, 0.231, -0.0109},
    {1980, 51.0, 1.29, -0.026, 0.0032},
    {2000, 63.87, 0.1, 0.0, 0.0},
    {2005, 64.7, 0.4, 0.0, 0.0},
    {2015, 69.0, 0.0, 0.0, 0.0},
};
constexpr int kSegments = sizeof(kDeltaT) / sizeof(kDeltaT[0]) - 1;  // 20
constexpr double kAnchorYear = 2015;
constexpr double kAnchorValue = 69.0;

}  // namespace

double deltaTFit(double y, double c)
{
    const double u = (y - 1820) / 100;
    return c * u * u - 20;
}

double deltaTYear(double y)
{
    if (y >= kAnchorYear) {
        if (y > 2115)
            return deltaTFit(y, 31);
        // Blend from the anchor into the parabola over a century.
        return deltaTFit(y, 31) - (deltaTFit(kAnchorYear, 31) - kAnchorValue) * (2115 - y) / 100;
    }
    int i = 0;
    while (i < kSegments - 1 && y >= kDeltaT[i + 1].year)
        ++i;
    const DeltaTSegment& s = kDeltaT[i];
    const double c = (y - s.year) / (kDeltaT[i + 1].year - s.year) * 10;
    return s.a0 + c * (s.a1 + c * (s.a2 + c * s.a3));
}

double deltaTDays(double d)
{
    return deltaTYear(d / 365.2425 + 2000) / 86400;
}

int floorInt(double x)
{
    const double f = std::floor(x);
    if (!(f >= std::numeric_limits<int>::min()))  // also NaN
        return std::numeric_limits<int>::min();
    if (f > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}

double truncMod(double a, double b)
{
    return a - std::trunc(a / b) * b;
}

double centredFrac(double a, double b)
{
    double f = a / b;
    f -= std::floor(f);
    return f > 0.5 ? b * (f - 1) : b * f;
}
