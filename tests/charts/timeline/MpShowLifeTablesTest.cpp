// The sixty-year and twelve-branch tables, the Tai Sui strip and the
// branch spirits, read back cell by cell from the recording canvas.
#include "TimelineFixture.h"

#include "calendar/stems/VojFateFunc.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/timeline/VojMpShowFlow.h"
#include "charts/timeline/VojMpShowLifeTables.h"
#include "charts/timeline/VojMpShowStrips.h"
#include "foundation/graphics/VojGraphics.h"

#include <QMap>

#include <cmath>

namespace {

using LifeTables = TimelineFixture;

TEST_F(LifeTables, SixtyYearsCarryTheirPillarsAndAges)
{
    const QRectF r(0, 0, 1300, 2000); // 13 x 20 cells of 100
    const int year = date->P4[0].FG();
    struct Case
    {
        int Order;
        int StartAge;
    };
    for (const Case &c : {Case{0, 0}, Case{0, 1}, Case{1, 1}, Case{1, 60}, Case{0, 61}}) {
        soft->SysOp->ShowFlowOrder = c.Order;
        TRecordingCanvas canvas;
        DrawYear60Table(*soft, *fate, canvas, r, c.StartAge);
        for (int k = 0; k < 5; ++k)
            for (int s = 0; s < 12; ++s) {
                const int column = c.Order != 0 ? s : 11 - s;
                const int m = (year + s + 12 * k) % 60;
                const int age = 12 * k + s + c.StartAge;
                ASSERT_EQ(TextAt(canvas, r, 13, 20, column, 3 * k), QString::number(age))
                    << c.StartAge << " " << k << " " << s;
                ASSERT_EQ(TextAt(canvas, r, 13, 20, column, 3 * k + 1) + TextAt(canvas, r, 13, 20, column, 3 * k + 2),
                          PillarText(m));
            }
    }
    // The first cell of the first block reads 1 (nominal) or 0 (actual) with
    // the birth year's own pillar; the second page's ages past 100 read
    // whole.
    soft->SysOp->ShowFlowOrder = 0;
    TRecordingCanvas nominal, secondPage;
    DrawYear60Table(*soft, *fate, nominal, r, 1);
    EXPECT_EQ(TextAt(nominal, r, 13, 20, 11, 0), QStringLiteral("1"));
    EXPECT_EQ(TextAt(nominal, r, 13, 20, 11, 1), QStringLiteral("甲"));
    DrawYear60Table(*soft, *fate, secondPage, r, 61);
    EXPECT_EQ(TextAt(secondPage, r, 13, 20, 8, 9), QStringLiteral("100")) << "age 100 of the second page";
    EXPECT_EQ(TextAt(secondPage, r, 13, 20, 0, 12), QStringLiteral("120")) << "the last age of the second page";
}

TEST_F(LifeTables, PalaceRowRunsByTheTaiSuiDirection)
{
    const QRectF r(0, 0, 1300, 2000);
    soft->SysOp->ShowFlowOrder = 1;
    const int life = date->MainPP.DG();
    for (int mode : {0, 1}) {
        fate->VojFateOp->TaiSacMode = mode;
        TRecordingCanvas canvas;
        DrawYear60Table(*soft, *fate, canvas, r, 1);
        for (int s = 0; s < 12; ++s) {
            const int branch = mode == 0 ? (life - s + 12) % 12 : (s + life) % 12;
            EXPECT_EQ(TextAt(canvas, r, 13, 20, s, 17), Term::Bran[branch]) << mode << " " << s;
        }
    }
}

TEST_F(LifeTables, TaiSuiStripInYearAndBranchForm)
{
    const QRectF r(0, 0, 1300, 100);
    const auto &names = fate->VojFateOp->TaisaShowStr;
    struct Case
    {
        int Order;
        int Mode;
        int Second;
    };
    for (const Case &c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{1, 1, 0}}) {
        soft->SysOp->ShowFlowOrder = c.Order;
        fate->VojFateOp->TaiSacMode = c.Mode;
        TRecordingCanvas canvas;
        DrawTaisaStrip(*soft, *fate, canvas, r, 0, c.Second);
        for (int p = 0; p < 12; ++p) {
            const int index = c.Mode == 0 ? (p + 1) % 12 : (13 - p) % 12;
            EXPECT_EQ(TextAt(canvas, r, 13, 1, c.Order != 0 ? p : 11 - p, 0), names[c.Second][index]) << p;
        }
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
            if (op.Rect.center().x() < 1200) {
                EXPECT_EQ(op.Fill.Color, c.Second == 1 ? MpColor::Blue : 0xFF006400u);
            }
    }
    // Branch form: 子 (the 甲子 year's own branch) in column 11 has index 1.
    fate->VojFateOp->TaiSacMode = 0;
    soft->SysOp->ShowFlowOrder = 0;
    TRecordingCanvas branches;
    DrawTaisaStrip(*soft, *fate, branches, r, 1, 0);
    EXPECT_EQ(TextAt(branches, r, 13, 1, 11, 0), names[0][1]);
    EXPECT_EQ(TextAt(branches, r, 13, 1, 0, 0), names[0][0]) << "亥, the branch before the year's";
}

