/*
 * Checks the behaviour of TSysOp beyond its plain file format: resetting to defaults, derived
 * values, password storage, section captions and the list of sections. Simple cases set fields and
 * call one method, while the password and section cases write a settings file first and study what
 * loading makes of it. Some tests change process-wide state, namely the language, the default time
 * zone or the deployment constants. They put it back because later tests start from it.
 */
#include "support/CoreTestEnv.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/zone/VojTimeZone.h"
#include "core/settings/VojSysOp.h"
#include "foundation/encoding/VojHexScramble.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojStartup.h"
#include "foundation/xml/VojXML.h"

#include <QFile>
#include <QSettings>

#include <functional>
#include <tuple>

namespace {

class SysOp : public CoreTest
{};

TEST_F(SysOp, InitWithCheckKeepsTheOldFontScaleAndAsksForARestart)
{
    TSysOp op;
    op.FontScale = 1.2f;
    op.Font[3] = "Noto Serif";
    // Init(true) compares the old font settings with the defaults before overwriting them. The old
    // scale moves to FontScaleLast, FontScale returns to 1, and the difference raises both flags.
    op.Init(true);
    EXPECT_FLOAT_EQ(op.FontScaleLast, 1.2f);
    EXPECT_TRUE(op.UpdateFontScale);
    EXPECT_TRUE(op.RestartSoft);
    EXPECT_EQ(op.FontScale, 1.0f);
    EXPECT_EQ(op.Font[3], "");

    // The second call finds the defaults already in place, so it must clear the flags left by the
    // first one.
    op.Init(true);
    EXPECT_EQ(op.FontScaleLast, 1.0f);
    EXPECT_FALSE(op.UpdateFontScale);
    EXPECT_FALSE(op.RestartSoft);

    // The fonts differ again, but without the check the flags stay down.
    op.FontScale = 1.1f;
    op.Font[0] = "x";
    op.Init(false);
    EXPECT_FALSE(op.UpdateFontScale);
    EXPECT_FALSE(op.RestartSoft);
}

TEST_F(SysOp, InitLeavesThePasswordSectionBackupDayAndFlowRange)
{
    TSysOp op;
    op.SetPassword("pw");
    op.MpOpSectSrn = 4;
    op.MpOpSectName = "n";
    op.LastBackupDate = 123;
    op.YearStart = 1700;
    op.MpOpSectPrn = 9;
    op.Init(false);
    EXPECT_TRUE(op.CheckPassword("pw"));
    EXPECT_EQ(op.MpOpSectSrn, 4);
    EXPECT_EQ(op.MpOpSectName, "n");
    EXPECT_EQ(op.LastBackupDate, 123);
    EXPECT_EQ(op.YearStart, 1700);
    // Unlike the section number and name, this field is reset, which shows that Init does not
    // spare everything with a similar name.
    EXPECT_EQ(op.MpOpSectPrn, 0);
    // The expected language depends on the machine: a system language from 0 to 3 is used as it
    // is, and any other value becomes 1.
    const int system = TVojLang::SystemLangID();
    EXPECT_EQ(op.LangID, system >= 0 && system <= 3 ? system : 1);
    EXPECT_EQ(op.TaiwanYear, op.LangID == 0);
}

TEST_F(SysOp, FlowRangeLiesAroundTheGivenMoment)
{
    TSysOp op;
    op.InitFlow(QDateTime(QDate(2024, 2, 29), QTime(23, 59)));
    EXPECT_EQ(op.DateType, 1);
    // The year range runs two years ahead, 2024 to 2026, while the month, day and hour ranges
    // start and end at the given moment. The 59 minutes are dropped, leaving hour 23. A leap day
    // at the end of a month exposes wrong date arithmetic.
    EXPECT_EQ(std::vector<int>({op.YearStart, op.YearEnd, op.MonthYear, op.MonthStart, op.MonthEnd}),
              std::vector<int>({2024, 2026, 2024, 2, 2}));
    EXPECT_EQ(std::vector<int>({op.DayYear, op.DayMonth, op.DayStart, op.DayEnd}), std::vector<int>({2024, 2, 29, 29}));
    EXPECT_EQ(std::vector<int>({op.HourYear, op.HourMonth, op.HourDay, op.HourStart, op.HourEnd}),
              std::vector<int>({2024, 2, 29, 23, 23}));
}

TEST_F(SysOp, RecordLoadLimitByMode)
{
    // Mode 0 and below mean no limit, given as the largest 32-bit integer. Other modes give 200
    // records per step, so 3 gives 600 and 7 gives 1400. Mode 6 is the exception: it returns
    // FindYearDays negated, and the caller tells days from a count by the sign.
    const struct
    {
        int Mode, Days, Max;
    } cases[] = {{0, 3, 2147483647}, {-1, 3, 2147483647}, {1, 3, 200},  {3, 3, 600},
                 {5, 3, 1000},       {6, 3, -3},          {6, 10, -10}, {7, 3, 1400}};
    TSysOp op;
    for (const auto &c : cases) {
        op.BirRecordLoadMode = c.Mode;
        op.FindYearDays = c.Days;
        EXPECT_EQ(op.BirRecordLoadMax(), c.Max) << c.Mode;
    }
}

TEST_F(SysOp, TermsAcceptedTodayAndSmallSwitches)
{
    TSysOp op;
    EXPECT_FALSE(op.TodayAgree(45000.5));
    op.SoftAgree[17] = 45000;
    EXPECT_TRUE(op.TodayAgree(45000.0));
    // The difference in days is cut towards zero: 0.99 becomes 0 and still counts as the same day,
    // while 45001.0 gives 1 and does not.
    EXPECT_TRUE(op.TodayAgree(45000.99));
    EXPECT_FALSE(op.TodayAgree(45001.0));
    EXPECT_TRUE(op.TodayAgree(44999.5)) << "within a day before also truncates to 0";

    op.PrintColorMode = 2;
    EXPECT_TRUE(op.NowPrintBlack());
    op.MemoEdit = 1;
    EXPECT_EQ(op.HtmlorText("<p>甲</p><p>乙</p>"), "甲\n乙\n");
    op.MemoEdit = 0;
    EXPECT_EQ(op.HtmlorText("<p>甲</p>"), "<p>甲</p>");
    op.MpColorMode = 1;
    EXPECT_EQ(op.NowMpColorMode(), 1);
    op.MpColorMode = 0;
    EXPECT_EQ(op.NowMpColorMode(), 0);
}

TEST_F(SysOp, MarkShrinksToFourHundredAtMost)
{
    // The longer side comes down to 400 and the other follows in proportion. Halves round to the
    // even number: 401 becomes 200.5 and then 200, while 403 becomes 201.5 and then 202. Pictures
    // within the limit and an empty one stay as they are.
    const struct
    {
        int W, H, NewW, NewH;
    } cases[] = {{1000, 500, 400, 200}, {800, 401, 400, 200}, {800, 403, 400, 202}, {300, 800, 150, 400},
                 {400, 400, 400, 400},  {401, 1, 400, 1},     {0, 0, 0, 0}};
    TSysOp op;
    for (const auto &c : cases) {
        op.MpMark = c.W ? QImage(c.W, c.H, QImage::Format_ARGB32) : QImage();
        op.MpMarkResize();
        EXPECT_EQ(op.MpMark.size(), QSize(c.NewW, c.NewH)) << c.W << "x" << c.H;
    }
}

TEST_F(SysOp, PasswordIsKeptOnlyAsASaltedHash)
{
    TSysOp a, b;
    EXPECT_FALSE(a.HasPassword());
    EXPECT_FALSE(a.CheckPassword(""));
    a.SetPassword("開門 1234");
    b.SetPassword("開門 1234");
    EXPECT_TRUE(a.CheckPassword("開門 1234"));
    EXPECT_FALSE(a.CheckPassword("開門 1235"));
    EXPECT_FALSE(a.CheckPassword(""));
    EXPECT_NE(a.PasswordHash(), b.PasswordHash()) << "each hash has its own salt";
    EXPECT_TRUE(a.PasswordHash().startsWith("pbkdf2-sha256$"));

    const QString path = UserFile("pw.set");
    ASSERT_TRUE(a.SaveToFile(path));
    // The file is UTF-16, so its bytes are joined into code units before the search. Looking for
    // the password in the raw bytes as UTF-8 would find nothing even if it were there.
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(FileBytes(path).constData()), FileBytes(path).size() / 2);
    EXPECT_FALSE(text.contains("開門"));
    TSysOp back;
    back.LoadFromFile(path);
    EXPECT_TRUE(back.CheckPassword("開門 1234"));

