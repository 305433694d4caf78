// The eight kinds of chart record between their tables and the stored-cast
// records: one column list per kind, and one reading and one writing
// pattern for all of them.
#include "core/soft/VojSoft.h"

#include "calendar/date/VojDate.h"
#include "core/db/VojDBSoft.h"
#include "core/records/VojChartColumns.h"
#include "core/settings/VojSysOp.h"
#include "engines/base/VojWord.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFunc.h"
#include "foundation/text/VojFuncMath.h"

#include <vector>

namespace {

// An ordinal column of an enumeration with Count values; a stored value
// outside it leaves the record's default.
#define VOJ_CHART_ENUM(Name, Expr, Count)                                                                              \
    {                                                                                                                  \
        QStringLiteral(Name), [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, int(D.Expr)); },                    \
            [](const TSQLiteQuery &Q, int F, R &D) {                                                                   \
                const qint64 v = Q.AsInteger(F);                                                                       \
                if (v >= 0 && v < (Count))                                                                             \
                    D.Expr = std::remove_cvref_t<decltype(D.Expr)>(v);                                                 \
            }                                                                                                          \
    }
// Both directions go through the record's own XML text, so the column list knows nothing of its
// contents. Like the other column macros it names the record type R, so the function that expands
// it must declare R first.
#define VOJ_CHART_XML(Name)                                                                                            \
    {                                                                                                                  \
        QStringLiteral(Name), [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, D.GetDataXML()); },                 \
            [](const TSQLiteQuery &Q, int F, R &D) { D.SetDataXML(Q.AsString(F)); }                                    \
    }

// The columns the hexagram and the plum-blossom kinds share before and
// after the sixth, where they differ.
#define VOJ_CHART_DIVIN_HEAD                                                                                           \
    VOJ_CHART_HEAD, VOJ_CHART_INT("iUseGod", UseGod), VOJ_CHART_FLAG("iUseFG", UseFG),                                 \
        VOJ_CHART_DATE("rDate", DivinDate), VOJ_CHART_PILLAR("iYearFG", MyDivinP4, 0),                                 \
        VOJ_CHART_PILLAR("iMonthFG", MyDivinP4, 1), VOJ_CHART_PILLAR("iDayFG", MyDivinP4, 2),                          \
        VOJ_CHART_PILLAR("iHourFG", MyDivinP4, 3), VOJ_CHART_INT("iGetType", GetType),                                 \
        VOJ_CHART_INT("iGetN1", GetDivin3[0]), VOJ_CHART_INT("iGetN2", GetDivin3[1]),                                  \
        VOJ_CHART_INT("iGetN3", GetDivin3[2]), VOJ_CHART_DATE("rGetDate", GetDivinDate)
// The tail starts right after the one column that differs, so a kind built from head, own column
// and tail keeps the same column order as its sibling. A column added here reaches both BirDivin
// and BirPlum and has to exist in both tables.
#define VOJ_CHART_DIVIN_TAIL                                                                                           \
    VOJ_CHART_INT("iGetSrcUp", GetSrcUp), VOJ_CHART_INT("iGetSrcDown", GetSrcDown),                                    \
        VOJ_CHART_INT("iGetChgUp", GetChgUp), VOJ_CHART_INT("iGetChgDown", GetChgDown), VOJ_CHART_PLACE,               \
        VOJ_CHART_NOTES, VOJ_CHART_LIST("tData", DataList)

// The entered values of the gold-formula and six-ren casts.
#define VOJ_CHART_REN_VALUES                                                                                           \
    VOJ_CHART_INT("iUserMonthGen", UserMonthGen), VOJ_CHART_INT("iUserYearFG", UserYearFG),                            \
        VOJ_CHART_INT("iUserMonthDG", UserMonthDG), VOJ_CHART_INT("iUserDayFG", UserDayFG),                            \
        VOJ_CHART_INT("iUserHourDG", UserHourDG), VOJ_CHART_INT("iUserFlowYearDG", UserFlowYearDG)

// The list is a function-local static: it is built on the first call and shared by every later
// read and write. DBToMyDivin and MyDivinToDB both use it, so a column added once is both stored
// and restored.
const TChartColumns<TMyDivin> &DivinColumns()
{
    using R = TMyDivin;
    // The lambdas capture nothing and get the record as an argument, which is why one list can
    // serve any number of records.
    static const TChartColumns<R> columns{
        VOJ_CHART_DIVIN_HEAD,
        {QStringLiteral("iGet6"), [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, D.GetDivin6ToInt()); },
         // A number that is no set of line codes leaves the lines cleared.
         [](const TSQLiteQuery &Q, int F, R &D) { D.IntToGetDivin6(int(Q.AsInteger(F))); }},
        VOJ_CHART_DIVIN_TAIL,
    };
    return columns;
}

