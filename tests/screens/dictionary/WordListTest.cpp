// The character search list: the kind of search, the bound statements, the
// rows by stroke count, the history file and the screen itself.
#include "DictionaryFixture.h"

#include "screens/dictionary/FrmWord.h"
#include "screens/dictionary/FrmWordList.h"
#include "screens/dictionary/VojWordHistory.h"
#include "screens/dictionary/VojWordSearch.h"
#include "screens/dictionary/VojWordListDelegate.h"

#include "app/VojScreensRegistry.h"

#include "shell/html/VojPlatformDialogs.h"
#include "shell/main/VojModuleScreens.h"

#include "core/db/VojDBSoft.h"
#include "engines/base/VojWord.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <set>

namespace {

// One row of the table below: a search text in UTF-16 and the kind it must be given. The text must
// end in a zero unit, because it is converted without a length.
struct KindCase
{
    const char16_t *Text;
    TWordSearchKind Kind;
};

// Runs a search the way these tests need it: classify the text, build the statement for that kind,
// open it and turn the records into rows. The same kind goes to both the statement and the row
// builder, so the two cannot disagree about what was searched.
TWordListResult RunList(TSQLiteConnection &Db, const QString &Text)
{
    const TWordSearchKind kind = WordSearchKind(Text);
    const TWordStatement statement = WordListStatement(Text, kind);
    TSQLiteQuery query;
    query.Open(Db, statement.SQL, statement.Params);
    return WordListRows(query, kind);
}

// Header rows are skipped because their Word holds a caption such as 康熙 16 劃 and not a character.
// The row order is kept, so callers can check the sorting too.
QStringList Words(const TWordListResult &Result)
{
    QStringList words;
    for (const TWordListRow &row : Result.Rows)
        if (!row.Header)
            words << row.Word;
    return words;
}

// A file that cannot be opened and an empty file both give an empty array, so the tests that care
// whether the file is there ask QFile::exists instead.
QByteArray HistoryBytes()
{
    QFile file(TWordHistory::FileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(WordSearchKindTest, FirstCodeDecides)
{
    // The pairs sit on the borders of the rule: U+00FE is still Pinyin and U+00FF is already a
    // character, a上-style mixed text such as a陳 follows its first letter, and a tone mark alone
    // counts as Zhuyin. U+20000 takes two UTF-16 units and must still come out as a character.
    const KindCase cases[] = {
        {u"", TWordSearchKind::None},          {u"ch", TWordSearchKind::Pinyin},
        {u"chen2", TWordSearchKind::Pinyin},   {u"a陳", TWordSearchKind::Pinyin},
        {u"\u00FE", TWordSearchKind::Pinyin},  {u"\u00FF", TWordSearchKind::Character},
        {u"ㄔㄣ", TWordSearchKind::Zhuyin},    {u"ˊ", TWordSearchKind::Zhuyin},
        {u"陳林", TWordSearchKind::Character}, {u"\U00020000", TWordSearchKind::Character},
    };
    for (const KindCase &c : cases)
        EXPECT_EQ(WordSearchKind(QString::fromUtf16(c.Text)), c.Kind) << QString::fromUtf16(c.Text).toStdString();
}

TEST(WordSearchKindTest, CharacterQueryBindsEveryKey)
{
    // The second character is a surrogate pair, so the text has three UTF-16 units but two
    // character codes, and two keys must be bound.
    const QString text = QStringLiteral("陳\U00020000");
    const TWordStatement statement = WordListStatement(text, TWordSearchKind::Character);
    EXPECT_EQ(
        statement.SQL,
        QStringLiteral(
            "SELECT iUnicode,iStrokeKX,iRadical,tCT,tCS,tPinyinShow,tPhonetic FROM Word WHERE ((iUnicode=:k0) or (iUnicode=:k1)) "
            "ORDER BY iStrokeKX LIMIT 200"));
    // The column is compared with encoded keys, so the expected values go through EncodeWordKey
    // and are not the raw code points. The size is asserted first because at(1) needs two entries.
    const TCharCodes codes = StrToCharCodes(text);
    ASSERT_EQ(statement.Params.size(), 2);
    EXPECT_EQ(statement.Params.at(0).Value.toLongLong(), qint64(EncodeWordKey(codes.at(0))));
    EXPECT_EQ(statement.Params.at(1).Value.toLongLong(), qint64(EncodeWordKey(codes.at(1))));
    // A text with quotes never reaches the SQL text.
    const TWordStatement pinyin = WordListStatement(QStringLiteral("a' OR '1'='1"), TWordSearchKind::Pinyin);
    EXPECT_EQ(
        pinyin.SQL,
        QStringLiteral(
            "SELECT iUnicode,iStrokeKX,iRadical,tCT,tCS,tPinyinShow,tPhonetic FROM Word WHERE (tPinyin LIKE :Pattern) ORDER BY iStrokeKX LIMIT 200"));
    // The typed text arrives whole inside the bound value, quotes included, with a percent sign on
    // both sides so that LIKE matches it anywhere in the reading.
    EXPECT_EQ(pinyin.Params.at(0).Value.toString(), QStringLiteral("%a' OR '1'='1%"));
}

TEST_F(DictionaryTest, CharacterSearchListsEachCharacterOnceWithTheStrokeTotal)
{
    // The characters come back by stroke count and not in typed order: 林 has 8 and 陳 has 16, so 林
    // is first and the total is 24.
    const TWordListResult both = RunList(WordDB(), QStringLiteral("陳林"));
    EXPECT_EQ(Words(both), (QStringList{QStringLiteral("林"), QStringLiteral("陳")}));
    EXPECT_EQ(both.StrokeAll, 8 + 16);
    // A repeated character gives one row and is counted once: the total stays 16, not 32. The two
    // rows are the stroke header and the character itself.
    const TWordListResult twice = RunList(WordDB(), QStringLiteral("陳陳"));
    EXPECT_EQ(Words(twice), QStringList{QStringLiteral("陳")});
    EXPECT_EQ(twice.StrokeAll, 16);
    ASSERT_EQ(twice.Rows.size(), 2u);
    EXPECT_TRUE(twice.Rows[0].Header);
    EXPECT_EQ(twice.Rows[0].Word, QStringLiteral("康熙 16 劃"));
    EXPECT_TRUE(twice.Rows[1].Radical.startsWith(QStringLiteral("部首: ")));
    EXPECT_TRUE(twice.Rows[1].CC.contains(QStringLiteral("繁體: 陳"))) << twice.Rows[1].CC.toStdString();
    EXPECT_TRUE(twice.Rows[1].CC.contains(QStringLiteral("簡體: 陈"))) << twice.Rows[1].CC.toStdString();
    // The text starts with a Latin letter, so it is searched as Pinyin. As a plain pattern it
    // matches nothing; read as SQL, its OR would match the whole table.
    EXPECT_EQ(RunList(WordDB(), QStringLiteral("a' OR '1'='1")).Rows.size(), 0u);
}

TEST_F(DictionaryTest, PinyinAndZhuyinSearchesHaveAHeaderPerStrokeCount)
{
    for (const QString &text : {QStringLiteral("ch"), QStringLiteral("ㄔㄣ")}) {
        const TWordListResult result = RunList(WordDB(), text);
        // The kind decides which reading column is checked further down and which form of the
        // limit applies.
        const bool zhuyin = WordSearchKind(text) == TWordSearchKind::Zhuyin;
        ASSERT_FALSE(result.Rows.empty());
        EXPECT_TRUE(result.Rows.front().Header);
        EXPECT_EQ(result.StrokeAll, 0);
        // Starting at -1 lets a first header of any stroke count from 0 up pass the greater-than
        // check. After that, last holds the count of the group being read.
        int items = 0, last = -1;
        std::set<int> headers;
        for (const TWordListRow &row : result.Rows) {
            if (row.Header) {
                EXPECT_GT(row.StrokeKX, last);
                EXPECT_TRUE(headers.insert(row.StrokeKX).second);
                last = row.StrokeKX;
                continue;
            }
            ++items;
            // A character must follow the header of its own stroke count, which holds only if the
            // rows arrive sorted.
            EXPECT_EQ(row.StrokeKX, last);
            TVojWord word;
            // The full record is loaded by the row's code, so the match is checked against the
            // stored reading and not against the text shown in the list.
            soft->VojDB->LoadVojWord(row.Code, word, 0, 0, 0, 0, 0);
            EXPECT_TRUE((zhuyin ? word.tPhonetic : word.tPinyin).contains(text)) << row.Word.toStdString();
        }
        // Headers are not in items, so the limit is measured on characters alone. The Zhuyin text
        // may match fewer, while "ch" is expected to fill the limit exactly.
        if (zhuyin)
            EXPECT_LE(items, WordListLimit);
        else
            EXPECT_EQ(items, WordListLimit) << "\"ch\" matches more rows than the limit";
    }
}

TEST_F(DictionaryTest, HistoryKeepsOneEntryPerTextAndIsDeletedWhole)
{
    TWordHistory history;
    EXPECT_FALSE(history.Load());
    EXPECT_TRUE(history.Add(QStringLiteral("abc")));
    // Entries are compared without regard to case, so ABC is refused as a repeat of abc and the
    // first spelling stays. An empty text is refused as well.
    EXPECT_FALSE(history.Add(QStringLiteral("ABC")));
    EXPECT_FALSE(history.Add(QString()));
    EXPECT_TRUE(history.Add(QStringLiteral("陳")));
    EXPECT_EQ(HistoryBytes(), QByteArray("abc\n") + QStringLiteral("陳").toUtf8() + '\n');

    // A list never loaded keeps what the file holds.
    QFile file(TWordHistory::FileName());
    // Opening for writing truncates the file, which replaces the two entries saved above. The
    // close that follows flushes the text before another history reads it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("  one  \n\n two\n");
    file.close();
    TWordHistory fresh;
    // Load was not called on this object, so Add has to read the file before it writes, or one and
    // two would be lost. Reading trims the blanks and drops the empty line, and the file is
    // written back in that tidy form.
    EXPECT_TRUE(fresh.Add(QStringLiteral("three")));
    EXPECT_EQ(fresh.Items, (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    EXPECT_EQ(HistoryBytes(), QByteArray("one\ntwo\nthree\n"));

    fresh.Clear();
    EXPECT_FALSE(QFile::exists(TWordHistory::FileName()));
    EXPECT_TRUE(fresh.Items.isEmpty());
}

TEST_F(DictionaryTest, ListScreenSearchesOpensAndKeepsHistory)
{
    TWordListFrame frame;
    bool closed = false;
    // An empty text opens the screen with nothing searched, so the prompt is what shows. The
    // callback records that the screen has closed.
    frame.ShowFrame(QString(), [&](QObject *) { closed = true; });
    EXPECT_TRUE(frame.FindLabel->isVisible());
    EXPECT_TRUE(frame.FindLabel->text().contains(QStringLiteral("\n請輸入搜尋內容：\n")));

    frame.SearchEdit->setText(QStringLiteral("陳林"));
    // Setting the text is enough to start the search. Four items are two stroke headers, for 8 and
    // 16, plus one character under each.
    ASSERT_EQ(frame.WordListView->count(), 4);
    EXPECT_FALSE(frame.FindLabel->isVisible());
    EXPECT_TRUE(frame.StrokePanel->isVisible());
    EXPECT_EQ(frame.StrokeAllLabel->text(), QStringLiteral("總筆劃: 24"));

    frame.SearchEdit->setText(QStringLiteral("ch"));
    EXPECT_FALSE(frame.StrokePanel->isVisible());
    // The count includes the stroke headers, which come on top of the limited number of
    // characters.
    EXPECT_GT(frame.WordListView->count(), WordListLimit);
    testpics::Save(&frame, QStringLiteral("WordList"));

    // Opening a row stores the text once; the page shows that character.
    frame.WordListViewItemClickEx(frame.WordListView->item(1));
    // Item 0 is a stroke header, so item 1 is the first character. The page is asserted to exist
    // before it is used.
    ASSERT_TRUE(frame.WordFrame);
    EXPECT_EQ(frame.WordFrame->VojWord1.Unicode, frame.WordListView->item(1)->text());
    EXPECT_FALSE(frame.DialogPanel->isVisible());
    frame.WordFrame->CancelButtonClick();
    EXPECT_TRUE(frame.DialogPanel->isVisible());
    // The same search in capitals must not add a second line to the history.
    frame.SearchEdit->setText(QStringLiteral("CH"));
    frame.WordListViewItemClickEx(frame.WordListView->item(1));
    frame.WordFrame->CancelButtonClick();
    EXPECT_EQ(HistoryBytes(), QByteArray("ch\n"));

    // The history shows on focus; a tap on an entry searches it.
    frame.HistoryShow();
    ASSERT_TRUE(frame.HistoryListView->isVisible());
    // One stored text plus the closing row that clears the history.
    ASSERT_EQ(frame.HistoryListView->count(), 2);
    EXPECT_EQ(frame.HistoryListView->item(1)->text(), QStringLiteral("清除歷史記錄"));
    frame.HistoryListViewItemClickEx(frame.HistoryListView->item(0));
    EXPECT_EQ(frame.SearchEdit->text(), QStringLiteral("ch"));
    EXPECT_FALSE(frame.HistoryListView->isVisible());

    // Clearing: Cancel keeps the file, OK deletes it.
    bool answer = false;
    // The second handler gives the reply to the confirmation. It captures answer by reference, so
    // changing the variable below switches the reply from Cancel to OK without installing it
    // again.
    SetPlatformDialogs({{}, [&](const QString &, bool) { return answer; }, {}});
    frame.HistoryShow();
    frame.HistoryListViewItemClickEx(frame.HistoryListView->item(1));
    EXPECT_TRUE(QFile::exists(TWordHistory::FileName()));
    answer = true;
    frame.HistoryListViewItemClickEx(frame.HistoryListView->item(1));
    EXPECT_FALSE(QFile::exists(TWordHistory::FileName()));
    frame.HistoryShow();
    EXPECT_FALSE(frame.HistoryListView->isVisible());
    // The handler refers to a local variable, so it has to be removed before the test returns.
    SetPlatformDialogs({});

    frame.SearchEdit->clear();
    EXPECT_EQ(frame.WordListView->count(), 0);
    EXPECT_TRUE(frame.FindLabel->isVisible());
    frame.CancelButtonClick();
    EXPECT_TRUE(closed);
    WaitForRelease();
}

TEST_F(DictionaryTest, TheListsStrokeHeadersAndChosenRowReadInBothStyles)
{
    QStringList faint;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        TWordListFrame frame;
        frame.ShowFrame(QString(), [](QObject *) {});
        frame.resize(360, 640);
        frame.SearchEdit->setText(QStringLiteral("ch"));
        // An assertion that fails inside the lambda leaves only this pass, and the walk goes on
        // with its next call.
        ASSERT_GT(frame.WordListView->count(), 2);
        ASSERT_TRUE(IsWordListHeader(frame.WordListView->item(0)));
        // Row 0 is a header, so row 1 is selected to have the colours of a chosen row measured as
        // well.
        frame.WordListView->setCurrentRow(1);
        for (const QString &line : contrastwalk::Faint(&frame))
            faint << Tag + QStringLiteral(": ") + line;
        testpics::Save(&frame, QStringLiteral("wordList-") + Tag);
        frame.CancelButtonClick();
        WaitForRelease();
    });
    // The tag is part of the line, so the same text found faint in two styles is still reported
    // twice. Only repeats within one style and language go away.
    faint.removeDuplicates();
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint.mid(0, 40));
}

TEST_F(DictionaryTest, ProgramRegistersBothDictionaryScreens)
{
    // Emptying the registry first proves that the entries found below come from RegisterScreens.
    ClearModuleScreens();
    RegisterScreens();
    for (const TModuleScreenKind kind : {TModuleScreenKind::WordList, TModuleScreenKind::WordFind}) {
        const TModuleScreenEntry *entry = FindModuleScreen(kind);
        ASSERT_NE(entry, nullptr);
        std::unique_ptr<TVojFrame> frame(entry->Create(form.get()));
        bool closed = false;
        entry->Show(frame.get(), {QString(), 23, 0}, [&](QObject *) { closed = true; });
        EXPECT_TRUE(frame->IsAttached());
        // The button is looked up by its object name, so both screens must keep a tool button
        // called CancelButton.
        frame->findChild<QToolButton *>(QStringLiteral("CancelButton"))->click();
        EXPECT_TRUE(closed);
        // The frame is detached before the unique_ptr deletes it at the end of the pass.
        frame->Detach();
    }
    ClearModuleScreens();
}
