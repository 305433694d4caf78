// The sub-pages, sub-dialogs and questions of the settings screen and what
// their OK does to the rows and the options.
#include "shell/settings/FrmSysOp.h"

#include "shell/settings/FrmChange4.h"
#include "shell/settings/FrmColor.h"
#include "shell/settings/FrmDgHide.h"
#include "shell/settings/FrmFont.h"
#include "shell/settings/FrmSysOpRow.h"
#include "shell/settings/VojOpPages.h"
#include "shell/settings/VojOpResets.h"

#include "shell/dialogs/VojSaveErrorText.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmPassword.h"
#include "shell/dialogs/FrmPhotoEdit.h"
#include "shell/dialogs/VojFrameToast.h"
#include "shell/frames/VojFrameTimer.h"
#include "shell/html/FrmMemo.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncFiles.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

// Runs Step on the frame timer, as the release steps do.
void Queue(QObject *Context, std::function<void()> Step)
{
    // Both ways put Step off until the caller has returned. Without a frame timer a single shot of
    // the same default interval serves, and it is dropped if Context is destroyed first.
    if (TFrameTimer *timer = FrameTimer())
        timer->Defer(Context, [Step](QObject *) { Step(); });
    else
        QTimer::singleShot(TFrameTimer::DefaultInterval, Context, Step);
}

} // namespace

// The key of the row decides which page opens; a key without a sub-page only loses its selection,
// so the row can be chosen afresh.
void TSysOpFrame::SysOpFrameShow(int Row)
{
    const TOpItem &op = OpList.Items[size_t(Row)];
    const std::optional<TOpSubPage> page = OpSubPage(op.KeyID);
    if (!page) {
        OpListView->clearSelection();
        return;
    }
    QString caption = op.Text;
    // Once a branch is chosen, the caption is preceded by that branch and a fixed term in
    // brackets, since the row's own text does not name the branch.
    if (SplitOpKey(op.KeyID).Prefix == QLatin1String("ProDataID") && NowProDataDG >= 0)
        caption = QStringLiteral("(%1%2) %3").arg(Term::Bran.value(NowProDataDG), Term::MpBgMisc.value(30), caption);
    // This page is handed over as the owner. A reset confirmed in the sub-page finds it again
    // through OwnerFrame and redraws its rows.
    TSysOpFrame *sub = SysOpFrame.Ensure(this);
    sub->FromMp = FromMp;
    sub->ShowFrame(
        caption, [this](QObject *) { SysOpFrameClose(); }, page->Module, page->OpStr, page->Color, page->LargeImage);
    // Only the panel is hidden, not the frame. The matching close handler shows it again, so each
    // way out of a sub-dialog that hides it must pass through that handler.
    DialogPanel->hide();
}

// The result is not looked at, because a sub-page saves after Cancel as well as after OK; the
// details are redrawn either way.
void TSysOpFrame::SysOpFrameClose()
{
    DialogPanel->show();
    OpListView->clearSelection();
    OpToForm();
    // This code runs inside the sub-page's own close callback, so the release is deferred instead
    // of deleting the frame under its caller.
    SysOpFrame.DeferRelease(this);
}

void TSysOpFrame::DgHideFrameShow(int Row)
{
    const TOpItem &op = OpList.Items[size_t(Row)];
    DgHideFrame.Ensure()->ShowFrame(
        op.Text, [this](QObject *) { DgHideFrameClose(); }, op.DgHide, op.Value.toString());
    DialogPanel->hide();
}

void TSysOpFrame::DgHideFrameClose()
{
    DialogPanel->show();
    OpListView->clearSelection();
    if (DgHideFrame->ModalResult == mrOk) {
        // Rows are matched by branch number, not by the row that was tapped: with DG 3, each row
        // whose DgHide is 3 takes the new value and the others keep theirs.
        for (TOpItem &op : OpList.Items)
            if (op.DgHide == DgHideFrame->DG)
                op.Value = DgHideFrame->DgHideData;
        // The options are written before the rows are redrawn, because OpDetail gets the option
        // scope as well as the row. FormToOp also synchronises the hidden-stem data when the page
        // carries any.
        FormToOp();
        OpToForm();
        // The options now differ from what was last saved, so Back asks the SaveOp question
        // instead of closing directly.
        IsModify = true;
    }
    DgHideFrame.DeferRelease(this);
}

