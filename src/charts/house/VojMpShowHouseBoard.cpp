// The ring of the 24 mountains and the three boards of the house chart.
#include "charts/house/VojMpShowHouse.h"

#include "calendar/stems/VojFatePalaces.h"
#include "charts/bazi/VojMpShowBase.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <functional>

namespace {

// Where a ring slot lies: a third (0..2) of one of the four strips, cut in
// three parts (0..2), or a corner square.
enum class TStrip { Bottom, Left, Top, Right, Corner };
// Lays out and draws the house chart's outer ring and its three boards. The Slots table says where
// each ring place lies, SlotRect turns an entry into a rectangle, and GetHouseSeat24Rects assigns
// the places to mountains. The boards share DrawBoard, which walks nine fixed cells and asks
// HouseBoardDirection which palace belongs in each, leaving the contents to a callback. Ring and
// boards take their turn from the same seat and the same ShowFollowSeat option, so a change to one
// must be made to the other or they no longer line up.
struct TSlot
{
    TStrip Strip;
    int Third, Part; // for a corner: 0 left or 1 right, 0 top or 1 bottom
};

// Slots 0..23 clockwise as seen on the board from the bottom middle, then
// the two mark places. Horizontal thirds and parts run from the left,
// vertical ones from the top.
constexpr TSlot Slots[26] = {
    {TStrip::Bottom, 1, 2}, {TStrip::Bottom, 1, 1}, {TStrip::Bottom, 1, 0}, {TStrip::Bottom, 0, 1},
    {TStrip::Corner, 0, 1}, {TStrip::Left, 2, 1},   {TStrip::Left, 1, 2},   {TStrip::Left, 1, 1},
    {TStrip::Left, 1, 0},   {TStrip::Left, 0, 1},   {TStrip::Corner, 0, 0}, {TStrip::Top, 0, 1},
    {TStrip::Top, 1, 0},    {TStrip::Top, 1, 1},    {TStrip::Top, 1, 2},    {TStrip::Top, 2, 1},
    {TStrip::Corner, 1, 0}, {TStrip::Right, 0, 1},  {TStrip::Right, 1, 0},  {TStrip::Right, 1, 1},
    {TStrip::Right, 1, 2},  {TStrip::Right, 2, 1},  {TStrip::Corner, 1, 1}, {TStrip::Bottom, 2, 1},
    {TStrip::Left, 2, 0},   {TStrip::Right, 2, 0},
};

// X is the ring's width and must be less than half of R's sides, or the thirds turn negative. With
// R 360 by 360 at the origin and X = 30, a third is 100 wide, so slot 0 (bottom, third 1, part 2)
// starts at x = 30 + 100 + 66.7 = 196.7 and y = 330, and measures 33.3 by 30.
QRectF SlotRect(const QRectF &R, double X, const TSlot &S)
{
    const double cw = (R.width() - 2 * X) / 3, ch = (R.height() - 2 * X) / 3;
    const double h0 = R.left() + X + S.Third * cw + S.Part * cw / 3;
    const double v0 = R.top() + X + S.Third * ch + S.Part * ch / 3;
    switch (S.Strip) {
    case TStrip::Bottom: return QRectF(h0, R.bottom() - X, cw / 3, X);
    case TStrip::Top: return QRectF(h0, R.top(), cw / 3, X);
    case TStrip::Left: return QRectF(R.left(), v0, X, ch / 3);
    case TStrip::Right: return QRectF(R.right() - X, v0, X, ch / 3);
    // A corner leaves the switch for the last return, where Third and Part are left/right and
    // top/bottom flags and not offsets.
    case TStrip::Corner: break;
    }
    return QRectF(S.Third ? R.right() - X : R.left(), S.Part ? R.bottom() - X : R.top(), X, X);
}

constexpr TAlphaColor DarkGreen = 0xFF006400, DarkBlue = 0xFF00008B, DarkGrey = 0xFFA9A9A9, Yellow = 0xFFFFFF00,
                      LightGrey = 0xFFEBEBEB, LightYellow = 0xFFFFFFE0;

void FillBack(TCanvas &Canvas, const QRectF &Rect, TAlphaColor BackColor)
{
    if (BackColor == 0)
        return;
    // The fill colour stays set on the canvas afterwards.
    Canvas.Fill().Color = BackColor;
    Canvas.FillRect(Rect, 0, 0, 1);
}

using TDrawPalace = std::function<void(const QRectF &Cell, int Dir)>;

// The board grid with every palace in its turned cell, then the outline and
// the inner lines over them.
void DrawBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, TAlphaColor BackColor,
               const TDrawPalace &DrawPalace)
{
    const TTextGrid grid(Rect, 3, 3);
    // The background goes first, since it covers the whole board and would hide palaces drawn
    // before it.
    FillBack(Canvas, Rect, BackColor);
    for (int r = 0; r <= 8; ++r) {
        // The cell depends on r alone, while the direction may be turned with the seat; this
        // pairing is what rotates the board.
        const THouseCell cell = HouseBoardCell(r);
        DrawPalace(grid.ToRect(cell.Column, cell.Row, 1, 1), HouseBoardDirection(Soft, r));
    }
    DrawGridFrame(grid, Canvas);
    // Set after the frame, so this width applies to the inner lines, and it stays on the canvas
    // for later strokes.
    Canvas.Stroke().Thickness = 2 * ScreenScale();
    for (int k = 1; k <= 2; ++k) {
        grid.DrawLine(Canvas, k, 0, k, 3);
        grid.DrawLine(Canvas, 0, k, 3, k);
    }
}

} // namespace

