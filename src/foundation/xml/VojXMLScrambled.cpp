/*
 * Turns document text into its scrambled form and back, and reads just the name of a stored file.
 * Writing goes from UTF-16LE bytes through zlib to base64 text, set behind a name enclosed by two
 * markers; reading undoes these steps in reverse. Inflating is bounded by size and by tag count,
 * since a short stream can expand enormously. The name can be read from a file without decoding
 * the body after it.
 */
#include "foundation/xml/VojXMLScrambled.h"

#include "foundation/encoding/VojCustomBase64.h"
#include "foundation/encoding/VojHexScramble.h"
#include "foundation/xml/VojXMLError.h"
#include "foundation/xml/VojXMLReader.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

namespace {

// Both readers count on this being two characters long: they skip it with fixed offsets of 2.
const QString kMarker = QStringLiteral("PK");

int ZlibLevel(int Level)
{
    switch (Level) {
    case 0: return 0;
    case 1: return 1;
    case 2: return Z_DEFAULT_COMPRESSION;
    default: return 9;
    }
}

QByteArray Deflate(const QByteArray &Bytes, int Level)
{
    // compressBound gives the worst-case length, so compress2 has room even for bytes that do not
    // shrink. size goes in as the capacity and comes back as the length written, which truncate
    // then applies.
    uLongf size = compressBound(uLong(Bytes.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(Bytes.constData()),
                  uLong(Bytes.size()), ZlibLevel(Level)) != Z_OK)
        throw EVojXMLError(QStringLiteral("Cannot compress the document"));
    out.truncate(qsizetype(size));
    return out;
}

// Tags a document of MaxXMLItems elements can hold (each element opened and
// closed, the root and the declaration besides).
constexpr qsizetype MaxDocumentTags = 2 * (qsizetype(MaxXMLItems) + 1) + 1;

// The '<' code units of UTF-16LE Bytes from From (even) to the last whole unit.
qsizetype CountTagOpenings(const QByteArray &Bytes, qsizetype From)
{
    qsizetype n = 0;
    // Stepping by whole units keeps half of another character from counting: U+013C is stored as
    // 3C 01 and fails the test for a zero second byte.
    for (qsizetype i = From; i + 1 < Bytes.size(); i += 2)
        n += Bytes[i] == '<' && Bytes[i + 1] == 0;
    return n;
}

} // namespace

// The tags are counted while inflating, so that a small file of millions of
// elements is refused after its first megabytes rather than expanded whole.
QByteArray InflateDocumentText(const QByteArray &Bytes, qsizetype &Inflated)
{
    Inflated = 0;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw EVojXMLError(InvalidFileFormatText());
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(Bytes.constData()));
    zs.avail_in = uInt(Bytes.size());
    QByteArray out;
    constexpr qsizetype kChunk = 1 << 20;
    qsizetype tags = 0, counted = 0;
    int rc = Z_OK;
    while (rc == Z_OK) {
        const qsizetype used = out.size();
        // Tested before the buffer grows, so at most 64 chunks of 1 MiB are ever filled.
        if (used >= MaxInflatedBytes || tags > MaxDocumentTags) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.resize(used + kChunk);
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + used);
        zs.avail_out = uInt(kChunk);
        // A truncated stream ends the loop too: once the input is used up, the next call makes no
        // progress and returns Z_BUF_ERROR.
        rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(used + kChunk - qsizetype(zs.avail_out));
        tags += CountTagOpenings(out, counted);
        // Rounded down to a whole unit: after 1001 bytes the next count starts at byte 1000, so a
        // "<" split between two passes is still found, and none is counted twice.
        counted = out.size() & ~qsizetype(1);
    }
    inflateEnd(&zs);
    Inflated = out.size();
    // The limits are tested again because the last pass can end the stream and exceed the tag
    // limit at once, which the loop's own test does not see.
    if (rc != Z_STREAM_END || out.size() > MaxInflatedBytes || tags > MaxDocumentTags)
        throw EVojXMLError(InvalidFileFormatText());
    return out;
}

namespace {

QByteArray ToUtf16LE(const QString &Text)
{
    QByteArray bytes(Text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(Text.utf16(), Text.size(), bytes.data());
    return bytes;
}

QString FromUtf16LE(const QByteArray &Bytes)
{
    // An odd last byte is dropped: 5 bytes give 2 characters.
    QString text(Bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(Bytes.constData(), text.size(), text.data());
    return text;
}

} // namespace

QString FileFormKey()
{
    return QStringLiteral("Qiankun");
}

QString ScrambleXMLText(const QString &Text, const QString &Header, int Level)
{
    const QString body = EncodeCustomBase64(Deflate(ToUtf16LE(Text), Level));
    return kMarker + ScrambleHexStr(Header, FileFormKey(), 4) + kMarker + body;
}

QString UnscrambleXMLText(const QString &S, QString &Header)
{
    Header.clear();
    if (!S.startsWith(kMarker))
        return {};
    // The search starts behind the first marker, so "PKPK" is a form with an empty name.
    const qsizetype q = S.indexOf(kMarker, 2);
    if (q < 0)
        return {};
    // The header is set before the body is inflated, so it is already filled when a damaged body
    // throws.
    Header = UnscrambleHexStr(S.mid(2, q - 2), FileFormKey(), 4);
    qsizetype inflated = 0;
    return FromUtf16LE(InflateDocumentText(DecodeCustomBase64(QStringView(S).sliced(q + 2)), inflated));
}

bool ReadScrambledHeader(const QString &FileName, QString &Header)
{
    Header.clear();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EVojXMLError(QStringLiteral("Cannot open file \"%1\": %2").arg(FileName, file.errorString()));
    if (file.read(2) != "PK")
        return false;
    // The same rule as UnscrambleXMLText: the name runs to the next "PK",
    // whatever it holds and however long it is.
    QByteArray name;
    char c = 0;
    while (file.getChar(&c)) {
        // For "PKabPK" the name grows to "abP"; the "K" then completes the marker, the "P" is
        // chopped and "ab" is unscrambled.
        if (c == 'K' && name.endsWith('P')) {
            name.chop(1);
            Header = UnscrambleHexStr(QString::fromLatin1(name), FileFormKey(), 4);
            return true;
        }
        name += c;
    }
    return false;
}