// The text the cast was made from stands where the hexagram kind has its line codes. AccMyPlumWord
// needs it after the read, because the stroke counts have no column of their own in this list.
const TChartColumns<TMyPlum> &PlumColumns()
{
    using R = TMyPlum;
    static const TChartColumns<R> columns{VOJ_CHART_DIVIN_HEAD, VOJ_CHART_TEXT("tGetText", GetText),
                                          VOJ_CHART_DIVIN_TAIL};
    return columns;
}

// The null reader marks tData as write-only, so nothing from that column reaches the record on a
// read.
const TChartColumns<TMyBgDivin> &BgDivinColumns()
{
    using R = TMyBgDivin;
    // The cast keeps no extra data: its data column is written empty and
    // not read.
    static const TChartColumns<R> columns{
        VOJ_CHART_HEAD,
        VOJ_CHART_DATE("rDate", BgDivinDate),
        VOJ_CHART_PLACE,
        VOJ_CHART_NOTES,
        {QStringLiteral("tData"), [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, D.GetDataXML()); }, nullptr},
    };
    return columns;
}

// The two enumeration columns are range-checked on reading. With a count of 3, for example, stored
// values 0 to 2 are taken, while -1 or 3 leaves what Init set, so the cast still loads with a
// usable value.
const TChartColumns<TMyGvDivin> &GvDivinColumns()
{
    using R = TMyGvDivin;
    static const TChartColumns<R> columns{
        VOJ_CHART_HEAD,
        VOJ_CHART_DATE("rDate", GvDivinDate),
        VOJ_CHART_INT("iGetType", GetType),
        VOJ_CHART_ENUM("iCardType", GvDivinCardType, GvDivinCardTypeCount),
        VOJ_CHART_ENUM("iFrontType", VojMpGvDivinType, GvDivinTypeCount),
        VOJ_CHART_PLACE,
        VOJ_CHART_NOTES,
        VOJ_CHART_XML("tData"),
    };
    return columns;
}

// Pillars and entered innings both run year, month, day, hour at indexes 0 to 3. Swapping two
// indexes here would still compile, but rows already stored would then load with their values
// exchanged.
const TChartColumns<TMyCMDJ> &CMDJColumns()
{
    using R = TMyCMDJ;
    static const TChartColumns<R> columns{
        VOJ_CHART_HEAD,
        VOJ_CHART_DATE("rDate", CMDJDate),
        VOJ_CHART_FLAG("iUseFG", UseFG),
        VOJ_CHART_PILLAR("iYearFG", MyCMDJP4, 0),
        VOJ_CHART_PILLAR("iMonthFG", MyCMDJP4, 1),
        VOJ_CHART_PILLAR("iDayFG", MyCMDJP4, 2),
        VOJ_CHART_PILLAR("iHourFG", MyCMDJP4, 3),
        VOJ_CHART_INT("iSex", Sex),
        VOJ_CHART_INT("iUserGon5", UserGon5),
        VOJ_CHART_INT("iUserInningYear", UserInning[0]),
        VOJ_CHART_INT("iUserInningMonth", UserInning[1]),
        VOJ_CHART_INT("iUserInningDay", UserInning[2]),
        VOJ_CHART_INT("iUserInningHour", UserInning[3]),
        VOJ_CHART_PLACE,
        VOJ_CHART_NOTES,
        VOJ_CHART_XML("tData"),
    };
    return columns;
}

// The entered values come from the same macro as in SixzColumns, so a change to
// VOJ_CHART_REN_VALUES alters the columns of both BirGold and BirSixz.
const TChartColumns<TMyGold> &GoldColumns()
{
    using R = TMyGold;
    static const TChartColumns<R> columns{
        VOJ_CHART_HEAD,
        VOJ_CHART_DATE("rDate", GoldDate),
        VOJ_CHART_INT("iHourType", HourType),
        VOJ_CHART_INT("iDF", DF),
        VOJ_CHART_FLAG("iUserGold", UserGold),
        VOJ_CHART_REN_VALUES,
        VOJ_CHART_PLACE,
        VOJ_CHART_NOTES,
        VOJ_CHART_LIST("tData", DataList),
    };
    return columns;
}

