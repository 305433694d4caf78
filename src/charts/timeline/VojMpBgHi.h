#pragma once
// The timeline chart (TVojMpBgHi) and the flow chart (TVojMpBgFlow): the
// person's header and pillars, the luck periods, the twenty flow years of a
// period and the twelve months of a year, linked so that choosing a period
// refills the years and choosing a year refills the months. The timeline
// chart adds the detail strip under the pillars (the months lie over it
// once a year is chosen, until a month is tapped); the flow chart shows the
// chosen luck period and year beside the pillars.
//
// The owner recomputes the natal engine, then calls Today and ShowUpdate.
#include "charts/timeline/VojMpBgBlocks.h"
#include "charts/timeline/VojMpBgComposite.h"
#include "charts/timeline/VojMpBgHiBlocks.h"
#include "charts/timeline/VojMpBgSelectors.h"

class TVojMpBgTimeline : public TVojMpBgComposite
{
public:
    TVojMpBgTimeline(QWidget *AOwner, TVojSoft *VojSoft2);

    TVojMpDateBir *VojMpDateBir1 = nullptr;
    TVojMpBgFGHi *VojMpBgFGHi1 = nullptr;
    TVojMpBgBigHi *VojMpBgBigHi1 = nullptr;
    TVojMpBgYearHi *VojMpBgYearHi1 = nullptr;
    TVojMpBgMonthHi *VojMpBgMonthHi1 = nullptr;

    const TNotifyEvent &OnVojMpDateBirClick() const { return FOnVojMpDateBirClick; }
    void SetOnVojMpDateBirClick(TNotifyEvent Value);

    // The engine's current luck period, year and month in the selectors.
    virtual void Today();

protected:
    // Creates the blocks in order, TMiddle third.
    template <typename TMiddle>
    TMiddle *CreateBlocks()
    {
        VojMpDateBir1 = AddBlock<TVojMpDateBir>();
        VojMpBgFGHi1 = AddBlock<TVojMpBgFGHi>();
        auto *middle = AddBlock<TMiddle>();
        VojMpBgBigHi1 = AddBlock<TVojMpBgBigHi>();
        VojMpBgYearHi1 = AddBlock<TVojMpBgYearHi>();
        VojMpBgMonthHi1 = AddBlock<TVojMpBgMonthHi>();
        return middle;
    }
    // The selected luck period and year (null when none is selected).
    const TPillar *SelectedBig() const;
    const TPillar *SelectedYear() const;
    // The months of the selected year into the month selector.
    void ShowMonthsOfSelectedYear();
    // The luck-period tap: the years of the chosen period.
    void ShowYearsOfSelectedBig();
    void UpdateSelectors();

private:
    TNotifyEvent FOnVojMpDateBirClick;
};

class TVojMpBgHi : public TVojMpBgTimeline
{
public:
    TVojMpBgHi(QWidget *AOwner, TVojSoft *VojSoft2);

    TVojMpBgFGDownHi *VojMpBgFGDownHi1 = nullptr;

    void FGHiClick(QObject *Sender);
    void BigHiClick(QObject *Sender);
    void YearHiClick(QObject *Sender);
    void MonthHiClick(QObject *Sender);
    // The chosen luck period and year into the detail strip, rebuilt.
    void ShowUpdate_FGDown(QObject *Sender);

protected:
    void BeforeBlocks(TCanvas &Canvas, const QRectF &ARect) override;
    void LayoutBlocks(const TTextGrid &Grid) override;
};

class TVojMpBgFlow : public TVojMpBgTimeline
{
public:
    TVojMpBgFlow(QWidget *AOwner, TVojSoft *VojSoft2);

    TVojMpBgFGFlowHi *VojMpBgFGFlowHi1 = nullptr;

    void Today() override;
    void FGHiClick(QObject *Sender);
    void BigHiClick(QObject *Sender);
    void YearHiClick(QObject *Sender);
    // The chosen luck period and year into the flow pair, rebuilt.
    void ShowUpdate_FGFlow();

protected:
    // Every block, the flow pair last with the chosen period and year.
    void UpdateBlocks() override;
    void LayoutBlocks(const TTextGrid &Grid) override;
};
