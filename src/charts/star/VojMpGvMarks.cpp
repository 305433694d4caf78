// The palace-stem transformation marks around and inside the ring of
// palaces, and the arrows from an added pillar to the stars it transforms.
#include "charts/star/VojMpGv.h"

#include "charts/bazi/VojMpShowBase.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

namespace {

// Colours of 化祿, 化權, 化科, 化忌.
constexpr TAlphaColor TransformColor[4] = {0xFF0000FF, 0xFF800080, 0xFF008000, 0xFFFF0000};
// Quadrant of the centre block next to each palace: 0 bottom-right,
// 1 bottom-left, 2 top-left, 3 top-right.
constexpr int Quadrant[12] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0};
// The text-box position that faces each palace.
constexpr TShowPosition Facing[12] = {
    TShowPosition::RightBottom, TShowPosition::Bottom,     TShowPosition::Bottom,      TShowPosition::LeftBottom,
    TShowPosition::LeftCenter,  TShowPosition::LeftCenter, TShowPosition::LeftTop,     TShowPosition::Top,
    TShowPosition::Top,         TShowPosition::RightTop,   TShowPosition::RightCenter, TShowPosition::RightCenter};
// Arrows (entries of the term list Arrow) pointing from a palace into the
// centre and out of the ring.
constexpr int InwardArrow[12] = {4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 4};
// Corner palaces 0, 3, 6 and 9 have an outward arrow of their own, while the two palaces between
// corners share one, as 1 and 2 do. The inward list follows the quadrants instead: its entries are
// Quadrant plus 4.
constexpr int OutwardArrow[12] = {6, 1, 1, 7, 2, 2, 4, 0, 0, 5, 3, 3};

// Marks that meet at one position share a line: the band outside the ring
// is one mark high.
void InitMarkBox(TTextBox &Box, const QRectF &R)
{
    Box.Create(R, TShowVH::Horz, 0, 0, false, 0.66);
    Box.PosShowVH[int(TShowPosition::LeftCenter)] = TShowVH::Vert;
    Box.PosShowVH[int(TShowPosition::RightCenter)] = TShowVH::Vert;
    // The box is left in update mode so that the caller can add its marks; EndUpdate has to follow
    // before ShowText.
    Box.BeginUpdate();
}

void DrawTransformArrow(TCanvas &Canvas, const QPointF &From, const QPointF &To, int Kind, double Unit)
{
    Canvas.Stroke().Color = TransformColor[Kind];
    Canvas.Stroke().Thickness = 3 * Unit;
    Canvas.Stroke().Dash = TStrokeDash::Solid;
    const TBrush fill{TransformColor[Kind], TBrushKind::Solid};
    DrawArrow(Canvas, From, To, 31.5 * Unit, 31.5 * Unit / 2, true, 0.5, &fill, Canvas.Stroke());
}

} // namespace

// Finds an arrow's end on the palace edge that borders the centre. Palaces 0 to 3 form the bottom
// row, 3 to 6 the left column, 6 to 9 the top row and 9 to 0 the right column, so palace 0 snaps
// to its left and top edges. Count moves the point by half of Spacing: with 31.5, counts 0, 1 and
// 2 give 0, 15.75 and 31.5.
QPointF TVojMpGv::GonEdgePoint(int Palace, int Count, double Spacing, bool Start) const
{
    const QRectF &r = ShowGonRect[Palace];
    const double f = Spacing * 0.5 * Count;
    double x = r.center().x() + f, y = r.center().y() + f;
    if (Palace == 0 || Palace >= 9)
        x = r.left();
    else if (Palace >= 3 && Palace <= 6)
        x = r.right();
    if (Palace <= 3)
        y = r.top();
    else if (Palace >= 6 && Palace <= 9)
        y = r.bottom();
    // Corner palaces have both coordinates snapped, which loses the shift. It is put back along
    // one side of the centre block, vertically for a start and horizontally for an end; otherwise
    // all arrows of a corner would meet in one point.
    if (Start) {
        if (Palace == 0 || Palace == 3)
            y -= f;
        else if (Palace == 6 || Palace == 9)
            y += f;
    } else {
        if (Palace == 3 || Palace == 6)
            x += f;
        else if (Palace == 0 || Palace == 9)
            x -= f;
    }
    return QPointF(x, y);
}

