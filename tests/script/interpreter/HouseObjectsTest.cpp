// The compass and the feng-shui charts read through the script objects, on
// houses computed by the house engine.
#include "ProgTestEnv.h"

#include "controls/compass/VojCompassModel.h"
#include "controls/compass/VojCompass.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgCastSetters.h"
#include "script/interpreter/VojProgValue.h"

#include <cmath>

namespace {

class HouseObjectsTest : public ProgTest
{
protected:
    void SetUp() override
    {
        ProgTest::SetUp();
        House(0);
    }
    void TearDown() override
    {
        H().UserBJ = H().UserSK = -1;
        ProgTest::TearDown();
    }
    static TVojHouse &H() { return *Soft().VojHouse; }
    static void House(double Angle)
    {
        H().SetAngle(Angle);
        H().AccHouse();
    }
    QString Text(const QString &Expr) { return ProgValue::ToText(Eval(Expr)); }
    bool Answers(const QString &Atom)
    {
        QVariant v;
        prog->ProgError.Clear();
        return prog->ResolveAtom(Atom, v);
    }
};

TEST_F(HouseObjectsTest, CompassFacingIsTheSeatTurnedHalfWay)
{
    RegisterCompassModel();
    Soft().VojCompass = TVojSoft::CompassModelFactory();
    ASSERT_TRUE(SoftCompass(Soft()));
    const struct
    {
        double Angle, Seat, Facing;
    } cases[] = {{350, 350, 170}, {10.5, 10.5, 190.5}, {180, 180, 0}};
    for (const auto &c : cases) {
        SoftCompass(Soft())->SetAngle(c.Angle);
        // Each of the two is reached by two words.
        EXPECT_DOUBLE_EQ(Eval(QStringLiteral("羅盤.坐度")).toDouble(), c.Seat) << c.Angle;
        EXPECT_DOUBLE_EQ(Eval(QStringLiteral("羅盤.坐山")).toDouble(), c.Seat) << c.Angle;
        EXPECT_DOUBLE_EQ(Eval(QStringLiteral("羅盤.向度")).toDouble(), c.Facing) << c.Angle;
        EXPECT_DOUBLE_EQ(Eval(QStringLiteral("羅盤.向首")).toDouble(), c.Facing) << c.Angle;
    }
    Soft().VojCompass.reset();
    UnregisterCompassModel();
    EXPECT_EQ(Eval(QStringLiteral("羅盤.向度")).toDouble(), 180.0); // no compass: angle 0
}

TEST_F(HouseObjectsTest, HouseRecordAndHouseTrigram)
{
    H().MyHouse().Address = QStringLiteral("台北市");
    H().MyHouse().Memo = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(Text(QStringLiteral("風水.地址")), QStringLiteral("台北市"));
    EXPECT_EQ(Text(QStringLiteral("風水.備註")), QStringLiteral("a\nb"));
    EXPECT_EQ(Eval(QStringLiteral("風水.坐度")).toDouble(), 0.0);
    EXPECT_EQ(Text(QStringLiteral("風水.八宅.宅卦$")), QStringLiteral("坎"));     // sitting north
    EXPECT_EQ(Text(QStringLiteral("風水.山$")), Text(QStringLiteral("風水.山"))); // no text form
    House(180);
    EXPECT_EQ(Text(QStringLiteral("風水.八宅.宅卦$")), QStringLiteral("離"));
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("風水.八宅.宅卦"))), 3);
}

