// Birth-data entry: the settings line, the groups, the place, the photo and
// the pillar row's change.
#include "screens/personal/FrmBir.h"

#include "screens/chart/FrmLL.h"
#include "screens/personal/FrmMyBg.h"
#include "screens/personal/FrmMyFGs.h"
#include "screens/chart/VojBirGroupNames.h"
#include "screens/chart/VojBirGroups.h"
#include "screens/chart/VojScreenWidgets.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmPhotoEdit.h"
#include "shell/dialogs/FrmTree.h"
#include "shell/html/FrmDates.h"
#include "shell/dialogs/VojPictureRead.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "calendar/zone/VojTimeZone.h"
#include "controls/style/VojTreeViewHelper.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

// Writes the remembered sex at once, so it stays even when the dialog is cancelled. The record's
// own sex is read from the buttons by FormToOp.
void TBirFrame::SexClick(int Sex)
{
    if (CoreSoft && CoreSoft->SysOp)
        CoreSoft->SysOp->LastInputSex = Sex;
}

// Holds the index to the list, so an age above 13 selects the last item. Outside NowEdit a real
// change of index also runs MyBgDuCBChange, and with it FormToOp.
void TBirFrame::SetMyBgDuIndex(int Index)
{
    MyBgDuCB->setCurrentIndex(std::clamp(Index, 0, MyBgDuCB->count() - 1));
}

// Runs the engine with the fixed age set aside and puts that age back afterwards. BigAge keeps the
// result of this run, and the calculation reads the record, so the record must be up to date
// before the call.
int TBirFrame::ComputedLuckAge()
{
    TMyData &data = *VojFateTemp->MyData;
    const int kept = data.MyBgDU;
    data.MyBgDU = -1; // the engine's own start age, not a fixed one
    VojFateTemp->AccFate();
    data.MyBgDU = kept;
    return VojFateTemp->BigAge;
}

void TBirFrame::MyBgDuButtonClick()
{
    DropDownUnder(MyBgDuCB, MyBgDuButton);
}

void TBirFrame::MyBgDuCBChange(int)
{
    if (NowEdit)
        return;
    FormToOp();
    RefreshCaptions();
}

// The hour list is shown or hidden even under NowEdit, since it must match the box; the rest is
// for the user's own click.
void TBirFrame::HourGoodChkChange()
{
    TMyData &data = *VojFateTemp->MyData;
    const bool checked = HourGoodChk->isChecked();
    if (!data.UseFG && DatesFrame)
        DatesFrame->HourCB->setVisible(!checked);
    if (NowEdit)
        return;
    if (!checked) {
        // Without the good-hour flag the start age goes back to automatic, which is item 0.
        SetMyBgDuIndex(0);
        return;
    }
    // Sex and flag go into the record before ComputedLuckAge below, which calculates from the
    // record and not from the widgets.
    data.Sex = SexSB0->isChecked() ? 0 : 1;
    data.HourGood = true;
    if (!data.UseFG && DatesFrame) {
        // With no known hour the date is set to 0:00, and the panel is loaded again to show it.
        data.FateDate().SetHour(0);
        data.FateDate().SetMinute(0);
        DatesFrame->OpToForm();
    }
    MessageBoxShow(Translate(QStringLiteral("HourGoodBigAge")));
    // Item 2 is age 1, the fixed age for pillars. A computed age of 7 selects item 8.
    SetMyBgDuIndex(data.UseFG ? 2 : ComputedLuckAge() + 1);
}

void TBirFrame::SetMyBgSUSButtonClick()
{
    // Calculated before the frame opens, because the frame works on this same private engine and
    // not on a copy.
    VojFateTemp->AccFate();
    TMyBgFrame *frame = MyBgFrame.Ensure();
    frame->VojFate_ = VojFateTemp.get();
    frame->ShowFrame(QString(), [this](QObject *) {
        RefreshCaptions();
        MyBgFrame.DeferRelease(this);
    });
}

void TBirFrame::TagButtonClick()
{
    TTreeFrame *frame = TreeFrame.Ensure();
    if (!LoadBirGroupTree(frame->TreeView1))
        FillDefaultBirGroups(frame->TreeView1);
    ShowBirGroupNames(frame->TreeView1);
    const QStringList &tags = VojFateTemp->MyData->TagList;
    // A group's tag is "g" and the number of its item, so item 5 is checked when the record holds
    // "g5".
    for (QTreeWidgetItemIterator it(frame->TreeView1); *it; ++it)
        (*it)->setCheckState(0, tags.contains(QStringLiteral("g%1").arg(ItemTag(*it))) ? Qt::Checked : Qt::Unchecked);
    frame->ShowFrame(
        Translate(QStringLiteral("BirGroupTag")), [this](QObject *Sender) { TreeFrameClose(Sender); }, true);
    // The entry panel is hidden while the tree shows; TreeFrameClose brings it back whatever the
    // answer.
    DialogPanel->hide();
}

