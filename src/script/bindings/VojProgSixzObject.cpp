// "六壬": the six-ren cast and its board.
#include "script/bindings/VojProgRenBoards.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/bindings/VojProgRenCommon.h"
#include "script/interpreter/VojProg.h"

namespace {

constexpr int ObjectSixzBoard = 16; // "六壬" in `ProgObject`
constexpr int ModuleSixzBoard = 12;
constexpr int MiscPalaceWord = 30; // "宮" in `MpBgMisc`

// Elements of the heavenly generals in `SixzGod` order.
constexpr int GeneralFive[12] = {2, 1, 1, 0, 2, 0, 2, 3, 2, 4, 3, 4};

// The values are positions in `Term::SixzProp`, so the enum and that list must keep the same
// order. Codes below the shared head count go to `RenHeadValue`. The four pillars take 19 to 22,
// which puts the flow year at 23.
enum TSixzCode : int {
    SixzLayout = 16,
    SixzUser,
    SixzUserMonthGen,
    SixzUserPillarFirst,
    SixzUserFlowYear = SixzUserPillarFirst + 4,
    SixzUserStemTop,
    SixzUserLayout
};
// One numbering serves the transmission, lesson and palace word lists: `BoardWord` hands an index
// found in any of the three straight to `CellWord`. An entry moved in one list would therefore
// select another field of the cell. `PalaceCell` also uses `CellHeaven` and `CellEarth` to fetch
// two of its form words from the palace list.
enum TSixzCellCode : int {
    CellHeaven,
    CellHeavenFive,
    CellEarth,
    CellEarthFive,
    CellGeneral,
    CellGeneralFive,
    CellHidden,
    CellHiddenFive,
    CellVoid,
    CellSeatedVoid,
    CellKin
};
enum TSixzGodCode : int { GodFive, GodHeaven, GodHeavenFive, GodEarth, GodEarthFive };

// One place of the board: a transmission, a lesson or a palace.
struct TSixzCell
{
    // Hidden packs a stem and a flag: the last two digits are the stem, 100 to 199 marks the void
    // and 200 upwards the seated void. So 103 is stem 3 with the first mark, 203 is stem 3 with
    // the second, and 3 has neither.
    int Heaven, Earth, General, Hidden;
    int HeavenFive, EarthFive;
    bool EarthIsStem = false; // the first lesson's lower character
    int Kin = -1;             // transmissions only
};

// Passes an absent branch on as -1 instead of looking up an element for it.
int BranchFiveOr(int Branch)
{
    return Branch < 0 ? -1 : GetBranchFive(Branch);
}

// General and hidden stem are read at the seat, not at the heavenly branch, so Earth must be a
// real index while Heaven may be negative.
TSixzCell Palace(const TVojSixz &E, int Heaven, int Earth)
{
    const size_t e = size_t(Earth);
    return {Heaven, Earth, E.GonG[e], E.GonHide[e], BranchFiveOr(Heaven), BranchFiveOr(Earth)};
}

// Mark selects the form of the answer: the display word when set, else the bare number or truth
// value.
QVariant CellWord(const TVojSixz &E, const TSixzCell &C, int Code, bool Mark)
{
    // Strips the void flag, leaving the stem; a negative value stays negative, as -1 % 100 is -1.
    const int hidden = C.Hidden % 100;
    switch (Code) {
    case CellHeaven: return ListValue(C.Heaven, Mark, Term::Bran);
    case CellHeavenFive: return ListValue(C.HeavenFive, Mark, Term::Five);
    case CellEarth: return ListValue(C.Earth, Mark, C.EarthIsStem ? Term::Stem : Term::Bran);
    case CellEarthFive: return ListValue(C.EarthFive, Mark, Term::Five);
    case CellGeneral:
        // The displayed name comes from the engine's own options, not from a fixed term list, so
        // it follows the names chosen there.
        return Mark ? QVariant(C.General < 0 ? Term::Space : ElementOr(E.VojSixzOp().SixzGodShowStr, C.General))
                    : QVariant(C.General);
    case CellGeneralFive:
        // The range test guards the table index; a general outside 0 to 11 has no element and
        // becomes -1.
        return ListValue(C.General >= 0 && C.General < 12 ? GeneralFive[C.General] : -1, Mark, Term::Five);
    case CellHidden: return ListValue(hidden, Mark, Term::Stem);
    case CellHiddenFive: return ListValue(GetStemFive(hidden), Mark, Term::Five);
    case CellVoid: {
        const bool v = C.Hidden >= 100 && C.Hidden < 200;
        return Mark ? QVariant(v ? Term::SixzOSymbol.value(0) : Term::Space) : QVariant(v);
    }
    case CellSeatedVoid: {
        const bool v = C.Hidden >= 200;
        return Mark ? QVariant(v ? Term::SixzOSymbol.value(1) : Term::Space) : QVariant(v);
    }
    case CellKin: return ListValue(C.Kin, Mark, Term::Intimate);
    default: return 0;
    }
}

// The element whose yang stem stands in kin K to the day stem; -1 for the
// line words of the list, which mean nothing on this board.
int KinElement(const TVojSixz &E, int K)
{
    const int dayStem = E.UserP4[2].TG();
    // Stems 1, 3, 5, 7 and 9 stand for elements 0 to 4, one each, so the first stem of kin K
    // settles the element.
    for (int b = 0; b < 5; ++b)
        if (GetTenStarType(GetTenStar(dayStem, 2 * b + 1)) == K)
            return b;
    return -1;
}

QVariant GeneralWord(const TVojSixz &E, int G, int Code, bool Mark)
{
    // A general's own element does not depend on where it stands, so it is answered before the
    // search of the board.
    if (Code == GodFive)
        return ListValue(GeneralFive[G], Mark, Term::Five);
    int earth = -1;
    // Finds the palace that carries the general; the loop ends at the first hit because earth is
    // then no longer negative.
    for (int b = 0; b < 12 && earth < 0; ++b)
        if (E.GonG[size_t(b)] == G)
            earth = b;
    if (earth < 0)
        return 0;
    const int heaven = E.GonT[size_t(earth)];
    switch (Code) {
    case GodHeaven: return ListValue(heaven, Mark, Term::Bran);
    case GodHeavenFive: return ListValue(BranchFiveOr(heaven), Mark, Term::Five);
    case GodEarth: return ListValue(earth, Mark, Term::Bran);
    case GodEarthFive: return ListValue(BranchFiveOr(earth), Mark, Term::Five);
    default: return 0;
    }
}

// A palace form "<branch>天盤", "<branch>地盤" or "<branch>宮"; false when the
// designator names none.
bool PalaceCell(const TVojSixz &E, const QString &Designator, TSixzCell &Cell)
{
    // The first character alone names the branch; the rest of the designator decides below how
    // that branch is read.
    const int b = IndexOfStr(Term::Bran, Designator.left(1));
    if (b < 0 || b > 11)
        return false;
    const size_t at = size_t(b);
    const QString heavenWord = Term::SixzGonProp.value(CellHeaven), earthWord = Term::SixzGonProp.value(CellEarth);
    const QString palaceWord = Term::MpBgMisc.value(MiscPalaceWord);
    // The forms read branch b differently. With b = 2 and GonD[2] = 5, the heaven form gives
    // Heaven 2 and Earth 5, with general and hidden stem from palace 5. The earth form gives
    // Heaven GonT[2] and Earth 2, with both from palace 2. The empty tests matter because
    // `contains` is true for an empty text, which would make a missing list word match any
    // designator.
    if (!heavenWord.isEmpty() && Designator.contains(heavenWord))
        Cell = Palace(E, b, E.GonD[at]);
    else if (!earthWord.isEmpty() && Designator.contains(earthWord))
        Cell = Palace(E, E.GonT[at], b);
    else if (!palaceWord.isEmpty() && Designator.contains(palaceWord))
        Cell = {E.GonT[at], E.GonD[at], E.GonG[at], E.GonHide[at], BranchFiveOr(E.GonT[at]), BranchFiveOr(E.GonD[at])};
    else
        return false;
    return true;
}

// Tries the designator families in turn. A family answers when it knows both the designator and
// the word; otherwise the search goes on with the next, so a name shared by two families can still
// be resolved by its word. Value is written just before a true return and is untouched on false.
bool BoardWord(const TVojSixz &E, const QString &Designator, const QString &Word, QVariant &Value)
{
    bool mark = false;
    if (const int t = IndexOfStr(Term::Sixz3, Designator); t >= 0 && t < 3) {
        if (const int code = IndexOfVarName(Term::SixzTrans3Prop, Word, mark); code >= 0) {
            const size_t i = size_t(t);
            TSixzCell cell{E.Trans3T[i],
                           E.Trans3D[i],
                           E.Trans3G[i],
                           E.Trans3Hide[i],
                           BranchFiveOr(E.Trans3T[i]),
                           BranchFiveOr(E.Trans3D[i])};
            cell.Kin = E.Trans3I[i];
            Value = CellWord(E, cell, code, mark);
            return true;
        }
    }
    if (const int c = IndexOfStr(Term::Sixz4, Designator); c >= 0 && c < 4) {
        if (const int code = IndexOfVarName(Term::SixzClass4Prop, Word, mark); code >= 0) {
            const size_t i = size_t(c);
            // Both elements are taken from the engine here, because the first lesson's lower
            // character is a stem and `BranchFiveOr` would read it as a branch.
            TSixzCell cell{E.Class4T[i],     E.Class4D[i],     E.Class4G[i],
                           E.Class4THide[i], E.Class4TFive[i], E.Class4DFive[i]};
            cell.EarthIsStem = c == 0;
            Value = CellWord(E, cell, code, mark);
            return true;
        }
    }
    if (const int code = IndexOfVarName(Term::SixzGonProp, Word, mark); code >= 0) {
        TSixzCell cell{};
        if (PalaceCell(E, Designator, cell)) {
            Value = CellWord(E, cell, code, mark);
            return true;
        }
    }
    // Generals are matched by the first two characters, so text after the name does not prevent a
    // match.
    if (const int g = IndexOfStr(Term::SixzGod, Designator.left(2)); g >= 0 && g < 12) {
        if (const int code = IndexOfVarName(Term::SixzGodProp, Word, mark); code >= 0) {
            Value = GeneralWord(E, g, code, mark);
            return true;
        }
    }
    if (const int e = IndexOfStr(Term::Five, Designator); e >= 0 && e < 5) {
        if (const int code = IndexOfVarName(Term::DivinFiveProp, Word, mark); code >= 0) {
            // Adding 5 keeps the remainder from going negative: e = 1 with Won = 3 gives (1 - 3 +
            // 5) % 5 = 3. The branch below is the inverse, (3 + 3) % 5 = 1.
            Value = code == 0 ? ListValue((e - E.Won + 5) % 5, mark, Term::Won) : QVariant(0);
            return true;
        }
    }
    if (const int s = IndexOfStr(Term::Won, Designator); s >= 0 && s < 5) {
        if (IndexOfVarName(Term::DivinWonProp, Word, mark) >= 0) {
            Value = ListValue((s + E.Won) % 5, mark, Term::Five);
            return true;
        }
    }
    if (const int k = IndexOfStr(Term::Intimate, Designator); k >= 0) {
        if (IndexOfVarName(Term::DivinIntimateProp, Word, mark) >= 0) {
            // A kin word without an element reaches `ListValue` as -1 and still counts as
            // resolved.
            Value = ListValue(KinElement(E, k), mark, Term::Five);
            return true;
        }
    }
    return false;
}

QVariant SixzWord(TVojProg &Prog, const TVojSixz &E, int Code, bool Mark)
{
    const TMySixz &r = E.MySixz();
    if (Code < RenWordCode::HeadCount)
        return RenHeadValue(Prog, r, Code, ModuleSixzBoard, Prog.VojSoft_->MyData().SixzCount, Mark);
    switch (Code) {
    case SixzLayout: return E.LayoutNum;
    case SixzUser: return r.UserSixz ? 1 : 0;
    case SixzUserMonthGen: return ListValue(E.SixzMonthGen, Mark, Term::Bran);
    case SixzUserFlowYear: return ListValue(r.UserFlowYearDG, Mark, Term::Bran);
    case SixzUserStemTop: return ListValue(r.UserTGGod, Mark, Term::Bran);
    // The stored number starts at 0, while scripts count from 1.
    case SixzUserLayout: return r.UserLayoutNum + 1;
    default: break;
    }
    // Codes 19 to 22 select pillars 0 to 3 of `UserP4`.
    if (Code >= SixzUserPillarFirst && Code < SixzUserFlowYear)
        return PillarValue(E.UserP4[size_t(Code - SixzUserPillarFirst)].FG(), Mark);
    return 0;
}

} // namespace

