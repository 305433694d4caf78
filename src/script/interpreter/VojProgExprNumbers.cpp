#include "script/interpreter/VojProgExprFast.h"

#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgExprNode.h"
#include "script/interpreter/VojProgFunc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace ProgExpr {

int CompareNumbers(int Op, double a, double b)
{
    switch (Op) {
    case opEq: return std::abs(a - b) <= 0.0001;
    case opNe: return a != b;
    case opLt: return a < b;
    case opGt: return a > b;
    case opLe: return a <= b;
    default: return a >= b;
    }
}

// What the steps of one evaluation share besides their stack.
struct TNumRun
{
    TVojProg &Prog;
    int Generation; // the resolver chain's, read once
    // The part the general evaluation would have noted last, when a step
    // did not note it itself.
    const QString *LastPart = nullptr;
};

namespace {

TNum IntNum(qint64 R)
{
    if (R >= std::numeric_limits<int>::min() && R <= std::numeric_limits<int>::max())
        return {true, int(R), 0};
    return {false, 0, double(R)};
}

TNum RealNum(double D)
{
    return {false, 0, D};
}

// The integer a remainder takes of V (see ProgValue::Modulo); false where
// the general step decides (a fraction, a number too large).
bool WholeOf(const TNum &V, qint64 &Out)
{
    if (V.IsInt) {
        Out = V.I;
        return true;
    }
    // Below 10^15 a whole number converts to an integer and back
    // unchanged, and a fraction does not (a call to trunc costs more).
    if (!(std::fabs(V.D) < 1e15))
        return false;
    Out = qint64(V.D);
    return double(Out) == V.D;
}

// The operators below on numbers, with the results ProgValue gives them.
Q_ALWAYS_INLINE bool NumBinary(int Op, const TNum &A, const TNum &B, TNum &Out)
{
    const bool ints = A.IsInt && B.IsInt;
    switch (Op) {
    case opAdd:
    case opOr: Out = ints ? IntNum(qint64(A.I) + B.I) : RealNum(A.Real() + B.Real()); return true;
    case opSub: Out = ints ? IntNum(qint64(A.I) - B.I) : RealNum(A.Real() - B.Real()); return true;
    case opMul:
    case opAnd: Out = ints ? IntNum(qint64(A.I) * B.I) : RealNum(A.Real() * B.Real()); return true;
    case opDiv:
        if (B.Real() == 0)
            return false;
        Out = RealNum(A.Real() / B.Real());
        return true;
    case opMod: {
        qint64 a = 0, b = 0;
        if (!WholeOf(A, a) || !WholeOf(B, b) || b == 0)
            return false;
        Out = IntNum(a % b);
        return true;
    }
    default: break;
    }
    if (Op < opNe || Op > opGt)
        return false;
    Out = {true, CompareNumbers(Op, A.Real(), B.Real()), 0};
    return true;
}

// The deepest tree written as steps (its stack of numbers is this deep).
constexpr int MaxNumberDepth = 32;

bool LiteralStep(const TNumStep &Step, TNum *&Top, TNumRun &)
{
    *Top++ = Step.Value;
    return true;
}

bool VariableStep(const TNumStep &Step, TNum *&Top, TNumRun &Run)
{
    const TProgExpr::Node &name = *Step.Name;
    const QVariant *known = Run.Prog.KnownPlace(name.Site, name.Var, Run.Generation);
    if (!known || !NumOf(*known, *Top))
        return false;
    Run.LastPart = &name.Text;
    ++Top;
    return true;
}

bool NegateStep(const TNumStep &, TNum *&Top, TNumRun &)
{
    TNum &v = Top[-1];
    v = v.IsInt ? IntNum(-qint64(v.I)) : RealNum(-v.D);
    return true;
}

template <int Op>
bool OperatorStep(const TNumStep &, TNum *&Top, TNumRun &)
{
    --Top;
    return NumBinary(Op, Top[-1], *Top, Top[-1]);
}

template <int Op>
bool OperatorLiteralStep(const TNumStep &Step, TNum *&Top, TNumRun &)
{
    return NumBinary(Op, Top[-1], Step.Value, Top[-1]);
}

// A form's result as a number of the steps.
TNum FormNum(const TProgNumberForm &Form, double D)
{
    if (Form.Whole && D >= std::numeric_limits<int>::min() && D <= std::numeric_limits<int>::max())
        return {true, int(D), 0};
    return RealNum(D);
}

// The general evaluation notes a call's argument text before it reads the
// arguments, each one nesting deeper.
bool CallStartStep(const TNumStep &Step, TNum *&, TNumRun &Run)
{
    if (!Run.Prog.NestingRoom(Step.Levels))
        return false;
    Run.LastPart = &Step.Name->Text;
    return true;
}

// The most numbers a number form takes.
constexpr int MaxFormArgs = 4;

bool CallStep(const TNumStep &Step, TNum *&Top, TNumRun &)
{
    const TProgNumberForm &form = *Step.Form;
    // A form is dropped when its code is registered anew.
    if (!form.Run || form.Args != Step.Op)
        return false;
    static const QString noText;
    double args[MaxFormArgs];
    Top -= Step.Op;
    for (int i = 0; i < Step.Op; ++i)
        args[i] = Top[i].Real();
    *Top++ = FormNum(form, form.Run(noText, args));
    return true;
}

bool TextCallStep(const TNumStep &Step, TNum *&Top, TNumRun &Run)
{
    const TProgNumberForm &form = *Step.Form;
    if (!form.Run || !form.OfText)
        return false;
    QString scratch;
    const QString *text = RunTextArgument(*Step.Name, Run.Prog, Run.Generation, scratch);
    if (!text)
        return false;
    // The text's own steps noted the parts as they went.
    Run.LastPart = nullptr;
    *Top++ = FormNum(form, form.Run(*text, nullptr));
    return true;
}

// The operator steps by position in Math, for the positions up to opAnd.
template <int... Ops>
constexpr std::array<TNumStepFn, sizeof...(Ops)> OperatorSteps(std::integer_sequence<int, Ops...>, bool Literal)
{
    return Literal ? std::array<TNumStepFn, sizeof...(Ops)>{&OperatorLiteralStep<Ops>...}
                   : std::array<TNumStepFn, sizeof...(Ops)>{&OperatorStep<Ops>...};
}
constexpr auto OperatorTable = OperatorSteps(std::make_integer_sequence<int, opAnd + 1>(), false);
constexpr auto OperatorLiteralTable = OperatorSteps(std::make_integer_sequence<int, opAnd + 1>(), true);

// Writes a tree as steps; Later is noted for a call whose arguments the
// general evaluation has not read yet.
class TNumPlanner
{
public:
    explicit TNumPlanner(TNumSteps &Steps) : FSteps(Steps) {}
    bool Plan(const TProgExpr::Node &N);
    bool Later() const { return FLater; }

private:
    bool PlanBinary(const TProgExpr::Node &N);
    bool PlanCall(const TProgExpr::Node &N);
    bool PlanTextCall(const TProgExpr::Node &N, const TProgNumberForm &Form);

