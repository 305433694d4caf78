// The engine's day data against three years of a public almanac library's
// days (data/lunar-javascript-2023-2025.tsv, its README names the source and
// what is compared).
#include "engines/base/EngineTestEnv.h"
#include "engines/selday/VojSelday.h"

#include "support/TestEnv.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Compares the engine's day results with a table of almanac days, one record for each row.
// ReadAlmanac parses the table, the fixture loads it before each test, and Compute sets the engine
// to one day and runs it. The tests then match the engine's numbers with the table's Chinese names
// through small lookup strings and tables. Compute must run before any result is read, because one
// engine serves all days of a test and holds only the latest.
struct TAlmanacDay
{
    QString Date, Day, Officer, Clash, Sha, TianShen, DogDays;
    int Xi = 0, Fu = 0, FuIndex = -1;
    QStringList Good, Bad;
};

QList<TAlmanacDay> ReadAlmanac()
{
    QList<TAlmanacDay> days;
    // An unreadable file gives an empty list, which the day count in SetUp turns into a failure.
    QFile file(testenv::SourceDir() + QStringLiteral("/tests/engines/selday/data/lunar-javascript-2023-2025.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return days;
    QTextStream in(&file);
    // The first line holds no day and is dropped.
    in.readLine();
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(u'\t');
        // Column 13 is the last one read, so a shorter row is skipped before it can be indexed out
        // of range.
        if (c.size() < 14)
            continue;
        TAlmanacDay d;
        d.Date = c[0], d.Day = c[1], d.Officer = c[2], d.Clash = c[3], d.Sha = c[4];
        d.Xi = c[5].toInt(), d.Fu = c[7].toInt();
        d.TianShen = c[9], d.DogDays = c[10], d.FuIndex = c[11].toInt();
        // Without SkipEmptyParts an empty column would give a list with one empty name instead of
        // an empty list.
        d.Good = c[12].split(u',', Qt::SkipEmptyParts);
        d.Bad = c[13].split(u',', Qt::SkipEmptyParts);
        days << d;
    }
    return days;
}

QString PillarText(const TPillar &P)
{
    // Stems and branches count from 1, with the last of each cycle at 0: TG 1 and DG 1 give 甲子, TG
    // 0 and DG 0 give 癸亥.
    static const QString stems = QStringLiteral("癸甲乙丙丁戊己庚辛壬");
    static const QString branches = QStringLiteral("亥子丑寅卯辰巳午未申酉戌");
    // A negative FG gives empty text and never reaches the lookups.
    return P.FG() < 0 ? QString() : QString(stems[P.TG()]) + branches[P.DG()];
}

// Spirits whose rules both almanacs share, with the library's names.
struct TNamed
{
    // Index into SelGodGood or SelGodBad, depending on which table the entry stands in.
    int No;
    const char16_t *Name;
};
const TNamed SharedGood[] = {{7, u"天德合"}, {14, u"六仪"}, {17, u"天喜"}, {24, u"天赦"}, {25, u"天愿"}, {27, u"四相"},
                             {30, u"三合"},  {31, u"驿马"}, {36, u"要安"}, {39, u"敬安"}, {42, u"圣心"}, {43, u"益后"},
                             {44, u"续世"},  {47, u"青龙"}, {48, u"明堂"}, {51, u"司命"}, {52, u"天马"}, {53, u"临日"},
                             {54, u"王日"},  {55, u"官日"}, {57, u"民日"}};
const TNamed SharedBad[] = {
    {0, u"月建"},  {3, u"厌对"},  {4, u"招摇"},   {5, u"四击"},   {7, u"五墓"},   {8, u"四耗"},    {9, u"四废"},
    {10, u"四忌"}, {11, u"四穷"}, {12, u"九坎"},  {13, u"九焦"},  {21, u"月害"},  {22, u"大时"},   {23, u"大败"},
    {24, u"咸池"}, {27, u"致死"}, {34, u"往亡"},  {38, u"朱雀"},  {46, u"元武"},  {50, u"八龙"},   {51, u"七鸟"},
    {52, u"九虎"}, {53, u"六蛇"}, {54, u"八风"},  {55, u"地囊"},  {56, u"复日"},  {57, u"天罡"},   {59, u"月破"},
    {63, u"小耗"}, {64, u"大耗"}, {154, u"重日"}, {155, u"五离"}, {156, u"八专"}, {158, u"触水龙"}};

// The god of the day among the twelve of the yellow and black roads: the
// flag that names it (good spirits positive, bad ones as -1 - number).
int RoadGodFlag(const QString &Name)
{
    // The shift by one keeps bad spirits below zero even for number 0. 天刑 is stored as -38, and -1
    // - (-38) gives back 37.
    static const QList<std::pair<QString, int>> gods = {
        {QStringLiteral("青龙"), 47},      {QStringLiteral("明堂"), 48},      {QStringLiteral("金匮"), 49},
        {QStringLiteral("玉堂"), 50},      {QStringLiteral("司命"), 51},      {QStringLiteral("天刑"), -1 - 37},
        {QStringLiteral("朱雀"), -1 - 38}, {QStringLiteral("白虎"), -1 - 39}, {QStringLiteral("天牢"), -1 - 45},
        {QStringLiteral("玄武"), -1 - 46}, {QStringLiteral("勾陈"), -1 - 47}};
    for (const auto &g : gods)
        if (g.first == Name)
            return g.second;
    return 0; // 天德 of the yellow road has no flag of its own
}

class SeldayAlmanacTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineEnv();
        Days = ReadAlmanac();
        // 365 + 366 + 365 days, 2024 being a leap year. A fatal failure here keeps the test body
        // from running.
        ASSERT_EQ(Days.size(), 1096);
    }

    // Computes the day of D at noon; false on a day that opens a solar month
    // (the library changes the month at the start of that day, the engine at
    // the term's moment).
    bool Compute(const TAlmanacDay &D)
    {
        const QStringList ymd = D.Date.split(u'-');
        SetSolar(*Engine.SeldayDate, ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt());
        Engine.AccSelday();
        // Even values from 0 up mark a day that opens a solar month: 0 or 2 returns false, while 1
        // or -1 returns true. The engine's results are filled in either way.
        const int today = Engine.SeldayDate->JHnToday;
        return !(today >= 0 && today % 2 == 0);
    }

    TVojSelday Engine;
    QList<TAlmanacDay> Days;
};

