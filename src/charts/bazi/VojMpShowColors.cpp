#include "charts/bazi/VojMpShowColors.h"

#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/VojMpShowBase.h"
#include "engines/fate/VojFate.h"

#include <algorithm>

namespace {

template <typename TTable>
TAlphaColor Entry(const TTable &Table, int Index, TAlphaColor Default)
{
    return Index >= 0 && Index < int(Table.size()) ? TAlphaColor(Table[Index]) : Default;
}

// Position of Five in the favour table (use, joy, idle, foe, avoid); 0 when absent.
int FavourPosition(const TVojFate &Fate, int Five)
{
    const auto found = std::find(Fate.SUS.begin(), Fate.SUS.end(), Five);
    return found == Fate.SUS.end() ? 0 : int(found - Fate.SUS.begin());
}

} // namespace

TAlphaColor ElementColor(const TVojFate &Fate, int Five, int TenStar, bool SyncTest, TAlphaColor Default)
{
    const TVojFateOp &op = *Fate.VojFateOp;
    if (SyncTest && !op.SyncFGColor)
        return Default;
    const bool element = Five >= 0 && Five < 5;
    switch (op.ShowFGFontMode) {
    case 0: return TenStar < 0 ? Default : Entry(op.BgDayWonColor, IsTenStarDrain(TenStar), Default);
    case 1:
        if (!element)
            return Default;
        return op.SyncSUSFiveColor ? Entry(op.FiveColor, Five, Default)
                                   : Entry(op.BgSUSColor, FavourPosition(Fate, Five), Default);
    case 2: return Entry(op.FiveColor, Five, Default);
    case 3: return element ? Entry(op.FiveWonColor, Fate.FiveWonLevel[Five], Default) : Default;
    default: return Default;
    }
}

void SetElementFill(const TVojFate &Fate, TCanvas &Canvas, int Five, int TenStar)
{
    Canvas.Fill().Color = ElementColor(Fate, Five, TenStar, false, MpColor::Black);
}

void DrawSpaceDieMark(const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int Branch)
{
    if (!Fate.VojFateOp->ShowSpaceDieBg)
        return;
    DrawVoidRings(Canvas, Rect, Fate.IsYearSpaceDie(Branch), MpColor::Purple, Fate.IsDaySpaceDie(Branch),
                  MpColor::Green);
}

void DrawVoidRings(TCanvas &Canvas, const QRectF &Rect, bool Outer, TAlphaColor OuterColor, bool Inner,
                   TAlphaColor InnerColor)
{
    const double t = Canvas.Stroke().Thickness;
    QRectF r = Rect.adjusted(t, t, -t, -t);
    const double radius = 0.2 * std::min(r.width(), r.height());
    if (Outer) {
        Canvas.Stroke().Color = OuterColor;
        Canvas.DrawRect(r, radius, radius, 1);
        r.adjust(1.5 * t, 1.5 * t, -1.5 * t, -1.5 * t);
    }
    if (Inner) {
        Canvas.Stroke().Color = InnerColor;
        Canvas.DrawRect(r, radius, radius, 1);
    }
}
