#pragma once
// The blocks of the timeline and flow charts and of the whole-life tables:
// the person's pillars as timeline cells, the current luck period and flow
// year as a pair, the detail strip under the pillars, the Tai Sui strip,
// the sixty-year table and the twelve-branch spirits.
#include "charts/timeline/VojMpBgBlock.h"

class TPillar;
class TVojDate;

// The person's four pillars as timeline cells. A tap steps the side-column
// mode of every timeline cell; the owner hears of the tap before and after.
class TVojMpBgFGHi : public TVojMpBgTouch
{
public:
    TVojMpBgFGHi(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2) {}

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void OnTapped() override;
};

// The luck period and flow year being read, beside the person's pillars.
class TVojMpBgFGFlowHi : public TVojMpBgPaint
{
public:
    TVojMpBgFGFlowHi(QWidget *AOwner, TVojSoft *VojSoft2);
    ~TVojMpBgFGFlowHi() override;

    TVojDate *ShowDate_ = nullptr;
    // Set by the chart that shows the pair; null until chosen (not owned).
    const TPillar *YearPP = nullptr;
    const TPillar *BigPP = nullptr;
    // 1: luck period left of the year; 0: the year first.
    int ShowOrder = 0;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

enum class TBgFGDownType { FG4SS, FG4CS, FG6TS };

// The detail strip: spirits, stages and voids, or the stem and branch hints
// with the chosen luck period and flow year. A tap shows the next.
class TVojMpBgFGDownHi : public TVojMpBgTouch
{
public:
    TVojMpBgFGDownHi(QWidget *AOwner, TVojSoft *VojSoft2);
    ~TVojMpBgFGDownHi() override;

    TBgFGDownType ShowType = TBgFGDownType::FG4SS;
    double FontSize = 20;
    const TPillar *YearPP = nullptr;
    const TPillar *BigPP = nullptr;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void OnTapped() override;
};

// A block that a tap switches between its two forms.
class TVojMpBgToggle : public TVojMpBgTouch
{
public:
    TVojMpBgToggle(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2) { TapRebuilds = true; }

    int ShowType = 0;

protected:
    void OnTapped() override { ShowType = (ShowType + 1) % 2; }
};

// The Tai Sui strip: ShowType picks the system, TSStartType 0 the year
// form, 1 the branch form.
class TVojMpBgTS : public TVojMpBgToggle
{
public:
    TVojMpBgTS(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgToggle(AOwner, VojSoft2) {}

    int TSStartType = 0;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

// Sixty years of age; ShowType 1 shows the sixty after them.
class TVojMpBgYear60s : public TVojMpBgToggle
{
public:
    TVojMpBgYear60s(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgToggle(AOwner, VojSoft2) {}

    // The first age shown: 0 for actual ages, 1 for nominal, plus 60 on the second page.
    int StartAge() const;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

// The spirits of every branch; ShowType 1 the Tai Sui explanations.
class TVojMpBgSSTS : public TVojMpBgToggle
{
public:
    TVojMpBgSSTS(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgToggle(AOwner, VojSoft2) {}

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};
