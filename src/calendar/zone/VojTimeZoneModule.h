#pragma once
// Start-up and end of the places-and-zones module.
//
// InitTimeZoneModule creates DefaultTimeZone (the defaults of
// TVojTimeZone::Init) and an empty ZoneDictionary, and takes the web services
// of the lookups from the deployment settings (so InitConsts must have run);
// it runs after the astronomical engine's shared objects and before the
// ephemeris set-up.
// DoneTimeZoneModule frees both, in the reverse order of module start-up.
void InitTimeZoneModule();
void DoneTimeZoneModule();
