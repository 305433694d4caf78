// The house plan control: the tap boxes of the mountains and palaces (turned
// with the seat), what a tap selects and reports, the transparent form, and
// pictures of its views for a person to read.
#include "HouseFixture.h"

#include "charts/house/VojMpHouse.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <QCoreApplication>

namespace {

struct TPlan : TVojMpHouse
{
    using TVojMpHouse::TVojMpHouse;
    using TVojMpHouse::MouseDown;
    using TVojMpHouse::MouseUp;
    using TVojMpHouse::SelectAtPoint;
};

struct HousePlan : HouseFixture
{
    std::unique_ptr<TPlan> plan;

    void SetUp() override
    {
        HouseFixture::SetUp();
        plan = std::make_unique<TPlan>(nullptr, soft.get());
        plan->resize(600, 600);
    }
    void TearDown() override
    {
        plan.reset();
        HouseFixture::TearDown();
    }
    void Show(double Angle)
    {
        Seat(Angle);
        plan->ShowUpdate();
    }
    void Tap(QPointF P)
    {
        plan->MouseDown(Qt::LeftButton, {}, float(P.x()), float(P.y()));
        plan->MouseUp(Qt::LeftButton, {}, float(P.x()), float(P.y()));
    }
};

TEST_F(HousePlan, PalaceBoxesTurnWithTheSeat)
{
    op->ShowFollowSeat = 1;
    Show(MountainMiddle(9)); // 辰, seat direction 3
    const QRectF bottomCentre = plan->Gon9SelRect[3];
    EXPECT_NEAR(bottomCentre.center().x(), 300, 1);
    EXPECT_GT(bottomCentre.center().y(), 400);
    EXPECT_NEAR(plan->Gon9SelRect[8].center().x(), 300, 1);
    EXPECT_NEAR(plan->Gon9SelRect[8].center().y(), 300, 1);
    EXPECT_NEAR(plan->Gon9SelRect[7].center().x(), 300, 1) << "north-west, the facing palace, at the top";
    EXPECT_LT(plan->Gon9SelRect[7].center().y(), 200);
    EXPECT_LT(plan->Gon9SelRect[5].center().x(), 200) << "south-west follows on the left";
    EXPECT_NEAR(plan->Gon9SelRect[5].center().y(), 300, 1);
    EXPECT_NEAR(plan->Seat24SelRect[10].center().x(), 300, 1) << "巽, the seat's middle mountain, at the bottom";
}

TEST_F(HousePlan, ATapSelectsAMountainOrAPalaceAndReportsIt)
{
    op->ShowFollowSeat = 0;
    Show(MountainMiddle(1));
    int mountain = -2, palace = -2;
    plan->OnSelClick = [&](QObject *) {
        mountain = plan->Seat24Sel;
        palace = plan->Gon9Sel;
    };
    Tap(plan->Seat24SelRect[13].center());
    EXPECT_EQ(mountain, 13);
    EXPECT_EQ(palace, -1);
    EXPECT_EQ(plan->Seat24Sel, -1) << "the selection ends with the tap";
    Tap(plan->Gon9SelRect[4].center());
    EXPECT_EQ(mountain, -1);
    EXPECT_EQ(palace, 4);

    // A mountain box shares its edge with the band's inner side, where the
    // palaces begin: the mountain wins.
    const QRectF m = plan->Seat24SelRect[1];
    plan->SelectAtPoint(float(m.center().x()), float(m.bottom() - 0.1));
    EXPECT_EQ(plan->Seat24Sel, 1);
    // The mark places and the outer parts of the band's thirds hold nothing:
    // the selection stays.
    for (QPointF empty : {plan->Seat24SelRect[24].center(), QPointF(m.left() - 200, m.center().y())}) {
        plan->SelectAtPoint(float(empty.x()), float(empty.y()));
        EXPECT_EQ(plan->Seat24Sel, 1);
        EXPECT_EQ(plan->Gon9Sel, -1);
    }
}

TEST_F(HousePlan, TransparentPlanLeavesTheBackgroundClear)
{
    Show(MountainMiddle(1));
    const QPoint bandGap(45, 300 + 60); // the left band, between two mountains' texts
    const QRgb opaque = plan->ShowBitmap.pixel(bandGap);
    EXPECT_EQ(qAlpha(opaque), 255);
    plan->SetTransparent(true);
    ASSERT_FALSE(plan->ShowBitmap.isNull());
    const QPoint corner = plan->Gon9SelRect[1].topLeft().toPoint() + QPoint(3, 3);
    EXPECT_EQ(qAlpha(plan->ShowBitmap.pixel(corner)), 0) << "a palace without its fill";
}

TEST_F(HousePlan, Pictures)
{
    op->ShowFollowSeat = 1;
    const struct
    {
        THouseViewType View;
        const char *Name;
    } views[] = {{THouseViewType::BJ, "bj"},
                 {THouseViewType::SK, "sk"},
                 {THouseViewType::SKFull, "sk-full"},
                 {THouseViewType::GB, "gb"},
                 {THouseViewType::GBFull, "gb-full"}};
    // Each view shows texts of its own, all inside the plan.
    QList<QStringList> shown;
    for (const auto &v : views) {
        plan->SetHouseViewType(v.View);
        Show(337.0);
        testpics::Save(plan->ShowBitmap, QStringLiteral("charts-house-%1").arg(QLatin1String(v.Name)));
        const QStringList texts = picturecheck::Texts(picturecheck::ExpectWhole(*plan, QLatin1String(v.Name)));
        EXPECT_FALSE(shown.contains(texts)) << v.Name << " shows what an earlier view showed";
        shown << texts;
    }
}

} // namespace
