// Writing a whole person record into table Bir.
#include "core/db/VojDBSoft.h"

#include "core/db/VojDBPhoto.h"
#include "core/db/VojDBText.h"

#include "calendar/date/VojDateFunc.h"
#include "engines/base/VojMyData.h"

namespace {

// The values of every written column from tNo on, in statement order.
TSQLParams BirRowParams(const TMyData &D, const QByteArray &Photo, const QByteArray &Thumbnail)
{
    const auto p = [](const char *Name, const QVariant &Value) { return TSQLParam{QString::fromLatin1(Name), Value}; };
    return {
        p("tNo", D.No),
        p("tName", D.NameSrc),
        p("tEName", D.EName),
        p("tAliasName", D.AliasName),
        p("tSpouseName", D.SpouseName),
        p("iSurName", D.SurName),
        p("iSex", D.Sex),
        p("iBlood", D.Blood),
        p("rCreateDate", D.CreateDate),
        p("rBirDate", D.FateDate().InputDateTime()),
        p("iYearDays", D.YearDays),
        p("iYearFG", D.MyP4[PillarYear].FG()),
        p("iMonthFG", D.MyP4[PillarMonth].FG()),
        p("iDayFG", D.MyP4[PillarDay].FG()),
        p("iHourFG", D.MyP4[PillarHour].FG()),
        p("iMonthGv", D.MonthGv),
        p("iDayGv", D.DayGv),
        p("iUseFG", int(D.UseFG)),
        p("iHourGood", int(D.HourGood)),
        p("iNoBir", int(D.NoBir)),
        p("rLongitude", D.Longitude),
        p("rLatitude", D.Latitude),
        p("tToponym", D.Toponym),
        p("tTimeZone", D.TimeZone),
        p("iUseTimeZone", int(D.UseTimeZone)),
        p("iHouseSys", D.HouseSys),
        p("rThermometer", D.Thermometer),
        p("rHumidity", D.Humidity),
        p("tID", D.ID),
        p("tWork", D.Work),
        p("tTitle", D.Title),
        p("tMarriage", D.Marriage),
        p("tChild", D.Child),
        p("tIntroducer", D.Introducer),
        p("tHomeAddress", D.HomeAddress),
        p("tHomeZipCode", D.HomeZipCode),
        p("tHomeTel", D.HomeTel),
        p("tHomeFax", D.HomeFax),
        p("tTelAct", D.TelAct),
        p("tCompany", D.CompanySrc),
        p("tCompanySub", D.CompanySubSrc),
        p("tCompanyAddress", D.CompanyAddress),
        p("tCompanyZipCode", D.CompanyZipCode),
        p("tCompanyTel", D.CompanyTel),
        p("tCompanyFax", D.CompanyFax),
        p("tEMail", D.EMail),
        p("tWWW", D.WWW),
        p("iAttachCount", D.AttachCount),
        p("iDivinCount", D.DivinCount),
        p("iPlumCount", D.PlumCount),
        p("iHouseCount", D.HouseCount),
        p("iCMDJCount", D.CMDJCount),
        p("iGoldCount", D.GoldCount),
        p("iSixzCount", D.SixzCount),
        p("iSealCount", D.SealCount),
        p("iBgDivinCount", D.BgDivinCount),
        p("iGvDivinCount", D.GvDivinCount),
        p("tUndergo", StringsToText(D.Undergo)),
        p("tMemo", StringsToText(D.Memo)),
        p("tNote", StringsToText(D.Note)),
        p("tSenior", StringsToText(D.Senior)),
        p("tSeal", StringsToText(D.Seal)),
        p("tVar", StringsToText(D.VarList)),
        p("tTag", StringsToText(D.TagList)),
        p("tData", D.GetDataXML()),
        p("bPhoto", Photo),
        p("bPhotos", Thumbnail),
    };
}

QStringList ParamNames(const TSQLParams &Params)
{
    QStringList names;
    for (const TSQLParam &param : Params)
        names << param.Name;
    return names;
}

QString InsertSQL(const QStringList &Names)
{
    return QStringLiteral("INSERT INTO Bir (%1) VALUES (:%2)").arg(Names.join(u','), Names.join(QStringLiteral(",:")));
}

QString UpdateSQL(const QStringList &Names)
{
    QStringList sets;
    for (const QString &name : Names)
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
    TSQLParams params = BirRowParams(MyData1, photo, thumbnail);
    const QStringList names = ParamNames(params);
    if (IsNew1) {
        MyData1.Group = LastBirGroup;
        params.prepend({QStringLiteral("iGroup"), MyData1.Group});
        static const QString insert = InsertSQL(QStringList{QStringLiteral("iGroup")} + names);
        ExecSQLText(Connection, insert, params);
        return int(Connection.LastInsertId());
    }
    params.append({QStringLiteral("iKey"), MyData1.Key});
    static const QString update = UpdateSQL(names);
    ExecSQLText(Connection, update, params);
    return MyData1.Key;
}
