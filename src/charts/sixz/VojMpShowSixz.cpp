/*
 * Draws the main six-ren block from results already held by the engine, so the calculation has to
 * be done before any of these routines runs. The board routine lays out an 8 x 15 grid and hands
 * sub-rectangles to the transmissions, the lessons and one of two plates, each of which builds its
 * own grid inside its part. The engine's options decide the number of lesson rows, the kind of
 * plate and whether the earth-king note appears.
 */
#include "charts/sixz/VojMpShowSixz.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowColors.h"
#include "charts/sixz/VojMpShowRen.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

QString SixzTrans3HideText(int Code)
{
    // Code 7 gives stem 7, 150 gives symbol 0 and 200 gives symbol 1.
    if (Code < 100)
        return TermAt(Term::Stem, Code);
    return TermAt(Term::SixzOSymbol, Code < 200 ? 0 : 1);
}

void DrawSixzVoidMark(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Branch)
{
    const TVojSixz &s = *Soft.VojSixz;
    // The two tests are independent, so a branch can carry both rings, one or none.
    DrawVoidRings(Canvas, Rect, s.IsDaySpaceDie(Branch), MpColor::Green, s.IsHourSpaceDie(Branch),
                  RenColor::DarkOrange);
}

namespace {

// A branch with its void rings in cell (X, Y).
void DrawVoidBranch(const TVojSoft &Soft, const TTextGrid &Grid, TCanvas &Canvas, TAlphaColor Color, int Branch,
                    double X, double Y)
{
    DrawGridText(Grid, Canvas, Color, TermAt(Term::Bran, Branch), X, Y, 1, 1, 0.9);
    DrawSixzVoidMark(Soft, Canvas, Grid.ToRect(X, Y, 1, 1), Branch);
}

} // namespace

void DrawSixzTrans3(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojSixz &s = *Soft.VojSixz;
    const TTextGrid grid(Rect, 4, 3);
    Canvas.Stroke().Thickness = ScreenScale();
    for (int i = 0; i < 3; ++i) {
        DrawGridText(grid, Canvas, RenColor::DarkGreen, TermAt(Term::Intimate1, s.Trans3I[i]), 0, i, 1, 1, 0.9);
        DrawGridText(grid, Canvas, MpColor::Red, SixzTrans3HideText(s.Trans3Hide[i]), 1, i, 1, 1, 0.9);
        DrawVoidBranch(Soft, grid, Canvas, MpColor::Blue, s.Trans3T[i], 2, i);
        DrawGridText(grid, Canvas, MpColor::Purple, TermAt(Term::SixzGods, s.Trans3G[i]), 3, i, 1, 1, 0.9);
    }
    DrawRenGridLines(grid, Canvas, 1, 2, {1, 2, 3});
    DrawGridFrame(grid, Canvas);
}

void DrawSixzClass4(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojSixz &s = *Soft.VojSixz;
    const bool hidden = s.VojSixzOp().ShowClass4THide == 1;
    // With the hidden stems the rows are general, stem, upper branch and lower sign (0 to 3);
    // without them the last two move up to rows 1 and 2. Counting them back from rows serves both
    // layouts.
    const int rows = hidden ? 4 : 3;
    const TTextGrid grid(Rect, 4, rows);
    Canvas.Stroke().Thickness = ScreenScale();
    for (int j = 0; j < 4; ++j) {
        // Mirrors the order: lesson 0 lands in column 3 and lesson 3 in column 0.
        const int x = 3 - j;
        DrawGridText(grid, Canvas, MpColor::Purple, TermAt(Term::SixzGods, s.Class4G[j]), x, 0, 1, 1, 0.9);
        // The remainder drops the hundreds that mark a void, so code 105 still shows stem 5 here,
        // whereas the transmissions show a symbol in its place.
        if (hidden)
            DrawGridText(grid, Canvas, MpColor::Red, TermAt(Term::Stem, s.Class4THide[j] % 100), x, 1, 1, 1, 0.9);
        DrawVoidBranch(Soft, grid, Canvas, MpColor::Blue, s.Class4T[j], x, rows - 2);
        // Under the first lesson stands the day stem, which is never void.
        if (j == 0)
            DrawGridText(grid, Canvas, RenColor::DarkGoldenrod, TermAt(Term::Stem, s.Class4D[0]), x, rows - 1, 1, 1,
                         0.9);
        else
            DrawVoidBranch(Soft, grid, Canvas, RenColor::DarkGoldenrod, s.Class4D[j], x, rows - 1);
    }
    DrawRenGridLines(grid, Canvas, 1, rows - 1, {1, 2, 3});
    DrawGridFrame(grid, Canvas);
}

namespace {

// The earth-king note in (7, 0, 1, 3): the entry time on the day a period
// begins, or, when asked, 土王用事 on the other days inside one.
void DrawSixzEarthKing(const TVojSixz &Engine, const TTextGrid &Grid, TCanvas &Canvas)
{
    const TVojDate &date = Engine.MySixz().SixzDate();
    const int mode = Engine.VojSixzOp().ShowTW;
    // A start day takes precedence in every nonzero mode. Mode 1 therefore leaves the other days
    // of a period blank, and only mode 2 reaches the second branch.
    if (mode != 0 && date.TWnToday >= 0) {
        int hour = 0, minute = 0, second = 0;
        date.AccTWTime(date.TWnToday, hour, minute, second);
        // The fill has to come before the texts, since it covers the whole three-cell box they
        // stand in.
        Grid.FillRect(Canvas, 7, 0, 1, 3, RenColor::LightYellow, 0);
        DrawGridTextV(Grid, Canvas, RenColor::DarkGoldenrod, Translate(QStringLiteral("TWTime")), 7, 0, 1, 3, 0.9);
        DrawGridText(Grid, Canvas, MpColor::Red, QString::number(hour), 7, 1, 1, 0.5, 0.9);
        DrawGridText(Grid, Canvas, MpColor::Red, QString::number(minute), 7, 2, 1, 0.5, 0.9);
    } else if (mode == 2 && date.IsTW) {
        const QString space(QChar(0x3000));
        Grid.FillRect(Canvas, 7, 0, 1, 3, RenColor::LightYellow, 0);
        DrawGridTextV(Grid, Canvas, RenColor::DarkGoldenrod, space + TermAt(Term::MpSelMisc, 9) + space, 7, 0, 1, 3,
                      0.9);
    }
}

} // namespace

void DrawSixzBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojSixz &s = *Soft.VojSixz;
    const TTextGrid grid(Rect, 8, 15);
    DrawSixzEarthKing(s, grid, Canvas);
    DrawSixzTrans3(Soft, Canvas, grid.ToRect(2, 0, 4, 3));
    // The transmissions end at row 3 and the plate starts at row 7. Four lesson rows are squeezed
    // into 3.5 cells (3.3 to 6.8), while three rows keep full height (3.5 to 6.5), so both layouts
    // fit the gap.
    if (s.VojSixzOp().ShowClass4THide == 1)
        DrawSixzClass4(Soft, Canvas, grid.ToRect(2, 3.3, 4, 3.5));
    else
        DrawSixzClass4(Soft, Canvas, grid.ToRect(2, 3.5, 4, 3));
    if (s.VojSixzOp().ShowGod12DG == 1)
        DrawSixzPlate4(Soft, Canvas, grid.ToRect(0, 7, 8, 8));
    else
        DrawSixzPlate8(Soft, Canvas, grid.ToRect(0, 7, 8, 8));
}
