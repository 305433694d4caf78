// The six-ren blocks: transmissions, lessons, both heaven-plate boards, the
// earth-king note, the spirits table and the side panel.
#include "RenFixture.h"

#include "charts/sixz/VojMpShowSixz.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncHtml.h"

namespace {

using SixzChart = RenFixture;

// All of these are opaque, so none can equal the 0 or 1 that ColorIn returns for no text or for
// mixed colours.
constexpr TAlphaColor DarkOrange = 0xFFFF8C00, DarkGreen = 0xFF006400, DarkGoldenrod = 0xFFB8860B;
constexpr TAlphaColor Grey = 0xFF808080, Yellow = 0xFFFFFF00, LightYellow = 0xFFFFFFE0;

TEST_F(SixzChart, TransmissionHiddenStemsOrVoidMarks)
{
    // Codes below 100 are stems counted from 癸 as 0, so 5 reads 戊. From 100 to 199 the mark is ◎,
    // and from 200 it is ☉. The values 100, 199 and 200 pin the borders between the bands.
    const struct
    {
        int Code;
        QString Text;
    } cases[] = {{5, QStringLiteral("戊")},  {0, QStringLiteral("癸")},  {150, QStringLiteral("◎")},
                 {100, QStringLiteral("◎")}, {199, QStringLiteral("◎")}, {250, QStringLiteral("☉")},
                 {200, QStringLiteral("☉")}};
    for (const auto &k : cases)
        EXPECT_EQ(SixzTrans3HideText(k.Code), k.Text) << k.Code;

    // One code from each band replaces the computed ones, so the column must read 戊, ◎, ☉ from top
    // to bottom whatever the cast gave.
    sixz->Trans3Hide = {5, 150, 250};
    const QRectF r(0, 0, 160, 120);
    TRecordingCanvas c;
    DrawSixzTrans3(*soft, c, r);
    for (int i = 0; i < 3; ++i) {
        // The cells are 40 x 40, and each row runs relation, hidden stem or mark, branch, general.
        // The relation, branch and general are still those of the fixture's cast.
        EXPECT_EQ(TextIn(c, r, 4, 3, 0, i, 1, 1), Term::Intimate1[sixz->Trans3I[i]]);
        EXPECT_EQ(ColorIn(c, r, 4, 3, 0, i, 1, 1), DarkGreen);
        EXPECT_EQ(ColorIn(c, r, 4, 3, 1, i, 1, 1), MpColor::Red);
        EXPECT_EQ(TextIn(c, r, 4, 3, 2, i, 1, 1), Term::Bran[sixz->Trans3T[i]]);
        EXPECT_EQ(ColorIn(c, r, 4, 3, 2, i, 1, 1), MpColor::Blue);
        EXPECT_EQ(TextIn(c, r, 4, 3, 3, i, 1, 1), Term::SixzGods[sixz->Trans3G[i]]);
        EXPECT_EQ(ColorIn(c, r, 4, 3, 3, i, 1, 1), MpColor::Purple);
    }
    // A block one column wide and three rows high gathers the three separate texts into one
    // string.
    EXPECT_EQ(TextIn(c, r, 4, 3, 1, 0, 1, 3), QStringLiteral("戊◎☉"));
}

TEST_F(SixzChart, VoidRingsGreenForTheDayAndOrangeInsideForTheHour)
{
    const QRectF cell(0, 0, 40, 40);
    // Each number is the first branch of a void pair, counted from 亥 as 0: 3 stands for 寅卯, 7 for
    // 午未 and 9 for 申酉. Only a 3 covers the 卯 that is drawn, so the four rows go through both, day
    // only, hour only and neither.
    const struct
    {
        int Day, Hour;
        QList<TAlphaColor> Rings;
    } cases[] = {{3, 3, {MpColor::Green, DarkOrange}}, {3, 7, {MpColor::Green}}, {7, 3, {DarkOrange}}, {7, 9, {}}};
    for (const auto &k : cases) {
        sixz->DaySpaceDie = k.Day;
        sixz->HourSpaceDie = k.Hour;
        TRecordingCanvas c;
        // The expected rectangles belong to this stroke width. In a cell of 40 the outer ring lies
        // 2 inside the edge and is 36 wide, and its corner radius is 7.2.
        c.Stroke().Thickness = 2;
        DrawSixzVoidMark(*soft, c, cell, 4); // 卯: the second void of 寅卯
        const QList<TCanvasOp> rings = c.OpsOf(TCanvasOpKind::DrawRect);
        // The count must stop the test when it is wrong, since the loop below uses the same index
        // in both lists.
        ASSERT_EQ(rings.size(), k.Rings.size());
        for (int i = 0; i < rings.size(); ++i)
            EXPECT_EQ(rings[i].Stroke.Color, k.Rings[i]);
        if (rings.isEmpty())
            continue;
        EXPECT_EQ(rings[0].Rect, QRectF(2, 2, 36, 36));
        EXPECT_DOUBLE_EQ(rings[0].RadiusX, 0.2 * 36);
        if (rings.size() == 2) {
            // The hour's ring lies 3 further in than the day's, at 5 from the cell's edge, which
            // leaves 30 of the 40.
            EXPECT_EQ(rings[1].Rect, QRectF(5, 5, 30, 30)) << "the hour's ring lies inside";
        }
    }
}

TEST_F(SixzChart, LessonsRunFromTheRightWithOptionalHiddenStems)
{
    for (int hidden : {0, 1}) {
        sixz->VojSixzOp().ShowClass4THide = hidden;
        const int rows = hidden ? 4 : 3;
        const QRectF r(0, 0, 160, 40 * rows);
        // Starting the day's void at the first lesson's upper branch makes sure that at least one
        // green ring is due, whatever the cast gave.
        sixz->DaySpaceDie = sixz->Class4T[0];
        TRecordingCanvas c;
        DrawSixzClass4(*soft, c, r);
        for (int j = 0; j < 4; ++j) {
            // The first lesson stands in the rightmost column: j = 0 gives x = 3 and j = 3 gives x
            // = 0.
            const int x = 3 - j;
            EXPECT_EQ(TextIn(c, r, 4, rows, x, 0, 1, 1), Term::SixzGods[sixz->Class4G[j]]) << j;
            EXPECT_EQ(ColorIn(c, r, 4, rows, x, 0, 1, 1), MpColor::Purple);
            if (hidden) {
                // The remainder by 100 drops the void band from the code and leaves the stem, so
                // 105 would read the same stem as 5.
                EXPECT_EQ(TextIn(c, r, 4, rows, x, 1, 1, 1), Term::Stem[sixz->Class4THide[j] % 100]);
                EXPECT_EQ(ColorIn(c, r, 4, rows, x, 1, 1, 1), MpColor::Red);
            }
            // The two lower rows are counted from the bottom, because the optional hidden stems
            // push them down: the upper branch is in row 1 of three, but in row 2 of four.
            EXPECT_EQ(TextIn(c, r, 4, rows, x, rows - 2, 1, 1), Term::Bran[sixz->Class4T[j]]);
            EXPECT_EQ(ColorIn(c, r, 4, rows, x, rows - 2, 1, 1), MpColor::Blue);
            // Class4D mixes two kinds of index. Its first entry is the day stem and the other
            // three are branches, so each must be looked up in its own table.
            EXPECT_EQ(TextIn(c, r, 4, rows, x, rows - 1, 1, 1),
                      j == 0 ? Term::Stem[sixz->Class4D[0]] : Term::Bran[sixz->Class4D[j]]);
            EXPECT_EQ(ColorIn(c, r, 4, rows, x, rows - 1, 1, 1), DarkGoldenrod);
        }
        // The first lesson's upper branch is void by the day; the day stem
        // under it never gets rings.
        EXPECT_GE(CountColored(c, TCanvasOpKind::DrawRect, MpColor::Green), 1);
        // The excluded cell is the last column at x = 120 in the bottom row, where the day stem
        // stands. Rings are placed by their centres, so their inset does not matter.
        for (const TCanvasOp &ring : c.OpsOf(TCanvasOpKind::DrawRect)) {
            EXPECT_FALSE(QRectF(120, 40 * (rows - 1), 40, 40).contains(ring.Rect.center()));
        }
        // Three lines part the four columns and rows - 1 part the rows, which makes 5 lines
        // without hidden stems and 6 with them.
        EXPECT_EQ(c.OpsOf(TCanvasOpKind::Line).size(), 3 + rows - 1);
    }
}

TEST_F(SixzChart, BoardPlacesLessonsHigherWithHiddenStems)
{
    const QRectF r(0, 0, 320, 600); // 8 x 15 cells of 40
    for (int hidden : {0, 1}) {
        sixz->VojSixzOp().ShowClass4THide = hidden;
        TRecordingCanvas c;
        DrawSixzBoard(*soft, c, r);
        // The blocks' frames, in drawing order.
        QList<QRectF> frames;
        // Width and colour together pick out the block frames. The void rings and the grey outline
        // in the middle of the plate are rectangles too and would otherwise shift the indexes
        // below.
        for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::DrawRect))
            if (op.Stroke.Thickness == 1.5 && op.Stroke.Color == MpColor::LineGrey)
                frames << op.Rect;
        ASSERT_GE(frames.size(), 3);
        EXPECT_EQ(frames[0], QRectF(80, 0, 160, 120)) << "transmissions";
        // The lessons must fit between the transmissions, which end at 120, and the plate, which
        // starts at 280. Three rows of 40 leave 20 free on both sides. Four rows are squeezed to
        // 35 each and run from 132 to 272.
        EXPECT_EQ(frames[1], hidden ? QRectF(80, 132, 160, 140) : QRectF(80, 140, 160, 120)) << "lessons";
        EXPECT_EQ(frames[2], QRectF(0, 280, 320, 320)) << "plate";
    }
}

