#pragma once
// The current dwelling on a luopan: a compass whose rings are rebuilt from
// the house engine on every update, by one of 17 ring sets, with the centre
// palace or a text of the chosen system in the middle. Dragging a ring
// turns the dwelling: on release the house takes the dragged angle, the
// engine recomputes and the luopan turns there the shorter way. A tap
// (a press released within the drag distance) turns nothing.
#include "controls/compass/VojCompass.h"

#include <QPointF>

#include <cstdint>

class QVariantAnimation;
class TVojSoft;

enum class THouseOViewType : std::uint8_t {
    BJ,
    BJSmall,
    GB,
    GBFull,
    SK,
    SKFull,
    CityGate,
    PLC,
    InSide9Star,
    OutSide9Star,
    CK,
    Inter60D,
    Inter60T,
    Inter60TD,
    CMDJ,
    Compass8,
    Compass24
};

class TVojMpHouseO : public TVojCompass
{
    Q_OBJECT

public:
    TVojMpHouseO(QWidget *AOwner, TVojSoft *VojSoft2);
    ~TVojMpHouseO() override;

    THouseOViewType HouseOViewType() const { return FHouseOViewType; }
    // Rebuilds the rings even when the set is unchanged.
    void SetHouseOViewType(THouseOViewType Value);
    // Every ring built highlights its focused sector.
    bool FocusShow() const { return FFocusShow; }
    void SetFocusShow(bool Value);

    void ShowUpdate() override;
    // The rings of the current set from the engine's results.
    void InitHouse();
    // Turns the dwelling to Angle1 degrees and animates the luopan there;
    // ignored while a turn runs.
    void SetAnimationAngle(float Angle1);
    // Seconds a turn from From to To degrees takes: sqrt of the shorter
    // distance / 12, one second for none.
    static double TurnSeconds(double From, double To);

    QVariantAnimation *RotateAnimation = nullptr;

protected:
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;
    void MouseMove(Qt::KeyboardModifiers Shift, float X, float Y) override;
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;

private:
    // How far a press must move before it drags, in local units.
    static double TapDistance();

    QPointF FPressAt;      // where the last press on a ring was
    bool FTurning = false; // that press has moved far enough to drag
    TVojSoft *VojSoft_ = nullptr;
    THouseOViewType FHouseOViewType = THouseOViewType::BJ;
    bool FFocusShow = true;
};
