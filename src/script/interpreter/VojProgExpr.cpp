#include "script/interpreter/VojProgExpr.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "foundation/encoding/VojNumberText.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "foundation/xml/VojXMLEscape.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgFunc.h"
#include "script/interpreter/VojProgLimits.h"
#include "script/interpreter/VojProgValue.h"
#include "script/interpreter/VojProgVars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Positions of the operator list Math.
enum MathOp {
    opAdd = 0, opSub = 1, opDiv = 2, opMul = 3, opPow = 4, opMod = 5, opOpen = 6, opClose = 7,
    opNe = 8, opGe = 9, opLe = 10, opEq = 11, opLt = 12, opGt = 13, opOr = 14, opAnd = 15,
    opRelFirst = 16, opRelLast = 32
};

enum class Kind { Const, Error, Neg, Paren, Call, Name, Binary };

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
    // Value, in one step.
    enum Kind : quint8 { Literal, Variable, Negate, Operator, OperatorLiteral };
    explicit TNumStep(Kind Of) : K(Of), Value{false, 0, 0} {}
    Kind K;
    int Op = -1;                          // Operator, OperatorLiteral
    TNum Value;                           // Literal, OperatorLiteral
    const TProgExpr::Node *Name = nullptr; // Variable
    // The step's work for its kind and operator, chosen when planned: one
    // call a step, with the operator's own arithmetic made for it.
    TNumStepFn Run = nullptr;
};

} // namespace

struct TProgExpr::Node
{
    Kind K = Kind::Const;
    QVariant Value;            // Const
    int Op = -1;               // Binary: the operator's position in Math
    int Code = 0;              // Call: function code; Error: first error code
    QString Text;              // Name: token; Call: argument text; Error: ProgPart
    bool MissingClose = false; // Paren
    int Depth = 1;             // levels of the tree below and with this node
    mutable int Site = -1;     // Name: the resolver that answered here
    mutable TProgVarRef Var;   // Name: the variable that answered here
    // Binary: the tree as steps over numbers, planned on the first
    // evaluation (empty when it holds other parts); evaluations left
    // before the steps are tried again after values of another type.
    mutable bool NumbersPlanned = false;
    mutable std::vector<TNumStep> NumSteps;
    mutable int NumberMisses = 0;
    std::unique_ptr<Node> A, B;
    // Call: the trees of the argument pieces, made on the first call; not
    // kept when a piece is read anew each time (index brackets).
    mutable bool ArgsPlanned = false;
    mutable bool ArgsKept = false;
    mutable std::vector<std::shared_ptr<TProgExpr>> Args;
    // Call: per piece, its literal value (see TProgExpr::Literal) or null.
    mutable std::vector<const QVariant *> ArgLiterals;
    // Call: the value list of the last call, kept for its room; a call
    // whose arguments reach the same node again uses a list of its own.
    mutable TProgArgs CallArgs;
    mutable bool CallArgsBusy = false;
    // Call: the call run through its built-in's text form (see
    // PlanTextCall): 0 not planned yet, 1 planned, -1 not possible.
    mutable signed char TextPlan = 0;
    mutable signed char TextPlanTries = 0;
    mutable const TProgTextForm *TextForm = nullptr;
    // Call with a text form: per whole-number argument, its value when it
    // is a literal, else its steps.
    mutable std::vector<int> IntLiterals;
    mutable std::vector<std::vector<TNumStep>> IntSteps;
};

namespace {

using NodePtr = std::unique_ptr<TProgExpr::Node>;

NodePtr MakeConst(const QVariant &V)
{
    auto n = std::make_unique<TProgExpr::Node>();
    n->Value = V;
    return n;
}

NodePtr MakeError(int Code, const QString &Part = QString())
{
    auto n = std::make_unique<TProgExpr::Node>();
    n->K = Kind::Error;
    n->Code = Code;
    n->Text = Part;
    n->Value = 0;
    return n;
}

class Parser
{
public:
    explicit Parser(const QString &Text) : FText(Text)
    {
        double d = 0;
        FWholeLiteral = ProgValue::TextToNumber(Text, d) || ProgValue::IsHexText(Text);
    }

    NodePtr Logic();
    bool Pending() const { return FOp >= 0; }
    // The text nests or chains beyond the bounds: the whole expression is
    // refused rather than evaluated in part.
    bool TooDeep() const { return FTooDeep; }
    int TooDeepLimit() const { return FTooDeepLimit; }

private:
    void NextToken();
    int MatchOp(qsizetype At) const;
    NodePtr Compare();
    NodePtr Relation();
    NodePtr AddSub();
    NodePtr MulDiv();
    NodePtr Power();
    NodePtr Mod();
    NodePtr Atom();
    NodePtr Binary(int Op, NodePtr L, NodePtr R);
    NodePtr CallOf(const QString &Name);

