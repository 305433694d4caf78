// The expression evaluator: operators and their levels, literals, errors.
#include "ProgTestEnv.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "script/interpreter/VojProgValue.h"

#include <functional>

namespace {

// Evaluates expression texts through the fixture and compares value, value type and error record
// with what the language prescribes. Two kinds of failure are kept apart: some faults leave a code
// in ProgError and let Eval return a value, while arithmetic faults throw EProgEvalError out of
// Eval. Tests that need variables set them with a short program first, and expressions evaluated
// afterwards on the same prog can read them.
class EvaluatorTest : public ProgTest
{};

// The type is checked beside the text because it often tells which operator ran last: comparisons
// and relations answer an Int, sums and logic a Double.
struct ValueCase
{
    const char *Expr;
    const char *Text; // the value as text
    int Type;         // QMetaType id of the value
};

TEST_F(EvaluatorTest, OperatorsAndLevelsGiveTheLanguagesValues)
{
    // Several cases depend on the type column. "1+2=3" would also read 1 as 1+(2=3), but then as a
    // Double; "1=1||0" is a Double because || runs last. "0+1 .沖. 7" would give 1 either way, and
    // only Int shows that the sum came first. In "2^3%2" the remainder 3%2=1 comes first, so
    // 2^1=2, where left to right would give 0. Quoted numbers compare as texts, so '10' is before
    // '9'. Equality tolerates a difference of 0.00005 but not 0.001, and $FFFFFFFF wraps to a
    // signed 32-bit -1.
    const ValueCase cases[] = {
        {"-5", "-5", QMetaType::Double},       {"3*-5", "-15", QMetaType::Double},
        {"1+2*3", "7", QMetaType::Double},     {"(1+2)*3", "9", QMetaType::Double},
        {"2^3", "8", QMetaType::Double},       {"0^2", "0", QMetaType::Double},
        {"(-2)^2", "4", QMetaType::Double},    {"-2^2", "4", QMetaType::Double}, // unary minus binds to the atom
        {"2^3%2", "2", QMetaType::Double},                                       // remainder is tighter than power
        {"7%2*3", "3", QMetaType::Double},     {"7%2", "1", QMetaType::Int},
        {"7.5%2", "1.5", QMetaType::Double},   {"-7.5%2", "-1.5", QMetaType::Double},
        {"1=1.00005", "1", QMetaType::Int},    {"1=1.001", "0", QMetaType::Int},
        {"'10'<'9'", "1", QMetaType::Int},     {"10<9", "0", QMetaType::Int},
        {"2<>3", "1", QMetaType::Int},         {"2>=2", "1", QMetaType::Int},
        {"3<=2", "0", QMetaType::Int},         {"3>2", "1", QMetaType::Int},
        {"1+2=3", "1", QMetaType::Int},     // sums before comparisons
        {"1=1||0", "1", QMetaType::Double}, // comparisons before logic
        {"'a'+1", "a1", QMetaType::QString},   {"1+'a'", "1a", QMetaType::QString},
        {"1+'2'", "12", QMetaType::QString},   {"1>0 .且. 2>3", "0", QMetaType::Int},
        {"1>0 .或. 2>3", "1", QMetaType::Int}, {"'abc'", "abc", QMetaType::QString},
        {"'a'+'b'", "ab", QMetaType::QString}, {"'a&amp;b'", "a&b", QMetaType::QString},
        {"$FF", "255", QMetaType::Int},        {"$FFFFFFFF", "-1", QMetaType::Int},
        {"9/2", "4.5", QMetaType::Double},     {"0+1 .沖. 7", "1", QMetaType::Int}, // relations below sums
        {"1 .沖. 7 = 1", "1", QMetaType::Int},
    };
    for (const ValueCase &c : cases) {
        // A code left by an earlier case must not count against this one.
        prog->ProgError.Clear();
        const QVariant v = Eval(QString::fromUtf8(c.Expr));
        EXPECT_EQ(prog->ProgError.ID, 0) << c.Expr;
        EXPECT_EQ(ProgValue::ToText(v), QString::fromUtf8(c.Text)) << c.Expr;
        EXPECT_EQ(v.typeId(), c.Type) << c.Expr;
    }
}

TEST_F(EvaluatorTest, IndexedVariablesAreFoundWithTheirEvaluatedIndex)
{
    // The index is computed before the name is looked up: a[i], a[i+0] and a[2-1] all reach the
    // value stored as a[1]. So r is 5*2 and s is 5+5, both 10.
    Run(QStringLiteral("設定:a[1]=5\n設定:i=1\n設定:r=a[i]*2\n設定:s=a[i+0]+a[2-1]\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(ProgValue::ToText(Var(QStringLiteral("r"))), QStringLiteral("10"));
    EXPECT_EQ(ProgValue::ToText(Var(QStringLiteral("s"))), QStringLiteral("10"));
}

struct ErrorCase
{
    const char *Expr;
    int ID;
    const char *Part; // ProgPart afterwards, or null when not checked
};

TEST_F(EvaluatorTest, FaultsRecordTheirCodes)
{
    // These faults do not throw. An open bracket gives 5 but a surplus one 7, the same code as a
    // chained power, which the language does not accept without brackets. An unknown name gives 6,
    // an unknown name called with arguments 2. In the last case zz is still reported, so && does
    // not skip its right side.
    const ErrorCase cases[] = {
        {"2^3^2", 7, nullptr},       {"(1+2", 5, nullptr},   {"1+2)", 7, nullptr},
        {"1+", 6, nullptr},          {"$1G", 6, nullptr},    {"nosuchname", 6, "nosuchname"},
        {"foo(1)", 2, "foo"},        {"1<'a'", 10, nullptr}, {"1 .沖. 'x'", 10, nullptr},
        {"'a'=1 && zz", 6, nullptr},
    };
    for (const ErrorCase &c : cases) {
        prog->ProgError.Clear();
        Eval(QString::fromUtf8(c.Expr));
        EXPECT_EQ(prog->ProgError.ID, c.ID) << c.Expr;
        if (c.Part) {
            EXPECT_EQ(prog->ProgError.ProgPart, QString::fromUtf8(c.Part)) << c.Expr;
        }
    }
}

TEST_F(EvaluatorTest, ArithmeticFaultsEndTheEvaluation)
{
    // Only + accepts a text operand, by joining; the other arithmetic on a text throws. The rest
    // have no finite real result: division or remainder by zero, a root of a negative number, zero
    // to a negative power, and 10^400, which is beyond the range of a double.
    for (const char *expr : {"'a'*2", "1/0", "5%0", "(-2)^0.5", "0^-1", "10^400", "-'x'", "'a'-1"}) {
        prog->ProgError.Clear();
        EXPECT_THROW(Eval(QString::fromUtf8(expr)), EProgEvalError) << expr;
    }
}

// The natal, star-palace and name objects accept an index after their word
// and use none: whatever the index holds, and whether or not evaluating it
// fails, the atom answers as without it and the run goes on. An array's
// index that fails still ends the evaluation.
TEST_F(EvaluatorTest, IndicesThatObjectsIgnoreNeverStopTheRun)
{
    SetBirth(1990, 6, 15, 10, 30, 1);
    // With these values [i] is 2, [a[1]] is 3 and [a[i-1]*2] is 6, so the table below mixes
    // indices that evaluate with ones that fail, are empty or are never closed.
    Run(QStringLiteral("設定:i=2\n設定:a[1]=3\n"));
    const char *words[] = {"八字.用神", "八字.用神$", "八字.年空2", "紫微.命主", "紫微.年柱$", "姓名.字數"};
    const char *indices[] = {
        "[3]",  "[1+2]", "[i]",    "[a[1]]", "[a[i-1]*2]", "[八字.用神[1/0]]", "[]", "[1/0]",
        "[zz]", "[5%0]", "[(1+2]", "[3",     "[1/0",
    };
    for (const char *word : words) {
        const QString plain = QString::fromUtf8(word);
        prog->ProgError.Clear();
        const QVariant expected = Eval(plain);
        // The plain word is the yardstick for all its indexed forms, so a failure here makes the
        // remaining comparisons pointless.
        ASSERT_EQ(prog->ProgError.ID, 0) << word;
        for (const char *index : indices) {
            const QString expr = plain + QString::fromUtf8(index);
            SCOPED_TRACE(expr.toStdString());
            prog->ProgError.Clear();
            QVariant v;
            EXPECT_NO_THROW(v = Eval(expr));
            EXPECT_EQ(prog->ProgError.ID, 0);
            EXPECT_EQ(v, expected);
            // An index left open takes the rest of the text with it.
            if (expr.endsWith(u']')) {
                // Adding 1 after the bracket shows that parsing resumes right behind the index,
                // even when its content was faulty. With an open index the +1 would belong to the
                // index and the two sides would differ.
                EXPECT_EQ(ProgValue::ToText(Eval(expr + QStringLiteral("+1"))), ProgValue::ToText(Eval(plain + "+1")));
            }
        }
    }
    prog->ProgError.Clear();
    // The same rule inside whole statements: "after" is set only if neither assignment before it
    // ended the run.
    Run(QStringLiteral("設定:r=八字.用神[1/0]\n設定:s=紫微.命主[zz]+姓名.字數[1/0]\n設定:after=1\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Var(QStringLiteral("r")), Eval(QStringLiteral("八字.用神")));
    EXPECT_EQ(ProgValue::ToText(Var(QStringLiteral("after"))), QStringLiteral("1"));
    prog->ProgError.Clear();
    EXPECT_THROW(Eval(QStringLiteral("a[1/0]")), EProgEvalError);
}

TEST_F(EvaluatorTest, ComparisonErrorGivesZeroAndGoesOn)
{
    // The failed comparison records 10 but yields 0, so the sum still gives 0+5=5.
    const QVariant v = Eval(QStringLiteral("(1<'a')+5"));
    EXPECT_EQ(prog->ProgError.ID, 10);
    EXPECT_EQ(ProgValue::ToText(v), QStringLiteral("5"));
}

// Every relation word reaches the stem, branch and element rule it names,
// for every pair of branch numbers (which covers stems and elements too).
TEST_F(EvaluatorTest, RelationWordsApplyTheirRules)
{
    using Rule = std::function<bool(int, int)>;
    // The rule functions answer in three ways, which the lambdas turn into a bool: some return the
    // partner of a, compared with b; some return an element number that is negative when there is
    // no match; the others answer yes or no directly. ".合." and ".六合." are two words for one rule.
    const std::pair<const char *, Rule> rules[] = {
        {".生.", [](int a, int b) { return GetProducedFive(a) == b; }},
        {".剋.", [](int a, int b) { return GetOvercomeFive(a) == b; }},
        {".干合.", [](int a, int b) { return GetStemCombineFive(a, b) >= 0; }},
        {".支合.", [](int a, int b) { return IsBranchCombine(a, b); }},
        {".合.", [](int a, int b) { return GetBranchSixCombine(a) == b; }},
        {".六合.", [](int a, int b) { return GetBranchSixCombine(a) == b; }},
        {".半合.", [](int a, int b) { return GetBranchHalfCombineFive(a, b) >= 0; }},
        {".拱合.", [](int a, int b) { return IsBranchArchCombine(a, b); }},
        {".暗合.", [](int a, int b) { return GetBranchHiddenCombineFive(a, b) >= 0; }},
        {".刑.", [](int a, int b) { return IsBranchPunish(a, b, true); }},
        {".干沖.", [](int a, int b) { return IsStemClash(a, b); }},
        {".沖.", [](int a, int b) { return IsBranchClash(a, b); }},
        {".正沖.", [](int a, int b) { return GetDirectClashPillar(a) == b; }},
        {".三殺.", [](int a, int b) { return GetYearKillBranch(a) == b; }},
        {".破.", [](int a, int b) { return IsBranchDestroy(a, b); }},
        {".害.", [](int a, int b) { return IsBranchHarm(a, b); }},
        {".會.", [](int a, int b) { return GetBranchMeetFive(a, b) >= 0; }},
    };
    for (const auto &[word, rule] : rules) {
        int trues = 0;
        // The limits give 144 pairs for each word, in both orders, so a relation that holds in one
        // direction only is checked as such.
        for (int a = 0; a < 12; ++a)
            for (int b = 0; b < 12; ++b) {
                const QString expr = QString::number(a) + QString::fromUtf8(word) + QString::number(b);
                const bool expected = rule(a, b);
                trues += expected;
                EXPECT_EQ(ProgValue::ToInt(Eval(expr)), expected ? 1 : 0) << qPrintable(expr);
            }
        // Without this a word whose rule never holds would pass with an evaluator that answers 0
        // to everything.
        EXPECT_GT(trues, 0) << word;
    }
    // Known pairs: 子 (1) clashes 午 (7); 甲 (1) combines with 己 (6); wood produces fire.
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("1 .沖. 7"))), 1);
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("1 .干合. 6"))), 1);
    // Elements count from 0 here, wood being 0 and fire 1, while the stems and branches above
    // count from 1.
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("0 .生. 1"))), 1);
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("2.6 .沖. 9"))), 1); // 2.6 rounds to 3 (寅), which clashes 申
    EXPECT_EQ(prog->ProgError.ID, 0);
}

