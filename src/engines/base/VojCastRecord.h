#pragma once
// The common part of the stored-cast records: one row of a chart-record
// table. The record owns its cast date and the zone that date computes with;
// the place fields travel to and from the zone through Load/SaveToVojTimeZone.
// Values that have no column of their own travel in the row's data column as
// the extra-data XML text, whose root is named after the record kind.
//
// A descendant names the cast date after its method (GvDivinDate(), ...),
// adds its own fields, extends Init and Assign with them and supplies its
// extra-data reader and writer; its constructor ends with Init().
#include <memory>
#include <QString>
#include <QStringList>

class TVojDate;
class TVojTimeZone;
class TVojXMLItem;

class TMyCastRecord
{
public:
    // Creates the cast date with its own zone.
    TMyCastRecord();
    TMyCastRecord(const TMyCastRecord &) = delete;
    TMyCastRecord &operator=(const TMyCastRecord &) = delete;
    virtual ~TMyCastRecord();

    TVojDate &CastDate() const { return *FCastDate; }
    TVojTimeZone &CastDateTimeZone() const { return *FCastDateTimeZone; }

    // Place fields from a zone object, and back.
    void LoadFromVojTimeZone(const TVojTimeZone &VojTimeZone1);
    void SaveToVojTimeZone(TVojTimeZone &VojTimeZone1) const;

    // The extra-data text (empty for a record without extra data).
    QString GetDataXML() const;
    // InitDataXML, then every entry present in Value; a text the XML reader
    // rejects throws EVojXMLError after the defaults were set.
    void SetDataXML(const QString &Value);
    // The extra-data fields to their defaults.
    virtual void InitDataXML() {}

    int Key = 0;
    QString ClassText;
    QString ItemText;
    double Longitude = 0; // signed decimal degrees
    double Latitude = 0;
    QString Toponym;
    QString TimeZone;
    bool UseTimeZone = false;
    double CreateDate = 0;
    QStringList Memo, Note, VarList, TagList;

protected:
    // The common fields to their defaults: cast date and creation date now,
    // the rest empty or 0; ends with InitDataXML.
    void InitCast();
    // The common fields of Source: the cast date by its moment and clock
    // convention (recomputed), not the zone object.
    void AssignCast(const TMyCastRecord &Source);
    // The root name of the extra data; empty for a record without it.
    virtual QString DataXMLName() const { return {}; }
    virtual void WriteDataXML(TVojXMLItem & /*Root*/) const {}
    virtual void ReadDataXML(const TVojXMLItem & /*Root*/) {}
    // True for a record whose zero coordinate leaves the zone's own.
    virtual bool KeepZeroCoords() const { return false; }

private:
    std::unique_ptr<TVojTimeZone> FCastDateTimeZone;
    std::unique_ptr<TVojDate> FCastDate;
};
