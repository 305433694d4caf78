#include "foundation/encoding/VojHexScramble.h"

#include "foundation/encoding/VojNumberText.h"

namespace {

QString HexGroup(quint32 Value, int Width)
{
    return QString::number(Value, 16).toUpper().rightJustified(Width, u'0');
}

} // namespace

QString ScrambleHexStr(const QString &S, const QString &Key, int Width)
{
    if (S.isEmpty() || Key.isEmpty())
        return {};
    QString out;
    out.reserve(S.size() * Width);
    qsizetype k = 0;
    for (QChar c : S) {
        const quint32 key = Key.at(k).unicode();
        quint32 v = ((quint32(c.unicode()) - 1) ^ key) & 0xFFFF;
        if (v == 0)
            v = ~key & 0xFFFF;
        out += HexGroup(v, Width);
        k = (k + 1) % Key.size();
    }
    return out;
}

QString UnscrambleHexStr(const QString &H, const QString &Key, int Width)
{
    if (H.isEmpty() || Key.isEmpty() || Width <= 0)
        return {};
    QString out;
    out.reserve(H.size() / Width + 1);
    qsizetype k = 0;
    for (qsizetype i = 0; i < H.size(); i += Width) {
        const quint32 key = Key.at(k).unicode();
        const quint32 c = quint32(HexToInt(H.mid(i, Width))) & 0xFFFF;
        const quint32 v = c == (~key & 0xFFFF) ? key : c ^ key;
        out += QChar(char16_t(v + 1));
        k = (k + 1) % Key.size();
    }
    return out;
}
