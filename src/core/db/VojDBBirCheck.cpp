#include "core/db/VojDBBirCheck.h"

#include "core/db/VojDB.h"
#include "core/db/VojDBBir.h"
#include "core/db/VojDBBirSchema.h"
#include "core/db/VojDBBirSchemaMatch.h"
#include "core/db/VojDBKeyRoom.h"
#include "core/db/VojDBSoft.h"

#include "foundation/lang/VojLangWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A restored database must leave room for this many new records in each
// table before the keys reach the top.
constexpr qint64 RestoredKeyRoom = qint64(1) << 20;

QString BirCheckWord(const char *Key, const QString &Name)
{
    return Translate(QLatin1String(Key)).replace(QLatin1String("%s"), Name);
}

// The table that Field's foreign key names, or empty.
QString OwnerTable(const TVojBirField &Field)
{
    static const QRegularExpression references(QStringLiteral("REFERENCES\\s+(\\w+)\\s*\\("));
    return references.match(Field.DataType).captured(1);
}

// Adds one row to every table, owners first, and takes them back; the
// table that refused its row, or empty.
QString TableRefusingRows(TSQLiteConnection &Connection)
{
    QHash<QString, qint64> keys;
    QString refusing;
    Connection.Exec(QStringLiteral("BEGIN"));
    try {
        for (const TVojBirTable &table : BirTables()) {
            refusing = table.Name;
            const auto owned = std::find_if(table.Fields.begin(), table.Fields.end(),
                                            [](const TVojBirField &F) { return !OwnerTable(F).isEmpty(); });
            if (owned == table.Fields.end())
                Connection.Exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table.Name));
            else
                Connection.Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (:owner)").arg(table.Name, owned->FieldName),
                                {{QStringLiteral("owner"), keys.value(OwnerTable(*owned))}});
            keys.insert(table.Name, Connection.LastInsertId());
        }
        refusing.clear();
    } catch (const EVojDBError &) {
    }
    Connection.Exec(QStringLiteral("ROLLBACK"));
    return refusing;
}

// The first table that leaves fewer than RestoredKeyRoom new keys below
// the program's 32-bit limit, or empty.
QString TableOutOfKeys(TSQLiteConnection &Connection)
{
    for (const TVojBirTable &table : BirTables())
        if (LastRecordKey(Connection, table.Name) > MaxRecordKey - RestoredKeyRoom)
            return table.Name;
    return {};
}

// The first table holding a row whose owner (every owner the schema names
// for it) does not exist, or that SQLite's own foreign-key check names; or
// empty.
QString TableWithOrphans(TSQLiteConnection &Connection)
{
    for (const TVojBirTable &table : BirTables())
        for (const TVojBirField &field : table.Fields) {
            const QString owner = OwnerTable(field);
            if (owner.isEmpty())
                continue;
            TSQLiteQuery orphan;
            orphan.Open(Connection, QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NOT NULL AND %2 NOT IN "
                                                   "(SELECT iKey FROM %3) LIMIT 1")
                                        .arg(table.Name, field.FieldName, owner));
            if (!orphan.IsEmpty())
                return table.Name;
        }
    TSQLiteQuery check;
    check.Open(Connection, QStringLiteral("PRAGMA foreign_key_check"));
    return check.IsEmpty() ? QString() : check.AsString(0);
}

// The first table of the program's own that holds an oversized value, or
// empty.
QString TableWithOversizedValue(TSQLiteConnection &Connection)
{
    const QStringList present = Connection.TableNames();
    for (const TVojBirTable &table : BirTables())
        if (present.contains(table.Name, Qt::CaseInsensitive) && HasOversizedValue(Connection, table.Name))
            return table.Name;
    return {};
}

// The first table of the program's own with a column rule of its own, or
// empty.
QString TableWithColumnRules(TSQLiteConnection &Connection)
{
    const QStringList present = Connection.TableNames();
    for (const TVojBirTable &table : BirTables())
        if (present.contains(table.Name, Qt::CaseInsensitive) && HasForeignColumnRules(Connection, table))
            return table.Name;
    return {};
}

// The checks a file from outside passes before anything writes to it;
// Name is the file as the user knows it.
QString OutsideBirDBFault(const QString &Path, const QString &Name)
{
    const QString &name = Name;
    TSQLiteConnection outside;
    try {
        if (const QString fault =
                OpenOutsideDatabase(outside, Path, name, QStringLiteral("Bir"), {"RestoreDBObject", "RestoreBadDB"});
            !fault.isEmpty())
            return fault;
        if (const QString table = TableWithOversizedValue(outside); !table.isEmpty())
            return BirCheckWord("RestoreDBTooBig", table);
        // A file from outside keeps the rules it came with: it is refused,
        // not rebuilt.
        if (const QString table = TableWithColumnRules(outside); !table.isEmpty())
            return BirCheckWord("RestoreDBLayout", table);
    } catch (const EVojDBError &) {
        return BirCheckWord("RestoreBadDB", name);
    }
    return {};
}

