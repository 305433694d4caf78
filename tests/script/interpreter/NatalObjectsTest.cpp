// The natal chart objects and their indexed text lists, read on fixed
// births whose pillars are known from the almanac.
#include "ProgTestEnv.h"

#include "calendar/date/VojDate.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProgValue.h"

namespace {

class NatalObjectsTest : public ProgTest
{
protected:
    // A birth and sex as the runner takes them; the chart is computed again.
    static void Chart(int Y, int M, int D, int H, int Mi, int Sex) { SetBirth(Y, M, D, H, Mi, Sex); }
    void SetUp() override
    {
        ProgTest::SetUp();
        // 1990-06-15 10:30: 庚午 year, 壬午 month, 辛亥 day, 癸巳 hour.
        Chart(1990, 6, 15, 10, 30, 1);
    }
    QString Text(const QString &Expr) { return ProgValue::ToText(Eval(Expr)); }
    TVojFate &Fate() { return *Soft().VojFate; }
};

struct Case
{
    const char *Expr;
    const char *Expected;
};

TEST_F(NatalObjectsTest, FourPillarWordsReadTheChart)
{
    const Case cases[] = {
        // Summer: fire in season, then earth, metal dead, water confined, wood resting.
        {"八字.旺$", "火"},    {"八字.相$", "土"},     {"八字.死$", "金"},        {"八字.囚$", "水"},
        {"八字.休$", "木"},    {"八字.胎元$", "癸酉"}, {"八字.胎息$", "丙寅"},    {"八字.年空1$", "戌"},
        {"八字.年空2$", "亥"}, {"八字.日空1$", "寅"},  {"八字.日空2$", "卯"},     {"八字.生肖$", "馬"},
        {"八字.季節$", "夏"},  {"紫微.年柱$", "庚午"}, {"八字.用神[3]", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Expr);
        if (c.Expected) {
            EXPECT_EQ(Text(QString::fromUtf8(c.Expr)), QString::fromUtf8(c.Expected));
        }
        EXPECT_EQ(prog->ProgError.ID, 0);
    }
    EXPECT_EQ(Eval(QStringLiteral("八字.用神[3]")), Eval(QStringLiteral("八字.用神")));
    EXPECT_EQ(Text(QStringLiteral("八字.用神$")), Term::Five.value(Fate().SUS[0]));
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("八字.年空1"))), 11);
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("八字.年空2"))), 0);
}

TEST_F(NatalObjectsTest, LuckEndAgeBeforeTheFirstPeriodIsTheFirstAgeLessOne)
{
    Fate().NowFlowBig = 0; // the month pillar: before every luck period
    const int first = ProgValue::ToInt(Eval(QStringLiteral("八字.大運初歲")));
    EXPECT_GT(first, 0);
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("八字.大運終歲"))), first - 1);
    Fate().NowFlowBig = 2;
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("八字.大運終歲"))), Fate().BgBigPP[2].Age() + 9);
    Fate().NowFlowBig = 40; // out of the table: read as no period, never past it
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("八字.大運起歲"))), 0);
}

TEST_F(NatalObjectsTest, HintWordsRecomputeTheirTexts)
{
    Fate().TGMemo = QStringLiteral("stale");
    const QString four = Text(QStringLiteral("八字.天干提示"));
    EXPECT_NE(four, QStringLiteral("stale"));
    Fate().TGMemo = QStringLiteral("stale");
    EXPECT_NE(Text(QStringLiteral("八字.六柱天干提示")), QStringLiteral("stale"));
    EXPECT_EQ(Text(QStringLiteral("八字.天干提示")), four);
}

TEST_F(NatalObjectsTest, StarPalaceWritesAreAnsweredAndChangeNothing)
{
    const QVariant before = Eval(QStringLiteral("紫微.命主"));
    Run(QStringLiteral("設定:紫微.命主=5\n設定:紫微.小限=2\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_FALSE(HasVar(QStringLiteral("紫微.命主")));
    EXPECT_FALSE(HasVar(QStringLiteral("紫微.小限")));
    EXPECT_EQ(Eval(QStringLiteral("紫微.命主")), before);
    EXPECT_TRUE(prog->ProgError.ProgWarning.contains(QStringLiteral("小限")));
    EXPECT_FALSE(prog->ProgError.ProgWarning.contains(QStringLiteral("命主")));
}

TEST_F(NatalObjectsTest, UnsupportedStarWordsReadZeroWithAWarning)
{
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("紫微.太歲入卦"))), 0);
    EXPECT_TRUE(prog->ProgError.ProgWarning.contains(QStringLiteral("太歲入卦")));
    EXPECT_EQ(prog->ProgError.ID, 0);
}

