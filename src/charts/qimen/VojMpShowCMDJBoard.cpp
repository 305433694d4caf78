/*
 * Lays out and paints the whole board from the engine held by Soft. DrawCMDJBoard asks
 * CMDJShowsRing first: without a ring the palaces fill the rectangle, with one they move inwards
 * by the ring width and twelve boxes fill the strip left free. Palaces are drawn in two passes, by
 * palace number and then by direction, and both find their cell through CMDJPalaceCell, so the
 * layers stay aligned when the board is turned.
 */
#include "charts/qimen/VojMpShowCMDJBoard.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/qimen/VojMpShowCMDJBase.h"
#include "charts/qimen/VojMpShowCMDJPalace.h"
#include "core/soft/VojSoft.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextBox.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Indexed by palace number. The nine cells are all different, and palace 5 holds the middle one.
constexpr std::array<QPoint, 9> PalaceCells = {QPoint(1, 0), QPoint(1, 2), QPoint(2, 0), QPoint(0, 1), QPoint(0, 0),
                                               QPoint(1, 1), QPoint(2, 2), QPoint(2, 1), QPoint(0, 2)};

// One ring box: its text box and how large the texts are.
struct TRingBox
{
    TTextBox Box;
    double RingWidth;

    TRingBox(const QRectF &Rect, double RingWidth1, bool Vertical) : RingWidth(RingWidth1)
    {
        Box.Create(Rect, TShowVH::Horz, 1, 0, true, 0.66);
        if (Vertical)
            Box.PosShowVH[size_t(TShowPosition::Center)] = TShowVH::Vert;
        // The update opened here is closed in Draw, so texts must be added between construction
        // and that one call.
        Box.BeginUpdate();
    }
    void Add(const QString &Text, double Factor, TAlphaColor Color, TAlphaColor Background = 0)
    {
        Box.AddText(Text, TShowPosition::Center, 2, 0, false, false, Factor * RingWidth, Color, {}, Background);
    }
    void Draw(TCanvas &Canvas)
    {
        Box.EndUpdate();
        Box.ShowText(Canvas, 1);
    }
};

bool Marked(int Index, std::initializer_list<int> Marks)
{
    return std::find(Marks.begin(), Marks.end(), Index) != Marks.end();
}

// The spirits of the gold formula, the day officers of the hour and the
// six-ren spirits, the favourable ones on a moccasin ground.
void AddSpiritsAndOfficers(const TVojCMDJ &E, TRingBox &Box, int k)
{
    // Colour 0 has no alpha, so an unmarked text gets no visible ground.
    const auto ground = [](bool Marked1) { return Marked1 ? CMDJColor::Moccasin : TAlphaColor(0); };
    const int gold = E.GonT[k], officer = E.GonD4h[k], spirit = E.GonDsm[k];
    Box.Add(TermAt(Term::GoldGod, gold), 0.6, CMDJColor::Brown, ground(Marked(gold, {4, 8, 10})));
    Box.Add(TermAt(Term::CeDay, officer), 0.8, CMDJColor::Purple, ground(Marked(officer, {1, 4, 7, 10})));
    Box.Add(TermAt(Term::SixzGod, spirit), 0.6, CMDJColor::Green, ground(Marked(spirit, {3, 8, 10})));
}

void FillRingBox(const TVojCMDJ &E, TRingBox &Box, int k)
{
    // A life chart takes the ring for itself, whatever the ring options and the tap counter say.
    if (E.CMDJMpMode) {
        Box.Add(TermAt(Term::CMDJGon12, E.Gon12[size_t(k)]), 0.8, CMDJColor::Purple);
        return;
    }
    // A sum of 0 stays below 0 here: the ring is on but shows nothing.
    const int m = (E.VojCMDJOp().ShowSixzGod + E.SwitchSixzGod - 1) % 6;
    // The sum runs through six states: 1 gives 0, 3 gives 2, 6 gives 5, and 7 starts again at 0.
    // The plain % matters, because CMDJMod would turn the -1 of a zero sum into 5 and fill the
    // boxes.
    if (m == 0) {
        const QString text = TermAt(Term::Bran, E.GonT[k]) + TermAt(Term::SixzGods, E.GonG[k]) +
                             TermAt(Term::CeDay, E.GonCe[k]);
        Box.Add(text, 0.8, CMDJColor::Brown);
    } else if (m == 1) {
        AddSpiritsAndOfficers(E, Box, k);
    } else if (m >= 2) {
        // States 2 to 5 select rows 0 to 3 of GonCS, and the same row number picks the name put
        // before the stage.
        const int stage = E.GonCS[size_t(m - 2)][size_t(k)];
        const QString text = TermAt(Term::CMDJCST, m - 2) + u' ' + TermAt(Term::CS, stage);
        Box.Add(text, 0.8, stage == 9 ? CMDJColor::Grey : CMDJColor::Purple);
    }
}

} // namespace

