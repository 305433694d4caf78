// The option mapping: the scaled, shifted and indexed keys, the group a
// module number selects, and the free-text stores.
#include "SettingsFixture.h"

#include "shell/settings/VojOpMapping.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "support/TestEnv.h"

// A scale is stored as a factor but handled as an index. A hair below a step still reaches it:
// 0.8499 reads 1, while 0.84 reads 0. 0.7 reaches no step and reads 4, the fallback, not 0.
TEST_F(SettingsTest, ScaledSettingsReadTheHighestStepReachedAndWriteOnlyKnownSteps)
{
    TSysOp &op = *soft->SysOp;
    struct Case
    {
        float Stored;
        int Read;
    };
    for (const Case c : {Case{0.95f, 3}, {0.7f, 4}, {1.1f, 6}, {0.8499f, 1}, {0.84f, 0}}) {
        op.MpFontScale = c.Stored;
        EXPECT_EQ(ReadOpValue(Scope(0), QStringLiteral("MpFontScale")).toInt(), c.Read) << c.Stored;
    }
    op.MpFontScale = 0.9f;
    // Index 7 names no step of this key, so the stored 0.9 stays; index 5 does and stores 1.05.
    WriteOpValue(Scope(0), QStringLiteral("MpFontScale"), 7);
    EXPECT_FLOAT_EQ(op.MpFontScale, 0.9f);
    WriteOpValue(Scope(0), QStringLiteral("MpFontScale"), 5);
    EXPECT_FLOAT_EQ(op.MpFontScale, 1.05f);

    op.HtmlViewScale = 0.5f;
    EXPECT_EQ(ReadOpValue(Scope(0), QStringLiteral("HtmlViewScale")).toInt(), 2);
}

// Index 2 stands for the 1.2 already in force, so no rebuild is noted. Index 9 is not ignored as
// an unknown MpFontScale index is: it gives 1.0, a real change from 1.2, and so sets the flag,
// while FontScaleLast holds the size from before the write.
TEST_F(SettingsTest, FontScaleNotesARebuildOnlyWhenItChanges)
{
    TSysOp &op = *soft->SysOp;
    op.FontScale = 1.2f;
    op.FontScaleLast = 1.2f;
    op.UpdateFontScale = false;
    WriteOpValue(Scope(0), QStringLiteral("FontScale"), 2);
    EXPECT_FALSE(op.UpdateFontScale);
    WriteOpValue(Scope(0), QStringLiteral("FontScale"), 9);
    EXPECT_FLOAT_EQ(op.FontScale, 1.0f);
    EXPECT_FLOAT_EQ(op.FontScaleLast, 1.2f);
    EXPECT_TRUE(op.UpdateFontScale);
}

TEST_F(SettingsTest, SnapshotMarginsReadAndWriteByTwoPercentSteps)
{
    TSysOp &op = *soft->SysOp;
    struct Case
    {
        float Stored;
        int Read;
    };
    for (const Case c : {Case{0.03f, 1}, {0.019f, 0}, {-0.1f, 1}, {0.5f, 25}, {0.0398f, 1}, {0.0399f, 2}}) {
        op.SnapMpMarginScale.Left = c.Stored;
        EXPECT_EQ(ReadOpValue(Scope(0), QStringLiteral("SnapMpMarginScaleLeft")).toInt(), c.Read) << c.Stored;
    }
    // The steps run from 0 to 25, so 26 falls back to step 1, which is 0.02. Here an unknown index
    // does change the stored value.
    WriteOpValue(Scope(0), QStringLiteral("SnapMpMarginScaleLeft"), 26);
    EXPECT_FLOAT_EQ(op.SnapMpMarginScale.Left, 0.02f);
    WriteOpValue(Scope(0), QStringLiteral("SnapMpMarginScaleBottom"), 0);
    EXPECT_FLOAT_EQ(op.SnapMpMarginScale.Bottom, 0.0f);
    WriteOpValue(Scope(0), QStringLiteral("SnapMpMarginScaleTop"), 5);
    EXPECT_FLOAT_EQ(op.SnapMpMarginScale.Top, 0.1f);
}

