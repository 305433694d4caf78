// Conversion of a record database of the oldest layout (table Bir keyed by
// "pk", the birth moment in date fields, groups in table BirGroup).
//
// The new database is built beside the old one under a work name and takes
// the database's name only when it is complete, so an interruption at any
// point leaves the old file in place and the next start converts again.
#include "core/db/VojDBSoft.h"

#include "core/db/VojDBBir.h"
#include "core/db/VojDBText.h"

#include "calendar/date/VojDateFunc.h"
#include "engines/base/VojMyData.h"
#include "foundation/xml/VojXML.h"
#include "foundation/xml/VojXMLEscape.h"
#include "foundation/platform/VojSaveFile.h"
#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// The date kind of a record entered as four pillars.
constexpr int FourPillarsYearMode = 2;

QString InFolder(const QString &Folder, const char *Name)
{
    return QDir(Folder).filePath(QLatin1String(Name));
}

bool IsOldestLayout(const QString &Path)
{
    TSQLiteConnection connection;
    SetSQLiteParams(connection, Path);
    if (!connection.TableNames().contains(QStringLiteral("Bir"), Qt::CaseInsensitive))
        return false;
    const QStringList keys = connection.PrimaryKeyFields(QStringLiteral("Bir"));
    return !keys.isEmpty() && keys.first().compare(QStringLiteral("pk"), Qt::CaseInsensitive) == 0;
}

// The month and day numbers that the old chart-settings fragment carries;
// a fragment the XML reader refuses keeps what was read before.
void ReadOldMonthDay(const QString &Fragment, TMyData &D)
{
    const QString text = StringsToText(TextToStrings(Fragment));
    if (text.isEmpty())
        return;
    D.MonthGv = 1;
    D.DayGv = 1;
    try {
        TVojXMLDocument doc;
        doc.LoadFromString(QStringLiteral("<?xml version=\"1.0\"?>\r\n") + text);
        const TVojXMLItem &root = *doc.Root();
        if (const int month = root.Find(QStringLiteral("MonthGv")); month >= 0)
            D.MonthGv = root.Items(month)->PropInteger(QStringLiteral("Data"));
        if (const int day = root.Find(QStringLiteral("DayGv")); day >= 0)
            D.DayGv = root.Items(day)->PropInteger(QStringLiteral("Data"));
    } catch (const EVojXMLError &) {
    }
}

void ReadOldPerson(const TSQLiteQuery &Q, TMyData &D)
{
    const auto i = [&Q](const QString &Name) { return int(Q.AsInteger(Name)); };
    D.Init();
    D.Group = i(QStringLiteral("iGroup")) + 1;
    D.NameSrc = Q.AsString(QStringLiteral("tMyName"));
    D.SurName = i(QStringLiteral("iSurName"));
    D.Sex = i(QStringLiteral("iSex"));
    const int yearMode = i(QStringLiteral("iYearMode"));
    D.UseFG = yearMode == FourPillarsYearMode;
    D.FateDate().SetVojDate(yearMode, i(QStringLiteral("iYear")), i(QStringLiteral("iMonth")),
                            i(QStringLiteral("iDay")), i(QStringLiteral("iHour")), i(QStringLiteral("iMinute")), 0,
                            i(QStringLiteral("iEM")));
    D.YearDays = GetDayOfYear(D.FateDate().DateTime());
    D.HourGood = i(QStringLiteral("iHourGood")) != 0;
    D.Memo = TextToStrings(Q.AsString(QStringLiteral("tMyMemo")));
    for (int p = 0; p < 4; ++p)
        D.MyP4[size_t(p)].SetFG(i(QStringLiteral("iMyFG%1").arg(p)));
    for (int s = 0; s < 5; ++s)
        D.MyBgSUS[size_t(s)] = i(QStringLiteral("iMyBgSUS%1").arg(s));
    D.MyBgDU = D.UseFG ? i(QStringLiteral("iMyBgDU")) : -1;
    D.MyGvMain = i(QStringLiteral("iMyGvMainGon"));
    ReadOldMonthDay(Q.AsString(QStringLiteral("tMyData")), D);
    // A person entered by pillars keeps only a day of the year: its lunar
    // year with the old month and day numbers.
    if (D.UseFG)
        D.FateDate().SetVojDate(0, D.FateDate().Year_(), D.MonthGv, D.DayGv, 0, 0, 0, 0);
}

