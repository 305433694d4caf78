// Festivals: lunar, solar and weekday rules, holidays, the file form.
#include "VojDateTestEnv.h"

#include "calendar/date/VojDateFete.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/xml/VojXML.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace {

bool Lists(const TVojFete &fete, int type, const TVojDate &date, const char *text)
{
    return fete.FeteList(type, date).contains(QString::fromUtf8(text));
}

} // namespace

// Second Sundays of May and last Thursdays of November, 2024 and 2025.
TEST(VojDateFete, WeekdayFestivals)
{
    TVojFete fete(nullptr);
    struct Row
    {
        int y, m, d;
        const char *text;
        bool falls;
    } rows[] = {{2024, 5, 12, "母親節", true},    {2025, 5, 11, "母親節", true},      {2024, 5, 5, "母親節", false},
                {2024, 11, 28, "感恩節", true},   {2025, 11, 27, "感恩節", true},     {2024, 11, 21, "感恩節", false},
                {2024, 7, 6, "國際合作節", true}, {2024, 7, 21, "被奴役國家週", true}};
    for (const Row &r : rows) {
        auto date = DateAt(r.y, r.m, r.d, 12, 0);
        EXPECT_EQ(Lists(fete, 1, *date, r.text), r.falls) << r.y << "-" << r.m << "-" << r.d;
    }
}

// 除夕 is the last day of the twelfth lunar month, whether it has 29 or 30
// days: 2024-02-09 (lunar 2023/12/30) and 2025-01-28 (lunar 2024/12/29).
TEST(VojDateFete, LunarNewYearsEveOnTheLastDay)
{
    TVojFete fete(nullptr);
    struct Row
    {
        int y, m, d, lunarDay;
    } rows[] = {{2024, 2, 9, 30}, {2025, 1, 28, 29}};
    for (const Row &r : rows) {
        auto date = DateAt(r.y, r.m, r.d, 12, 0);
        EXPECT_EQ(date->Month_(), 12);
        EXPECT_EQ(date->Day_(), r.lunarDay);
        EXPECT_TRUE(Lists(fete, 0, *date, "除夕")) << r.y;
        EXPECT_TRUE(fete.IsHoliday(0, *date));
    }
    auto newYear = DateAt(2025, 1, 29, 12, 0);
    EXPECT_TRUE(fete.IsHoliday(0, *newYear));
    EXPECT_FALSE(Lists(fete, 0, *newYear, "除夕"));
    EXPECT_TRUE(fete.FeteList(2, *newYear).isEmpty());
    auto valentine = DateAt(2024, 2, 14, 12, 0);
    EXPECT_TRUE(Lists(fete, 1, *valentine, "情人節"));
    EXPECT_FALSE(fete.IsHoliday(1, *valentine));
}

// The built-in table: 112 lunar festivals (6 holidays), 63 solar ones
// (4 holidays) and 4 by weekday, all shown, none listed twice on one day.
TEST(VojDateFete, BuiltInTableCounts)
{
    TVojFete fete(nullptr);
    int count[3] = {}, holidays[3] = {};
    QSet<QString> seen;
    for (const TFeteData &f : fete.FeteData) {
        ASSERT_LE(f.DateType, 2) << f.Text.toStdString();
        ++count[f.DateType];
        holidays[f.DateType] += f.Holiday ? 1 : 0;
        EXPECT_TRUE(f.FeteShow) << f.Text.toStdString();
        const QString key = QStringLiteral("%1/%2/%3/%4/%5/%6")
                                .arg(f.DateType)
                                .arg(f.Month)
                                .arg(f.Day)
                                .arg(f.WeekNum)
                                .arg(f.Week)
                                .arg(f.Text);
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen.insert(key);
    }
    EXPECT_EQ(fete.FeteCount(), 179);
    EXPECT_EQ(count[0], 112);
    EXPECT_EQ(holidays[0], 6);
    EXPECT_EQ(count[1], 63);
    EXPECT_EQ(holidays[1], 4);
    EXPECT_EQ(count[2], 4);
    EXPECT_EQ(holidays[2], 0);
}