TEST_F(SixzChart, EightByEightPlateCells)
{
    // (general, heaven branch, hidden stem) of each earth branch, 亥 first.
    const int cells[12][6] = {{5, 6, 5, 5, 5, 7}, {4, 6, 4, 5, 4, 7}, {3, 6, 3, 5, 3, 7}, {2, 6, 2, 5, 2, 7},
                              {1, 4, 2, 4, 0, 4}, {1, 3, 2, 3, 0, 3}, {2, 1, 2, 2, 2, 0}, {3, 1, 3, 2, 3, 0},
                              {4, 1, 4, 2, 4, 0}, {5, 1, 5, 2, 5, 0}, {6, 3, 5, 3, 7, 3}, {6, 4, 5, 4, 7, 4}};
    const QRectF r(0, 0, 320, 320);
    TRecordingCanvas c;
    DrawSixzPlate8(*soft, c, r);
    for (int k = 0; k < 12; ++k) {
        // From the middle outwards each palace reads heaven branch, general, hidden stem. For 亥,
        // in column 5, these are rows 5, 6 and 7. For 卯, in row 4, they are columns 2, 1 and 0.
        const int *p = cells[k];
        EXPECT_EQ(TextIn(c, r, 8, 8, p[0], p[1], 1, 1), Term::SixzGods[sixz->GonG[k]]) << k;
        EXPECT_EQ(ColorIn(c, r, 8, 8, p[0], p[1], 1, 1), MpColor::Purple);
        EXPECT_EQ(TextIn(c, r, 8, 8, p[2], p[3], 1, 1), Term::Bran[sixz->GonT[k]]) << k;
        EXPECT_EQ(ColorIn(c, r, 8, 8, p[2], p[3], 1, 1), MpColor::Blue);
        EXPECT_EQ(TextIn(c, r, 8, 8, p[4], p[5], 1, 1), Term::Stem[sixz->GonHide[k] % 100]) << k;
        EXPECT_EQ(ColorIn(c, r, 8, 8, p[4], p[5], 1, 1), DarkGoldenrod);
    }
    const QString cls = Term::SixzClass[sixz->Trans3Class] + QStringLiteral("課");
    // The block of 2 x 2 cells around the centre catches the class whether it was drawn as one
    // text or in pieces.
    EXPECT_EQ(TextIn(c, r, 8, 8, 3, 3, 2, 2), cls);
    EXPECT_EQ(CountColored(c, TCanvasOpKind::Text, Grey), 0) << "no earth branch on this board";
    bool outlined = false;
    // The middle block covers columns and rows 2 to 5, so in cells of 40 it starts at 80 and
    // measures 160. One matching rectangle among all those drawn is enough.
    for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::DrawRect))
        outlined |= op.Rect == QRectF(80, 80, 160, 160) && op.Stroke.Thickness == 1.5 && op.Stroke.Color == Grey;
    EXPECT_TRUE(outlined) << "the middle block's outline";
    // A wide plate writes the class across two cells in one text.
    const QRectF w(0, 0, 480, 320);
    TRecordingCanvas wide;
    DrawSixzPlate8(*soft, wide, w);
    // Here the cells are 60 x 40. The lookup is for the full class name, so the text has to be a
    // single op, and its centre is the centre of the 8 x 8 grid.
    const TCanvasOp op = TextOp(wide, cls);
    EXPECT_EQ(op.Fill.Color, MpColor::Red);
    EXPECT_EQ(CellOf(op, w, 8, 8), QPointF(4, 4));
}

