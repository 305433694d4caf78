/*
 * Paints the small tables around a six-line table, with settings from the cast's record and
 * hexagrams, branches and flags from the engine's results. The drawing routines lay a TTextGrid
 * over their rectangle and place text by column, row, width and height in cells, so a fraction
 * such as 5.5 lies between two rows. Fills come first, then text, then frame and lines, since
 * later drawing covers earlier. Elements and relations are numbered 0 to 4 and branches 0 to 11;
 * -1 stands for an unknown element.
 */
#include "charts/divin/VojMpShowDivinSide.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/divin/VojMpShowDivinBase.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/divin/VojDivin.h"
#include "engines/divin/VojDivinTables.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <array>

namespace {

// The relation (父母, 兄弟, 子孫, 妻財, 官鬼) of element Five to the palace element.
int RelationToPalace(int Five, int PalaceFive)
{
    // With both elements in 0..4 the difference is -4..4, and adding 6 keeps the remainder from
    // going negative. The palace's own element gives 6 % 5 = 1, the next element 2; element 0 in a
    // palace of element 4 gives 2 as well, since the cycle wraps.
    return (Five - PalaceFive + 6) % 5;
}

// A palace outside 0..7 gives -1, which DrawDivinFiveTable tests before it works out relations.
int PalaceFiveOf(int Palace)
{
    return Palace >= 0 && Palace < 8 ? DivinTable::PalaceFive[Palace] : -1;
}

// The mark of a hexagram kind: six harmony, six clash, wandering or
// returning soul, the first that holds; 卦 in black when none does.
void DrawHexagramMark(const TTextGrid &Grid, TCanvas &Canvas, const TCustomVojDivin &Divin, int Kind, double X,
                      double Y)
{
    QString mark;
    if (Divin.Divin6H[Kind])
        mark = CharOf(TermAt(Term::DivinMas, 6), 1);
    else if (Divin.Divin6S[Kind])
        mark = CharOf(TermAt(Term::DivinMas, 7), 1);
    else if (Divin.DivinOut[Kind])
        mark = CharOf(TermAt(Term::DivinMas, 8), 0);
    else if (Divin.DivinIn[Kind])
        mark = CharOf(TermAt(Term::DivinMas, 9), 0);
    if (mark.isEmpty())
        DrawGridText(Grid, Canvas, MpColor::Black, CharOf(TermAt(Term::MpDivinMisc, 0), 1), X, Y, 1, 1, 0.9);
    else
        Grid.DrawBlockText(Canvas, X, Y, 1, 1, mark, 0.9, DivinColor::RoyalBlue, DivinColor::White, 0.03);
}

// The name is cut to four characters because DrawDivinSummary sets it upright in four rows; a
// shorter name stays whole. The space is added after the cut, so it is never cut off.
QString HexagramName(int Hexagram)
{
    return TermAt(Term::Divin64, Hexagram).left(4) + Term::Space;
}

// Whether the use spirit falls on element Five of relation Relation.
bool IsUseSpirit(const TCustomVojDivin &Divin, int UseGod, int Five, int Relation)
{
    // Choices 5 and 6 are no relations: they name the element of the branch in entry 6 or 7, past
    // the six lines at 0..5, so the elements are compared. Relations end at 4, so these two
    // choices cannot be mistaken for one.
    if (UseGod == 5)
        return Five == GetBranchFive(Divin.DivinPP[0][6].DG());
    if (UseGod == 6)
        return Five == GetBranchFive(Divin.DivinPP[0][7].DG());
    return Relation == UseGod;
}

// The stages of the moving lines of one relation, each by its changed branch.
QString MovingStages(const TCustomVojDivin &Divin, int Relation, int Live12Mode)
{
    // Line values 2 and 3 are the moving ones. The element comes from the line's own branch (row
    // 0), the branch it is measured at from row 2. Stages are joined in line order without a
    // separator, and the text stays empty when no line of the relation moves.
    QString stages;
    for (int i = 0; i < 6; ++i)
        if (Divin.Bit[0][i] >= 2 && Divin.Intimate[0][i] == Relation)
            stages += TermAt(Term::CS1, GetLive12Stage(GetBranchFive(Divin.DivinPP[0][i].DG()), -1,
                                                       Divin.DivinPP[2][i].DG(), Live12Mode + 1));
    return stages;
}

// Only the term lookup is given the cycle length 12; the colour is taken from Branch as passed, so
// a caller that adds to a branch reduces it first, as DrawDivinGods does.
void DrawBranchV(const TVojSoft &Soft, const TTextGrid &Grid, TCanvas &Canvas, int Branch, double X, double Y)
{
    DrawGridTextV(Grid, Canvas, FiveColorOf(Soft, GetBranchFive(Branch)), TermCycled(Term::Bran, Branch, 12), X, Y, 1,
                  1, 0.9);
}

} // namespace

