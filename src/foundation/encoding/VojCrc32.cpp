#include "foundation/encoding/VojCrc32.h"

#include <array>

namespace {

constexpr std::array<quint32, 256> MakeCrcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<quint32, 256> kCrcTable = MakeCrcTable();

} // namespace

quint32 Crc32Update(quint8 B, quint32 C)
{
    return (C >> 8) ^ kCrcTable[(B ^ C) & 0xFF];
}

quint32 Crc32OfBytes(const QByteArray &Bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (char b : Bytes)
        c = Crc32Update(quint8(b), c);
    return c;
}
