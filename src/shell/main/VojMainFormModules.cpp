// The module list and opening a module.
#include "shell/main/VojMainForm.h"

#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameTimer.h"
#include "shell/main/FrmAgree.h"
#include "shell/main/VojMainPages.h"
#include "shell/main/VojMainRules.h"
#include "shell/main/VojModuleListView.h"
#include "shell/main/VojModuleNames.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "controls/style/VojImageDM.h"
#include "core/modules/VojSoftConsts.h"
#include "core/db/VojDBSoft.h"
#include "core/soft/VojSoft.h"
#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/date/VojDateGlobals.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "engines/house/VojHouse.h"
#include "engines/house/VojMyHouse.h"
#include "engines/selday/VojSelday.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojDownload.h"
#include "foundation/text/VojFuncOpen.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/platform/VojDeploySettings.h"

#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Modules whose list item carries the "Fast" button.
constexpr std::array QuickModules{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 15, 16, 20, 21, 22};
// Modules that open without the daily statement page.
constexpr std::array NoStatementModules{0, 23, 30, 39, 40};
// The lists from here on choose the branch in OpenModule. They share no number, and a module that
// is in none of them needs a branch of its own there, or opening it only hides the wait indicator.
constexpr std::array CastModules{2, 5, 11, 12, 15, 16, 22};
constexpr std::array HouseModules{8, 9, 10, 20, 21};
constexpr std::array NatalModules{1, 3, 6, 13, 14, 17, 33, 34, 35, 36, 37, 38};
constexpr std::array ScriptModules{27, 28, 31, 32};

// The length is deduced from the argument, so lists of different sizes share this one search.
template <size_t N>
bool In(const std::array<int, N> &List, int Module)
{
    return std::find(List.begin(), List.end(), Module) != List.end();
}

} // namespace

// Falls back to LangTW while the core object or its settings do not exist.
QString TMainForm::ModuleName(int Module) const
{
    return ModuleDisplayName(Module, CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->LangID : LangTW);
}

// Fills the list from the group table. It also runs again after a font change, so it starts by
// clearing the old rows.
void TMainForm::BuildModuleList()
{
    MenuButton->show();
    ToolMenuButton->show();
    // Painting is held back until the list is complete and has to be switched on again at the end,
    // or the list would stay unpainted.
    SoftListView->setUpdatesEnabled(false);
    SoftListView->clear();
    for (int g = 0; g < ModuleGroupCount; ++g) {
        bool header = false;
        for (const int m : ModuleGroupTable[size_t(g)]) {
            // The range is tested first, so a number outside the table never reaches ModuleTable.
            if (m < 0 || m >= ModuleCount || !ModuleTable[size_t(m)].Open)
                continue;
            // The header waits for the group's first open module, so a group with none leaves no
            // empty heading.
            if (!header) {
                SoftListView->AddHeader(
                    ModuleGroupDisplayName(g, CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->LangID : LangTW));
                header = true;
            }
            AddModuleItem(m);
        }
    }
    SoftListView->AddFooter(QStringLiteral(" "));
    SoftListView->setUpdatesEnabled(true);
}

void TMainForm::AddModuleItem(int Number)
{
    // Without the image module the row gets a null picture and is still added.
    const QImage picture = ImageDM ? ImageDM->SoftImageList.Bitmap(Number) : QImage();
    TModuleListRow *row = SoftListView->AddModule(Number, ModuleName(Number), picture);
    if (!In(QuickModules, Number))
        return;
    const float scale = CoreSoft->SysOp->FontScale;
    // The button's width follows the font scale: 60 at scale 1, 75 at 1.25. The height is passed
    // as 0 at scale 1 and otherwise as the row height less 6, whatever the scale.
    const int width = int(std::lround(60 * scale));
    const int height = scale == 1.0f ? 0 : TModuleListView::ItemHeight - 6;
    row->ShowButton(Translate(QStringLiteral("Fast")), width, height);
}

