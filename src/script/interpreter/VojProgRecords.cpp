#include "script/interpreter/VojProgRecords.h"

#include "core/db/VojDBBirSchema.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojSQLite.h"
#include "core/soft/VojSoft.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgLimits.h"

#include <QSet>
#include <sqlite3.h>

#include <functional>

namespace {

template <typename TRecord>
class TRecordSlotOf final : public TProgRecordSlot
{
public:
    using TCurrent = std::function<TRecord &(TVojSoft &)>;
    using TLoader = void (TVojSoft::*)(const TSQLiteQuery &, TRecord &, bool);
    TRecordSlotOf(TCurrent Current, TLoader Loader, bool Natal)
        : FCurrent(std::move(Current)), FLoader(Loader), FNatal(Natal)
    {
    }
    void Keep(TVojSoft &Soft) override
    {
        FKept = std::make_unique<TRecord>();
        FKept->Assign(FCurrent(Soft));
    }
    void Restore(TVojSoft &Soft) override
    {
        if (!FKept)
            return;
        FCurrent(Soft).Assign(*FKept);
        FKept.reset();
        // The natal chart follows its person again.
        if (FNatal)
            Soft.AccFate();
    }
    void Load(TVojSoft &Soft, const TSQLiteQuery &Row) override { (Soft.*FLoader)(Row, FCurrent(Soft), true); }

private:
    TCurrent FCurrent;
    TLoader FLoader;
    bool FNatal;
    std::unique_ptr<TRecord> FKept;
};

template <typename TRecord>
std::unique_ptr<TProgRecordSlot> Slot(typename TRecordSlotOf<TRecord>::TCurrent Current,
                                      typename TRecordSlotOf<TRecord>::TLoader Loader, bool Natal = false)
{
    return std::make_unique<TRecordSlotOf<TRecord>>(std::move(Current), Loader, Natal);
}

// What a script's query may do: select, call functions and read the
// record tables of the main database; nothing else.
int RecordQueryAuthorizer(void *, int Action, const char *Table, const char *, const char *Database, const char *)
{
    static const QSet<QString> tables = [] {
        QSet<QString> names;
        for (const TVojBirTable &t : BirTables())
            names.insert(t.Name.toLower());
        return names;
    }();
    switch (Action) {
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE: return SQLITE_OK;
    case SQLITE_READ: {
        if (!Table)
            return SQLITE_DENY;
        const QString table = QString::fromUtf8(Table).toLower();
        if (Database)
            return qstrcmp(Database, "main") == 0 && tables.contains(table) ? SQLITE_OK : SQLITE_DENY;
        // Without a database the engine names a table it reads no column
        // of ("SELECT iKey", counts) or a common table expression; the
        // database's own tables are never such names.
        return table.startsWith(QLatin1String("sqlite_")) ? SQLITE_DENY : SQLITE_OK;
    }
    default: return SQLITE_DENY;
    }
}

bool OnlyBlanks(const char *Text)
{
    for (; Text && *Text; ++Text)
        if (!QChar::isSpace(uchar(*Text)))
            return false;
    return true;
}

// Whether SQL prepares, under the authorizer, to one read-only statement.
bool IsSafeRecordQuery(sqlite3 *Db, const QByteArray &SQL)
{
    sqlite3_stmt *statement = nullptr;
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(Db, SQL.constData(), int(SQL.size()), &statement, &tail);
    const bool safe = rc == SQLITE_OK && statement && OnlyBlanks(tail) && sqlite3_stmt_readonly(statement) != 0;
    sqlite3_finalize(statement);
    return safe;
}

} // namespace

TProgRecordSlot::~TProgRecordSlot() = default;

TProgRecordState::TProgRecordState()
{
    Slots[0] = Slot<TMyData>([](TVojSoft &s) -> TMyData & { return s.MyData(); }, &TVojSoft::DBToMyData, true);
    Slots[1] = Slot<TMyDivin>([](TVojSoft &s) -> TMyDivin & { return s.VojDivin->MyDivin(); }, &TVojSoft::DBToMyDivin);
    Slots[2] = Slot<TMyPlum>([](TVojSoft &s) -> TMyPlum & { return s.VojPlum->MyPlum(); }, &TVojSoft::DBToMyPlum);
    Slots[3] = Slot<TMyBgDivin>([](TVojSoft &s) -> TMyBgDivin & { return s.VojBgDivin->MyBgDivin(); },
                                &TVojSoft::DBToMyBgDivin);
    Slots[4] = Slot<TMyGvDivin>([](TVojSoft &s) -> TMyGvDivin & { return s.VojGvDivin->MyGvDivin(); },
                                &TVojSoft::DBToMyGvDivin);
    Slots[5] = Slot<TMyCMDJ>([](TVojSoft &s) -> TMyCMDJ & { return s.VojCMDJ->MyCMDJ(); }, &TVojSoft::DBToMyCMDJ);
    Slots[6] = Slot<TMyGold>([](TVojSoft &s) -> TMyGold & { return s.VojGold->MyGold(); }, &TVojSoft::DBToMyGold);
    Slots[7] = Slot<TMySixz>([](TVojSoft &s) -> TMySixz & { return s.VojSixz->MySixz(); }, &TVojSoft::DBToMySixz);
    Slots[8] = Slot<TMyHouse>([](TVojSoft &s) -> TMyHouse & { return s.VojHouse->MyHouse(); }, &TVojSoft::DBToMyHouse);
}

