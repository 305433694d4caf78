// The dictionary screens in English (support/EnglishForms.h): their
// delivered translation files are generated from their source tables, and
// built in English they show no Chinese outside the domain's terms. They
// stand here, not with the other frames, because the dictionary and the
// settings each name their own TWordOpItem.
#include "DictionaryFixture.h"

#include "support/EnglishForms.h"

#include <QFile>

#include "screens/dictionary/FrmWord.h"
#include "screens/dictionary/FrmWordFind.h"
#include "screens/dictionary/FrmWordList.h"
#include "screens/dictionary/VojWordOpItems.h"
#include "screens/dictionary/VojWordSearch.h"

#include "core/db/VojDBSoft.h"
#include "engines/base/VojWord.h"

namespace {

using englishforms::Maker;

const std::vector<englishforms::TFormEntry> &Frames()
{
    static const std::vector<englishforms::TFormEntry> frames = {
        {"WordFindFrame", Maker<TWordFindFrame>(), {"RadicalCB"}}, // the zodiac radical templates
        {"WordFrame", Maker<TWordFrame>(), {}},
        {"WordListFrame", Maker<TWordListFrame>(), {}},
    };
    return frames;
}

class DictionaryEnglishTest : public englishforms::EnglishTest<DictionaryTest>
{};

TEST_F(DictionaryEnglishTest, DeliveredFilesAreGeneratedFromTheSourceTables)
{
    englishforms::CheckTables(Frames(), form.get());
}

TEST_F(DictionaryEnglishTest, ScreensInEnglishShowNoChineseOutsideTheTerms)
{
    englishforms::CheckNoChinese(Frames(), form.get());
}

// The dictionary screens converted to either script keep their terms whole
// (the language is traditional Chinese here, not English).
class DictionaryScriptTest : public DictionaryTest
{};

TEST_F(DictionaryScriptTest, ConversionLeavesTheTermsOfEveryScreenWhole)
{
    englishforms::CheckTermsKeptByConversion(Frames(), form.get());
}

// The list's second line and the character page's rows in English: the
// labels in English, apart and in English order; the characters, radicals
// and elements as they are.
TEST_F(DictionaryEnglishTest, ListLinesAndCharacterRowsReadInEnglish)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    const QString text = QStringLiteral("陳");
    const TWordStatement statement = WordListStatement(text, WordSearchKind(text));
    TSQLiteQuery query;
    query.Open(WordDB(), statement.SQL, statement.Params);
    const TWordListResult result = WordListRows(query, WordSearchKind(text));
    ASSERT_EQ(result.Rows.size(), 2u);
    EXPECT_EQ(result.Rows[1].CC, QStringLiteral("Traditional: 陳  Simplified: 陈"));
    EXPECT_TRUE(result.Rows[1].Radical.startsWith(QStringLiteral("Radical: "))) << result.Rows[1].Radical.toStdString();

    TVojWord word;
    ASSERT_EQ(GlobalLang->LangID(), LangEN);
    ASSERT_TRUE(QFile::exists(GlobalLang->FormPath() + QStringLiteral("en_/OpPages.tsv")))
        << GlobalLang->FormPath().toStdString();
    const TOpList rows = WordOpItems(word);
    QHash<QString, const TWordOpItem *> byKey;
    QStringList captions;
    for (const auto &row : rows) {
        byKey.insert(row->KeyID, row.get());
        captions << row->Text;
    }
    const struct
    {
        const char *Key, *Caption;
    } cases[] = {{"tCT", "Traditional"},       {"tCS", "Simplified"},       {"iStrokeKX", "Kangxi strokes"},
                 {"iNameUse", "Use in names"}, {"tPinyin", "Hanyu Pinyin"}, {"tPhonetic", "Zhuyin"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(byKey.contains(QLatin1String(c.Key))) << c.Key;
        EXPECT_EQ(byKey[QLatin1String(c.Key)]->Text, QLatin1String(c.Caption)) << c.Key;
    }
    EXPECT_EQ(byKey[QStringLiteral("iNameUse")]->Items,
              (QStringList{"Not used", "For girls", "For boys", "For girls and boys"}));
    // The stroke rows' choices carry the English unit, a number and a word.
    for (const char *key : {"iStrokeKX", "iStroke"}) {
        const QStringList &strokes = byKey[QLatin1String(key)]->Items;
        ASSERT_EQ(strokes.size(), 80) << key;
        EXPECT_EQ(strokes.value(0), QStringLiteral("1 stroke")) << key;
        EXPECT_EQ(strokes.value(15), QStringLiteral("16 strokes")) << key;
        for (const QString &choice : strokes)
            EXPECT_FALSE(englishforms::HasHan(choice)) << key << ": " << choice.toStdString();
    }
    // Terms stay: the elements and the radicals.
    EXPECT_EQ(byKey[QStringLiteral("iFive")]->Items.value(0), QStringLiteral("木"));
    EXPECT_TRUE(englishforms::HasHan(byKey[QStringLiteral("iRadical")]->Items.value(1)));
    for (const QString &caption : captions)
        EXPECT_FALSE(englishforms::HasHan(caption)) << caption.toStdString();
}

} // namespace