    TNumSteps &FSteps;
    bool FLater = false;
    int FLevels = 0; // calls around the part in hand
};

bool TNumPlanner::Plan(const TProgExpr::Node &N)
{
    switch (N.K) {
    case Kind::Const: {
        TNumStep step(TNumStep::Literal);
        step.Run = &LiteralStep;
        if (!NumOf(N.Value, step.Value))
            return false;
        FSteps.push_back(step);
        return true;
    }
    case Kind::Name: {
        TNumStep step(TNumStep::Variable);
        step.Run = &VariableStep;
        step.Name = &N;
        FSteps.push_back(step);
        return true;
    }
    case Kind::Paren: return !N.MissingClose && Plan(*N.A);
    case Kind::Neg:
        if (!Plan(*N.A))
            return false;
        FSteps.emplace_back(TNumStep::Negate).Run = &NegateStep;
        return true;
    case Kind::Binary: return PlanBinary(N);
    case Kind::Call: return PlanCall(N);
    default: return false;
    }
}

bool TNumPlanner::PlanBinary(const TProgExpr::Node &N)
{
    const bool numeric = (N.Op >= opAdd && N.Op <= opMul) || N.Op == opMod || (N.Op >= opNe && N.Op <= opAnd);
    if (!numeric || N.Depth > MaxNumberDepth || !Plan(*N.A))
        return false;
    TNumStep step(TNumStep::OperatorLiteral);
    step.Op = N.Op;
    step.Run = OperatorLiteralTable[size_t(N.Op)];
    if (N.B->K == Kind::Const && NumOf(N.B->Value, step.Value)) {
        FSteps.push_back(step);
        return true;
    }
    if (!Plan(*N.B))
        return false;
    step.K = TNumStep::Operator;
    step.Run = OperatorTable[size_t(N.Op)];
    FSteps.push_back(step);
    return true;
}

bool TNumPlanner::PlanCall(const TProgExpr::Node &N)
{
    const TProgNumberForm *form = ProgFuncBody(N.Code) ? ProgNumberForm(N.Code) : nullptr;
    if (form && !N.Call.ArgsPlanned)
        FLater = true;
    const size_t count = form && form->OfText ? 1 : size_t(form ? form->Args : 0);
    if (!form || !N.Call.ArgsKept || N.Call.Args.size() != count || form->Args > MaxFormArgs)
        return false;
    // A text is made one nesting deeper than the steps run (see
    // RunTextArgument), which holds only outside other calls.
    if (form->OfText)
        return FLevels == 0 && PlanTextCall(N, *form);
    TNumStep start(TNumStep::CallStart);
    start.Name = &N;
    start.Levels = ++FLevels;
    start.Run = &CallStartStep;
    FSteps.push_back(start);
    for (const std::shared_ptr<TProgExpr> &arg : N.Call.Args)
        if (!arg->PlainRoot() || !Plan(*arg->PlainRoot()))
            return false;
    --FLevels;
    TNumStep call(TNumStep::Call);
    call.Name = &N;
    call.Form = form;
    call.Op = form->Args;
    call.Run = &CallStep;
    FSteps.push_back(call);
    return true;
}

bool TNumPlanner::PlanTextCall(const TProgExpr::Node &N, const TProgNumberForm &Form)
{
    const TPlan text = PlanTextArgument(N);
    if (text == TPlan::Later)
        FLater = true;
    if (text != TPlan::Yes)
        return false;
    TNumStep step(TNumStep::TextCall);
    step.Name = &N;
    step.Form = &Form;
    step.Run = &TextCallStep;
    FSteps.push_back(step);
    return true;
}

// The most numbers the steps hold at once.
int StackNeed(const TNumSteps &Steps)
{
    int depth = 0, most = 0;
    for (const TNumStep &step : Steps) {
        if (step.K == TNumStep::Literal || step.K == TNumStep::Variable || step.K == TNumStep::TextCall)
            ++depth;
        else if (step.K == TNumStep::Operator)
            --depth;
        else if (step.K == TNumStep::Call)
            depth += 1 - step.Op;
        most = std::max(most, depth);
    }
    return most;
}

} // namespace

