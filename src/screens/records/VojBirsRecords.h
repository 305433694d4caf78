#pragma once
// The engine record of each module with chart records: read from a row of
// the module's table, written back, and the record form that edits it.
#include "screens/chart/VojCastForms.h"

class TSQLiteQuery;
class TVojSoft;

// Fills the module's engine record from the current row (with its chart
// computed); false for a module without chart records.
bool LoadBirsRecord(TVojSoft &Soft, int Module, const TSQLiteQuery &Row);
// Stores the module's engine record for person BirKey: the row's key, -1
// for a module without a writer. Statement errors raise EVojDBError.
int SaveBirsRecord(TVojSoft &Soft, int Module, int BirKey, bool IsNew);
// The form that edits the engine record as it stands (Kind None for the
// house modules).
TCastFormRequest BirsRecordEditForm(const TVojSoft &Soft, int Module);
