#include "charts/timeline/VojMpShowStrips.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/timeline/VojMpShowGlyphs.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojTextBox.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <cmath>
#include <functional>

namespace {

constexpr TAlphaColor DarkGreen = 0xFF006400;
constexpr TShowPosition Right = TShowPosition::RightTop, Left = TShowPosition::LeftTop;

// A text box with the settings every strip uses.
struct TStripBox
{
    TTextBox Box;
    double Size;

    TStripBox(const QRectF &Rect, double Size1) : Size(Size1)
    {
        Box.Create(Rect, TShowVH::Vert, 0.1 * Size, 0.05, true, 0.66);
        Box.BeginUpdate();
    }
    void Add(const QString &Text, TShowPosition Pos, TAlphaColor Color, bool NewLine = false, double Scale = 1)
    {
        Box.AddText(Text, Pos, 0.05 * Size, 0, NewLine, false, Size * Scale, Color);
    }
    void Draw(TCanvas &Canvas)
    {
        Box.EndUpdate();
        Box.ShowText(Canvas, 1);
    }
};

// The four pillar cells of the gods and stages strips; the hour stays empty
// when the birth hour is not used.
void ForEachPillarCell(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect,
                       const std::function<void(int Pillar, const QRectF &Cell)> &Draw)
{
    const TTextGrid grid(Rect, 4, 1);
    const int count = Fate.MyData->HourGood ? 3 : 4;
    for (int i = 0; i < count; ++i) {
        const int c = Soft.SysOp->ShowFGOrder == 1 ? i : 3 - i;
        Draw(i, grid.ToRect(c, 0, 1, 1));
    }
    DrawGridFrame(grid, Canvas);
    Canvas.Stroke().Color = MpColor::LineGrey;
    for (int c = 1; c < 4; ++c)
        grid.DrawLine(Canvas, c, 0, c, 1);
}

} // namespace

QStringList PillarGodNames(const TVojFate &Fate, int Row)
{
    QStringList names;
    if (Row < 0 || Row >= BgGodRows)
        return names;
    if (Fate.ShowBgGod) {
        for (const QString &name : Fate.BgGodStr[Row].split(QStringLiteral("．")))
            if (!name.isEmpty())
                names.append(name);
        return names;
    }
    const TVojFateOp &op = *Fate.VojFateOp;
    for (int k = 0; k < BgGodCount; ++k)
        if (Fate.God[Row][k] > 0 && op.GodShow[k])
            names.append(op.GodShowStr[k]);
    return names;
}

void DrawPillarGods(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, double FontSize)
{
    ForEachPillarCell(Soft, Fate, Canvas, Rect, [&](int Pillar, const QRectF &Cell) {
        const QStringList names = PillarGodNames(Fate, Pillar + BgGodPillarRow);
        double size = FontSize;
        if (!names.isEmpty()) {
            // Every name counts with the two characters that follow it.
            const int n = int(names.join(QStringLiteral("..")).size()) + 2;
            size = std::min(FontSize, std::sqrt(Cell.width() * Cell.height() / n));
        }
        TStripBox box(Cell, size);
        for (qsizetype k = 0; k < names.size(); ++k) {
            // The dot separates two names; none follows the last.
            if (k > 0)
                box.Add(TermAt(Term::FG6TS, 2), Right, MpColor::Red, false, 0.3);
            box.Add(names[k], Right, k % 2 == 0 ? MpColor::Blue : MpColor::Purple);
        }
        box.Draw(Canvas);
    });
}

void DrawPillarStages(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, double FontSize)
{
    const TVojDate &date = Fate.MyData->FateDate();
    const int dayMaster = EffectiveDayMaster(Fate, date);
    ForEachPillarCell(Soft, Fate, Canvas, Rect, [&](int Pillar, const QRectF &Cell) {
        const TPillar &p = date.P4[Pillar];
        const int v = GetSpaceDieBranch(p.FG());
        TStripBox box(Cell, FontSize);
        box.Add(TermAt(Term::MpBgMisc, 57), Left, MpColor::DarkBlue);
        box.Add(StageText(Fate, p.TG(), p.DG()), Left, DarkGreen);
        box.Add(TermAt(Term::FG6TS, 2), Left, MpColor::Red, false, 0.3);
        box.Add(TermAt(Term::DateLabel, Pillar) + TermAt(Term::MpDivinMisc, 25), Left, MpColor::DarkBlue);
        box.Add(TermAt(Term::Bran, v) + TermAt(Term::Bran, (v + 1) % 12), Left, MpColor::Brown);
        box.Add(StageText(Fate, dayMaster, p.DG()), Right, MpColor::Purple);
        box.Draw(Canvas);
    });
}

void DrawFGHints(TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, const TPillar *BigPP, const TPillar *YearPP,
                 double FontSize)
{
    Fate.AccFG6TS(true, BigPP, YearPP);
    const TTextGrid grid(Rect, 1, 1);
    const QString none = TermAt(Term::Have, 0);
    TStripBox box(grid.ToRect(0, 0, 1, 1), FontSize);
    box.Add(TermAt(Term::FG6TS, 0), Right, MpColor::Black);
    if (Fate.TGMemo.isEmpty())
        box.Add(none, Right, MpColor::TextGrey);
    else
        box.Add(Fate.TGMemo, Right, MpColor::Blue);
    box.Add(QStringLiteral(" "), Right, MpColor::Black, true);
    box.Add(TermAt(Term::FG6TS, 1), Right, MpColor::Black, true);
    box.Add(Fate.DGMemo1, Right, MpColor::Green);
    box.Add(Fate.DGMemo2, Right, MpColor::Red, true);
    if (Fate.DGMemo1.isEmpty() && Fate.DGMemo2.isEmpty())
        box.Add(none, Right, MpColor::TextGrey);
    box.Draw(Canvas);
    DrawGridFrame(grid, Canvas);
    Canvas.Stroke().Color = MpColor::LineGrey;
    DrawGridRowLine(grid, Canvas, 1);
}
