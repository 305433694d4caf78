#include "core/db/VojSQLite.h"

#include <sqlite3.h>

namespace {

// How many prepared statements a connection keeps for reuse.
constexpr int StatementCacheLimit = 64;
// How long a statement waits for a lock another connection holds.
constexpr int BusyTimeoutMs = 10000;

QString ShortSQL(const QString &SQL)
{
    const QString s = SQL.simplified();
    return s.size() <= 200 ? s : s.left(200) + QStringLiteral("...");
}

[[noreturn]] void Fail(const TSQLiteConnection &Connection, const QString &SQL)
{
    throw EVojDBError(QStringLiteral("Database error: %1 [%2]").arg(Connection.ErrorText(), ShortSQL(SQL)));
}

bool IsBlankSQL(const QString &SQL)
{
    for (const QChar c : SQL)
        if (!c.isSpace() && c != u';')
            return false;
    return true;
}

QString ParamKey(QString Name)
{
    if (Name.startsWith(u':') || Name.startsWith(u'@') || Name.startsWith(u'$'))
        Name.remove(0, 1);
    return Name.toLower();
}

int BindValue(sqlite3_stmt *Statement, int Index, const QVariant &Value)
{
    static const char Empty[] = "";
    switch (Value.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(Statement, Index);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(Statement, Index, Value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(Statement, Index, Value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = Value.toByteArray();
        if (bytes.isEmpty())
            return sqlite3_bind_zeroblob(Statement, Index, 0);
        return sqlite3_bind_blob64(Statement, Index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = Value.toString().toUtf8();
        return sqlite3_bind_text64(Statement, Index, text.isEmpty() ? Empty : text.constData(),
                                   sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

// Binds every parameter the statement names from Params, marking the ones
// used. Parameters are usually given in statement order, so that position is
// tried first.
void BindParams(TSQLiteConnection &Connection, sqlite3_stmt *Statement, const TSQLParams &Params,
                QList<bool> &Used, const QString &SQL)
{
    const int count = sqlite3_bind_parameter_count(Statement);
    for (int i = 1; i <= count; ++i) {
        const char *raw = sqlite3_bind_parameter_name(Statement, i);
        if (!raw)
            throw EVojDBError(QStringLiteral("Database error: parameters must be named [%1]").arg(ShortSQL(SQL)));
        const QString key = ParamKey(QString::fromUtf8(raw));
        qsizetype found = -1;
        if (i - 1 < Params.size() && ParamKey(Params[i - 1].Name) == key)
            found = i - 1;
        for (qsizetype p = 0; found < 0 && p < Params.size(); ++p)
            if (ParamKey(Params[p].Name) == key)
                found = p;
        if (found < 0)
            throw EVojDBError(
                QStringLiteral("Database error: no value for parameter %1 [%2]").arg(QString::fromUtf8(raw), ShortSQL(SQL)));
        if (BindValue(Statement, i, Params[found].Value) != SQLITE_OK)
            Fail(Connection, SQL);
        Used[found] = true;
    }
}

void CheckAllUsed(const TSQLParams &Params, const QList<bool> &Used, const QString &SQL)
{
    for (qsizetype p = 0; p < Params.size(); ++p)
        if (!Used[p])
            throw EVojDBError(QStringLiteral("Database error: the statement has no parameter %1 [%2]")
                                  .arg(Params[p].Name, ShortSQL(SQL)));
}

QVariant ColumnValue(sqlite3_stmt *Statement, int Column)
{
    switch (sqlite3_column_type(Statement, Column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(Statement, Column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(Statement, Column));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(Statement, Column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(Statement, Column)));
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(Statement, Column));
        const int size = sqlite3_column_bytes(Statement, Column);
        return QVariant(size > 0 ? QByteArray(data, size) : QByteArray(""));
    }
    default:
        return {};
    }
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
    const int flags = SQLITE_OPEN_READWRITE | (FSettings.FailIfMissing ? 0 : SQLITE_OPEN_CREATE);
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(FSettings.Database.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw EVojDBError(QStringLiteral("Cannot open the database \"%1\": %2").arg(FSettings.Database, message));
    }
    FDb = db;
    sqlite3_extended_result_codes(FDb, 1);
    sqlite3_busy_timeout(FDb, BusyTimeoutMs);
    try {
        ApplySettings();
    } catch (const EVojDBError &e) {
        Close();
        throw EVojDBError(QStringLiteral("Cannot open the database \"%1\": %2").arg(FSettings.Database, e.Message()));
    }
}

void TSQLiteConnection::ApplySettings()
{
    const QString locking = FSettings.LockingMode == TSQLiteLockingMode::Exclusive ? QStringLiteral("EXCLUSIVE")
                                                                                   : QStringLiteral("NORMAL");
    const QString settings = QStringLiteral("PRAGMA cache_size = 10000; PRAGMA locking_mode = %1; "
                                            "PRAGMA foreign_keys = ON;")
                                 .arg(locking);
    if (sqlite3_exec(FDb, settings.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw EVojDBError(ErrorText());
    // Reading the schema refuses a file that is not a database. The journal
    // mode is only set when it differs, so that opening writes nothing.
    TSQLiteQuery mode;
    mode.Open(*this, QStringLiteral("PRAGMA journal_mode"));
    if (mode.Value(0).toString().compare(QStringLiteral("delete"), Qt::CaseInsensitive) != 0)
        Exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    TSQLiteQuery probe;
    probe.Open(*this, QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

void TSQLiteConnection::FinalizeCache()
{
    for (sqlite3_stmt *s : std::as_const(FCache))
        sqlite3_finalize(s);
    FCache.clear();
}

void TSQLiteConnection::Close()
{
    if (!FDb)
        return;
    FinalizeCache();
    sqlite3_close_v2(FDb);
    FDb = nullptr;
}

QString TSQLiteConnection::ErrorText() const
{
    if (!FDb)
        return QStringLiteral("the connection is closed");
    return QString::fromUtf8(sqlite3_errmsg(FDb));
}

sqlite3_stmt *TSQLiteConnection::Prepare(const QString &SQL, QString *Tail)
{
    Open();
    const QByteArray text = SQL.toUtf8();
    const char *tail = nullptr;
    const auto cached = FCache.constFind(SQL);
    sqlite3_stmt *statement = cached != FCache.constEnd() ? cached.value() : nullptr;
    if (!statement) {
        if (sqlite3_prepare_v2(FDb, text.constData(), int(text.size()), &statement, &tail) != SQLITE_OK)
            Fail(*this, SQL);
        const QString rest = tail ? QString::fromUtf8(tail, text.constData() + text.size() - tail) : QString();
        if (Tail)
            *Tail = rest;
        if (statement && IsBlankSQL(rest)) {
            if (FCache.size() >= StatementCacheLimit)
                FinalizeCache();
            FCache.insert(SQL, statement);
        }
        return statement;
    }
    if (Tail)
        Tail->clear();
    return statement;
}

void TSQLiteConnection::Release(sqlite3_stmt *Statement)
{
    if (!Statement)
        return;
    sqlite3_reset(Statement);
    sqlite3_clear_bindings(Statement);
    // A statement that is not in the cache was prepared for one use.
    for (sqlite3_stmt *s : std::as_const(FCache))
        if (s == Statement)
            return;
    sqlite3_finalize(Statement);
}

void TSQLiteConnection::Exec(const QString &SQL, const TSQLParams &Params)
{
    QList<bool> used(Params.size(), false);
    QString rest = SQL;
    while (!IsBlankSQL(rest)) {
        QString tail;
        sqlite3_stmt *statement = Prepare(rest, &tail);
        if (statement) {
            try {
                BindParams(*this, statement, Params, used, rest);
                // Before the last statement runs, every value must have found
                // its parameter; a single statement then runs not at all.
                if (IsBlankSQL(tail))
                    CheckAllUsed(Params, used, SQL);
                int rc;
                while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
                }
                if (rc != SQLITE_DONE)
                    Fail(*this, rest);
            } catch (...) {
                Release(statement);
                throw;
            }
            Release(statement);
        }
        rest = tail;
    }
    CheckAllUsed(Params, used, SQL);
}

qint64 TSQLiteConnection::LastInsertId() const
{
    return FDb ? sqlite3_last_insert_rowid(FDb) : 0;
}

bool TSQLiteConnection::InTransaction() const
{
    return FDb && sqlite3_get_autocommit(FDb) == 0;
}

QStringList TSQLiteConnection::TableNames()
{
    TSQLiteQuery query;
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

// --------------------------------------------------------------------- query

void TSQLiteQuery::Close()
{
    FActive = false;
    FFields.clear();
    FFieldIndex.clear();
    FCells.clear();
    FRowCount = 0;
    FRecNo = 0;
}

void TSQLiteQuery::Open(TSQLiteConnection &Connection, const QString &SQL, const TSQLParams &Params)
{
    Close();
    FSQL = SQL;
    QString tail;
    sqlite3_stmt *statement = Connection.Prepare(SQL, &tail);
    if (!statement || !IsBlankSQL(tail)) {
        Connection.Release(statement);
        throw EVojDBError(QStringLiteral("Database error: a query must be one statement [%1]").arg(ShortSQL(SQL)));
    }
    try {
        QList<bool> used(Params.size(), false);
        BindParams(Connection, statement, Params, used, SQL);
        CheckAllUsed(Params, used, SQL);
        ReadRows(Connection, statement);
    } catch (...) {
        Connection.Release(statement);
        Close();
        throw;
    }
    Connection.Release(statement);
    FActive = true;
}

void TSQLiteQuery::ReadRows(TSQLiteConnection &Connection, sqlite3_stmt *Statement)
{
    const int columns = sqlite3_column_count(Statement);
    FFields.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        const char *decl = sqlite3_column_decltype(Statement, c);
        FFields.append({QString::fromUtf8(sqlite3_column_name(Statement, c)), QString::fromUtf8(decl ? decl : "")});
        FFieldIndex.insert(FFields.back().FieldName.toLower(), c);
    }
    int rc;
    while ((rc = sqlite3_step(Statement)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            FCells.push_back(ColumnValue(Statement, c));
        ++FRowCount;
    }
    if (rc != SQLITE_DONE)
        Fail(Connection, FSQL);
}

int TSQLiteQuery::FindField(const QString &Name) const
{
    return FFieldIndex.value(Name.toLower(), -1);
}

int TSQLiteQuery::FieldIndex(const QString &Name) const
{
    const int index = FindField(Name);
    if (index < 0)
        throw EVojDBError(QStringLiteral("Database error: the query has no field %1").arg(Name));
    return index;
}

QVariant TSQLiteQuery::Value(int Field) const
{
    if (Eof() || Field < 0 || Field >= FieldCount())
        return {};
    return FCells[size_t(FRecNo) * FFields.size() + size_t(Field)];
}

// --------------------------------------------------------------- transaction

TSQLiteTransaction::TSQLiteTransaction(TSQLiteConnection &Connection) : FConnection(Connection)
{
    FConnection.Exec(QStringLiteral("BEGIN TRANSACTION"));
}

TSQLiteTransaction::~TSQLiteTransaction()
{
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
    FDone = true;
}