void DrawDivinDatePillars(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TVojDate &Date)
{
    const TTextGrid grid(Rect, 3, 3);
    Canvas.Fill().Color = DivinColor::Seashell;
    Canvas.FillRect(Rect, 0, 0, 1);
    for (int n = 0; n < 3; ++n) {
        // Label and pillar share the index n and the column c, so they move together. Without the
        // setting, year 0 goes to column 2 and day 2 to column 0.
        const int c = Soft.SysOp->ShowDivinFGOrder == 1 ? n : 2 - n;
        DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::DateLabel, n), c, 0, 1, 1, 0.9);
        // Bold covers the pillar only and is cleared before the next label. It is cleared rather
        // than restored, so the canvas comes back without it whatever the caller had set.
        Canvas.Font().Style |= TFontStyle::Bold;
        DrawGridTextV(grid, Canvas, MpColor::Black, StemBranchText(Date.P4[n].TG(), Date.P4[n].DG()), c, 1, 1, 2, 0.9);
        Canvas.Font().Style &= ~TFontStyles(TFontStyle::Bold);
    }
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
    for (int c : {1, 2})
        grid.DrawLine(Canvas, c, 0, c, grid.Y);
}

void DrawDivinSummary(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Divin)
{
    // The 13 rows are the date (0), then twice a caption, a mark and a four-row name: 1, 2, 3 to 6
    // and 7, 8, 9 to 12. The question takes column 2 from row 3 down.
    const TTextGrid grid(Rect, 3, 13);
    const TCustomMyDivin &record = DivinRecord(Soft, Divin);
    grid.FillRect(Canvas, 0, 0, 3, 1, DivinColor::Seashell, 0);
    grid.FillRect(Canvas, 0, 1, 2, 6, DivinColor::LightYellow, 0);
    // Entered pillars are tested first, so no date is shown for them even if the record holds one.
    if (record.UseFG) {
        DrawGridText(grid, Canvas, MpColor::TextGrey, Translate(QStringLiteral("InputFG4")), 0, 0, 3, 1, -0.9);
    } else if (const TVojDate *moment = TimeCastMomentApart(Soft, Divin)) {
        // The hexagram of a time cast made for another moment than the cast
        // date comes from that moment: it stands under the date, so that the
        // chart says what its lines were made of.
        DrawGridText(grid, Canvas, MpColor::Red, Soft.SysOp->ShowDateYMD1(record.DivinDate().DateTime(), false, false),
                     0, 0, 3, 0.55, -0.9);
        // The two heights, 0.55 and 0.45, fill exactly the one row above the line drawn at row 1.
        DrawGridText(grid, Canvas, MpColor::Blue, Soft.SysOp->ShowDateYMD1(moment->DateTime(), true, false), 0, 0.55, 3,
                     0.45, -0.9);
    } else {
        DrawGridText(grid, Canvas, MpColor::Red, Soft.SysOp->ShowDateYMD1(record.DivinDate().DateTime(), false, false),
                     0, 0, 3, 1, -0.9);
    }
    // Each triple is an entry of MpDivinMisc, a column and a row. Entry 2 heads the changed
    // hexagram, 0 the primary, 9 the palace head and 1 the mutual one; only the first character is
    // drawn.
    static constexpr std::array<std::array<int, 3>, 4> captions = {{{2, 0, 1}, {0, 1, 1}, {9, 0, 7}, {1, 1, 7}}};
    for (const auto &[entry, x, y] : captions)
        DrawGridTextV(grid, Canvas, MpColor::Black, CharOf(TermAt(Term::MpDivinMisc, entry), 0), x, y, 1, 1, 0.9);
    const QString subject = TermAt(Term::MpDivinMisc, 27);
    DrawGridTextV(grid, Canvas, MpColor::Black, CharOf(subject, 0), 2, 1, 1, 1, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Black, CharOf(subject, 1), 2, 2, 1, 1, 0.9);
    // The kind passed here is also the index into Div64 for the name below it: 2 changed, 1
    // primary, 4 mutual. Change both together, or a mark will stand over another hexagram's name.
    DrawHexagramMark(grid, Canvas, Divin, 2, 0, 2);
    DrawHexagramMark(grid, Canvas, Divin, 1, 1, 2);
    // The palace head shows the palace element in the place where the other three hexagrams have
    // their mark.
    grid.DrawBlockText(Canvas, 0, 8, 1, 1, TermAt(Term::Five, Divin.GonFive), 0.9, DivinColor::Sienna,
                       DivinColor::White, 0.03);
    DrawHexagramMark(grid, Canvas, Divin, 4, 1, 8);
    DrawGridTextV(grid, Canvas, MpColor::Red, HexagramName(Divin.Div64[2]), 0, 3, 1, 4, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Blue, HexagramName(Divin.Div64[1]), 1, 3, 1, 4, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Brown, HexagramName(Divin.FirstDivin[1]), 0, 9, 1, 4, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Purple, HexagramName(Divin.Div64[4]), 1, 9, 1, 4, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Purple, record.ItemText, 2, 3, 1, 10, 0.9);
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
    DrawGridRowLine(grid, Canvas, 3);
    // These lines stop at column 2, so they do not cut through the question; the upright ones
    // start at row 1 and leave the date undivided.
    for (double row : {7.0, 9.0})
        grid.DrawLine(Canvas, 0, row, 2, row);
    for (double column : {1.0, 2.0})
        grid.DrawLine(Canvas, column, 1, column, 13);
}

