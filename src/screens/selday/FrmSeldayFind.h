#pragma once
// The auspicious-date search screen: the user ticks activities, weekdays and
// the people concerned (by birth year), sets the seat of the dwelling and a
// date range, runs the search on a worker (progress and stop) and reads the
// days and double hours found, with their verification texts in test mode.
// A tapped row opens the day page of date selection on that moment.
#include "engines/selday/VojSeldayFind.h"

#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TInputDateFrame;
class TMenuFrame;
class TMessageBoxFrame;
class TProgressFrame;
class TSeldayFindRun;
class TTopToolBar;
class TVojDate;

class TSeldayFindFrame : public TVojFrame
{
    Q_OBJECT
public:
    // Item data of the result rows.
    enum TRowRole { RowTagRole = Qt::UserRole + 1, RowMomentRole, RowYearRole, RowYear_Role, RowTestRole,
                    RowHourRole, RowStruckRole };

    explicit TSeldayFindFrame(QWidget *AOwner = nullptr);
    ~TSeldayFindFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);

    // Conditions.
    void TodayButtonClick(bool Toast);
    void IncMonthButtonClick(bool Forward);
    void DateButtonClick(int Which); // 0 start, 1 end
    void FindButtonClick();
    void SelUseButtonClick();
    void CancelButtonClick();
    void UnSelAllButtonClick();
    void MultiUnSelAllButtonClick();
    void AngleSBClick();
    void SeatMenuClose(int Index);
    void SeatCBChange(int Index);
    void SetSeat(double Angle, bool On);
    void ActivitySummary();
    void PeopleSummary();
    // The snapshot a run starts from.
    TSeldayFindConditions Conditions() const;
    bool ResultsMode() const;

    // Results.
    void DateListViewItemClick(QListWidgetItem *Item);
    void DateListShareClick();
    QString CopyText() const { return DateFindStrB; }

    std::unique_ptr<TVojDate> StartDate, EndDate;
    std::vector<int> SelUseNo, UserYear, UserFG;
    double SeatAngle = 0;
    int HouseSeat4 = -1;
    QString TestStr;
    QString DateFindStrB;
    bool NowEdit = false;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr, *FindButton = nullptr, *SelUseButton = nullptr;
    QWidget *DateRangePanel = nullptr;
    QPushButton *StartDateButton = nullptr, *EndDateButton = nullptr;
    QToolButton *TodayButton = nullptr, *DecMonthButton = nullptr, *IncMonthButton = nullptr;
    QTabWidget *SeldayTabControl = nullptr;
    QWidget *SelUseTab = nullptr, *MultiTab = nullptr;
    QPlainTextEdit *SelMemo = nullptr, *MultiMemo = nullptr, *SelMemo1 = nullptr;
    QRadioButton *AndOrRB0 = nullptr, *AndOrRB1 = nullptr;
    QListWidget *WeekListView = nullptr, *SelUseListView = nullptr, *YearListView = nullptr;
    QListWidget *DateListView = nullptr;
    QPushButton *UnSelAllButton = nullptr, *MultiUnSelAllButton = nullptr, *AngleSB = nullptr;
    QPushButton *DateListShareSB = nullptr;
    QCheckBox *TestChk = nullptr, *AngleChk = nullptr, *NoAfternoonChk = nullptr, *NoSueyPohChk = nullptr;
    QComboBox *SeatCB = nullptr;
    QWidget *DateListLayout = nullptr;

    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TInputDateFrame> InputDateFrame;
    TFrameField<TMenuFrame> MenuFrame;
    TFrameField<TProgressFrame> ProgressFrame;
    TSeldayFindRun *Run = nullptr;
    QPointer<TVojFrame> SeldayFrame; // the day page, created on the first tap

private:
    void BuildConditions(QWidget *Parent);
    QWidget *BuildSelUseTab();
    QWidget *BuildMultiTab();
    QWidget *BuildResults();
    void FillLists();
    void FillYearList();
    void SetMode(bool Results);
    void RangeRefresh();
    void StartRun();
    void RunProgress(double Day);
    void RunEnd();
    void ProgressFrameClose();
    void AddRows(const TSeldayFindResult &Result);
    void DayPageShow(double Moment);
    void MessageBoxFrameShow(const QString &Text, float Height);
    void InputSeatAngle(bool Toward);
    QString DesignedSelUseCaption, DesignedMultiCaption;
};
