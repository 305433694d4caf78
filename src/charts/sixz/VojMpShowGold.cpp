/*
 * Draws the three blocks of the gold-formula chart from the engine's finished cast: the four
 * positions, the spirits table and the side column. Each routine lays its own text grid over the
 * rectangle it is given and changes nothing in the engine. Board and spirits table both place
 * position k through GoldRow, so their rows line up when they stand side by side. Grid lines and
 * frame come after the texts.
 */
#include "charts/sixz/VojMpShowGold.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/sixz/VojMpShowRen.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <algorithm>
#include <array>

// An index that is not in the list, negative ones included, counts as not bad: 4 gives true, 5
// gives false. The array length is written out and has to be raised when an entry is added.
bool GoldSpiritIsBad(int Index)
{
    static constexpr std::array<int, 21> bad = {0,  1,  2,  3,  4,  7,  8,  15, 20, 21, 22,
                                                23, 25, 26, 27, 28, 29, 30, 31, 32, 33};
    return std::find(bad.begin(), bad.end(), Index) != bad.end();
}

namespace {

// One text of the board: upright in one cell in portrait, horizontal over
// Width cells in landscape.
struct TGoldBoardCells
{
    // Grid and canvas are held by reference, so an object of this type must not outlive them.
    const TTextGrid &Grid;
    TCanvas &Canvas;
    bool Portrait;

    // Width matters only for horizontal text; upright text takes a single cell.
    void Put(TAlphaColor Color, const QString &Text, double Column, int Row, double Width) const
    {
        if (Portrait)
            DrawGridTextV(Grid, Canvas, Color, Text, Column, Row, 1, 1, 0.9);
        else
            DrawGridText(Grid, Canvas, Color, Text, Column, Row, Width, 1, 0.9);
    }
};

// Row of position k: the human element (3) on top.
int GoldRow(int k)
{
    // Position 0 lands in row 3 and position 3 in row 0. A k outside 0..3 would give a row off the
    // four-row grid.
    return 3 - k;
}

QString PillarText(const TPillar &P)
{
    return StemBranchText(P.TG(), P.DG());
}

} // namespace

void DrawGoldBoard(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojGold &g = *Soft.VojGold;
    // The shape of Rect decides, not that of the control. Leaving margins aside, a control of 1800
    // x 880 gives the board 6 of 18 columns and 17.5 of 22 rows, 600 x 700, so its texts stand
    // upright. One of 900 x 1320 gives 700 x 525 and horizontal texts.
    const bool portrait = Rect.height() > Rect.width();
    const TTextGrid grid(Rect, portrait ? 6 : 9, 4);
    const TGoldBoardCells cells{grid, Canvas, portrait};
    // Columns of the values, the spirit names and the use mark; the width
    // of a text block in landscape.
    const double value = portrait ? 1 : 2, name = portrait ? 2 : 4, c = portrait ? 3 : 6;
    const double wide = portrait ? 1 : 2;

    for (int k = 0; k < 4; ++k)
        cells.Put(MpColor::Black, TermAt(Term::Gold4, k), 0, GoldRow(k), wide);
    // The top position shows only a stem and the bottom one only a branch; the two between show
    // whole pillars.
    cells.Put(MpColor::Brown, TermAt(Term::Stem, g.GoldP4[3].TG()), value, GoldRow(3), wide);
    cells.Put(MpColor::Brown, PillarText(g.GoldP4[2]), value, GoldRow(2), wide);
    cells.Put(MpColor::Brown, PillarText(g.GoldP4[1]), value, GoldRow(1), wide);
    cells.Put(MpColor::Purple, TermAt(Term::Bran, g.GoldP4[0].DG()), value, GoldRow(0), wide);
    // Only the two middle positions have a name. The upper one comes from GuiGod, the lower one
    // from the branch of its own pillar.
    cells.Put(MpColor::Blue, TermAt(Term::SixzGod, g.GuiGod), name, GoldRow(2), wide);
    cells.Put(MpColor::Blue, TermAt(Term::GoldGod, g.GoldP4[1].DG()), name, GoldRow(1), wide);

    // Any other UseMas draws no mark; 4, for instance, would land in row -1.
    if (g.UseMas >= 0 && g.UseMas < 4)
        cells.Put(MpColor::Red, TermAt(Term::SUS, 0), c, GoldRow(g.UseMas), 1);
    for (int k = 0; k < 4; ++k) {
        const int five = g.GoldFive[k];
        cells.Put(RenColor::DarkGreen, TermAt(Term::Five, five), c + 1, GoldRow(k), 1);
        // The check keeps FiveWon from being read outside 0..4; -1 is looked up as the state
        // instead.
        const int won = five >= 0 && five < 5 ? g.FiveWon[five] : -1;
        cells.Put(MpColor::Purple, TermAt(Term::Won, won), c + 2, GoldRow(k), 1);
    }

    // The listed columns are where the text blocks start, so they must follow value, name and c
    // above.
    if (portrait)
        DrawRenGridLines(grid, Canvas, 1, 3, {1, 2, 3, 4, 5});
    else
        DrawRenGridLines(grid, Canvas, 1, 3, {2, 4, 6, 7, 8});
    DrawGridFrame(grid, Canvas);
}

