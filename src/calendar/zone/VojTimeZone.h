#pragma once
// A place, a moment and the rules of an IANA zone: the moment converts between
// zone time, universal time, local mean solar time and true solar time.
//
// Every moment here is a day number (Julian day - 1721423.5) on the zone's
// wall clock unless a name says otherwise; differences are in days.
#include "calendar/zone/VojAngle.h"
#include "calendar/zone/VojLocation.h"

#include <QString>
#include <QTimeZone>

#include <memory>

class TVojXMLItem;

class TVojTimeZone
{
public:
    // The present local time as the moment, then the defaults of Init.
    TVojTimeZone();
    TVojTimeZone(const TVojTimeZone &) = delete;
    TVojTimeZone &operator=(const TVojTimeZone &) = delete;
    virtual ~TVojTimeZone() = default;

    // Place "中原", 120° east, 25° north, zone "Asia/Taipei".
    void Init();
    // Copies the place, the zone and the moment.
    virtual void Assign(const TVojTimeZone &source);

    TVojLocation &Location() { return FLocation; }
    const TVojLocation &Location() const { return FLocation; }
    void SetLocation(const TVojLocation &value);

    // The moment as a day number on the zone's wall clock.
    double DateTime() const { return FDateTime; }
    void SetDateTime(double dayNumber);

    // The zone identifier, empty when there is none.
    QString ID() const;
    // The rules in force (invalid when there are none); cheap to compare.
    const QTimeZone &Rules() const { return FZone; }
    // Takes the rules of a zone of the database. An identifier the database
    // does not list is refused: the zone keeps its rules and the result is false.
    bool SetID(const QString &id);
    // Takes the rules of Source, which passed SetID: nothing is looked up.
    // Rules-less Source changes nothing.
    void TakeRules(const TVojTimeZone &Source);
    // An identifier met while loading that the database does not list: kept so
    // that saving writes it back unchanged. Empty once a zone is set.
    const QString &UnresolvedID() const { return FUnresolvedID; }

    // Standard offset from UTC in minutes, east positive (daylight time removed).
    double Bias() const;
    // The standard offset of the moment and the wall-clock moments around it
    // (day numbers, both included) for which Bias() gives that same value:
    // the stretch between the rules' changes of standard offset, less a day
    // at each end. From and To equal the moment when it lies within a day of
    // such a change; they are infinite where the rules have no change.
    struct TBiasSpan
    {
        double Bias = 0; // minutes
        double From = 0, To = 0;
    };
    TBiasSpan BiasSpan() const;
    // Offset from UTC in seconds for the moment, daylight time included.
    int UtcOffset() const;
    bool IsDaylightTime() const;
    // The daylight shift in days while daylight time is in force, else 0.
    double AdjDaylightTime() const;
    // The zone's abbreviation for the period holding the moment.
    QString DisplayName() const;

    double ToUniversalTime() const;  // day number, UT (standard offset removed)
    double ZoneTime() const;         // day number, zone standard time
    double LocalTime() const;        // day number, local mean solar time
    double AdjLocalTime() const;     // LocalTime - ZoneTime
    double AdjMeanSolarTime() const; // (longitude x 4 - Bias) / 1440
    double AdjTrueSunTime() const;   // the equation of time
    double TrueSunTime() const;      // day number, local true solar time
    // Bias minus the computer's present offset from UTC (daylight included).
    double AdjZoneTime() const;

    // Day numbers in the zone's standard time on the day of the moment; 0 when
    // the computation fails.
    double SunriseTime() const;
    double NoonTime() const;
    double SunsetTime() const;

    // "UTC+0800 (Asia/Taipei)"; the identifier is always given.
    QString UtcOffsetStr(bool showName) const;
    // The identifier of the computer's zone.
    static QString SystemID();

    // Appends the siblings "TimeZone" (attribute "ID") and "Location" to parent.
    void SaveToXML(TVojXMLItem &parent) const;
    // Reads the first "TimeZone" and "Location" children of parent; a missing
    // child leaves its part unchanged. False when the stored identifier is not
    // in the zone database: the zone keeps its rules, the text is kept.
    bool LoadFromXML(const TVojXMLItem &parent);

    // Name to coordinates; an empty addressStr uses the stored name. The
    // delivered place index answers first (its first place, with its zone);
    // the web when the index has no such name.
    bool ToponymToLL(const QString &addressStr, TMapType mapType);
    // Web lookups of the place (each blocks for up to its time-outs).
    // Name to coordinates, whatever the index holds.
    bool WebToponymToLL(const QString &addressStr, TMapType mapType);
    // Coordinates to zone identifier.
    bool LLToTimeZone();
    // Coordinates to address; useType 1 forces the Baidu service; a negative
    // useLang means the system's language.
    bool LLToAddress(int useType, int useLang);

private:
    // The rules' answer for the moment, resolved once per moment.
    struct TPeriod
    {
        int offset = 0;         // seconds east of UTC
        int standard = 0;       // seconds east of UTC without daylight time
        int daylight = 0;       // seconds of daylight shift (0 in standard time)
        qint64 sampleUtcMs = 0; // an instant inside the period
    };
    const TPeriod &Period() const;
    double SunEventTime(double utcMinutes) const;
    // Takes rules that passed SetID.
    void UseZone(const QTimeZone &zone);

    TVojLocation FLocation;
    double FDateTime = 0;
    QTimeZone FZone;
    QString FUnresolvedID;
    mutable TPeriod FPeriod;
    mutable bool FPeriodValid = false;
};

// The system's default place and zone; created by InitTimeZoneModule.
extern std::unique_ptr<TVojTimeZone> DefaultTimeZone;
