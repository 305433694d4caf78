#include "foundation/xml/VojFuncBas.h"
#include "foundation/xml/VojXMLError.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

TEST(VojFuncBasEscapes, EncodeTable)
{
    const struct {
        const char *text, *encoded;
    } cases[] = {
        {"a&b", "a&amp;b"},
        {"<x>", "&lt;x&gt;"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"it's", "it&apos;s"},
        {"a\r\nb", "a&#13;&#10;b"},
        {"a\nb\rc", "a\nb\rc"},
        {"&lt;", "&amp;lt;"},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(EncodeXMLStr(QString::fromLatin1(c.text)), QString::fromLatin1(c.encoded)) << c.text;
        // Everything except the CR LF pair comes back unchanged.
        const QString back = QString::fromLatin1(c.text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        EXPECT_EQ(DecodeXMLStr(QString::fromLatin1(c.encoded), true), back) << c.text;
        EXPECT_EQ(DecodeXMLStr(QString::fromLatin1(c.encoded), false), back) << c.text;
    }
}

TEST(VojFuncBasEscapes, DecodeNumericEntities)
{
    const struct {
        const char *text, *numeric, *named;
    } cases[] = {
        {"&#13;&#10;", "\n", "\n"},
        {"&#60;&#62;&#38;&#34;&#39;", "<>&\"'", "&#60;&#62;&#38;&#34;&#39;"},
        // A numeric entity that was stored literally (its ampersand escaped)
        // comes back as the character when numeric entities are decoded.
        {"&amp;#60;", "<", "&#60;"},
        {"&#61;&copy;", "&#61;&copy;", "&#61;&copy;"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DecodeXMLStr(QString::fromLatin1(c.text), true), QString::fromLatin1(c.numeric)) << c.text;
        EXPECT_EQ(DecodeXMLStr(QString::fromLatin1(c.text), false), QString::fromLatin1(c.named)) << c.text;
    }
}

TEST(VojFuncBasNumbers, HexToInt)
{
    const struct {
        const char *text;
        int expected;
    } cases[] = {
        {"1F", 31}, {"$1F", 31}, {"ff", 255}, {"7FFFFFFF", 0x7FFFFFFF}, {"FFFFFFFF", -1},
        {"", 0},    {"G1", 0},   {"$", 0},    {"100000000", 0},          {" 1", 0}, {"$$1", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HexToInt(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(VojFuncBasNumbers, StrToIntDef)
{
    const struct {
        const char *text;
        int expected;
    } cases[] = {
        {"12", 12},           {"  12", 12},   {"-5", -5},     {"+7", 7},       {"$1F", 31},
        {"0x1F", 31},         {"0X1f", 31},   {"-$1F", -31},  {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},     {"2147483648", -99},
        {"12.5", -99},        {"abc", -99},   {"", -99},      {"12 ", -99},    {"-", -99},
        {"$", -99},           {"1e3", -99},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StrToIntDef(QString::fromLatin1(c.text), -99), c.expected) << c.text;
}

TEST(VojFuncBasNumbers, FloatToStrGeneralForm)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {120.0, "120"},
        {25.5, "25.5"},
        {0.000001, "1E-6"},
        {0.1 + 0.2, "0.3"},
        {0.0, "0"},
        {-1.5, "-1.5"},
        {0.00001, "0.00001"},
        {0.0000025, "2.5E-6"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e20, "1.5E20"},
        {-0.000123, "-0.000123"},
        {121.5, "121.5"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.text)) << c.text;
        // The text reads back to the value within its 15 digits.
        EXPECT_NEAR(StrToFloatDef(QString::fromLatin1(c.text), -1), c.value, std::fabs(c.value) * 1e-14);
    }
}

TEST(VojFuncBasNumbers, StrToFloatDef)
{
    EXPECT_EQ(StrToFloatDef(u"25.5", 0), 25.5);
    EXPECT_EQ(StrToFloatDef(u" 3 ", 0), 3);
    EXPECT_EQ(StrToFloatDef(u"1E-6", 0), 1e-6);
    EXPECT_EQ(StrToFloatDef(u"abc", -1), -1);
    EXPECT_EQ(StrToFloatDef(u"1,5", -1), -1);
    EXPECT_EQ(StrToFloatDef(u"", -1), -1);
}

TEST(VojFuncBasText, CJKToEntities)
{
    // Latin, kana and the ideographic full stop stay; U+4E2D is 20013; a
    // character outside the basic plane gives one entity per unit.
    EXPECT_EQ(CJKToEntities(QString::fromUtf16(u"aア。中")), QString::fromUtf16(u"aア。&#20013;"));
    EXPECT_EQ(CJKToEntities(QString::fromUtf16(u"\U00020000")), "&#55360;&#56320;");
    EXPECT_EQ(CJKToEntities(QString::fromUtf16(u"\u4E00\u4DFF")), QString::fromUtf16(u"&#19968;\u4DFF"));
}

TEST(VojFuncBasCrc, RegisterWithoutFinalInversion)
{
    // Check values: the standard CRC-32 of "123456789" is 0xCBF43926 and of
    // "abc" 0x352441C2; the register is their complement.
    EXPECT_EQ(Crc32OfBytes("123456789"), 0x340BC6D9u);
    EXPECT_EQ(Crc32OfBytes("abc"), 0xCADBBE3Du);
    EXPECT_EQ(Crc32OfBytes(QByteArray()), 0xFFFFFFFFu);

    QByteArray bytes(4096, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (char &b : bytes)
        b = char(rng.bounded(256));
    const uLong zlibCrc = crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size()));
    EXPECT_EQ(Crc32OfBytes(bytes), ~quint32(zlibCrc));
    EXPECT_EQ(Crc32Update(quint8('1'), 0xFFFFFFFFu), Crc32OfBytes("1"));
}

TEST(VojFuncBasScramble, HexRoundTripAndNoZeroGroup)
{
    const QString key = FileFormKey();
    ASSERT_EQ(key.size(), 7);
    const QString texts[] = {QStringLiteral("a"), QString::fromUtf16(u"四柱八字 Prog\U00020000"), QStringLiteral("0123456789")};
    for (const QString &text : texts) {
        const QString hex = ScrambleHexStr(text, key, 4);
        EXPECT_EQ(hex.size(), text.size() * 4);
        EXPECT_EQ(UnscrambleHexStr(hex, key, 4), text);
    }

    // Every unit 1..FFFF at every key position: round trip, and no all-zero
    // group even for the key character + 1, which xor-s to 0.
    QString all;
    for (char16_t u = 1; u != 0; ++u)
        all += QChar(u);
    const QString hex = ScrambleHexStr(all, key, 4);
    for (qsizetype i = 0; i < hex.size(); i += 4)
        ASSERT_NE(QStringView(hex).sliced(i, 4), u"0000") << i;
    EXPECT_EQ(hex, hex.toUpper());
    EXPECT_EQ(UnscrambleHexStr(hex, key, 4), all);

    // U+0000 takes the group of the key character + 1 and comes back as it.
    const QString keyPlusOne(QChar(char16_t(key.at(0).unicode() + 1)));
    EXPECT_EQ(ScrambleHexStr(QString(QChar(u'\0')), key, 4), ScrambleHexStr(keyPlusOne, key, 4));
    EXPECT_EQ(UnscrambleHexStr(ScrambleHexStr(QString(QChar(u'\0')), key, 4), key, 4), keyPlusOne);

    EXPECT_EQ(ScrambleHexStr("", key, 4), "");
    EXPECT_EQ(ScrambleHexStr("a", "", 4), "");
    EXPECT_EQ(UnscrambleHexStr("", key, 4), "");
    // A group wider than Width keeps all its digits.
    EXPECT_EQ(ScrambleHexStr(QString(QChar(char16_t(0x1234))), "A", 2), "1272");
}

// Packs the 6-bit values 0..63 into 48 bytes, so that the encoding lists the
// alphabet in its order.
QByteArray AlphabetBytes()
{
    QByteArray bytes;
    quint32 acc = 0;
    int bits = 0;
    for (quint32 v = 0; v < 64; ++v) {
        acc = (acc << 6) | v;
        bits += 6;
        while (bits >= 8) {
            bits -= 8;
            bytes += char(acc >> bits);
            acc &= (1u << bits) - 1;
        }
    }
    return bytes;
}

TEST(VojFuncBasBase64, CustomAlphabet)
{
    const QString alphabet = EncodeCustomBase64(AlphabetBytes());
    ASSERT_EQ(alphabet.size(), 64);
    QString sorted = alphabet;
    std::sort(sorted.begin(), sorted.end());
    QString standard = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    std::sort(standard.begin(), standard.end());
    EXPECT_EQ(sorted, standard);
    EXPECT_NE(alphabet, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"));
    EXPECT_EQ(DecodeCustomBase64(alphabet), AlphabetBytes());
}

TEST(VojFuncBasBase64, LengthsRoundTripAndStop)
{
    const QByteArray data("\x00\xFF\x10", 3);
    const int lengths[] = {0, 2, 3, 4};
    for (int n = 0; n <= 3; ++n) {
        const QString encoded = EncodeCustomBase64(data.left(n));
        EXPECT_EQ(encoded.size(), lengths[n]) << n;
        EXPECT_EQ(DecodeCustomBase64(encoded), data.left(n)) << n;
    }
    QByteArray random(1001, Qt::Uninitialized);
    QRandomGenerator rng(11);
    for (char &b : random)
        b = char(rng.bounded(256));
    const QString encoded = EncodeCustomBase64(random);
    EXPECT_EQ(encoded.size(), (1001 * 8 + 5) / 6);
    EXPECT_EQ(DecodeCustomBase64(encoded), random);
    // A line feed, padding or any foreign character ends the data.
    EXPECT_EQ(DecodeCustomBase64(encoded + u'\n' + encoded), random);
    EXPECT_EQ(DecodeCustomBase64(encoded.left(8) + u'=' + encoded), random.left(6));
}

TEST(VojFuncBasScrambledText, RoundTripAtEveryLevel)
{
    const QString text = QString::fromUtf16(u"<?xml version=\"1.0\"?>\n<Prog Name=\"四柱\U00020000\"/>\n");
    const QString header = QString::fromUtf16(u"命理 Prog 1");
    for (int level = 0; level <= 3; ++level) {
        const QString scrambled = ScrambleXMLText(text, header, level);
        ASSERT_TRUE(scrambled.startsWith("PK" + ScrambleHexStr(header, FileFormKey(), 4) + "PK")) << level;
        EXPECT_TRUE(std::all_of(scrambled.begin(), scrambled.end(), [](QChar c) { return c.unicode() < 128; }));
        QString back;
        EXPECT_EQ(UnscrambleXMLText(scrambled, back), text) << level;
        EXPECT_EQ(back, header);
    }
    // Level 3 compresses best.
    const QString repeated = text.repeated(50);
    EXPECT_LT(ScrambleXMLText(repeated, header, 3).size(), ScrambleXMLText(repeated, header, 0).size());
}

TEST(VojFuncBasScrambledText, MarkersAndDamage)
{
    const QString text = QStringLiteral("<a/>\n");
    QString header = QStringLiteral("stale");
    // Two markers side by side: an empty name.
    EXPECT_EQ(UnscrambleXMLText(ScrambleXMLText(text, QString(), 3), header), text);
    EXPECT_EQ(header, "");
    // No second marker, or no leading one: not the scrambled form.
    header = QStringLiteral("stale");
    EXPECT_EQ(UnscrambleXMLText(QStringLiteral("PK0123ABCD"), header), "");
    EXPECT_EQ(header, "");
    EXPECT_EQ(UnscrambleXMLText(QStringLiteral("XPKPKabc"), header), "");
    EXPECT_EQ(UnscrambleXMLText(QString(), header), "");
    // A damaged compressed part is an invalid file.
    const QString good = ScrambleXMLText(text.repeated(20), QStringLiteral("n"), 3);
    QString damaged = good;
    damaged.truncate(good.size() - 6);
    EXPECT_THROW(UnscrambleXMLText(damaged, header), EVojXMLError);
    EXPECT_THROW(UnscrambleXMLText(QStringLiteral("PKPKQWER"), header), EVojXMLError);
}

// A zlib stream of Size zero bytes, deflated in pieces.
QByteArray DeflatedZeros(qsizetype Size)
{
    z_stream zs{};
    deflateInit(&zs, 9);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    char buf[1 << 16];
    for (qsizetype done = 0; done <= Size;) {
        const qsizetype piece = std::min<qsizetype>(zeros.size(), Size - done);
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        zs.avail_in = uInt(piece);
        done += piece;
        const int flush = done >= Size ? Z_FINISH : Z_NO_FLUSH;
        do {
            zs.next_out = reinterpret_cast<Bytef *>(buf);
            zs.avail_out = sizeof buf;
            deflate(&zs, flush);
            out.append(buf, qsizetype(sizeof buf - zs.avail_out));
        } while (zs.avail_out == 0);
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&zs);
    return out;
}

TEST(VojFuncBasScrambledText, InflatedSizeIsCapped)
{
    QString header;
    const QString bomb = "PKPK" + EncodeCustomBase64(DeflatedZeros(MaxInflatedBytes + (1 << 20)));
    try {
        UnscrambleXMLText(bomb, header);
        FAIL() << "an oversized document was accepted";
    } catch (const EVojXMLError &e) {
        EXPECT_EQ(e.Message(), "Invalid file format");
    }
    // Just below the cap still inflates.
    const QString fits = "PKPK" + EncodeCustomBase64(DeflatedZeros(1 << 20));
    EXPECT_EQ(UnscrambleXMLText(fits, header).size(), (1 << 20) / 2);
}

TEST(VojFuncBasScrambledText, ReadScrambledHeaderOfAnyLength)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    QString header;
    const QString longName = QString(300, u'長');
    const QString scrambled = ScrambleXMLText(QStringLiteral("<a/>\n"), longName, 3);
    EXPECT_TRUE(ReadScrambledHeader(write("long.prg", scrambled.toLatin1() + '\n'), header));
    EXPECT_EQ(header, longName);

    EXPECT_TRUE(ReadScrambledHeader(write("empty.prg", "PKPKQQ\n"), header));
    EXPECT_EQ(header, "");
    EXPECT_FALSE(ReadScrambledHeader(write("plain.xml", QByteArray("\xFF\xFE<\0", 4)), header));
    EXPECT_FALSE(ReadScrambledHeader(write("one.prg", "PK0123ABCD"), header));
    // Whatever stands between the markers is the name field, as for a text.
    const QString lower = "PK" + scrambled.mid(2).toLower().left(4 * 300) + scrambled.mid(2 + 4 * 300);
    EXPECT_TRUE(ReadScrambledHeader(write("lower.prg", lower.toLatin1()), header));
    EXPECT_EQ(header, longName);
    EXPECT_TRUE(ReadScrambledHeader(write("odd.prg", "PKzzPPKQQ"), header));
    EXPECT_EQ(header, UnscrambleHexStr(QStringLiteral("zzP"), FileFormKey(), 4));
    EXPECT_FALSE(ReadScrambledHeader(write("short", "P"), header));
    EXPECT_FALSE(ReadScrambledHeader(write("zero", ""), header));
    EXPECT_THROW(ReadScrambledHeader(dir.filePath("missing.prg"), header), EVojXMLError);
}

} // namespace
