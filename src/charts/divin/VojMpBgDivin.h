#pragma once
// The Xuan Gua chart of a four-pillar cast (the core object's cast engine),
// landscape (TVojMpBgDivin, 10 x 21 cells) or portrait (TVojMpBgDivinV,
// 21 x 38 cells): the cast's date header, its pillars, twenty years from
// ten before the current year, and the months of a year: first the cast's,
// its month selected. A tap on the pillars steps their view (a program
// setting), brings the year strip to the natal engine's current period and
// the month strip back to the cast; a tap on a year shows its months; a tap
// on the header reports to OnTVojMpBgDivinDateClick.
#include "charts/timeline/VojMpBgComposite.h"
#include "charts/timeline/VojMpBgSelectors.h"

#include <optional>

class TVojMpBgDivinDate : public TVojMpBgTouch
{
public:
    TVojMpBgDivinDate(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2) {}

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

// The pillars side by side. A tap reports once with the old view, steps
// LastTGStarShowType and reports again with the new one, then rebuilds.
class TVojMpBgDivinFG : public TVojMpBgTouch
{
public:
    TVojMpBgDivinFG(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2) { TapRebuilds = true; }

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void OnTapped() override;
    // The settings step of one tap.
    virtual void StepView();
};

// The pillars as rows. A tap also copies the new view into
// LastFGRightShowType and, when it wraps to 0, toggles LastFGLeftShowType.
class TVojMpBgDivinFGV : public TVojMpBgDivinFG
{
public:
    using TVojMpBgDivinFG::TVojMpBgDivinFG;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void StepView() override;
};

class TVojMpBgDivin : public TVojMpBgComposite
{
public:
    TVojMpBgDivin(QWidget *AOwner, TVojSoft *VojSoft2);
    ~TVojMpBgDivin() override;

    const TNotifyEvent &OnTVojMpBgDivinDateClick() const { return FOnTVojMpBgDivinDateClick; }
    void SetOnTVojMpBgDivinDateClick(TNotifyEvent Value);
    // The year strip to the natal engine's current luck period, the month
    // strip to the cast's year and month.
    void Today();
    // Rebuilds; a cast moved since the last rebuild first brings the month
    // strip to the cast's year and month.
    void ShowUpdate() override;

    TVojMpBgDivinDate *VojMpBgDivinDate1 = nullptr;
    TVojMpBgDivinFG *VojMpBgDivinFG1 = nullptr; // a TVojMpBgDivinFGV in the portrait form
    TVojMpBgYearHi *VojMpBgYearHi1 = nullptr;
    TVojMpBgMonthHi *VojMpBgMonthHi1 = nullptr;

protected:
    struct TPortrait
    {};
    TVojMpBgDivin(QWidget *AOwner, TVojSoft *VojSoft2, TPortrait);
    void LayoutBlocks(const TTextGrid &Grid) override;

private:
    void CreateBlocks(bool Portrait);
    TVojDate &Cast() const;
    void FollowCast();

    TNotifyEvent FOnTVojMpBgDivinDateClick;
    // The cast moment the month strip was last brought to; none yet.
    std::optional<double> FFollowedCast;
};

class TVojMpBgDivinV : public TVojMpBgDivin
{
public:
    TVojMpBgDivinV(QWidget *AOwner, TVojSoft *VojSoft2);

    TVojMpBgDivinFGV *VojMpBgDivinFGV1 = nullptr;

protected:
    void LayoutBlocks(const TTextGrid &Grid) override;
};
