/*
 * Keeps the process-wide language manager in a file-local owning pointer and mirrors it in the
 * public raw pointer, which is set before the language is chosen and nulled before the object is
 * freed.
 */
#include "foundation/lang/AppLangStr.h"

#include "foundation/platform/VojFolders.h"

#include <memory>

namespace {

std::unique_ptr<TVojLang> globalLang;

} // namespace

TVojLang *GlobalLang = nullptr;
QPointer<QTimer> GlobalFrameTimer;

void InitGlobalLang()
{
    InitGlobalLang(TVojLang::SystemLangID());
}

void InitGlobalLang(int LangID)
{
    globalLang = std::make_unique<TVojLang>(QString());
    GlobalLang = globalLang.get();
    // The delivered English texts of the forms.
    GlobalLang->SetFormPath(LangFolder());
    GlobalLang->SetLangID(LangID);
}

void DoneGlobalLang()
{
    GlobalLang = nullptr;
    globalLang.reset();
}
