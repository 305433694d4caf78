// The main menu, the tool menu, the About page and the settings-section chooser.
#include "shell/main/VojMainForm.h"

#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/VojFrameToast.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/main/VojMainPages.h"
#include "shell/main/VojTextFile.h"

#include "controls/toast/VojToast.h"
#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSettingsError.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojFuncSys.h"
#include "foundation/platform/VojFuncVer.h"
#include "foundation/text/VojDownload.h"

#include <QToolButton>

namespace {

// The tag stored on the menu is added to the chosen row's index, which gives the two menus
// separate number ranges: row 1 is 1 from the main menu and 101 from the tool menu.
constexpr int MainMenuTag = 0;
constexpr int ToolMenuTag = 100;
// The message box of a missing setting holds the file's path and the line.
constexpr float NoSiteMessageHeight = 220;

// Entries of the main menu, in menu order.
enum : int {
    // These values are row positions, so they must follow the AddMenu calls of MenuFrameShow one
    // for one, headers included. Row 3 is the "Maintain" header, which makes the backup row 4. A
    // row added in one place only would make the rows after it run the wrong command.
    EntrySettings = 0,
    EntryManual,
    EntryAbout,
    EntryMaintain,
    EntryBackup,
    EntryRestore,
    EntryDownload,
    EntryProgDownload,
    EntryStyleDownload,
    EntryRemoteHelp,
};
// Numbered from the tag, so the first row after the header gives 100 + 1 = 101, EntryWordList.
enum : int { EntryToolHeader = ToolMenuTag, EntryWordList, EntryWordFind };

// The leading "-" sets a header row apart from the rows that carry a command.
QString Header(const char *Key)
{
    return QStringLiteral("-") + Translate(QLatin1String(Key));
}

} // namespace

// Builds the rows afresh at each opening, so the texts follow the current language and settings
// section. The choice comes back through MenuFrameClose.
void TMainForm::MenuFrameShow(QObject *Sender)
{
    if (!PasswordOk)
        return;
    TMenuFrame *menu = MenuFrame.Ensure();
    // Rows left from an earlier opening would shift the indexes on which the entry numbers rest.
    menu->MenuClear();
    const TSysOp &op = *CoreSoft->SysOp;
    auto *anchor = qobject_cast<QWidget *>(Sender);
    // Only the tool button brings up the tool menu. Another sender, a null one included, gets the
    // main menu placed at MenuButton, so a caller needs no button of its own.
    if (Sender == ToolMenuButton) {
        menu->AddMenu(Header("Tool"));
        menu->AddMenu(Translate(QStringLiteral("MenuWordList")));
        menu->AddMenu(Translate(QStringLiteral("MenuWordFind")));
        menu->Tag = ToolMenuTag;
    } else {
        anchor = MenuButton;
        // The second text goes with the row's button. A press on it is reported as MenuButtonDown
        // and leads to the section chooser instead of the settings screen.
        menu->AddMenu(op.WithMpOpSect(Translate(QStringLiteral("MenuOp"))), Translate(QStringLiteral("MenuOpMulti")));
        menu->AddMenu(Translate(QStringLiteral("MenuDoc")));
        menu->AddMenu(Translate(QStringLiteral("MenuAbout")));
        menu->AddMenu(Header("Maintain"));
        menu->AddMenu(Translate(QStringLiteral("MenuBackup")));
        menu->AddMenu(Translate(QStringLiteral("MenuRestore")));
        menu->AddMenu(Header("Download"));
        menu->AddMenu(Translate(QStringLiteral("MenuProgDownload")));
        menu->AddMenu(Translate(QStringLiteral("MenuStyleDownload")));
        menu->AddMenu(Translate(QStringLiteral("MenuTeamViewer")));
        menu->Tag = MainMenuTag;
    }
    QRectF rect;
    // The button's corner is converted to this form's coordinates, because the button may sit
    // inside nested layouts. Without an anchor the rectangle stays empty.
    if (anchor)
        rect = QRectF(anchor->mapTo(this, QPoint(0, 0)), QSizeF(anchor->size()));
    // The width grows with the font: 180 at scale 1, 270 at scale 1.5.
    menu->ShowFrame([this](QObject *S) { MenuFrameClose(S); }, rect, 180 * op.FontScale, op.FullScreen != 0,
                    op.StyleFile);
}