void TVojMpGv::DrawCenterC4(TCanvas &Canvas)
{
    const TVojFate &F = Fate();
    const TVojFateOp &O = *F.VojFateOp;
    const QRectF &c = ShowGonRect[12];
    const QPointF m = c.center();
    std::array<TTextBox, 4> boxes;
    InitMarkBox(boxes[0], QRectF(m, c.bottomRight()));
    InitMarkBox(boxes[1], QRectF(QPointF(c.left(), m.y()), QPointF(m.x(), c.bottom())));
    InitMarkBox(boxes[2], QRectF(c.topLeft(), m));
    InitMarkBox(boxes[3], QRectF(QPointF(m.x(), c.top()), QPointF(c.right(), m.y())));
    // Arrow ends already placed on each palace's edge. Starts and ends count alike, so the next
    // arrow there gets a new slot.
    std::array<int, 12> arrows{};
    const double d = 31.5 * EasyFontScale;
    for (int p = 0; p < 12; ++p)
        for (int l = 0; l < GvMpTypeCount; ++l) {
            if (!C4SectShow[l])
                continue;
            for (int k = 0; k < 4; ++k) {
                if (F.Change4Sect[l][1][p][k] < 0)
                    continue;
                // With ShowIn4Out at 1 the mark moves to the opposite palace, so 2 becomes 8. In
                // line mode this also turns the arrow round: it then runs from 8 to 2.
                const int w = O.ShowIn4Out == 1 ? (p + 6) % 12 : p;
                if (GvMpC4Type == TGvMpC4Type::SelfGonInLine) {
                    const int to = (w + 6) % 12;
                    DrawTransformArrow(Canvas, GonEdgePoint(w, arrows[w], d, true),
                                       GonEdgePoint(to, arrows[to], d, false), k, EasyFontScale);
                    ++arrows[w];
                    ++arrows[to];
                } else {
                    // Box and position follow w, but the arrow glyph follows p. When palace 0 is
                    // shown at 6, the mark lies in quadrant 2 with glyph 4, which is also the
                    // outward arrow of palace 6.
                    boxes[Quadrant[w]].AddText(O.Change4Symbol.mid(k, 1) + TermAt(Term::Arrow, InwardArrow[p]),
                                               Facing[w], 0, 0, false, false, 21 * EasyFontScale, O.C4SectColor[l]);
                }
            }
        }
    for (TTextBox &box : boxes) {
        box.EndUpdate();
        box.ShowText(Canvas, 1);
    }
}

// Corner palaces pass two of the tests and grow on two sides, as palace 3 does to the bottom and
// left; the others grow on one. The edges towards the centre stay where they are.
QRectF TVojMpGv::OuterRect(int Palace) const
{
    QRectF r = ShowGonRect[Palace];
    const QRectF &s = SrcShowRect;
    if (Palace <= 3)
        r.setBottom(s.bottom());
    if (Palace >= 6 && Palace <= 9)
        r.setTop(s.top());
    if (Palace >= 3 && Palace <= 6)
        r.setLeft(s.left());
    if (Palace == 0 || Palace >= 9)
        r.setRight(s.right());
    return r;
}

void TVojMpGv::DrawOuterC4(TCanvas &Canvas)
{
    const TVojFate &F = Fate();
    const TVojFateOp &O = *F.VojFateOp;
    std::array<TTextBox, 12> boxes;
    for (int p = 0; p < 12; ++p) {
        InitMarkBox(boxes[p], OuterRect(p));
        for (int l = 0; l < GvMpTypeCount; ++l) {
            if (!C4SectShow[l])
                continue;
            // The second index 0 selects the outward set, where DrawCenterC4 reads 1. A negative
            // entry means no mark.
            for (int k = 0; k < 4; ++k)
                if (F.Change4Sect[l][0][p][k] >= 0)
                    boxes[p].AddText(O.Change4Symbol.mid(k, 1) + TermAt(Term::Arrow, OutwardArrow[p]), Facing[p], 0, 0,
                                     false, false, 21 * EasyFontScale, O.C4SectColor[l]);
        }
        boxes[p].EndUpdate();
        boxes[p].ShowText(Canvas, 1);
    }
}

// The palace text boxes must already hold the current chart, because both ends of an arrow are
// found by tag in them.
void TVojMpGv::DrawAddGvArrows(TCanvas &Canvas)
{
    TVojFate &F = Fate();
    const auto find = [this](int Tag) {
        for (int p = 0; p < 12; ++p) {
            const TTextBase found = GonTextBox[p].FindTag(Tag);
            if (found.Tag != 0)
                return found;
        }
        return TTextBase();
    };
    for (int a = 0; a < 3; ++a) {
        if (!F.ShowAddGvC4[a])
            continue;
        F.AddGvSrc[a] = find(F.AddGvPP[a].Tag());
        // The tag repeats the formula in the palace painter's AddedTransformations, so the two
        // must change together: level 2 with transformation 3 gives 723.
        for (int k = 0; k < 4; ++k)
            F.AddGvDes[a][k] = find(700 + 10 * int(GvMpType) + k);
        if (F.AddGvSrc[a].Tag == 0)
            continue;
        // Set anew for each pillar, because DrawTransformArrow leaves the stroke solid, thicker
        // and in its own colour.
        Canvas.Stroke().Color = 0xFFFF0000;
        Canvas.Stroke().Thickness = 1;
        Canvas.Stroke().Dash = TStrokeDash::Dash;
        Canvas.DrawRect(F.AddGvSrc[a].Rect, 0, 0, 1);
        for (int k = 0; k < 4; ++k)
            if (F.AddGvDes[a][k].Tag != 0)
                DrawTransformArrow(Canvas, F.AddGvSrc[a].Rect.center(), F.AddGvDes[a][k].Rect.center(), k,
                                   EasyFontScale);
    }
}