TEST_F(SixzChart, SquarePlateShowsEveryEarthBranchInGrey)
{
    const QRectF r(0, 0, 400, 400);
    TRecordingCanvas c;
    DrawSixzPlate4(*soft, c, r);
    QString earth;
    for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::Text))
        if (op.Fill.Color == Grey)
            earth += op.Text;
    // The texts are joined as they were drawn, so this checks the order of the palaces, 亥 first,
    // as well as that each branch appears once.
    EXPECT_EQ(earth, Term::Bran.join(QString()));
    // 亥 in the lower-right palace, 巳 in the upper-left one.
    const auto palace = [&](double X, double Y) { return TextIn(c, r, 4, 4, X, Y, 1, 1); };
    // The string fixes the order within one palace: general, hidden stem, heaven branch, earth
    // branch. The index k counts earth branches from 亥 as 0.
    const auto expected = [&](int k) {
        return Term::SixzGods[sixz->GonG[k]] + Term::Stem[sixz->GonHide[k] % 100] + Term::Bran[sixz->GonT[k]] +
               Term::Bran[k];
    };
    EXPECT_EQ(palace(3, 3), expected(0));
    EXPECT_EQ(palace(0, 0), expected(6));
    // Index 9 is 申. With 亥 and 巳 on one diagonal, this third corner would catch a plate that is
    // mirrored or turned the wrong way round.
    EXPECT_EQ(palace(3, 0), expected(9));
    EXPECT_EQ(TextIn(c, r, 4, 4, 1, 1, 2, 2), Term::SixzClass[sixz->Trans3Class] + QStringLiteral("課"));
}

