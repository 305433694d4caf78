// Birth records between table Bir and the person records, and the small
// updates of a stored person.
#include "core/soft/VojSoft.h"

#include "calendar/date/VojDate.h"
#include "core/db/VojDBPhoto.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojDBText.h"
#include "core/modules/VojSoftConsts.h"
#include "engines/base/VojMyData.h"

#include <sqlite3.h>

namespace {

// Columns are looked up by name, so the order of the SELECT does not matter. The name goes into
// NameSrc, the same member that MyDataToDB_Name writes back.
void ReadNames(const TSQLiteQuery &Q, TMyData &D)
{
    D.Key = int(Q.AsInteger(QStringLiteral("iKey")));
    D.Group = int(Q.AsInteger(QStringLiteral("iGroup")));
    D.No = Q.AsString(QStringLiteral("tNo"));
    D.NameSrc = Q.AsString(QStringLiteral("tName"));
    D.EName = Q.AsString(QStringLiteral("tEName"));
    D.AliasName = Q.AsString(QStringLiteral("tAliasName"));
    D.SpouseName = Q.AsString(QStringLiteral("tSpouseName"));
    D.SurName = int(Q.AsInteger(QStringLiteral("iSurName")));
    D.Sex = int(Q.AsInteger(QStringLiteral("iSex")));
    D.Blood = int(Q.AsInteger(QStringLiteral("iBlood")));
    D.CreateDate = Q.AsFloat(QStringLiteral("rCreateDate"));
    D.YearDays = int(Q.AsInteger(QStringLiteral("iYearDays")));
}

// DBToMyData needs this done before it touches the birth date, because the place and UseTimeZone
// read here decide how that date is computed.
void ReadPillarsAndPlace(const TSQLiteQuery &Q, TMyData &D)
{
    // The array order is the index order of MyP4: 0 year, 1 month, 2 day, 3 hour. Reordering the
    // names would put pillars in the wrong place without any error.
    const char *pillars[] = {"iYearFG", "iMonthFG", "iDayFG", "iHourFG"};
    for (int i = 0; i < 4; ++i)
        D.MyP4[i].SetFG(int(Q.AsInteger(QLatin1String(pillars[i]))));
    D.MonthGv = int(Q.AsInteger(QStringLiteral("iMonthGv")));
    D.DayGv = int(Q.AsInteger(QStringLiteral("iDayGv")));
    D.UseFG = Q.AsBoolean(QStringLiteral("iUseFG"));
    D.HourGood = Q.AsBoolean(QStringLiteral("iHourGood"));
    D.NoBir = Q.AsBoolean(QStringLiteral("iNoBir"));
    D.Longitude = Q.AsFloat(QStringLiteral("rLongitude"));
    D.Latitude = Q.AsFloat(QStringLiteral("rLatitude"));
    D.Toponym = Q.AsString(QStringLiteral("tToponym"));
    D.TimeZone = Q.AsString(QStringLiteral("tTimeZone"));
    D.UseTimeZone = Q.AsBoolean(QStringLiteral("iUseTimeZone"));
    D.HouseSys = int(Q.AsInteger(QStringLiteral("iHouseSys")));
    D.Thermometer = Q.AsFloat(QStringLiteral("rThermometer"));
    D.Humidity = Q.AsFloat(QStringLiteral("rHumidity"));
}

// Each pair ties a column to a member through a pointer to member, so one more text column needs
// one more line and no new code. The two company names go to the Src members, which
// MyDataToDB_Company stores.
void ReadContacts(const TSQLiteQuery &Q, TMyData &D)
{
    const std::pair<const char *, QString TMyData::*> texts[] = {
        {"tID", &TMyData::ID},
        {"tWork", &TMyData::Work},
        {"tTitle", &TMyData::Title},
        {"tMarriage", &TMyData::Marriage},
        {"tChild", &TMyData::Child},
        {"tIntroducer", &TMyData::Introducer},
        {"tHomeAddress", &TMyData::HomeAddress},
        {"tHomeZipCode", &TMyData::HomeZipCode},
        {"tHomeTel", &TMyData::HomeTel},
        {"tHomeFax", &TMyData::HomeFax},
        {"tTelAct", &TMyData::TelAct},
        {"tCompany", &TMyData::CompanySrc},
        {"tCompanySub", &TMyData::CompanySubSrc},
        {"tCompanyAddress", &TMyData::CompanyAddress},
        {"tCompanyZipCode", &TMyData::CompanyZipCode},
        {"tCompanyTel", &TMyData::CompanyTel},
        {"tCompanyFax", &TMyData::CompanyFax},
        {"tEMail", &TMyData::EMail},
        {"tWWW", &TMyData::WWW},
    };
    for (const auto &[column, field] : texts)
        D.*field = Q.AsString(QLatin1String(column));
}

// The counts are stored numbers, not counted here, so they are only as fresh as their last update
// in Bir. BirsCountRefresh is what recounts one of them.
void ReadCountsAndLists(const TSQLiteQuery &Q, TMyData &D)
{
    const std::pair<const char *, int TMyData::*> counts[] = {
        {"iAttachCount", &TMyData::AttachCount},   {"iDivinCount", &TMyData::DivinCount},
        {"iPlumCount", &TMyData::PlumCount},       {"iHouseCount", &TMyData::HouseCount},
        {"iCMDJCount", &TMyData::CMDJCount},       {"iGoldCount", &TMyData::GoldCount},
        {"iSixzCount", &TMyData::SixzCount},       {"iSealCount", &TMyData::SealCount},
        {"iBgDivinCount", &TMyData::BgDivinCount}, {"iGvDivinCount", &TMyData::GvDivinCount},
    };
    for (const auto &[column, field] : counts)
        D.*field = int(Q.AsInteger(QLatin1String(column)));
    // Each list lives in a single text column and is split into strings by TextToStrings on the
    // way in.
    const std::pair<const char *, QStringList TMyData::*> lists[] = {
        {"tUndergo", &TMyData::Undergo}, {"tMemo", &TMyData::Memo}, {"tNote", &TMyData::Note},
        {"tSenior", &TMyData::Senior},   {"tSeal", &TMyData::Seal}, {"tVar", &TMyData::VarList},
        {"tTag", &TMyData::TagList},
    };
    for (const auto &[column, field] : lists)
        D.*field = TextToStrings(Q.AsString(QLatin1String(column)));
}

} // namespace

