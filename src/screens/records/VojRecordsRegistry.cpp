/*
 * Hooks the record screens into the program at start-up: each registration pairs a function that
 * creates the frame with one that shows it, and the cast screens get a picker for choosing a
 * person. The picker makes a new browser for each request and reports back through its callback.
 */
#include "screens/records/VojRecordsRegistry.h"

#include "screens/chart/VojCastPicker.h"
#include "screens/records/FrmBackup.h"
#include "screens/records/FrmBirDB.h"

#include "shell/frames/VojFrameHost.h"
#include "shell/main/VojModuleScreens.h"

#include <QPointer>

namespace {

// The cast screens store a new cast under a person picked here: the browser
// in picking mode, over the main form, freed after its close.
void PickPersonForCast(const QString &Caption, TPickedPersonDone Done)
{
    QWidget *form = MainFrameHost() ? MainFrameHost()->Form() : nullptr;
    // The guarded pointer turns null if the browser is destroyed before the callback runs; Done is
    // then still called, with a default result.
    QPointer<TBirDBFrame> picker = new TBirDBFrame(form);
    picker->OnlySelBir = true;
    picker->ShowFrame(Caption, [picker, Done = std::move(Done)](QObject *) {
        TPickedPerson picked;
        if (picker) {
            picked = {picker->ModalResult == mrOk, picker->SelKey, picker->SelName};
            // The key and name are copied first, and deletion is deferred because this callback
            // runs as part of the browser's own closing.
            picker->deleteLater();
        }
        Done(picked);
    });
}

} // namespace

void RegisterRecordScreens()
{
    RegisterModuleScreen(
        TModuleScreenKind::BirDB, [](QWidget *Owner) -> TVojFrame * { return new TBirDBFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            auto *browser = static_cast<TBirDBFrame *>(Frame);
            browser->OnlySelBir = false;
            browser->ShowFrame(Args.Caption, std::move(DoClose));
        });
    SetCastPersonPicker(PickPersonForCast);
    RegisterModuleScreen(
        TModuleScreenKind::Backup, [](QWidget *Owner) -> TVojFrame * { return new TBackupFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TBackupFrame *>(Frame)->ShowFrame(std::move(DoClose), TBackupType(Args.Param));
        });
}