TEST_F(SixzChart, EarthKingNoteByTheOption)
{
    // 2026: the earth king of summer begins about eighteen days before 立夏.
    int entryDay = 0;
    // Finds the first day whose noon lies in the earth-king period, which a TWnToday of 0 or more
    // shows. The search stops at the first hit, so it has to begin before the period does.
    for (int day = 10; day <= 25 && entryDay == 0; ++day) {
        CastAt(2026, 4, day, 12, 0);
        if (sixz->MySixz().SixzDate().TWnToday >= 0)
            entryDay = day;
    }
    ASSERT_GT(entryDay, 0);
    const QRectF r(0, 0, 320, 600);
    // Casts again for the given day before drawing, so the date that sixz holds afterwards is the
    // one on the returned canvas.
    const auto board = [&](int ShowTW, int Day) {
        CastAt(2026, 4, Day, 12, 0);
        sixz->VojSixzOp().ShowTW = ShowTW;
        TRecordingCanvas c;
        DrawSixzBoard(*soft, c, r);
        return c;
    };
    {
        const TRecordingCanvas c = board(1, entryDay);
        const TVojDate &date = sixz->MySixz().SixzDate();
        int hour = 0, minute = 0, second = 0;
        // The expected hour and minute are computed from the same date the board was drawn for, so
        // the test holds no clock time of its own.
        date.AccTWTime(date.TWnToday, hour, minute, second);
        EXPECT_EQ(CountColored(c, TCanvasOpKind::FillRect, LightYellow), 1);
        for (const QChar ch : Translate(QStringLiteral("TWTime")))
            EXPECT_TRUE(c.Texts().contains(QString(ch))) << "a character at a time, blanks too";
        EXPECT_EQ(ColorIn(c, r, 8, 15, 7, 0, 1, 1), DarkGoldenrod);
        // In the blanks the word leaves for them.
        const QChar blank(0x3000);
        // The block is half a row high, so it catches just one character of the word and the
        // number over it. The blank was drawn first and therefore leads the string.
        EXPECT_EQ(TextIn(c, r, 8, 15, 7, 1, 1, 0.5), QString(blank) + QString::number(hour));
        EXPECT_EQ(TextIn(c, r, 8, 15, 7, 2, 1, 0.5), QString(blank) + QString::number(minute));
        EXPECT_EQ(TextOp(c, QString::number(hour)).Fill.Color, MpColor::Red);
    }
    const struct
    {
        // Option 1 shows the note on the entry day only, option 2 also on later days of the
        // period, and option 0 not even on the entry day. Before the period option 2 shows nothing
        // either.
        int ShowTW, Day;
        bool Shown;
    } later[] = {{1, entryDay + 3, false}, {2, entryDay + 3, true}, {0, entryDay, false}, {2, entryDay - 3, false}};
    for (const auto &k : later) {
        const TRecordingCanvas c = board(k.ShowTW, k.Day);
        // This covers the whole three-row note. After the entry day the word has no time in it,
        // and without a note the block must hold no text at all.
        EXPECT_EQ(TextIn(c, r, 8, 15, 7, 0, 1, 3), k.Shown ? QStringLiteral("　土王用事　") : QString())
            << k.ShowTW << ' ' << k.Day;
        EXPECT_EQ(CountColored(c, TCanvasOpKind::FillRect, LightYellow), k.Shown ? 1 : 0);
    }
}

