// Tick mode of the record browser: deleting the ticked records, moving them
// to another group, loading them for the pair analysis, and the export and
// import of birth records.
#include "screens/records/FrmBirDB.h"

#include "screens/records/VojBirBatch.h"
#include "screens/chart/VojBirGroupNames.h"
#include "screens/chart/VojBirGroups.h"
#include "screens/records/VojBirListModel.h"

#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmTree.h"

#include "controls/style/VojTreeViewHelper.h"
#include "controls/toast/VojToast.h"
#include "core/db/VojDBBirExport.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QFileInfo>
#include <QToolButton>
#include <QTreeWidget>

// BirSelCount is a snapshot, not a live value: the ticks themselves live in the list model.
// Methods that test or show the number call this first, and call it again once the ticks have been
// cleared.
void TBirDBFrame::CountTickedBirs()
{
    BirSelCount = BirListModel->TickedCount();
}

void TBirDBFrame::BirDelFuncSBClick()
{
    CountTickedBirs();
    if (BirSelCount == 0) {
        MessageBoxShow(Translate(QStringLiteral("DBNoSel")));
    } else {
        // The answer arrives later through the callback, so the number of the question is stored
        // before the box opens.
        PendingQuestion = 12;
        MessageDlgFrame.Ensure(parentWidget())
            ->ShowFrame(
                Translate(QStringLiteral("DBSelDelDlg")).replace(QLatin1String("%d"), QString::number(BirSelCount)),
                [this](QObject *S) { MessageDlgClose(S); }, mbOK | mbCancel, 140);
    }
    // Runs on both paths, so the tick mode button stays pressed whether the box asked or only
    // reported that nothing is ticked.
    BirSelFuncSB->setChecked(true);
}

// Deletes without asking; BirDelFuncSBClick puts the question first. The steps after the catch run
// on a database error too. The keys have to be read before TickAll clears the ticks, and the
// recount comes last so that BirSelCount matches the cleared list.
void TBirDBFrame::DeleteTickedBirs()
{
    if (!CoreSoft)
        return;
    CoreSoft->SysOp->LastBirModify = true;
    try {
        DeleteBirs(*CoreSoft->VojDB->VojBirDB(), BirListModel->TickedKeys());
    } catch (const EVojDBError &) {
        MessageBoxShow(Translate(QStringLiteral("DBSaveError")));
    }
    BirGroupTreeViewChange(BirSelFuncSB);
    BirListModel->TickAll(false);
    CountTickedBirs();
}

void TBirDBFrame::BirSelGroupSBClick()
{
    CountTickedBirs();
    if (BirSelCount == 0)
        MessageBoxShow(Translate(QStringLiteral("DBNoSel")));
    else
        TreeFrameShow();
}

void TBirDBFrame::TreeFrameShow()
{
    SaveBirGroupTree();
    TTreeFrame *tree = TreeFrame.Ensure(parentWidget());
    // Emptied before loading, so that items from an earlier showing cannot remain beside the new
    // ones.
    tree->TreeView1->clear();
    LoadBirGroupTree(tree->TreeView1);
    ShowBirGroupNames(tree->TreeView1);
    tree->TreeView1->expandAll();
    tree->ShowFrame(
        Translate(QStringLiteral("ChangeBirGroup")), [this](QObject *S) { TreeFrameClose(S); }, false);
    DialogPanel->hide();
}

void TBirDBFrame::TreeFrameClose(QObject *)
{
    DialogPanel->show();
    // The pointer is taken before the release is requested. The release is deferred, so the result
    // and the chosen item can still be read below.
    TTreeFrame *tree = TreeFrame.Frame();
    TreeFrame.DeferRelease(this);
    if (tree->ModalResult != mrOk)
        return;
    const QTreeWidgetItem *chosen = tree->TreeView1->currentItem();
    // No chosen item counts as 0. Tags below 1 are not a target for a move: the toast appears and
    // the ticks stay, so the user can try again.
    const int id = chosen ? ItemTag(chosen) : 0;
    if (id < 1) {
        ShowToast(Translate(QStringLiteral("NoSelBirGroup")), 0xD9000000);
        return;
    }
    MoveTickedBirs(id, ItemShownText(chosen));
}