// This is the gold-formula layout without iDF and with two more entered numbers, iUserTGGod and
// iUserLayoutNum, after the shared ones.
const TChartColumns<TMySixz> &SixzColumns()
{
    using R = TMySixz;
    static const TChartColumns<R> columns{
        VOJ_CHART_HEAD,
        VOJ_CHART_DATE("rDate", SixzDate),
        VOJ_CHART_INT("iHourType", HourType),
        VOJ_CHART_FLAG("iUserSixz", UserSixz),
        VOJ_CHART_REN_VALUES,
        VOJ_CHART_INT("iUserTGGod", UserTGGod),
        VOJ_CHART_INT("iUserLayoutNum", UserLayoutNum),
        VOJ_CHART_PLACE,
        VOJ_CHART_NOTES,
        VOJ_CHART_LIST("tData", DataList),
    };
    return columns;
}

// The stored facing angle in [0, 360). An infinite one (a database written
// elsewhere; SQLite keeps no NaN) names no direction: the record is refused
// rather than drawn facing north.
double StoredHouseAngle(double Stored)
{
    // The optional is empty when the number gives no direction. Testing it before use matters,
    // since a default of 0 would be a valid facing and hide the bad value.
    const std::optional<double> angle = CompassDegrees(Stored);
    if (!angle)
        throw EVojDBError(Translate(QStringLiteral("HouseAngleError")));
    return *angle;
}

// The angle is written as the record holds it and only checked on the way back in. An exception
// from StoredHouseAngle leaves through ReadCast, after Init has already reset the target record,
// so the caller must not go on using that record as if it were loaded.
const TChartColumns<TMyHouse> &HouseColumns()
{
    using R = TMyHouse;
    static const TChartColumns<R> columns{
        VOJ_CHART_HEAD,
        VOJ_CHART_DATE("rDate", HouseDate),
        VOJ_CHART_TEXT("tAddress", Address),
        VOJ_CHART_TEXT("tTel", Tel),
        {QStringLiteral("rAngle"), [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, D.Angle); },
         [](const TSQLiteQuery &Q, int F, R &D) { D.Angle = StoredHouseAngle(Q.AsFloat(F)); }},
        VOJ_CHART_PLACE,
        VOJ_CHART_LIST("tUndergo", Undergo),
        VOJ_CHART_NOTES,
        VOJ_CHART_XML("tData"),
    };
    return columns;
}

// One date of a record: its column, or none for a date that is not stored
// and keeps its moment.
struct TCastDate
{
    // Date and Zone are references into the record that CastDatesOf was given, so a TCastDate must
    // not outlive that record. The accessors hand out changeable objects even from a const record,
    // and that is how RestoreCastDates can take the record as const and still set its dates.
    TVojDate &Date;
    TVojTimeZone &Zone;
    // Null means the date has no column. Both loops of RestoreCastDates test for this before they
    // read or refresh the date.
    const char *Column;
};

// The dates of a record as for a person: the stored moment as entered,
// computed with the record's place; with the record's zone in use, on the
// clock the natal options ask for.
void RestoreCastDates(const TSQLiteQuery &Query, const TMyCastRecord &Record, const std::vector<TCastDate> &Dates,
                      bool TrueSun)
{
    // The first pass puts in place what was stored: the moment and the place. Only the second pass
    // picks a clock or recomputes, so no date is computed from a new moment with an old place.
    for (const TCastDate &d : Dates) {
        if (!d.Column)
            continue;
        // The type is set to Input before the number, because the stored value is the moment as
        // the user entered it and not one already shifted to another clock.
        d.Date.SetUseDateType(TUseDateType::Input);
        d.Date.SetInputDateTime(Query.AsFloat(QLatin1String(d.Column)));
        Record.SaveToVojTimeZone(d.Zone);
    }
    // This pass also covers dates without a column. For a house with its zone in use and TrueSun
    // set, both the house date and the flow date change to TrueSun. With the zone not in use, the
    // house date is refreshed and the flow date is left alone.
    for (const TCastDate &d : Dates) {
        if (Record.UseTimeZone)
            d.Date.SetUseDateType(TrueSun ? TUseDateType::TrueSun : TUseDateType::Local);
        else if (d.Column)
            d.Date.Refresh();
    }
}

