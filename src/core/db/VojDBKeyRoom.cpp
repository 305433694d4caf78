#include "core/db/VojDBKeyRoom.h"

#include "core/db/VojSQLite.h"

#include "foundation/lang/VojLangWords.h"

qint64 LastRecordKey(TSQLiteConnection &Connection, const QString &Table)
{
    TSQLiteQuery last;
    last.Open(Connection,
              QStringLiteral("SELECT max(coalesce((SELECT max(seq) FROM sqlite_sequence WHERE name = :t), 0), "
                             "coalesce((SELECT max(iKey) FROM %1), 0))")
                  .arg(Table),
              {{QStringLiteral("t"), Table}});
    return last.AsInteger(0);
}

void RequireKeyRoom(TSQLiteConnection &Connection, const QString &Table)
{
    if (LastRecordKey(Connection, Table) >= MaxRecordKey)
        throw EVojDBError(Translate(QStringLiteral("RecordKeysFull")).replace(QLatin1String("%s"), Table));
}
