#include "script/bindings/VojProgListTests.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

#include <algorithm>

namespace {

constexpr int MiscBgGodHave = 14; // 八字神煞有:
constexpr int MiscCMDJLayoutHave = 31; // 奇門格局有:
constexpr int CMDJBoards = 4; // the year, month, day and hour boards keep patterns
// The board palace of each `Divin8` trigram: its Luo Shu number mod 9.
constexpr int TrigramPalace[] = {2, 6, 7, 0, 3, 4, 1, 8, 5};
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

// A Qi Men position "<board><trigram>" as board * 9 + palace, or -1 (the
// natal board keeps no patterns, so it never matches).
int CMDJPosition(const QString &Position)
{
    for (int b = 0; b < CMDJBoards; ++b) {
        const QString board = Term::ProgCMDJMp.value(b);
        if (board.isEmpty() || !Position.startsWith(board))
            continue;
        const int t = int(Term::Divin8.indexOf(Position.mid(board.size())));
        if (t >= 0 && t < int(std::size(TrigramPalace)))
            return b * 9 + TrigramPalace[t];
    }
    return -1;
}

// The frame of the "有:" tests with positions: the keyword (code Keyword of
// `ProgMisc`) answers the atom; the first position (Parse gives -1 for a
// foreign one) at which the items are present as the mode asks gives 1.
template <typename TParse, typename TPresent>
bool PositionTest(const QString &Token, int Keyword, QVariant &Value, TParse Parse, TPresent Present)
{
    const QString keyword = Term::ProgMisc.value(Keyword);
    const qsizetype at = keyword.isEmpty() ? -1 : Token.indexOf(keyword);
    if (at < 0)
        return false;
    Value = 0;
    bool all = false;
    const QStringList items = TestItems(Token.mid(at + keyword.size()), all);
    for (const QString &position : Token.left(at).split(u',')) {
        const int p = Parse(position);
        if (p < 0)
            continue;
        const auto present =
            std::count_if(items.begin(), items.end(), [&](const QString &item) { return Present(p, item); });
        if (all ? present == items.size() : present > 0) {
            Value = 1;
            break;
        }
    }
    return true;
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
    const TVojFate *fate = Prog.VojSoft_ ? Prog.VojSoft_->VojFate.get() : nullptr;
    return PositionTest(
        Token, MiscBgGodHave, Value, [](const QString &Position) { return int(Term::ProgGod.indexOf(Position)); },
        [fate](int P, const QString &Item) {
            return fate && size_t(P) < fate->God.size() && GodPresent(*fate, P, int(Term::God.indexOf(Item)));
        });
}

bool TestCMDJLayoutHave(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    const TVojCMDJ *cmdj = Prog.VojSoft_ ? Prog.VojSoft_->VojCMDJ.get() : nullptr;
    return PositionTest(Token, MiscCMDJLayoutHave, Value, CMDJPosition, [cmdj](int P, const QString &Item) {
        const int e = int(Term::CMDJLayout.indexOf(Item));
        if (!cmdj || e < 0)
            return false;
        const std::string &text = cmdj->Layout[size_t(P / 9)][size_t(P % 9)];
        return text.find(char('0' + e)) != std::string::npos;
    });
}
