#pragma once
// The input frames of dates: the flow ranges of the settings, one date and
// hour on a month calendar, and a range of two dates.
#include "screens/scriptdialogs/FrmInputBase.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TVojCalendarFG;
class TVojCalendarMonth;
class TVojDate;
class TVojSoft;

// Two radio buttons "農曆" and "陽曆" in one row.
class TDateTypeRow : public QWidget
{
    Q_OBJECT
public:
    explicit TDateTypeRow(QWidget *Parent);
    int DateType() const; // 0 lunar, 1 solar
    void SetDateType(int Value);
    QRadioButton *DateTypeSB0 = nullptr, *DateTypeSB1 = nullptr;
signals:
    void Changed();
};

class TInputFlowFrame : public TInputFrameBase
{
    Q_OBJECT
public:
    TInputFlowFrame(TVojSoft *VojSoft1, QWidget *AOwner = nullptr);
    void Init(const TProgInput &Input) override;
    void Read(TProgInput &Input) const override;
    bool ScrollsOnForm() const override { return true; }
    // "預設值": the ranges around the current date and hour.
    void DefButtonClick();
    void UpdateDayLimits();

    TDateTypeRow *DateType = nullptr;
    // The number boxes in the order of the flow variables (entry 0, the
    // calendar kind, and entries 13 and 14, the hours, are not boxes).
    std::array<QSpinBox *, 15> Edits{};
    QComboBox *HourStartPopupBox = nullptr, *HourEndPopupBox = nullptr;
    QGroupBox *MonthGroup = nullptr, *DayGroup = nullptr, *HourGroup = nullptr;

private:
    void OpToForm(const std::array<int, 15> &Flow);
    TVojSoft *VojSoft_;
};

class TInputMonthFrame : public TInputFrameBase
{
    Q_OBJECT
public:
    TInputMonthFrame(TVojSoft *VojSoft1, QWidget *AOwner = nullptr);
    void Init(const TProgInput &Input) override;
    void Read(TProgInput &Input) const override;
    void ShowMonthDate();
    // A tap on the tool bar shows or hides the pillar strip.
    void TopToolBarClick();

    TVojCalendarMonth *VojCalendar1 = nullptr;
    QWidget *TopLayout = nullptr;             // the tool bar, navigation and labels, and the strip
    TVojCalendarFG *VojCalendarFG1 = nullptr; // the pillars of the calendar's date
    QLabel *DateLabel0 = nullptr, *DateLabel1 = nullptr;
    QComboBox *HourPopupBox = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    TVojSoft *VojSoft_;
    int DateType_ = 1;
    bool NowEdit = false;
};

class TInputDateRangeFrame : public TInputFrameBase
{
    Q_OBJECT
public:
    TInputDateRangeFrame(TVojSoft *VojSoft1, QWidget *AOwner = nullptr);
    ~TInputDateRangeFrame() override;
    void Init(const TProgInput &Input) override;
    void Read(TProgInput &Input) const override;
    bool ScrollsOnForm() const override { return true; }
    void DateRangeToForm();
    void FormToDateRange();
    // "整年" and "一個月" to "六個月".
    void FastSetPopupBoxChange(int Index);

    TDateTypeRow *DateType = nullptr;
    QComboBox *FastSetPopupBox = nullptr;
    std::array<QSpinBox *, 2> YearEdit{}, MonthEdit{}, DayEdit{};
    std::array<QCheckBox *, 2> EMChk{};
    std::array<QComboBox *, 2> HourPopupBox{};
    QGroupBox *HourGroup = nullptr;
    std::unique_ptr<TVojDate> VojDate1, VojDate2;

private:
    void UpdateLeapChecks();
    TVojSoft *VojSoft_;
    bool NowEdit = false;
};
