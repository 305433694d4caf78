#include "foundation/lang/VojFuncC2C.h"

#include <array>
#include <cstdint>

namespace {

constexpr char16_t First = 0x4E00;
constexpr char16_t Last = 0x9FA5;
constexpr int Size = Last - First + 1;

struct Row
{
    char16_t code, traditional, simplified;
};

constexpr Row Rows[] = {
#include "foundation/lang/ChineseVariantsData.inc"
};

struct Pair
{
    char16_t traditional = 0, simplified = 0;
};

// The dense table, indexed by code point - First, built at compile time from
// the generated rows.
constexpr std::array<Pair, Size> BuildTable()
{
    std::array<Pair, Size> table{};
    for (const Row &row : Rows)
        table[row.code - First] = Pair{row.traditional, row.simplified};
    return table;
}

constexpr std::array<Pair, Size> Table = BuildTable();

inline const Pair *Entry(char16_t c)
{
    return c >= First && c <= Last ? &Table[c - First] : nullptr;
}

template <char16_t Pair::*Column>
QString Convert(const QString &text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (QChar c : text) {
        const Pair *entry = Entry(c.unicode());
        *out++ = entry && entry->*Column ? QChar(entry->*Column) : c;
    }
    return result;
}

} // namespace

QChar SimplifiedChar(QChar C)
{
    const Pair *entry = Entry(C.unicode());
    return entry && entry->simplified ? QChar(entry->simplified) : C;
}

QChar TraditionalChar(QChar C)
{
    const Pair *entry = Entry(C.unicode());
    return entry && entry->traditional ? QChar(entry->traditional) : C;
}

QString ConvertToSimplified(const QString &Text)
{
    return Convert<&Pair::simplified>(Text);
}

QString ConvertToTraditional(const QString &Text)
{
    return Convert<&Pair::traditional>(Text);
}

QString SwapC2C(const QString &Text)
{
    int traditional = 0, simplified = 0;
    for (QChar c : Text) {
        if (const Pair *entry = Entry(c.unicode())) {
            traditional += entry->simplified != 0;
            simplified += entry->traditional != 0;
        }
    }
    return simplified < traditional ? ConvertToSimplified(Text) : ConvertToTraditional(Text);
}
