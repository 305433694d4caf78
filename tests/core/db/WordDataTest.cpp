// The generated character dictionary, read through the database object as
// the program reads it: the telling rows, the key, the coverage, and the
// agreement with the program's own stroke and traditional/simplified tables.
#include "core/db/VojDBSoft.h"

#include "DbTestSupport.h"
#include "GeneratedWordData.h"
#include "support/TempHome.h"

#include "foundation/lang/VojFuncC2C.h"
#include "foundation/lang/VojFuncStroke.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// File names are appended directly to this path, so it has to end with a separator.
const QString &GeneratedDir = GeneratedWordDir();

// Opens the generated dictionary anew for each test through the same database object the program
// uses, so the lookups go through its own key coding and record filling.
class WordDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.IsValid());
        OpenGeneratedDictionary(db_);
    }
    // Starts from a fresh record every time, so no earlier load or option carries over. A
    // character that is not found is reported here, yet the cleared record is still returned and
    // the test goes on.
    TVojWord Load(const QString &Char, int UseWordStroke = 0, int UseWordTS = 0, int UseWordFive = 1)
    {
        TVojWord word;
        EXPECT_TRUE(db_.LoadVojWord(GetCharCode(Char, 0), word, UseWordStroke, UseWordTS, UseWordFive, 0, 0))
            << Char.toStdString();
        return word;
    }

    TempHome home_;
    TVojDB db_;
};

TEST_F(WordDataTest, TellingRows)
{
    const TVojWord he = Load(QStringLiteral("河"));
    // Radicals are stored counting from 0, one less than the usual number.
    EXPECT_EQ(he.iRadical, 84); // Kangxi radical 85 水
    EXPECT_EQ(he.iStroke, 8);
    // The Kangxi count takes the radical in its full form: 水 has 4 strokes where 氵 has 3, so 8
    // becomes 9.
    EXPECT_EQ(he.iStrokeKX, 9);
    EXPECT_EQ(he.Page, 613);
    EXPECT_EQ(he.PagePos, 9);
    EXPECT_TRUE(he.InKangXi);
    EXPECT_EQ(he.iBIG5, 0xAA65);
    EXPECT_EQ(he.iGB2312, 0xBAD3);
    EXPECT_EQ(he.iFive, 4); // water by its radical
    EXPECT_EQ(he.tPinyinShow, u"hé");
    EXPECT_EQ(he.tPinyin, u"he2");
    EXPECT_EQ(he.tPhonetic, u"ㄏㄜˊ");
    EXPECT_EQ(he.tOrder, u"44412515");
    EXPECT_EQ(he.tCangjie, u"EMNR");
    // A character with the same form in both scripts leaves both partner columns empty instead of
    // naming itself.
    EXPECT_TRUE(he.tCT.isEmpty() && he.tCS.isEmpty());
    EXPECT_EQ(he.iNameUse, -1);
    EXPECT_TRUE(he.tKXDoc.contains(u"river"));

    const TVojWord qing = Load(QStringLiteral("清"));
    EXPECT_FALSE(qing.InKangXi);
    // A character outside the Kangxi dictionary still gets the page where it would stand.
    EXPECT_EQ(qing.Page, 633);

    const TVojWord chen = Load(QStringLiteral("陳"));
    // The left part counts as 阜 with 8 strokes, and 東 adds another 8.
    EXPECT_EQ(chen.iStrokeKX, 16);
    EXPECT_EQ(chen.tCT, u"陳");
    EXPECT_EQ(chen.tCS, u"陈");
    // Asks for the modern count and the simplified form, so the record that comes back is the one
    // for 陈.
    const TVojWord chenS = Load(QStringLiteral("陳"), 1, 2);
    EXPECT_EQ(chenS.Unicode, u"陈");
    EXPECT_EQ(chenS.Stroke, 8); // 阝 counts 3 strokes in the Taiwan standard

    EXPECT_EQ(Load(QStringLiteral("与")).iStroke, 4);
    EXPECT_EQ(Load(QStringLiteral("與")).tCS, u"与");
    const TVojWord lung = Load(QStringLiteral("龍"));
    EXPECT_EQ(lung.iStroke, 16);
    EXPECT_EQ(lung.tCS, u"龙");

    // The name-school counts of the full radical forms.
    for (const auto &[ch, strokes] : {std::pair{u"福", 14}, {u"花", 10}, {u"玲", 10}, {u"郭", 15}, {u"道", 16}})
        EXPECT_EQ(Load(QString::fromUtf16(ch)).iStrokeKX, strokes) << QString::fromUtf16(ch).toStdString();

    // Outside the basic plane: U+20000, keyed by its surrogate pair.
    const TVojWord ext = Load(QString::fromUcs4(U"\U00020000"));
    EXPECT_EQ(ext.iUnicode, 0xD840DC00u);
    // Counting from 0 again, so this is the first radical, 一, and not a missing value.
    EXPECT_EQ(ext.iRadical, 0);
}

