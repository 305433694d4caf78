#pragma once
// The auspicious-date search screen: the user ticks activities, weekdays and
// the people concerned (by birth year), sets the seat of the dwelling and a
// date range, runs the search on a worker (progress and stop) and reads the
// days and double hours found, with their verification texts in test mode.
// A tapped row opens the day page of date selection on that moment, embedded
// beside the search panel, or under it where the frame is too narrow for
// both and the panel becomes a drawer.
#include "engines/selday/VojSeldayFind.h"

#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include <QPointer>

#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class TCompassFrame;
class TInputDateFrame;
class TMenuFrame;
class TMessageBoxFrame;
class TProgressFrame;
class TSeldayFrame;
class TSeldayFindRun;
class TTopToolBar;
class TVojDate;

class TSeldayFindFrame : public TVojFrame
{
    Q_OBJECT
public:
    // Item data of the result rows.
    enum TRowRole {
        RowTagRole = Qt::UserRole + 1,
        RowMomentRole,
        RowYearRole,
        RowYear_Role,
        RowTestRole,
        RowHourRole,
        RowStruckRole
    };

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
    // The live compass; its OK takes the compass's seat.
    void CompassFrameShow();
    void MultiStartButtonClick();
    void SeldayTabControlChange();
    void ActivitySummary();
    void PeopleSummary();
    // The snapshot a run starts from.
    TSeldayFindConditions Conditions() const;
    bool ResultsMode() const;

    // Results.
    void DateListViewItemClick(QListWidgetItem *Item);
    void DateListShareClick();
    QString CopyText() const { return DateFindStrB; }

    // The search panel and the detail area. The panel is designed this
    // wide; where that is more than half the frame it is a drawer over the
    // detail area, opened by the master button.
    static constexpr int MultiViewWidth = 360;
    bool DrawerMode() const { return FDrawerMode; }
    void ShowMaster();
    void HideMaster();
    // The drawer has closed: the day page is built now.
    void MultiView1Hidden();
    void FrameResize() override;
    QAbstractButton *MasterButton() const { return FMasterButton; }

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
    QWidget *MultiView1 = nullptr, *SeldayLayout = nullptr, *MultiLayout = nullptr, *MultiDocLayout = nullptr;
    TTopToolBar *ToolBar1 = nullptr;
    QToolButton *FindButton1 = nullptr;
    QTextBrowser *HtPanel1 = nullptr;
    QPushButton *MultiStartButton = nullptr;

    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TInputDateFrame> InputDateFrame;
    TFrameField<TMenuFrame> MenuFrame;
    TFrameField<TProgressFrame> ProgressFrame;
    TFrameField<TCompassFrame> CompassFrame;
    TSeldayFindRun *Run = nullptr;
    QPointer<TSeldayFrame> SeldayFrame; // the day page, embedded at the first tap

protected:
    void CloseWrapUp() override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void BuildConditions(QWidget *Parent);
    QWidget *BuildSelUseTab();
    QWidget *BuildMultiTab();
    QWidget *BuildMultiDoc(QWidget *Parent);
    QWidget *BuildResults();
    void FillLists();
    void FillYearList();
    void SetMode(bool Results);
    // "Close search" in a red that reads on its button in the style of now.
    void PaintCloseSearch();
    void RangeRefresh();
    void StartRun();
    void RunProgress(double Day);
    void RunEnd();
    void ProgressFrameClose();
    void AddRows(const TSeldayFindResult &Result);
    // Atop the summary: where a stopped run ended (nothing for a whole run).
    void ShowRunStopped(const TSeldayFindResult &Result);
    QString StoppedLine;
    void DayPageShow(double Moment);
    void BuildDetail();
    void PlaceAreas();
    void SetMasterButton(QAbstractButton *Button);
    void MessageBoxFrameShow(const QString &Text, float Height);
    void InputSeatAngle(bool Toward);
    QString DesignedSelUseCaption, DesignedMultiCaption;
    QWidget *Shade = nullptr; // over the detail area while the drawer is open
    QAbstractButton *FMasterButton = nullptr;
    bool FDrawerMode = false;
    double TestMoment = 0; // the moment TestStr was checked for
};