    // Entered before each nested level (brackets, signs); false when the
    // nesting bound is reached.
    bool Enter();

    const QString &FText;
    bool FWholeLiteral = false;
    bool FTooDeep = false;
    int FTooDeepLimit = 0; // the bound that was reached
    int FNesting = 0;
    QString FToken;
    qsizetype FPos = 0;
    int FOp = -1;
};

int Parser::MatchOp(qsizetype At) const
{
    const QStringView rest = QStringView(FText).mid(At);
    for (int i = 0; i < Term::Math.size(); ++i) {
        const QString &w = Term::Math[i];
        if (!w.isEmpty() && rest.startsWith(w))
            return i;
    }
    return -1;
}

void Parser::NextToken()
{
    if (FWholeLiteral) {
        FToken = FText;
        return;
    }
    if (FPos < 0 || FPos >= FText.size()) {
        FPos = 0;
        FToken.clear();
        FOp = -1;
        return;
    }
    qsizetype k = FPos;
    while (k < FText.size()) {
        const QChar c = FText[k];
        if (c == u'\'' || c == u'[') {
            const qsizetype end = FText.indexOf(c == u'\'' ? u'\'' : u']', k + 1);
            if (end < 0) {
                k = FText.size();
                break;
            }
            k = end + 1;
            continue;
        }
        const int op = MatchOp(k);
        if (op >= 0) {
            FToken = FText.mid(FPos, k - FPos).trimmed();
            FOp = op;
            FPos = k + Term::Math[op].size();
            return;
        }
        ++k;
    }
    FToken = FText.mid(FPos).trimmed();
    FOp = -1;
    FPos = -1;
}

bool Parser::Enter()
{
    if (!FTooDeep && (FNesting >= ProgLimits::MaxExprNesting || ProgLimits::StackLow())) {
        FTooDeep = true;
        FTooDeepLimit = FNesting;
    }
    return !FTooDeep;
}

NodePtr Parser::Binary(int Op, NodePtr L, NodePtr R)
{
    auto n = std::make_unique<TProgExpr::Node>();
    n->K = Kind::Binary;
    n->Op = Op;
    n->Depth = 1 + std::max(L->Depth, R->Depth);
    if (!FTooDeep && n->Depth > ProgLimits::MaxExprDepth) {
        FTooDeep = true;
        FTooDeepLimit = ProgLimits::MaxExprDepth;
    }
    n->A = std::move(L);
    n->B = std::move(R);
    return n;
}

NodePtr Parser::Logic()
{
    NodePtr l = Compare();
    while (!FTooDeep && (FOp == opOr || FOp == opAnd)) {
        const int op = FOp;
        l = Binary(op, std::move(l), Compare());
    }
    return l;
}

NodePtr Parser::Compare()
{
    NodePtr l = Relation();
    while (!FTooDeep && (FOp >= opNe && FOp <= opGt)) {
        const int op = FOp;
        l = Binary(op, std::move(l), Relation());
    }
    return l;
}

NodePtr Parser::Relation()
{
    NodePtr l = AddSub();
    while (!FTooDeep && (FOp >= opRelFirst && FOp <= opRelLast)) {
        const int op = FOp;
        l = Binary(op, std::move(l), AddSub());
    }
    return l;
}

NodePtr Parser::AddSub()
{
    NodePtr l = MulDiv();
    while (!FTooDeep && (FOp == opAdd || FOp == opSub)) {
        const int op = FOp;
        l = Binary(op, std::move(l), MulDiv());
    }
    return l;
}

NodePtr Parser::MulDiv()
{
    NodePtr l = Power();
    while (!FTooDeep && (FOp == opMul || FOp == opDiv)) {
        const int op = FOp;
        l = Binary(op, std::move(l), Power());
    }
    return l;
}

NodePtr Parser::Power()
{
    NodePtr l = Mod();
    if (FOp == opPow)
        l = Binary(opPow, std::move(l), Mod());
    return l;
}

NodePtr Parser::Mod()
{
    NodePtr l = Atom();
    if (FOp == opMod)
        l = Binary(opMod, std::move(l), Atom());
    return l;
}

NodePtr Parser::CallOf(const QString &Name)
{
    const int code = IndexOfStr(Term::ProgFunc, Name);
    if (code < 0 || Name.isEmpty())
        return MakeError(2, Name);
    // The argument text runs to the ")" that closes the call's "(".
    int depth = 1;
    qsizetype k = FPos;
    while (k >= 0 && k < FText.size()) {
        const QChar c = FText[k];
        if (c == u'\'') {
            const qsizetype end = FText.indexOf(u'\'', k + 1);
            if (end < 0)
                break;
            k = end + 1;
            continue;
        }
        if (c == u'(')
            ++depth;
        else if (c == u')' && --depth == 0)
            break;
        ++k;
    }
    auto n = std::make_unique<TProgExpr::Node>();
    n->K = Kind::Call;
    n->Code = code;
    if (k >= 0 && k < FText.size() && depth == 0) {
        n->Text = FText.mid(FPos, k - FPos);
        FPos = k + 1;
        NextToken();
    }
    return n;
}

// One nested level of Atom: the bound is checked, and the level counted
// while the inner part is read.
struct TNestedLevel
{
    explicit TNestedLevel(int &Nesting) : FNesting(++Nesting) {}
    ~TNestedLevel() { --FNesting; }
    int &FNesting;
};

NodePtr Parser::Atom()
{
    if (FTooDeep)
        return MakeError(12);
    NextToken();
    const QString token = FToken;
    if (token.isEmpty()) {
        if ((FOp == opAdd || FOp == opSub || FOp == opOpen) && !Enter())
            return MakeError(12);
        const TNestedLevel level(FNesting);
        if (FOp == opAdd)
            return Atom();
        if (FOp == opSub) {
            auto n = std::make_unique<TProgExpr::Node>();
            n->K = Kind::Neg;
            n->A = Atom();
            n->Depth = n->A->Depth + 1;
            return n;
        }
        if (FOp == opOpen) {
            auto n = std::make_unique<TProgExpr::Node>();
            n->K = Kind::Paren;
            n->A = Logic();
            n->Depth = n->A->Depth + 1;
            if (FOp != opClose)
                n->MissingClose = true;
            else
                NextToken();
            return n;
        }
        return MakeError(6);
    }
    double d = 0;
    if (ProgValue::TextToNumber(token, d))
        return MakeConst(d);
    if (ProgValue::IsHexText(token))
        return MakeConst(HexToInt(token));
    if (FOp == opOpen)
        return CallOf(token);
    if (token.size() >= 2 && token.startsWith(u'\'') && token.endsWith(u'\''))
        return MakeConst(DecodeXMLStr(token.mid(1, token.size() - 2), true));
    auto n = std::make_unique<TProgExpr::Node>();
    n->K = Kind::Name;
    n->Text = token;
    return n;
}

// The relation tests; a and b in the numbering of the term lists.
bool RelationHolds(int Op, int a, const QVariant &B)
{
    const auto equals = [&B](int computed) { return ProgValue::ToDouble(B) == computed; };
    const auto b = [&B] { return ProgValue::ToInt(B); };
    switch (Op - opRelFirst) {
    case 0: return equals(GetProducedFive(a));
    case 1: return equals(GetOvercomeFive(a));
    case 2: return GetStemCombineFive(a, b()) >= 0;
    case 3: return IsBranchCombine(a, b());
    case 4:
    case 5: return equals(GetBranchSixCombine(a));
    case 6: return GetBranchHalfCombineFive(a, b()) >= 0;
    case 7: return IsBranchArchCombine(a, b());
    case 8: return GetBranchHiddenCombineFive(a, b()) >= 0;
    case 9: return IsBranchPunish(a, b(), true);
    case 10: return IsStemClash(a, b());
    case 11: return IsBranchClash(a, b());
    case 12: return equals(GetDirectClashPillar(a));
    case 13: return equals(GetYearKillBranch(a));
    case 14: return IsBranchDestroy(a, b());
    case 15: return IsBranchHarm(a, b());
    case 16: return GetBranchMeetFive(a, b()) >= 0;
    default: return false;
    }
}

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

int CompareValues(int Op, const QVariant &L, const QVariant &R)
{
    if (ProgValue::IsText(L)) {
        const int c = L.toString().compare(ProgValue::ToText(R), Qt::CaseSensitive);
        switch (Op) {
        case opEq: return c == 0;
        case opNe: return c != 0;
        case opLt: return c < 0;
        case opGt: return c > 0;
        case opLe: return c <= 0;
        default: return c >= 0;
        }
    }
    return CompareNumbers(Op, ProgValue::ToDouble(L), ProgValue::ToDouble(R));
}

QVariant Eval(const TProgExpr::Node &N, TVojProg &Prog);

// The value of N in place where it is a literal or a known variable;
// Scratch holds any other (left empty otherwise: no value to destroy).
Q_ALWAYS_INLINE const QVariant &ValueOf(const TProgExpr::Node &N, TVojProg &Prog, std::optional<QVariant> &Scratch)
{
    if (N.K == Kind::Const)
        return N.Value;
    if (N.K == Kind::Name)
        if (const QVariant *known = Prog.KnownVariable(N.Text, N.Site, N.Var))
            return *known;
    return Scratch.emplace(Eval(N, Prog));
}

QVariant EvalBinary(const TProgExpr::Node &N, TVojProg &Prog)
{
    // A tree shallower than this needs far less stack than the room the
    // evaluation's own check keeps.
    if (N.Depth > 32 && ProgLimits::StackLow()) {
        Prog.RaiseLimit(ProgLimits::TooDeepMessage(N.Depth));
        return 0;
    }
    // The left value is read in place only when nothing runs between the
    // reading and the operation (a literal on the right).
    std::optional<QVariant> left, right;
    const QVariant &l = N.B->K == Kind::Const ? ValueOf(*N.A, Prog, left) : left.emplace(Eval(*N.A, Prog));
    const QVariant &r = ValueOf(*N.B, Prog, right);
    switch (N.Op) {
    case opOr: return ProgValue::Add(l, r);
    case opAnd: return ProgValue::Multiply(l, r);
    case opAdd: return ProgValue::Add(l, r);
    case opSub: return ProgValue::Subtract(l, r);
    case opMul: return ProgValue::Multiply(l, r);
    case opDiv: return ProgValue::Divide(l, r);
    case opPow: return ProgValue::Power(l, r);
    case opMod: return ProgValue::Modulo(l, r);
    default: break;
    }
    // Comparisons and relations: a value that cannot be converted gives 0
    // with error 10, and the evaluation goes on.
    try {
        if (N.Op >= opNe && N.Op <= opGt)
            return CompareValues(N.Op, l, r);
        return int(RelationHolds(N.Op, ProgValue::ToInt(l), r));
    } catch (const EProgEvalError &) {
        Prog.SetProgErrorID(10);
        return 0;
    }
}

void PlanCall(const TProgExpr::Node &N, TVojProg &Prog)
{
    N.ArgsPlanned = true;
    N.ArgsKept = true;
    if (N.Text.trimmed().isEmpty())
        return;
    for (const QString &piece : SplitParamStr(N.Text, QStringLiteral(","), false)) {
        std::shared_ptr<TProgExpr> tree = Prog.CompileText(piece);
        if (!tree) {
            N.ArgsKept = false;
            N.Args.clear();
            N.ArgLiterals.clear();
            return;
        }
        N.ArgLiterals.push_back(tree->Literal());
        N.Args.push_back(std::move(tree));
    }
}

// Marks a node's value list in use for the time of one call.
class TArgsInUse
{
public:
    explicit TArgsInUse(bool &Busy) : FBusy(Busy) { FBusy = true; }
    ~TArgsInUse() { FBusy = false; }
    TArgsInUse(const TArgsInUse &) = delete;
    TArgsInUse &operator=(const TArgsInUse &) = delete;

private:
    bool &FBusy;
};

QVariant CallWithArgs(const TProgExpr::Node &N, TVojProg &Prog, const TProgFuncBody &Body, TProgArgs &Args)
{
    if (!Args.Text.isSharedWith(N.Text))
        Args.Text = N.Text;
    Args.Values.clear();
    Args.N = -1;
    const size_t count = N.Args.size();
    if (Args.Values.capacity() < qsizetype(count))
        Args.Values.reserve(qsizetype(count));
    for (size_t i = 0; i < count; ++i) {
        if (const QVariant *literal = N.ArgLiterals[i]) {
            Args.Values.emplace_back(*literal);
            continue;
        }
        Args.Values.emplace_back(Prog.EvaluateCompiled(*N.Args[i]));
        if (Prog.ProgError.ID != 0)
            return 0;
    }
    if (!Args.Values.isEmpty())
        Args.N = TProgArgs::TermIndex(Args.Values.first());
    QVariant result = Body(Prog, N.Code, Args);
    Args.Values.clear();
    return result;
}

bool TryTextCall(const TProgExpr::Node &N, TVojProg &Prog, QString &Out);

// The call table's common argument step (no call after an error, the
// argument text as the part in hand, the pieces in order) on kept trees.
// Not inlined, as EvalArithmetic: Eval stays a small dispatcher that every
// node passes through.
Q_NEVER_INLINE QVariant EvalCall(const TProgExpr::Node &N, TVojProg &Prog)
{
    const TProgFuncBody *body = ProgFuncBody(N.Code);
    if (body && !N.ArgsPlanned)
        PlanCall(N, Prog);
    if (!body || !N.ArgsKept)
        return Prog.CallProgFunc(N.Code, N.Text);
    if (Prog.ProgError.ID != 0)
        return 0;
    if (N.TextPlan >= 0) {
        QString text;
        if (TryTextCall(N, Prog, text))
            return ProgValue::FromText(std::move(text));
    }
    Prog.NotePart(N.Text);
    if (N.CallArgsBusy) {
        TProgArgs args;
        return CallWithArgs(N, Prog, *body, args);
    }
    const TArgsInUse inUse(N.CallArgsBusy);
    return CallWithArgs(N, Prog, *body, N.CallArgs);
}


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

Q_ALWAYS_INLINE bool NumOf(const QVariant &V, TNum &Out)
{
    const int type = ProgValue::TypeOf(V);
    if (type == QMetaType::Double) {
        Out = RealNum(V.data_ptr().get<double>());
        return true;
    }
    if (type == QMetaType::Int) {
        Out = {true, V.data_ptr().get<int>(), 0};
        return true;
    }
    return false;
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
    case opOr:
        Out = ints ? IntNum(qint64(A.I) + B.I) : RealNum(A.Real() + B.Real());
        return true;
    case opSub:
        Out = ints ? IntNum(qint64(A.I) - B.I) : RealNum(A.Real() - B.Real());
        return true;
    case opMul:
    case opAnd:
        Out = ints ? IntNum(qint64(A.I) * B.I) : RealNum(A.Real() * B.Real());
        return true;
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
    default:
        break;
    }
    if (Op < opNe || Op > opGt)
        return false;
    Out = {true, CompareNumbers(Op, A.Real(), B.Real()), 0};
    return true;
}

