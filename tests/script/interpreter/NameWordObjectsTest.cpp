// The grids of the name and company analyses and the dictionary fields of
// single characters, read and written through the runner; the dictionary
// is a real SQLite file in the user folder.
#include "ProgTestEnv.h"

#include "core/db/DbTestSupport.h"
#include "engines/base/VojWord.h"
#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFunc.h"
#include "script/interpreter/VojProgValue.h"

#include <QFile>

#include <array>

namespace {

class NameWordObjectsTest : public ProgTest
{
protected:
    void SetUp() override
    {
        ProgTest::SetUp();
        TMyData &d = Soft().MyData();
        // Characters the dictionary lacks, by their strokes: 4, 3 and 8.
        d.NameSrc = QStringLiteral("040308");
        d.SurName = 1;
        d.CompanySrc = QStringLiteral("0506");
        d.CompanySubSrc.clear();
        Soft().AccNameComp();
    }
    void TearDown() override
    {
        if (Soft().VojDB) {
            TSysOp &op = *Soft().SysOp;
            op.UseWordStroke = savedOptions[0];
            op.UseWordTS = savedOptions[1];
            op.UseWordFive = savedOptions[2];
            op.UseWordFiveSound = savedOptions[3];
            Soft().VojDB->CloseWordDB();
            Soft().VojDB.reset();
            QFile::remove(DictPath());
        }
        ProgTest::TearDown();
    }
    static QString DictPath() { return UserFolder() + QStringLiteral("VojWord.sqlite"); }
    static QString Key(const char16_t *C)
    {
        return QString::number(EncodeWordKey(GetCharCode(QString::fromUtf16(C), 0)));
    }
    // A dictionary of 好 (radical 女, code 37, 6 strokes, wood, no traditional form) and 説 (traditional 說),
    // and the statements of MoreRows.
    void OpenDictionary(const QString &MoreRows = QString())
    {
        ASSERT_FALSE(Soft().VojDB);
        QFile::remove(DictPath());
        dbtest::Exec(
            DictPath(),
            QStringLiteral("CREATE TABLE Word (iUnicode INTEGER PRIMARY KEY, iRadical INTEGER, iStroke INTEGER,"
                           " iStrokeKX INTEGER, iPageKX INTEGER, iFive INTEGER, iNameUse INTEGER, iBIG5 INTEGER,"
                           " iGB2312 INTEGER, tCT TEXT, tCS TEXT, tIWord TEXT, tYWord TEXT, tPinyin TEXT,"
                           " tPinyinShow TEXT, tPhonetic TEXT, tNote TEXT);"
                           "INSERT INTO Word VALUES (%1, 37, 6, 6, 250010, 0, 1, 1, 1, '', '', '女', '子',"
                           " 'hao3', 'hǎo', 'ㄏㄠˇ', '');"
                           "INSERT INTO Word VALUES (%2, 149, 14, 14, 0, 3, 0, 1, 0, '說', '说', '', '', 'shuo1',"
                           " 'shuō', 'ㄕㄨㄛ', '');")
                    .arg(Key(u"好"), Key(u"説")) +
                MoreRows);
        Soft().VojDB = std::make_unique<TVojDB>();
        Soft().VojDB->OpenWordDB();
        // Strokes and element as stored, each character as written.
        TSysOp &op = *Soft().SysOp;
        savedOptions = {op.UseWordStroke, op.UseWordTS, op.UseWordFive, op.UseWordFiveSound};
        op.UseWordStroke = 1;
        op.UseWordTS = 0;
        op.UseWordFive = 1;
        op.UseWordFiveSound = 0;
    }
    std::array<int, 4> savedOptions{-1, -1, -1, -1};
    QString Text(const QString &Expr) { return ProgValue::ToText(Eval(Expr)); }
    int Int(const QString &Expr) { return ProgValue::ToInt(Eval(Expr)); }
    TVojFate &F() { return *Soft().VojFate; }
    // The stored radical of 好, read past every cache.
    int StoredRadical()
    {
        TVojWord w;
        Soft().VojDB->LoadVojWord(GetCharCode(QStringLiteral("好"), 0), w, 0, 0, 0, 0, 0);
        return w.iRadical;
    }
};

TEST_F(NameWordObjectsTest, NameGridsFollowTheStrokes)
{
    const struct
    {
        const char *Expr;
        int Expected;
    } cases[] = {
        // One surname character: heaven = 4 + 1, person = 4 + 3, earth = 3 + 8,
        // total = 15, outer = total - person + 1.
        {"天格的筆劃", 5}, {"人格的筆劃", 7}, {"地格的筆劃", 11}, {"總格的筆劃", 15},
        {"外格的筆劃", 9}, {"人格的陰陽", 1}, {"地格的甲子", 11},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Expr);
        EXPECT_EQ(Int(QString::fromUtf8(c.Expr)), c.Expected);
        EXPECT_EQ(prog->ProgError.ID, 0);
    }
    EXPECT_EQ(Text(QStringLiteral("人格的陰陽$")), QStringLiteral("陽"));
    EXPECT_EQ(Text(QStringLiteral("地格的甲子$")), QStringLiteral("甲戌"));
    F().NameLayout.Layout[2].War = true;
    const QVariant war = Eval(QStringLiteral("地格的發動"));
    EXPECT_EQ(war.typeId(), QMetaType::Bool);
    EXPECT_TRUE(war.toBool());
    EXPECT_EQ(Text(QStringLiteral("天格的五行$")), Term::Five.value(F().NameLayout.Layout[0].Five));
    EXPECT_EQ(Text(QStringLiteral("人格的吉凶$")),
              F().VojFateOp->GoodBadSymbol.mid(F().NameLayout.Layout[1].GoodBad, 1));
    // The corrected layout is its own record.
    F().AdjNameLayout.Layout[0].NumSrc = 99;
    EXPECT_EQ(Int(QStringLiteral("修正天格的筆劃")), 99);
    EXPECT_EQ(Int(QStringLiteral("天格的筆劃")), 5);
}

