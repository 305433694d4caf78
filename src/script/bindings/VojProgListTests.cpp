/*
 * Answers script atoms that ask about lists by cutting the token at a keyword from the term tables
 * and working on what stands left and right of it. The "有:" tests share one path: HaveTest cuts
 * the token, TestItems splits the right side and picks the any or all mode, and ModeHolds counts
 * the items that are present. PositionTest adds a loop over the positions on the left. A false
 * return means that the atom is not of this kind and Value is untouched, while true means that
 * Value holds the answer, which is 0 when the data has not been computed.
 */
#include "script/bindings/VojProgListTests.h"

#include "script/bindings/VojProgCMDJBoard.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

#include <algorithm>

namespace {

constexpr int MiscBgGodHave = 14;      // 八字神煞有:
constexpr int MiscCMDJLayoutHave = 31; // 奇門格局有:
constexpr int MiscSeldayGodHave = 47;  // 擇日神煞有:
constexpr int MiscSeldayUseHave = 48;  // 擇日用事有:
constexpr int CMDJBoards = 4;          // the year, month, day and hour boards keep patterns
constexpr int MiscAnd = 10;            // 及

// Numbers by value, texts as texts.
bool SameValue(const QVariant &A, const QVariant &B)
{
    // One text is enough to make both sides compare as texts; numbers are compared only when
    // neither side is a text.
    if (ProgValue::IsText(A) || ProgValue::IsText(B))
        return ProgValue::ToText(A) == ProgValue::ToText(B);
    return ProgValue::ToDouble(A) == ProgValue::ToDouble(B);
}

// One value on the left gives the 1-based place of its first match, so "3是:1,3,5" answers 2, and 0
// stands for no match. Several values give a count instead, so "1,3,5是:3,5" also answers 2, but
// there it means two shared items.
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
    // With several values the left side must be at least as long as the list: "1,3是:1,3,5" answers
    // 0 although two values are shared.
    if (lefts.size() < Items.size())
        return 0;
    std::vector<QVariant> values;
    for (const QString &l : lefts)
        values.push_back(Prog.ProgParse(l));
    // The count runs over the right side, so a value repeated there counts each time, while a
    // repeat on the left adds nothing: "3,3,4是:3,5" answers 1.
    return int(std::count_if(items.begin(), items.end(), [&](const QVariant &item) {
        return std::any_of(values.begin(), values.end(), [&](const QVariant &v) { return SameValue(v, item); });
    }));
}

// The items of a test's right side and whether all of them must be present.
QStringList TestItems(QString Right, bool &All)
{
    // One "&" or 及 anywhere puts the whole list in the all mode, so "A&B,C" asks for all three.
    // When "&" occurs, 及 is not a separator and stays part of its item.
    const QString andWord = Term::ProgMisc.value(MiscAnd);
    All = Right.contains(u'&') || (!andWord.isEmpty() && Right.contains(andWord));
    if (Right.contains(u'&'))
        Right.replace(u'&', u',');
    else if (All)
        Right.replace(andWord, QStringLiteral(","));
    return Right.split(u',');
}

// A spirit counts only if the options show it, so a hidden one is absent even when the chart has
// it. An unknown word arrives as God -1 and gives false. Position is not checked here; the caller
// must keep it within F.God.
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
        // Board 2 with palace 4 becomes 2 * 9 + 4 = 22, which TestCMDJLayoutHave takes apart again
        // as 22 / 9 = 2 and 22 % 9 = 4. This works only while palaces stay within 0..8.
        if (t >= 0 && t < int(CMDJTrigramPalace.size()))
            return b * 9 + CMDJTrigramPalace[size_t(t)];
    }
    return -1;
}

// The frame of the "有:" tests: the keyword (code Keyword of `ProgMisc`)
// answers the atom, whatever follows. Satisfied(left side, items, all)
// gives the answer.
template <typename TSatisfied>
bool HaveTest(const QString &Token, int Keyword, QVariant &Value, TSatisfied Satisfied)
{
    const QString keyword = Term::ProgMisc.value(Keyword);
    // Searching for an empty text succeeds at 0, so a missing keyword must count as not found or
    // it would claim every atom.
    const qsizetype at = keyword.isEmpty() ? -1 : Token.indexOf(keyword);
    if (at < 0)
        return false;
    bool all = false;
    const QStringList items = TestItems(Token.mid(at + keyword.size()), all);
    Value = Satisfied(Token.left(at), items, all) ? 1 : 0;
    return true;
}