// The "Fast" button selects the quick path and the rest of the row the stored records. Both
// choices are kept in the core object, because OpenModule may run only later, after the statement
// page has been accepted.
void TMainForm::SoftListViewItemClickEx(int Module, bool OnButton)
{
    CoreSoft->UseBirDB = !OnButton;
    CoreSoft->NowVojSoft = Module;
    // Nothing opens over the screen lock or over a frame, whatever the module.
    if (SoftLayout->isHidden() || !PasswordOk)
        return;
    if (!In(NoStatementModules, Module)) {
        ShowWaitIndicator();
        // SoftAgree[0] holds the day of the last agreement, so the page is asked for again once
        // that day is over.
        if (!AgreedOnDay(CoreSoft->SysOp->SoftAgree[0], NowDateTime())) {
            AgreeFrameShow();
            return;
        }
    }
    OpenModule();
}

// Shows the statement for the module noted in NowVojSoft. Opening continues in AgreeFrameClose,
// not here.
void TMainForm::AgreeFrameShow()
{
    const int m = CoreSoft->NowVojSoft;
    const TSysOp &op = *CoreSoft->SysOp;
    const QString page = ComposeAgreePage(m, ModuleName(m), op.HtmlViewScale, op.Font[2]);
    AgreeFrame.Ensure()->ShowFrame(
        QString(), [this](QObject *Sender) { AgreeFrameClose(Sender); }, page);
    HideMainLayout();
}

void TMainForm::AgreeFrameClose(QObject *)
{
    ShowMainLayout();
    AgreeFrame.DeferRelease(this);
    // A refusal opens nothing, so the indicator started by the click has to be taken down here.
    if (AgreeFrame->ModalResult != mrOk) {
        HideWaitIndicator();
        return;
    }
    // Stored as a day number without the time, so other modules opened on the same day skip the
    // page.
    CoreSoft->SysOp->SoftAgree[0] = TodayDayNumber();
    OpenModule();
    // Agreed for this run even when the day could not be written; the
    // toast, over the module, says it will be asked again.
    SaveScreenChoice();
}

// Takes the module and the records flag from the core object, so a direct opening and one after
// the statement page behave alike. With records set, most groups lead to the stored records;
// otherwise they lead straight to the module's screen.
void TMainForm::OpenModule()
{
    const int m = CoreSoft->NowVojSoft;
    const bool records = CoreSoft->UseBirDB;
    const QString name = ModuleName(m);
    TModuleScreenArgs args{name, m, 0};
    const TModuleScreenArgs browser{ModuleRecordsCaption(m), m, 0};
    // Has to come before the branches, since the screens and calculations below work with these
    // dates.
    StartDatesFromNow(m);
    if (In(CastModules, m)) {
        if (records)
            ModuleScreenShow(TModuleScreenKind::BirDB, browser);
        else if (OpenCastModule(m))
            ModuleScreenShow(TModuleScreenKind::MpDivin, {QString(), m, 0});
    } else if (m == 4) {
        // Both ways differ from the other groups: records leads to MenuA08 and quick to
        // SeldayFind, not to the record browser.
        ModuleScreenShow(records ? TModuleScreenKind::MenuA08 : TModuleScreenKind::SeldayFind, args);
    } else if (In(HouseModules, m)) {
        ModuleScreenShow(records ? TModuleScreenKind::BirDB : TModuleScreenKind::House, records ? browser : args);
    } else if (In(NatalModules, m)) {
        if (records) {
            ModuleScreenShow(TModuleScreenKind::BirDB, browser);
        } else {
            // A quick chart is a new one: no stored person's name or birth,
            // but the present moment at the calendar's place.
            CoreSoft->MyData().Init();
            CoreSoft->MyData().FateDate().Today();
            // The chart is computed only for a screen that will show it.
            if (FindModuleScreen(TModuleScreenKind::MpFate))
                CoreSoft->AccFate();
            ModuleScreenShow(TModuleScreenKind::MpFate, {QString(), m, 0});
        }
    } else if (m == 7 || m == 24 || m == 25) {
        MessageBoxFrameShow(Translate(QStringLiteral("NoOpen")), 140);
    } else if (m == 23) {
        ModuleScreenShow(TModuleScreenKind::WordList, args);
    } else if (m == 26) {
        ModuleScreenShow(TModuleScreenKind::MenuA08, args);
    } else if (In(ScriptModules, m)) {
        RunModuleScript(name, GetModuleFolder(m));
    } else if (m == 30) {
        ModuleScreenShow(TModuleScreenKind::Month, args);
    } else if (m == 39) {
        HideWaitIndicator();
        // Trimmed, so a setting that holds only spaces counts as missing.
        const QString url = DeploySetting(QStringLiteral("Web/BookshopUrl")).trimmed();
        if (url.isEmpty())
            MessageBoxFrameShow(NoSiteMessage(QStringLiteral("[Web] BookshopUrl=<address>")), 220);
        else
            OpenWebPage(url);
    } else if (m == 40) {
        ModuleScreenShow(TModuleScreenKind::ProgList, args);
    } else {
        HideWaitIndicator(); // 18, 19, 29 and numbers outside the table
    }
}

