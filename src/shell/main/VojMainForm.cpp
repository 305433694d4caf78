#include "shell/main/VojMainForm.h"
#include "shell/main/VojStylePackage.h"

#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmPassword.h"
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameTimer.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/VojFrameBars.h"
#include "shell/main/FrmAgree.h"
#include "shell/main/VojInvertEffect.h"
#include "shell/main/VojMainPictures.h"
#include "shell/main/VojModuleListView.h"

#include "charts/calendar/VojDateLayout.h"
#include "controls/formsave/VojFormSave.h"
#include "controls/style/VojStyleAdjust.h"
#include "controls/style/VojStyleManager.h"
#include "controls/toast/VojToast.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/date/VojDateGlobals.h"
#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFuncVer.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/widgets/VojKeyboard.h"

#include <QFontMetrics>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <utility>

namespace {

TMainForm *TheMainForm = nullptr;

constexpr int ToolBarHeight = 48;
constexpr int FoPanelHeight = 55;
constexpr int TipFontSize = 20;
constexpr int NoteFontSize = 14;
constexpr TAlphaColor ToastColor = 0xD9000000;

QColor Argb(quint32 C)
{
    return QColor::fromRgba(C);
}

// A centred line that never wraps: text wider than Room would lose its
// first and last characters at the edges, so it takes the largest pixel
// size up to Size at which the whole line shows.
void FitLineFont(QLabel *Label, int Size, int Room)
{
    QFont font = Label->font();
    Size = std::max(1, Size);
    font.setPixelSize(Size);
    const int need = QFontMetrics(font).horizontalAdvance(Label->text());
    if (need > Room && Room > 0) {
        Size = std::max(1, Size * Room / need);
        font.setPixelSize(Size);
        while (Size > 1 && QFontMetrics(font).horizontalAdvance(Label->text()) > Room)
            font.setPixelSize(--Size);
    }
    Label->setFont(font);
}

void SetLabelColor(QLabel *Label, quint32 C)
{
    QPalette palette = Label->palette();
    palette.setColor(QPalette::WindowText, Argb(C));
    Label->setPalette(palette);
}

} // namespace

TMainForm *MainForm()
{
    return TheMainForm;
}

