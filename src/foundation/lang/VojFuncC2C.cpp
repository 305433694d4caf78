#include "foundation/lang/VojFuncC2C.h"

#include <QHash>

#include <algorithm>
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

// 后 is 後 by itself but stays 后 in the phrases of the empress (皇后, 太后
// ...). The phrases that hold it decide it, longest match first as in
// OpenCC's conversion; every other character still converts on its own.
constexpr char16_t PhraseChar = u'后';

struct Phrase
{
    const char16_t *simplified, *traditional;
};

constexpr Phrase Phrases[] = {
#include "foundation/lang/ChinesePhrasesData.inc"
};

struct PhraseTable
{
    QHash<QString, QString> Forms;
    qsizetype Longest = 0;

    PhraseTable()
    {
        for (const Phrase &p : Phrases) {
            const QString key = QString::fromUtf16(p.simplified);
            Longest = std::max(Longest, key.size());
            Forms.insert(key, QString::fromUtf16(p.traditional));
        }
    }
    static const PhraseTable &Instance()
    {
        static const PhraseTable table;
        return table;
    }
    // The traditional form of the longest phrase at Text[At], or an empty text.
    QString Match(const QString &Text, qsizetype At) const
    {
        for (qsizetype n = std::min(Longest, Text.size() - At); n >= 2; --n) {
            const auto found = Forms.constFind(Text.mid(At, n));
            if (found != Forms.constEnd())
                return *found;
        }
        return {};
    }
};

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
    QString result = Convert<&Pair::traditional>(Text);
    const PhraseTable &phrases = PhraseTable::Instance();
    const QChar mark(PhraseChar);
    qsizetype i = 0;
    for (qsizetype next = Text.indexOf(mark); next >= 0; next = Text.indexOf(mark, i)) {
        // Only a phrase that reaches the character can decide it.
        i = std::max(i, next - phrases.Longest + 1);
        const QString form = phrases.Match(Text, i);
        if (form.isEmpty()) {
            ++i;
            continue;
        }
        for (qsizetype k = 0; k < form.size(); ++k)
            if (Text.at(i + k) == mark)
                result[i + k] = form.at(k);
        i += form.size();
    }
    return result;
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
