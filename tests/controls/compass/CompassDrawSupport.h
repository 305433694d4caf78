#pragma once
// Shared by the compass drawing tests: a ring around (200, 200) with radii
// 100 and 150, and the polar position of recorded points around that centre.
#include "foundation/graphics/VojRecordingCanvas.h"

#include <QPainterPath>
#include <QRectF>
#include <cmath>
#include <numbers>

namespace compasstest {

inline const QPointF Centre(200, 200);

inline QRectF Square(double Radius, const QPointF &C = Centre)
{
    return QRectF(C.x() - Radius, C.y() - Radius, 2 * Radius, 2 * Radius);
}

inline const QRectF InR = Square(100);
inline const QRectF OutR = Square(150);

inline double Radius(const QPointF &P, const QPointF &C = Centre)
{
    return std::hypot(P.x() - C.x(), P.y() - C.y());
}

// Compass angle of P seen from C: 0 at the top, clockwise, in [0, 360).
inline double AngleOf(const QPointF &P, const QPointF &C = Centre)
{
    const double a = std::atan2(P.x() - C.x(), C.y() - P.y()) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
}

// Difference of two compass angles brought into (-180, 180].
inline double AngleDiff(double A, double B)
{
    double d = std::fmod(A - B, 360);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

inline QList<QPointF> PathPoints(const QPainterPath &Path)
{
    QList<QPointF> points;
    for (int i = 0; i < Path.elementCount(); ++i)
        points.append(Path.elementAt(i));
    return points;
}

// Smallest and largest distance of a path's points from the centre.
inline std::pair<double, double> RadialExtent(const QPainterPath &Path)
{
    double lo = 1e9, hi = -1e9;
    for (const QPointF &p : PathPoints(Path)) {
        lo = std::min(lo, Radius(p));
        hi = std::max(hi, Radius(p));
    }
    return {lo, hi};
}

// Where a recorded text op puts a point of its own rectangle on the canvas.
inline QPointF TextPoint(const TCanvasOp &Op, const QPointF &Local)
{
    return Op.Matrix.map(Local);
}

} // namespace compasstest
