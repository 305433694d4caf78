#pragma once
// The date panel of the main screen and the day-selection screens: the date
// header on the left, the pillar strip on the right, a shadow under its
// bottom edge. It keeps to the top of its parent, its height following its
// width, and shows its date as entered or in the time of its place as the
// global switch says.
#include "controls/paint/VojCustomPaint.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

class TVojCalendarFG;
class TVojDate;
class TVojSoft;

// 0: dates show as entered; 1: in the time of their place. Shared by every
// panel and read by the search screens.
extern int DateLayoutUseTimeZone;

class TVojMpDate : public TVojCustomPaint
{
    Q_OBJECT
public:
    explicit TVojMpDate(QWidget *AOwner = nullptr, const TVojSoft *VojSoft2 = nullptr);
    ~TVojMpDate() override;
    const TVojSoft *VojSoft_ = nullptr;
    const TVojDate *VojDate_ = nullptr;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};

class TVojDateLayout : public QWidget
{
    Q_OBJECT
public:
    explicit TVojDateLayout(const TVojSoft *VojSoft2, QWidget *AOwner = nullptr);
    ~TVojDateLayout() override;

    // Puts the panel into Parent1 bound to VojDate1; nothing when Parent1 is
    // already its parent.
    void SetDateParent(QWidget *Parent1, TVojDate *VojDate1);
    // Applies the global switch to the bound date and redraws; with ShowMsg
    // a toast tells the state.
    void ShowUpdate(bool ShowMsg);
    bool Ratio() const { return FRatio; }
    void SetRatio(bool Value);

    const TVojSoft *VojSoft_ = nullptr;
    // The shadow lives in the panel's parent, beside the panel; the panel
    // frees it, and the pointer clears when the parent went first.
    QPointer<QLabel> ShadowImage1;
    TVojMpDate *VojMpDate1 = nullptr;
    TVojCalendarFG *VojCalendarFG1 = nullptr;
    // A tap on the panel outside the strip (the hosts toggle the switch).
    std::function<void(QObject *Sender)> OnClick;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    void FollowParent();
    void LayoutParts();
    TVojDate *BoundDate() const;
    bool FRatio = true;
};
