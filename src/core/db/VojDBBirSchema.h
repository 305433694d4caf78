#pragma once
// The layout of the record database as data: every table with its columns
// in order, the indexed columns and the column whose declared type decides
// a rebuild; the sort orders of the record list and the modes of the
// record-list screens.
#include <QList>
#include <QString>
#include <QStringList>

// The sixty-cycle number a pillar column holds. 癸亥, number 0, is written
// as 60, which reads back as the same pillar (its stem is 60 mod 10, its
// branch 60 mod 12): a 0 in the column then means only what the column's
// default means, a pillar never stored. Files written before hold 癸亥 as
// 0, which still reads as 癸亥.
constexpr int PillarColumnValue(int FG)
{
    return FG == 0 ? 60 : FG;
}

// One column: its name and the rest of its definition as CREATE TABLE
// writes it. The first letter of the name gives the kind of value: i
// integer, r real, t text, b blob.
struct TVojBirField
{
    QString FieldName;
    QString DataType;
};

struct TVojBirTable
{
    QString Name;
    QList<TVojBirField> Fields;
    QStringList IndexedFields;
    // The column whose declared type tells an older layout that must be
    // rebuilt rather than extended.
    QString ProbeField;
};

// The 23 tables in creation order: twelve main tables, then the eleven
// attachment tables, each with its key column and owner filled in.
const QList<TVojBirTable> &BirTables();
// Nullptr for a name that is not a table of the layout.
const TVojBirTable *FindBirTable(const QString &Name);

// The column definitions of "CREATE TABLE", joined by ",".
QString BirFieldDefinitions(const TVojBirTable &Table);
// The column names joined by ",".
QString BirFieldNames(const TVojBirTable &Table);
// Index name: table + "_" (created normally) or "__" (created by a rebuild)
// + column.
QString BirIndexName(const TVojBirTable &Table, const QString &Field, bool Rebuilt);

// Sort orders of the record list; BirOrderByText is what follows " ORDER BY ".
enum class TBirOrderBy { Name_ASC, Name_DESC, BirDate_ASC, BirDate_DESC, CreateDate_ASC, CreateDate_DESC };
QString BirOrderByText(TBirOrderBy Order);

// The mode in which a record-list screen is opened.
enum class TDBFuncType { Del, Edit, Sel, Next };

// A sample birth record of a new database.
struct TFreeBir
{
    int iGroup;
    int iSex;
    QString tName;
    double rBirDate; // day number with the time of day as fraction
};
// The 30 sample records, in insertion order.
const QList<TFreeBir> &FreeBirs();