// Reads the choice from the menu, lets the menu go and then runs the command, so a screen opened
// by the command does not have to wait for the menu.
void TMainForm::MenuFrameClose(QObject *)
{
    TMenuFrame *menu = MenuFrame.Frame();
    // A close reported for a menu that is already gone must not run its command a second time.
    if (!menu || !menu->IsAttached())
        return;
    const int index = menu->MenuIndex;
    const int n = menu->Tag + index;
    const bool buttonDown = menu->MenuButtonDown;
    // This runs inside the menu's own close handler, so the release is put off; Tag is still read
    // below.
    MenuFrame.DeferRelease(this);
    // A negative index means that nothing was chosen. It has to be tested apart from n, since -1
    // in the tool menu would give 99.
    if (index < 0)
        return;
    if (menu->Tag == ToolMenuTag)
        RunToolMenu(n);
    else
        RunMainMenu(n, buttonDown);
}

// Returns true only when a site is configured and its host could be set up. On false the user has
// already been told why, so callers simply skip their action.
bool TMainForm::RequireSite()
{
    // A fresh install has no site: say what to configure, not that the
    // network failed.
    if (!SiteConfigured()) {
        MessageBoxFrameShow(NoSiteMessage(SiteHostsSetting()), NoSiteMessageHeight);
        return false;
    }
    if (InitSiteHost())
        return true;
    MessageBoxFrameShow(Translate(QStringLiteral("IsOnline")), 140);
    return false;
}

// Index is the menu's tag plus the row. ButtonDown matters only for the settings row.
void TMainForm::RunMainMenu(int Index, bool ButtonDown)
{
    switch (Index) {
    case EntrySettings:
        if (ButtonDown)
            ListViewFrameShow(Translate(QStringLiteral("Option")));
        else
            SysOpFrameShow();
        break;
    case EntryManual:
        if (RequireSite()) {
            // The manual's path is a deployment setting; "%s" takes the program's code.
            QString path = DeploySetting(QStringLiteral("Web/ManualPath"), QStringLiteral("/"));
            // Each "%s" in the path is replaced; a path without one is used as it stands.
            path.replace(QLatin1String("%s"), GetModuleCode(0));
            // Host and path are joined with nothing between them, so a configured path has to
            // begin with a slash, as the default does.
            OpenWebPage(QStringLiteral("https://") + SiteHost() + path);
        }
        break;
    case EntryAbout: ShowAboutPage(); break;
    case EntryBackup: BackupFrameShow(0); break;
    case EntryRestore:
        // Restoring from the local folder or a picked file needs no site;
        // the screen asks for one only when a cloud storage is chosen.
        BackupFrameShow(1);
        break;
    case EntryProgDownload:
        if (RequireSite())
            ModuleScreenShow(TModuleScreenKind::ProgDownload, {QString(), 0, 0});
        break;
    case EntryStyleDownload:
        // The installed styles are chosen there without a site; the screen
        // itself says when the offered ones cannot be had.
        NowStyleFile = CoreSoft->SysOp->StyleFile;
        ModuleScreenShow(TModuleScreenKind::StyleDownload, {QString(), 0, 0});
        break;
    case EntryRemoteHelp: {
        const QString url = DeploySetting(QStringLiteral("Web/RemoteHelpUrl"));
        // The address is tested before the site, so that a missing setting is named in the message
        // rather than reported as a connection problem.
        if (url.isEmpty())
            MessageBoxFrameShow(NoSiteMessage(QStringLiteral("[Web] RemoteHelpUrl=<address>")), NoSiteMessageHeight);
        else if (RequireSite())
            OpenWebPage(url);
    } break;
    default: // the headers
        break;
    }
}

