#include "charts/bazi/VojMpShowTables.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/VojMpShowBase.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

namespace {

template <typename TTable>
TAlphaColor ColorAt(const TTable &Table, int Index)
{
    return Index >= 0 && Index < int(Table.size()) ? TAlphaColor(Table[Index]) : MpColor::Black;
}

void AddFive(std::array<int, 5> &Counts, int Five)
{
    if (Five >= 0 && Five < 5)
        ++Counts[Five];
}

// A caption row over a row of five elements, each in its colour.
void DrawFiveRow(const TTextGrid &Grid, TCanvas &Canvas, const QStringList &Captions,
                 const std::array<int, 5> &Elements, const std::array<TAlphaColor, 5> &Colors)
{
    for (int i = 0; i < 5; ++i) {
        DrawGridText(Grid, Canvas, MpColor::Black, TermAt(Captions, i), i, 0, 1, 1, 0.9);
        DrawGridText(Grid, Canvas, Colors[i], TermAt(Term::Five, Elements[i]), i, 1, 1, 1, 0.9);
    }
}

} // namespace

std::array<int, 5> FivePercentCounts(const TVojFate &Fate)
{
    std::array<int, 5> counts{};
    const TPillar4 &p5 = Fate.MyData->FateDate().P5;
    for (int i = 0; i < 4; ++i) {
        AddFive(counts, GetStemFive(p5[i].TG()));
        AddFive(counts, GetBranchFive(p5[i].DG()));
    }
    const int life = Fate.Main[0];
    if (life >= 0 && life < GvGonCount) {
        AddFive(counts, GetStemFive(Fate.Stem[0][life]));
        AddFive(counts, GetBranchFive(life));
    }
    return counts;
}

void DrawDayWon(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &fate = *Soft.VojFate;
    const auto &colors = fate.VojFateOp->BgDayWonColor;
    const TTextGrid grid(Rect, 4, 3);
    DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::MpBgMisc, 26), 0, 0, 4, 1, 0.9);
    DrawGridText(grid, Canvas, ColorAt(colors, 0), QStringLiteral("+") + QString::number(fate.DayWon), 0, 1, 4, 1, 0.9);
    DrawGridText(grid, Canvas, ColorAt(colors, 1), QStringLiteral("-") + QString::number(fate.DayWon1), 0, 2, 4, 1,
                 0.9);
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
}

void DrawSUS(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, TAlphaColor Background)
{
    const TVojFate &fate = *Soft.VojFate;
    const TVojFateOp &op = *fate.VojFateOp;
    const TTextGrid grid(Rect, 5, 2);
    Canvas.Fill().Color = Background;
    Canvas.FillRect(Rect, 0, 0, 1);
    std::array<TAlphaColor, 5> colors{};
    for (int i = 0; i < 5; ++i)
        colors[i] = op.SyncSUSFiveColor ? ColorAt(op.FiveColor, fate.SUS[i]) : ColorAt(op.BgSUSColor, i);
    DrawFiveRow(grid, Canvas, Term::SUS, fate.SUS, colors);
    DrawGridFrame(grid, Canvas);
}

void DrawWon(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &fate = *Soft.VojFate;
    const TVojFateOp &op = *fate.VojFateOp;
    const TTextGrid grid(Rect, 5, 2);
    std::array<int, 5> elements{};
    std::array<TAlphaColor, 5> colors{};
    for (int i = 0; i < 5; ++i) {
        // From the prosperous element along the producing cycle.
        elements[i] = ((fate.Won + i) % 5 + 5) % 5;
        colors[i] = op.SyncWonFiveColor ? ColorAt(op.FiveColor, elements[i]) : ColorAt(op.BgWonColor, i);
    }
    DrawFiveRow(grid, Canvas, Term::Won, elements, colors);
    DrawGridFrame(grid, Canvas);
}

void DrawFivePercent(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &fate = *Soft.VojFate;
    const std::array<int, 5> counts = FivePercentCounts(fate);
    const TTextGrid grid(Rect, 5, 3);
    for (int i = 0; i < 5; ++i) {
        const int column = 4 - i;
        const TAlphaColor color = ColorAt(fate.VojFateOp->FiveColor, i);
        DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::Five, i), column, 0, 1, 1, 0.9);
        DrawGridText(grid, Canvas, color, QString::number(counts[i] * 10), column, 1, 1, 1, 0.9);
        DrawGridText(grid, Canvas, QStringLiteral("%"), column, 2, 1, 1, 0.9);
    }
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
    for (int c = 1; c < 5; ++c)
        grid.DrawLine(Canvas, c, 0, c, 3);
}

void DrawGvBgMisc(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &fate = *Soft.VojFate;
    const auto &stars = fate.VojFateOp->ShowStarStr;
    const auto star = [&](int S) { return S >= 0 && S < int(stars.size()) ? stars[S] : QString(); };
    const TTextGrid grid(Rect, 7, 4);
    const struct
    {
        const QStringList &List;
        int Entry;
    } captions[6] = {{Term::MpBgMisc, 38}, {Term::MpBgMisc, 39}, {Term::MpGvMisc, 3},
                     {Term::MpGvMisc, 2},  {Term::MpBgMisc, 52}, {Term::MpBgMisc, 51}};
    for (int c = 0; c < 6; ++c)
        DrawGridTextV(grid, Canvas, MpColor::Black, TermAt(captions[c].List, captions[c].Entry), c, 0, 1, 2, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Purple, VoidPairText(fate.YearSpaceDie), 0, 2, 1, 2, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Green, VoidPairText(fate.DaySpaceDie), 1, 2, 1, 2, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Purple, star(fate.BodyMas), 2, 2, 1, 2, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Blue, star(fate.MainMas), 3, 2, 1, 2, 0.9);
    if (fate.MyData->UseFG)
        DrawGridText(grid, Canvas, MpColor::Red, QStringLiteral("--"), 4, 2, 1, 2, 0.9);
    else
        DrawGridText(grid, Canvas, MpColor::Red, QString::number(fate.Age), 4, 2, 1, 2, -0.9);
    DrawGridTextV(grid, Canvas, MpColor::Blue, StemBranchText(fate.FlowYearPP.TG(), fate.FlowYearPP.DG()), 5, 2, 1, 2,
                  0.9);
    const QString board = TermAt(Term::FiveSound, GetNayinIndex(fate.FiveBoardSound)) +
                          TermAt(Term::FiveBoard, fate.FiveBoard).mid(1, 2);
    DrawGridTextV(grid, Canvas, MpColor::Brown, board, 6, 0, 1, 4, 0.9);
    DrawGridFrame(grid, Canvas);
    for (int c = 1; c <= 6; ++c)
        grid.DrawLine(Canvas, c, 0, c, 4);
    grid.DrawLine(Canvas, 0, 2, 7, 2);
}
