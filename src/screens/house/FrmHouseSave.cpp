// The house screen's way out of a chart: storing the house (in place, or
// as a new record under a person picked in the record browser), the three
// memo texts written straight into the stored row, the scripts (the chart
// script beside the chart, the explanation list, the palace scripts), the
// picture and print, and closing with the save question.
#include "screens/house/FrmHouse.h"

#include "screens/chart/VojCastPicker.h"
#include "screens/chart/VojChartOutput.h"
#include "screens/chart/VojScreenToast.h"
#include "screens/chart/VojRemindOverlay.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/FrmMemo.h"
#include "shell/main/VojModuleNames.h"

#include "core/db/VojDB.h"
#include "core/db/VojDBText.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncFiles.h"
#include "script/interpreter/VojProg.h"
#include "screens/scripts/FrmProgList.h"
#include "screens/scripts/VojProgListData.h"
#include "shell/html/VojShowPage.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include <QComboBox>
#include <QTextBrowser>

namespace {
TMyHouse &HouseRecordToSave()
{
    return CoreSoft->VojHouse->MyHouse();
}

// The memo kinds: word, column and the record's text list.
struct THouseMemo
{
    const char *Word;
    const char *Column;
    QStringList TMyHouse::*Text;
};
const THouseMemo HouseMemos[] = {
    {"Memo", "tMemo", &TMyHouse::Memo},
    {"Undergo", "tUndergo", &TMyHouse::Undergo},
    {"Note", "tNote", &TMyHouse::Note},
};
} // namespace

bool THouseFrame::SaveSBClick(bool Toast)
{
    if (!CoreSoft)
        return false;
    if (!CoreSoft->UseBirDB) {
        AskTitleThenPick();
        return true;
    }
    int key = -1;
    QString error;
    try {
        key = CoreSoft->MyHouseToDB(HouseRecordToSave(), CoreSoft->MyData().Key, false);
    } catch (const EVojDBError &e) {
        key = -1;
        error = e.Message();
    }
    if (key < 0) {
        QString text = Translate(QStringLiteral("DBSaveError"));
        if (!error.isEmpty())
            text += QLatin1Char('\n') + error;
        MessageBoxFrameShow(text, error.isEmpty() ? 140 : 180);
        return false;
    }
    CoreSoft->SysOp->LastBirModify = true;
    HouseDataModify = false;
    if (Toast)
        PersonalToast(Translate(QStringLiteral("SaveHouse")), 0xFF00008B);
    return true;
}

void THouseFrame::AskTitleThenPick()
{
    AskChartItemText(this, HouseRecordToSave().ItemText, [this](const QString &Text) {
        if (!CoreSoft)
            return;
        // An empty answer keeps the old title.
        if (!Text.isEmpty())
            HouseRecordToSave().ItemText = Text;
        const TPersonPicker &picker = CastPersonPicker();
        if (!picker) {
            MessageBoxFrameShow(Translate(QStringLiteral("NoOpen")));
            return;
        }
        PersonalToast(Translate(QStringLiteral("NoBirSave")), 0xFF0000FF);
        DialogPanel->hide();
        picker(ModuleRecordsCaption(CoreSoft->NowVojSoft),
               [this](const TPickedPerson &Picked) { StoreUnderPerson(Picked); });
    });
}

void THouseFrame::StoreUnderPerson(const TPickedPerson &Picked)
{
    DialogPanel->show();
    if (!Picked.Ok || !CoreSoft)
        return;
    // The picked person only lends its key: the current person and its
    // birth moment stay as they are.
    try {
        if (CoreSoft->MyHouseToDB(HouseRecordToSave(), Picked.Key, true) < 0)
            throw EVojDBError(QStringLiteral("insert"));
        TSQLiteQueryPtr query;
        CoreSoft->BirsCountRefresh(query, Picked.Key);
    } catch (const EVojDBError &) {
        MessageBoxFrameShow(Translate(QStringLiteral("DBSaveError")));
        return;
    }
    CoreSoft->SysOp->LastBirModify = true;
    PersonalToast(FormatWord(Translate(QStringLiteral("BirsAddOk")), {Picked.Name}), 0xFFFF0000);
}

