#include "charts/timeline/VojMpShowCastPillars.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/timeline/VojMpShowFlow.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/divin/VojBgDivin.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

namespace {
constexpr TAlphaColor LabelRow = 0xFFF0FFF0;

const TVojDate &CastDate(const TVojSoft &Soft)
{
    return Soft.VojBgDivin->MyBgDivin().BgDivinDate();
}
} // namespace

void DrawBgDivinPillars(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojDate &date = CastDate(Soft);
    const TVojFate &fate = *Soft.VojFate;
    const int n = Soft.VojBgDivin->VojBgDivinOp().ShowPillar5 ? 5 : 4;
    const TTextGrid grid(Rect, n + 1, 6);
    grid.FillRect(Canvas, 0, 0, n + 1, 1, LabelRow, 0);
    const int dayMaster = EffectiveDayMaster(fate, date);
    for (int i = 0; i <= n; ++i) {
        const int c = Soft.SysOp->ShowFGOrder == 1 ? i : n - i;
        DrawFlowPillar(Soft, fate, Canvas, grid.ToRect(c, 1, 1, 5), dayMaster, date.P4[i], i == 2 ? -1 : 0, 0, false,
                       -1, -1, QString(), QString(), TFontStyle::Bold, {}, MpColor::Red);
        // Both minute pillars carry the minute word.
        DrawGridText(grid, Canvas, MpColor::Green, TermAt(Term::DateLabel, std::min(i, 4)), c, 0, 1, 1, 0.9);
    }
    DrawGridFrame(grid, Canvas);
    Canvas.Stroke().Color = MpColor::LineGrey;
    for (int c = 1; c <= n; ++c)
        grid.DrawLine(Canvas, c, 0, c, grid.Y);
    DrawGridRowLine(grid, Canvas, 1);
}

void DrawBgDivinPillarRows(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojDate &date = CastDate(Soft);
    const TTextGrid grid(Rect, 13, 5);
    for (int i = 0; i < 5; ++i) {
        DrawGridText(grid, Canvas, MpColor::Purple, TermAt(Term::DateLabel, i), 0, i, 1, 1, 0.9);
        DrawPillarRow(Soft, *Soft.VojFate, Canvas, grid.ToRect(1, i, 12, 1), date, i, i == 2, 2);
    }
    DrawGridFrame(grid, Canvas);
    Canvas.Stroke().Color = MpColor::LineGrey;
    grid.DrawLine(Canvas, 1, 0, 1, grid.Y);
    for (int row = 1; row < 5; ++row)
        DrawGridRowLine(grid, Canvas, row);
}
