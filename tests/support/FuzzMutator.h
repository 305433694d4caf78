#pragma once
// A small fixed-seed mutator for the fuzz tests of the file and text readers:
// each call makes a few random edits (flipped bits, inserted tokens and
// awkward characters, deleted and repeated stretches) to a seed text or to
// a file's bytes. The same seed gives the same sequence on every run, so a
// failure is reproducible from the test's own loop counter.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

namespace fuzz {

class TMutator
{
public:
    // Tokens: pieces of the format (tag names, attribute forms, markers)
    // that edits insert beside single characters.
    TMutator(std::uint32_t Seed, QStringList Tokens) : rng_(Seed), tokens_(std::move(Tokens)) {}

    // A number in 0 .. N-1 (0 for N <= 0).
    int Below(int N) { return N > 0 ? int(rng_() % std::uint32_t(N)) : 0; }

    QString Mutate(const QString &Text)
    {
        QString out = Text;
        for (int edits = 1 + Below(4); edits > 0; --edits)
            EditOnce(out);
        return out;
    }

    // Raw bytes: flipped bits, odd bytes added or dropped, repeated
    // stretches, tokens (in UTF-8) and characters of numbers put in.
    QByteArray Mutate(const QByteArray &Bytes)
    {
        QByteArray out = Bytes;
        for (int edits = 1 + Below(4); edits > 0; --edits) {
            const int at = Below(int(out.size()) + 1);
            switch (Below(6)) {
            case 0:
                if (!out.isEmpty())
                    out[at % out.size()] = char(out[at % out.size()] ^ (1 << Below(8)));
                break;
            case 1: out.insert(at, char(Below(256))); break;
            case 2: out.remove(at, 1 + Below(8)); break;
            case 3:
                if (!tokens_.isEmpty())
                    out.insert(at, tokens_.at(Below(int(tokens_.size()))).toUtf8());
                break;
            case 4:
                if (!out.isEmpty())
                    out[at % out.size()] = "0123456789-.e"[Below(13)];
                break;
            default: out.insert(at, out.mid(Below(int(out.size()) + 1), 1 + Below(16))); break;
            }
        }
        return out;
    }

private:
    void EditOnce(QString &Text)
    {
        static const char16_t awkward[] = {0x0000, 0x0001, 0x0009, 0x000A, 0x000C, 0x000D, 0x001F, 0x007F,
                                           0x0085, 0x00A0, u' ',   u'<',   u'>',   u'/',   u'"',   u'\'',
                                           u',',   u'=',   u'#',   u'&',   u';',   u'-',   u'!',   u'?',
                                           0xD800, 0xDFFF, 0xFFFF, 0x3000, 0x7532, 0x2028};
        const int at = Below(int(Text.size()) + 1);
        switch (Below(6)) {
        case 0:
            if (!Text.isEmpty()) {
                QChar &c = Text[at % Text.size()];
                c = QChar(char16_t(c.unicode() ^ (1u << Below(16))));
            }
            break;
        case 1: Text.insert(at, QChar(awkward[Below(int(std::size(awkward)))])); break;
        case 2:
            if (!tokens_.isEmpty())
                Text.insert(at, tokens_.at(Below(int(tokens_.size()))));
            break;
        case 3: Text.remove(at, 1 + Below(12)); break;
        case 4: Text.insert(at, Text.mid(Below(int(Text.size()) + 1), 1 + Below(24))); break;
        default:
            if (!Text.isEmpty())
                Text[at % Text.size()] = QChar(awkward[Below(int(std::size(awkward)))]);
            break;
        }
    }

    std::mt19937 rng_;
    QStringList tokens_;
};

// Tokens of the text files whose fields are numbers and quoted lists: line
// ends, separators, quotes, a byte-order mark, a NUL, and numbers at and
// beyond the limits of their fields.
inline QStringList NumberFieldTokens()
{
    return {QStringLiteral("\r"),    QStringLiteral("\n"),  QStringLiteral("\r\n"),        QStringLiteral("\""),
            QStringLiteral("'"),     QStringLiteral(","),   QStringLiteral("<"),           QStringLiteral(">"),
            QStringLiteral("/"),     QStringLiteral("="),   QStringLiteral("-2147483648"), QStringLiteral("2147483647"),
            QStringLiteral("70000"), QStringLiteral("nan"), QStringLiteral("inf"),         QStringLiteral("-inf"),
            QStringLiteral("1e308"), QStringLiteral("-0"),  QString(QChar(0xFEFF)),        QString(QChar(0))};
}

// Runs Body(i) for i = 0 .. Count - 1: the same rounds on every machine and
// in every build, however fast or loaded, so a round that fails somewhere
// fails everywhere. A body's ASSERT ends only its own round.
template <typename Body>
void FuzzFor(int Count, Body &&body)
{
    for (int i = 0; i < Count; ++i)
        body(i);
}

} // namespace fuzz