    a.SetPassword("");
    EXPECT_FALSE(a.HasPassword());
}

TEST_F(SysOp, AStoredHashThatIsNotWellFormedLocksNothingOpen)
{
    const QString path = UserFile("bad.set");
    for (const char *stored : {"pbkdf2-sha256$1$c2FsdA==$AAAA", "pbkdf2-sha256$100000$$", "pbkdf2-md5$1$x$y"}) {
        TVojXMLDocument doc;
        TVojXMLItem *item = doc.Root()->Add();
        item->SetName("Password");
        item->SetProp("Data", stored);
        ASSERT_TRUE(doc.SaveToFile(path));
        TSysOp op;
        op.LoadFromFile(path);
        EXPECT_FALSE(op.CheckPassword("")) << stored;
        // Typing the stored text itself must fail too; it would succeed if a malformed value were
        // compared as a plain password.
        EXPECT_FALSE(op.CheckPassword(stored)) << stored;
    }
}

TEST_F(SysOp, AnOlderReversiblePasswordIsReadOnceAndRewrittenAsAHash)
{
    const QString key = "ABCDEFGHIJ0123456789";
    {
        // QSettings writes its pending values when it is destroyed, so the inner scope puts the
        // key on disk before InitConsts runs.
        QSettings deploy(UserFile("Deploy.ini"), QSettings::IniFormat);
        deploy.setValue("Settings/LegacyPasswordKey", key);
    }
    InitConsts();
    const QString path = UserFile("SysOp0.set");
    TVojXMLDocument doc;
    doc.Root()->SetName("TSysOp");
    TVojXMLItem *style = doc.Root()->Add();
    style->SetName("StyleFile");
    style->SetProp("Data", "Old.fsf");
    TVojXMLItem *pw = doc.Root()->Add();
    pw->SetName("Password");
    pw->SetProp("Data", ScrambleHexStr("8642", key, 4));
    ASSERT_TRUE(doc.SaveToFile(path));

    TSysOp op;
    op.LoadFromFile(path);
    EXPECT_TRUE(op.CheckPassword("8642"));
    TVojXMLDocument again;
    again.LoadFromFile(path);
    const QString stored = again.Root()->Items(again.Root()->Find("Password"))->Prop("Data");
    EXPECT_TRUE(stored.startsWith("pbkdf2-sha256$")) << stored.toStdString();
    EXPECT_EQ(again.Root()->Count(), 2) << "nothing else of the file changes";
    EXPECT_EQ(again.Root()->Items(0)->Prop("Data"), "Old.fsf");

    // A second object reads the rewritten file, which shows that the new hash works by itself.
    TSysOp later;
    later.LoadFromFile(path);
    EXPECT_TRUE(later.CheckPassword("8642"));
    // The key is process-wide once loaded. Removing the file and running InitConsts again clears
    // it, and the next test depends on no key being set.
    QFile::remove(UserFile("Deploy.ini"));
    InitConsts();
}