TEST_F(NatalObjectsTest, WordsOutsideTheTablesAreLeftToTheOtherResolvers)
{
    for (const char *expr : {"八字.不在", "紫微.不在", "公司.字數[1]", "八字", "八字.", "占星.不在"}) {
        SCOPED_TRACE(expr);
        prog->ProgError.Clear();
        QVariant v;
        EXPECT_FALSE(prog->ResolveAtom(QString::fromUtf8(expr), v));
    }
}

TEST_F(NatalObjectsTest, CompanyCountHasNoTextForm)
{
    EXPECT_EQ(Eval(QStringLiteral("公司.字數$")), Eval(QStringLiteral("公司.字數")));
    EXPECT_EQ(Eval(QStringLiteral("公司.字數$")).typeId(), QMetaType::Int);
}

// Every word of every object's table answers, as number and as text, on two
// charts, without an error (and, under the sanitizer build, without reading
// outside the engine's tables).
TEST_F(NatalObjectsTest, EveryTableWordResolves)
{
    const struct
    {
        int Object;
        const QStringList *Words;
    } objects[] = {
        {5, &Term::BgProp}, {6, &Term::GvProp}, {7, &Term::NameProp}, {8, &Term::CompProp}, {9, &Term::AstroProp}};
    for (int chart = 0; chart < 2; ++chart) {
        if (chart == 1)
            Chart(2001, 12, 31, 0, 5, 0);
        for (const auto &o : objects)
            for (const QString &word : *o.Words) {
                if (word.isEmpty())
                    continue;
                for (const QString &form : {word, word + u'$'}) {
                    const QString atom = Term::ProgObject.value(o.Object) + u'.' + form;
                    SCOPED_TRACE(atom.toStdString());
                    prog->ProgError.Clear();
                    QVariant v;
                    EXPECT_TRUE(prog->ResolveAtom(atom, v));
                    EXPECT_EQ(prog->ProgError.ID, 0);
                }
            }
    }
}

TEST_F(NatalObjectsTest, IndexedListsWrapAndBoundTheirIndex)
{
    Run(QStringLiteral("設定:紫微.變局[13]='b1'\n設定:紫微.格局2[0]='r2'\n設定:紫微.六親[-1]='x'\n"
                       "設定:八字.神煞[15]='last'\n設定:八字.神煞[16]='past'\n設定:八字.太歲2[17]='t'\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Fate().AliasGonStr[1], QStringLiteral("b1"));
    EXPECT_EQ(Fate().GvLayoutStr[2][0], QStringLiteral("r2"));
    EXPECT_EQ(Fate().GvLayoutStr[0][0], QString());
    EXPECT_EQ(Fate().BgGodStr[15], QStringLiteral("last"));
    EXPECT_EQ(Fate().ShowTaisaDoc[1][5], QStringLiteral("t"));
    for (const char *name : {"紫微.變局[13]", "紫微.六親[-1]", "八字.神煞[16]", "八字.太歲2[17]"})
        EXPECT_FALSE(HasVar(QString::fromUtf8(name))) << name;
    const Case reads[] = {
        {"紫微.變局[1]", "b1"},    {"紫微.變局[25]", "b1"}, {"紫微.格局2[12]", "r2"}, {"紫微.格局[0]", ""},
        {"八字.神煞[15]", "last"}, {"八字.神煞[16]", ""},   {"八字.神煞[-3]", ""},    {"紫微.六親[-1]", ""},
        {"八字.太歲2[5]", "t"},    {"八字.太歲1[5]", ""},
    };
    for (const Case &c : reads) {
        SCOPED_TRACE(c.Expr);
        EXPECT_EQ(Text(QString::fromUtf8(c.Expr)), QString::fromUtf8(c.Expected));
        EXPECT_EQ(prog->ProgError.ID, 0);
    }
    Fate().AliasGonStr[1].clear();
    Fate().GvLayoutStr[2][0].clear();
    Fate().BgGodStr[15].clear();
    Fate().ShowTaisaDoc[1][5].clear();
}

TEST_F(NatalObjectsTest, AnIndexThatIsNoNumberIsNotTaken)
{
    QVariant v;
    EXPECT_FALSE(prog->ResolveAtom(QStringLiteral("紫微.變局['a']"), v));
    EXPECT_FALSE(prog->ResolveAtom(QStringLiteral("紫微.變局[nothing]"), v));
    EXPECT_EQ(prog->ProgError.ID, 0);
}

} // namespace
