// The house luopan: the turn of a dragged dwelling (the shorter way, its
// duration, nothing while it runs), rebuilding the rings from the engine, and
// what the ring sets hold; pictures of the sets for a person to read.
#include "HouseFixture.h"

#include "charts/house/VojMpHouseO.h"
#include "controls/compass/VojCompassGrid.h"
#include "controls/compass/VojCompassItem.h"
#include "controls/compass/VojCompassLayer.h"
#include "controls/compass/VojGuideLine.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/lang/TermTable.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QVariantAnimation>
#include <cmath>

namespace {

struct TLuopan : TVojMpHouseO
{
    using TVojMpHouseO::TVojMpHouseO;
    using TVojMpHouseO::MouseDown;
    using TVojMpHouseO::MouseUp;
};

struct HouseLuopan : HouseFixture
{
    std::unique_ptr<TLuopan> luopan;

    void SetUp() override
    {
        HouseFixture::SetUp();
        luopan = std::make_unique<TLuopan>(nullptr, soft.get());
        luopan->resize(700, 700);
    }
    void TearDown() override
    {
        luopan.reset();
        HouseFixture::TearDown();
    }
    // A Qi Men hour board to lay on the luopan.
    void CastQimen()
    {
        TVojCMDJ &qm = *soft->VojCMDJ;
        qm.MyCMDJ().UseFG = false;
        qm.MyCMDJ().CMDJDate().AccDate(1, 2024, 5, 17, 14, 30, 0, 0);
        qm.VojMpCMDJType = TVojMpCMDJType::Hour;
        qm.AccCMDJ();
    }
    void Show(THouseOViewType Set)
    {
        luopan->SetHouseOViewType(Set);
    }
    std::vector<TCustomCompassLayer *> Named(const QString &Name) const
    {
        std::vector<TCustomCompassLayer *> found;
        for (int i = 0; i < luopan->LayerCount(); ++i)
            if (luopan->Layer(i)->LayerName() == Name)
                found.push_back(luopan->Layer(i));
        return found;
    }
    // The texts of sector i of a ring, joined.
    static QString SectorText(const TCustomCompassLayer *Layer, int i)
    {
        QString text;
        const TCustomCompassGrid *grid = Layer->GetItem(i);
        for (int k = 0; grid && k < grid->ItemCount(); ++k)
            text += grid->GetItem(k)->Text();
        return text;
    }
};

TEST_F(HouseLuopan, TurnsTheShorterWayAndIgnoresEverythingWhileTurning)
{
    Seat(350);
    luopan->SetAngle(350);
    luopan->SetAnimationAngle(10);
    EXPECT_DOUBLE_EQ(house->Angle(), 10) << "the dwelling turns at once";
    EXPECT_TRUE(luopan->NowRotateAnimation);
    EXPECT_DOUBLE_EQ(luopan->RotateAnimation->startValue().toDouble(), 350);
    EXPECT_DOUBLE_EQ(luopan->RotateAnimation->endValue().toDouble(), 370) << "through north, not back";
    EXPECT_EQ(luopan->RotateAnimation->duration(), std::lround(std::sqrt(20.0) / 12 * 1000));

    luopan->SetAnimationAngle(100);
    EXPECT_DOUBLE_EQ(house->Angle(), 10) << "a second turn waits for the first";
    luopan->MouseDown(Qt::LeftButton, {}, 350, 100);
    EXPECT_EQ(luopan->MouseDownLayer, nullptr) << "no press while turning";

    luopan->RotateAnimation->setCurrentTime(luopan->RotateAnimation->duration());
    EXPECT_FALSE(luopan->NowRotateAnimation);
    EXPECT_NEAR(luopan->Angle(), 10, 1e-9) << "the angle comes back under 360";

    const struct
    {
        double From, To, Seconds;
    } turns[] = {{350, 10, std::sqrt(20.0) / 12}, {10, 350, std::sqrt(20.0) / 12}, {0, 90, std::sqrt(90.0) / 12},
                 {45, 45, 1}};
    for (const auto &t : turns)
        EXPECT_NEAR(TVojMpHouseO::TurnSeconds(t.From, t.To), t.Seconds, 1e-12) << t.From << " " << t.To;
}

TEST_F(HouseLuopan, AReleaseOutsideEveryRingLeavesTheDwelling)
{
    Seat(MountainMiddle(1));
    Show(THouseOViewType::BJ);
    luopan->MouseDown(Qt::LeftButton, {}, 1, 1);
    luopan->MouseUp(Qt::LeftButton, {}, 1, 1);
    EXPECT_DOUBLE_EQ(house->Angle(), MountainMiddle(1));
    EXPECT_FALSE(luopan->NowRotateAnimation);
}

TEST_F(HouseLuopan, TheSameSetRebuildsFromTheEngine)
{
    Seat(MountainMiddle(1));
    Show(THouseOViewType::BJ);
    ASSERT_EQ(Named(QStringLiteral("BJ")).size(), 1u);
    const QString before = SectorText(Named(QStringLiteral("BJ"))[0], 0);
    Seat(MountainMiddle(13)); // facing the other way: north gets another star
    Show(THouseOViewType::BJ);
    const QString after = SectorText(Named(QStringLiteral("BJ"))[0], 0);
    EXPECT_NE(before, after);
    EXPECT_TRUE(after.contains(Term::BJBig[house->BJData[0].Star]));
}

TEST_F(HouseLuopan, RingSetsHoldWhatTheirOptionsAsk)
{
    Seat(MountainMiddle(1));
    op->ShowBJSmallType = 0;
    Show(THouseOViewType::BJSmall);
    ASSERT_EQ(Named(QStringLiteral("BJSmall")).size(), 1u);
    EXPECT_EQ(SectorText(Named(QStringLiteral("BJSmall"))[0], 0), Term::BJBigStar[2]) << "壬 of a house seated on 子";

    Show(THouseOViewType::GB);
    EXPECT_EQ(Named(QStringLiteral("Pos8")).size(), 1u);
    op->ShowGBGuanSha = 0;
    Show(THouseOViewType::GBFull);
    EXPECT_TRUE(Named(QStringLiteral("Pos8")).empty()) << "the full set has no direction ring";
    const auto gb = Named(QStringLiteral("GB"));
    ASSERT_EQ(gb.size(), 1u);
    bool guanSha = false;
    for (int d = 0; d < 8; ++d)
        for (const QString &name : Term::GuanSha)
            guanSha = guanSha || (!name.isEmpty() && SectorText(gb[0], d).contains(name));
    EXPECT_FALSE(guanSha);
    op->ShowGBGuanSha = 1;
    Show(THouseOViewType::GBFull);
    EXPECT_TRUE(SectorText(Named(QStringLiteral("GB"))[0], 0).contains(Term::GuanSha[house->GBGon[1][2].GuanSha]));

    CastQimen();
    Show(THouseOViewType::CMDJ);
    const auto doors = Named(QStringLiteral("Door"));
    ASSERT_EQ(doors.size(), 1u);
    QStringList seen;
    for (int d = 0; d < 8; ++d) {
        const int door = soft->VojCMDJ->Door[3][d];
        EXPECT_EQ(SectorText(doors[0], d).left(1), Term::CMDJDoor[door]) << d;
        seen << Term::CMDJDoor[door];
    }
    seen.removeDuplicates();
    EXPECT_EQ(seen.size(), 8) << "eight different doors around the board";

    const struct
    {
        THouseOViewType Set;
        std::vector<double> Starts;
    } divisions[] = {{THouseOViewType::Inter60D, {-22.5}},
                     {THouseOViewType::Inter60T, {-15}},
                     {THouseOViewType::Inter60TD, {-22.5, -15}}};
    for (const auto &d : divisions) {
        Show(d.Set);
        std::vector<double> starts;
        for (const TCustomCompassLayer *layer : Named(QStringLiteral("分金")))
            starts.push_back(layer->AngleAdj());
        EXPECT_EQ(starts, d.Starts) << int(d.Set);
        for (const TCustomCompassLayer *layer : Named(QStringLiteral("分金")))
            EXPECT_EQ(layer->GridCount(), 120);
    }
}

TEST_F(HouseLuopan, Pictures)
{
    soft->SysOp->MpTitle = QStringLiteral("VOJ");
    Seat(337);
    CastQimen();
    const struct
    {
        THouseOViewType Set;
        const char *Name;
    } sets[] = {{THouseOViewType::BJ, "bj"},          {THouseOViewType::SKFull, "sk-full"},
                {THouseOViewType::GBFull, "gb-full"}, {THouseOViewType::CK, "ck"},
                {THouseOViewType::Inter60TD, "inter60"}, {THouseOViewType::CMDJ, "qimen"},
                {THouseOViewType::PLC, "plc"}};
    // Each set draws rings of its own: no two pictures are alike, and the
    // rings fill most of the plate's square.
    QList<QImage> shown;
    for (const auto &s : sets) {
        Show(s.Set);
        luopan->SetAngle(house->Angle());
        luopan->FocusAngle = house->Angle();
        const QImage picture = luopan->grab().toImage();
        testpics::Save(picture, QStringLiteral("charts-house-luopan-%1").arg(QLatin1String(s.Name)));
        EXPECT_GT(picturecheck::Inked(picture, picture.pixel(0, 0)), 0.5) << s.Name;
        EXPECT_FALSE(shown.contains(picture)) << s.Name << " looks like an earlier set";
        shown << picture;
    }
}

} // namespace