void TMainForm::RunToolMenu(int Index)
{
    // 23 is the word list's module number, the same one OpenModule passes from the module list.
    // The header's number, 100, matches neither test and does nothing.
    if (Index == EntryWordList)
        ModuleScreenShow(TModuleScreenKind::WordList, {QString(), 23, 0});
    else if (Index == EntryWordFind)
        ModuleScreenShow(TModuleScreenKind::WordFind, {QString(), 0, 0});
}

void TMainForm::ShowAboutPage()
{
    const QString page = ComposeAboutPage(ProgramTitle(), GetBundleVersion(), GetSystemInfoHtml(screen(), true));
    // Written only into this run's private folder.
    const QString file = TempFolder() + QStringLiteral("about.htm");
    // The viewer receives both the file name and the page, so a failed write ends here and the
    // user sees which file it was.
    if (!SaveUtf8File(file, page)) {
        MessageBoxFrameShow(Translate(QStringLiteral("NoWriteFile")).replace(QLatin1String("%s"), file), 140);
        return;
    }
    HtmlViewFrameShow(Translate(QStringLiteral("About")), file, page);
}

void TMainForm::HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content)
{
    const TSysOp &op = *CoreSoft->SysOp;
    // Set before ShowFrame, so the restriction is in force when the page is loaded.
    HtmlViewFrame.Ensure()->LocalOnly = true; // module-script output and the about page: no JavaScript, local only
    HtmlViewFrame.Ensure()->ShowFrame(
        Caption1, [this](QObject *S) { HtmlViewFrameClose(S); }, QString(), FileName, Content, op.IsDocText(),
        op.HtmlViewScale);
    HideMainLayout();
}

void TMainForm::HtmlViewFrameClose(QObject *)
{
    ShowMainLayout();
    HtmlViewFrame.DeferRelease(this);
}

// Offers the settings sections. The names and the marks must run in the same order, because the
// chosen row's index is handed to OpSectSwitch as the section.
void TMainForm::ListViewFrameShow(const QString &Caption1)
{
    TListViewFrame *list = ListViewFrame.Ensure();
    const TSysOp &op = *CoreSoft->SysOp;
    const std::vector<bool> marks = op.MpOpSectItemSel();
    list->InitList(op.MpOpSectItemAry(), QList<bool>(marks.begin(), marks.end()), false,
                   Translate(QStringLiteral("MenuOp")));
    list->ShowFrame(
        Caption1, [this](QObject *S) { ListViewFrameClose(S); }, 0xFFFFFF00, 300, 300, QString(), true);
}

// Switches to the chosen section when the list was confirmed; any other result only releases the
// frame.
void TMainForm::ListViewFrameClose(QObject *)
{
    TListViewFrame *list = ListViewFrame.Frame();
    if (list->ModalResult == mrOk) {
        TSysOp &op = *CoreSoft->SysOp;
        const int chosen = list->SelItemIndex();
        // Built before the switch, while the settings still hold the old section.
        const QString message = op.MpOpSectSwitchMsg(chosen);
        QString error;
        bool switched = false;
        // A refusal can come back as false with a text or as an exception. Both leave switched
        // false and end in the same message box.
        try {
            switched = CoreSoft->OpSectSwitch(chosen, &error);
        } catch (const EVojSettingsError &Error) {
            error = Error.Message();
        }
        if (!switched) {
            ListViewFrame.DeferRelease(this);
            MessageBoxFrameShow(error, 140);
            return;
        }
        // The row's button goes on to the settings screen, which then shows the section just
        // switched to; a plain choice only confirms with a toast.
        if (list->MenuButtonDown) {
            SysOpFrameShow();
        } else {
            ShowToast(message, 0xFFFF0000);
        }
    }
    ListViewFrame.DeferRelease(this);
}
