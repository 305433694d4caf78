// The XML items "Location" and "TimeZone" of a place and its zone; the two
// stand side by side inside their owner's item.
#include "calendar/zone/VojLocation.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/xml/VojXML.h"

#include <cmath>

namespace {

const QString LocationItem = QStringLiteral("Location");
const QString TimeZoneItem = QStringLiteral("TimeZone");

} // namespace

void TVojLocation::SaveToXML(TVojXMLItem &parent) const
{
    TVojXMLItem *item = parent.Add();
    item->SetName(LocationItem);
    item->SetProp(QStringLiteral("Toponym"), FToponym);
    item->SetPropFloat(QStringLiteral("Longitude"), FLongitude.Value());
    item->SetPropFloat(QStringLiteral("Latitude"), FLatitude.Value());
}

void TVojLocation::LoadFromXML(const TVojXMLItem &item)
{
    FToponym = item.Prop(QStringLiteral("Toponym"));
    // A value outside its range is refused: the place keeps the previous one.
    const double lon = item.PropFloat(QStringLiteral("Longitude"));
    const double lat = item.PropFloat(QStringLiteral("Latitude"));
    if (std::fabs(lon) <= 180)
        FLongitude.SetValue(lon);
    if (std::fabs(lat) <= 90)
        FLatitude.SetValue(lat);
}

void TVojTimeZone::SaveToXML(TVojXMLItem &parent) const
{
    TVojXMLItem *item = parent.Add();
    item->SetName(TimeZoneItem);
    item->SetProp(QStringLiteral("ID"), FUnresolvedID.isEmpty() ? ID() : FUnresolvedID);
    FLocation.SaveToXML(parent);
}

bool TVojTimeZone::LoadFromXML(const TVojXMLItem &parent)
{
    if (!parent.HasChildren())
        return true;
    bool known = true;
    if (const int i = parent.Find(TimeZoneItem); i >= 0) {
        const QString id = parent.Items(i)->Prop(QStringLiteral("ID"));
        if (!SetID(id)) {
            FUnresolvedID = id;
            known = false;
        }
    }
    if (const int i = parent.Find(LocationItem); i >= 0)
        FLocation.LoadFromXML(*parent.Items(i));
    return known;
}
