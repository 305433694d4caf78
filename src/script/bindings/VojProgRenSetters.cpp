/*
 * Writes the values a script enters into the gold-formula and six-ren records. Each object looks
 * the name up in its own word list, AssignRen stores the value through a table of word positions,
 * and the engine's Acc method then runs on the changed record. The two objects share AssignRen
 * because their records have most entered fields in common.
 */
#include "script/bindings/VojProgCastSetters.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

namespace {

constexpr int ObjectGold = 15;
constexpr int ObjectSixz = 16;
constexpr int NoWord = -1;

// Where each entered value sits in an object's word list.
struct TRenWords
{
    int VarList, HourType, User, MonthGen, YearFG, MonthDG, DayFG, HourDG, FlowYearDG, TGGod, LayoutNum;
};

// The numbers are positions in GoldProp and SixzProp and must move with those lists. NoWord never
// matches, since negative codes are turned away before AssignRen is called.
constexpr TRenWords GoldWords{14, 15, 19, 20, 21, 22, 23, 24, 25, NoWord, NoWord};
constexpr TRenWords SixzWords{14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// Writes the entered value of Code; User receives the "by hand" flag and
// the six-ren plate fields when given. The remainder of a branch keeps
// the number's sign.
void AssignRen(TMyRenCast &R, const TRenWords &W, int Code, const QVariant &Value, bool &User, TMySixz *Sixz)
{
    // Only the number rows read the value as a number.
    const auto n = [&Value] { return ProgValue::ToInt(Value); };
    // A known word without a branch here changes nothing. Month and hour branches are reduced by
    // 12: 14 becomes 2, 12 becomes 0 and -1 stays -1.
    if (Code == W.VarList)
        R.VarList = SplitTextLines(ProgValue::ToText(Value));
    else if (Code == W.HourType)
        R.HourType = n();
    else if (Code == W.User)
        User = ProgValue::IsTrue(Value);
    else if (Code == W.MonthGen)
        R.UserMonthGen = n();
    else if (Code == W.YearFG)
        R.UserYearFG = n();
    else if (Code == W.MonthDG)
        R.UserMonthDG = n() % 12;
    else if (Code == W.DayFG)
        R.UserDayFG = n();
    else if (Code == W.HourDG)
        R.UserHourDG = n() % 12;
    else if (Code == W.FlowYearDG)
        R.UserFlowYearDG = n();
    else if (Sixz && Code == W.TGGod) {
        // The two plate entries exclude each other, so setting one puts -1 in the other. The
        // layout number is entered from 1 and stored from 0: 1 becomes 0.
        Sixz->UserTGGod = n();
        Sixz->UserLayoutNum = -1;
    } else if (Sixz && Code == W.LayoutNum) {
        Sixz->UserTGGod = -1;
        Sixz->UserLayoutNum = n() - 1;
    }
}

} // namespace

bool AssignGoldProp(TVojProg &Prog, const QString &Name, const QVariant &Value)
{
    const int code = SetterWordCode(Name, ObjectGold, Term::GoldProp);
    if (code < 0)
        return false;
    // Without an engine the word still counts as handled, and the value is dropped.
    if (Prog.VojSoft_ && Prog.VojSoft_->VojGold) {
        TVojGold &engine = *Prog.VojSoft_->VojGold;
        AssignRen(engine.MyGold(), GoldWords, code, Value, engine.MyGold().UserGold, nullptr);
        engine.AccGold();
    }
    return true;
}

bool AssignSixzProp(TVojProg &Prog, const QString &Name, const QVariant &Value)
{
    const int code = SetterWordCode(Name, ObjectSixz, Term::SixzProp);
    if (code < 0)
        return false;
    if (Prog.VojSoft_ && Prog.VojSoft_->VojSixz) {
        TVojSixz &engine = *Prog.VojSoft_->VojSixz;
        TMySixz &r = engine.MySixz();
        // The record is passed twice, as the common part and as the six-ren part that holds the
        // plate fields.
        AssignRen(r, SixzWords, code, Value, r.UserSixz, &r);
        // Must come after the assignment, so that the engine works on the new value.
        engine.AccSixz();
    }
    return true;
}