TEST_F(WordDataTest, ReadingsBecomeSearchablePinyinAndZhuyin)
{
    struct Case
    {
        const char16_t *Char, *Pinyin, *Show, *Phonetic;
    };
    // The rows pick spellings where a plain conversion goes wrong: ü is typed as v, the neutral
    // tone is 5 and puts its dot before the zhuyin, the first tone has no zhuyin mark, zhi and si
    // lose their vowel, and jun is really ü although it is written with u.
    const Case cases[] = {
        {u"绿", u"lv4", u"lǜ", u"ㄌㄩˋ"},         {u"的", u"de5", u"de", u"˙ㄉㄜ"},
        {u"儿", u"er2", u"ér", u"ㄦˊ"},           {u"知", u"zhi1", u"zhī", u"ㄓ"},
        {u"學", u"xue2", u"xué", u"ㄒㄩㄝˊ"},     {u"一", u"yi1", u"yī", u"ㄧ"},
        {u"王", u"wang2", u"wáng", u"ㄨㄤˊ"},     {u"用", u"yong4", u"yòng", u"ㄩㄥˋ"},
        {u"窘", u"jiong3", u"jiǒng", u"ㄐㄩㄥˇ"}, {u"四", u"si4", u"sì", u"ㄙˋ"},
        {u"軍", u"jun1", u"jūn", u"ㄐㄩㄣ"},      {u"歐", u"ou1", u"ōu", u"ㄡ"},
    };
    for (const Case &c : cases) {
        const TVojWord word = Load(QString::fromUtf16(c.Char));
        EXPECT_EQ(word.tPinyin, QString::fromUtf16(c.Pinyin)) << QString::fromUtf16(c.Char).toStdString();
        EXPECT_EQ(word.tPinyinShow, QString::fromUtf16(c.Show));
        EXPECT_EQ(word.tPhonetic, QString::fromUtf16(c.Phonetic));
    }
    // Every reading has its zhuyin.
    EXPECT_EQ(dbtest::Scalar(GeneratedDir + QStringLiteral("VojWord.sqlite"),
                             QStringLiteral("SELECT COUNT(*) FROM Word WHERE tPinyin<>'' AND tPhonetic=''")),
              u"0");
}

TEST_F(WordDataTest, CoversTheThreeBlocksUnderTheProgramsKey)
{
    const QString path = GeneratedDir + QStringLiteral("VojWord.sqlite");
    // The full ranges of the three blocks: 6592 + 20992 + 42720 = 70304.
    EXPECT_EQ(dbtest::Scalar(path, QStringLiteral("SELECT COUNT(*) FROM Word")), u"70304");
    // Characters of the basic plane have keys below 50000, which gives 6592 + 20992 = 27584. Keys
    // made from surrogate pairs are far larger.
    EXPECT_EQ(dbtest::Scalar(path, QStringLiteral("SELECT COUNT(*) FROM Word WHERE iUnicode < 50000")), u"27584");
    const QStringList keys = dbtest::Rows(path, QStringLiteral("SELECT iUnicode FROM Word"));
    // Holds the keys decoded back to character codes. As the number of rows equals the size of the
    // blocks, finding every character in this set also rules out duplicates and strangers.
    QSet<TCharCode> codes;
    for (const QString &key : keys)
        codes.insert(DecodeWordKey(key.toUInt()));
    for (const auto &[first, last] : {std::pair{0x3400u, 0x4DBFu}, {0x4E00u, 0x9FFFu}, {0x20000u, 0x2A6DFu}})
        for (char32_t cp = first; cp <= last; ++cp)
            ASSERT_TRUE(codes.contains(GetCharCode(QString::fromUcs4(&cp, 1), 0))) << std::hex << quint32(cp);
    EXPECT_EQ(
        dbtest::Scalar(GeneratedDir + QStringLiteral("VojWordDoc.sqlite"), QStringLiteral("SELECT COUNT(*) FROM Word")),
        u"70304");
}

