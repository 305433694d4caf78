/*
 * Keeps the record of one house: contact texts, angles, a flow date beside the house date, a list
 * of occupants and one further person held apart. Loading goes through SetDataXML, which tries the
 * text out, hands it to the base class and then works out each occupant's Tag, a value that is not
 * saved. The flow date, its zone and the persons are held through owning pointers, so Assign
 * copies their contents and two records do not share them.
 */
#include "engines/house/VojMyHouse.h"

#include "foundation/options/VojOpXML.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFatePalaces.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/text/VojFuncMath.h"
#include "foundation/xml/VojXML.h"

#include <QRandomGenerator>

#include <algorithm>

using namespace OpXML;

namespace {

// Tag is left out because AccHouseBirDivin derives it again from the sex and birth moment after
// loading.
void WritePerson(TVojXMLItem &Item, const TMyData &Person)
{
    WriteData(Item, QStringLiteral("MyData_Key"), Person.Key);
    WriteData(Item, QStringLiteral("MyData_Name"), Person.NameSrc);
    WriteData(Item, QStringLiteral("MyData_SurName"), Person.SurName);
    WriteData(Item, QStringLiteral("MyData_Sex"), Person.Sex);
    WriteData(Item, QStringLiteral("MyData_BirDateTime"), Person.FateDate().InputDateTime());
}

void ReadPerson(const TVojXMLItem &Item, TMyData &Person)
{
    ReadData(Item, QStringLiteral("MyData_Key"), Person.Key);
    ReadData(Item, QStringLiteral("MyData_Name"), Person.NameSrc);
    ReadData(Item, QStringLiteral("MyData_SurName"), Person.SurName);
    ReadData(Item, QStringLiteral("MyData_Sex"), Person.Sex);
    // Read into a local first, so that a person without a stored birth moment keeps the date
    // already there.
    double moment = 0;
    if (ReadData(Item, QStringLiteral("MyData_BirDateTime"), moment))
        Person.FateDate().SetInputDateTime(moment);
}

} // namespace

TMyHouse::TMyHouse()
{
    // The flow date is given a plain pointer to this zone while ownership stays here, so the zone
    // must be created first.
    FFlowDateTimeZone = std::make_unique<TVojTimeZone>();
    TVojTimeZone *zone = FFlowDateTimeZone.get();
    FFlowDate = std::make_unique<TVojDate>(zone, false);
    FFlowDate->Today();
    // Init carries the house date's moment across the reset, so today has to be set before it is
    // called.
    HouseDate().Today();
    FInter60MyData = std::make_unique<TMyData>();
    Init();
}

TMyHouse::~TMyHouse() = default;

void TMyHouse::Init()
{
    // The clock type and moment are put aside because InitCast resets the cast; putting them back
    // makes Init clear the record's texts and Angle but keep its date.
    const TUseDateType clock = HouseDate().UseDateType();
    const double moment = HouseDate().InputDateTime();
    InitCast();
    HouseDate().SetUseDateType(clock);
    HouseDate().SetInputDateTime(moment);
    Address.clear();
    Tel.clear();
    Angle = 0;
    Undergo.clear();
}

void TMyHouse::InitDataXML()
{
    MyDataList.clear();
    // The test lets this run before the constructor has made the person.
    if (FInter60MyData)
        FInter60MyData->Init();
    MarryDie = 0;
    MySKSeat = MySKToward = MyBJDivin = -1;
}

// Without the self check, clearing MyDataList would empty the source before its occupants were
// copied. The flow date keeps its own zone object and takes over only the clock type and moment.
void TMyHouse::Assign(const TMyHouse &Source)
{
    if (&Source == this)
        return;
    AssignCast(Source);
    FFlowDate->SetUseDateType(Source.FFlowDate->UseDateType());
    FFlowDate->SetInputDateTime(Source.FFlowDate->InputDateTime());
    Address = Source.Address;
    Tel = Source.Tel;
    Angle = Source.Angle;
    Undergo = Source.Undergo;
    MyDataList.clear();
    // Each occupant is copied into a new object, so later edits in one record do not show in the
    // other.
    for (const auto &person : Source.MyDataList)
        MyDataList.push_back(std::make_unique<TMyData>(*person));
    FInter60MyData->Assign(*Source.FInter60MyData);
    MarryDie = Source.MarryDie;
    MySKSeat = Source.MySKSeat;
    MySKToward = Source.MySKToward;
    MyBJDivin = Source.MyBJDivin;
}

