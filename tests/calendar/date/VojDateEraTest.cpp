// Era lookup, text and HTML forms, replacement files.
#include "calendar/date/VojDateEra.h"
#include "calendar/date/VojDateEraStr.h"
#include "foundation/lang/VojLangStr.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Each test starts from a new language object and an era object built on it, so a table replaced
// or a language switched in one test cannot reach the next. The lookups take a kind, 1 for the
// Chinese table and 2 for the Japanese one, and a year.
class EraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected names below are in traditional script, so the language is set before
        // anything is read.
        lang.SetLangID(LangTW);
        era = new TVojEra(&lang); // owned by the manager
    }
    // Owns the era object, which must therefore not be deleted by a test and must not be used
    // after this member is gone.
    TVojLang lang;
    TVojEra *era = nullptr;
};

TEST_F(EraTest, ChineseLookup)
{
    const TEraData d = era->EraFind(1, 3);
    EXPECT_EQ(d.YearName, QStringLiteral("元始"));
    // The count includes the first year: 3 - 1 + 1 = 3.
    EXPECT_EQ(d.Year, 3);
    EXPECT_EQ(d.YearStart, 1);
    EXPECT_EQ(d.YearEnd, 5);
    EXPECT_TRUE(era->EraFind(1, 1950).Era.isEmpty()); // closing row has no era
    EXPECT_TRUE(era->GetEraStr(1, 1950).isEmpty());
    EXPECT_EQ(era->EraFind(1, 1900).YearName, QStringLiteral("光緒"));
    EXPECT_EQ(era->EraFind(1, 1900).Year, 26);
    // 1644 ends 崇禎 and starts 順治: the later row wins.
    EXPECT_EQ(era->EraFind(1, 1644).YearName, QStringLiteral("順治"));
    EXPECT_EQ(era->EraFind(1, 1644).Year, 1);
    EXPECT_EQ(era->GetEraStr(1, 1911), QStringLiteral("清: 遜帝 (溥儀) 宣統3年(1909~1911)"));
}

// Every year of the covered spans has an era whose own span holds it.
TEST_F(EraTest, BuiltInTablesCoverTheirSpans)
{
    const struct
    {
        // Both ends are included. The Japanese spans stop at 654 and 686 because the years up to
        // the next span have no era.
        int kind, from, to;
    } spans[] = {{1, 1, 1911}, {2, 645, 654}, {2, 686, 686}, {2, 701, 3000}};
    for (const auto &span : spans)
        for (int y = span.from; y <= span.to; ++y) {
            if (span.kind == 1 && y == 947) // counted on the previous era
                continue;
            const TEraData d = era->EraFind(span.kind, y);
            ASSERT_FALSE(d.YearName.isEmpty()) << span.kind << " " << y;
            ASSERT_GE(y, d.YearStart) << y;
            ASSERT_LE(y, d.YearEnd) << y;
        }
}

TEST_F(EraTest, JapaneseLookupIncludesReiwa)
{
    // 2019 belongs to two eras and goes to the later row, as 1644 does in the Chinese table, so
    // 2018 is the last year found under the earlier name.
    EXPECT_EQ(era->EraFind(2, 2020).YearName, QStringLiteral("令和"));
    EXPECT_EQ(era->EraFind(2, 2020).Year, 2);
    EXPECT_EQ(era->EraFind(2, 2019).YearName, QStringLiteral("令和"));
    EXPECT_EQ(era->EraFind(2, 2018).YearName, QStringLiteral("平成"));
    EXPECT_EQ(era->EraFind(2, 2018).Year, 30);
    EXPECT_EQ(era->EraFind(2, 1900).YearName, QStringLiteral("明治"));
    EXPECT_EQ(era->EraFind(2, 1900).Year, 33);
}

