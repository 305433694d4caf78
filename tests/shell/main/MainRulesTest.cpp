// The value rules of the main form: backup reminder, update notice, the
// daily statement, the tip line and the count words.
#include "shell/main/VojMainRules.h"

#include <gtest/gtest.h>

namespace {

TEST(MainRules, BackupReminderIntervalsAndConditions)
{
    // Today is day 1000; the record file changed on day 1000.
    const struct
    {
        const char *Case;
        int Remind, LastRemind, LastBackup;
        bool Modified, Handled;
        int Expected;
    } rows[] = {
        {"off", 0, 0, 900, true, false, 0},
        {"3 days, backup 5 days before the file, never reminded", 2, 0, 995, true, false, 3},
        {"7 days, backup 5 days before: too early", 1, 0, 995, true, false, 0},
        {"1 day, backup yesterday", 3, 0, 999, true, false, 1},
        {"reminded today already", 2, 1000, 995, true, false, 0},
        {"reminded 3 days ago", 2, 997, 995, true, false, 3},
        {"records unchanged", 2, 0, 995, false, false, 0},
        {"handled in this run", 2, 0, 995, true, true, 0},
        {"backup after the file's date counts its distance too", 2, 0, 1005, true, false, 3},
        {"setting out of range", 4, 0, 900, true, false, 0},
        {"negative setting", -1, 0, 900, true, false, 0},
    };
    for (const auto &row : rows) {
        TBackupRemindState state;
        state.BackupRemind = row.Remind;
        state.Today = 1000;
        state.LastBackupRemind = row.LastRemind;
        state.DatabaseDay = 1000;
        state.LastBackupDate = row.LastBackup;
        state.LastBirModify = row.Modified;
        state.Handled = row.Handled;
        EXPECT_EQ(BackupRemindDue(state), row.Expected) << row.Case;
    }
}

TEST(MainRules, UpdateNoticeComparesComponentByComponent)
{
    const struct
    {
        const char *Published, *Running;
        bool AgreedToday, Expected;
    } rows[] = {
        {"1.2.9", "1.2.3", false, true},   {"1.2.3", "1.2.3", false, false},
        {"1.2.2", "1.2.3", false, false},  {"2.0.0", "1.10.0", false, true}, // a first component decides
        {"1.10.0", "2.0.0", false, false},                                   // which a number of the text would not
        {"3.2.10", "3.2.9", false, true},  {"1.2.9", "1.2.3", true, false},  // statement accepted today: no notice
        {"", "1.2.3", false, false},                                         // nothing published
        {"2", "1.9.9", false, true},
    };
    for (const auto &row : rows)
        EXPECT_EQ(UpdateNoticeDue(row.Published, row.Running, row.AgreedToday), row.Expected)
            << row.Published << " vs " << row.Running;
}

TEST(MainRules, PublishedVersionIsTheValueOfThePlatformLetter)
{
    const QStringList lines{"W=1.5.0", "M = 2.0.1", "L=0.2.0", "L2=9.9.9", "junk", "=3"};
    EXPECT_EQ(PublishedVersion(lines, "L"), "0.2.0");
    EXPECT_EQ(PublishedVersion(lines, "M"), "2.0.1");
    EXPECT_EQ(PublishedVersion(lines, "A"), "");
    EXPECT_EQ(PublishedVersion({}, "L"), "");
}

TEST(MainRules, StatementCountsForTheDayItWasAccepted)
{
    // 45000 is a day number; the fraction is the time of day.
    EXPECT_TRUE(AgreedOnDay(45000, 45000.0));
    EXPECT_TRUE(AgreedOnDay(45000, 45000.99));
    EXPECT_FALSE(AgreedOnDay(45000, 45001.01));
    EXPECT_FALSE(AgreedOnDay(0, 45000.5));
}

TEST(MainRules, TipLineTakesThePrefixAndOneTip)
{
    const QStringList tips{"P.", "a", "b", "c"};
    EXPECT_EQ(TipText(tips, 0), "P.a");
    EXPECT_EQ(TipText(tips, 2), "P.c");
    EXPECT_EQ(TipText(tips, 3), "P.a"); // wraps over the tips, never the prefix
    EXPECT_EQ(TipText({"P.", "only"}, 12345), "P.only");
    // A list holding only its prefix (or nothing) shows nothing.
    EXPECT_EQ(TipText({"P."}, 7), "");
    EXPECT_EQ(TipText({}, 7), "");
}

TEST(MainRules, CountWordsFillTheirPlacesInOrder)
{
    EXPECT_EQ(FormatCounts("【生日提醒】\n%d 天內生日，共有 %d 人", {7, 1}), "【生日提醒】\n7 天內生日，共有 1 人");
    EXPECT_EQ(FormatCounts("%d%d", {10, 2}), "102");
    EXPECT_EQ(FormatCounts("%d and %d", {3}), "3 and %d");
    EXPECT_EQ(FormatCounts("none", {3}), "none");
}

} // namespace
