// The birth-record list: the query (search texts bound and matched
// literally, group, birthday window, limit), the name order by strokes, the
// counts of the caption with a record appended beyond the limit, and the
// texts and colours of an item.
#include "foundation/platform/VojClock.h"
#include "RecordsFixture.h"

#include "screens/records/VojBirList.h"
#include "screens/records/VojBirListModel.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "core/db/VojSQLite.h"
#include "engines/fate/VojFate.h"
#include "screens/personal/FrmBir.h"
#include "screens/personal/FrmMpFate.h"
#include "support/Contrast.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>

namespace {

// Checks the list at two levels. Some tests call BirListQuery, MakeBirItem and the colour
// functions directly and compare exact text or numbers; the others write rows into Bir, choose the
// settings in soft->SysOp and read the result back from the open browser. In those the settings
// come before ShowBrowser, because opening the browser runs the query with them; a setting changed
// later needs a new listing. The database and soft->SysOp come from the fixture and are shared by
// the test and the browser.
class BirListTest : public RecordsTest
{
protected:
    const VojClock::TFixedNow clock{VojClock::Now()}; // SetToday's day ends with the test
    // Fixes "today" of the birthday window (days of the year are counted as
    // in a leap year: 29 December is day 364).
    void SetToday(int Month, int Day) { VojClock::SetNow(QDateTime(QDate(2023, Month, Day), QTime(12, 0))); }
};

TEST_F(BirListTest, QueryBracketsEveryPartAndBindsTheSearchTexts)
{
    TBirListRequest request;
    request.Search = "王'%";
    request.Group = 3;
    request.UseBirTag = true;
    request.Limit = 200;
    request.OrderBy = TBirOrderBy::BirDate_DESC;
    const TBirListQuery query = BirListQuery(request);
    // The brackets round each part matter because AND binds tighter than OR in SQL: without them
    // the group condition would apply to the last name comparison alone. Each of the two bound
    // texts is used twice, once for tName and once for tEName.
    EXPECT_EQ(query.SQL, "SELECT " + BirListColumns() +
                             " FROM Bir WHERE ((tName LIKE :s1 ESCAPE '\\') OR (tEName LIKE :s1 ESCAPE '\\') OR "
                             "(tName LIKE :s2 ESCAPE '\\') OR (tEName LIKE :s2 ESCAPE '\\')) AND ((iGroup = 3) OR "
                             "((char(10) || REPLACE(tTag, char(13), '') || char(10)) LIKE ('%' || char(10) || 'g3' || "
                             "char(10) || '%'))) ORDER BY rBirDate DESC LIMIT 200");
    ASSERT_EQ(query.Params.size(), 2);
    // The typed percent sign gets a backslash so that LIKE takes it literally, and a plain percent
    // sign is put at either end to match anywhere in the name. The quote stays single because the
    // text is bound, not pasted into the SQL.
    EXPECT_EQ(query.Params[0].Value.toString(), "%王'\\%%");

    // A fresh request has no search text and no group, so neither condition appears, and a
    // negative limit leaves LIMIT out. The birthday condition still gets its own outer brackets,
    // which it needs when it is two ranges joined by OR.
    request = TBirListRequest{};
    request.Limit = -3;
    request.YearDaysSQL = "(iYearDays>=1) AND (iYearDays<=4)";
    EXPECT_EQ(BirListQuery(request).SQL,
              "SELECT " + BirListColumns() + " FROM Bir WHERE ((iYearDays>=1) AND (iYearDays<=4)) ORDER BY tName ASC");
}

TEST_F(BirListTest, SearchWithQuoteAndPercentListsTheRightRowsAndBothScripts)
{
    AddPerson("O'Brien", 2);
    AddPerson("百分之100%", 2);
    AddPerson("百分之1000", 2);
    AddPerson("陳大文", 2);
    AddPerson("陈小明", 2);
    // Group 1 lists the records of all groups, so the five people stored in group 2 appear.
    soft->SysOp->LastBirGroup = 1;
    ShowBrowser();
    EXPECT_EQ(ListedNames().size(), 5);
    // The wildcard cases tell literal matching from LIKE's own: as a wildcard, "0%" would also
    // find 百分之1000, and "_" would find all five names instead of none.
    const struct
    {
        QString text;
        QStringList names;
    } cases[] = {
        {"'", {"O'Brien"}},
        {"%", {"百分之100%"}},
        {"0%", {"百分之100%"}},
        {"o'b", {"O'Brien"}},         // Latin letters in either case
        {"陳", {"陳大文", "陈小明"}}, // the simplified form too
        {"_", {}},
        {"", {"O'Brien", "百分之100%", "百分之1000", "陳大文", "陈小明"}},
    };
    for (const auto &c : cases) {
        // Setting the text is enough to list again. Both sides are sorted before comparing, since
        // this test is about which rows are found and not their order.
        browser->SearchEdit->setText(c.text);
        QStringList listed = ListedNames();
        listed.sort();
        QStringList expected = c.names;
        expected.sort();
        EXPECT_EQ(listed, expected) << c.text.toStdString();
    }
}

TEST_F(BirListTest, NameOrderGoesByStrokesOfTheFirstCharacter)
{
    AddPerson("王小明", 2);
    AddPerson("丁一", 2);
    AddPerson("Zoe", 2);
    AddPerson("Adam", 2);
    AddPerson("", 2);
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    // The nameless record sorts first and reads "(no name)".
    EXPECT_EQ(ListedNames(), (QStringList{"（無姓名）", "Adam", "Zoe", "丁一", "王小明"}));
    // Changing the order setting does not touch the list already shown; the call after it runs the
    // query again. Descending is the exact reverse, so the nameless record moves to the end.
    soft->SysOp->LastBirOrderBy = int(TBirOrderBy::Name_DESC);
    browser->BirGroupTreeViewChange();
    EXPECT_EQ(ListedNames(), (QStringList{"王小明", "丁一", "Zoe", "Adam", "（無姓名）"}));
}

TEST_F(BirListTest, BirthdayWindowAcrossTheYearsEndHasTwoRangesNoLimitAndARedLabel)
{
    // Today is day 364, and three days on crosses the year's end: 364, 365 and 366 fall in the
    // first range and day 1 in the second. Both ends are included.
    SetToday(12, 29);
    EXPECT_EQ(soft->VojDB->YearDaysCountSQL(-3),
              "((iYearDays>=364) AND (iYearDays<=366)) OR ((iYearDays>=1) AND (iYearDays<=1))");
    // 363 and 2 lie just outside the window on either side, so a range one day too wide would list
    // them.
    const int days[] = {363, 364, 366, 1, 2};
    for (const int d : days) {
        const int key = AddPerson(QStringLiteral("d%1").arg(d), 2);
        // The day is written straight into the row, so it matches the name whatever birth date
        // AddPerson stored.
        Exec("UPDATE Bir SET iYearDays=:d WHERE iKey=:k", {{"d", d}, {"k", key}});
    }
    soft->SysOp->LastBirGroup = 2;
    soft->SysOp->BirRecordLoadMode = 6;
    soft->SysOp->FindYearDays = 3;
    ShowBrowser();
    QStringList listed = ListedNames();
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"d1", "d364", "d366"}));
    EXPECT_FALSE(browser->BirDataSet->SQL().contains("LIMIT"));
    EXPECT_TRUE(browser->BirLabel->text().startsWith("3天內生日：")) << browser->BirLabel->text().toStdString();
    EXPECT_TRUE(browser->BirLabel->styleSheet().contains("#C00000"));
}

