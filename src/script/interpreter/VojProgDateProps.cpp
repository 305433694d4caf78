// The date words: {calendar}{kind}{property} ("陽曆生年", "陰曆流月",
// "陽曆現節氣$"), read and written. A write changes the named date in place
// and computes the chart of the engine that owns it again.
#include "script/interpreter/VojProgDateProps.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFete.h"
#include "calendar/date/VojDateGlobals.h"
#include "calendar/zone/VojPlaceIndex.h"
#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneDic.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgPropText.h"
#include "script/interpreter/VojProgValue.h"

#include <QElapsedTimer>
#include <QHash>
#include <QThread>

namespace {

// A joined date word: calendar (0 lunar, 1 solar), date kind, and the code
// in DateProp1 (Set 1) or DateProp2 (Set 2).
struct TDateWordKey
{
    int Calendar = 0;
    // Handed to GetProgDate, which picks the date object that the word speaks of.
    int Kind = 0;
    // Set 1 codes are read by calendar. For Set 2 the calendar is dropped on the way to
    // AccessDateProp, so the lunar and solar spellings of such a word give the same value.
    int Set = 1;
    // The position in the property list, which is also the case number in the read and write
    // switches below. Reordering the list in the vocabulary changes what each word does.
    int Code = 0;
};

// Every joining of calendar, kind and property word, looked up by the whole
// word; the first joining in calendar, kind, DateProp1, DateProp2 order
// keeps a word that two joinings spell. Built again only when the
// vocabulary changes.
class TDateWordTable
{
public:
    // The reference points into the one static table. A later call may clear and refill it after a
    // vocabulary change, so neither the reference nor an iterator should be kept.
    static const QHash<QString, TDateWordKey> &Get()
    {
        static TDateWordTable table;
        if (table.FCalendars != Term::DateType || table.FKinds != Term::ProgDateType ||
            table.FProps1 != Term::DateProp1 || table.FProps2 != Term::DateProp2)
            table.Build();
        return table.FWords;
    }

private:
    void Build()
    {
        FCalendars = Term::DateType, FKinds = Term::ProgDateType;
        FProps1 = Term::DateProp1, FProps2 = Term::DateProp2;
        FWords.clear();
        // Calendars stop at two because the readers and writers tell apart just 0 (lunar) and
        // anything else (solar).
        for (int c = 0; c < 2 && c < FCalendars.size(); ++c)
            for (int k = 0; k < FKinds.size(); ++k) {
                const QString prefix = FCalendars[c] + FKinds[k];
                for (int p = 0; p < FProps1.size(); ++p)
                    FWords.insert(prefix + FProps1[p], {c, k, 1, p});
                // A DateProp2 word is added when the table does not hold that spelling yet, so
                // under one prefix the DateProp1 meaning stands.
                for (int p = 0; p < FProps2.size(); ++p)
                    if (!FWords.contains(prefix + FProps2[p]))
                        FWords.insert(prefix + FProps2[p], {c, k, 2, p});
            }
    }

