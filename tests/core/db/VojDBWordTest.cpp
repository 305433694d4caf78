// The dictionary lookups and edits of the database object on small real
// dictionary files written below a temporary home, keyed as the program
// keys them.
#include "core/db/VojDBSoft.h"
#include "core/db/VojGlyphPath.h"

#include "DbTestSupport.h"
#include "support/TempHome.h"

#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojFolders.h"

#include <QDir>

namespace {

// AddWord inserts without naming columns, so its value lists must follow this order exactly.
constexpr char WordSchema[] =
    "CREATE TABLE Word (iUnicode INTEGER PRIMARY KEY, iRadical INTEGER, iStroke INTEGER, iStrokeKX INTEGER,"
    " iPageKX INTEGER, iFive INTEGER, iNameUse INTEGER, iBIG5 INTEGER, iGB2312 INTEGER, tCT TEXT, tCS TEXT,"
    " tIWord TEXT, tYWord TEXT, tPinyin TEXT, tPinyinShow TEXT, tPhonetic TEXT, tNote TEXT);";
// The inserts in SetUp rely on this column order too. bKXGlyphs is the seventh column, where one
// row gets NULL and the other a bound blob.
constexpr char DocSchema[] =
    "CREATE TABLE Word (iUnicode INTEGER PRIMARY KEY, tOrder TEXT, tCangjie TEXT, tSplit TEXT, tKXChapter TEXT,"
    " tKXDoc TEXT, bKXGlyphs BLOB, tSWDoc1 TEXT, tSWDoc2 TEXT, tSWFQ TEXT, tDNADoc TEXT);";

// Turns a character into the decimal text of its stored key, for use inside SQL. The key is the
// encoded form of the character code, so the plain code would not find the row.
QString Key(const QString &Char)
{
    return QString::number(EncodeWordKey(GetCharCode(Char, 0)));
}

// Gives every test the same five words, of which only two have documentation. Edits go to the copy
// in the user folder, which is the file that userWord_ names.
class VojDBWordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The element by sound reads the term table's phonetic list.
        LoadTermTableText(BuiltInTermText());
        ASSERT_TRUE(home_.IsValid());
        ASSERT_TRUE(QDir().mkpath(UserFolder()));
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        const QString word = DataFolder() + QStringLiteral("VojWord.sqlite");
        dbtest::Exec(word, QLatin1String(WordSchema));
        // 陳 (traditional) and 陈 (simplified) point at each other; 𠀀 lies
        // outside the basic plane.
        AddWord(word, u"陳", u"170,11,16,1353190,3,2,45999,0,'陳','陈','阝','東','chen2','chén','ㄔㄣˊ','n'");
        AddWord(word, u"陈", u"170,8,13,1349051,3,2,0,46018,'陳','陈','','','chen2','chén','ㄔㄣˊ',''");
        // 河 has neither a traditional nor a simplified partner, which makes it the case that keeps
        // its own form whatever counting is asked for.
        AddWord(word, u"河", u"85,8,9,613090,4,3,43621,47827,'','','氵','可','he2','hé','ㄏㄜˊ',''");
        AddWord(word, u"清", u"85,11,12,633371,4,3,45645,51173,'','','','','qing1','qīng','ㄑㄧㄥ',''");
        AddWord(word, u"𠀀", u"1,3,3,1,2,-1,0,0,'','','','','he1','hē','ㄏㄜ',''");
        const QString doc = DataFolder() + QStringLiteral("VojWordDoc.sqlite");
        dbtest::Exec(doc, QLatin1String(DocSchema));
        dbtest::Exec(doc,
                     QStringLiteral("INSERT INTO Word VALUES (%1,'44412515','EMNR','','','河 doc',NULL,'','','','')")
                         .arg(Key(QStringLiteral("河"))));
        // The glyph bytes are bound as a parameter because they are binary and cannot be written
        // as SQL text here.
        dbtest::ExecBlob(doc,
                         QStringLiteral("INSERT INTO Word VALUES (%1,'5','','','','',?1,'','','','')")
                             .arg(Key(QStringLiteral("陳"))),
                         QByteArray("M\x0a\x14L\x1e\x28Z", 7));
        // Must come after the files are complete, because opening copies the dictionary into the
        // user folder.
        db_.OpenDB();
        ASSERT_TRUE(db_.VojWordDB()->Connected());
        userWord_ = UserFolder() + QStringLiteral("VojWord.sqlite");
    }
    // Values is a finished SQL list of the 16 columns after the key, with its texts already
    // quoted.
    static void AddWord(const QString &Path, const char16_t *Char, const char16_t *Values)
    {
        dbtest::Exec(Path, QStringLiteral("INSERT INTO Word VALUES (%1,%2);")
                               .arg(Key(QString::fromUtf16(Char)), QString::fromUtf16(Values)));
    }
    // The defaults ask for the Kangxi stroke count, the form as given and the stored element. The
    // closing 5 is the stroke count a cleared record receives when the character is not found.
    bool Load(const char16_t *Char, TVojWord &Word, int Stroke = 0, int TS = 0, int Five = 1, int Sound = 0)
    {
        return db_.LoadVojWord(GetCharCode(QString::fromUtf16(Char), 0), Word, Stroke, TS, Five, Sound, 5);
    }
    // Reads columns of one word straight from the user's file, joined by "|". The two callbacks
    // let the helper close the object's dictionary for the reading and open it again afterwards.
    QString UserRow(const char16_t *Char, const char *Columns)
    {
        return dbtest::FirstRow(dbtest::RowsReleased(
            userWord_,
            QStringLiteral("SELECT %1 FROM Word WHERE iUnicode=%2")
                .arg(QLatin1String(Columns), Key(QString::fromUtf16(Char))),
            [this] { db_.CloseWordDB(); }, [this] { db_.OpenWordDB(); }));
    }

    TempHome home_;
    TVojDB db_;
    QString userWord_;
};

