#pragma once
// The program's only window. It creates the core object, publishes the
// frame host, the frame timer and the busy indicator that every frame uses,
// shows the module list beside the date panel and the tip line, runs the
// first-run sequence (screen lock, backup reminder, module list, tip,
// connectivity test, update check), handles Back/Esc and the menu key on
// the main screen, owns the top-level frames with their show, close and
// release handlers, and saves the settings and the window position when it
// closes.
//
// The screen lock is never bypassed: until it is passed no module, menu,
// reminder or update notice opens over it.
#include "shell/frames/VojFrameField.h"
#include "shell/frames/VojFrameTypes.h"
#include "shell/main/VojModuleScreens.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QLabel;
class QToolButton;
class TAgreeFrame;
class TFrameHost;
class TFrameTimer;
class TInvertEffect;
class THtmlViewFrame;
class TListViewFrame;
class TMenuFrame;
class TMessageBoxFrame;
class TMessageDlgFrame;
class TModuleListView;
class TPasswordFrame;
class TTopToolBar;
class TVojDate;
class TVojDateLayout;
class TVojFormSave;

// The check's result handed from its thread to the main thread.
struct TUpdateCheckResult
{
    bool Ok = false;
    QString Published; // empty when the download failed or the key is missing
};

class TMainForm : public QWidget
{
    Q_OBJECT
public:
    // FormCreate. Creates the core object (which opens the record database
    // and loads the settings); its errors pass to the caller.
    explicit TMainForm(QWidget *AOwner = nullptr);
    ~TMainForm() override; // FormDestroy

    // Starts a new instance of the program for a restart (program file and
    // its arguments); false when it could not be started.
    std::function<bool(const QString &Program, const QStringList &Arguments)> StartProgram;

    // Components of the main screen.
    QWidget *SoftLayout = nullptr;
    TTopToolBar *TopToolBar = nullptr;
    QToolButton *MenuButton = nullptr;
    QToolButton *ToolMenuButton = nullptr;
    QLabel *CaptionLabel = nullptr;
    QWidget *MainLayout = nullptr;
    QLabel *BackImage = nullptr;
    TModuleListView *SoftListView = nullptr;
    QLabel *ShadowImage = nullptr;
    QLabel *ShadowImage1 = nullptr;
    QWidget *FoPanel = nullptr;
    QLabel *FoLabel1 = nullptr;
    QLabel *FoLabel2 = nullptr;
    QLabel *WaitImage = nullptr;
    TInvertEffect *MpInvertEffect = nullptr; // on the date panel, off unless the dark chart mode
    QTimer VojMpDateTimer;
    QTimer FirstRunTimer;
    QTimer BirRemindTimer;
    TFrameTimer *FrameTimer = nullptr;
    TFrameHost *FrameHost = nullptr;

    // Fields.
    bool FirstRun = true;
    bool FirstAccFate = true;
    // Likewise the first opening in a run of the date-selection module, and
    // of a house module for a house not yet stored: the engines' dates were
    // made when the program started.
    bool FirstSeldayOpen = true, FirstHouseOpen = true;
    int PasswordCount = 3;
    bool PasswordOk = false;
    bool IsFirstBack = true;
    // A second Back closes the program only once the "press again" toast
    // has been on screen this long, and only when the Backs before it have
    // paused this long: Backs pressed in a quick run to leave the screens
    // above the list never close it, however long the run.
    static constexpr int SecondBackDelayMs = 600;
    static constexpr int BackPauseMs = 400;
    // Milliseconds on a steady clock; a test may set its own.
    std::function<qint64()> BackClock;
    qint64 FirstBackAt = 0, LastBackAt = 0;
    bool ShowBackupMsg = false;
    std::unique_ptr<TVojFormSave> VojFormSave1;
    std::unique_ptr<TVojDate> VojDate1;
    TVojDateLayout *VojDateLayout = nullptr;
    QString ProgCaption, ProgFileName;
    int NowLangID = 0, NowBirRemind = 0, NowFullScreen = 0;
    // The style in force when the style screen opened.
    QString NowStyleFile;
    // The designed width of the tip panel's scaled layout.
    float FoDesignWidth = 320;

    TFrameField<TPasswordFrame> PasswordFrame;
    TFrameField<TMenuFrame> MenuFrame;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TMessageDlgFrame> MessageDlgFrame;
    TFrameField<THtmlViewFrame> HtmlViewFrame;
    TFrameField<TAgreeFrame> AgreeFrame;
    TFrameField<TListViewFrame> ListViewFrame;

