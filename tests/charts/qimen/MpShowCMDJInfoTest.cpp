// The information panel beside the Qi Men board on the recording canvas:
// which text lands in which cell of its 2 x 15 grid in the standard and
// the methods view, the day chart's panel and the minute-pillar form.
#include "QimenFixture.h"

#include "charts/qimen/VojMpShowCMDJBase.h"
#include "charts/qimen/VojMpShowCMDJInfo.h"

namespace {

// Cells of 50 x 50.
const QRectF R(0, 0, 100, 750);

// Each test starts from the same hour chart and changes only the fields it is about. In the
// engine's arrays slot 1 belongs to the month, 2 to the day and 3 to the hour, so a value set in
// the wrong slot leaves the panel's text unchanged.
struct Info : QimenFixture
{
    void SetUp() override
    {
        QimenFixture::SetUp();
        e->SwitchMisc = 0;
        // Pillars, stems and branches count from 1: 甲子 is 1, so 甲戌 is 11, and 庚 is stem 7. A void
        // pair is stored as its first branch, 戌 being 11 and 辰 being 5.
        e->FGTu[3] = 11; // 甲戌
        e->FuTu[3] = 7;  // 庚
        e->Inning[3] = 19;
        e->Vacant[2] = 11; // 戌亥
        e->Vacant[3] = 5;  // 辰巳
        e->JHGon = 0;
        e->GesGon[3] = 1; // Kan
        e->GeFuGon[3] = 8;
        // -1 means that the user has set no ju; 0 already counts as set.
        e->MyCMDJ().UserInning[3] = -1;
        e->MyCMDJ().GonStep[3] = 0;
    }
    // The panel is drawn afresh from the engine's current state, so a test can change a field and
    // draw again.
    TRecordingCanvas Draw()
    {
        TRecordingCanvas c;
        DrawCMDJInfo(*soft, c, R);
        return c;
    }
    static QString At(const TRecordingCanvas &C, double X, double Y, double W, double H)
    {
        return TextIn(C, R, 2, 15, X, Y, W, H);
    }
    // The colour of the first text inside the cell block.
    static TAlphaColor ColorAt(const TRecordingCanvas &C, double X, double Y, double W, double H)
    {
        // The 50 is the cell size that R gives, 100 / 2 by 750 / 15. At() derives its cells from
        // R, so a change to R must be repeated here. A block without text yields 0.
        const QRectF block(X * 50, Y * 50, W * 50, H * 50);
        for (const TCanvasOp &op : C.OpsOf(TCanvasOpKind::Text))
            if (block.contains(op.Rect.center()))
                return op.Fill.Color;
        return 0;
    }
};

TEST_F(Info, StandardViewCells)
{
    const TRecordingCanvas c = Draw();
    // Without entered pillars the term follows the chart's date, so the expected text is looked up
    // from that date as well.
    const QString term = Term::JH[CMDJMod(e->MyCMDJ().CMDJDate().JHn, 24)];
    const struct
    {
        // In grid units, not pixels: {1, 6, 1, 2} covers x 50 to 100 and y 300 to 400.
        QRectF Cell;
        QString Text;
        TAlphaColor Color;
    } rows[] = {
        {{0, 0, 1, 2}, QStringLiteral("甲戌"), CMDJColor::DarkOrange},
        {{0, 2, 1, 1}, QStringLiteral("旬"), CMDJColor::Black},
        {{0, 3, 1, 2}, QStringLiteral("符首"), CMDJColor::Black},
        {{0, 5, 1, 1}, QStringLiteral("庚"), CMDJColor::Blue},
        {{1, 0, 1, 2}, QStringLiteral("時盤"), CMDJColor::Black},
        {{1, 3, 1, 3}, QStringLiteral("陰九局"), CMDJColor::DarkRed},
        {{0, 6, 1, 2}, QStringLiteral("日空"), CMDJColor::White},
        {{1, 6, 1, 2}, QStringLiteral("時空"), CMDJColor::White},
        {{0, 8, 1, 2}, QStringLiteral("戌亥"), CMDJColor::White},
        {{1, 8, 1, 2}, QStringLiteral("辰巳"), CMDJColor::White},
        {{0, 10, 1, 2}, term, CMDJColor::DarkGreen},
        {{1, 10, 1, 2}, QStringLiteral("直使"), CMDJColor::Black},
        {{0, 12, 1, 2}, QStringLiteral("九宮"), CMDJColor::Red},
        {{1, 12, 1, 1}, QStringLiteral("坎"), CMDJColor::DarkGreen},
        {{1, 13, 1, 2}, QStringLiteral("正北"), CMDJColor::Purple},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Text.toStdString());
        const QRectF &b = row.Cell;
        EXPECT_EQ(At(c, b.x(), b.y(), b.width(), b.height()), row.Text);
        EXPECT_EQ(ColorAt(c, b.x(), b.y(), b.width(), b.height()), row.Color);
    }
    // The void boxes: two dark sea green, two grey.
    EXPECT_EQ(FillsIn(c, CMDJColor::DarkSeaGreen).size(), 2);
    EXPECT_EQ(FillsIn(c, CMDJColor::Grey).size(), 2);
    // Five light grey separators.
    int lines = 0;
    for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::Line))
        lines += op.Stroke.Color == CMDJColor::LightGrey;
    EXPECT_EQ(lines, 5);
}

