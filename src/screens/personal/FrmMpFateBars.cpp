// The chart screen's date-adjust and reference-stem bars and what their
// buttons do to the record: stepping the moment redraws the chart, "回存"
// stores it (as a new record in a chosen group for a chart that is not yet
// stored, back into the record otherwise) and "原生日" returns to the
// moment last shown or saved.
#include "screens/personal/FrmMpFate.h"

#include "screens/chart/FrmBgTG.h"
#include "screens/chart/FrmDateAdj.h"
#include "screens/chart/VojScreenToast.h"
#include "screens/chart/VojBirGroupNames.h"
#include "screens/chart/VojBirGroups.h"

#include "shell/dialogs/FrmTree.h"
#include "shell/html/VojPlatformDialogs.h"

#include "controls/paint/VojCustomPaint.h"
#include "controls/style/VojTreeViewHelper.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/VojLangWords.h"

#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

void TMpFateFrame::HideBars()
{
    if (DateAdjFrame)
        DateAdjFrame->hide();
    if (BgTGFrame)
        BgTGFrame->hide();
}

QRectF TMpFateFrame::BarTarget() const
{
    const QWidget *chart = NowMp ? static_cast<const QWidget *>(NowMp) : HtPanel1;
    const QWidget *room = NowMp ? MpLayout : HtPanel1;
    const auto onWindow = [this](const QWidget *W) {
        return QRectF(W->mapTo(window(), QPoint(0, 0)), QSizeF(W->size()));
    };
    // A chart taller than its room scrolls (the detailed timeline): the foot
    // of what shows of it, not its own foot below the screen.
    const QRectF r = onWindow(chart).intersected(onWindow(room));
    return QRectF(r.left(), r.bottom() - 10, r.width(), 10);
}

void TMpFateFrame::ShowDateAdjFrame(bool Show1)
{
    if (!CoreSoft)
        return;
    // Each bar is made at its first showing, in the language then in force.
    if (!DateAdjFrame) {
        DateAdjFrame = new TDateAdjFrame(this);
        DateAdjFrame->OnSrcBir = [this](QObject *Sender) { OnDateAdjSrcBir(Sender); };
        DateAdjFrame->OnUpdate = [this](QObject *Sender) { OnDateAdjUpdate(Sender); };
        DateAdjFrame->OnInputDate = [this](QObject *Sender) { OnDateAdjInputDate(Sender); };
    }
    TMyData &data = CoreSoft->MyData();
    DateAdjFrame->VojDate_ = &data.FateDate();
    const bool stored = CoreSoft->UseBirDB && GvFindType == 0;
    DateAdjFrame->DecHourSB->setVisible(!stored || !data.HourGood);
    DateAdjFrame->IncHourSB->setVisible(!stored || !data.HourGood);
    if (stored)
        DateAdjFrame->OnSave = [this](QObject *Sender) { OnDateAdjSave(Sender); };
    else
        DateAdjFrame->OnSave = [this](QObject *Sender) { OnDateNewSave(Sender); };
    DateAdjFrame->SaveSB->setText(Translate(stored ? QStringLiteral("BirResave") : QStringLiteral("BirSave")));
    DateAdjFrame->SaveSB->show();
    DateAdjFrame->SrcBirSB->setVisible(stored);
    DateAdjFrame->setVisible(Show1);
    DateAdjFrame->FollowTarget(BarTarget());
}

void TMpFateFrame::ShowBgTGFrame(bool Show1)
{
    if (!CoreSoft)
        return;
    if (!BgTGFrame) {
        BgTGFrame = new TBgTGFrame(this);
        BgTGFrame->OnUpdate = [this](QObject *Sender) { OnBgTGUpdate(Sender); };
    }
    BgTGFrame->VojFate_ = CoreSoft->VojFate.get();
    BgTGFrame->setVisible(Show1);
    BgTGFrame->FollowTarget(BarTarget());
    BgTGFrame->SetBgTGSB();
}

void TMpFateFrame::OnDateAdjUpdate(QObject *)
{
    if (!CoreSoft)
        return;
    CoreSoft->AccFate();
    RefreshMp();
}

void TMpFateFrame::OnBgTGUpdate(QObject *Sender)
{
    OnDateAdjUpdate(Sender);
}

void TMpFateFrame::OnDateAdjInputDate(QObject *)
{
    BirButtonClick();
}

void TMpFateFrame::OnDateAdjSrcBir(QObject *Sender)
{
    if (!CoreSoft)
        return;
    CoreSoft->MyData().Assign(*SrcMyData);
    PersonalToast(Translate(QStringLiteral("SrcBirthday")), 0xD9000000);
    OnDateAdjUpdate(Sender);
}

void TMpFateFrame::OnDateNewSave(QObject *Sender)
{
    if (PlatformConfirm(Translate(QStringLiteral("BirNewDlg")), true))
        TreeFrameShow(Sender);
}

void TMpFateFrame::TreeFrameShow(QObject *)
{
    TTreeFrame *frame = TreeFrame.Ensure();
    if (!LoadBirGroupTree(frame->TreeView1))
        FillDefaultBirGroups(frame->TreeView1);
    ShowBirGroupNames(frame->TreeView1);
    frame->TreeView1->setCurrentItem(nullptr);
    frame->ShowFrame(
        Translate(QStringLiteral("SelBirGroup")), [this](QObject *Sender) { TreeFrameClose(Sender); }, false);
    DialogPanel->hide();
}

void TMpFateFrame::TreeFrameClose(QObject *)
{
    TTreeFrame *frame = TreeFrame.Frame();
    const QTreeWidgetItem *item = frame ? frame->TreeView1->currentItem() : nullptr;
    const int group = item && item->isSelected() ? ItemTag(item) : 0;
    // The group by the name the tree shows it by (a default group in the
    // interface's language), not the name the group file stores.
    const QString name = ItemShownText(item);
    DialogPanel->show();
    TreeFrame.DeferRelease(this);
    if (!frame || frame->ModalResult != mrOk || !CoreSoft)
        return;
    if (group <= 0) {
        PersonalToast(Translate(QStringLiteral("NoSelBirGroup")), 0xD9000000);
        return;
    }
    // A new row: the screen holds its key from now on, and "原生日" returns
    // to what was stored.
    if (SaveMyData(true, group)) {
        SrcMyData->Assign(CoreSoft->MyData());
        PersonalToast(Translate(QStringLiteral("BirAddOk")).replace(QLatin1String("%s"), name), 0xFFFF0000);
    }
}

void TMpFateFrame::OnDateAdjSave(QObject *)
{
    if (!CoreSoft || !PlatformConfirm(Translate(QStringLiteral("BirResaveDlg")), true))
        return;
    if (SaveMyData(false, CoreSoft->MyData().Group)) {
        SrcMyData->Assign(CoreSoft->MyData());
        PersonalToast(Translate(QStringLiteral("BirResaveOk")), 0xFFFF0000);
    }
}
