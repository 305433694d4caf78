#pragma once
// The blocks of the six-line chart, each drawing from the hexagram engine
// it is given (the six-line or the plum-blossom engine of the core object;
// not owned): the cast's date pillars over its summary column, the element
// table (the plum trigram table in its second view), the spirit branches
// (the season table in its second view) and the six-line table, whose
// three bands switch their views when tapped. A block without an engine
// paints only its background.
#include "charts/divin/VojMpTapArea.h"
#include "charts/timeline/VojMpBgBlocks.h"
#include "foundation/graphics/VojTextGrid.h"

class TCustomVojDivin;

struct TMpDivinRef
{
    TCustomVojDivin *VojDivin_ = nullptr;
};

// The date pillars (tap area) over the summary column.
class TVojMpDivinFG : public TVojMpTapArea, public TMpDivinRef
{
public:
    TVojMpDivinFG(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpTapArea(AOwner, VojSoft2) {}
    ~TVojMpDivinFG() override { VojDivin_ = nullptr; }

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    bool HasContent() const override { return VojDivin_ != nullptr; }
};

// A block of two views, each on its own background, that a tap switches.
class TVojMpDivinViews : public TVojMpBgModes, public TMpDivinRef
{
public:
    TVojMpDivinViews(QWidget *AOwner, TVojSoft *VojSoft2, QList<TAlphaColor> ViewColors)
        : TVojMpBgModes(AOwner, VojSoft2, std::move(ViewColors), 0)
    {
    }
    ~TVojMpDivinViews() override { VojDivin_ = nullptr; }

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    // Draws view ShowType of the engine.
    virtual void DrawView(TCanvas &Canvas, const QRectF &ARect) = 0;
};

// View 0 the element table on seashell, view 1 the plum trigram table on
// lavender blush. Only a block on the plum engine reacts to taps (and
// starts on view 1).
class TVojMpDivinFive : public TVojMpDivinViews
{
public:
    TVojMpDivinFive(QWidget *AOwner, TVojSoft *VojSoft2);

protected:
    void DrawView(TCanvas &Canvas, const QRectF &ARect) override;
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;

private:
    bool Tappable() const;
};

// View 0 the spirit branches on azure, view 1 the season table on honeydew.
class TVojMpDivinGod : public TVojMpDivinViews
{
public:
    TVojMpDivinGod(QWidget *AOwner, TVojSoft *VojSoft2);

protected:
    void DrawView(TCanvas &Canvas, const QRectF &ARect) override;
};

// The six-line table. A tap on the attached band (columns 5-6) steps its
// view through 0..4, on the changed band (7-9) or the hidden band (10-12)
// toggles it; elsewhere nothing is selected.
class TVojMpDivinMain : public TVojMpBgTouch, public TMpDivinRef
{
public:
    TVojMpDivinMain(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2) {}
    ~TVojMpDivinMain() override { VojDivin_ = nullptr; }

    int AsmDivinShowType() const { return FAsmDivinShowType; }
    void SetAsmDivinShowType(int Value) { Change(FAsmDivinShowType, Value); }
    int ChgDivinShowType() const { return FChgDivinShowType; }
    void SetChgDivinShowType(int Value) { Change(FChgDivinShowType, Value); }
    int FstDivinShowType() const { return FFstDivinShowType; }
    void SetFstDivinShowType(int Value) { Change(FFstDivinShowType, Value); }

    // The 13 x 14 cells over the control, as the last paint laid them out.
    TTextGrid TextGrid;
    // The band under the press (1 attached, 2 changed, 3 hidden, 0 none)
    // and its rectangle in control units.
    int SelTag = 0;
    QRectF SelRect1;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void RepaintSelRectangle() override;
    void SelectAtPoint(float X, float Y) override;
    void OnTapped() override;

private:
    void Change(int &Field, int Value);

    int FAsmDivinShowType = 0, FChgDivinShowType = 0, FFstDivinShowType = 0;
};