TEST_F(LifeTables, TwelveBranchesRunFromTheRightWithoutMirroring)
{
    const QRectF r(0, 0, 1300, 2500); // 13 x 25 cells of 100
    const int life = date->MainPP.DG(), sex = fate->MyData->Sex == 1 ? 1 : 0;
    for (int order : {0, 1}) {
        soft->SysOp->ShowFlowOrder = order;
        TRecordingCanvas canvas;
        DrawBranch12Table(*fate, canvas, r);
        EXPECT_EQ(TextAt(canvas, r, 13, 25, 11, 0), QStringLiteral("子"));
        EXPECT_EQ(TextAt(canvas, r, 13, 25, 0, 0), QStringLiteral("亥"));
        EXPECT_EQ(TextAt(canvas, r, 13, 25, 12, 0), Term::MpBgMisc[58]);
        for (int e = 0; e < 12; ++e) {
            const int b = (12 - e) % 12;
            EXPECT_EQ(TextAt(canvas, r, 13, 25, e, 1) + TextAt(canvas, r, 13, 25, e, 2),
                      fate->VojFateOp->TaisaGonShowStr[sex][(life - b + 12) % 12]);
            const int t = TaisaIndexOf(*fate, b);
            EXPECT_EQ(TextAt(canvas, r, 13, 25, e, 23) + TextAt(canvas, r, 13, 25, e, 24),
                      Term::Bran[(life - t + 13) % 12]);
        }
    }
}

TEST_F(LifeTables, BranchSpiritsOrExplanations)
{
    const QRectF r(0, 0, 1300, 1600);
    TRecordingCanvas explain;
    DrawBranchGods(*fate, explain, r, 1);
    const QString joined = explain.Texts().join(QString());
    for (int s = 0; s < 12; ++s)
        EXPECT_TRUE(joined.contains(Term::TaisaDoc0[TaisaIndexOf(*fate, (12 - s) % 12)])) << s;
    EXPECT_TRUE(joined.contains(Term::MpBgMisc[33]));

    // The computed spirits of a branch, dot between two names, none after
    // the last: a column never ends with the dot.
    fate->ShowBgGod = false;
    TRecordingCanvas computed;
    DrawBranchGods(*fate, computed, r, 0);
    const QString dot = Term::MpBgMisc[14];
    int withSpirits = 0;
    for (int s = 0; s < 12; ++s) {
        QString column;
        for (const TCanvasOp &op : computed.OpsOf(TCanvasOpKind::Text))
            if (int(op.Rect.center().x() / 100) == s)
                column += op.Text;
        const QStringList names = PillarGodNames(*fate, (12 - s) % 12);
        withSpirits += !names.isEmpty();
        EXPECT_EQ(column.remove(QLatin1Char(' ')), names.join(dot)) << s;
        EXPECT_FALSE(column.endsWith(dot)) << s;
    }
    EXPECT_GT(withSpirits, 0);

    // The user's own texts replace the computed spirits, branch by branch.
    fate->ShowBgGod = true;
    for (int b = 0; b < 12; ++b)
        fate->BgGodStr[b] = QStringLiteral("神%1").arg(b);
    TRecordingCanvas own;
    DrawBranchGods(*fate, own, r, 0);
    for (int s = 0; s < 12; ++s) {
        QString column;
        for (const TCanvasOp &op : own.OpsOf(TCanvasOpKind::Text))
            if (int(op.Rect.center().x() / 100) == s)
                column += op.Text;
        EXPECT_EQ(column, QStringLiteral("神%1").arg((12 - s) % 12)) << s;
    }
}

