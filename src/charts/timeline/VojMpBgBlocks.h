#pragma once
// The blocks of the natal four-pillar chart: the person's header, the four
// pillars (as columns or as rows), the day-master strength, the luck-period
// row, the element tables, the notes and the luck-start strip. Each caches
// its picture and draws it with one chart routine; some switch what they
// show, or cycle a shared display setting, when tapped.
#include "charts/timeline/VojMpBgBlock.h"

#include <QList>

class TVojMpDateBir : public TVojMpBgTouch
{
public:
    TVojMpDateBir(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2) {}

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

// The four pillars as columns. A tap on the stem-and-branch rows steps the
// right-side mode of every pillar chart (and, on each wrap, the left-side
// mode) before the owner hears of it.
class TVojMpBgFG : public TVojMpBgTouch
{
public:
    TVojMpBgFG(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2) {}

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;
    // The tappable part of the block in its own units.
    virtual QRectF TapArea() const;
    virtual void DrawPillars(TCanvas &Canvas, const QRectF &ARect);
};

// The four pillars as rows, year on top.
class TVojMpBgFGV : public TVojMpBgFG
{
public:
    TVojMpBgFGV(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgFG(AOwner, VojSoft2) {}

protected:
    QRectF TapArea() const override;
    void DrawPillars(TCanvas &Canvas, const QRectF &ARect) override;
};

class TVojMpBgDayWon : public TVojMpBgTouch
{
public:
    TVojMpBgDayWon(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2) {}

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

// The ten luck periods; rebuilt after a tap, since the owner's handler may
// have changed the person's luck-period settings.
class TVojMpBgBigs : public TVojMpBgTouch
{
public:
    TVojMpBgBigs(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2) { TapRebuilds = true; }

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

// The birth pillars under the four-pillar module's caption, with the ten
// luck periods below them: the pillar sets that other charts show of the
// person.
class TVojMpBgFGs : public TVojMpBgPaint
{
public:
    TVojMpBgFGs(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgPaint(AOwner, VojSoft2) {}

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

class TVojMpBgSUS : public TVojMpBgPaint
{
public:
    TVojMpBgSUS(QWidget *AOwner, TVojSoft *VojSoft2);

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

class TVojMpBgWon : public TVojMpBgPaint
{
public:
    TVojMpBgWon(QWidget *AOwner, TVojSoft *VojSoft2);

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

// A block with modes that a tap steps through, each on its own background.
class TVojMpBgModes : public TVojMpBgTouch
{
public:
    TVojMpBgModes(QWidget *AOwner, TVojSoft *VojSoft2, QList<TAlphaColor> ModeColors, int Start);

    int ShowType = 0;
    // Mode Value on its background, rebuilt once.
    void SetShowType(int Value);

protected:
    // The next mode.
    void OnTapped() override;

private:
    QList<TAlphaColor> FModeColors;
};

// Notes: the governing stem and palaces (mode 0) or the house stars (1).
class TVojMpBgMisc : public TVojMpBgModes
{
public:
    TVojMpBgMisc(QWidget *AOwner, TVojSoft *VojSoft2);

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

// The luck-start strip: start age (mode 0), change year (1, the first
// shown), days after the sectional term (2).
class TVojMpBgBigJoin : public TVojMpBgModes
{
public:
    TVojMpBgBigJoin(QWidget *AOwner, TVojSoft *VojSoft2);

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};