TEST_F(SysOp, AnOlderPasswordWithoutItsKeyStaysLockedAndIsNotErased)
{
    // No key configured: the scrambled text cannot be read back.
    const QString path = UserFile("SysOp0.set");
    const QString scrambled = ScrambleHexStr("8642", "ABCDEFGHIJ0123456789", 4);
    TVojXMLDocument doc;
    doc.Root()->SetName("TSysOp");
    TVojXMLItem *pw = doc.Root()->Add();
    pw->SetName("Password");
    pw->SetProp("Data", scrambled);
    ASSERT_TRUE(doc.SaveToFile(path));
    const QByteArray before = FileBytes(path);

    TSysOp op;
    op.LoadFromFile(path);
    EXPECT_EQ(FileBytes(path), before) << "reading rewrites nothing";
    EXPECT_TRUE(op.HasPassword()) << "the lock stays on";
    EXPECT_TRUE(op.PasswordUnreadable());
    EXPECT_FALSE(op.CheckPassword(""));
    EXPECT_FALSE(op.CheckPassword(scrambled));
    EXPECT_TRUE(op.TakePasswordNotice()) << "the user is told";
    EXPECT_FALSE(op.TakePasswordNotice()) << "once";
    // Loading the same file again finds the same unreadable value, yet the notice that was already
    // taken must not come back.
    op.LoadFromFile(path);
    EXPECT_FALSE(op.TakePasswordNotice()) << "not again at the next reading";

    ASSERT_TRUE(op.SaveToFile(path));
    TVojXMLDocument again;
    again.LoadFromFile(path);
    EXPECT_EQ(again.Root()->Items(again.Root()->Find("Password"))->Prop("Data"), scrambled)
        << "saving keeps the stored value";

    // Setting a new password is the way out of the unreadable state: it replaces the kept text
    // with a hash that can be checked.
    op.SetPassword("1357");
    EXPECT_FALSE(op.PasswordUnreadable());
    EXPECT_TRUE(op.CheckPassword("1357"));
}

