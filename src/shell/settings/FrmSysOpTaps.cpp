// Taps on the rows of the settings screen: what each kind of row opens,
// the choice list, the check list, the text inputs and the logo menu.
#include "shell/settings/FrmSysOp.h"

#include "shell/settings/FrmSysOpRow.h"
#include "shell/settings/VojOpPages.h"

#include "controls/style/VojControlHelpers.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/text/VojDownload.h"
#include "foundation/text/VojFuncOpen.h"
#include "shell/dialogs/VojPictureRead.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// Keys of the text inputs of kinds 12 to 18, in kind order.
const QStringList NumberInputKeys{QStringLiteral("InnDay"),           QStringLiteral("SKStartStarDeg"),
                                  QStringLiteral("UserProSymbol"),    QStringLiteral("PrintMarginLeft"),
                                  QStringLiteral("PrintMarginTop"),   QStringLiteral("PrintMarginRight"),
                                  QStringLiteral("PrintMarginBottom")};

} // namespace

// The order of the tests is part of the behaviour. After the Star99Doc keys, a row's own marks
// (Font, the colour tag, DgHide, C4TG) win over check mode, check mode wins over the choice list,
// and the choice list over the remaining key tests. A key that fits none of them ends in
// SysOpFrameShow.
void TSysOpFrame::OpListViewItemClickEx(int Row)
{
    // NowEdit is set while ShowChoices and ShowMpMarkMenu fill their boxes, and a tap in that time
    // is dropped.
    if (NowEdit || Row < 0 || Row >= int(OpList.Items.size()))
        return;
    TOpItem &op = OpList.Items[size_t(Row)];
    if (op.IsHeading())
        return;
    const TOpKeyParts key = SplitOpKey(op.KeyID);
    // Kept for OpCBChange, which is given only the index of the choice and finds the row through
    // this member.
    editRow_ = Row;
    if (key.Prefix == QLatin1String("Star99Doc"))
        MemoFrameShow(Row, key.Rest.toInt());
    else if (op.Font >= 0)
        FontFrameShow(Row);
    else if (op.KeyID.contains(QLatin1String("[Color]")))
        ColorFrameShow(Row);
    else if (op.DgHide >= 0)
        DgHideFrameShow(Row);
    else if (op.C4TG >= 0)
        Change4FrameShow(Row);
    else if (OpList.CheckMode) {
        // The tick in the list and the row's value (1 or 0) have to change together; a partly
        // checked item counts as off and turns on.
        QListWidgetItem *item = OpListView->item(Row);
        const bool on = item->checkState() != Qt::Checked;
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        op.Value = on ? 1 : 0;
        OpListView->clearSelection();
        IsModify = true;
    } else if (op.Value.typeId() != QMetaType::QString && op.Value.toInt() >= 0 && op.Items.size() > 1)
        ShowChoices(Row);
    else if (key.Prefix == QLatin1String("Def"))
        MessageDlgFrameShow(op.Text, key.Rest);
    else if (key.Prefix == QLatin1String("CMDJSect")) {
        // The dialog gets the bare key "CMDJSect", so the number in the rest of the row's key is
        // kept in the member.
        CMDJSect = key.Rest.toInt();
        MessageDlgFrameShow(op.Text, QStringLiteral("CMDJSect"));
    } else if (op.KeyID == QLatin1String("CMDJSectDoc")) {
        OpenCMDJSectDoc();
    } else if (op.KeyID == QLatin1String("NowCMDJOp"))
        MessageDlgFrameShow(op.Text, QStringLiteral("NowCMDJOp"));
    else if (op.KeyID == QLatin1String("MpMark"))
        ShowMpMarkMenu(Row);
    else if (op.KeyID == QLatin1String("MpOpSectName"))
        InputBox(op.Text + QLatin1Char(':'), 10, op.KeyID);
    else if (op.KeyID == QLatin1String("MpTitle"))
        InputBox(op.Text + QLatin1Char(':'), 11, op.KeyID);
    else if (key.Prefix == QLatin1String("TenStarShow"))
        InputBox(op.Text + QLatin1Char(':') + RowWidget(Row)->Detail(), 1, op.KeyID);
    else if (NumberInputKeys.contains(op.KeyID))
        InputBox(op.Text, 12 + int(NumberInputKeys.indexOf(op.KeyID)), op.KeyID);
    else if (op.KeyID == QLatin1String("Password"))
        PasswordFrameShow();
    else if (op.KeyID == QLatin1String("TimeZone"))
        LLFrameShow();
    else if (op.KeyID == QLatin1String("WordList"))
        WordListFrameShow();
    else
        SysOpFrameShow(Row);
}

