/*
 * Draws the six-line table on a 13 x 14 grid: two header rows, then two rows for each of the six
 * lines. DrawDivinMain gathers the engine, its options and the cast's branches in a TDivinTable,
 * paints the headers and band backgrounds, then the lines one by one, and the rules last. DrawLine
 * fills columns 0 to 6 for every line, while DrawBand adds the changed and hidden columns when the
 * view or the line calls for them. The first index of the engine's arrays picks the figure: 1
 * primary, 2 changed, 5 hidden. DrawDivinLine stands apart and draws a single line mark as
 * strokes.
 */
#include "charts/divin/VojMpShowDivinMain.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/divin/VojMpShowDivinBase.h"
#include "charts/divin/VojMpShowLineMarks.h"
#include "core/soft/VojSoft.h"
#include "engines/divin/VojDivin.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncMath.h"

#include <QPainterPath>
#include <algorithm>
#include <array>

namespace {

// Elements of the six animals (玄武 water, 白虎 metal, 螣蛇 and 勾陳 earth,
// 朱雀 fire, 青龍 wood).
constexpr std::array<int, 6> AnimalFive = {4, 3, 2, 2, 1, 0};

// What one table draws with: the grid, the engine, its options and the
// cast's void branch and day branch.
struct TDivinTable
{
    // Mostly references, so a table is good only during the draw call that makes it. The members
    // are filled by position in DrawDivinMain, so their order must match the list there.
    const TVojSoft &Soft;
    TCanvas &Canvas;
    const TTextGrid Grid;
    const TCustomVojDivin &Divin;
    const TVojHexagramOp &Op;
    const int FirstVoid;
    const int DayBranch;

    bool FiveColors() const { return Op.ShowFiveColor == 1; }
    // The element colour when elements are coloured, else Otherwise.
    TAlphaColor ElementOr(int Five, TAlphaColor Otherwise, bool Fade = false) const
    {
        // Fade touches only the element colour. Otherwise comes back as given, so a caller wanting
        // it pale passes a pale colour.
        if (!FiveColors())
            return Otherwise;
        const TAlphaColor c = FiveColorOf(Soft, Five);
        return Fade ? Faded(c) : c;
    }
    // A one- or two-character name in a column two rows high: the short
    // name across when Across, else the long name upright.
    void DrawName(const QStringList &Short, const QStringList &Long, int Index, bool Across, TAlphaColor Color,
                  double X, double Y) const
    {
        if (Across)
            DrawGridText(Grid, Canvas, Color, TermAt(Short, Index), X, Y, 1, 2, 0.9);
        else
            DrawGridTextV(Grid, Canvas, Color, TermAt(Long, Index), X, Y, 1, 2, 0.9);
    }
    void DrawRelation(int Kind, int Line, TAlphaColor Color, double X, double Y) const
    {
        DrawName(Term::Intimate1, Term::Intimate, Divin.Intimate[Kind][Line], Op.ShowIntimateMode == 1, Color, X, Y);
    }
    // The stem beside a branch (ShowTG 1) or the body mark (ShowTG 2).
    void DrawStemOrBody(const TPillar &P, TAlphaColor StemColor, double X, double Y) const
    {
        // The body mark appears only where the branch equals Divin.Body. With any other ShowTG the
        // cell stays empty.
        if (Op.ShowTG == 1)
            DrawGridText(Grid, Canvas, StemColor, TermAt(Term::Stem, P.TG()), X, Y, 1, 1, 0.9);
        else if (Op.ShowTG == 2 && P.DG() == Divin.Body)
            DrawGridText(Grid, Canvas, DivinColor::MediumPurple, TermAt(Term::MpDivinMisc, 26), X, Y, 1, 1, 0.9);
    }

