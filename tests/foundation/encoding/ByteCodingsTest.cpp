#include "foundation/encoding/VojCrc32.h"
#include "foundation/encoding/VojCustomBase64.h"
#include "foundation/encoding/VojHexScramble.h"
#include "foundation/xml/VojXMLScrambled.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

namespace {

TEST(Crc32, RegisterWithoutFinalInversion)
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

TEST(HexScramble, HexRoundTripAndNoZeroGroup)
{
    const QString key = FileFormKey();
    ASSERT_EQ(key.size(), 7);
    const QString texts[] = {QStringLiteral("a"), QString::fromUtf16(u"四柱八字 Prog\U00020000"),
                             QStringLiteral("0123456789")};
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

TEST(CustomBase64, CustomAlphabet)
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

TEST(CustomBase64, LengthsRoundTripAndStop)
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

} // namespace
