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
    globalLang = std::make_unique<TVojLang>(QString());
    GlobalLang = globalLang.get();
    // The delivered English texts of the forms.
    GlobalLang->SetFormPath(LangFolder());
    GlobalLang->SetLangID(TVojLang::SystemLangID());
}

void DoneGlobalLang()
{
    GlobalLang = nullptr;
    globalLang.reset();
}
