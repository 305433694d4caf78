// Named constants: a bare term-table word read as its position in its list
// ("甲" is 1, 子山 1, ＃天乙貴人 1). The stages run in a fixed order and the
// first list holding the word wins, which is why "死" is a growth stage (8)
// before it is a strength word (2). The prefix and suffix words come from
// the term table, so a language file's words work as well.
#include "script/interpreter/VojProgFunc.h"

#include "calendar/stems/VojFateFunc.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgRegistry.h"

#include <initializer_list>

namespace {

using Lists = std::initializer_list<const QStringList *>;

// Value becomes the position within the list that matched, and the caller is not told which list
// that was. On a miss Value is left as it came, so the stages can be chained with || on one
// variable.
bool Find(Lists In, const QString &Word, QVariant &Value)
{
    // An empty word is refused here so that it cannot match an empty entry of a term list. It
    // arises when FindAfter or FindBefore gets a word that is nothing but its mark.
    if (Word.isEmpty())
        return false;
    for (const QStringList *list : In) {
        const int i = IndexOfStr(*list, Word);
        if (i >= 0) {
            Value = i;
            return true;
        }
    }
    return false;
}

// Word = Mark + rest, with the rest found in one of In.
bool FindAfter(const QString &Mark, Lists In, const QString &Word, QVariant &Value)
{
    // An empty Mark is refused first because startsWith is true for an empty prefix, and the bare
    // word would then be looked up as if it carried the mark.
    return !Mark.isEmpty() && Word.startsWith(Mark) && Find(In, Word.mid(Mark.size()), Value);
}

// Word = rest + Mark.
bool FindBefore(const QString &Mark, Lists In, const QString &Word, QVariant &Value)
{
    return !Mark.isEmpty() && Word.endsWith(Mark) && Find(In, Word.chopped(Mark.size()), Value);
}

// Reads the first character as the stem and the rest as the branch, then turns the two list
// positions into one pillar number. Length2 passes two-unit words, so both parts hold one unit and
// an empty list entry cannot match.
bool FindPillar(const QString &Word, QVariant &Value)
{
    for (int s = 0; s < Term::Stem.size(); ++s) {
        if (Term::Stem[s] != Word.left(1))
            continue;
        for (int b = 0; b < Term::Bran.size(); ++b)
            if (Term::Bran[b] == Word.mid(1)) {
                Value = GetPillarNumber(s, b);
                return true;
            }
    }
    return false;
}

// Compares just the first character of each Radical entry with what follows the mark, so longer
// entries are found by their leading character. The first such entry gives the number.
bool FindRadical(const QString &Word, QVariant &Value)
{
    const QString mark = ProgTerm(Term::ProgMisc, 20);
    if (mark.isEmpty() || !Word.startsWith(mark))
        return false;
    const QString ch = Word.mid(mark.size());
    for (int i = 0; i < Term::Radical.size(); ++i)
        if (!ch.isEmpty() && Term::Radical[i].left(1) == ch) {
            Value = i;
            return true;
        }
    return false;
}

// The order of the lists decides a word that stands in two of them: its position in the earlier
// list is returned. Moving a list changes what such scripts compute.
bool Length1(const QString &W, QVariant &V)
{
    using namespace Term;
    return Find({&Sex, &Stem, &Bran, &Bir12, &Five, &Season, &IY, &Divin8, &GoodBad, &Won, &Pos4}, W, V);
}

// Suffixed forms are tried before the bare words. A word that ends in a mark but whose rest is not
// in that mark's list goes on to the next test, down to the pillars and the plain lists.
bool Length2(const QString &W, QVariant &V)
{
    using namespace Term;
    return FindBefore(ProgTerm(WeekLabel, 1), {&ChineseWeek}, W, V) ||
           FindBefore(ProgTerm(MpSelMisc, 20), {&Star28}, W, V) ||
           FindBefore(ProgTerm(ProgMisc, 21), {&Seat24}, W, V) ||
           FindBefore(ProgTerm(ProgMisc, 32), {&CMDJDoor}, W, V) || FindPillar(W, V) ||
           Find({&JH, &GB, &TenStar, &Taisa0, &Pos8}, W, V);
}

bool Length3(const QString &W, QVariant &V)
{
    using namespace Term;
    return FindAfter(ProgTerm(WeekLabel, 0), {&Week}, W, V) || FindAfter(ProgTerm(ProgMisc, 34), {&Pro}, W, V) ||
           FindRadical(W, V) || FindBefore(ProgTerm(ProgMisc, 13), {&BgLayout}, W, V) ||
           FindBefore(ProgTerm(ProgMisc, 51), {&Sign}, W, V) || Find({&BabyBad, &UseBadGod}, W, V);
}

// The spirit list is picked at each call from the program's state, so the same word can give
// another number once ProgNineSpirits answers differently. This is why Prog is handed down to
// here.
bool Length4(const TVojProg &Prog, const QString &W, QVariant &V)
{
    using namespace Term;
    const QStringList *spirits = ProgNineSpirits(Prog) ? &CMDJGod9 : &CMDJGod8;
    return FindAfter(ProgTerm(ProgObject, 10), {&Intimate, &Animail}, W, V) ||
           FindAfter(ProgTerm(ProgObject, 14), {&CMDJStar9, &CMDJDayStar9, &CMDJBYDou, &CMDJGod12}, W, V) ||
           FindAfter(ProgTerm(CMDJMpGonProp, 5), {spirits}, W, V) ||
           FindAfter(ProgTerm(ProgObject, 16), {&SixzGod}, W, V) ||
           FindAfter(ProgTerm(ProgObject, 15), {&GoldGod}, W, V) || FindAfter(ProgTerm(ProgMisc, 35), {&BJBig}, W, V) ||
           FindAfter(ProgTerm(ProgMisc, 16), {&ML}, W, V);
}

bool ByLength(const TVojProg &Prog, const QString &W, QVariant &V)
{
    // The size counts UTF-16 units, not characters: a character outside the basic plane counts as
    // two and moves its word to the next case.
    switch (W.size()) {
    case 1: return Length1(W, V);
    case 2: return Length2(W, V);
    case 3: return Length3(W, V);
    case 4: return Length4(Prog, W, V);
    default: return false;
    }
}

} // namespace

bool ResolveNamedConst(TVojProg &Prog, const QString &Word, QVariant &Value)
{
    using namespace Term;
    QVariant v;
    // The || chain stops at the first stage that hits. Words of five or more units get nothing
    // from ByLength, so they can match just the stages written out here.
    const bool hit = Find({&Divin64, &TenStarType, &CS, &BodyName}, Word, v) ||
                     FindAfter(QStringLiteral("＃"), {&God}, Word, v) ||
                     FindAfter(ProgTerm(ProgMisc, 5), {&Star}, Word, v) ||
                     FindAfter(ProgTerm(ProgMisc, 15), {&LL}, Word, v) ||
                     FindAfter(ProgTerm(ProgMisc, 50), {&Planet}, Word, v) || ByLength(Prog, Word, v) ||
                     FindAfter(ProgTerm(ProgObject, 17), {&SelUse}, Word, v);
    if (hit)
        Value = v;
    return hit;
}

void RegisterProgNamedConst(TProgRegistry &Registry)
{
    Registry.Resolvers.Register(ProgResolverOrder::NamedConst, QStringLiteral("ResolveNamedConst"), ResolveNamedConst);
}
