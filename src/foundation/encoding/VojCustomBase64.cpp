#include "foundation/encoding/VojCustomBase64.h"

#include <array>

namespace {

// The system's own base64 order: a file-format constant of scrambled documents.
constexpr char kBase64Alphabet[] = "QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm0123456789+/";
static_assert(sizeof(kBase64Alphabet) == 65);

constexpr std::array<qint8, 128> MakeBase64Index()
{
    std::array<qint8, 128> index{};
    for (auto &v : index)
        v = -1;
    for (int i = 0; i < 64; ++i)
        index[size_t(kBase64Alphabet[i])] = qint8(i);
    return index;
}
constexpr std::array<qint8, 128> kBase64Index = MakeBase64Index();

} // namespace

QString EncodeCustomBase64(const QByteArray &Bytes)
{
    QString out;
    out.reserve((Bytes.size() * 8 + 5) / 6);
    quint32 a = 0;
    int m = 0;
    for (char byte : Bytes) {
        a = (a << 8) | quint8(byte);
        m += 8;
        while (m >= 6) {
            m -= 6;
            out += QLatin1Char(kBase64Alphabet[a >> m]);
            a &= (1u << m) - 1;
        }
    }
    if (m > 0)
        out += QLatin1Char(kBase64Alphabet[a << (6 - m)]);
    return out;
}

QByteArray DecodeCustomBase64(QStringView S)
{
    QByteArray out;
    out.reserve(S.size());
    quint32 b = 0;
    int m = 0;
    for (QChar c : S) {
        const char16_t u = c.unicode();
        const int index = u < 128 ? kBase64Index[u] : -1;
        if (index < 0)
            break;
        b = (b << 6) | quint32(index);
        m += 6;
        if (m >= 8) {
            m -= 8;
            out += char(b >> m);
            b &= (1u << m) - 1;
        }
    }
    return out;
}
