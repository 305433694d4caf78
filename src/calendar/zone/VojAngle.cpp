/*
 * Splits signed decimal degrees into whole degrees, minutes and seconds with a separate sign, and
 * joins them again. Carries run upwards from seconds to minutes to degrees, and end in the virtual
 * SetDegrees, where longitude and latitude apply their own limits.
 */
#include "calendar/zone/VojAngle.h"

#include <cmath>
#include <numbers>

void TAngle::Assign(const TAngle &source)
{
    FDegrees = source.FDegrees;
    FMinutes = source.FMinutes;
    FSeconds = source.FSeconds;
    FNegative = source.FNegative;
}

void TAngle::SetDegrees(quint16 n)
{
    if (n != FDegrees)
        FDegrees = n % 360;
}

void TAngle::SetMinutes(quint16 n)
{
    if (n == FMinutes)
        return;
    // The remainder is stored before the carry: 125 leaves 5 and adds 2 degrees.
    FMinutes = n % 60;
    if (n >= 60)
        SetDegrees(quint16(FDegrees + n / 60));
}

void TAngle::SetSeconds(double s)
{
    if (s == FSeconds)
        return;
    const double wholeMinutes = std::trunc(s / 60);
    FSeconds = s - wholeMinutes * 60;
    if (s >= 60)
        SetMinutes(quint16(FMinutes + wholeMinutes));
}

double TAngle::Value() const
{
    const double v = FDegrees + FMinutes / 60.0 + FSeconds / 3600.0;
    return FNegative ? -v : v;
}

void TAngle::SetValue(double value)
{
    // No angle has 65,536 whole degrees or more; such a value (and one that
    // is not a number) is refused and the angle keeps its value.
    if (!(std::fabs(value) < 65536))
        return;
    // Zero counts as not negative, even as -0.0, so a zero longitude reads East whatever SetDir
    // was given.
    FNegative = value < 0;
    const double x = std::fabs(value);
    const double d = std::trunc(x);
    const double f = x - d;
    const double m = std::trunc(f * 60);
    const double minuteFraction = f * 60 - m;
    // nearbyint rounds halves to even under the default rounding mode.
    const double s = std::nearbyint(minuteFraction * 60 * 10000) / 10000;
    // The order matters, because rounding can make the seconds 60, and that carry must land on the
    // new minutes and degrees: 10.99999999999 ends as 11 degrees exactly.
    SetDegrees(quint16(d));
    SetMinutes(quint16(m));
    SetSeconds(s);
}

double TAngle::Radians() const
{
    return Value() * std::numbers::pi / 180;
}

void TAngle::SetRadians(double value)
{
    SetValue(value * 180 / std::numbers::pi);
}

// Longitude ------------------------------------------------------------------

void TLongitude::SetDegrees(quint16 n)
{
    // 180 itself is kept, and only larger values are reduced.
    while (n > 180)
        n -= 180;
    TAngle::SetDegrees(n);
}

void TLongitude::SetDir(TLongitudeDir dir)
{
    const double v = std::fabs(Value());
    SetValue(dir == TLongitudeDir::East ? v : -v);
}

// Latitude -------------------------------------------------------------------

void TLatitude::SetDegrees(quint16 n)
{
    while (n > 90)
        n -= 90;
    TAngle::SetDegrees(n);
}

void TLatitude::SetDir(TLatitudeDir dir)
{
    // The size is taken without its sign and written back, so repeating the call changes nothing.
    const double v = std::fabs(Value());
    SetValue(dir == TLatitudeDir::North ? v : -v);
}
