// The list operators and the four-pillar spirit test.
#include "ProgTestEnv.h"

#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProgValue.h"

namespace {

// Feeds textual atoms to the interpreter and compares each answer, converted to an integer, with
// the position, count, item or yes/no value expected. The spirit, pattern and activity tests write
// marks straight into the engine records that the atoms read, so their order matters: copy the
// record, clear it, set a few marks, resolve, then put the copy back. The last test runs a whole
// program to show an operator working as a condition.
class ListTestsTest : public ProgTest
{
protected:
    // A refused atom is reported without ending the test, so the restoring lines at a test's end
    // still run. It also keeps a refusal from passing as an expected 0.
    QVariant Atom(const QString &Text)
    {
        QVariant v = 0;
        EXPECT_TRUE(prog->ResolveAtom(Text, v)) << Text.toStdString();
        return v;
    }
    TVojFate &Fate() { return *Soft().VojFate; }
};

struct TestCase
{
    const char *Atom;
    int Expected;
};

TEST_F(ListTestsTest, PositionCountAndItemOfALlist)
{
    // 是 counts positions from 1 and gives 0 for an absent value; 取 counts from 0 and gives -1
    // outside the list. So 2是:1,2,3 is 2, while 1取:7,8+1,9 picks the second item and evaluates it
    // to 9. With several values on the left, holding both 2 and 3 gives 2, but sharing only the 2
    // with 2,3,4 gives 0.
    const TestCase cases[] = {
        {"2是:1,2,3", 2},   {"5是:1,2,3", 0},  {"'b'是:'a','b'", 2}, {"1,2是:2,3,4", 0},
        {"1,2,3是:2,3", 2}, {"3取:7,8,9", -1}, {"-1取:7,8,9", -1},   {"1取:7,8+1,9", 9},
    };
    for (const TestCase &c : cases) {
        SCOPED_TRACE(c.Atom);
        EXPECT_EQ(ProgValue::ToInt(Atom(QString::fromUtf8(c.Atom))), c.Expected);
    }
    QVariant v;
    // With nothing before the operator the atom is declined, yet no program error is raised.
    EXPECT_FALSE(prog->ResolveAtom(QStringLiteral("是:1,2"), v));
    EXPECT_EQ(prog->ProgError.ID, 0);
}

TEST_F(ListTestsTest, SpiritsAtPositionsInAnyAndAllModes)
{
    const int noble = int(Term::God.indexOf(QStringLiteral("天乙貴人")));
    const int scholar = int(Term::God.indexOf(QStringLiteral("文昌")));
    // A missing name gives -1, which the size_t casts below would turn into a huge index.
    ASSERT_GE(noble, 0);
    ASSERT_GE(scholar, 0);
    const auto savedGod = Fate().God;
    const auto savedShow = Fate().VojFateOp->GodShow;
    for (auto &row : Fate().God)
        row.fill(0);
    Fate().God[12][size_t(noble)] = 1;   // year
    Fate().God[12][size_t(scholar)] = 1; // year
    Fate().God[15][size_t(noble)] = 1;   // hour
    Fate().VojFateOp->GodShow.fill(1);
    // Commas accept any match and & demands all: the hour row lacks 文昌, so & gives 0 there and the
    // comma 1. An unknown spirit fails an & list, a missing position gives 0, and 甲 does not spoil
    // the 時 beside it.
    const TestCase cases[] = {
        {"日,時八字神煞有:天乙貴人", 1},    {"日八字神煞有:天乙貴人", 0},
        {"年八字神煞有:天乙貴人&文昌", 1},  {"時八字神煞有:天乙貴人&文昌", 0},
        {"時八字神煞有:天乙貴人,文昌", 1},  {"年八字神煞有:天乙貴人&不存在", 0},
        {"年八字神煞有:天乙貴人及文昌", 1}, {"八字神煞有:文昌", 0},
        {"甲,時八字神煞有:天乙貴人", 1},
    };
    for (const TestCase &c : cases) {
        SCOPED_TRACE(c.Atom);
        EXPECT_EQ(ProgValue::ToInt(Atom(QString::fromUtf8(c.Atom))), c.Expected);
    }
    // The mark in the hour row stays; hiding the spirit alone turns the earlier 1 into 0.
    Fate().VojFateOp->GodShow[size_t(noble)] = 0;
    EXPECT_EQ(ProgValue::ToInt(Atom(QStringLiteral("日,時八字神煞有:天乙貴人"))), 0);
    Fate().God = savedGod;
    Fate().VojFateOp->GodShow = savedShow;
}

TEST_F(ListTestsTest, QiMenPatternsOfABoardPalace)
{
    TVojCMDJ &cmdj = *Soft().VojCMDJ;
    const auto saved = cmdj.Layout;
    for (auto &board : cmdj.Layout)
        board.fill(std::string());
    const QString first = Term::CMDJLayout.value(0), second = Term::CMDJLayout.value(5);
    cmdj.Layout[3][1] = "05"; // hour board, palace 1 (坎): patterns 0 and 5
    cmdj.Layout[0][0] = "5";  // year board, palace 0 (離)
    // Each digit of a cell is one pattern index. The day board is empty, so 日盤坎,年盤離 succeeds
    // through the year's "5" alone.
    const struct
    {
        QString Atom;
        int Expected;
    } cases[] = {
        {QStringLiteral("時盤坎奇門格局有:") + first, 1},
        {QStringLiteral("時盤坎奇門格局有:") + first + u'&' + second, 1},
        {QStringLiteral("時盤離奇門格局有:") + first, 0},
        {QStringLiteral("日盤坎,年盤離奇門格局有:") + second, 1},
        {QStringLiteral("年盤離奇門格局有:") + first + u'&' + second, 0},
        {QStringLiteral("命盤坎奇門格局有:") + first, 0},
        {QStringLiteral("奇門格局有:") + first, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Atom.toStdString());
        EXPECT_EQ(ProgValue::ToInt(Atom(c.Atom)), c.Expected);
    }
    cmdj.Layout = saved;
}

TEST_F(ListTestsTest, DaySpiritsHourSpiritsAndActivities)
{
    TVojSelday &sel = *Soft().VojSelday;
    const auto good = sel.SelGodGood;
    const auto hour = sel.SelGodHour;
    const auto use = sel.SelUse;
    sel.SelGodGood.fill(false);
    sel.SelGodHour[1].fill(false);
    for (auto &row : sel.SelUse)
        row.fill(false);
    const QString pardon = QStringLiteral("天赦");
    ASSERT_GE(Term::SelGodGood.indexOf(pardon), 0);
    sel.SelGodGood[size_t(Term::SelGodGood.indexOf(pardon))] = true;
    const QString hourSpirit = Term::SelGodHour.value(0);
    sel.SelGodHour[1][0] = true; // the 子 hour
    const QString activity = Term::SelUse.value(3);
    // The mark sits in row 2, so the activity must be found beyond the first row.
    sel.SelUse[2][3] = true;
    const struct
    {
        QString Atom;
        int Expected;
    } cases[] = {
        {QStringLiteral("擇日神煞有:天赦"), 1},
        {QStringLiteral("擇日神煞有:天赦&不存在"), 0},
        {QStringLiteral("子擇日神煞有:") + hourSpirit, 1},
        {QStringLiteral("子時擇日神煞有:") + hourSpirit, 1},
        {QStringLiteral("丑擇日神煞有:") + hourSpirit, 0},
        {QStringLiteral("甲擇日神煞有:") + hourSpirit, 0},
        {QStringLiteral("擇日用事有:") + activity, 1},
        {QStringLiteral("x擇日用事有:") + activity + u'&' + Term::SelUse.value(4), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Atom.toStdString());
        EXPECT_EQ(ProgValue::ToInt(Atom(c.Atom)), c.Expected);
    }
    sel.SelGodGood = good;
    sel.SelGodHour = hour;
    sel.SelUse = use;
}

TEST_F(ListTestsTest, TestsStandInConditions)
{
    // The position found is 2, and this nonzero number selects the first branch.
    Run(QStringLiteral("如果:2是:1,2,3\n yes\n否則:\n no\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(prog->DocResult, QStringLiteral("yes"));
}

} // namespace