    QStringList FCalendars, FKinds, FProps1, FProps2;
    QHash<QString, TDateWordKey> FWords;
};

// The festivals of the date, each followed by "." (a "," inside one
// becomes "."); empty without a festival table.
QString FestivalList(int Calendar, const TVojDate &Date)
{
    if (!GlobalFete)
        return QString();
    QString list;
    // The loop variable is a copy, so the replacing below does not touch the table's own text.
    // Entries "A,B" and "C." come out as "A.B.C.".
    for (QString fete : GlobalFete->FeteList(Calendar, Date)) {
        if (fete.isEmpty())
            continue;
        fete.replace(u',', u'.');
        list += fete;
        if (!fete.endsWith(u'.'))
            list += u'.';
    }
    return list;
}

// "'X','Y'" of "X.Y."; an empty list stays empty.
QString QuotedFestivals(QString List)
{
    if (List.isEmpty())
        return List;
    // The last stop goes before the replacing, or "X.Y." would end in an empty item: 'X','Y',''. A
    // stop inside a festival's name splits it into two items as well.
    if (List.endsWith(u'.'))
        List.chop(1);
    List.replace(QStringLiteral("."), QStringLiteral("','"));
    return u'\'' + List + u'\'';
}

// Names ending in an underscore are the lunar side of the date. The hour, minute and second are
// the same in both calendars.
QVariant ReadCalendarProp(const TVojDate &D, int Calendar, int Code, bool AsText)
{
    const bool lunar = Calendar == 0;
    switch (Code) {
    case 0: return int(lunar ? D.Year_() : D.Year());
    case 1: return int(lunar ? D.Month_() : D.Month());
    case 2: return int(lunar ? D.Day_() : D.Day());
    case 3: return int(D.Hour());
    case 4: return int(D.Minute());
    case 5: return int(D.Sec());
    case 6: {
        // A solar month has no leap form, so it reads as 0 or, as text, as the word for 0.
        const int leap = lunar ? int(D.EMonth()) : 0;
        return AsText ? ProgProp::Word(leap, Term::EMonth) : QVariant(leap);
    }
    case 7: return int(lunar ? D.MonthDayAll_ : D.MonthDayAll);
    case 8: {
        const QString list = FestivalList(Calendar, D);
        return AsText ? QuotedFestivals(list) : list;
    }
    // Without a festival table the answer is an empty text, not 0, so a script can tell "unknown"
    // from "no".
    case 9: return GlobalFete ? QVariant(int(GlobalFete->IsHoliday(Calendar, D))) : QVariant(QString());
    default: return GlobalFete ? QVariant(int(GlobalFete->IsFeteShow(Calendar, D))) : QVariant(QString());
    }
}

// A written value as a whole number: a text that spells no number is 0.
int WrittenInt(const QVariant &Value)
{
    double v = 0;
    if (!ProgValue::TryToDouble(Value, v))
        return 0;
    return ProgValue::ToInt(v);
}

// Codes from 7 up are read-only: a write to them changes nothing, yet ResolveDateProp still
// recomputes the owner and reports the word as handled.
void WriteCalendarProp(TVojDate &D, int Calendar, int Code, const QVariant &Value)
{
    const int v = WrittenInt(Value);
    const bool lunar = Calendar == 0;
    switch (Code) {
    case 0: lunar ? D.SetYear_(v) : D.SetYear(v); break;
    case 1: lunar ? D.SetMonth_(v) : D.SetMonth(v); break;
    case 2: lunar ? D.SetDay_(v) : D.SetDay(v); break;
    case 3: D.SetHour(v); break;
    case 4: D.SetMinute(v); break;
    case 5: D.SetSec(v); break;
    // The leap flag belongs to the lunar calendar; written through a solar word it is ignored.
    case 6:
        if (lunar)
            D.SetEMonth(v);
        break;
    default: break;
    }
}

// The date's zone set to the date's own moment, for the sun times.
struct TZoneAtDate
{
    // Works on a copy, so reading a sun time does not move the date's own zone. A date with no
    // zone uses a default-constructed one. The moment is set last so that it holds whatever Assign
    // copied.
    explicit TZoneAtDate(const TVojDate &D)
    {
        if (D.VojTimeZone())
            Zone.Assign(*D.VojTimeZone());
        Zone.SetDateTime(D.ZoneDateTime());
    }
    TVojTimeZone Zone;
};

// Folds the time types into the three modes a script sees: 2 true sun, 1 zone or local time, 0 the
// rest. Writing goes back to one type per mode, so TrueSun reads as 2 while writing 2 sets
// ZoneTrueSun.
int UseMode(TUseDateType Type)
{
    switch (Type) {
    case TUseDateType::ZoneTrueSun:
    case TUseDateType::TrueSun: return 2;
    case TUseDateType::Zone:
    case TUseDateType::ZoneLocal:
    case TUseDateType::Local: return 1;
    default: return 0;
    }
}

// Serves codes 11 to 15, with 15 (the latitude) as the default case. A date with no zone answers
// an empty text for all of them.
QVariant ReadPlaceProp(const TVojDate &D, int Code, bool AsText)
{
    const TVojTimeZone *zone = D.VojTimeZone();
    if (!zone)
        return QString();
    const TVojLocation &place = zone->Location();
    switch (Code) {
    case 11: {
        // The display name needs the zone dictionary; while that is not loaded, the text form
        // falls back to the plain ID.
        const QString id = zone->ID();
        return AsText && ZoneDictionary ? ZoneDictionary->DisplayName(id) : id;
    }
    case 12: return D.ZoneBias();
    case 13: return place.Toponym();
    case 14: {
        const double v = place.Longitude().Value();
        return AsText ? QVariant(TLongitude::DisplaySeatAngle(v)) : QVariant(v);
    }
    default: {
        const double v = place.Latitude().Value();
        return AsText ? QVariant(TLatitude::DisplaySeatAngle(v)) : QVariant(v);
    }
    }
}

// The moment of a phase or an eclipse; 0, the day that has none, stays the
// number.
QVariant EventMoment(double DayNumber)
{
    return DayNumber == 0 ? QVariant(0.0) : ProgValue::FromDateTime(DayNumber);
}

// Serves codes 16 to 22. Codes 20 and 22 are returned as the zone gives them, while the others are
// turned into date-time values. The zone copy is built anew for each read.
QVariant ReadSunProp(const TVojDate &D, int Code)
{
    const TZoneAtDate at(D);
    const TVojTimeZone &z = at.Zone;
    switch (Code) {
    case 16: return ProgValue::FromDateTime(z.SunriseTime());
    case 17: return ProgValue::FromDateTime(z.NoonTime());
    case 18: return ProgValue::FromDateTime(z.SunsetTime());
    case 19: return ProgValue::FromDateTime(z.LocalTime());
    case 20: return z.AdjLocalTime();
    case 21: return ProgValue::FromDateTime(z.TrueSunTime());
    default: return z.AdjTrueSunTime();
    }
}

QVariant ReadCycleProp(const TVojDate &D, int Code, bool AsText)
{
    auto word = [AsText](int v, const QStringList &list) { return AsText ? ProgProp::Word(v, list) : QVariant(v); };
    switch (Code) {
    case 23: return D.Yun;
    case 24:
    case 25:
    case 26:
    // The code less 24 is the pillar's index, so 24 to 27 read P4[0] to P4[3].
    case 27: return word(D.P4[size_t(Code - 24)].GB(), Term::GB);
    case 28: return int(D.P4[PillarDay].GBGoBack());
    case 29: return int(D.P4[PillarHour].GBGoBack());
    case 30: return D.InputJD();
    case 31: return word(D.Star28[2], Term::Star28);
    case 32:
    case 33:
    case 34:
    // The code less 32 is the index, so 34 reads Star28[2], the same entry that code 31 reads by
    // its fixed index.
    case 35: return word(D.Star28[size_t(Code - 32)], Term::Star28);
    case 36: return word(D.MonthGen, Term::Bran);
    case 37: return word(D.MonthGenJH, Term::JH);
    case 38: return int(D.MoonPhase.MoonPhaseType);
    case 39: return EventMoment(D.MoonPhase.DateTime);
    case 40: return int(D.SolarEclipse.EclipseType);
    case 41: return EventMoment(D.SolarEclipse.DateTime);
    case 42: return int(D.MoonEclipse.EclipseType);
    case 43: return EventMoment(D.MoonEclipse.DateTime);
    case 44: return UseMode(D.UseDateType());
    default: return word(D.HouseSys(), Term::HouseSys);
    }
}

// Answers codes 0 to 10 itself and passes 11 to 15 to the place, 16 to 22 to the sun times and the
// rest to ReadCycleProp. A new code must fall in the right range to reach its reader.
QVariant ReadDateProp(const TVojDate &D, int Code, bool AsText)
{
    auto word = [AsText](int v, const QStringList &list) { return AsText ? ProgProp::Word(v, list) : QVariant(v); };
    switch (Code) {
    case 0: return ProgValue::FromDateTime(D.DateTime());
    case 1: return D.YearJ;
    case 2: return word(D.EMonth(), Term::EMonth);
    case 3: return word(D.Week, Term::Week);
    case 4: return word(D.Season, Term::Season);
    // The number form gives JHn as it is, while the text form wraps it to one year of 24: 30 gives
    // the word at 6. A negative JHn is passed as -1 instead of being wrapped.
    case 5: return AsText ? ProgProp::Word(D.JHn < 0 ? -1 : D.JHn % 24, Term::JH) : QVariant(D.JHn);
    case 6: return D.JHnToday;
    case 7: {
        // Steps an odd term back to the even one before it, then wraps into 0 to 22: 5 gives 4, 25
        // gives 0. The added 24 is for negative values, as % keeps the sign: -1 becomes -2, then
        // 22.
        const int sectional = ((D.JHn % 2 != 0 ? D.JHn - 1 : D.JHn) % 24 + 24) % 24;
        return word(sectional, Term::JH);
    }
    case 8: return D.TWn;
    case 9: return D.TWnToday;
    case 10: return D.IsTW;
    default:
        if (Code >= 11 && Code <= 15)
            return ReadPlaceProp(D, Code, AsText);
        if (Code >= 16 && Code <= 22)
            return ReadSunProp(D, Code);
        return ReadCycleProp(D, Code, AsText);
    }
}

// Lookups of a place by name go to a web service that allows about one
// request a second: a script that writes place names in a loop waits
// between them instead of flooding the service.
int PlaceLookupWaits = 0;

// The wait blocks the calling thread. The first lookup goes through at once because the timer is
// not valid until it has been started.
void PacePlaceLookup()
{
    static QElapsedTimer last;
    if (last.isValid() && last.elapsed() < ProgPlaceLookupIntervalMs) {
        ++PlaceLookupWaits;
        QThread::msleep(ulong(ProgPlaceLookupIntervalMs - last.elapsed()));
    }
    // Restarted after the sleep, so the next interval counts from the moment this lookup is let
    // through, not from when it was asked for.
    last.start();
}

// Nothing is reported back when a name is found neither in the index nor on the web. The name is
// stored before either is asked, so it does not depend on their success.
void WritePlace(TVojDate &D, const QString &Name)
{
    TVojTimeZone *zone = D.VojTimeZone();
    if (!zone)
        return;
    zone->Location().SetToponym(Name);
    // The delivered index answers at once, with the zone; only the web
    // waits its turn.
    if (ApplyIndexedPlace(*zone, Name))
        return;
    PacePlaceLookup();
    // The time zone is derived from the coordinates, so this step has to follow a lookup that
    // delivered them.
    if (zone->WebToponymToLL(Name, TMapType::Sys))
        zone->LLToTimeZone();
}

// Cases that break reach the Refresh at the end; cases that return either need none here or have
// called it themselves. Codes without a case are read-only and are passed over.
void WriteDateProp(TVojDate &D, int Code, const QVariant &Value)
{
    TVojTimeZone *zone = D.VojTimeZone();
    double v = 0;
    switch (Code) {
    case 0:
        // A text that spells no number leaves the date as it is here, unlike the calendar parts,
        // where WrittenInt makes it 0.
        if (ProgValue::TryToDouble(Value, v))
            D.SetInputDateTime(v);
        return;
    case 11:
        // Refreshes when SetID accepts the ID; otherwise the date is left alone.
        if (zone && zone->SetID(ProgValue::ToText(Value)))
            D.Refresh();
        return;
    case 13: WritePlace(D, ProgValue::ToText(Value)); break;
    case 14:
    case 15:
        if (!zone || !ProgValue::TryToDouble(Value, v))
            return;
        (Code == 14 ? static_cast<TAngle &>(zone->Location().Longitude())
                    : static_cast<TAngle &>(zone->Location().Latitude()))
            .SetValue(v);
        break;
    case 44: {
        // A text that is no number counts as 0 and so selects Input. Whole numbers other than 0, 1
        // and 2 leave the type unchanged.
        const int mode = WrittenInt(Value);
        if (mode == 0 || mode == 1 || mode == 2)
            D.SetUseDateType(mode == 0   ? TUseDateType::Input
                             : mode == 1 ? TUseDateType::ZoneLocal
                                         : TUseDateType::ZoneTrueSun);
        return;
    }
    case 45: D.SetHouseSys(WrittenInt(Value)); return;
    default: return;
    }
    D.Refresh();
}

} // namespace