TEST_F(SettingsTest, ShiftedAndLanguageKeys)
{
    TSysOp &op = *soft->SysOp;
    // The index counts from 0 and the days from 1, so 7 days read as 6 and index 0 writes 1 day.
    op.FindYearDays = 7;
    EXPECT_EQ(ReadOpValue(Scope(0), QStringLiteral("FindYearDays")).toInt(), 6);
    WriteOpValue(Scope(0), QStringLiteral("FindYearDays"), 0);
    EXPECT_EQ(op.FindYearDays, 1);

    op.RestartSoft = false;
    const int lang = op.LangID;
    // Writing the language already in use must not ask for a restart.
    WriteOpValue(Scope(0), QStringLiteral("LangID"), lang);
    EXPECT_FALSE(op.RestartSoft);
    EXPECT_EQ(op.LangID, lang);

    op.TaiwanYear = true;
    EXPECT_EQ(ReadOpValue(Scope(0), QStringLiteral("TaiwanYear")).toInt(), 1);
    WriteOpValue(Scope(0), QStringLiteral("TaiwanYear"), 0);
    EXPECT_FALSE(op.TaiwanYear);
}

TEST_F(SettingsTest, TheModuleNumberChoosesWhichOptionsAKeyNames)
{
    // Both option groups have an AgeMode, with different values here so that a read shows which
    // group answered: module 2 goes to VojCMDJ, modules 0 and 1 to VojFate. The write under module
    // 2 must leave the other group's 3 alone.
    soft->VojFate->VojFateOp->AgeMode = 3;
    soft->VojCMDJ->VojCMDJOp().AgeMode = 7;
    EXPECT_EQ(ReadOpValue(Scope(2), QStringLiteral("AgeMode")).toInt(), 7);
    EXPECT_EQ(ReadOpValue(Scope(0), QStringLiteral("AgeMode")).toInt(), 3);
    EXPECT_EQ(ReadOpValue(Scope(1), QStringLiteral("AgeMode")).toInt(), 3);
    WriteOpValue(Scope(2), QStringLiteral("AgeMode"), 1);
    EXPECT_EQ(soft->VojFate->VojFateOp->AgeMode, 3);

    soft->VojSelday->VojSeldayOp->DivinMode = 1;
    soft->VojFate->VojFateOp->DivinMode = 4;
    EXPECT_EQ(ReadOpValue(Scope(4), QStringLiteral("DivinMode")).toInt(), 1);
    EXPECT_EQ(ReadOpValue(Scope(0), QStringLiteral("DivinMode")).toInt(), 4);

    // A key of another group, a key the table lacks and an indexed key
    // outside its table are unknown: -1, and a write changes nothing.
    for (const auto &[module, key] : {std::pair{5, "BgHourMode"},
                                      {0, "NoSuchKey"},
                                      {0, "AgeMode.1"},
                                      {3, "GodShow.52"},
                                      {3, "ShowStar.x"},
                                      {0, "GB81.0"}}) {
        // A read can report an unknown key only by the value -1, whereas a write reports it by
        // returning false.
        EXPECT_EQ(ReadOpValue(Scope(module), QLatin1String(key)), QVariant(-1)) << key;
        EXPECT_FALSE(WriteOpValue(Scope(module), QLatin1String(key), 1)) << key;
    }
}

TEST_F(SettingsTest, LevelTablesWriteAllLevelsOrTheNatalOnly)
{
    // All levels start at 1, so a written 0 stands out. The number after the point is the column:
    // ShowBorshyh.3 clears column 3 in every level, ShowMiscStar.3 only in level 0.
    TVojFateOp &fate = *soft->VojFate->VojFateOp;
    for (auto &row : fate.ShowBorshyh)
        row.fill(1);
    for (auto &row : fate.ShowMiscStar)
        row.fill(1);
    WriteOpValue(Scope(3), QStringLiteral("ShowBorshyh.3"), 0);
    WriteOpValue(Scope(3), QStringLiteral("ShowMiscStar.3"), 0);
    for (int level = 0; level < GvMpTypeCount; ++level) {
        EXPECT_EQ(fate.ShowBorshyh[level][3], 0) << level;
        EXPECT_EQ(fate.ShowBorshyh[level][2], 1) << level;
        EXPECT_EQ(fate.ShowMiscStar[level][3], level == 0 ? 0 : 1) << level;
    }
    // Here the digit before the point is the level and the one after it the column, so
    // ShowFlowStar5.2 is [5][2]. The key exists only for certain levels: 2 is not among them and
    // reads as unknown.
    fate.ShowFlowStar[5][2] = 1;
    EXPECT_EQ(ReadOpValue(Scope(3), QStringLiteral("ShowFlowStar5.2")).toInt(), 1);
    EXPECT_EQ(ReadOpValue(Scope(3), QStringLiteral("ShowFlowStar2.2")), QVariant(-1));
}

