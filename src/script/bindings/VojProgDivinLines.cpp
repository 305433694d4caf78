// The hexagram and line forms: "<hexagram>.<word>" and
// "<hexagram>.<line>[的<word>]", over the plum-blossom cast when that module
// is current and over the six-line cast otherwise.
#include "script/bindings/VojProgDivination.h"

#include "calendar/stems/VojFateFunc.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgCastRecord.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"

namespace {

constexpr int PlumModule = 15;
constexpr int WorldLine = 6, RespondLine = 7;

// Positions in `DivinMas`, as IndexOfVarName returns them; a word added to that list in the middle
// shifts every later code.
enum TDivinMasCode : int {
    MasDiv64,
    MasUpper,
    MasLower,
    MasFive,
    MasWorld,
    MasRespond,
    MasHarmony,
    MasClash,
    MasWandering,
    MasReturning
};
// Positions in `DivinBitProp`, bound to the order of that list in the same way.
enum TDivinBitCode : int {
    BitPosition,
    BitYinYang,
    BitKin,
    BitAnimal,
    BitStem,
    BitBranch,
    BitPillar,
    BitFive,
    BitHidden,
    BitState,
    BitBackBorn,
    BitBackBeaten,
    BitForward,
    BitBackward,
    BitNine,
    BitNineQi,
    BitSpirit,
    BitSpiritDoc,
    BitVoid
};

// Table 1: hexagram H as a whole.
QVariant HexagramWord(const TCustomVojDivin &E, size_t H, int Code, bool TextForm)
{
    switch (Code) {
    case MasDiv64: return ListValue(E.Div64[H], TextForm, Term::Divin64);
    case MasUpper: return ListValue(E.ShowDivin[H][0], TextForm, Term::Divin8);
    case MasLower: return ListValue(E.ShowDivin[H][1], TextForm, Term::Divin8);
    case MasFive: return ListValue(PalaceElement(E.Gon[H]), TextForm, Term::Five);
    // A line number, not a list word, so "$" makes no difference. LineWord uses the same two
    // values to find the line behind a world or respond copy.
    case MasWorld: return E.Sei[H];
    case MasRespond: return E.Ing[H];
    case MasHarmony: return E.Divin6H[H];
    case MasClash: return E.Divin6S[H];
    case MasWandering: return E.DivinOut[H];
    case MasReturning: return E.DivinIn[H];
    default: return 0;
    }
}

// The nine-palace tables hold the six lines of the main (row 0) and the
// changed hexagram (row 1); other hexagrams and the world and respond
// copies read 0.
int NineValue(const std::array<std::array<int, 6>, 2> &Table, size_t H, size_t B)
{
    if ((H != 1 && H != 2) || B >= 6)
        return 0;
    return Table[H - 1][B];
}

// Table 2: line B of hexagram H.
QVariant LineWord(const TCustomVojDivin &E, size_t H, size_t B, int Code, bool TextForm)
{
    const TPillar &pp = E.DivinPP[H][B];
    // The change state is kept by line and not by hexagram, as are the animal and FstPos, so these
    // words answer the same whichever hexagram the atom names.
    const int state = E.ChgState[B];
    switch (Code) {
    // Positions count from 0. For a copy the answer is the line it was taken from, not 6 or 7.
    case BitPosition: return B == WorldLine ? E.Sei[H] : B == RespondLine ? E.Ing[H] : int(B);
    case BitYinYang: return E.Bit[H][B];
    case BitKin: return ListValue(E.Intimate[H][B], TextForm, Term::Intimate);
    case BitAnimal: return ListValue(E.Animail[B], TextForm, Term::Animail);
    case BitStem: return ListValue(pp.TG(), TextForm, Term::Stem);
    case BitBranch: return ListValue(pp.DG(), TextForm, Term::Bran);
    case BitPillar: return TextForm ? QVariant(PillarText(pp.FG())) : QVariant(pp.FG());
    case BitFive: return ListValue(GetBranchFive(pp.DG()), TextForm, Term::Five);
    case BitHidden: return E.FstPos[B];
    case BitState: return ListValue(state, TextForm, Term::ChgState);
    // The four words from here split the one state value into yes-or-no answers; at most one of
    // them is true for a line.
    case BitBackBorn: return state == 1;
    case BitBackBeaten: return state == 2;
    case BitForward: return state == 3;
    case BitBackward: return state == 4;
    case BitNine: return NineValue(E.Bit9, H, B);
    case BitNineQi: return NineValue(E.Gon9, H, B);
    // The six spirits run by line position; the world and respond copies
    // take the spirit of the line they copy.
    case BitSpirit: {
        const int at = B == WorldLine ? E.Sei[H] : B == RespondLine ? E.Ing[H] : int(B);
        return ((at - E.LsPos) % 6 + 6) % 6;
    }
    case BitSpiritDoc: return NineValue(E.Ls9, H, B);
    // Void covers two neighbouring branches of which only the first is stored; a stored 11 pairs
    // with 0.
    case BitVoid: return pp.DG() == E.God[2] || pp.DG() == (E.God[2] + 1) % 12;
    // The caller passes the code on without a test, so a word outside the list arrives as -1 and
    // reads the line's bit, as a line without a word does.
    default: return E.Bit[H][B];
    }
}

} // namespace

