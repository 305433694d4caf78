// The Qi Men options: defaults, school presets, the options file and copies;
// the stored board record with its pillars, overrides and rotations.
#include "engines/base/EngineTestEnv.h"

#include "engines/cmdj/VojCMDJOp.h"
#include "engines/cmdj/VojMyCMDJ.h"

#include "foundation/xml/VojXML.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

namespace {

// Checks an options object and a board record by setting fields to values that differ from the
// expected ones, running one operation and comparing what is left. An options object is built on
// the date inside a TMyCMDJ, so each test creates the record first and keeps it alive beside the
// options. EngineRow flattens the options into a vector, and Defaults is the baseline that preset
// cases patch by index. The record tests use a second fixture and work on the record directly,
// through its XML text, Assign, Init and Rand.
class CMDJOpTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }
};

// The engine-read options as one comparable row.
std::vector<double> EngineRow(const TVojCMDJOp &op)
{
    // The position in this list is the index that Defaults and the preset cases rely on, so a
    // field added or moved here shifts both. NowInnDay and the CheckJH tables are left out because
    // they are caches, and the tests look at them separately.
    return {double(op.AgeMode),       double(op.YearInnMode),    double(op.MonthInnMode),
            double(op.DayInnMode),    double(op.InnMode),        op.InnDay,
            double(op.Gon5Mode),      double(op.DoorMode),       double(op.CMDJStar9Mode),
            double(op.DoorStar9Mode), double(op.LayoutMode),     double(op.Gon9Mode),
            double(op.God8Mode),      double(op.TPMode),         double(op.YiMaMode),
            double(op.GuiMode),       double(op.ATGMode),        double(op.FuTuMode),
            double(op.PosMode),       double(op.Gon5TDMode),     double(op.ShowFTG),
            double(op.ShowATG),       double(op.ShowFPGeFu),     double(op.ShowGod8),
            double(op.StyleMode),     double(op.ShowSixzGod),    double(op.ShowLayout),
            double(op.DoorColor),     double(op.CMDJStar9Color), double(op.God8Color),
            double(op.ShowItemText)};
}

// Same order as EngineRow, 31 values with indexes 0 to 30. The nonzero ones are AgeMode 9,
// DayInnMode 4, InnDay 9.0, Gon9Mode 1, YiMaMode 2, ShowLayout 1 and ShowItemText 1.
const std::vector<double> Defaults = {9, 0, 0, 4, 0, 9.0, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0,
                                      0, 0, 0, 0, 0, 0,   0, 0, 0, 0, 1, 0, 0, 0, 1};

TEST_F(CMDJOpTest, InitGivesTheDefaultsAndTheNextDayLateZiHour)
{
    TMyCMDJ record;
    TVojDate &date = record.CMDJDate();
    // Starts from 0 so that the 1 read back below can only come from constructing the options,
    // which change the date they are given.
    date.DateOp.SetHourMode(0);
    TVojCMDJOp op(&date);
    EXPECT_EQ(EngineRow(op), Defaults);
    EXPECT_EQ(date.DateOp.HourMode(), 1);
    EXPECT_EQ(op.CMDJDate_(), &date);

    // Dirties an option, the cached day and a cache table. Init must restore the first two but
    // leaves the table entry in place.
    op.InnMode = 5;
    op.NowInnDay = 9.0;
    op.CheckJH1[10] = 2;
    op.Init();
    EXPECT_EQ(EngineRow(op), Defaults);
    EXPECT_EQ(op.NowInnDay, 0.0);
    EXPECT_EQ(op.CheckJH1[10], 2); // dropped later, at the next count
}

TEST_F(CMDJOpTest, PresetsOutsideTheRowsKeepTheDefaults)
{
    TMyCMDJ record;
    TVojDate &date = record.CMDJDate();
    TVojCMDJOp op(&date);
    for (int seat : {0, 23, 40, -1, 33}) {
        // Dirtied again in each round, so a seat without changes must still reset the options; an
        // InitOp that returned early would leave 7 and 2 behind.
        op.InnMode = 7;
        op.StyleMode = 2;
        op.InitOp(seat, false);
        EXPECT_EQ(EngineRow(op), Defaults) << seat;
    }
}