    void DrawHeaders() const;
    void DrawLine(int Line, int AsmDivinShowType) const;
    void DrawFigure(int Kind, double Row) const;
    void DrawUnderBranch(int Line, int AsmDivinShowType, double Row) const;
    void DrawBand(int Kind, int Line, double Column, TAlphaColor Base, bool Fade) const;
    void DrawLines() const;
};

void TDivinTable::DrawHeaders() const
{
    // The band backgrounds go first, over all 14 rows, since they would cover any text drawn
    // before them.
    Grid.FillRect(Canvas, 5, 0, 2, 14, DivinColor::Azure, 0);
    Grid.FillRect(Canvas, 7, 0, 3, 14, DivinColor::LavenderBlush, 0);
    Grid.FillRect(Canvas, 10, 0, 3, 14, DivinColor::Honeydew, 0);
    // Each pair is a term index and a column. The halves centre a one-column title over two
    // columns: 5.5 sits in the middle of columns 5 and 6.
    static constexpr std::array<std::pair<int, double>, 8> headers = {
        {{19, 0}, {17, 1}, {20, 2}, {21, 5.5}, {2, 7.5}, {17, 9}, {22, 10.5}, {17, 12}}};
    for (const auto &[entry, column] : headers)
        DrawGridTextV(Grid, Canvas, MpColor::Black, TermAt(Term::MpDivinMisc, entry), column, 0, 1, 2, 0.9);
    const QImage &mark = Soft.ShowMark(false);
    // With no usable mark picture a term takes its place, centred at 3.5 over the same two
    // columns.
    if (mark.isNull() || mark.width() <= 0 || mark.height() <= 0)
        DrawGridTextV(Grid, Canvas, MpColor::Black, TermAt(Term::MpDivinMisc, 0), 3.5, 0, 1, 2, 0.9);
    else
        DrawMarkImage(Soft, Canvas, Grid, 3, 0, 2, 2);
}

void TDivinTable::DrawFigure(int Kind, double Row) const
{
    QRectF square = GetSquareRect(Grid.ToRect(3, Row, 2, 2), 0);
    // A tenth comes off each side: a square 50 wide keeps 40.
    const double inset = square.width() * 0.1;
    square.adjust(inset, inset, -inset, -inset);
    // Mode 1 draws the figure as strokes; any other mode uses a picture, and a missing picture
    // leaves the cell empty.
    if (Op.ShowBitMode == 1) {
        DrawDivinLine(Canvas, square, Kind);
        return;
    }
    const QImage &picture = LineMarkPicture(Kind);
    if (!picture.isNull())
        Canvas.DrawImage(picture, QRectF(picture.rect()), square, 1);
}

void TDivinTable::DrawUnderBranch(int Line, int AsmDivinShowType, double Row) const
{
    const int d = Divin.DivinPP[1][Line].DG(), five = GetBranchFive(d);
    // The view picks what stands in the lower cell of column 5: 0 the element, 1 its FiveWon
    // state, 2 its life stage at the day branch, 3 clashes and punishments with other lines.
    switch (AsmDivinShowType) {
    case 0:
        DrawGridText(Grid, Canvas, ElementOr(five, MpColor::Brown), TermAt(Term::Five, five), 5, Row, 1, 1, 0.9);
        break;
    case 1:
        // The test keeps a missing element (-1) from indexing FiveWon.
        DrawGridText(Grid, Canvas, MpColor::Purple, TermAt(Term::Won, five >= 0 ? Divin.FiveWon[five] : -1), 5, Row, 1,
                     1, 0.9);
        break;
    case 2:
        // The option counts from 0 and the function's mode from 1, hence the + 1.
        DrawGridText(Grid, Canvas, DivinColor::DarkOrange,
                     TermAt(Term::CS1, GetLive12Stage(five, -1, DayBranch, Op.Live12Mode + 1)), 5, Row, 1, 1, 0.9);
        break;
    case 3:
        // Every hit goes into the one cell, over the ones before it.
        for (int j = 0; j < 6; ++j) {
            if (j == Line)
                continue;
            const int other = Divin.DivinPP[1][j].DG();
            // Clash is tested first, so a pair that is both clash and punishment shows as a clash.
            const int entry = IsBranchClash(d, other) ? 23 : IsBranchPunish(d, other, true) ? 24 : -1;
            if (entry > 0)
                DrawGridText(Grid, Canvas, MpColor::Red, TermAt(Term::MpDivinMisc, entry), 5, Row, 1, 1, 0.9);
        }
        break;
    default: break;
    }
}

void TDivinTable::DrawLine(int Line, int AsmDivinShowType) const
{
    const double r = 2 * Line + 2;
    const int animal = Divin.Animail[Line];
    // The range test guards AnimalFive as well as the colour; an unknown animal is purple, as all
    // are when elements are not coloured.
    const TAlphaColor animalColor = FiveColors() && animal >= 0 && animal < 6 ? FiveColorOf(Soft, AnimalFive[animal])
                                                                              : MpColor::Purple;
    DrawName(Term::Animail1, Term::Animail, animal, Op.ShowAnimailMode == 1, animalColor, 0, r);
    DrawRelation(1, Line, MpColor::Brown, 1, r);
    // A line has at most one mark; should both indices name the same line, Sei wins.
    const int mark = Line == Divin.Sei[1] ? 5 : Line == Divin.Ing[1] ? 6 : -1;
    if (mark > 0)
        DrawGridText(Grid, Canvas, MpColor::Red, TermAt(Term::Intimate1, mark), 2, r, 1, 2, 0.9);
    DrawFigure(Divin.Bit[0][Line], r);
    const TPillar &p = Divin.DivinPP[1][Line];
    DrawGridText(Grid, Canvas, ElementOr(GetBranchFive(p.DG()), MpColor::DarkBlue), TermAt(Term::Bran, p.DG()), 5, r, 1,
                 1, 0.9);
    // The stem or body mark takes the upper cell of column 6 and the void box the lower one, so
    // both can show.
    DrawStemOrBody(p, ElementOr(GetStemFive(p.TG()), MpColor::Green), 6, r);
    DrawVoidBox(Grid, Canvas, p.DG(), FirstVoid, 6, r + 1);
    DrawUnderBranch(Line, AsmDivinShowType, r + 1);
}

// The changed hexagram (Kind 2, from column 7) or the hidden spirits (Kind
// 5, from column 10) of one line: branch and stem, the element or the
// change state under them, the void box and the relation column.
void TDivinTable::DrawBand(int Kind, int Line, double Column, TAlphaColor Base, bool Fade) const
{
    const double r = 2 * Line + 2;
    const TPillar &p = Divin.DivinPP[Kind][Line];
    const int five = GetBranchFive(p.DG());
    DrawRelation(Kind, Line, Base, Column + 2, r);
    // Base already comes paler for a line that is only shown on request, so just the element
    // colour is faded here. The stem falls back on the branch's colour when elements are not
    // coloured.
    const TAlphaColor branchColor = ElementOr(five, Base, Fade);
    DrawGridText(Grid, Canvas, branchColor, TermAt(Term::Bran, p.DG()), Column, r, 1, 1, 0.9);
    DrawStemOrBody(p, ElementOr(GetStemFive(p.TG()), branchColor, Fade), Column + 1, r);
    // Only the changed figure has change states. From 1 up the state replaces the element under
    // the branch; 0 leaves the element there.
    const int state = Kind == 2 ? Divin.ChgState[Line] : 0;
    if (state < 1) {
        const TAlphaColor c = ElementOr(five, MpColor::Brown);
        // Fading is done here and not inside ElementOr, so that the brown fallback turns pale too.
        DrawGridText(Grid, Canvas, Fade ? Faded(c) : c, TermAt(Term::Five, five), Column, r + 1, 1, 1, 0.9);
    } else {
        DrawGridTextV(Grid, Canvas, MpColor::Black, TermAt(Term::ChgState, state), Column, r + 1, 1, 1, 0.9);
    }
    DrawVoidBox(Grid, Canvas, p.DG(), FirstVoid, Column + 1, r + 1);
}

void TDivinTable::DrawLines() const
{
    DrawGridFrame(Grid, Canvas);
    DrawGridRowLine(Grid, Canvas, 2);
    // No line runs at 4, 6, 8 or 11, as those columns are the second half of a pair: the figure,
    // or a branch with its stem. Row 2 has its own line from the call above.
    DrawSilverLines(Grid, Canvas, {1, 2, 3, 5, 7, 9, 10, 12}, {4, 6, 8, 10, 12});
}

} // namespace