// The Japanese rows run in order without holes or overlaps: each era ends in
// the year the next begins, a row without era ends the year before.
TEST_F(EraTest, JapaneseRowsChainInOrder)
{
    QList<TEraData> rows;
    const QStringList lines = EraJapanStr().split(QLatin1Char('\n'));
    // Starts at 1 because the first line is the header.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        TEraData row;
        // Comment lines are dropped before parsing, and lines that StrToEra refuses are left out
        // of the chain.
        if (!lines[i].startsWith(QLatin1Char(';')) && TVojEra::StrToEra(lines[i], row))
            rows.append(row);
    }
    // Must stop the test here, since first() and last() need a list that is not empty.
    ASSERT_GT(rows.size(), 2);
    EXPECT_EQ(rows.first().YearStart, 1);
    EXPECT_EQ(rows.last().YearEnd, 3000);
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        const TEraData &a = rows[i], &b = rows[i + 1];
        ASSERT_LT(a.YearStart, b.YearStart) << a.YearName.toStdString();
        // A row without era on either side means no shared year. The era holding 654 ends there
        // and the empty row starts at 655, so 655 - 1 is expected; between two named eras both
        // rows hold the changeover year.
        const bool gap = a.YearName.isEmpty() || b.YearName.isEmpty();
        ASSERT_EQ(a.YearEnd, gap ? b.YearStart - 1 : b.YearStart) << a.YearName.toStdString();
    }
}

// First years of well-known eras, from the standard lists of Japanese era
// names (exact years). From 1336 to 1392 the table follows the Northern court.
TEST_F(EraTest, JapaneseAnchors)
{
    const struct
    {
        int year;
        const char16_t *name;
        // Year within the era, counted from 1: 794 in an era that began in 782 gives 794 - 782 + 1
        // = 13.
        int count;
    } cases[] = {
        {645, u"大化", 1},  {654, u"白雉", 5},     {686, u"朱鳥", 1},  {701, u"大寶", 1},  {708, u"和銅", 1},
        {729, u"天平", 1},  {749, u"天平勝寶", 1}, {782, u"延曆", 1},  {794, u"延曆", 13}, {931, u"承平", 1},
        {1190, u"建久", 1}, {1334, u"建武", 1},    {1338, u"曆應", 1}, {1390, u"明德", 1}, {1392, u"明德", 3},
        {1394, u"應永", 1}, {1466, u"文正", 1},    {1467, u"應仁", 1},
    };
    for (const auto &c : cases) {
        const TEraData d = era->EraFind(2, c.year);
        EXPECT_EQ(d.YearName, QString::fromUtf16(c.name)) << c.year;
        EXPECT_EQ(d.Year, c.count) << c.year;
    }
    // The span printed is the row's own, so it ends in 1190 although a lookup of 1190 gives the
    // next era.
    EXPECT_EQ(era->GetEraStr(2, 1185), QStringLiteral("日本: 後鳥羽天皇 (尊成) 文治1年(1185~1190)"));
}

TEST_F(EraTest, OtherKindsAndYearsGiveEmptyRecord)
{
    // Two unknown kinds, the year before the Chinese table, and the edge years of the Japanese
    // gaps. Only the first element names std::pair; the type of the list is deduced from it.
    for (const auto &[kind, year] :
         {std::pair{3, 2000}, {0, 2000}, {1, 0}, {2, 644}, {2, 655}, {2, 685}, {2, 687}, {2, 700}}) {
        const TEraData d = era->EraFind(kind, year);
        EXPECT_TRUE(d.Era.isEmpty() && d.YearName.isEmpty()) << kind << " " << year;
        EXPECT_EQ(d.Year, 0);
        EXPECT_EQ(d.YearStart, 0);
        EXPECT_TRUE(era->GetEraStr(kind, year).isEmpty());
    }
}

TEST_F(EraTest, HtmlRow)
{
    // The row shows the era's span but not the counted year, so the 3 asked for appears nowhere in
    // it.
    EXPECT_EQ(TVojEra::EraFormatHTML(era->EraFind(1, 3)),
              QStringLiteral("<tr align=\"center\" class=\"td0\"><td nowarp>西漢</td><td nowarp>孝平帝</td>"
                             "<td nowarp>劉衎</td><td nowarp>元始</td><td nowarp>(1~5)</td></tr>"));
    EXPECT_TRUE(TVojEra::EraFormatHTML(TEraData()).isEmpty());
}

TEST_F(EraTest, TextFormSkipsEmptyFields)
{
    // Title and personal name stay empty, so the colon and the brackets of the full form must
    // vanish with them.
    TEraData d;
    d.Era = QStringLiteral("某");
    d.YearName = QStringLiteral("甲");
    d.Year = 2;
    d.YearStart = 10;
    d.YearEnd = 12;
    EXPECT_EQ(TVojEra::EraFormat(d), QStringLiteral("某 甲2年(10~12)"));
    EXPECT_TRUE(TVojEra::EraFormat(TEraData()).isEmpty());
}