TEST_F(SysOp, SectionCaptions)
{
    TSysOp op;
    op.MpOpSectSrn = 2;
    op.MpOpSectName = "工作日誌";
    EXPECT_EQ(op.MpOpSectShow(), "#3:工作");
    op.MpOpSectName = "";
    EXPECT_EQ(op.MpOpSectShow(), "#3:");
    // Each of these characters takes two UTF-16 units. The cut to two must count whole characters,
    // since counting units would leave only the first one.
    op.MpOpSectName = QString::fromUcs4(U"𠀀𠀁𠀂");
    EXPECT_EQ(op.MpOpSectShow(), QString::fromUcs4(U"#3:𠀀𠀁"));
    // A name in letters keeps its first word whole.
    for (const auto &[name, shown] :
         {std::pair{"Section 1", "#3:Section"}, std::pair{"Work", "#3:Work"}, std::pair{"  Travel log", "#3:Travel"}}) {
        op.MpOpSectName = QString::fromUtf8(name);
        EXPECT_EQ(op.MpOpSectShow(), QString::fromUtf8(shown)) << name;
    }
    EXPECT_EQ(op.MpOpSectItemSel(), std::vector<bool>(6, false));
    // Beside another caption: set apart in brackets, in either language.
    op.MpOpSectName = "Settings 1";
    op.LangID = LangTW;
    EXPECT_EQ(op.WithMpOpSect("八字參數"), "八字參數（#3:Settings）");
    EXPECT_EQ(op.WithMpOpSect(""), "#3:Settings");
    op.LangID = LangEN;
    // The name's first word equals the caption's last word apart from case, so only the number
    // remains. The digit in "Settings 1" plays no part, even though this is section 3.
    EXPECT_EQ(op.WithMpOpSect("Four-pillar settings"), "Four-pillar settings (#3)");
    EXPECT_EQ(op.WithMpOpSect(""), "#3: Settings");
    // In English a name that only repeats the caption's last word is left
    // out; any other name stays beside the number.
    for (const auto &[name, caption, shown] :
         {std::tuple{"Settings 1", "Settings", "Settings (#3)"},
          std::tuple{"Family", "Settings", "Settings (#3: Family)"},
          std::tuple{"Settings 3", "Zi Wei Dou Shu Settings", "Zi Wei Dou Shu Settings (#3)"},
          std::tuple{"家人", "Settings", "Settings (#3: 家人)"}, std::tuple{"", "Settings", "Settings (#3)"}}) {
        op.MpOpSectName = QString::fromUtf8(name);
        EXPECT_EQ(op.WithMpOpSect(QString::fromUtf8(caption)), QString::fromUtf8(shown)) << name;
    }
}

