/*
 * Reads one shared field of a stored cast record as a script value through a single switch; the
 * text form matters only for the two coordinates, and the other fields ignore it.
 */
#include "script/bindings/VojProgCastFields.h"

#include "calendar/zone/VojAngle.h"
#include "engines/base/VojCastRecord.h"

QVariant CastFieldValue(const TMyCastRecord &Record, TCastField Field, bool TextForm)
{
    switch (Field) {
    case TCastField::ClassText: return Record.ClassText;
    case TCastField::ItemText: return Record.ItemText;
    case TCastField::Longitude:
        return TextForm ? QVariant(TLongitude::DisplaySeatAngle(Record.Longitude)) : QVariant(Record.Longitude);
    case TCastField::Latitude:
        return TextForm ? QVariant(TLatitude::DisplaySeatAngle(Record.Latitude)) : QVariant(Record.Latitude);
    case TCastField::Toponym: return Record.Toponym;
    case TCastField::TimeZone: return Record.TimeZone;
    case TCastField::UseTimeZone: return Record.UseTimeZone ? 1 : 0;
    case TCastField::CreateDate: return Record.CreateDate;
    case TCastField::Memo: return Record.Memo.join(u'\n');
    case TCastField::Note: return Record.Note.join(u'\n');
    case TCastField::VarList: return Record.VarList.join(u'\n');
    }
    // Reached only by a value outside the enumeration; the result is then an invalid QVariant, not
    // 0 or an empty text.
    return QVariant();
}