TEST_F(SeldayAlmanacTest, DayOfficerClashAndGodDirections)
{
    // The position in each string is the engine's number: CeDay 0 is 建, and KillPos 2 is 南.
    const QString officers = QStringLiteral("建除满平定执破危成收开闭");
    const QString quarters = QStringLiteral("北东南西");
    int compared = 0;
    for (const TAlmanacDay &d : Days) {
        if (!Compute(d))
            continue;
        ++compared;
        SCOPED_TRACE(d.Date.toStdString());
        // Fatal, unlike the checks below it, since with a wrong day pillar the other comparisons
        // would mean nothing.
        ASSERT_EQ(PillarText(Engine.SeldayDate->P4[PillarDay]), d.Day);
        EXPECT_EQ(officers[Engine.CeDay], d.Officer);
        EXPECT_EQ(PillarText(Engine.DashP4[2]), d.Clash);
        EXPECT_EQ(quarters[Engine.KillPos], d.Sha);
        EXPECT_EQ(Engine.XiShenSeat8Pos, d.Xi);
        EXPECT_EQ(Engine.FuShenSeat8Pos, d.Fu);
    }
    // Guards against a test that skips nearly everything. Twelve month openings a year leave 1096
    // - 36 = 1060 days.
    EXPECT_GT(compared, 1000);
}

TEST_F(SeldayAlmanacTest, RoadGodOfTheDay)
{
    for (const TAlmanacDay &d : Days) {
        if (!Compute(d))
            continue;
        SCOPED_TRACE(d.Date.toStdString());
        // Zero means no flag to check, so neither branch runs for that day.
        const int flag = RoadGodFlag(d.TianShen);
        if (flag > 0) {
            EXPECT_TRUE(Engine.SelGodGood[flag]) << d.TianShen.toStdString();
        } else if (flag < 0) {
            EXPECT_TRUE(Engine.SelGodBad[-1 - flag]) << d.TianShen.toStdString();
        }
    }
}

TEST_F(SeldayAlmanacTest, DogDayPeriods)
{
    const QStringList names = {QStringLiteral("初伏"), QStringLiteral("中伏"), QStringLiteral("末伏")};
    int inside = 0;
    for (const TAlmanacDay &d : Days) {
        // The result is ignored on purpose: the dog days are compared on month-opening days too.
        Compute(d);
        SCOPED_TRACE(d.Date.toStdString());
        for (int i = 0; i < 3; ++i) {
            const bool named = d.DogDays == names[i];
            // The table counts days from 1 and the engine from 0, so the first day of 初伏 expects
            // 0, -1, -1. Outside its own period each entry must be -1.
            EXPECT_EQ(Engine.FU3[i], named ? d.FuIndex - 1 : -1) << i;
            inside += named;
        }
    }
    // Three summers of 30 or 40 dog days.
    EXPECT_GE(inside, 90);
}

TEST_F(SeldayAlmanacTest, SpiritsBothAlmanacsShare)
{
    for (const TAlmanacDay &d : Days) {
        if (!Compute(d))
            continue;
        SCOPED_TRACE(d.Date.toStdString());
        // Equality works both ways: a flag set without the name in the table fails just like a
        // name without its flag. Names in the table that neither list holds are not looked at.
        for (const TNamed &g : SharedGood)
            EXPECT_EQ(Engine.SelGodGood[g.No], d.Good.contains(QString::fromUtf16(g.Name)))
                << QString::fromUtf16(g.Name).toStdString();
        for (const TNamed &b : SharedBad)
            EXPECT_EQ(Engine.SelGodBad[b.No], d.Bad.contains(QString::fromUtf16(b.Name)))
                << QString::fromUtf16(b.Name).toStdString();
    }
}

} // namespace
