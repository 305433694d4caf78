#pragma once
// The day page of date selection: the core object's date-selection engine's
// day as an HTML page, in the day view or the double-hour view, with the
// date panel on top and buttons that move the engine's date by a day, to
// now, or to a chosen double hour. Opened as an overlay (the calendar
// module's menu, the month calendar) or embedded by the auspicious-date
// search, which calls ShowSelday itself. The page works on the shared
// engine's date in place and saves nothing but the date panel's switch.
#include "screens/selday/VojSeldayPage.h"

#include "shell/frames/VojFrame.h"

class QComboBox;
class QPushButton;
class QTextBrowser;
class QTimer;
class QToolButton;
class TInvertEffect;
class TTopToolBar;
class TVojDateLayout;
class TVojSelday;

// The style sheet of the date-selection pages: the delivered "voj.css" of
// the image folder, or the built-in classes where there is none.
QString SeldayPageStyleSheet();
// The page head's values from the settings in force and the language's
// traditional/simplified conversion.
TSeldayPageStyle SeldayCurrentPageStyle();

class TSeldayFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TSeldayFrame(QWidget *AOwner = nullptr);
    ~TSeldayFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void InitHourCB();
    // Recomputes the engine's day and, with Show1, rebuilds the page.
    void ShowSelday(bool Show1, const QString &TestStr);
    // A short page in place of the day, in the day page's look: the
    // search asks there for an hour when a day row was tapped.
    void ShowNotice(const QString &Text);
    // The page text of the current view, as last loaded.
    const QString &PageText() const { return FPageText; }

    void TodayButtonClick();
    void IncDayButtonClick(QObject *Sender);
    void SeldayButtonClick(QObject *Sender);
    void HourButtonClick();
    void HourCBChange();
    void Timer1Timer();
    void DateLayoutClick();
    void CancelButtonClick();

    bool NowEdit = false;
    TSeldayBookType SeldayBookType = TSeldayBookType::Day;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QPushButton *SeldayButton = nullptr, *SelHourButton = nullptr, *TodayButton = nullptr;
    QPushButton *DecDayButton = nullptr, *IncDayButton = nullptr, *HourButton = nullptr;
    QComboBox *HourCB = nullptr;
    QTimer *Timer1 = nullptr;
    QWidget *DateHost = nullptr;
    TVojDateLayout *VojDateLayout = nullptr;
    TInvertEffect *MpInvertEffect = nullptr;
    QTextBrowser *HtPanel1 = nullptr;

    void FrameResize() override;

private:
    TVojSelday *Engine() const;
    TSeldayPageStyle PageStyle() const;
    void UpdateInvertEffect();
    QString FPageText;
};