TEST_F(NameWordObjectsTest, CompanyGridsAnswerUnderBothNames)
{
    EXPECT_EQ(Eval(QStringLiteral("成功運的五行$")), Eval(QStringLiteral("主運格的五行$")));
    EXPECT_EQ(Eval(QStringLiteral("總格運的筆劃")), Eval(QStringLiteral("總運格的筆劃")));
    EXPECT_EQ(Int(QStringLiteral("主運格的筆劃")), F().CompLayout.Layout[0].NumSrc);
    // Words of the personal grids only are no company words.
    QVariant v;
    EXPECT_FALSE(prog->ResolveAtom(QStringLiteral("主運格的十星"), v));
}

TEST_F(NameWordObjectsTest, NameCharactersAreAddressedFromOne)
{
    // The first character is the engine's record 0, as the chart draws it.
    F().NameWord[0].iStrokeKX = 4;
    F().NameWord[0].Unicode = QStringLiteral("王");
    F().NameWord[1].Unicode = QStringLiteral("大");
    EXPECT_EQ(Int(QStringLiteral("姓名1的康熙筆劃")), 4);
    EXPECT_EQ(Text(QStringLiteral("姓名1的文字")), QStringLiteral("王"));
    EXPECT_EQ(Text(QStringLiteral("姓名2的文字")), QStringLiteral("大"));
    F().CompWord[79].iStroke = 12;
    EXPECT_EQ(Int(QStringLiteral("公司80的現代筆劃")), 12);
    for (const char *atom : {"姓名0的康熙筆劃", "姓名81的康熙筆劃", "姓名的康熙筆劃", "姓名1的不是"}) {
        QVariant v;
        prog->ProgError.Clear();
        EXPECT_FALSE(prog->ResolveAtom(QString::fromUtf8(atom), v)) << atom;
    }
}