TEST_F(SixzChart, SpiritsTableRowsHeadingAndLines)
{
    EXPECT_EQ(SixzSSItemEntries(0).size(), 22u);
    EXPECT_EQ(SixzSSItemEntries(14).size(), 8u);
    EXPECT_EQ(SixzSSItemEntries(23).back(), 103);
    EXPECT_TRUE(SixzSSItemEntries(24).empty());
    EXPECT_TRUE(SixzSSItemEntries(-1).empty());
    for (int item = 0; item < SixzSSItemCount; ++item) {
        const auto entries = SixzSSItemEntries(item);
        // The kinds after the first may have 23 entries, because their heading takes a row of its
        // own on top of the 22.
        EXPECT_LE(entries.size(), 22u + (item > 0 ? 1u : 0u));
        EXPECT_EQ(entries[0] == SixzSSHeading, item > 0) << item;
    }

    // These three cover a table without a heading, one with a heading, and a short one whose 8
    // entries are a heading and 7 spirits.
    for (int item : {0, 1, 14}) {
        const auto entries = SixzSSItemEntries(item);
        const int n = int(entries.size());
        // The height follows the number of entries, so the rows stay 20 high and the columns 30
        // wide for each kind.
        const QRectF r(0, 0, 90, 20 * n);
        TRecordingCanvas c;
        DrawSixzSpirits(*soft, c, r, item);
        const bool heading = item > 0;
        EXPECT_EQ(CountColored(c, TCanvasOpKind::FillRect, Yellow), heading ? 1 : 0);
        if (heading) {
            EXPECT_EQ(TextIn(c, r, 3, n, 0, 0, 3, 1), Term::SixzSSItem[item]);
        }
        // The heading entry is a marker and not an index into SixzSS, so it has to be skipped. The
        // other entries select a spirit, whose value in SixzSS is a branch index.
        for (int i = heading ? 1 : 0; i < n; ++i) {
            EXPECT_EQ(TextIn(c, r, 3, n, 2, i, 1, 1), Term::Bran[sixz->SixzSS[entries[i]]]) << item << ' ' << i;
            EXPECT_EQ(ColorIn(c, r, 3, n, 2, i, 1, 1), MpColor::Red);
        }
        const QList<TCanvasOp> lines = c.OpsOf(TCanvasOpKind::Line);
        ASSERT_EQ(lines.size(), n);
        // The first line is the upright one before the branch column, at x = 60. Under a heading
        // it starts one row lower, because the heading runs across all three columns.
        EXPECT_EQ(lines[0].From, QPointF(60, heading ? 20 : 0));
        EXPECT_EQ(lines[0].To, QPointF(60, 20 * n));
    }
}

