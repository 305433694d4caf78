// The words that name a stem, a branch or a pillar: of a named date
// ("生年干", "流日支", "生時柱不論節氣"), of the current luck period ("大運柱")
// or by name ("甲", "子", "甲子"), each optionally followed by 的 and a
// property word.
#include "script/interpreter/VojProgValueProps.h"

#include "calendar/date/VojDate.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgPropText.h"
#include "script/interpreter/VojProgRegistry.h"

#include <QHash>

namespace {

// Where a joined date word points: the date kind, the pillar position and
// the hidden-stem label (0 for the stem itself).
struct TPillarWordKey
{
    int Kind = -1;
    int Label = -1;
    int Hidden = 0;
};

// Every joining of kind, label and hidden-stem label, and of stem and
// branch names, looked up by the whole word. Built once per vocabulary:
// the lists are compared with the copies the table was built from, which
// is cheap while they share their data.
class TPillarWordTable
{
public:
    static const TPillarWordTable &Get()
    {
        static TPillarWordTable table;
        if (table.FKinds != Term::ProgDateType || table.FLabels != Term::DateLabel || table.FHide != Term::StemHide ||
            table.FStems != Term::Stem || table.FBrans != Term::Bran)
            table.Build();
        return table;
    }

    QHash<QString, TPillarWordKey> DateStems;    // kind + label + hidden
    QHash<QString, TPillarWordKey> DatePillars;  // kind + label
    QHash<QString, TPillarWordKey> StemBranches; // stem + branch: Kind the stem, Label the branch

private:
    void Build()
    {
        FKinds = Term::ProgDateType, FLabels = Term::DateLabel, FHide = Term::StemHide;
        FStems = Term::Stem, FBrans = Term::Bran;
        DateStems.clear(), DatePillars.clear(), StemBranches.clear();
        for (int i = 0; i < FKinds.size(); ++i)
            for (int j = 0; j < FLabels.size(); ++j) {
                const QString word = FKinds[i] + FLabels[j];
                if (!DatePillars.contains(word))
                    DatePillars.insert(word, {i, j, 0});
                for (int h = 0; h < FHide.size(); ++h)
                    if (!DateStems.contains(word + FHide[h]))
                        DateStems.insert(word + FHide[h], {i, j, h});
            }
        for (int s = 0; s < FStems.size(); ++s)
            for (int b = 0; b < FBrans.size(); ++b)
                if (!StemBranches.contains(FStems[s] + FBrans[b]))
                    StemBranches.insert(FStems[s] + FBrans[b], {s, b, 0});
    }