THouseCell HouseBoardCell(int Position)
{
    // Any position outside 0 to 8 lands in the centre cell.
    static constexpr THouseCell cells[9] = {{1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 1}};
    return cells[Position >= 0 && Position <= 8 ? Position : 8];
}

int HouseBoardDirection(const TVojSoft &Soft, int Position)
{
    if (Position < 0 || Position >= 8)
        return 8;
    const TVojHouse &house = *Soft.VojHouse;
    // With a turn of 2 (east), position 0 at the bottom middle shows direction 2, and position 7
    // shows (7 + 2) % 8 = 1.
    return (Position + GetSeatMountain(house.Seat, house.VojHouseOp().ShowFollowSeat)) % 8;
}

void GetHouseSeat24Rects(const TVojSoft &Soft, const QRectF &Rect, THouseSeat24Rects &Rects, double RingWidth)
{
    const TVojHouse &house = *Soft.VojHouse;
    const int first = GetSeatMountainFirst(house.Seat, house.VojHouseOp().ShowFollowSeat);
    // The result is indexed by mountain, not by slot. With first = 6, slot 0 holds mountain 6 and
    // slot 18 wraps to mountain 0, so each of the 24 boxes is filled exactly once.
    for (int i = 0; i < 24; ++i)
        Rects[(i + first) % 24] = SlotRect(Rect, RingWidth, Slots[i]);
    Rects[24] = SlotRect(Rect, RingWidth, Slots[24]);
    Rects[25] = SlotRect(Rect, RingWidth, Slots[25]);
}

void DrawHouseSeat24Ring(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, TAlphaColor BackColor)
{
    const TVojHouse &house = *Soft.VojHouse;
    THouseSeat24Rects rects;
    GetHouseSeat24Rects(Soft, Rect, rects, 30 * ScreenScale());
    // This fills all of Rect, not just the ring, so a board inside the ring has to be drawn after
    // this call.
    FillBack(Canvas, Rect, BackColor);
    for (int m = 0; m < 24; ++m) {
        const TTextGrid grid(rects[m], 1, 1);
        const QString name = TermAt(Term::Seat24, m);
        // If seat and facing were the same mountain, the seat's green would win.
        if (m == house.Seat || m == house.Toward)
            grid.DrawBlockText(Canvas, 0, 0, 1, 1, name, 0.9, m == house.Seat ? DarkGreen : DarkBlue, Yellow, 0.03);
        else
            DrawGridText(grid, Canvas, DarkGrey, name, 0, 0, 1, 1, 0.9);
    }
    for (int k : {24, 25})
        DrawMarkImage(Soft, Canvas, TTextGrid(rects[k], 1, 1), 0, 0, 1, 1);
}

void DrawHouseBJBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, TAlphaColor BackColor)
{
    // The callback captures by reference, which works because DrawBoard runs it before returning.
    // A background of 0 is passed on as 0, so centre and boxes stay unfilled too.
    DrawBoard(Soft, Canvas, Rect, BackColor, [&](const QRectF &Cell, int Dir) {
        if (Dir == 8)
            DrawHouseBJCenter(Soft, Canvas, Cell, BackColor != 0 ? LightYellow : 0);
        else
            DrawHouseBJPalace(Soft, Canvas, Cell, Dir, BackColor != 0 ? LightGrey : 0);
    });
}

void DrawHouseSKBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, bool Full, TAlphaColor BackColor)
{
    // The palace function accepts direction 8 itself, so the centre needs no case of its own here.
    DrawBoard(Soft, Canvas, Rect, BackColor,
              [&](const QRectF &Cell, int Dir) { DrawHouseSKPalace(Soft, Canvas, Cell, Dir, Full); });
}

void DrawHouseGBBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, bool Full, TAlphaColor BackColor)
{
    DrawBoard(Soft, Canvas, Rect, BackColor,
              [&](const QRectF &Cell, int Dir) { DrawHouseGBPalace(Soft, Canvas, Cell, Dir, Full); });
}
