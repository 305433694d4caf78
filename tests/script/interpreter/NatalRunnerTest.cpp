// The natal chart objects read by a program run through the command-line
// runner on fixed births, as a user's program reads them.
#include "RunnerProcess.h"
#include "script/interpreter/VojProg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ChartCase
{
    const char *Birth;
    const char *Sex;
    // 胎元 胎息 年空1 年空2 日空1 日空2 旺 相 死 囚 休 生肖 季節 紫微年柱
    const char *Line;
};

const ChartCase Charts[] = {
    // 庚午 year, 壬午 month, 辛亥 day in summer.
    {"1990-06-15 10:30", "1", "癸酉 丙寅 戌 亥 寅 卯 火 土 金 水 木 馬 夏 庚午"},
    // Before the spring's start: 辛巳 year, 庚子 month, 戊辰 day in winter.
    {"2001-12-31 00:05", "0", "辛卯 癸酉 申 酉 戌 亥 水 木 火 土 金 蛇 冬 辛巳"},
};

TEST(NatalRunnerTest, ProgramsReadTheFourPillarsAndStarPalaceYear)
{
    QTemporaryDir home, dir;
    ASSERT_TRUE(home.isValid() && dir.isValid());
    const QString program = dir.path() + QStringLiteral("/natal.prg");
    TVojProg writer(nullptr);
    writer.LoadFromText(
        QStringLiteral("標題:natal\n"
                       "#{八字.胎元$}# #{八字.胎息$}# #{八字.年空1$}# #{八字.年空2$}# #{八字.日空1$}# #{八字.日空2$}# "
                       "#{八字.旺$}# #{八字.相$}# #{八字.死$}# #{八字.囚$}# #{八字.休$}# #{八字.生肖$}# #{八字.季節$}# "
                       "#{紫微.年柱$}#\n"));
    ASSERT_TRUE(writer.SaveToFile(program, false));
    for (const ChartCase &c : Charts) {
        const QString page = dir.path() + QStringLiteral("/natal.htm");
        QFile::remove(page);
        const RunResult r = RunRunner({program, QStringLiteral("-o"), page, QStringLiteral("--birth"),
                                       QString::fromUtf8(c.Birth), QStringLiteral("--sex"), QString::fromUtf8(c.Sex)},
                                      home.path());
        EXPECT_EQ(r.ExitCode, 0) << c.Birth << '\n' << qPrintable(r.Out + r.Err);
        EXPECT_EQ(ReadAll(page), QByteArray("\xEF\xBB\xBF") + c.Line + '\n') << c.Birth;
    }
}

// A birth given on the command line reads its name's characters from the
// dictionary delivered beside the runner, as the program does.
TEST(NatalRunnerTest, NamesOfABirthReadTheDeliveredDictionary)
{
    QTemporaryDir home, dir;
    ASSERT_TRUE(home.isValid() && dir.isValid());
    const QString program = dir.path() + QStringLiteral("/name.prg");
    TVojProg writer(nullptr);
    writer.LoadFromText(QStringLiteral(
        "設定:生日.中文姓名='王大明'\n"
        "標題:name\n"
        "#{天格的筆劃}# #{人格的筆劃}# #{地格的筆劃}# #{總格的筆劃}# #{外格的筆劃}# "
        "#{姓名1的文字}##{姓名1的康熙筆劃}# #{姓名3的文字}##{姓名3的康熙筆劃}# #{文字說的簡體}# #{文字说的繁體}#\n"));
    ASSERT_TRUE(writer.SaveToFile(program, false));
    const QString page = dir.path() + QStringLiteral("/name.htm");
    const RunResult r = RunRunner({program, QStringLiteral("-o"), page, QStringLiteral("--birth"),
                                   QStringLiteral("1990-06-15 10:30"), QStringLiteral("--sex"), QStringLiteral("1")},
                                  home.path(), true);
    EXPECT_EQ(r.ExitCode, 0) << qPrintable(r.Out + r.Err);
    // 王 4, 大 3 and 明 8 Kangxi strokes: heaven 1+4, man 4+3, earth 3+8,
    // total 15, outer 15-7+1.
    EXPECT_EQ(ReadAll(page), QByteArray("\xEF\xBB\xBF") + QStringLiteral("5 7 11 15 9 王4 明8 说 說\n").toUtf8());
}

// The runner runs beside the program: a backup the program is writing
// keeps its file.
TEST(NatalRunnerTest, TheRunnerLeavesABackupInTheMaking)
{
    QTemporaryDir home, dir;
    ASSERT_TRUE(home.isValid() && dir.isValid());
    const QString backup = home.path() + QStringLiteral("/Documents/VojSoft/Backup/");
    ASSERT_TRUE(QDir().mkpath(backup));
    const QString pending = backup + QStringLiteral(".VojBackup_VojSoft.zip");
    {
        QFile f(pending);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half written");
    }
    const QString program = dir.path() + QStringLiteral("/p.prg");
    TVojProg writer(nullptr);
    writer.LoadFromText(QStringLiteral("標題:p\n#{八字.生肖$}#\n"));
    ASSERT_TRUE(writer.SaveToFile(program, false));
    const RunResult r = RunRunner({program, QStringLiteral("-o"), dir.path() + QStringLiteral("/p.htm"),
                                   QStringLiteral("--birth"), QStringLiteral("1990-06-15 10:30")},
                                  home.path(), true);
    EXPECT_EQ(r.ExitCode, 0) << qPrintable(r.Out + r.Err);
    EXPECT_EQ(ReadAll(pending), QByteArray("half written"));
}

} // namespace
