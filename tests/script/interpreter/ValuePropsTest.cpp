// Properties of stems, branches, pillars, elements, trigrams and ten stars,
// read on fixed births whose pillars are known from the almanac.
#include "ProgTestEnv.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateConsts.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProgValue.h"
#include "script/interpreter/VojProgValueProps.h"

namespace {

class ValuePropsTest : public ProgTest
{
protected:
    static void Chart(int Y, int M, int D, int H, int Mi) { SetBirth(Y, M, D, H, Mi); }
    void SetUp() override
    {
        ProgTest::SetUp();
        // 1984-06-19 10:30: 甲子 year, 庚午 month, 甲申 day (day master 甲), 己巳 hour.
        Chart(1984, 6, 19, 10, 30);
        Fate().VojFateOp->DgHidePos = 0;
    }
    QString Text(const char *Expr) { return ProgValue::ToText(Eval(QString::fromUtf8(Expr))); }
    TVojFate &Fate() { return *Soft().VojFate; }

    struct Case
    {
        const char *Expr;
        const char *Expected;
    };
    // Each expression reads as its expected text, without an error.
    void ExpectCases(std::initializer_list<Case> Cases)
    {
        for (const Case &c : Cases) {
            SCOPED_TRACE(c.Expr);
            prog->ProgError = TProgError();
            EXPECT_EQ(Text(c.Expr), QString::fromUtf8(c.Expected));
            EXPECT_EQ(prog->ProgError.ID, 0);
        }
    }
};

} // namespace

TEST_F(ValuePropsTest, StemAndBranchWordsByName)
{
    ASSERT_EQ(Soft().MyData().FateDate().P4[PillarDay].TG(), 1);
    ExpectCases({
        {"甲的五行", "0"},
        {"甲的五行$", "木"},
        {"癸的陰陽", "0"},
        {"癸的陰陽$", "陰"},
        {"丙的陰陽$", "陽"},
        {"戊的天干", "5"},
        {"甲的xyz", "1"},
        {"甲的xyz$", "甲"},
        // Against day master 甲: 庚 is 七殺 (a 官殺 kind), 癸 正印.
        {"庚的十星", "7"},
        {"庚的星類$", "官殺"},
        {"癸的十星", "0"},
        {"乙的十星", "2"},
        // 子 hides 癸 alone, 寅 hides 甲, 丙 and 戊.
        {"子的藏1$", "癸"},
        {"子的藏2", "-1"},
        {"子的類2$", "　"},
        {"子的星2$", "　"},
        {"寅的藏2$", "丙"},
        {"寅的藏3$", "戊"},
        {"寅的類3$", "財"},
        {"子的五行$", "水"},
        {"子的陰陽", "1"},
        {"亥的陰陽", "0"},
        {"丑的xyz$", "丑"},
        {"寅的十星", "1"},
    });
    // The shown ten-star texts are the option's, not the list's.
    Fate().VojFateOp->TenStarShowStr[7] = QStringLiteral("偏官");
    EXPECT_EQ(Text("庚的十星$"), QStringLiteral("偏官"));
}

TEST_F(ValuePropsTest, HiddenStemOrderFollowsTheOption)
{
    // 寅: slots 甲, 丙, 戊; the options read them as 1 2 3, 3 2 1, 2 3 1, 2 1 3.
    const char *expected[4][3] = {{"甲", "丙", "戊"}, {"戊", "丙", "甲"}, {"丙", "戊", "甲"}, {"丙", "甲", "戊"}};
    // The core object is shared by the tests: the order goes back as it was.
    struct TRestore
    {
        int &Pos;
        const int Was = Pos;
        ~TRestore() { Pos = Was; }
    } restore{Fate().VojFateOp->DgHidePos};
    for (int pos = 0; pos < 4; ++pos) {
        Fate().VojFateOp->DgHidePos = pos;
        EXPECT_EQ(Text("寅的藏1$"), QString::fromUtf8(expected[pos][0])) << pos;
        EXPECT_EQ(Text("寅的藏2$"), QString::fromUtf8(expected[pos][1])) << pos;
        EXPECT_EQ(Text("寅的藏3$"), QString::fromUtf8(expected[pos][2])) << pos;
        EXPECT_EQ(GetHiddenStemInOrder(*prog, 3, 0), Term::Stem.indexOf(QString::fromUtf8(expected[pos][0])));
    }
    // The built-in function of the same order agrees; positions outside
    // 0..2 and options outside 0..3 give no stem.
    Fate().VojFateOp->DgHidePos = 1;
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("藏干(3,0)"))), 5);
    EXPECT_EQ(GetHiddenStemInOrder(*prog, 3, 3), -1);
    Fate().VojFateOp->DgHidePos = 7;
    EXPECT_EQ(GetHiddenStemInOrder(*prog, 3, 0), -1);
}

