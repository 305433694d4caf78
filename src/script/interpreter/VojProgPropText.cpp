#include "script/interpreter/VojProgPropText.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

#include <cstdlib>

namespace ProgProp {

QVariant Word(const QVariant &Value, const QStringList &List)
{
    if (ProgValue::IsText(Value))
        return Value;
    const int v = ProgValue::ToInt(Value);
    if (v < 0)
        return Term::Space;
    return List.value(v);
}

QVariant Plain(const QVariant &Value)
{
    if (!ProgValue::IsText(Value) && ProgValue::ToDouble(Value) < 0)
        return Term::Space;
    return Value;
}

QVariant PillarWord(int FG)
{
    if (FG < 0)
        return Term::Space;
    return Term::Stem.value(FG % 10) + Term::Bran.value(FG % 12);
}

void SplitAtOf(const QString &Text, QString &Head, QString &Prop)
{
    const QString of = Term::ProgMisc.value(4);
    const qsizetype at = of.isEmpty() ? -1 : Text.indexOf(of);
    if (at < 0) {
        Head = Text;
        Prop.clear();
        return;
    }
    Head = Text.left(at);
    Prop = Text.mid(at + of.size());
}

int PropCode(const QStringList &Props, const QString &Prop, bool &Mark)
{
    return IndexOfVarName(Props, Prop, Mark);
}

const TVojFate *Fate(const TVojProg &Prog)
{
    return Prog.VojSoft_ ? Prog.VojSoft_->VojFate.get() : nullptr;
}

const TVojFateOp *FateOp(const TVojProg &Prog)
{
    const TVojFate *fate = Fate(Prog);
    return fate ? fate->VojFateOp.get() : nullptr;
}

int DayMaster(const TVojProg &Prog)
{
    return Prog.VojSoft_ ? Prog.VojSoft_->MyData().FateDate().P4[PillarDay].TG() : -1;
}

int TenStarOf(const TVojProg &Prog, int Stem)
{
    const int d = DayMaster(Prog);
    return d < 0 || Stem < 0 ? -1 : GetTenStar(d, Stem % 10);
}

int StemFive(int Stem)
{
    return Stem < 0 ? -1 : GetStemFive(Stem % 10);
}

int SeasonStatus(const TVojProg &Prog, int Five)
{
    const TVojFate *fate = Fate(Prog);
    if (!fate || Five < 0)
        return -1;
    return ((Five + 5 - fate->Won) % 5 + 5) % 5;
}

int StemStrength(const TVojProg &Prog, int Stem)
{
    const TVojFate *fate = Fate(Prog);
    return fate && Stem >= 0 ? std::abs(fate->TGWon[size_t(Stem % 10)]) : 0;
}

} // namespace ProgProp
