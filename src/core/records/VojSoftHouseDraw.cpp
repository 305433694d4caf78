// The drawing kept over a Qi Men or house chart in its row's blob column.
#include "core/soft/VojSoft.h"

#include "core/records/VojDrawPage.h"

#include <sqlite3.h>

namespace {

// Table and column names go into the statement text, so only the two
// drawing columns are accepted, never a name from elsewhere.
void CheckDrawColumn(const QString &Table, const QString &Column)
{
    const bool known = (Table == u"BirCMDJ" || Table == u"BirHouse") && Column == u"bDraw";
    if (!known)
        throw EVojDBError(QStringLiteral("%1.%2 holds no drawing.").arg(Table.left(40), Column.left(40)));
}

} // namespace

std::unique_ptr<TVojDrawPage> TVojSoft::DBToHouseDraw(int Key, const QString &Table, const QString &Column)
{
    CheckDrawColumn(Table, Column);
    TSQLiteQueryPtr query;
    const bool opened = RunSQL(VojDB ? VojDB->VojBirDB() : nullptr, query,
                               QStringLiteral("SELECT %1 FROM %2 WHERE iKey=:iKey").arg(Column, Table),
                               {{QStringLiteral("iKey"), Key}});
    if (!opened || !HasQueryRecords(query.get()))
        return nullptr;
    const QByteArray bytes = query->AsBytes(0);
    if (bytes.isEmpty())
        return nullptr;
    return std::make_unique<TVojDrawPage>(TVojDrawPage::Load(bytes));
}

bool TVojSoft::HouseDrawToDB(int Key, const QString &Table, const QString &Column, const TVojDrawPage &Page)
{
    CheckDrawColumn(Table, Column);
    TSQLiteConnection &connection = BirDB();
    connection.Exec(QStringLiteral("UPDATE %1 SET %2=:%2 WHERE iKey=:iKey").arg(Table, Column),
                    {{Column, Page.Save()}, {QStringLiteral("iKey"), Key}});
    return sqlite3_changes(connection.Handle()) > 0;
}
