#include "core/db/VojDBBir.h"

#include "core/db/VojDB.h"
#include "core/db/VojDBBirSchema.h"
#include "core/db/VojDBPhoto.h"
#include "core/db/VojSQLite.h"

#include <sqlite3.h>

#include <QSet>

#include <algorithm>

namespace {

struct TUpgradeState
{
    QList<const TVojBirTable *> Rebuilds;
    bool PhotosAdded = false;
};

void CreateIndexes(TSQLiteConnection &Connection, const TVojBirTable &Table)
{
    for (const QString &field : Table.IndexedFields)
        ExecSQLText(Connection, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3);")
                                    .arg(BirIndexName(Table, field, false), Table.Name, field));
}

// An index of the second name ("__") that an earlier rebuild made stands
// beside the one of the usual name, so it is dropped.
void DropRebuiltIndexes(TSQLiteConnection &Connection, const TVojBirTable &Table)
{
    for (const QString &field : Table.IndexedFields)
        ExecSQLText(Connection, QStringLiteral("DROP INDEX IF EXISTS %1;").arg(BirIndexName(Table, field, true)));
}

// Creates a missing table, adds its missing columns and indexes, and notes
// whether it must be rebuilt. A table whose columns cannot be read (it has
// no iKey, say) is left as it is.
void UpgradeTable(TSQLiteConnection &Connection, const TVojBirTable &Table, TUpgradeState &State)
{
    ExecSQLText(Connection,
                QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2);").arg(Table.Name, BirFieldDefinitions(Table)));
    TSQLiteQueryPtr probe;
    if (!RunSQL(&Connection, probe, QStringLiteral("SELECT * FROM %1 WHERE iKey=0;").arg(Table.Name)) || !probe)
        return;
    QString probeType;
    const bool hasProbe = probe->FindField(Table.ProbeField) >= 0;
    if (hasProbe)
        probeType = probe->Field(probe->FindField(Table.ProbeField)).DeclType;
    for (const TVojBirField &field : Table.Fields) {
        if (probe->FindField(field.FieldName) >= 0)
            continue;
        ExecSQLText(
            Connection,
            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;").arg(Table.Name, field.FieldName, field.DataType));
        if (Table.Name == u"Bir" && field.FieldName == u"bPhotos")
            State.PhotosAdded = true;
    }
    // Indexes come after the columns, so that an older table lacking an
    // indexed column still upgrades.
    CreateIndexes(Connection, Table);
    DropRebuiltIndexes(Connection, Table);
    if ((hasProbe && IsLongTextType(probeType)) || HasForeignColumnRules(Connection, Table))
        State.Rebuilds.append(&Table);
}

// Drops the copy Old of table Name. Keys of deleted rows stay used: the
// table's counter goes on from where the copy's stood, so a new row never
// takes the key of a deleted one that other records may still name.
void DropMovedTable(TSQLiteConnection &Connection, const QString &Name, const QString &Old)
{
    ExecSQLText(Connection,
                QStringLiteral("DELETE FROM sqlite_sequence WHERE name = :name AND "
                               "seq < (SELECT seq FROM sqlite_sequence WHERE name = :old);"
                               "INSERT INTO sqlite_sequence (name, seq) SELECT :name, seq FROM sqlite_sequence "
                               "WHERE name = :old AND NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = :name);"),
                {{QStringLiteral("old"), Old}, {QStringLiteral("name"), Name}});
    ExecSQLText(Connection, QStringLiteral("DROP TABLE %1;").arg(Old));
}

QStringList ColumnsOf(TSQLiteConnection &Connection, const QString &Table)
{
    TSQLiteQuery columns;
    columns.Open(Connection, QStringLiteral("SELECT name FROM pragma_table_info(:table)"),
                 {{QStringLiteral("table"), Table}});
    QStringList names;
    for (columns.First(); !columns.Eof(); columns.Next())
        names << columns.AsString(0);
    return names;
}

// An upgrade by an older version that stopped after moving a table aside
// left its rows in "_" + name. The rows the table lacks (by key) are brought
// back, in the columns both have, and the copy is dropped.
void RecoverMovedTable(TSQLiteConnection &Connection, const TVojBirTable &Table)
{
    const QString old = u'_' + Table.Name;
    const QStringList oldColumns = ColumnsOf(Connection, old);
    if (!oldColumns.contains(QStringLiteral("iKey"), Qt::CaseInsensitive))
        return;
    QStringList common;
    for (const QString &column : ColumnsOf(Connection, Table.Name))
        if (oldColumns.contains(column, Qt::CaseInsensitive))
            common << column;
    if (!common.contains(QStringLiteral("iKey"), Qt::CaseInsensitive))
        return;
    const QString names = common.join(u',');
    ExecSQLText(Connection, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE iKey NOT IN "
                                           "(SELECT iKey FROM %1);")
                                .arg(Table.Name, names, old));
    DropMovedTable(Connection, Table.Name, old);
    // The copy took the indexes of the usual names with it.
    CreateIndexes(Connection, Table);
}