TEST_F(SettingsTest, IndexedTextKeysReadAndWriteOneCharacterPerStem)
{
    TVojFateOp &fate = *soft->VojFate->VojFateOp;
    fate.Change4Data = {QStringLiteral("0123456789"), QStringLiteral("0123456789"), QStringLiteral("0123456789"),
                        QStringLiteral("0123456789")};
    // The number after C4 is a position in all four strings: position 2 holds 2 in each, which
    // reads as 2222. A write spreads its text the same way, so abcd puts a into the first string
    // and d into the fourth, leaving the other positions as they were.
    EXPECT_EQ(ReadOpValue(Scope(3), QStringLiteral("C4.2")).toString(), QStringLiteral("2222"));
    WriteOpValue(Scope(3), QStringLiteral("C4.0"), QStringLiteral("abcd"));
    EXPECT_EQ(fate.Change4Data[0], QStringLiteral("a123456789"));
    EXPECT_EQ(fate.Change4Data[3], QStringLiteral("d123456789"));

    fate.TKData = QStringLiteral("0123456789");
    // 11 has two digits but each place in TKData is a single character, so the value must come
    // back whole without shifting its neighbour at position 0.
    WriteOpValue(Scope(3), QStringLiteral("TK.1"), 11);
    EXPECT_EQ(ReadOpValue(Scope(3), QStringLiteral("TK.1")).toInt(), 11);
    EXPECT_EQ(fate.TKData.at(0), QLatin1Char('0'));

    fate.GoodBad81.fill(0);
    // These keys count from 1 and the array from 0: GB81.1 is element 0 and GB81.81 is element 80.
    WriteOpValue(Scope(6), QStringLiteral("GB81.1"), 2);
    WriteOpValue(Scope(6), QStringLiteral("GB81.81"), 1);
    EXPECT_EQ(fate.GoodBad81[0], 2);
    EXPECT_EQ(fate.GoodBad81[80], 1);
}

TEST_F(SettingsTest, BrightnessStarsAppendToTheOpenEntryOnly)
{
    TVojFateOp &fate = *soft->VojFate->VojFateOp;
    // The key names only the star; these two globals choose the entry it goes to, here
    // ProData[1][0], so they have to be set before any read or write.
    NowProDataDG = 1;
    NowProDataID = 0;
    fate.ProData[1][0].clear();
    WriteOpValue(Scope(3), QStringLiteral("ProDataStar.5"), 0);
    EXPECT_TRUE(fate.ProData[1][0].isEmpty());
    // Every write of 1 appends, even for a star already there, so two writes give 55. A write of 0
    // neither appends nor removes.
    WriteOpValue(Scope(3), QStringLiteral("ProDataStar.5"), 1);
    WriteOpValue(Scope(3), QStringLiteral("ProDataStar.5"), 1);
    EXPECT_EQ(fate.ProData[1][0], QStringLiteral("55"));
    EXPECT_EQ(ReadOpValue(Scope(3), QStringLiteral("ProDataStar.5")).toInt(), 1);
    EXPECT_EQ(ReadOpValue(Scope(3), QStringLiteral("ProDataStar.6")).toInt(), 0);
}

