#include "calendar/astro/AstroTime.h"

#include <cmath>
#include <limits>

namespace {

struct DeltaTSegment
{
    double year, a0, a1, a2, a3;
};

// Cubic segments of Delta T in seconds before 1880; the last row only closes
// the previous segment.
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
    {1880, 0, 0, 0, 0},
};
constexpr int kSegments = sizeof(kDeltaT) / sizeof(kDeltaT[0]) - 1;

// Observed values on 1 January of each year from 1880 (generated).
#include "generated/DeltaTMeasured.inc"
constexpr int kMeasuredCount = sizeof(kDeltaTMeasured) / sizeof(kDeltaTMeasured[0]);
constexpr int kMeasuredLastYear = kMeasuredFirstYear + kMeasuredCount - 1;

// The forecast runs from the last observed value, with the trend of its last
// year, into the long-term parabola, which it meets with the parabola's own
// slope at the end year; value and slope are continuous at both ends.
constexpr double kParabolaYear = 2115;
constexpr double kParabolaC = 31;

double forecast(double y)
{
    const double y0 = kMeasuredLastYear, span = kParabolaYear - y0;
    const double v0 = kDeltaTMeasured[kMeasuredCount - 1];
    const double m0 = v0 - kDeltaTMeasured[kMeasuredCount - 2];
    const double v1 = deltaTFit(kParabolaYear, kParabolaC);
    const double m1 = 2 * kParabolaC * (kParabolaYear - 1820) / 10000;
    const double s = (y - y0) / span, s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * v0 + (s3 - 2 * s2 + s) * span * m0 + (3 * s2 - 2 * s3) * v1 + (s3 - s2) * span * m1;
}

} // namespace

double deltaTFit(double y, double c)
{
    const double u = (y - 1820) / 100;
    return c * u * u - 20;
}

double deltaTYear(double y)
{
    if (y > kParabolaYear)
        return deltaTFit(y, kParabolaC);
    if (y >= kMeasuredLastYear)
        return forecast(y);
    if (y >= kMeasuredFirstYear) {
        const double f = y - kMeasuredFirstYear;
        const int i = static_cast<int>(f);
        return kDeltaTMeasured[i] + (kDeltaTMeasured[i + 1] - kDeltaTMeasured[i]) * (f - i);
    }
    int i = 0;
    while (i < kSegments - 1 && y >= kDeltaT[i + 1].year)
        ++i;
    const DeltaTSegment &s = kDeltaT[i];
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
    if (!(f >= std::numeric_limits<int>::min())) // also NaN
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