TEST_F(BirListTest, AListCutByTheLimitShowsBothCountsAndANewRecordBeyondItIsAppendedAndSelected)
{
    {
        // One transaction for the 500 inserts spares SQLite a commit to disk for each row. The
        // names are padded to three digits so that text order equals number order: the first 200
        // are A000 to A199.
        TSQLiteTransaction transaction(*soft->VojDB->VojBirDB());
        for (int i = 0; i < 500; ++i)
            AddPerson(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), 2);
        transaction.Commit();
    }
    soft->SysOp->LastBirGroup = 2;
    soft->SysOp->BirRecordLoadMode = 1;
    ShowBrowser();
    // The first count is the records that match, the second the rows loaded.
    EXPECT_EQ(browser->BirLabel->text(), "生日 (500/200)");
    EXPECT_EQ(browser->BirListModel->Count(), 200);

    // A new record that sorts after the first 200, entered through the browser.
    browser->BirFrameShow(10);
    ASSERT_TRUE(browser->BirFrame && browser->BirFrame->IsAttached());
    browser->BirFrame->NameEdit->setText("Z新人");
    browser->BirFrame->OkButton->click();
    // Z sorts after all the A names, so a query with LIMIT 200 would not return the new record. It
    // is appended instead, and both counts rise by one.
    EXPECT_EQ(browser->BirLabel->text(), "生日 (501/201)");
    const int key = soft->MyData().Key;
    ASSERT_GT(key, 0);
    EXPECT_EQ(browser->SelectedKey(), key);
    // Rows count from zero, so 200 is the appended row after the 200 loaded ones.
    EXPECT_EQ(browser->BirListModel->Item(200).Name, "Z新人");
    EXPECT_TRUE(browser->MpFateFrame && browser->MpFateFrame->IsAttached()); // opened in module 1's screen
}