void TSysOpFrame::OpenCMDJSectDoc()
{
    OpListView->clearSelection();
    // The notes on the schools live on the deployment's site.
    const QString url = DeploySetting(QStringLiteral("Web/CMDJSectDocUrl"));
    if (url.isEmpty())
        MessageBoxFrameShow(NoSiteMessage(QStringLiteral("[Web] CMDJSectDocUrl=<address>")), 220);
    else if (!TVojOpen::Open(url))
        MessageBoxFrameShow(Translate(QStringLiteral("NoWebUrl")), 140);
}

// Box must be a child of this frame, because the row's corner is mapped to the frame's
// coordinates. It covers the middle 40 percent of the row: a row 300 wide puts it 90 from the
// row's left edge, 120 wide.
void TSysOpFrame::PlaceOverRow(QWidget *Box, int Row)
{
    const QRect rect = OpListView->visualItemRect(OpListView->item(Row));
    const QPoint topLeft = OpListView->viewport()->mapTo(this, rect.topLeft());
    Box->setGeometry(topLeft.x() + rect.width() * 3 / 10, topLeft.y(), rect.width() * 4 / 10, rect.height());
}

void TSysOpFrame::ShowChoices(int Row)
{
    const TOpItem &op = OpList.Items[size_t(Row)];
    // Adding items to an empty box selects entry 0. If that reached OpCBChange, it would store 0
    // in the row before op.Value is read below, and mark the settings as modified.
    NowEdit = true;
    {
        const QSignalBlocker block(OpCB);
        OpCB->clear();
        OpCB->addItems(op.Items);
        // A value past the end selects the last choice: 7 with three choices selects 2. The bound
        // needs at least one choice; the tap handler comes here only with two or more.
        OpCB->setCurrentIndex(qBound(0, op.Value.toInt(), int(op.Items.size()) - 1));
    }
    NowEdit = false;
    PlaceOverRow(OpCB, Row);
    OpCB->setFocus();
    if (isVisible())
        DropDown(OpCB, CoreSoft->SysOp->FontScale);
}

void TSysOpFrame::OpCBChange(int Index)
{
    // An Index of -1 means no entry is selected. The bounds on editRow_ cover a list that has
    // become shorter since the tap.
    if (NowEdit || editRow_ < 0 || editRow_ >= int(OpList.Items.size()) || Index < 0)
        return;
    TOpItem &op = OpList.Items[size_t(editRow_)];
    op.Value = Index;
    if (TOpRowWidget *widget = RowWidget(editRow_))
        widget->D->setText(op.Items.value(Index));
    OpListView->clearSelection();
    IsModify = true;
    // FormToOp has to come first: OpDetail takes the text of the UserProSymbol row from the
    // settings, so refreshing the rows before the choice is stored would show the old symbol.
    if (op.KeyID == QLatin1String("ProSymbol")) {
        FormToOp();
        OpToForm();
    }
}

// Serves more than one button: SelAllButton ticks the rows and any other sender clears them. Row
// numbers of the list widget and of OpList.Items must match, headings included.
void TSysOpFrame::SelAllButtonClick(QObject *Sender)
{
    const bool on = Sender == SelAllButton;
    for (int row = 0; row < int(OpList.Items.size()); ++row) {
        TOpItem &op = OpList.Items[size_t(row)];
        if (op.IsHeading())
            continue;
        OpListView->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        op.Value = on ? 1 : 0;
    }
    IsModify = true;
}

// Tag1 tells InputBoxClosed where the text goes: 1 for a TenStarShow key, 10 and 11 for the two Mp
// texts, 12 to 18 for NumberInputKeys. PrintMarginTop, at index 4 there, gets 16. Tag and key are
// kept in members because open() returns at once and the answer comes later.
void TSysOpFrame::InputBox(const QString &Caption1, int Tag1, const QString &Key)
{
    TextInputTag = Tag1;
    TextInputKey = Key;
    const int row = RowOf(Key);
    // The input starts with the text the row shows, or empty when the key has no row; tags 10 and
    // 11 start from the settings instead.
    QString initial = row >= 0 && RowWidget(row) ? RowWidget(row)->Detail() : QString();
    if (Tag1 == 10)
        initial = CoreSoft->SysOp->MpOpSectName;
    else if (Tag1 == 11)
        initial = CoreSoft->SysOp->MpTitle;
    delete InputDialog;
    InputDialog = new QInputDialog(this);
    InputDialog->setObjectName(QStringLiteral("InputDialog"));
    InputDialog->setWindowTitle(Caption1);
    InputDialog->setLabelText(Caption1);
    InputDialog->setTextValue(initial);
    connect(InputDialog, &QDialog::finished, this, &TSysOpFrame::InputBoxClosed);
    InputDialog->open();
}

