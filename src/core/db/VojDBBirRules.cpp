// What SQLite itself says of a table's rules, against what it says of the
// same table made from the program's own statement. Nothing here matches
// the text of a table's statement: a comment, a quote or an odd spelling
// inside it changes nothing SQLite reports.
#include "core/db/VojDBBir.h"

#include "core/db/VojDBBirSchema.h"
#include "core/db/VojSQLite.h"

#include <QMap>
#include <QSet>

#include <sqlite3.h>

namespace {

// A constraint failure of a CHECK clause, as the insert program reports it.
constexpr int CheckFailureCode = 275; // SQLITE_CONSTRAINT_CHECK

struct TColumnRules
{
    bool NotNull = false;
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
    columns.Open(Connection, QStringLiteral("SELECT name, \"notnull\", hidden FROM pragma_table_xinfo(:table)"),
                 {{QStringLiteral("table"), Table}});
    for (columns.First(); !columns.Eof(); columns.Next())
        Rules.Columns.insert(columns.AsString(0).toLower(), {columns.AsInteger(1) != 0, columns.AsInteger(2) >= 2});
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

// UNIQUE clauses of the table itself; an index made on its own is an object
// of the file, which a file from outside is checked for apart.
void ReadUniqueIndexes(TSQLiteConnection &Connection, const QString &Table, TTableRules &Rules)
{
    TSQLiteQuery indexes;
    indexes.Open(Connection,
                 QStringLiteral("SELECT count(*) FROM pragma_index_list(:table) WHERE \"unique\" AND origin = 'u'"),
                 {{QStringLiteral("table"), Table}});
    Rules.UniqueIndexes = int(indexes.AsInteger(0));
}

void OpenScratch(TSQLiteConnection &Scratch)
{
    Scratch.Params().Database = QStringLiteral(":memory:");
    Scratch.Params().FailIfMissing = false;
    Scratch.Open();
    // The tables referred to are not there: the reference is read, not used.
    Scratch.Exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
}

int CountChecks(TSQLiteConnection &Connection, const QString &Table)
{
    TSQLiteQuery program;
    program.Open(Connection, QStringLiteral("EXPLAIN INSERT INTO \"%1\" DEFAULT VALUES").arg(Table));
    const int opcode = program.FindField(QStringLiteral("opcode")), p1 = program.FindField(QStringLiteral("p1"));
    int checks = 0;
    for (program.First(); !program.Eof(); program.Next())
        if (program.AsString(opcode) == u"Halt" && program.AsInteger(p1) == CheckFailureCode)
            ++checks;
    return checks;
}

// SQLite keeps no list of a table's CHECK clauses that it would show; the
// program it compiles for an insert holds one failure stop per clause. A
// database opened read-only (a file from outside) compiles no CHECK at
// all, since nothing can be written: there the table is made once more,
// from the statement SQLite keeps for it, in an empty database in memory
// (one CREATE TABLE, which runs none of its expressions).
void ReadChecks(TSQLiteConnection &Connection, const QString &Table, TTableRules &Rules)
{
    if (sqlite3_db_readonly(Connection.Handle(), "main") == 0) {
        Rules.Checks = CountChecks(Connection, Table);
        return;
    }
    TSQLiteQuery statement;
    statement.Open(Connection,
                   QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND lower(name) = "
                                  "lower(:table)"),
                   {{QStringLiteral("table"), Table}});
    if (statement.IsEmpty())
        return;
    TSQLiteConnection scratch;
    OpenScratch(scratch);
    TSQLiteQuery create;
    create.Open(scratch, statement.AsString(1));
    Rules.Checks = CountChecks(scratch, statement.AsString(0));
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
    OpenScratch(own);
    own.Exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(Table.Name, BirFieldDefinitions(Table)));
    return RulesOf(own, Table.Name);
}

// A column of the file's own is a rule of its own when it may not be empty
// or is computed; one the program has, when either differs. (Which column
// is the key the layout check reads by itself; an older file's key of
// another name is the conversion's to mend.)
bool ColumnRulesDiffer(const TTableRules &Own, const TTableRules &Found)
{
    for (auto column = Found.Columns.begin(); column != Found.Columns.end(); ++column) {
        const auto own = Own.Columns.constFind(column.key());
        const TColumnRules &f = column.value();
        if (own == Own.Columns.end() ? (f.NotNull || f.Generated)
                                     : (f.NotNull != own->NotNull || f.Generated != own->Generated))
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