    // Form events.
    void FormShow();
    void FormResize();
    void FormKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);
    void FormClose();
    void FirstRunTimerTimer();
    void VojMpDateTimerTimer();
    void BirRemindTimerTimer();
    void DateLayoutClick();
    void ForegroundUpdate(QObject *Sender);
    // The application became active (true) or inactive (false).
    void AppEvent(Qt::ApplicationState State);
    void FoLabel1Click();

    // The main screen shows while no full-screen frame covers it.
    void HideMainLayout();
    void ShowMainLayout();

    // Frames of the shell.
    void MessageBoxFrameShow(const QString &Caption1, float Height1 = 140);
    // What the start found for the user, shown once the lock is passed.
    void ShowStartNote();
    void MessageBoxFrameClose(QObject *Sender);
    void MessageDlgFrameShow(int Tag1, const QString &MsgStr);
    void MessageDlgFrameClose(QObject *Sender);
    void PasswordFrameShow(QObject *Sender);
    void PasswordFrameClose(QObject *Sender);
    void MenuFrameShow(QObject *Sender);
    void MenuFrameClose(QObject *Sender);
    void HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content);
    void HtmlViewFrameClose(QObject *Sender);
    void ListViewFrameShow(const QString &Caption1);
    void ListViewFrameClose(QObject *Sender);
    void AgreeFrameShow();
    void AgreeFrameClose(QObject *Sender);

    // Screens of the layers above (see VojModuleScreens.h); a kind nobody
    // registered answers with the "NoOpen" message.
    void ModuleScreenShow(TModuleScreenKind Kind, const TModuleScreenArgs &Args);
    // The frame of a registered kind once shown, else null.
    TVojFrame *ModuleScreenFrame(TModuleScreenKind Kind) const;
    void SysOpFrameShow();
    void SysOpFrameClose();
    void BackupFrameShow(int BackupType);

    // The module list and opening a module.
    void BuildModuleList();
    void AddModuleItem(int Number);
    void SoftListViewItemClickEx(int Module, bool OnButton);
    void OpenModule();
    void RunModuleScript(const QString &Name, const QString &Folder);
    QString ModuleName(int Module) const;
    // The program's name in the interface's language (window title, About page).
    QString ProgramTitle() const;

    // Reminders, the update check and the tip line.
    void LoadStyleFile();
    // The zone names of the current language.
    void ShowRandomTip();
    void CheckBackupRemind();
    void StartUpdateCheck();
    void ShowUpdateNotice(const TUpdateCheckResult &Result);
    // The update check is running on its thread.
    bool UpdateCheckRunning() const { return updateChecks_ > 0; }

    // Now as a date value (days since 30 December 1899, time as fraction).
    double NowDateTime() const;
    int TodayDayNumber() const;

signals:
    // The first-run sequence has ended: the main screen shows its list.
    void MainScreenShown();

protected:
    void resizeEvent(QResizeEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    struct TScreenSlot
    {
        QPointer<TVojFrame> Frame;
    };

    void CreateComponents();
    void CreateTipPanel();
    void LoadPictures();
    void PublishShared();
    // Puts the user's font family and scale on the active style, whose fonts
    // stand at StyleScale now.
    void ApplyUserFont(float StyleScale);
    void ApplyTipColors();
    // The tip line's size: the designed one, smaller for a tip that would
    // not fit the panel.
    void FitTipLine();
    void SetCaptions();
    void CreateDateLayout();
    void StartConnectivityTest();
    void RunPendingAfterLock();
    void CloseModuleScreen(TModuleScreenKind Kind);
    bool OpenCastModule(int Module);
    // Moves the dates of Module's engine to the present moment at its first
    // opening in the run (see FirstSeldayOpen).
    void StartDatesFromNow(int Module);
    void OpenWebPage(const QString &Url);
    bool RequireSite();
    void RunMainMenu(int Index, bool ButtonDown);
    void RunToolMenu(int Index);
    void ShowAboutPage();
    void AskRestart();
    void Restart();

    std::map<TModuleScreenKind, TScreenSlot> screens_;
    bool formClosed_ = false;
    bool backupRemindPending_ = false;
    bool birRemindPending_ = false;
    int updateChecks_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int messageDlgTag_ = 0;
    QString pendingUpdate_;
};

// The one main form while it exists, else null.
TMainForm *MainForm();