void TMyHouse::Rand()
{
    // Repeated entries weight the draw: 0, 345, 30, 60, 150 and 135 stand three times each, a 15%
    // chance apiece, while 270 and 285 stand once, 5% each. The bound of 20 below must match the
    // table's length.
    static const double angles[20] = {0,   345, 30, 60,  150, 135, 0,   345, 30,  60,
                                      150, 135, 0,  345, 30,  60,  150, 135, 270, 285};
    Angle = angles[QRandomGenerator::global()->bounded(20)];
    FInter60MyData->FateDate().Today();
}

// The reference stays valid while more occupants are added, since each person is allocated
// separately; it ends when the list is cleared.
TMyData &TMyHouse::AddOccupant()
{
    MyDataList.push_back(std::make_unique<TMyData>());
    return *MyDataList.back();
}

void TMyHouse::SetDataXML(const QString &Value)
{
    if (!Value.isEmpty()) {
        // A trial load into a throwaway document: if it throws, the record has not been touched
        // yet. Empty text skips the trial.
        TVojXMLDocument check;
        check.LoadFromString(Value);
    }
    TMyCastRecord::SetDataXML(Value);
    AccHouseBirDivin();
}

// Run this again whenever an occupant's sex or birth moment changes, or Tag goes stale.
void TMyHouse::AccHouseBirDivin()
{
    // Birth moments are set on one working date made from the house date, so YearG is taken there
    // and the persons' own dates stay unchanged.
    TVojDate scratch(HouseDate(), false);
    for (const auto &person : MyDataList) {
        scratch.SetInputDateTime(person->FateDate().InputDateTime());
        person->Tag = GetLifeTrigram(person->Sex, scratch.YearG);
    }
}

void TMyHouse::WriteDataXML(TVojXMLItem &Root) const
{
    // Two occupants give BirCount 2 with children Bir0 and Bir1; the reader rebuilds those names
    // from the count.
    WriteData(Root, QStringLiteral("BirCount"), int(MyDataList.size()));
    for (std::size_t i = 0; i < MyDataList.size(); ++i)
        WritePerson(AddChild(Root, QStringLiteral("Bir") + QString::number(i)), *MyDataList[i]);
    WriteData(Root, QStringLiteral("HouseAngle"), double(HouseAngle));
    WritePerson(AddChild(Root, QStringLiteral("Inter60MyData")), *FInter60MyData);
    WriteData(Root, QStringLiteral("MarryDie"), MarryDie);
    WriteData(Root, QStringLiteral("MySKSeat"), MySKSeat);
    WriteData(Root, QStringLiteral("MySKToward"), MySKToward);
    WriteData(Root, QStringLiteral("MyBJDivin"), MyBJDivin);
}

// Occupant children that are missing are skipped; a reader of the person
// sets only the five fields it finds.
void TMyHouse::ReadDataXML(const TVojXMLItem &Root)
{
    // A count beyond the children present cannot name more occupants.
    int count = 0;
    ReadData(Root, QStringLiteral("BirCount"), count);
    count = std::min(count, Root.Count());
    // Persons are appended, so the list should be empty beforehand, as InitDataXML leaves it. A
    // negative count reads none.
    for (int i = 0; i < count; ++i)
        if (const TVojXMLItem *item = FindChild(Root, QStringLiteral("Bir") + QString::number(i)))
            ReadPerson(*item, AddOccupant());
    double angle = 0;
    ReadData(Root, QStringLiteral("HouseAngle"), angle);
    // The drawing's turn only: one that is no number turns it back to north.
    HouseAngle = float(CompassDegrees(angle).value_or(0));
    if (const TVojXMLItem *item = FindChild(Root, QStringLiteral("Inter60MyData"))) {
        // A new person replaces the old one, so nothing of the earlier data shows through where
        // the file lacks a field; references to the old object end here.
        FInter60MyData = std::make_unique<TMyData>();
        ReadPerson(*item, *FInter60MyData);
    }
    ReadData(Root, QStringLiteral("MarryDie"), MarryDie);
    ReadData(Root, QStringLiteral("MySKSeat"), MySKSeat);
    ReadData(Root, QStringLiteral("MySKToward"), MySKToward);
    ReadData(Root, QStringLiteral("MyBJDivin"), MyBJDivin);
}