void TSysOpFrame::Change4FrameShow(int Row)
{
    const TOpItem &op = OpList.Items[size_t(Row)];
    Change4Frame.Ensure()->ShowFrame(
        op.Text, [this](QObject *) { Change4FrameClose(); }, op.C4TG, op.Value.toString());
    DialogPanel->hide();
}

void TSysOpFrame::Change4FrameClose()
{
    DialogPanel->show();
    OpListView->clearSelection();
    if (Change4Frame->ModalResult == mrOk) {
        // As with the hidden stems, each row with the same C4TG gets the value, not just the one
        // that opened the dialog.
        for (TOpItem &op : OpList.Items)
            if (op.C4TG == Change4Frame->TG)
                op.Value = Change4Frame->C4;
        FormToOp();
        OpToForm();
        IsModify = true;
    }
    Change4Frame.DeferRelease(this);
}

void TSysOpFrame::FontFrameShow(int Row)
{
    const TOpItem &op = OpList.Items[size_t(Row)];
    TFontFrame *frame = FontFrame.Ensure();
    // Remembers which font number is being edited; FontFrameClose uses it to find the rows to
    // change.
    frame->FontTag = op.Font;
    // The index is held within 0 to 3: a Font of -1 would use entry 0, and 5 would use entry 3.
    frame->ShowFrame(
        op.Text, [this](QObject *) { FontFrameClose(); }, op.Value.toString(),
        DefFontName[size_t(qBound(0, op.Font, 3))]);
    DialogPanel->hide();
}

void TSysOpFrame::FontFrameClose()
{
    DialogPanel->show();
    OpListView->clearSelection();
    if (FontFrame->ModalResult == mrOk) {
        // Set on each OK, even if the same family was picked again.
        CoreSoft->SysOp->RestartSoft = true;
        // The check for a non-negative number keeps rows without a font out, since FontTag itself
        // starts at -1.
        for (TOpItem &op : OpList.Items)
            if (op.Font >= 0 && op.Font == FontFrame->FontTag)
                op.Value = FontFrame->SelectedFamily();
        FormToOp();
        OpToForm();
        IsModify = true;
    }
    FontFrame.DeferRelease(this);
}

void TSysOpFrame::ColorFrameShow(int Row)
{
    const TOpItem &op = OpList.Items[size_t(Row)];
    TColorFrame *frame = ColorFrame.Ensure();
    // The key, not the row number, travels with the dialog, and the close handler looks the row up
    // again.
    frame->TagString = op.KeyID;
    frame->ShowFrame(
        op.Text, [this](QObject *) { ColorFrameClose(); }, op.Value.toUInt());
    DialogPanel->hide();
}

void TSysOpFrame::ColorFrameClose()
{
    DialogPanel->show();
    OpListView->clearSelection();
    if (ColorFrame->ModalResult == mrOk) {
        const int row = RowOf(ColorFrame->TagString);
        // RowOf gives -1 when the page has no such key; the colour is then dropped.
        if (row >= 0) {
            // A colour belongs to one row, so its value and swatch are set directly and the page
            // is not redrawn.
            OpList.Items[size_t(row)].Value = ColorFrame->SelectedColor();
            if (TOpRowWidget *widget = RowWidget(row))
                widget->SetSwatch(ColorFrame->SelectedColor());
        }
        FormToOp();
        IsModify = true;
    }
    ColorFrame.DeferRelease(this);
}

void TSysOpFrame::MemoFrameShow(int Row, int PairNumber)
{
    // Both digits must run from 1 to 9, as each indexes a table from zero: 37 reads entry [2][6]
    // and 99 reads [8][8], while 10, 40 and 100 open nothing.
    if (PairNumber <= 10 || PairNumber >= 100 || PairNumber % 10 == 0)
        return;
    const QString text = CoreSoft->VojHouse->VojHouseOp().Star99Doc[PairNumber / 10 - 1][PairNumber % 10 - 1];
    MemoFrame.Ensure()->ShowFrame(
        OpList.Items[size_t(Row)].Text, [this, PairNumber](QObject *) { MemoFrameClose(PairNumber); },
        CoreSoft->SysOp->IsHtmlEdit(), text, CoreSoft->SysOp->HtmlViewScale);
}

