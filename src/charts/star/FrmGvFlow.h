#pragma once
// The control strip of the star chart's flow view: which flow level is
// drawn, whose transformations and flow stars show, how palace-stem
// transformations show, steps of the flow date by level, and the choice of
// a palace stem as the source of the chart's palace-stem arrows. It edits
// the natal options and the engine's flow date; every change ends in
// UpdateFlow, which writes the controls back to the options and fires
// OnChanged, to which the chart answers by redrawing.
//
// The chart owns the strip as a hidden child and shows it in its centre.
// The flow-date menu and the per-person settings are reported through
// OnMenuClick and OnMyGvClick (the screens own those dialogs).
#include "foundation/graphics/VojTypes.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QToolButton;
class TVojSoft;

class TGvFlowFrame : public QWidget
{
    Q_OBJECT

public:
    TGvFlowFrame(QWidget *AOwner, TVojSoft *VojSoft2);

    std::function<void(QObject *)> OnChanged;
    std::function<void(QObject *)> OnMenuClick;
    std::function<void(QObject *)> OnMyGvClick;

    static constexpr int LevelCount = 8;
    bool NowEdit = false;
    int C4ShowMax = 4;
    std::array<QToolButton *, LevelCount> GvMpTypeSB{};
    std::array<QCheckBox *, LevelCount> C4ShowChk{};
    std::array<QToolButton *, LevelCount> FlowAddSB{}, FlowDelSB{}; // entry 0 unused
    QToolButton *GvMpC4TypeSB = nullptr;
    QCheckBox *Change4SpaceChk = nullptr;
    QToolButton *MyGvButton = nullptr;
    QToolButton *GvMpGonC4SB = nullptr;
    QToolButton *MenuSB = nullptr;
    QWidget *GonTGLayout = nullptr;
    std::array<QToolButton *, 12> GonTGSB{};

    TShowVH ShowVH() const { return FShowVH; }
    // Lays the controls out for the arrangement; the same value does nothing.
    void SetShowVH(TShowVH Value);
    // The size of the laid-out controls in design units.
    QSize DesignSize() const { return FDesignSize; }

    // Hides the palace-stem choice and writes the controls to the options,
    // then OnChanged.
    virtual void UpdateFlow();
    // Hides the palace-stem choice; the chart then draws no palace-stem arrows.
    void HideGonTG();
    void OpToForm();
    void FormToOp();
    // The strip stands on the chart, not on the window: its labels and the
    // frames of its check boxes take an ink that reads on the chart's
    // background whatever the interface style.
    void SetChartBackground(TAlphaColor Color);

    // Handlers (also called by the chart and the tests).
    void GvMpTypeSB0Click(int Level);
    void GvMpC4TypeSBClick();
    void C4ShowChk0Change(int Level);
    // Tag: + or - the level whose unit the flow date steps by.
    void FlowAddSB1Click(int Tag);
    void GvMpGonC4SBClick();
    // Palace p's stem at the drawn level becomes the first added pillar.
    void GonTGSB0Click(int Palace);

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    TVojSoft *VojSoft_;
    TShowVH FShowVH = TShowVH::Horz;
    QSize FDesignSize;
    // The laid-out controls with their rectangles in design units.
    QList<std::pair<QWidget *, QRect>> FDesign;

    void CreateControls();
    void Captions();
    int CheckedCount() const;
    void Place(QWidget *W, int X, int Y, int Width, int Height);
    void ApplyScale();
};