// In the all mode a single unknown word makes the test fail, since Present is false for it; in the
// any mode it is merely passed over. Items has at least one entry, because splitting an empty text
// still yields one empty item, so the all mode cannot hold for want of items.
template <typename TPresent>
bool ModeHolds(const QStringList &Items, bool All, TPresent Present)
{
    const auto present = std::count_if(Items.begin(), Items.end(), Present);
    return All ? present == Items.size() : present > 0;
}

// The tests with positions: the first position (Parse gives -1 for a
// foreign one) at which the items are present as the mode asks gives 1.
template <typename TParse, typename TPresent>
bool PositionTest(const QString &Token, int Keyword, QVariant &Value, TParse Parse, TPresent Present)
{
    return HaveTest(Token, Keyword, Value, [&](const QString &Left, const QStringList &Items, bool All) {
        // Each position is judged alone: in the all mode the items must meet at one position and
        // may not be spread over several.
        for (const QString &position : Left.split(u',')) {
            const int p = Parse(position);
            if (p >= 0 && ModeHolds(Items, All, [&](const QString &item) { return Present(p, item); }))
                return true;
        }
        return false;
    });
}

// A flag of List at the position of Item's word in Words.
template <size_t N>
bool FlagOf(const std::array<bool, N> &List, const QStringList &Words, const QString &Item)
{
    // A word missing from Words, or one listed beyond the N flags, reads as not set.
    const qsizetype i = Words.indexOf(Item);
    return i >= 0 && size_t(i) < N && List[size_t(i)];
}

// A day spirit is looked up among the good, then the bad, then the other
// spirits; the first list that holds the word decides.
bool DaySpirit(const TVojSelday &S, const QString &Item)
{
    if (Term::SelGodGood.contains(Item))
        return FlagOf(S.SelGodGood, Term::SelGodGood, Item);
    if (Term::SelGodBad.contains(Item))
        return FlagOf(S.SelGodBad, Term::SelGodBad, Item);
    return FlagOf(S.SelGodMisc, Term::SelGodMisc, Item);
}

} // namespace

bool EvalProgIs(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    // The operators are tried in the order of the list, so the earlier entry wins when a token
    // contains two, wherever they stand.
    for (int code = 0; code < Term::ProgIs.size(); ++code) {
        const QString word = Term::ProgIs[code];
        const qsizetype at = word.isEmpty() ? -1 : Token.indexOf(word);
        if (at < 0)
            continue;
        // An operator with nothing before it has no left side to evaluate, so the atom is refused
        // without trying the remaining operators.
        if (at == 0)
            return false;
        const QString left = Token.left(at);
        const QStringList items = Token.mid(at + word.size()).split(u',');
        if (code == 0) {
            Value = IsPosition(Prog, left, items);
        } else {
            // The index counts from 0, unlike the position that the first operator answers:
            // "1取:a,b,c" gives b. Only the chosen item is evaluated, and an index outside the list
            // gives -1.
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
            // The bound on P is tested first because GodPresent indexes F.God with it unchecked.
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
        // A cell keeps its patterns as one character each, counted up from '0': pattern 3 is '3'
        // and pattern 10 is ':', the character after '9'.
        return text.find(char('0' + e)) != std::string::npos;
    });
}

bool TestSeldayGodHave(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    const TVojSelday *sel = Prog.VojSoft_ ? Prog.VojSoft_->VojSelday.get() : nullptr;
    return HaveTest(Token, MiscSeldayGodHave, Value, [sel](const QString &Left, const QStringList &Items, bool All) {
        if (!sel)
            return false;
        if (Left.isEmpty())
            return ModeHolds(Items, All, [sel](const QString &item) { return DaySpirit(*sel, item); });
        // Only the first character on the left names the hour; a character that is no branch
        // answers 0 instead of falling back to the day's spirits.
        const qsizetype hour = Term::Bran.indexOf(Left.left(1));
        if (hour < 0 || size_t(hour) >= sel->SelGodHour.size())
            return false;
        return ModeHolds(Items, All, [&](const QString &item) {
            return FlagOf(sel->SelGodHour[size_t(hour)], Term::SelGodHour, item);
        });
    });
}

bool TestSeldayUseHave(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    const TVojSelday *sel = Prog.VojSoft_ ? Prog.VojSoft_->VojSelday.get() : nullptr;
    return HaveTest(Token, MiscSeldayUseHave, Value, [sel](const QString &, const QStringList &Items, bool All) {
        return sel && ModeHolds(Items, All, [sel](const QString &item) {
                   // Each activity may be found in a different row, so in the all mode one book
                   // can supply the first and another the second.
                   return std::any_of(sel->SelUse.begin(), sel->SelUse.end(),
                                      [&](const auto &row) { return FlagOf(row, Term::SelUse, item); });
               });
    });
}
