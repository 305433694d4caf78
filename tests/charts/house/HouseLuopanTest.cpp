// The house luopan: the turn of a dragged dwelling (the shorter way, its
// duration, nothing while it runs), rebuilding the rings from the engine, and
// what the ring sets hold; pictures of the sets for a person to read.
#include "HouseFixture.h"

#include "charts/house/VojMpHouseO.h"
#include "charts/house/VojMpShowHouse.h"
#include "controls/compass/VojCompassGrid.h"
#include "controls/compass/VojCompassItem.h"
#include "controls/compass/VojCompassLayer.h"
#include "controls/compass/VojGuideLine.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/lang/TermTable.h"
#include "support/CompassChecks.h"
#include "support/EnglishForms.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QLineF>
#include <QPolygonF>
#include <QVariantAnimation>
#include <algorithm>
#include <functional>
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
    void Show(THouseOViewType Set) { luopan->SetHouseOViewType(Set); }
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
    } turns[] = {
        {350, 10, std::sqrt(20.0) / 12}, {10, 350, std::sqrt(20.0) / 12}, {0, 90, std::sqrt(90.0) / 12}, {45, 45, 1}};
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

// The clash seat and the kill seat of a partner's year on the branch ring
// sit where the engine's own warnings name them, for every year branch and
// every 60-dragon set: 午 marks 子 and 丑, 辰 marks 戌 and 未.
TEST_F(HouseLuopan, BranchRingMarksTheSeatsTheWarningsName)
{
    Seat(MountainMiddle(1));
    for (int *check : {&op->DieSeat, &op->DieDashSeat, &op->DieKillSeat, &op->Die2HSeat, &op->DieKKSeat, &op->DieCHSeat,
                       &op->DieCrimeSeat, &op->DieGFSeat, &op->DieKillPos})
        *check = 0;
    const struct
    {
        int *Option;
        int Warning;
    } checks[] = {{&op->DieDashSeat, 1}, {&op->DieKillSeat, 2}};
    const struct
    {
        int Year, Dash, Kill; // sectors of the branch ring, 0 亥 1 子 .. 11 戌
    } named[] = {{1990, 1, 2} /* 庚午 */, {1988, 11, 8} /* 戊辰 */, {1984, 7, 8} /* 甲子 */};
    for (const THouseOViewType set : {THouseOViewType::Inter60D, THouseOViewType::Inter60T, THouseOViewType::Inter60TD})
        for (int year = 1984; year < 1996; ++year) {
            house->MyHouse().Inter60MyData().FateDate().AccDate(1, year, 6, 15, 12, 0, 0, 0);
            for (const auto &c : checks) {
                SCOPED_TRACE(testing::Message() << "set " << int(set) << ", " << year << ", warning " << c.Warning);
                *c.Option = 1;
                Show(set);
                const auto rings = Named(QStringLiteral("地支兼山"));
                ASSERT_EQ(rings.size(), 1u);
                ASSERT_EQ(rings[0]->GridCount(), 12);
                QList<int> marked;
                for (int s = 0; s < 12; ++s) {
                    const bool silver = rings[0]->GetItem(s)->Fill().Color == 0xFFC0C0C0;
                    const bool warned = house->BuildInter60Text(true, std::fmod(330.0 + 30 * s, 360.0))
                                            .contains(Term::SelInterCheck.value(c.Warning));
                    EXPECT_EQ(silver, warned) << "sector " << s;
                    if (silver)
                        marked << s;
                }
                EXPECT_EQ(marked.size(), 1);
                for (const auto &n : named)
                    if (n.Year == year) {
                        EXPECT_EQ(marked, QList<int>{c.Warning == 1 ? n.Dash : n.Kill});
                    }
                *c.Option = 0;
            }
        }
}

