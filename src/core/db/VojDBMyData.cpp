// Writing a whole person record into table Bir.
#include "core/db/VojDBSoft.h"

#include "core/db/VojDBBirSchema.h"
#include "core/db/VojDBPhoto.h"
#include "core/db/VojSQLiteCommand.h"
#include "core/db/VojDBKeyRoom.h"
#include "core/db/VojDBText.h"

#include "calendar/date/VojDateFunc.h"
#include "engines/base/VojMyData.h"

namespace {

// The stored pillars: those entered for a person given by pillars, else
// the birth moment's own (the entry pillars of a person given by a date
// are only what the record was reset to).
int StoredFG(const TMyData &D, int Pillar)
{
    return PillarColumnValue((D.UseFG ? D.MyP4[Pillar] : D.FateDate().P4[Pillar]).FG());
}

// One written column: its name and how its value is bound at a position of
// the statement.
struct TBirColumn
{
    QString Name;
    void (*Bind)(TSQLiteCommand &Command, int Position, const TMyData &D);
};

#define VOJ_COLUMN(Name, Expr)                                                                                         \
    TBirColumn                                                                                                         \
    {                                                                                                                  \
        QStringLiteral(Name), [](TSQLiteCommand &C, int P, const TMyData &D) { C.Bind(P, Expr); }                      \
    }

// Every written column from tNo on, in statement order, but for the two
// pictures that close the list.
const std::vector<TBirColumn> &BirColumns()
{
    static const std::vector<TBirColumn> columns{
        VOJ_COLUMN("tNo", D.No),
        VOJ_COLUMN("tName", D.NameSrc),
        VOJ_COLUMN("tEName", D.EName),
        VOJ_COLUMN("tAliasName", D.AliasName),
        VOJ_COLUMN("tSpouseName", D.SpouseName),
        VOJ_COLUMN("iSurName", D.SurName),
        VOJ_COLUMN("iSex", D.Sex),
        VOJ_COLUMN("iBlood", D.Blood),
        VOJ_COLUMN("rCreateDate", D.CreateDate),
        VOJ_COLUMN("rBirDate", D.FateDate().InputDateTime()),
        VOJ_COLUMN("iYearDays", D.YearDays),
        VOJ_COLUMN("iYearFG", StoredFG(D, PillarYear)),
        VOJ_COLUMN("iMonthFG", StoredFG(D, PillarMonth)),
        VOJ_COLUMN("iDayFG", StoredFG(D, PillarDay)),
        VOJ_COLUMN("iHourFG", StoredFG(D, PillarHour)),
        VOJ_COLUMN("iMonthGv", D.MonthGv),
        VOJ_COLUMN("iDayGv", D.DayGv),
        VOJ_COLUMN("iUseFG", int(D.UseFG)),
        VOJ_COLUMN("iHourGood", int(D.HourGood)),
        VOJ_COLUMN("iNoBir", int(D.NoBir)),
        VOJ_COLUMN("rLongitude", D.Longitude),
        VOJ_COLUMN("rLatitude", D.Latitude),
        VOJ_COLUMN("tToponym", D.Toponym),
        VOJ_COLUMN("tTimeZone", D.TimeZone),
        VOJ_COLUMN("iUseTimeZone", int(D.UseTimeZone)),
        VOJ_COLUMN("iHouseSys", D.HouseSys),
        VOJ_COLUMN("rThermometer", D.Thermometer),
        VOJ_COLUMN("rHumidity", D.Humidity),
        VOJ_COLUMN("tID", D.ID),
        VOJ_COLUMN("tWork", D.Work),
        VOJ_COLUMN("tTitle", D.Title),
        VOJ_COLUMN("tMarriage", D.Marriage),
        VOJ_COLUMN("tChild", D.Child),
        VOJ_COLUMN("tIntroducer", D.Introducer),
        VOJ_COLUMN("tHomeAddress", D.HomeAddress),
        VOJ_COLUMN("tHomeZipCode", D.HomeZipCode),
        VOJ_COLUMN("tHomeTel", D.HomeTel),
        VOJ_COLUMN("tHomeFax", D.HomeFax),
        VOJ_COLUMN("tTelAct", D.TelAct),
        VOJ_COLUMN("tCompany", D.CompanySrc),
        VOJ_COLUMN("tCompanySub", D.CompanySubSrc),
        VOJ_COLUMN("tCompanyAddress", D.CompanyAddress),
        VOJ_COLUMN("tCompanyZipCode", D.CompanyZipCode),
        VOJ_COLUMN("tCompanyTel", D.CompanyTel),
        VOJ_COLUMN("tCompanyFax", D.CompanyFax),
        VOJ_COLUMN("tEMail", D.EMail),
        VOJ_COLUMN("tWWW", D.WWW),
        VOJ_COLUMN("iAttachCount", D.AttachCount),
        VOJ_COLUMN("iDivinCount", D.DivinCount),
        VOJ_COLUMN("iPlumCount", D.PlumCount),
        VOJ_COLUMN("iHouseCount", D.HouseCount),
        VOJ_COLUMN("iCMDJCount", D.CMDJCount),
        VOJ_COLUMN("iGoldCount", D.GoldCount),
        VOJ_COLUMN("iSixzCount", D.SixzCount),
        VOJ_COLUMN("iSealCount", D.SealCount),
        VOJ_COLUMN("iBgDivinCount", D.BgDivinCount),
        VOJ_COLUMN("iGvDivinCount", D.GvDivinCount),
        VOJ_COLUMN("tUndergo", StringsToText(D.Undergo)),
        VOJ_COLUMN("tMemo", StringsToText(D.Memo)),
        VOJ_COLUMN("tNote", StringsToText(D.Note)),
        VOJ_COLUMN("tSenior", StringsToText(D.Senior)),
        VOJ_COLUMN("tSeal", StringsToText(D.Seal)),
        VOJ_COLUMN("tVar", StringsToText(D.VarList)),
        VOJ_COLUMN("tTag", StringsToText(D.TagList)),
        VOJ_COLUMN("tData", D.GetDataXML()),
    };
    return columns;
}

#undef VOJ_COLUMN

QStringList ColumnNames()
{
    QStringList names;
    for (const TBirColumn &column : BirColumns())
        names << column.Name;
    return names << QStringLiteral("bPhoto") << QStringLiteral("bPhotos");
}

// Binds the row's values in statement order; a new row's group leads, a
// stored row's key closes the list (the order InsertSQL and UpdateSQL name
// them in).
void BindBirRow(TSQLiteCommand &Command, const TMyData &D, bool IsNew, const QByteArray &Photo,
                const QByteArray &Thumbnail)
{
    int position = 0;
    if (IsNew)
        Command.Bind(position++, D.Group);
    for (const TBirColumn &column : BirColumns())
        column.Bind(Command, position++, D);
    Command.Bind(position++, Photo);
    Command.Bind(position++, Thumbnail);
    if (!IsNew)
        Command.Bind(position++, D.Key);
}

QString InsertSQL()
{
    const QStringList names = QStringList{QStringLiteral("iGroup")} + ColumnNames();
    return QStringLiteral("INSERT INTO Bir (%1) VALUES (:%2)").arg(names.join(u','), names.join(QStringLiteral(",:")));
}

QString UpdateSQL()
{
    QStringList sets;
    for (const QString &name : ColumnNames())
        sets << name + QStringLiteral("=:") + name;
    return QStringLiteral("UPDATE Bir SET %1 WHERE iKey=:iKey").arg(sets.join(u','));
}

} // namespace

int WriteMyDataToDB(TSQLiteConnection &Connection, TMyData &MyData1, bool IsNew1, int LastBirGroup)
{
    const QByteArray photo = EncodePhotoJpeg(MyData1.Photo);
    const QByteArray thumbnail = PhotoThumbnailJpeg(MyData1.Photo);
    // The stored birthday number always matches the stored birth moment.
    MyData1.YearDays = GetDayOfYear(MyData1.FateDate().DateTime());
    if (IsNew1)
        MyData1.Group = LastBirGroup;
    static const QString insert = InsertSQL();
    static const QString update = UpdateSQL();
    if (IsNew1)
        RequireKeyRoom(Connection, QStringLiteral("Bir"));
    TSQLiteCommand command(Connection, IsNew1 ? insert : update);
    BindBirRow(command, MyData1, IsNew1, photo, thumbnail);
    command.Exec();
    return IsNew1 ? int(Connection.LastInsertId()) : MyData1.Key;
}