// The detail strips.

TEST_F(LifeTables, SpiritStripShrinksToFitAndKeepsEmptyCells)
{
    const QRectF r(0, 0, 400, 300);
    fate->ShowBgGod = true;
    fate->BgGodStr[BgGodPillarRow] = QStringLiteral("甲甲．乙乙．丙丙．丁丁．戊戊．己己．庚庚．辛辛．壬壬．癸癸");
    fate->BgGodStr[BgGodPillarRow + 1] = QStringLiteral("天乙");
    fate->BgGodStr[BgGodPillarRow + 2] = QString();
    fate->BgGodStr[BgGodPillarRow + 3] = QStringLiteral("．．");
    TRecordingCanvas canvas;
    DrawPillarGods(*soft, *fate, canvas, r, 40);
    double yearSize = 0, monthSize = 0;
    int dayOrHour = 0;
    for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text)) {
        const int column = int(op.Rect.center().x() / 100);
        if (op.Text == QStringLiteral("●"))
            continue;
        if (column == 3)
            yearSize = op.Font.Size;
        else if (column == 2)
            monthSize = op.Font.Size;
        else
            ++dayOrHour;
    }
    // 10 names of 2 with 2 each: 40 characters in 100 x 300.
    EXPECT_NEAR(yearSize, std::sqrt(100.0 * 300 / 40) * TextFontRatio, 0.5);
    EXPECT_GT(monthSize, 0);
    EXPECT_LE(monthSize, 40);
    EXPECT_EQ(dayOrHour, 0) << "no spirit, no text";
    EXPECT_EQ(PillarGodNames(*fate, BgGodPillarRow + 1), QStringList{QStringLiteral("天乙")});
    // The dots stand between names only: nine for the year's ten names, none
    // for the month's single name and nothing ends a column with a dot.
    QMap<int, QStringList> columns;
    for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
        columns[int(op.Rect.center().x() / 100)].append(op.Text);
    EXPECT_EQ(columns[3].count(QStringLiteral("●")), 9);
    EXPECT_EQ(columns[2].join(QString()), QStringLiteral("天乙"));
    for (const QStringList &texts : columns)
        EXPECT_NE(texts.last(), QStringLiteral("●"));
}

TEST_F(LifeTables, StageStripFillsThreeCellsWithoutTheHour)
{
    const QRectF r(0, 0, 400, 300);
    for (bool good : {false, true}) {
        fate->MyData->HourGood = good;
        TRecordingCanvas canvas;
        DrawPillarStages(*soft, *fate, canvas, r, 20);
        EXPECT_EQ(canvas.Texts().count(Term::MpBgMisc[57].left(1)), good ? 3 : 4);
        // The year pillar 甲子 has the void pair 戌亥.
        const int v = GetSpaceDieBranch(date->P4[0].FG());
        EXPECT_TRUE(Shows(canvas, Term::Bran[v] + Term::Bran[(v + 1) % 12]));
    }
}

TEST_F(LifeTables, HintStripReadsTheEngineHintsInOrder)
{
    const TPillar year(7, 1); // 庚子
    TRecordingCanvas canvas;
    DrawFGHints(*fate, canvas, QRectF(0, 0, 600, 200), &fate->BgBigPP[3], &year, 16);
    const QString none = Term::Have[0];
    QString expected = Term::FG6TS[0] + (fate->TGMemo.isEmpty() ? none : fate->TGMemo) + QStringLiteral(" ") +
                       Term::FG6TS[1] + fate->DGMemo1 + fate->DGMemo2;
    if (fate->DGMemo1.isEmpty() && fate->DGMemo2.isEmpty())
        expected += none;
    expected.remove(QLatin1Char(' '));
    QString drawn = canvas.Texts().join(QString());
    drawn.remove(QLatin1Char(' '));
    EXPECT_EQ(drawn, expected);
    EXPECT_FALSE(fate->DGMemo1.isEmpty() && fate->DGMemo2.isEmpty()) << "子 meets the 子 year and hour";
}

} // namespace
