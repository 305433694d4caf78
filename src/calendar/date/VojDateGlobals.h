#pragma once
// The era and festival tables of the running program: created by the main
// form at its first showing for the language manager (which owns them),
// null before that. Main thread only.
class TVojEra;
class TVojFete;

extern TVojEra *GlobalEra;
extern TVojFete *GlobalFete;