void DrawGoldSpirits(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, bool WithLabels)
{
    const TVojGold &g = *Soft.VojGold;
    const TTextGrid grid(Rect, 10, 4);
    const int start = WithLabels ? 1 : 0;
    for (int k = 0; k < 4; ++k) {
        if (WithLabels)
            DrawGridTextV(grid, Canvas, MpColor::Black, TermAt(Term::Gold4, k), 0, GoldRow(k), 1, 1, 0.9);
        // Only what fits the row is drawn: a spirit past the last column
        // would land on the neighbouring block.
        const int shown = std::min<int>(int(g.GoldSS[k].size()), grid.X - start);
        // With the label column 10 - 1 = 9 spirits fit, without it 10. Later ones in the list are
        // dropped.
        for (int j = 0; j < shown; ++j) {
            const int s = g.GoldSS[k][j];
            DrawGridTextV(grid, Canvas, GoldSpiritIsBad(s) ? MpColor::Red : MpColor::Blue, TermAt(Term::GoldSS, s),
                          start + j, GoldRow(k), 1, 1, 0.9);
        }
    }
    if (WithLabels)
        DrawRenGridLines(grid, Canvas, 1, 3, {1});
    else
        DrawRenGridLines(grid, Canvas, 1, 3, {});
    DrawGridFrame(grid, Canvas);
}

// Fills a side column of 3 x 11 cells, mostly through the routines shared with the six-ren chart.
void DrawGoldInfo(const TVojSoft &Soft, bool BirHide, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojGold &g = *Soft.VojGold;
    const TMyGold &cast = g.MyGold();
    const TTextGrid grid(Rect, 3, 11);
    DrawRenCaptions(grid, Canvas, {{1, 0, 0}, {0, 1, 0}, {2, 2, 0}, {13, 0, 4}, {12, 1, 4}, {3, 2, 4}});
    DrawRenVoids(grid, Canvas, g, 2);
    DrawRenCastKind(grid, Canvas, cast, 2, 2);
    DrawRenYearData(Soft, g, cast, BirHide, grid, Canvas, 6);
    DrawRenColumnText(grid, Canvas, MpColor::Blue, RenMonthGenText(g.GoldMonthGenJH, g.GoldMonthGen), 2, 6);

    // The horizontal lines use the same rows 2, 4 and 6 that are passed to the calls above, so a
    // block that moves needs its line moved too.
    DrawRenLines(
        grid, Canvas,
        {QLineF(1, 0, 1, 11), QLineF(2, 0, 2, 11), QLineF(0, 2, 3, 2), QLineF(0, 4, 3, 4), QLineF(0, 6, 3, 6)});
    DrawGridFrame(grid, Canvas);
}
