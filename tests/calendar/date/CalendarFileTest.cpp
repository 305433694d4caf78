// Era and festival files from outside: rows whose values lie outside their
// range are refused, every festival row starts from the defaults, and
// fixed-seed fuzz loops over both files never crash; festival files that
// load save and load back equal.
#include "VojDateTestEnv.h"

#include "support/FuzzMutator.h"
#include "calendar/date/VojDateEra.h"
#include "calendar/date/VojDateFete.h"
#include "foundation/xml/VojXML.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool WriteFile(const QString &name, const QByteArray &data)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

bool SameRows(const TVojFete &a, const TVojFete &b)
{
    if (a.FeteCount() != b.FeteCount())
        return false;
    for (int i = 0; i < a.FeteCount(); ++i) {
        const TFeteData &x = a.FeteData[i], &y = b.FeteData[i];
        if (x.DateType != y.DateType || x.Month != y.Month || x.Day != y.Day || x.WeekNum != y.WeekNum ||
            x.Week != y.Week || x.Holiday != y.Holiday || x.FeteShow != y.FeteShow || x.Text != y.Text)
            return false;
    }
    return true;
}

} // namespace

// A row lying over the built-in 春節 row names its date and text only: it
// keeps 春節's holiday flag. Numbers beyond a word are refused, so the
// second row keeps the built-in row's month and day.
TEST(CalendarFile, FestivalRowsKeepTheFieldsTheyDoNotName)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    TVojXMLDocument doc;
    doc.Root()->SetName(QStringLiteral("TVojFete"));
    TVojXMLItem *a = doc.Root()->Add();
    a->SetName(QStringLiteral("0"));
    a->SetPropInteger(QStringLiteral("DateType"), 1);
    a->SetPropInteger(QStringLiteral("Month"), 3);
    a->SetPropInteger(QStringLiteral("Day"), 8);
    a->SetPropBoolean(QStringLiteral("FeteShow"), true);
    a->SetProp(QStringLiteral("Text"), QStringLiteral("婦女節"));
    TVojXMLItem *b = doc.Root()->Add();
    b->SetName(QStringLiteral("1"));
    b->SetPropInteger(QStringLiteral("Month"), 70000);
    b->SetPropInteger(QStringLiteral("Day"), -1);
    ASSERT_TRUE(doc.SaveToFile(path + QStringLiteral("Fete.dat")));
    TVojFete fete(nullptr);
    ASSERT_TRUE(fete.FeteData[0].Holiday);
    const TFeteData builtIn = fete.FeteData[1];
    fete.LoadFromFile(path);
    ASSERT_EQ(fete.FeteCount(), 2);
    auto march8 = DateAt(2024, 3, 8, 12, 0);
    EXPECT_EQ(fete.FeteList(1, *march8), QStringList{QStringLiteral("婦女節")});
    EXPECT_TRUE(fete.IsHoliday(1, *march8));
    const TFeteData &second = fete.FeteData[1];
    EXPECT_EQ(
        std::tuple(second.DateType, second.Month, second.Day, second.Holiday, second.FeteShow, second.Text),
        std::tuple(builtIn.DateType, builtIn.Month, builtIn.Day, builtIn.Holiday, builtIn.FeteShow, builtIn.Text));
}

// Era years are calendar years: a row starting at -2147483648 is refused and
// the search goes on past it.
TEST(CalendarFile, EraRowsBeyondCalendarYearsAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(WriteFile(path + QStringLiteral("EraJapan.dat"),
                          QByteArrayLiteral("head\n日本,,,甲,1,10\n日本,,,乙,-2147483648,2147483647\n")));
    TVojEra era(nullptr);
    era.LoadFromFile(path);
    EXPECT_EQ(era.EraFind(2, 5).YearName, QStringLiteral("甲"));
    EXPECT_EQ(era.EraFind(2, 5).Year, 5);
    EXPECT_EQ(era.EraFind(2, 2147483647).YearName, QString());
    EXPECT_EQ(era.EraFind(2, -2147483647 - 1).YearName, QString());
    TEraData row;
    EXPECT_FALSE(TVojEra::StrToEra(QStringLiteral("日本,,,乙,-2147483648,20"), row));
    EXPECT_TRUE(TVojEra::StrToEra(QStringLiteral("日本,,,乙,-9999,9999"), row));
}

// A lone CR ends a line in era files as in the zone dictionary's files.
TEST(CalendarFile, EraLinesEndAtALoneCarriageReturn)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(
        WriteFile(path + QStringLiteral("EraJapan.dat"), QByteArrayLiteral("head\r日本,,,甲,1,10\r日本,,,乙,11,20\r")));
    TVojEra era(nullptr);
    era.LoadFromFile(path);
    EXPECT_EQ(era.EraFind(2, 5).YearName, QStringLiteral("甲"));
    EXPECT_EQ(era.EraFind(2, 15).YearName, QStringLiteral("乙"));
}

TEST(CalendarFile, FuzzedEraFilesNeverCrash)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    const QByteArray seed = QByteArrayLiteral("紀元,稱號,帝王,年號,起,迄\r\n日本,,,甲,1,10\r\n; note\r\n"
                                              "日本,'a,b',x,乙,11,20\n日本,,,,21,30\r日本,,,丙,31,2147483647\n");
    fuzz::TMutator mutator(15, fuzz::NumberFieldTokens());
    fuzz::FuzzFor(400, [&](int i) {
        const QByteArray data = mutator.Mutate(seed);
        ASSERT_TRUE(WriteFile(path + QStringLiteral("EraJapan.dat"), data)) << i;
        ASSERT_TRUE(WriteFile(path + QStringLiteral("EraChinese.dat"), data)) << i;
        TVojEra era(nullptr);
        era.LoadFromFile(path);
        for (int year : {-2147483647 - 1, -10000, 0, 1, 15, 25, 2024, 9999, 2147483647}) {
            const TEraData d = era.EraFind(1 + i % 2, year);
            if (!d.YearName.isEmpty()) {
                ASSERT_GE(d.Year, 1) << i;
            }
        }
    });
}

TEST(CalendarFile, FuzzedFestivalFilesLoadSaveAndLoadBackEqual)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    const QString saved = path + QStringLiteral("saved/");
    ASSERT_TRUE(QDir().mkpath(saved));
    // The seed is a festival file as the program writes it.
    TVojFete source(nullptr);
    source.FeteData.resize(3);
    ASSERT_TRUE(source.SaveToFile(saved));
    QFile seedFile(saved + QStringLiteral("Fete.dat"));
    ASSERT_TRUE(seedFile.open(QIODevice::ReadOnly));
    const QByteArray seed = seedFile.readAll();
    seedFile.close();
    fuzz::TMutator mutator(32, fuzz::NumberFieldTokens());
    int loaded = 0;
    TVojFete fete(nullptr), back(nullptr);
    fuzz::FuzzFor(500, [&](int i) {
        ASSERT_TRUE(WriteFile(path + QStringLiteral("Fete.dat"), mutator.Mutate(seed))) << i;
        fete.FeteData.clear();
        fete.LoadFromFile(path);
        if (fete.FeteCount() == 0)
            return;
        ASSERT_TRUE(fete.SaveToFile(saved)) << i;
        back.FeteData.clear();
        back.LoadFromFile(saved);
        ASSERT_TRUE(SameRows(fete, back)) << i;
        ++loaded;
    });
    EXPECT_GT(loaded, 10);
}