// The old table moves aside as "_" + name (its indexes go with it), the
// table is created anew with its rows copied over, and the old one is
// dropped. Foreign keys are off and the legacy rename rule is on, so the
// references of other tables keep naming this table and dropping the old
// copy deletes nothing else. The indexes are made once the old copy and its
// indexes are gone, under their usual names, so the first run leaves the
// table as every later run finds it.
void RebuildTable(TSQLiteConnection &Connection, const TVojBirTable &Table)
{
    const QString old = u'_' + Table.Name;
    const QString names = BirFieldNames(Table);
    ExecSQLText(Connection, QStringLiteral("ALTER TABLE %1 RENAME TO %2;").arg(Table.Name, old));
    ExecSQLText(Connection, QStringLiteral("CREATE TABLE %1 (%2);").arg(Table.Name, BirFieldDefinitions(Table)));
    ExecSQLText(Connection, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3;").arg(Table.Name, names, old));
    DropMovedTable(Connection, Table.Name, old);
    CreateIndexes(Connection, Table);
}

int ForeignKeyViolations(TSQLiteConnection &Connection)
{
    TSQLiteQuery check;
    check.Open(Connection, QStringLiteral("PRAGMA foreign_key_check"));
    return check.RecordCount();
}

void RebuildTables(TSQLiteConnection &Connection, const QList<const TVojBirTable *> &Tables)
{
    if (Tables.isEmpty())
        return;
    const int before = ForeignKeyViolations(Connection);
    for (const TVojBirTable *table : Tables)
        RebuildTable(Connection, *table);
    if (ForeignKeyViolations(Connection) > before)
        throw EVojDBError(QStringLiteral("The record database could not be upgraded: rebuilding its tables would "
                                         "break the links between records. Nothing was changed."));
}

void FillThumbnails(TSQLiteConnection &Connection)
{
    TSQLiteQuery photos;
    photos.Open(Connection, QStringLiteral("SELECT iKey, bPhoto FROM Bir"));
    for (photos.First(); !photos.Eof(); photos.Next()) {
        const QByteArray thumbnail = PhotoThumbnailJpeg(DecodePhoto(photos.AsBytes(QStringLiteral("bPhoto"))));
        if (thumbnail.isEmpty())
            continue;
        ExecSQLText(Connection, QStringLiteral("UPDATE Bir SET bPhotos=:bPhotos WHERE iKey=:iKey"),
                    {{QStringLiteral("bPhotos"), thumbnail},
                     {QStringLiteral("iKey"), photos.AsInteger(QStringLiteral("iKey"))}});
    }
}

void InsertSamples(TSQLiteConnection &Connection)
{
    for (const TFreeBir &bir : FreeBirs())
        ExecSQLText(Connection,
                    QStringLiteral("INSERT INTO Bir (iGroup,iSex,tName,rBirDate) VALUES "
                                   "(:iGroup,:iSex,:tName,:rBirDate);"),
                    {{QStringLiteral("iGroup"), bir.iGroup},
                     {QStringLiteral("iSex"), bir.iSex},
                     {QStringLiteral("tName"), bir.tName},
                     {QStringLiteral("rBirDate"), bir.rBirDate}});
}

// The names of the file's tables, indexes, views and triggers in lower
// case: SQLite matches names in any case, and so does the upgrade.
QSet<QString> FoldedObjectNames(TSQLiteConnection &Connection)
{
    TSQLiteQuery rows;
    rows.Open(Connection, QStringLiteral("SELECT lower(name) FROM sqlite_master"));
    QSet<QString> names;
    for (rows.First(); !rows.Eof(); rows.Next())
        names.insert(rows.AsString(0));
    return names;
}

// Whether the column is there, with the declared type the upgrade keeps
// (no long text); the key column must be the table's own counting key.
bool ColumnIsCurrent(sqlite3 *Db, const QByteArray &Table, const TVojBirField &Field, bool Probe)
{
    const char *type = nullptr;
    int notNull = 0, key = 0, counting = 0;
    // Reads the parsed schema: nothing is prepared.
    if (sqlite3_table_column_metadata(Db, "main", Table.constData(), Field.FieldName.toUtf8().constData(), &type,
                                      nullptr, &notNull, &key, &counting) != SQLITE_OK)
        return false;
    if (Probe && IsLongTextType(QString::fromUtf8(type ? type : "")))
        return false;
    const bool isKey = Field.FieldName == u"iKey";
    return !isKey || (key && counting);
}

// Whether the upgrade would find Table as it leaves it: every column there,
// the indexes of the usual names there and none of the second name, no copy
// moved aside, no declared type or column rule that asks for a rebuild.
bool TableIsCurrent(TSQLiteConnection &Connection, const QSet<QString> &Names, const TVojBirTable &Table)
{
    if (!Names.contains(Table.Name.toLower()) || Names.contains((u'_' + Table.Name).toLower()) ||
        HasForeignColumnRules(Connection, Table))
        return false;
    sqlite3 *Db = Connection.Handle();
    const QByteArray table = Table.Name.toUtf8();
    for (const TVojBirField &field : Table.Fields)
        if (!ColumnIsCurrent(Db, table, field, field.FieldName == Table.ProbeField))
            return false;
    for (const QString &field : Table.IndexedFields)
        if (!Names.contains(BirIndexName(Table, field, false).toLower()) ||
            Names.contains(BirIndexName(Table, field, true).toLower()))
            return false;
    return true;
}

} // namespace