// Counts the lookups that had to sleep, not all lookups; places found in the index never get that
// far.
int ProgPlaceLookupWaits()
{
    return PlaceLookupWaits;
}

// False is returned just for a negative code. A write answers true even when the code is read-only
// or the value was refused, and it leaves Value alone. Date is not const for reading either, since
// a read may switch the ephemeris on.
bool AccessDateProp(TVojProg &Prog, TVojDate &Date, int Code, QVariant &Value, bool AsText, bool Write)
{
    if (Code < 0)
        return false;
    if (Write) {
        WriteDateProp(Date, Code, Value);
        // Follows the write so that the chart is computed from the new date.
        RecomputeDateOwner(Prog, Date);
        return true;
    }
    // A date computed without the ephemeris (the birth date of a chart)
    // holds no moon phase or eclipse of its day: asking for one switches
    // it on, as the astrology words do.
    if (Code >= 38 && Code <= 43 && !Date.AccEphemeris())
        Date.SetAccEphemeris(true);
    const QVariant v = ReadDateProp(Date, Code, AsText);
    Value = AsText ? ProgProp::Plain(v) : v;
    return true;
}

// Finds the owner by the date's address, not its value. Callers must pass the engine's own object:
// a copy matches no branch and nothing is computed. An engine with two dates, such as the fate
// chart's birth and flow dates, is computed again for either.
void RecomputeDateOwner(TVojProg &Prog, const TVojDate &Date)
{
    if (!Prog.VojSoft_)
        return;
    TVojSoft &s = *Prog.VojSoft_;
    if (&Date == &s.MyData().FateDate() || &Date == &s.VojFate->FlowDate())
        s.AccFate();
    else if (&Date == &s.VojCMDJ->MyCMDJ().CMDJDate())
        s.VojCMDJ->AccCMDJ();
    else if (&Date == s.VojSelday->SeldayDate.get())
        s.VojSelday->AccSelday();
    else if (&Date == &s.VojDivin->MyDivin().DivinDate() || &Date == &s.VojDivin->MyDivin().GetDivinDate())
        s.VojDivin->AccDivin();
    else if (&Date == &s.VojGold->MyGold().GoldDate())
        s.VojGold->AccGold();
    else if (&Date == &s.VojSixz->MySixz().SixzDate())
        s.VojSixz->AccSixz();
    else if (&Date == &s.VojPlum->MyPlum().DivinDate() || &Date == &s.VojPlum->MyPlum().GetDivinDate())
        s.VojPlum->AccPlum();
    else if (&Date == &s.VojHouse->MyHouse().HouseDate() || &Date == &s.VojHouse->MyHouse().FlowDate())
        s.VojHouse->AccHouse();
}

bool ResolveDateProp(TVojProg &Prog, const QString &Word, QVariant &Value, bool Write)
{
    QString word = Word;
    // The mark is cut from the local copy, since the table holds words without it; whether it was
    // there then selects the text form. "陽曆現節氣$" is looked up as "陽曆現節氣" and read as text.
    const bool mark = TrimDollarMark(word);
    const QHash<QString, TDateWordKey> &words = TDateWordTable::Get();
    const auto it = words.constFind(word);
    if (it == words.constEnd())
        return false;
    // A known word whose date is not available ends like an unknown one, with false and Value
    // untouched.
    TVojDate *date = Prog.GetProgDate(it->Kind);
    if (!date)
        return false;
    if (it->Set == 2)
        return AccessDateProp(Prog, *date, it->Code, Value, mark, Write);
    // Set 1 words are handled here because they need the calendar. This branch therefore has to
    // call RecomputeDateOwner itself, which AccessDateProp does for Set 2.
    if (Write) {
        WriteCalendarProp(*date, it->Calendar, it->Code, Value);
        RecomputeDateOwner(Prog, *date);
    } else {
        Value = ReadCalendarProp(*date, it->Calendar, it->Code, mark);
    }
    return true;
}
