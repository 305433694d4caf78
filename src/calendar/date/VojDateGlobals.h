#pragma once
// The era and festival tables of the running program (owned by the language
// manager, which reloads them with the language), null before
// InitGlobalTables. Main thread only.
class TVojEra;
class TVojFete;

extern TVojEra *GlobalEra;
extern TVojFete *GlobalFete;

// The tables every part of the program reads through globals: the era and
// festival tables, made once for the language manager, and the zone names of
// the zone dictionary in language LangID (0..LangCount-1, clamped). The main
// form calls it at its first showing, the script runner and the tests at
// start-up, so that a script reads the same tables wherever it runs. Needs
// InitGlobalLang and InitTimeZoneModule before; without a language manager
// only the zone names are loaded.
void InitGlobalTables(int LangID);
// The zone dictionary's names in language LangID again (after a change of
// language).
void LoadZoneDictionary(int LangID);
// Frees the era and festival tables before the language manager goes.
void DoneGlobalTables();