void TSysOpFrame::InputBoxClosed(int Result)
{
    if (!InputDialog)
        return;
    const QString text = InputDialog->textValue();
    const bool confirmed = Result == QDialog::Accepted;
    // This runs inside the dialog's own finished signal, so the dialog is deleted later, not here.
    // Clearing the pointer keeps the next InputBox from deleting it a second time.
    InputDialog->deleteLater();
    InputDialog = nullptr;
    OpListView->clearSelection();
    bool stored = false;
    // Tag 1 alone needs the key, whose index picks the star to rename. A cancelled input also goes
    // to the two Done functions, with confirmed false, and the rows are refreshed only if
    // something was stored.
    if (TextInputTag == 1) {
        const TOpKeyParts key = SplitOpKey(TextInputKey);
        stored = TenStarRenameDone(*CoreSoft, OpKeyIndex(key.Rest), confirmed, text);
    } else {
        stored = InputBoxDone(*CoreSoft, TextInputTag, confirmed, text);
    }
    if (stored)
        OpToForm();
}

void TSysOpFrame::ShowMpMarkMenu(int Row)
{
    NowEdit = true;
    {
        const QSignalBlocker block(ImageCB);
        ImageCB->clear();
        // Each id is the position of its entry in the box. Entries not added keep -999, which
        // matches no index, not even the -1 of an empty selection, so ImageCBChange cannot run an
        // action that is not in the menu.
        PhotoMenuID = PhotoEditMenuID = SaveMpMenuID = PhotoDelMenuID = CameraMenuID = AlbumMpMenuID = -999;
        ImageCB->addItem(Translate(QStringLiteral("mmPhoto")));
        PhotoMenuID = 0;
        if (!CoreSoft->SysOp->MpMark.isNull()) {
            ImageCB->addItem(Translate(QStringLiteral("mmPhotoEdit")));
            PhotoEditMenuID = 1;
            ImageCB->addItem(Translate(QStringLiteral("SaveMp")));
            SaveMpMenuID = 2;
            ImageCB->addItem(Translate(QStringLiteral("mmPhotoDel")));
            PhotoDelMenuID = 3;
        }
        // The first addItem selects entry 0 by itself; with nothing selected, picking that entry
        // is a change of index too.
        ImageCB->setCurrentIndex(-1);
    }
    NowEdit = false;
    PlaceOverRow(ImageCB, Row);
    ImageCB->setFocus();
    if (isVisible())
        DropDown(ImageCB, CoreSoft->SysOp->FontScale);
}

void TSysOpFrame::ChooseLogoFile()
{
    delete FileDialog;
    FileDialog = new QFileDialog(this, Translate(QStringLiteral("mmPhoto")),
                                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                 PictureFileFilter());
    FileDialog->setFileMode(QFileDialog::ExistingFile);
    // Runs only when a file is chosen, so a cancelled dialog leaves the logo alone.
    connect(FileDialog, &QFileDialog::fileSelected, this, [this](const QString &File) {
        // A file that is no picture keeps the logo and says so.
        if (const QString failed = ReadChosenPicture(File, CoreSoft->SysOp->MpMark); failed.isEmpty())
            CoreSoft->SysOp->MpMarkResize();
        else
            MessageBoxFrameShow(failed, 180);
        // The refresh at the end of ImageCBChange has already run by now, since open() does not
        // wait for the choice.
        OpToForm();
    });
    FileDialog->open();
}

// Compares Index with the ids set by ShowMpMarkMenu, so the two must be changed together.
void TSysOpFrame::ImageCBChange(int Index)
{
    if (NowEdit)
        return;
    OpListView->clearSelection();
    if (Index == PhotoMenuID)
        ChooseLogoFile();
    else if (Index == PhotoEditMenuID)
        PhotoEditFrameShow();
    else if (Index == SaveMpMenuID)
        SaveMpMark(this);
    else if (Index == PhotoDelMenuID)
        MessageDlgFrameShow(Translate(QStringLiteral("DelPhotoDlg")), QStringLiteral("DelPhoto"));
    OpToForm();
}