TEST_F(EvaluatorTest, IntegerConversionRoundsHalvesToEven)
{
    // Halves go to the even neighbour: 2.5 falls to 2 and 3.5 rises to 4, where rounding half up
    // would give 3 and 4.
    EXPECT_EQ(ProgValue::ToInt(QVariant(2.5)), 2);
    EXPECT_EQ(ProgValue::ToInt(QVariant(3.5)), 4);
    EXPECT_EQ(ProgValue::ToInt(QVariant(-2.5)), -2);
    // A bool counts as -1, unlike the result of a comparison, which is the integer 1.
    EXPECT_EQ(ProgValue::ToDouble(QVariant(true)), -1);
}

TEST_F(EvaluatorTest, TextsAreParsedOnceAndReused)
{
    // The sum is 2*(1+...+50)=2550. The loop also creates the fifty names b[1] to b[50], which
    // account for most of the trees counted below.
    Run(QStringLiteral("設定:x=0\n迴圈:i=1到50\n 設定:x=x+i*2\n 設定:b[i]=i\n設定:y=b[3]+b[4]\n"));
    // Three statements and the loop bounds; indexed names make one tree
    // per index value.
    EXPECT_EQ(ProgValue::ToText(Var(QStringLiteral("x"))), QStringLiteral("2550"));
    const int afterFirstRun = prog->CompiledCount();
    // Runs the loaded program again without loading it, so each text should be found already
    // parsed and the count must not move.
    prog->ProgRun(QString(), true);
    EXPECT_EQ(prog->CompiledCount(), afterFirstRun);
    // The bound leaves room for the fifty indexed names and a few statements, but not for parsing
    // the statements anew on every pass.
    EXPECT_LT(afterFirstRun, 60);
}

} // namespace
