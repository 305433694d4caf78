/*
 * Builds the complete TVojSoft object on the test's own user folder and checks how its parts are
 * joined, saved and loaded. The first constructor argument is the module number and the second
 * says whether the record database is opened; most tests go without it. Settings live in SysOp
 * files and module options in MpOp files, each numbered by section. MpOpSave and MpOpLoad take a
 * module, or -1 for all modules, and then the section. The tests change a value in memory, save,
 * change it again and load, so that a value coming back can only be from the file.
 */
#include "CoreTestEnv.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "core/db/VojDBSoft.h"
#include "core/settings/VojSettingsError.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/card/VojGvDivin.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/xml/VojXML.h"

#include <QFileInfo>

namespace {

class Soft : public CoreTest
{
protected:
    // The trace is static and the tests' lambdas hold a reference to a local list. Left in place,
    // the next construction would call into a list that is gone.
    void TearDown() override { TVojSoft::ConstructionTrace = nullptr; }

    // Names of the root's direct children in file order. Repeated names are kept, so a section
    // written twice would show.
    static QStringList RootNames(const QString &Path)
    {
        TVojXMLDocument doc;
        doc.LoadFromFile(Path);
        QStringList names;
        for (int i = 0; i < doc.Root()->Count(); ++i)
            names << doc.Root()->Items(i)->Name();
        return names;
    }
    // Writes sections that have a name and no content, enough for the tests about order. A failed
    // ASSERT leaves only this helper, not the calling test.
    static void WriteOptions(const QString &Path, const QStringList &Names)
    {
        TVojXMLDocument doc;
        doc.Root()->SetName("MpOp");
        for (const QString &name : Names)
            doc.Root()->Add()->SetName(name);
        ASSERT_TRUE(doc.SaveToFile(Path));
    }
};

TEST_F(Soft, ConstructionRunsInItsOrderAndSharesThePersonRecord)
{
    QStringList steps;
    TVojSoft::ConstructionTrace = [&](const QString &Step) { steps << Step; };
    TVojSoft soft(8, true);
    // The list is compared as a whole, so a step that is added, dropped or moved fails here.
    EXPECT_EQ(steps, QStringList({"NowVojSoft", "VojDB", "OpenDB", "SysOp", "VojFate", "VojGvDivin",
                                  "MyDataList", "Bitmaps", "OpLoad", "Dates", "SyncDateOp"}));
    EXPECT_EQ(soft.NowVojSoft, 8);
    EXPECT_TRUE(soft.UseBirDB);
    ASSERT_TRUE(soft.VojDB && soft.VojDB->VojBirDB());
    EXPECT_TRUE(soft.VojDB->VojBirDB()->Connected());
    EXPECT_TRUE(QFileInfo::exists(UserFile("VojBir.sqlite")));
    // These compare addresses: the object, the fate engine and the card engine use one person
    // record. The name written through one of them below is therefore read through another.
    EXPECT_EQ(&soft.MyData(), soft.VojFate->MyData.get());
    EXPECT_EQ(soft.VojFate->TVojFateBase::MyData(), soft.VojFate->MyData.get());
    EXPECT_EQ(soft.VojGvDivin->MyData(), soft.VojFate->MyData.get());
    EXPECT_EQ(soft.VojFate->VojDB_, soft.VojDB.get());
    soft.MyData().NameSrc = "王小明";
    EXPECT_EQ(soft.VojGvDivin->MyData()->NameSrc, "王小明");
    EXPECT_TRUE(soft.ShowMark(false).isNull());
    EXPECT_FALSE(soft.ForegroundUpdate);
    // Constructing saves nothing.
    EXPECT_FALSE(QFileInfo::exists(TSysOp::SysOpSectPathFile(0)));
    EXPECT_FALSE(QFileInfo::exists(TVojSoft::MpOpSectPathFile(0)));
}

TEST_F(Soft, WithoutDatabaseNothingIsOpened)
{
    TVojSoft soft(1, false);
    EXPECT_FALSE(soft.VojDB);
    EXPECT_FALSE(QFileInfo::exists(UserFile("VojBir.sqlite")));
    // The query stays an empty pointer. Without a database both calls answer -1, which cannot be
    // mistaken for a count.
    TSQLiteQueryPtr query;
    EXPECT_EQ(soft.BirsCountRefresh(query, 1), -1);
    EXPECT_EQ(soft.MyDataToDB_Name(soft.MyData()), -1);
}

TEST_F(Soft, ModuleCodesBackToNumbers)
{
    // A code needs a letter followed by two digits: "L2" has one digit and "21" no letter, so both
    // give -1. A further character does no harm, as "M99x" gives 40. Zero is a real module number
    // ("W00"), hence -1 for failure.
    const struct
    {
        const char *Code;
        int No;
    } cases[] = {{"L21", 8}, {"W00", 0}, {"L72", 25}, {"M99x", 40}, {"L01", 1},
                 {"L", -1}, {"", -1}, {"21", -1}, {"L2", -1}, {"l7 ", -1}, {"LAB", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(TVojSoft::IndexOf(QString::fromLatin1(c.Code)), c.No) << c.Code;
}

TEST_F(Soft, ADamagedSettingsFileFailsConstructionAndIsLeftAsItWas)
{
    const QString path = TSysOp::SysOpSectPathFile(0);
    // The length is given because the bytes include zeros, at which a plain C string would end.
    const QByteArray damaged("\xFF\xFE<\0T\0", 6);
    WriteFile(path, damaged);
    QStringList steps;
    TVojSoft::ConstructionTrace = [&](const QString &Step) { steps << Step; };
    EXPECT_THROW(TVojSoft(1, true), EVojSettingsError);
    EXPECT_FALSE(steps.contains("OpLoad"));
    EXPECT_EQ(FileBytes(path), damaged);
    // The database opened before the failure was closed again: it opens anew.
    TSQLiteConnectionPtr again;
    OpenSQLite(again, UserFile("VojBir.sqlite"));
    ASSERT_TRUE(again && again->Connected());
    // SQLite grants an exclusive transaction only while no other connection holds a lock on the
    // file, so a lock that outlived the failed constructor would make this throw.
    EXPECT_NO_THROW(again->Exec("BEGIN EXCLUSIVE; COMMIT;"));
}

TEST_F(Soft, ADamagedOptionsFileFailsConstructionToo)
{
    WriteFile(TVojSoft::MpOpSectPathFile(0), QByteArray("\xFF\xFE<\0M\0", 6));
    EXPECT_THROW(TVojSoft(1, false), EVojSettingsError);
}

TEST_F(Soft, OlderSingleSettingsFileBecomesSectionZeroOnce)
{
    // The old file has no section number in its name. The first construction copies it to section
    // 0 and leaves it in place; the second finds both files and has to prefer section 0.
    TSysOp old;
    old.StyleFile = "Legacy.fsf";
    ASSERT_TRUE(old.SaveToFile(UserFile("SysOp.set")));
    {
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

TEST_F(Soft, OptionsOfOneModuleMoveToTheEndAndTheRestStays)
{
    TVojSoft soft(1, false);
    const QString path = TVojSoft::MpOpSectPathFile(2);
    // TVojDivinOp and TVojHouseOp get no content from this object, so they show whether saving one
    // module carries foreign sections over.
    WriteOptions(path, {"TVojDateOp", "TVojGvDivinOp", "TVojDivinOp", "TVojHouseOp"});
    soft.VojGvDivin->VojGvDivinOp().AgeMode = 4;
    ASSERT_TRUE(soft.MpOpSave(22, 2));
    EXPECT_EQ(RootNames(path), QStringList({"TVojDateOp", "TVojDivinOp", "TVojHouseOp", "TVojGvDivinOp"}));
    // A second save finds its section already last and must neither repeat nor move it.
    ASSERT_TRUE(soft.MpOpSave(22, 2));
    EXPECT_EQ(RootNames(path), QStringList({"TVojDateOp", "TVojDivinOp", "TVojHouseOp", "TVojGvDivinOp"}));

    // A module without options rewrites the file with nothing changed.
    ASSERT_TRUE(soft.MpOpSave(7, 2));
    EXPECT_EQ(RootNames(path), QStringList({"TVojDateOp", "TVojDivinOp", "TVojHouseOp", "TVojGvDivinOp"}));

    // Memory now says 1 and the file 4. Loading module 7 leaves the 1, and only module 22 brings
    // back the 4.
    soft.VojGvDivin->VojGvDivinOp().AgeMode = 1;
    soft.MpOpLoad(7, 2);
    EXPECT_EQ(soft.VojGvDivin->VojGvDivinOp().AgeMode, 1);
    soft.MpOpLoad(22, 2);
    EXPECT_EQ(soft.VojGvDivin->VojGvDivinOp().AgeMode, 4);

    // All modules: the file is written anew in class order.
    ASSERT_TRUE(soft.MpOpSave(-1, 2));
    // TVojDivinOp and TVojHouseOp are gone, because a full save does not start from the old file.
    EXPECT_EQ(RootNames(path), QStringList({"TVojDateOp", "TVojFateOpBg", "TVojFateOpGv", "TVojFateOpName",
                                            "TVojGvDivinOp"}));
}

TEST_F(Soft, NatalSectionsAndTheirCalendarOptions)
{
    TVojSoft soft(1, false);
    const QString path = TVojSoft::MpOpSectPathFile(1);
    ASSERT_TRUE(soft.MpOpSave(-1, 1));
    TVojDate &natal = soft.MyData().FateDate();

    // The four-pillar module moves its section and the calendar options to the end.
    natal.DateOp.SetYearChangeMode(1);
    ASSERT_TRUE(soft.MpOpSave(1, 1));
    // The full save left TVojDateOp and TVojFateOpBg first. Module 1 takes both out and appends
    // them in that order.
    EXPECT_EQ(RootNames(path), QStringList({"TVojFateOpGv", "TVojFateOpName", "TVojGvDivinOp", "TVojDateOp",
                                            "TVojFateOpBg"}));
    natal.DateOp.SetYearChangeMode(2);
    ASSERT_TRUE(soft.MpOpSave(1, 1));
    EXPECT_EQ(RootNames(path).count("TVojDateOp"), 1);
    // Modules 13 and 14 carry only the calendar options.
    ASSERT_TRUE(soft.MpOpSave(13, 1));
    EXPECT_EQ(RootNames(path), QStringList({"TVojFateOpGv", "TVojFateOpName", "TVojGvDivinOp", "TVojFateOpBg",
                                            "TVojDateOp"}));

    // Module 13 saved while the mode was 2. Module 14 reads the same section, so the 0 set here is
    // overwritten.
    natal.DateOp.SetYearChangeMode(0);
    soft.MpOpLoad(14, 1);
    EXPECT_EQ(natal.DateOp.YearChangeMode(), 2) << "the calendar options saved last";
}

TEST_F(Soft, SavingOneModuleIntoADamagedFileReportsAndKeepsIt)
{
    TVojSoft soft(1, false);
    const QString path = TVojSoft::MpOpSectPathFile(3);
    const QByteArray damaged("\xFF\xFE<\0M\0", 6);
    WriteFile(path, damaged);
    QString error;
    // Saving reports by its result and the error text, whereas loading the same file throws.
    EXPECT_FALSE(soft.MpOpSave(22, 3, &error));
    EXPECT_TRUE(error.contains("MpOp3.set")) << error.toStdString();
    EXPECT_EQ(FileBytes(path), damaged);
    EXPECT_THROW(soft.MpOpLoad(-1, 3), EVojSettingsError);
}

TEST_F(Soft, SettingsAndOptionsOfASectionTravelTogether)
{
    {
        TVojSoft soft(1, false);
        // This number picks the section for both files, so OpSave writes SysOp4.set and MpOp4.set
        // and leaves MpOp0.set unwritten.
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
    EXPECT_EQ(soft.SysOp->MpOpSectSrn, 0);
    // MpOp0.set was never written, so 9 is the value a new object starts with.
    EXPECT_EQ(soft.VojGvDivin->VojGvDivinOp().AgeMode, 9);
    soft.SysOp->MpOpSectSrn = 4;
    soft.OpLoad(true);
    EXPECT_EQ(soft.SysOp->MpOpSectName, "四");
    EXPECT_EQ(soft.VojGvDivin->VojGvDivinOp().AgeMode, 6);
}

TEST_F(Soft, CalendarOptionsSpreadFromTheNatalDateExceptTheHourMode)
{
    TVojSoft soft(22, false);
    TVojDate &natal = soft.MyData().FateDate();
    TVojDate &card = soft.VojGvDivin->MyGvDivin().GvDivinDate();
    // The two dates start with different hour modes, so a copy in either direction would show.
    card.DateOp.SetHourMode(1);
    natal.DateOp.SetHourMode(0);
    natal.DateOp.SetYearChangeMode(2);
    natal.DateOp.SetUseTrueSunTime(1);
    soft.SyncDateOp();
    for (TVojDate *date : {&card, soft.TempDate.get(), soft.NowDate.get()}) {
        EXPECT_EQ(date->DateOp.YearChangeMode(), 2);
        EXPECT_EQ(date->DateOp.UseTrueSunTime(), 1);
    }
    EXPECT_EQ(card.DateOp.HourMode(), 1);
    // The card module reads its own date's hour mode, others the natal one.
    EXPECT_EQ(soft.NowHourMode(), 1);
    soft.NowVojSoft = 7;
    EXPECT_EQ(soft.NowHourMode(), 0);
    soft.NowVojSoft = 40;
    EXPECT_EQ(soft.NowHourMode(), 0);
}

TEST_F(Soft, MarkAndLanguage)
{
    TVojSoft soft(1, false);
    soft.VojMark = QImage(4, 4, QImage::Format_ARGB32);
    // The addresses are compared, since ShowMark hands out the stored image itself and not a copy.
    EXPECT_EQ(&soft.ShowMark(true), &soft.VojMark);
    soft.SysOp->MpMark = QImage(2, 2, QImage::Format_ARGB32);
    EXPECT_EQ(&soft.ShowMark(false), &soft.SysOp->MpMark);

    soft.SysOp->DateTypeCLShowStr = {"農曆", "公元"};
    soft.SysOp->DateTypeTWShowStr = {"農曆", "民國"};
    soft.UpdateLangID(0);
    EXPECT_EQ(soft.SysOp->DateTypeCLShowStr[0], "農曆") << "the current language converts nothing";
    // The number 7 ends up as language 1, both in GlobalLang and in the settings, and the captions
    // turn to simplified characters.
    soft.UpdateLangID(7);
    EXPECT_EQ(GlobalLang->LangID(), 1);
    EXPECT_EQ(soft.SysOp->LangID, 1);
    EXPECT_EQ(soft.SysOp->DateTypeCLShowStr[0], "农历");
    EXPECT_EQ(soft.SysOp->DateTypeTWShowStr[1], "民国");
    soft.UpdateLangID(0);
    EXPECT_EQ(soft.SysOp->DateTypeTWShowStr[1], "民國");
}

TEST_F(Soft, LanguageSwitchConvertsTheNatalCaptionsToo)
{
    TVojSoft soft(1, false);
    const QString path = TVojSoft::MpOpSectPathFile(0);
    ASSERT_TRUE(soft.MpOpSave(-1, 0));
    soft.UpdateLangID(1);
    ASSERT_TRUE(soft.MpOpSave(-1, 0));
    // The file was saved while language 1 was set and does not change with this switch, so the
    // checks below still read the simplified text.
    soft.UpdateLangID(0);
    TVojXMLDocument doc;
    doc.LoadFromFile(path);
    const QString text = doc.SaveToString();
    // Captions of every converted list, in simplified characters.
    for (const char *word : {"劫财", "长生", "紫微", "禄权科忌"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << std::string(word);
    for (const char *word : {"劫財", "長生"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(word))) << std::string(word);
}

TEST_F(Soft, DestructionFreesTheLoadedRecords)
{
    auto soft = std::make_unique<TVojSoft>(1, true);
    for (int i = 0; i < 5; ++i)
        soft->MyDataList.push_back(std::make_unique<TMyData>());
    soft->MyDataList_Clear();
    EXPECT_TRUE(soft->MyDataList.empty());
    // One record is added after the clearing, so the destructor has something left to free.
    soft->MyDataList.push_back(std::make_unique<TMyData>());
    // The sanitizer build reports any record left behind.
    soft.reset();
}

} // namespace