TEST_F(CMDJOpTest, PresetRowsChangeTheirOptions)
{
    TMyCMDJ record;
    TVojDate &date = record.CMDJDate();
    TVojCMDJOp op(&date);
    struct Case
    {
        int Seat;
        // Lists only the differences from Defaults. For seat 22, {3, 5} means DayInnMode goes from
        // 4 to 5 and the other 30 values stay.
        std::vector<std::pair<int, double>> Changes; // index into EngineRow, value
    };
    // Indexes: 1 YearInn 2 MonthInn 3 DayInn 4 Inn 5 InnDay 6 Gon5 7 Door 8 Star9 9 DoorStar9
    // 11 Gon9 12 God8 13 TP 14 YiMa 15 Gui 16 ATG 17 FuTu 18 Pos 19 Gon5TD 20 FTG 21 ShowATG
    // 22 FPGeFu 23 ShowGod8 24 Style 25 SixzGod
    const Case cases[] = {
        {4, {{1, 2}, {2, 3}, {3, 3}, {5, 8.0}, {6, 1}, {8, 1}, {11, 2}}},
        {12, {{3, 0}, {11, 2}, {18, 1}, {19, 2}}},
        {15, {{3, 0}, {11, 2}, {19, 2}}},
        {16, {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {11, 2}, {14, 0}, {20, 1}, {22, 1}}},
        {21, {{1, 1}, {2, 1}, {3, 1}, {5, 8.0}, {11, 2}, {17, 1}}},
        {22, {{3, 5}}},
        {28, {{3, 0}, {9, 1}, {11, 0}, {12, 4}, {13, 2}, {20, 1}, {21, 1}, {23, 2}, {24, 1}}},
        {29, {{3, 1}, {4, 5}, {11, 0}, {14, 0}, {15, 1}, {19, 2}, {20, 1}, {21, 2}, {23, 1}, {24, 1}, {25, 1}}},
        {31, {{2, 1}, {3, 0}, {4, 1}, {6, 1}, {7, 5}, {8, 3}, {11, 0}, {14, 0}}},
    };
    for (const Case &c : cases) {
        // The same object goes through the cases in turn, so each preset must also undo the one
        // before: seat 4 sets YearInnMode to 2, and seat 12 expects it back at 0.
        op.InitOp(c.Seat, false);
        std::vector<double> expected = Defaults;
        for (const auto &[index, value] : c.Changes)
            expected[index] = value;
        EXPECT_EQ(EngineRow(op), expected) << "preset " << c.Seat;
    }
}

// Every preset names options by their rows (a key no row has does not
// build), sets each to one of the row's choices and, applied, leaves the
// field at the preset's value.
TEST_F(CMDJOpTest, EveryPresetSetsRowsWithinTheirChoices)
{
    TMyCMDJ record;
    TVojCMDJOp op(&record.CMDJDate());
    int presets = 0;
    // Seats count from 1, and PresetCount itself is a valid seat.
    for (int seat = 1; seat <= TVojCMDJOp::PresetCount; ++seat) {
        const auto changes = TVojCMDJOp::PresetChanges(seat);
        presets += changes.empty() ? 0 : 1;
        // The whole preset is applied before its changes are checked one by one, so a key listed
        // twice with different values would fail on the earlier value.
        op.InitOp(seat, false);
        for (const auto &[key, value] : changes) {
            SCOPED_TRACE(testing::Message() << "preset " << seat << " " << key.toStdString());
            const TOptionField<TVojCMDJOp> *row = FindOptionField(TVojCMDJOp::Fields(), key);
            // Must be an ASSERT: the row is dereferenced right below, and a null one has to end
            // the test here.
            ASSERT_TRUE(row) << "no row has the key";
            if (row->HasRange()) {
                EXPECT_GE(value, row->Lo);
                EXPECT_LE(value, row->Hi);
            }
            WithOptionElement(*row, op, 0, [&](auto &V) {
                // The visitor is instantiated for the type of each kind of field. The compile-time
                // branch keeps the double conversion away from text fields, where it would not
                // build.
                if constexpr (std::is_arithmetic_v<std::decay_t<decltype(V)>>)
                    EXPECT_EQ(double(V), value);
                else
                    ADD_FAILURE() << "a preset sets a text";
            });
        }
    }
    EXPECT_EQ(presets, TVojCMDJOp::PresetCount - 1); // preset 23 keeps the defaults
}

TEST_F(CMDJOpTest, PresetFromTheBoardKeepsItsStyleAndOuterRing)
{
    TMyCMDJ record;
    TVojDate &date = record.CMDJDate();
    TVojCMDJOp op(&date);
    // Neither 3 nor 5 is what preset 2 sets, since it gives 1 for both. With true as the second
    // argument these two survive while InnMode and God8Mode still change.
    op.StyleMode = 3;
    op.ShowSixzGod = 5;
    op.InitOp(2, true);
    EXPECT_EQ(op.StyleMode, 3);
    EXPECT_EQ(op.ShowSixzGod, 5);
    EXPECT_EQ(op.InnMode, 2);
    EXPECT_EQ(op.God8Mode, 3);
    op.InitOp(2, false);
    EXPECT_EQ(op.StyleMode, 1);
    EXPECT_EQ(op.ShowSixzGod, 1);
}