// Init runs first so that nothing of a previously loaded person remains. The birth date is handled
// after all the plain columns because it depends on them.
void TVojSoft::DBToMyData(const TSQLiteQuery &Query, TMyData &MyData1, bool ReAcc)
{
    MyData1.Init();
    ReadNames(Query, MyData1);
    ReadPillarsAndPlace(Query, MyData1);
    ReadContacts(Query, MyData1);
    ReadCountsAndLists(Query, MyData1);
    MyData1.SetDataXML(Query.AsString(QStringLiteral("tData")));
    // A photo that does not decode leaves the record without one.
    MyData1.Photo = DecodePhoto(Query.AsBytes(QStringLiteral("bPhoto")));

    // These are the steps RestoreCastDates takes for a chart: entered type, stored moment, place,
    // and only then the clock. Choosing the clock earlier would compute the date with the place
    // left from before.
    TVojDate &date = MyData1.FateDate();
    date.SetUseDateType(TUseDateType::Input);
    date.SetInputDateTime(Query.AsFloat(QStringLiteral("rBirDate")));
    MyData1.SaveToVojTimeZone(MyData1.FateDateTimeZone());
    if (MyData1.UseTimeZone) {
        // The option comes from the current person, MyData(), which need not be the record being
        // filled.
        const bool trueSun = MyData().FateDate().DateOp.UseTrueSunTime() != 0;
        date.SetUseDateType(trueSun ? TUseDateType::TrueSun : TUseDateType::Local);
    } else {
        // The moment as entered, computed with the place just read.
        date.Refresh();
    }
    // AccFate gets no argument, so it is not told about MyData1. Leave ReAcc false when loading a
    // person only to look at the data.
    if (ReAcc)
        AccFate();
}

