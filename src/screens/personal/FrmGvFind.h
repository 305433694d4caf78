#pragma once
// The star-palace date finder: a range of days (30 at a time), a condition
// built phrase by phrase with the condition builder (joined by "and" or
// "or", wrapped in parentheses or negated), and the search over the flows
// of the current record or over birth moments. The walk runs on a worker
// with a core object of its own (TGvFindTask) while the progress frame
// covers the screen; its stop button ends the walk after the current step
// and the hits so far stay. Hits keep their moment as a day number; a tap
// on one shows the star chart of that moment.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TInputDateFrame;
class TMemoFrame;
class TMessageBoxFrame;
class TProgGvFrame;
class TProgressFrame;
class TVojDate;
class TMpFateFrame;
class TMyData;

class TGvFindFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TGvFindFrame(QWidget *AOwner = nullptr);
    ~TGvFindFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);

    // The range: today and 30 days on; a month on or back; Start after End swapped.
    void TodayButtonClick(bool Toast);
    void IncMonthButtonClick(bool Forward);
    void ApplyRange();
    // Tag 0 edits the start, 1 the end; OK takes the date as typed (no
    // 30-day window: the next search swaps a reversed range).
    void InputDateFrameShow(const QString &Caption1, int Tag1);
    void InputDateFrameClose(int Tag1);
    // Asks first; yes acts as the today button.
    void DefButtonClick();
    // The condition of the mode in force.
    QString &Condition() { return FindProg[FindMode]; }
    void AddProgAndButtonClick(int JoinType);
    void ProgGvFrameClose();
    void AddParenButtonClick(bool Negate);
    void ClearProg();
    // The condition as text in the memo editor; OK takes the edited text.
    void EditProgButtonClick();
    void MemoFrameClose();
    void FindModeChange();
    void FindButtonClick();
    void FindStopButtonClick();
    void CancelButtonClick();
    void ResultClick(QListWidgetItem *Item);
    // The side panel of the range: docked beside the rest while it takes at
    // most half the frame's width, else a drawer that FindButton1 opens and
    // closes. A shown hit's chart takes its place.
    void FindButton1Click();
    bool DrawerMode() const { return Drawer; }
    void CopyResults();
    // Ends the running search (after its current step) and waits for it.
    void StopAndWait();
    bool Searching() const { return Worker.joinable(); }

    // Answers the confirmations of clearing the condition and of the
    // default range (true: yes).
    std::function<bool(const QString &)> Confirm;

    std::unique_ptr<TVojDate> StartDate, EndDate;
    int FindMode = 0;
    std::array<QString, 2> FindProg;
    int AddProgType = 1;
    QStringList DateFindStrB;
    QList<double> Hits;

    QPushButton *StartDateButton = nullptr, *EndDateButton = nullptr;
    QPushButton *IncMonthButton = nullptr, *DecMonthButton = nullptr, *TodayButton = nullptr, *DefButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QPushButton *FindButton = nullptr, *FindStopButton = nullptr;
    std::array<QRadioButton *, 2> FindModeRB{};
    QPushButton *AddProgAndButton = nullptr, *AddProgOrButton = nullptr;
    QPushButton *ClearProgButton = nullptr, *EditProgButton = nullptr;
    QPushButton *AddNotButton = nullptr, *AddParenButton = nullptr;
    QLabel *ProgMemo = nullptr, *MsgMemo = nullptr;
    QWidget *DateRangePanel = nullptr, *MultiView1 = nullptr, *ToolBar1 = nullptr;
    QPushButton *FindButton1 = nullptr;
    QWidget *FindModeLayout = nullptr, *DateListLayout = nullptr, *MainLayout = nullptr;
    QListWidget *DateListView = nullptr;
    QPushButton *DateListShareSB = nullptr;
    // The chart screen of a tapped hit, embedded in place of the range
    // panel: its menus and bars act on the hit's moment.
    TMpFateFrame *ResultScreen = nullptr;

    TFrameField<TProgGvFrame> ProgGvFrame;
    TFrameField<TInputDateFrame> InputDateFrame;
    TFrameField<TMemoFrame> MemoFrame;
    TFrameField<TProgressFrame> ProgressFrame;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;

    // The two lines of a hit's row: the date with its weekday, and the
    // lunar date with the hour's branch, in the interface's language.
    QString HitLine(double Moment) const;
    QString HitLunarLine(double Moment) const;

protected:
    void CloseWrapUp() override;
    void FrameResize() override;

private:
    // The record's birth moment, clock mode and flow date before the first
    // tapped hit, given back when the finder closes.
    // The record and the flow date as they were before the first hit was
    // shown; the finder gives them back when it closes.
    std::unique_ptr<TMyData> SavedRecord;
    double SavedFlow = 0;
    std::atomic<bool> ProgressStop{false};
    std::thread Worker;
    void SetFindState(bool On);
    bool Drawer = false;
    bool ResultShown = false;
    QHBoxLayout *SideRow = nullptr;
    void PlaceSidePanel();
    // The confirmation: the Confirm hook, or the desktop's yes/no question.
    bool Ask(const QString &Question);
    void ShowProg();
    void ShowRange();
    void StartSearch();
    void AddHit(double Moment);
    void SetProgress(double Moment);
    // Error: the report of a condition that failed to run, or empty;
    // StoppedAt: the last moment tested when the user stopped the walk.
    void SearchEnded(const QString &Error, std::optional<double> StoppedAt);
};
