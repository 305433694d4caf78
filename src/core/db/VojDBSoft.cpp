#include "core/db/VojDBSoft.h"

#include "core/db/VojDBBir.h"
#include "core/db/VojSQLite.h"

#include "calendar/date/VojDateFunc.h"
#include "foundation/platform/VojFolders.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace {

// Days of the year as birthdays count them (29 February is 60).
constexpr int YearDaysMax = 366;

// A count that cannot be made answers 0; Counted tells the two apart.
int CountOf(TSQLiteConnection *Connection, const QString &SQL, bool *Counted = nullptr)
{
    if (Counted)
        *Counted = false;
    if (!Connection || !Connection->Connected())
        return 0;
    TSQLiteQueryPtr query;
    if (!RunSQL(Connection, query, SQL) || !HasQueryRecords(query.get()))
        return 0;
    if (Counted)
        *Counted = true;
    return int(query->Value(0).toLongLong());
}

void CopyDictionaryIfMissing()
{
    const QString source = DataFolder() + QLatin1String(WordDBFileName);
    const QString target = UserFolder() + QLatin1String(WordDBFileName);
    if (!QFileInfo(source).isFile() || QFileInfo::exists(target))
        return;
    // QFile::copy writes a temporary file and renames it, so a failed copy
    // leaves no partial dictionary behind.
    QFile file(source);
    if (!file.copy(target))
        throw EVojDBError(QStringLiteral("Cannot copy the dictionary to \"%1\": %2").arg(target, file.errorString()));
}

// A connection that held the database exclusively (an import) leaves its
// rollback journal beside it with the header zeroed: inert, but a leftover.
// It goes while this connection holds the database exclusively, when no one
// else can be writing and SQLite has already rolled back any journal that
// still counted.
void SettleLeftoverJournal(TSQLiteConnection &Connection, const QString &Path)
{
    const QFileInfo journal(Path + QStringLiteral("-journal"));
    if (!journal.exists() && !journal.isSymLink())
        return;
    if (!Connection.Connected() || (journal.isDir() && !journal.isSymLink()))
        return;
    try {
        Connection.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    } catch (const EVojDBError &) {
        return; // another program has the database: its journal may count
    }
    QFile::remove(journal.filePath());
    Connection.Exec(QStringLiteral("COMMIT"));
}

void FinishBirDBOpen(TSQLiteConnection &Connection, const QString &Path)
{
    ExecSQLText(Connection, QStringLiteral("PRAGMA foreign_keys = ON;"));
    SettleLeftoverJournal(Connection, Path);
}

// The usual start: the record database already has the current layout, so
// it opens on its own connection with nothing to convert or upgrade, and no
// other connection reads its schema first. False, the connection closed,
// for any other file.
bool OpenCurrentBirDB(TSQLiteConnectionPtr &Connection, const QString &Path)
{
    if (!QFileInfo(Path).isFile())
        return false;
    OpenSQLite(Connection, Path);
    bool current = false;
    try {
        current = Connection && Connection->Connected() && IsCurrentBirLayout(*Connection);
    } catch (const EVojDBError &) {
        // The full opening meets the fault again and reports it.
    }
    if (!current) {
        CloseSQLite(Connection);
        return false;
    }
    FinishBirDBOpen(*Connection, Path);
    return true;
}

} // namespace

void OpenBirDB(TSQLiteConnectionPtr &Connection, const QString &Path)
{
    if (QFileInfo::exists(Path)) {
        CreateOrUpgradeBirDB(Path, false);
    } else {
        const QString temp = UserFolder() + QLatin1String(BirDBTempFileName);
        if (QFileInfo::exists(temp) && !QFile::remove(temp))
            throw EVojDBError(QStringLiteral("Cannot remove the file \"%1\"").arg(temp));
        CreateOrUpgradeBirDB(temp, true);
        if (!QFile::rename(temp, Path))
            throw EVojDBError(QStringLiteral("Cannot create the record database \"%1\"").arg(Path));
    }
    OpenSQLite(Connection, Path);
    FinishBirDBOpen(*Connection, Path);
}

