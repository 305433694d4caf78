#pragma once
// The pillar strip: the four pillars of a date; a tap shows or hides the
// nine-star rows.
#include "controls/paint/VojTouchPaint.h"

class TVojDate;
class TVojSoft;

class TVojCalendarFG : public TVojTouchPaint
{
    Q_OBJECT
public:
    explicit TVojCalendarFG(QWidget *AOwner = nullptr, const TVojSoft *VojSoft2 = nullptr);
    ~TVojCalendarFG() override;

    int ShowType = 0;                   // 1: the nine-star rows show
    const TVojSoft *VojSoft_ = nullptr; // borrowed
    const TVojDate *VojDate_ = nullptr; // borrowed; nothing drawn while null

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;
};