// The deepest tree written as steps (its stack of numbers is this deep).
constexpr int MaxNumberDepth = 32;

// What the steps of one evaluation share besides their stack.
struct TNumRun
{
    TVojProg &Prog;
    int Generation; // the resolver chain's, read once
    const TProgExpr::Node *LastName = nullptr;
};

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
    Run.LastName = &name;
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

// The operator steps by position in Math, for the positions up to opAnd.
template <int... Ops>
constexpr std::array<TNumStepFn, sizeof...(Ops)> OperatorSteps(std::integer_sequence<int, Ops...>, bool Literal)
{
    return Literal ? std::array<TNumStepFn, sizeof...(Ops)>{&OperatorLiteralStep<Ops>...}
                   : std::array<TNumStepFn, sizeof...(Ops)>{&OperatorStep<Ops>...};
}
constexpr auto OperatorTable = OperatorSteps(std::make_integer_sequence<int, opAnd + 1>(), false);
constexpr auto OperatorLiteralTable = OperatorSteps(std::make_integer_sequence<int, opAnd + 1>(), true);

// Writes N as steps where every part of it is a number literal, a name,
// or arithmetic and comparisons on them; false for any other part.
bool PlanNumbers(const TProgExpr::Node &N, std::vector<TNumStep> &Steps)
{
    switch (N.K) {
    case Kind::Const: {
        TNumStep step(TNumStep::Literal);
        step.Run = &LiteralStep;
        if (!NumOf(N.Value, step.Value))
            return false;
        Steps.push_back(step);
        return true;
    }
    case Kind::Name: {
        TNumStep step(TNumStep::Variable);
        step.Run = &VariableStep;
        step.Name = &N;
        Steps.push_back(step);
        return true;
    }
    case Kind::Paren:
        return !N.MissingClose && PlanNumbers(*N.A, Steps);
    case Kind::Neg:
        if (!PlanNumbers(*N.A, Steps))
            return false;
        Steps.emplace_back(TNumStep::Negate).Run = &NegateStep;
        return true;
    case Kind::Binary: {
        const bool numeric = (N.Op >= opAdd && N.Op <= opMul) || N.Op == opMod || (N.Op >= opNe && N.Op <= opAnd);
        if (!numeric || N.Depth > MaxNumberDepth || !PlanNumbers(*N.A, Steps))
            return false;
        TNumStep step(TNumStep::OperatorLiteral);
        step.Op = N.Op;
        step.Run = OperatorLiteralTable[size_t(N.Op)];
        if (N.B->K == Kind::Const && NumOf(N.B->Value, step.Value)) {
            Steps.push_back(step);
            return true;
        }
        if (!PlanNumbers(*N.B, Steps))
            return false;
        step.K = TNumStep::Operator;
        step.Run = OperatorTable[size_t(N.Op)];
        Steps.push_back(step);
        return true;
    }
    default:
        return false;
    }
}

