/*
 * Runs SQL through SQLite with values bound by name, and hands rows back either as a complete set
 * or one at a time. Exec and TSQLiteQuery::Open take a statement from Prepare, which opens the
 * connection on demand and keeps single statements in FCache; they bind, step and give it back
 * through Release, on errors too. OpenStream instead owns a statement of its own, which StepStream
 * advances with each Next. Both ways fill FRows, from which the typed accessors read the current
 * row through Cell.
 */
#include "core/db/VojSQLite.h"

#include "core/db/VojSQLiteCommand.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// How many prepared statements a connection keeps for reuse.
constexpr int StatementCacheLimit = 64;
// How long a statement waits for a lock another connection holds.
constexpr int BusyTimeoutMs = 10000;

// Line breaks and runs of blanks become one space each, so that the statement takes one line of a
// message. One of 500 characters is cut to its first 200 and "...".
QString ShortSQL(const QString &SQL)
{
    const QString s = SQL.simplified();
    return s.size() <= 200 ? s : s.left(200) + QStringLiteral("...");
}

// Reads the connection's last error, which a later SQLite call may replace, so it must run
// straight after the call that failed and before Release.
[[noreturn]] void Fail(const TSQLiteConnection &Connection, const QString &SQL)
{
    throw EVojDBError(QStringLiteral("Database error: %1 [%2]").arg(Connection.ErrorText(), ShortSQL(SQL)));
}

// A comment counts as text here. After "SELECT 1; -- note" the rest is therefore not blank: Exec
// prepares it and gets no statement, while TSQLiteQuery::Open refuses the whole text.
bool IsBlankSQL(const QString &SQL)
{
    for (const QChar c : SQL)
        if (!c.isSpace() && c != u';')
            return false;
    return true;
}

// A parameter's name without its leading ":", "@" or "$".
QStringView BareName(QStringView Name)
{
    if (!Name.isEmpty() && (Name[0] == u':' || Name[0] == u'@' || Name[0] == u'$'))
        return Name.mid(1);
    return Name;
}

// ":iKey", "iKey" and "@IKEY" all name the same parameter; neither prefix nor case counts.
bool SameName(QStringView A, QStringView B)
{
    const QStringView a = BareName(A), b = BareName(B);
    return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
}

// Statement's parameter Index takes Value. Blobs are bound in place: the
// values outlive the run, and the bindings are cleared when the statement
// is released.
int BindValue(TSQLiteConnection::TStatement &Statement, int Index, const QVariant &Value)
{
    sqlite3_stmt *handle = Statement.Handle;
    switch (Value.typeId()) {
    case QMetaType::UnknownType: return sqlite3_bind_null(handle, Index);
    // The common kinds are read in place; QVariant's general conversion
    // costs more than binding them.
    case QMetaType::Int: return sqlite3_bind_int64(handle, Index, *static_cast<const int *>(Value.constData()));
    case QMetaType::LongLong:
        return sqlite3_bind_int64(handle, Index, *static_cast<const qlonglong *>(Value.constData()));
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::ULongLong: return sqlite3_bind_int64(handle, Index, Value.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(handle, Index, *static_cast<const double *>(Value.constData()));
    case QMetaType::Float: return sqlite3_bind_double(handle, Index, Value.toDouble());
    case QMetaType::QByteArray: {
        const auto *bytes = static_cast<const QByteArray *>(Value.constData());
        // A length of zero has its own call so that the column receives an empty blob whatever the
        // pointer is; SQLite binds NULL for a null blob pointer.
        if (bytes->isEmpty())
            return sqlite3_bind_zeroblob(handle, Index, 0);
        return sqlite3_bind_blob64(handle, Index, bytes->constData(), sqlite3_uint64(bytes->size()), SQLITE_STATIC);
    }
    case QMetaType::QString:
        return BindStatementText(Statement, Index, *static_cast<const QString *>(Value.constData()));
    // Other kinds, such as a QDate, are stored as the text QVariant makes of them.
    default: return BindStatementText(Statement, Index, Value.toString());
    }
}

// Binds every parameter the statement names from Params, marking the ones
// used. Parameters are usually given in statement order, so that position is
// tried first.
void BindParams(TSQLiteConnection &Connection, TSQLiteConnection::TStatement &Statement, const TSQLParams &Params,
                QList<bool> &Used, const QString &SQL)
{
    const QStringList &names = Statement.ParamNames;
    // ParamNames counts from 0 and SQLite's parameters from 1, hence i + 1 in the binding below.
    // With names (a, b) and Params given as (b, a), position 0 does not match a, and the search
    // finds it at 1.
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A plain "?" has no name, so no value could be matched to it.
        if (names[i].isEmpty())
            throw EVojDBError(QStringLiteral("Database error: parameters must be named [%1]").arg(ShortSQL(SQL)));
        qsizetype found = -1;
        if (i < Params.size() && SameName(Params[i].Name, names[i]))
            found = i;
        for (qsizetype p = 0; found < 0 && p < Params.size(); ++p)
            if (SameName(Params[p].Name, names[i]))
                found = p;
        if (found < 0)
            throw EVojDBError(
                QStringLiteral("Database error: no value for parameter :%1 [%2]").arg(names[i], ShortSQL(SQL)));
        if (BindValue(Statement, int(i + 1), Params[found].Value) != SQLITE_OK)
            Fail(Connection, SQL);
        // Marks are set here and not cleared, so Exec can pass one list through several
        // statements, and one value may serve more than one of them.
        Used[found] = true;
    }
}

