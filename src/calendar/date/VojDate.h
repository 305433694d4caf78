#pragma once
// The date object: one moment with its clock convention, zone and place and
// calendar rules, and everything the charts read of it. Every setter ends in
// the full recomputation AccDate; there is no dirty state.
//
// Moments are day numbers (VojDateFunc.h). Each recomputation fixes one
// universal instant of the input, and every result (terms, pillars, planets,
// houses, sun times) is of that instant:
//   Input        the input is the zone's clock (its offset at that moment);
//   Zone,
//   ZoneLocal    the input is the place's local mean time already;
//   ZoneTrueSun  the input is the place's true solar time already;
//   Local        the input is the zone's clock, worked in local mean time;
//   TrueSun      the input is the zone's clock, worked in true solar time.
// The working clock FDateTime is the input itself for the first four and the
// converted clock for the last two. ZoneOffset() is the working clock's
// offset from universal time (the equation of time, where it applies, is
// taken once, at the instant); solar-term and earth-king instants come into
// the working clock with it.
//
// Threads: a date object writes only into itself. The shared zone is read
// (place and identifier), never set to the object's moment; the object keeps
// a private zone copy for the rules' offsets and the sun times. Different
// objects may therefore compute on different threads at once. The Swiss
// Ephemeris keeps its state per thread; each thread takes the folder of
// InitDateModule before its first computation.
#include "calendar/date/VojDateEclipseDay.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/date/VojDateTypes.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <QString>

class TVojTimeZone;
class TVojXMLItem;

// One body, point, house cusp or mansion of the ecliptic.
struct TPlanet
{
    QString Name;
    QString Name1;
    double Angle = 0; // ecliptic longitude, 0 <= Angle < 360
    int Degree = 0;   // within the sign
    int Minute = 0;
    int Second = 0;
    bool Retrograde = false;
    int Sign = 0;     // 0..11, 0 the sign from 0°
    int Bran = 0;     // 11 - Sign
    int Seat24 = 0;   // compass mountain 0..23 (24 for exactly 330°)
    int Star28 = -1;  // set by AccStar28True only
    int InHouse = -1; // 1..12, -1 none
    std::array<double, 20> AspectAngle{};
    std::array<int, 20> Aspect{};
};

inline constexpr int PlanetCount = 20;
// The years a date may take; SetVojDate holds a year to them.
inline constexpr int VojDateMinYear = 1;
inline constexpr int VojDateMaxYear = 3000;
inline constexpr int HouseCount = 13;
// The house-system letters of the ephemeris library, indexed by HouseSys.
inline constexpr char HouseSystemLetters[] = "PKORCEVXHTMBGUW";
// Answer of a longitude or compass-angle search that never reaches its angle.
inline constexpr double SearchNotFound = 0;

class TVojDate
{
public:
    explicit TVojDate(bool AccEphemeris1 = false);
    TVojDate(const TVojDate &VojDate1, bool AccEphemeris1);
    TVojDate(double DateTime1, bool AccEphemeris1);
    // Uses the given zone; a null one is created and handed back (the caller
    // owns it). No recomputation follows.
    TVojDate(TVojTimeZone *&VojTimeZone1, bool AccEphemeris1);
    virtual ~TVojDate();
    TVojDate(const TVojDate &) = delete;
    TVojDate &operator=(const TVojDate &) = delete;

    // Options, ephemeris flag, clock type and shared zone of Source, then its
    // input moment (recomputed, not copied).
    virtual void Assign(const TVojDate &Source);
    // Assign, then the pillars of P4, P5 and NoJHP4 as they stand in Source.
    void AssignP4(const TVojDate &Source);

