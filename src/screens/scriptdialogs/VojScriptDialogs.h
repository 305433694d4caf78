#pragma once
// The desktop's answer to the questions of running programs: the input
// frames laid over the main form while a run waits, the same frames on the
// modal input form when the program asks modally, and the platform's input
// box. Installed once at program start.
#include "screens/scriptdialogs/FrmInputBase.h"
#include "script/interpreter/VojProgInput.h"

#include <QPointer>

#include <array>

class QDialog;
class QWidget;
class TVojSoft;

class TScriptDialogService : public TProgDialogService
{
public:
    ~TScriptDialogService() override;
    bool InputBox(const QString &Caption, const QString &Prompt, QString &Value, bool Hidden) override;
    bool Execute(TVojProg &Prog, TProgInput &Input) override;
    bool HasFrames() const override;
    void ShowFrame(TVojProg &Prog, TProgInput &Input) override;
    void HideFrame(TVojProg &Prog) override;

    // The frame that shows a question of Type (made on first use; the flow
    // frame is made anew for every question). Null for None.
    TInputFrameBase *FrameFor(TInputType Type, TVojSoft *Soft);
    // The frame over the main form, or null.
    TInputFrameBase *ShownFrame() const { return shown_.data(); }

    // A new frame for Type, owned by the caller.
    static TInputFrameBase *NewFrame(TInputType Type, TVojSoft *Soft, QWidget *Owner);

private:
    // The program's control under the frame, hidden while the frame shows.
    void HideUnderneath(QWidget *Widget);
    void RestoreUnderneath();

    std::array<QPointer<TInputFrameBase>, 12> frames_;
    std::array<const TVojSoft *, 12> frameSofts_{}; // the core object each frame was made with
    QPointer<TInputFrameBase> shown_;
    QPointer<QWidget> hidden_;
};

// Makes the desktop's dialog and picture services the interpreter's
// (idempotent).
void InstallScriptDialogs();
// Frame on a new modal input form (designed 320 x 460), opened and waited
// for; true after OK. The frame is taken off the form again.
bool ExecInputForm(TInputFrameBase *Frame, QWidget *Parent);