TEST_F(SixzChart, SidePanelEntries)
{
    const QRectF r(0, 0, 60, 510); // 2 x 17 cells of 30
    // Reads H rows of a single column. The panel's words run downwards, so a word of two
    // characters needs H = 2.
    const auto at = [&](const TRecordingCanvas &c, double X, double Y, double H) {
        return TextIn(c, r, 2, 17, X, Y, 1, H);
    };
    TRecordingCanvas c;
    DrawSixzInfo(*soft, false, c, r);
    EXPECT_EQ(at(c, 0, 0, 2), QStringLiteral("時空"));
    EXPECT_EQ(at(c, 1, 0, 2), QStringLiteral("日空"));
    EXPECT_EQ(at(c, 1, 4, 2), QStringLiteral("占法"));
    EXPECT_EQ(at(c, 0, 11, 2), QStringLiteral("行年"));
    EXPECT_EQ(at(c, 1, 11, 2), QStringLiteral("年命"));
    EXPECT_EQ(at(c, 0, 4, 2), QStringLiteral("月將"));
    EXPECT_EQ(at(c, 1, 6, 2), QStringLiteral("晝占"));
    EXPECT_EQ(at(c, 1, 8, 3), QStringLiteral("第") + IntToChineseNum(sixz->LayoutNum, false) + QStringLiteral("局"));
    EXPECT_EQ(ColorIn(c, r, 2, 17, 1, 8, 1, 3), MpColor::Brown);
    // The value is used as an index into Term::JH just below, so a negative one must end the test
    // here.
    ASSERT_GE(sixz->SixzMonthGenJH, 0);
    const QString general = Term::JH[sixz->SixzMonthGenJH] + QStringLiteral("後") + Term::Bran[sixz->SixzMonthGen] +
                            QStringLiteral("將");
    EXPECT_EQ(at(c, 0, 6, 5), general);
    // The five characters fill rows 6 to 10, one to a row, so the last of them stands alone in row
    // 10.
    EXPECT_EQ(at(c, 0, 6 + general.size() - 1, 1), QStringLiteral("將"));
    EXPECT_EQ(at(c, 1, 13, 2), QStringLiteral("甲子"));
    EXPECT_EQ(at(c, 0, 13, 2), Term::Stem[sixz->FlowPP.TG()] + Term::Bran[sixz->FlowPP.DG()]);
    // The age is one text in one cell, unlike the words around it, which take a row for each
    // character.
    EXPECT_EQ(at(c, 0, 15, 1), QString::number(sixz->Age));
    EXPECT_EQ(at(c, 0, 16, 1), QStringLiteral("歲"));
    EXPECT_EQ(c.OpsOf(TCanvasOpKind::Line).size(), 7);

    // A plate set over the day stem by hand: the general, then 訂干上神 and the branch.
    sixz->MySixz().UserTGGod = 2;
    // A value of -1 marks a setting as not used, so only the branch over the day stem counts here.
    // Its 2 is 丑 when 亥 is 0. The cast is not computed again: the panel reads these settings when
    // it is drawn.
    sixz->MySixz().UserLayoutNum = -1;
    TRecordingCanvas user;
    DrawSixzInfo(*soft, true, user, r);
    EXPECT_EQ(at(user, 0, 4, 2), Term::Bran[sixz->SixzMonthGen] + QStringLiteral("將"));
    EXPECT_EQ(ColorIn(user, r, 2, 17, 0, 4, 1, 2), MpColor::Blue);
    EXPECT_EQ(at(user, 0, 6, 5), QStringLiteral("訂干上神丑"));
    EXPECT_EQ(ColorIn(user, r, 2, 17, 0, 6, 1, 5), DarkGreen);
    const QString hidden = Translate(QStringLiteral("BirHide1"));
    // The caption takes rows 13 to 16 in both columns, in place of the pillars, the age and 歲.
    EXPECT_EQ(at(user, 0, 13, 4), hidden);
    EXPECT_EQ(at(user, 1, 13, 4), hidden);
    EXPECT_EQ(ColorIn(user, r, 2, 17, 0, 13, 2, 4), MpColor::HiddenGrey);

    // A layout number set by hand reads 訂…局 in red.
    sixz->MySixz().UserTGGod = -1;
    sixz->MySixz().UserLayoutNum = 3;
    TRecordingCanvas layout;
    DrawSixzInfo(*soft, false, layout, r);
    // Only the leading character is compared. Together with the change from brown to red it tells
    // a number set by hand from a computed one.
    EXPECT_TRUE(at(layout, 1, 8, 3).startsWith(QStringLiteral("訂")));
    EXPECT_EQ(ColorIn(layout, r, 2, 17, 1, 8, 1, 3), MpColor::Red);
}

} // namespace
