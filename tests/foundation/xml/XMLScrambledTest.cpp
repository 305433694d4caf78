/*
 * Checks the scrambled text form, in which a document name stands between two PK markers and the
 * compressed, encoded text follows. Round trips at each level come first, then damaged input, the
 * limit on inflated size, and the reader that fetches only the name from a file. Failures come in
 * two kinds: input without the markers gives an empty text or false, while a body that cannot be
 * unpacked, or a file that is not there, raises EVojXMLError.
 */
#include "foundation/encoding/VojCustomBase64.h"
#include "foundation/encoding/VojHexScramble.h"
#include "foundation/xml/VojXMLError.h"
#include "foundation/xml/VojXMLScrambled.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

namespace {

TEST(ScrambledText, RoundTripAtEveryLevel)
{
    // The text mixes ideographs with a character that takes two UTF-16 units, so the ASCII check
    // below shows that the body is encoded and not copied.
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

TEST(ScrambledText, MarkersAndDamage)
{
    const QString text = QStringLiteral("<a/>\n");
    // The old value shows that the call overwrites the header, even when the input is refused.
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
    // Shortens only the encoded body; both markers and the name stay whole, so the error must come
    // from unpacking.
    damaged.truncate(good.size() - 6);
    EXPECT_THROW(UnscrambleXMLText(damaged, header), EVojXMLError);
    EXPECT_THROW(UnscrambleXMLText(QStringLiteral("PKPKQWER"), header), EVojXMLError);
}

// A zlib stream of Size zero bytes, deflated in pieces.
QByteArray DeflatedZeros(qsizetype Size)
{
    z_stream zs{};
    deflateInit(&zs, 9);
    // One block of 1 MiB is fed again and again, so a large Size does not need that much memory.
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    char buf[1 << 16];
    // The condition is <= so that a Size of 0 still makes one pass and finishes the stream;
    // otherwise the loop ends through the break after Z_FINISH.
    for (qsizetype done = 0; done <= Size;) {
        const qsizetype piece = std::min<qsizetype>(zeros.size(), Size - done);
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        zs.avail_in = uInt(piece);
        done += piece;
        const int flush = done >= Size ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer means deflate may hold more output, so it is called again
        // until some room is left.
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

TEST(ScrambledText, InflatedSizeIsCapped)
{
    QString header;
    // Zeros shrink to a tiny fraction, so a short text unpacks to 1 MiB more than the cap. PKPK is
    // an empty name.
    const QString bomb = "PKPK" + EncodeCustomBase64(DeflatedZeros(MaxInflatedBytes + (1 << 20)));
    try {
        UnscrambleXMLText(bomb, header);
        FAIL() << "an oversized document was accepted";
    } catch (const EVojXMLError &e) {
        EXPECT_EQ(e.Message(), "Invalid file format");
    }
    // Just below the cap still inflates.
    const QString fits = "PKPK" + EncodeCustomBase64(DeflatedZeros(1 << 20));
    // The inflated bytes are read as UTF-16, two per character, so 1048576 zero bytes give 524288
    // characters.
    EXPECT_EQ(UnscrambleXMLText(fits, header).size(), (1 << 20) / 2);
}

TEST(ScrambledText, ReadScrambledHeaderOfAnyLength)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file object is destroyed on return, which flushes and closes the file before the reader
    // opens the path.
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    QString header;
    // Each character takes four hex digits, so this name fills 1200 characters and the second
    // marker lies far into the file.
    const QString longName = QString(300, u'長');
    const QString scrambled = ScrambleXMLText(QStringLiteral("<a/>\n"), longName, 3);
    EXPECT_TRUE(ReadScrambledHeader(write("long.prg", scrambled.toLatin1() + '\n'), header));
    EXPECT_EQ(header, longName);

    // Two characters of body cannot hold a zlib stream, so success here means that the name is
    // read without unpacking the rest.
    EXPECT_TRUE(ReadScrambledHeader(write("empty.prg", "PKPKQQ\n"), header));
    EXPECT_EQ(header, "");
    // The length is given because the zero byte would otherwise end the literal.
    EXPECT_FALSE(ReadScrambledHeader(write("plain.xml", QByteArray("\xFF\xFE<\0", 4)), header));
    EXPECT_FALSE(ReadScrambledHeader(write("one.prg", "PK0123ABCD"), header));
    // Whatever stands between the markers is the name field, as for a text.
    const QString lower = "PK" + scrambled.mid(2).toLower().left(4 * 300) + scrambled.mid(2 + 4 * 300);
    EXPECT_TRUE(ReadScrambledHeader(write("lower.prg", lower.toLatin1()), header));
    EXPECT_EQ(header, longName);
    // The field is zzP: the first P after zz belongs to the name, since only the second is
    // followed by K. Three characters that are not all hex digits must give the same result as the
    // plain unscrambler.
    EXPECT_TRUE(ReadScrambledHeader(write("odd.prg", "PKzzPPKQQ"), header));
    EXPECT_EQ(header, UnscrambleHexStr(QStringLiteral("zzP"), FileFormKey(), 4));
    EXPECT_FALSE(ReadScrambledHeader(write("short", "P"), header));
    EXPECT_FALSE(ReadScrambledHeader(write("zero", ""), header));
    // A file that cannot be opened raises an error, unlike a readable file of another form, which
    // returns false.
    EXPECT_THROW(ReadScrambledHeader(dir.filePath("missing.prg"), header), EVojXMLError);
}

} // namespace
