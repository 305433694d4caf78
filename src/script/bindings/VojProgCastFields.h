#pragma once
// The fields that every stored cast record shares (category, place, zone,
// creation date, notes), read the same way by each cast object.
#include <QVariant>

class TMyCastRecord;

enum class TCastField { ClassText, ItemText, Longitude, Latitude, Toponym, TimeZone, UseTimeZone, CreateDate,
                        Memo, Note, VarList };

// The field's value; TextForm gives the seat-and-angle text of the
// coordinates. A Boolean reads as 1 or 0, a line list as one text.
QVariant CastFieldValue(const TMyCastRecord &Record, TCastField Field, bool TextForm);