// Runs the steps when every name is a known variable holding a number and
// each operator gives what ProgValue would; the steps run nothing else, so
// on false the general evaluation starts again with nothing changed but
// the part in hand, which it notes anew.
bool RunNumbers(const std::vector<TNumStep> &Steps, TVojProg &Prog, TNum &Out)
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
    if (run.LastName)
        Prog.NotePart(run.LastName->Text);
    Out = stack[0];
    return true;
}

// A tree whose names once held other values is tried as numbers again
// only after this many general evaluations.
constexpr int NumberRetryAfter = 64;

// Whether every name of the steps was answered once: a name read for the
// first time is found by the general evaluation, which the steps can
// follow at once on the next pass.
bool NamesAnswered(const std::vector<TNumStep> &Steps)
{
    return std::all_of(Steps.begin(), Steps.end(),
                       [](const TNumStep &S) { return S.K != TNumStep::Variable || S.Name->Site >= 0; });
}

Q_NEVER_INLINE QVariant EvalArithmetic(const TProgExpr::Node &N, TVojProg &Prog)
{
    if (!N.NumbersPlanned) {
        N.NumbersPlanned = true;
        if (!PlanNumbers(N, N.NumSteps))
            N.NumSteps.clear();
    }
    if (N.NumSteps.empty())
        return EvalBinary(N, Prog);
    if (N.NumberMisses == 0) {
        TNum n{false, 0, 0};
        if (RunNumbers(N.NumSteps, Prog, n))
            return n.IsInt ? QVariant(n.I) : QVariant(n.D);
        N.NumberMisses = NamesAnswered(N.NumSteps) ? NumberRetryAfter : 1;
    }
    --N.NumberMisses;
    return EvalBinary(N, Prog);
}