TEST_F(CMDJOpTest, OptionsFileRoundTripsInItsKeyOrder)
{
    TMyCMDJ record;
    TVojDate &date = record.CMDJDate();
    TVojCMDJOp op(&date);
    op.InitOp(20, false);
    // A half value shows that the fraction survives the trip through text, and ShowItemText 0
    // differs from the default 1 that a fresh object would have anyway.
    op.InnDay = 8.5;
    op.ShowItemText = 0;
    op.NowInnDay = 8.5;
    TVojXMLDocument document;
    op.SaveToXML(*document.Root());
    // SaveToXML adds its own element under the item it is given. LoadFromXML therefore takes the
    // parent too, not this element.
    const TVojXMLItem *element = document.Root()->Items(document.Root()->Find(QStringLiteral("TVojCMDJOp")));
    ASSERT_NE(element, nullptr);
    QStringList keys;
    for (int i = 0; i < element->Count(); ++i)
        keys << element->Items(i)->Name();
    ASSERT_GE(keys.size(), 31);
    // The saved order is not the order of EngineRow: DayInnMode does not stand between
    // MonthInnMode and InnMode in the file.
    EXPECT_EQ(keys.mid(keys.indexOf(QStringLiteral("AgeMode")), 6),
              (QStringList{"AgeMode", "YearInnMode", "MonthInnMode", "InnMode", "InnDay", "Gon5Mode"}));
    EXPECT_EQ(keys.last(), QStringLiteral("ShowItemText"));
    EXPECT_FALSE(keys.contains(QStringLiteral("NowInnDay")));

    TMyCMDJ record2;
    TVojDate &date2 = record2.CMDJDate();
    TVojCMDJOp loaded(&date2);
    loaded.LoadFromXML(*document.Root());
    EXPECT_EQ(EngineRow(loaded), EngineRow(op));
    EXPECT_EQ(loaded.NowInnDay, 0.0);
}

TEST_F(CMDJOpTest, LoadingKeepsMissingKeysAndReadsBadNumbersAsZero)
{
    TMyCMDJ record;
    TVojDate &date = record.CMDJDate();
    TVojCMDJOp op(&date);
    TVojXMLDocument document;
    // Builds the saved form by hand: one child per option, named after the field, with its value
    // in the Data attribute.
    TVojXMLItem *element = document.Root()->Add();
    element->SetName(QStringLiteral("TVojCMDJOp"));
    TVojXMLItem *inn = element->Add();
    inn->SetName(QStringLiteral("InnMode"));
    inn->SetProp(QStringLiteral("Data"), QStringLiteral("3"));
    TVojXMLItem *gon9 = element->Add();
    gon9->SetName(QStringLiteral("Gon9Mode"));
    gon9->SetProp(QStringLiteral("Data"), QStringLiteral("x"));
    // 2 is not the default 4, so finding it afterwards proves that a missing key leaves the
    // current value alone rather than resetting it. Gon9Mode likewise starts at 1, so its 0 must
    // come from the unreadable text.
    op.DayInnMode = 2;
    op.LoadFromXML(*document.Root());
    EXPECT_EQ(op.InnMode, 3);
    EXPECT_EQ(op.Gon9Mode, 0);
    EXPECT_EQ(op.DayInnMode, 2);

    op.DeleteFromXML(*document.Root());
    // Find reports a missing element with a negative index.
    EXPECT_LT(document.Root()->Find(QStringLiteral("TVojCMDJOp")), 0);
}

TEST_F(CMDJOpTest, AssignCopiesOptionsButNotTheCaches)
{
    TMyCMDJ record;
    TVojDate &date = record.CMDJDate();
    TMyCMDJ record2;
    TVojDate &other = record2.CMDJDate();
    TVojCMDJOp source(&date);
    source.InitOp(8, false);
    source.NowInnDay = 9.0;
    source.CheckJH2[1990] = 1;
    TVojCMDJOp copy(&other);
    copy.Assign(source);
    EXPECT_EQ(EngineRow(copy), EngineRow(source));
    // Assign takes over the date pointer as well, so the copy now refers to the source's date and
    // no longer to the one it was built on. That record has to outlive the copy's use of it.
    EXPECT_EQ(copy.CMDJDate_(), &date);
    EXPECT_EQ(copy.NowInnDay, 0.0);
    EXPECT_EQ(copy.CheckJH2[1990], 0);
}

class MyCMDJTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }
};

