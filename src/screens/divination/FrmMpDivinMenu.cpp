// The cast chart screen's menus and what leads away from the chart: the
// screen menu (views and functions), the cast menu, storing the cast under a
// person or over its stored row, the memo and the chart picture.
#include "screens/divination/FrmMpDivin.h"

#include "screens/chart/VojCastPicker.h"
#include "screens/chart/VojChartOutput.h"
#include "screens/divination/VojDivinModules.h"
#include "screens/divination/VojDivinOpPages.h"
#include "screens/chart/FrmBgTG.h"
#include "screens/personal/FrmBir.h"
#include "screens/chart/VojScreenToast.h"
#include "screens/chart/VojSearchTexts.h"
#include "screens/chart/VojCastForms.h"

#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/FrmMemo.h"
#include "shell/main/VojModuleNames.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/settings/VojOpPages.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "controls/paint/VojCustomPaint.h"
#include "controls/paint/VojWidgetHelper.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBText.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncFiles.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QInputDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>

#include <vector>

namespace {
// The view items of each module's menu, in view order.
QStringList ViewItems(int Module)
{
    // Looks the keys up on each call, so the labels are translated anew whenever the menu is
    // filled.
    const auto words = [](std::initializer_list<const char *> Keys) {
        QStringList items;
        for (const char *key : Keys)
            items << Translate(QString::fromLatin1(key));
        return items;
    };
    // A label's position is its view number: ChooseView stores the row index in LastMp, and the
    // menu marks its row from there. Reordering a list would change what a stored choice means.
    // For ModPlum, "mmPlumMp" is view 2.
    switch (Module) {
    case ModCMDJ: return {CMDJBoardName(0), CMDJBoardName(1), CMDJBoardName(2), CMDJBoardName(3)};
    case ModDivin: return words({"mmDivinMpBg", "mmDivinMp"});
    case ModPlum: return words({"mmDivinMpBg", "mmDivinMp", "mmPlumMp"});
    case ModGold: return words({"mmGoldMp"});
    case ModSixz: return words({"mmSixzMp"});
    case ModBgDivin: return words({"mmBgDivinMp", "mmBgDivinMpV"});
    default: return {};
    }
}
} // namespace

// Builds one of two menus in the shared menu frame. GetButton gets the ways to cast, any other
// sender the screen menu. The Tag (10, 11 or 12) records which one was built, and MenuChosen
// routes the answer by it.
void TMpDivinFrame::MenuFrameShow(QWidget *Sender)
{
    if (!CoreSoft)
        return;
    FlowBackRectangle->hide();
    // Read before the frame is hidden below, because the menu entry toggles it: ScreenMenuAction
    // needs to know what was showing before the menu opened.
    const bool bgTGShown = BgTGFrame && !BgTGFrame->isHidden();
    if (BgTGFrame)
        BgTGFrame->hide();
    BgTGMenuWasShown = bgTGShown;
    TMenuFrame *menu = MenuFrame.Ensure();
    menu->ImageVisible(true);
    menu->MenuClear();
    ClearMenuIDs();
    // Entries that are not added this time keep -999. ScreenMenuAction handles negative indexes
    // before it compares these ids, so an absent entry cannot be matched.
    BgTGMenuID = CMDJFindMenuID = CMDJMapMenuID = CMDJMpMenuID = -999;
    const int module = CoreSoft->NowVojSoft;
    if (Sender == GetButton) {
        // These keys stand in the same order as the tables in EditDivinFrameShow. Only the row
        // index comes back from the menu, so a change here needs the same change there.
        const QStringList keys =
            module == ModDivin ? QStringList{"MenuGetDivin6", "MenuGetDivinNum", "MenuGetDivinTime", "MenuGetDivinUser"}
                               : QStringList{"MenuGetDivin1",    "MenuGetDivin2",    "MenuGetDivin3",
                                             "MenuGetDivinWord", "MenuGetDivinTime", "MenuGetDivinUser"};
        for (const QString &key : keys)
            menu->AddMenu(Translate(key));
        menu->Tag = module == ModDivin ? 11 : 12;
    } else {
        AddScreenMenu(module);
        menu->Tag = 10;
    }
    ShowMenuAt(Sender, 200);
    // Only the screen menu marks a current row. In the natal mode of the Qi Men board the mark
    // goes to that entry, since LastMp still holds the board view chosen before.
    if (menu->Tag == 10)
        menu->SetItemImageIndex(
            module == ModCMDJ && CoreSoft->VojCMDJ->CMDJMpMode ? CMDJMpMenuID : CoreSoft->SysOp->LastMp[module], 0);
}