// Returns Key when the statement touched a row and -1 when there is no connection or no row
// matched: key 12 with no such row gives 0 changes and so -1. An exception from Exec is not caught
// here and reaches the caller.
int TVojSoft::UpdateOneRow(const QString &SQL, const TSQLParams &Params, int Key)
{
    TSQLiteConnection *connection = VojDB ? VojDB->VojBirDB() : nullptr;
    if (!connection)
        return -1;
    connection->Exec(SQL, Params);
    // SQLite reports the changes of the latest finished statement on the connection, so this must
    // directly follow Exec. A row matched but given the same value still counts as changed.
    return sqlite3_changes(connection->Handle()) > 0 ? Key : -1;
}

// Only the name is written, so other edits held in the record stay unsaved.
int TVojSoft::MyDataToDB_Name(const TMyData &MyData1)
{
    return UpdateOneRow(QStringLiteral("UPDATE Bir SET tName=:tName WHERE iKey=:iKey"),
                        {{QStringLiteral("tName"), MyData1.NameSrc}, {QStringLiteral("iKey"), MyData1.Key}},
                        MyData1.Key);
}

// Both columns are set together, so CompanySubSrc must hold the stored value even when only the
// company changes; otherwise it is overwritten.
int TVojSoft::MyDataToDB_Company(const TMyData &MyData1)
{
    return UpdateOneRow(QStringLiteral("UPDATE Bir SET tCompany=:tCompany,tCompanySub=:tCompanySub WHERE iKey=:iKey"),
                        {{QStringLiteral("tCompany"), MyData1.CompanySrc},
                         {QStringLiteral("tCompanySub"), MyData1.CompanySubSrc},
                         {QStringLiteral("iKey"), MyData1.Key}},
                        MyData1.Key);
}

// Recounts one person's rows in the current module's table and stores the number in Bir. Only the
// database is updated: the count member of the person in memory keeps its value, and the caller
// gets the new count as the result, or -1.
int TVojSoft::BirsCountRefresh(TSQLiteQueryPtr &Query, int iKey)
{
    // Every return goes through this, so the caller's Query is closed on success and failure alike
    // and no open statement is left behind.
    const auto release = [&Query](int Result) {
        Query.reset();
        return Result;
    };
    // A negative key stands for the current person.
    if (iKey < 0)
        iKey = MyData().Key;
    // NowVojSoft indexes the module table just below, so it has to be in range first.
    if (NowVojSoft < 0 || NowVojSoft >= ModuleCount)
        return release(-1);
    const QString table = ModuleTable[NowVojSoft].BirsDB, field = ModuleTable[NowVojSoft].BirsField;
    TSQLiteConnection *connection = VojDB ? VojDB->VojBirDB() : nullptr;
    if (table.isEmpty() || field.isEmpty() || !connection)
        return release(-1);
    // The table and column names come from the module table, never from input.
    int count = 0;
    try {
        // COUNT(*) without grouping gives one row even when nothing matches, so a person without
        // records yields a real 0, while an empty result means failure.
        const bool opened = RunSQL(connection, Query,
                                   QStringLiteral("SELECT COUNT(*) FROM %1 WHERE iBirKey=:iBirKey").arg(table),
                                   {{QStringLiteral("iBirKey"), iKey}});
        // A count that could not be made is reported, not stored as 0.
        if (!opened || !Query || Query->Eof())
            return release(-1);
        count = Query->Value(0).toInt();
        // The field name serves as both column and parameter name, so the bound pair must use the
        // same string.
        connection->Exec(QStringLiteral("UPDATE Bir SET %1=:%1 WHERE iKey=:iKey").arg(field),
                         {{field, count}, {QStringLiteral("iKey"), iKey}});
    } catch (const EVojDBError &) {
        // A failed update also gives -1, even though the counting itself had worked.
        return release(-1);
    }
    return release(count);
}
