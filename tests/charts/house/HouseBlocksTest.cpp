// The house chart's ring of mountains, its boards and palaces: where every
// mountain and palace lands unturned and turned with the seat, the angle
// texts and mountain names of the seat and facing palaces, the centre's
// occupant and house forms, the flow stars' order and boards without fills.
#include "HouseFixture.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/house/VojMpShowHouse.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"
#include "support/ChartPicture.h"
#include "support/EnglishForms.h"

#include <algorithm>

namespace {

// Each test sets options, seats the house at an angle, and then has the draw routines write into a
// recording canvas whose operations are searched for texts, boxes and images. Seat must run before
// drawing, because the routines take the house from the shared soft object rather than as an
// argument. Mountains count from 0 at 壬 in steps of 15 degrees, and palaces from 0 in the north,
// clockwise in steps of 45, with 8 for the centre. Options changed between two draws show their
// effect alone, since the seat stays the same.
constexpr TAlphaColor DarkGreen = 0xFF006400, DarkBlue = 0xFF00008B;

struct HouseBlocks : HouseFixture
{
    const QRectF ring{0, 0, 600, 600};  // thirds of 180 between corners of 30
    const QRectF board{0, 0, 300, 300}; // palaces of 100
    const QRectF palace{0, 0, 100, 120};

    // Column and Row count from 0 at the top left of the board, so the unturned north palace is 1,
    // 2 and the south palace 1, 0.
    QString PalaceText(const TRecordingCanvas &Canvas, int Column, int Row) const
    {
        return TextIn(Canvas, board, 3, 3, Column, Row, 1, 1);
    }
};

TEST_F(HouseBlocks, UnturnedRingAndBoardOfASeatOnZi)
{
    op->ShowFollowSeat = 0;
    // With type 0 a palace shows both the angle and the mountain name, which the checks on north
    // and south below rely on.
    op->ShowBJBoxAngleType = 0;
    Seat(MountainMiddle(1));
    ASSERT_EQ(house->Seat, 1);
    TRecordingCanvas canvas;
    DrawHouseSeat24Ring(*soft, canvas, ring, 0xFFF0FFF0);
    const TCanvasOp ren = TextOp(canvas, QStringLiteral("壬")), zi = TextOp(canvas, QStringLiteral("子")),
                    gui = TextOp(canvas, QStringLiteral("癸"));
    EXPECT_NEAR(zi.Rect.center().x(), 300, 1) << "子 at the bottom middle";
    EXPECT_GT(ren.Rect.center().x(), zi.Rect.center().x()) << "壬 right of it";
    EXPECT_LT(gui.Rect.center().x(), zi.Rect.center().x()) << "癸 left of it";
    // The ring's band is 30 deep, so on a square of 600 the bottom row starts at 570.
    for (const TCanvasOp &op : {ren, zi, gui})
        EXPECT_GT(op.Rect.center().y(), 570);
    // BoxUnder keeps the last fill that covers the text's centre, so a mountain's own box wins
    // over the ring's background painted before it.
    EXPECT_EQ(BoxUnder(canvas, TextOp(canvas, QStringLiteral("子"))), DarkGreen);
    const TCanvasOp facing = TextOp(canvas, QStringLiteral("午"));
    EXPECT_EQ(BoxUnder(canvas, facing), DarkBlue);
    EXPECT_NEAR(facing.Rect.center().x(), 300, 1) << "top middle";
    EXPECT_LT(facing.Rect.center().y(), 30);
    EXPECT_EQ(BoxUnder(canvas, TextOp(canvas, QStringLiteral("卯"))), 0xFFF0FFF0u) << "no box of its own";
    EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::Image).size(), 2) << "the mark at both places";

    TRecordingCanvas boardCanvas;
    DrawHouseBJBoard(*soft, boardCanvas, board, 0xFFFFFFFF);
    const QString north = PalaceText(boardCanvas, 1, 2), south = PalaceText(boardCanvas, 1, 0);
    EXPECT_TRUE(north.contains(QStringLiteral("山0.0°"))) << north.toStdString();
    EXPECT_TRUE(north.contains(QStringLiteral("子山")));
    EXPECT_TRUE(south.contains(QStringLiteral("向180.0°"))) << south.toStdString();
    EXPECT_TRUE(south.contains(QStringLiteral("午向")));
    // East is direction 2, two steps of 45 degrees from north. With south at the top it falls in
    // the left column.
    EXPECT_TRUE(PalaceText(boardCanvas, 0, 1).contains(Term::Seat8Pos[2])) << "east on the left";
}

