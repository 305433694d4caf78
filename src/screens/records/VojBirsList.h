#pragma once
// The chart records of one person, without widgets: the list's statement
// (the person's key and the limit bound, newest first), the texts of a row
// for each kind of record, and the record form that edits a stored record.
#include "screens/chart/VojCastForms.h"

#include "core/db/VojSQLite.h"

#include <QString>

class TSysOp;
class TSQLiteQuery;

// The module's chart-record table ("" for a module that keeps none).
QString BirsTableOf(int Module);
bool IsHouseModule(int Module);

struct TBirsListQuery
{
    QString SQL;
    TSQLParams Params;
};
// The columns the list of one person's chart records reads: every column
// but the long texts and pictures (memo, note, drawing and the like), which
// the opening of one record reads. All columns for a table not of the
// program's layout.
QString BirsListColumns(const QString &Table);
// The records of person BirKey in Table, newest first; a Limit above 0
// holds the list to that many rows.
TBirsListQuery BirsListQuery(const QString &Table, int BirKey, int Limit);

// What a row shows: the title, the picture ("gd6", "gdNum", "gdTime",
// "gdText", "gdTG"; empty for none) and two detail lines.
struct TBirsItem
{
    int Key = -1;
    QString Text;
    QString Picture;
    QString Detail1;
    QString Detail2;
};
// The row of Module from the current row of a query over its table; dates
// are shown through SysOp, a stored date 0 as NowDay (a day number).
TBirsItem MakeBirsItem(int Module, const TSQLiteQuery &Row, const TSysOp &SysOp, double NowDay);

// Texts of the row parts, for the kinds that share them.
QString PillarText(int Year, int Month, int Day, int Hour);
QString InningText(int Inning);
QString HouseAnglesText(double Angle);
QString SixLinesText(int Get6);

// The record form that edits a stored record of Module (Kind::None for the
// house modules, which open their screen instead). The plum-blossom numbers
// choose one, two or three numbers by which of them are negative.
TCastFormRequest BirsEditForm(int Module, bool UseFG, bool UserBoard, int GetType, const std::array<int, 3> &Numbers);
