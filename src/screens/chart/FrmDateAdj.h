#pragma once
// The date-adjust bar: moves a date object by years, months, days and
// double hours, sets it to now, and hands saving, restoring the original
// moment and typing a date to its owner through events.
#include "screens/chart/VojFloatBar.h"

#include "shell/frames/VojFrameTypes.h"

class TVojDate;

class TDateAdjFrame : public TVojFloatBar
{
    Q_OBJECT
public:
    explicit TDateAdjFrame(QWidget *Parent);
    ~TDateAdjFrame() override;

    TVojDate *VojDate_ = nullptr; // the date the bar moves, not owned
    TNotifyEvent OnSave, OnSrcBir, OnUpdate, OnInputDate;

    QToolButton *TodaySB = nullptr, *DecYearSB = nullptr, *DecMonthSB = nullptr, *DecDaySB = nullptr,
                *DecHourSB = nullptr, *SaveSB = nullptr;
    QToolButton *InputDateSB = nullptr, *IncYearSB = nullptr, *IncMonthSB = nullptr, *IncDaySB = nullptr,
                *IncHourSB = nullptr, *SrcBirSB = nullptr;

    // The handler of "今日" and of the eight plus and minus buttons.
    void TodaySBClick(QToolButton *Sender);
};