TEST_F(VojDBWordTest, LoadsEveryColumnAndTheDocumentation)
{
    TVojWord word;
    ASSERT_TRUE(Load(u"陳", word));
    // The record holds the character code, not the encoded key under which the row is stored.
    EXPECT_EQ(word.iUnicode, 0x9673u);
    EXPECT_EQ(word.Unicode, u"陳");
    EXPECT_EQ(word.iRadical, 170);
    EXPECT_EQ(word.iStroke, 11);
    EXPECT_EQ(word.iStrokeKX, 16);
    EXPECT_EQ(word.Stroke, 16); // Kangxi count with UseWordStroke 0
    EXPECT_EQ(word.iPageKX, 1353190);
    // The stored position packs three parts: 1353190 is page 1353, place 19 and a last digit 0,
    // which marks a character that is really in the Kangxi dictionary.
    EXPECT_EQ(word.Page, 1353);
    EXPECT_EQ(word.PagePos, 19);
    EXPECT_TRUE(word.InKangXi);
    EXPECT_EQ(word.iFive, 3);
    EXPECT_EQ(word.Five, 3);
    EXPECT_EQ(word.iNameUse, 2);
    EXPECT_EQ(word.iBIG5, 45999);
    EXPECT_EQ(word.tCT, u"陳");
    EXPECT_EQ(word.tCS, u"陈");
    EXPECT_EQ(word.tIWord, u"阝");
    EXPECT_EQ(word.tYWord, u"東");
    EXPECT_EQ(word.tPinyin, u"chen2");
    EXPECT_EQ(word.tPinyinShow, u"chén");
    EXPECT_EQ(word.tPhonetic, u"ㄔㄣˊ");
    EXPECT_EQ(word.tNote, u"n");
    EXPECT_EQ(word.tOrder, u"5");
    // Each coordinate is one byte: 0x0a and 0x14 become 10,20, and 0x1e and 0x28 become 30,40.
    EXPECT_EQ(word.bKXGlyphs, u"M10,20 L30,40 Z ");

    // The same record is used again, so values left from 陳 would show. The glyph path must come
    // out empty, as this row stores NULL.
    ASSERT_TRUE(Load(u"河", word, 1, 0, 2));
    EXPECT_EQ(word.Stroke, 8); // modern count
    EXPECT_EQ(word.Five, 0);   // River Map of 8: wood
    EXPECT_EQ(word.tOrder, u"44412515");
    EXPECT_EQ(word.tCangjie, u"EMNR");
    EXPECT_EQ(word.tKXDoc, u"河 doc");
    EXPECT_TRUE(word.bKXGlyphs.isEmpty());

    // Found in the dictionary, missing in the documentation: texts empty.
    ASSERT_TRUE(Load(u"清", word, 0, 0, 0));
    EXPECT_FALSE(word.InKangXi); // odd last digit: a virtual position
    EXPECT_EQ(word.Page, 633);
    EXPECT_EQ(word.PagePos, 37);
    EXPECT_EQ(word.Five, 3); // by sound: ㄑ is key F, metal
    EXPECT_TRUE(word.tOrder.isEmpty());

    // A character outside the basic plane is keyed by its surrogate pair.
    ASSERT_TRUE(Load(u"𠀀", word));
    // The high surrogate D840 fills the upper 16 bits and the low surrogate DC00 the lower ones.
    EXPECT_EQ(word.iUnicode, 0xD840DC00u);
    EXPECT_EQ(word.Unicode, u"𠀀");
    EXPECT_EQ(word.iPageKX, 1);
    EXPECT_FALSE(word.InKangXi);
}

