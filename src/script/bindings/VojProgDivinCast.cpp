// "卜卦" and "梅花": the cast record, the person's count of casts and what
// the hexagram engine computed from the cast.
#include "script/bindings/VojProgDivination.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgCastRecord.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"

namespace {

// The object numbers are positions in `ProgObject` and go to ObjectRest, while the two module
// numbers below go only to CastRecordValue. The pairs are separate numberings and cannot be
// swapped.
constexpr int ObjectDivinCast = 10; // "卜卦" in `ProgObject`
constexpr int ObjectPlumCast = 11;  // "梅花"
constexpr int ModuleDivinCast = 5;
constexpr int ModulePlumCast = 15;

// The words 0..16 of `DivinProp` and `PlumProp` that every cast shares;
// 5 and 7 are the cast's own.
constexpr TCastWord CastHead[] = {
    TCastWord::BarCode, TCastWord::Count,    TCastWord::Class,       TCastWord::None,       TCastWord::None,
    TCastWord::None,    TCastWord::Item,     TCastWord::None,        TCastWord::Longitude,  TCastWord::Latitude,
    TCastWord::Toponym, TCastWord::TimeZone, TCastWord::UseTimeZone, TCastWord::CreateDate, TCastWord::Memo,
    TCastWord::Note,    TCastWord::VarList,
};
// Each code is a position in `DivinProp` or `PlumProp`, so the order here must follow those lists.
// Counting from DcUseGod = 17, DcGodFirst is 22, DcVoid2 is 25 and DcGodRest is 26, which leaves
// 22 to 24 and 26 to 34 for the spirit branches.
enum TDivinCastCode : int {
    DcGetType = 5,
    DcUseFG = 7,
    DcUseGod = 17,
    DcCastValue, // 取卦六爻 or 取卦文字
    DcThreeNumbers,
    DcCustom,
    DcBody,
    DcGodFirst, // 日沖 月破 空亡
    DcVoid2 = DcGodFirst + 3,
    DcGodRest, // 驛馬 .. 往亡: God entries 3..11
};

// Holds references only, so it must not outlive the ResolveCast call that builds it. Plum has to
// agree with the real type of Record, because RecordWord casts Record down on the strength of that
// flag.
struct TCastView
{
    const TCustomVojDivin &Engine;
    const TCustomMyDivin &Record;
    const TVojHexagramOp &Op;
    bool Plum;
};

int BranchFive(const TPillar &P)
{
    return GetBranchFive(P.DG());
}
// The statuses are counted from this element, the one of the branch in the second pillar of the
// cast's date.
int MonthFive(const TCastView &C)
{
    return GetBranchFive(C.Record.DivinDate().P4[1].DG());
}
// The kin are counted from this element, the one of the palace of hexagram 0.
int PalaceFiveOf(const TCastView &C)
{
    return PalaceElement(C.Engine.Gon[0]);
}

// Shared head words are answered first through CastRecordValue. A None entry in CastHead lets the
// code go on to the switch, which is how 5 and 7 reach their own cases, while 3 and 4 end in the
// final 0.
QVariant RecordWord(TVojProg &Prog, const TCastView &C, int Code, bool TextForm)
{
    TVojSoft &soft = *Prog.VojSoft_;
    if (Code < int(std::size(CastHead)) && CastHead[Code] != TCastWord::None)
        return CastRecordValue(Prog, C.Record, CastHead[Code], C.Plum ? ModulePlumCast : ModuleDivinCast,
                               C.Plum ? soft.MyData().PlumCount : soft.MyData().DivinCount, TextForm);
    const TCustomMyDivin &r = C.Record;
    const auto &god = C.Engine.God;
    switch (Code) {
    case DcGetType: return int(r.GetType);
    case DcUseFG: return r.UseFG;
    case DcUseGod: return ListValue(r.UseGod, TextForm, Term::Intimate1);
    // The two records keep the cast in different forms: the plum record returns its text, the
    // six-line record a number packed by GetDivin6ToInt.
    case DcCastValue:
        if (C.Plum)
            return static_cast<const TMyPlum &>(r).GetText;
        return static_cast<const TMyDivin &>(r).GetDivin6ToInt();
    // The remainders are packed as three decimal digits, so the numbers 9, 16 and 8 give 1, 0 and
    // 2, that is 102. An exact multiple of 8, or of 6 for the last number, shows as digit 0.
    case DcThreeNumbers: return (r.GetDivin3[0] % 8) * 100 + (r.GetDivin3[1] % 8) * 10 + r.GetDivin3[2] % 6;
    // Each part is padded to two digits so the text can be cut at fixed places; 1, 8, 3 and 12
    // give "01080312".
    case DcCustom: return QString::asprintf("%02d%02d%02d%02d", r.GetSrcUp, r.GetSrcDown, r.GetChgUp, r.GetChgDown);
    case DcBody: return ListValue(C.Engine.Body, TextForm, Term::Bran);
    // Only the first void branch is stored, in entry 2. The second is the branch after it, and the
    // remainder wraps 11 round to 0.
    case DcVoid2: return ListValue((god[2] + 1) % 12, TextForm, Term::Bran);
    default: break;
    }
    if (Code >= DcGodFirst && Code < DcVoid2)
        return ListValue(god[size_t(Code - DcGodFirst)], TextForm, Term::Bran);
    // DcVoid2 takes a code but has no entry of its own, so from here the entry is the code less
    // 23: 26 reads entry 3 and 34 reads entry 11.
    if (Code >= DcGodRest && Code < DcGodRest + 9)
        return ListValue(god[size_t(Code - DcGodRest + 3)], TextForm, Term::Bran);
    return 0;
}

// "<element>的<word>" (table of `DivinFiveProp`).
QVariant ElementWord(const TCastView &C, int E, int Prop, bool TextForm)
{
    const auto &lines = C.Engine.DivinPP[0];
    switch (Prop) {
    // Steps from the month's element to E, with 5 added to keep the difference from going
    // negative: E = 1 and month 3 give 3. DesignatorWord undoes this when it turns a status back
    // into an element.
    case 0: return ListValue((E - MonthFive(C) + 5) % 5, TextForm, Term::Won);
    // Adding 6 instead of 5 puts the palace's own element at kin 1. With palace 3, E = 3 gives 1
    // and E = 2 gives 0; KinFive is the reverse and must keep the same shift.
    case 1: return ListValue((E - PalaceFiveOf(C) + 6) % 5, TextForm, Term::Intimate1);
    case 2:
        return ListValue(GetLive12Stage(E, -1, C.Record.DivinDate().P4[2].DG(), C.Op.Live12Mode + 1), TextForm,
                         Term::CS);
    case 3: return ListValue(C.Engine.FiveUse[size_t(E)], TextForm, Term::DivinSUS);
    // Answers E itself when the world line's branch has this element and -1 otherwise; the next
    // case does the same for the respond line.
    case 4: return ListValue(BranchFive(lines[6]) == E ? E : -1, TextForm, Term::Five);
    case 5: return ListValue(BranchFive(lines[7]) == E ? E : -1, TextForm, Term::Five);
    default: return 0;
    }
}

// The element of kin K (父母 .. 官鬼), or of the world, respond or use line.
int KinFive(const TCastView &C, int K)
{
    // Reverse of the kin word in ElementWord: with palace 3, kin 0 gives (3 + 0 - 1 + 5) % 5 = 2.
    // Values 5 to 7 are not kin but line copies, read from rows 6 to 8 below.
    if (K < 5)
        return (PalaceFiveOf(C) + K - 1 + 5) % 5;
    return BranchFive(C.Engine.DivinPP[0][size_t(K + 1)]); // 6 world, 7 respond, 8 use
}

// Steps 4 and 5: "<designator>的<word>" over the element, status, kin and
// role lists; false when no pair holds both words.
bool DesignatorWord(const TCastView &C, const QString &Designator, const QString &Word, QVariant &Value)
{
    // A designator found in one list whose word is not in the matching word list falls through to
    // the next pair. The flag is handed to each word lookup and then decides between text and
    // number in ListValue.
    bool mark = false;
    if (const int e = IndexOfStr(Term::Five, Designator); e >= 0 && e < 5) {
        if (const int p = IndexOfVarName(Term::DivinFiveProp, Word, mark); p >= 0) {
            Value = ElementWord(C, e, p, mark);
            return true;
        }
    }
    if (const int s = IndexOfStr(Term::Won, Designator); s >= 0) {
        if (IndexOfVarName(Term::DivinWonProp, Word, mark) >= 0) {
            // Adds the month's element back to the status, so status 3 in a month of element 3
            // gives 1. The remainder keeps the result within 0 to 4.
            Value = ListValue((s + MonthFive(C)) % 5, mark, Term::Five);
            return true;
        }
    }
    if (const int k = IndexOfStr(Term::Intimate, Designator); k >= 0 && k < 8) {
        if (IndexOfVarName(Term::DivinIntimateProp, Word, mark) >= 0) {
            Value = ListValue(KinFive(C, k), mark, Term::Five);
            return true;
        }
    }
    if (const int r = IndexOfStr(Term::DivinSUS, Designator); r >= 0 && r < 5) {
        if (const int p = IndexOfVarName(Term::DivinSUSProp, Word, mark); p >= 0) {
            // UseFive and UseIntimate are indexed by role, whereas FiveUse in ElementWord is
            // indexed by element and gives the role.
            Value = p == 0 ? ListValue(C.Engine.UseFive[size_t(r)], mark, Term::Five)
                           : ListValue(C.Engine.UseIntimate[size_t(r)], mark, Term::Intimate1);
            return true;
        }
    }
    return false;
}

QString WithoutGua(const QString &Text, bool &HadGua)
{
    const QString gua = Term::ProgMisc.value(ProgMiscCode::Gua);
    // The test for an empty word matters because any text ends with an empty string, which would
    // report a suffix that is not there.
    HadGua = !gua.isEmpty() && Text.endsWith(gua);
    return HadGua ? Text.chopped(gua.size()) : Text;
}

// Step 6: the plum trigram forms "<trigram>卦的…", "<position>卦的…" and
// "陰爻的數量".
bool PlumTrigramWord(const TCastView &C, const QString &Designator, const QString &Word, QVariant &Value)
{
    bool mark = false;
    const int prop = IndexOfVarName(Term::PlumDivinProp, Word, mark);
    if (prop < 0)
        return false;
    // The word is checked before the designator, so an unknown word is refused here and no form
    // below has to handle it.
    bool hadGua = false;
    const QString name = WithoutGua(Designator, hadGua);
    if (hadGua) {
        if (const int t = IndexOfStr(Term::Divin8, name); t >= 0) {
            // A trigram name has a value only for word 2, its count in the cast. The other words
            // are still taken and read 0.
            Value = prop == 2 && t < 8 ? C.Engine.NoDivin[size_t(t)] : 0;
            return true;
        }
        if (const int q = IndexOfStr(Term::PlumDivin, name); q >= 0 && q < 5) {
            const size_t at = size_t(q);
            // For a position, word 2 gives the trigram standing there, not a count as it does for
            // a trigram name.
            Value = prop == 0   ? ListValue(C.Engine.PlumFive[at], mark, Term::Five)
                    : prop == 1 ? ListValue(C.Engine.PlumGoodbad[at], mark, Term::GoodBad)
                                : ListValue(C.Engine.Plum[at], mark, Term::Divin8);
            return true;
        }
    }
    // Builds the four pairs of a yin or yang word with a bit word and compares each with the whole
    // designator, so no 卦 is expected here. Bit word 0 reads IYDivin and the other reads IYBit.
    for (int iy = 0; iy < 2; ++iy)
        for (int bit = 0; bit < 2; ++bit)
            if (Designator == Term::IY.value(iy) + Term::PlumDivinBit.value(bit)) {
                Value = prop != 2 ? 0 : bit == 0 ? C.Engine.IYDivin[size_t(iy)] : C.Engine.IYBit[size_t(iy)];
                return true;
            }
    return false;
}

// Step 7: "梅花.<position>卦[$]".
bool PlumPosition(const TCastView &C, const QString &Rest, QVariant &Value)
{
    QString text = Rest;
    const bool mark = text.endsWith(u'$');
    // The "$" has to go first, since WithoutGua looks for 卦 at the very end of the text.
    if (mark)
        text.chop(1);
    bool hadGua = false;
    const QString name = WithoutGua(text, hadGua);
    const int q = hadGua ? IndexOfStr(Term::PlumDivin, name) : -1;
    if (q < 0 || q >= 5)
        return false;
    Value = ListValue(C.Engine.Plum[size_t(q)], mark, Term::Divin8);
    return true;
}

// Tries the whole rest as a record word, then cuts it at the first 的 into designator and word.
// With nothing after the cut, only a plum position can match. Otherwise the shared pairs come
// before the plum trigram forms, so a pair known to both is answered by the shared one. False
// leaves Value unset and the atom unclaimed.
bool ResolveCast(TVojProg &Prog, const QString &Atom, QVariant &Value, bool Plum)
{
    const QString rest = ObjectRest(Atom, Plum ? ObjectPlumCast : ObjectDivinCast);
    if (rest.isEmpty() || !Prog.VojSoft_)
        return false;
    TVojSoft &soft = *Prog.VojSoft_;
    const TCastView cast =
        Plum ? TCastView{*soft.VojPlum, soft.VojPlum->MyPlum(), soft.VojPlum->VojPlumOp(), true}
             : TCastView{*soft.VojDivin, soft.VojDivin->MyDivin(), soft.VojDivin->VojDivinOp(), false};
    bool mark = false;
    if (const int code = IndexOfVarName(Plum ? Term::PlumProp : Term::DivinProp, rest, mark); code >= 0) {
        Value = RecordWord(Prog, cast, code, mark);
        return true;
    }
    const QString of = Term::ProgMisc.value(ProgMiscCode::Of);
    const qsizetype cut = of.isEmpty() ? -1 : rest.indexOf(of);
    const QString designator = cut < 0 ? rest : rest.left(cut);
    const QString word = cut < 0 ? QString() : rest.mid(cut + of.size());
    if (word.isEmpty())
        return Plum && PlumPosition(cast, rest, Value);
    if (DesignatorWord(cast, designator, word, Value))
        return true;
    return Plum && PlumTrigramWord(cast, designator, word, Value);
}

} // namespace

// Passing false shuts off the plum position and trigram forms, which the six-line cast does not
// answer.
bool ResolveDivinProp(TVojProg &Prog, const QString &Atom, QVariant &Value)
{
    return ResolveCast(Prog, Atom, Value, false);
}

bool ResolvePlumProp(TVojProg &Prog, const QString &Atom, QVariant &Value)
{
    return ResolveCast(Prog, Atom, Value, true);
}