// A call of a built-in with a text form, its text argument made of text
// literals, names, "+" and such calls, and its other arguments numbers, is
// run without values of the general kind: the text is built in place and
// handed to the text form. Where a value turns out to be of another kind
// (a name that holds a number, a number no int holds) the general
// evaluation runs instead; until then only the part in hand has changed,
// in the general evaluation's order, so the result, the part and any
// error are the general evaluation's.

enum class TPlan { No, Yes, Later };

TPlan PlanTextCall(const TProgExpr::Node &N);

TPlan PlanText(const TProgExpr::Node &N)
{
    switch (N.K) {
    case Kind::Const:
        return ProgValue::IsText(N.Value) ? TPlan::Yes : TPlan::No;
    case Kind::Name:
        return TPlan::Yes;
    case Kind::Paren:
        return N.MissingClose ? TPlan::No : PlanText(*N.A);
    case Kind::Binary: {
        // Below this depth the general evaluation skips its stack check.
        if (N.Op != opAdd || N.Depth > 32)
            return TPlan::No;
        const TPlan a = PlanText(*N.A), b = PlanText(*N.B);
        if (a == TPlan::No || b == TPlan::No)
            return TPlan::No;
        return a == TPlan::Later || b == TPlan::Later ? TPlan::Later : TPlan::Yes;
    }
    case Kind::Call:
        return PlanTextCall(N);
    default:
        return TPlan::No;
    }
}

