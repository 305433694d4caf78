// The star-palace presence tests on a chart the engine computed: first with
// stars moved to known palaces (each case names where), then on the chart
// as cast, against the engine's own star positions.
#include "GvChartTest.h"

#include "calendar/date/VojDate.h"
#include "engines/gv/VojFateGvStars.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgGv.h"
#include "script/interpreter/VojProgValue.h"

#include <algorithm>

namespace {

class GvHaveTest : public GvChartTest
{
protected:
    int Life() { return F().Main[0]; }
    int Wealth() { return PalaceNamed(5); }
    int PalaceNamed(int Name)
    {
        for (int p = 0; p < 12; ++p)
            if (F().Gon[0][size_t(p)] == Name)
                return p;
        return -1;
    }
    static int Star(const char *Name) { return int(Term::Star.indexOf(QString::fromUtf8(Name))); }
    // Every star off the board, then the named ones at their palaces.
    void Place(std::initializer_list<std::pair<const char *, int>> Stars)
    {
        for (TGvStar &s : F().Star)
            s.Gon = -1;
        for (const auto &[name, palace] : Stars)
            F().Star[size_t(Star(name))].Gon = (palace % 12 + 12) % 12;
        F().MainStarAll.fill(0);
        for (int s = 0; s < 14; ++s)
            if (F().Star[size_t(s)].Gon >= 0)
                ++F().MainStarAll[size_t(F().Star[size_t(s)].Gon)];
    }
    int Test(const QString &Atom)
    {
        QVariant v;
        prog->ProgError.Clear();
        EXPECT_TRUE(prog->ResolveAtom(Atom, v)) << Atom.toStdString();
        return ProgValue::ToInt(v);
    }
    struct Case
    {
        const char *Atom;
        int Expected;
    };
    void Expect(std::initializer_list<Case> Cases)
    {
        for (const Case &c : Cases)
            EXPECT_EQ(Test(QString::fromUtf8(c.Atom)), c.Expected) << c.Atom;
    }
};

TEST_F(GvHaveTest, PalaceSetsAndItemModes)
{
    const int p = Life();
    Place({{"紫微", p + 4}, {"天府", p}, {"擎羊", p + 6}, {"武曲", Wealth()}});
    Expect({
        {"命宮三方有:紫微,天府", 1},
        {"命宮有:紫微,天府", 1},
        {"命宮有:紫微&天府", 0}, // 紫微 is in a trine palace
        {"命宮三方有:紫微&天府", 1},
        {"命宮,財帛宮有:天府&武曲", 1}, // the counter runs over all palaces
        {"命宮有:天府&不存在", 0},
        {"命宮無:四煞", 1},
        {"命宮對宮無:四煞", 0},
        {"命宮沖宮有:擎羊", 1},
        {"命宮有:主星", 1},
        {"命宮左會有:紫微", 1},
        {"命宮右會有:紫微", 0},
    });
}

TEST_F(GvHaveTest, BorrowingLooksOppositeOnlyForAnEmptyPalace)
{
    const int p = Life();
    Place({{"擎羊", p + 6}, {"太陽", p + 6}});
    Expect({{"命宮借宮有:擎羊", 1}, {"命宮有:擎羊", 0}, {"命宮三方借宮有:太陽", 1}});
    Place({{"擎羊", p + 6}, {"天機", p}});
    Expect({{"命宮借宮有:擎羊", 0}}); // the life palace holds a main star
}

TEST_F(GvHaveTest, PairsMeetingAndFlanking)
{
    const int p = Life();
    Place({{"紫微", p + 8}, {"天府", p + 4}, {"左輔", p + 1}, {"右弼", p - 1}});
    Expect({{"命宮有:紫府會", 1},
            {"命宮有:左右夾", 1},
            {"命宮有:昌曲夾", 0},
            {"命宮有:日月會", 0},
            {"財帛宮有:紫府會", Wealth() == p ? 1 : 0}});
}

TEST_F(GvHaveTest, OnlyOneMainStar)
{
    const int p = Life();
    Place({{"紫微", p}});
    Expect({{"命宮主星只有:紫微", 1},
            {"命宮主星只有:天府", 0},
            {"命宮,財帛宮主星只有:紫微", 0},
            {"命宮主星只有:祿存", 0}});
    Place({{"紫微", p}, {"天府", p}});
    Expect({{"命宮主星只有:紫微", 0}});
}

// 財帛宮有:化忌入命宮: the wealth palace's stem turns a star into 化忌 and
// that star sits in the life palace; 沖 asks for the opposite palace.
TEST_F(GvHaveTest, TransformationsIntoOtherPalaces)
{
    const int p = Life(), w = Wealth();
    TChange4Type fromWealth{};
    Change4Acc(fromWealth, *F().VojFateOp, F().Stem[0][size_t(w)]);
    const QString ji = Term::Star.value(fromWealth[3]);
    Place({});
    F().Star[size_t(fromWealth[3])].Gon = p;
    Expect({{"財帛宮有:化忌入命宮", 1}, {"財帛宮有:化忌沖命宮", 0}, {"財帛宮有:化祿入命宮", 0}});
    EXPECT_EQ(Test(QStringLiteral("財帛宮有:") + ji + QStringLiteral("化忌入命宮")), 1);
    F().Star[size_t(fromWealth[3])].Gon = (p + 6) % 12;
    Expect({{"財帛宮有:化忌沖命宮", 1}, {"財帛宮有:化忌入命宮", 0}});

    // A stem asked directly; a second stem entry is not added.
    TChange4Type fromJia{};
    Change4Acc(fromJia, *F().VojFateOp, 1);
    Place({});
    F().Star[size_t(fromJia[0])].Gon = p;
    Expect({{"甲干有:化祿入命宮", 1}, {"甲干,乙干有:化祿入命宮", 1}});
    TChange4Type fromYi{};
    Change4Acc(fromYi, *F().VojFateOp, 2);
    Place({});
    F().Star[size_t(fromYi[0])].Gon = p;
    EXPECT_EQ(Test(QStringLiteral("甲干,乙干有:化祿入命宮")), fromJia[0] == fromYi[0] ? 1 : 0);
    EXPECT_EQ(Test(QStringLiteral("乙干有:化祿入命宮")), 1);
}

TEST_F(GvHaveTest, NegatedTransformationsAndFlowStars)
{
    const int p = Life();
    // Every star some stem turns into 化祿 away from the life palace.
    Place({{"紫微", p}});
    bool ziweiTurns = false;
    for (int stem = 0; stem < 10; ++stem) {
        TChange4Type c4{};
        Change4Acc(c4, *F().VojFateOp, stem);
        ziweiTurns = ziweiTurns || c4[0] == 0;
    }
    EXPECT_EQ(Test(QStringLiteral("命宮有:不化祿")), ziweiTurns ? 0 : 1);
    Place({});
    EXPECT_EQ(Test(QStringLiteral("命宮有:不化祿")), 1);

    F().FlowStar[4][0] = p; // the flow-year 祿存 in the natal life palace
    Expect({{"命宮有:流年祿存", 1}, {"命宮有:大限祿存", F().FlowStar[1][0] == p ? 1 : 0}});
    F().JCStar[4][0] = p;
    Expect({{"命宮有:流年將星", 1}});
}

// On the chart as cast: each test answers as the engine's positions say.
TEST_F(GvHaveTest, TheCastChartAnswersByItsStarPositions)
{
    const int p = Life();
    auto at = [this](const char *Name) { return F().Star[size_t(Star(Name))].Gon; };
    auto in = [](int Palace, std::initializer_list<int> Set) {
        return std::find(Set.begin(), Set.end(), Palace) != Set.end() ? 1 : 0;
    };
    const int trine[] = {p, (p + 4) % 12, (p + 8) % 12};
    const int ziweiOrFu = in(at("紫微"), {trine[0], trine[1], trine[2]}) |
                          in(at("天府"), {trine[0], trine[1], trine[2]});
    const int killers = in(at("火星"), {p}) | in(at("鈴星"), {p}) | in(at("擎羊"), {p}) | in(at("陀羅"), {p});
    Expect({{"命宮三方有:紫微,天府", ziweiOrFu},
            {"命宮無:四煞", 1 - killers},
            {"身宮有:紫微", at("紫微") == F().Gon[0][12] ? 1 : 0}});
    EXPECT_EQ(prog->ProgError.ID, 0);
}

TEST_F(GvHaveTest, AtomsWithoutTheKeywordsAreLeftAlone)
{
    QVariant v;
    EXPECT_FALSE(TestGvHave(*prog, QStringLiteral("命宮三方"), v));
    EXPECT_TRUE(TestGvHave(*prog, QStringLiteral("不是宮有:紫微"), v)); // answered, no palace: 0
    EXPECT_EQ(ProgValue::ToInt(v), 0);
    EXPECT_TRUE(TestGvHave(*prog, QStringLiteral("不是宮無:紫微"), v));
    EXPECT_EQ(ProgValue::ToInt(v), 1);
}

} // namespace