// The dates of each kind: the hexagram kinds also keep the moment their time
// cast reads; the house's flow date is not stored and keeps its moment.
std::vector<TCastDate> CastDatesOf(const TMyCastRecord &D)
{
    // This is the fallback for kinds without a closer overload. The overloads must stand before
    // ReadCast: one declared after it in this unnamed namespace would not be found by the
    // template, and the kind would quietly use this one and lose its second date.
    return {{D.CastDate(), D.CastDateTimeZone(), "rDate"}};
}
std::vector<TCastDate> CastDatesOf(const TCustomMyDivin &D)
{
    // Both moments have their own column and zone, so each is restored from its own stored value
    // and not derived from the other.
    return {{D.DivinDate(), D.DivinDateTimeZone(), "rDate"}, {D.GetDivinDate(), D.GetDivinDateTimeZone(), "rGetDate"}};
}
std::vector<TCastDate> CastDatesOf(const TMyHouse &D)
{
    // The flow date is listed although nothing is read for it, so that it follows the house date
    // when the record's zone is in use.
    return {{D.HouseDate(), D.HouseDateTimeZone(), "rDate"}, {D.FlowDate(), D.FlowDateTimeZone(), nullptr}};
}

// The reading pattern of every kind but the engine's recomputing.
template <class R>
void ReadCast(const TSQLiteQuery &Query, const TChartColumns<R> &Columns, R &D, bool TrueSun)
{
    // The order matters. Init comes first because a reader may leave a member alone, as an
    // out-of-range enumeration does, and a reused record would otherwise keep the previous cast's
    // value. The dates come last because they take the zone setting and place from the record,
    // which the row must have filled by then.
    D.Init();
    ReadChartRow(Query, Columns, D);
    RestoreCastDates(Query, D, CastDatesOf(D), TrueSun);
}

} // namespace

// Returns a reference, so callers need no null test: a missing VojDB and a missing connection both
// end in the exception. Every writer of a chart row calls this first and therefore throws on a
// closed database, before anything is written.
TSQLiteConnection &TVojSoft::BirDB() const
{
    TSQLiteConnection *connection = VojDB ? VojDB->VojBirDB() : nullptr;
    if (!connection)
        throw EVojDBError(QStringLiteral("The record database is not open."));
    return *connection;
}

// The option is taken from the current person, not from the record being read. The same stored
// cast can therefore come back on true solar time or on local time, depending on that person's
// setting.
bool TVojSoft::UseTrueSunForRecords() const
{
    return MyData().FateDate().DateOp.UseTrueSunTime() != 0;
}

// AccDivin is given no record, so ReAcc runs the engine on whatever it holds. Pass true only when
// MyDivin1 is the record the engine works on, and false when filling a separate one.
void TVojSoft::DBToMyDivin(const TSQLiteQuery &Query, TMyDivin &MyDivin1, bool ReAcc)
{
    ReadCast(Query, DivinColumns(), MyDivin1, UseTrueSunForRecords());
    if (ReAcc)
        VojDivin->AccDivin();
}

// BirKey and IsNew go unchanged to WriteChartRow, whose result is returned as it is. The other
// writers below differ only in table, column list and record type.
int TVojSoft::MyDivinToDB(const TMyDivin &MyDivin1, int BirKey, bool IsNew)
{
    return WriteChartRow(BirDB(), QStringLiteral("BirDivin"), DivinColumns(), MyDivin1, BirKey, IsNew);
}

// Although const, this changes the record passed in. With no text or no database it returns early
// and leaves the stroke counts as they were.
void TVojSoft::AccMyPlumWord(TMyPlum &MyPlum1) const
{
    if (MyPlum1.GetText.isEmpty() || !VojDB)
        return;
    // One record for the whole text: a repeated character is not looked up again.
    TVojWord word;
    // The cut is made in UTF-16 units before the conversion to character codes, which keeps a long
    // text from being converted in full.
    const TCharCodes codes = StrToCharCodes(MyPlum1.GetText.left(TMyPlum::StrokeCount));
    // Both bounds are needed: the text may be shorter than the stroke array, and the codes must
    // not run past it. A text of two codes sets entries 0 and 1 and leaves the rest untouched.
    for (qsizetype i = 0; i < codes.size() && i < qsizetype(MyPlum1.GetTextStrocke.size()); ++i) {
        VojDB->LoadVojWord(codes.at(i), word, SysOp->UseWordStroke, SysOp->UseWordTS, SysOp->UseWordFive,
                           SysOp->UseWordFiveSound, 0);
        MyPlum1.GetTextStrocke[std::size_t(i)] = word.Stroke;
    }
}

// The stroke counts are looked up between reading and recomputing: they need the text from the
// row, and AccPlum must not run before they are filled. They are filled even when ReAcc is false.
void TVojSoft::DBToMyPlum(const TSQLiteQuery &Query, TMyPlum &MyPlum1, bool ReAcc)
{
    ReadCast(Query, PlumColumns(), MyPlum1, UseTrueSunForRecords());
    AccMyPlumWord(MyPlum1);
    if (ReAcc)
        VojPlum->AccPlum();
}

