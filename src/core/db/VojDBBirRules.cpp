// What SQLite itself says of a table's rules, against what it says of the
// same table made from the program's own statement. Nothing here reads the
// text of a table's statement: a comment, a quote or an odd spelling inside
// it changes nothing SQLite reports.
#include "core/db/VojDBBir.h"

#include "core/db/VojDBBirSchema.h"
#include "core/db/VojSQLite.h"

#include <QMap>
#include <QSet>

namespace {

// A constraint failure of a CHECK clause, as the insert program reports it.
constexpr int CheckFailureCode = 275; // SQLITE_CONSTRAINT_CHECK

struct TColumnRules
{
    bool NotNull = false;
    bool Key = false;
    bool Generated = false;
};

struct TTableRules
{
    QMap<QString, TColumnRules> Columns; // by lower-case name
    QSet<QString> ForeignKeys;           // each reference whole, in one case
    int UniqueIndexes = 0;
    int Checks = 0;
};

void ReadColumns(TSQLiteConnection &Connection, const QString &Table, TTableRules &Rules)
{
    TSQLiteQuery columns;
    columns.Open(Connection,
                 QStringLiteral("SELECT name, \"notnull\", pk, hidden FROM pragma_table_xinfo(:table)"),
                 {{QStringLiteral("table"), Table}});
    for (columns.First(); !columns.Eof(); columns.Next())
        Rules.Columns.insert(columns.AsString(0).toLower(),
                             {columns.AsInteger(1) != 0, columns.AsInteger(2) != 0, columns.AsInteger(3) >= 2});
}

// One text per reference (a reference over several columns is one text):
// the columns, the table and columns referred to, and its actions.
void ReadForeignKeys(TSQLiteConnection &Connection, const QString &Table, TTableRules &Rules)
{
    TSQLiteQuery keys;
    keys.Open(Connection,
              QStringLiteral("SELECT id, \"from\", \"table\", \"to\", on_update, on_delete, \"match\" "
                             "FROM pragma_foreign_key_list(:table) ORDER BY id, seq"),
              {{QStringLiteral("table"), Table}});
    QMap<qint64, QString> byId;
    for (keys.First(); !keys.Eof(); keys.Next()) {
        QString &text = byId[keys.AsInteger(0)];
        if (text.isEmpty())
            text = QStringList{keys.AsString(2), keys.AsString(4), keys.AsString(5), keys.AsString(6)}.join(u'|');
        text += u'|' + keys.AsString(1) + u'>' + keys.AsString(3);
    }
    for (const QString &text : std::as_const(byId))
        Rules.ForeignKeys.insert(text.toLower());
}

void ReadUniqueIndexes(TSQLiteConnection &Connection, const QString &Table, TTableRules &Rules)
{
    TSQLiteQuery indexes;
    indexes.Open(Connection,
                 QStringLiteral("SELECT count(*) FROM pragma_index_list(:table) WHERE \"unique\" AND origin <> 'pk'"),
                 {{QStringLiteral("table"), Table}});
    Rules.UniqueIndexes = int(indexes.AsInteger(0));
}

// SQLite keeps no list of a table's CHECK clauses that it would show; the
// program it compiles for an insert holds one failure stop per clause.
void ReadChecks(TSQLiteConnection &Connection, const QString &Table, TTableRules &Rules)
{
    TSQLiteQuery program;
    program.Open(Connection, QStringLiteral("EXPLAIN INSERT INTO \"%1\" DEFAULT VALUES").arg(Table));
    const int opcode = program.FindField(QStringLiteral("opcode")), p1 = program.FindField(QStringLiteral("p1"));
    for (program.First(); !program.Eof(); program.Next())
        if (program.AsString(opcode) == u"Halt" && program.AsInteger(p1) == CheckFailureCode)
            ++Rules.Checks;
}

TTableRules RulesOf(TSQLiteConnection &Connection, const QString &Table)
{
    TTableRules rules;
    ReadColumns(Connection, Table, rules);
    ReadForeignKeys(Connection, Table, rules);
    ReadUniqueIndexes(Connection, Table, rules);
    ReadChecks(Connection, Table, rules);
    return rules;
}

// The rules of Table as the program's own statement makes it, in a
// database of its own in memory.
TTableRules OwnRulesOf(const TVojBirTable &Table)
{
    TSQLiteConnection own;
    own.Params().Database = QStringLiteral(":memory:");
    own.Params().FailIfMissing = false;
    own.Open();
    // The tables referred to are not there: the reference is read, not used.
    own.Exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    own.Exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(Table.Name, BirFieldDefinitions(Table)));
    return RulesOf(own, Table.Name);
}

// A column of the file's own is a rule of its own when it may not be empty,
// is computed, or is a key; one the program has, when any of those differs.
bool ColumnRulesDiffer(const TTableRules &Own, const TTableRules &Found)
{
    for (auto column = Found.Columns.begin(); column != Found.Columns.end(); ++column) {
        const auto own = Own.Columns.constFind(column.key());
        const TColumnRules &f = column.value();
        if (own == Own.Columns.end() ? (f.NotNull || f.Generated || f.Key)
                                     : (f.NotNull != own->NotNull || f.Generated != own->Generated ||
                                        f.Key != own->Key))
            return true;
    }
    return false;
}

} // namespace

bool HasForeignColumnRules(TSQLiteConnection &Connection, const TVojBirTable &Table)
{
    TTableRules found;
    try {
        found = RulesOf(Connection, Table.Name);
    } catch (const EVojDBError &) {
        // SQLite cannot even compile a save into the table (a reference to a
        // table that is not there, say): whatever it holds, saves fail.
        return true;
    }
    const TTableRules own = OwnRulesOf(Table);
    // A reference the program makes that the file lacks is no rule of the
    // file's own: saves still work, and the rebuild that would add it could
    // fail on rows an older version left without their owner.
    return ColumnRulesDiffer(own, found) || !own.ForeignKeys.contains(found.ForeignKeys) ||
           found.UniqueIndexes > own.UniqueIndexes || found.Checks > own.Checks;
}
