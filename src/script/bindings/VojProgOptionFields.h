#pragma once
// The script rows of an options class's option rows: each row with a script
// word becomes the word's row, its kind taken from the field's type and its
// indices from the field's shape. What a group does specially is a short
// list beside the group: kinds with an action of their own, second words
// for one field, and the hand-written rows of words that reach no field.
#include "engines/base/VojOptionFields.h"
#include "script/bindings/VojProgOptionTables.h"

#include <initializer_list>
#include <vector>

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
    return TwoIndices(0, F.Count - 1, 0, F.Cols - 1);
}

template <class C>
TOptionSlot SlotOf(const TOptionField<C> &F, C &Op, const int *Idx)
{
    const int i = F.Count == 0 ? 0 : F.Cols == 0 ? Idx[0] - F.First : Idx[0] * F.Cols + Idx[1];
    void *first = F.Ref(Op);
    switch (F.Type) {
    case TOptionType::Byte: return static_cast<std::uint8_t *>(first) + i;
    case TOptionType::Int: return static_cast<int *>(first) + i;
    case TOptionType::Bool: return static_cast<bool *>(first) + i;
    case TOptionType::Real: return static_cast<double *>(first) + i;
    case TOptionType::Text: return static_cast<QString *>(first) + i;
    case TOptionType::Single:
    case TOptionType::Color: break;
    }
    return std::monostate{};
}

template <class C>
TOptionRow RowOf(const TOptionField<C> &F, const char16_t *Word, C &(*Get)(TVojSoft &),
                 std::initializer_list<TOptionKindOverride> Kinds)
{
    TOptionKind kind = KindOfType(F.Type);
    for (const TOptionKindOverride &k : Kinds)
        if (QLatin1String(k.Key) == QLatin1String(F.Key))
            kind = k.Kind;
    TOptionRow row{Word, F.Key, kind, IndexOf(F)};
    row.Access = [F, Get](const TOptionTarget &T, const int *Idx) { return SlotOf(F, Get(T.Soft), Idx); };
    return row;
}

} // namespace OptionFieldRows

// Appends the rows of every field with a script word (and of its aliases).
template <class C>
void AddFieldRows(std::vector<TOptionRow> &Rows, std::span<const TOptionField<C>> Fields, C &(*Get)(TVojSoft &),
                  std::initializer_list<TOptionKindOverride> Kinds = {},
                  std::initializer_list<TOptionAlias> Aliases = {})
{
    for (const TOptionField<C> &f : Fields) {
        if (f.ScriptWord)
            Rows.push_back(OptionFieldRows::RowOf(f, f.ScriptWord, Get, Kinds));
        for (const TOptionAlias &a : Aliases)
            if (QLatin1String(a.Key) == QLatin1String(f.Key))
                Rows.push_back(OptionFieldRows::RowOf(f, a.Word, Get, Kinds));
    }
}

// The rows of a group in its list's order: for each word of the list the
// first of Candidates with that word, else a row that reaches nothing.
std::vector<TOptionRow> RowsInListOrder(const QStringList &Words, bool BracketWords,
                                        const std::vector<TOptionRow> &Candidates);
