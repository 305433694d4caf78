/*
 * Reads or replaces one string of the chart's text arrays through a single routine, Access. Each
 * public resolver describes its words in a TTextList and supplies a callback that returns a span
 * over the wanted row. MatchRow finds the row from the token's head, EvalIndex computes the index,
 * and the span refers to the chart's own strings, so a write changes the chart directly. A false
 * result covers a foreign token, a missing chart and an index that does not evaluate.
 */
#include "script/bindings/VojProgNatalLists.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"

#include <span>

namespace {

// Positions of the list words in `ProgMisc`.
constexpr int MiscAliasGon = 22; // 變局
constexpr int MiscKinGon = 23;   // 六親
// The first of four consecutive words, 24 to 27, which is why the next position in use is 28.
constexpr int MiscGvLayout = 24; // 格局, 格局1, 格局2, 格局3
constexpr int MiscBgGod = 28;    // 神煞
constexpr int MiscTaisa = 29;    // 太歲1, 太歲2

// One list family: the object, the words of its rows (consecutive in
// `ProgMisc`) and whether the index is taken modulo 12.
struct TTextList
{
    int Object;
    int FirstWord;
    // Also bounds the row number handed to the callback, so it must not exceed the rows of the
    // array behind it.
    int Rows;
    // When off, the index is used as it stands and may go up to the size of the list.
    bool Mod12;
};

// The row of Token's head among the family's words, and the index text;
// -1 when the token is not of the family.
int MatchRow(const QString &Token, const TTextList &List, QString &IndexText)
{
    const qsizetype open = Token.indexOf(u'[');
    if (open < 0)
        return -1;
    const QString head = Token.left(open);
    const QString prefix = ObjectWord(List.Object) + u'.';
    for (int row = 0; row < List.Rows; ++row) {
        const QString word = Term::ProgMisc.value(List.FirstWord + row);
        // A list position without a word gives empty text; without the first test, a head of just
        // the object and a dot would match it.
        if (!word.isEmpty() && head == prefix + word) {
            const qsizetype close = Token.indexOf(u']', open);
            // Without a closing bracket the length is -1, which takes all the remaining text: "[3"
            // still gives "3".
            IndexText = Token.mid(open + 1, close < 0 ? -1 : close - open - 1);
            return row;
        }
    }
    return -1;
}

bool Access(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write, const TTextList &List,
            const std::function<std::span<QString>(TVojFate &, int Row)> &RowOf)
{
    QString indexText;
    const int row = MatchRow(Token, List, indexText);
    // Tested before the index is evaluated, so the expression of a foreign token is not run here.
    if (row < 0 || !Prog.VojSoft_ || !Prog.VojSoft_->VojFate)
        return false;
    int index = 0;
    if (!EvalIndex(Prog, indexText, index))
        return false;
    // The C++ remainder keeps the sign: 14 becomes 2, but -1 stays -1 and is then treated as
    // outside.
    if (List.Mod12)
        index %= 12;
    const std::span<QString> items = RowOf(*Prog.VojSoft_->VojFate, row);
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    const bool inside = index >= 0 && size_t(index) < items.size();
    // An index outside the row still counts as handled: the write is dropped, the read gives empty
    // text.
    if (Write) {
        if (inside)
            items[size_t(index)] = Value.toString();
    } else {
        Value = inside ? items[size_t(index)] : QString();
    }
    return true;
}

} // namespace

bool ResolveAliasGonStr(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write)
{
    return Access(Prog, Token, Value, Write, {ProgObjectCode::Gv, MiscAliasGon, 1, true},
                  [](TVojFate &F, int) { return std::span<QString>(F.AliasGonStr); });
}

bool ResolveGvLayoutStr(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write)
{
    // Row runs from 0 to 3, one for each of the four layout words, and picks the array of the same
    // number.
    return Access(Prog, Token, Value, Write, {ProgObjectCode::Gv, MiscGvLayout, 4, true},
                  [](TVojFate &F, int Row) { return std::span<QString>(F.GvLayoutStr[size_t(Row)]); });
}

bool ResolveKinGonStr(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write)
{
    return Access(Prog, Token, Value, Write, {ProgObjectCode::Gv, MiscKinGon, 1, true},
                  [](TVojFate &F, int) { return std::span<QString>(F.KinGonStr); });
}

bool ResolveBgGodStr(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write)
{
    // This list has no modulo, so index 12 means the thirteenth element, if there is one, and not
    // the first.
    return Access(Prog, Token, Value, Write, {ProgObjectCode::Bg, MiscBgGod, 1, false},
                  [](TVojFate &F, int) { return std::span<QString>(F.BgGodStr); });
}

bool ResolveShowTaisaDoc(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write)
{
    return Access(Prog, Token, Value, Write, {ProgObjectCode::Bg, MiscTaisa, 2, true},
                  [](TVojFate &F, int Row) { return std::span<QString>(F.ShowTaisaDoc[size_t(Row)]); });
}
