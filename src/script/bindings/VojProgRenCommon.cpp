/*
 * Answers the property words that both ren objects share. RenHeadValue maps a position in the word
 * list to a cast-record word and leaves the value to CastRecordValue. For the flow-year words,
 * CutAtOf splits the text at "的" and RenFlowValue takes the two parts, reading the age and pillar
 * that the engine already holds; nothing is computed anew here.
 */
#include "script/bindings/VojProgRenCommon.h"

#include "engines/base/VojRenBase.h"
#include "engines/base/VojRenCast.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProgValueProps.h"

#include <iterator>

namespace {

using CW = TCastWord;
// The index is the word's position in the property list, so the None entries must stay to keep
// later words in place.
constexpr TCastWord RenHead[] = {CW::BarCode,     CW::Count,      CW::Class,    CW::None,    CW::None,
                                 CW::Item,        CW::Longitude,  CW::Latitude, CW::Toponym, CW::TimeZone,
                                 CW::UseTimeZone, CW::CreateDate, CW::Memo,     CW::Note,    CW::VarList};
// The hour type comes right after the table and has its own branch in RenHeadValue.
static_assert(std::size(RenHead) == RenWordCode::HourType);

constexpr int MiscDayCast = 21; // "晝占" in `MpMisc`, "夜占" after it

enum TRenFlowCode : int { FlowStem, FlowBranch, FlowPillar, FlowAge };

} // namespace

QVariant RenHeadValue(TVojProg &Prog, const TMyRenCast &Cast, int Code, int Module, int Count, bool TextForm)
{
    // This test must precede the range check, since code 15 equals the table size and would give
    // 0. In text form hour type 0 takes entry 21 of MpMisc and every other value entry 22.
    if (Code == RenWordCode::HourType)
        return TextForm ? QVariant(Term::MpMisc.value(MiscDayCast + (Cast.HourType == 0 ? 0 : 1)))
                        : QVariant(Cast.HourType);
    if (Code < 0 || Code >= int(std::size(RenHead)))
        return 0;
    return CastRecordValue(Prog, Cast, RenHead[Code], Module, Count, TextForm);
}

QVariant PillarValue(int FG, bool TextForm)
{
    return TextForm ? QVariant(PillarText(FG)) : QVariant(FG);
}

void CutAtOf(const QString &Rest, QString &Designator, QString &Word)
{
    const QString of = Term::ProgMisc.value(ProgMiscCode::Of);
    // The first "的" cuts: "行年干的五行" gives "行年干" and "五行". An empty connecting word would be found
    // at position 0, hence the guard. Without a cut the whole text is the designator.
    const qsizetype cut = of.isEmpty() ? -1 : Rest.indexOf(of);
    Designator = cut < 0 ? Rest : Rest.left(cut);
    Word = cut < 0 ? QString() : Rest.mid(cut + of.size());
}

// The properties of the flow year's stem, branch and pillar belong to the
// value-type properties of stems, branches and pillars; without a property
// word the flow year gives the stem, branch or pillar itself.
bool RenFlowValue(TVojProg &Prog, const TVojRenBase &Engine, const QString &Designator, const QString &Word,
                  QVariant &Value)
{
    // The enum TRenFlowCode follows the order of SixzFlowProp.
    const int code = IndexOfStr(Term::SixzFlowProp, Designator);
    if (code == FlowAge) {
        Value = Engine.Age;
        return true;
    }
    if (code < 0)
        return false;
    const TPillar &flow = Engine.FlowPP;
    if (Word.isEmpty()) {
        Value = code == FlowStem ? flow.TG() : code == FlowBranch ? flow.DG() : flow.FG();
        return true;
    }
    bool text = false;
    const QStringList &props = code == FlowStem ? Term::StemProp : code == FlowBranch ? Term::BranProp : Term::FGProp;
    const int prop = IndexOfVarName(props, Word, text);
    if (prop < 0)
        return false;
    // The stem and pillar getters also take the flow date; the branch getter needs only the
    // branch.
    if (code == FlowStem)
        Value = GetStemPropValue(Prog, &Engine.FlowDate(), flow.TG(), prop, text);
    else if (code == FlowBranch)
        Value = GetBranchPropValue(Prog, flow.DG(), prop, text);
    else
        Value = GetPillarPropValue(Prog, Engine.FlowDate(), flow, -1, prop, text);
    return true;
}