TEST_F(WordDataTest, AgreesWithTheProgramsStrokeAndPairTables)
{
    // The bounds are wider than the table's range, 19968 to 40869, because a key may lie elsewhere
    // within its block of 50 than the code does.
    const QStringList rows = dbtest::Rows(GeneratedDir + QStringLiteral("VojWord.sqlite"),
                                          QStringLiteral("SELECT iUnicode, iStroke, tCT, tCS FROM Word"
                                                         " WHERE iUnicode BETWEEN 19950 AND 40949"));
    int checked = 0;
    for (const QString &row : rows) {
        // Rows arrive as text joined by "|", in the order of the SELECT: key, strokes, traditional
        // form, simplified form.
        const QStringList cells = row.split(u'|');
        const QChar c(char16_t(DecodeWordKey(cells[0].toUInt())));
        // Keys keep the code's block of 50, so the blocks around the ends
        // hold a few codes outside the table's range.
        if (c.unicode() < 0x4E00 || c.unicode() > 0x9FA5)
            continue;
        ++checked;
        // A fatal assertion stops at the first mismatch, so a systematic error does not report
        // thousands of characters.
        ASSERT_EQ(cells[1].toInt(), GetStrokeCount(c)) << std::hex << int(c.unicode());
        const QChar trad = TraditionalChar(c), simp = SimplifiedChar(c);
        // Works out the expected pair from the program's tables. For 陈 the traditional form
        // differs, so the pair is 陳 and 陈. For 陳 only the simplified form differs, which gives the
        // same pair. With no difference both stay empty.
        const QString ct = trad != c ? QString(trad) : simp != c ? QString(c) : QString();
        const QString cs = trad != c ? QString(c) : simp != c ? QString(simp) : QString();
        ASSERT_EQ(cells[2], ct) << std::hex << int(c.unicode());
        ASSERT_EQ(cells[3], cs) << std::hex << int(c.unicode());
    }
    // All 20902 codes must have been seen. Without this count, missing rows would pass unnoticed,
    // as the loop checks only what the query returns.
    EXPECT_EQ(checked, 0x9FA5 - 0x4E00 + 1);
}

TEST(WordDataManifest, RecordsEveryInputWithItsVersionAndChecksum)
{
    QFile file(GeneratedDir + QStringLiteral("VojWord.manifest.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Text that cannot be parsed gives an empty object, whose row count reads as 0 and fails the
    // next check.
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(manifest.value(u"rows").toInt(), 70304);
    const QJsonArray inputs = manifest.value(u"inputs").toArray();
    QStringList packages;
    for (const QJsonValue &value : inputs) {
        const QJsonObject input = value.toObject();
        // A SHA-256 checksum in hexadecimal is exactly 64 digits, and only lower case is accepted.
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(input.value(u"sha256").toString()).hasMatch());
        const QString package = input.value(u"package").toString();
        // Collects one name per input, repeats included, because a package can supply several
        // files and the counts below depend on that.
        packages << package;
        if (package == u"unicode-data") {
            EXPECT_TRUE(input.value(u"version").toString().startsWith(u"15.0.0")) << "kRSKangXi needs Unihan 15.0";
        }
    }
    // Adding or dropping an input file of one of these packages means changing its number here as
    // well.
    EXPECT_EQ(packages.count(QStringLiteral("unicode-data")), 8);
    EXPECT_EQ(packages.count(QStringLiteral("rime-data-stroke")), 1);
    EXPECT_EQ(packages.count(QStringLiteral("project")), 3);
}

} // namespace
