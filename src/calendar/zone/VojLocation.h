#pragma once
// A place: a name with its longitude and latitude.
#include "calendar/zone/VojAngle.h"

#include <QString>

class TVojXMLItem;

class TVojLocation
{
public:
    TVojLocation() = default;
    TVojLocation(const TVojLocation &) = delete;
    TVojLocation &operator=(const TVojLocation &) = delete;
    virtual ~TVojLocation() = default;

    // Copies the name and both angles.
    virtual void Assign(const TVojLocation &source);

    const QString &Toponym() const { return FToponym; }
    void SetToponym(const QString &value) { FToponym = value; }
    TLongitude &Longitude() { return FLongitude; }
    const TLongitude &Longitude() const { return FLongitude; }
    void SetLongitude(const TAngle &value) { FLongitude.Assign(value); }
    TLatitude &Latitude() { return FLatitude; }
    const TLatitude &Latitude() const { return FLatitude; }
    void SetLatitude(const TAngle &value) { FLatitude.Assign(value); }

    // Appends to parent a child "Location" with "Toponym", "Longitude" and
    // "Latitude" (signed decimal degrees).
    void SaveToXML(TVojXMLItem &parent) const;
    // Reads the three attributes from the "Location" item itself: a missing
    // name gives the empty name, a missing coordinate 0.
    void LoadFromXML(const TVojXMLItem &item);

private:
    QString FToponym;
    TLongitude FLongitude;
    TLatitude FLatitude;
};
