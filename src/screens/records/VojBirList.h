#pragma once
// The birth-record list of the record browser without its widgets: the list
// query from search text, group, load limit or birthday window and order;
// the rows read from it; the name order by strokes; and the texts of one
// list item.
#include "core/db/VojDBBirSchema.h"
#include "core/db/VojSQLite.h"
#include "foundation/graphics/VojCanvasTypes.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class TSQLiteQuery;
class TVojDate;
class TSysOp;

struct TBirListRequest
{
    QString Search;         // trimmed by the caller; empty lists the whole group
    int Group = 1;          // the selected group; 1 lists every record
    bool UseBirTag = false; // groups named in the tag text count too
    int Limit = 200;        // TSysOp::BirRecordLoadMax: a negative value is the birthday window
    QString YearDaysSQL;    // the birthday-window condition, read when Limit < 0
    TBirOrderBy OrderBy = TBirOrderBy::Name_ASC;
};

struct TBirListQuery
{
    QString SQL;
    TSQLParams Params;
};

// "SELECT <BirListColumns> FROM Bir WHERE ... ORDER BY ... LIMIT n". The search texts are
// bound (the text itself and its other Chinese script, matched literally:
// "%" and "_" find themselves); every part of the condition is bracketed, so
// the group's OR never escapes the search.
TBirListQuery BirListQuery(const TBirListRequest &Request);
// What the list's statements select: the columns a line shows, the
// thumbnail and the person's counts; no photo, memo or other long text (a
// line's memo words come from BirMemoHead). A record's bodies are read when
// that one record is opened.
const QString &BirListColumns();
// The one record Key, to append it to a list cut by the limit.
TBirListQuery BirKeyQuery(int Key);

// One row of the list while it is built.
struct TBirData
{
    int iGroup = 0;
    QString tName, tEName;
    int iKey = 0;
    int iSex = 0;
    int iUseFG = 0;
    int iYearFG = 0;
    double rBirDate = 0; // day number of the birth as entered
    int iYearDays = 0;
    int iUseTimeZone = 0;
    QString tMemo; // without line feeds
    QImage Photos; // the stored round thumbnail; null when none or not read
    int BirsCount = 0;
};

// Reads at most MaxRows rows (all for MaxRows <= 0) of a query over
// BirListColumns, from its first row; the cursor is left on the first row.
// ReadPhotos decodes the thumbnails; CountField names the chart-record
// count column of the module (empty: none); with Memos each row's memo
// head (BirMemoHead) is read from that connection, else no memo.
std::vector<TBirData> ReadBirRows(TSQLiteQuery &Query, int MaxRows, bool ReadPhotos, const QString &CountField,
                                  TSQLiteConnection *Memos = nullptr);
// The first eleven characters of the memo of record Key without its line
// feeds (all of it when shorter), read without the rest of the memo.
QString BirMemoHead(TSQLiteConnection &Connection, int Key);

// The name orders: by the strokes of the first character (-1 for an empty
// name, 0 outside the stroke table), then that character's code, and names
// of two characters without strokes by the whole text. "Less than" forms.
bool CompareBirNameAsc(const TBirData &A, const TBirData &B);
bool CompareBirNameDesc(const TBirData &A, const TBirData &B);
// Sorts Rows for the name orders; the other orders keep the database order.
void SortBirRows(std::vector<TBirData> &Rows, TBirOrderBy OrderBy);

// The Republic-of-China year: Year - 1911, one less where that is not
// positive (there is no year 0).
int RocYear(int Year);
// The memo shown in a list line: its first 10 characters and "..." when it
// has 11 or more.
QString CutBirMemo(const QString &Memo);

// What one item shows.
struct TBirItem
{
    int Key = 0;
    int Group = 0; // the record's own group
    int Icon = 0;  // 0 female, 1 male; +2 when listed here only through the tag
    QString Name;  // also the item's text
    QString Detail1, Detail2, Detail3;
    QImage Photo; // null: the sex icon shows
};

// What the item texts depend on besides the row.
struct TBirItemContext
{
    int Group = 1;           // the group listed
    int ShowBirDateMode = 0; // 0 year, 1 year and memo, 2 date, age and memo
    bool TaiwanYear = false;
    bool BirRemind = false;
    std::function<bool(int YearDays)> IsYearDays; // the birthday window
    QString RecordTitle;                          // ModuleRecordTitle of the module
    std::function<QString(int ID)> GroupName;
    // Mode 2: a scratch date carrying the person date's options (never the
    // current person's own date), the flow date and the age rule.
    TVojDate *Scratch = nullptr;
    const TVojDate *FlowDate = nullptr;
    int AgeMode = 0;
    const TSysOp *SysOp = nullptr;
};

TBirItem MakeBirItem(const TBirData &Row, const TBirItemContext &Context);

// Colours of the item's lines in the light or dark style.
TAlphaColor BirNameColor(int Icon, bool StyleLight);
TAlphaColor BirDetailColor(int Line, bool StyleLight); // Line 1..3
