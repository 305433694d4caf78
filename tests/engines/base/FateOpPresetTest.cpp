// The school presets of the star-palace section change exactly their own
// fields; each case spells out the changes on top of the defaults.
#include "EngineTestEnv.h"

#include "engines/fate/VojFateOp.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Changes just the listed items, on every level. The indexes are not checked, so each must be
// below M.
template <std::size_t N, std::size_t M>
void SetLevels(std::array<std::array<TFateByte, M>, N> &Levels, std::initializer_list<int> Items, TFateByte Value)
{
    for (auto &level : Levels)
        for (int item : Items)
            level[item] = Value;
}

// Sets a whole table to one value. The cases call it before SetLevels where they need a clean
// base; the other way round it would erase the single items.
template <std::size_t N, std::size_t M>
void FillLevels(std::array<std::array<TFateByte, M>, N> &Levels, TFateByte Value)
{
    for (auto &level : Levels)
        level.fill(Value);
}

// QStringList::value gives an empty string past the end, so a list shorter than N blanks the
// remaining texts instead of reading out of bounds.
template <std::size_t N>
void FromList(std::array<QString, N> &Texts, const QStringList &List)
{
    for (std::size_t i = 0; i < N; ++i)
        Texts[i] = List.value(qsizetype(i));
}

void Stars(TVojFateOp &Op, std::initializer_list<int> Numbers, TFateByte Value)
{
    for (int star : Numbers)
        Op.ShowStar[star] = Value;
}

// The strength table of the "0"-plus-number digits of a star list.
QString Digits(std::initializer_list<int> Stars)
{
    QString text;
    // Each star becomes one character, counted from '0': star 7 is "7", star 12 is "<" and star 40
    // is "X".
    for (int star : Stars)
        text.append(QChar(char16_t(u'0' + star)));
    return text;
}

// Pairs a preset with a hand-written function that makes the same changes, so that the two results
// can be compared.
struct TPresetCase
{
    const char *name;
    void (TVojFateOp::*preset)();
    std::function<void(TVojFateOp &)> expected;
};

class FateOpPresetTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { EnsureEngineEnv(); }
};

// The table is built on the first call, which may be for a test's name, before SetUp has loaded
// the terms. That works because the lambdas read the Term lists when they run, not when the table
// is built. The index is not checked.
const TPresetCase &Case(int Index)
{
    static const TPresetCase cases[] = {
        {"Zhongzhou", &TVojFateOp::InitOp_ZZGV,
         [](TVojFateOp &op) {
             op.Change4Data[2] = QStringLiteral("730d12;6e6");
             op.InitProDataDef_ZZ();
             op.TMStarMode = 1;
             op.JKStarMode = 3;
             FromList(op.ShowSCStr, Term::SC_ZZGV);
             op.ShowStarStr[90] = op.ShowStarStr[91] = Term::Star.value(22);
             Stars(op, {36, 37, 87, 90, 91}, 1);
             op.ShowSmall = 0;
             FillLevels(op.ShowMiscStar, 0);
             SetLevels(op.ShowMiscStar, {23}, 1);
         }},
        {"Zhanyan", &TVojFateOp::InitOp_ZYGV,
         [](TVojFateOp &op) {
             op.Change4Data[2] = QStringLiteral("7e0d1Y;436");
             op.Change4Data[3] = QStringLiteral("827591e:d3");
             op.ProSymbol.clear();
             op.EMMode = 2;
             op.BabyMode = 1;
             op.JKStarMode = 1;
             op.AgeMode = 1;
             op.SmallNextMode = 1;
             FromList(op.ShowJCStr, Term::JC_ZYGV);
             FromList(op.ShowSCStr, Term::SC_ZYGV);
             Stars(op, {94}, 1);
             Stars(op, {24, 21, 37}, 0);
             FillLevels(op.ShowFlowStar, 1);
             SetLevels(op.ShowFlowStar, {11, 12, 13, 14}, 0);
         }},
        {"StarTransformation", &TVojFateOp::InitOp_SHGV,
         [](TVojFateOp &op) {
             op.ProSymbol.clear();
             op.Change4Symbol.clear();
             op.SkyStarMode = 0;
             for (int star = 60; star <= 83; ++star)
                 op.ShowStar[star] = 0;
             Stars(op, {21, 38, 84, 85, 86, 87}, 0);
             op.ShowSmall = 0;
             FillLevels(op.ShowBorshyh, 0);
             FillLevels(op.ShowJC, 0);
             FillLevels(op.ShowSC, 0);
         }},
        {"Daoist", &TVojFateOp::InitOp_DJGV,
         [](TVojFateOp &op) {
             op.Change4Data[2] = QStringLiteral("730d1Y;4e6");
             op.Change4Data[3] = QStringLiteral("827591e:d3");
             op.InitProDataDef_DJ();
             op.ProDataSect = 2;
             op.SkyStarMode = 0;
             op.GvBigMode = 1;
             op.TMStarMode = 1;
             op.MarsStarMode = 3;
             op.AgeMode = 1;
             FromList(op.ShowBorshyhStr, Term::BS_DJGV);
             // The same twelve names go to a second place: entry 0 to star 72, entry 11 to star
             // 83.
             for (int i = 0; i < 12; ++i)
                 op.ShowStarStr[72 + i] = Term::BS_DJGV.value(i);
             FromList(op.ShowJCStr, Term::JC_DJGV);
             FromList(op.ShowSCStr, Term::SC_DJGV);
             Stars(op, {37, 87, 93}, 1);
             Stars(op, {21, 35, 36, 94}, 0);
             FillLevels(op.ShowJC, 0);
             SetLevels(op.ShowJC, {4, 5, 9}, 1);
             SetLevels(op.ShowMiscStar, {20, 21, 22, 26}, 1);
             FillLevels(op.ShowFlowStar, 0);
             SetLevels(op.ShowFlowStar, {0, 1, 2, 5, 6, 9, 15}, 1);
             // The loop goes over pointers so that the three arrays of op are changed in place.
             // Each ends with level 4 as its single true flag.
             for (TGvLevelFlags *flags : {&op.SCStarShowSrc, &op.FlowStarShowSrc, &op.MiscStarShowSrc}) {
                 flags->fill(false);
                 (*flags)[4] = true;
             }
         }},
    };
    return cases[Index];
}