TEST_F(ValuePropsTest, WordsWithoutAPropertyAreNotStemProperties)
{
    for (const char *word : {"甲的", "子的", "甲子的", "木的", "坤的"}) {
        prog->ProgError = TProgError();
        Eval(QString::fromUtf8(word));
        EXPECT_EQ(prog->ProgError.ID, 6) << word;
    }
}

TEST_F(ValuePropsTest, DatePillarWords)
{
    ExpectCases({
        {"生年干$", "甲"},
        {"生年干", "1"},
        {"生年支$", "子"},
        {"生年柱$", "甲子"},
        {"生年柱", "1"},
        {"生月柱$", "庚午"},
        {"生日柱$", "甲申"},
        {"生時柱的干支$", "己巳"},
        {"生日干的十星$", "比肩"},
        {"生時藏1干$", "丙"},
        {"生月支的五行$", "火"},
        {"生年柱的納音$", "海中金"},
        {"生年柱的天干$", "甲"},
        {"生年柱的地支$", "子"},
        {"生年柱的陰陽$", "陽"},
        {"生年柱的五行$", "金"},
        // The 1984 year pillar 甲子 is clashed by 戊午, last seen in 1978, aged 7.
        {"生年柱的正沖柱$", "戊午"},
        {"生年柱的正沖歲", "7"},
        {"生年柱的正沖年", "1978"},
        {"生年柱不論節氣$", "甲子"},
        {"甲丑的天干", "1"},
        {"甲丑的地支", "2"},
        {"甲子的正沖柱$", "戊午"},
        {"甲子的陰陽", "1"},
    });
    // The day pillar's stem is the day master: both life stages agree.
    EXPECT_EQ(Text("生日柱的長生$"),
              Fate().VojFateOp->CSShowStr[size_t(ProgValue::ToInt(Eval(QStringLiteral("生日柱的長生"))))]);
    EXPECT_EQ(Eval(QStringLiteral("生日柱的長生")), Eval(QStringLiteral("生日柱的自坐長生")));
}

// The year of the clashing pillar counts from the solar-term year: in the
// weeks between the lunar new year and the start of spring (and the other
// way round) the lunar year would name the wrong cycle.
TEST_F(ValuePropsTest, ClashYearCountsFromTheSolarTermYear)
{
    struct
    {
        int Y, M, D;
        int Year, Age;
        const char *Clash;
    } cases[] = {
        {2023, 1, 25, 2016, 7, "丙申"}, // after the lunar new year, before 立春: still 壬寅
        {2024, 2, 6, 2018, 7, "戊戌"},  // after 立春, before the lunar new year: already 甲辰
        {2024, 3, 1, 2018, 7, "戊戌"},
        {1984, 6, 19, 1978, 7, "戊午"},
    };
    for (const auto &c : cases) {
        Soft().TempDate->SetVojDate(1, c.Y, c.M, c.D, 12, 0, 0, 0);
        SCOPED_TRACE(c.Y * 10000 + c.M * 100 + c.D);
        EXPECT_EQ(Text("暫存年柱的正沖柱$"), QString::fromUtf8(c.Clash));
        EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("暫存年柱的正沖年"))), c.Year);
        EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("暫存年柱的正沖歲"))), c.Age);
    }
}

