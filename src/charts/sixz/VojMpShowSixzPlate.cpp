// The heaven plate of the six-ren chart, on either board.
#include "charts/sixz/VojMpShowSixz.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/sixz/VojMpShowRen.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojChartDraw.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

namespace {

// The cells of earth branch k on the eight-by-eight board: its general,
// the heaven branch over it and that branch's hidden stem. The branches
// run 亥子丑寅 along the bottom from the right, 卯辰 up the left, 巳午未申
// along the top and 酉戌 down the right.
struct TPlate8Cells
{
    // Cell corners as column and row. The heaven branch lies nearest the middle, the general one
    // step further out and the hidden stem on the rim: entry 0 has them at rows 5, 6 and 7 of
    // column 5.
    QPointF God, Branch, Hide;
};
constexpr TPlate8Cells Plate8Cells[12] = {
    {{5, 6}, {5, 5}, {5, 7}}, {{4, 6}, {4, 5}, {4, 7}}, {{3, 6}, {3, 5}, {3, 7}}, {{2, 6}, {2, 5}, {2, 7}},
    {{1, 4}, {2, 4}, {0, 4}}, {{1, 3}, {2, 3}, {0, 3}}, {{2, 1}, {2, 2}, {2, 0}}, {{3, 1}, {3, 2}, {3, 0}},
    {{4, 1}, {4, 2}, {4, 0}}, {{5, 1}, {5, 2}, {5, 0}}, {{6, 3}, {5, 3}, {7, 3}}, {{6, 4}, {5, 4}, {7, 4}},
};

QString ClassText(const TVojSixz &Engine)
{
    return TermAt(Term::SixzClass, Engine.Trans3Class) + TermAt(Term::MpSixzMisc, 6);
}

} // namespace

void DrawSixzPlate8(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojSixz &s = *Soft.VojSixz;
    const TTextGrid grid(Rect, 8, 8);
    Canvas.Stroke().Thickness = ScreenScale();
    for (int k = 0; k < 12; ++k) {
        const TPlate8Cells &c = Plate8Cells[k];
        // The array index is the earth position, while the values read at that index say what
        // stands over it. The position itself is not written on this board; its place alone shows
        // it.
        DrawGridText(grid, Canvas, MpColor::Purple, TermAt(Term::SixzGods, s.GonG[k]), c.God.x(), c.God.y(), 1, 1, 0.9);
        const int branch = s.GonT[k];
        DrawGridText(grid, Canvas, MpColor::Blue, TermAt(Term::Bran, branch), c.Branch.x(), c.Branch.y(), 1, 1, 0.9);
        DrawSixzVoidMark(Soft, Canvas, grid.ToRect(c.Branch.x(), c.Branch.y(), 1, 1), branch);
        DrawGridText(grid, Canvas, RenColor::DarkGoldenrod, TermAt(Term::Stem, s.GonHide[k] % 100), c.Hide.x(),
                     c.Hide.y(), 1, 1, 0.9);
    }
    // Both boxes are centred on (4, 4), the middle of the board: 2 x 1 from (3, 3.5) for a wide
    // rectangle, 1 x 2 from (3.5, 3) otherwise.
    if (Rect.width() > Rect.height())
        DrawGridText(grid, Canvas, MpColor::Red, ClassText(s), 3, 3.5, 2, 1, -0.9);
    else
        DrawGridTextV(grid, Canvas, MpColor::Red, ClassText(s), 3.5, 3, 1, 2, 0.9);

    // The line at row 4 is drawn in two pieces, leaving columns 3 to 5 open for the class text.
    QList<QLineF> lines = {QLineF(1, 3, 7, 3), QLineF(1, 4, 3, 4), QLineF(5, 4, 7, 4), QLineF(1, 5, 7, 5)};
    for (int x = 2; x <= 6; ++x)
        lines << QLineF(x, 1, x, 3) << QLineF(x, 5, x, 7);
    // Column 4 is left out because its line between rows 3 and 5 would run through the class text.
    for (int x = 1; x <= 7; ++x)
        if (x != 4)
            lines << QLineF(x, 3, x, 5);
    for (int y : {1, 2, 6, 7})
        lines << QLineF(2, y, 6, y);
    DrawRenLines(grid, Canvas, lines);
    DrawGridFrame(grid, Canvas);
    // The silver lines changed the stroke, so grey and the heavier width are set only now. Drawn
    // last, the box lies over the silver lines and encloses the twelve heaven branches with the
    // class text.
    Canvas.Stroke().Color = RenColor::Grey;
    Canvas.Stroke().Thickness = 1.5 * ScreenScale();
    grid.DrawRect(Canvas, 2, 2, 4, 4);
}

void DrawSixzPlate4(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojSixz &s = *Soft.VojSixz;
    const QRectF inner = DrawGonFrame(Canvas, Rect, RenColor::Grey, RenColor::Silver, 1.5, 1, 0);
    TGonRects rects;
    GetGonRect(inner, rects, 0, 1);
    const double m = 0.75 * ScreenScale();
    // Each palace becomes a 2 x 2 grid, inset on all sides by m so that its texts keep off the
    // frame lines. Index 12 is the middle field, used for the class text.
    const auto palace = [&](int k) { return TTextGrid(rects[k].adjusted(m, m, -m, -m), 2, 2); };

    DrawGridText(palace(12), Canvas, MpColor::Red, ClassText(s), 0.3, 0.3, 1.4, 1.4, -0.9);
    Canvas.Stroke().Thickness = ScreenScale();
    for (int k = 0; k < 12; ++k) {
        const TTextGrid g = palace(k);
        // The cells are uneven on purpose of size: the left column is 1.1 wide and the right 0.9,
        // and the heaven branch gets the largest box, 1.1 x 1.1, below a general only 0.9 high.
        DrawGridText(g, Canvas, MpColor::Purple, TermAt(Term::SixzGods, s.GonG[k]), 0, 0, 1.1, 0.9, 0.9);
        DrawGridText(g, Canvas, RenColor::DarkGoldenrod, TermAt(Term::Stem, s.GonHide[k] % 100), 1.1, 0, 0.9, 0.9, 0.9);
        DrawGridText(g, Canvas, MpColor::Blue, TermAt(Term::Bran, s.GonT[k]), 0, 0.9, 1.1, 1.1, 0.9);
        DrawSixzVoidMark(Soft, Canvas, g.ToRect(0, 0.9, 1.1, 1.1), s.GonT[k]);
        // The earth branch is the palace index itself, fixed for each palace, unlike the heaven
        // branch read from GonT.
        DrawGridText(g, Canvas, RenColor::Grey, TermAt(Term::Bran, k), 1.1, 1.1, 0.9, 0.9, 0.9);
    }
}
