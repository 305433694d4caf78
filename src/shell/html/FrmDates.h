#pragma once
// The keypad date and time entry panel, embedded in the frames that take a
// date: up to four digits go into the number display, and a field button
// moves them into the year (common era or Republic of China), month, day,
// hour or minute; a pair of buttons reads the fields as a lunar or a solar
// date, a box marks the leap month, a list picks the hour by its name. The
// panel edits the date its owner hands it; the date recomputes itself at
// every change. The panel is 320 wide unless its hour list needs more; its
// minimum width says how wide it is.
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TSysOp;
class TVojDate;

class TDatesFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TDatesFrame(QWidget *Parent = nullptr);
    ~TDatesFrame() override;

    // The date being edited; not owned. Set before OpToForm.
    TVojDate *VojDate_ = nullptr;
    // The settings read for TaiwanYear and read and written for
    // LastInputDateType; not owned. Unset, the panel uses the core object's
    // settings, so that every panel shares one calendar type; with neither
    // it reads solar dates and shows no Republic-of-China row.
    TSysOp *SysOp = nullptr;
    // The hour mode the hour list is filled for: InitHour takes the current
    // module's from the core object (kept as it is without one).
    int HourMode = 0;
    // Whether the numbers take the light style's colours; unset, the
    // program's interface style decides (light when none is known).
    std::optional<bool> LightStyle;
    // Where the panel's messages (the era message, a refused number) show;
    // unset, in the platform's message dialog.
    std::function<void(const QString &)> ShowMessage;

    void InitHour();
    void OpToForm();
    void FormToOp();

    // Handlers.
    void DigitClick(QToolButton *Button);
    void ClearSBClick();
    void FieldClick(QToolButton *Button);
    void DateTypeClick(QToolButton *Button);
    void EMonthChkChange();
    void HourCBChange(int Index);
    void TodaySBClick();

    QWidget *DatesLayout = nullptr;
    QWidget *YearLayout = nullptr;
    QWidget *YearTWLayout = nullptr;
    QToolButton *SB[10] = {};
    QToolButton *ClearSB = nullptr;
    QToolButton *DateTypeSB0 = nullptr; // lunar
    QToolButton *DateTypeSB1 = nullptr; // solar
    QLineEdit *NumEdit = nullptr;
    QToolButton *YearSB = nullptr, *YearTWSB = nullptr, *MonthSB = nullptr;
    QToolButton *DaySB = nullptr, *HourSB = nullptr, *MinuteSB = nullptr;
    QLabel *YearLabel = nullptr, *YearTWLabel = nullptr, *MonthLabel = nullptr;
    QLabel *DayLabel = nullptr, *HourLabel = nullptr, *MinuteLabel = nullptr;
    QCheckBox *EMonthChk = nullptr;
    QComboBox *HourCB = nullptr;
    QToolButton *TodaySB = nullptr;

protected:
    void changeEvent(QEvent *Event) override;

private:
    void BuildKeypad();
    void BuildFields();
    // Widens the hour list to its longest entry, and the panel with it.
    void FitHourList();
    QLabel *FieldRow(QWidget *Row, QToolButton *&Button, const QString &Name, const QString &Text, int ButtonWidth);
    // The settings in force: SysOp, else the core object's.
    TSysOp *Settings() const;
    bool IsLunar() const;
    // The numbers the fields would hold, read as lunar or solar.
    struct TFields
    {
        bool Lunar = false, Leap = false;
        int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
    };
    TFields ShownFields() const;
    // The message naming the first field of F outside its range (the day's
    // range that of F's month); empty when every field is possible.
    static QString RangeRefusal(const TFields &F);
    // Shows Text as the panel's message.
    void ShowPanelMessage(const QString &Text);
    void SetLabel(QLabel *Label, int Value, unsigned Color);
    // Names the years a date may take.
    void ShowRangeMessage();
    void ShowEraMessage(int Year);
    unsigned StyleColor(unsigned Argb) const;

    bool NowEdit = false;
};
