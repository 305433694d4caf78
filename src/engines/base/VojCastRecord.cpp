#include "engines/base/VojCastRecord.h"

#include "engines/base/VojPlaceTransfer.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/xml/VojXML.h"

TMyCastRecord::TMyCastRecord()
{
    FCastDateTimeZone = std::make_unique<TVojTimeZone>();
    TVojTimeZone *zone = FCastDateTimeZone.get();
    FCastDate = std::make_unique<TVojDate>(zone, false);
}

TMyCastRecord::~TMyCastRecord() = default;

void TMyCastRecord::InitCast()
{
    Key = 0;
    ClassText.clear();
    ItemText.clear();
    FCastDate->Today();
    Longitude = 0;
    Latitude = 0;
    Toponym.clear();
    TimeZone.clear();
    UseTimeZone = false;
    CreateDate = GetNowDayNumber();
    Memo.clear();
    Note.clear();
    VarList.clear();
    TagList.clear();
    InitDataXML();
}

void TMyCastRecord::AssignCast(const TMyCastRecord &Source)
{
    if (&Source == this)
        return;
    Key = Source.Key;
    ClassText = Source.ClassText;
    ItemText = Source.ItemText;
    FCastDate->SetUseDateType(Source.FCastDate->UseDateType());
    FCastDate->SetInputDateTime(Source.FCastDate->InputDateTime());
    Longitude = Source.Longitude;
    Latitude = Source.Latitude;
    Toponym = Source.Toponym;
    TimeZone = Source.TimeZone;
    UseTimeZone = Source.UseTimeZone;
    CreateDate = Source.CreateDate;
    Memo = Source.Memo;
    Note = Source.Note;
    VarList = Source.VarList;
    TagList = Source.TagList;
}

void TMyCastRecord::LoadFromVojTimeZone(const TVojTimeZone &VojTimeZone1)
{
    PlaceFromZone(VojTimeZone1, Longitude, Latitude, Toponym, TimeZone);
}

void TMyCastRecord::SaveToVojTimeZone(TVojTimeZone &VojTimeZone1) const
{
    PlaceToZone(VojTimeZone1, Longitude, Latitude, Toponym, TimeZone, KeepZeroCoords());
}

QString TMyCastRecord::GetDataXML() const
{
    const QString name = DataXMLName();
    if (name.isEmpty())
        return {};
    TVojXMLDocument document;
    document.Root()->SetName(name);
    WriteDataXML(*document.Root());
    return document.SaveToString(false);
}

void TMyCastRecord::SetDataXML(const QString &Value)
{
    InitDataXML();
    if (Value.isEmpty())
        return;
    TVojXMLDocument document;
    document.LoadFromString(Value);
    if (document.Root()->HasChildren())
        ReadDataXML(*document.Root());
}