TEST_F(HouseBlocks, RingAndBoardTurnWithTheSeatButNotTheMarks)
{
    op->ShowFollowSeat = 0;
    Seat(MountainMiddle(7));
    // The rectangles are worked out anew on each call, so both sets come from the same seat and
    // differ only by ShowFollowSeat.
    THouseSeat24Rects unturned;
    GetHouseSeat24Rects(*soft, ring, unturned, 30);
    op->ShowFollowSeat = 1;
    THouseSeat24Rects turned;
    GetHouseSeat24Rects(*soft, ring, turned, 30);
    // Places 24 and 25 follow the 24 mountains and hold the two marks, which do not move with the
    // seat.
    EXPECT_EQ(turned[24], unturned[24]);
    EXPECT_EQ(turned[25], unturned[25]);
    // Seat 卯 stands at 90 degrees, which is 90 / 15 = 6 mountains on from 子, so mountain i takes
    // the place that i - 6 had: 6 goes to 0 and 18 to 12.
    EXPECT_EQ(turned[6], unturned[0]) << "甲 where 壬 stood, right of the bottom middle";
    EXPECT_EQ(turned[7], unturned[1]);
    EXPECT_EQ(turned[8], unturned[2]);
    EXPECT_EQ(turned[18], unturned[12]) << "庚 酉 辛 along the top from the left";
    EXPECT_EQ(turned[20], unturned[14]);

    TRecordingCanvas canvas;
    DrawHouseBJBoard(*soft, canvas, board, 0xFFFFFFFF);
    // Turned by two palaces, the seat's east (2) comes to the bottom middle and west (6) to the
    // top, with south-east (3) at the lower left and north-east (1) at the lower right.
    const struct
    {
        int Column, Row, Dir;
    } places[] = {{1, 2, 2}, {0, 2, 3}, {1, 0, 6}, {2, 2, 1}};
    for (const auto &p : places) {
        const QString text = PalaceText(canvas, p.Column, p.Row);
        EXPECT_TRUE(text.contains(Term::Seat8Pos[p.Dir])) << p.Dir << " " << text.toStdString();
    }
}

TEST_F(HouseBlocks, LeaningMountainNamesWithinTheTolerance)
{
    op->SKStartStarDeg = 3;
    op->ShowSKBoxAngleType = 2;
    // 壬 spans 337.5 to 352.5. 338 is 0.5 from the edge with 亥, and 350 is 2.5 from the edge with
    // 子, so both names gain 兼 with the neighbours of seat and facing; 345 is the middle and gains
    // nothing.
    const struct
    {
        double Angle;
        const char16_t *Name;
    } cases[] = {{338.0, u"壬山丙向兼亥巳"}, {345.0, u"壬山丙向"}, {350.0, u"壬山丙向兼子午"}};
    for (const auto &c : cases) {
        Seat(c.Angle);
        TRecordingCanvas seat, facing;
        DrawHouseSKPalace(*soft, seat, palace, house->Seat8, false);
        // The facing palace lies four steps on, and the remainder keeps it within 0 to 7.
        DrawHouseSKPalace(*soft, facing, palace, (house->Seat8 + 4) % 8, false);
        EXPECT_TRUE(seat.Texts().contains(QString::fromUtf16(c.Name))) << c.Angle;
        // Every angle in the table is above 180, so subtracting 180 needs no wrap: 338.0 gives
        // 向158.0°.
        EXPECT_TRUE(facing.Texts().contains(QStringLiteral("向%1°").arg(c.Angle - 180, 0, 'f', 1))) << c.Angle;
    }
}