// Prepares the quick cast for OpenModule. The first-cast flag is used up only when the screen is
// registered, so an attempt that shows nothing does not spend it.
bool TMainForm::OpenCastModule(int)
{
    if (!FindModuleScreen(TModuleScreenKind::MpDivin))
        return true; // answered with the "not open yet" message
    // The first quick cast of a run starts from the present moment.
    if (FirstAccFate) {
        FirstAccFate = false;
        // The date must be set before AccFate, which calculates from it. Later quick casts in the
        // same run skip both calls.
        CoreSoft->MyData().FateDate().Today();
        CoreSoft->AccFate();
    }
    return true;
}

// std::exchange returns the old flag and clears it in one step, and it is reached only when the
// module matches. If 26 is opened first, the date moves to now; opening 4 afterwards finds the
// flag false and leaves the date alone. Other modules spend neither flag.
void TMainForm::StartDatesFromNow(int Module)
{
    if ((Module == 4 || Module == 26) && std::exchange(FirstSeldayOpen, false)) {
        CoreSoft->VojSelday->SeldayDate->Today();
    } else if (In(HouseModules, Module) && std::exchange(FirstHouseOpen, false)) {
        TMyHouse &house = CoreSoft->VojHouse->MyHouse();
        // A key above zero belongs to a stored house, whose own dates must not be overwritten.
        if (house.Key <= 0) {
            house.HouseDate().Today();
            house.FlowDate().Today();
            house.CreateDate = GetNowDayNumber();
        }
    }
}

// Starts the module's program. Its page arrives through the callback, while the returned flag only
// tells whether there was a program to start.
void TMainForm::RunModuleScript(const QString &Name, const QString &Folder)
{
    HideWaitIndicator();
    const TModuleScriptStart &start = ModuleScriptStart();
    // An empty function means that no script starter has been set; calling it would throw.
    if (!start) {
        MessageBoxFrameShow(Translate(QStringLiteral("NoOpen")), 140);
        return;
    }
    // A program that writes nothing leaves the list as it was, with no
    // module selected.
    const bool installed =
        start(Name, Folder, [this](const QString &Caption, const QString &FileName, const QString &Page) {
            if (Page.isEmpty())
                SoftListView->clearSelection();
            else
                HtmlViewFrameShow(Caption, FileName, Page);
        });
    // Without its program the module opens its script list, which says so
    // and holds the download.
    if (!installed)
        ModuleScreenShow(TModuleScreenKind::ProgList, {Name, CoreSoft->NowVojSoft, ProgListNoScript});
}

// Keeps one frame per kind: it is created at the first opening and used again while it exists. A
// kind without an entry, or a frame that could not be created, takes down the wait indicator and
// leaves the main screen showing.
void TMainForm::ModuleScreenShow(TModuleScreenKind Kind, const TModuleScreenArgs &Args)
{
    const TModuleScreenEntry *entry = FindModuleScreen(Kind);
    if (!entry) {
        HideWaitIndicator();
        MessageBoxFrameShow(Translate(QStringLiteral("NoOpen")), 140);
        return;
    }
    TScreenSlot &slot = screens_[Kind];
    // The slot is a QPointer, which turns null when the frame is destroyed, so the next opening
    // creates a new one.
    if (!slot.Frame)
        slot.Frame = entry->Create(this);
    if (!slot.Frame) {
        HideWaitIndicator();
        return;
    }
    // The handler captures the kind and not the frame, so closing looks the frame up again and
    // holds no pointer that could have gone stale.
    entry->Show(slot.Frame, Args, [this, Kind](QObject *) { CloseModuleScreen(Kind); });
    HideMainLayout();
}

