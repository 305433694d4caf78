#pragma once
// The words every cast object shares over its stored record ("卜卦.事由",
// "玄卦.經度$", ...): the bar code, the person's count of such records, the
// category and question, the place and zone, the creation date and the note
// lists. Each object maps the positions of its own list onto these.
#include <QString>
#include <QVariant>

class TMyCastRecord;
class TVojProg;

enum class TCastWord : int {
    None, // a word of the list that reads the integer 0
    BarCode,
    Count,
    Class,
    Item,
    Longitude,
    Latitude,
    Toponym,
    TimeZone,
    UseTimeZone,
    CreateDate,
    Memo,
    Note,
    VarList,
};

// The value of a shared word; TextForm turns the coordinates into their
// seat-and-angle text. Module is the cast kind's module number (for the
// bar code), Count the person's number of such records.
QVariant CastRecordValue(TVojProg &Prog, const TMyCastRecord &Record, TCastWord Word, int Module, int Count,
                         bool TextForm);

// "<object>.<rest>": the rest when Atom begins with the object word of
// `ProgObject` position Object and a ".", else an empty text.
QString ObjectRest(const QString &Atom, int Object);

// With "$", a list entry for a value of 0 or more and the padding term for a
// negative one; without, the number.
QVariant ListValue(int Value, bool TextForm, const QStringList &List);

// Positions of the joining words in `ProgMisc`.
namespace ProgMiscCode {
constexpr int Of = 4;   // "的"
constexpr int Gua = 33; // "卦"
} // namespace ProgMiscCode

// The element (position in `Five`) of a hexagram palace 0..7 in the order
// 乾 坎 艮 震 巽 離 坤 兌.
int PalaceElement(int Gon);