TMainForm::TMainForm(QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("MainForm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(320, 456);
    FirstRun = true;
    FirstAccFate = true;
    IsFirstBack = true;
    BackClock = [] {
        using namespace std::chrono;
        return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    ShowBackupMsg = false;
    PasswordCount = 3;
    StartProgram = [](const QString &Program, const QStringList &Arguments) {
        return QProcess::startDetached(Program, Arguments);
    };
    // First, so that a settings or database file that cannot be opened stops
    // the form before it has published anything.
    CoreSoft = new TVojSoft(1, true);
    CreateComponents();
    PublishShared();
    VojFormSave1 = std::make_unique<TVojFormSave>();
    if (!VojFormSave1->FileExists()) {
        // Without a window manager the state alone leaves the designed size.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            resize(screen->availableGeometry().size());
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        // Placed before the window first shows: the window manager then
        // puts it there once, frame included, instead of moving it after.
        VojFormSave1->Load(this);
    }
    LoadPictures();
    MainFormFullScreen = [this](bool Full) {
        setWindowState(Full ? (windowState() | Qt::WindowFullScreen) : (windowState() & ~Qt::WindowFullScreen));
    };
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TMainForm::AppEvent);
    TheMainForm = this;
}

TMainForm::~TMainForm()
{
    *alive_ = false;
    qApp->removeEventFilter(this);
    if (TheMainForm == this)
        TheMainForm = nullptr;
    MainFormFullScreen = nullptr;
    GlobalWaitImage = nullptr;
    SetFrameTimer(nullptr);
    if (MainFrameHost() == FrameHost)
        SetMainFrameHost(nullptr);
    for (auto &screen : screens_)
        delete screen.second.Frame.data();
    screens_.clear();
    PasswordFrame.Free();
    MenuFrame.Free();
    MessageBoxFrame.Free();
    MessageDlgFrame.Free();
    HtmlViewFrame.Free();
    AgreeFrame.Free();
    ListViewFrame.Free();
    delete VojDateLayout;
    VojDateLayout = nullptr;
    VojDate1.reset();
    delete CoreSoft;
    CoreSoft = nullptr;
}

void TMainForm::CreateComponents()
{
    SoftLayout = new QWidget(this);
    SoftLayout->setObjectName(QStringLiteral("SoftLayout"));
    TopToolBar = new TTopToolBar(SoftLayout, ToolBarHeight);
    TopToolBar->setObjectName(QStringLiteral("TopToolBar"));
    ToolMenuButton = TopToolBar->AddLeft(QStringLiteral("ToolMenuButton"), QStringLiteral("☰"), 48);
    MenuButton = TopToolBar->AddRight(QStringLiteral("MenuButton"), QStringLiteral("⋮"), 48);
    CaptionLabel = TopToolBar->CaptionLabel;
    MainLayout = new QWidget(SoftLayout);
    MainLayout->setObjectName(QStringLiteral("MainLayout"));
    BackImage = new QLabel(MainLayout);
    BackImage->setObjectName(QStringLiteral("BackImage"));
    BackImage->hide();
    SoftListView = new TModuleListView(MainLayout);
    ShadowImage = new QLabel(MainLayout);
    ShadowImage->setObjectName(QStringLiteral("ShadowImage"));
    ShadowImage->setScaledContents(true);
    ShadowImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    CreateTipPanel();
    WaitImage = new QLabel(this);
    WaitImage->setObjectName(QStringLiteral("WaitImage"));
    WaitImage->setFixedSize(50, 50);
    WaitImage->setScaledContents(true);
    WaitImage->hide();
    VojMpDateTimer.setInterval(60000);
    VojMpDateTimer.start();
    FirstRunTimer.setInterval(200);
    FirstRunTimer.setSingleShot(true);
    BirRemindTimer.setInterval(1000);
    BirRemindTimer.setSingleShot(true);
    connect(&VojMpDateTimer, &QTimer::timeout, this, &TMainForm::VojMpDateTimerTimer);
    connect(&FirstRunTimer, &QTimer::timeout, this, &TMainForm::FirstRunTimerTimer);
    connect(&BirRemindTimer, &QTimer::timeout, this, &TMainForm::BirRemindTimerTimer);
    connect(MenuButton, &QToolButton::clicked, this, [this] { MenuFrameShow(MenuButton); });
    connect(ToolMenuButton, &QToolButton::clicked, this, [this] { MenuFrameShow(ToolMenuButton); });
    connect(SoftListView, &TModuleListView::ModuleTapped, this, &TMainForm::SoftListViewItemClickEx);
}

void TMainForm::CreateTipPanel()
{
    FoPanel = new QWidget(MainLayout);
    FoPanel->setObjectName(QStringLiteral("FoPanel"));
    FoPanel->setAutoFillBackground(true);
    FoLabel1 = new QLabel(FoPanel);
    FoLabel1->setObjectName(QStringLiteral("FoLabel1"));
    FoLabel1->setAlignment(Qt::AlignCenter);
    FoLabel1->setWordWrap(false);
    FoLabel1->installEventFilter(this);
    FoLabel2 = new QLabel(QStringLiteral("本軟件內容僅供參考, 命運掌握在自己手裡!"), FoPanel);
    FoLabel2->setObjectName(QStringLiteral("FoLabel2"));
    FoLabel2->setAlignment(Qt::AlignCenter);
    FoLabel2->setWordWrap(false);
    ShadowImage1 = new QLabel(MainLayout);
    ShadowImage1->setObjectName(QStringLiteral("ShadowImage1"));
    ShadowImage1->setScaledContents(true);
    ShadowImage1->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TMainForm::PublishShared()
{
    if (windowHandle())
        SetScreenScale(float(windowHandle()->devicePixelRatio()));
    else if (QGuiApplication::primaryScreen())
        SetScreenScale(float(QGuiApplication::primaryScreen()->devicePixelRatio()));
    GlobalWaitImage = WaitImage;
    FrameTimer = new TFrameTimer(this);
    SetFrameTimer(FrameTimer);
    FrameHost = new TFrameHost(this);
    FrameHost->SetOnKeyUp([this](QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) {
        FormKeyUp(Sender, Key, KeyChar, Shift);
    });
    SetMainFrameHost(FrameHost);
}

void TMainForm::LoadPictures()
{
    // The background tiles its picture.
    QPalette back = BackImage->palette();
    back.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(MainFormPicture(QStringLiteral("BackPurple")))));
    BackImage->setPalette(back);
    BackImage->setAutoFillBackground(true);
    ShadowImage->setPixmap(QPixmap::fromImage(MainFormPicture(QStringLiteral("ShadowLeft"))));
    ShadowImage1->setPixmap(QPixmap::fromImage(MainFormPicture(QStringLiteral("ShadowTop"))));
    WaitImage->setPixmap(QPixmap::fromImage(MainFormPicture(QStringLiteral("tgWait"))));
}

