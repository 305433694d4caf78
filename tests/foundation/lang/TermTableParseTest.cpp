// Parsing of term-table texts and files: trimming, comments, quotes, partial
// overrides and repeated keys.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTableTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

using TermTableParse = TermTableTest;

QStringList Entries(std::initializer_list<const char16_t *> words)
{
    QStringList out;
    for (const char16_t *w : words)
        out.append(QString::fromUtf16(w));
    return out;
}

struct SplitCase
{
    const char16_t *value;
    QStringList expected;
};

TEST_F(TermTableParse, SplitsValuesIntoTrimmedEntriesWithQuotesKept)
{
    const SplitCase cases[] = {
        {u"甲,乙", Entries({u"甲", u"乙"})},
        {u" 甲 ,\t乙\t", Entries({u"甲", u"乙"})},
        {u",日,一", Entries({u"", u"日", u"一"})},
        {u"a,,b,", Entries({u"a", u"", u"b", u""})},
        {u"'a,b',c", Entries({u"'a,b'", u"c"})},
        {u"x,'y,z", Entries({u"x", u"'y,z"})},       // unbalanced quote
        {u"木,\u3000", Entries({u"木", u"\u3000"})}, // U+3000 is text
        {u"\u3000甲\u3000", Entries({u"\u3000甲\u3000"})},
        {u"a=b,c", Entries({u"a=b", u"c"})}, // later "=" is value
    };
    for (const SplitCase &c : cases) {
        ClearTermTable();
        ParseTermTable({u"Stem="_qs + QString::fromUtf16(c.value)});
        EXPECT_EQ(Term::Stem, c.expected) << qPrintable(QString::fromUtf16(c.value));
    }
}

TEST_F(TermTableParse, SkipsLinesThatNameNoKey)
{
    ParseTermTable({u"Stem=甲"_qs});
    const QStringList ignored = {
        u"Stem =乙"_qs,   // blank before "=": not the key
        u";Stem=乙"_qs,   // comment
        u"  ;Stem=乙"_qs, // comment after trimming
        u"stem=乙"_qs,    // keys are case-sensitive
        u"Stems=乙"_qs,   // unknown key
        u"Stem乙"_qs,     // no "="
        u""_qs,
        u"   "_qs,
        u"GoodBadMark=乙"_qs, // derived, not a key
    };
    ParseTermTable(ignored);
    EXPECT_EQ(Term::Stem, Entries({u"甲"}));
    EXPECT_TRUE(Term::GoodBadMark.isEmpty());
}

TEST_F(TermTableParse, TrimsTheWholeLineBeforeTheKey)
{
    ParseTermTable({u"\t Bran=子 \r"_qs});
    EXPECT_EQ(Term::Bran, Entries({u"子"}));
}

TEST_F(TermTableParse, SingleTextKeysTakeTheWholeValue)
{
    ParseTermTable({u"Space=\u3000"_qs, u"MpTitle= 命理, 排盤 "_qs});
    EXPECT_EQ(Term::Space, u"\u3000");
    EXPECT_EQ(Term::MpTitle, u"命理, 排盤");
    ParseTermTable({u"Space="_qs});
    EXPECT_TRUE(Term::Space.isEmpty());
}

TEST_F(TermTableParse, RepeatedKeyTakesTheLaterNonEmptyValue)
{
    ParseTermTable({u"Bran=子"_qs, u"Bran=丑"_qs});
    EXPECT_EQ(Term::Bran, Entries({u"丑"}));
    ClearTermTable();
    ParseTermTable({u"Bran=子"_qs, u"Bran="_qs});
    EXPECT_EQ(Term::Bran, Entries({u"子"}));
}

TEST_F(TermTableParse, PartialTextOverridesOnlyTheListsItNames)
{
    ASSERT_TRUE(LoadTermTableText(BuiltInTermText()));
    const QStringList stem = Term::Stem;
    ASSERT_EQ(Term::GoodBadMark, u"(凶)");
    ASSERT_TRUE(LoadTermTableText(u"GoodBad=好,壞"_qs));
    EXPECT_EQ(Term::GoodBad, Entries({u"好", u"壞"}));
    EXPECT_EQ(Term::GoodBadMark, u"(壞)");
    EXPECT_EQ(Term::Stem, stem);
    EXPECT_EQ(Term::Space, u"\u3000");
}

TEST_F(TermTableParse, GoodBadMarkNeedsTwoWords)
{
    ParseTermTable({u"GoodBad=吉"_qs});
    EXPECT_TRUE(Term::GoodBadMark.isEmpty());
}

TEST_F(TermTableParse, TextSplitsAtEveryLineBreak)
{
    EXPECT_FALSE(LoadTermTableText(QString()));
    EXPECT_TRUE(Term::GoodBadMark.isEmpty());
    ASSERT_TRUE(LoadTermTableText(u"Stem=甲\r\nBran=子\rFive=木\nSex=女,男"_qs));
    EXPECT_EQ(Term::Stem, Entries({u"甲"}));
    EXPECT_EQ(Term::Bran, Entries({u"子"}));
    EXPECT_EQ(Term::Five, Entries({u"木"}));
    EXPECT_EQ(Term::Sex, Entries({u"女", u"男"}));
}

TEST_F(TermTableParse, LookupByKey)
{
    EXPECT_EQ(Term::ListByKey(u"ProgCmd"_qs), &Term::ProgCmd);
    EXPECT_EQ(Term::ListByKey(u"Space"_qs), nullptr);
    EXPECT_EQ(Term::ListByKey(u"Nothing"_qs), nullptr);
    EXPECT_EQ(Term::TextByKey(u"MpTitle"_qs), &Term::MpTitle);
    EXPECT_EQ(Term::TextByKey(u"Stem"_qs), nullptr);
}

// "Const.lng" as different editors save it.
struct FileCase
{
    const char *name;
    QByteArray bytes;
};

QByteArray Encoded(QStringConverter::Encoding enc, const QString &text, bool bom)
{
    QStringEncoder encoder(enc, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

TEST_F(TermTableParse, ReadsConstLngInEveryEncodingItsMarkNames)
{
    const QString text = u";語言檔\r\nStem=癸,甲\r\nGoodBad=吉,凶\r\n"_qs;
    const FileCase cases[] = {
        {"UTF-8 without mark", Encoded(QStringConverter::Utf8, text, false)},
        {"UTF-8 with mark", Encoded(QStringConverter::Utf8, text, true)},
        {"UTF-16LE with mark", Encoded(QStringConverter::Utf16LE, text, true)},
        {"UTF-16BE with mark", Encoded(QStringConverter::Utf16BE, text, true)},
    };
    for (const FileCase &c : cases) {
        ClearTermTable();
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(u"Const.lng"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        ASSERT_TRUE(LoadTermTableFile(dir.path() + u'/')) << c.name;
        EXPECT_EQ(Term::Stem, Entries({u"癸", u"甲"})) << c.name;
        EXPECT_EQ(Term::GoodBadMark, u"(凶)") << c.name;
        ClearTermTable();
        ASSERT_TRUE(LoadTermTableFile(dir.path())) << c.name << ", folder without slash";
        EXPECT_EQ(Term::Stem, Entries({u"癸", u"甲"})) << c.name;
    }
}

TEST_F(TermTableParse, MissingConstLngTouchesNothing)
{
    ParseTermTable({u"Stem=甲"_qs, u"GoodBad=吉,凶"_qs});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(LoadTermTableFile(dir.path() + u'/'));
    EXPECT_EQ(Term::Stem, Entries({u"甲"}));
    EXPECT_EQ(Term::GoodBadMark, u"(凶)");
}

} // namespace