// Expects an ID of at least 1, which TreeFrameClose has checked. Name serves only the closing
// message.
void TBirDBFrame::MoveTickedBirs(int ID, const QString &Name)
{
    if (!CoreSoft)
        return;
    CountTickedBirs();
    CoreSoft->SysOp->LastBirModify = true;
    const TBirMoveResult moved = MoveBirsToGroup(*CoreSoft->VojDB->VojBirDB(), BirListModel->TickedKeys(), ID);
    BirGroupTreeViewChange(BirSelFuncSB);
    BirListModel->TickAll(false);
    CountTickedBirs();
    // One box says both: that some records could not be saved, and how many
    // did move (the ticked count would claim the failed ones as moved).
    QStringList lines;
    if (moved.Failed > 0)
        lines << Translate(QStringLiteral("DBSaveError"));
    // The number goes in before the name, so a group name that itself contains %d is shown as
    // written. With 4 records moved and 1 failed, the box has the error on its first line and the
    // message with 4 on its second.
    lines << Translate(QStringLiteral("BirGroupChgMsg"))
                 .replace(QLatin1String("%d"), QString::number(moved.Moved))
                 .replace(QLatin1String("%s"), Name);
    MessageBoxShow(lines.join(QLatin1Char('\n')));
}

// Replaces the whole person list with the ticked records, in the order of TickedKeys, one query
// per key. The list can end up shorter than the ticks, or empty, so its size must not be taken
// from BirSelCount.
void TBirDBFrame::LoadTickedBirs()
{
    if (!CoreSoft)
        return;
    CoreSoft->MyDataList_Clear();
    for (const int key : BirListModel->TickedKeys()) {
        TSQLiteQueryPtr query;
        try {
            // A failed query or a key without a record, for instance one deleted meanwhile, skips
            // to the next key.
            if (!RunSQL(CoreSoft->VojDB->VojBirDB(), query, QStringLiteral("SELECT * FROM Bir WHERE iKey=:iKey"),
                        {{QStringLiteral("iKey"), key}}) ||
                !HasQueryRecords(query.get()))
                continue;
            // The person joins the list only after it has been filled, so an exception during the
            // conversion leaves no half-filled entry behind.
            auto person = std::make_unique<TMyData>();
            CoreSoft->DBToMyData(*query, *person, false);
            CoreSoft->MyDataList.push_back(std::move(person));
        } catch (const std::exception &) {
            // A record that cannot be read is left out of the analysis.
        }
    }
}

void TBirDBFrame::StartPairAnalysis()
{
    LoadTickedBirs();
    ProgListFrameShow();
}

// Returns true only when the export ended without a database error. On such an error the message
// has already been shown, so the caller need not report it again.
bool TBirDBFrame::ExportTickedBirs()
{
    if (!CoreSoft)
        return false;
    ShowWaitIndicator();
    try {
        ExportBirs(*CoreSoft->VojDB->VojBirDB(), UserFolder() + QLatin1String(BirExportFileName),
                   BirListModel->TickedKeys());
    } catch (const EVojDBError &) {
        HideWaitIndicator();
        MessageBoxShow(Translate(QStringLiteral("DBSaveError")));
        return false;
    }
    HideWaitIndicator();
    return true;
}

void TBirDBFrame::ImportBirs()
{
    // The same path that ExportTickedBirs writes. If no such file exists, the import ends without
    // a message.
    const QString path = UserFolder() + QLatin1String(BirExportFileName);
    if (!CoreSoft || !QFileInfo(path).isFile())
        return;
    CoreSoft->SysOp->LastBirModify = true;
    ShowWaitIndicator();
    // The leading :: reaches the free function; without it the name would find this method, which
    // takes no arguments.
    const TBirImportResult result = ::ImportBirs(*CoreSoft->VojDB->VojBirDB(), path, CoreSoft->SysOp->LastBirGroup);
    HideWaitIndicator();
    // The file stays either way: a failed import can be tried again, and
    // nothing the user brought in is lost.
    if (!result.Ok()) {
        MessageBoxShow(result.Error);
        return;
    }
    BirGroupTreeViewChange();
    MessageBoxShow(
        Translate(QStringLiteral("BirImportOk")).replace(QLatin1String("%d"), QString::number(result.Count)));
}