QStringList *THouseFrame::MemoLines(int Kind)
{
    return &(HouseRecordToSave().*HouseMemos[Kind].Text);
}

bool THouseFrame::StoreMemo(int Kind)
{
    // A house never stored has no row yet: the text waits in the record.
    const TMyHouse &house = HouseRecordToSave();
    return house.Key <= 0 ||
           WriteChartMemo(*CoreSoft, QStringLiteral("BirHouse"), QString::fromLatin1(HouseMemos[Kind].Column),
                          StringsToText(house.*HouseMemos[Kind].Text), house.Key);
}

QStringList THouseFrame::HouseProgPaths(int LangID, QStringList *Excluded)
{
    QStringList paths;
    const QString base = ProgLangFolder(LangID);
    for (int module : {ModHouseBJ, ModHouseSK, ModHouseCK, ModHouseGB}) {
        const QString folder = GetModuleFolder(module);
        paths << base + folder << base + folder + QStringLiteral(".*");
        if (Excluded)
            *Excluded << folder + QStringLiteral(".mp");
    }
    paths << base + GetModuleFolder(0) + QStringLiteral(".fsprog")
          << base + GetModuleFolder(0) + QStringLiteral(".fscase");
    return paths;
}

void THouseFrame::ProgListFrameShow(bool SelMode1)
{
    if (!CoreSoft)
        return;
    const TSysOp &op = *CoreSoft->SysOp;
    QStringList excluded;
    const QStringList paths = HouseProgPaths(op.LangID, &excluded);
    ShowScriptList(paths, excluded, SelMode1);
}

void THouseFrame::ScriptListClosed(TProgListFrame &List)
{
    TSysOp &op = *CoreSoft->SysOp;
    const std::size_t module = std::size_t(CoreSoft->NowVojSoft);
    if (List.ModalResult == mrOk && List.SelectionMode) {
        op.UserMp[module] = List.ProgPathFile;
        if (op.UserMpPos[module] == 0)
            op.LastMp[module] = HouseUserView(int(module));
        op.LastProg[module] = List.LastProg;
        SaveScreenChoice();
        BuildHouseChart();
    } else if (op.UserMp[module].isEmpty() && op.LastMp[module] == HouseUserView(int(module))) {
        // Left without a choice: a script view without a script goes back to
        // the first chart at the next build.
        op.LastMp[module] = 0;
    }
}

void THouseFrame::PrepareUserScript()
{
    VojProg1->SetHouseVar();
}

QString THouseFrame::ResaveQuestion(int &Buttons) const
{
    Buttons = mbYes | mbNo | mbCancel;
    // The house record itself changed (its angles, its data), not a
    // drawing laid over it: the question names the house.
    return Translate(QStringLiteral("SaveHouseChgDlg"));
}

void THouseFrame::ResaveAnswered(int Answer)
{
    if (Answer == mrCancel || Answer == mrNone)
        return;
    // A failed save keeps the screen, with the house as it was changed.
    if (Answer == mrYes && !SaveSBClick(false))
        return;
    IsClose = true;
    CloseHouseScreen();
}

bool THouseFrame::AskBeforeClose()
{
    // Only a stored house that was changed asks; a new one closes at once.
    if (!HouseDataModify || !CoreSoft || !CoreSoft->UseBirDB)
        return false;
    MessageDlgFrameShow(ResaveQuestionTag);
    return true;
}

void THouseFrame::CloseHouseScreen()
{
    CloseFrame(mrCancel);
}

void THouseFrame::CloseWrapUp()
{
    if (CoreSoft)
        CoreSoft->ForegroundUpdate = nullptr;
    RemindRectangle->hide();
    RemindRectangle->SetBlinking(false);
}