// The counterpart of the check in BindParams: there a parameter lacks a value, here a value lacks
// a parameter, as happens with a misspelt name in Params.
void CheckAllUsed(const TSQLParams &Params, const QList<bool> &Used, const QString &SQL)
{
    for (qsizetype p = 0; p < Params.size(); ++p)
        if (!Used[p])
            throw EVojDBError(QStringLiteral("Database error: the statement has no parameter %1 [%2]")
                                  .arg(Params[p].Name, ShortSQL(SQL)));
}

} // namespace

// ---------------------------------------------------------------- connection

TSQLiteConnection::~TSQLiteConnection()
{
    Close();
}

void TSQLiteConnection::Open()
{
    if (FDb)
        return;
    if (FSettings.Database.isEmpty())
        throw EVojDBError(QStringLiteral("Database error: no database file is set for the connection"));
    // A connection is used by one thread at a time, so SQLite's own locking
    // of every call is not needed.
    const int flags = FSettings.Untrusted ? SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX
                                          : SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                                                (FSettings.FailIfMissing ? 0 : SQLITE_OPEN_CREATE);
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(FSettings.Database.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite normally gives a handle even when opening fails, and the message belongs to it,
        // so the text is copied before the handle is closed. Without a handle only the general
        // text for the code is left.
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw EVojDBError(QStringLiteral("Cannot open the database \"%1\": %2").arg(FSettings.Database, message));
    }
    // Must be set before ApplySettings: the queries in there go through Prepare, which calls Open
    // again, and only a set FDb makes that inner call return at once.
    FDb = db;
    sqlite3_extended_result_codes(FDb, 1);
    sqlite3_busy_timeout(FDb, BusyTimeoutMs);
    try {
        ApplySettings();
    } catch (const EVojDBError &e) {
        // A connection whose settings failed must not stay open, or the next Open would return at
        // once and leave them unapplied. The message outlives Close because the exception holds
        // its own copy.
        Close();
        throw EVojDBError(QStringLiteral("Cannot open the database \"%1\": %2").arg(FSettings.Database, e.Message()));
    }
}

