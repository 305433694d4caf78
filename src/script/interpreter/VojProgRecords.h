#pragma once
// The record walks of a program ("檔案": queries over the birth records or
// one kind of chart record, stepping through their rows) and the list of
// loaded persons ("多人").
#include <QString>

#include <array>
#include <functional>
#include <memory>

class TSQLiteConnection;
class TSQLiteQuery;
class TVojProg;
class TVojSoft;

// One record kind: its current record put aside, its query rows.
class TProgRecordSlot
{
public:
    virtual ~TProgRecordSlot();
    // "開始動作": the current record is put aside.
    virtual void Keep(TVojSoft &Soft) = 0;
    // "結束動作": the record put aside is current again; nothing changes
    // when none was put aside.
    virtual void Restore(TVojSoft &Soft) = 0;
    // The query's current row becomes the current record.
    virtual void Load(TVojSoft &Soft, const TSQLiteQuery &Row) = 0;
    // The query's rows, read one at a time as the walk steps; its text, and
    // how many rows it gives (-1 until counted).
    std::unique_ptr<TSQLiteQuery> Rows;
    QString SQL;
    int Total = -1;
};

struct TProgRecordState
{
    TProgRecordState();
    ~TProgRecordState();
    std::array<std::unique_ptr<TProgRecordSlot>, 9> Slots;
    int MyDataItemIndex = -1;
    QString BirSQL;
};

TProgRecordState &ProgRecordState(TVojProg &Prog);

// How many rows the current query of record kind Kind gives (at most
// ProgLimits::MaxQueryRows); 0 without a query.
int RecordQueryTotal(TVojProg &Prog, int Kind);

// Ends the run after a query failed on one of its bounds, with the
// message of the reason: the user's stop, the bound on the engine's steps
// or a value past the text limit. False (nothing raised) for any other
// failure, Why being the query's error.
bool RaiseQueryFault(TVojProg &Prog, const QString &Why);

// Runs SQL on the record connection only when it is one read-only SELECT
// over the record tables: one statement and nothing after it, read-only,
// reading no other table, attaching nothing and setting no pragma; the
// connection refuses writes while it runs. Null (with Why filled) for a
// text it refuses or a query that fails.
//
// The rows are read one at a time as the walk steps, at most
// ProgLimits::MaxQueryRows of them; the query is interrupted when it takes
// more than ProgLimits::MaxQuerySteps steps of the database engine or when
// Stop answers true (asked every ProgLimits::QueryProgressEvery steps),
// and refused at a value or row of more than ProgLimits::MaxTextLength
// bytes.
std::unique_ptr<TSQLiteQuery> RunRecordQuery(TSQLiteConnection &Connection, const QString &SQL, QString &Why,
                                             std::function<bool()> Stop = {});