QPoint CMDJPalaceCell(int Palace, int PosMode)
{
    const QPoint c = PalaceCells[size_t(CMDJMod(Palace, 9))];
    // Mirroring both coordinates is a half turn: (1, 0) becomes (1, 2), and the middle cell (1, 1)
    // stays where it is.
    return PosMode != 0 ? QPoint(2 - c.x(), 2 - c.y()) : c;
}

bool CMDJShowsRing(const TVojCMDJ &E)
{
    // The option gates the ring, not the tap counter, so taps cannot bring up a ring that the
    // option has switched off.
    return E.VojMpCMDJType == TVojMpCMDJType::Hour && (E.VojCMDJOp().ShowSixzGod > 0 || E.CMDJMpMode);
}

std::array<QRectF, 12> CMDJRingBoxes(const QRectF &Rect, double x)
{
    const double L = Rect.left(), T = Rect.top(), R = Rect.right(), B = Rect.bottom();
    // The corner squares stay empty. For a rectangle of 100 by 100 at the origin and x = 14, cw is
    // (100 - 28) / 3 = 24, so box 0 spans 62 to 86 across and 86 to 100 down.
    const double cw = (Rect.width() - 2 * x) / 3, ch = (Rect.height() - 2 * x) / 3;
    const auto box = [](double l, double t, double r, double b) { return QRectF(QPointF(l, t), QPointF(r, b)); };
    std::array<QRectF, 12> boxes;
    for (int i = 0; i < 3; ++i) {
        // Bottom strip right to left, left strip bottom to top, top strip
        // left to right, right strip top to bottom: 亥 at the lower right.
        boxes[size_t(i)] = box(L + x + (2 - i) * cw, B - x, L + x + (3 - i) * cw, B);
        boxes[size_t(3 + i)] = box(L, T + x + (2 - i) * ch, L + x, T + x + (3 - i) * ch);
        boxes[size_t(6 + i)] = box(L + x + i * cw, T, L + x + (i + 1) * cw, T + x);
        boxes[size_t(9 + i)] = box(R - x, T + x + i * ch, R, T + x + (i + 1) * ch);
    }
    return boxes;
}

void DrawCMDJBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, double RingWidth)
{
    if (!CMDJShowsRing(*Soft.VojCMDJ)) {
        DrawCMDJPalaces(Soft, Canvas, Rect);
        return;
    }
    // The palaces shrink by the same width that the ring boxes use; different widths would leave a
    // gap or an overlap.
    DrawCMDJPalaces(Soft, Canvas, Rect.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth));
    DrawCMDJOuterRing(Soft, Canvas, Rect, RingWidth);
    Canvas.Stroke().Color = CMDJColor::Grey;
    Canvas.Stroke().Thickness = ScreenScale();
    Canvas.DrawRect(Rect, 0, 0, 1);
}

void DrawCMDJPalaces(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TTextGrid grid(Rect, 3, 3);
    const int posMode = Soft.VojCMDJ->VojCMDJOp().PosMode;
    for (int p = 0; p < 9; ++p) {
        const QPoint c = CMDJPalaceCell(p, posMode);
        DrawCMDJPalace(Soft, Canvas, grid.ToRect(c.x(), c.y(), 1, 1), p);
    }
    // This second pass draws what is stored by direction over the finished palace cells. The
    // centre has no turn of its own here.
    for (int dir = 0; dir < 8; ++dir) {
        const QPoint c = CMDJPalaceCell(CMDJDirPalace(dir), posMode);
        DrawCMDJOuterPalace(Soft, Canvas, grid.ToRect(c.x(), c.y(), 1, 1), dir);
    }
    // The lines come last so that nothing drawn in a cell covers them.
    DrawGridFrame(grid, Canvas);
    for (int i = 1; i < 3; ++i) {
        grid.DrawLine(Canvas, i, 0, i, 3);
        grid.DrawLine(Canvas, 0, i, 3, i);
    }
}

void DrawCMDJOuterRing(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, double RingWidth)
{
    const TVojCMDJ &e = *Soft.VojCMDJ;
    const std::array<QRectF, 12> boxes = CMDJRingBoxes(Rect, RingWidth);
    for (int k = 0; k < 12; ++k) {
        // Boxes 3 to 5 and 9 to 11 stand in the left and right strips, where the text has to run
        // downwards.
        const bool side = (k >= 3 && k <= 5) || k >= 9;
        TRingBox box(boxes[size_t(k)], RingWidth, side);
        FillRingBox(e, box, k);
        box.Draw(Canvas);
    }
}