TEST_F(Info, InningTextByPeriodAndUsersJu)
{
    // A ju above 10 is yin and its number is what exceeds 10: 19 gives 陰九局, 3 gives 陽三局. The
    // user's value adds only the 訂 in front; the number still comes from Inning, so 9 with user
    // value 4 reads 九.
    const struct
    {
        int Inning, User;
        const char16_t *Text;
    } rows[] = {
        {19, -1, u"陰九局"}, {11, -1, u"陰一局"}, {3, -1, u"陽三局"}, {9, 4, u"訂陽九局"}, {15, 0, u"訂陰五局"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Inning);
        e->Inning[3] = row.Inning;
        e->MyCMDJ().UserInning[3] = row.User;
        EXPECT_EQ(CMDJInningText(*e, 3), QString::fromUtf16(row.Text));
    }
    e->Inning[3] = 3;
    // UserInning is still 0 from the last row, so the blue of a yang ju is expected for a ju set
    // by the user too.
    EXPECT_EQ(ColorAt(Draw(), 1, 3, 1, 3), CMDJColor::Blue);
}

TEST_F(Info, YearAndMonthChartsShowTheirOwnVoids)
{
    e->VojMpCMDJType = TVojMpCMDJType::Month;
    e->Vacant[1] = 3; // 寅卯
    e->FGTu[1] = 1;
    const TRecordingCanvas c = Draw();
    EXPECT_EQ(At(c, 1, 6, 1, 2), QStringLiteral("月空"));
    EXPECT_EQ(At(c, 1, 8, 1, 2), QStringLiteral("寅卯"));
    EXPECT_EQ(At(c, 0, 8, 1, 2), QStringLiteral("戌亥")); // the day's voids stay
    EXPECT_EQ(At(c, 1, 0, 1, 2), QStringLiteral("月盤"));
}

TEST_F(Info, SolarTermOfEnteredPillarsComesFromTheTermsPalace)
{
    e->MyCMDJ().UseFG = true;
    const struct
    {
        // Each outer palace governs three successive terms and shows the middle one: Kan has 冬至,
        // 小寒 and 大寒, hence 小寒. Palace 0 stands for Li, and the centre, 5, gives the same term as
        // Kan.
        int Palace;
        const char16_t *Term;
    } rows[] = {{0, u"小暑"}, {1, u"小寒"}, {2, u"處暑"}, {5, u"小寒"}, {6, u"小雪"}, {8, u"雨水"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Palace);
        e->JHGon = row.Palace;
        EXPECT_EQ(At(Draw(), 0, 10, 1, 2), QString::fromUtf16(row.Term));
    }
}

TEST_F(Info, TurnedBoardNamesItsSteps)
{
    // Any step but 0 lengthens the heading, so the block read here is three rows high instead of
    // two.
    e->MyCMDJ().GonStep[3] = 3;
    EXPECT_EQ(At(Draw(), 1, 0, 1, 3), QStringLiteral("時盤轉3宮"));
}

