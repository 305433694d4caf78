#pragma once
// The evaluator's fast paths, second ways to the results of the general
// evaluation (VojProgExpr.cpp) for the trees a loop meets most:
// - number steps: a tree of number literals, variables that hold numbers,
//   + - * / %, comparisons and calls of built-ins with a number form
//   (整數, 絕對值, 最大值, 字長 ...), written out once as steps over plain
//   numbers (VojProgExprNumbers.cpp);
// - text forms: a call of a built-in with a text form (取字, 取左, 取右)
//   whose text is built of literals, names, numbers, "+" and such calls,
//   run on plain texts without a value list (VojProgExprTexts.cpp).
// Each gives up, with nothing changed but the part in hand, wherever a
// value is of another kind, and the general evaluation then runs from the
// start; so results, errors and limits are the general evaluation's.
// What they plan is kept in the node (TProgExprFast, the node's Fast).
#include "script/interpreter/VojProgExpr.h"
#include "script/interpreter/VojProgValue.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <vector>

class TVojProg;
struct TProgNumberForm;
struct TProgTextForm;

namespace ProgExpr {

// A plan made, not possible, or to be tried again once the general
// evaluation has read the arguments of the calls inside.
enum class TPlan { No, Yes, Later };

// A number of the evaluator's own arithmetic: an Int or a Double value.
// Plain data (no initial values), so that a stack of them costs nothing
// to set up; every maker fills all three.
struct TNum
{
    bool IsInt;
    int I;
    double D;
    double Real() const { return IsInt ? double(I) : D; }
};

struct TNumStep;
struct TNumRun;
// The work of one step on the stack of numbers that ends before Top, which
// it moves; false when the steps cannot go on.
using TNumStepFn = bool (*)(const TNumStep &Step, TNum *&Top, TNumRun &Run);

// One step of a tree over numbers written out in order, operands before
// their operator (see PlanNumbers).
struct TNumStep
{
    // OperatorLiteral: an operator whose right operand is the literal
    // Value, in one step. CallStart, Call: a call of a number form, before
    // and after the steps of its arguments; TextCall: a call of a number
    // form on a text, whose text is made in the step.
    enum Kind : quint8 { Literal, Variable, Negate, Operator, OperatorLiteral, CallStart, Call, TextCall };
    explicit TNumStep(Kind Of) : K(Of), Value{false, 0, 0} {}
    Kind K;
    int Op = -1;                           // Operator, OperatorLiteral; Call: how many numbers
    int Levels = 0;                        // CallStart: calls around the arguments, this one too
    TNum Value;                            // Literal, OperatorLiteral
    const TProgExpr::Node *Name = nullptr; // Variable; the call's node for the calls
    const TProgNumberForm *Form = nullptr; // Call, TextCall
    // The step's work for its kind and operator, chosen when planned: one
    // call a step, with the operator's own arithmetic made for it.
    TNumStepFn Run = nullptr;
};

using TNumSteps = std::vector<TNumStep>;

// What the fast paths learn of one node, planned on its first evaluations.
struct TProgExprFast
{
    // Binary: the tree as number steps (empty when it holds other parts);
    // evaluations left before the steps are tried again after values of
    // another type.
    bool NumbersPlanned = false;
    signed char NumberPlanTries = 0;
    TNumSteps NumSteps;
    int NumberMisses = 0;
    // Call: the call run through its built-in's text form: 0 not planned
    // yet, 1 planned, -1 not possible.
    signed char TextPlan = 0;
    signed char TextPlanTries = 0;
    const TProgTextForm *TextForm = nullptr;
    // Call with a text form: per whole-number argument, its value when it
    // is a literal, else its steps.
    std::vector<int> IntLiterals;
    std::vector<TNumSteps> IntSteps;
};

// The value of V as a number of the steps; false for any other kind.
Q_ALWAYS_INLINE bool NumOf(const QVariant &V, TNum &Out)
{
    const int type = ProgValue::TypeOf(V);
    if (type == QMetaType::Double) {
        Out = {false, 0, ProgValue::Held<double>(V)};
        return true;
    }
    if (type == QMetaType::Int) {
        Out = {true, ProgValue::Held<int>(V), 0};
        return true;
    }
    return false;
}

// A comparison (=, <>, <, >, <=, >=: Op its position in Math) on numbers.
int CompareNumbers(int Op, double a, double b);

// Writes N as steps where every part of it is a number literal, a name,
// arithmetic and comparisons on them, or a call of a number form on such
// parts.
TPlan PlanNumbers(const TProgExpr::Node &N, TNumSteps &Steps);
// Runs the steps when every name is a known variable holding a number and
// each operator gives what ProgValue would; false where the general
// evaluation must run.
bool RunNumbers(const TNumSteps &Steps, TVojProg &Prog, TNum &Out);
// The node's own number steps (N.Fast), planned on the first call.
TPlan PlanNodeNumbers(const TProgExpr::Node &N);

// A binary node's value through its number steps (planned on the first
// call); false where the general evaluation must run.
bool TryNumbers(const TProgExpr::Node &N, TVojProg &Prog, TNum &Out);

// (TProgExpr::EvaluateInto, beside the number steps, stores a tree's
// number in place.)

// The text argument of a call (its first) as the text steps make it; null
// where the general evaluation must run. PlanTextArgument first.
TPlan PlanTextArgument(const TProgExpr::Node &Call);
const QString *RunTextArgument(const TProgExpr::Node &Call, TVojProg &Prog, int Generation, QString &Scratch);

// A call's text through its text form; false where the general evaluation
// must run.
bool TryTextCall(const TProgExpr::Node &N, TVojProg &Prog, QString &Out);
// A call with a text form stored into Place; false, with nothing done but
// the part in hand, where the general evaluation must run.
bool TextInto(const TProgExpr::Node &N, TVojProg &Prog, QVariant &Place);

} // namespace ProgExpr
