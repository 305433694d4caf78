#pragma once
// The month calendar screen: one month of day cells (optionally with the
// moon phase and a Qi Men reading in each cell), stepping by month, by two
// hours and by year. It works on a date object of its opener and moves it
// only when a day is picked. What a pick does depends on the module in
// force: the month calendar module stays, date selection opens the day
// page over it, any other module closes the screen.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include "charts/calendar/VojCalendarMonth.h"

#include <array>

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class TInvertEffect;
class TMenuFrame;
class TSeldayFrame;
class TTopToolBar;
class TVojDate;

class TMonthFrame : public TVojFrame
{
    Q_OBJECT
public:
    // The modules whose pick does more than close the screen.
    static constexpr int MonthModule = 30;
    static constexpr int SeldayModule = 4;

    explicit TMonthFrame(QWidget *AOwner = nullptr);
    ~TMonthFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TVojDate *VojDate1);
    void ShowDateText();
    void PlaceDateText();

    void TodayButtonClick();
    void MoonPhaseButtonClick();
    void MonthButtonClick(QObject *Sender);
    void IncHourButtonClick(QObject *Sender);
    void DateTextClick();
    // The year entry's result: a text that is no integer keeps the year.
    void SetYearText(const QString &Text);
    void VojCalendar1DateSelected();
    void CancelButtonClick();

    void MenuFrameShow(QWidget *Sender);
    void MenuFrameClose();
    void SeldayFrameShow();
    void SeldayFrameClose();

    TVojDate *VojDate_ = nullptr; // the opener's date, not owned
    bool NowEdit = false;
    // Menu position of each layout of the Qi Men menu, by TShowCMDJType
    // ordinal (CMDJNoneMenuID first); -1 before the menu is built.
    std::array<int, 21> CMDJMenuID{};

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QPushButton *MoonPhaseButton = nullptr, *TodayButton = nullptr, *DecMonthButton = nullptr;
    QPushButton *IncMonthButton = nullptr, *ShowCMDJButton = nullptr, *DecHourButton = nullptr;
    QPushButton *IncHourButton = nullptr, *HourButton = nullptr;
    QLabel *DateText = nullptr;
    TVojCalendarMonth *VojCalendar1 = nullptr;
    TInvertEffect *MpInvertEffect = nullptr;
    QTimer *RotateTimer = nullptr;
    TFrameField<TSeldayFrame> SeldayFrame;
    TFrameField<TMenuFrame> MenuFrame;

    void FrameResize() override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void CloseMonthFrame();
    void BusyStep(const std::function<void()> &Step);
};