// Takes an atom whose whole rest is a word of `Term::SixzProp`; anything else returns false with
// Value unchanged, leaving it to another resolver.
bool ResolveSixzProp(TVojProg &Prog, const QString &Atom, QVariant &Value)
{
    const QString rest = ObjectRest(Atom, ObjectSixzBoard);
    bool mark = false;
    const int code = rest.isEmpty() ? -1 : IndexOfVarName(Term::SixzProp, rest, mark);
    if (code < 0 || !Prog.VojSoft_)
        return false;
    Value = SixzWord(Prog, *Prog.VojSoft_->VojSixz, code, mark);
    return true;
}

// Handles atoms that name a place on the board as well as a word. The board families come first,
// and what they decline goes to `RenFlowValue`, also when the cut left no word.
bool ResolveSixzChartProp(TVojProg &Prog, const QString &Atom, QVariant &Value)
{
    const QString rest = ObjectRest(Atom, ObjectSixzBoard);
    if (rest.isEmpty() || !Prog.VojSoft_)
        return false;
    const TVojSixz &engine = *Prog.VojSoft_->VojSixz;
    QString designator, word;
    CutAtOf(rest, designator, word);
    if (!word.isEmpty() && BoardWord(engine, designator, word, Value))
        return true;
    return RenFlowValue(Prog, engine, designator, word, Value);
}