TEST_F(BirListTest, ItemTextsFollowTheSettingsAndTheGroupListed)
{
    TBirData row;
    row.iKey = 7;
    row.iGroup = 2;
    row.tName = "林美玲";
    row.tEName = "Mei";
    row.iSex = 0;
    row.rBirDate = EncodeDayNumber(1980, 3, 5) + 0.5;
    // 5 March as counted in a leap year: 31 + 29 + 5 = 65. The IsYearDays callback below answers
    // true for this day alone.
    row.iYearDays = 65;
    row.tMemo = "一二三四五六七八九十";
    TBirItemContext context;
    context.Group = 5;
    context.RecordTitle = "奇門";
    context.GroupName = [](int ID) { return ID == 2 ? QStringLiteral("生日") : QString(); };
    TBirItem item = MakeBirItem(row, context);
    EXPECT_EQ(item.Name, "林美玲 (Mei)");
    // A record saved without a name still reads as one.
    for (const QString &blank : {QString(), QStringLiteral("  ")}) {
        TBirData nameless = row;
        nameless.tName = blank;
        nameless.tEName.clear();
        EXPECT_EQ(MakeBirItem(nameless, context).Name, "（無姓名）");
    }
    EXPECT_EQ(item.Icon, 2); // listed in group 5 through the tag only
    EXPECT_EQ(item.Detail1, "1980 年");
    EXPECT_TRUE(item.Detail2.isEmpty());
    EXPECT_TRUE(item.Detail3.isEmpty());

    // In the list of all groups the item names the record's own group, which was left empty while
    // group 5 was listed. The two symbols before the year come from iUseTimeZone and from the
    // birthday reminder, and 1980 - 1911 gives the year 69.
    context.Group = 1;
    context.ShowBirDateMode = 1;
    context.TaiwanYear = true;
    context.BirRemind = true;
    context.IsYearDays = [](int D) { return D == 65; };
    row.iUseTimeZone = 1;
    item = MakeBirItem(row, context);
    EXPECT_EQ(item.Icon, 0);
    EXPECT_EQ(item.Detail1, "🌎 🎂 1980 (民69) 年");
    EXPECT_EQ(item.Detail2, "(類別：生日) ");
    EXPECT_EQ(item.Detail3, "一二三四五六七八九十"); // ten characters stay whole
    // The eleventh character makes the memo too long, so ten are kept and dots added. A BirsCount
    // of 0 still shows the memo; a count above 0 replaces it with the title and the number.
    row.tMemo += "!";
    row.BirsCount = 0;
    EXPECT_EQ(MakeBirItem(row, context).Detail3, "一二三四五六七八九十...");
    row.BirsCount = 3;
    EXPECT_EQ(MakeBirItem(row, context).Detail3, "奇門 : 3");

    // With iUseFG set the year reads as its name in the sixty-year cycle, counted from 甲子 as 1.
    // The Republic year is then left out although TaiwanYear is still on.
    row.iUseFG = 1;
    row.iYearFG = 37; // 庚子
    row.iUseTimeZone = 0;
    context.BirRemind = false;
    EXPECT_EQ(MakeBirItem(row, context).Detail1, "庚子 年");

    // There is no year 0: from 1912 on the result is the year less 1911, before that the year less
    // 1912, so 1911 gives -1 and 1900 gives -12.
    const std::pair<int, int> roc[] = {{1980, 69}, {1912, 1}, {1911, -1}, {1900, -12}};
    for (const auto &[year, expected] : roc)
        EXPECT_EQ(RocYear(year), expected) << year;

    EXPECT_EQ(BirNameColor(1, true), 0xFF0000FFu);
    EXPECT_EQ(BirNameColor(2, true), 0xFFA00000u);
    EXPECT_EQ(BirNameColor(3, false), 0xFFFFFF00u);
    EXPECT_EQ(BirNameColor(0, false), 0xFF00FFFFu);
    EXPECT_EQ(BirDetailColor(1, true), 0xFF4D4D4Du);
    EXPECT_EQ(BirDetailColor(1, false), 0xFFC8C8C8u);
    EXPECT_EQ(BirDetailColor(2, false), 0xFFFFFF00u);
    EXPECT_EQ(BirDetailColor(3, false), 0xFF00FFFFu);
}

