/*
 * Gives the screen registry two functions per dictionary screen: one creates the frame for an
 * owner, the other shows it with a caption and a close callback.
 */
#include "screens/dictionary/VojDictionaryScreens.h"

#include "screens/dictionary/FrmWordFind.h"
#include "screens/dictionary/FrmWordList.h"

#include "shell/main/VojModuleScreens.h"

void RegisterDictionaryScreens()
{
    RegisterModuleScreen(
        TModuleScreenKind::WordList, [](QWidget *Owner) -> TVojFrame * { return new TWordListFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            // The cast is unchecked, so Frame must come from the creating function registered
            // beside it.
            static_cast<TWordListFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
    RegisterModuleScreen(
        TModuleScreenKind::WordFind, [](QWidget *Owner) -> TVojFrame * { return new TWordFindFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TWordFindFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
}
