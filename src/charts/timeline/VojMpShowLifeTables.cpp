#include "charts/timeline/VojMpShowLifeTables.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowColors.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/timeline/VojMpShowFlow.h"
#include "charts/timeline/VojMpShowGlyphs.h"
#include "charts/timeline/VojMpShowStrips.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

namespace {

constexpr TAlphaColor NowRow = 0xFFFFFACD, StripFill = 0xFFF0FFF0, DarkOrange = 0xFFFF8C00, DarkGreen = 0xFF006400;
constexpr int CaptionLuck = 9, CaptionBranchGods = 11, CaptionDot = 14, CaptionPalace = 30, CaptionTaisa = 31,
              CaptionExplain = 33, CaptionGuard = 47, CaptionFlowYear = 51, CaptionBranch = 58, CaptionPalaceName = 59;

QString Misc(int Index)
{
    return TermAt(Term::MpBgMisc, Index);
}

void Caption(const TTextGrid &Grid, TCanvas &Canvas, const QString &Text, double Y, double H, bool Vertical)
{
    Canvas.Fill().Color = MpColor::Black;
    if (Vertical)
        Grid.DrawTextV(Canvas, 12, Y, 1, H, Text, 0.9, 1);
    else
        Grid.DrawText(Canvas, 12, Y, 1, H, Text, 0.9, TTextAlign::Center, 1);
}

void Vertical(const TTextGrid &Grid, TCanvas &Canvas, TAlphaColor Color, const QString &Text, double X, double Y,
              double H)
{
    Canvas.Fill().Color = Color;
    Grid.DrawTextV(Canvas, X, Y, 1, H, Text, 0.9, 1);
}

// A branch glyph in Color with its void rings.
void BranchText(const TVojFate &Fate, const TTextGrid &Grid, TCanvas &Canvas, TAlphaColor Color, int Branch, double X,
                double Y, double H)
{
    Canvas.Fill().Color = Color;
    Grid.DrawText(Canvas, X, Y, 1, H, TermAt(Term::Bran, Branch), 0.9, TTextAlign::Center, 1);
    DrawSpaceDieMark(Fate, Canvas, Grid.ToRect(X, Y, 1, H), Branch);
}

// A stage caption padded to two characters.
QString StageCaption(const TVojFate &Fate, int Stem, int Branch)
{
    return (StageText(Fate, Stem, Branch) + QStringLiteral(" ")).left(2);
}

// Frame and the twelve column lines; then a line at each of Rows.
void TableLines(const TTextGrid &Grid, TCanvas &Canvas, std::initializer_list<int> Rows)
{
    DrawGridFrame(Grid, Canvas);
    Canvas.Stroke().Color = MpColor::LineGrey;
    for (int c = 1; c <= 12; ++c)
        Grid.DrawLine(Canvas, c, 0, c, Grid.Y);
    for (int row : Rows)
        DrawGridRowLine(Grid, Canvas, row);
}

} // namespace

int YearColumn(const TVojSoft &Soft, int S)
{
    return Soft.SysOp->ShowFlowOrder != 0 ? S : 11 - S;
}

int BranchOfColumn(int E)
{
    return (12 - E) % 12;
}

int TaisaIndexOf(const TVojFate &Fate, int B)
{
    const int year = Fate.MyData->FateDate().P4[0].DG();
    return Fate.VojFateOp->TaiSacMode == 0 ? GetTaisaIndex(year, B) : GetTaisaIndex(B, year);
}

void DrawYear60Table(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int StartAge)
{
    const TTextGrid grid(Rect, 13, 20);
    const TVojDate &date = Fate.MyData->FateDate();
    const int dayMaster = EffectiveDayMaster(Fate, date);
    const TGlyphPaint paint{grid, Canvas, Fate, dayMaster};
    const bool mainMode = Fate.VojFateOp->TaiSacMode == 0;
    for (int k = 0; k < 5; ++k) {
        grid.FillRect(Canvas, 0, 3 * k, 13, 1, NowRow, 0);
        Caption(grid, Canvas, TermAt(Term::Age, 1), 3 * k, 1, false);
        Caption(grid, Canvas, Misc(CaptionFlowYear), 3 * k + 1, 2, true);
    }
    Caption(grid, Canvas, Misc(CaptionPalace), 17, 1, false);
    Caption(grid, Canvas, Misc(CaptionLuck), 18, 2, true);
    for (int s = 0; s < 12; ++s) {
        const int c = YearColumn(Soft, s);
        for (int k = 0; k < 5; ++k) {
            const int age = 12 * k + s + StartAge;
            DrawGridText(grid, Canvas, AlternateAgeColor(c), LuckAgeText(age), c, 3 * k, 1, 1, -0.9);
            const int m = (date.P4[0].FG() + s + 12 * k) % 60;
            paint.Stem(m % 10, c, 3 * k + 1, 1, 1, 0.9);
            paint.Branch(m % 12, c, 3 * k + 2, 1, 1, 0.9);
        }
        const int palace = mainMode ? (date.MainPP.DG() - s + 12) % 12 : (s + date.MainPP.DG()) % 12;
        BranchText(Fate, grid, Canvas, DarkOrange, palace, c, 17, 1);
        Vertical(grid, Canvas, MpColor::Purple, StageCaption(Fate, dayMaster, (date.P4[0].DG() + s) % 12), c, 18, 2);
    }
    TableLines(grid, Canvas, {1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 17, 18});
}