void TMainForm::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    FormShow();
}

void TMainForm::FormShow()
{
    if (!FirstRun)
        return;
    FirstRun = false;
    TSysOp &op = *CoreSoft->SysOp;
    op.SetFullScreen();
    LoadStyleFile();
    CoreSoft->VojMark = MainFormPicture(QStringLiteral("VojMark"));
    CoreSoft->MoonBitmap = MainFormPicture(QStringLiteral("Moon"));
    SaveVersionFile(UserFolder() + QStringLiteral("ver.txt"));
    CoreSoft->UpdateLangID(op.LangID);
    if (GlobalLang)
        GlobalLang->SetLangID(op.LangID);
    InitGlobalTables(op.LangID);
    DateLayoutUseTimeZone = op.LastUseTimeZone;
    CreateDateLayout();
    SetCaptions();
    ApplyTipColors();
    FormResize();
    CoreSoft->ForegroundUpdate = [this] { ForegroundUpdate(this); };
    FirstRunTimer.start();
    if (op.BirRemind != 0)
        BirRemindTimer.start();
}

void TMainForm::ApplyUserFont(float StyleScale)
{
    const TSysOp &op = *CoreSoft->SysOp;
    ApplyStyleFont(op.Font[0], op.FontScale, StyleScale);
    CountStyledControls(this);
}

void TMainForm::CreateDateLayout()
{
    VojDateLayout = new TVojDateLayout(CoreSoft);
    VojDateLayout->SetDateParent(MainLayout, CoreSoft->NowDate.get());
    VojDateLayout->OnClick = [this](QObject *) { DateLayoutClick(); };
    MpInvertEffect = new TInvertEffect(VojDateLayout);
    MpInvertEffect->setEnabled(false);
    VojDateLayout->setGraphicsEffect(MpInvertEffect);
    VojDateLayout->show();
}

QString TMainForm::ProgramTitle() const
{
    // The term table holds the Chinese name only.
    return CoreSoft && CoreSoft->SysOp && CoreSoft->SysOp->LangID == LangEN ? Translate(QStringLiteral("AppTitle"))
                                                                            : Term::ModuleNameList.value(0);
}

void TMainForm::SetCaptions()
{
    const QString caption = ProgramTitle() + QStringLiteral(" (") + QString(PlatformLetter) + QStringLiteral(") v") +
                            GetBundleVersion();
    CaptionLabel->setText(caption);
    setWindowTitle(caption);
}

void TMainForm::ApplyTipColors()
{
    // Purple and red in a light style; light green and cyan on a dark one.
    const bool light = CoreSoft->IsStyleLight;
    SetLabelColor(FoLabel1, light ? 0xFF800080 : 0xFF7FFF7F);
    SetLabelColor(FoLabel2, light ? 0xFFC00000 : 0xFF00FFFF); // a deep red: 4.5:1 on the light ground
}

void TMainForm::LoadStyleFile()
{
    // A downloaded style lives in the user's style folder, a delivered one
    // in the program's.
    const QString chosen = FindStyleFile(CoreSoft->SysOp->StyleFile);
    const QString file = !chosen.isEmpty() ? chosen : StyleFolder() + QStringLiteral("Android.fsf");
    const bool loaded = TStyleManager::LoadActiveStyle(file);
    // The list takes the style's own list colours, light or dark.
    CoreSoft->IsStyleLight = IsLightColor(TAlphaColor(GetListViewBackgroundColor()));
    ApplyTipColors();
    // A style read anew has its own fonts again (at scale 1): the user's
    // family and scale go back on at once, whichever event read it.
    if (loaded)
        ApplyUserFont(1.0f);
}

void TMainForm::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    FormResize();
}

