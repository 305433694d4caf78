#pragma once
// The script rows of an options class's option rows: each row with a script
// word becomes the word's row, its kind taken from the field's type and its
// indices from the field's shape. What a group does specially is a short
// list beside the group: kinds with an action of their own, second words
// for one field, and the hand-written rows of words that reach no field.
// Two rows of one word with different index forms are one word: the second
// is the first's other form ("容許度" with one index or three).
#include "foundation/options/VojOptionFields.h"
#include "script/bindings/VojProgOptionTables.h"

#include <initializer_list>
#include <vector>

class TDateOp;

// A kind other than the one the field's type gives, by file key.
struct TOptionKindOverride
{
    const char *Key;
    TOptionKind Kind;
};
// A further word for the field with file key Key.
struct TOptionAlias
{
    const char16_t *Word;
    const char *Key;
};

namespace OptionFieldRows {

TOptionKind KindOfType(TOptionType Type);

template <class C>
TOptionIndex IndexOf(const TOptionField<C> &F)
{
    if (F.Count == 0)
        return NoIndex;
    if (F.Cols == 0)
        return OneIndex(F.First, F.First + F.Count - 1);
    if (F.Depth == 0)
        return TwoIndices(0, F.Count - 1, 0, F.Cols - 1);
    return ThreeIndices(F.Count - 1, F.Cols - 1, F.Depth - 1);
}

template <class C>
TOptionSlot SlotOf(const TOptionField<C> &F, C *Op, const int *Idx)
{
    if (!Op)
        return std::monostate{};
    const int i = F.Count == 0   ? 0
                  : F.Cols == 0  ? Idx[0] - F.First
                  : F.Depth == 0 ? Idx[0] * F.Cols + Idx[1]
                                 : (Idx[0] * F.Cols + Idx[1]) * F.Depth + Idx[2];
    void *first = F.Ref(*Op);
    switch (F.Type) {
    case TOptionType::Byte: return static_cast<std::uint8_t *>(first) + i;
    case TOptionType::Word16: return static_cast<std::uint16_t *>(first) + i;
    case TOptionType::Int: return static_cast<int *>(first) + i;
    case TOptionType::Bool: return static_cast<bool *>(first) + i;
    case TOptionType::Real: return static_cast<double *>(first) + i;
    case TOptionType::Single: return static_cast<float *>(first) + i;
    case TOptionType::Text: return static_cast<QString *>(first) + i;
    case TOptionType::Color: break;
    }
    return std::monostate{};
}

// The options object a row reaches: one of the core object's, or the
// calendar options of the date the script chose.
template <class C>
C *ObjectOf(C &(*Get)(TVojSoft &), const TOptionTarget &T)
{
    return &Get(T.Soft);
}
inline TDateOp *ObjectOf(TDateOp *(*Get)(const TOptionTarget &), const TOptionTarget &T)
{
    return Get(T);
}

template <class C, class Get>
TOptionRow RowOf(const TOptionField<C> &F, const char16_t *Word, Get GetObj,
                 std::initializer_list<TOptionKindOverride> Kinds)
{
    TOptionKind kind = KindOfType(F.Type);
    for (const TOptionKindOverride &k : Kinds)
        if (QLatin1String(k.Key) == QLatin1String(F.Key))
            kind = k.Kind;
    TOptionRow row{Word, F.Key, kind, IndexOf(F)};
    row.Access = [F, GetObj](const TOptionTarget &T, const int *Idx) {
        return SlotOf(F, static_cast<C *>(ObjectOf(GetObj, T)), Idx);
    };
    return row;
}

// Adds Row to the candidates, or makes it the other index form of an
// earlier row of its word.
void AddCandidate(std::vector<TOptionRow> &Rows, const TOptionRow &Row);

} // namespace OptionFieldRows

// Appends the rows of every field with a script word (and of its aliases).
template <class C, class Get>
void AddFieldRows(std::vector<TOptionRow> &Rows, std::span<const TOptionField<C>> Fields, Get GetObj,
                  std::initializer_list<TOptionKindOverride> Kinds = {},
                  std::initializer_list<TOptionAlias> Aliases = {})
{
    for (const TOptionField<C> &f : Fields) {
        if (f.ScriptWord)
            OptionFieldRows::AddCandidate(Rows, OptionFieldRows::RowOf(f, f.ScriptWord, GetObj, Kinds));
        for (const TOptionAlias &a : Aliases)
            if (QLatin1String(a.Key) == QLatin1String(f.Key))
                Rows.push_back(OptionFieldRows::RowOf(f, a.Word, GetObj, Kinds));
    }
}

// The rows of a group in its list's order: for each word of the list the
// first of Candidates with that word, else a row that reaches nothing.
std::vector<TOptionRow> RowsInListOrder(const QStringList &Words, bool BracketWords,
                                        const std::vector<TOptionRow> &Candidates);
