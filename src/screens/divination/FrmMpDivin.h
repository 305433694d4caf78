#pragma once
// The chart screen of the six cast modules (Qi Men, six-line, gold formula,
// six-ren, plum blossom, Xuan Gua cast). It works on the core object's
// module in force and that module's engine record: the view kept in the
// settings (LastMp) chooses the chart control, or the user-script view. The
// bottom toolbars, the date callout and the pop-up lists change one value
// of the cast and recompute (AccMp); a change of view rebuilds the chart
// (ShowMp). A replaced chart control leaves the layout at once and is freed
// by a timer, never inside one of its own events.
#include "controls/style/VojCalloutRectangle.h"
#include "screens/chart/FrmChartScreen.h"
#include "shell/frames/VojFrameField.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSpacerItem;
class QSlider;
class QTimer;
class QToolButton;
class TBgTGFrame;
class TBirFrame;
class TRemindOverlay;
class TCMDJFindFrame;
class THouseBirFrame;
class THouseDrawFrame;
class TInputDateFrame;
class TSysOpFrame;
class TMonthFrame;
class TVojCustomPaint;
class TVojDate;
class TVojMpHouseO;
struct TPickedPerson;

class TMpDivinFrame : public TChartScreenFrame
{
    Q_OBJECT
public:
    explicit TMpDivinFrame(QWidget *AOwner = nullptr);
    ~TMpDivinFrame() override;

    // View values of the Xuan Gua module.
    enum : int { mmBgDivin = 0, mmBgDivinV = 1, mmBgDivinUser = 2 };

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    // The module list's opening: a new cast (UseBirDB false) starts with no
    // subject line and, except for the Xuan Gua cast, freshly computed.
    void ShowNewOrStored(const QString &Caption1, TNotifyEvent DoClose1);
    void Show_(bool ShowMsg);
    void InitHourCB();
    void ShowMp();
    void AccMp();
    void ForegroundUpdate();
    void MpSelClick();
    void AutoGetDivin();

    // Date callout and toolbars.
    void FlowButtonClick(QWidget *Sender);
    void DateStepClick(QToolButton *Sender);
    void CMDJDecHourSBClick(bool Inc);
    void UserSixzHourClick(bool Inc);
    void FlowDateSBClick();
    void ComboPopup(QWidget *Sender, QComboBox *List);
    // Drops List down from the top of Area, in the screen's coordinates.
    void ComboPopupAt(const QRect &Area, QComboBox *List);
    void ListButtonClick(QToolButton *Sender);
    void ListChange(QComboBox *List, int Index);
    void UserInningCBChange(int Index);
    void CMDJBgMpSBClick();
    void SetCMDJMpDate(bool UseFate);
    // The month calendar on the cast's date (all four month buttons).
    void CMDJMonthSBClick();
    // The "年命" buttons: the occupant form on a copy of the natal person;
    // OK makes the copy the person and recomputes the cast.
    void SixzYearSBClick();
    void OpacityTrackBarChange();
    // The Qi Men date search; the body hides until it closes.
    void CMDJFindFrameShow();

    // Walkthrough.
    void RemindShow();
    void RemindRectangleClick();

    // Menus, storing, memo and picture.
    void MenuFrameShow(QWidget *Sender);
    void ScreenMenuAction(int Index, bool ButtonDown);
    // The record form for item Index of the cast menu (tag 11 six-line, 12
    // plum blossom); OK computes the cast and shows it.
    void EditDivinFrameShow(int MenuTag, int Index);
    void CMDJSaveSBClick();
    void StoreUnderPerson(const TPickedPerson &Picked);
    // The module's option page on the settings screen, and the list of
    // option sections.
    void SysOpFrameShow();
    // The Qi Men school page, where a tap sets the options to a school's.
    void SysOpFrameClose();
    // The Qi Men board on a luopan laid over a photo or map (the page is
    // stored with the cast's row); the body hides until the page closes.
    void CMDJMapShow();
    void NowMpOShow();
    void HouseDrawFrameShow();
    // The luopan's picture at seat Angle, on a transparent face.
    QImage CMDJMapPicture(double Angle);
    // The reference-stem bar of the Xuan Gua cast, pointing at the chart's
    // bottom edge; a new stem recomputes the natal chart.
    void ShowBgTGFrame(bool Show1);
    void OnBgTGUpdate();
    // The module's script list; in choosing mode (SelMode1) the chosen
    // script becomes the user view's script.
    void ProgListFrameShow(bool SelMode1);
    // The natal Qi Men person's birth data; OK casts the board on it.
    void BirFrameShow();
    void BirFrameClose();

