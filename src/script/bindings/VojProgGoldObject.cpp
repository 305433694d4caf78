// "金口": the gold-formula cast and its board.
#include "script/bindings/VojProgRenBoards.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/bindings/VojProgRenCommon.h"
#include "script/interpreter/VojProg.h"

namespace {

constexpr int ObjectGoldBoard = 15; // "金口" in `ProgObject`
constexpr int ModuleGoldBoard = 11;

// Positions in `GoldProp`. Counting on from 16, GoldUserPillarFirst is 21 and GoldUserFlowYear 25,
// which leaves 21 to 24 for the four user pillars.
enum TGoldCode : int {
    GoldGeneral = 16,
    GoldNoble,
    GoldUsed,
    GoldUser,
    GoldUserMonthGen,
    GoldUserPillarFirst,
    GoldUserFlowYear = GoldUserPillarFirst + 4
};
// Positions in `Gold4Prop`; PositionWord switches on them, so both must keep the same order.
enum TGold4Code : int { G4Stem, G4Branch, G4Pillar, G4Five, G4Status };

// Codes below HeadCount are the record words shared with the other boards and go to RenHeadValue
// with this module's number and count. The rest read the computed board, or the user's own
// settings in the record.
QVariant GoldWord(TVojProg &Prog, const TVojGold &E, int Code, bool Mark)
{
    const TMyGold &r = E.MyGold();
    if (Code < RenWordCode::HeadCount)
        return RenHeadValue(Prog, r, Code, ModuleGoldBoard, Prog.VojSoft_->MyData().GoldCount, Mark);
    // The general is the branch of the second board position, not a field of its own.
    const int general = E.GoldP4[1].DG();
    switch (Code) {
    // A negative branch is turned into a blank before the name table is consulted; without "$" the
    // negative number itself is returned. The noble below follows the same rule with its own name
    // table.
    case GoldGeneral:
        return Mark ? QVariant(general < 0 ? Term::Space : ElementOr(E.VojGoldOp().GoldGodShowStr, general))
                    : QVariant(general);
    case GoldNoble:
        return Mark ? QVariant(E.GuiGod < 0 ? Term::Space : ElementOr(E.VojGoldOp().SixzGodShowStr, E.GuiGod))
                    : QVariant(E.GuiGod);
    case GoldUsed: return E.UseMas;
    case GoldUser: return r.UserGold ? 1 : 0;
    case GoldUserMonthGen: return ListValue(E.GoldMonthGen, Mark, Term::Bran);
    case GoldUserFlowYear: return ListValue(r.UserFlowYearDG, Mark, Term::Bran);
    default: break;
    }
    // Codes 21 to 24 become entries 0 to 3 of UserP4.
    if (Code >= GoldUserPillarFirst && Code < GoldUserFlowYear)
        return PillarValue(E.UserP4[size_t(Code - GoldUserPillarFirst)].FG(), Mark);
    return 0;
}

QVariant PositionWord(const TVojGold &E, int P, int Code, bool Mark)
{
    const TPillar &pp = E.GoldP4[size_t(P)];
    const int five = E.GoldFive[size_t(P)];
    switch (Code) {
    case G4Stem: return ListValue(pp.TG(), Mark, Term::Stem);
    case G4Branch: return ListValue(pp.DG(), Mark, Term::Bran);
    case G4Pillar: return PillarValue(pp.FG(), Mark);
    case G4Five: return ListValue(five, Mark, Term::Five);
    // The status belongs to the element, so the position's element is used as the index into
    // FiveWon, with -1 as the fallback value.
    case G4Status: return ListValue(ElementOr(E.FiveWon, five, -1), Mark, Term::Won);
    default: return 0;
    }
}

// Step 3 of the "的" forms: the positions, the elements' status and the
// statuses' elements.
bool GoldPairWord(const TVojGold &E, const QString &Designator, const QString &Word, QVariant &Value)
{
    // As long as the designator or its word is missing from one pair of lists, the next pair is
    // tried; false lets the caller go on to the flow words.
    bool mark = false;
    if (const int p = IndexOfStr(Term::Gold4, Designator); p >= 0 && p < 4) {
        if (const int code = IndexOfVarName(Term::Gold4Prop, Word, mark); code >= 0) {
            Value = PositionWord(E, p, code, mark);
            return true;
        }
    }
    if (const int e = IndexOfStr(Term::Five, Designator); e >= 0 && e < 5) {
        if (const int code = IndexOfVarName(Term::DivinFiveProp, Word, mark); code >= 0) {
            // The word list is shared with the hexagram casts, and here only word 0, the status,
            // has a value. Its other words are still taken and read 0.
            Value = code == 0 ? ListValue(E.FiveWon[size_t(e)], mark, Term::Won) : QVariant(0);
            return true;
        }
    }
    if (const int s = IndexOfStr(Term::Won, Designator); s >= 0 && s < 5) {
        if (IndexOfVarName(Term::DivinWonProp, Word, mark) >= 0) {
            // WonFive is indexed by status and gives the element, the opposite direction to
            // FiveWon.
            Value = ListValue(E.WonFive[size_t(s)], mark, Term::Five);
            return true;
        }
    }
    return false;
}

} // namespace

// Answers only words that stand whole in `GoldProp`. Forms with 的 that are not in that list return
// false and are left to ResolveGold4Prop.
bool ResolveGoldProp(TVojProg &Prog, const QString &Atom, QVariant &Value)
{
    const QString rest = ObjectRest(Atom, ObjectGoldBoard);
    bool mark = false;
    const int code = rest.isEmpty() ? -1 : IndexOfVarName(Term::GoldProp, rest, mark);
    if (code < 0 || !Prog.VojSoft_)
        return false;
    Value = GoldWord(Prog, *Prog.VojSoft_->VojGold, code, mark);
    return true;
}

// Cuts the rest at 的 and tries the board pairs first, so a pair known to both is answered from the
// board. Whatever is left, including a rest without a word, goes to RenFlowValue, whose answer
// decides whether the atom is taken.
bool ResolveGold4Prop(TVojProg &Prog, const QString &Atom, QVariant &Value)
{
    const QString rest = ObjectRest(Atom, ObjectGoldBoard);
    if (rest.isEmpty() || !Prog.VojSoft_)
        return false;
    const TVojGold &engine = *Prog.VojSoft_->VojGold;
    QString designator, word;
    CutAtOf(rest, designator, word);
    if (!word.isEmpty() && GoldPairWord(engine, designator, word, Value))
        return true;
    return RenFlowValue(Prog, engine, designator, word, Value);
}
