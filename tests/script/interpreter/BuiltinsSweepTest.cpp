// Every code of the built-in function table, called with no, one and three
// arguments (small, negative, huge and text values): each call returns,
// and under the sanitizer build reads nothing out of range.
#include "ProgTestEnv.h"

#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProgFunc.h"
#include "script/interpreter/VojProgValue.h"

namespace {

class BuiltinsSweepTest : public ProgTest
{};

TEST_F(BuiltinsSweepTest, EveryCodeAnswersEveryArgumentShape)
{
    ASSERT_EQ(Term::ProgFunc.size(), ProgFuncCode::Count);
    prog->PathFile = TempDir() + QStringLiteral("sweep.prg");
    const QStringList shapes = {
        QString(),
        QStringLiteral("1"),
        QStringLiteral("-1"),
        QStringLiteral("2147483647"),
        QStringLiteral("-2147483647"),
        QStringLiteral("'x'"),
        QStringLiteral("1, 2, 3"),
        QStringLiteral("-5, -7, -9"),
        QStringLiteral("'%d', 2147483647, -1"),
        QStringLiteral("100000, 1000, 64"),
    };
    int calls = 0;
    for (int code = 0; code < ProgFuncCode::Count; ++code) {
        if (code == 269)
            continue; // the running-number store has its own test
        const QString name = Term::ProgFunc[code];
        if (name.isEmpty())
            continue;
        for (const QString &args : shapes) {
            prog->ProgError.Clear();
            try {
                Eval(name + u'(' + args + u')');
            } catch (const EProgEvalError &) {
                // a conversion the function leaves to the evaluator
            }
            ++calls;
        }
    }
    EXPECT_GT(calls, 2500);
}

// Only the codes this program does not offer answer with the warning.
TEST_F(BuiltinsSweepTest, OnlyTheUnavailableCodesWarn)
{
    for (int code = 0; code < ProgFuncCode::Count; ++code) {
        if (code == 269 || Term::ProgFunc[code].isEmpty())
            continue;
        prog->ProgError.Clear();
        try {
            Eval(Term::ProgFunc[code] + QStringLiteral("(1)"));
        } catch (const EProgEvalError &) {
        }
        const bool unavailable = code >= 253 && code <= 263;
        EXPECT_EQ(!prog->ProgError.ProgWarning.isEmpty(), unavailable) << code;
    }
}

} // namespace