TVojDB::TVojDB() = default;

TVojDB::~TVojDB()
{
    CloseDB();
}

void TVojDB::OpenDB()
{
    const QString birPath = UserFolder() + QLatin1String(BirDBFileName);
    if (!OpenCurrentBirDB(FVojBirDB, birPath)) {
        Convert_Touch_VojBir();
        OpenBirDB(FVojBirDB, birPath);
    }
    CopyDictionaryIfMissing();
    OpenSQLite(FVojWordDB, UserFolder() + QLatin1String(WordDBFileName));
    OpenSQLite(FVojWordDocDB, DataFolder() + QLatin1String(WordDocDBFileName));
}

void TVojDB::CloseWordDB()
{
    CloseSQLite(FVojWordDB);
}

void TVojDB::OpenWordDB()
{
    OpenSQLite(FVojWordDB, UserFolder() + QLatin1String(WordDBFileName));
}

void TVojDB::CloseDB()
{
    CloseSQLite(FVojBirDB);
    CloseSQLite(FVojWordDB);
    CloseSQLite(FVojWordDocDB);
}

void TVojDB::RenewYearDays()
{
    TSQLiteQueryPtr query;
    if (!RunSQL(FVojBirDB.get(), query, QStringLiteral("SELECT iKey, rBirDate FROM Bir")) ||
        !HasQueryRecords(query.get()))
        return;
    TSQLiteTransaction transaction(*FVojBirDB);
    for (query->First(); !query->Eof(); query->Next())
        ExecSQLText(*FVojBirDB, QStringLiteral("UPDATE Bir SET iYearDays=:iYearDays WHERE iKey=:iKey"),
                    {{QStringLiteral("iYearDays"), GetDayOfYear(query->AsFloat(QStringLiteral("rBirDate")))},
                     {QStringLiteral("iKey"), query->AsInteger(QStringLiteral("iKey"))}});
    transaction.Commit();
}

int TVojDB::TodayOfYear() const
{
    return GetDayOfYear(GetNowDayNumber());
}

QString TVojDB::YearDaysCountSQL(int Max1) const
{
    const int first = TodayOfYear();
    const int last = first + std::abs(Max1);
    if (last <= YearDaysMax)
        return QStringLiteral("(iYearDays>=%1) AND (iYearDays<=%2)").arg(first).arg(last);
    return QStringLiteral("((iYearDays>=%1) AND (iYearDays<=%2)) OR ((iYearDays>=%3) AND (iYearDays<=%4))")
        .arg(first)
        .arg(YearDaysMax)
        .arg(1)
        .arg(last - YearDaysMax);
}

bool TVojDB::IsYearDays(int Max1, int iYearDays) const
{
    const int first = TodayOfYear();
    const int last = first + std::abs(Max1);
    if (last <= YearDaysMax)
        return first <= iYearDays && iYearDays <= last;
    return (first <= iYearDays && iYearDays <= YearDaysMax) || (1 <= iYearDays && iYearDays <= last - YearDaysMax);
}

int TVojDB::YearDaysCount(const QString &SQLStr)
{
    return CountOf(FVojBirDB.get(), QStringLiteral("SELECT COUNT(*) FROM Bir WHERE ") + SQLStr);
}

int TVojDB::BirRecordCount()
{
    return CountOf(FVojBirDB.get(), QStringLiteral("SELECT COUNT(*) FROM Bir"));
}

int TVojDB::WordRecordCount(bool *Counted)
{
    return CountOf(FVojWordDB.get(), QStringLiteral("SELECT COUNT(*) FROM Word"), Counted);
}
int TVojDB::MyDataToDB(TMyData &MyData1, bool IsNew1, int LastBirGroup)
{
    if (!FVojBirDB)
        throw EVojDBError(QStringLiteral("Database error: the record database is not open"));
    return WriteMyDataToDB(*FVojBirDB, MyData1, IsNew1, LastBirGroup);
}
