/*
 * Computes rectangles, angles and points from the numbers passed in and keeps no state between
 * calls. The square and ratio functions hand four edges to FromEdges, so an edge that must not
 * move is passed on as it came. Angles go in and out in degrees, and radians appear only around
 * the trigonometric calls.
 */
#include "foundation/text/VojFuncMath.h"

#include <cmath>
#include <numbers>

namespace {

QRectF FromEdges(double Left, double Top, double Right, double Bottom)
{
    return QRectF(QPointF(Left, Top), QPointF(Right, Bottom));
}

} // namespace

QRectF GetSquareRect(const QRectF &R, int Mode)
{
    const double w = R.width();
    const double h = R.height();
    // A 100 by 60 rectangle at the origin has d = 20, so Mode 0 gives x from 20 to 80 at full
    // height.
    if (w > h) {
        const double d = (w - h) / 2;
        switch (Mode) {
        case 0: return FromEdges(R.left() + d, R.top(), R.right() - d, R.bottom());
        case 1: return FromEdges(R.left(), R.top(), R.left() + h, R.bottom());
        case 2: return FromEdges(R.right() - h, R.top(), R.right(), R.bottom());
        default: return QRectF(0, 0, 0, 0);
        }
    }
    // Here h >= w, so d is not negative; a square has d = 0 and comes back unchanged for Modes 0
    // to 2.
    const double d = (h - w) / 2;
    switch (Mode) {
    case 0: return FromEdges(R.left(), R.top() + d, R.right(), R.bottom() - d);
    case 1: return FromEdges(R.left(), R.top(), R.right(), R.top() + w);
    case 2: return FromEdges(R.left(), R.bottom() - w, R.right(), R.bottom());
    default: return QRectF(0, 0, 0, 0);
    }
}

QRectF GetRatioRect(const QRectF &R, float RW, float RH)
{
    if (RW <= 0 || RH <= 0)
        return R;
    const float w = float(R.width());
    const float h = float(R.height());
    const float sx = w / RW;
    const float sy = h / RH;
    // The smaller scale decides. For 200 by 100 and a ratio of 1:1, sx = 200 and sy = 100, so 50
    // is cut from the left and the right.
    if (sx > sy) {
        const float d = (w - RW * sy) / 2;
        return FromEdges(R.left() + d, R.top(), R.right() - d, R.bottom());
    }
    const float d = (h - RH * sx) / 2;
    return FromEdges(R.left(), R.top() + d, R.right(), R.bottom() - d);
}

double FloatMod(double A, double B)
{
    const long double a = A;
    const long double b = B;
    return double(a - std::trunc(a / b) * b);
}

std::optional<double> CompassDegrees(double Angle)
{
    if (!std::isfinite(Angle))
        return std::nullopt;
    double a = std::fmod(Angle, 360.0); // exact, in (-360, 360)
    if (a < 0)
        a += 360;                        // a tiny negative remainder rounds up to 360 itself
    return a >= 360 || a == 0 ? 0.0 : a; // and -0 becomes 0
}

double GetVectorAngle(double DX, double DY)
{
    const double e = DX == 0 ? DY / 0.001 : DY / DX;
    // atan yields only -90 to 90 degrees, so the signs restore the quadrant: (1, -1) gives -45 +
    // 360 = 315 and (-1, 1) gives -45 + 180 = 135.
    double a = std::atan(e);
    if (DX > 0 && DY < 0)
        a += 2 * std::numbers::pi;
    else if (DX < 0)
        a += std::numbers::pi;
    return a / std::numbers::pi * 180;
}

QPointF GetCirclePoint(const QRectF &R, double Angle)
{
    const double a = Angle * std::numbers::pi / 180;
    const double r = R.width() / 2;
    // R must be square, since the centre's x comes from the height and the radius from the width.
    // With y growing downwards, the minus before the cosine puts 0 at the top and 90 at the right.
    return QPointF(R.left() + R.height() / 2 + r * std::sin(a), R.top() + r - r * std::cos(a));
}

QRectF GetInflatedRect(const QRectF &R, float D)
{
    return R.adjusted(-D, -D, D, D);
}

double GetArcAngle(const QRectF &R, double Len)
{
    if (Len == 0)
        return 0;
    // The circumference divided by Len tells how many such arcs fill the circle. For a width of
    // 100 and Len 78.54 that is 4, hence 90 degrees.
    const double angle = 360 / ((R.width() / 2) * 2 * std::numbers::pi / Len);
    return angle < 0 ? angle + 360 : angle;
}
