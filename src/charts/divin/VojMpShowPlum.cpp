/*
 * Paints the blocks of a plum-blossom cast from hexagram numbers and engine results. A hexagram
 * number is split through the engine's tables into two trigrams, whose names, elements and figures
 * are drawn; the trigram table instead reads trigrams, elements and grades the engine has already
 * worked out. Figures take the canvas fill colour, so it is set before they are drawn.
 */
#include "charts/divin/VojMpShowPlum.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/divin/VojMpShowDivinBase.h"
#include "core/soft/VojSoft.h"
#include "engines/divin/VojDivin.h"
#include "engines/divin/VojDivinTables.h"
#include "foundation/lang/TermTable.h"

namespace {

// Takes two rows of column 0, the name at Row and the element below. A number outside 0..7 never
// reaches the element table; -1 is looked up as the element instead.
void DrawTrigramNames(const TTextGrid &Grid, TCanvas &Canvas, int Divin8, double Row)
{
    const int five = Divin8 >= 0 && Divin8 < 8 ? DivinTable::Divin8Five[Divin8] : -1;
    DrawGridText(Grid, Canvas, MpColor::Green, TermAt(Term::Divin8, Divin8), 0, Row, 1, 1, 0.9);
    DrawGridText(Grid, Canvas, MpColor::Brown, TermAt(Term::Five, five), 0, Row + 1, 1, 1, 0.9);
}

// Entry picks only the label, while Hexagram picks both texts, so the two arguments must be
// matched by the caller.
QString HexagramText(int Entry, int Hexagram)
{
    return TermAt(Term::MpDivinMisc, Entry) + QStringLiteral(": ") + TermAt(Term::Divin64Doc1, Hexagram) +
           QStringLiteral(".") + TermAt(Term::Divin64Doc2, Hexagram);
}

// A judgement: the character of the symbol string at the grade, nothing
// past the string's end.
void DrawJudgement(const TTextGrid &Grid, TCanvas &Canvas, const QString &Symbols, int Grade, double X)
{
    // The grade is the position in the string and also decides the colour: 0 is blue, any other
    // red. Row 4 is the last row of the grid in DrawPlumTrigrams.
    const QString symbol = CharOf(Symbols, Grade);
    DrawGridText(Grid, Canvas, Grade != 0 ? MpColor::Red : MpColor::Blue, symbol, X, 4, 1, 1, 0.9);
}

} // namespace

void DrawPlumHexagram(TCanvas &Canvas, const QRectF &Rect, int Hexagram, const QString &Caption, TAlphaColor Color)
{
    const TTextGrid grid(Rect, 4, 6);
    DrawGridText(grid, Canvas, MpColor::Black, Caption, 0, 0, 4, 1, 0.9);
    if (Hexagram >= 0 && Hexagram < int(DivinTable::Hexagrams.size())) {
        // The hexagram table names its trigrams by palace number, while terms, elements and
        // figures go by another order. Without this conversion a wrong trigram could be drawn.
        const int u = DivinTable::PalaceToDivin8[DivinTable::Hexagrams[Hexagram].Upper];
        const int l = DivinTable::PalaceToDivin8[DivinTable::Hexagrams[Hexagram].Lower];
        DrawTrigramNames(grid, Canvas, u, 1);
        DrawTrigramNames(grid, Canvas, l, 3);
        Canvas.Fill().Color = Color;
        grid.DrawDivin8Symbol(Canvas, 1, 1, 3, 2, u, 0.9);
        grid.DrawDivin8Symbol(Canvas, 1, 3, 3, 2, l, 0.9);
        DrawGridText(grid, Canvas, Color, TermAt(Term::Divin64, Hexagram), 0, 5, 4, 1, 0.9);
    }
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
    Canvas.Stroke().Color = DivinColor::Silver;
    // The upright line runs from row 1 to 5 only, leaving the caption and the hexagram's name
    // undivided.
    grid.DrawLine(Canvas, 1, 1, 1, 5);
    for (double row : {1.0, 3.0, 5.0})
        DrawGridRowLine(grid, Canvas, row);
}

void DrawPlumTexts(TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Plum)
{
    const TTextGrid grid(Rect, 1, 3);
    // Label entries 0, 1, 2 go with Div64 entries 1, 4, 2: the two numberings differ, so neither
    // can be derived from the other.
    DrawGridText(grid, Canvas, MpColor::Blue, HexagramText(0, Plum.Div64[1]), 0, 0, 1, 1, -0.96);
    DrawGridText(grid, Canvas, MpColor::Brown, HexagramText(1, Plum.Div64[4]), 0, 1, 1, 1, -0.96);
    DrawGridText(grid, Canvas, MpColor::Purple, HexagramText(2, Plum.Div64[2]), 0, 2, 1, 1, -0.96);
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
    DrawSilverLines(grid, Canvas, {1}, {1, 2, 3});
}

void DrawPlumTrigrams(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Divin)
{
    const TTextGrid grid(Rect, 5, 5);
    // The static_cast below checks nothing at run time, so the engine's kind must be established
    // first.
    if (IsPlumEngine(Divin)) {
        const TVojPlumOp &op = static_cast<const TVojPlum &>(Divin).VojPlumOp();
        const auto &symbolSets = Soft.VojPlum->VojPlumOp().GoodBadSymbol;
        // The mode comes from the engine being drawn, the symbol sets from the program's plum
        // engine. A mode outside the sets leaves the judgement cells blank.
        const QString symbols = op.PlumGoodBadMode >= 0 && op.PlumGoodBadMode < int(symbolSets.size())
                                    ? symbolSets[op.PlumGoodBadMode]
                                    : QString();
        for (int c = 0; c < 5; ++c) {
            const int x = 4 - c;
            // With the swap on, c = 2 reads entry 3 and c = 3 reads entry 2, while x keeps its
            // place. Everything in the column is read through r, so label, trigram, element and
            // judgement change places together.
            const int r = op.ShowFKSwap == 1 && (c == 2 || c == 3) ? 5 - c : c;
            const int five = Divin.PlumFive[r];
            DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::MpPlumMisc, r), x, 0, 1, 1, 0.9);
            DrawGridText(grid, Canvas, MpColor::Blue, TermAt(Term::Divin8, Divin.Plum[r]), x, 1, 1, 1, 0.9);
            Canvas.Fill().Color = MpColor::Black;
            grid.DrawDivin8Symbol(Canvas, x, 2, 1, 1, Divin.Plum[r], 0.9);
            DrawGridText(grid, Canvas, op.ShowFiveColor == 1 ? FiveColorOf(Soft, five) : MpColor::Brown,
                         TermAt(Term::Five, five), x, 3, 1, 1, 0.9);
            // Entry 0 is the body, which has no judgement.
            if (r > 0)
                DrawJudgement(grid, Canvas, symbols, Divin.PlumGoodbad[r], x);
        }
    }
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
    DrawSilverLines(grid, Canvas, {1, 2, 3, 4}, {1, 2, 3, 4});
}
