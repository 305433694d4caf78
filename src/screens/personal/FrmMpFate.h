#pragma once
// The personal chart screen: the chart of the core object's current person
// in the view chosen for the module, with the module buttons, the birth-data
// button, the candidate list and the module's menu. A replaced chart control
// leaves the layout at once and is freed by a timer a second later, never
// inside one of its own events.
#include "screens/chart/FrmChartScreen.h"
#include "shell/frames/VojFrameField.h"

#include <QList>
#include <QPointer>

#include <functional>

#include <memory>

class QPushButton;
class QScrollArea;
class TDragScroll;
class QToolButton;
class TBgTGFrame;
class TBirFrame;
class TDateAdjFrame;
class TInputCompFrame;
class TInputDateFrame;
class TMyGvFrame;
class TGvFindFrame;
class TVojMpGv;
class TMyData;
class TProgListFrame;
class TRemindOverlay;
class TSysOpFrame;
class TTreeFrame;
class TVojCustomPaint;

// Set whenever the chart screen writes the person record back; the record
// browser reloads its list when the screen closes.
extern bool BirChanged;

class TMpFateFrame : public TChartScreenFrame
{
    Q_OBJECT
public:
    // Room kept under the chart, between its last row and the window's edge.
    static constexpr int ChartBottomMargin = 6;
    explicit TMpFateFrame(QWidget *AOwner = nullptr);
    ~TMpFateFrame() override;

    // View numbers of the four-pillar module, in its menu's order.
    enum : int { mmBgMp = 0, mmBgMpV, mmBgMpHi, mmBgMpFlow, mmBgMpYear60, mmBgMpSS12, mmBgUser };
    // View numbers of the star-palace module.
    enum : int { mmGvMp = 0, mmGvMpFlow, mmGvMp3in1, mmGvBg5, mmGvUser };
    // View numbers of the naming module: the kinds of the name chart.
    enum : int { mmNameMp = 0, mmNameMpTenStar, mmNameMpBir12, mmCompMp, mmNameUser };

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void Show_(bool ShowMsg);
    // Builds the chart control of the module's view.
    void ShowMp();
    void RefreshMp();
    void ForegroundUpdate();
    // Makes this screen the one the application's return redraws.
    void InstallForegroundUpdate();

    // Whether the view of a module has a chart here, or is its user view.
    static bool ViewAvailable(int Module, int View);
    // The view that runs the module's chosen program instead of a chart.
    static int UserView(int Module);
    // The module's stored view (0 when the settings do not hold one).
    int ModuleView(int Module) const;
    void SetModuleView(int Module, int View);

    // Handlers.
    void BirButtonClick();
    void DocButtonClick();
    void BgMpSBClick(QToolButton *Sender);
    void OnMpBgBigsClick();
    // Taps on a chart's birth-date block and on the four-pillar chart's day
    // master: the help programs "BgInfo" and "BgTgVal" of the common
    // program folder, shown over the screen.
    void OnMpDateBirClick();
    void OnMpBgDayWonClick();
    // A tap on the star chart: the centre's header or the centre itself.
    void OnMpGvSelClick();
    // A tap on the name chart: the header opens the birth information, the
    // body keeps the kind the chart advanced to as the module's view.
    void OnMpNameSelClick();
    // The name and company entry buttons over an empty name or company chart.
    void ShowInputButtons();
    // Asks for a name; a non-blank answer becomes the record's name (stored
    // in its row), is analysed and shown in the name kind.
    void InputNameButtonClick();
    // The company dialog on the record's company names; OK with changed
    // names stores and analyses them; either way the company kind shows.
    void InputCompFrameShow();
    void InputCompFrameClose();
    // The name query (false when dismissed); tests answer it.
    std::function<bool(const QString &Caption, QString &Value)> NameQuery;

    // The module's script list (SelMode1: choose the user view's program).
    void ProgListFrameShow(bool SelMode1);

    // The module's option page; its OK recomputes and redraws the chart.
    void SysOpFrameShow();
    void SysOpFrameClose();
    TFrameField<TSysOpFrame> SysOpFrame;

    // Menus and their actions.
    void MenuFrameShow(QObject *Sender);
    void ShowMpBirList();
    void DelMpBirList();
    // The candidate moments of the candidate file, one per line ("." as the
    // decimal separator; a line that is no number stands for now).
    QList<double> ReadMpBirList(QStringList &Lines) const;
    // The name the save panel offers: person, chart and birth date.
    QString PictureFileName() const override;
    // Stores the current person record (a new row when it has no key yet);
    // false (with the "DBSaveError" message) when no row was written or
    // changed.
    bool SaveMyData();
    // Stores it as a new row of group Group (IsNew) or into its own row.
    bool SaveMyData(bool IsNew, int Group);