TEST_F(SettingsTest, SymbolSetsAndTheCustomBrightnessSymbols)
{
    TVojFateOp &fate = *soft->VojFate->VojFateOp;
    // The blank is dropped, the two typed symbols come first, and twelve others fill the string up
    // to 14.
    ASSERT_TRUE(InputBoxDone(*soft, 14, true, QStringLiteral("甲 乙")));
    EXPECT_EQ(fate.ProSymbol, QStringLiteral("甲乙➀➁➂➃➄➅➆❶❷❸❹❺"));
    // A custom string matches no ready-made set and reads as the index just past the last one.
    // Writing that index back must keep the custom symbols, or saving an untouched option would
    // lose them.
    EXPECT_EQ(ReadOpValue(Scope(3), QStringLiteral("ProSymbol")).toInt(), Term::ProSymbol.size());
    WriteOpValue(Scope(3), QStringLiteral("ProSymbol"), int(Term::ProSymbol.size()));
    EXPECT_EQ(fate.ProSymbol, QStringLiteral("甲乙➀➁➂➃➄➅➆❶❷❸❹❺"));
    WriteOpValue(Scope(3), QStringLiteral("ProSymbol"), 1);
    EXPECT_EQ(ReadOpValue(Scope(3), QStringLiteral("ProSymbol")).toInt(), 1);

    TVojHouseOp &house = soft->VojHouse->VojHouseOp();
    WriteOpValue(Scope(9), QStringLiteral("YunNumSymbol"), 2);
    EXPECT_EQ(house.YunNumSymbol, Term::NumSymbol.value(2));
    // Index 9 names no set, so the choice made with index 2 stays.
    WriteOpValue(Scope(9), QStringLiteral("YunNumSymbol"), 9);
    EXPECT_EQ(house.YunNumSymbol, Term::NumSymbol.value(2));
}

TEST_F(SettingsTest, FreeTextNumbersReadWithAPointWhateverTheLocale)
{
    // The same text must give the same number under every locale. Blanks around it are dropped and
    // a comma counts as a decimal point, so 7,25 is 7.25 even where the comma separates thousands.
    for (const QLocale &locale : testenv::NumberTestLocales()) {
        testenv::ScopedLocale scoped(locale);
        ASSERT_TRUE(InputBoxDone(*soft, 15, true, QStringLiteral(" 12.5 ")));
        EXPECT_FLOAT_EQ(soft->SysOp->PrintMargin.Left, 12.5f);
        ASSERT_TRUE(InputBoxDone(*soft, 12, true, QStringLiteral("7,25")));
        EXPECT_DOUBLE_EQ(soft->VojCMDJ->VojCMDJOp().InnDay, 7.25);
    }
    // Not a number: the row's default; blank, or not confirmed: nothing.
    InputBoxDone(*soft, 13, true, QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(soft->VojHouse->VojHouseOp().SKStartStarDeg, 3.0);
    soft->SysOp->MpTitle = QStringLiteral("keep");
    // Blank text and a false confirmation are tried separately; either alone has to leave the
    // title unchanged.
    EXPECT_FALSE(InputBoxDone(*soft, 11, true, QStringLiteral("   ")));
    EXPECT_FALSE(InputBoxDone(*soft, 11, false, QStringLiteral("new")));
    EXPECT_EQ(soft->SysOp->MpTitle, QStringLiteral("keep"));
}

TEST_F(SettingsTest, HourModesReachTheirDates)
{
    // The dates keep an hour mode of their own, so writing the option has to pass the value on;
    // otherwise they would go on calculating with the old one. This key reaches two dates of the
    // house module.
    WriteOpValue(Scope(20), QStringLiteral("HouseHourMode"), 1);
    TVojHouseOp &house = soft->VojHouse->VojHouseOp();
    EXPECT_EQ(house.HouseDate_()->DateOp.HourMode(), 1);
    EXPECT_EQ(house.FlowDate_()->DateOp.HourMode(), 1);
    WriteOpValue(Scope(0), QStringLiteral("BgHourMode"), 1);
    EXPECT_EQ(soft->VojFate->VojFateOp->BgHourMode, 1);
    // The option field and the date of the current person must agree after the one write.
    EXPECT_EQ(soft->VojFate->MyData->FateDate().DateOp.HourMode(), 1);
}
