#pragma once
// A scrambled XML item document of many empty elements, as a damaged or
// crafted file can be: a few hundred kilobytes that inflate to tens of
// megabytes. For the reader's limit tests and benchmarks.
#include "foundation/encoding/VojCustomBase64.h"
#include "foundation/xml/VojXMLScrambled.h"

#include <QByteArray>
#include <QString>

#include <zlib.h>

namespace xmltest {

// The zlib stream of the UTF-16LE text of a document of Count empty
// elements, compressed piece by piece (the text itself is never held whole).
inline QByteArray DeflatedItems(int Count)
{
    const QString head = QStringLiteral("<?xml version=\"1.0\"?>\n<R>");
    auto utf16 = [](const QString &Text) {
        return QByteArray(reinterpret_cast<const char *>(Text.utf16()), Text.size() * 2);
    };
    z_stream zs{};
    deflateInit(&zs, 1);
    QByteArray out;
    auto feed = [&](const QByteArray &In, int Flush) {
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(In.constData()));
        zs.avail_in = uInt(In.size());
        do {
            char buffer[1 << 16];
            zs.next_out = reinterpret_cast<Bytef *>(buffer);
            zs.avail_out = sizeof buffer;
            deflate(&zs, Flush);
            out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
        } while (zs.avail_out == 0);
    };
    feed(utf16(head), Z_NO_FLUSH);
    constexpr int PerBlock = 10000;
    const QByteArray block = utf16(QStringLiteral("<a/>").repeated(PerBlock));
    for (int i = 0; i < Count / PerBlock; ++i)
        feed(block, Z_NO_FLUSH);
    feed(utf16(QStringLiteral("<a/>").repeated(Count % PerBlock) + "</R>"), Z_FINISH);
    deflateEnd(&zs);
    return out;
}

// The scrambled form of that document.
inline QString ScrambledItems(int Count)
{
    const QString empty = ScrambleXMLText(QString(), "n", 1);
    return empty.left(empty.indexOf(QLatin1String("PK"), 2) + 2) + EncodeCustomBase64(DeflatedItems(Count));
}

} // namespace xmltest
