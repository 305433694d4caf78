// Map projections with their clipping and seams, and the path and limit
// lists of a solar eclipse.
#include "calendar/astro/AstroTime.h"
#include "calendar/astro/TrsGS.h"
#include "calendar/astro/TtouY.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDeg = kPi / 180;
const double kWholeWindow[4] = {0, 0, 2, 2};

int penUps(const std::vector<double> &v)
{
    return int(std::count(v.begin(), v.end(), TtouY::kPenUp));
}

TEST(TtouY, MollweideValues)
{
    TtouY m;
    EXPECT_EQ(m.MollCZ(kPi / 2), 1);
    EXPECT_EQ(m.MollCZ(-kPi / 2), -1);
    EXPECT_NEAR(m.MollCZ(0), 0, 1e-12);
    // Against a direct solution of 2 theta + sin 2 theta = pi sin W.
    for (double W : {0.3, 0.7, 1.2, 1.5}) {
        double th = W;
        for (int i = 0; i < 50; ++i)
            th -= (2 * th + std::sin(2 * th) - kPi * std::sin(W)) / (2 + 2 * std::cos(2 * th));
        EXPECT_NEAR(m.MollCZ(W), std::sin(th), 2e-5) << W;
        EXPECT_NEAR(m.MollCZ(-W), -std::sin(th), 2e-5) << W;
    }
}

TEST(TtouY, MercatorCutsNearThePoles)
{
    TtouY m;
    m.setlx(6, 0, 0, kWholeWindow);
    EXPECT_EQ(m.lineArr({0.1, 1.5}).size(), 3u); // pen-up, x, y
    EXPECT_TRUE(m.lineArr({0.1, 1.5000001}).empty());
}

TEST(TtouY, DateLineAndWindowSplitRuns)
{
    TtouY m;
    m.setlx(5, 0, 0, kWholeWindow);
    const std::vector<double> across = {170 * kDeg, 0, 175 * kDeg, 0, -175 * kDeg, 0, -170 * kDeg, 0};
    const std::vector<double> out = m.lineArr(across);
    EXPECT_EQ(penUps(out), 2);
    EXPECT_EQ(out.size(), 2u + 8u);
    EXPECT_EQ(out[5], TtouY::kPenUp); // the break falls at the crossing
    // A small window hides the middle point: two runs, three points.
    const double small[4] = {0, 0, 0.2, 0.2};
    m.setlx(5, 0, 0, small);
    const std::vector<double> clipped = m.lineArr({0, 0, 90 * kDeg, 0, 1 * kDeg, 0});
    EXPECT_EQ(penUps(clipped), 2);
    EXPECT_EQ(clipped.size(), 2u + 4u);
    // An explicit pen-up mark in the input starts a new run.
    EXPECT_EQ(penUps(m.lineArr({0, 0, TtouY::kPenUp, 1 * kDeg, 0})), 2);
}

TEST(TtouY, GlobeAndAzimuthalFarSides)
{
    TtouY m;
    m.setlx(0, 0, 0, kWholeWindow);
    TPoint3D a;
    m.toxy0(kPi, 0, a);
    EXPECT_LT(a.Z, 0);
    m.toxy0(0.5, 0.2, a);
    EXPECT_NEAR(a.X * a.X + a.Y * a.Y + a.Z * a.Z, 1, 1e-6);
    m.toxy1(kPi - 0.05, 0, a);
    EXPECT_LT(a.Z, 0);
    m.toxy1(kPi / 2, 0, a);
    EXPECT_NEAR(a.X, 0.5, 1e-6); // a quarter circle is half the radius
    m.toxy3(kPi - 0.9, 0, a);
    EXPECT_LT(a.Z, 0);
    m.toxy2(kPi / 2, 0, a);
    EXPECT_NEAR(a.X, std::sin(kPi / 4), 1e-6);
}

TEST(TrsGSPath, ElementCopies)
{
    std::vector<double> a = {1, 2}, b = {5, 6, 7, 8};
    TrsGS::elmCpy(a, -2, b, -1);
    EXPECT_EQ(a, (std::vector<double>{1, 2, 7, 8}));
    TrsGS::elmCpy(a, 0, b, 3); // the source lacks the second number
    EXPECT_EQ(a, (std::vector<double>{8, 0, 7, 8}));
    TrsGS::elmCpy(a, 0, {}, 0);
    EXPECT_EQ(a[0], 8);
    std::vector<double> empty;
    TrsGS::elmCpy(empty, -1, b, 0);
    EXPECT_EQ(empty, (std::vector<double>{5, 6}));
}

// 2024-04-08 total (greatest near 25.3 N, 104.1 W) and 2022-10-25 partial.
TEST(TrsGSPath, CentralLineAndLimits)
{
    TrsGS gs;
    gs.init(2460409.26 - kJ2000, 7);
    const TEclipseFeature e = gs.jieX(0);
    ASSERT_EQ(e.lx, "T");
    ASSERT_GT(e.L0.r.size(), 20u);
    double best = 10;
    for (size_t i = 0; i + 1 < e.L0.r.size(); i += 2)
        best = std::min(best, std::hypot(e.L0.r[i] - e.zxJ, e.L0.r[i + 1] - e.zxW));
    EXPECT_LT(best, 1 * kDeg);
    EXPECT_FALSE(e.L3.r.empty());
    EXPECT_FALSE(e.L4.r.empty());
    EXPECT_FALSE(e.L1.r.empty());
    EXPECT_NEAR(e.dw, 198, 15);         // path width at greatest eclipse, km
    EXPECT_NEAR(e.tt * 86400, 268, 10); // 4 min 28 s of totality

    gs.init(2459878.0 - kJ2000, 7);
    const TEclipseFeature p = gs.jieX(0);
    ASSERT_EQ(p.lx, "P");
    EXPECT_TRUE(p.L0.r.empty());
    EXPECT_TRUE(p.L3.r.empty());
    EXPECT_TRUE(p.L4.r.empty());
    EXPECT_EQ(p.dw, 0);
    EXPECT_EQ(p.tt, 0);
}

TEST(TrsGSPath, OutlinesAndMinuteTable)
{
    TrsGS gs;
    gs.init(2460409.26 - kJ2000, 7);
    const TjieX2 far = gs.jieX2(gs.Zjd + 0.6);
    EXPECT_TRUE(far.p1.empty() && far.p2.empty() && far.p3.empty());
    const TEclipseFeature e = gs.feature(0);
    const TjieX2 o = gs.jieX2(e.jd);
    for (const std::vector<double> *p : {&o.p1, &o.p2, &o.p3}) {
        ASSERT_GE(p->size(), 4u);
        EXPECT_EQ((*p)[0], (*p)[p->size() - 2]);
        EXPECT_EQ((*p)[1], (*p)[p->size() - 1]);
    }
    EXPECT_EQ(o.p3.size(), 2u * 201);
    const QString table = gs.jieX3(0);
    EXPECT_TRUE(table.startsWith("<pre>時間(力學時) 半影北界限"));
    const int rows = int(table.count("<br>")) - 1;
    EXPECT_GT(rows, 200);
    EXPECT_LE(rows, 360);
}

} // namespace
