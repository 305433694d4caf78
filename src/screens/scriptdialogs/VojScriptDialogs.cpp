#include "screens/scriptdialogs/VojScriptDialogs.h"

#include "screens/scriptdialogs/FrmInputDates.h"
#include "screens/scriptdialogs/FrmInputForm.h"
#include "screens/scriptdialogs/FrmInputMenu.h"
#include "screens/scriptdialogs/FrmInputSimple.h"
#include "screens/scriptdialogs/VojScriptPictures.h"
#include "script/interpreter/VojProg.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

QWidget *DialogParent()
{
    return QApplication::activeWindow();
}

} // namespace

TScriptDialogService::~TScriptDialogService()
{
    for (QPointer<TInputFrameBase> &f : frames_)
        delete f.data();
}

TInputFrameBase *TScriptDialogService::NewFrame(TInputType Type, TVojSoft *Soft, QWidget *Owner)
{
    switch (Type) {
    case TInputType::FG: return new TInputFGFrame(Owner);
    case TInputType::Compass: return new TInputCompassFrame(Owner);
    case TInputType::Memo:
    case TInputType::MemoList: return new TInputMemoFrame(Owner);
    case TInputType::Divin: return new TInputDivinFrame(Owner);
    case TInputType::Flow: return new TInputFlowFrame(Soft, Owner);
    case TInputType::Month: return new TInputMonthFrame(Soft, Owner);
    case TInputType::DateRange: return new TInputDateRangeFrame(Soft, Owner);
    case TInputType::MenuOld:
    case TInputType::Menu: return new TInputMenuFrame(Owner, Soft);
    case TInputType::Menu1: return new TInputListFrame(Owner, Soft);
    case TInputType::None: break;
    }
    return nullptr;
}

TInputFrameBase *TScriptDialogService::FrameFor(TInputType Type, TVojSoft *Soft)
{
    // Memo and memo list share a frame, the two menus theirs.
    TInputType slot = Type == TInputType::MemoList ? TInputType::Memo : Type;
    if (slot == TInputType::MenuOld)
        slot = TInputType::Menu;
    QPointer<TInputFrameBase> &frame = frames_[size_t(slot)];
    // A frame keeps the core object it was made with: one made for another
    // core object (or the flow frame, made anew for every question) goes.
    if (frame && (Type == TInputType::Flow || frameSofts_[size_t(slot)] != Soft)) {
        frame->Detach();
        delete frame.data();
    }
    if (!frame) {
        frame = NewFrame(Type, Soft, nullptr);
        frameSofts_[size_t(slot)] = Soft;
    }
    return frame.data();
}

bool ExecInputForm(TInputFrameBase *Frame, QWidget *Parent)
{
    TInputForm form(Parent);
    form.setWindowTitle(Frame->CaptionLabel ? Frame->CaptionLabel->text() : QString());
    form.resize(qMax(320, Frame->width()), qMax(460, Frame->height()));
    form.PlaceFrame(Frame, Frame->ScrollsOnForm());
    Frame->DoClose = [&form](QObject *Sender) {
        form.done(static_cast<TVojFrame *>(Sender)->ModalResult == mrOk ? QDialog::Accepted : QDialog::Rejected);
    };
    const bool ok = form.exec() == QDialog::Accepted;
    Frame->DoClose = nullptr;
    form.TakeFrame();
    return ok;
}

bool TScriptDialogService::InputBox(const QString &Caption, const QString &Prompt, QString &Value, bool Hidden)
{
    QInputDialog box(DialogParent());
    box.setWindowTitle(Caption);
    // A leading U+001F asks for a hidden entry.
    box.setLabelText(Prompt.startsWith(QChar(0x1F)) ? Prompt.mid(1) : Prompt);
    box.setTextEchoMode(Hidden ? QLineEdit::Password : QLineEdit::Normal);
    box.setTextValue(Value);
    const bool ok = box.exec() == QDialog::Accepted;
    Value = box.textValue();
    return ok;
}

bool TScriptDialogService::Execute(TVojProg &Prog, TProgInput &Input)
{
    std::unique_ptr<TInputFrameBase> frame(NewFrame(Input.Type, Prog.VojSoft_, nullptr));
    if (!frame)
        return false;
    frame->Init(Input);
    if (!ExecInputForm(frame.get(), DialogParent()))
        return false;
    frame->Read(Input);
    return true;
}

bool TScriptDialogService::HasFrames() const
{
    return true;
}

void TScriptDialogService::ShowFrame(TVojProg &Prog, TProgInput &Input)
{
    TInputFrameBase *frame = FrameFor(Input.Type, Prog.VojSoft_);
    if (!frame)
        return;
    // The program may be gone when the user answers: its input state is
    // then gone too, and the answer is dropped.
    const std::weak_ptr<TProgInputState> alive = Prog.InputState_;
    TVojProg *prog = &Prog;
    HideUnderneath(qobject_cast<QWidget *>(Prog.InputShowHideObj_.data()));
    frame->ShowInput(Input.Caption, [this, alive, prog](QObject *Sender) {
        auto *f = static_cast<TInputFrameBase *>(Sender);
        const std::shared_ptr<TProgInputState> state = alive.lock();
        f->Detach();
        if (shown_ == f)
            shown_ = nullptr;
        RestoreUnderneath();
        if (!state || !prog->NowInput())
            return;
        if (f->ModalResult == mrOk) {
            f->Read(state->Pending);
            InputOk(*prog);
        } else {
            InputCancel(*prog);
        }
    });
    try {
        frame->Init(Input);
    } catch (...) {
        // A question that cannot take its input (a ring file that does not
        // read) ends the program with the command's error: nothing is left
        // on the form for an answer nobody takes.
        frame->Detach();
        RestoreUnderneath();
        throw;
    }
    shown_ = frame;
}

void TScriptDialogService::HideFrame(TVojProg &)
{
    if (shown_) {
        shown_->Detach();
        shown_ = nullptr;
    }
    RestoreUnderneath();
}

void TScriptDialogService::HideUnderneath(QWidget *Widget)
{
    if (hidden_ && hidden_ != Widget)
        RestoreUnderneath();
    // Only what this service hid is shown again: a control the screen had
    // hidden itself stays hidden.
    if (Widget && !Widget->isHidden()) {
        Widget->hide();
        hidden_ = Widget;
    }
}

void TScriptDialogService::RestoreUnderneath()
{
    if (hidden_)
        hidden_->show();
    hidden_ = nullptr;
}

void InstallScriptDialogs()
{
    static TScriptDialogService service;
    TProgDialogService::Set(&service);
    InstallScriptPictures();
}