TEST_P(FateOpPresetTest, ChangesExactlyItsFields)
{
    const TPresetCase &c = Case(GetParam());
    TVojFateOp preset(nullptr);
    // Changes outside the star-palace section survive a preset.
    preset.AgeMode = 4;
    // The expected object gets the same AgeMode, BgBigMode and SurMode before the case's changes.
    // A preset that sets one of them still wins: Zhanyan turns AgeMode from 4 to 1 on both sides.
    preset.BgBigMode = 3;
    preset.SurMode = 0;
    // Set on this object alone. The preset has to bring it back to 1, as the last check demands.
    preset.GvHourMode = 0;
    (preset.*c.preset)();

    TVojFateOp expected(nullptr);
    expected.AgeMode = 4;
    expected.BgBigMode = 3;
    expected.SurMode = 0;
    c.expected(expected);
    // Called after the case's changes, since the star flags it works out depend on them.
    expected.SetGvShowStar();
    // The casts compare the plain option fields of the base class, so a field changed by mistake
    // fails the test even if no case mentions it.
    EXPECT_TRUE(static_cast<const TVojFateOpFields &>(preset) == static_cast<const TVojFateOpFields &>(expected))
        << c.name;
    EXPECT_EQ(preset.GvHourMode, 1) << c.name;
}

// Range excludes its end, so 0 to 3 are used; a new case needs a higher end here. The names must
// be unique and consist of letters, digits or underscores for GoogleTest to accept them.
INSTANTIATE_TEST_SUITE_P(Schools, FateOpPresetTest, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int> &info) { return std::string(Case(info.param).name); });

// One object goes through three tables in turn, so each call must replace what the previous one
// left. Every symbol string has 14 characters, and 13 is the highest second index checked.
TEST(FateOpPresets, StrengthTablesAndTheirSymbols)
{
    EnsureEngineEnv();
    TVojFateOp op(nullptr);
    op.InitProDataDef_ZZ();
    EXPECT_EQ(op.ProSymbol, "廟旺得利平不陷閑１２３４５６");
    EXPECT_EQ(op.ProData[0][7], Digits({40}));
    EXPECT_EQ(op.ProData[2][0], Digits({0, 3, 6, 7, 8, 10, 12, 40, 41, 52, 53, 15, 16}));
    EXPECT_TRUE(op.ProData[2][7].isEmpty());
    op.InitProDataDef_DJ();
    EXPECT_EQ(op.ProSymbol, "１２３４５６７➀➁➂➃➄➅➆");
    EXPECT_EQ(op.ProData[0][11], Digits({12}));
    EXPECT_EQ(op.ProData[11][9], Digits({10}));
    EXPECT_TRUE(op.ProData[11][13].isEmpty());
    op.InitProDataDef();
    EXPECT_EQ(op.ProSymbol, "◎○△△△╳╳╳１２３４５６");
    EXPECT_EQ(op.ProData[7][5], Digits({7}));
    EXPECT_EQ(op.ProData[11][6], Digits({9, 52, 53}));
}

TEST(FateOpPresets, StarTransformationHidesStagesAndBoshi)
{
    EnsureEngineEnv();
    TVojFateOp op(nullptr);
    op.InitOp_SHGV();
    // Checks the outcome in IsShowStar, not the ShowStar input that the preset writes.
    EXPECT_TRUE(op.Change4Symbol.isEmpty());
    EXPECT_TRUE(op.ProSymbol.isEmpty());
    for (int star = 60; star <= 83; ++star)
        EXPECT_FALSE(op.IsShowStar[star]) << star;
    EXPECT_FALSE(op.IsShowStar[57]); // 地空 with one sky star
}

TEST(FateOpPresets, DefaultsAfterTheDaoistPresetKeepItsTable)
{
    EnsureEngineEnv();
    TVojFateOp fresh(nullptr);
    TVojFateOp op(nullptr);
    op.InitOp_DJGV();
    op.InitGv(true);
    EXPECT_EQ(op.ProDataSect, 2);
    // InitGv(true) leaves two fields as the Daoist preset set them, ProDataSect at 2 and AgeMode
    // at 1. The test puts both back by hand, so the final comparison proves that everything else
    // returned to the defaults.
    op.ProDataSect = 0;
    // AgeMode belongs to the four-pillar section: InitGv leaves it at 1.
    EXPECT_EQ(op.AgeMode, 1);
    op.AgeMode = fresh.AgeMode;
    EXPECT_TRUE(static_cast<const TVojFateOpFields &>(op) == static_cast<const TVojFateOpFields &>(fresh));
}

} // namespace