// The views go in first so that their row index equals their view number. Each later entry's id is
// taken from MenuAll straight after its AddMenu, so nothing may be added between the two calls.
void TMpDivinFrame::AddScreenMenu(int Module)
{
    // Frame() is used without Ensure() here: MenuFrameShow has already created and cleared the
    // menu.
    TMenuFrame *menu = MenuFrame.Frame();
    for (const QString &item : ViewItems(Module))
        menu->AddMenu(item);
    AddUserEntry();
    if (Module == ModCMDJ) {
        if (!IsCMDJFind) {
            menu->AddMenu(Translate(QStringLiteral("mmCMDJFind")));
            CMDJFindMenuID = menu->MenuAll;
        }
        menu->AddMenu(Translate(QStringLiteral("mmCMDJDraw")));
        CMDJMapMenuID = menu->MenuAll;
        // The word also labels the record browser's count: here it stands
        // without the count.
        const QString birth = Translate(QStringLiteral("BirLabel"));
        // The extra word is left out under IsShowUseBirDB, the same condition under which
        // ScreenMenuAction ignores the button and draws the chart directly.
        menu->AddMenu(Translate(QStringLiteral("mmCMDJMp")), IsShowUseBirDB ? QString() : birth);
        CMDJMpMenuID = menu->MenuAll;
    }
    menu->AddMenu(QStringLiteral("-") + Translate(QStringLiteral("Func")));
    AddOptionsEntry(CoreSoft->SysOp->WithMpOpSect(Translate(QStringLiteral("MenuOp"))));
    AddMemoEntry();
    if (Module == ModGold || Module == ModSixz) {
        AddBirHideEntry();
    } else if (Module == ModBgDivin) {
        menu->AddMenu(Translate(QStringLiteral("BgTG")));
        BgTGMenuID = menu->MenuAll;
    }
    AddPictureEntries();
}

void TMpDivinFrame::MenuChosen(int Tag, int Index, bool ButtonDown)
{
    if (Tag == 11 || Tag == 12) {
        EditDivinFrameShow(Tag, Index);
        return;
    }
    ScreenMenuAction(Index, ButtonDown);
}

// Turns a row of the cast menu into a cast type, opens the registered cast form for it, and
// computes and draws the cast once the form is confirmed.
void TMpDivinFrame::EditDivinFrameShow(int MenuTag, int Index)
{
    using D = TEditDivinType;
    // The table holds the translation key, not the translated word, because it is static and
    // outlives a single opening of the menu.
    struct TCastWay
    {
        D Type;
        const char *Word;
    };
    static const std::vector<TCastWay> divinWays = {{D::Divin6, "MenuGetDivin6"},
                                                    {D::Num, "MenuGetDivinNum"},
                                                    {D::Time, "MenuGetDivinTime"},
                                                    {D::User, "MenuGetDivinUser"}};
    static const std::vector<TCastWay> plumWays = {{D::Divin1, "MenuGetDivin1"},  {D::Divin2, "MenuGetDivin2"},
                                                   {D::Divin3, "MenuGetDivin3"},  {D::Word, "MenuGetDivinWord"},
                                                   {D::Time, "MenuGetDivinTime"}, {D::User, "MenuGetDivinUser"}};
    const std::vector<TCastWay> &ways = MenuTag == 11 ? divinWays : plumWays;
    // Guards the casts to size_t below, where a negative index would become a huge one. With the
    // four rows of divinWays, index 4 is already refused.
    if (Index < 0 || Index >= int(ways.size()))
        return;
    const TCastFormShow *form = FindCastForm(TCastFormRequest::TKind::Divin);
    if (!form) {
        NoOpen();
        return;
    }
    TCastFormRequest request = TCastFormRequest::Divin(ways[size_t(Index)].Type);
    request.Caption = Translate(QLatin1String(ways[size_t(Index)].Word));
    const int module = CoreSoft->NowVojSoft;
    // The form may answer after this screen is gone or has moved to another module. The guarded
    // pointer and the remembered module let such a late answer be dropped.
    QPointer<TMpDivinFrame> self(this);
    (*form)(parentWidget() ? parentWidget() : this, request, [self, module](bool Ok) {
        // A confirmed cast is computed and shown; a cancelled one changed nothing.
        if (!Ok || !self || !CoreSoft || CoreSoft->NowVojSoft != module)
            return;
        // A refused cast ends with its message and does not reach ShowMp, so no redraw is started
        // from it.
        if (const TDivinCast result = AccModule(*CoreSoft, module); result != TDivinCast::Done) {
            self->MessageBoxFrameShow(CastRefusedText(result));
            return;
        }
        self->ShowMp();
    });
}