void TMainForm::FormResize()
{
    const int w = width();
    const int h = height();
    if (GlobalVKStateHandler)
        GlobalVKStateHandler->SetNonKeyboardRect(QRectF(rect()));
    SoftLayout->setGeometry(rect());
    TopToolBar->setGeometry(0, 0, w, ToolBarHeight);
    const bool landscape = h < w;
    const int bodyH = std::max(0, h - ToolBarHeight);
    const int listW = landscape ? int(std::lround(w * 0.4)) : w;
    if (landscape) {
        SoftListView->setParent(SoftLayout);
        SoftListView->setGeometry(0, ToolBarHeight, listW, bodyH);
        MainLayout->setGeometry(listW, ToolBarHeight, w - listW, bodyH);
    } else {
        SoftListView->setParent(MainLayout);
        MainLayout->setGeometry(0, ToolBarHeight, w, bodyH);
    }
    SoftListView->show();
    BackImage->setVisible(landscape);
    const int mw = MainLayout->width();
    const int mh = MainLayout->height();
    const int dateH = VojDateLayout ? VojDateLayout->height() : 0;
    const int foTop = std::max(dateH, mh - FoPanelHeight);
    FoPanel->setGeometry(0, foTop, mw, mh - foTop);
    ShadowImage1->setGeometry(0, foTop - 10, mw, 10);
    if (landscape) {
        BackImage->setGeometry(0, dateH, mw, std::max(0, foTop - dateH));
        ShadowImage->setGeometry(0, dateH, 10, std::max(0, foTop - dateH));
        ShadowImage->show();
        BackImage->lower();
    } else {
        SoftListView->setGeometry(0, dateH, mw, std::max(0, foTop - dateH));
        ShadowImage->hide();
    }
    // The tip panel's layout is designed 320 wide, half the width on wide windows.
    FoDesignWidth = w < 641 ? 320.0f : w / 2.0f;
    const double scale = std::min(1.0, FoPanel->width() / double(FoDesignWidth));
    FitTipLine();
    FitLineFont(FoLabel2, int(std::lround(NoteFontSize * scale)), FoPanel->width());
    // At least one line of its text: the CJK font's line is taller than its
    // pixel size.
    const int label2H =
        std::max(int(std::lround(20 * scale)), QFontMetrics(FoLabel2->font()).size(0, FoLabel2->text()).height());
    FoLabel1->setGeometry(0, 0, FoPanel->width(), std::max(0, FoPanel->height() - label2H));
    FoLabel2->setGeometry(0, FoPanel->height() - label2H, FoPanel->width(), label2H);
    WaitImage->move((w - WaitImage->width()) / 2, (h - WaitImage->height()) / 2);
    ShadowImage1->raise();
    WaitImage->raise();
}

void TMainForm::FitTipLine()
{
    const double scale = std::min(1.0, FoPanel->width() / double(FoDesignWidth));
    FitLineFont(FoLabel1, int(std::lround(TipFontSize * scale)), FoPanel->width());
}

void TMainForm::FirstRunTimerTimer()
{
    FirstRunTimer.stop();
    ShowWaitIndicator();
    if (CoreSoft->SysOp->HasPassword())
        PasswordFrameShow(this);
    else
        PasswordOk = true;
    CheckBackupRemind();
    ShowStartNote();
    HideWaitIndicator();
    // The form's own texts first: the module names come from the term table
    // of the language already, and converting them again would change them.
    if (GlobalLang)
        GlobalLang->Translate(this);
    // The translated note line fits the panel afresh.
    FormResize();
    BuildModuleList();
    ShowRandomTip();
    StartConnectivityTest();
    StartUpdateCheck();
    VojMpDateTimerTimer();
    emit MainScreenShown();
}

void TMainForm::VojMpDateTimerTimer()
{
    if (!CoreSoft || !CoreSoft->NowDate)
        return;
    CoreSoft->NowDate->Today();
    if (VojDateLayout)
        VojDateLayout->ShowUpdate(false);
    // The dark chart colour mode shows the panel inverted.
    if (MpInvertEffect)
        MpInvertEffect->setEnabled(CoreSoft->SysOp->NowMpColorMode() == 1);
}

void TMainForm::DateLayoutClick()
{
    TSysOp &op = *CoreSoft->SysOp;
    op.LastUseTimeZone = (op.LastUseTimeZone + 1) % 2;
    DateLayoutUseTimeZone = op.LastUseTimeZone;
    VojDateLayout->ShowUpdate(true);
}

void TMainForm::ForegroundUpdate(QObject *)
{
    VojMpDateTimerTimer();
    CheckBackupRemind();
}

void TMainForm::AppEvent(Qt::ApplicationState State)
{
    if (FirstRun || !CoreSoft)
        return;
    if (State == Qt::ApplicationActive) {
        VojMpDateTimer.start();
        if (CoreSoft->ForegroundUpdate)
            CoreSoft->ForegroundUpdate();
        LoadStyleFile();
        BuildModuleList();
    } else {
        VojMpDateTimer.stop();
    }
}