// Argument I of a call with a text form as a whole number: its value at
// planning when a literal, else its steps.
bool PlanIntArgument(const TProgExpr::Node &N, size_t I)
{
    if (const QVariant *literal = N.ArgLiterals[I]) {
        TNum n{false, 0, 0};
        if (!NumOf(*literal, n))
            return false;
        const double d = n.IsInt ? n.I : ProgValue::RoundHalfEven(n.D);
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
            return false;
        N.IntLiterals.push_back(int(d));
        N.IntSteps.emplace_back();
        return true;
    }
    const TProgExpr::Node *root = N.Args[I]->PlainRoot();
    std::vector<TNumStep> steps;
    if (!root || !PlanNumbers(*root, steps))
        return false;
    N.IntLiterals.push_back(0);
    N.IntSteps.push_back(std::move(steps));
    return true;
}

// A call is planned once the general evaluation has planned its
// arguments (and those of the calls inside them); a call whose inner
// calls never run is given up after a few tries.
TPlan PlanTextCall(const TProgExpr::Node &N)
{
    if (N.TextPlan != 0)
        return N.TextPlan > 0 ? TPlan::Yes : TPlan::No;
    const TProgTextForm *form = ProgTextForm(N.Code);
    if (form && !N.ArgsPlanned)
        return TPlan::Later;
    const TProgExpr::Node *text = N.ArgsKept && !N.Args.empty() ? N.Args[0]->PlainRoot() : nullptr;
    if (!form || !text || N.Args.size() != size_t(1 + form->Ints) || ++N.TextPlanTries > 4) {
        N.TextPlan = -1;
        return TPlan::No;
    }
    const TPlan plan = PlanText(*text);
    if (plan != TPlan::Yes) {
        if (plan == TPlan::No)
            N.TextPlan = -1;
        return plan;
    }
    for (size_t i = 1; i < N.Args.size(); ++i)
        if (!PlanIntArgument(N, i)) {
            N.TextPlan = -1;
            return TPlan::No;
        }
    N.TextForm = form;
    N.TextPlan = 1;
    return TPlan::Yes;
}

bool RunTextCall(const TProgExpr::Node &N, TVojProg &Prog, int Generation, QString &Out);

