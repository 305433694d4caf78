#pragma once
// Small geometry shared by chart painters, the compass and the angle
// arithmetic, and the few device facts that layout choices read. Rectangles
// are screen rectangles (y grows downwards); angles are degrees, compass
// angles from the top clockwise. Free functions, no state.
#include <QPointF>
#include <QRectF>

#include <optional>

// The largest square inside R: Mode 0 centred, 1 at the left/top, 2 at the
// right/bottom; any other Mode gives the empty rectangle.
QRectF GetSquareRect(const QRectF &R, int Mode);
// The largest rectangle of width:height = RW:RH centred in R; R itself when
// RW or RH is not positive.
QRectF GetRatioRect(const QRectF &R, float RW, float RH);
// A - Trunc(A / B) * B in extended precision: the sign of A (-30 mod 360 is
// -30). B must not be 0.
double FloatMod(double A, double B);
// Angle as a compass angle in [0, 360): -30 is 330, 725 is 5, a huge angle
// its exact remainder. None for NaN and the infinities, which name no
// direction: a place where an angle comes in refuses those.
std::optional<double> CompassDegrees(double Angle);
// Direction of (DX, DY) in degrees, [0, 360) for a non-zero DX, 90 along +Y.
// DX = 0 is taken as 0.001, so (0, -1) is about -89.943, not 270.
double GetVectorAngle(double DX, double DY);
// The point at compass angle Angle on the circle inscribed in the square R.
QPointF GetCirclePoint(const QRectF &R, double Angle);
// R grown by D on every side (a negative D shrinks it).
QRectF GetInflatedRect(const QRectF &R, float D);
// Degrees spanned by an arc of length Len on the circle of diameter R's width.
double GetArcAngle(const QRectF &R, double Len);

// Device facts of the desktop.
inline float GetScreenInches()
{
    return 7.0f;
}
inline bool IsScreenRotated()
{
    return false;
}
inline bool IsTablet()
{
    return false;
}
