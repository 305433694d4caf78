/*
 * Turns an options class's field table into the script rows of a group. The field's type fixes how
 * a value converts, two index forms of one word are linked through Alt, and the gathered
 * candidates are then laid out along the term list, one row per word.
 */
#include "script/bindings/VojProgOptionFields.h"

#include <QStringView>

#include <algorithm>
#include <deque>
#include <string>

TOptionKind OptionFieldRows::KindOfType(TOptionType Type)
{
    switch (Type) {
    case TOptionType::Byte: return TOptionKind::B8;
    case TOptionType::Word16: return TOptionKind::W16;
    case TOptionType::Bool: return TOptionKind::Truth;
    case TOptionType::Real: return TOptionKind::Real;
    case TOptionType::Single: return TOptionKind::Single;
    case TOptionType::Text: return TOptionKind::Text;
    case TOptionType::Int:
    // Color takes the whole-number kind, although SlotOf gives such a field no slot.
    case TOptionType::Color: break;
    }
    return TOptionKind::W32;
}

void OptionFieldRows::AddCandidate(std::vector<TOptionRow> &Rows, const TOptionRow &Row)
{
    // The other forms stay where the rows' pointers find them.
    static std::deque<TOptionRow> otherForms;
    // A word holds two forms at most. With equal index counts, or Alt already taken, the row is
    // appended and the earlier one wins in RowsInListOrder.
    for (TOptionRow &earlier : Rows) {
        if (QStringView(earlier.Word) != QStringView(Row.Word) || earlier.Alt || earlier.Index.Count == Row.Index.Count)
            continue;
        earlier.Alt = &otherForms.emplace_back(Row);
        return;
    }
    Rows.push_back(Row);
}

std::vector<TOptionRow> RowsInListOrder(const QStringList &Words, bool BracketWords,
                                        const std::vector<TOptionRow> &Candidates)
{
    // Words of the list that no row names keep their text here.
    static std::deque<std::u16string> unreached;
    std::vector<TOptionRow> rows;
    rows.reserve(std::size_t(Words.size()));
    for (QString word : Words) {
        if (BracketWords && word.endsWith(QLatin1String("[]")))
            word.chop(2);
        const auto found = std::find_if(Candidates.begin(), Candidates.end(),
                                        [&](const TOptionRow &R) { return QStringView(R.Word) == word; });
        if (found != Candidates.end()) {
            rows.push_back(*found);
            continue;
        }
        // A deque does not move its elements when it grows at the end, so c_str() stays valid.
        const std::u16string &kept = unreached.emplace_back(word.toStdU16String());
        // The empty row keeps later words at their list positions.
        rows.push_back({kept.c_str(), "", TOptionKind::None, NoIndex});
    }
    return rows;
}