// The faults of the record database that the next start would open at
// Path (a copy of the file): it opens as the start opens it, holds only the
// program's own schema, takes a new row in every table and has room for
// its next keys.
QString OpenedBirDBFault(const QString &Path, const QString &WorkFolder, const QString &Name)
{
    TSQLiteConnectionPtr connection;
    OpenBirDB(connection, Path);
    if (!connection->Connected())
        return BirCheckWord("RestoreBadDB", Name);
    const TBirSchemaFault schema = CompareWithOwnBirSchema(*connection, WorkFolder);
    if (schema.Kind == TBirSchemaFault::Object)
        return BirCheckWord("RestoreDBObject", schema.Name);
    QString table = schema.Name;
    if (table.isEmpty())
        table = TableRefusingRows(*connection);
    if (!table.isEmpty())
        return BirCheckWord("RestoreDBLayout", table);
    if (table = TableWithOrphans(*connection); !table.isEmpty())
        return BirCheckWord("RestoreDBOrphans", table);
    if (table = TableOutOfKeys(*connection); !table.isEmpty())
        return BirCheckWord("RestoreDBKeys", table);
    return {};
}

} // namespace

TSQLiteFileFault CheckOutsideDatabase(TSQLiteConnection &Connection)
{
    TSQLiteFileFault fault;
    TSQLiteQuery layout;
    layout.Open(Connection, QStringLiteral("PRAGMA user_version"));
    if (layout.AsInteger(0) > OwnDatabaseLayout) {
        fault.Kind = TSQLiteFileFault::Later;
        return fault;
    }
    TSQLiteQuery check;
    check.Open(Connection, QStringLiteral("PRAGMA integrity_check"));
    if (check.RecordCount() != 1 || check.AsString(0) != QLatin1String("ok")) {
        fault.Kind = TSQLiteFileFault::Damaged;
        return fault;
    }
    TSQLiteQuery objects;
    objects.Open(Connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('trigger', 'view')"));
    if (!objects.IsEmpty()) {
        fault.Kind = TSQLiteFileFault::Object;
        fault.Name = objects.AsString(0);
    }
    return fault;
}

QString RestoredBirDBFault(const QString &Path, const QString &WorkFolder, const QString &Shown)
{
    const QString name = Shown.isEmpty() ? QFileInfo(Path).fileName() : Shown;
    if (const QString fault = OutsideBirDBFault(Path, name); !fault.isEmpty())
        return fault;
    QFile source(Path);
    if (!source.copy(QDir(WorkFolder).filePath(QLatin1String(BirDBFileName))))
        return source.errorString();
    try {
        // What the next start does: the oldest layout converted, any other
        // brought to the current one.
        const bool oldest = HasOldestBirLayout(WorkFolder);
        if (oldest)
            ConvertOldestBirDB(WorkFolder);
        const QString fault =
            OpenedBirDBFault(QDir(WorkFolder).filePath(QLatin1String(BirDBFileName)), WorkFolder, name);
        if (fault.isEmpty() && !oldest)
            CreateOrUpgradeBirDB(Path, false);
        return fault;
    } catch (const EVojDBError &) {
    }
    return BirCheckWord("RestoreDBLayout", QStringLiteral("Bir"));
}

bool HasOversizedValue(TSQLiteConnection &Connection, const QString &Table)
{
    TSQLiteStreamLimits limits;
    limits.MaxValueBytes = MaxOutsideValueBytes;
    TSQLiteQuery rows;
    try {
        // The name is quoted as SQLite quotes one; the caller's tables only.
        rows.OpenStream(
            Connection,
            QStringLiteral("SELECT * FROM \"%1\"").arg(QString(Table).replace(u'"', QStringLiteral("\"\""))),
            std::move(limits));
        while (!rows.Eof())
            rows.Next();
    } catch (const EVojDBError &) {
        return true;
    }
    return false;
}

QString OpenOutsideDatabase(TSQLiteConnection &Outside, const QString &Path, const QString &Name, const QString &Table,
                            const TOutsideWords &Words)
{
    Outside.Params().Database = Path;
    Outside.Params().Untrusted = true;
    Outside.Open();
    const TSQLiteFileFault fault = CheckOutsideDatabase(Outside);
    if (fault.Kind == TSQLiteFileFault::Later)
        return BirCheckWord("RestoreDBLater", Name);
    if (fault.Kind == TSQLiteFileFault::Object)
        return BirCheckWord(Words.Object, fault.Name);
    if (!fault.Ok() || !Outside.TableNames().contains(Table, Qt::CaseInsensitive))
        return BirCheckWord(Words.Bad, Name);
    return {};
}