// PairNumber was checked when the memo opened, so it is used here unchecked. The text goes
// straight into Star99Doc and not through a row's Value, so FormToOp has no part in it.
void TSysOpFrame::MemoFrameClose(int PairNumber)
{
    OpListView->clearSelection();
    if (MemoFrame->ModalResult == mrOk)
        CoreSoft->VojHouse->VojHouseOp().Star99Doc[PairNumber / 10 - 1][PairNumber % 10 - 1] = MemoFrame->ResultText();
    OpToForm();
    MemoFrame.DeferRelease(this);
}

void TSysOpFrame::MessageBoxFrameShow(const QString &Caption1, float Height1)
{
    MessageBoxFrame.Ensure()->ShowFrame(
        Caption1, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, Height1);
}

void TSysOpFrame::MessageDlgFrameShow(const QString &Caption1, const QString &TagString1)
{
    // One field holds the tag, so it always belongs to the latest question; MessageDlgFrameClose
    // uses it to decide what the answer does.
    QuestionTag = TagString1;
    MessageDlgFrame.Ensure()->ShowFrame(
        Caption1, [this](QObject *) { MessageDlgFrameClose(); }, mbOK | mbCancel, 140);
}

// Carries out the answer and decides whether the page closes with it. Cancel returns to the page,
// except for the SaveOp question, where it closes the page with mrCancel.
void TSysOpFrame::MessageDlgFrameClose()
{
    ModalResult = MessageDlgFrame->ModalResult;
    const int row = OpListView->currentRow();
    // Read before the selection is cleared, because the toast names the row that asked the
    // question.
    const QString caption = row >= 0 && row < int(OpList.Items.size()) && !OpListView->selectedItems().isEmpty()
                                ? OpList.Items[size_t(row)].Text
                                : QString();
    OpListView->clearSelection();
    const QString tag = QuestionTag;
    MessageDlgFrame.DeferRelease(this);
    if (ModalResult != mrOk) {
        IsClose = false;
        // The question of Back: the page closes unsaved choices and all.
        if (tag == QLatin1String("SaveOp"))
            Queue(this, [this] {
                ModalResult = mrCancel;
                // NowClose does not insist on the save: the page closes even when writing fails.
                NowClose();
            });
        return;
    }
    // Assumed before the action runs, so that ShowQuestionResult can take it back, as the Login
    // case does to keep the page open.
    IsClose = true;
    // A note goes on a second line under the caption in the toast; without one the caption stands
    // alone.
    const QString note = ShowQuestionResult(tag);
    if (!caption.isEmpty() && tag != QLatin1String("SaveOp"))
        ShowFrameToast(note.isEmpty() ? caption : caption + QLatin1Char('\n') + note);
    if (IsClose && tag == QLatin1String("SaveOp"))
        Queue(this, [this] {
            ModalResult = mrOk;
            // Closing waits for the timer so that the question's close handler has returned. With
            // true, a failed save keeps the page open and tells why.
            SysOpCloseStep(true);
        });
    else if (IsClose)
        Queue(this, [this] {
            ModalResult = mrOk;
            SysOpCloseStep(true);
        });
}