int TVojSoft::MyPlumToDB(const TMyPlum &MyPlum1, int BirKey, bool IsNew)
{
    return WriteChartRow(BirDB(), QStringLiteral("BirPlum"), PlumColumns(), MyPlum1, BirKey, IsNew);
}

// ReAcc is accepted so that the signature matches the other kinds, but no engine is run for this
// one.
void TVojSoft::DBToMyBgDivin(const TSQLiteQuery &Query, TMyBgDivin &MyBgDivin1, bool /*ReAcc*/)
{
    ReadCast(Query, BgDivinColumns(), MyBgDivin1, UseTrueSunForRecords());
}

int TVojSoft::MyBgDivinToDB(const TMyBgDivin &MyBgDivin1, int BirKey, bool IsNew)
{
    return WriteChartRow(BirDB(), QStringLiteral("BirBgDivin"), BgDivinColumns(), MyBgDivin1, BirKey, IsNew);
}

// As with the previous kind, the record is complete once it is read, and ReAcc has no effect.
void TVojSoft::DBToMyGvDivin(const TSQLiteQuery &Query, TMyGvDivin &MyGvDivin1, bool /*ReAcc*/)
{
    ReadCast(Query, GvDivinColumns(), MyGvDivin1, UseTrueSunForRecords());
}

int TVojSoft::MyGvDivinToDB(const TMyGvDivin &MyGvDivin1, int BirKey, bool IsNew)
{
    return WriteChartRow(BirDB(), QStringLiteral("BirGvDivin"), GvDivinColumns(), MyGvDivin1, BirKey, IsNew);
}

// The drawing over this chart is not among the columns read here. It is loaded separately through
// DBToHouseDraw with the same row's key.
void TVojSoft::DBToMyCMDJ(const TSQLiteQuery &Query, TMyCMDJ &MyCMDJ1, bool ReAcc)
{
    ReadCast(Query, CMDJColumns(), MyCMDJ1, UseTrueSunForRecords());
    if (ReAcc)
        VojCMDJ->AccCMDJ();
}

int TVojSoft::MyCMDJToDB(const TMyCMDJ &MyCMDJ1, int BirKey, bool IsNew)
{
    return WriteChartRow(BirDB(), QStringLiteral("BirCMDJ"), CMDJColumns(), MyCMDJ1, BirKey, IsNew);
}

void TVojSoft::DBToMyGold(const TSQLiteQuery &Query, TMyGold &MyGold1, bool ReAcc)
{
    ReadCast(Query, GoldColumns(), MyGold1, UseTrueSunForRecords());
    if (ReAcc)
        VojGold->AccGold();
}

int TVojSoft::MyGoldToDB(const TMyGold &MyGold1, int BirKey, bool IsNew)
{
    return WriteChartRow(BirDB(), QStringLiteral("BirGold"), GoldColumns(), MyGold1, BirKey, IsNew);
}

// When the read throws, AccSixz is not reached, so the engine never recomputes from a half-read
// row.
void TVojSoft::DBToMySixz(const TSQLiteQuery &Query, TMySixz &MySixz1, bool ReAcc)
{
    ReadCast(Query, SixzColumns(), MySixz1, UseTrueSunForRecords());
    if (ReAcc)
        VojSixz->AccSixz();
}

int TVojSoft::MySixzToDB(const TMySixz &MySixz1, int BirKey, bool IsNew)
{
    return WriteChartRow(BirDB(), QStringLiteral("BirSixz"), SixzColumns(), MySixz1, BirKey, IsNew);
}

// A row whose angle names no direction throws inside ReadCast, so AccHouse is not run for it.
void TVojSoft::DBToMyHouse(const TSQLiteQuery &Query, TMyHouse &MyHouse1, bool ReAcc)
{
    ReadCast(Query, HouseColumns(), MyHouse1, UseTrueSunForRecords());
    if (ReAcc)
        VojHouse->AccHouse();
}

// The bDraw column is not in HouseColumns, so saving a house does not write its drawing.
// HouseDrawToDB only updates an existing row, so a new house has to be stored here first.
int TVojSoft::MyHouseToDB(const TMyHouse &MyHouse1, int BirKey, bool IsNew)
{
    return WriteChartRow(BirDB(), QStringLiteral("BirHouse"), HouseColumns(), MyHouse1, BirKey, IsNew);
}