// Searches with find because operator[] would insert an empty slot and cannot be used in a const
// method. Null covers both a kind never opened and a frame already destroyed.
TVojFrame *TMainForm::ModuleScreenFrame(TModuleScreenKind Kind) const
{
    const auto found = screens_.find(Kind);
    return found == screens_.end() ? nullptr : found->second.Frame.data();
}

// Brings back the main screen, schedules the frame's release and then applies what the closed
// screen may have changed.
void TMainForm::CloseModuleScreen(TModuleScreenKind Kind)
{
    ShowMainLayout();
    QPointer<TVojFrame> frame = ModuleScreenFrame(Kind);
    // The count tells this showing from a later one. If it is 3 now and the screen is opened again
    // before the deferred call runs, it no longer matches and the frame stays attached.
    const int shown = frame ? frame->ShowCount() : 0;
    const auto release = [frame, shown](QObject *) {
        if (frame && frame->ShowCount() == shown)
            frame->Detach();
    };
    // Deferred because this is called from the frame's own close handler, where detaching it at
    // once would pull it away from the running code.
    if (FrameTimer)
        FrameTimer->Defer(this, release);
    if (Kind == TModuleScreenKind::MenuA08)
        VojMpDateTimerTimer();
    else if (Kind == TModuleScreenKind::StyleDownload) {
        // The style the screen left in the settings, with its light flag;
        // a restart only when the screen changed the style.
        LoadStyleFile();
        if (CoreSoft->SysOp->StyleFile != NowStyleFile)
            AskRestart();
    } else if (Kind == TModuleScreenKind::SysOp)
        SysOpFrameClose();
    else if (Kind == TModuleScreenKind::WordList && CoreSoft && CoreSoft->VojFate)
        // The editor may have changed the strokes or elements of the
        // characters the natal engine holds for its person.
        CoreSoft->VojFate->ReloadWord();
}

// Notes the values that SysOpFrameClose compares with, so they must be read before the screen can
// change them.
void TMainForm::SysOpFrameShow()
{
    const TSysOp &op = *CoreSoft->SysOp;
    NowLangID = op.LangID;
    NowBirRemind = op.BirRemind;
    NowFullScreen = op.FullScreen;
    ModuleScreenShow(TModuleScreenKind::SysOp, {Translate(QStringLiteral("Option")), 0, 0});
}

// Applies the settings that need more than being stored. It depends on the values noted by
// SysOpFrameShow.
void TMainForm::SysOpFrameClose()
{
    TSysOp &op = *CoreSoft->SysOp;
    if (op.LangID != NowLangID) {
        // The form's texts are converted in place only when IsSwapChinese accepts the old
        // language; the zone dictionary is reloaded after any change of language.
        if (GlobalLang && GlobalLang->IsSwapChinese(NowLangID))
            GlobalLang->Translate(this);
        LoadZoneDictionary(op.LangID);
    }
    // Runs when the reminder is switched on or changed to another value: 0 to 3 renews the days, 3
    // to 0 does not. The timer starts after the renewal, so the reminder works on renewed days.
    if (op.BirRemind != NowBirRemind && op.BirRemind != 0) {
        ShowWaitIndicator();
        if (CoreSoft->VojDB)
            CoreSoft->VojDB->RenewYearDays();
        HideWaitIndicator();
        BirRemindTimer.start();
    }
    if (op.RestartSoft)
        AskRestart();
    // The charts drawn from now on follow the chart text scale just chosen.
    TextFontRatio = op.MpFontScale;
    // The flag is cleared first, so one change is applied once. FontScaleLast is the scale the
    // style's fonts stand at now, which ApplyUserFont needs to reach the new one. The list is
    // rebuilt afterwards because its button sizes are worked out from the font scale.
    if (op.UpdateFontScale) {
        op.UpdateFontScale = false;
        ApplyUserFont(op.FontScaleLast);
        BuildModuleList();
    }
    VojMpDateTimerTimer();
}

// BackupType goes to the screen as its last argument: the main menu passes 0 for a backup and 1
// for a restore.
void TMainForm::BackupFrameShow(int BackupType)
{
    ModuleScreenShow(TModuleScreenKind::Backup, {QString(), CoreSoft->NowVojSoft, BackupType});
}

void TMainForm::OpenWebPage(const QString &Url)
{
    TVojOpen::Open(Url);
}