// The text of N, in place (a literal, a variable) or made in Scratch; null
// where the general evaluation must run.
const QString *RunText(const TProgExpr::Node &N, TVojProg &Prog, int Generation, QString &Scratch)
{
    switch (N.K) {
    case Kind::Const:
        return &N.Value.data_ptr().get<QString>();
    case Kind::Name: {
        const QVariant *place = Prog.KnownPlace(N.Site, N.Var, Generation);
        if (!place || !ProgValue::IsText(*place))
            return nullptr;
        Prog.NotePart(N.Text);
        return &place->data_ptr().get<QString>();
    }
    case Kind::Paren:
        return RunText(*N.A, Prog, Generation, Scratch);
    case Kind::Binary: {
        QString left, right;
        const QString *a = RunText(*N.A, Prog, Generation, left);
        const QString *b = a ? RunText(*N.B, Prog, Generation, right) : nullptr;
        if (!b)
            return nullptr;
        ProgValue::CheckTextLength(a->size() + b->size());
        QString sum(a->size() + b->size(), Qt::Uninitialized);
        std::copy(a->cbegin(), a->cend(), sum.begin());
        std::copy(b->cbegin(), b->cend(), sum.begin() + a->size());
        Scratch.swap(sum);
        return &Scratch;
    }
    default:
        return RunTextCall(N, Prog, Generation, Scratch) ? &Scratch : nullptr;
    }
}

// Whole-number argument I, evaluated one nesting deeper as the general
// step does for a tree that is no literal.
bool RunIntArgument(const TProgExpr::Node &N, size_t I, TVojProg &Prog, int &Out)
{
    const std::vector<TNumStep> &steps = N.IntSteps[I - 1];
    if (steps.empty()) {
        Out = N.IntLiterals[I - 1];
        return true;
    }
    const TVojProg::TNesting nesting(Prog);
    TNum n{false, 0, 0};
    if (!nesting.Ok() || !RunNumbers(steps, Prog, n))
        return false;
    const double d = n.IsInt ? n.I : ProgValue::RoundHalfEven(n.D);
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
        return false;
    Out = int(d);
    return true;
}

bool RunTextCall(const TProgExpr::Node &N, TVojProg &Prog, int Generation, QString &Out)
{
    const TProgTextForm &form = *N.TextForm;
    // A text form is dropped when its code is registered anew.
    if (!form.Run)
        return false;
    Prog.NotePart(N.Text);
    const QString *text = nullptr;
    if (const QVariant *literal = N.ArgLiterals[0]) {
        text = &literal->data_ptr().get<QString>();
    } else {
        const TVojProg::TNesting nesting(Prog);
        text = nesting.Ok() ? RunText(*N.Args[0]->PlainRoot(), Prog, Generation, Out) : nullptr;
    }
    if (!text)
        return false;
    if (text != &Out)
        Out = *text;
    int ints[2] = {0, 0};
    for (size_t i = 1; i < N.Args.size(); ++i)
        if (!RunIntArgument(N, i, Prog, ints[i - 1]))
            return false;
    form.Run(Out, ints);
    return true;
}

bool TryTextCall(const TProgExpr::Node &N, TVojProg &Prog, QString &Out)
{
    if (Prog.ProgError.ID != 0 || PlanTextCall(N) != TPlan::Yes)
        return false;
    return RunTextCall(N, Prog, TVojProg::ResolverGeneration(), Out);
}

// The kinds of node besides calls and arithmetic, each out of Eval's way.
Q_NEVER_INLINE QVariant EvalError(const TProgExpr::Node &N, TVojProg &Prog)
{
    if (N.Code == 12) {
        Prog.RaiseLimit(N.Text);
        return 0;
    }
    if (N.Code == 2)
        Prog.SetPart(N.Text);
    Prog.SetProgErrorID(N.Code);
    Prog.SetProgErrorID(6);
    return 0;
}

Q_NEVER_INLINE QVariant EvalSign(const TProgExpr::Node &N, TVojProg &Prog)
{
    if (N.K == Kind::Neg)
        return ProgValue::Negate(Eval(*N.A, Prog));
    QVariant v = Eval(*N.A, Prog);
    if (N.MissingClose)
        Prog.SetProgErrorID(5);
    return v;
}

// A name where no known variable answers: the resolver chain.
Q_NEVER_INLINE QVariant EvalName(const TProgExpr::Node &N, TVojProg &Prog)
{
    QVariant v = 0;
    if (Prog.ResolveAtom(N.Text, v, N.Site, N.Var))
        return v;
    Prog.SetProgErrorID(6);
    return 0;
}

QVariant Eval(const TProgExpr::Node &N, TVojProg &Prog)
{
    switch (N.K) {
    case Kind::Const:
        return N.Value;
    case Kind::Error:
        return EvalError(N, Prog);
    case Kind::Neg:
    case Kind::Paren:
        return EvalSign(N, Prog);
    case Kind::Call:
        return EvalCall(N, Prog);
    case Kind::Name:
        if (const QVariant *known = Prog.KnownVariable(N.Text, N.Site, N.Var))
            return *known;
        return EvalName(N, Prog);
    case Kind::Binary:
        return EvalArithmetic(N, Prog);
    }
    return 0;
}