TEST_F(HouseBlocks, EightMansionAngleTypeHidesTheSeatAngleButKeepsItsBox)
{
    op->ShowBJBoxAngleType = 2;
    Seat(MountainMiddle(1));
    TRecordingCanvas seat, facing;
    DrawHouseBJPalace(*soft, seat, palace, 0, 0xFFEBEBEB);
    DrawHouseBJPalace(*soft, facing, palace, 4, 0xFFEBEBEB);
    // Joining all texts shows that no part of the seat palace holds a degree sign, however the
    // caption is split.
    EXPECT_FALSE(seat.Texts().join(QString()).contains(QStringLiteral("°")));
    EXPECT_EQ(BoxUnder(seat, TextOp(seat, QStringLiteral("子山"))), 0xFFEBEBEBu);
    EXPECT_TRUE(facing.Texts().contains(QStringLiteral("向180.0°")));
}

TEST_F(HouseBlocks, ABoardWithoutBackgroundHasNoFills)
{
    Seat(MountainMiddle(1));
    for (TAlphaColor back : {0u, 0xFFFFFFFFu}) {
        TRecordingCanvas canvas;
        DrawHouseBJBoard(*soft, canvas, board, back);
        // One comparison covers both rounds: back 0 must leave no fill at all, and white must
        // leave at least one.
        EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::FillRect).isEmpty(), back == 0) << back;
        EXPECT_TRUE(canvas.Texts().contains(QStringLiteral("子山")));
    }
}

TEST_F(HouseBlocks, CentreShowsTheOccupantOrTheHouseGroup)
{
    Seat(MountainMiddle(1));
    // The reference is used until the end of the test, so no second occupant is added in between.
    TMyData &occupant = house->MyHouse().AddOccupant();
    occupant.NameSrc = QStringLiteral("林");
    occupant.Sex = 1;
    const struct
    {
        int Month, Day;
        bool SolarLine;
    } births[] = {{1, 20, true}, {6, 1, false}}; // before and after the lunar new year of 1990
    // For 20 January the caption gives the lunar year 1989 and a second line adds the solar year
    // 1990. For 1 June both years are 1990, and the second line must be absent.
    for (const auto &b : births) {
        occupant.FateDate().AccDate(1, 1990, b.Month, b.Day, 12, 0, 0, 0);
        house->UserBJ_Bir = 0;
        occupant.Tag = 6; // 坎
        TRecordingCanvas canvas;
        DrawHouseBJCenter(*soft, canvas, palace, 0xFFFFFFE0);
        const QStringList texts = canvas.Texts();
        EXPECT_TRUE(texts.contains(QStringLiteral("林")));
        EXPECT_TRUE(texts.contains(Term::Sex[1] + QString::number(b.SolarLine ? 1989 : 1990) + QStringLiteral("年")))
            << texts.join(u' ').toStdString();
        EXPECT_EQ(texts.contains(Term::IY[1] + QStringLiteral("1990年")), b.SolarLine) << b.Month;
        EXPECT_TRUE(texts.contains(QStringLiteral("1東坎命")));
    }
    house->UserBJ_Bir = 5; // not an occupant: the house form
    // Choices 0 to 7 name the trigram by hand and put 自訂 in front. With -1 the caption follows the
    // seat, here 子 and so 坎. 坎, 震, 巽 and 離 form the east group, the other four the west.
    const struct
    {
        int Chosen;
        const char16_t *Text;
    } houses[] = {{0, u"自訂東四坎宅"}, {2, u"自訂東四震宅"}, {3, u"自訂東四巽宅"},
                  {4, u"自訂東四離宅"}, {1, u"自訂西四艮宅"}, {5, u"自訂西四坤宅"},
                  {6, u"自訂西四兌宅"}, {7, u"自訂西四乾宅"}, {-1, u"東四坎宅"}};
    for (const auto &h : houses) {
        house->MyHouse().MyBJDivin = h.Chosen;
        TRecordingCanvas canvas;
        DrawHouseBJCenter(*soft, canvas, palace, 0);
        // Comparing the whole list also proves that nothing of the occupant is drawn beside the
        // house form.
        EXPECT_EQ(canvas.Texts(), QStringList{QString::fromUtf16(h.Text)}) << h.Chosen;
        EXPECT_TRUE(canvas.OpsOf(TCanvasOpKind::FillRect).isEmpty());
    }
    // In English the captions built from the group and the trigram read in
    // English alone: the person's fate and the house.
    englishforms::TEnglishScope english;
    house->MyHouse().MyBJDivin = -1;
    TRecordingCanvas houseCentre;
    DrawHouseBJCenter(*soft, houseCentre, palace, 0);
    // On two lines, large enough to read in the centre.
    EXPECT_EQ(houseCentre.Texts(), (QStringList{QStringLiteral("East group"), QStringLiteral("Kan Home")}));
    {
        // Larger than the caption on one line in the same rows.
        TRecordingCanvas oneLine;
        DrawGridText(TTextGrid(palace, 1, 10, 0.05, true), oneLine, 0xFF000000, QStringLiteral("East group Kan Home"),
                     0, 3, 1, 4, -0.9);
        for (const TCanvasOp &op : houseCentre.OpsOf(TCanvasOpKind::Text))
            EXPECT_GT(op.Font.Size, 1.3 * oneLine.OpsOf(TCanvasOpKind::Text).value(0).Font.Size)
                << op.Text.toStdString();
    }
    // Back to the occupant, who still has the birth of 1 June 1990 from the last round of the
    // loop, so no solar year line is due yet.
    house->UserBJ_Bir = 0;
    TRecordingCanvas fateCentre;
    DrawHouseBJCenter(*soft, fateCentre, palace, 0);
    EXPECT_TRUE(fateCentre.Texts().contains(QStringLiteral("1 East group Kan Fate")))
        << fateCentre.Texts().join(u'|').toStdString();
    EXPECT_TRUE(fateCentre.Texts().contains(QStringLiteral("Male, 1990")))
        << fateCentre.Texts().join(u'|').toStdString();
    // Born before the lunar new year: the solar year's line in English too.
    occupant.FateDate().AccDate(1, 1990, 1, 20, 12, 0, 0, 0);
    TRecordingCanvas earlyCentre;
    DrawHouseBJCenter(*soft, earlyCentre, palace, 0);
    EXPECT_TRUE(earlyCentre.Texts().contains(QStringLiteral("Male, 1989")))
        << earlyCentre.Texts().join(u'|').toStdString();
    EXPECT_TRUE(earlyCentre.Texts().contains(QStringLiteral("Solar year 1990")));
    EXPECT_TRUE(englishforms::MixedTexts(earlyCentre.Texts()).isEmpty());
    RenderChartPicture(QStringLiteral("house-centre-english"), palace.size().toSize(), {2},
                       [&](TCanvas &Canvas, double Scale) {
                           // The rectangle itself is scaled, so the text is laid out at the
                           // picture's final size.
                           DrawHouseBJCenter(*soft, Canvas, QRectF(palace.topLeft() * Scale, palace.size() * Scale), 0);
                       });
}