// The detail lines of a record in the light style read at 4.5:1 on the
// list's white and on the yellow of the selected row.
TEST_F(BirListTest, LightStyleDetailLinesReadOnTheListAndTheSelection)
{
    for (const int line : {1, 2, 3})
        for (const QRgb ground : {0xFFFFFFFFu, 0xFFFFFF00u}) {
            const QColor text = QColor::fromRgba(BirDetailColor(line, true));
            EXPECT_GE(contrastwalk::Ratio(text, QColor::fromRgba(ground)), contrastwalk::MinimumRatio)
                << "line " << line << " on " << QColor::fromRgba(ground).name().toStdString();
        }
    // Still a grey, a blue and a red.
    EXPECT_EQ(QColor::fromRgba(BirDetailColor(1, true)).hslSaturation(), 0);
    EXPECT_EQ(BirDetailColor(2, true), 0xFF0000FFu);
    // Qt reports hue -1 for a colour without saturation, so a hue of 0 cannot come from a grey.
    EXPECT_EQ(QColor::fromRgba(BirDetailColor(3, true)).hslHue(), 0);
}

TEST_F(BirListTest, InEnglishTheYearOfAnItemReadsWithoutItsChineseWord)
{
    TBirData row;
    row.tName = "林美玲";
    row.iYearFG = 37; // 庚子
    struct Case
    {
        int Year;
        bool Pillars, TaiwanYear;
        const char *Chinese, *English;
    };
    // Before the Republic its year reads 民前 ("before"), never a minus.
    const Case cases[] = {
        {1980, false, false, "1980 年", "1980"},
        {1980, false, true, "1980 (民69) 年", "1980 (ROC 69)"},
        {1912, false, true, "1912 (民1) 年", "1912 (ROC 1)"},
        {1911, false, true, "1911 (民前1) 年", "1911 (1 before ROC)"},
        {1893, false, true, "1893 (民前19) 年", "1893 (19 before ROC)"},
        {1980, true, false, "庚子 年", "庚子"}, // the stem and branch are the domain's own words
    };
    TBirItemContext context;
    for (const Case &c : cases) {
        row.rBirDate = EncodeDayNumber(c.Year, 3, 5) + 0.5;
        // iYearFG stays 37 in all the cases; this flag alone decides whether it is shown in place
        // of the year from rBirDate.
        row.iUseFG = c.Pillars ? 1 : 0;
        context.TaiwanYear = c.TaiwanYear;
        EXPECT_EQ(MakeBirItem(row, context).Detail1, QString::fromUtf8(c.Chinese));
        // The scope begins after the Chinese check and ends with the loop pass, so the next case
        // starts in Chinese again.
        englishforms::TEnglishScope english;
        EXPECT_EQ(MakeBirItem(row, context).Detail1, QString::fromUtf8(c.English));
    }
}

TEST_F(BirListTest, ListingAgesNeverMovesTheCurrentPersonsBirthMoment)
{
    AddPerson("甲", 2, 1990, 1, 1);
    AddPerson("乙", 2, 2001, 8, 30);
    TMyData &current = soft->MyData();
    // The current person gets a moment unlike either listed record, so a listing that worked out
    // ages or lunar dates in this shared object would change it.
    current.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
    const double before = current.FateDate().InputDateTime();
    soft->SysOp->ShowBirDateMode = 2;
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    ASSERT_EQ(ListedNames().size(), 2);
    EXPECT_DOUBLE_EQ(current.FateDate().InputDateTime(), before);
    // The row is looked up by name because stroke order puts 乙, with one stroke, before 甲, with
    // five.
    const TBirItem &first = browser->BirListModel->Item(ListedNames().indexOf("甲"));
    EXPECT_TRUE(first.Detail1.contains("1990") && first.Detail1.contains("01") && first.Detail1.contains("歲 "))
        << first.Detail1.toStdString();
    EXPECT_TRUE(first.Detail2.startsWith("農 ") && first.Detail2.contains("1989"))
        << first.Detail2.toStdString(); // before the lunar new year
}

} // namespace