// "x=f(x+..., whole numbers)" with literal numbers, x a text held by no
// one else: the joined text is made in x's own memory, where the text
// form then cuts it, so that a loop that grows and cuts a text
// allocates nothing. Nothing changes before every value is known.
bool AppendInto(const TProgExpr::Node &N, TVojProg &Prog, QVariant &Place)
{
    const TProgExpr::Node *sum = N.ArgLiterals[0] ? nullptr : N.Args[0]->PlainRoot();
    if (!sum || sum->K != Kind::Binary || sum->A->K != Kind::Name || !ProgValue::IsText(Place) ||
        Place.data_ptr().is_shared || !N.TextForm->Run)
        return false;
    for (const std::vector<TNumStep> &steps : N.IntSteps)
        if (!steps.empty())
            return false;
    const int generation = TVojProg::ResolverGeneration();
    const TProgExpr::Node &name = *sum->A;
    if (Prog.KnownPlace(name.Site, name.Var, generation) != &Place)
        return false;
    Prog.NotePart(N.Text);
    const TVojProg::TNesting nesting(Prog);
    if (!nesting.Ok())
        return false;
    Prog.NotePart(name.Text);
    QString scratch;
    const QString *tail = RunText(*sum->B, Prog, generation, scratch);
    if (!tail)
        return false;
    QString &text = const_cast<QString &>(Place.data_ptr().get<QString>());
    ProgValue::CheckTextLength(text.size() + tail->size());
    if (tail == &text)
        scratch = text;
    text.append(tail == &text ? scratch : *tail);
    N.TextForm->Run(text, N.IntLiterals.data());
    return true;
}

// A call with a text form stored into Place: the text takes the place of
// the old one, which leaves with it, as an assignment swaps them. Not
// inlined: the sums into numbers pass through EvaluateInto too.
Q_NEVER_INLINE bool TextInto(const TProgExpr::Node &N, TVojProg &Prog, QVariant &Place)
{
    if (!ProgFuncBody(N.Code) || Prog.ProgError.ID != 0 || PlanTextCall(N) != TPlan::Yes)
        return false;
    if (AppendInto(N, Prog, Place))
        return true;
    QString text;
    if (!TryTextCall(N, Prog, text))
        return false;
    if (ProgValue::IsText(Place) && !Place.data_ptr().is_shared)
        const_cast<QString &>(Place.data_ptr().get<QString>()).swap(text);
    else
        Place = ProgValue::FromText(std::move(text));
    return true;
}

} // namespace

TProgExpr::TProgExpr(const QString &Prepared)
{
    Parser p(Prepared);
    FRoot = p.Logic();
    FPending = p.Pending();
    if (p.TooDeep()) {
        FRoot = MakeError(12, ProgLimits::TooDeepMessage(p.TooDeepLimit()));
        FPending = false;
    }
}

TProgExpr::~TProgExpr() = default;

const QVariant *TProgExpr::Literal() const
{
    return FRoot->K == Kind::Const && !FPending ? &FRoot->Value : nullptr;
}

std::shared_ptr<TProgExpr> TProgExpr::Constant(const QVariant &Value)
{
    auto expr = std::make_shared<TProgExpr>(QString());
    expr->FRoot = MakeConst(Value);
    expr->FPending = false;
    return expr;
}

bool TProgExpr::EvaluateInto(TVojProg &Prog, QVariant &Place) const
{
    const Node &root = *FRoot;
    if (!FPending && root.K == Kind::Call && root.TextPlan >= 0)
        return TextInto(root, Prog, Place);
    if (FPending || root.K != Kind::Binary || root.NumSteps.empty() || root.NumberMisses != 0)
        return false;
    const int type = ProgValue::TypeOf(Place);
    TNum n{false, 0, 0};
    if ((type != QMetaType::Int && type != QMetaType::Double) || !RunNumbers(root.NumSteps, Prog, n))
        return false;
    // A number lives in the variant itself, never shared.
    if (n.IsInt && type == QMetaType::Int)
        const_cast<int &>(Place.data_ptr().get<int>()) = n.I;
    else if (!n.IsInt && type == QMetaType::Double)
        const_cast<double &>(Place.data_ptr().get<double>()) = n.D;
    else
        Place = n.IsInt ? QVariant(n.I) : QVariant(n.D);
    return true;
}

QVariant TProgExpr::Evaluate(TVojProg &Prog) const
{
    QVariant v = Eval(*FRoot, Prog);
    if (FPending)
        Prog.SetProgErrorID(7);
    return v;
}
