/*
 * Builds the cast chart from four blocks and keeps its year and month strips in step with the
 * cast's date. CreateBlocks makes and wires the blocks for both forms; LayoutBlocks then places
 * them on the grid of the form. A tap on the pillars steps a view number in the program settings
 * and runs Today, while a tap on a year hands that year's pillar to the month strip. ShowUpdate
 * compares the cast's moment with the one last followed, and moves the strips only when it has
 * changed.
 */
#include "charts/divin/VojMpBgDivin.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowPerson.h"
#include "charts/divin/VojMpShowDivinBase.h"
#include "charts/timeline/VojMpShowCastPillars.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/divin/VojBgDivin.h"

void TVojMpBgDivinDate::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgTouch::DoPaintCanvas(Sender, Canvas, ARect);
    DrawBgDivinHeader(*VojSoft_, Canvas, ARect);
}

void TVojMpBgDivinFG::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgTouch::DoPaintCanvas(Sender, Canvas, ARect);
    DrawBgDivinPillars(*VojSoft_, Canvas, ARect);
}

void TVojMpBgDivinFG::OnTapped()
{
    // The step comes before the report, so the handler, which redraws both strips, already finds
    // the new view in the settings.
    StepView();
    if (OnSelClick)
        OnSelClick(this);
}

void TVojMpBgDivinFG::StepView()
{
    TSysOp &op = SysOp();
    // The view runs through 0 to 5, and after 5 comes 0.
    op.LastTGStarShowType = (op.LastTGStarShowType + 1) % 6;
}

void TVojMpBgDivinFGV::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgTouch::DoPaintCanvas(Sender, Canvas, ARect);
    DrawBgDivinPillarRows(*VojSoft_, Canvas, ARect);
}

void TVojMpBgDivinFGV::StepView()
{
    // The base step must run first, as the lines below read the number it leaves. Going from 5 to
    // 0 also flips the left view, so the pair repeats after twelve taps.
    TVojMpBgDivinFG::StepView();
    TSysOp &op = SysOp();
    op.LastFGRightShowType = op.LastTGStarShowType;
    if (op.LastTGStarShowType == 0)
        op.LastFGLeftShowType = (op.LastFGLeftShowType + 1) % 2;
}

