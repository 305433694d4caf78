#include "foundation/xml/VojFuncBas.h"

#include "foundation/xml/VojXMLError.h"
#include "foundation/xml/VojXMLReader.h"

#include <QFile>
#include <QLocale>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <zlib.h>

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

const QString kMarker = QStringLiteral("PK");

QString ReplaceAll(QString Text, const std::initializer_list<std::pair<const char *, const char *>> &Pairs)
{
    for (const auto &[from, to] : Pairs)
        Text.replace(QLatin1String(from), QLatin1String(to));
    return Text;
}

int HexDigit(QChar C)
{
    const char16_t c = C.unicode();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Hexadecimal digits only, at least one, at most 32 bits of value.
bool ParseHex(QStringView S, quint32 &Value)
{
    if (S.isEmpty())
        return false;
    quint64 v = 0;
    for (QChar c : S) {
        const int d = HexDigit(c);
        if (d < 0)
            return false;
        v = v * 16 + quint64(d);
        if (v > 0xFFFFFFFFu)
            return false;
    }
    Value = quint32(v);
    return true;
}

bool ParseDecimal(QStringView S, bool Negative, int &Value)
{
    if (S.isEmpty())
        return false;
    const qint64 limit = Negative ? qint64(std::numeric_limits<int>::max()) + 1 : std::numeric_limits<int>::max();
    qint64 v = 0;
    for (QChar c : S) {
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c.unicode() - '0');
        if (v > limit)
            return false;
    }
    Value = int(Negative ? -v : v);
    return true;
}

QString HexGroup(quint32 Value, int Width)
{
    return QString::number(Value, 16).toUpper().rightJustified(Width, u'0');
}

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
    for (qsizetype i = From; i + 1 < Bytes.size(); i += 2)
        n += Bytes[i] == '<' && Bytes[i + 1] == 0;
    return n;
}

// Inflates an RFC 1950 stream of UTF-16LE document text; a damaged or
// truncated stream, one larger than MaxInflatedBytes, or one holding more
// tags than a document the reader takes, is an invalid file. The tags are
// counted while inflating, so that a small file of millions of elements is
// refused after its first megabytes rather than expanded whole.
QByteArray Inflate(const QByteArray &Bytes)
{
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
        if (used >= MaxInflatedBytes || tags > MaxDocumentTags) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.resize(used + kChunk);
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + used);
        zs.avail_out = uInt(kChunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(used + kChunk - qsizetype(zs.avail_out));
        tags += CountTagOpenings(out, counted);
        counted = out.size() & ~qsizetype(1);
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || out.size() > MaxInflatedBytes || tags > MaxDocumentTags)
        throw EVojXMLError(InvalidFileFormatText());
    return out;
}

QByteArray ToUtf16LE(const QString &Text)
{
    QByteArray bytes(Text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(Text.utf16(), Text.size(), bytes.data());
    return bytes;
}

QString FromUtf16LE(const QByteArray &Bytes)
{
    QString text(Bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(Bytes.constData(), text.size(), text.data());
    return text;
}

} // namespace

QString EncodeXMLStr(const QString &S)
{
    // Most values (numbers, flags, plain names) hold nothing to escape; they
    // are handed back shared, without a pass per entity.
    const auto special = [](QChar C) {
        const char16_t c = C.unicode();
        return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'' || c == u'\r';
    };
    if (std::none_of(S.cbegin(), S.cend(), special))
        return S;
    return ReplaceAll(S, {{"&", "&amp;"},
                          {"<", "&lt;"},
                          {">", "&gt;"},
                          {"\"", "&quot;"},
                          {"'", "&apos;"},
                          {"\r\n", "&#13;&#10;"}});
}

QString DecodeXMLStr(const QString &S, bool Numeric)
{
    if (!S.contains(u'&'))
        return S;
    QString text = ReplaceAll(S, {{"&apos;", "'"}, {"&quot;", "\""}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}});
    if (Numeric)
        text = ReplaceAll(text, {{"&#39;", "'"}, {"&#34;", "\""}, {"&#60;", "<"}, {"&#62;", ">"}, {"&#38;", "&"}});
    return ReplaceAll(text, {{"&#13;&#10;", "\n"}});
}

int StrToIntDef(QStringView S, int Default)
{
    qsizetype i = 0;
    while (i < S.size() && S[i] == u' ')
        ++i;
    bool negative = false;
    if (i < S.size() && (S[i] == u'-' || S[i] == u'+'))
        negative = S[i++] == u'-';
    const QStringView rest = S.sliced(i);
    int value = 0;
    if (rest.startsWith(u'$') || rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        quint32 hex = 0;
        if (!ParseHex(rest.sliced(rest.startsWith(u'$') ? 1 : 2), hex))
            return Default;
        value = int(hex);
        return negative ? int(0u - quint32(value)) : value;
    }
    return ParseDecimal(rest, negative, value) ? value : Default;
}

double StrToFloatDef(QStringView S, double Default)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(S.trimmed(), &ok);
    return ok ? value : Default;
}

QString FloatToStr(double Value)
{
    if (std::isnan(Value))
        return QStringLiteral("NAN");
    if (std::isinf(Value))
        return Value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (Value == 0)
        return QStringLiteral("0");
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(Value)); // d.dddddddddddddde[+-]XX
    QByteArray digits(buf, 1);
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);

    QByteArray out = Value < 0 ? "-" : "";
    if (exponent < -5 || exponent >= 15) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += '.' + digits.mid(1);
        out += 'E' + QByteArray::number(exponent);
    } else if (exponent < 0) {
        out += "0." + QByteArray(-exponent - 1, '0') + digits;
    } else {
        const QByteArray whole = digits.left(exponent + 1);
        out += whole + QByteArray(exponent + 1 - whole.size(), '0');
        if (digits.size() > exponent + 1)
            out += '.' + digits.mid(exponent + 1);
    }
    return QString::fromLatin1(out);
}

int HexToInt(const QString &S)
{
    quint32 value = 0;
    return ParseHex(S.startsWith(u'$') ? QStringView(S).sliced(1) : QStringView(S), value) ? int(value) : 0;
}

QString CJKToEntities(const QString &S)
{
    QString out;
    out.reserve(S.size());
    for (QChar c : S) {
        if (c.unicode() >= 0x4E00)
            out += QLatin1String("&#") + QString::number(c.unicode()) + u';';
        else
            out += c;
    }
    return out;
}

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
    const qsizetype q = S.indexOf(kMarker, 2);
    if (q < 0)
        return {};
    Header = UnscrambleHexStr(S.mid(2, q - 2), FileFormKey(), 4);
    return FromUtf16LE(Inflate(DecodeCustomBase64(QStringView(S).sliced(q + 2))));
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
        if (c == 'K' && name.endsWith('P')) {
            name.chop(1);
            Header = UnscrambleHexStr(QString::fromLatin1(name), FileFormKey(), 4);
            return true;
        }
        name += c;
    }
    return false;
}