bool IsCurrentBirLayout(TSQLiteConnection &Connection)
{
    const QSet<QString> names = FoldedObjectNames(Connection);
    const QList<TVojBirTable> &tables = BirTables();
    return std::all_of(tables.begin(), tables.end(),
                       [&](const TVojBirTable &Table) { return TableIsCurrent(Connection, names, Table); });
}

bool IsLongTextType(const QString &DeclType)
{
    static const QSet<QString> longText{
        QStringLiteral("TEXT"),         QStringLiteral("NTEXT"),        QStringLiteral("TINYTEXT"),
        QStringLiteral("MEDIUMTEXT"),   QStringLiteral("LONGTEXT"),     QStringLiteral("MEMO"),
        QStringLiteral("NMEMO"),        QStringLiteral("WIDEMEMO"),     QStringLiteral("CLOB"),
        QStringLiteral("NCLOB"),        QStringLiteral("LONGCHAR"),     QStringLiteral("LONGVARCHAR"),
        QStringLiteral("LONGNVARCHAR"), QStringLiteral("LONGWVARCHAR"), QStringLiteral("LONG VARCHAR"),
    };
    QString base = DeclType;
    const qsizetype paren = base.indexOf(u'(');
    if (paren >= 0)
        base.truncate(paren);
    return longText.contains(base.simplified().toUpper());
}

void CreateOrUpgradeBirDB(const QString &FileName, bool WithSamples)
{
    TSQLiteConnection connection;
    SetSQLiteParams(connection, FileName);
    connection.Open();
    if (!WithSamples && IsCurrentBirLayout(connection))
        return;
    // Both settings must be made outside a transaction to take effect.
    ExecSQLText(connection, QStringLiteral("PRAGMA foreign_keys = OFF;"));
    ExecSQLText(connection, QStringLiteral("PRAGMA legacy_alter_table = ON;"));
    TSQLiteTransaction transaction(connection);
    TUpgradeState state;
    for (const TVojBirTable &table : BirTables())
        UpgradeTable(connection, table, state);
    for (const TVojBirTable &table : BirTables())
        RecoverMovedTable(connection, table);
    RebuildTables(connection, state.Rebuilds);
    if (state.PhotosAdded)
        FillThumbnails(connection);
    if (WithSamples)
        InsertSamples(connection);
    transaction.Commit();
}
