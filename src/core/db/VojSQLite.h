#pragma once
// A small RAII layer over the sqlite3 C interface: a connection with the
// settings every database of the system uses, queries whose rows are read
// whole when they open, named parameters bound by value, and a transaction
// guard. Every failure raises EVojDBError with SQLite's own message.
//
// Values never enter SQL text: a statement names its parameters (":iKey")
// and TSQLParams carries their values.
#include "core/db/VojSQLiteRows.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class EVojDBError : public std::runtime_error
{
public:
    explicit EVojDBError(const QString &Message) : std::runtime_error(Message.toStdString()), FMessage(Message) {}
    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};

// One named parameter; Name with or without the leading ":". The value's
// kind decides the bound kind: integers and Booleans as integers, doubles as
// reals, QString as text, QByteArray as a blob (an empty array is an empty
// blob, not NULL), a null QVariant as NULL.
struct TSQLParam
{
    QString Name;
    QVariant Value;
};
using TSQLParams = QList<TSQLParam>;

enum class TSQLiteLockingMode { Normal, Exclusive };

// The connection parameters. The defaults are those of the long-lived
// connections: exclusive locking, and a missing file is not created.
struct TSQLiteSettings
{
    QString Database;
    TSQLiteLockingMode LockingMode = TSQLiteLockingMode::Exclusive;
    bool FailIfMissing = true;
    // A file from outside (an import): opened read-only and defensively
    // (no schema writes, no triggers or views run, untrusted schema), so
    // that its contents can only be read.
    bool Untrusted = false;
};

class TSQLiteConnection
{
public:
    TSQLiteConnection() = default;
    ~TSQLiteConnection();
    TSQLiteConnection(const TSQLiteConnection &) = delete;
    TSQLiteConnection &operator=(const TSQLiteConnection &) = delete;

    TSQLiteSettings &Params() { return FSettings; }
    const TSQLiteSettings &Params() const { return FSettings; }

    // Opens the file with the parameters and applies the connection
    // settings (cache of 10000 pages, the locking mode, rollback journal,
    // foreign keys on; synchronous writes stay at SQLite's safe default).
    // A file that is not a database is refused here, not at the first read.
    // Nothing happens when already open.
    void Open();
    // Finalises the cached statements and closes; a closed connection is
    // left alone.
    void Close();
    bool Connected() const { return FDb != nullptr; }

    // Runs every statement of SQL in turn, opening the connection first when
    // it is closed. Each parameter must be named by some statement, and each
    // parameter a statement names must have a value.
    void Exec(const QString &SQL, const TSQLParams &Params = {});
    // The key that the last insertion on this connection generated.
    qint64 LastInsertId() const;
    bool InTransaction() const;

    // Names of the tables and views, and the primary-key columns of Table in
    // key order; both open the connection when it is closed.
    QStringList TableNames();
    QStringList PrimaryKeyFields(const QString &Table);
    // The first Bytes bytes of the text or blob in Column of the row RowId
    // of Table, read without the rest of the value (SQLite's incremental
    // reading), and in Whole whether that is all of it. Empty, and whole,
    // when the row or the value is not there.
    QByteArray ReadHead(const QString &Table, const QString &Column, qint64 RowId, int Bytes, bool &Whole);

    // For the query and the statement runner of this layer: a prepared
    // statement for the first statement of SQL, from the connection's cache
    // when it was prepared before. Tail receives the rest of the text.
    // Nullptr for a text without a statement (only blanks or comments).
    struct TStatement
    {
        sqlite3_stmt *Handle = nullptr;
        QStringList ParamNames; // by position, without the leading ":"
        bool Cached = false;
        // The UTF-8 bytes of the bound texts, by position, kept until the
        // statement is released.
        std::vector<QByteArray> Texts;
    };
    TStatement *Prepare(const QString &SQL, QString *Tail);
    // Resets a statement that Prepare handed out, or frees it when it is
    // not kept in the cache.
    void Release(TStatement *Statement);
    sqlite3 *Handle() const { return FDb; }
    // The connection's last error as "message (file)".
    QString ErrorText() const;

private:
    void ApplySettings();
    void ApplyUntrustedSettings();
    void FinalizeCache();

    TSQLiteSettings FSettings;
    sqlite3 *FDb = nullptr;
    // Prepared single statements by their text.
    QHash<QString, TStatement *> FCache;
};

// One column of a query: its name and the type it was declared with (empty
// for an expression).
struct TSQLiteField
{
    QString FieldName;
    QString DeclType;
};