void DrawDivinFiveTable(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Divin)
{
    const TTextGrid grid(Rect, 7, 6);
    const TCustomMyDivin &record = DivinRecord(Soft, Divin);
    const int live12 = DivinOptions(Soft, Divin).Live12Mode;
    const TVojDate &date = record.DivinDate();
    const int mb = date.P4[1].DG(), db = date.P4[2].DG(), palace = PalaceFiveOf(Divin.Gon[0]);
    DrawGridText(grid, Canvas, MpColor::Purple, TermAt(Term::Bran, mb) + TermAt(Term::DateLabel, 1), 0, 0, 2, 1, 0.9);
    DrawGridText(grid, Canvas, MpColor::Black, CharOf(TermAt(Term::MpDivinMisc, 17), 1), 2, 0, 1, 1, 0.9);
    DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::SUS, 5), 3, 0, 1, 1, 0.9);
    DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::DateLabel, 2), 4, 0, 1, 1, 0.9);
    DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::MpDivinMisc, 18), 5, 0, 2, 1, 0.9);
    const int monthFive = GetBranchFive(mb);
    // If the month's element or the palace is unknown, the rows stay empty and only headings and
    // grid are drawn. Without the test, a month element of -1 would make the first row's element
    // (0 - 1) % 5 = -1.
    for (int y = 1; y <= 5 && monthFive >= 0 && palace >= 0; ++y) {
        // Counting starts at the month's element: for 3 the rows are 3, 4, 0, 1, 2. In a palace of
        // element 0 their relations are 4, 0, 1, 2, 3, so each relation appears once.
        const int e = (y - 1 + monthFive) % 5, r = RelationToPalace(e, palace);
        DrawGridText(grid, Canvas, FiveColorOf(Soft, e), TermAt(Term::Five, e), 0, y, 1, 1, 0.9);
        // The distance from the month's element is itself the index of the strength, so the row
        // number is enough.
        DrawGridText(grid, Canvas, MpColor::Purple, TermAt(Term::Won, y - 1), 1, y, 1, 1, 0.9);
        DrawGridText(grid, Canvas, MpColor::Brown, TermAt(Term::Intimate1, r), 2, y, 1, 1, 0.9);
        // At most one row gets the mark, since no element or relation occurs in two rows.
        if (IsUseSpirit(Divin, record.UseGod, e, r))
            DrawGridText(grid, Canvas, DivinColor::DarkOrange, TermAt(Term::Intimate1, 7), 3, y, 1, 1, 0.9);
        DrawGridText(grid, Canvas, MpColor::Green, TermAt(Term::CS1, GetLive12Stage(e, -1, db, live12 + 1)), 4, y, 1, 1,
                     0.9);
        // Moving lines are picked by relation, so each line's stage lands in the row of its
        // relation, beside the element's own stage by the day.
        DrawGridText(grid, Canvas, MpColor::Purple, MovingStages(Divin, r, live12), 5, y, 2, 1, 0.9);
    }
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
    DrawSilverLines(grid, Canvas, {2, 3, 4, 5}, {2, 3, 4, 5});
}