TEST_F(NameWordObjectsTest, DictionaryCharactersReadTheirRow)
{
    OpenDictionary();
    const struct
    {
        const char *Expr;
        const char *Expected;
    } cases[] = {
        {"文字好的五行$", "木"}, {"文字好的文字五行$", "木"}, {"文字好的部首", "37"},       {"文字好的部首$", "女"},
        {"文字好的繁體", "好"}, // no traditional form: the character itself
        {"文字説的繁體", "說"},  {"文字好的康熙頁碼", "250"}, {"文字好的康熙使用", "True"}, {"文字好的漢拼顯示", "hǎo"},
        {"文字好的筆劃", "6"},   {"文字丂的部首", "丂"}, // not in the dictionary: the character, no error
        {"文字𠀀的筆劃", "𠀀"},                          // outside the basic plane: one character
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Expr);
        prog->ProgError.Clear();
        QVariant v;
        const bool answered = prog->ResolveAtom(QString::fromUtf8(c.Expr), v);
        EXPECT_EQ(answered, c.Expected[0] != 0);
        if (answered) {
            EXPECT_EQ(ProgValue::ToText(v), QString::fromUtf8(c.Expected));
        }
        EXPECT_EQ(prog->ProgError.ID, 0);
    }
}

// The Unicode word gives the code point, also of a character outside the
// basic plane, which the record keeps as its two UTF-16 units.
TEST_F(NameWordObjectsTest, UnicodeIsTheCodePointOfTheCharacter)
{
    OpenDictionary(QStringLiteral("INSERT INTO Word VALUES (%1, 0, 7, 7, 0, 4, 0, 0, 0, '', '', '', '',"
                                  " '', '', '', '');")
                       .arg(Key(u"𠀀")));
    const struct
    {
        const char *Expr;
        int CodePoint;
    } cases[] = {{"文字好的Unicode", 0x597D}, {"文字𠀀的Unicode", 0x20000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Expr);
        EXPECT_EQ(Int(QString::fromUtf8(c.Expr)), c.CodePoint);
        EXPECT_EQ(prog->ProgError.ID, 0);
    }
    EXPECT_EQ(Text(QStringLiteral("文字𠀀的Unicode$")), QStringLiteral("𠀀"));
    EXPECT_EQ(Text(QStringLiteral("文字𠀀的筆劃")), QStringLiteral("7")); // the row was found
}

// A dictionary row changes only through its writable words, with the run's
// permission, asked once whatever the number of writes.
TEST_F(NameWordObjectsTest, DictionaryWritesAskOnceAndSaveOnlyWhenAllowed)
{
    OpenDictionary();
    platform.ConfirmAnswer = false;
    Run(QStringLiteral("設定:文字好的部首=39\n設定:文字好的陰邊='x'\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(platform.Confirms.size(), 1);
    EXPECT_EQ(StoredRadical(), 37);
    EXPECT_EQ(Int(QStringLiteral("文字好的部首")), 37);
    EXPECT_FALSE(HasVar(QStringLiteral("文字好的部首")));

    platform.Confirms.clear();
    platform.ConfirmAnswer = true;
    Run(QStringLiteral("設定:文字好的部首=39\n設定:文字好的注音='ㄏㄠˋ'\n設定:文字好的筆順='x'\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(platform.Confirms.size(), 1); // one question per run
    EXPECT_EQ(StoredRadical(), 39);
    EXPECT_EQ(Text(QStringLiteral("文字好的部首$")), QStringLiteral("宀"));
    EXPECT_EQ(Text(QStringLiteral("文字好的注音")), QStringLiteral("ㄏㄠˋ"));
    EXPECT_EQ(Text(QStringLiteral("文字好的筆順")), QString()); // not writable: unchanged
    EXPECT_FALSE(HasVar(QStringLiteral("文字好的筆順")));

    // A quote in the value is data, never part of the statement.
    prog->Vars().insert(QStringLiteral("t"), QStringLiteral("a' OR 1=1 --"));
    EXPECT_TRUE(prog->ProgSetVar(QStringLiteral("文字好的陰邊=t")));
    EXPECT_EQ(Text(QStringLiteral("文字好的陰邊")), QStringLiteral("a' OR 1=1 --"));
    EXPECT_EQ(Text(QStringLiteral("文字説的陰邊")), QString());

    // A program confined to a worker shows no question and writes nothing.
    platform.Confirms.clear();
    prog->IsThread = true;
    Run(QStringLiteral("設定:文字好的部首=41\n"));
    EXPECT_TRUE(platform.Confirms.isEmpty());
    EXPECT_EQ(StoredRadical(), 39);
    prog->IsThread = false;
}

} // namespace