TEST_F(Info, MethodsViewNamesTheRulesAndTheDutyStarAndDoor)
{
    e->SwitchMisc = 1;
    Op().InnMode = 0;
    Op().DoorMode = 0;
    Op().CMDJStar9Mode = 0;
    Op().God8Mode = 0;
    Op().TPMode = 0;
    e->Door[3][0] = 7; // the north's door 開: the duty door of Kan
    // Stars are indexed by palace number, here 8 as in GeFuGon, while the rotating doors above are
    // indexed by direction, where north is 0.
    e->CMDJStar9[3][8] = 8;
    const TRecordingCanvas c = Draw();
    EXPECT_EQ(At(c, 1, 0, 1, 3), Term::MpCMDJMiscHour[1]);
    EXPECT_EQ(At(c, 0, 10, 1, 2), QStringLiteral("直符"));
    EXPECT_EQ(At(c, 1, 10, 1, 2), QStringLiteral("直使"));
    // The four rules stand in half-width columns, read from the right: plate, door, star, spirit.
    EXPECT_EQ(At(c, 1.5, 6, 0.5, 4), Term::MpCMDJMiscTP[0]);
    EXPECT_EQ(At(c, 1, 6, 0.5, 4), Term::MpCMDJMiscDoor[0]);
    EXPECT_EQ(At(c, 0.5, 6, 0.5, 4), Term::MpCMDJMiscStar9[0]);
    EXPECT_EQ(At(c, 0, 6, 0.5, 4), Term::MpCMDJMiscGod8[0]);
    EXPECT_EQ(At(c, 1, 12, 1, 2), QStringLiteral("開門"));
    EXPECT_EQ(At(c, 1, 14, 1, 1), QStringLiteral("一"));
    EXPECT_EQ(At(c, 0, 12, 1, 2), QStringLiteral("天任"));
    EXPECT_EQ(At(c, 0, 14, 1, 1), QStringLiteral("八"));
    // A flying method through the centre keeps the door by palace, encoded.
    Op().DoorMode = 1;
    // Here the index is the palace number and the value is the door's home palace less one: 8
    // means palace 9, Li. The 開 still stored at index 0 must be ignored, or the cell would read
    // 開門.
    e->Door[3][1] = 8; // Li's door 景 has flown into Kan
    EXPECT_EQ(At(Draw(), 1, 12, 1, 2), QStringLiteral("景門"));
}

TEST_F(Info, MinutePillarReplacesTheXunOfMinuteCharts)
{
    // The xun normally fills three rows as 甲戌 and 旬. Here the minute pillar takes the upper one
    // and a half, and the xun is joined into one text below.
    Op().InnMode = 6;
    const TRecordingCanvas c = Draw();
    const TPillar &m = e->MyCMDJ().CMDJDate().P4[4];
    EXPECT_EQ(At(c, 0, 0, 1, 1.5), Term::Stem[m.TG()] + Term::Bran[m.DG()] + QStringLiteral("刻"));
    EXPECT_EQ(At(c, 0, 1.5, 1, 1.5), QStringLiteral("甲戌旬"));
    EXPECT_EQ(ColorAt(c, 0, 0, 1, 1.5), CMDJColor::Blue);
}

TEST_F(Info, DayChartPanelHasItsKindDunAndMarkButNoLines)
{
    e->VojMpCMDJType = TVojMpCMDJType::Day;
    // The day chart has a panel of its own, so the cells below mean nothing if the engine does not
    // take this for a day chart.
    ASSERT_TRUE(e->IsDay());
    // As with the hour, 4 is yang and 14 is yin, but this panel names only the dun and not the
    // number.
    e->Inning[2] = 4;
    TRecordingCanvas c = Draw();
    EXPECT_EQ(At(c, 0.5, 1, 1, 4), QStringLiteral("日家奇門"));
    EXPECT_EQ(At(c, 0.5, 6, 1, 2), QStringLiteral("陽遁"));
    EXPECT_EQ(ColorAt(c, 0.5, 6, 1, 2), CMDJColor::Blue);
    EXPECT_TRUE(c.OpsOf(TCanvasOpKind::Line).isEmpty());
    EXPECT_EQ(c.OpsOf(TCanvasOpKind::Image).size(), 1);
    EXPECT_EQ(c.OpsOf(TCanvasOpKind::DrawRect).size(), 1); // the frame
    e->Inning[2] = 14;
    // Both images are emptied, and the panel must then leave the mark out instead of drawing an
    // empty image.
    soft->VojMark = QImage();
    soft->SysOp->MpMark = QImage();
    c = Draw();
    EXPECT_EQ(At(c, 0.5, 6, 1, 2), QStringLiteral("陰遁"));
    EXPECT_TRUE(c.OpsOf(TCanvasOpKind::Image).isEmpty());
}

} // namespace