void TSQLiteConnection::ApplySettings()
{
    if (FSettings.Untrusted) {
        ApplyUntrustedSettings();
        return;
    }
    // With EXCLUSIVE the connection keeps the file locks it has taken instead of dropping them
    // after each transaction, so another connection can wait for BusyTimeoutMs and then fail.
    const QString locking = FSettings.LockingMode == TSQLiteLockingMode::Exclusive ? QStringLiteral("EXCLUSIVE")
                                                                                   : QStringLiteral("NORMAL");
    const QString settings = QStringLiteral("PRAGMA cache_size = 10000; PRAGMA locking_mode = %1; "
                                            "PRAGMA foreign_keys = ON;")
                                 .arg(locking);
    // SQLite keeps foreign_keys and cache_size per connection and not in the file, so they have to
    // be set at each opening.
    if (sqlite3_exec(FDb, settings.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw EVojDBError(ErrorText());
    // Reading the schema refuses a file that is not a database. The journal
    // mode is only set when it differs, so that opening writes nothing.
    TSQLiteQuery mode;
    // This query has read its row and released its statement before the mode is changed, so it
    // holds no read open meanwhile. A file in "wal" mode is switched, one in "delete" mode is left
    // alone.
    mode.Open(*this, QStringLiteral("PRAGMA journal_mode"));
    if (mode.Value(0).toString().compare(QStringLiteral("delete"), Qt::CaseInsensitive) != 0)
        Exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    TSQLiteQuery probe;
    probe.Open(*this, QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

void TSQLiteConnection::ApplyUntrustedSettings()
{
    const std::pair<int, int> configs[] = {{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                           {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                           {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                           {SQLITE_DBCONFIG_ENABLE_VIEW, 0}};
    // An SQLite library that does not know one of these options returns an error, and the opening
    // fails instead of going on without it. All of them are set before the probe below reads the
    // schema.
    for (const auto &[option, value] : configs)
        if (sqlite3_db_config(FDb, option, value, nullptr) != SQLITE_OK)
            throw EVojDBError(ErrorText());
    if (sqlite3_exec(FDb, "PRAGMA trusted_schema = OFF; PRAGMA query_only = ON; PRAGMA foreign_keys = ON;", nullptr,
                     nullptr, nullptr) != SQLITE_OK)
        throw EVojDBError(ErrorText());
    // SQLite reads a file lazily. Without this read, a file that is not a database could pass Open
    // and fail only at a later query.
    TSQLiteQuery probe;
    probe.Open(*this, QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

// Frees the statement objects too, so pointers that Prepare gave out for cached statements are
// dead afterwards. Exec and TSQLiteQuery::Open give theirs back before another is prepared.
void TSQLiteConnection::FinalizeCache()
{
    for (TStatement *s : std::as_const(FCache)) {
        sqlite3_finalize(s->Handle);
        delete s;
    }
    FCache.clear();
}

void TSQLiteConnection::Close()
{
    if (!FDb)
        return;
    FinalizeCache();
    // A streamed query may still own a statement of this connection. The v2 call then puts off the
    // real closing until that statement is finalised, where sqlite3_close would refuse with
    // "busy".
    sqlite3_close_v2(FDb);
    FDb = nullptr;
}

QString TSQLiteConnection::ErrorText() const
{
    if (!FDb)
        return QStringLiteral("the connection is closed");
    return QString::fromUtf8(sqlite3_errmsg(FDb));
}

// A cached text gives the same statement object each time, so a caller must release it before that
// text is prepared again. The lookup is by exact text: one blank more makes another entry.
TSQLiteConnection::TStatement *TSQLiteConnection::Prepare(const QString &SQL, QString *Tail)
{
    Open();
    // Only texts with nothing but blanks and semicolons after their statement are kept, so a hit
    // has no rest to report. Release has already reset it and cleared its bindings.
    if (TStatement *cached = FCache.value(SQL)) {
        if (Tail)
            Tail->clear();
        return cached;
    }
    const QByteArray text = SQL.toUtf8();
    const char *tail = nullptr;
    sqlite3_stmt *handle = nullptr;
    if (sqlite3_prepare_v2(FDb, text.constData(), int(text.size()), &handle, &tail) != SQLITE_OK)
        Fail(*this, SQL);
    // tail points into the UTF-8 bytes, so the rest is cut from those and not from SQL, where
    // positions differ: "é" is two bytes but one QChar.
    const QString rest = tail ? QString::fromUtf8(tail, text.constData() + text.size() - tail) : QString();
    if (Tail)
        *Tail = rest;
    // Tail is filled before this return, so Exec can go on with whatever follows.
    if (!handle)
        return nullptr;
    auto *statement = new TStatement;
    statement->Handle = handle;
    const int count = sqlite3_bind_parameter_count(handle);
    // A name used twice in one statement has one index, so it appears once here and is bound once.
    // Nameless parameters keep an empty entry, so that positions still match SQLite's indexes.
    for (int i = 1; i <= count; ++i) {
        const char *name = sqlite3_bind_parameter_name(handle, i);
        statement->ParamNames << (name ? BareName(QString::fromUtf8(name)).toString() : QString());
    }
    statement->Texts.resize(size_t(count));
    if (IsBlankSQL(rest)) {
        // The 65th text finds 64 kept, drops them all and starts the cache anew with itself.
        if (FCache.size() >= StatementCacheLimit)
            FinalizeCache();
        statement->Cached = true;
        FCache.insert(SQL, statement);
    }
    return statement;
}

void TSQLiteConnection::Release(TStatement *Statement)
{
    if (!Statement)
        return;
    // The result is ignored because a reset only repeats the error of the last step, which the
    // caller has already raised.
    sqlite3_reset(Statement->Handle);
    // Blobs are bound without a copy, so a cached statement must not keep pointers to values that
    // its caller may destroy next.
    sqlite3_clear_bindings(Statement->Handle);
    if (Statement->Cached)
        return;
    sqlite3_finalize(Statement->Handle);
    delete Statement;
}

void TSQLiteConnection::Exec(const QString &SQL, const TSQLParams &Params)
{
    // One list for all the statements. With values a, b and c for an INSERT naming :a and an
    // UPDATE naming :b, the INSERT runs first, and c is reported before the UPDATE. Use a
    // TSQLiteTransaction around a text that must take effect whole or not at all.
    QList<bool> used(Params.size(), false);
    QString rest = SQL;
    while (!IsBlankSQL(rest)) {
        QString tail;
        TStatement *statement = Prepare(rest, &tail);
        if (statement) {
            try {
                BindParams(*this, *statement, Params, used, rest);
                // Before the last statement runs, every value must have found
                // its parameter; a single statement then runs not at all.
                if (IsBlankSQL(tail))
                    CheckAllUsed(Params, used, SQL);
                int rc;
                while ((rc = sqlite3_step(statement->Handle)) == SQLITE_ROW) {
                }
                if (rc != SQLITE_DONE)
                    Fail(*this, rest);
            } catch (...) {
                // Fail has put SQLite's message into the exception by now, so resetting the
                // statement cannot lose it.
                Release(statement);
                throw;
            }
            Release(statement);
        }
        rest = tail;
    }
    // Catches what the check in the loop passes over: in "DELETE FROM t; -- done" the rest after
    // the DELETE is not blank, and the comment then yields no statement.
    CheckAllUsed(Params, used, SQL);
}

qint64 TSQLiteConnection::LastInsertId() const
{
    return FDb ? sqlite3_last_insert_rowid(FDb) : 0;
}

bool TSQLiteConnection::InTransaction() const
{
    // SQLite leaves autocommit at BEGIN and returns to it on COMMIT or ROLLBACK, also when it
    // rolls back by itself after an error. A flag kept here would miss that last case.
    return FDb && sqlite3_get_autocommit(FDb) == 0;
}

QStringList TSQLiteConnection::TableNames()
{
    TSQLiteQuery query;
    // SQLite's own tables, such as sqlite_sequence, are listed as well.
    query.Open(*this, QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY name"));
    QStringList names;
    for (query.First(); !query.Eof(); query.Next())
        names << query.Value(0).toString();
    return names;
}

QStringList TSQLiteConnection::PrimaryKeyFields(const QString &Table)
{
    TSQLiteQuery query;
    query.Open(*this, QStringLiteral("SELECT name FROM pragma_table_info(:table) WHERE pk > 0 ORDER BY pk"),
               {{QStringLiteral("table"), Table}});
    QStringList names;
    for (query.First(); !query.Eof(); query.Next())
        names << query.Value(0).toString();
    return names;
}

QByteArray TSQLiteConnection::ReadHead(const QString &Table, const QString &Column, qint64 RowId, int Bytes,
                                       bool &Whole)
{
    Whole = true;
    if (!Connected())
        Open();
    sqlite3_blob *blob = nullptr;
    if (sqlite3_blob_open(FDb, "main", Table.toUtf8().constData(), Column.toUtf8().constData(), RowId, 0, &blob) !=
        SQLITE_OK) {
        sqlite3_blob_close(blob);
        return {};
    }
    const int total = sqlite3_blob_bytes(blob);
    // With 30 bytes stored, asking for 100 reads 30 and Whole stays true; asking for 10 reads 10
    // and Whole becomes false. A negative count is taken as 0. A text may be cut inside a
    // multi-byte character.
    QByteArray head(std::min(std::max(Bytes, 0), total), Qt::Uninitialized);
    const bool read = sqlite3_blob_read(blob, head.data(), int(head.size()), 0) == SQLITE_OK;
    sqlite3_blob_close(blob);
    if (!read)
        return {};
    Whole = head.size() == total;
    return head;
}

// --------------------------------------------------------------------- query

TSQLiteQuery::~TSQLiteQuery()
{
    EndStream();
}

// FSQL is left as it was, so SQL() still gives the last text after a failed Open.
void TSQLiteQuery::Close()
{
    EndStream();
    FTruncated = false;
    FStreamRows = 0;
    FActive = false;
    FFields.clear();
    FFieldIndex.clear();
    FFieldIndexLower.clear();
    // A reused query keeps its blocks' room for the next rows.
    FRows.Reset(0);
    FRowCount = 0;
    FRecNo = 0;
}

void TSQLiteQuery::Open(TSQLiteConnection &Connection, const QString &SQL, const TSQLParams &Params)
{
    Close();
    FSQL = SQL;
    QString tail;
    TSQLiteConnection::TStatement *statement = Connection.Prepare(SQL, &tail);
    if (!statement || !IsBlankSQL(tail)) {
        // Release accepts nullptr, so this one path serves both a text without a statement and a
        // text with several.
        Connection.Release(statement);
        throw EVojDBError(QStringLiteral("Database error: a query must be one statement [%1]").arg(ShortSQL(SQL)));
    }
    try {
        QList<bool> used(Params.size(), false);
        BindParams(Connection, *statement, Params, used, SQL);
        CheckAllUsed(Params, used, SQL);
        // All rows are taken before the statement is released, so moving the cursor later works on
        // FRows alone and needs no SQLite call.
        ReadRows(Connection, statement->Handle);
    } catch (...) {
        Connection.Release(statement);
        Close();
        throw;
    }
    Connection.Release(statement);
    FActive = true;
}

void TSQLiteQuery::ReadFields(sqlite3_stmt *Statement)
{
    const int columns = sqlite3_column_count(Statement);
    FFields.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        const char *decl = sqlite3_column_decltype(Statement, c);
        FFields.append({QString::fromUtf8(sqlite3_column_name(Statement, c)), QString::fromUtf8(decl ? decl : "")});
        // Of columns with the same name the last one wins: for "SELECT a.id, b.id" a lookup of
        // "id" gives 1, and the first is reachable only by its index.
        FFieldIndex.insert(FFields.back().FieldName, c);
        FFieldIndexLower.insert(FFields.back().FieldName.toLower(), c);
    }
}

void TSQLiteQuery::OpenStream(TSQLiteConnection &Connection, const QString &SQL, TSQLiteStreamLimits Limits)
{
    Close();
    FSQL = SQL;
    if (!Connection.Handle())
        throw EVojDBError(QStringLiteral("Database error: the database is closed [%1]").arg(ShortSQL(SQL)));
    const QByteArray text = SQL.toUtf8();
    const char *tail = nullptr;
    // The statement is prepared outside the cache because it stays in mid-run between calls of
    // Next, while a cached one could be handed out again or finalised when the cache fills up.
    if (sqlite3_prepare_v2(Connection.Handle(), text.constData(), int(text.size()), &FStream, &tail) != SQLITE_OK)
        Fail(Connection, SQL);
    if (!FStream || !IsBlankSQL(QString::fromUtf8(tail))) {
        EndStream();
        throw EVojDBError(QStringLiteral("Database error: a query must be one statement [%1]").arg(ShortSQL(SQL)));
    }
    FLimits = std::move(Limits);
    // Comes before the first step because StepStream sizes the row store by FieldCount.
    ReadFields(FStream);
    try {
        // An empty result is no error: the stream ends in this step, and the query becomes active
        // with Eof true.
        StepStream();
    } catch (...) {
        Close();
        throw;
    }
    FActive = true;
}

qint64 TSQLiteQuery::RowBytes(sqlite3_stmt *Statement)
{
    // The sizes alone: a blob of zeros is not made by asking its size.
    qint64 bytes = 0;
    for (int c = 0; c < sqlite3_column_count(Statement); ++c) {
        sqlite3_value *value = sqlite3_column_value(Statement, c);
        const int type = sqlite3_value_type(value);
        // The test of the type also matters for numbers: asking SQLite for the byte count of an
        // integer or a real would convert it to text.
        if (type == SQLITE_TEXT || type == SQLITE_BLOB)
            bytes += sqlite3_value_bytes(value);
    }
    return bytes;
}

int TSQLiteQuery::StreamProgress(void *Query)
{
    auto *q = static_cast<TSQLiteQuery *>(Query);
    // Runs inside sqlite3_step, so Abort must not use this connection. FAborted lets StepStream
    // tell this stop from other errors, and the 1 returned makes the step fail.
    q->FAborted = q->FLimits.Abort && q->FLimits.Abort();
    return q->FAborted ? 1 : 0;
}

void TSQLiteQuery::StepStream()
{
    // The old row goes before anything can fail or end the stream, so a query that gets no new row
    // stands at Eof, position 0 of 0 rows.
    FRows.Reset(FieldCount());
    FRecNo = 0;
    FRowCount = 0;
    if (!FStream)
        return;
    if (FLimits.MaxRows > 0 && FStreamRows >= FLimits.MaxRows) {
        FTruncated = true;
        EndStream();
        return;
    }
    sqlite3 *db = sqlite3_db_handle(FStream);
    // A connection has a single progress handler, and this one holds a pointer to the query. It is
    // therefore removed after the step, or it would run for other statements and even after the
    // query is gone. With ProgressEvery below 1 SQLite installs none, and Abort is not asked.
    if (FLimits.Abort)
        sqlite3_progress_handler(db, FLimits.ProgressEvery, StreamProgress, this);
    // The connection is shared: its own bound comes back after the step.
    const int length = FLimits.MaxValueBytes > 0 ? sqlite3_limit(db, SQLITE_LIMIT_LENGTH, FLimits.MaxValueBytes) : 0;
    int rc = sqlite3_step(FStream);
    // Put back before rc is examined, so that no error path leaves the connection with the smaller
    // bound.
    if (FLimits.MaxValueBytes > 0)
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, length);
    if (FLimits.Abort)
        sqlite3_progress_handler(db, 0, nullptr, nullptr);
    // The engine's limit holds for each value by itself; this one holds for their sum. With a
    // bound of 1000, two texts of 600 bytes pass the first and fail here at 1200, before AddRow
    // copies them.
    if (rc == SQLITE_ROW && FLimits.MaxValueBytes > 0 && RowBytes(FStream) > FLimits.MaxValueBytes)
        rc = SQLITE_TOOBIG;
    if (rc == SQLITE_ROW) {
        if (!FRows.AddRow(FStream))
            throw EVojDBError(
                QStringLiteral("Database error: a row of the result could not be kept [%1]").arg(ShortSQL(FSQL)));
        FRowCount = 1;
        ++FStreamRows;
        return;
    }
    // Composed before EndStream, since finalising the last statement of a closed connection also
    // frees db. The row sum found too big above is unknown to SQLite, so sqlite3_errmsg would not
    // report it.
    const QString error = FAborted              ? QStringLiteral("interrupted")
                          : rc == SQLITE_TOOBIG ? QStringLiteral("too big")
                                                : QString::fromUtf8(sqlite3_errmsg(db));
    EndStream();
    if (rc != SQLITE_DONE)
        throw EVojDBError(QStringLiteral("Database error: %1 [%2]").arg(error, ShortSQL(FSQL)));
}

void TSQLiteQuery::EndStream()
{
    if (FStream)
        sqlite3_finalize(FStream);
    // A null FStream makes a second call harmless and turns a further Next to its other branch,
    // which stays at Eof.
    FStream = nullptr;
}

void TSQLiteQuery::ReadRows(TSQLiteConnection &Connection, sqlite3_stmt *Statement)
{
    ReadFields(Statement);
    const int columns = FieldCount();
    FRows.Reset(columns);
    int rc;
    while ((rc = sqlite3_step(Statement)) == SQLITE_ROW) {
        if (!FRows.AddRow(Statement))
            throw EVojDBError(QStringLiteral("Database error: a row of the result could not be kept (out of memory, "
                                             "or larger than 4 GB) [%1]")
                                  .arg(ShortSQL(FSQL)));
    }
    if (rc != SQLITE_DONE)
        Fail(Connection, FSQL);
    // Set only after the last row. When a step fails midway, Open closes the query and the rows
    // read so far are dropped.
    FRowCount = FRows.RowCount();
}

int TSQLiteQuery::FindField(const QString &Name) const
{
    // The exact name goes first, so that columns "Name" and "name" can be told apart; other
    // spellings fall back to the lower-case index.
    const auto exact = FFieldIndex.constFind(Name);
    if (exact != FFieldIndex.constEnd())
        return exact.value();
    return FFieldIndexLower.value(Name.toLower(), -1);
}

int TSQLiteQuery::FieldIndex(const QString &Name) const
{
    const int index = FindField(Name);
    // Raised here because Cell would take -1 as a field outside the row, and a misspelt name would
    // pass for a null value.
    if (index < 0)
        throw EVojDBError(QStringLiteral("Database error: the query has no field %1").arg(Name));
    return index;
}

TSQLiteQuery::TCell TSQLiteQuery::Cell(int Field) const
{
    // The typed accessors all come through here, so this is the one check of row and column range.
    if (Eof() || Field < 0 || Field >= FieldCount())
        return {};
    return FRows.At(FRecNo, Field);
}

QVariant TSQLiteQuery::Value(int Field) const
{
    const TCell cell = Cell(Field);
    switch (cell.Type) {
    case SQLITE_INTEGER: return QVariant(qlonglong(cell.Number));
    case SQLITE_FLOAT: return QVariant(cell.Real);
    case SQLITE_TEXT: return QVariant(QString::fromUtf8(cell.Bytes, cell.Size));
    case SQLITE_BLOB: return QVariant(QByteArray(cell.Bytes, cell.Size));
    default: return {};
    }
}

qint64 TSQLiteQuery::AsInteger(int Field) const
{
    const TCell cell = Cell(Field);
    if (cell.Type == SQLITE_INTEGER)
        return cell.Number;
    // The cast cuts toward zero, 2.9 to 2 and -2.9 to -2, whereas QVariant's conversion would
    // round 2.9 to 3.
    if (cell.Type == SQLITE_FLOAT)
        return qint64(cell.Real);
    return Value(Field).toLongLong();
}

double TSQLiteQuery::AsFloat(int Field) const
{
    const TCell cell = Cell(Field);
    if (cell.Type == SQLITE_FLOAT)
        return cell.Real;
    if (cell.Type == SQLITE_INTEGER)
        return double(cell.Number);
    // Text is parsed: "1.5" gives 1.5, while NULL and text that is no number give 0.
    return Value(Field).toDouble();
}

QString TSQLiteQuery::AsString(int Field) const
{
    const TCell cell = Cell(Field);
    if (cell.Type == SQLITE_TEXT)
        return QString::fromUtf8(cell.Bytes, cell.Size);
    return Value(Field).toString();
}

QByteArray TSQLiteQuery::AsBytes(int Field) const
{
    const TCell cell = Cell(Field);
    // Text is given as its UTF-8 bytes, without a detour through QString, which would replace
    // invalid sequences.
    if (cell.Type == SQLITE_BLOB || cell.Type == SQLITE_TEXT)
        return QByteArray(cell.Bytes, cell.Size);
    return Value(Field).toByteArray();
}

// --------------------------------------------------------------- transaction

TSQLiteTransaction::TSQLiteTransaction(TSQLiteConnection &Connection) : FConnection(Connection)
{
    // SQLite does not nest transactions. Inside an open one BEGIN fails and the constructor
    // throws, so this destructor does not run and the outer transaction is not rolled back by it.
    FConnection.Exec(QStringLiteral("BEGIN TRANSACTION"));
}

TSQLiteTransaction::~TSQLiteTransaction()
{
    // After an error SQLite may have ended the transaction itself, and a ROLLBACK would then only
    // fail.
    if (FDone || !FConnection.InTransaction())
        return;
    try {
        FConnection.Exec(QStringLiteral("ROLLBACK TRANSACTION"));
    } catch (const EVojDBError &) {
        // SQLite has already rolled back what it could; nothing is left to undo.
    }
}

void TSQLiteTransaction::Commit()
{
    FConnection.Exec(QStringLiteral("COMMIT TRANSACTION"));
    // Reached only when COMMIT succeeded. If it fails, for example on a lock, the transaction can
    // still be open, and the destructor rolls it back.
    FDone = true;
}