// Under a language in built-in mode the table is in the language's script:
// made on the first read, once for two first reads at once, and again after
// a change of language; a text given before any read goes over it.
TEST(VojDateFete, LanguageTableIsMadeOnTheFirstRead)
{
    TVojLang lang;
    lang.SetLangID(LangCN);
    auto *fete = new TVojFete(&lang); // owned by the manager
    const auto mothersDay = DateAt(2024, 5, 12, 12, 0);
    QStringList first, second;
    std::thread a([&] { first = fete->FeteList(1, *mothersDay); });
    std::thread b([&] { second = fete->FeteList(1, *mothersDay); });
    a.join();
    b.join();
    EXPECT_TRUE(first.contains(QStringLiteral("母亲节"))) << first.join(u',').toStdString();
    EXPECT_EQ(first, second);
    EXPECT_EQ(fete->FeteCount(), 179);
    lang.SetLangID(LangTW);
    EXPECT_TRUE(Lists(*fete, 1, *mothersDay, "母親節"));
    EXPECT_FALSE(Lists(*fete, 1, *mothersDay, "母亲节"));

    auto *given = new TVojFete(&lang);
    given->LoadFromStr(
        QStringLiteral("<?xml version=\"1.0\"?>\n<VojFete>\n<0 DateType=\"1\" Month=\"5\" Day=\"12\" FeteShow=\"1\" "
                       "Text=\"甲\"/>\n</VojFete>"));
    EXPECT_EQ(given->FeteCount(), 1);
    EXPECT_EQ(given->FeteList(1, *mothersDay), QStringList{QStringLiteral("甲")});
}

TEST(VojDateFete, FileReplacesAndKeepsAbsentAttributes)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/");
    TVojFete fete(nullptr);
    const int builtIn = fete.FeteCount();
    ASSERT_GT(builtIn, 100);
    ASSERT_TRUE(fete.SaveToFile(path));
    TVojFete copy(nullptr);
    copy.FeteData.clear();
    copy.LoadFromFile(path);
    ASSERT_EQ(copy.FeteCount(), builtIn);
    for (int i = 0; i < builtIn; ++i)
        EXPECT_EQ(copy.FeteData[i].Text, fete.FeteData[i].Text) << i;

    // Two entries, the second naming only its month: the table shortens and
    // the second keeps the text, day and flags of the festival it lies over.
    QFile file(path + QStringLiteral("Fete.dat"));
    ASSERT_TRUE(file.remove());
    TVojXMLDocument doc;
    doc.Root()->SetName(QStringLiteral("VojFete"));
    TVojXMLItem *a = doc.Root()->Add();
    a->SetName(QStringLiteral("0"));
    a->SetPropInteger(QStringLiteral("DateType"), 1);
    a->SetPropInteger(QStringLiteral("Month"), 3);
    a->SetPropInteger(QStringLiteral("Day"), 14);
    a->SetProp(QStringLiteral("Text"), QStringLiteral("白色情人節"));
    TVojXMLItem *b = doc.Root()->Add();
    b->SetName(QStringLiteral("1"));
    b->SetPropInteger(QStringLiteral("Month"), 1);
    ASSERT_TRUE(doc.SaveToFile(path + QStringLiteral("Fete.dat")));
    const TFeteData second = copy.FeteData[1];
    copy.LoadFromFile(path);
    ASSERT_EQ(copy.FeteCount(), 2);
    EXPECT_EQ(copy.FeteData[0].Text, QStringLiteral("白色情人節"));
    EXPECT_EQ(copy.FeteData[0].Month, 3);
    EXPECT_NE(second.Text, QString());
    EXPECT_EQ(copy.FeteData[1].Text, second.Text);
    EXPECT_EQ(copy.FeteData[1].DateType, second.DateType);
    EXPECT_EQ(copy.FeteData[1].Day, second.Day);
    EXPECT_EQ(copy.FeteData[1].FeteShow, second.FeteShow);
    EXPECT_EQ(copy.FeteData[1].Month, 1);
    // Rows past the old end start from the defaults.
    TVojXMLItem *c = doc.Root()->Add();
    c->SetName(QStringLiteral("2"));
    c->SetProp(QStringLiteral("Text"), QStringLiteral("新節"));
    ASSERT_TRUE(doc.SaveToFile(path + QStringLiteral("Fete.dat")));
    copy.LoadFromFile(path);
    ASSERT_EQ(copy.FeteCount(), 3);
    EXPECT_EQ(copy.FeteData[2].Text, QStringLiteral("新節"));
    EXPECT_EQ(copy.FeteData[2].Month, 0);
    EXPECT_FALSE(copy.FeteData[2].FeteShow);
    // A missing file changes nothing.
    copy.LoadFromFile(path + QStringLiteral("none/"));
    EXPECT_EQ(copy.FeteCount(), 3);
}
