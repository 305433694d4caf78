#pragma once
// The Qi Men date search screen: a drawer of conditions (boards, palaces,
// plates, doors, stars, spirits, patterns, voids, hour and day stems and the
// hour branch), a date range and the list of hits, beside (or, on a narrow
// screen, over) the cast chart screen that shows the board of a tapped hit.
// The search runs on a pool thread with its own engine and date (copied
// from the core object's Qi Men engine when it starts); rows, progress and
// its end reach the screen as queued calls, and the progress frame's stop
// button ends it after the day it is in.
#include "screens/divination/VojCMDJFindSearch.h"

#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include <QFuture>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class TInputDateFrame;
class TMpDivinFrame;
class TProgressFrame;
class TTopToolBar;
class TVojDate;

class TCMDJFindFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TCMDJFindFrame(QWidget *AOwner = nullptr);
    ~TCMDJFindFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);

    // Condition buttons.
    bool IsChosen(TCMDJFindGroup Group, int Index) const;
    void SetChosen(TCMDJFindGroup Group, int Index, bool Chosen);
    void ToggleButton(QToolButton *Button);
    TCMDJFindConditions ReadConditions() const;
    void SetDefaultConditions();

    void TodayButtonClick(QObject *Sender);
    void IncMonthButtonClick(QObject *Sender);
    void StartDateButtonClick();
    void EndDateButtonClick();
    void DefButtonClick();
    void FindButtonClick();
    void FindStopButtonClick();
    void CancelButtonClick();
    void DateListViewItemClickEx(int Row);
    void DateListShare_Execute();
    void ShowDateRange();
    void StartSearch();
    void SetSearchMode(bool Searching);
    bool Searching() const { return FRun != nullptr; }

    // The drawer: docked beside the chart on a wide frame, over it on a narrow one.
    bool DrawerMode() const { return FDrawerMode; }
    void ShowMaster();
    void HideMaster();

    std::unique_ptr<TVojDate> StartDate, EndDate;
    QString DateFindStrB; // the text of every hit, for copying
    bool ProgressStop = false;

    QWidget *MultiView1 = nullptr, *MainLayout = nullptr;
    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QPushButton *FindButton = nullptr, *FindStopButton = nullptr;
    QWidget *DateRangePanel = nullptr;
    QPushButton *StartDateButton = nullptr, *EndDateButton = nullptr, *IncMonthButton = nullptr;
    QPushButton *DecMonthButton = nullptr, *TodayButton = nullptr, *DefButton = nullptr;
    QScrollArea *VertScrollBox1 = nullptr;
    std::array<QToolButton *, CMDJFindGroupCount> Expanders{};
    std::array<QWidget *, CMDJFindGroupCount> ExpanderBodies{};
    std::array<std::vector<QToolButton *>, CMDJFindGroupCount> GroupButtons;
    std::array<QGridLayout *, CMDJFindGroupCount> GroupGrids{};
    // Buttons per row of each group: the designed count, fewer where the
    // drawer is too narrow for the buttons' words.
    std::array<int, CMDJFindGroupCount> GroupColumns{};
    QCheckBox *CMDJTypeAndOrSwitch = nullptr, *Seat8AndOrSwitch = nullptr;
    QWidget *DateListLayout = nullptr;
    QListWidget *DateListView = nullptr;
    QPlainTextEdit *MsgMemo = nullptr;
    QToolButton *DateListShareSB = nullptr;
    TTopToolBar *ToolBar1 = nullptr;
    QToolButton *FindButton1 = nullptr;
    QTimer *ResizeTimer = nullptr;
    // The chart screen that shows a hit, made at the first tap and kept.
    TMpDivinFrame *ChartFrame = nullptr;

    TFrameField<TInputDateFrame> InputDateFrame;
    TFrameField<TProgressFrame> ProgressFrame;

    void FrameResize() override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    struct TFindRun;
    void BuildDrawer();
    void BuildGroups(QWidget *Host);
    void InputDateFrameShow(const QString &Caption, int Tag);
    void ProgressFrameShow(double First, double Last);
    void ProgressFrameClose();
    void AddFoundDate(const TCMDJFindHit &Hit);
    // Lists up to Most of the run's waiting hits and asks for the rest on
    // the next turn of the event loop.
    void TakeFoundDates(const std::shared_ptr<TFindRun> &Run, std::size_t Most);
    static constexpr std::size_t HitsPerTurn = 200;
    void SetProgress(double Day);
    void SearchDone();
    void CloseFind();
    void VertScrollBox1Resize();
    // Memo and result list share the result area on a short screen.
    void ShareResultArea();
    void PlaceAreas();
    static constexpr int DrawerWidth = 250; // as designed
    // The docked drawer's width: the designed one, or wider (up to half the
    // frame) where the condition buttons' words need it.
    int DockedDrawerWidth() const;
    // Lays group G's buttons out in Columns per row.
    void PlaceGroupButtons(int G, int Columns);

    bool FDrawerMode = false;
    // The line that says where a stopped run ended, atop the summary.
    QString FStoppedLine;
    bool FButtonsBuilt = false;
    QPoint FDownPos;
    int FDownScroll = 0;
    std::shared_ptr<TFindRun> FRun;
    QFuture<void> FFuture;
};