TVojMpBgDivin::TVojMpBgDivin(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgComposite(AOwner, VojSoft2)
{
    GridX = 10;
    GridY = 21;
    CreateBlocks(false);
}

// The TPortrait tag picks this constructor, so the portrait class gets its blocks built once, in
// the right form. While it runs the object is still a TVojMpBgDivin and virtual calls would not
// reach the derived class; the flag to CreateBlocks carries the form instead.
TVojMpBgDivin::TVojMpBgDivin(QWidget *AOwner, TVojSoft *VojSoft2, TPortrait) : TVojMpBgComposite(AOwner, VojSoft2)
{
    GridX = 21;
    GridY = 38;
    CreateBlocks(true);
}

TVojMpBgDivin::~TVojMpBgDivin() = default;

void TVojMpBgDivin::CreateBlocks(bool Portrait)
{
    VojMpBgDivinDate1 = AddBlock<TVojMpBgDivinDate>();
    if (Portrait)
        VojMpBgDivinFG1 = AddBlock<TVojMpBgDivinFGV>();
    else
        VojMpBgDivinFG1 = AddBlock<TVojMpBgDivinFG>();
    VojMpBgYearHi1 = AddBlock<TVojMpBgYearHi>();
    VojMpBgMonthHi1 = AddBlock<TVojMpBgMonthHi>();

    TVojDate &cast = Cast();
    // Both strips get the address of the engine's own date, not a copy, so the cast record has to
    // live as long as they use it.
    VojMpBgYearHi1->ShowDate_ = &cast;
    VojMpBgYearHi1->SetBgYearHiType(Portrait ? TBgYearHiType::_2x10 : TBgYearHiType::_10x2);
    if (Portrait)
        VojMpBgYearHi1->SetShowVH(TShowVH::Horz);
    // Starting ten years back puts the present year at index 10: in 2024 the strip begins at 2014
    // and entry 10 is 2024.
    VojMpBgYearHi1->SetYear(int(VojSoft_->NowDate->Year()) - 10);
    VojMpBgYearHi1->SetSelYear(10);
    VojMpBgYearHi1->SetBackgroundColor(DivinColor::Azure);

    VojMpBgMonthHi1->SetBackgroundColor(DivinColor::Seashell);
    VojMpBgMonthHi1->ShowDate_ = &cast;
    VojMpBgMonthHi1->SetBgMonthHiType(Portrait ? TBgMonthHiType::_1x12 : TBgMonthHiType::_12x1);
    if (Portrait)
        VojMpBgMonthHi1->SetShowVH(TShowVH::Horz);

    VojMpBgDivinFG1->OnSelClick = [this](QObject *) {
        VojMpBgYearHi1->ShowUpdate();
        VojMpBgMonthHi1->ShowUpdate();
        Today();
    };
    VojMpBgYearHi1->OnSelClick = [this](QObject *) {
        // The selected index picks the pillar, whose tag and stem-branch value both go to the
        // month strip. FlowYear is written first, so it is in place when SetFlowYearFG runs.
        const TPillar &year = VojMpBgYearHi1->YearP[VojMpBgYearHi1->SelYear()];
        VojMpBgMonthHi1->FlowYear = year.Tag();
        VojMpBgMonthHi1->SetFlowYearFG(year.FG());
    };
}

void TVojMpBgDivin::SetOnTVojMpBgDivinDateClick(TNotifyEvent Value)
{
    ForwardClick(FOnTVojMpBgDivinDateClick, VojMpBgDivinDate1, std::move(Value));
}

TVojDate &TVojMpBgDivin::Cast() const
{
    // The core object and its cast engine must exist before the chart is constructed, since
    // CreateBlocks already calls this.
    return VojSoft_->VojBgDivin->MyBgDivin().BgDivinDate();
}

void TVojMpBgDivin::Today()
{
    VojMpBgYearHi1->Today();
    // The months are the cast's: the natal engine's flow date says nothing
    // of the moment cast.
    FollowCast();
}

void TVojMpBgDivin::FollowCast()
{
    // The year strip marks the cast's year, not the program's present one.
    VojMpBgYearHi1->ShowYearsAround(Cast());
    VojMpBgMonthHi1->ShowMonthsOf(Cast());
    // Remembering the moment lets a year chosen by tap survive later rebuilds, as long as the cast
    // stays the same.
    FFollowedCast = Cast().DateTime();
}

void TVojMpBgDivin::ShowUpdate()
{
    // An empty FFollowedCast differs from any moment, so the first rebuild always follows the
    // cast.
    if (FFollowedCast != Cast().DateTime())
        FollowCast();
    TVojMpBgComposite::ShowUpdate();
}

void TVojMpBgDivin::LayoutBlocks(const TTextGrid &Grid)
{
    // The heights 3, 6, 8 and 4 fill the 21 rows exactly.
    PlaceBlock(VojMpBgDivinDate1, Grid, 0, 0, 10, 3);
    PlaceBlock(VojMpBgDivinFG1, Grid, 0, 3, 10, 6);
    PlaceBlock(VojMpBgYearHi1, Grid, 0, 9, 10, 8);
    PlaceBlock(VojMpBgMonthHi1, Grid, 0, 17, 10, 4);
}

TVojMpBgDivinV::TVojMpBgDivinV(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgDivin(AOwner, VojSoft2, TPortrait{})
{
    // The cast holds because the portrait constructor has CreateBlocks make a TVojMpBgDivinFGV.
    // Both pointers name the same block.
    VojMpBgDivinFGV1 = static_cast<TVojMpBgDivinFGV *>(VojMpBgDivinFG1);
}

void TVojMpBgDivinV::LayoutBlocks(const TTextGrid &Grid)
{
    // Header and pillars take 4 and 18 rows; the strips share the last 16, with 14 and 7 of the 21
    // columns.
    PlaceBlock(VojMpBgDivinDate1, Grid, 0, 0, 21, 4);
    PlaceBlock(VojMpBgDivinFGV1, Grid, 0, 4, 21, 18);
    PlaceBlock(VojMpBgYearHi1, Grid, 0, 22, 14, 16);
    PlaceBlock(VojMpBgMonthHi1, Grid, 14, 22, 7, 16);
}
