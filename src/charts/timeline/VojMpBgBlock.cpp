#include "charts/timeline/VojMpBgBlock.h"

#include "charts/bazi/VojMpShowPillars.h"
#include "core/soft/VojSoft.h"

TVojFate &TMpBgSoftRef::Fate() const
{
    return *VojSoft_->VojFate;
}

TSysOp &TMpBgSoftRef::SysOp() const
{
    return *VojSoft_->SysOp;
}

int TMpBgSoftRef::DayMaster() const
{
    return EffectiveDayMaster(Fate(), Fate().MyData->FateDate());
}

void TVojMpBgTouch::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    const bool tapped = !SelRectangle->isHidden();
    TVojTouchPaint::MouseUp(Button, Shift, X, Y);
    if (!tapped)
        return;
    SelRectangle->setVisible(false);
    OnTapped();
    if (TapRebuilds)
        ShowUpdate();
}

void ForwardClick(TNotifyEvent &Field, TVojTouchPaint *Block, TNotifyEvent Value)
{
    Field = Value;
    Block->OnSelClick = std::move(Value);
}