TProgRecordState::~TProgRecordState() = default;

namespace {

void ReopenConnection(TSQLiteConnection &Connection)
{
    Connection.Close();
    try {
        Connection.Open();
    } catch (const EVojDBError &) {
        // Closed: its next use opens it again.
    }
}

} // namespace

TProgRecordState &ProgRecordState(TVojProg &Prog)
{
    if (!Prog.RecordState_)
        Prog.RecordState_ = std::make_shared<TProgRecordState>();
    return *Prog.RecordState_;
}

std::unique_ptr<TSQLiteQuery> RunRecordQuery(TSQLiteConnection &Connection, const QString &SQL, QString &Why,
                                             std::function<bool()> Stop)
{
    sqlite3 *db = Connection.Handle();
    if (!db) {
        Why = QStringLiteral("closed");
        return nullptr;
    }
    // Writes are refused by the connection itself while the script's query
    // runs (a connection that cannot refuse them runs no query); the
    // authorizer keeps it to the record tables.
    if (sqlite3_exec(db, "PRAGMA query_only = ON", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Why = QString::fromUtf8(sqlite3_errmsg(db));
        return nullptr;
    }
    sqlite3_set_authorizer(db, RecordQueryAuthorizer, nullptr);
    std::unique_ptr<TSQLiteQuery> rows;
    if (IsSafeRecordQuery(db, SQL.toUtf8())) {
        rows = std::make_unique<TSQLiteQuery>();
        TSQLiteStreamLimits limits;
        limits.MaxRows = ProgLimits::MaxQueryRows;
        limits.ProgressEvery = ProgLimits::QueryProgressEvery;
        limits.MaxValueBytes = int(ProgLimits::MaxTextLength);
        limits.Abort = [Stop = std::move(Stop), calls = qint64(0)]() mutable {
            return ++calls > ProgLimits::MaxQuerySteps / ProgLimits::QueryProgressEvery || (Stop && Stop());
        };
        try {
            rows->OpenStream(Connection, SQL, std::move(limits));
        } catch (const std::exception &e) {
            Why = QString::fromUtf8(e.what());
            rows.reset();
        }
    } else {
        Why = QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_set_authorizer(db, nullptr, nullptr);
    if (sqlite3_exec(db, "PRAGMA query_only = OFF", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Left read-only, the connection would refuse the program's own
        // writes from now on: a new one carries none of the query's
        // settings. The rows go with the connection they were read from.
        Why = QString::fromUtf8(sqlite3_errmsg(db));
        rows.reset();
        ReopenConnection(Connection);
    }
    return rows;
}

bool RaiseQueryFault(TVojProg &Prog, const QString &Why)
{
    // The streamed query's own words for its bounds, not a text of the
    // query that might hold them.
    if (Why.startsWith(QLatin1String("Database error: too big [")))
        Prog.RaiseLimit(ProgLimits::TextTooLongMessage());
    else if (Why.startsWith(QLatin1String("Database error: interrupted [")))
        Prog.RaiseLimit(Prog.StopRequested() ? ProgLimits::StoppedMessage() : ProgLimits::QueryStoppedMessage());
    else
        return false;
    return true;
}

int RecordQueryTotal(TVojProg &Prog, int Kind)
{
    TProgRecordSlot &slot = *ProgRecordState(Prog).Slots[size_t(Kind)];
    if (!slot.Rows || !slot.Rows->Active())
        return 0;
    if (slot.Total >= 0)
        return slot.Total;
    TSQLiteConnection *db = Prog.VojSoft_ && Prog.VojSoft_->VojDB ? Prog.VojSoft_->VojDB->VojBirDB() : nullptr;
    if (!db)
        return 0;
    // The walk reads its rows one at a time; the total is a query of its own.
    QString inner = slot.SQL.trimmed();
    while (inner.endsWith(u';'))
        inner.chop(1);
    QString why;
    const auto count = RunRecordQuery(*db,
                                      QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM (%1) LIMIT %2)")
                                          .arg(inner, QString::number(ProgLimits::MaxQueryRows)),
                                      why, [&Prog] { return Prog.PollStopRequest(true); });
    // A count cut short is no count: the run ends with the reason.
    if (!count)
        RaiseQueryFault(Prog, why);
    slot.Total = count && !count->IsEmpty() ? int(count->AsInteger(0)) : 0;
    return slot.Total;
}
