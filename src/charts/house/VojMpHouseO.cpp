#include "charts/house/VojMpHouseO.h"

#include "charts/house/VojMpHouseORings.h"
#include "controls/compass/VojGuideLine.h"
#include "core/soft/VojSoft.h"
#include "foundation/text/VojFuncMath.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <QVariantAnimation>
#include <cmath>

TVojMpHouseO::TVojMpHouseO(QWidget *AOwner, TVojSoft *VojSoft2) : TVojCompass(AOwner), VojSoft_(VojSoft2)
{
    CenterCanRotate = true;
    SetArrowSize(50);
    if (GuideLines().Count() == 0)
        GuideLines().Add();
    TStrokeBrush line = GuideLines()[0]->Stroke();
    line.Thickness = 5;
    line.Dash = TStrokeDash::Solid;
    GuideLines()[0]->SetStroke(line);
    RotateAnimation = new QVariantAnimation(this);
    connect(RotateAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &Value) {
        SetAngle(Value.toDouble());
        update();
    });
    connect(RotateAnimation, &QVariantAnimation::finished, this, [this] {
        NowRotateAnimation = false;
        SetAngle(FloatMod(Angle(), 360));
        update();
    });
}

TVojMpHouseO::~TVojMpHouseO()
{
    RotateAnimation->stop();
    VojSoft_ = nullptr;
}

void TVojMpHouseO::SetHouseOViewType(THouseOViewType Value)
{
    FHouseOViewType = Value;
    ShowUpdate();
}

void TVojMpHouseO::SetFocusShow(bool Value)
{
    if (Value == FFocusShow)
        return;
    FFocusShow = Value;
    ShowUpdate();
}

void TVojMpHouseO::InitHouse()
{
    Clear();
    SetOutLayerSize(0);
    SetBoardSize(1);
    SetBoardColor(0);
    // The rings' texts are the printed plate's dark inks: they stand on a
    // white face, not on whatever the screen's style puts behind the chart.
    SetColor(0xFFFFFFFF);
    SetCenterMode(TCenterMode::None);
    OnCenterDraw = nullptr;
    if (!VojSoft_ || !VojSoft_->VojHouse)
        return;
    THouseRings(*this, *VojSoft_, FFocusShow).Build(FHouseOViewType);
}

void TVojMpHouseO::ShowUpdate()
{
    // The rings first, so that the compass renders the new ones.
    InitHouse();
    TVojCompass::ShowUpdate();
    update();
}

double TVojMpHouseO::TurnSeconds(double From, double To)
{
    double d = FloatMod(To - From + 360, 360);
    d = d > 180 ? 180 - FloatMod(d, 180) : FloatMod(d, 180);
    return d == 0 ? 1 : std::sqrt(d) / 12;
}

void TVojMpHouseO::SetAnimationAngle(float Angle1)
{
    if (NowRotateAnimation || !VojSoft_ || !VojSoft_->VojHouse)
        return;
    FocusAngle = Angle1;
    NowRotateAnimation = true;
    TVojHouse &house = *VojSoft_->VojHouse;
    house.SetAngle(Angle1);
    house.AccHouse();
    ShowUpdate();
    CompassDragType = TCompassDragType::Compass;
    GuideLines()[0]->SetShow(false);
    const double seconds = TurnSeconds(Angle(), Angle1);
    // The animation runs the shorter way: across north it goes past 360.
    double target = house.Angle();
    if (Angle() > target && std::abs(Angle() - target) > 180)
        target += 360;
    else if (Angle() <= target && std::abs(target - Angle()) > 180)
        SetAngle(Angle() + 360);
    RotateAnimation->setDuration(int(std::lround(seconds * 1000)));
    RotateAnimation->setStartValue(Angle());
    RotateAnimation->setEndValue(target);
    RotateAnimation->start();
}

void TVojMpHouseO::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    FTurning = false;
    if (NowRotateAnimation)
        return;
    TVojCompass::MouseDown(Button, Shift, X, Y);
    FPressAt = QPointF(X, Y);
}

void TVojMpHouseO::MouseMove(Qt::KeyboardModifiers Shift, float X, float Y)
{
    // A press turns the dwelling only once the finger has moved: a tap on
    // the luopan (or one meant for something over it) leaves the house as
    // it is. From then on the guide line follows the finger.
    if (MouseDownLayer && !FTurning) {
        if (QLineF(FPressAt, QPointF(X, Y)).length() < TapDistance())
            return;
        FTurning = true;
        CompassDragType = TCompassDragType::GuideLine0;
        GuideLines()[0]->SetShow(true);
    }
    TVojCompass::MouseMove(Shift, X, Y);
}

void TVojMpHouseO::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    if (!MouseDownLayer)
        return;
    if (FTurning)
        SetAnimationAngle(float(GuideLines()[0]->Angle()));
    else
        Draging = false; // a tap: nothing was dragged, nothing is reported
    FTurning = false;
    TVojCompass::MouseUp(Button, Shift, X, Y);
}

double TVojMpHouseO::TapDistance()
{
    return QGuiApplication::styleHints() ? QGuiApplication::styleHints()->startDragDistance() : 10;
}