    // The date-adjust and reference-stem bars over the chart, and saving
    // an adjusted moment as a new record or back into the stored one.
    void ShowDateAdjFrame(bool Show1);
    void ShowBgTGFrame(bool Show1);
    void HideBars();
    void OnDateNewSave(QObject *Sender);
    void OnDateAdjSave(QObject *Sender);
    void OnDateAdjSrcBir(QObject *Sender);
    void OnDateAdjUpdate(QObject *Sender);
    void OnDateAdjInputDate(QObject *Sender);
    void OnBgTGUpdate(QObject *Sender);
    void TreeFrameShow(QObject *Sender);
    void TreeFrameClose(QObject *Sender);
    // The rectangle the bars point at: the bottom of the chart area.
    QRectF BarTarget() const;
    TDateAdjFrame *DateAdjFrame = nullptr;
    TBgTGFrame *BgTGFrame = nullptr;

    // The first-use guide of the module shown.
    void RemindStart();
    void RemindPathResize();
    void RemindRectangleClick();
    bool RemindShowing() const;
    // Ends the guide for good (it was seen).
    void RemindEnd();
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;
    // The number of the module's last guide step (-1 without a module).
    int RemindAll() const;
    TRemindOverlay *RemindRectangle = nullptr;
    int RemindID = 0;

    QString MpBirListPathFile;
    QList<double> MpBirListDateAry;
    int GvFindType = 0;
    std::unique_ptr<TMyData> SrcMyData;

    // Menu item positions of the shown module menu; -999 when absent.
    int BgTGMenuID = -999, BirAdjMenuID = -999, CompEditMenuID = -999;
    int GvMpShowFullMenuID = -999, GvMpZZMenuID = -999;

    QPushButton *BirButton = nullptr;
    QScrollArea *MpButtonScrollBox = nullptr;
    QToolButton *BgMpSB = nullptr;
    QToolButton *GvMpSB = nullptr;
    QToolButton *NameMpSB = nullptr;
    QToolButton *MpBirListSB = nullptr;
    // Holds a chart taller than the chart area; hidden while the chart fits.
    QScrollArea *MpScrollBox = nullptr;
    // Turns a mouse drag up or down on the chart in MpScrollBox into a
    // scroll; owned by the box.
    TDragScroll *MpDragScroll = nullptr;
    QPushButton *InputNameButton = nullptr;
    QPushButton *InputCompButton = nullptr;

    TFrameField<TBirFrame> BirFrame;
    TFrameField<TInputCompFrame> InputCompFrame;
    TFrameField<TTreeFrame> TreeFrame;

    // The flow strip's dialogs (the strip is a chart part and cannot own
    // frames): its flow-date menu, the date input, the age query and the
    // per-person star settings.
    void AttachFlowStrip(TVojMpGv *Chart);
    void GvFlowMenuShow(QObject *Sender);
    void GvFlowMenuClose();
    void GvInputDateShow(const QString &Caption1);
    void GvInputDateClose();
    void GvInputAge();
    void MyGvFrameShow();
    void MyGvFrameClose();
    // The age query (a text; false when dismissed); tests answer it.
    std::function<bool(const QString &Caption, QString &Value)> GvAgeQuery;
    TFrameField<TMenuFrame> GvMenuFrame;
    TFrameField<TInputDateFrame> GvInputDateFrame;
    TFrameField<TMyGvFrame> MyGvFrame;
    // The star-palace date finder, from the star module's menu.
    void GvFindFrameShow();
    void GvFindFrameClose();
    int GvFindMenuID = -999;
    TFrameField<TGvFindFrame> GvFindFrame;

protected:
    void FrameResize() override;
    void CloseWrapUp() override;
    QStringList *MemoLines(int Kind) override;
    bool StoreMemo(int Kind) override;
    void TakeChartOut(TVojCustomPaint *Chart) override;
    void MenuChosen(int Tag, int Index, bool ButtonDown) override;
    void OptionsChanged() override;
    bool ShowOptionPage() override;
    void ScriptListClosed(TProgListFrame &List) override;

private:
    void BirFrameClose(QObject *Sender);
    // The red note that the moment is taken through the time zone, when it is.
    void ShowZoneToast();
    bool ZoneToastPending = false; // shown when the birth-data entry closes
    TVojCustomPaint *CreateChart(int Module, int View);
    TVojCustomPaint *CreateBgChart(int View);
    TVojCustomPaint *CreateGvChart(int View);
    TVojCustomPaint *CreateNameChart(int View);
    // A chart with a minimum height goes into the scroll box, any other
    // straight into the chart area; TakeChartOut takes it out again.
    void AttachChart(TVojCustomPaint *Chart);
    // The button of Module (null for a module other than the three), and
    // that button pressed, the others not.
    QToolButton *ModuleButton(int Module) const;
    void PressModuleButton(int Module);
    void AddFuncMenu(int Module);
    void ShowCandidateMenu(QObject *Sender);
    void ModuleMenuAction(int Module, int Index, bool ButtonDown);
    // A line of text from the user: the hook when set, else the desktop's
    // input dialog; false when dismissed.
    bool AskText(const std::function<bool(const QString &, QString &)> &Hook, const QString &Caption, QString &Value);
};
