#include "script/bindings/VojProgCastSetters.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

#include <cstdlib>

namespace {

// Positions of the divination objects in `ProgObject`.
constexpr int ObjectDivin = 10;
constexpr int ObjectPlum = 11;

// Words shared by the hexagram and plum-blossom lists.
enum TCastCode : int {
    CastItemText = 6,
    CastMemo = 14,
    CastNote,
    CastVarList,
    CastUseGod,
    CastByLines,
    CastByNumbers,
    CastCustom
};

// The value's text read as a whole number, 0 when it is none.
int TextNumber(const QVariant &Value)
{
    bool ok = false;
    const int n = ProgValue::ToText(Value).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The three digits of n (hundreds, tens, units of its magnitude): a
// negative number would hand the engine negative trigram numbers.
TDivin3Type ThreeDigits(int N)
{
    const long long n = std::llabs(static_cast<long long>(N));
    return {int(n % 1000 / 100), int(n % 100 / 10), int(n % 10)};
}

// Characters From..From+1 of Text read as a number, mod 8 (0 when none).
int TrigramPair(const QString &Text, qsizetype From)
{
    bool ok = false;
    const int n = Text.mid(From, 2).toInt(&ok);
    return ok ? std::abs(n % 8) : 0;
}

void SetCustom(TCustomMyDivin &R, const QString &Text)
{
    R.GetSrcUp = TrigramPair(Text, 0);
    R.GetSrcDown = TrigramPair(Text, 2);
    R.GetChgUp = TrigramPair(Text, 4);
    R.GetChgDown = TrigramPair(Text, qMax<qsizetype>(0, Text.size() - 2));
}

// The rows both objects share; false for a word they leave to their own rows.
bool AssignCommon(TCustomMyDivin &R, int Code, const QVariant &Value)
{
    const QString text = ProgValue::ToText(Value);
    switch (Code) {
    case CastItemText: R.ItemText = text; return true;
    case CastMemo: R.Memo = SplitTextLines(text); return true;
    case CastNote: R.Note = SplitTextLines(text); return true;
    case CastVarList: R.VarList = SplitTextLines(text); return true;
    case CastUseGod: R.UseGod = std::uint8_t(ProgValue::ToInt(Value)); return true;
    default: return false;
    }
}

} // namespace

bool AssignDivinProp(TVojProg &Prog, const QString &Name, const QVariant &Value)
{
    const int code = SetterWordCode(Name, ObjectDivin, Term::DivinProp);
    if (code < 0)
        return false;
    if (!Prog.VojSoft_ || !Prog.VojSoft_->VojDivin)
        return true;
    TVojDivin &engine = *Prog.VojSoft_->VojDivin;
    TMyDivin &r = engine.MyDivin();
    if (AssignCommon(r, code, Value))
        return true;
    if (code == CastByLines) {
        r.IntToGetDivin6(TextNumber(Value));
        r.GetType = 0;
    } else if (code == CastByNumbers) {
        r.GetDivin3 = ThreeDigits(TextNumber(Value));
        r.GetType = 1;
    } else if (code == CastCustom) {
        SetCustom(r, ProgValue::ToText(Value));
        r.GetType = 3;
    } else {
        return true;
    }
    engine.AccDivin();
    return true;
}

bool AssignPlumProp(TVojProg &Prog, const QString &Name, const QVariant &Value)
{
    const int code = SetterWordCode(Name, ObjectPlum, Term::PlumProp);
    if (code < 0)
        return false;
    if (!Prog.VojSoft_ || !Prog.VojSoft_->VojPlum)
        return true;
    TVojPlum &engine = *Prog.VojSoft_->VojPlum;
    TMyPlum &r = engine.MyPlum();
    if (AssignCommon(r, code, Value))
        return true;
    if (code == CastByLines) { // 取卦文字 in this list
        r.GetText = ProgValue::ToText(Value);
        r.GetType = 2;
    } else if (code == CastByNumbers) {
        r.GetDivin3 = ThreeDigits(TextNumber(Value));
        r.GetType = 0;
    } else if (code == CastCustom) {
        SetCustom(r, ProgValue::ToText(Value));
        r.GetType = 3;
    } else {
        return true;
    }
    engine.AccPlum();
    return true;
}
