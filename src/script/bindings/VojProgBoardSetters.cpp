/*
 * Carries out script assignments to the stored casts and boards: each setter matches the name
 * against one object's word list, writes the value into the engine or its record and, where the
 * board depends on it, has the engine compute again. A setter returns false only when the name is
 * not one of its words, and has then changed nothing. A recognized name returns true even when
 * there is no engine or the word has no writable field, so such an assignment is accepted without
 * effect.
 */
#include "script/bindings/VojProgCastSetters.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

namespace {

// Positions in `ProgObject`; 12, 13 and 14 are also the ones the resolvers of these casts use, so
// both sides must change together.
constexpr int ObjectBgDivin = 12;
constexpr int ObjectGvDivin = 13;
constexpr int ObjectCMDJ = 14;
constexpr int ObjectHouse = 19;

// The note words of a cast: 事由, 備註, 批註, 變數 at their codes.
struct TNoteWords
{
    int ItemText, Memo, Note, VarList;
};

void AssignNotes(TMyCastRecord &R, const TNoteWords &W, int Code, const QVariant &Value)
{
    const QString text = ProgValue::ToText(Value);
    if (Code == W.ItemText)
        R.ItemText = text;
    else if (Code == W.Memo)
        R.Memo = SplitTextLines(text);
    else if (Code == W.Note)
        R.Note = SplitTextLines(text);
    else if (Code == W.VarList)
        R.VarList = SplitTextLines(text);
}

// Codes of `HouseDataProp`.
enum THouseDataCode : int {
    HouseName = 5,
    HouseAddress,
    HouseTel,
    HouseAngle,
    HouseLongitude,
    HouseLatitude,
    HouseToponym,
    // The jumps skip codes 12 to 14 and 17, which end in the default branch of AssignHouseData and
    // change nothing.
    HouseUndergo = 15,
    HouseMemo,
    HouseVarList = 18
};

void AssignHouseData(TVojHouse &Engine, int Code, const QVariant &Value)
{
    TMyHouse &h = Engine.MyHouse();
    const QString text = ProgValue::ToText(Value);
    switch (Code) {
    case HouseName: h.ItemText = text; break;
    case HouseAddress: h.Address = text; break;
    case HouseTel: h.Tel = text; break;
    case HouseAngle:
        // A refused angle throws before AccHouse, so nothing is recomputed; the other fields are
        // stored without any recomputation.
        if (!Engine.SetAngle(ProgValue::ToDouble(Value)))
            throw EProgEvalError("the facing angle is not a number");
        Engine.AccHouse();
        break;
    case HouseLongitude: h.Longitude = ProgValue::ToDouble(Value); break;
    case HouseLatitude: h.Latitude = ProgValue::ToDouble(Value); break;
    case HouseToponym: h.Toponym = text; break;
    case HouseUndergo: h.Undergo = SplitTextLines(text); break;
    case HouseMemo: h.Memo = SplitTextLines(text); break;
    case HouseVarList: h.VarList = SplitTextLines(text); break;
    default: break;
    }
}

// The code of a word of Part's list after "風水.<part>.", or -1.
int HousePartCode(const QString &Name, int Part, const QStringList &Props)
{
    const QString head = ObjectWord(ObjectHouse) + u'.' + Term::HouseProp.value(Part) + u'.';
    // With both words missing the head would be just "..", two characters, and the length check
    // turns it away.
    if (head.size() < 4 || !Name.startsWith(head))
        return -1;
    const int code = Props.indexOf(Name.mid(head.size()));
    // A name that ends right after the head leaves an empty rest, which could match a blank list
    // entry; the second test rejects that.
    return code >= 0 && !Props[code].isEmpty() ? code : -1;
}

TVojSoft *Soft(TVojProg &Prog)
{
    return Prog.VojSoft_;
}

} // namespace

bool AssignBgDivinProp(TVojProg &Prog, const QString &Name, const QVariant &Value)
{
    const int code = SetterWordCode(Name, ObjectBgDivin, Term::BgDivinProp);
    if (code < 0)
        return false;
    // The four numbers are positions in `BgDivinProp` and must follow that list.
    if (Soft(Prog) && Soft(Prog)->VojBgDivin)
        AssignNotes(Soft(Prog)->VojBgDivin->MyBgDivin(), {5, 13, 14, 15}, code, Value);
    return true;
}

bool AssignGvDivinProp(TVojProg &Prog, const QString &Name, const QVariant &Value)
{
    const int code = SetterWordCode(Name, ObjectGvDivin, Term::GvDivinProp);
    if (code < 0)
        return false;
    // `GvDivinProp` has the card and spread kinds ahead of the item word, so each position is two
    // higher than for the other cast: 5 becomes 7, 13 becomes 15.
    if (Soft(Prog) && Soft(Prog)->VojGvDivin)
        AssignNotes(Soft(Prog)->VojGvDivin->MyGvDivin(), {7, 15, 16, 17}, code, Value);
    return true;
}

bool AssignCMDJProp(TVojProg &Prog, const QString &Name, const QVariant &Value)
{
    constexpr int VarList = 15, Scope = 16;
    const int code = SetterWordCode(Name, ObjectCMDJ, Term::CMDJProp);
    if (code < 0)
        return false;
    if (!Soft(Prog) || !Soft(Prog)->VojCMDJ)
        return true;
    TVojCMDJ &engine = *Soft(Prog)->VojCMDJ;
    if (code == VarList)
        engine.MyCMDJ().VarList = SplitTextLines(ProgValue::ToText(Value));
    else if (code == Scope)
        engine.VojMpCMDJType = static_cast<TVojMpCMDJType>(std::uint8_t(ProgValue::ToInt(Value)));
    // Runs for each recognized word, even one that neither branch stores, and after the write so
    // that the new scope is in place.
    engine.AccCMDJ();
    return true;
}

bool AssignHouseDataProp(TVojProg &Prog, const QString &Name, const QVariant &Value)
{
    const int code = SetterWordCode(Name, ObjectHouse, Term::HouseDataProp);
    if (code < 0)
        return false;
    if (Soft(Prog) && Soft(Prog)->VojHouse)
        AssignHouseData(*Soft(Prog)->VojHouse, code, Value);
    return true;
}

bool AssignHouseBJProp(TVojProg &Prog, const QString &Name, const QVariant &Value)
{
    const int code = HousePartCode(Name, 0, Term::HouseBJProp);
    if (code < 0)
        return false;
    // Only entry 0 can be written; the other words of the list are recognized but ignored. The
    // value is stored before AccBJ runs.
    if (code == 0 && Soft(Prog) && Soft(Prog)->VojHouse) {
        Soft(Prog)->VojHouse->UserBJ = ProgValue::ToInt(Value);
        Soft(Prog)->VojHouse->AccBJ();
    }
    return true;
}

bool AssignHouseSKProp(TVojProg &Prog, const QString &Name, const QVariant &Value)
{
    const int code = HousePartCode(Name, 1, Term::HouseSKProp);
    if (code < 0)
        return false;
    if (code == 0 && Soft(Prog) && Soft(Prog)->VojHouse) {
        Soft(Prog)->VojHouse->UserSK = ProgValue::ToInt(Value);
        Soft(Prog)->VojHouse->AccSK();
    }
    return true;
}
