/*
 * Decides whether a database file can serve as the character dictionary, answering an empty string
 * when it can and a translated message when it cannot. The file is opened first, then its columns,
 * the types of its values and their sizes are checked, and the first check that fails ends the
 * work. The later checks build on the earlier ones, so their order matters. Database errors raised
 * on the way become a message too.
 */
#include "core/db/VojDBWordCheck.h"

#include "core/db/VojDBBirCheck.h"
#include "core/db/VojSQLite.h"

#include "foundation/lang/VojLangWords.h"

#include <QStringList>

namespace {

const QString WordTable = QStringLiteral("Word");

// The dictionary's columns as the program reads them, with the type of
// value each holds.
struct TWordColumn
{
    const char *Name;
    const char *Type; // "integer" or "text"
};
// These names and types also go into the SQL of HasStrayValue as they stand. Columns of Word that
// are not listed here are ignored by the layout check.
constexpr TWordColumn WordColumns[] = {
    {"iUnicode", "integer"}, {"iRadical", "integer"}, {"iStroke", "integer"},  {"iStrokeKX", "integer"},
    {"iPageKX", "integer"},  {"iFive", "integer"},    {"iNameUse", "integer"}, {"iBIG5", "integer"},
    {"iGB2312", "integer"},  {"tCT", "text"},         {"tCS", "text"},         {"tIWord", "text"},
    {"tYWord", "text"},      {"tPinyin", "text"},     {"tPinyinShow", "text"}, {"tPhonetic", "text"},
    {"tNote", "text"},
};

QString WordCheckWord(const char *Key, const QString &Name)
{
    return Translate(QLatin1String(Key)).replace(QLatin1String("%s"), Name);
}

// Whether Word has every column, declared with its type, the key as the
// table's own row key.
bool HasOwnColumns(TSQLiteConnection &Connection)
{
    TSQLiteQuery info;
    info.Open(Connection, QStringLiteral("SELECT name, type, pk FROM pragma_table_info('Word')"));
    QStringList found;
    for (info.First(); !info.Eof(); info.Next()) {
        const QString name = info.AsString(0);
        // pk is 0 for a column outside the primary key and 1 for its first column, so iUnicode
        // must come first in the key and no other listed column may.
        for (const TWordColumn &column : WordColumns)
            if (name.compare(QLatin1String(column.Name), Qt::CaseInsensitive) == 0 &&
                info.AsString(1).compare(QLatin1String(column.Type), Qt::CaseInsensitive) == 0 &&
                (info.AsInteger(2) == 1) == (column.Name == QLatin1String("iUnicode")))
                found << name.toLower();
    }
    for (const TWordColumn &column : WordColumns)
        if (!found.contains(QString::fromLatin1(column.Name).toLower()))
            return false;
    return true;
}

// Whether some row holds a value of another type than its column's.
bool HasStrayValue(TSQLiteConnection &Connection)
{
    // SQLite can store a value of another type than the column declares, so the declaration
    // checked before is not enough. For iFive the condition is "typeof(iFive) NOT IN ('integer',
    // 'null')"; NULL is accepted in every column.
    QStringList stray;
    for (const TWordColumn &column : WordColumns)
        stray << QStringLiteral("typeof(%1) NOT IN ('%2', 'null')")
                     .arg(QLatin1String(column.Name), QLatin1String(column.Type));
    TSQLiteQuery rows;
    rows.Open(Connection,
              QStringLiteral("SELECT 1 FROM Word WHERE %1 LIMIT 1").arg(stray.join(QStringLiteral(" OR "))));
    return !rows.IsEmpty();
}

} // namespace

QString RestoredWordDBFault(const QString &Path, const QString &Shown)
{
    TSQLiteConnection outside;
    try {
        if (const QString fault =
                OpenOutsideDatabase(outside, Path, Shown, WordTable, {"RestoreWordObject", "RestoreBadWordDB"});
            !fault.isEmpty())
            return fault;
        // The columns are checked first because the second query names each of them: a missing one
        // would raise an error and give the message for a bad database, not the one for a wrong
        // layout.
        if (!HasOwnColumns(outside) || HasStrayValue(outside))
            return WordCheckWord("RestoreWordLayout", Shown);
        if (HasOversizedValue(outside, WordTable))
            return WordCheckWord("RestoreDBTooBig", WordTable);
    } catch (const EVojDBError &) {
        return WordCheckWord("RestoreBadWordDB", Shown);
    }
    return {};
}
