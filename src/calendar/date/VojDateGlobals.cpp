/*
 * Creates and frees the program-wide era, festival and zone-name tables. The era and festival
 * objects are made as a pair, with GlobalEra alone tested, so repeated calls just reload the zone
 * names.
 */
#include "calendar/date/VojDateGlobals.h"

#include "calendar/date/VojDateEra.h"
#include "calendar/date/VojDateFete.h"
#include "calendar/zone/VojTimeZoneDic.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojFolders.h"

#include <QString>

#include <algorithm>
#include <memory>

TVojEra *GlobalEra = nullptr;
TVojFete *GlobalFete = nullptr;

void InitGlobalTables(int LangID)
{
    if (GlobalLang && !GlobalEra) {
        // Registered with the manager, which owns them from here on.
        GlobalEra = new TVojEra(GlobalLang);
        GlobalFete = new TVojFete(GlobalLang);
    }
    LoadZoneDictionary(LangID);
}

void LoadZoneDictionary(int LangID)
{
    if (!ZoneDictionary)
        ZoneDictionary = std::make_unique<TVojTimeZoneDic>();
    // Clamped first because it indexes LangIDNames.
    const int lang = std::clamp(LangID, 0, LangCount - 1);
    ZoneDictionary->Init(DataFolder() + QStringLiteral("TimeZone.id"),
                         LangFolder() + LangIDNames[size_t(lang)] + QStringLiteral("/TimeZone.lng"));
}

// Resetting the pointers lets InitGlobalTables build the pair again; the zone dictionary stays
// loaded.
void DoneGlobalTables()
{
    // Each leaves the manager's list as it goes.
    delete GlobalFete;
    delete GlobalEra;
    GlobalFete = nullptr;
    GlobalEra = nullptr;
}