// Carries out a row of the screen menu. Shared entries are tried first, then the ids recorded
// while the menu was built; whatever is left is taken as a view number. CoreSoft must be set.
void TMpDivinFrame::ScreenMenuAction(int Index, bool ButtonDown)
{
    TVojCMDJ &cmdj = *CoreSoft->VojCMDJ;
    if (CommonMenuAction(Index))
        return;
    if (Index < 0) {
        ShowMp();
    } else if (Index == OpMenuID) {
        if (ButtonDown)
            ListViewFrameShow();
        else
            SysOpFrameShow();
    } else if (Index == CMDJFindMenuID) {
        CMDJFindFrameShow();
    } else if (Index == CMDJMapMenuID) {
        CMDJMapShow();
    } else if (Index == BgTGMenuID) {
        ShowBgTGFrame(!BgTGMenuWasShown);
    } else if (Index == MemoMenuID) {
        MemoFrameShow();
    } else if (Index == CMDJMpMenuID) {
        // LastMp is left alone here, so the board view chosen earlier is still known. If the birth
        // form opens instead of the chart, BirFrameClose draws the chart on either answer.
        cmdj.CMDJMpMode = true;
        SetCMDJMpDate(CMDJBgMpSB->isChecked());
        if (!IsShowUseBirDB && ButtonDown)
            BirFrameShow();
        else
            ShowMp();
    } else if (Index == BirHideMenuID) {
        ToggleBirHide();
        ShowMp();
    } else if (Index == UserMenuID && ButtonDown) {
        // With its button the user entry opens the program list; without it the row falls through
        // to the last branch and is shown as a view.
        ProgListFrameShow(true);
    } else {
        ChooseView(Index == UserMenuID ? UserViewValue(CoreSoft->NowVojSoft) : Index);
    }
}

// Makes a view the module's current one, saves the choice and redraws. The fields are set before
// SaveScreenChoice and ShowMp run.
void TMpDivinFrame::ChooseView(int View)
{
    const int module = CoreSoft->NowVojSoft;
    TVojCMDJ &cmdj = *CoreSoft->VojCMDJ;
    CoreSoft->SysOp->LastMp[module] = View;
    if (module == ModCMDJ) {
        // Choosing a board view leaves the natal mode, so the flag is cleared and SetCMDJMpDate is
        // told so before the redraw.
        if (cmdj.CMDJMpMode) {
            cmdj.CMDJMpMode = false;
            SetCMDJMpDate(false);
        }
        // Folds the value onto the four boards: 5 gives board 1. LastMp keeps the unfolded value.
        cmdj.VojMpCMDJType = static_cast<TVojMpCMDJType>(View % 4);
    }
    SaveScreenChoice();
    ShowMp();
}

// Storing takes one of two ways. Without UseBirDB it asks for a subject line and a person and adds
// a new row; with it, it asks first and ResaveAnswered writes over the stored row.
void TMpDivinFrame::CMDJSaveSBClick()
{
    if (!CoreSoft || !IsCastModule(CoreSoft->NowVojSoft))
        return;
    if (!CoreSoft->UseBirDB) {
        AskItemText();
        return;
    }
    MessageDlgFrameShow(ResaveQuestionTag);
}

