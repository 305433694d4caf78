/*
 * Holds the steps cast objects share when they read a word: ObjectRest strips the object's name
 * from the atom, the object looks the rest up in its own list, and CastRecordValue turns the
 * resulting word into a value. ListValue and PalaceElement serve values that are list positions.
 */
#include "script/bindings/VojProgCastRecord.h"

#include "calendar/zone/VojAngle.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojCastRecord.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

QVariant CastRecordValue(TVojProg &Prog, const TMyCastRecord &Record, TCastWord Word, int Module, int Count,
                         bool TextForm)
{
    switch (Word) {
    case TCastWord::BarCode: return Prog.FormatChartRecordKey(Module);
    case TCastWord::Count: return Count;
    case TCastWord::Class: return Record.ClassText;
    case TCastWord::Item: return Record.ItemText;
    case TCastWord::Longitude:
        return TextForm ? QVariant(TLongitude::DisplaySeatAngle(Record.Longitude)) : QVariant(Record.Longitude);
    case TCastWord::Latitude:
        return TextForm ? QVariant(TLatitude::DisplaySeatAngle(Record.Latitude)) : QVariant(Record.Latitude);
    case TCastWord::Toponym: return Record.Toponym;
    case TCastWord::TimeZone: return Record.TimeZone;
    case TCastWord::UseTimeZone: return Record.UseTimeZone;
    case TCastWord::CreateDate: return ProgValue::FromDateTime(Record.CreateDate);
    case TCastWord::Memo: return Record.Memo.join(u'\n');
    case TCastWord::Note: return Record.Note.join(u'\n');
    case TCastWord::VarList: return Record.VarList.join(u'\n');
    case TCastWord::None: break;
    }
    return 0;
}

QString ObjectRest(const QString &Atom, int Object)
{
    const QString word = ObjectWord(Object);
    // The dot is part of the match, so a longer word that merely begins with the object's word is
    // not taken; "玄卦.經度$" gives "經度$".
    if (word.isEmpty() || !Atom.startsWith(word + u'.'))
        return QString();
    return Atom.mid(word.size() + 1);
}

QVariant ListValue(int Value, bool TextForm, const QStringList &List)
{
    return TextForm ? QVariant(TermOrSpace(List, Value)) : QVariant(Value);
}

int PalaceElement(int Gon)
{
    static constexpr int Elements[8] = {3, 4, 2, 0, 0, 1, 2, 3};
    // Wraps numbers outside 0..7, negative ones included: -1 % 8 is -1, plus 8 is 7, which reads
    // element 3; 9 becomes 1 and reads 4.
    return Elements[((Gon % 8) + 8) % 8];
}