// Every label of the Qian Kun rings stands wholly inside its ring's band and
// its sector, for a house of each trigram, with and without the English
// rings, at the plate's size and smaller: two places sharing a mountain make
// a column of four characters on the outer ring, and the English trigram
// ring holds two lines.
TEST_F(HouseLuopan, QianKunLabelsStayInsideTheirRings)
{
    soft->SysOp->MpTitle = QStringLiteral("VOJ");
    for (const int english : {0, 1})
        for (int trigram = 0; trigram < 8; ++trigram) {
            op->ShowCKEng = english;
            Seat(MountainMiddle(1 + 3 * trigram));
            Show(THouseOViewType::CK);
            if (english && trigram == 0)
                testpics::Save(luopan->grab().toImage(), QStringLiteral("charts-house-luopan-ck-english"));
            for (const double side : {700.0, 420.0}) {
                SCOPED_TRACE(testing::Message()
                             << "English " << english << ", layout " << house->CK() << ", side " << side);
                const QStringList outside = picturecheck::RingTextsOutside(*luopan, side);
                EXPECT_TRUE(outside.isEmpty()) << picturecheck::Lines(outside);
            }
        }
}

// The English names of the places read at the plate's size: each capital
// of the outer ring has its ink at least 7.5 pixels high on a plate of 700
// (a text of about 11 pixels), also where two places share a mountain.
TEST_F(HouseLuopan, QianKunEnglishPlacesAreLargeEnoughToRead)
{
    op->ShowCKEng = 1;
    for (int trigram = 0; trigram < 8; ++trigram) {
        Seat(MountainMiddle(1 + 3 * trigram));
        Show(THouseOViewType::CK);
        picturecheck::TMeasuredCanvas canvas;
        luopan->UpdateCompass(canvas, QRectF(0, 0, 700, 700), 0);
        double inner = -1;
        for (int i = 0; i < luopan->LayerCount(); ++i)
            if (luopan->Layer(i)->LayerName().startsWith(QLatin1String("eCK24")))
                inner = luopan->Layer(i)->InRect.width() / 2;
        ASSERT_GT(inner, 0) << trigram;
        double smallest = 1e9;
        int letters = 0;
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text)) {
            if (!picturecheck::Inks(op) || op.Text.size() != 1 || op.Text[0] < u'A' || op.Text[0] > u'Z')
                continue;
            const QPolygonF shape = canvas.InkShape(op);
            if (QLineF(QPointF(350, 350), shape.boundingRect().center()).length() < inner)
                continue;
            double tall = 0;
            for (qsizetype k = 0; k + 1 < shape.size(); ++k)
                tall = std::max(tall, QLineF(shape[k], shape[k + 1]).length());
            smallest = std::min(smallest, tall);
            ++letters;
        }
        EXPECT_GT(letters, 0) << trigram;
        EXPECT_GE(smallest, 7.5) << "layout of trigram " << trigram;
    }
}