void TMpDivinFrame::AskItemText()
{
    TMyCastRecord *record = ModuleCastRecord(*CoreSoft, CoreSoft->NowVojSoft);
    AskChartItemText(this, record->ItemText, [this](const QString &Text) {
        // The record is looked up again instead of reusing the outer pointer, as the module's
        // record may have changed by the time the text is entered.
        TMyCastRecord *cast = ModuleCastRecord(*CoreSoft, CoreSoft->NowVojSoft);
        if (!cast)
            return;
        // An empty entry keeps the old subject line.
        if (!Text.isEmpty())
            cast->ItemText = Text;
        ReloadDB = true;
        const int module = CoreSoft->NowVojSoft;
        const TPersonPicker &picker = CastPersonPicker();
        if (!picker) {
            NoOpen(); // the record browser has not registered its picker
            return;
        }
        PersonalToast(Translate(QStringLiteral("NoBirSave")), 0xFF0000FF);
        // Hidden while the person is being picked. StoreUnderPerson shows it again before anything
        // else, so a cancelled pick also brings it back.
        DialogPanel->hide();
        picker(ModuleRecordsCaption(module), [this](const TPickedPerson &Picked) { StoreUnderPerson(Picked); });
    });
}

void TMpDivinFrame::StoreUnderPerson(const TPickedPerson &Picked)
{
    DialogPanel->show();
    if (!Picked.Ok || !CoreSoft)
        return;
    const int module = CoreSoft->NowVojSoft;
    try {
        // A negative result is turned into the exception the database layer throws, so both kinds
        // of failure end in the same message. The last argument asks for a new row; ResaveAnswered
        // passes false.
        if (StoreModuleCast(*CoreSoft, module, Picked.Key, true) < 0)
            throw EVojDBError(QStringLiteral("insert"));
        TSQLiteQueryPtr query;
        CoreSoft->BirsCountRefresh(query, Picked.Key);
    } catch (const EVojDBError &) {
        MessageBoxFrameShow(Translate(QStringLiteral("DBSaveError")), 140);
        return;
    }
    CoreSoft->SysOp->LastBirModify = true;
    PersonalToast(Translate(QStringLiteral("BirsAddOk")).replace(QStringLiteral("%s"), Picked.Name), 0xFFFF0000);
}

// Writes the cast back under the current person's key. A thrown error and a negative result both
// count as not stored, and the change flags are set only after success.
void TMpDivinFrame::ResaveAnswered(int Answer)
{
    if (Answer != mrYes)
        return;
    bool stored = false;
    try {
        stored = StoreModuleCast(*CoreSoft, CoreSoft->NowVojSoft, CoreSoft->MyData().Key, false) >= 0;
    } catch (const EVojDBError &) {
        stored = false;
    }
    if (!stored) {
        MessageBoxFrameShow(Translate(QStringLiteral("DBSaveError")), 140);
        return;
    }
    CoreSoft->SysOp->LastBirModify = true;
    PersonalToast(Translate(QStringLiteral("ResaveOk")), 0xFFFF0000);
    ReloadDB = true;
}

// Opens the option page that belongs to the module; a module with no page does nothing. The panel
// stays hidden until SysOpFrameClose.
void TMpDivinFrame::SysOpFrameShow()
{
    const int module = CoreSoft->NowVojSoft;
    const QString page = module == ModCMDJ ? CMDJOpStr() : DivinOpPage(module);
    if (page.isEmpty())
        return;
    TSysOpFrame *frame = SysOpFrame.Ensure();
    if (module == ModCMDJ)
        frame->FromMp = false;
    frame->ShowFrame(
        ModuleCaption(module, Translate(QStringLiteral("Option")), CoreSoft->SysOp->LangID),
        [this](QObject *) { SysOpFrameClose(); }, module, page, ModuleTable[module].Color, false);
    DialogPanel->hide();
}

void TMpDivinFrame::SysOpFrameClose()
{
    // The pointer is taken before the release is requested, because ModalResult is still read from
    // it afterwards. The release is deferred since this runs inside the frame's own closing
    // callback.
    TSysOpFrame *frame = SysOpFrame.Frame();
    DialogPanel->show();
    SysOpFrame.DeferRelease(this);
    if (!frame || frame->ModalResult != mrOk)
        return;
    // The hour mode may have changed with the options.
    InitHourCB();
    AccMp();
}

