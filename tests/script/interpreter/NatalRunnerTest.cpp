// The natal chart objects read by a program run through the command-line
// runner on fixed births, as a user's program reads them.
#include "RunnerProcess.h"
#include "script/interpreter/VojProg.h"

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
    writer.LoadFromText(QStringLiteral(
        "標題:natal\n"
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

} // namespace
