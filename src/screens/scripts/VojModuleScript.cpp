/*
 * Locates a module's script file and runs one script at a time in an interpreter object it owns.
 * Start loads the file and stores the caption, page file and callback before the run; Finished,
 * reached through OnProgEnd, reads them back and hands over the result page or the error report.
 */
#include "screens/scripts/VojModuleScript.h"

#include "script/interpreter/VojProg.h"
#include "screens/scripts/VojProgListData.h"

#include "core/modules/VojSoftConsts.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/xml/VojXMLError.h"

#include <QFileInfo>

QString ModuleScriptFile(int LangID, int Module, const QString &Name)
{
    // Cutting the ProgFolder prefix leaves a tail such as "tw/a01/Name.prg" that fits both roots;
    // the user's root is tried first.
    const QString rel = ProgLangFolder(LangID, GetModuleFolder(Module)).mid(ProgFolder().size()) +
                        GetModuleFolder(Module) + QLatin1Char('/') + Name + QStringLiteral(".prg");
    for (const QString &root : {UserProgFolder(), ProgFolder()})
        if (QFileInfo(root + rel).isFile())
            return root + rel;
    return QString();
}

TModuleScriptRun::TModuleScriptRun() : FProg(std::make_unique<TVojProg>(nullptr))
{
    // The lambda keeps this, which stays valid because the unique_ptr member and the declared
    // destructor leave the class neither copyable nor movable.
    FProg->OnProgEnd = [this](TVojProg *) { Finished(); };
}

TModuleScriptRun::~TModuleScriptRun()
{
    // A page shown after the owner is gone would reach a destroyed screen.
    FShow = nullptr;
}

bool TModuleScriptRun::Running() const
{
    // A program waiting for input counts as running even with ProgStop set, so Start cannot load
    // another file over it.
    return !FProg->ProgStop || FProg->NowInput();
}

bool TModuleScriptRun::Start(TVojSoft *Soft, const QString &Caption, const QString &ProgFile, const QString &OutName,
                             TShowPage Show)
{
    if (Running() || ProgFile.isEmpty())
        return false;
    FProg->VojSoft_ = Soft;
    try {
        if (!FProg->LoadFromFile(ProgFile, false))
            return false;
    } catch (const EVojXMLError &) {
        return false; // a file that is no program counts as not loaded
    }
    FCaption = Caption;
    FFileName = TempFolder() + OutName + QStringLiteral(".htm");
    // Must be set before ProgRun, so that an end reported from within that call already finds it.
    FShow = std::move(Show);
    FProg->ProgRun(FFileName, true);
    return true;
}

void TModuleScriptRun::Finished()
{
    // A cancelled run delivers no page, neither its result nor a report.
    if (!FShow || FProg->ProgCancel)
        return;
    // A failed run says why instead of leaving the screen as if nothing ran.
    const QString page = FProg->ProgError.ID != 0 ? FProg->ProgError.Report().toHtmlEscaped().replace(
                                                        QLatin1Char('\n'), QStringLiteral("<br>"))
                                                  : FProg->DocResult;
    // The report was escaped before its line feeds became break tags; in the other order the tags
    // would show as text.
    FShow(FCaption, FFileName, page);
}