void DrawDivinMain(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Divin,
                   int AsmDivinShowType, int ChgDivinShowType, int FstDivinShowType)
{
    const TDivinTable table{Soft,
                            Canvas,
                            TTextGrid(Rect, 13, 14),
                            Divin,
                            DivinOptions(Soft, Divin),
                            Divin.God[2],
                            DivinRecord(Soft, Divin).DivinDate().P4[2].DG()};
    // Headers come before the lines because they fill the bands, and the rules come after
    // everything so that no text or fill hides them.
    table.DrawHeaders();
    for (int i = 0; i < 6; ++i) {
        table.DrawLine(i, AsmDivinShowType);
        // Bit values 2 and 3 are moving lines. View 0 shows the changed columns for these only;
        // view 1 shows them for all six, the still ones in light coral and faded.
        const bool moving = Divin.Bit[0][i] >= 2;
        if (ChgDivinShowType == 1 || (ChgDivinShowType == 0 && moving))
            table.DrawBand(2, i, 7, moving ? DivinColor::DarkRed : DivinColor::LightCoral, !moving);
        // The same scheme for the hidden columns: a FstPos above 0 shows in view 0 in full green,
        // the others only in view 1, paler.
        const bool hidden = Divin.FstPos[i] > 0;
        if (FstDivinShowType == 1 || (FstDivinShowType == 0 && hidden))
            table.DrawBand(5, i, 10, hidden ? MpColor::Green : DivinColor::MediumSeaGreen, !hidden);
    }
    table.DrawLines();
}