// The list reads what its lines show: of a long memo only the cut a line
// shows, no photo, note or other long text. The record opened from it still
// has its memo whole.
TEST_F(BirListTest, TheListReadsNoBodiesAndTheOpenedRecordHasItsMemoWhole)
{
    QString memo = QStringLiteral("\n\n一二\n三四五六七八九十十一");
    memo += QString(100'000, QLatin1Char('m'));
    const int key = AddPerson(QStringLiteral("長備註"), 2, 1980, 6, 15, 1, {}, memo);
    AddPerson(QStringLiteral("短備註"), 2, 1981, 6, 15, 1, {}, QStringLiteral("短\n句"));
    Exec(QStringLiteral("UPDATE Bir SET bPhoto=:b, tNote=:t, tUndergo=:t, tData=:t WHERE iKey=:k"),
         {{QStringLiteral("b"), QByteArray(100'000, 'p')},
          {QStringLiteral("t"), QString(100'000, QLatin1Char('n'))},
          {QStringLiteral("k"), key}});
    soft->SysOp->LastBirGroup = 2;
    soft->SysOp->ShowBirDateMode = 1;
    // Even with photos switched on, the row query must not fetch bPhoto.
    soft->SysOp->ShowBirPhoto = 1;
    ShowBrowser();
    ASSERT_EQ(browser->BirListModel->Count(), 2);
    const TSQLiteQuery &rows = *browser->BirDataSet;
    for (const char *body : {"bPhoto", "tMemo", "tNote", "tUndergo", "tSenior", "tSeal", "tVar", "tTag", "tData"})
        EXPECT_LT(rows.FindField(QString::fromLatin1(body)), 0) << body;
    // With two rows listed, 1 - row is the other one, so the checks do not depend on the order.
    const int row = browser->BirListModel->RowOfKey(key);
    ASSERT_GE(row, 0);
    EXPECT_EQ(browser->BirListModel->Item(row).Detail3, QStringLiteral("一二三四五六七八九十..."));
    EXPECT_EQ(browser->BirListModel->Item(1 - row).Detail3, QStringLiteral("短句"));
    testpics::Save(browser.get(), QStringLiteral("records/list-long-memo"));
    // The words a line shows, read from the memo's first bytes: line feeds
    // left out, a character of several bytes never cut, all of a short one.
    const struct
    {
        QString Memo, Head;
    } heads[] = {
        {QString(200, QLatin1Char('\n')) + QStringLiteral("一二三四五六七八九十十一"),
         QStringLiteral("一二三四五六七八九十十")},
        {QStringLiteral("ab\U00020000cdefghijklmn"), QStringLiteral("ab\U00020000cdefghi")},
        {QStringLiteral("\n短\n"), QStringLiteral("短")},
        {QString(), QString()},
    };
    for (const auto &h : heads) {
        Exec(QStringLiteral("UPDATE Bir SET tMemo=:m WHERE iKey=:k"),
             {{QStringLiteral("m"), h.Memo}, {QStringLiteral("k"), key}});
        EXPECT_EQ(BirMemoHead(*soft->VojDB->VojBirDB(), key), h.Head) << h.Memo.size();
    }
    // The loop above overwrote the memo, so the long one is put back before the record is opened
    // and compared.
    Exec(QStringLiteral("UPDATE Bir SET tMemo=:m WHERE iKey=:k"),
         {{QStringLiteral("m"), memo}, {QStringLiteral("k"), key}});

    // OpenSelectedBir works on the view's current row, so that has to be set first.
    browser->BirListView->setCurrentIndex(browser->BirListModel->index(row));
    browser->OpenSelectedBir(browser->BirListView);
    EXPECT_EQ(soft->MyData().Key, key);
    // Memo is held as a list of lines; joining them must also give back the two empty lines at the
    // start.
    EXPECT_EQ(soft->MyData().Memo.join(QLatin1Char('\n')), memo);
}