    // Properties.
    bool AccEphemeris() const { return FAccEphemeris; }
    void SetAccEphemeris(bool Value);
    TUseDateType UseDateType() const { return FUseDateType; }
    void SetUseDateType(TUseDateType Value);
    double InputDateTime() const { return FInputDateTime; }
    void SetInputDateTime(double Value);
    double DateTime() const { return FDateTime; }
    int HouseSys() const { return FHouseSys; }
    void SetHouseSys(int Value);
    TWord Year() const { return FYear; }
    TWord Month() const { return FMonth; }
    TWord Day() const { return FDay; }
    TWord Hour() const { return FHour; }
    TWord Minute() const { return FMinute; }
    TWord Sec() const { return FSec; }
    void SetYear(int Value);
    void SetMonth(int Value);
    void SetDay(int Value);
    void SetHour(int Value);
    void SetMinute(int Value);
    void SetSec(int Value);
    TWord Year_() const { return FYear_; }
    TWord Month_() const { return FMonth_; }
    TWord Day_() const { return FDay_; }
    TWord EMonth() const { return FEMonth; }
    void SetYear_(int Value);
    void SetMonth_(int Value);
    void SetDay_(int Value);
    void SetEMonth(int Value);

    TVojTimeZone *VojTimeZone() const { return VojTimeZone_; }
    // Shares another zone (not owned); recompute with Refresh.
    void SetVojTimeZone(TVojTimeZone *Zone);
    // Takes a copy of the zone, made now on the calling thread, for the
    // object's own use: later changes of the shared zone no longer reach it,
    // and nothing it computes reads the shared zone again. A date object
    // handed to a worker thread takes one first, since the shared zones
    // (the default zone, a record's zone) change on the main thread. Copies
    // of the object (the copy constructor, Assign) take copies of their own.
    void DetachZone();
    bool ZoneDetached() const { return FOwnZone && VojTimeZone_ == FOwnZone.get(); }

    // The working clock's offset from universal time, in days.
    double ZoneOffset() const;
    // Universal time of the input moment, as a day number.
    double UniversalDateTime() const { return FUniversal; }
    // The zone at the object's own moment (its private copy, never the
    // shared zone, which no recomputation sets): the moment on the zone's
    // clock, its standard offset in minutes east and whether daylight time
    // is in force then.
    double ZoneDateTime() const;
    double ZoneBias() const;
    bool ZoneIsDaylightTime() const;
    void SplitDateTime(double x);
    double BuildDateTime(bool FromSolar, bool Derive);
    // The full recomputation.
    void AccDate();

    // Solar terms (index (Y - 1) * 24 + k, 0..71999) in the working clock.
    double AccJHDateTime(int JHn1) const;
    double AccJHDateTime(int JHn1, int &Year1, int &Month1, int &Day1, int &Hour1, int &Min1, int &Sec1) const;
    double AccJHDate(int JHn1) const;
    double AccJHDate(int JHn1, int &Year1, int &Month1, int &Day1) const;
    double AccJHTime(int JHn1) const;
    double AccJHTime(int JHn1, int &Hour1, int &Min1, int &Sec1) const;
    TWord JHYear(int i) const;
    TWord JHMonth(int i) const;
    TWord JHDay(int i) const;
    TWord JHHour(int i) const;
    TWord JHMin(int i) const;
    TWord JHSec(int i) const;
    int AccJHn(int Year1, int Month1, int Day1, int Hour1, int Min1) const;
    int AccJHnToday(int JHn1, int Year1, int Month1, int Day1, int Hour1, int Min1) const;

    // Earth-king periods (index (Y - 1) * 4 + q, 0..11999).
    double AccTWDate(int TWn1) const;
    double AccTWDate(int TWn1, int &Year1, int &Month1, int &Day1) const;
    double AccTWTime(int TWn1) const;
    double AccTWTime(int TWn1, int &Hour1, int &Min1, int &Sec1) const;
    TWord TWYear(int i) const;
    TWord TWMonth(int i) const;
    TWord TWDay(int i) const;
    TWord TWHour(int i) const;
    TWord TWMin(int i) const;
    TWord TWSec(int i) const;
    int AccTWn(int Year1, int Month1, int Day1, int Hour1, int Min1) const;
    int AccTWnToday(int TWn1, int Year1, int Month1, int Day1, int Hour1, int Min1) const;