TEST_F(VojDBWordTest, SameCharacterAgainKeepsTheRecordAndItsOptions)
{
    TVojWord word;
    ASSERT_TRUE(Load(u"陳", word, 0));
    EXPECT_EQ(word.Stroke, 16);
    // A new reading with the modern count would give 11. The record already holds this code, so it
    // is kept with 16, and a caller who changes options needs a fresh record.
    ASSERT_TRUE(Load(u"陳", word, 1));
    EXPECT_EQ(word.Stroke, 16);
    // A cleared record holds code 0, so code 0 is "already loaded".
    TVojWord cleared;
    InitWord(cleared, 0);
    // The 5 passed as the count for unknown characters must not reach the record. Its Stroke stays
    // 0, which proves that it was left alone.
    EXPECT_TRUE(db_.LoadVojWord(0, cleared, 0, 0, 0, 0, 5));
    EXPECT_EQ(cleared.Stroke, 0);
}

TEST_F(VojDBWordTest, UnknownAndQuestionMarkGiveAClearedRecord)
{
    TVojWord word;
    // Filling the record first makes sure that the failed lookup has old values to clear.
    ASSERT_TRUE(Load(u"河", word));
    EXPECT_FALSE(Load(u"?", word));
    EXPECT_EQ(word.Unicode, u"?");
    EXPECT_EQ(word.Stroke, 5);
    EXPECT_EQ(word.iUnicode, 0u);
    ASSERT_TRUE(Load(u"河", word));
    // Unlike the question mark, 山 is an ordinary character that merely has no row, and it ends in
    // the same cleared record.
    EXPECT_FALSE(Load(u"山", word));
    EXPECT_EQ(word.Unicode, u"?");
    EXPECT_EQ(word.iStroke, 5);
    EXPECT_EQ(word.iStrokeKX, 5);
    EXPECT_TRUE(word.tPinyin.isEmpty());
}

TEST_F(VojDBWordTest, TraditionalOrSimplifiedCountingLoadsThatForm)
{
    struct Case
    {
        const char16_t *Char;
        int TS;
        TCharCode Loaded;
        int Stroke;
    };
    // TS 1 asks for the traditional form and 2 for the simplified one, while 0 and 3 keep the
    // character as given. A character without a partner also stays itself.
    const Case cases[] = {
        {u"陈", 0, 0x9648, 13}, {u"陈", 1, 0x9673, 16}, {u"陈", 2, 0x9648, 13}, {u"陳", 2, 0x9648, 13},
        {u"陳", 1, 0x9673, 16}, {u"河", 1, 0x6CB3, 9},  {u"河", 2, 0x6CB3, 9},  {u"陈", 3, 0x9648, 13},
    };
    for (const Case &c : cases) {
        // A fresh record for each case, because a record that already holds the code would be kept
        // with the options of the case before.
        TVojWord word;
        EXPECT_TRUE(Load(c.Char, word, 0, c.TS)) << c.TS;
        EXPECT_EQ(word.iUnicode, c.Loaded) << c.TS;
        // The strokes belong to the form that was loaded: 陈 counted as traditional gives the 16 of
        // 陳, not its own 13.
        EXPECT_EQ(word.Stroke, c.Stroke) << c.TS;
    }
}