TEST_F(ValuePropsTest, SpiritListsReadTheirRow)
{
    TVojFate &f = Fate();
    f.God = {};
    f.VojFateOp->GodShow.fill(1);
    const int hourBranch = Soft().MyData().FateDate().P4[PillarHour].DG();
    f.God[15][0] = 1;
    f.God[15][3] = 2;
    f.God[15][5] = 1;
    f.VojFateOp->GodShow[5] = 0; // hidden spirits are left out
    const QString a = f.VojFateOp->GodShowStr[0], b = f.VojFateOp->GodShowStr[3];
    EXPECT_EQ(Text("生時柱的神煞"), a + u'.' + b + u'.');
    EXPECT_EQ(Text("生時柱的神煞$"), u'\'' + a + QStringLiteral("','") + b + u'\'');
    EXPECT_EQ(Text("生時柱的神煞值"), QStringLiteral("0,3"));
    // Any other date's pillar reads the row of its branch; a pillar by name
    // that of its branch too.
    f.God[size_t(hourBranch)][7] = 1;
    Soft().TempDate->Assign(Soft().MyData().FateDate());
    EXPECT_EQ(Text("暫存時柱的神煞值"), QStringLiteral("7"));
    EXPECT_EQ(Text("生年柱的神煞"), QStringLiteral("."));
    EXPECT_EQ(Text("生年柱的神煞$"), QStringLiteral("''"));
    EXPECT_EQ(Text("生年柱的神煞值"), QString());
    // The minute and second pillars have no row of their own: no spirit,
    // however the table past its rows would read.
    for (const char *word : {"生分柱的神煞", "生秒柱的神煞"})
        EXPECT_EQ(Text(word), QStringLiteral(".")) << word;
    EXPECT_EQ(Text("生秒柱的神煞$"), QStringLiteral("''"));
    EXPECT_EQ(BuildSpiritList(*prog, -1, QStringLiteral(","), TSpiritListMode::Numbers), QString());
    EXPECT_EQ(BuildSpiritList(*prog, BgGodRows, QStringLiteral("."), TSpiritListMode::Terminated), QStringLiteral("."));
}

TEST_F(ValuePropsTest, LuckPillarWords)
{
    TVojFate &f = Fate();
    f.NowFlowBig = 2;
    const TPillar &p = f.BgBigPP[2];
    EXPECT_EQ(Text("大運柱$"), Term::Stem[p.TG()] + Term::Bran[p.DG()]);
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("大運干"))), p.TG());
    EXPECT_EQ(Text("大運支$"), Term::Bran[p.DG()]);
    EXPECT_EQ(Text("大運柱的納音$"), Term::FiveSound[p.Five60()]);
    // A period index outside the list leaves the word to later resolvers.
    f.NowFlowBig = BgBigCount;
    prog->ProgError = TProgError();
    Eval(QStringLiteral("大運柱"));
    EXPECT_EQ(prog->ProgError.ID, 6);
}

TEST_F(ValuePropsTest, ElementTrigramAndTenStarWords)
{
    TVojFate &f = Fate();
    f.HouseDivin = 0; // life trigram 坤
    ExpectCases({
        {"木的五行", "0"},
        {"木的天干$", "甲"},
        {"水的天干$", "壬"},
        {"火的十星$", "食神"},
        {"坤的遊年$", "伏位"},
        {"艮的遊年$", "生氣"},
        {"坎的遊年$", "絕命"},
        {"離的方位$", "正南"},
        {"坎的八門$", "休"},
        {"中的方位$", "中宮"},
        {"中的遊年$", "　"},
        {"坤的五行$", "土"},
        {"XY生氣的卦位$", "艮"},
        {"XY生氣的方位$", "東北"},
        {"遊年絕命的卦位$", "坎"},
        {"XY六煞的五行$", "水"},
        {"ab天醫的xyz$", "天醫"},
        // Day master 甲: 財 is 己 (丑 comes before 未 in branch order).
        {"財的地支", "2"},
        {"正財的地支$", "丑"},
        {"財的天干$", "己"},
        {"正財的五行$", "土"},
        {"偏印的天干$", "壬"},
        {"比劫的陰陽$", "陰"},
        {"官殺的十星", "8"},
        {"官殺的星類$", "官殺"},
        {"七殺的星類$", "官殺"},
        {"印的地支$", "子"},
    });
    EXPECT_EQ(Text("財的十星$"), f.VojFateOp->TenStarShowStr[6]);
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("金的數量"))), f.TGFiveCount[3] + f.DGFiveCount[3]);
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("木的旺度"))), std::abs(f.TGWon[1]) + std::abs(f.TGWon[2]));
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("水的旺度"))), std::abs(f.TGWon[9]) + std::abs(f.TGWon[0]));
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("財的數量"))), f.TenStarTypeAll[3]);
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("正財的數量"))), f.TenStarAll[6]);
    EXPECT_EQ(Eval(QStringLiteral("XY生氣的方位")), Eval(QStringLiteral("遊年生氣的方位")));
    // Every life trigram's row holds each wandering star once.
    for (int life = 0; life < 8; ++life) {
        f.HouseDivin = life;
        QSet<int> seen;
        for (const QString &trigram : Term::Divin8.mid(0, 8))
            seen.insert(ProgValue::ToInt(Eval(trigram + QStringLiteral("的遊年"))));
        EXPECT_EQ(seen.size(), 8) << life;
        EXPECT_EQ(Text("XY伏位的卦位$"), Term::Divin8[life]) << life;
    }
}