// In English each caption of the house charts reads in one language: the
// palaces' stars in the domain's Chinese, their angles in English
// ("Mountain 337.0°" by "亥山"), the captions the word tables give in English with
// the terms put into them in English too ("Period 9 City gate", "Layout:
// Kan"), on every board and every ring set, at seats of each layout.
TEST_F(HouseLuopan, InEnglishEveryCaptionOfTheChartsReadsInOneLanguage)
{
    englishforms::TEnglishScope english;
    op->YunNumSymbol = QStringLiteral("一二三四五六七八九"); // the delivered numerals
    house->MyHouse().Inter60MyData().FateDate().AccDate(1, 1990, 6, 15, 12, 0, 0, 0);
    CastQimen();
    const QRectF board(0, 0, 600, 600);
    const struct
    {
        const char *Screen;
        std::function<void(TCanvas &)> Draw;
    } boards[] = {
        {"eight mansions", [&](TCanvas &C) { DrawHouseBJBoard(*soft, C, board, 0xFFFFFFFF); }},
        {"flying stars", [&](TCanvas &C) { DrawHouseSKBoard(*soft, C, board, false, 0xFFFFFFFF); }},
        {"flying stars in full", [&](TCanvas &C) { DrawHouseSKBoard(*soft, C, board, true, 0xFFFFFFFF); }},
        {"purple-white in full", [&](TCanvas &C) { DrawHouseGBBoard(*soft, C, board, true, 0xFFFFFFFF); }},
        {"mountain ring", [&](TCanvas &C) { DrawHouseSeat24Ring(*soft, C, board, 0xFFFFFFFF); }},
    };
    const QRectF palace(0, 0, 100, 120);
    const struct
    {
        const char *Screen;
        std::function<void(TCanvas &, int Dir)> Draw;
    } palaces[] = {
        {"eight-mansion palace", [&](TCanvas &C, int D) { DrawHouseBJPalace(*soft, C, palace, D, 0xFFEBEBEB); }},
        {"flying-star palace", [&](TCanvas &C, int D) { DrawHouseSKPalace(*soft, C, palace, D, false); }},
        {"full flying-star palace", [&](TCanvas &C, int D) { DrawHouseSKPalace(*soft, C, palace, D, true); }},
        {"purple-white palace", [&](TCanvas &C, int D) { DrawHouseGBPalace(*soft, C, palace, D, true); }},
    };
    QStringList mixed, seen;
    const auto note = [&](const QString &Where, const QStringList &Texts) {
        seen << Texts;
        for (const QString &text : englishforms::MixedTexts(Texts))
            mixed << Where + QStringLiteral(": ") + text;
    };
    const auto walk = [&](const QString &At) {
        for (const auto &p : palaces)
            for (int dir = 0; dir < 8; ++dir) {
                TRecordingCanvas canvas;
                p.Draw(canvas, dir);
                // Each text of a palace in one language: the angle reads
                // English beside the stars' Chinese names.
                note(QStringLiteral("%1 %2 %3").arg(QLatin1String(p.Screen)).arg(dir).arg(At), canvas.Texts());
            }
        for (const auto &b : boards) {
            TRecordingCanvas canvas;
            b.Draw(canvas);
            note(QLatin1String(b.Screen) + At, canvas.Texts());
        }
        for (int set = 0; set <= int(THouseOViewType::Compass24); ++set) {
            Show(THouseOViewType(set));
            // The rings as the plate's picture holds them, and the centre as
            // the control paints it over the picture.
            TRecordingCanvas rings;
            luopan->UpdateCompass(rings, QRectF(0, 0, 700, 700), 0);
            picturecheck::TMeasuredCanvas painted;
            picturecheck::Record(*luopan, painted);
            note(QStringLiteral("ring set %1%2").arg(set).arg(At), rings.Texts() + painted.Texts());
        }
    };
    // Each angle-text choice of the palaces (both texts, one, the names).
    for (const int type : {0, 1, 2})
        for (const double angle : {337.0, 7.0, 200.0}) {
            op->ShowBJBoxAngleType = op->ShowSKBoxAngleType = op->ShowGBBoxAngleType = type;
            Seat(angle);
            walk(QStringLiteral(" at %1°, angle texts %2").arg(angle).arg(type));
        }
    mixed.removeDuplicates();
    EXPECT_TRUE(mixed.isEmpty()) << englishforms::Lines(mixed);
    // The captions were drawn, in their forms.
    EXPECT_TRUE(seen.contains(QStringLiteral("Mountain 337.0°")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Facing 157.0°")));
    EXPECT_FALSE(seen.filter(QStringLiteral("City gate")).isEmpty());
    EXPECT_FALSE(seen.filter(QStringLiteral("Layout: ")).isEmpty());
}

TEST_F(HouseLuopan, Pictures)
{
    soft->SysOp->MpTitle = QStringLiteral("VOJ");
    Seat(337);
    CastQimen();
    // A 庚午 partner with its clash and kill seats marked (子 and 丑).
    house->MyHouse().Inter60MyData().FateDate().AccDate(1, 1990, 6, 15, 12, 0, 0, 0);
    op->DieDashSeat = op->DieKillSeat = 1;
    const struct
    {
        THouseOViewType Set;
        const char *Name;
    } sets[] = {
        {THouseOViewType::BJ, "bj"},  {THouseOViewType::SKFull, "sk-full"},    {THouseOViewType::GBFull, "gb-full"},
        {THouseOViewType::CK, "ck"},  {THouseOViewType::Inter60TD, "inter60"}, {THouseOViewType::CMDJ, "qimen"},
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
