#pragma once
// What the cast chart screen needs to know of its six modules: the engine's
// stored-cast record and its date, the compute step, the record mapping that
// stores it, and the view values of the module's menu. Every function takes
// the module number; any other number gives null, false or -1.
#include "engines/divin/VojDivin.h"

#include <QString>

class TMyCastRecord;
class TVojDate;
class TVojSoft;

// Module numbers of the cast modules.
enum : int { ModCMDJ = 2, ModDivin = 5, ModGold = 11, ModSixz = 12, ModPlum = 15, ModBgDivin = 16 };

bool IsCastModule(int Module);
// The engine's stored-cast record of the module.
TMyCastRecord *ModuleCastRecord(const TVojSoft &Soft, int Module);
// The cast date of that record.
TVojDate *ModuleCastDate(const TVojSoft &Soft, int Module);
// Recomputes the module's engine on its record. Anything but Done means the
// engine refused the record's cast and kept the chart it had: the caller
// tells the user (CastRefusedText) instead of showing that chart as this cast.
TDivinCast AccModule(TVojSoft &Soft, int Module);
// What the screen says of a refused cast.
QString CastRefusedText(TDivinCast Result);
// Writes the record as a new row of person BirKey (IsNew) or over its own
// row; the row's key, or -1 when no row had it. Database errors propagate.
int StoreModuleCast(TVojSoft &Soft, int Module, int BirKey, bool IsNew);
// The value of LastMp that shows the module's user script.
int UserViewValue(int Module);
// Whether View shows the user script instead of a chart.
bool IsUserView(int Module, int View);
// The chart-record table of the module ("BirSixz"), empty for others.
QString ModuleBirsTable(int Module);
