/*
 * Answers script atoms of the Gv, Name, Comp and Astro objects from the current fate chart. Each
 * resolver lets ParseObjectAtom turn the token into a word position, then passes that position to
 * a getter or, for Astro, settles it on the spot. Gv works in two stages, GvNumber for the raw
 * value and GvText for its word, while Name picks the form inside its getter. A true result means
 * that the token was recognised; Value may still be null, for instance when there is no chart.
 */
#include "script/bindings/VojProgNatal.h"

#include "calendar/stems/VojFateFunc.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"

namespace {

// Property codes of the list `GvProp`.
enum TGvCode : int {
    // The parsed word position is compared with these values directly, so inserting a code shifts
    // the later ones against the word list.
    GvKey = 0,
    GvYearPP,
    GvMainMas,
    GvBodyMas,
    GvDouJun,
    GvYearDou,
    GvFiveBoardSrc,
    GvFiveBoard,
    GvFiveSound,
    GvLaiYin,
    GvFlowBig,
    GvFlowCenter,
    GvFlowSmall,
    GvTaisaDivin,
    GvTaisaDivinPP,
    GvHint,
    GvIY,
};

// The flow-star entry that holds the year's Dou Jun palace.
constexpr int FlowStarDouJun = 15;

int LevelMain(const TVojFate &F, TGvMpType Level)
{
    // The result serves as an index into FlowBig and FlowSmall, which is why those reads go
    // through ElementOr.
    return F.MainOf(Level);
}

QVariant GvNumber(TVojProg &Prog, const TVojFate &F, int Code)
{
    switch (Code) {
    case GvKey: return Prog.FormatChartRecordKey(3);
    case GvYearPP: return F.YearPP.FG();
    case GvMainMas: return F.MainMas;
    case GvBodyMas: return F.BodyMas;
    case GvDouJun: return F.Star[GvDouJunStar].Gon;
    // The first index picks the year level, the second the fixed entry within it.
    case GvYearDou: return F.FlowStar[size_t(TGvMpType::Year)][FlowStarDouJun];
    case GvFiveBoardSrc: return F.FiveBoardSrc;
    case GvFiveBoard: return F.FiveBoard;
    case GvFiveSound: return F.FiveBoardSound;
    case GvLaiYin: return F.LaiYin;
    // A palace number outside the array gives the element type's default value instead of reading
    // past the end.
    case GvFlowBig: return ElementOr(F.FlowBig, LevelMain(F, TGvMpType::Big));
    case GvFlowCenter: return F.FlowCenter;
    case GvFlowSmall: return ElementOr(F.FlowSmall, LevelMain(F, TGvMpType::Small));
    // These two words are recognised but have no value here: the run gets a warning that names the
    // word, and the result is 0 in both forms, since GvText has no case for them.
    case GvTaisaDivin:
    case GvTaisaDivinPP: Prog.AddIncompatibleWarning(Term::GvProp.value(Code)); return 0;
    case GvHint: return F.GvMpHint(TGvMpType::Main);
    case GvIY: return F.GvIY;
    default: return QVariant();
    }
}

QVariant GvText(int Code, int V)
{
    // Each group of codes shares one word list; a code without a case keeps its number as its text
    // form.
    switch (Code) {
    case GvYearPP: return PillarText(V);
    case GvMainMas:
    case GvBodyMas: return TermOrSpace(Term::Star, V);
    case GvDouJun:
    case GvYearDou:
    case GvLaiYin: return TermOrSpace(Term::Bran, V);
    case GvFiveBoardSrc:
    case GvFiveBoard: return TermOrSpace(Term::FiveBoard, V);
    // The stored number is not itself a list position; GetNayinIndex converts it. A negative
    // number is caught first and gives the padding term.
    case GvFiveSound: return V < 0 ? Term::Space : Term::FiveSound.value(GetNayinIndex(V));
    case GvIY: return TermOrSpace(Term::IY, V);
    default: return V;
    }
}

TVojFate *Fate(TVojProg &Prog)
{
    // Null covers both a run without VojSoft_ and a VojSoft_ without a chart, so the getters need
    // a single check.
    return Prog.VojSoft_ ? Prog.VojSoft_->VojFate.get() : nullptr;
}

// Codes of `NameProp`.
enum TNameCode : int {
    // Positions in the word list, as for the Gv codes.
    NameKey = 0,
    NameAll,
    NameGon9Caption,
    NameGon9Adj,
    NameGon9Layout,
    NameDivin,
    NameUp,
    NameDown,
    NameChg
};

} // namespace

