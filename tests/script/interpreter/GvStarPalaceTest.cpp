// The star-palace chart read star by star and palace by palace, on a fixed
// birth whose stars the engine places; where a case names a position the
// expectation is read from the engine's own tables.
#include "GvChartTest.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgGv.h"
#include "script/interpreter/VojProgValue.h"

namespace {

class GvStarPalaceTest : public GvChartTest
{
protected:
    QString Text(const QString &Expr) { return ProgValue::ToText(Eval(Expr)); }
    int Int(const QString &Expr) { return ProgValue::ToInt(Eval(Expr)); }
    static constexpr int FlowYear = 4, Big = 1;
};

struct IntCase
{
    const char *Expr;
    int Expected;
};

TEST_F(GvStarPalaceTest, StarAtomsReadStarsTransformationsAndSpirits)
{
    const IntCase cases[] = {
        {"＊紫微", 0},
        {"＊紫微的宮位", F().Star[0].Gon},
        {"＊祿存的宮位", F().Star[14].Gon},
        {"＊流年祿存的宮位", F().FlowStar[FlowYear][0]},
        {"＊流年祿存", F().FlowStar[FlowYear][0]}, // a flow star without a word gives its palace
        {"＊大限天馬的宮位", F().FlowStar[Big][9]},
        {"＊天馬", 23}, // no flow prefix: the natal star
        {"＊化祿", F().Change4[0][0]},
        {"＊流年化忌", F().Change4[FlowYear][3]},
        {"＊化祿的宮位", F().Change4[0][0]}, // every word answers the star
        {"＊流年將星", F().JCStar[FlowYear][0]},
        {"＊白虎", F().SCStar[0][8]},
        {"＊子宮自化祿", F().Change4Sect[0][0][1][0]},
        {"＊流年午宮化出忌", F().Change4Sect[FlowYear][1][7][3]},
        {"＊紫微的天干", F().Stem[0][size_t(F().Star[0].Gon)]},
        {"＊紫微的廟旺", F().Star[0].Pro},
    };
    for (const IntCase &c : cases) {
        SCOPED_TRACE(c.Expr);
        EXPECT_EQ(Int(QString::fromUtf8(c.Expr)), c.Expected);
        EXPECT_EQ(prog->ProgError.ID, 0);
    }
}

TEST_F(GvStarPalaceTest, StarTextFormsUseTheirLists)
{
    const int ziwei = F().Star[0].Gon;
    const int stem = F().Stem[0][size_t(ziwei)];
    const struct
    {
        const char *Expr;
        QString Expected;
    } cases[] = {
        {"＊紫微的宮位$", Term::Bran.value(ziwei)},
        {"＊紫微的宮名$", Term::Gon.value(F().Gon[0][size_t(ziwei)])},
        {"＊紫微的五行$", QStringLiteral("土")},
        {"＊太陽的陰陽$", QStringLiteral("陽")},
        {"＊紫微的干支$", Term::Stem.value(stem) + Term::Bran.value(ziwei)},
        {"＊紫微的廟旺$", F().VojFateOp->ProSymbol.mid(F().Star[0].Pro, 1)},
        {"＊天廚的五行$", Term::Space}, // a star without an element
        {"＊化祿的星曜$", Term::Star.value(F().Change4[0][0])},
        {"＊流年化祿的星曜$", Term::Star.value(F().Change4[FlowYear][0])},
        {"＊流年祿存的宮名$", Term::Gon.value(F().Gon[FlowYear][size_t(F().FlowStar[FlowYear][0])])},
        {"＊紫微的星級", QStringLiteral("1")},
        {"＊紫微的宮卦$", Term::Divin64.value(F().Divin[size_t(ziwei)])}, // a hexagram of the 64
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Expr);
        EXPECT_EQ(Text(QString::fromUtf8(c.Expr)), c.Expected);
    }
}