TEST_F(VojDBWordTest, SavesAllEditableColumnsOrOne)
{
    TVojWord word;
    ASSERT_TRUE(Load(u"河", word));
    word.iRadical = 1, word.iStroke = 2, word.iStrokeKX = 3, word.iPageKX = 4, word.iFive = 0, word.iNameUse = 1;
    // The apostrophe checks that a text reaches the file intact and does not break the SQL
    // statement.
    word.tCT = QStringLiteral("a'b"), word.tCS = QStringLiteral("c"), word.tIWord = QStringLiteral("d");
    word.tYWord = QStringLiteral("e"), word.tPinyin = QStringLiteral("f"), word.tPinyinShow = QStringLiteral("g");
    word.tPhonetic = QStringLiteral("ㄏ");
    word.tNote = QStringLiteral("not editable");
    // -1 saves all editable columns. The note stays empty and the BIG5 code keeps its old value,
    // as neither is among them.
    EXPECT_TRUE(db_.SaveVojWord(word, -1));
    EXPECT_EQ(UserRow(u"河", "iRadical,iStroke,iStrokeKX,iPageKX,iFive,iNameUse,tCT,tCS,tIWord,tYWord,tPinyin,"
                             "tPinyinShow,tPhonetic,tNote,iBIG5"),
              u"1|2|3|4|0|1|a'b|c|d|e|f|g|ㄏ||43621");

    ASSERT_TRUE(Load(u"陳", word));
    // Changed only in memory: saving column 10 alone must leave the stored 11.
    word.iStroke = 99;
    word.tYWord = QStringLiteral("x");
    // Columns are numbered from 1 in the order of the list above, so 10 is tYWord. The valid
    // numbers end at 13, and 0 and 14 are refused.
    EXPECT_TRUE(db_.SaveVojWord(word, 10));
    EXPECT_EQ(UserRow(u"陳", "iStroke,tYWord,tIWord"), u"11|x|阝");
    EXPECT_FALSE(db_.SaveVojWord(word, 0));
    EXPECT_FALSE(db_.SaveVojWord(word, 14));
    EXPECT_EQ(UserRow(u"陳", "iStroke"), u"11");

    // A key without a row changes nothing and still reports true.
    TVojWord missing;
    missing.iUnicode = 0x5C71;
    EXPECT_TRUE(db_.SaveVojWord(missing, -1));
    // The sum proves that no other row was touched: 2 for the edited 河, then 11, 8, 11 and 3 make
    // 35.
    EXPECT_EQ(dbtest::FirstRow(dbtest::RowsReleased(
                  userWord_, QStringLiteral("SELECT COUNT(*), SUM(iStroke) FROM Word"), [this] { db_.CloseWordDB(); },
                  [this] { db_.OpenWordDB(); })),
              u"5|35");
}

TEST_F(VojDBWordTest, WithoutTheDictionaryNothingIsFoundOrSaved)
{
    TVojWord word;
    ASSERT_TRUE(Load(u"河", word));
    db_.CloseDB();
    // Asks for another character than the one in the record, since the same one would count as
    // already loaded and need no dictionary.
    EXPECT_FALSE(Load(u"陳", word));
    EXPECT_EQ(word.Unicode, u"?");
    EXPECT_FALSE(db_.SaveVojWord(word, -1));
    // An object that was never opened must refuse just as one that was closed.
    TVojDB never;
    EXPECT_FALSE(never.LoadVojWord(0x6CB3, word, 0, 0, 0, 0, 1));
    EXPECT_FALSE(never.SaveVojWord(word, 1));
}

TEST_F(VojDBWordTest, PinyinOfATextPutsTheDelimiterBeforeEveryCharacter)
{
    EXPECT_EQ(db_.ChineseToPinyin(QStringLiteral("陳河"), QStringLiteral(" "), 0, 0, 0, 0, 0), u" chén hé");
    // 山 is unknown and adds no reading, but its delimiter stays, hence the two dashes. 𠀀 takes two
    // UTF-16 units and still counts as one character.
    EXPECT_EQ(db_.ChineseToPinyin(QStringLiteral("陳山𠀀"), QStringLiteral("-"), 1, 0, 0, 0, 0), u"-chen2--he1");
    // The second 河 must be written out again although its record is already loaded.
    EXPECT_EQ(db_.ChineseToPinyin(QStringLiteral("河河"), QStringLiteral(","), 1, 0, 0, 0, 0), u",he2,he2");
    EXPECT_TRUE(db_.ChineseToPinyin(QString(), QStringLiteral(" "), 0, 0, 0, 0, 0).isEmpty());
}

TEST(GlyphPath, CommandsBecomePathText)
{
    struct Case
    {
        QByteArray Bytes;
        double Scale;
        const char *Path;
    };
    // M and L take two coordinate bytes, C takes six and Z none. Bytes are unsigned, so 0xff is
    // 255, and each is multiplied by the scale: 10 at 0.5 becomes 5.
    const Case cases[] = {
        {QByteArray("M\x0a\x14L\x1e\x28Z", 7), 1, "M10,20 L30,40 Z "},
        {QByteArray("C\x01\x02\x03\x04\x05\xff", 7), 1, "C1,2 3,4 5,255 "},
        {QByteArray("M\x0a\x14", 3), 0.5, "M5,10 "},
        {QByteArray("xM\x01\x02?Z", 6), 2, "M2,4 Z "}, // other bytes are skipped
        {QByteArray("M\x01\x02L\x03", 5), 1, "M1,2 "}, // a cut command ends the path
        {QByteArray("C\x01\x02\x03", 4), 1, ""},
        {QByteArray(), 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GlyphsToPath(c.Bytes, c.Scale), QLatin1String(c.Path)) << c.Path;
}

} // namespace