void DrawDivinGods(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Divin)
{
    const TTextGrid grid(Rect, 6, 7);
    // Per column: the upper label and its branch, the lower label.
    struct TColumn
    {
        int UpperLabel, UpperBranch, LowerLabel;
    };
    // The God entries are not in column order, so label and branch are paired here by hand; a
    // moved column needs its entry in the lower list moved too.
    const std::array<TColumn, 6> columns = {{{3, Divin.God[0], 10},
                                             {4, Divin.God[1], 11},
                                             {5, Divin.God[5], 12},
                                             {6, Divin.God[4], 13},
                                             {7, Divin.God[3], 14},
                                             {8, Divin.Body, 15}}};
    // The branches under the lower labels: pairs for the void and the nobles.
    const std::array<int, 6> lower = {-1, Divin.God[9], Divin.God[8], Divin.God[11], Divin.God[10], -1};
    // Rows 0 and 1 hold the upper label, 2 its branch, 3 and 4 the lower label, 5 and 6 what
    // stands under that.
    for (int c = 0; c < 6; ++c) {
        DrawGridTextV(grid, Canvas, MpColor::Black, TermAt(Term::MpDivinMisc, columns[c].UpperLabel), c, 0, 1, 2, 0.9);
        DrawBranchV(Soft, grid, Canvas, columns[c].UpperBranch, c, 2);
        DrawGridTextV(grid, Canvas, MpColor::Black, TermAt(Term::MpDivinMisc, columns[c].LowerLabel), c, 3, 1, 2, 0.9);
        // A single branch is centred in the two rows at 5.5. The -1 in columns 0 and 5 leaves room
        // for the pairs drawn after the loop.
        if (lower[c] >= 0)
            DrawBranchV(Soft, grid, Canvas, lower[c], c, 5.5);
    }
    DrawBranchV(Soft, grid, Canvas, Divin.God[2], 0, 5);
    // Only the first void branch is stored; the second is the one after it. 10 gives 10 and 11,
    // and the remainder would turn 11 + 1 into 0.
    DrawBranchV(Soft, grid, Canvas, (Divin.God[2] + 1) % 12, 0, 6);
    DrawBranchV(Soft, grid, Canvas, Divin.God[6], 5, 5);
    DrawBranchV(Soft, grid, Canvas, Divin.God[7], 5, 6);
    DrawGridFrame(grid, Canvas);
    for (int c = 1; c < 6; ++c)
        grid.DrawLine(Canvas, c, 0, c, grid.Y);
    DrawGridRowLine(grid, Canvas, 3);
}

void DrawSeasonFiveTable(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TTextGrid grid(Rect, 6, 6);
    // The headings run 1, 2, 3, 0, so the first Season entry comes last, above the column whose
    // step is 4.
    for (int c = 0; c < 4; ++c)
        DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::Season, (c + 1) % 4), c, 0, 1, 1, 0.9);
    DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::MpDivinMisc, 16), 4, 0, 2, 1, 0.9);
    // Row s + 1 is the state Won[s] (旺 相 死 囚 休): in each season, the
    // element in that state, counted on from the season's own element.
    static constexpr std::array<int, 5> steps = {0, 1, 3, 4, 2};
    for (int s = 0; s < 5; ++s)
        for (int c = 0; c < 5; ++c) {
            // The row's state is added to the season's own element: state 2 in column 2, whose
            // step is 3, gives (2 + 3) % 5 = 0. The fifth column, for the earth months, is two
            // cells wide like its heading.
            const int e = (s + steps[c]) % 5;
            DrawGridText(grid, Canvas, FiveColorOf(Soft, e), TermAt(Term::Five, e), c, s + 1, c == 4 ? 2 : 1, 1, 0.9);
        }
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
    DrawSilverLines(grid, Canvas, {1, 2, 3, 4}, {2, 3, 4, 5});
}
