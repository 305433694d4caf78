// The day-master and element tables of the natal chart and the notes table
// of the star-palace chart, for the fixture person.
#include "NatalFixture.h"

#include "calendar/stems/VojFateFunc.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowTables.h"
#include "foundation/lang/TermTable.h"

#include <numeric>

namespace {

struct Tables : NatalFixture
{
    const QRectF rect{0, 0, 500, 200};
};

TEST_F(Tables, DayWonShowsBothSumsInTheirColours)
{
    fate->DayWon = 123;
    fate->DayWon1 = 45;
    TRecordingCanvas canvas;
    DrawDayWon(*soft, canvas, rect);
    EXPECT_EQ(canvas.Texts(), (QStringList{Term::MpBgMisc[26], QStringLiteral("+123"), QStringLiteral("-45")}));
    EXPECT_EQ(TextOp(canvas, QStringLiteral("+123")).Fill.Color, TAlphaColor(fate->VojFateOp->BgDayWonColor[0]));
    EXPECT_EQ(TextOp(canvas, QStringLiteral("-45")).Fill.Color, TAlphaColor(fate->VojFateOp->BgDayWonColor[1]));
    ASSERT_EQ(canvas.OpsOf(TCanvasOpKind::Line).size(), 1);
    EXPECT_DOUBLE_EQ(canvas.OpsOf(TCanvasOpKind::Line)[0].From.y(), rect.height() / 3);
}

// Row 1 of a five-column table: the text and colour of each column.
QList<QPair<QString, TAlphaColor>> SecondRow(const TRecordingCanvas &Canvas, const QRectF &R)
{
    QList<QPair<QString, TAlphaColor>> row;
    for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Text))
        if (op.Rect.center().y() > R.height() / 2)
            row.append({op.Text, op.Fill.Color});
    return row;
}

TEST_F(Tables, FavourAndSeasonTablesColourByPositionUnlessSynced)
{
    TVojFateOp &op = *fate->VojFateOp;
    fate->SUS = {2, 3, 4, 0, 1};
    fate->Won = 2; // earth prosperous: 土 金 水 木 火 under 旺 相 死 囚 休
    for (int i = 0; i < 5; ++i) {
        op.FiveColor[i] = 0xFF100000 + i;
        op.BgSUSColor[i] = 0xFF200000 + i;
        op.BgWonColor[i] = 0xFF300000 + i;
    }
    for (bool synced : {false, true}) {
        op.SyncSUSFiveColor = synced;
        op.SyncWonFiveColor = synced;
        TRecordingCanvas sus, won;
        DrawSUS(*soft, sus, rect, 0xFFFFF0F5);
        DrawWon(*soft, won, rect);
        const auto susRow = SecondRow(sus, rect), wonRow = SecondRow(won, rect);
        ASSERT_EQ(susRow.size(), 5);
        ASSERT_EQ(wonRow.size(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(susRow[i].first, Term::Five[fate->SUS[i]]);
            EXPECT_EQ(susRow[i].second, TAlphaColor(synced ? op.FiveColor[fate->SUS[i]] : op.BgSUSColor[i]));
            const int e = (2 + i) % 5;
            EXPECT_EQ(wonRow[i].first, Term::Five[e]) << Term::Won[i].toStdString();
            EXPECT_EQ(wonRow[i].second, TAlphaColor(synced ? op.FiveColor[e] : op.BgWonColor[i]));
        }
        // Earth is the favour table's first element and the season's first:
        // by position both take entry 0 of their own table, so they differ.
        if (!synced) {
            EXPECT_NE(susRow[0].second, wonRow[0].second);
        }
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(TextIn(sus, rect, 5, 2, i, 0, 1, 1), Term::SUS[i]);
            EXPECT_EQ(TextIn(won, rect, 5, 2, i, 0, 1, 1), Term::Won[i]);
        }
        EXPECT_TRUE(sus.OpsOf(TCanvasOpKind::Line).isEmpty()) << "outline only";
        EXPECT_TRUE(won.OpsOf(TCanvasOpKind::Line).isEmpty());
    }
    TRecordingCanvas background;
    DrawSUS(*soft, background, rect, 0xFFFFF0F5);
    ASSERT_FALSE(background.OpsOf(TCanvasOpKind::FillRect).isEmpty());
    EXPECT_EQ(background.OpsOf(TCanvasOpKind::FillRect)[0].Fill.Color, 0xFFFFF0F5);
}