TEST_F(GvStarPalaceTest, PalaceDesignatorsReadNamesBeforeBranches)
{
    const int life = F().Main[0];
    const IntCase cases[] = {
        {"命宮", life},
        {"命宮的宮位", life},
        {"身宮的宮位", F().Gon[0][12]},
        {"子宮", 1},
        {"流年子宮的宮名", F().Gon[FlowYear][1]},
        {"大限命宮", F().Main[Big]},
        {"命宮的天干", F().Stem[0][size_t(life)]},
        {"大限命宮的宮干", F().Stem[Big][size_t(F().Main[Big])]},
        {"命宮的大限", F().FlowBig[size_t(life)]},
        {"命宮的宮卦", F().Divin[size_t(life)]},
    };
    for (const IntCase &c : cases) {
        SCOPED_TRACE(c.Expr);
        EXPECT_EQ(Int(QString::fromUtf8(c.Expr)), c.Expected);
    }
    int children = -1;
    for (int p = 0; p < 12; ++p)
        if (F().Gon[0][size_t(p)] == 4)
            children = p;
    EXPECT_EQ(Int(QStringLiteral("子女宮")), children);
    EXPECT_EQ(Text(QStringLiteral("大限財帛宮的宮名$")), QStringLiteral("財帛"));
    EXPECT_EQ(Text(QStringLiteral("命宮的天干$")), Term::Stem.value(F().Stem[0][size_t(life)]));
    EXPECT_EQ(Text(QStringLiteral("命宮的宮位$")), Term::Bran.value(life));
    for (int p = 0; p < 12; ++p) {
        const QString atom = Term::Bran.value(p) + QStringLiteral("宮的宮卦$");
        EXPECT_EQ(Text(atom), Term::Divin64.value(F().Divin[size_t(p)])) << qPrintable(atom);
        EXPECT_FALSE(Text(atom).isEmpty()) << qPrintable(atom);
    }
}

// The element of a palace is the nayin element of its pillar and its nayin
// the index of that pillar's nayin, so both stay inside their lists.
TEST_F(GvStarPalaceTest, PalaceElementAndNayinComeFromThePalacePillar)
{
    for (int p = 0; p < 12; ++p) {
        const QString palace = Term::Bran.value(p) + QStringLiteral("宮");
        SCOPED_TRACE(palace.toStdString());
        const int stem = F().Stem[0][size_t(p)];
        const int pillar = GetPillarNumber(stem, p);
        EXPECT_EQ(Int(palace + QStringLiteral("的宮柱")), pillar);
        EXPECT_EQ(Int(palace + QStringLiteral("的五行")), GetNayinFive(stem, p));
        const int sound = Int(palace + QStringLiteral("的納音"));
        EXPECT_EQ(sound, GetNayinIndex(pillar));
        EXPECT_EQ(Text(palace + QStringLiteral("的納音$")), Term::FiveSound.value(sound));
        EXPECT_EQ(Text(palace + QStringLiteral("的五行$")), Term::Five.value(GetPillarNayinFive(pillar)));
    }
    // 甲子 is 海中金.
    F().Stem[0][1] = 1;
    EXPECT_EQ(Text(QStringLiteral("子宮的納音$")), QStringLiteral("海中金"));
    EXPECT_EQ(Text(QStringLiteral("子宮的五行$")), QStringLiteral("金"));
}

TEST_F(GvStarPalaceTest, StarMapListsThePalaceStarsInOrder)
{
    for (TGvStar &s : F().Star)
        s.Gon = -1;
    F().JCStar[0].fill(-1);
    F().SCStar[0].fill(-1);
    F().Star[6].Gon = 1; // 天府 first placed, listed after 紫微
    F().Star[0].Gon = 1;
    F().SCStar[0][8] = 1; // 白虎 ends the list
    EXPECT_EQ(Text(QStringLiteral("子宮的星圖")), QStringLiteral("'紫微','天府','白虎'"));
    EXPECT_EQ(Text(QStringLiteral("丑宮的星圖$")), QString());
    // A star placed nowhere reads no palace, never a table entry before the first.
    EXPECT_EQ(Text(QStringLiteral("＊天機的宮名$")), Term::Space);
    EXPECT_EQ(Int(QStringLiteral("＊天機的天干")), -1);
}

TEST_F(GvStarPalaceTest, AtomsOfOtherFormsAreLeftToTheNextResolver)
{
    for (const char *atom : {"＊不是星", "＊流年", "＊甲宮自化祿", "紫微", "＊化"}) {
        QVariant v;
        EXPECT_FALSE(ResolveGvStarProp(*prog, QString::fromUtf8(atom), v)) << atom;
    }
    // An object property with "宮" is never a palace.
    for (const char *atom : {"風水.玄空.12宮的山", "不是宮的天干", "命的天干", "流年宮"}) {
        QVariant v;
        EXPECT_FALSE(ResolveGvGonProp(*prog, QString::fromUtf8(atom), v)) << atom;
    }
}

} // namespace