TEST_F(EraTest, RowParsing)
{
    TEraData d;
    // A comma inside quotes does not split the field, and the quotes are removed. An end year that
    // is not a number still leaves a valid row: YearEnd becomes 0 and YearEnds keeps the text.
    EXPECT_TRUE(TVojEra::StrToEra(QStringLiteral("甲,'乙,丙',丁,戊,12,x"), d));
    EXPECT_EQ(d.Title, QStringLiteral("乙,丙"));
    EXPECT_EQ(d.YearStart, 12);
    EXPECT_EQ(d.YearEnd, 0);
    EXPECT_EQ(d.YearEnds, QStringLiteral("x"));
    // Five fields are too few and seven too many; a row has exactly six.
    EXPECT_FALSE(TVojEra::StrToEra(QStringLiteral("a,b,c,d,1"), d));
    EXPECT_FALSE(TVojEra::StrToEra(QStringLiteral("a,b,c,d,1,2,3"), d));
}

TEST_F(EraTest, ReplacementFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QLatin1Char('/');
    QFile file(path + QStringLiteral("EraJapan.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line is the header even when it looks like a row.
    file.write(QStringLiteral("日本,,,甲,1,10\r\n; comment\r\n\r\nbad row\r\n日本,,,乙,11,20\r\n").toUtf8());
    // Closing writes out the buffered rows before LoadFromFile opens the file by its name.
    file.close();
    const QString chineseBefore = era->EraChineseList().join(QLatin1Char('\n'));
    era->LoadFromFile(path);
    EXPECT_EQ(era->EraChineseList().join(QLatin1Char('\n')), chineseBefore); // no file: kept
    // Year 5 lies in the span of the header line, so an empty record proves that the line was
    // skipped.
    EXPECT_TRUE(era->EraFind(2, 5).Era.isEmpty());
    EXPECT_EQ(era->EraFind(2, 15).YearName, QStringLiteral("乙"));
    // 15 - 11 + 1 = 5; the comment, the blank line and the bad row before it do no harm.
    EXPECT_EQ(era->EraFind(2, 15).Year, 5);
}

TEST_F(EraTest, LanguageSwitchConvertsScript)
{
    lang.SetLangID(LangCN);
    EXPECT_EQ(era->EraFind(1, 1900).YearName, QStringLiteral("光绪"));
    EXPECT_EQ(era->EraFind(2, 2020).YearName, QStringLiteral("令和"));
    // Switching back must restore the traditional form on the same object, without loading the
    // tables again.
    lang.SetLangID(LangTW);
    EXPECT_EQ(era->EraFind(1, 1900).YearName, QStringLiteral("光緒"));
}

// The built-in tables are made on the first read: tables given before it
// stay, and two first reads at once make them once.
TEST_F(EraTest, TablesAreMadeOnTheFirstRead)
{
    TVojEra *given = new TVojEra(&lang); // owned by the manager
    given->LoadFromStr(QStringLiteral("head\n漢,,,甲,1,10"), QString());
    EXPECT_EQ(given->EraFind(1, 5).YearName, QStringLiteral("甲"));
    // The list keeps the header line, so one row gives two entries.
    EXPECT_EQ(given->EraChineseList().size(), 2);

    TVojEra *fresh = new TVojEra(&lang);
    TEraData a, b;
    // Each thread writes a record of its own; both are read only after the joins.
    std::thread first([&] { a = fresh->EraFind(1, 1900); });
    std::thread second([&] { b = fresh->EraFind(1, 1900); });
    first.join();
    second.join();
    EXPECT_EQ(a.YearName, QStringLiteral("光緒"));
    EXPECT_EQ(b.YearName, QStringLiteral("光緒"));
    EXPECT_EQ(fresh->EraChineseList(), era->EraChineseList());
}

TEST_F(EraTest, EmptyListFallsBackToBuiltIn)
{
    // Empty text for both tables must not leave them empty.
    era->LoadFromStr(QString(), QString());
    EXPECT_EQ(era->EraFind(1, 3).YearName, QStringLiteral("元始"));
    EXPECT_EQ(era->EraFind(2, 2020).Year, 2);
}

} // namespace