TPlan PlanNumbers(const TProgExpr::Node &N, TNumSteps &Steps)
{
    TNumPlanner planner(Steps);
    if (planner.Plan(N) && StackNeed(Steps) <= MaxNumberDepth + 1)
        return TPlan::Yes;
    Steps.clear();
    return planner.Later() ? TPlan::Later : TPlan::No;
}

// Runs the steps when every name is a known variable holding a number and
// each operator gives what ProgValue would; the steps run nothing else, so
// on false the general evaluation starts again with nothing changed but
// the part in hand, which it notes anew.
bool RunNumbers(const TNumSteps &Steps, TVojProg &Prog, TNum &Out)
{
    // Nothing the steps do sets an error or registers a resolver, so both
    // are looked at once; the part in hand is the last name's, as reading
    // each name in turn would leave it.
    if (Prog.ProgError.ID != 0)
        return false;
    TNumRun run{Prog, TVojProg::ResolverGeneration()};
    TNum stack[MaxNumberDepth + 2];
    TNum *top = stack;
    for (const TNumStep &step : Steps)
        if (!step.Run(step, top, run))
            return false;
    if (run.LastPart)
        Prog.NotePart(*run.LastPart);
    Out = stack[0];
    return true;
}

namespace {

// How often a tree whose calls were not read yet is planned again.
constexpr int MaxPlanTries = 4;

// A tree whose names once held other values is tried as numbers again
// only after this many general evaluations.
constexpr int NumberRetryAfter = 64;

// Whether every name of the steps was answered once: a name read for the
// first time is found by the general evaluation, which the steps can
// follow at once on the next pass.
bool NamesAnswered(const TNumSteps &Steps)
{
    return std::all_of(Steps.begin(), Steps.end(),
                       [](const TNumStep &S) { return S.K != TNumStep::Variable || S.Name->Site >= 0; });
}

} // namespace

TPlan PlanNodeNumbers(const TProgExpr::Node &N)
{
    TProgExprFast &fast = N.Fast;
    if (!fast.NumbersPlanned) {
        const TPlan plan = PlanNumbers(N, fast.NumSteps);
        fast.NumbersPlanned = plan != TPlan::Later || ++fast.NumberPlanTries >= MaxPlanTries;
        return plan;
    }
    return fast.NumSteps.empty() ? TPlan::No : TPlan::Yes;
}

bool TryNumbers(const TProgExpr::Node &N, TVojProg &Prog, TNum &Out)
{
    if (PlanNodeNumbers(N) != TPlan::Yes)
        return false;
    TProgExprFast &fast = N.Fast;
    if (fast.NumberMisses == 0) {
        if (RunNumbers(fast.NumSteps, Prog, Out))
            return true;
        fast.NumberMisses = NamesAnswered(fast.NumSteps) ? NumberRetryAfter : 1;
    }
    --fast.NumberMisses;
    return false;
}

} // namespace ProgExpr

// Defined beside the number steps, which it runs inline; a call with a
// text form goes to its own store (TextInto).
bool TProgExpr::EvaluateInto(TVojProg &Prog, QVariant &Place) const
{
    using namespace ProgExpr;
    if (FPending)
        return false;
    const Node &root = *FRoot;
    if (root.K == Kind::Call && root.Fast.TextPlan >= 0)
        return TextInto(root, Prog, Place);
    const TProgExprFast &fast = root.Fast;
    if (root.K != Kind::Binary || fast.NumSteps.empty() || fast.NumberMisses != 0)
        return false;
    const int type = ProgValue::TypeOf(Place);
    TNum n{false, 0, 0};
    if ((type != QMetaType::Int && type != QMetaType::Double) || !RunNumbers(fast.NumSteps, Prog, n))
        return false;
    // In the variant's own room where the kind stays and no other variant
    // shares it (setValue looks), else a new value.
    if (n.IsInt)
        Place.setValue(n.I);
    else
        Place.setValue(n.D);
    return true;
}