void TBirFrame::TreeFrameClose(QObject *)
{
    DialogPanel->show();
    TTreeFrame *frame = TreeFrame.Frame();
    if (frame && frame->ModalResult == mrOk) {
        QStringList &tags = VojFateTemp->MyData->TagList;
        // The list is built anew from the checked items, so a tag whose group is not in the tree
        // drops out on OK.
        tags.clear();
        // Group 1 holds every record: it is never a tag.
        for (QTreeWidgetItemIterator it(frame->TreeView1); *it; ++it)
            if ((*it)->checkState(0) == Qt::Checked && ItemTag(*it) != 1)
                tags << QStringLiteral("g%1").arg(ItemTag(*it));
        if (tags.isEmpty()) {
            MessageBoxShow(Translate(QStringLiteral("NoChk")));
        } else if (CoreSoft && CoreSoft->SysOp && CoreSoft->SysOp->UseBirTag == 0) {
            MessageDlgFrame.Ensure()->ShowFrame(
                Translate(QStringLiteral("UseBirTagDlg")),
                [this](QObject *) {
                    if (MessageDlgFrame->ModalResult == mrOk && CoreSoft && CoreSoft->SysOp)
                        CoreSoft->SysOp->UseBirTag = 1;
                    MessageDlgFrame.DeferRelease(this);
                },
                mbOK | mbCancel, 140);
        }
    }
    TreeFrame.DeferRelease(this);
}

// The place is edited in VojTimeZone1, a working copy filled from the record. LLFrameClose takes
// it back only on OK. The UseTimeZone flag travels separately, through the check box.
void TBirFrame::TimeZoneButtonClick()
{
    TMyData &data = *VojFateTemp->MyData;
    data.SaveToVojTimeZone(*VojTimeZone1);
    TLLFrame *frame = LLFrame.Ensure();
    frame->UseTimeZoneChk->setChecked(data.UseTimeZone);
    frame->ShowFrame(
        Translate(QStringLiteral("BirTimeZone")), [this](QObject *Sender) { LLFrameClose(Sender); }, VojTimeZone1.get(),
        true);
}

void TBirFrame::LLFrameClose(QObject *)
{
    TLLFrame *frame = LLFrame.Frame();
    if (frame && frame->ModalResult == mrOk) {
        TMyData &data = *VojFateTemp->MyData;
        data.UseTimeZone = frame->UseTimeZoneChk->isChecked();
        data.LoadFromVojTimeZone(*VojTimeZone1);
        if (DatesFrame && !data.UseFG)
            DatesFrame->OpToForm();
    }
    LLFrame.DeferRelease(this);
}

void TBirFrame::CameraButtonClick()
{
    NowEdit = true;
    ImageCB->clear();
    // The positions are reset first, so an entry left out this time keeps -999 and cannot match an
    // index. Without a photo only item 0 exists; with one the four entries are 0 to 3.
    PhotoMenuID = PhotoEditMenuID = SaveMpMenuID = PhotoDelMenuID = CameraMenuID = AlbumMpMenuID = -999;
    PhotoMenuID = ImageCB->count();
    ImageCB->addItem(Translate(QStringLiteral("mmPhoto")));
    if (!VojFateTemp->MyData->Photo.isNull()) {
        PhotoEditMenuID = ImageCB->count();
        ImageCB->addItem(Translate(QStringLiteral("mmPhotoEdit")));
        SaveMpMenuID = ImageCB->count();
        ImageCB->addItem(Translate(QStringLiteral("SaveMp")));
        PhotoDelMenuID = ImageCB->count();
        ImageCB->addItem(Translate(QStringLiteral("mmPhotoDel")));
    }
    // With nothing selected, no entry looks chosen when the list drops down.
    ImageCB->setCurrentIndex(-1);
    NowEdit = false;
    DropDownUnder(ImageCB, CameraButton);
}

void TBirFrame::ImageCBChange(int Index)
{
    if (NowEdit || Index < 0)
        return;
    TMyData &data = *VojFateTemp->MyData;
    if (Index == PhotoMenuID) {
        const QString file = OpenDialog1 ? OpenDialog1()
                                         : QFileDialog::getOpenFileName(
                                               this, Translate(QStringLiteral("mmPhoto")),
                                               QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                               PictureFileFilter());
        // A file that cannot be read or decoded changes nothing, and says so.
        if (const QString failed = ReadChosenPicture(file, data.Photo); !failed.isEmpty())
            MessageBoxShow(failed);
    } else if (Index == PhotoEditMenuID) {
        // The entry's own panel hides while the editor shows.
        DialogPanel->hide();
        TPhotoEditFrame *editor = PhotoEditFrame.Ensure();
        // The editor gets the address of the record's picture, so its changes go straight into the
        // private record.
        editor->PhotoBitmap = &data.Photo;
        editor->ShowFrame(QString(), [this](QObject *) {
            DialogPanel->show();
            PhotoEditFrame.DeferRelease(this);
        });
    } else if (Index == SaveMpMenuID) {
        const QString failed = SavePictureFailure(data.Photo);
        if (!failed.isEmpty())
            MessageBoxShow(failed);
    } else if (Index == PhotoDelMenuID) {
        MessageDlgFrame.Ensure()->ShowFrame(
            Translate(QStringLiteral("DelPhotoDlg")),
            [this](QObject *) {
                // A null image means no photo; the next CameraButtonClick then leaves out the
                // edit, save and delete entries.
                if (MessageDlgFrame->ModalResult == mrOk)
                    VojFateTemp->MyData->Photo = QImage();
                MessageDlgFrame.DeferRelease(this);
            },
            mbOK | mbCancel, 140);
    }
}

void TBirFrame::FGChange()
{
    // The listed dates were found for the earlier pillars, so they are hidden once a pillar
    // changes.
    FGToDateListView->hide();
    VojFateTemp->MyData->UseFG = true;
}
