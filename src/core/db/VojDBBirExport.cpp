/*
 * Moves chosen persons between record databases, in both directions. Going out, the whole database
 * is copied first and what does not belong to the chosen keys is deleted from the copy. Coming in,
 * TBirImporter settles which columns both sides share, then walks from person to attachments,
 * charts and chart attachments, handing each new key down as the owner of the next rows. Refusals
 * travel as TImportFailure and database errors as EVojDBError; ImportBirs turns both into the
 * result's text, while ExportBirs lets its errors out.
 */
#include "core/db/VojDBBirExport.h"

#include "core/db/VojDB.h"
#include "core/db/VojDBBirCheck.h"
#include "core/db/VojDBKeyRoom.h"

#include "foundation/lang/VojLangWords.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

QString Quoted(const QString &Name)
{
    return QLatin1Char('"') + QString(Name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString AttachTable(const QString &Kind)
{
    return QStringLiteral("Bir") + Kind + QStringLiteral("Attach");
}

QString AttachKey(const QString &Kind)
{
    return QStringLiteral("i") + Kind + QStringLiteral("Key");
}

// ------------------------------------------------------------------ export

void PruneExport(TSQLiteConnection &Copy, const QList<int> &Keys)
{
    TSQLiteTransaction transaction(Copy);
    // A temporary table stays out of the copy's own file. OR IGNORE below lets Keys name a person
    // twice; with Keys empty, every row of Bir goes.
    Copy.Exec(QStringLiteral("CREATE TEMP TABLE ExportKey (iKey INTEGER PRIMARY KEY)"));
    for (const int key : Keys)
        Copy.Exec(QStringLiteral("INSERT OR IGNORE INTO temp.ExportKey (iKey) VALUES (:iKey)"),
                  {{QStringLiteral("iKey"), key}});
    // The cascades would do most of this; the explicit statements also drop
    // rows an older file kept without their owner.
    const QString kept = QStringLiteral(" NOT IN (SELECT iKey FROM temp.ExportKey)");
    Copy.Exec(QStringLiteral("DELETE FROM Bir WHERE iKey") + kept);
    Copy.Exec(QStringLiteral("DELETE FROM BirAttach WHERE iBirKey") + kept);
    for (const QString &kind : BirChartKinds()) {
        const QString table = QStringLiteral("Bir") + kind;
        Copy.Exec(QStringLiteral("DELETE FROM %1 WHERE iBirKey").arg(table) + kept);
        // Must follow the chart table's own pruning: the subquery reads the keys that are left
        // there.
        Copy.Exec(QStringLiteral("DELETE FROM %1 WHERE %2 NOT IN (SELECT iKey FROM %3)")
                      .arg(AttachTable(kind), AttachKey(kind), table));
    }
    Copy.Exec(QStringLiteral("DELETE FROM BirLink; DELETE FROM SeldayAttach; DELETE FROM Selday;"));
    Copy.Exec(QStringLiteral("DROP TABLE temp.ExportKey"));
    transaction.Commit();
}

// ------------------------------------------------------------------ import

struct TImportFailure
{
    // Already translated. The type is unrelated to EVojDBError, so the handler around opening the
    // import file lets a worded refusal pass unchanged.
    QString Text;
};

[[noreturn]] void Refuse(const char *Word, const QString &Detail = QString())
{
    throw TImportFailure{Translate(QLatin1String(Word)).replace(QLatin1String("%s"), Detail)};
}

QStringList ColumnNames(TSQLiteConnection &Connection, const QString &Table)
{
    TSQLiteQuery query;
    query.Open(Connection, QStringLiteral("SELECT name FROM pragma_table_info(:t)"), {{QStringLiteral("t"), Table}});
    QStringList names;
    for (query.First(); !query.Eof(); query.Next())
        names << query.AsString(0);
    return names;
}

// The file must be a sound database holding only tables and indexes.
void CheckImportFile(TSQLiteConnection &Source)
{
    const TSQLiteFileFault fault = CheckOutsideDatabase(Source);
    if (fault.Kind == TSQLiteFileFault::Object)
        Refuse("BirImportUnsafe", fault.Name);
    // A later layout and a damaged file end in the same words here.
    if (!fault.Ok())
        Refuse("BirImportBadFile");
}

// One table's copy: the columns both sides have, but the key and the owner's
// key, which the copy sets. The names come from the record database, never
// from the file.
struct TCopyTable
{
    QString Table;
    QString OwnerField; // "iGroup" for Bir, else the owner's key column
    // Fields[i] is bound as ":c" and i + 1, since ":c0" is the owner; PrepareCopy and CopyRow must
    // keep to the same numbering.
    QStringList Fields;
    QString InsertSQL;
    bool Present = false; // the file holds the table
};

TCopyTable PrepareCopy(TSQLiteConnection &Target, TSQLiteConnection &Source, const QString &Table,
                       const QString &OwnerField, const QSet<QString> &SourceTables)
{
    TCopyTable copy{Table, OwnerField, {}, {}, SourceTables.contains(Table.toLower())};
    if (!copy.Present)
        return copy;
    QSet<QString> have;
    for (const QString &name : ColumnNames(Source, Table))
        have.insert(name.toLower());
    // Bir's owner value is the group the caller gives, so the file need not have iGroup; the other
    // tables need their owner column to find the rows.
    const QString ownerKey = Table == QLatin1String("Bir") ? QStringLiteral("iKey") : OwnerField;
    for (const QString &required : {QStringLiteral("iKey"), ownerKey})
        if (!have.contains(required.toLower()))
            Refuse("BirImportNoTable", Table + QLatin1Char('.') + required);
    QStringList columns{Quoted(OwnerField)}, values{QStringLiteral(":c0")};
    for (const QString &name : ColumnNames(Target, Table)) {
        // Names are compared without case, as SQLite does. With owner iBirKey and shared columns A
        // and B, the statement lists "iBirKey","A","B" with the values :c0,:c1,:c2.
        if (name.compare(QLatin1String("iKey"), Qt::CaseInsensitive) == 0 ||
            name.compare(OwnerField, Qt::CaseInsensitive) == 0 || !have.contains(name.toLower()))
            continue;
        copy.Fields << name;
        columns << Quoted(name);
        values << QStringLiteral(":c%1").arg(copy.Fields.size());
    }
    copy.InsertSQL = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(Quoted(Table), columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')));
    return copy;
}

// Appends the current row of Row to the table with Owner as its owner
// value; the new key.
qint64 CopyRow(TSQLiteConnection &Target, const TCopyTable &Copy, const TSQLiteQuery &Row, qint64 Owner)
{
    TSQLParams params{{QStringLiteral("c0"), Owner}};
    for (qsizetype i = 0; i < Copy.Fields.size(); ++i) {
        QVariant value = Row.Value(Copy.Fields[i]);
        // The group lines are dropped from a person's tags only; a null tag stays null instead of
        // becoming an empty text.
        if (Copy.Table == QLatin1String("Bir") && Copy.Fields[i] == QLatin1String("tTag") && !value.isNull())
            value = DropBirGroupTags(value.toString());
        params.append({QStringLiteral("c%1").arg(i + 1), value});
    }
    RequireKeyRoom(Target, Copy.Table);
    Target.Exec(Copy.InsertSQL, params);
    // Read straight after the insert, before a child row's insert replaces it.
    return Target.LastInsertId();
}

struct TChartCopy
{
    TCopyTable Chart, Attach;
};

// Call Prepare before Run: until then the tables count as absent and there is no insert statement.
// Both connections are borrowed and must outlive the importer, and the transaction is the
// caller's.
class TBirImporter
{
public:
    TBirImporter(TSQLiteConnection &Target, TSQLiteConnection &Source) : FTarget(Target), FSource(Source) {}

    void Prepare()
    {
        QSet<QString> tables;
        TSQLiteQuery names;
        names.Open(FSource, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
        for (names.First(); !names.Eof(); names.Next())
            tables.insert(names.AsString(0).toLower());
        FBir = PrepareCopy(FTarget, FSource, QStringLiteral("Bir"), QStringLiteral("iGroup"), tables);
        // Bir alone is required; any other table the file lacks is passed over by CopyChildren.
        if (!FBir.Present)
            Refuse("BirImportNoTable", QStringLiteral("Bir"));
        FBirAttach = PrepareCopy(FTarget, FSource, QStringLiteral("BirAttach"), QStringLiteral("iBirKey"), tables);
        for (const QString &kind : BirChartKinds())
            FCharts.push_back(
                {PrepareCopy(FTarget, FSource, QStringLiteral("Bir") + kind, QStringLiteral("iBirKey"), tables),
                 PrepareCopy(FTarget, FSource, AttachTable(kind), AttachKey(kind), tables)});
    }

    int Run(int Group, const TBirImportProgress &Progress)
    {
        TSQLiteQuery persons;
        persons.Open(FSource, QStringLiteral("SELECT * FROM Bir ORDER BY iKey"));
        int done = 0;
        for (persons.First(); !persons.Eof(); persons.Next()) {
            // Keys of another installation may lie beyond 32 bits.
            const qint64 oldKey = persons.AsInteger(QStringLiteral("iKey"));
            // The person goes in first because its children need the new key. If person 7 becomes
            // 120, chart rows with iBirKey 7 are stored with 120; if one of them goes from key 3
            // to 45, its attachments move from 3 to 45.
            const qint64 newKey = CopyRow(FTarget, FBir, persons, Group);
            CopyChildren(FBirAttach, oldKey, newKey, nullptr);
            for (const TChartCopy &chart : FCharts)
                CopyChildren(chart.Chart, oldKey, newKey, &chart.Attach);
            ++done;
            // A false answer refuses the whole import, even after the last person: the exception
            // leaves before the caller's commit.
            if (Progress && !Progress(done, persons.RecordCount()))
                Refuse("BirImportStopped");
        }
        return done;
    }

private:
    // The rows of Copy owned by OldOwner, appended for NewOwner; with
    // Attach, each row's attachments follow it.
    void CopyChildren(const TCopyTable &Copy, qint64 OldOwner, qint64 NewOwner, const TCopyTable *Attach)
    {
        // With a chart table absent, its attachments are not looked at either, as there is no row
        // to own them.
        if (!Copy.Present)
            return;
        TSQLiteQuery rows;
        rows.Open(FSource,
                  QStringLiteral("SELECT * FROM %1 WHERE %2=:k").arg(Quoted(Copy.Table), Quoted(Copy.OwnerField)),
                  {{QStringLiteral("k"), OldOwner}});
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const qint64 newKey = CopyRow(FTarget, Copy, rows, NewOwner);
            // The nested call passes no Attach, so the descent ends at the attachments.
            if (Attach)
                CopyChildren(*Attach, rows.AsInteger(QStringLiteral("iKey")), newKey, nullptr);
        }
    }

    TSQLiteConnection &FTarget;
    TSQLiteConnection &FSource;
    TCopyTable FBir, FBirAttach;
    std::vector<TChartCopy> FCharts;
};

} // namespace

// Each kind needs both its tables in the record database: PruneExport deletes from them without
// asking whether they exist, while an import accepts a file without them.
const QStringList &BirChartKinds()
{
    static const QStringList kinds{QStringLiteral("CMDJ"),    QStringLiteral("Divin"),   QStringLiteral("Gold"),
                                   QStringLiteral("Sixz"),    QStringLiteral("Plum"),    QStringLiteral("Seal"),
                                   QStringLiteral("BgDivin"), QStringLiteral("GvDivin"), QStringLiteral("House")};
    return kinds;
}

void ExportBirs(TSQLiteConnection &Source, const QString &Path, const QList<int> &Keys)
{
    const QString temp = Path + QStringLiteral(".new");
    // VACUUM INTO refuses a file that already has content, so a leftover of an interrupted export
    // must go first.
    QFile::remove(temp);
    try {
        // SQLite does not run VACUUM inside a transaction, so Source must have none open here.
        Source.Exec(QStringLiteral("VACUUM INTO :file"), {{QStringLiteral("file"), temp}});
        TSQLiteConnection copy;
        SetSQLiteParams(copy, temp);
        copy.Params().FailIfMissing = true;
        PruneExport(copy, Keys);
        // Deleted rows can linger in the file's free pages; this rebuild removes them and shrinks
        // the file. It has to come after PruneExport's commit.
        copy.Exec(QStringLiteral("VACUUM"));
        copy.Close();
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    // QFile::rename does not replace an existing file, so the earlier export is removed, once the
    // new one is complete and closed.
    if ((QFile::exists(Path) && !QFile::remove(Path)) || !QFile::rename(temp, Path)) {
        QFile::remove(temp);
        throw EVojDBError(QStringLiteral("Cannot write the export file \"%1\"").arg(Path));
    }
}

TBirImportResult ImportBirs(TSQLiteConnection &Target, const QString &Path, int Group,
                            const TBirImportProgress &Progress)
{
    TBirImportResult result;
    try {
        TSQLiteConnection source;
        source.Params().Database = Path;
        source.Params().Untrusted = true;
        try {
            source.Open();
            CheckImportFile(source);
        } catch (const EVojDBError &) {
            Refuse("BirImportBadFile");
        }
        TBirImporter importer(Target, source);
        // Runs before the transaction, so a file with an unfit layout is refused before any write
        // to Target begins.
        importer.Prepare();
        TSQLiteTransaction transaction(Target);
        result.Count = importer.Run(Group, Progress);
        transaction.Commit();
    } catch (const TImportFailure &failure) {
        // Replaces the whole result, so Count is 0 even when the commit itself failed after Run
        // had returned its number.
        result = {0, failure.Text};
    } catch (const EVojDBError &e) {
        result = {0, Translate(QStringLiteral("BirImportFail")).replace(QLatin1String("%s"), e.Message())};
    }
    return result;
}

QString DropBirGroupTags(const QString &Tag)
{
    // The whole line must match: "g12" goes, with or without a carriage return, while "g12a" and
    // "G12" stay. The text "a\ng12\r\nb" becomes "a\nb", and a tag of just "g3" becomes empty.
    static const QRegularExpression groupLine(QStringLiteral("^g\\d+\\r?$"));
    QStringList lines = Tag.split(QLatin1Char('\n'));
    lines.removeIf([](const QString &Line) { return groupLine.match(Line).hasMatch(); });
    return lines.join(QLatin1Char('\n'));
}