void TMpDivinFrame::OptionsChanged()
{
    AccMp();
}

bool TMpDivinFrame::ShowOptionPage()
{
    SysOpFrameShow();
    return true;
}

// Hands out the cast record's own list, not a copy, so edits land in the record and StoreMemo
// finds them there. Kinds other than 0 have no memo and give null.
QStringList *TMpDivinFrame::MemoLines(int Kind)
{
    TMyCastRecord *record = ModuleCastRecord(*CoreSoft, CoreSoft->NowVojSoft);
    return record && Kind == 0 ? &record->Memo : nullptr;
}

bool TMpDivinFrame::StoreMemo(int)
{
    const int module = CoreSoft->NowVojSoft;
    const TMyCastRecord *record = ModuleCastRecord(*CoreSoft, module);
    // A cast not stored yet keeps its memo until it is stored with it.
    if (record->Key < 0)
        return true;
    // The table name comes from the fixed module table; the text and the key
    // travel as bound parameters.
    return WriteChartMemo(*CoreSoft, ModuleBirsTable(module), QStringLiteral("tMemo"), StringsToText(record->Memo),
                          record->Key);
}

// Creates the frame on first use and shows or hides it. The steps after the early return are
// needed only for a visible frame.
void TMpDivinFrame::ShowBgTGFrame(bool Show1)
{
    if (!CoreSoft)
        return;
    if (!BgTGFrame) {
        BgTGFrame = new TBgTGFrame(this);
        BgTGFrame->OnUpdate = [this](QObject *) { OnBgTGUpdate(); };
    }
    // Set again on each call because the frame holds a plain pointer, which would go stale if the
    // engine object were replaced.
    BgTGFrame->VojFate_ = CoreSoft->VojFate.get();
    BgTGFrame->setVisible(Show1);
    if (!Show1)
        return;
    // The callout points at the bottom edge of what shows.
    const QWidget *chart = NowMp ? static_cast<const QWidget *>(NowMp) : HtPanel1;
    const QRectF r(chart->mapTo(window(), QPoint(0, 0)), QSizeF(chart->size()));
    // The target is a strip 10 units high along the chart's lower edge, in window coordinates. A
    // chart with its top at 100 and a height of 500 gives a strip from 590 to 600.
    BgTGFrame->FollowTarget(QRectF(r.left(), r.bottom() - 10, r.width(), 10));
    BgTGFrame->raise();
    BgTGFrame->SetBgTGSB();
}

// Recomputes the fate engine before drawing. An existing chart is only refreshed; without one,
// ShowMp runs in full.
void TMpDivinFrame::OnBgTGUpdate()
{
    if (!CoreSoft)
        return;
    CoreSoft->AccFate();
    if (NowMp)
        NowMp->ShowUpdate();
    else
        ShowMp();
}

void TMpDivinFrame::BirFrameShow()
{
    BirFrame.Ensure()->ShowFrame(
        Translate(QStringLiteral("BirEdit")), [this](QObject *) { BirFrameClose(); }, false, false);
}

// Both outcomes end in ShowMp, but only a confirmed form passes the person on to the board and
// recomputes it.
void TMpDivinFrame::BirFrameClose()
{
    TBirFrame *frame = BirFrame.Frame();
    BirFrame.DeferRelease(this);
    if (!CoreSoft)
        return;
    if (!frame || frame->ModalResult != mrOk) {
        ShowMp(); // the natal chart on the person as they were
        return;
    }
    // The form wrote the natal engine's person; the board takes its birth
    // and sex, and keeps them as the cast's own while this screen shows.
    TMyCMDJ &cmdj = CoreSoft->VojCMDJ->MyCMDJ();
    const TMyData &person = CoreSoft->MyData();
    cmdj.Sex = person.Sex;
    cmdj.CMDJDate().Assign(person.FateDate());
    // The backup is taken after the new birth is assigned, so it holds this person's date and not
    // the earlier one.
    BackupCMDJDate->Assign(cmdj.CMDJDate());
    BackupCMDJSex = cmdj.Sex;
    // Must follow the assignments above, since the board is computed from the date and sex just
    // set.
    CoreSoft->VojCMDJ->AccCMDJ();
    ShowMp();
}