    // Year numbers and nine stars.
    int YearGND() const;
    int AccYearGB() const;
    int AccMonthGB() const;
    int AccMonthGB_CMDJ() const;
    int AccDayGB(bool &GoBack1) const;
    int AccHourGB(bool &GoBack1) const;
    int AccHourGB_CMDJ() const;
    TGon2x2 GBGon(int p, int GoBackType) const;

    // Queries over the four pillars P4[0..3].
    int TGCount(int TG1) const;
    int DGCount(int DG1) const;
    int TGHaveCount(std::initializer_list<int> TG) const;
    int DGHaveCount(std::initializer_list<int> DG) const;
    bool TGHave(std::initializer_list<int> TG) const;
    bool DGHave(std::initializer_list<int> DG) const;
    int ToTG(int Stem1) const;
    int ToRoot(int Stem1) const;
    int AutoHourType() const;
    QString ShowHour() const;

    // Setting and navigation.
    double SetVojDate(int DateType1, int Year1, int Month1, int Day1, int Hour1, int Min1, int Sec1, int EMonth1);
    void AccDate(int DateType1, int Year1, int Month1, int Day1, int Hour1, int Min1, int Sec1, int EMonth1);
    double InputJD() const;
    void Refresh();
    void DateOpLoadAndReAcc(const TVojXMLItem *XMLItem1);
    void Today();
    bool IsToday() const;
    void IncYear() { SetYear(FYear + 1); }
    void DecYear() { SetYear(FYear - 1); }
    void IncBig() { IncYear(); }
    void DecBig() { DecYear(); }
    void IncYear_() { SetYear_(FYear_ + 1); }
    void DecYear_() { SetYear_(FYear_ - 1); }
    void IncMonth() { ChangeMonth(1); }
    void DecMonth() { ChangeMonth(-1); }
    void IncDay() { SetInputDateTime(FInputDateTime + 1); }
    void DecDay() { SetInputDateTime(FInputDateTime - 1); }
    void IncHour(int h = 1);
    void DecHour(int h = 1);
    void IncMinute() { SetInputDateTime(FInputDateTime + 1.0 / 1440); }
    void DecMinute() { SetInputDateTime(FInputDateTime - 1.0 / 1440); }
    void IncSec() { SetInputDateTime(FInputDateTime + 1.0 / 86400); }
    void DecSec() { SetInputDateTime(FInputDateTime - 1.0 / 86400); }
    void ChangeMonth(int Delta);
    void FixMonthRange(bool Cycle1);

    // Planets, houses, mansions of the ecliptic, aspects and searches.
    static void AccPlanet(TPlanet &Planet1, bool Exact);
    void AccPlanet_Star28(TPlanet &Planet1) const;
    void AccStar28True(int Star28Type);
    double AccAspectBase(double a1, double a2, int &Aspect) const;
    double AccAspectBase1(int Flow1, int Flow2, int Planet1, int Planet2, float Angle1, float Angle2,
                          int &Aspect) const;
    // The first crossing of ecliptic longitude Angle1 at or after JD1, a
    // Julian day on the date's clock with UseTimeZone (else universal):
    // the JD forms answer in universal time, the Date forms a day number on
    // the clock JD1 was given in; SearchNotFound when never reached.
    double AccSolarJD(double JD1, double Angle1, bool UseTimeZone) const;
    double AccLunarJD(double JD1, double Angle1, bool UseTimeZone) const;
    double AccSolarDate(double JD1, double Angle1, bool UseTimeZone) const;
    double AccLunarDate(double JD1, double Angle1, bool UseTimeZone) const;
    double AccSolarReturn(const TVojDate &VojDate1, int y) const;
    double AccLunarReturn(const TVojDate &VojDate1, int y, int m) const;
    // The first instant after the date at which the sun stands at compass
    // angle Angle1 at the place, as a day number on the date's clock.
    double AccSolarSeatDate(double Angle1) const;
    // Universal time of the input moment as a Julian day.
    double UniversalJD() const;