TEST_F(Tables, FivePercentCountsTenItemsWoodOnTheRight)
{
    // The star chart's five pillars end in the life palace's pillar, so the
    // ten items are the stems and branches of those five pillars.
    const TPillar4 &p5 = person->FateDate().P5;
    ASSERT_EQ(p5[4].DG(), fate->Main[0]);
    std::array<int, 5> expected{};
    for (int i = 0; i < 5; ++i) {
        ++expected[p5[i].FiveTG()];
        ++expected[p5[i].FiveDG()];
    }
    const std::array<int, 5> counts = FivePercentCounts(*fate);
    EXPECT_EQ(counts, expected);
    TRecordingCanvas canvas;
    DrawFivePercent(*soft, canvas, rect);
    int sum = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(TextIn(canvas, rect, 5, 3, 4 - i, 0, 1, 1), Term::Five[i]);
        const QString share = TextIn(canvas, rect, 5, 3, 4 - i, 1, 1, 1);
        EXPECT_EQ(share, QString::number(expected[i] * 10));
        EXPECT_EQ(TextOp(canvas, share).Fill.Color, TAlphaColor(fate->VojFateOp->FiveColor[i]));
        EXPECT_EQ(TextIn(canvas, rect, 5, 3, 4 - i, 2, 1, 1), QStringLiteral("%"));
        sum += share.toInt();
    }
    EXPECT_EQ(sum, 100);
    EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::Line).size(), 5) << "under row 0 and between the columns";
}

TEST_F(Tables, StarPalaceNotesVoidPairsAgeAndBoard)
{
    const QRectF r(0, 0, 280, 320); // 7 columns of 40, rows of 80
    fate->YearSpaceDie = 11;        // 戌 pairs with 亥, entry 0
    fate->DaySpaceDie = 5;
    TRecordingCanvas canvas;
    DrawGvBgMisc(*soft, canvas, r);
    EXPECT_EQ(TextIn(canvas, r, 7, 4, 0, 2, 1, 2), QStringLiteral("戌亥"));
    EXPECT_EQ(TextIn(canvas, r, 7, 4, 1, 2, 1, 2), QStringLiteral("辰巳"));
    EXPECT_EQ(TextIn(canvas, r, 7, 4, 0, 0, 1, 2), Term::MpBgMisc[38]);
    EXPECT_EQ(TextIn(canvas, r, 7, 4, 3, 2, 1, 2), fate->VojFateOp->ShowStarStr[fate->MainMas]);
    EXPECT_EQ(TextIn(canvas, r, 7, 4, 4, 2, 1, 2), QString::number(fate->Age));
    EXPECT_EQ(TextIn(canvas, r, 7, 4, 5, 2, 1, 2), StemBranchText(fate->FlowYearPP.TG(), fate->FlowYearPP.DG()));
    const QString board = TextIn(canvas, r, 7, 4, 6, 0, 1, 4);
    EXPECT_TRUE(board.endsWith(QStringLiteral("局"))) << board.toStdString();
    EXPECT_TRUE(board.startsWith(Term::FiveSound[((fate->FiveBoardSound + 59) % 60) / 2]));
    EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::Line).size(), 7);

    person->UseFG = true;
    TRecordingCanvas byPillars;
    DrawGvBgMisc(*soft, byPillars, r);
    const TCanvasOp dashes = TextOp(byPillars, QStringLiteral("--"));
    EXPECT_EQ(dashes.Fill.Color, MpColor::Red);
    EXPECT_EQ(TextIn(byPillars, r, 7, 4, 0, 2, 1, 2), QStringLiteral("戌亥")) << "every other cell is drawn";
    EXPECT_EQ(TextIn(byPillars, r, 7, 4, 6, 0, 1, 4), board);
}

TEST_F(Tables, TheCallersItalicStaysOnEveryText)
{
    // The strength and favour blocks draw in italic when the favour table
    // was set by the user: the routines must leave that bit alone.
    using TDraw = void (*)(const TVojSoft &, TCanvas &, const QRectF &);
    const TDraw routines[] = {DrawDayWon, DrawWon, DrawFivePercent, DrawGvBgMisc,
                              [](const TVojSoft &S, TCanvas &C, const QRectF &R) { DrawSUS(S, C, R, 0xFFFFF0F5); }};
    for (TDraw draw : routines) {
        TRecordingCanvas canvas;
        canvas.Font().Style |= TFontStyle::Italic;
        draw(*soft, canvas, rect);
        const QList<TCanvasOp> texts = canvas.OpsOf(TCanvasOpKind::Text);
        ASSERT_FALSE(texts.isEmpty());
        for (const TCanvasOp &op : texts)
            EXPECT_TRUE(op.Font.Style.testFlag(TFontStyle::Italic)) << op.Text.toStdString();
        EXPECT_TRUE(canvas.Font().Style.testFlag(TFontStyle::Italic));
    }
}

TEST_F(Tables, ValuesOutsideTheirListsDrawEmpty)
{
    fate->SUS = {7, -1, 2, 3, 4};
    fate->MainMas = 9999;
    fate->BodyMas = -1;
    fate->FiveBoard = 42;
    TRecordingCanvas sus, misc;
    DrawSUS(*soft, sus, rect, 0xFFFFFFFF);
    EXPECT_EQ(sus.Texts().size(), 5 + 3) << "five captions, the three elements that exist";
    DrawGvBgMisc(*soft, misc, QRectF(0, 0, 280, 320));
    EXPECT_EQ(TextIn(misc, QRectF(0, 0, 280, 320), 7, 4, 2, 2, 2, 2), QString()) << "no star names";
    EXPECT_EQ(VoidPairText(-1), QStringLiteral("戌亥"));
}

} // namespace
