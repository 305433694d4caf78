/*
 * Keeps one show function for each registered form kind in a map built on first use, so
 * registering works at any point of start-up.
 */
#include "screens/records/VojCastForms.h"

#include <map>

namespace {

std::map<TCastFormRequest::TKind, TCastFormShow> &Forms()
{
    static std::map<TCastFormRequest::TKind, TCastFormShow> forms;
    return forms;
}

} // namespace

void RegisterCastForm(TCastFormRequest::TKind Kind, TCastFormShow Show)
{
    if (Show)
        Forms()[Kind] = std::move(Show);
    else
        Forms().erase(Kind);
}

// The pointer holds until that kind is erased; registering the kind again replaces the function
// behind it.
const TCastFormShow *FindCastForm(TCastFormRequest::TKind Kind)
{
    const auto found = Forms().find(Kind);
    return found == Forms().end() ? nullptr : &found->second;
}