void TMainForm::FormKeyUp(QObject *, int &Key, QChar &, Qt::KeyboardModifiers)
{
    if (Key == vkMenu) {
        Key = 0;
        if (!SoftLayout->isHidden())
            MenuFrameShow(MenuButton);
        return;
    }
    if (Key != vkHardwareBack && Key != vkEscape)
        return;
    Key = 0;
    const qint64 now = BackClock();
    const qint64 sinceLast = now - std::exchange(LastBackAt, now);
    if (!IsFirstBack) {
        if (now - FirstBackAt >= SecondBackDelayMs && sinceLast >= BackPauseMs)
            close();
        return;
    }
    IsFirstBack = false;
    FirstBackAt = now;
    // The toast may end while the form is being destroyed: the token says so.
    std::shared_ptr<bool> alive = alive_;
    ShowToastNotify(
        Translate(QStringLiteral("AgainExit")), ToastColor,
        [this, alive](QObject *) {
            if (*alive)
                IsFirstBack = true;
        },
        TTextAlign::Trailing);
}

void TMainForm::closeEvent(QCloseEvent *Event)
{
    FormClose();
    QWidget::closeEvent(Event);
}

void TMainForm::FormClose()
{
    if (formClosed_ || !CoreSoft)
        return;
    formClosed_ = true;
    CoreSoft->OpSave();
    VojFormSave1->Save(this);
}

void TMainForm::HideMainLayout()
{
    SoftLayout->hide();
}

void TMainForm::ShowMainLayout()
{
    SoftLayout->show();
    FormResize();
    CoreSoft->ForegroundUpdate = [this] { ForegroundUpdate(this); };
}

bool TMainForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FoLabel1 && Event->type() == QEvent::MouseButtonRelease) {
        FoLabel1Click();
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TMainForm::FoLabel1Click()
{
    ShowRandomTip();
}

double TMainForm::NowDateTime() const
{
    return DayNumberToDateTime(GetNowDayNumber());
}

int TMainForm::TodayDayNumber() const
{
    return int(std::floor(NowDateTime()));
}

// The screen lock.

void TMainForm::PasswordFrameShow(QObject *)
{
    TPasswordFrame *frame = PasswordFrame.Ensure();
    QString caption =
        Translate(QStringLiteral("PasswordInput")).replace(QLatin1String("%d"), QString::number(PasswordCount));
    if (CoreSoft->SysOp->TakePasswordNotice())
        caption = Translate(QStringLiteral("PasswordUnreadable")) + QLatin1Char('\n') + caption;
    frame->ShowFrame(
        caption, [this](QObject *Sender) { PasswordFrameClose(Sender); }, 1);
}

void TMainForm::PasswordFrameClose(QObject *)
{
    TPasswordFrame *frame = PasswordFrame.Frame();
    PasswordOk = frame->ModalResult == mrOk && frame->PasswordType == 1 &&
                 CoreSoft->SysOp->CheckPassword(frame->PasswordEdit1->text());
    frame->PasswordEdit1->clear();
    PasswordFrame.DeferRelease(this);
    if (!PasswordOk)
        MessageBoxFrameShow(Translate(QStringLiteral("PasswordError")), 140);
    else
        RunPendingAfterLock();
}

void TMainForm::MessageBoxFrameShow(const QString &Caption1, float Height1)
{
    MessageBoxFrame.Ensure()->ShowFrame(
        Caption1, [this](QObject *Sender) { MessageBoxFrameClose(Sender); }, Height1);
}

void TMainForm::MessageBoxFrameClose(QObject *)
{
    MessageBoxFrame.DeferRelease(this);
    if (PasswordOk)
        return;
    PasswordCount -= 1;
    if (PasswordCount > 0)
        PasswordFrameShow(this);
    else
        close();
}

void TMainForm::ShowStartNote()
{
    if (!PasswordOk || !CoreSoft || CoreSoft->StartNote.isEmpty())
        return;
    const QString note = CoreSoft->StartNote;
    CoreSoft->StartNote.clear();
    MessageBoxFrameShow(note);
}

void TMainForm::RunPendingAfterLock()
{
    // What the lock held back: the reminders asked for while it showed.
    if (backupRemindPending_) {
        backupRemindPending_ = false;
        CheckBackupRemind();
    }
    if (birRemindPending_) {
        birRemindPending_ = false;
        BirRemindTimerTimer();
    }
    ShowStartNote();
    if (!pendingUpdate_.isEmpty()) {
        const QString published = pendingUpdate_;
        pendingUpdate_.clear();
        MessageDlgFrameShow(11, published);
    }
}
