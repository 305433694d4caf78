#include "engines/base/VojMyData.h"

#include "engines/base/VojPlaceTransfer.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/zone/VojTimeZone.h"

#include <cmath>

double DefaultGon9Date()
{
    return EncodeDayNumber(1912, 10, 10);
}

TMyData::TMyData()
{
    FFateDateTimeZone = std::make_unique<TVojTimeZone>();
    TVojTimeZone *zone = FFateDateTimeZone.get();
    FFateDate = std::make_unique<TVojDate>(zone, false);
    Init();
}

TMyData::TMyData(const TMyData &MyData1) : TMyData()
{
    Assign(MyData1);
}

TMyData::~TMyData() = default;

void TMyData::Init()
{
    Key = 0;
    Group = 0;
    No.clear();
    NameSrc.clear();
    NameShow.clear();
    EName.clear();
    AliasName.clear();
    SpouseName.clear();
    SurName = 1;
    Sex = 0;
    Blood = 0;
    CreateDate = GetNowDayNumber();
    if (DefaultTimeZone)
        FFateDateTimeZone->Assign(*DefaultTimeZone);
    TWord y = 1, m = 1, d = 1;
    const double now = GetNowDayNumber();
    DecodeDayNumber(now, y, m, d);
    const int hour = SplitDayNumber(now).MSec / 3'600'000;
    // A new record has no place yet, so its moment is the one typed; a clock
    // mode left by the previous person would adjust it to his zone.
    FFateDate->SetUseDateType(TUseDateType::Input);
    FFateDate->SetVojDate(1, y, m, d, hour, 0, 0, 0);
    YearDays = -1;
    for (int i = 0; i < 4; ++i)
        MyP4[i].Assign(FFateDate->P4[i]);
    MonthGv = 0;
    DayGv = 0;
    UseFG = false;
    HourGood = false;
    NoBir = false;
    Longitude = 0;
    Latitude = 0;
    Toponym.clear();
    TimeZone.clear();
    UseTimeZone = false;
    HouseSys = 0;
    Thermometer = 0;
    Humidity = 0;
    for (QString *text : {&ID,
                          &Work,
                          &Title,
                          &Marriage,
                          &Child,
                          &Introducer,
                          &HomeAddress,
                          &HomeZipCode,
                          &HomeTel,
                          &HomeFax,
                          &TelAct,
                          &CompanySrc,
                          &CompanySubSrc,
                          &CompanyShow,
                          &CompanySubShow,
                          &CompanyAddress,
                          &CompanyZipCode,
                          &CompanyTel,
                          &CompanyFax,
                          &EMail,
                          &WWW})
        text->clear();
    for (int *count : {&AttachCount, &DivinCount, &PlumCount, &HouseCount, &CMDJCount, &GoldCount, &SixzCount,
                       &SealCount, &BgDivinCount, &GvDivinCount})
        *count = 0;
    for (QStringList *list : {&Undergo, &Memo, &Note, &Senior, &Seal, &VarList, &TagList})
        list->clear();
    Photo = QImage();
    DateType = 0;
    Tag = 0;
    InitDataXML();
}

void TMyData::InitDataXML()
{
    MyBgSUS.fill(-1);
    MyBgWonType = 0;
    MyBgDayWon = 0;
    MyBgDayWon1 = 0;
    MyBgTGWon.fill(0);
    MyBgLayout.clear();
    MyBgDU = -1;
    MyBgPersonTG = -1;
    MyBgUseGod = false;
    MyBgUseGodTG.fill(false);
    MyBgUseGodDG.fill(false);
    MyGvZZ = 0;
    MyGvMasStar = -1;
    MyGvMasStarSrcShow = true;
    MyGvMain = -1;
    MyGvBody = -1;
    MyGvMainStar = false;
    MyGvSmall = -1;
    MyGvSmallFB = 0;
    MyGvSmallUse = false;
    MyGvBig = -1;
    MyGvBigAge = 1;
    MyGvBigAgeUse = false;
    MyChangeFiveBoard = false;
    MyGon9Date = DefaultGon9Date();
    AidName.clear();
    AidCompany.clear();
    AidAlias.clear();
    AidNameLayout.clear();
    AidCompanyLayout.clear();
    AidAliasLayout.clear();
    MyEWSDivin = false;
    BirthParity = 0;
}