TEST_F(HouseObjectsTest, TrigramAssignmentRecomputesOnlyTheEightMansions)
{
    const QVariant seat = Eval(QStringLiteral("風水.山"));
    const QVariant stars = Eval(QStringLiteral("風水.玄空.坎的山"));
    H().MyHouse().Angle = 185; // a new angle nobody computed yet
    Run(QStringLiteral("設定:風水.八宅.宅卦=3\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Text(QStringLiteral("風水.八宅.宅卦$")), QStringLiteral("巽"));
    EXPECT_EQ(Text(QStringLiteral("風水.八宅.巽的遊年$")), Term::BJBig.value(H().BJData[3].Star));
    EXPECT_EQ(Eval(QStringLiteral("風水.山")), seat);
    EXPECT_EQ(Eval(QStringLiteral("風水.玄空.坎的山")), stars);
    Run(QStringLiteral("設定:風水.坐度=185\n"));
    EXPECT_NE(Eval(QStringLiteral("風水.山")), seat);
}

// The facing angle a script sets is taken into one turn; one that is no
// number stops the run with an error and keeps the angle before.
TEST_F(HouseObjectsTest, FacingAngleSetterNormalisesAndRefusesNonNumbers)
{
    Run(QStringLiteral("設定:風水.坐度=-38\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_DOUBLE_EQ(Eval(QStringLiteral("風水.坐度")).toDouble(), 322.0);
    EXPECT_EQ(Text(QStringLiteral("風水.八宅.宅卦$")), QStringLiteral("乾"));
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_THROW(AssignHouseDataProp(*prog, QStringLiteral("風水.坐度"), bad), EProgEvalError) << bad;
        EXPECT_DOUBLE_EQ(H().Angle(), 322.0) << bad;
    }
}

// A direction reads the chart as the engine keeps it; two digits and 宮 a
// cell of the board turned with the seat, so both meet only for a house
// sitting north.
TEST_F(HouseObjectsTest, PalacesByDirectionAndByTurnedCell)
{
    EXPECT_EQ(Text(QStringLiteral("風水.玄空.坎的山$")), Text(QStringLiteral("風水.玄空.12宮的山$")));
    EXPECT_EQ(Text(QStringLiteral("風水.紫白.坎的星")), Text(QStringLiteral("風水.紫白.12宮的星")));
    House(180);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) {
            const QString cell = QStringLiteral("風水.玄空.%1%2宮的").arg(column).arg(row);
            EXPECT_EQ(Eval(cell + QStringLiteral("山")).toInt(), H().SKFollowSeat[column][row].Seat) << column << row;
            EXPECT_EQ(Eval(cell + QStringLiteral("時紫白")).toInt(), H().SKFollowSeat[column][row].GBDate[3]);
        }
    EXPECT_EQ(Eval(QStringLiteral("風水.玄空.離的向")).toInt(), H().SKGon[1][0].Toward);
    EXPECT_EQ(Text(QStringLiteral("風水.玄空.離的山五行$")), Term::Five.value(H().SKGon[1][0].SeatFive));
    EXPECT_EQ(Text(QStringLiteral("風水.紫白.兌的方位$")), Term::Pos8.value(H().GBGon[2][1].Pos8));
    EXPECT_EQ(Text(QStringLiteral("風水.八宅.21宮的遊年$")), Term::BJBig.value(H().BJFollowSeat[2][1].Star));
}

TEST_F(HouseObjectsTest, ChartWordsAndTheirTextForms)
{
    EXPECT_EQ(Text(QStringLiteral("風水.玄空.格局$")), Term::SKLayout.value(H().SKLayout));
    EXPECT_EQ(Eval(QStringLiteral("風水.玄空.元運")).toInt(), H().SKYun);
    H().MyHouse().UseTimeZone = true;
    const struct
    {
        const char *Atom;
        bool Flag;
    } flags[] = {
        {"風水.時區調整", true},         {"風水.玄空.起星", H().StartStar}, {"風水.玄空.山星反吟", H().f1},
        {"風水.玄空.向星反吟", H().f2},  {"風水.玄空.山星伏吟", H().f3},    {"風水.玄空.向星伏吟", H().f4},
        {"風水.玄空.向星伏吟$", H().f4}, // the text form leaves a Boolean as it is
    };
    for (const auto &f : flags) {
        const QVariant v = Eval(QString::fromUtf8(f.Atom));
        EXPECT_EQ(v.typeId(), QMetaType::Bool) << f.Atom;
        EXPECT_EQ(v.toBool(), f.Flag) << f.Atom;
    }
    EXPECT_EQ(Text(QStringLiteral("風水.乾坤.原局$")), Term::Seat8.value(H().CKLayout));
    EXPECT_EQ(Text(QStringLiteral("風水.乾坤.原局的先天$")), Term::Seat8.value(H().CK8[0]));
    EXPECT_EQ(Eval(QStringLiteral("風水.乾坤.變局的庫池")).toInt(), H().CK24c[0]);
    EXPECT_EQ(Text(QStringLiteral("風水.乾坤.原局的正竅$")), Term::Seat24.value(H().CK24[8]));
    for (const char *atom : {"風水.紫白.格局", "風水.玄空.不是", "風水.乾坤.本局", "風水.八宅.坎的山",
                             "風水.不是.坎的山", "風水.玄空.坎的", "風水.乾坤.原局的不是"})
        EXPECT_FALSE(Answers(QString::fromUtf8(atom))) << atom;
}

// Cells outside the three columns and rows and the centre of the eight
// directions read the empty text, never a cell past the board.
TEST_F(HouseObjectsTest, PalacesOffTheBoardReadNothing)
{
    for (const char *atom :
         {"風水.玄空.39宮的山", "風水.紫白.93宮的星", "風水.八宅.33宮的遊年", "風水.八宅.中的遊年"}) {
        SCOPED_TRACE(atom);
        EXPECT_EQ(Text(QString::fromUtf8(atom)), QString());
        EXPECT_EQ(prog->ProgError.ID, 0);
    }
    EXPECT_EQ(Eval(QStringLiteral("風水.玄空.中的山")).toInt(), H().SKGon[1][1].Seat);
    EXPECT_EQ(Eval(QStringLiteral("風水.玄空.a1宮的山")).toInt(), H().SKFollowSeat[0][1].Seat); // no digit: 0
}

} // namespace
