#include "charts/timeline/VojMpBgHiBlocks.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/timeline/VojMpShowFlow.h"
#include "charts/timeline/VojMpShowLifeTables.h"
#include "charts/timeline/VojMpShowStrips.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojTextGrid.h"

void TVojMpBgFGHi::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgTouch::DoPaintCanvas(Sender, Canvas, ARect);
    DrawFlowPillars4(*VojSoft_, Fate(), Canvas, ARect);
}

void TVojMpBgFGHi::OnTapped()
{
    TSysOp &op = SysOp();
    op.LastTGStarShowType = (op.LastTGStarShowType + 1) % 6;
    if (OnSelClick)
        OnSelClick(this);
    ShowUpdate();
}

TVojMpBgFGFlowHi::TVojMpBgFGFlowHi(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgPaint(AOwner, VojSoft2)
{
    ShowDate_ = &Fate().MyData->FateDate();
    SetBackgroundColor(0xFFF0FFFF);
}

TVojMpBgFGFlowHi::~TVojMpBgFGFlowHi()
{
    YearPP = BigPP = nullptr;
}

void TVojMpBgFGFlowHi::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgPaint::DoPaintCanvas(Sender, Canvas, ARect);
    const TTextGrid grid(ARect, 2, 1);
    const int dayMaster = EffectiveDayMaster(Fate(), *ShowDate_);
    const int bigColumn = ShowOrder == 1 ? 0 : 1;
    if (YearPP)
        DrawFlowPillar(*VojSoft_, Fate(), Canvas, grid.ToRect(1 - bigColumn, 0, 1, 1), dayMaster, *YearPP, 0, 0,
                       YearPP->Tag() < 0, YearPP->Age(), YearPP->Tag(), QString(), QString(), TFontStyle::Bold, {},
                       MpColor::Red);
    if (BigPP)
        DrawFlowPillar(*VojSoft_, Fate(), Canvas, grid.ToRect(bigColumn, 0, 1, 1), dayMaster, *BigPP, 0, 2, false,
                       BigPP->Age(), -1, QString(), QString(), TFontStyle::Bold, {}, MpColor::Red);
    DrawGridFrame(grid, Canvas);
    Canvas.Stroke().Color = MpColor::LineGrey;
    grid.DrawLine(Canvas, 1, 0, 1, 1);
}

TVojMpBgFGDownHi::TVojMpBgFGDownHi(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2)
{
    TapRebuilds = true;
}

TVojMpBgFGDownHi::~TVojMpBgFGDownHi()
{
    YearPP = BigPP = nullptr;
}

void TVojMpBgFGDownHi::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgTouch::DoPaintCanvas(Sender, Canvas, ARect);
    switch (ShowType) {
    case TBgFGDownType::FG4SS: DrawPillarGods(*VojSoft_, Fate(), Canvas, ARect, FontSize); break;
    case TBgFGDownType::FG4CS: DrawPillarStages(*VojSoft_, Fate(), Canvas, ARect, FontSize); break;
    case TBgFGDownType::FG6TS: DrawFGHints(Fate(), Canvas, ARect, BigPP, YearPP, FontSize * 0.8); break;
    }
}

void TVojMpBgFGDownHi::OnTapped()
{
    switch (ShowType) {
    case TBgFGDownType::FG4SS: ShowType = TBgFGDownType::FG4CS; break;
    case TBgFGDownType::FG4CS: ShowType = TBgFGDownType::FG6TS; break;
    case TBgFGDownType::FG6TS: ShowType = TBgFGDownType::FG4SS; break;
    }
}

void TVojMpBgTS::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgToggle::DoPaintCanvas(Sender, Canvas, ARect);
    DrawTaisaStrip(*VojSoft_, Fate(), Canvas, ARect, TSStartType, ShowType);
}

int TVojMpBgYear60s::StartAge() const
{
    return 60 * ShowType + (TVojFateBase::IsActualAge(Fate().VojFateOp->AgeMode) ? 0 : 1);
}

void TVojMpBgYear60s::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgToggle::DoPaintCanvas(Sender, Canvas, ARect);
    DrawYear60Table(*VojSoft_, Fate(), Canvas, ARect, StartAge());
}

void TVojMpBgSSTS::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgToggle::DoPaintCanvas(Sender, Canvas, ARect);
    DrawBranchGods(Fate(), Canvas, ARect, ShowType);
}