QVariant GetGvPropValue(TVojProg &Prog, int Code, bool TextForm)
{
    const TVojFate *fate = Fate(Prog);
    if (!fate)
        return QVariant();
    const QVariant value = GvNumber(Prog, *fate, Code);
    // The hint and the record key skip GvText when they are not ints, as do unknown codes, which
    // are null.
    if (!TextForm || value.typeId() != QMetaType::Int)
        return value;
    return GvText(Code, value.toInt());
}

bool ResolveGvProp(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write)
{
    TObjectAtom atom;
    if (!ParseObjectAtom(Prog, Token, ObjectWord(ProgObjectCode::Gv), Term::GvProp, true, atom))
        return false;
    // A write stores nothing for these properties. Two of them add a warning, the others pass
    // without one, and the token counts as handled in each case, with Value left as it came.
    if (!Write)
        Value = GetGvPropValue(Prog, atom.Code, atom.TextForm);
    else if (atom.Code == GvFlowSmall || atom.Code == GvTaisaDivin)
        Prog.AddIncompatibleWarning(Term::GvProp.value(atom.Code));
    return true;
}

QVariant GetNamePropValue(TVojProg &Prog, int Code, bool TextForm)
{
    const TVojFate *fate = Fate(Prog);
    if (!fate)
        return QVariant();
    const TNameLayout &n = fate->NameLayout;
    // The text flag matters for three codes alone; the others return the same value in both forms.
    switch (Code) {
    case NameKey: return Prog.FormatChartRecordKey(6);
    case NameAll: return n.NameAll;
    case NameGon9Caption: return n.Gon9DateCaption;
    case NameGon9Adj: return n.Gon9DateAdj;
    case NameGon9Layout: return n.Gon9Layout;
    // The whole figure is looked up in the list Divin64, its upper and lower parts in Divin8.
    case NameDivin: return TextForm ? QVariant(TermOrSpace(Term::Divin64, n.Divin)) : QVariant(n.Divin);
    case NameUp: return TextForm ? QVariant(TermOrSpace(Term::Divin8, n.DivinUp)) : QVariant(n.DivinUp);
    case NameDown: return TextForm ? QVariant(TermOrSpace(Term::Divin8, n.DivinDown)) : QVariant(n.DivinDown);
    case NameChg: return n.DivinChg;
    default: return QVariant();
    }
}

bool ResolveNameProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    TObjectAtom atom;
    if (!ParseObjectAtom(Prog, Token, ObjectWord(ProgObjectCode::Name), Term::NameProp, true, atom))
        return false;
    Value = GetNamePropValue(Prog, atom.Code, atom.TextForm);
    return true;
}

QVariant GetCompPropValue(TVojProg &Prog, int Code)
{
    const TVojFate *fate = Fate(Prog);
    if (!fate)
        return QVariant();
    const TCompLayout &c = fate->CompLayout;
    // The codes are plain positions in the list CompProp. There is no text form, so a "$" mark on
    // the word makes no difference to the value.
    switch (Code) {
    case 0: return Prog.FormatChartRecordKey(6);
    case 1: return c.CompAll;
    case 2: return c.CompMasAll;
    // Derived rather than stored: a CompAll of 30 with a CompMasAll of 18 gives 12.
    case 3: return c.CompAll - c.CompMasAll;
    default: return QVariant();
    }
}

bool ResolveCompProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    TObjectAtom atom;
    // With indexing off, a bracket stays part of the word and is not cut away before the lookup.
    if (!ParseObjectAtom(Prog, Token, ObjectWord(ProgObjectCode::Comp), Term::CompProp, false, atom))
        return false;
    Value = GetCompPropValue(Prog, atom.Code);
    return true;
}

bool ResolveAstroProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    TObjectAtom atom;
    if (!ParseObjectAtom(Prog, Token, ObjectWord(ProgObjectCode::Astro), Term::AstroProp, false, atom))
        return false;
    // The first word alone has a value; the other words of the list are recognised and give null.
    Value = atom.Code == 0 ? QVariant(Prog.FormatChartRecordKey(14)) : QVariant();
    return true;
}