TEST_F(HouseBlocks, FullCentreFlowStarsFollowTheDateOrder)
{
    Seat(MountainMiddle(1));
    const auto &stars = house->SKGon[1][1].GBDate;
    // The stars index Term::Num0 below, so a value outside 1 to 9 must end the test here.
    ASSERT_TRUE(std::all_of(stars.begin(), stars.end(), [](int s) { return s >= 1 && s <= 9; }));
    const QRectF centre{0, 0, 500, 600};
    const QRectF inner = centre.adjusted(25, 25, -25, -25); // less the margin of 5 % of 500
    for (int order : {0, 1}) {
        soft->SysOp->ShowFGOrder = order;
        TRecordingCanvas canvas;
        // Palace 8 is the centre, drawn in its full form.
        DrawHouseSKPalace(*soft, canvas, centre, 8, true);
        const QString year = Term::DateLabel[0] + Term::Num0[stars[0]];
        const QString hour = Term::DateLabel[3] + Term::Num0[stars[3]];
        // The inner area is a grid of 5 columns and 6 rows. Order 1 puts the year star in column 1
        // and the hour star in column 4, and order 0 swaps them.
        EXPECT_EQ(TextIn(canvas, inner, 5, 6, order == 1 ? 1 : 4, 4, 1, 2), year) << order;
        EXPECT_EQ(TextIn(canvas, inner, 5, 6, order == 1 ? 4 : 1, 4, 1, 2), hour) << order;
        // The expected date comes from the program's own formatter, so this checks that the flow
        // date is drawn, not how it is written.
        const QString date = soft->SysOp->ShowDateYMD1(house->MyHouse().FlowDate().InputDateTime(), true, false);
        EXPECT_TRUE(canvas.Texts().contains(date)) << date.toStdString();
    }
}

} // namespace
