#include "script/bindings/VojProgListTests.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

#include <algorithm>

namespace {

constexpr int MiscBgGodHave = 14; // 八字神煞有:
constexpr int MiscAnd = 10;       // 及

// Numbers by value, texts as texts.
bool SameValue(const QVariant &A, const QVariant &B)
{
    if (ProgValue::IsText(A) || ProgValue::IsText(B))
        return ProgValue::ToText(A) == ProgValue::ToText(B);
    return ProgValue::ToDouble(A) == ProgValue::ToDouble(B);
}

QVariant IsPosition(TVojProg &Prog, const QString &Left, const QStringList &Items)
{
    std::vector<QVariant> items;
    for (const QString &i : Items)
        items.push_back(Prog.ProgParse(i));
    const QStringList lefts = Left.split(u',');
    if (lefts.size() == 1) {
        const QVariant v = Prog.ProgParse(Left);
        for (size_t k = 0; k < items.size(); ++k)
            if (SameValue(v, items[k]))
                return int(k + 1);
        return 0;
    }
    if (lefts.size() < Items.size())
        return 0;
    std::vector<QVariant> values;
    for (const QString &l : lefts)
        values.push_back(Prog.ProgParse(l));
    return int(std::count_if(items.begin(), items.end(), [&](const QVariant &item) {
        return std::any_of(values.begin(), values.end(), [&](const QVariant &v) { return SameValue(v, item); });
    }));
}

// The items of a test's right side and whether all of them must be present.
QStringList TestItems(QString Right, bool &All)
{
    const QString andWord = Term::ProgMisc.value(MiscAnd);
    All = Right.contains(u'&') || (!andWord.isEmpty() && Right.contains(andWord));
    if (Right.contains(u'&'))
        Right.replace(u'&', u',');
    else if (All)
        Right.replace(andWord, QStringLiteral(","));
    return Right.split(u',');
}

bool GodPresent(const TVojFate &F, int Position, int God)
{
    if (God < 0 || size_t(God) >= F.God[0].size())
        return false;
    const bool shown = F.VojFateOp && F.VojFateOp->GodShow[size_t(God)];
    return shown && F.God[size_t(Position)][size_t(God)] > 0;
}

} // namespace

bool EvalProgIs(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    for (int code = 0; code < Term::ProgIs.size(); ++code) {
        const QString word = Term::ProgIs[code];
        const qsizetype at = word.isEmpty() ? -1 : Token.indexOf(word);
        if (at < 0)
            continue;
        if (at == 0)
            return false;
        const QString left = Token.left(at);
        const QStringList items = Token.mid(at + word.size()).split(u',');
        if (code == 0) {
            Value = IsPosition(Prog, left, items);
        } else {
            const int n = ProgValue::ToInt(Prog.ProgParse(left));
            Value = n >= 0 && n < items.size() ? Prog.ProgParse(items[n]) : QVariant(-1);
        }
        return true;
    }
    return false;
}

bool TestBgGodHave(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    const QString keyword = Term::ProgMisc.value(MiscBgGodHave);
    const qsizetype at = keyword.isEmpty() ? -1 : Token.indexOf(keyword);
    if (at < 0)
        return false;
    Value = 0;
    if (!Prog.VojSoft_ || !Prog.VojSoft_->VojFate)
        return true;
    const TVojFate &fate = *Prog.VojSoft_->VojFate;
    bool all = false;
    const QStringList items = TestItems(Token.mid(at + keyword.size()), all);
    for (const QString &position : Token.left(at).split(u',')) {
        const int p = Term::ProgGod.indexOf(position);
        if (p < 0 || size_t(p) >= fate.God.size())
            continue;
        const auto present = std::count_if(items.begin(), items.end(), [&](const QString &item) {
            return GodPresent(fate, p, Term::God.indexOf(item));
        });
        if (all ? present == items.size() : present > 0) {
            Value = 1;
            return true;
        }
    }
    return true;
}
