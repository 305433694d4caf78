/*
 * Checks geometry and angle helpers against values worked out by hand, many of them in local
 * tables that a loop walks. Results are compared exactly where the inputs give whole numbers, and
 * with a tolerance where trigonometry or pi is involved. The tests share no state, so their order
 * does not matter.
 */
#include "foundation/text/VojFuncMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(VojFuncMath, SquareRect)
{
    // The square's side is the shorter edge, and the mode places it along the longer one: 0
    // centres, 1 takes the start, 2 the end. For 100 by 40 in mode 0 the left edge is (100 - 40) /
    // 2 = 30. Other modes give an empty rectangle.
    const struct
    {
        QRectF r;
        int mode;
        QRectF expected; // edges: left, top, right, bottom
    } cases[] = {
        {QRectF(0, 0, 100, 40), 0, QRectF(QPointF(30, 0), QPointF(70, 40))},
        {QRectF(0, 0, 100, 40), 1, QRectF(QPointF(0, 0), QPointF(40, 40))},
        {QRectF(0, 0, 100, 40), 2, QRectF(QPointF(60, 0), QPointF(100, 40))},
        {QRectF(0, 0, 40, 100), 0, QRectF(QPointF(0, 30), QPointF(40, 70))},
        {QRectF(0, 0, 40, 100), 1, QRectF(QPointF(0, 0), QPointF(40, 40))},
        {QRectF(0, 0, 40, 100), 2, QRectF(QPointF(0, 60), QPointF(40, 100))},
        {QRectF(10, 20, 30, 30), 0, QRectF(10, 20, 30, 30)},
        {QRectF(0, 0, 100, 40), 3, QRectF(0, 0, 0, 0)},
        {QRectF(0, 0, 40, 100), -1, QRectF(0, 0, 0, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetSquareRect(c.r, c.mode), c.expected) << c.mode;
}

TEST(VojFuncMath, RatioRect)
{
    const QRectF wide(0, 0, 200, 100);
    EXPECT_EQ(GetRatioRect(wide, 1, 1), QRectF(QPointF(50, 0), QPointF(150, 100)));
    // A ratio part of zero or less returns the rectangle unchanged.
    EXPECT_EQ(GetRatioRect(wide, 0, 1), wide);
    EXPECT_EQ(GetRatioRect(wide, 1, -2), wide);
    // A tall ratio in a wide rectangle: the height limits.
    EXPECT_EQ(GetRatioRect(wide, 1, 2), QRectF(QPointF(75, 0), QPointF(125, 100)));
    // A very wide ratio: the width limits and the box is centred vertically.
    EXPECT_EQ(GetRatioRect(wide, 4, 1), QRectF(QPointF(0, 25), QPointF(200, 75)));
}

TEST(VojFuncMath, FloatModKeepsSignOfDividend)
{
    const struct
    {
        double a, b, expected;
    } cases[] = {
        {370, 360, 10}, {-30, 360, -30}, {7.5, 2, 1.5}, {-7.5, 2, -1.5}, {720, 360, 0}, {7.5, -2, 1.5}, {0.25, 1, 0.25},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(FloatMod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
}

TEST(VojFuncMath, VectorAngle)
{
    const struct
    {
        double dx, dy, expected;
    } cases[] = {
        {1, 1, 45}, {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315}, {1, 0, 0}, {-1, 0, 180}, {0, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(GetVectorAngle(c.dx, c.dy), c.expected, 1e-12) << c.dx << "," << c.dy;
    // DX = 0 is replaced by 0.001 only in the ratio: no quadrant correction.
    EXPECT_NEAR(GetVectorAngle(0, -1), -89.943, 1e-3);
    // The ratio 1 / 0.001 has an arctangent of about 89.943 degrees, so a vertical vector never
    // reaches exactly 90.
    EXPECT_NEAR(GetVectorAngle(0, 1), 89.943, 1e-3);
    EXPECT_LT(GetVectorAngle(0, 1), 90);
}

TEST(VojFuncMath, CirclePoints)
{
    const QRectF square(0, 0, 100, 100);
    // Angles start at the top and run clockwise with y pointing down, so 90 is the right edge.
    const struct
    {
        double angle, x, y;
    } cases[] = {{0, 50, 0}, {90, 100, 50}, {180, 50, 100}, {270, 0, 50}};
    for (const auto &c : cases) {
        const QPointF p = GetCirclePoint(square, c.angle);
        EXPECT_NEAR(p.x(), c.x, 1e-9) << c.angle;
        EXPECT_NEAR(p.y(), c.y, 1e-9) << c.angle;
    }
    const QPointF shifted = GetCirclePoint(QRectF(10, 20, 100, 100), 90);
    EXPECT_NEAR(shifted.x(), 110, 1e-9);
    EXPECT_NEAR(shifted.y(), 70, 1e-9);
}

TEST(VojFuncMath, InflatedRectAndArcAngle)
{
    EXPECT_EQ(GetInflatedRect(QRectF(10, 10, 20, 20), 5), QRectF(QPointF(5, 5), QPointF(35, 35)));
    EXPECT_EQ(GetInflatedRect(QRectF(10, 10, 20, 20), -5), QRectF(QPointF(15, 15), QPointF(25, 25)));

    const QRectF square(0, 0, 100, 100);
    // The circumference is 100 * pi, so an arc of 25 * pi is a quarter turn. The same length
    // negated gives -90, which comes back as 270.
    EXPECT_NEAR(GetArcAngle(square, 100 * std::numbers::pi / 4), 90, 1e-9);
    EXPECT_EQ(GetArcAngle(square, 0), 0);
    EXPECT_NEAR(GetArcAngle(square, -100 * std::numbers::pi / 4), 270, 1e-9);
}

TEST(VojFuncMath, DesktopDeviceFacts)
{
    EXPECT_EQ(GetScreenInches(), 7.0f);
    EXPECT_FALSE(IsScreenRotated());
    EXPECT_FALSE(IsTablet());
}

} // namespace