void TMyData::Assign(const TMyData &Source)
{
    if (&Source == this)
        return;
    Key = Source.Key;
    Group = Source.Group;
    No = Source.No;
    NameSrc = Source.NameSrc;
    NameShow = Source.NameShow;
    EName = Source.EName;
    AliasName = Source.AliasName;
    SpouseName = Source.SpouseName;
    SurName = Source.SurName;
    Sex = Source.Sex;
    Blood = Source.Blood;
    CreateDate = Source.CreateDate;
    // The zone and the clock convention before the moment: the date reads
    // its place from the zone when it recomputes.
    FFateDateTimeZone->Assign(*Source.FFateDateTimeZone);
    FFateDate->SetUseDateType(Source.FFateDate->UseDateType());
    FFateDate->SetInputDateTime(Source.FFateDate->InputDateTime());
    YearDays = Source.YearDays;
    for (int i = 0; i < 4; ++i)
        MyP4[i].SetFG(Source.MyP4[i].FG());
    MonthGv = Source.MonthGv;
    DayGv = Source.DayGv;
    UseFG = Source.UseFG;
    HourGood = Source.HourGood;
    NoBir = Source.NoBir;
    Longitude = Source.Longitude;
    Latitude = Source.Latitude;
    Toponym = Source.Toponym;
    TimeZone = Source.TimeZone;
    UseTimeZone = Source.UseTimeZone;
    HouseSys = Source.HouseSys;
    Thermometer = Source.Thermometer;
    Humidity = Source.Humidity;
    ID = Source.ID;
    Work = Source.Work;
    Title = Source.Title;
    Marriage = Source.Marriage;
    Child = Source.Child;
    Introducer = Source.Introducer;
    HomeAddress = Source.HomeAddress;
    HomeZipCode = Source.HomeZipCode;
    HomeTel = Source.HomeTel;
    HomeFax = Source.HomeFax;
    TelAct = Source.TelAct;
    CompanySrc = Source.CompanySrc;
    CompanySubSrc = Source.CompanySubSrc;
    CompanyShow = Source.CompanyShow;
    CompanySubShow = Source.CompanySubShow;
    CompanyAddress = Source.CompanyAddress;
    CompanyZipCode = Source.CompanyZipCode;
    CompanyTel = Source.CompanyTel;
    CompanyFax = Source.CompanyFax;
    EMail = Source.EMail;
    WWW = Source.WWW;
    AttachCount = Source.AttachCount;
    DivinCount = Source.DivinCount;
    PlumCount = Source.PlumCount;
    HouseCount = Source.HouseCount;
    CMDJCount = Source.CMDJCount;
    GoldCount = Source.GoldCount;
    SixzCount = Source.SixzCount;
    SealCount = Source.SealCount;
    BgDivinCount = Source.BgDivinCount;
    GvDivinCount = Source.GvDivinCount;
    Undergo = Source.Undergo;
    Memo = Source.Memo;
    Note = Source.Note;
    Senior = Source.Senior;
    Seal = Source.Seal;
    VarList = Source.VarList;
    TagList = Source.TagList;
    Photo = Source.Photo;
    DateType = Source.DateType;
    Tag = Source.Tag;
    MyBgSUS = Source.MyBgSUS;
    MyBgWonType = Source.MyBgWonType;
    MyBgDayWon = Source.MyBgDayWon;
    MyBgDayWon1 = Source.MyBgDayWon1;
    MyBgTGWon = Source.MyBgTGWon;
    MyBgLayout = Source.MyBgLayout;
    MyBgDU = Source.MyBgDU;
    MyBgPersonTG = Source.MyBgPersonTG;
    MyBgUseGod = Source.MyBgUseGod;
    MyBgUseGodTG = Source.MyBgUseGodTG;
    MyBgUseGodDG = Source.MyBgUseGodDG;
    MyGvZZ = Source.MyGvZZ;
    MyGvMasStar = Source.MyGvMasStar;
    MyGvMasStarSrcShow = Source.MyGvMasStarSrcShow;
    MyGvMain = Source.MyGvMain;
    MyGvBody = Source.MyGvBody;
    MyGvMainStar = Source.MyGvMainStar;
    MyGvSmall = Source.MyGvSmall;
    MyGvSmallFB = Source.MyGvSmallFB;
    MyGvSmallUse = Source.MyGvSmallUse;
    MyGvBig = Source.MyGvBig;
    MyGvBigAge = Source.MyGvBigAge;
    MyGvBigAgeUse = Source.MyGvBigAgeUse;
    MyChangeFiveBoard = Source.MyChangeFiveBoard;
    MyGon9Date = Source.MyGon9Date;
    AidName = Source.AidName;
    AidCompany = Source.AidCompany;
    AidAlias = Source.AidAlias;
    AidNameLayout = Source.AidNameLayout;
    AidCompanyLayout = Source.AidCompanyLayout;
    AidAliasLayout = Source.AidAliasLayout;
    MyEWSDivin = Source.MyEWSDivin;
    BirthParity = Source.BirthParity;
}

void TMyData::LoadFromVojTimeZone(const TVojTimeZone &VojTimeZone1)
{
    PlaceFromZone(VojTimeZone1, Longitude, Latitude, Toponym, TimeZone);
}

void TMyData::SaveToVojTimeZone(TVojTimeZone &VojTimeZone1) const
{
    PlaceToZone(VojTimeZone1, Longitude, Latitude, Toponym, TimeZone, false);
}
