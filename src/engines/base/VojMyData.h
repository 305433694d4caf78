#pragma once
// The person record: one birth record with its names, birth moment, place
// and zone, contacts, record counts, lists, photo and the person's own chart
// settings. The settings travel as one XML text, the "MySet" text, which the
// record row keeps in one column; every other stored field has a column of
// its own (the mapping belongs to the record database).
//
// Dates are day numbers (calendar/date/VojDateFunc.h). The photo is a QImage
// so that copies of a record can be made and read off the main thread.
#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateTypes.h"

#include <array>
#include <memory>
#include <QImage>
#include <QString>
#include <QStringList>

class TVojTimeZone;

class TMyData
{
public:
    // Creates the birth date with its own zone object, then Init.
    TMyData();
    // TMyData() followed by Assign(MyData1).
    explicit TMyData(const TMyData &MyData1);
    TMyData &operator=(const TMyData &) = delete;
    virtual ~TMyData();

    // Copies every field. The zone is copied before the birth moment, so the
    // copy's date computes with the copied place and clock convention.
    void Assign(const TMyData &Source);
    // Every field to its default; the birth date is now with minutes and
    // seconds 0, the pillars are the birth date's own.
    void Init();
    // Only the per-person chart settings (the "MySet" fields).
    void InitDataXML();

    // Place fields from a zone object, and back (the zone's rules are chosen
    // by TimeZone; an identifier the zone database refuses leaves the rules).
    void LoadFromVojTimeZone(const TVojTimeZone &VojTimeZone1);
    void SaveToVojTimeZone(TVojTimeZone &VojTimeZone1) const;

    // The "MySet" XML text of the per-person settings, and its reader:
    // InitDataXML, then every entry the text holds. A text the XML reader
    // rejects throws EVojXMLError after the defaults were set.
    QString GetDataXML() const;
    void SetDataXML(const QString &Value);

    TVojDate &FateDate() const { return *FFateDate; }
    TVojTimeZone &FateDateTimeZone() const { return *FFateDateTimeZone; }

    int Key = 0;
    int Group = 0;
    QString No;
    QString NameSrc;
    QString NameShow; // working value
    QString EName;
    QString AliasName;
    QString SpouseName;
    int SurName = 1; // characters of the surname: 1 single, 2..9 compound
    int Sex = 0;     // "Sex" list: 0 female, 1 male
    int Blood = 0;
    double CreateDate = 0;
    int YearDays = -1; // day of the year of the birthday
    // The four pillars entered directly (year, month, day, hour); the last two
    // elements are unused.
    TPillar4 MyP4;
    int MonthGv = 0;
    int DayGv = 0;
    bool UseFG = false; // chart cast from MyP4 instead of the birth date
    bool HourGood = false;
    bool NoBir = false;   // the birthday is unknown
    double Longitude = 0; // signed decimal degrees, east positive
    double Latitude = 0;  // signed decimal degrees, north positive
    QString Toponym;
    QString TimeZone;
    bool UseTimeZone = false;
    int HouseSys = 0;
    double Thermometer = 0;
    double Humidity = 0;
    QString ID;
    QString Work;
    QString Title;
    QString Marriage;
    QString Child;
    QString Introducer;
    QString HomeAddress, HomeZipCode, HomeTel, HomeFax;
    QString TelAct;
    QString CompanySrc, CompanySubSrc;
    QString CompanyShow, CompanySubShow; // working values
    QString CompanyAddress, CompanyZipCode, CompanyTel, CompanyFax;
    QString EMail, WWW;
    int AttachCount = 0, DivinCount = 0, PlumCount = 0, HouseCount = 0, CMDJCount = 0;
    int GoldCount = 0, SixzCount = 0, SealCount = 0, BgDivinCount = 0, GvDivinCount = 0;
    QStringList Undergo;
    QStringList Memo;
    QStringList Note;
    QStringList Senior;
    QStringList Seal;
    QStringList VarList;
    QStringList TagList;
    QImage Photo;
    int DateType = 0; // working values of the screens
    int Tag = 0;

    // Per-person chart settings ("MySet"); -1 (or empty) means computed.
    std::array<int, 5> MyBgSUS{};
    int MyBgWonType = 0;
    int MyBgDayWon = 0;
    int MyBgDayWon1 = 0;
    std::array<int, 10> MyBgTGWon{};
    QString MyBgLayout;
    int MyBgDU = -1;
    int MyBgPersonTG = -1;
    bool MyBgUseGod = false;
    std::array<bool, 10> MyBgUseGodTG{};
    std::array<bool, 12> MyBgUseGodDG{};
    int MyGvZZ = 0; // 0 heaven chart, 1 earth chart, 2 human chart
    int MyGvMasStar = -1;
    bool MyGvMasStarSrcShow = true;
    int MyGvMain = -1;
    int MyGvBody = -1;
    bool MyGvMainStar = false;
    int MyGvSmall = -1;
    int MyGvSmallFB = 0;
    bool MyGvSmallUse = false;
    int MyGvBig = -1;
    int MyGvBigAge = 1;
    bool MyGvBigAgeUse = false;
    bool MyChangeFiveBoard = false;
    double MyGon9Date = 0; // reference date of the name's nine-palace reading
    QStringList AidName, AidCompany, AidAlias;
    QString AidNameLayout, AidCompanyLayout, AidAliasLayout;
    bool MyEWSDivin = false;
    int BirthParity = 0;

private:
    // The zone first: the date refers to it for its whole life.
    std::unique_ptr<TVojTimeZone> FFateDateTimeZone;
    std::unique_ptr<TVojDate> FFateDate;
};

// The default reference date of the nine-palace reading: 10 October 1912.
double DefaultGon9Date();