TEST_F(MyCMDJTest, FreshRecordTakesTheDatesPillarsAndNoOverrides)
{
    TMyCMDJ record;
    EXPECT_FALSE(record.UseFG);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(record.MyCMDJP4[i].FG(), record.CMDJDate().P4[i].FG()) << i;
    // -1 stands for no override, because 0 is a value that can be set, as the Assign test does.
    EXPECT_EQ(record.UserInning, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(record.GonStep, (std::array<int, 4>{0, 0, 0, 0}));
    // Compares addresses: the date must point at the zone object held by this same record.
    EXPECT_EQ(record.CMDJDate().VojTimeZone(), &record.CMDJDateTimeZone());
}

TEST_F(MyCMDJTest, RotationsTravelInTheExtraData)
{
    TMyCMDJ record;
    // Four different steps, so values stored under the wrong index would show. Each is an
    // attribute named by its index, such as 3 holding 7.
    record.GonStep = {1, 2, 3, 7};
    const QString text = record.GetDataXML();
    TVojXMLDocument document;
    document.LoadFromString(text);
    EXPECT_EQ(document.Root()->Name(), QStringLiteral("MyCMDJ"));
    ASSERT_EQ(document.Root()->Count(), 1);
    EXPECT_EQ(document.Root()->Items(0)->Name(), QStringLiteral("GonStep"));
    EXPECT_EQ(document.Root()->Items(0)->Prop(QStringLiteral("3")), QStringLiteral("7"));

    TMyCMDJ copy;
    copy.GonStep = {5, 5, 5, 5};
    copy.SetDataXML(text);
    EXPECT_EQ(copy.GonStep, record.GonStep);
    // Empty text clears the rotations to 0 instead of keeping the 1, 2, 3, 7 just loaded.
    copy.SetDataXML(QString());
    EXPECT_EQ(copy.GonStep, (std::array<int, 4>{0, 0, 0, 0}));

    // A missing attribute reads as 0.
    TVojXMLDocument partial;
    partial.Root()->SetName(QStringLiteral("MyCMDJ"));
    TVojXMLItem *steps = partial.Root()->Add();
    steps->SetName(QStringLiteral("GonStep"));
    steps->SetPropInteger(QStringLiteral("1"), 4);
    // The sixes show that the three absent attributes are written as 0 and not skipped, giving 0,
    // 4, 0, 0.
    copy.GonStep = {6, 6, 6, 6};
    copy.SetDataXML(partial.SaveToString(false));
    EXPECT_EQ(copy.GonStep, (std::array<int, 4>{0, 4, 0, 0}));
}

TEST_F(MyCMDJTest, AssignCopiesPillarsAndOverrides)
{
    TMyCMDJ source;
    source.Key = 7;
    source.UseFG = true;
    source.Sex = 1;
    source.UserGon5 = 6;
    for (int i = 0; i < 4; ++i)
        source.MyCMDJP4[i].SetFG(11 + i);
    // Mixes set values with an unset -1, so the copy has to carry both kinds.
    source.UserInning = {0, 9, 17, -1};
    source.GonStep = {1, 0, 0, 3};
    SetSolar(source.CMDJDate(), 1999, 12, 22, 8, 30);

    TMyCMDJ copy;
    copy.Assign(source);
    EXPECT_EQ(copy.Key, 7);
    EXPECT_TRUE(copy.UseFG);
    EXPECT_EQ(copy.Sex, 1);
    EXPECT_EQ(copy.UserGon5, 6);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copy.MyCMDJP4[i].FG(), 11 + i) << i;
    EXPECT_EQ(copy.UserInning, source.UserInning);
    EXPECT_EQ(copy.GonStep, source.GonStep);
    EXPECT_DOUBLE_EQ(copy.CMDJDate().InputDateTime(), source.CMDJDate().InputDateTime());

    copy.Init();
    EXPECT_FALSE(copy.UseFG);
    EXPECT_EQ(copy.UserInning, (std::array<int, 4>{-1, -1, -1, -1}));
}

TEST_F(MyCMDJTest, RandomBoardsStayInRange)
{
    TMyCMDJ record;
    record.UseFG = true;
    // Repeats the draw because a single one could fall in range by luck. With UseFG on, Rand must
    // keep the pillars within the sixty values 0 to 59.
    for (int n = 0; n < 50; ++n) {
        record.Rand();
        EXPECT_GE(record.UserGon5, 0);
        EXPECT_LE(record.UserGon5, 7);
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(record.MyCMDJP4[i].FG(), 0);
            EXPECT_LE(record.MyCMDJP4[i].FG(), 59);
        }
    }
    record.UseFG = false;
    // Read after UseFG is switched off, since Rand then moves the date instead. The step is a
    // whole number from -500 to 499, so the fractional part of the date value stays as it was.
    const double before = record.CMDJDate().InputDateTime();
    record.Rand();
    const double moved = record.CMDJDate().InputDateTime() - before;
    EXPECT_GE(moved, -500.0);
    EXPECT_LE(moved, 499.0);
    EXPECT_DOUBLE_EQ(moved, std::round(moved));
}

} // namespace