void DrawTaisaStrip(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int BranchForm,
                    int Second)
{
    const TTextGrid grid(Rect, 13, 1);
    grid.FillRect(Canvas, 0, 0, 13, 1, StripFill, 0);
    Caption(grid, Canvas, Misc(CaptionTaisa), 0, 1, true);
    const TAlphaColor color = Second == 1 ? MpColor::Blue : DarkGreen;
    const auto &names = Fate.VojFateOp->TaisaShowStr[Second == 1 ? 1 : 0];
    const bool mainMode = Fate.VojFateOp->TaiSacMode == 0;
    for (int p = 0; p < 12; ++p) {
        int column, index;
        if (BranchForm == 1) {
            column = p;
            index = TaisaIndexOf(Fate, BranchOfColumn(p));
        } else {
            column = YearColumn(Soft, p);
            index = mainMode ? (p + 1) % 12 : (13 - p) % 12;
        }
        Vertical(grid, Canvas, color, names[index], column, 0, 1);
    }
    TableLines(grid, Canvas, {});
}

void DrawBranchGods(const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int Explain)
{
    const TTextGrid grid(Rect, 13, 16);
    if (Explain)
        Caption(grid, Canvas, Misc(CaptionExplain), 7, 2, true);
    else
        Caption(grid, Canvas, Misc(CaptionBranchGods), 6, 4, true);
    for (int s = 0; s < 12; ++s) {
        const int b = BranchOfColumn(s);
        if (Explain) {
            Vertical(grid, Canvas, MpColor::DarkBlue, TermAt(Term::TaisaDoc0, TaisaIndexOf(Fate, b)), s, 0, 16);
            continue;
        }
        // The dot separates two spirits; none ends the column.
        const QString text = Fate.ShowBgGod ? Fate.BgGodStr[b] : PillarGodNames(Fate, b).join(Misc(CaptionDot));
        Vertical(grid, Canvas, MpColor::Brown, text, s, 0, 16);
    }
    TableLines(grid, Canvas, {});
}

void DrawBranch12Table(const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect)
{
    const TTextGrid grid(Rect, 13, 25);
    const TVojDate &date = Fate.MyData->FateDate();
    const int dayMaster = EffectiveDayMaster(Fate, date), life = date.MainPP.DG();
    const int sex = Fate.MyData->Sex == 1 ? 1 : 0;
    Caption(grid, Canvas, Misc(CaptionBranch), 0, 1, false);
    Caption(grid, Canvas, Misc(CaptionPalaceName), 1, 2, true);
    Caption(grid, Canvas, Misc(CaptionLuck), 3.5, 1, false);
    Caption(grid, Canvas, Misc(CaptionBranchGods), 13, 4, true);
    Caption(grid, Canvas, Misc(CaptionGuard), 23, 2, true);
    for (int e = 0; e < 12; ++e) {
        const int b = BranchOfColumn(e);
        BranchText(Fate, grid, Canvas, MpColor::Brown, b, e, 0, 1);
        Vertical(grid, Canvas, MpColor::Blue, Fate.VojFateOp->TaisaGonShowStr[sex][(life - b + 12) % 12], e, 1, 2);
        Vertical(grid, Canvas, MpColor::Purple, StageCaption(Fate, dayMaster, b), e, 3, 2);
        const int t = TaisaIndexOf(Fate, b);
        BranchText(Fate, grid, Canvas, MpColor::Red, (life - t + 13) % 12, e, 23, 2);
    }
    TableLines(grid, Canvas, {1, 3, 5, 7, 23});
}