// A section without a settings file is named with the default word; when
// the language changes before the name was stored or typed, the name is
// made again in the new language. A typed or stored name stays.
TEST_F(SysOp, ADefaultSectionNameFollowsTheLanguageUntilStoredOrTyped)
{
    const QString file = TSysOp::SysOpSectPathFile(2);
    const struct
    {
        const char *What;
        std::function<void(TSysOp &)> Then;
        const char *English, *Japanese; // the name after each change of language
    } rows[] = {
        {"made for a missing file", [](TSysOp &) {}, "Settings 3", "パラメータ 3"},
        {"typed", [](TSysOp &Op) { Op.MpOpSectName = QStringLiteral("家人"); }, "家人", "家人"},
        {"stored", [&](TSysOp &Op) { ASSERT_TRUE(Op.SaveToFile(file)); }, "參數 3", "參數 3"},
        {"read from a file",
         [&](TSysOp &Op) {
             // The stored name is the same text as the default one, yet it must survive a language
             // change. So the origin of the name decides, not a comparison of its text.
             TSysOp other;
             other.MpOpSectName = QStringLiteral("參數 3");
             ASSERT_TRUE(other.SaveToFile(file));
             Op.LoadFromFile(file);
         },
         "參數 3", "參數 3"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.What);
        // The "stored" and "read from a file" rows leave a file behind. Each row has to start
        // without one to get the default name.
        QFile::remove(file);
        GlobalLang->SetLangID(LangTW);
        TSysOp op;
        op.MpOpSectSrn = 2;
        op.LoadFromFile(file);
        ASSERT_EQ(op.MpOpSectName, "參數 3");
        row.Then(op);
        GlobalLang->SetLangID(LangEN);
        op.RenameDefaultSect();
        EXPECT_EQ(op.MpOpSectName, QString::fromUtf8(row.English));
        GlobalLang->SetLangID(LangJP);
        // The second change shows that a name made again still counts as a default and keeps
        // following the language.
        op.RenameDefaultSect();
        EXPECT_EQ(op.MpOpSectName, QString::fromUtf8(row.Japanese));
    }
    GlobalLang->SetLangID(LangTW);
}

TEST_F(SysOp, SectionListReadsNamesWithoutTouchingTheCurrentSettings)
{
    TSysOp other;
    other.MpOpSectName = "家人";
    other.MpFontScale = 1.1f;
    other.Font[1] = "Other Font";
    ASSERT_TRUE(DefaultTimeZone->SetID("America/New_York"));
    ASSERT_TRUE(other.SaveToFile(TSysOp::SysOpSectPathFile(1)));
    TSysOp unnamed;
    unnamed.MpOpSectName = "";
    ASSERT_TRUE(unnamed.SaveToFile(TSysOp::SysOpSectPathFile(4)));
    // Text that is no document reads as an empty one: a section without a name.
    WriteFile(TSysOp::SysOpSectPathFile(5), "not a settings file");
    // The files were saved with the New York zone. Resetting it here lets the later check show
    // that listing the sections did not apply a zone from them.
    DefaultTimeZone->Init();

    TSysOp op;
    op.MpOpSectSrn = 1;
    const double ratio = TextFontRatio;
    const QStringList items = op.MpOpSectItemAry();
    // Sections without a file get the default word with their number, while a file with an empty
    // name leaves the part after the colon blank. The mark for the current section follows
    // MpOpSectSrn, where 1 means the second entry.
    EXPECT_EQ(items, QStringList({"#1:參數 1", "#2:家人 (目前)", "#3:參數 3", "#4:參數 4", "#5:", "#6:"}));
    EXPECT_EQ(DefaultTimeZone->ID(), "Asia/Taipei");
    EXPECT_EQ(TextFontRatio, ratio);

    // Section 7 shares the file of section 1, but the mark compares the section number itself, so
    // no entry is shown as current.
    op.MpOpSectSrn = 7;
    for (const QString &item : op.MpOpSectItemAry())
        EXPECT_FALSE(item.contains("(目前)")) << item.toStdString();
}

} // namespace