void DrawDivinLine(TCanvas &Canvas, const QRectF &Rect, int Kind)
{
    TStrokeBrush &stroke = Canvas.Stroke();
    stroke.Color = MpColor::Blue;
    stroke.Cap = TStrokeCap::Round;
    // The thickness follows the shorter side, so the mark keeps its look at any size. Ends are
    // pulled in by half of it to keep the round caps inside Rect: in an 80 x 80 square the stroke
    // is 10 thick and runs from 5 to 75.
    stroke.Thickness = std::min(Rect.width(), Rect.height()) / 8;
    const double w = stroke.Thickness, h = w / 2;
    const QPointF c = Rect.center();
    const double l = Rect.left() + h, r = Rect.right() - h, t = Rect.top() + h, b = Rect.bottom() - h;
    switch (Kind) {
    case 0:
        // Each half stops one thickness from the centre. In that square they end at 30 and begin
        // at 50, and with caps of 5 a gap of 10 stays open.
        Canvas.DrawLine(QPointF(l, c.y()), QPointF(c.x() - w, c.y()), 1);
        Canvas.DrawLine(QPointF(c.x() + w, c.y()), QPointF(r, c.y()), 1);
        break;
    case 1: Canvas.DrawLine(QPointF(l, c.y()), QPointF(r, c.y()), 1); break;
    case 2:
        // Kind 2 is a cross and kind 3 a ring, the two moving marks; a kind outside 0 to 3 draws
        // nothing.
        Canvas.DrawLine(QPointF(l, t), QPointF(r, b), 1);
        Canvas.DrawLine(QPointF(r, t), QPointF(l, b), 1);
        break;
    case 3: {
        QPainterPath ring;
        ring.addEllipse(QRectF(QPointF(l, t), QPointF(r, b)));
        Canvas.DrawPath(ring, 1);
        break;
    }
    default: break;
    }
}
