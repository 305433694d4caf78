#include "charts/timeline/VojMpBgHi.h"

#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"

// Shared by both charts.

TVojMpBgTimeline::TVojMpBgTimeline(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgComposite(AOwner, VojSoft2)
{
    GridX = 10;
}

void TVojMpBgTimeline::SetOnVojMpDateBirClick(TNotifyEvent Value)
{
    ForwardClick(FOnVojMpDateBirClick, VojMpDateBir1, std::move(Value));
}

void TVojMpBgTimeline::Today()
{
    VojMpBgBigHi1->Today();
    VojMpBgYearHi1->Today();
    VojMpBgMonthHi1->Today();
}

const TPillar *TVojMpBgTimeline::SelectedBig() const
{
    const int big = VojMpBgBigHi1->SelBig();
    return big >= 0 && big < BgBigCount ? &Fate().BgBigPP[big] : nullptr;
}

const TPillar *TVojMpBgTimeline::SelectedYear() const
{
    const int year = VojMpBgYearHi1->SelYear();
    return year >= 0 && year < TVojMpBgYearHi::Years ? &VojMpBgYearHi1->YearP[year] : nullptr;
}

void TVojMpBgTimeline::ShowMonthsOfSelectedYear()
{
    const TPillar *year = SelectedYear();
    if (!year)
        return;
    VojMpBgMonthHi1->FlowYear = year->Tag();
    VojMpBgMonthHi1->SetFlowYearFG(year->FG());
}

void TVojMpBgTimeline::ShowYearsOfSelectedBig()
{
    VojMpBgYearHi1->SetFlowBig(VojMpBgBigHi1->SelBig());
}

void TVojMpBgTimeline::UpdateSelectors()
{
    UpdateBlock(VojMpBgBigHi1);
    UpdateBlock(VojMpBgYearHi1);
    UpdateBlock(VojMpBgMonthHi1);
}

// The timeline chart.

TVojMpBgHi::TVojMpBgHi(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTimeline(AOwner, VojSoft2)
{
    VojMpBgFGDownHi1 = CreateBlocks<TVojMpBgFGDownHi>();
    VojMpBgMonthHi1->setVisible(false);
    VojMpBgFGHi1->OnSelClick = [this](QObject *Sender) { FGHiClick(Sender); };
    VojMpBgFGDownHi1->OnSelClick = [this](QObject *Sender) { ShowUpdate_FGDown(Sender); };
    VojMpBgBigHi1->OnSelClick = [this](QObject *Sender) { BigHiClick(Sender); };
    VojMpBgYearHi1->OnSelClick = [this](QObject *Sender) { YearHiClick(Sender); };
    VojMpBgMonthHi1->OnSelClick = [this](QObject *Sender) { MonthHiClick(Sender); };
}

void TVojMpBgHi::FGHiClick(QObject *)
{
    UpdateSelectors();
    Today();
}

void TVojMpBgHi::BigHiClick(QObject *Sender)
{
    ShowYearsOfSelectedBig();
    YearHiClick(Sender);
}

void TVojMpBgHi::YearHiClick(QObject *Sender)
{
    // In the hints mode the months would cover the hints being read.
    if (VojMpBgFGDownHi1->ShowType != TBgFGDownType::FG6TS) {
        ShowMonthsOfSelectedYear();
        VojMpBgMonthHi1->setVisible(true);
    }
    ShowUpdate_FGDown(Sender);
}

void TVojMpBgHi::MonthHiClick(QObject *)
{
    VojMpBgMonthHi1->setVisible(false);
}

void TVojMpBgHi::ShowUpdate_FGDown(QObject *)
{
    VojMpBgFGDownHi1->BigPP = SelectedBig();
    VojMpBgFGDownHi1->YearPP = SelectedYear();
    VojMpBgFGDownHi1->ShowUpdate();
}

void TVojMpBgHi::BeforeBlocks(TCanvas &, const QRectF &ARect)
{
    const bool wide = ARect.width() > ARect.height();
    const TTextGrid grid(ARect, wide ? 30 : 18, wide ? 18 : 30, 0.5, false);
    const QRectF cell = grid.ToRect(0, 0, 1.2, 1.2);
    VojMpBgFGDownHi1->FontSize = std::min(cell.width(), cell.height());
}

void TVojMpBgHi::LayoutBlocks(const TTextGrid &Grid)
{
    PlaceBlock(VojMpDateBir1, Grid, 0, 0, 10, 3);
    PlaceBlock(VojMpBgFGHi1, Grid, 3.8, 3, 6.2, 5);
    PlaceBlock(VojMpBgFGDownHi1, Grid, 3.8, 8, 6.2, 9);
    PlaceBlock(VojMpBgBigHi1, Grid, 0, 3, 3.8, 14);
    PlaceBlock(VojMpBgYearHi1, Grid, 0, 17, 10, 5);
    PlaceBlock(VojMpBgMonthHi1, Grid, 3.8, 8, 6.2, 9);
}

// The flow chart.

TVojMpBgFlow::TVojMpBgFlow(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTimeline(AOwner, VojSoft2)
{
    VojMpBgFGFlowHi1 = CreateBlocks<TVojMpBgFGFlowHi>();
    VojMpBgBigHi1->SetBackgroundColor(0xFFFFF5EE);
    VojMpBgYearHi1->SetBackgroundColor(0xFFF0FFF0);
    VojMpBgMonthHi1->SetBackgroundColor(0xFFF0FFFF);
    VojMpBgBigHi1->SetBgBigHiType(TBgBigHiType::_10x1);
    VojMpBgMonthHi1->SetBgMonthHiType(TBgMonthHiType::_12x1);
    VojMpBgFGHi1->OnSelClick = [this](QObject *Sender) { FGHiClick(Sender); };
    VojMpBgBigHi1->OnSelClick = [this](QObject *Sender) { BigHiClick(Sender); };
    VojMpBgYearHi1->OnSelClick = [this](QObject *Sender) { YearHiClick(Sender); };
}

void TVojMpBgFlow::UpdateBlocks()
{
    for (TVojCustomPaint *block : Blocks())
        if (block != VojMpBgFGFlowHi1)
            UpdateBlock(block);
    ShowUpdate_FGFlow();
}

void TVojMpBgFlow::Today()
{
    TVojMpBgTimeline::Today();
    ShowUpdate_FGFlow();
}

void TVojMpBgFlow::ShowUpdate_FGFlow()
{
    VojMpBgFGFlowHi1->BigPP = SelectedBig();
    VojMpBgFGFlowHi1->YearPP = SelectedYear();
    VojMpBgFGFlowHi1->ShowUpdate();
}

void TVojMpBgFlow::FGHiClick(QObject *)
{
    VojMpBgFGFlowHi1->ShowUpdate();
    UpdateSelectors();
    Today();
}

void TVojMpBgFlow::BigHiClick(QObject *Sender)
{
    ShowYearsOfSelectedBig();
    YearHiClick(Sender);
}

void TVojMpBgFlow::YearHiClick(QObject *)
{
    ShowMonthsOfSelectedYear();
    ShowUpdate_FGFlow();
}

void TVojMpBgFlow::LayoutBlocks(const TTextGrid &Grid)
{
    PlaceBlock(VojMpDateBir1, Grid, 0, 0, 10, 3);
    const int order = SysOp().ShowFlowFGOrder;
    if (order == 2 || order == 3) {
        PlaceBlock(VojMpBgFGHi1, Grid, 0, 3, 7, 6);
        PlaceBlock(VojMpBgFGFlowHi1, Grid, 7, 3, 3, 6);
        VojMpBgFGFlowHi1->ShowOrder = order == 2 ? 1 : 0;
    } else {
        PlaceBlock(VojMpBgFGFlowHi1, Grid, 0, 3, 3, 6);
        PlaceBlock(VojMpBgFGHi1, Grid, 3, 3, 7, 6);
        VojMpBgFGFlowHi1->ShowOrder = order == 1 ? 1 : 0;
    }
    PlaceBlock(VojMpBgBigHi1, Grid, 0, 9, 10, 4);
    PlaceBlock(VojMpBgYearHi1, Grid, 0, 13, 10, 5);
    PlaceBlock(VojMpBgMonthHi1, Grid, 0, 18, 10, 4);
}
