#include "charts/timeline/VojMpBgSelectors.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/timeline/VojMpShowFlow.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

#include <algorithm>

namespace {

// A pillar number on the sixty cycle, whatever it was counted from.
int CycleNumber(int FG)
{
    return ((FG % 60) + 60) % 60;
}

QPoint ReadingOrderCell(int Slot, int Columns)
{
    return QPoint(Slot % Columns, Slot / Columns);
}

} // namespace

// Luck periods.

TVojMpBgBigHi::TVojMpBgBigHi(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgSelector(AOwner, VojSoft2)
{
    FSelBig = Fate().NowFlowBig;
}

void TVojMpBgBigHi::SetBgBigHiType(TBgBigHiType Value)
{
    ChangeLayout(FBgBigHiType, Value);
}

void TVojMpBgBigHi::SetSelBig(int Value)
{
    ChangeSelection(Value - 1);
}

void TVojMpBgBigHi::Today()
{
    FSelBig = Fate().NowFlowBig;
}

QPoint TVojMpBgBigHi::Layout() const
{
    return FBgBigHiType == TBgBigHiType::_10x1 ? QPoint(10, 1) : QPoint(3, 3);
}

QPoint TVojMpBgBigHi::ReadingCell(int Slot) const
{
    return ReadingOrderCell(Slot, Layout().x());
}

void TVojMpBgBigHi::DrawCell(TCanvas &Canvas, const QRectF &Cell, int Slot, int DayMaster)
{
    const TPillar &pillar = Fate().BgBigPP[Slot + 1];
    const TFontStyles ageStyle = Fate().MyData->MyBgDU >= 0 ? TFontStyles(TFontStyle::Italic) : TFontStyles();
    DrawFlowPillar(*VojSoft_, Fate(), Canvas, Cell, DayMaster, pillar, 0, 1, false, pillar.Age(), -1, QString(),
                   QString(), {}, ageStyle, MpColor::Red);
}

void TVojMpBgBigHi::AfterCells()
{
    if (OnNowPP && FSelBig >= 0 && FSelBig < BgBigCount)
        OnNowPP(this, Fate().BgBigPP[FSelBig]);
}

// Flow years.

TVojMpBgYearHi::TVojMpBgYearHi(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgSelector(AOwner, VojSoft2)
{
    FillYears(Fate().NowFlowBig);
}

void TVojMpBgYearHi::SetBgYearHiType(TBgYearHiType Value)
{
    ChangeLayout(FBgYearHiType, Value);
}

void TVojMpBgYearHi::SetShowVH(TShowVH Value)
{
    ChangeLayout(FShowVH, Value);
}

void TVojMpBgYearHi::SetFlowBig(int Value)
{
    if (Value == FFlowBig)
        return;
    FFlowBig = Value;
    FillYears(Value);
    ShowUpdate();
}

void TVojMpBgYearHi::SetSelYear(int Value)
{
    ChangeSelection(Value);
}

void TVojMpBgYearHi::Today()
{
    SetFlowBig(Fate().NowFlowBig);
    const auto found =
        std::find_if(YearP.begin(), YearP.end(), [&](const TPillar &P) { return P.Age() == Fate().Age; });
    if (found != YearP.end())
        FSelYear = int(found - YearP.begin());
}

void TVojMpBgYearHi::SetYear(int AYear)
{
    TVojDate &date = *VojSoft_->TempDate;
    date.AccDate(1, AYear, 6, 1, 1, 0, 0, 0);
    const int first = date.P4[PillarYear].FG();
    for (int k = 0; k < Years; ++k) {
        YearP[k].SetFG(CycleNumber(first + k));
        YearP[k].SetAge(-1);
        YearP[k].SetTag(AYear + k);
    }
}

void TVojMpBgYearHi::ShowYearsAround(const TVojDate &Date)
{
    SetYear(int(Date.Year()) - 10);
    const int fg = Date.P4[PillarYear].FG();
    int slot = 10;
    for (int k = 9; k <= 10; ++k)
        if (YearP[k].FG() == fg)
            slot = k;
    SetSelYear(slot);
}

void TVojMpBgYearHi::FillYears(int P)
{
    const int age = Fate().BgBigPP[std::clamp(P, 0, BgBigCount - 1)].Age();
    int firstFG = 0, firstYear = 0;
    if (Fate().MyData->UseFG) {
        firstFG = age + ShowDate_->P4[PillarYear].FG() - 1;
        firstYear = -99;
    } else {
        Fate().AccAgeYearPP(age, firstFG, firstYear, Fate().VojFateOp->AgeMode);
    }
    for (int k = 0; k < Years; ++k) {
        YearP[k].SetFG(CycleNumber(firstFG + k));
        YearP[k].SetAge(age + k);
        YearP[k].SetTag(firstYear + k);
    }
}

QPoint TVojMpBgYearHi::Layout() const
{
    switch (FBgYearHiType) {
    case TBgYearHiType::_10x2: return QPoint(10, 2);
    case TBgYearHiType::_2x10: return QPoint(2, 10);
    default: return QPoint(10, 1);
    }
}

QPoint TVojMpBgYearHi::ReadingCell(int Slot) const
{
    const QPoint layout = Layout();
    // In two columns the years run down the columns.
    if (FBgYearHiType == TBgYearHiType::_2x10)
        return QPoint(Slot / layout.y(), Slot % layout.y());
    return ReadingOrderCell(Slot, layout.x());
}

void TVojMpBgYearHi::DrawCell(TCanvas &Canvas, const QRectF &Cell, int Slot, int DayMaster)
{
    const TPillar &year = YearP[Slot];
    const TAlphaColor color = AlternateAgeColor(ReadingCell(Slot).x());
    if (FShowVH == TShowVH::Vert)
        DrawFlowPillar(*VojSoft_, Fate(), Canvas, Cell, DayMaster, year, 0, 0, false, year.Age(), year.Tag(), QString(),
                       QString(), {}, {}, color);
    else
        DrawFlowPillarRow(*VojSoft_, Fate(), Canvas, Cell, DayMaster, year, year.Tag(), QString(), {}, color);
}

void TVojMpBgYearHi::AfterCells()
{
    if (OnNowPP && FSelYear >= 0 && FSelYear < Years)
        OnNowPP(this, YearP[FSelYear]);
}

// Months.

TVojMpBgMonthHi::TVojMpBgMonthHi(QWidget *AOwner, TVojSoft *VojSoft2)
    : TVojMpBgSelector(AOwner, VojSoft2), VojDate1(std::make_unique<TVojDate>(false))
{
    FillMonths(Fate().FlowDate().P4[PillarYear].FG());
}

TVojMpBgMonthHi::~TVojMpBgMonthHi() = default;

void TVojMpBgMonthHi::SetBgMonthHiType(TBgMonthHiType Value)
{
    ChangeLayout(FBgMonthHiType, Value);
}

void TVojMpBgMonthHi::SetShowVH(TShowVH Value)
{
    ChangeLayout(FShowVH, Value);
}

void TVojMpBgMonthHi::SetFlowYearFG(int Value)
{
    if (Value >= 60)
        Value = CycleNumber(Value);
    if (Value == FFlowYearFG)
        return;
    FFlowYearFG = Value;
    FillMonths(Value);
    ShowUpdate();
}

void TVojMpBgMonthHi::SetSelMonth(int Value)
{
    ChangeSelection(Value);
}

void TVojMpBgMonthHi::Today()
{
    ShowMonthsOf(Fate().FlowDate());
}

void TVojMpBgMonthHi::ShowMonthsOf(const TVojDate &Date)
{
    FlowYear = Date.YearGND();
    SetFlowYearFG(Date.P4[PillarYear].FG());
    for (int m = 0; m < Months; ++m)
        if (MonthP[m].FG() == Date.P4[PillarMonth].FG())
            FSelMonth = m;
}

void TVojMpBgMonthHi::FillMonths(int YearFG)
{
    if (YearFG < 0)
        return;
    const int first = GetPillarNumber(GetFirstMonthStem(YearFG % 10), 3); // the tiger month
    for (int m = 0; m < Months; ++m)
        MonthP[m].SetFG(CycleNumber(first + m));
}

QPoint TVojMpBgMonthHi::Layout() const
{
    switch (FBgMonthHiType) {
    case TBgMonthHiType::_12x1: return QPoint(12, 1);
    case TBgMonthHiType::_1x12: return QPoint(1, 12);
    default: return QPoint(6, 2);
    }
}

QPoint TVojMpBgMonthHi::ReadingCell(int Slot) const
{
    return ReadingOrderCell(Slot, Layout().x());
}

void TVojMpBgMonthHi::AccTermDates()
{
    FTermDates.fill(QPoint());
    if (Fate().MyData->UseFG)
        return;
    VojDate1->AccDate(1, FlowYear, 2, 10, 1, 0, 0, 0);
    // 10 February lies in the year's first sectional term; anything else
    // (a year out of range) leaves the dates unknown.
    if (VojDate1->JHn % 24 != 2)
        return;
    for (int m = 0; m < Months; ++m) {
        int year, month, day, hour, minute, second;
        VojDate1->AccJHDateTime(VojDate1->JHn + 2 * m, year, month, day, hour, minute, second);
        FTermDates[m] = QPoint(month, day);
    }
}

void TVojMpBgMonthHi::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    AccTermDates();
    TVojMpBgSelector::DoPaintCanvas(Sender, Canvas, ARect);
}

void TVojMpBgMonthHi::DrawCell(TCanvas &Canvas, const QRectF &Cell, int Slot, int DayMaster)
{
    const QPoint date = FTermDates[Slot];
    const bool known = date.x() > 0;
    const QString text1 = QString::number(Slot + 1) +
                          (known ? TermAt(Term::JH, (2 * Slot + 2) % 24) : TermAt(Term::DateLabel, 1));
    const QString text2 = known ? QStringLiteral("%1/%2").arg(date.x()).arg(date.y()) : QString();
    if (FShowVH == TShowVH::Vert)
        DrawFlowPillar(*VojSoft_, Fate(), Canvas, Cell, DayMaster, MonthP[Slot], 0, 0, false, -1, -1, text1, text2, {},
                       {}, MpColor::Red);
    else
        DrawFlowPillarRow(*VojSoft_, Fate(), Canvas, Cell, DayMaster, MonthP[Slot], -1, text1, {}, MpColor::Red);
}