    // The number of entries of the Qi Men hour-inning list.
    int MpCMDJMiscHourNum = 0;
    TVojDate *NowVojDate_ = nullptr;
    int BgTGMenuID = -999;
    int CMDJFindMenuID = -999, CMDJMapMenuID = -999, CMDJMpMenuID = -999;
    std::unique_ptr<TVojDate> BackupCMDJDate, BackupFateDate;
    int BackupCMDJSex = 0, BackupFateSex = 0;
    QString BackupFateName;
    bool IsShowUseBirDB = false;
    bool IsCMDJFind = false;
    bool ReloadDB = false;
    // The luopan of the Qi Men board, created at the first laying over a
    // photo and kept hidden behind the chart.
    TVojMpHouseO *NowMpO = nullptr;
    TBgTGFrame *BgTGFrame = nullptr;
    // Whether the bar showed when the screen menu opened (the menu hides it).
    bool BgTGMenuWasShown = false;

    QPushButton *MpButton = nullptr, *GetButton = nullptr;
    // The function button's left margin on the bar.
    QSpacerItem *MpButtonMargin = nullptr;
    QWidget *CMDJToolBar = nullptr, *GoldToolBar = nullptr, *SixzToolBar = nullptr, *UserSixzToolBar = nullptr;
    QToolButton *CMDJFlowSB = nullptr, *CMDJUserInningSB = nullptr, *CMDJSaveSB = nullptr, *CMDJDecHourSB = nullptr;
    QToolButton *CMDJIncHourSB = nullptr, *CMDJBgMpSB = nullptr, *CMDJGonStepSB = nullptr;
    QToolButton *CMDJSectSB = nullptr; // the school page
    QToolButton *GoldFlowSB = nullptr, *GoldDFSB = nullptr, *GoldHourTypeSB = nullptr, *GoldHourSB = nullptr;
    QToolButton *GoldSaveSB = nullptr, *GoldYearSB = nullptr, *SixzYearSB = nullptr;
    QToolButton *SixzFlowSB = nullptr, *SixzHourTypeSB = nullptr, *SixzHourSB = nullptr, *SixzSaveSB = nullptr;
    QToolButton *UserMonthGenSB = nullptr, *UserTGGodSB = nullptr, *UserLayoutNumSB = nullptr;
    QToolButton *UserSixzDecHourSB = nullptr, *UserSixzIncHourSB = nullptr, *UserSixzSaveSB = nullptr;
    QToolButton *CMDJMonthSB = nullptr, *GoldMonthSB = nullptr, *SixzMonthSB = nullptr, *UserSixzMonthSB = nullptr;
    // The date callout and its step buttons (TodaySB first).
    QWidget *FlowBackRectangle = nullptr;
    TCalloutRectangle *FlowCalloutRectangle = nullptr;
    QList<QToolButton *> DateButtons;
    QToolButton *FlowDateSB = nullptr;
    QSlider *OpacityTrackBar = nullptr;
    // The walkthrough.
    TRemindOverlay *RemindRectangle = nullptr;
    // The pop-up lists, never shown in place.
    QComboBox *CMDJGonStepCB = nullptr, *UserInningCB = nullptr, *UserTGGodCB = nullptr, *UserMonthGenCB = nullptr;
    QComboBox *UserLayoutNumCB = nullptr, *SixzSSCB = nullptr, *HourTypeCB = nullptr, *HourCB = nullptr,
              *DFCB = nullptr;

    TFrameField<TInputDateFrame> InputDateFrame;
    TFrameField<TSysOpFrame> SysOpFrame;
    TFrameField<TMonthFrame> MonthFrame;
    TFrameField<TCMDJFindFrame> CMDJFindFrame;
    TFrameField<THouseDrawFrame> HouseDrawFrame;
    TFrameField<THouseBirFrame> HouseBirFrame;
    TFrameField<TBirFrame> BirFrame;

protected:
    void FrameResize() override;
    void CloseWrapUp() override;
    QStringList *MemoLines(int Kind) override;
    bool StoreMemo(int Kind) override;
    void ResaveAnswered(int Answer) override;
    void MessageBoxClosed() override;
    void MenuChosen(int Tag, int Index, bool ButtonDown) override;
    void OptionsChanged() override;
    bool ShowOptionPage() override;
    void ScriptListClosed(TProgListFrame &List) override;
    // While a run goes on or has left a web address pending, no other
    // script starts; a script waiting for input does not keep the user
    // view's script from starting again.
    bool MayStartScript(bool UserView) const override;
    // The tap scripts of the language the program shows, without falling
    // back to another language's scripts.
    QString TapScriptFile(const QString &Folder, const QString &Name) const override;
    // Any failure to read a script counts as not loaded: a damaged script
    // shows nothing.
    bool LoadScript(const QString &FileName) override;

private:
    void BuildToolBars();
    void BuildDateCallout();
    void BuildLists();
    void BuildRemind();
    void HideToolBars();
    void SetupToolButtons(int Module);
    TVojCustomPaint *CreateChart(int Module, int View);
    void AddScreenMenu(int Module);
    void ChooseView(int View);
    void AskItemText();
    // The widget the walkthrough points at in step Step, null when skipped.
    QWidget *RemindTarget(int Step) const;
    // The hole of step Step (counted as on the six-step screens) around
    // its target, in the screen's coordinates.
    QRectF RemindHole(int Step, const QWidget *Target) const;
};