// Splits the atom at the first dot into a hexagram name and a rest, then tries the rest as a bare
// line, as a line with a word after 的, and last as a word about the whole hexagram. False means
// that no form fitted and Value was not touched.
bool ResolveDivinLineProp(TVojProg &Prog, const QString &Atom, QVariant &Value)
{
    const QString gua = Term::ProgMisc.value(ProgMiscCode::Gua);
    // A quick refusal for atoms that are not hexagram forms. An empty 卦 entry is refused too,
    // since the test would then accept any atom with a dot.
    if (gua.isEmpty() || !Atom.contains(gua + u'.') || !Prog.VojSoft_)
        return false;
    const TVojSoft &soft = *Prog.VojSoft_;
    // The cast gives both branches of the condition the common base type, so one reference serves
    // either engine.
    const TCustomVojDivin &engine = soft.NowVojSoft == PlumModule ? static_cast<const TCustomVojDivin &>(*soft.VojPlum)
                                                                  : *soft.VojDivin;
    const qsizetype dot = Atom.indexOf(u'.');
    const int h = IndexOfStr(Term::DivinDivin, Atom.left(dot));
    if (h < 0 || h >= TCustomVojDivin::RowCount)
        return false;
    const QString rest = Atom.mid(dot + 1);
    // A line without a word reads its yin-yang bit directly.
    if (const int b = IndexOfStr(Term::DivinBit, rest); b >= 0 && b < 8) {
        Value = engine.Bit[size_t(h)][size_t(b)];
        return true;
    }
    const QString of = Term::ProgMisc.value(ProgMiscCode::Of);
    const qsizetype cut = of.isEmpty() ? -1 : rest.indexOf(of);
    bool mark = false;
    // Needs at least one character after 的; an atom that ends in 的 goes on to the refusal below
    // instead of being read as a hexagram word.
    if (cut >= 0 && cut + of.size() < rest.size()) {
        const int b = IndexOfStr(Term::DivinBit, rest.left(cut));
        if (b < 0 || b >= 8)
            return false;
        const int code = IndexOfVarName(Term::DivinBitProp, rest.mid(cut + of.size()), mark);
        Value = LineWord(engine, size_t(h), size_t(b), code, mark);
        return true;
    }
    if (cut >= 0)
        return false;
    const int code = IndexOfVarName(Term::DivinMas, rest, mark);
    if (code < 0)
        return false;
    Value = HexagramWord(engine, size_t(h), code, mark);
    return true;
}
