/*
 * Maps each form kind to the function that shows it and builds form captions from word keys.
 * RegisterCastForm and FindCastForm share one map, and the pointer returned by the latter points
 * into it, so removing that kind leaves the pointer dangling.
 */
#include "screens/chart/VojCastForms.h"

#include "foundation/lang/VojLangWords.h"

#include <iterator>
#include <map>

namespace {

std::map<TCastFormRequest::TKind, TCastFormShow> &Forms()
{
    // Built on the first call, so a registration made during static initialisation of another
    // source file already finds a working map.
    static std::map<TCastFormRequest::TKind, TCastFormShow> forms;
    return forms;
}

} // namespace

QString CastFormWord(const TCastFormRequest &Form)
{
    // Type indexes these words directly, so their order must follow TEditDivinType: Divin1 is 2
    // and gives "MenuGetDivin1". An index outside the table gives an empty key.
    static const char *const divin[] = {"MenuGetDivin6", "MenuGetDivinNum",  "MenuGetDivin1",    "MenuGetDivin2",
                                        "MenuGetDivin3", "MenuGetDivinWord", "MenuGetDivinTime", "MenuGetDivinUser"};
    static const char *const sss[] = {"MenuDateCMDJ", "MenuUserCMDJ", "MenuDateGold",
                                      "MenuUserGold", "MenuDateSixz", "MenuUserSixz"};
    const auto pick = [&Form](const auto &Words) {
        return Form.Type >= 0 && Form.Type < int(std::size(Words)) ? QLatin1String(Words[Form.Type]) : QLatin1String();
    };
    switch (Form.Kind) {
    case TCastFormRequest::TKind::Divin: return pick(divin);
    case TCastFormRequest::TKind::SSS: return pick(sss);
    case TCastFormRequest::TKind::None: break;
    }
    return {};
}

QString CastFormCaption(const TCastFormRequest &Form)
{
    return Translate(Form.IsNew ? QStringLiteral("AddWhat") : QStringLiteral("EditWhat"))
        .replace(QStringLiteral("%s"), Translate(CastFormWord(Form)));
}

void RegisterCastForm(TCastFormRequest::TKind Kind, TCastFormShow Show)
{
    if (Show)
        Forms()[Kind] = std::move(Show);
    else
        Forms().erase(Kind);
}

const TCastFormShow *FindCastForm(TCastFormRequest::TKind Kind)
{
    const auto found = Forms().find(Kind);
    return found == Forms().end() ? nullptr : &found->second;
}
