#include "shell/main/VojModuleScreens.h"

#include <map>

namespace {

std::map<TModuleScreenKind, TModuleScreenEntry> &Registry()
{
    static std::map<TModuleScreenKind, TModuleScreenEntry> registry;
    return registry;
}

} // namespace

bool RegisterModuleScreen(TModuleScreenKind Kind, TModuleScreenCreate Create, TModuleScreenShow Show)
{
    if (!Create || !Show)
        return false;
    Registry()[Kind] = TModuleScreenEntry{std::move(Create), std::move(Show)};
    return true;
}

const TModuleScreenEntry *FindModuleScreen(TModuleScreenKind Kind)
{
    const auto found = Registry().find(Kind);
    return found == Registry().end() ? nullptr : &found->second;
}

void ClearModuleScreens()
{
    Registry().clear();
}

namespace {

TModuleScriptStart &ScriptStart()
{
    static TModuleScriptStart start;
    return start;
}

} // namespace

void RegisterModuleScriptStart(TModuleScriptStart Start)
{
    ScriptStart() = std::move(Start);
}

const TModuleScriptStart &ModuleScriptStart()
{
    return ScriptStart();
}
