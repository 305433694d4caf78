#pragma once
// The three timeline selectors of the four-pillar charts: the luck periods
// of the person, the twenty flow years of a luck period, and the twelve
// months of a flow year. Each keeps one cell selected and reports the
// selected pillar through OnNowPP at every rebuild (not on a repaint).
#include "calendar/date/VojDateTypes.h"
#include "charts/timeline/VojMpBgSelector.h"

#include <array>
#include <memory>

enum class TBgBigHiType { _3x3, _10x1 };
enum class TBgYearHiType { _10x1, _10x2, _2x10 };
enum class TBgMonthHiType { _6x2, _12x1, _1x12 };

class TVojMpBgBigHi : public TVojMpBgSelector
{
public:
    TVojMpBgBigHi(QWidget *AOwner, TVojSoft *VojSoft2);

    TBgBigHiType BgBigHiType() const { return FBgBigHiType; }
    void SetBgBigHiType(TBgBigHiType Value);
    // The selected luck period, 1..10.
    int SelBig() const { return FSelBig; }
    void SetSelBig(int Value);
    // Cells shown: 9 in the 3 x 3 layout (the tenth period has no cell), 10 in a row.
    int ShowAll() const { return FBgBigHiType == TBgBigHiType::_3x3 ? 9 : 10; }
    // Selects the engine's current luck period (no repaint).
    void Today();

    TOnNowPPEvent OnNowPP;

protected:
    QPoint Layout() const override;
    int Cells() const override { return ShowAll(); }
    QPoint ReadingCell(int Slot) const override;
    void DrawCell(TCanvas &Canvas, const QRectF &Cell, int Slot, int DayMaster) override;
    int SelectedSlot() const override { return FSelBig - 1; }
    void StoreSlot(int Slot) override { FSelBig = Slot + 1; }
    void AfterCells() override;

private:
    TBgBigHiType FBgBigHiType = TBgBigHiType::_3x3;
    int FSelBig = 0;
};

class TVojMpBgYearHi : public TVojMpBgSelector
{
public:
    static constexpr int Years = 20;

    TVojMpBgYearHi(QWidget *AOwner, TVojSoft *VojSoft2);

    TBgYearHiType BgYearHiType() const { return FBgYearHiType; }
    void SetBgYearHiType(TBgYearHiType Value);
    TShowVH ShowVH() const { return FShowVH; }
    void SetShowVH(TShowVH Value);
    // The luck period whose years are shown; a new one refills and rebuilds.
    int FlowBig() const { return FFlowBig; }
    void SetFlowBig(int Value);
    // The selected year, 0..19.
    int SelYear() const { return FSelYear; }
    void SetSelYear(int Value);
    // The engine's current luck period, then the year of the current age.
    void Today();
    // Twenty years from AYear on, not related to a person (ages -1); no repaint.
    void SetYear(int AYear);
    // The 20 years around Date's (from ten before) with Date's own year
    // chosen: the slot of its year pillar, which before the spring
    // boundary is the previous calendar year's.
    void ShowYearsAround(const TVojDate &Date);
    // The years of luck period P: FG the sixty-cycle number, Age the
    // person's age, Tag the calendar year (negative for a person entered by
    // pillars).
    void FillYears(int P);

    std::array<TPillar, Years> YearP;
    TOnNowPPEvent OnNowPP;

protected:
    QPoint Layout() const override;
    int Cells() const override { return Years; }
    QPoint ReadingCell(int Slot) const override;
    void DrawCell(TCanvas &Canvas, const QRectF &Cell, int Slot, int DayMaster) override;
    int SelectedSlot() const override { return FSelYear; }
    void StoreSlot(int Slot) override { FSelYear = Slot; }
    void AfterCells() override;

private:
    TBgYearHiType FBgYearHiType = TBgYearHiType::_10x1;
    TShowVH FShowVH = TShowVH::Vert;
    int FFlowBig = 0;
    int FSelYear = 0;
};

class TVojMpBgMonthHi : public TVojMpBgSelector
{
public:
    static constexpr int Months = 12;

    TVojMpBgMonthHi(QWidget *AOwner, TVojSoft *VojSoft2);
    ~TVojMpBgMonthHi() override;

    TBgMonthHiType BgMonthHiType() const { return FBgMonthHiType; }
    void SetBgMonthHiType(TBgMonthHiType Value);
    TShowVH ShowVH() const { return FShowVH; }
    void SetShowVH(TShowVH Value);
    // The sixty-cycle number of the flow year whose months are shown (-1:
    // none yet); a new one refills and rebuilds. Numbers from 60 on count
    // round the cycle.
    int FlowYearFG() const { return FFlowYearFG; }
    void SetFlowYearFG(int Value);
    // The selected month, 0..11 (0 the tiger month).
    int SelMonth() const { return FSelMonth; }
    void SetSelMonth(int Value);
    // The year, months and month of the engine's flow date.
    void Today();
    // The year, months and month of Date: its sectional year, that year's
    // twelve months and Date's own month selected. No repaint.
    void ShowMonthsOf(const TVojDate &Date);
    // Month and day on which month Slot begins (0 when not known), as the
    // strip last drew it.
    QPoint TermDate(int Slot) const { return Slot >= 0 && Slot < Months ? FTermDates[Slot] : QPoint(); }
    // The twelve month pillars of the year with pillar number YearFG.
    void FillMonths(int YearFG);

    // The calendar year of the flow year, for the solar-term dates.
    int FlowYear = 0;
    std::array<TPillar, Months> MonthP;
    // Scratch date for the solar-term dates.
    std::unique_ptr<TVojDate> VojDate1;

protected:
    QPoint Layout() const override;
    int Cells() const override { return Months; }
    QPoint ReadingCell(int Slot) const override;
    void DrawCell(TCanvas &Canvas, const QRectF &Cell, int Slot, int DayMaster) override;
    int SelectedSlot() const override { return FSelMonth; }
    void StoreSlot(int Slot) override { FSelMonth = Slot; }
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;

private:
    TBgMonthHiType FBgMonthHiType = TBgMonthHiType::_6x2;
    TShowVH FShowVH = TShowVH::Vert;
    int FFlowYearFG = -1;
    int FSelMonth = 0;
    // Month and day on which each month begins; 0 when not known.
    std::array<QPoint, Months> FTermDates{};

    void AccTermDates();
};