// The bounds of a query whose rows are read one at a time: at most MaxRows
// rows (0: no bound), Abort asked every ProgressEvery steps of the
// database engine (true ends the query with an error, "interrupted"), and
// at most MaxValueBytes bytes in any value the engine makes and in the
// values of one row together (0: the connection's own bound); a larger
// value or row ends the query with an error ("too big") before it is
// copied.
struct TSQLiteStreamLimits
{
    int MaxRows = 0;
    int ProgressEvery = 10000;
    std::function<bool()> Abort;
    int MaxValueBytes = 0;
};

// A query's rows, read whole when it opens; the cursor starts on the first.
// A streamed query (OpenStream) holds only its current row: Next reads the
// following one, RecordCount is 1 while a row is current and 0 after the
// last.
class TSQLiteQuery
{
public:
    TSQLiteQuery() = default;
    ~TSQLiteQuery();
    TSQLiteQuery(const TSQLiteQuery &) = delete;
    TSQLiteQuery &operator=(const TSQLiteQuery &) = delete;

    // Runs the one statement of SQL (no parameters) to its first row and
    // keeps the statement for the rows after it. Throws EVojDBError, also
    // from Next when the statement fails or Abort stops it.
    void OpenStream(TSQLiteConnection &Connection, const QString &SQL, TSQLiteStreamLimits Limits);
    // The row bound ended a streamed query before its last row.
    bool Truncated() const { return FTruncated; }

    // Runs the one statement of SQL (a second statement in the text is an
    // error) and keeps its columns and rows. Throws EVojDBError; the query
    // is then closed.
    void Open(TSQLiteConnection &Connection, const QString &SQL, const TSQLParams &Params = {});
    void Close();
    bool Active() const { return FActive; }
    const QString &SQL() const { return FSQL; }

    int RecordCount() const { return FRowCount; }
    bool IsEmpty() const { return FRowCount == 0; }
    void First() { FRecNo = 0; }
    void Next()
    {
        if (FStream)
            StepStream();
        else if (FRecNo < FRowCount)
            ++FRecNo;
    }
    bool Eof() const { return FRecNo >= FRowCount; }
    // 0-based position of the current row.
    int RecNo() const { return FRecNo; }

    int FieldCount() const { return int(FFields.size()); }
    const TSQLiteField &Field(int Index) const { return FFields.at(Index); }
    // Index of a column by name, case-insensitive; -1 when there is none.
    int FindField(const QString &Name) const;
    // Throws EVojDBError for a name the query does not have.
    int FieldIndex(const QString &Name) const;

    // Values of the current row (null outside the rows).
    QVariant Value(int Field) const;
    QVariant Value(const QString &Name) const { return Value(FieldIndex(Name)); }
    bool IsNull(const QString &Name) const { return Value(Name).isNull(); }
    qint64 AsInteger(int Field) const;
    double AsFloat(int Field) const;
    QString AsString(int Field) const;
    QByteArray AsBytes(int Field) const;
    qint64 AsInteger(const QString &Name) const { return AsInteger(FieldIndex(Name)); }
    bool AsBoolean(const QString &Name) const { return AsInteger(Name) != 0; }
    double AsFloat(const QString &Name) const { return AsFloat(FieldIndex(Name)); }
    QString AsString(const QString &Name) const { return AsString(FieldIndex(Name)); }
    QByteArray AsBytes(const QString &Name) const { return AsBytes(FieldIndex(Name)); }

private:
    using TCell = TSQLiteRowStore::TCell;
    void ReadRows(TSQLiteConnection &Connection, sqlite3_stmt *Statement);
    void ReadFields(sqlite3_stmt *Statement);
    void StepStream();
    void EndStream();
    static int StreamProgress(void *Query);
    // The bytes of the texts and blobs of the statement's current row.
    static qint64 RowBytes(sqlite3_stmt *Statement);
    TCell Cell(int Field) const;

    sqlite3_stmt *FStream = nullptr;
    TSQLiteStreamLimits FLimits;
    int FStreamRows = 0;
    bool FTruncated = false;
    bool FAborted = false;

    bool FActive = false;
    QString FSQL;
    QList<TSQLiteField> FFields;
    QHash<QString, int> FFieldIndex;      // name as declared -> index
    QHash<QString, int> FFieldIndexLower; // lower-case name -> index
    TSQLiteRowStore FRows;
    int FRowCount = 0;
    int FRecNo = 0;
};

// Begins on construction and rolls back on destruction unless committed.
class TSQLiteTransaction
{
public:
    explicit TSQLiteTransaction(TSQLiteConnection &Connection);
    ~TSQLiteTransaction();
    TSQLiteTransaction(const TSQLiteTransaction &) = delete;
    TSQLiteTransaction &operator=(const TSQLiteTransaction &) = delete;
    void Commit();

private:
    TSQLiteConnection &FConnection;
    bool FDone = false;
};