    // Public fields read directly by the callers.
    TDateOp DateOp;
    TPillar4 P4;
    TPillar4 P5;
    TPillar4 NoJHP4;
    std::array<int, 4> Star28{};
    TPillar WinterPP, SpringPP, MainPP, BodyPP;
    int JHn = 0, JHnToday = -1;
    int TWn = 0, TWnToday = -1;
    bool IsTW = false;
    int YearJ = 0, YearN = 0, YearD = 0, YearG = 0;
    int MonthJH = 0;
    int MonthGv = 0;
    TWord MonthDayAll = 0, MonthDayAll_ = 0;
    TWord TimeAll = 0;
    int Week = 0;
    int Season = 0;
    int Bir12 = 0;
    int MonthGenJH = 0, MonthGen = 0, DInning = 0, HInning = 0, SanYuan = 0, Yun = 0;
    double _JD_ = 0;
    // Whether Planet, House and their sources are of the last recomputation
    // with the ephemeris: false before the first one and after one that
    // lacked an ephemeris file (the arrays then keep an earlier moment).
    bool PositionsAvailable = false;
    std::array<TPlanet, PlanetCount> Planet;
    std::array<TPlanet, HouseCount> House;
    std::array<double, 37> HouseSrc{};
    std::array<double, 10> ARMCSrc{};
    std::array<TPlanet, 28> Star28True;
    TMoonPhase MoonPhase;
    TSolarEclipse SolarEclipse;
    TMoonEclipse MoonEclipse;

private:
    struct TZoneWork;
    void InitObject(bool AccEphemeris1);
    void RebuildInput(bool FromSolar);
    const TVojTimeZone &WorkZone() const;
    void SyncWorkZone();
    double WorkBiasDays();
    double EquationOfTimeDays(double universal) const;
    void AccClock();
    double TermClock(double jdUT) const;
    void AccYearNumbers(double Day1);
    void AccPillars(double Day1, int Hour1);
    void AccCycles();
    void AccMonthGen();
    void AccHLDivin();
    int AccDayHLDivin() const;
    void AccQimen();
    void AccStar28();
    void AccEphemerisData();
    void AccMoonPhase();
    void AccSolarEclipse();
    void AccMoonEclipse();
    int HouseOfAngle(double x) const;
    // Day or night by the zone's sunrise and sunset; where the day has
    // neither (polar day or night), by the Sun's altitude at the instant.
    bool HasSunEvents() const;
    bool SunUpNow() const;
    double SunLongitudeUT(double jdUT) const;
    double MoonLongitudeUT(double jdUT) const;

    bool FAccEphemeris = false;
    TUseDateType FUseDateType = TUseDateType::Input;
    double FInputDateTime = 0;
    double FDateTime = 0;
    int FHouseSys = 0;
    TWord FYear = 1, FMonth = 1, FDay = 1, FHour = 0, FMinute = 0, FSec = 0;
    TWord FYear_ = 1, FMonth_ = 1, FDay_ = 1, FEMonth = 0;
    TVojTimeZone *VojTimeZone_ = nullptr;
    std::unique_ptr<TVojTimeZone> FOwnZone; // set by DetachZone
    double FZoneOffset = 0;                 // ZoneOffset of the last recomputation
    double FBiasDays = 0;                   // standard offset of the zone at the input moment
    double FUniversal = 0;                  // universal time of the input, day number
    std::unique_ptr<TZoneWork> FWork;
};

// Time from date A to date B in lunar years, months and days, and the clock
// difference of their times of day.
void GetLunarSpan(const TVojDate &A, const TVojDate &B, int &Years, int &Months, int &Days, int &Hours, int &Mins,
                  int &Secs, int &MSecs);

// Module start-up of the ephemeris and its end. InitDateModule gives the
// ephemeris library its folder (Folder, else the deployment setting
// "Ephemeris/Folder", else EphemerisFolderDefault) and makes "." the
// process-wide decimal separator of number formatting (LC_NUMERIC "C").
// It runs after InitTimeZoneModule; DoneDateModule closes the library.
inline constexpr const char *EphemerisFolderDefault = "/usr/share/libswe/ephe";
void InitDateModule(const QString &Folder = QString());
void DoneDateModule();
// The folder given to the ephemeris library at start-up.
const QString &EphemerisFolder();