// Acts on the tag of the confirmed question and returns text for the toast, empty when there is
// nothing to add. A tag not named here is passed to ApplyOpReset.
QString TSysOpFrame::ShowQuestionResult(const QString &Tag)
{
    if (Tag == QLatin1String("Login")) {
        IsClose = false;
        return Translate(QStringLiteral("LoginsRemoved"))
            .replace(QLatin1String("%d"), QString::number(DeleteCloudLogins()));
    } else if (Tag == QLatin1String("SaveOp")) {
        FormToOp();
        // Cleared ahead of the save; SysOpCloseStep sets it again if the save fails and the page
        // stays.
        IsModify = false;
    } else if (Tag == QLatin1String("DelPhoto")) {
        CoreSoft->SysOp->MpMark = QImage();
    } else {
        // The current state goes in and the result is copied back, so earlier changes are known to
        // the reset.
        bool modified = IsModify;
        ApplyOpReset(*CoreSoft, Tag, {CMDJSect, FromMp}, modified);
        IsModify = modified;
        // The owner is redrawn only if it is itself a settings page; the cast gives null for
        // another kind of widget.
        if (Tag == QLatin1String("CMDJSect"))
            if (auto *owner = qobject_cast<TSysOpFrame *>(OwnerFrame))
                owner->OpToForm();
    }
    return {};
}

void TSysOpFrame::PasswordFrameShow()
{
    const bool set = CoreSoft->SysOp->HasPassword();
    // Kind 1 clears an existing password and kind 0 sets a new one; PasswordFrameClose branches on
    // the same number.
    PasswordFrame.Ensure()->ShowFrame(
        Translate(set ? QStringLiteral("PasswordClear") : QStringLiteral("PasswordSet")),
        [this](QObject *) { PasswordFrameClose(); }, set ? 1 : 0);
}

void TSysOpFrame::PasswordFrameClose()
{
    OpListView->clearSelection();
    // Texts, result and kind are all copied out before the frame is released.
    TPasswordFrame *frame = PasswordFrame.Frame();
    const QString first = frame->PasswordEdit1->text(), second = frame->PasswordEdit2->text();
    // The typed texts leave the entry fields at once.
    frame->PasswordEdit1->clear();
    frame->PasswordEdit2->clear();
    const bool ok = frame->ModalResult == mrOk;
    const int kind = frame->PasswordType;
    PasswordFrame.DeferRelease(this);
    if (!ok)
        return;
    TSysOp &op = *CoreSoft->SysOp;
    QString message;
    // Clearing needs only the first field, which must match the present password. Setting needs
    // two equal, non-empty texts: two empty fields give PasswordDiff, just as two different ones
    // do.
    if (kind == 1) {
        if (!op.CheckPassword(first)) {
            message = QStringLiteral("PasswordError");
        } else {
            op.SetPassword(QString());
            message = QStringLiteral("PasswordCleared");
        }
    } else if (first.isEmpty() || first != second) {
        message = QStringLiteral("PasswordDiff");
    } else {
        op.SetPassword(first);
        message = QStringLiteral("PasswordSetOk");
    }
    QString text = Translate(message);
    // The message key, not the translated text, tells success from failure. Only a changed
    // password is saved at once, and a save error then replaces the success message.
    if (message == QLatin1String("PasswordCleared") || message == QLatin1String("PasswordSetOk")) {
        OpToForm();
        // A password that did not reach the file is not set at the next start.
        QString error;
        if (!CoreSoft->OpSave(&error))
            text = SaveErrorText(error);
    }
    MessageBoxFrameShow(text, 140);
}

void TSysOpFrame::PhotoEditFrameShow()
{
    TPhotoEditFrame *frame = PhotoEditFrame.Ensure();
    // The frame gets a pointer to the program's own logo picture, so PhotoEditFrameClose copies
    // nothing back and only redraws the rows.
    frame->PhotoBitmap = &CoreSoft->SysOp->MpMark;
    frame->ShowFrame(QString(), [this](QObject *) { PhotoEditFrameClose(); });
    DialogPanel->hide();
}

void TSysOpFrame::PhotoEditFrameClose()
{
    DialogPanel->show();
    OpListView->clearSelection();
    OpToForm();
    PhotoEditFrame.DeferRelease(this);
}

void SaveMpMark(TSysOpFrame *Frame)
{
    // The program's PNG saver asks for the file in its save panel and
    // writes it whole or not at all.
    const QString failed = SavePictureFailure(CoreSoft->SysOp->MpMark);
    // An empty text means there is no failure to tell, and no message box appears.
    if (!failed.isEmpty())
        Frame->MessageBoxFrameShow(failed, 180);
}