void CopyPersons(TSQLiteConnection &Old, TSQLiteConnection &New)
{
    TSQLiteQuery persons;
    persons.Open(Old, QStringLiteral("SELECT * FROM Bir"));
    TMyData person;
    for (persons.First(); !persons.Eof(); persons.Next()) {
        ReadOldPerson(persons, person);
        WriteMyDataToDB(New, person, true, person.Group);
    }
}

QString GroupFileText(TSQLiteConnection &Old)
{
    TSQLiteQuery groups;
    groups.Open(Old, QStringLiteral("SELECT * FROM BirGroup ORDER BY iOrder"));
    QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<BirGroup>\n");
    for (groups.First(); !groups.Eof(); groups.Next())
        text += QStringLiteral(" <%1 Name=\"%2\" Last=\"%3\" Add=\"\" Zip=\"\" Tel=\"\" Memo=\"\"/>\n")
                    .arg(groups.AsInteger(QStringLiteral("iKey")))
                    .arg(EncodeXMLStr(groups.AsString(QStringLiteral("tItem"))))
                    .arg(groups.AsInteger(QStringLiteral("iLastBir")));
    return text + QStringLiteral("</BirGroup>\n");
}

// UTF-16 little-endian with a byte-order mark, written whole or not at all.
void WriteGroupFile(const QString &Folder, const QString &Text)
{
    const QString path = InFolder(Folder, BirGroupFileName);
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : Text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    QString error;
    if (!SaveWholeFile(path, bytes, &error))
        throw EVojDBError(QStringLiteral("Cannot write the record groups: %1").arg(error));
}

void RemoveFile(const QString &Path)
{
    if (QFileInfo::exists(Path) && !QFile::remove(Path))
        throw EVojDBError(QStringLiteral("Cannot remove the file \"%1\"").arg(Path));
}

// Builds the converted database at Work from the copy of the old one at Old
// and returns the text of the group file.
QString BuildConverted(const QString &Old, const QString &Work)
{
    CreateOrUpgradeBirDB(Work, false);
    TSQLiteConnectionPtr target;
    OpenSQLite(target, Work);
    ExecSQLText(*target, QStringLiteral("PRAGMA foreign_keys = ON;"));
    TSQLiteConnection source;
    SetSQLiteParams(source, Old);
    TSQLiteTransaction transaction(*target);
    CopyPersons(source, *target);
    const QString groups = GroupFileText(source);
    transaction.Commit();
    return groups;
}

} // namespace

bool HasOldestBirLayout(const QString &Folder)
{
    const QString path = InFolder(Folder, BirDBFileName);
    return QFileInfo(path).isFile() && IsOldestLayout(path);
}

void ConvertOldestBirDB(const QString &Folder)
{
    const QString path = InFolder(Folder, BirDBFileName);
    // The old file is kept as it is under the temporary name; the
    // conversion reads that copy and never changes the original until the
    // new database replaces it.
    const QString old = InFolder(Folder, BirDBTempFileName);
    const QString work = path + QStringLiteral(".new");
    RemoveFile(old);
    RemoveFile(work);
    if (!QFile::copy(path, old))
        throw EVojDBError(QStringLiteral("Cannot copy the record database to \"%1\"").arg(old));
    try {
        WriteGroupFile(Folder, BuildConverted(old, work));
        if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(path).constData()) != 0)
            throw EVojDBError(QStringLiteral("Cannot replace the record database \"%1\"").arg(path));
    } catch (...) {
        QFile::remove(work);
        throw;
    }
}

void TVojDB::Convert_Touch_VojBir()
{
    if (!HasOldestBirLayout(UserFolder()))
        return;
    CloseDB();
    ConvertOldestBirDB(UserFolder());
}
