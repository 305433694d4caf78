#pragma once
// The calendar module's menu: the date header of the date-selection date
// and the entries that open the month calendar, the day page, the
// auspicious-date search and the module's scripts, set the date to today or
// to a typed date, and edit the module's options. The screens of the layers
// above open through their registered kinds (the "NoOpen" message while a
// kind is not registered); the menu hides while one shows and refreshes its
// date when it closes.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"
#include "shell/main/VojModuleScreens.h"

#include <QColor>
#include <QPointer>

#include <map>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class TInputDateFrame;
class TInvertEffect;
class TMessageBoxFrame;
class TSysOpFrame;
class TTopToolBar;
class TVojDate;
class TVojDateLayout;

class TMenuA08Frame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TMenuA08Frame(QWidget *AOwner = nullptr);
    ~TMenuA08Frame() override;

    // The entries' tags, in menu order.
    enum : int { mnMonth = 0, mnSelday, mnFindSelday, mnSeldayProg, mnToday, mnInputDate, mnSysOp };

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void BuildMenu();
    void MenuListViewItemClick(QListWidgetItem *Item);
    void CancelButtonClick();
    void RefreshDate();
    // The date the module's screens share (the date-selection engine's).
    TVojDate *SeldayDate() const;

    void InputDateFrameShow(const QString &Caption1);
    void InputDateFrameClose();
    void SysOpFrameShow();
    void SysOpFrameClose();
    // Opens the screen registered for Kind over this menu.
    void ScreenShow(TModuleScreenKind Kind);
    void ScreenClose(TModuleScreenKind Kind);
    // The child screen of Kind once created, else null.
    TVojFrame *Screen(TModuleScreenKind Kind) const;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QWidget *MainLayout = nullptr;
    QLabel *BackImage = nullptr;
    QLabel *ShadowImage = nullptr;
    QListWidget *MenuListView = nullptr;
    TVojDateLayout *VojDateLayout = nullptr;
    TInvertEffect *MpInvertEffect = nullptr;
    int Module = 4;

    TFrameField<TInputDateFrame> InputDateFrame;
    TFrameField<TSysOpFrame> SysOpFrame;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;

protected:
    void FrameResize() override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void PlaceMenu();
    void AddEntry(const char *Word, int Tag, int Image);
    // The colour the entries stand on.
    QColor ListGround() const;
    void AddHeader(const QString &Text);
    void ReleaseLater(QPointer<TVojFrame> Frame);
    std::map<TModuleScreenKind, QPointer<TVojFrame>> screens_;
};
