/*
 * Tests TVojSoft, the object that builds the database, the settings, the engines and their dates,
 * and that loads and saves their options. Saved state lives in two files per section, one for the
 * settings (SysOp) and one for the modules' options (MpOp), and the tests pass data from one
 * TVojSoft to the next through them. Several engines work on one shared person record, so the
 * tests compare addresses as well as values. An object must be fully built before its options are
 * changed, and the section number in SysOp must be set before a save or load that depends on it.
 */
#include "support/CoreTestEnv.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "core/db/VojDBSoft.h"
#include "core/settings/VojSettingsError.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/card/VojGvDivin.h"
#include "engines/house/VojMyHouse.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/xml/VojXML.h"
#include "support/FileSizeLimit.h"

#include <QFileInfo>

namespace {

class Soft : public CoreTest
{
protected:
    // ConstructionTrace is static and the tests store lambdas in it that capture a local list by
    // reference. Left in place, the next construction would call a lambda whose list is gone.
    void TearDown() override { TVojSoft::ConstructionTrace = nullptr; }

    // Returns the names in document order, since the tests check where a section stands in the
    // file as well as whether it is there.
    static QStringList RootNames(const QString &Path)
    {
        TVojXMLDocument doc;
        doc.LoadFromFile(Path);
        QStringList names;
        for (int i = 0; i < doc.Root()->Count(); ++i)
            names << doc.Root()->Items(i)->Name();
        return names;
    }
    // Builds an options file of empty elements in the given order. The ASSERT inside ends just
    // this helper, so a failed write is recorded but the calling test runs on.
    static void WriteOptions(const QString &Path, const QStringList &Names)
    {
        TVojXMLDocument doc;
        doc.Root()->SetName("MpOp");
        for (const QString &name : Names)
            doc.Root()->Add()->SetName(name);
        ASSERT_TRUE(doc.SaveToFile(Path));
    }
};

// Construction order is a contract here: a step may use what the earlier ones built. OpLoad comes
// after the engines whose options it fills, and SyncDateOp comes last, after Dates.
TEST_F(Soft, ConstructionRunsInItsOrderAndSharesThePersonRecord)
{
    QStringList steps;
    // The trace has to be in place before the object exists, because the constructor is what calls
    // it.
    TVojSoft::ConstructionTrace = [&](const QString &Step) { steps << Step; };
    TVojSoft soft(8, true);
    EXPECT_EQ(steps,
              QStringList({"NowVojSoft", "VojDB",      "OpenDB",    "SysOp",   "VojFate", "VojDivin",  "VojPlum",
                           "VojBgDivin", "VojGvDivin", "VojCMDJ",   "VojGold", "VojSixz", "VojSelday", "VojHouse",
                           "VojCompass", "MyDataList", "NowCMDJOp", "Bitmaps", "OpLoad",  "Dates",     "SyncDateOp"}));
    EXPECT_EQ(soft.NowVojSoft, 8);
    EXPECT_TRUE(soft.UseBirDB);
    ASSERT_TRUE(soft.VojDB && soft.VojDB->VojBirDB());
    EXPECT_TRUE(soft.VojDB->VojBirDB()->Connected());
    EXPECT_TRUE(QFileInfo::exists(UserFile("VojBir.sqlite")));
    // Addresses are compared, not contents: a copy with equal fields would pass a value check but
    // would miss later edits to the person.
    EXPECT_EQ(&soft.MyData(), soft.VojFate->MyData.get());
    EXPECT_EQ(soft.VojFate->TVojFateBase::MyData(), soft.VojFate->MyData.get());
    // VojSelday is not in this list; the other eight engines are checked for pointing at the one
    // record that VojFate owns.
    const TVojFateBase *engines[] = {soft.VojDivin.get(),   soft.VojPlum.get(), soft.VojBgDivin.get(),
                                     soft.VojGvDivin.get(), soft.VojCMDJ.get(), soft.VojGold.get(),
                                     soft.VojSixz.get(),    soft.VojHouse.get()};
    for (const TVojFateBase *engine : engines)
        EXPECT_EQ(engine->MyData(), soft.VojFate->MyData.get());
    EXPECT_EQ(soft.VojFate->VojDB_, soft.VojDB.get());
    // Writes through one path and reads through another, so the sharing is shown by its effect as
    // well as by the pointers.
    soft.MyData().NameSrc = "王小明";
    EXPECT_EQ(soft.VojHouse->MyData()->NameSrc, "王小明");
    // The working Qi Men options govern the Qi Men record's date.
    EXPECT_EQ(soft.NowCMDJOp->CMDJDate_(), &soft.VojCMDJ->MyCMDJ().CMDJDate());
    EXPECT_TRUE(soft.ShowMark(false).isNull());
    EXPECT_FALSE(soft.ForegroundUpdate);
    // No compass model without the controls layer's factory.
    EXPECT_FALSE(soft.VojCompass);
    // Constructing saves nothing.
    EXPECT_FALSE(QFileInfo::exists(TSysOp::SysOpSectPathFile(0)));
    EXPECT_FALSE(QFileInfo::exists(TVojSoft::MpOpSectPathFile(0)));
}

// With false as second argument VojDB stays null and no file is created. The database calls must
// then answer -1 instead of using the null pointer.
TEST_F(Soft, WithoutDatabaseNothingIsOpened)
{
    TVojSoft soft(1, false);
    EXPECT_FALSE(soft.VojDB);
    EXPECT_FALSE(QFileInfo::exists(UserFile("VojBir.sqlite")));
    TSQLiteQueryPtr query;
    EXPECT_EQ(soft.BirsCountRefresh(query, 1), -1);
    EXPECT_EQ(soft.MyDataToDB_Name(soft.MyData()), -1);
}

// The number is not the digits of the code: L21 is module 8 and L72 is module 25. M99x still gives
// 40, so a trailing character does no harm, while a code that is too short, lacks its letter or
// has letters for digits gives -1.
TEST_F(Soft, ModuleCodesBackToNumbers)
{
    const struct
    {
        const char *Code;
        int No;
    } cases[] = {{"L21", 8}, {"W00", 0}, {"L72", 25}, {"M99x", 40}, {"L01", 1}, {"L", -1},
                 {"", -1},   {"21", -1}, {"L2", -1},  {"l7 ", -1},  {"LAB", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(TVojSoft::IndexOf(QString::fromLatin1(c.Code)), c.No) << c.Code;
}

// Damaged settings must stop the program's start, not be replaced by defaults, so the test
// compares the file's bytes after the throw.
TEST_F(Soft, ADamagedSettingsFileFailsConstructionAndIsLeftAsItWas)
{
    const QString path = TSysOp::SysOpSectPathFile(0);
    // The length is passed because the literal contains zero bytes. Without it QByteArray would
    // stop at the first zero and keep three bytes instead of six.
    const QByteArray damaged("\xFF\xFE<\0T\0", 6);
    WriteFile(path, damaged);
    QStringList steps;
    TVojSoft::ConstructionTrace = [&](const QString &Step) { steps << Step; };
    // When a constructor throws, the destructor of the object does not run, just those of the
    // members already built. Closing the database therefore has to come from the members
    // themselves.
    EXPECT_THROW(TVojSoft(1, true), EVojSettingsError);
    EXPECT_FALSE(steps.contains("OpLoad"));
    EXPECT_EQ(FileBytes(path), damaged);
    // The database opened before the failure was closed again: it opens anew.
    TSQLiteConnectionPtr again;
    OpenSQLite(again, UserFile("VojBir.sqlite"));
    ASSERT_TRUE(again && again->Connected());
    // An exclusive transaction fails while another connection still holds a lock on the file.
    // COMMIT follows at once so this check leaves no lock of its own.
    EXPECT_NO_THROW(again->Exec("BEGIN EXCLUSIVE; COMMIT;"));
}

// The database is off here, and the damage is in the options file alone, so the exception must
// come from reading the options.
TEST_F(Soft, ADamagedOptionsFileFailsConstructionToo)
{
    WriteFile(TVojSoft::MpOpSectPathFile(0), QByteArray("\xFF\xFE<\0M\0", 6));
    EXPECT_THROW(TVojSoft(1, false), EVojSettingsError);
}

// A SysOp.set without a section number is taken over as section 0 when section 0 does not exist
// yet. The old file stays where it is, so a second start finds both and must prefer section 0:
// Current.fsf, not Legacy.fsf.
TEST_F(Soft, OlderSingleSettingsFileBecomesSectionZeroOnce)
{
    TSysOp old;
    old.StyleFile = "Legacy.fsf";
    ASSERT_TRUE(old.SaveToFile(UserFile("SysOp.set")));
    {
        // The inner block destroys the first object before the second one is built, which makes
        // the second read its values from disk.
        TVojSoft soft(1, false);
        EXPECT_EQ(soft.SysOp->StyleFile, "Legacy.fsf");
        EXPECT_TRUE(QFileInfo::exists(TSysOp::SysOpSectPathFile(0)));
        EXPECT_TRUE(QFileInfo::exists(UserFile("SysOp.set")));
        soft.SysOp->StyleFile = "Current.fsf";
        ASSERT_TRUE(soft.OpSave());
    }
    TVojSoft soft(1, false);
    EXPECT_EQ(soft.SysOp->StyleFile, "Current.fsf") << "an existing section 0 is never replaced";
}

// On a full disk neither settings file is emptied: both keep their bytes
// and the error names each file that could not be written.
TEST_F(Soft, SaveOnFullDiskKeepsBothFilesAndNamesThem)
{
    TVojSoft soft(1, false);
    soft.SysOp->StyleFile = "Before.fsf";
    ASSERT_TRUE(soft.OpSave());
    const QString settings = TSysOp::SysOpSectPathFile(soft.SysOp->MpOpSectSrn);
    const QString options = TVojSoft::MpOpSectPathFile(soft.SysOp->MpOpSectSrn);
    const QByteArray settingsBefore = FileBytes(settings), optionsBefore = FileBytes(options);
    // If the files were empty to begin with, comparing them with their earlier bytes would not
    // show that a failed save spares their contents.
    ASSERT_FALSE(settingsBefore.isEmpty());
    ASSERT_FALSE(optionsBefore.isEmpty());

    soft.SysOp->StyleFile = "After.fsf";
    QString error;
    // Starts as true so that the later check passes only if OpSave really returned false.
    bool saved = true;
    {
        // The limit is held just around OpSave, and the comparisons run after its scope has ended.
        // Both names must appear in the error, so OpSave has to go on to the second file after the
        // first one fails.
        fsizetest::TFileSizeLimit disk(0);
        ASSERT_TRUE(disk.Ok());
        saved = soft.OpSave(&error);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains(QFileInfo(settings).fileName())) << error.toStdString();
    EXPECT_TRUE(error.contains(QFileInfo(options).fileName())) << error.toStdString();
    EXPECT_EQ(FileBytes(settings), settingsBefore);
    EXPECT_EQ(FileBytes(options), optionsBefore);
}

// Saving one module takes its element out and appends the new one, leaving the others in their
// order. With module 22, Date, GvDivin, Divin, House becomes Date, Divin, House, GvDivin.
TEST_F(Soft, OptionsOfOneModuleMoveToTheEndAndTheRestStays)
{
    TVojSoft soft(1, false);
    const QString path = TVojSoft::MpOpSectPathFile(2);
    WriteOptions(path, {"TVojDateOp", "TVojGvDivinOp", "TVojDivinOp", "TVojHouseOp"});
    soft.VojGvDivin->VojGvDivinOp().AgeMode = 4;
    ASSERT_TRUE(soft.MpOpSave(22, 2));
    EXPECT_EQ(RootNames(path), QStringList({"TVojDateOp", "TVojDivinOp", "TVojHouseOp", "TVojGvDivinOp"}));
    // Saving again must not add a second element: the old one is removed first, and since it was
    // already last the order stays the same.
    ASSERT_TRUE(soft.MpOpSave(22, 2));
    EXPECT_EQ(RootNames(path), QStringList({"TVojDateOp", "TVojDivinOp", "TVojHouseOp", "TVojGvDivinOp"}));

    // A module without options rewrites the file with nothing changed.
    ASSERT_TRUE(soft.MpOpSave(7, 2));
    EXPECT_EQ(RootNames(path), QStringList({"TVojDateOp", "TVojDivinOp", "TVojHouseOp", "TVojGvDivinOp"}));

    // The value in memory now differs from the 4 in the file. Loading module 7, which has no
    // options, must leave it at 1, and loading module 22 must bring back 4.
    soft.VojGvDivin->VojGvDivinOp().AgeMode = 1;
    soft.MpOpLoad(7, 2);
    EXPECT_EQ(soft.VojGvDivin->VojGvDivinOp().AgeMode, 1);
    soft.MpOpLoad(22, 2);
    EXPECT_EQ(soft.VojGvDivin->VojGvDivinOp().AgeMode, 4);

    // All modules: the file is written anew in class order.
    ASSERT_TRUE(soft.MpOpSave(-1, 2));
    EXPECT_EQ(RootNames(path), QStringList({"TVojDateOp", "TVojFateOpBg", "TVojFateOpGv", "TVojFateOpName",
                                            "TVojDivinOp", "TVojPlumOp", "TVojBgDivinOp", "TVojGvDivinOp", "TVojCMDJOp",
                                            "TVojGoldOp", "TVojSixzOp", "TVojSeldayOp", "TVojHouseOp"}));
    // The six-line module alone moves its element to the end.
    ASSERT_TRUE(soft.MpOpSave(5, 2));
    EXPECT_EQ(RootNames(path), QStringList({"TVojDateOp", "TVojFateOpBg", "TVojFateOpGv", "TVojFateOpName",
                                            "TVojPlumOp", "TVojBgDivinOp", "TVojGvDivinOp", "TVojCMDJOp", "TVojGoldOp",
                                            "TVojSixzOp", "TVojSeldayOp", "TVojHouseOp", "TVojDivinOp"}));
}

// Covers modules that store more than one element, and the calendar options, which several modules
// write to the same TVojDateOp element.
TEST_F(Soft, NatalSectionsAndTheirCalendarOptions)
{
    TVojSoft soft(1, false);
    const QString path = TVojSoft::MpOpSectPathFile(1);
    ASSERT_TRUE(soft.MpOpSave(-1, 1));
    TVojDate &natal = soft.MyData().FateDate();

    // The four-pillar module moves its section and the calendar options to the end.
    natal.DateOp.SetYearChangeMode(1);
    ASSERT_TRUE(soft.MpOpSave(1, 1));
    // These are the eleven elements that saving module 1 or 13 leaves alone. They keep the order
    // of the full save, and the moved ones follow them.
    const QStringList others{"TVojFateOpGv",  "TVojFateOpName", "TVojDivinOp", "TVojPlumOp",
                             "TVojBgDivinOp", "TVojGvDivinOp",  "TVojCMDJOp",  "TVojGoldOp",
                             "TVojSixzOp",    "TVojSeldayOp",   "TVojHouseOp"};
    EXPECT_EQ(RootNames(path), others + QStringList({"TVojDateOp", "TVojFateOpBg"}));
    natal.DateOp.SetYearChangeMode(2);
    ASSERT_TRUE(soft.MpOpSave(1, 1));
    // The second save replaces the calendar element. A duplicate would leave two answers to which
    // options are valid on the next load.
    EXPECT_EQ(RootNames(path).count("TVojDateOp"), 1);
    // Modules 13 and 14 carry only the calendar options.
    ASSERT_TRUE(soft.MpOpSave(13, 1));
    EXPECT_EQ(RootNames(path), others + QStringList({"TVojFateOpBg", "TVojDateOp"}));

    // Resetting to 0 makes sure the 2 comes from the file. It was written by module 13 and is read
    // by module 14, which works because both use the same element.
    natal.DateOp.SetYearChangeMode(0);
    soft.MpOpLoad(14, 1);
    EXPECT_EQ(natal.DateOp.YearChangeMode(), 2) << "the calendar options saved last";
}

// Saving one module has to read the file first to keep the other modules' elements. When that
// reading fails the save must give up, or it would wipe out sections it could not see.
TEST_F(Soft, SavingOneModuleIntoADamagedFileReportsAndKeepsIt)
{
    TVojSoft soft(1, false);
    const QString path = TVojSoft::MpOpSectPathFile(3);
    const QByteArray damaged("\xFF\xFE<\0M\0", 6);
    WriteFile(path, damaged);
    QString error;
    EXPECT_FALSE(soft.MpOpSave(22, 3, &error));
    EXPECT_TRUE(error.contains("MpOp3.set")) << error.toStdString();
    EXPECT_EQ(FileBytes(path), damaged);
    // The two calls report differently: MpOpSave returns false and fills the error text, while
    // MpOpLoad throws.
    EXPECT_THROW(soft.MpOpLoad(-1, 3), EVojSettingsError);
}

TEST_F(Soft, SettingsAndOptionsOfASectionTravelTogether)
{
    {
        TVojSoft soft(1, false);
        // OpSave takes the section number from SysOp, and that one number picks both file names.
        // With 4 it writes SysOp4.set and MpOp4.set and leaves section 0 untouched.
        soft.SysOp->MpOpSectSrn = 4;
        soft.SysOp->MpOpSectName = "四";
        soft.VojGvDivin->VojGvDivinOp().AgeMode = 6;
        soft.VojGvDivin->MyGvDivin().GvDivinDate().DateOp.SetYearChangeMode(2);
        ASSERT_TRUE(soft.OpSave());
        EXPECT_TRUE(QFileInfo::exists(UserFile("SysOp4.set")));
        EXPECT_TRUE(QFileInfo::exists(UserFile("MpOp4.set")));
        EXPECT_FALSE(QFileInfo::exists(UserFile("MpOp0.set")));
    }
    TVojSoft soft(1, false);
    // A new object starts in section 0 whatever was saved last, so the AgeMode of 6 stored in
    // section 4 must not show up until that section is loaded.
    EXPECT_EQ(soft.SysOp->MpOpSectSrn, 0);
    EXPECT_EQ(soft.VojGvDivin->VojGvDivinOp().AgeMode, 9);
    soft.SysOp->MpOpSectSrn = 4;
    soft.OpLoad(true);
    EXPECT_EQ(soft.SysOp->MpOpSectName, "四");
    EXPECT_EQ(soft.VojGvDivin->VojGvDivinOp().AgeMode, 6);
}

// SyncDateOp copies the calendar options of the natal date to the engines' dates, but each engine
// keeps its own hour mode. Changing an option is not enough: the date must also be recomputed, or
// its pillars would still follow the old rule.
TEST_F(Soft, CalendarOptionsSpreadFromTheNatalDateExceptTheHourMode)
{
    TVojSoft soft(22, false);
    TVojDate &natal = soft.MyData().FateDate();
    TMyHouse &house = soft.VojHouse->MyHouse();
    std::vector<TVojDate *> engineDates{&soft.VojDivin->MyDivin().DivinDate(),
                                        &soft.VojPlum->MyPlum().DivinDate(),
                                        &soft.VojBgDivin->MyBgDivin().BgDivinDate(),
                                        &soft.VojGvDivin->MyGvDivin().GvDivinDate(),
                                        &soft.VojCMDJ->MyCMDJ().CMDJDate(),
                                        &soft.VojGold->MyGold().GoldDate(),
                                        &soft.VojSixz->MySixz().SixzDate(),
                                        soft.VojSelday->SeldayDate.get(),
                                        &house.HouseDate(),
                                        &house.FlowDate()};
    for (TVojDate *date : engineDates) {
        // Differs on purpose from the 0 given to the natal date below, so a copied hour mode would
        // be noticed.
        date->DateOp.SetHourMode(1);
        // A recomputation shows in the year pillar once the year changes at
        // the winter solstice: 30 December 2023 belongs to 甲辰 then.
        date->SetVojDate(1, 2023, 12, 30, 12, 0, 0, 0);
    }
    // The ten dates were set to the same moment, so one value serves as the baseline for them all.
    // The year pillar should move from 癸卯 (40) to 甲辰 (41).
    const int before = engineDates[0]->P4[0].FG();
    natal.DateOp.SetHourMode(0);
    natal.DateOp.SetYearChangeMode(2);
    natal.DateOp.SetUseTrueSunTime(1);
    soft.SyncDateOp();
    // These two are appended after the sync and get index 10 and 11. They were given neither an
    // hour mode nor a moment above, so the checks under i < 10 skip them.
    engineDates.push_back(soft.TempDate.get());
    engineDates.push_back(soft.NowDate.get());
    for (std::size_t i = 0; i < engineDates.size(); ++i) {
        const TVojDate &date = *engineDates[i];
        EXPECT_EQ(date.DateOp.YearChangeMode(), 2) << i;
        EXPECT_EQ(date.DateOp.UseTrueSunTime(), 1) << i;
        if (i < 10) {
            EXPECT_EQ(date.DateOp.HourMode(), 1) << i;
            EXPECT_NE(date.P4[0].FG(), before) << "engine date " << i << " was recomputed";
        }
    }
}

TEST_F(Soft, DateSelectionOptionsTravelWithTheirModule)
{
    TVojSoft soft(4, false);
    // The reference is taken before the load and read after it, so loading has to fill this same
    // object and not put a new one in its place.
    TVojSeldayOp &op = *soft.VojSelday->VojSeldayOp;
    EXPECT_EQ(soft.VojSelday->SeldayDate->DateOp.HourMode(), 0);
    op.SeldayBookMode = 1;
    op.UseKaiShiZT = 0;
    ASSERT_TRUE(soft.MpOpSave(4, 2));
    op.Init();
    soft.MpOpLoad(4, 2);
    EXPECT_EQ(op.SeldayBookMode, 1);
    EXPECT_EQ(op.UseKaiShiZT, 0);
    // Loading must not cut the link from the options to the module's date.
    EXPECT_EQ(op.SeldayDate_(), soft.VojSelday->SeldayDate.get());
}

TEST_F(Soft, EachModuleReadsTheHourModeOfItsOwnDate)
{
    TVojSoft soft(1, false);
    TMyHouse &house = soft.VojHouse->MyHouse();
    // A distinct hour mode in every date tells which one a module reads.
    const std::pair<TVojDate *, int> dates[] = {{&soft.MyData().FateDate(), 10},
                                                {&soft.VojCMDJ->MyCMDJ().CMDJDate(), 12},
                                                {&soft.VojDivin->MyDivin().DivinDate(), 15},
                                                {&house.HouseDate(), 18},
                                                {&house.FlowDate(), 19},
                                                {&soft.VojPlum->MyPlum().DivinDate(), 25},
                                                {&soft.VojBgDivin->MyBgDivin().BgDivinDate(), 26},
                                                {&soft.VojGvDivin->MyGvDivin().GvDivinDate(), 32},
                                                {&soft.VojGold->MyGold().GoldDate(), 33},
                                                {&soft.VojSixz->MySixz().SixzDate(), 34},
                                                {soft.VojSelday->SeldayDate.get(), 35}};
    // The modes 10 to 35 are mere markers, not meaningful settings; what matters is that no two
    // dates share one.
    for (const auto &[date, mode] : dates)
        date->DateOp.SetHourMode(mode);
    // The house modules 8, 9, 10, 20 and 21 read the house date (18), and no module expects the
    // flow date's 19. Numbers such as 0, -1 and 41 give the natal date's 10.
    const struct
    {
        int Module;
        int HourMode;
    } cases[] = {{1, 10}, {3, 10},  {6, 10},  {13, 10}, {14, 10}, {2, 12},  {5, 15},  {8, 18},
                 {9, 18}, {10, 18}, {20, 18}, {21, 18}, {15, 25}, {16, 26}, {22, 32}, {0, 10},
                 {7, 10}, {17, 10}, {40, 10}, {-1, 10}, {41, 10}, {11, 33}, {12, 34}, {4, 35}};
    for (const auto &c : cases) {
        soft.NowVojSoft = c.Module;
        EXPECT_EQ(soft.NowHourMode(), c.HourMode) << "module " << c.Module;
    }
}

// NowCMDJOp is a separate copy of the Qi Men engine's options. It is created before OpLoad runs,
// so loading has to refresh it too, or it would keep the defaults.
TEST_F(Soft, TheWorkingQiMenOptionsFollowTheLoadedOnes)
{
    {
        TVojSoft soft(2, false);
        soft.VojCMDJ->VojCMDJOp().InnMode = 3;
        soft.VojCMDJ->VojCMDJOp().ShowGod8 = 1;
        soft.VojHouse->VojHouseOp().Star9LoHiLevel = 1;
        soft.VojDivin->VojDivinOp().TgDgMode = 2;
        ASSERT_TRUE(soft.OpSave());
        // Changing the working copy leaves the engine's options alone.
        soft.NowCMDJOp->InnMode = 4;
        EXPECT_EQ(soft.VojCMDJ->VojCMDJOp().InnMode, 3);
    }
    TVojSoft soft(2, false);
    EXPECT_EQ(soft.VojCMDJ->VojCMDJOp().InnMode, 3);
    EXPECT_EQ(soft.NowCMDJOp->InnMode, 3);
    EXPECT_EQ(soft.NowCMDJOp->ShowGod8, 1);
    EXPECT_EQ(soft.VojHouse->VojHouseOp().Star9LoHiLevel, 1);
    EXPECT_EQ(soft.VojDivin->VojDivinOp().TgDgMode, 2);
    // Taking over the loaded values must leave the copy bound to the engine's date.
    EXPECT_EQ(soft.NowCMDJOp->CMDJDate_(), &soft.VojCMDJ->MyCMDJ().CMDJDate());
}

TEST_F(Soft, MarkAndLanguage)
{
    TVojSoft soft(1, false);
    // ShowMark returns a reference to one of two images, chosen by its argument, so the addresses
    // are compared.
    soft.VojMark = QImage(4, 4, QImage::Format_ARGB32);
    EXPECT_EQ(&soft.ShowMark(true), &soft.VojMark);
    soft.SysOp->MpMark = QImage(2, 2, QImage::Format_ARGB32);
    EXPECT_EQ(&soft.ShowMark(false), &soft.SysOp->MpMark);

    soft.SysOp->DateTypeCLShowStr = {"農曆", "公元"};
    soft.SysOp->DateTypeTWShowStr = {"農曆", "民國"};
    soft.UpdateLangID(0);
    EXPECT_EQ(soft.SysOp->DateTypeCLShowStr[0], "農曆") << "the current language converts nothing";
    // The language number 7 ends up as 1, in GlobalLang as well as in the settings, and the texts
    // turn to simplified characters.
    soft.UpdateLangID(7);
    EXPECT_EQ(GlobalLang->LangID(), 1);
    EXPECT_EQ(soft.SysOp->LangID, 1);
    EXPECT_EQ(soft.SysOp->DateTypeCLShowStr[0], "农历");
    EXPECT_EQ(soft.SysOp->DateTypeTWShowStr[1], "民国");
    // The display texts of the gold-formula and six-ren generals.
    EXPECT_EQ(soft.VojGold->VojGoldOp().GoldGodShowStr[7], "胜光");
    EXPECT_EQ(soft.VojGold->VojGoldOp().SixzGodShowStr[0], "贵");
    EXPECT_EQ(soft.VojSixz->VojSixzOp().SixzGodShowStr[10], "阴");
    // The way back matters as much: a text that was converted once must return to its traditional
    // form.
    soft.UpdateLangID(0);
    EXPECT_EQ(soft.SysOp->DateTypeTWShowStr[1], "民國");
    EXPECT_EQ(soft.VojGold->VojGoldOp().GoldGodShowStr[7], "勝光");
    EXPECT_EQ(soft.VojSixz->VojSixzOp().SixzGodShowStr[10], "陰");
    // 后 of the generals stays the sovereign's 后 both ways.
    EXPECT_EQ(soft.VojSixz->VojSixzOp().SixzGodShowStr[11], "后");
    EXPECT_EQ(soft.VojGold->VojGoldOp().GoldGodShowStr[1], "神后");
}

// The first save writes the captions before the switch, the second must overwrite them with the
// converted ones. The file is read after switching back, so it shows what was written while
// language 1 was active.
TEST_F(Soft, LanguageSwitchConvertsTheNatalCaptionsToo)
{
    TVojSoft soft(1, false);
    const QString path = TVojSoft::MpOpSectPathFile(0);
    ASSERT_TRUE(soft.MpOpSave(-1, 0));
    soft.UpdateLangID(1);
    ASSERT_TRUE(soft.MpOpSave(-1, 0));
    soft.UpdateLangID(0);
    TVojXMLDocument doc;
    doc.LoadFromFile(path);
    const QString text = doc.SaveToString();
    // Captions of every converted list, in simplified characters.
    for (const char *word : {"劫财", "长生", "紫微", "禄权科忌"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << std::string(word);
    // Finding simplified words does not rule out a list that was missed, so the traditional forms
    // must be absent as well.
    for (const char *word : {"劫財", "長生"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(word))) << std::string(word);
}

TEST_F(Soft, DestructionFreesTheLoadedRecords)
{
    // Held by a unique_ptr so that the test decides when the destructor runs. One record is added
    // after the clearing, so the destructor meets a list that is not empty.
    auto soft = std::make_unique<TVojSoft>(1, true);
    for (int i = 0; i < 5; ++i)
        soft->MyDataList.push_back(std::make_unique<TMyData>());
    soft->MyDataList_Clear();
    EXPECT_TRUE(soft->MyDataList.empty());
    soft->MyDataList.push_back(std::make_unique<TMyData>());
    // The sanitizer build reports any record left behind.
    soft.reset();
}

} // namespace
