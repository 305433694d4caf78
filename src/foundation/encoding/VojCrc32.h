#pragma once
// The CRC-32 register over bytes, as the program's checksums keep it.
#include <QByteArray>
#include <QtGlobal>

// Reflected CRC-32 register step (polynomial 0xEDB88320).
quint32 Crc32Update(quint8 B, quint32 C);
// Register after all bytes, started at 0xFFFFFFFF, without the final
// inversion (the usual CRC-32 is its complement).
quint32 Crc32OfBytes(const QByteArray &Bytes);
