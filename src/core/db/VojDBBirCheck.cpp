#include "core/db/VojDBBirCheck.h"

#include "core/db/VojDB.h"
#include "core/db/VojDBBir.h"
#include "core/db/VojDBBirSchema.h"

#include "foundation/lang/VojLangWords.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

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

// Whether Table stands in the file as the layout has it: exactly its
// columns (any case), none NOT NULL, and "iKey" the one integer key.
bool HasLayoutColumns(TSQLiteConnection &Connection, const TVojBirTable &Table)
{
    QSet<QString> expected;
    for (const TVojBirField &field : Table.Fields)
        expected.insert(field.FieldName.toLower());
    TSQLiteQuery columns;
    columns.Open(Connection, QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(:t)"),
                 {{QStringLiteral("t"), Table.Name}});
    QSet<QString> found;
    for (columns.First(); !columns.Eof(); columns.Next()) {
        const QString name = columns.AsString(0).toLower();
        const bool key = name == QLatin1String("ikey");
        if (!expected.contains(name) || columns.AsInteger(2) != 0 || (columns.AsInteger(3) != 0) != key)
            return false;
        if (key && columns.AsString(1).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) != 0)
            return false;
        found.insert(name);
    }
    return found == expected;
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

bool IsOldestBirLayout(TSQLiteConnection &Connection)
{
    const QStringList keys = Connection.PrimaryKeyFields(QStringLiteral("Bir"));
    return !keys.isEmpty() && keys.first().compare(QLatin1String("pk"), Qt::CaseInsensitive) == 0;
}

// The checks a file from outside passes before anything writes to it;
// Oldest tells a file of the oldest layout.
QString OutsideBirDBFault(const QString &Path, bool &Oldest)
{
    const QString name = QFileInfo(Path).fileName();
    TSQLiteConnection outside;
    outside.Params().Database = Path;
    outside.Params().Untrusted = true;
    try {
        outside.Open();
        const TSQLiteFileFault fault = CheckOutsideDatabase(outside);
        if (fault.Kind == TSQLiteFileFault::Object)
            return BirCheckWord("RestoreDBObject", fault.Name);
        if (!fault.Ok() || !outside.TableNames().contains(QStringLiteral("Bir"), Qt::CaseInsensitive))
            return BirCheckWord("RestoreBadDB", name);
        Oldest = IsOldestBirLayout(outside);
    } catch (const EVojDBError &) {
        return BirCheckWord("RestoreBadDB", name);
    }
    return {};
}

} // namespace

TSQLiteFileFault CheckOutsideDatabase(TSQLiteConnection &Connection)
{
    TSQLiteFileFault fault;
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

QString RestoredBirDBFault(const QString &Path)
{
    bool oldest = false;
    if (const QString fault = OutsideBirDBFault(Path, oldest); !fault.isEmpty() || oldest)
        return fault;
    QString table = QStringLiteral("Bir");
    try {
        CreateOrUpgradeBirDB(Path, false);
        TSQLiteConnection connection;
        SetSQLiteParams(connection, Path);
        connection.Params().FailIfMissing = true;
        for (const TVojBirTable &layout : BirTables()) {
            table = layout.Name;
            if (!HasLayoutColumns(connection, layout))
                return BirCheckWord("RestoreDBLayout", table);
        }
        table = TableRefusingRows(connection);
        if (table.isEmpty())
            return {};
    } catch (const EVojDBError &) {
    }
    return BirCheckWord("RestoreDBLayout", table);
}