    QStringList FKinds, FLabels, FHide, FStems, FBrans;
};

// The head and property code of a date or luck word whose head ends in
// Suffix: an empty property part gives code -1 and takes the mark from the
// head. False when the head does not end in Suffix.
bool SplitPillarWord(const QString &Text, const QString &Suffix, const QStringList &Props, QString &Head, int &Prop,
                     bool &Mark)
{
    if (Suffix.isEmpty())
        return false;
    QString prop;
    ProgProp::SplitAtOf(Text, Head, prop);
    Mark = false;
    Prop = -1;
    if (prop.isEmpty())
        Mark = TrimDollarMark(Head);
    else
        Prop = ProgProp::PropCode(Props, prop, Mark);
    if (!Head.endsWith(Suffix))
        return false;
    Head.chop(Suffix.size());
    return true;
}

int SpiritRowOf(int Kind, int Label, const TPillar &P)
{
    // The birth date's own pillars have rows of their own; a row the table
    // does not have (minute, second) reads as no spirit.
    return Kind == 1 ? Label + BgGodPillarRow : P.DG();
}

bool ResolveDateStem(TVojProg &Prog, const QString &Text, QVariant &Value)
{
    QString head;
    int prop;
    bool mark;
    if (!SplitPillarWord(Text, Term::ProgMisc.value(1), Term::StemProp, head, prop, mark))
        return false;
    const auto it = TPillarWordTable::Get().DateStems.constFind(head);
    if (it == TPillarWordTable::Get().DateStems.constEnd())
        return false;
    const TVojDate *date = Prog.GetProgDate(it->Kind);
    if (!date)
        return false;
    const TPillar &p = date->P4[size_t(it->Label)];
    const int stem = it->Hidden == 0 ? p.TG() : GetHiddenStemInOrder(Prog, p.DG(), it->Hidden - 1);
    Value = GetStemPropValue(Prog, date, stem, prop, mark);
    return true;
}

bool ResolveDateBranch(TVojProg &Prog, const QString &Text, QVariant &Value)
{
    QString head;
    int prop;
    bool mark;
    if (!SplitPillarWord(Text, Term::ProgMisc.value(2), Term::BranProp, head, prop, mark))
        return false;
    const auto it = TPillarWordTable::Get().DatePillars.constFind(head);
    if (it == TPillarWordTable::Get().DatePillars.constEnd())
        return false;
    const TVojDate *date = Prog.GetProgDate(it->Kind);
    if (!date)
        return false;
    Value = GetBranchPropValue(Prog, date->P4[size_t(it->Label)].DG(), prop, mark);
    return true;
}

bool ResolveDatePillar(TVojProg &Prog, const QString &Text, QVariant &Value)
{
    const QString pillar = Term::ProgMisc.value(3);
    const auto &words = TPillarWordTable::Get().DatePillars;
    QString head;
    int prop;
    bool mark;
    bool plain = SplitPillarWord(Text, pillar, Term::FGProp, head, prop, mark);
    auto it = plain ? words.constFind(head) : words.constEnd();
    if (it == words.constEnd()) {
        plain = false;
        if (!SplitPillarWord(Text, pillar + Term::MpGvMisc.value(12), Term::FGProp, head, prop, mark))
            return false;
        it = words.constFind(head);
        if (it == words.constEnd())
            return false;
    }
    const TVojDate *date = Prog.GetProgDate(it->Kind);
    if (!date)
        return false;
    const TPillar &p = plain ? date->P4[size_t(it->Label)] : date->NoJHP4[size_t(it->Label)];
    Value = GetPillarPropValue(Prog, *date, p, plain ? SpiritRowOf(it->Kind, it->Label, p) : p.DG(), prop, mark);
    return true;
}

// The luck pillar in force, or null without a chart.
const TPillar *LuckPillar(const TVojProg &Prog)
{
    const TVojFate *fate = ProgProp::Fate(Prog);
    if (!fate || fate->NowFlowBig < 0 || fate->NowFlowBig >= BgBigCount)
        return nullptr;
    return &fate->BgBigPP[size_t(fate->NowFlowBig)];
}

// "大運" + Suffix with an optional property part of Props.
const TPillar *LuckWord(const TVojProg &Prog, const QString &Text, int SuffixCode, const QStringList &Props, int &Prop,
                        bool &Mark)
{
    QString head;
    if (!SplitPillarWord(Text, Term::ProgMisc.value(SuffixCode), Props, head, Prop, Mark))
        return nullptr;
    if (head.isEmpty() || head != Term::MpBgMisc.value(29))
        return nullptr;
    return LuckPillar(Prog);
}

bool ResolveLuckStem(TVojProg &Prog, const QString &Text, QVariant &Value)
{
    int prop;
    bool mark;
    const TPillar *p = LuckWord(Prog, Text, 1, Term::StemProp, prop, mark);
    if (p)
        Value = GetStemPropValue(Prog, nullptr, p->TG(), prop, mark);
    return p;
}

bool ResolveLuckBranch(TVojProg &Prog, const QString &Text, QVariant &Value)
{
    int prop;
    bool mark;
    const TPillar *p = LuckWord(Prog, Text, 2, Term::BranProp, prop, mark);
    if (p)
        Value = GetBranchPropValue(Prog, p->DG(), prop, mark);
    return p;
}

bool ResolveLuckPillar(TVojProg &Prog, const QString &Text, QVariant &Value)
{
    int prop;
    bool mark;
    const TPillar *p = LuckWord(Prog, Text, 3, Term::FGProp, prop, mark);
    if (p)
        Value = GetPillarPropValue(Prog, Prog.VojSoft_->MyData().FateDate(), *p, p->DG(), prop, mark);
    return p;
}

// {word}的{property}: the head a word of Items, the property part not empty.
bool SplitNamedWord(const QString &Text, const QStringList &Items, const QStringList &Props, int &Item, int &Prop,
                    bool &Mark)
{
    QString head, prop;
    ProgProp::SplitAtOf(Text, head, prop);
    if (prop.isEmpty())
        return false;
    Item = IndexOfStr(Items, head);
    if (Item < 0)
        return false;
    Prop = ProgProp::PropCode(Props, prop, Mark);
    return true;
}

bool ResolveStemProp(TVojProg &Prog, const QString &Text, QVariant &Value)
{
    int stem, prop;
    bool mark;
    if (!SplitNamedWord(Text, Term::Stem, Term::StemProp, stem, prop, mark))
        return false;
    Value = GetStemPropValue(Prog, nullptr, stem, prop, mark);
    return true;
}

bool ResolveBranchProp(TVojProg &Prog, const QString &Text, QVariant &Value)
{
    int branch, prop;
    bool mark;
    if (!SplitNamedWord(Text, Term::Bran, Term::BranProp, branch, prop, mark))
        return false;
    Value = GetBranchPropValue(Prog, branch, prop, mark);
    return true;
}

bool ResolveStemBranchProp(TVojProg &Prog, const QString &Text, QVariant &Value)
{
    QString head, propText;
    ProgProp::SplitAtOf(Text, head, propText);
    if (propText.isEmpty() || !Prog.VojSoft_)
        return false;
    const auto &words = TPillarWordTable::Get().StemBranches;
    const auto it = words.constFind(head);
    if (it == words.constEnd())
        return false;
    bool mark;
    const int prop = ProgProp::PropCode(Term::FGProp, propText, mark);
    const TPillar p(it->Kind, it->Label);
    Value = GetPillarPropValue(Prog, Prog.VojSoft_->MyData().FateDate(), p, p.DG(), prop, mark);
    return true;
}

} // namespace

void RegisterProgPillarWords(TProgRegistry &Registry)
{
    struct TEntry
    {
        int Order;
        const char *Name;
        TProgResolver Fn;
    };
    const TEntry entries[] = {
        {25, "ResolveDateStem", ResolveDateStem},
        {26, "ResolveDateBranch", ResolveDateBranch},
        {27, "ResolveDatePillar", ResolveDatePillar},
        {28, "ResolveLuckStem", ResolveLuckStem},
        {29, "ResolveLuckBranch", ResolveLuckBranch},
        {30, "ResolveLuckPillar", ResolveLuckPillar},
        {31, "ResolveStemProp", ResolveStemProp},
        {32, "ResolveBranchProp", ResolveBranchProp},
        {33, "ResolveStemBranchProp", ResolveStemBranchProp},
    };
    for (const TEntry &e : entries)
        Registry.Resolvers.Register(e.Order, QString::fromLatin1(e.Name), e.Fn);
}
