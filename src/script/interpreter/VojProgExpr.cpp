/*
 * Parses the text of one script expression into a tree of nodes and evaluates that tree against a
 * TVojProg. The constructor of TProgExpr runs Parser once over the text; Evaluate can then walk
 * the same tree repeatedly. Parse faults become error nodes or flags, so they are reported to the
 * program's error state during evaluation, not while parsing. Eval dispatches on the node kind,
 * trying a number-only or text-only shortcut before the general path for arithmetic and calls.
 * Call nodes keep their compiled arguments and a reusable argument list, so evaluation writes into
 * nodes although they are passed as const.
 */
#include "script/interpreter/VojProgExpr.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "foundation/encoding/VojNumberText.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "foundation/xml/VojXMLEscape.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgExprFast.h"
#include "script/interpreter/VojProgExprNode.h"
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

using namespace ProgExpr;

namespace {

using NodePtr = std::unique_ptr<TProgExpr::Node>;

// The kind is not set here, so Node's default kind has to be Const.
NodePtr MakeConst(const QVariant &V)
{
    auto n = std::make_unique<TProgExpr::Node>();
    n->Value = V;
    return n;
}

// Code is the error number EvalError reports later. Part is the text it needs: the unknown name
// for code 2, the limit message for code 12.
NodePtr MakeError(int Code, const QString &Part = QString())
{
    auto n = std::make_unique<TProgExpr::Node>();
    n->K = Kind::Error;
    n->Code = Code;
    n->Text = Part;
    n->Value = 0;
    return n;
}

// Recursive descent with one method per precedence level, loosest first: Logic, Compare, Relation,
// AddSub, MulDiv, Power, Mod, Atom. It holds a reference to the text, so the text must outlive the
// parser.
class Parser
{
public:
    explicit Parser(const QString &Text) : FText(Text)
    {
        double d = 0;
        // A text that is one number or hex value as a whole is never split, so a character in it
        // that is also an operator cannot cut it apart.
        FWholeLiteral = ProgValue::TextToNumber(Text, d) || ProgValue::IsHexText(Text);
    }

    NodePtr Logic();
    // True when Logic stopped at an operator that no level took. For "1)" the closing bracket
    // stays in FOp, and Evaluate then reports error 7.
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
    // The scanner state goes together: FToken is the operand text just read, FOp the operator that
    // ended it (-1 at the end of the text), and FPos the place after that operator.
    QString FToken;
    qsizetype FPos = 0;
    int FOp = -1;
};

// Returns the index in Term::Math, which doubles as the operator code. The first match in list
// order wins, so an operator that starts with another one must stand before it in the list.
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

// Reads up to the next operator. With "a+b" the first call gives token "a", FOp opAdd and FPos 2;
// the second gives "b", with FOp and FPos both -1.
void Parser::NextToken()
{
    if (FWholeLiteral) {
        FToken = FText;
        return;
    }
    // Nothing is left to read: the empty token with no operator makes Atom return error 6, as for
    // the missing operand in "1+".
    if (FPos < 0 || FPos >= FText.size()) {
        FPos = 0;
        FToken.clear();
        FOp = -1;
        return;
    }
    qsizetype k = FPos;
    while (k < FText.size()) {
        const QChar c = FText[k];
        // Operators inside quotes or square brackets belong to the operand, so the scan jumps past
        // the closing sign. Without a closing sign the rest of the text becomes the token.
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

// FTooDeep is never reset: once set, the operator loops stop and Atom returns at once, which
// unwinds the whole descent.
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
    // A chain of equal-ranking operators leans left, so a+b+c+d adds three levels without any
    // brackets. The nesting count does not see this, which is why the depth is bounded here as
    // well.
    n->Depth = 1 + std::max(L->Depth, R->Depth);
    if (!FTooDeep && n->Depth > ProgLimits::MaxExprDepth) {
        FTooDeep = true;
        FTooDeepLimit = ProgLimits::MaxExprDepth;
    }
    n->A = std::move(L);
    n->B = std::move(R);
    return n;
}

// Or and and share one level and group from the left: "a or b and c" is read as (a or b) and c.
NodePtr Parser::Logic()
{
    NodePtr l = Compare();
    while (!FTooDeep && (FOp == opOr || FOp == opAnd)) {
        // The operator is copied first because reading the right operand moves FOp on to the next
        // one.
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

// Takes at most one power operator, as Mod takes at most one modulo. In a chain of two powers the
// second stays in FOp, no outer level accepts it, and it ends as pending. Mod lies below Power, so
// modulo binds tighter.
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

// Entered with FPos just behind the opening bracket. The arguments are kept as raw text and are
// compiled at the first evaluation by PlanCall.
NodePtr Parser::CallOf(const QString &Name)
{
    const int code = IndexOfStr(Term::ProgFunc, Name);
    if (code < 0 || Name.isEmpty())
        return MakeError(2, Name);
    // The argument text runs to the ")" that closes the call's "(".
    int depth = 1;
    // For the text "a,(b))" the depth goes 1, 2, 1, 0, so the scan stops at the last bracket and
    // the argument text is "a,(b)". Brackets inside quotes are not counted.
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
    // Without a closing bracket the node keeps an empty argument text, and FOp still holds the
    // opening bracket, so the expression ends as pending.
    if (k >= 0 && k < FText.size() && depth == 0) {
        n->Text = FText.mid(FPos, k - FPos);
        FPos = k + 1;
        // Fetches the operator behind the closing bracket, which the calling levels look at next.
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

// Reads one operand and leaves the operator behind it in FOp. An empty token means the text began
// with an operator here: a sign, an opening bracket, or a fault.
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
        // The sign applies to the next atom only and so binds tighter than every binary operator:
        // minus a power b is (minus a) power b.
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
            // A missing bracket does not stop the parse; EvalSign evaluates the inner part and
            // then reports error 5.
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
    // Compares as doubles, so a right value of 2.5 does not equal a computed 2, while b() converts
    // to int. Both convert only when called, and a failed conversion is caught in EvalBinary.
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

// The left value alone decides the kind of comparison. A text on the left turns the right side
// into text, and "10" is then less than "9", because the characters are compared in order.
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
    // The returned reference points into the node, the program's variable or Scratch, so Scratch
    // must live as long as the reference is used.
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
    // Or is an addition and and a multiplication, with both operands already evaluated: a call on
    // the right runs even if the left value is 0.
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

// Runs once per node, since ArgsPlanned is set before anything else. If one piece does not
// compile, all kept trees are dropped and EvalCall hands the raw text to CallProgFunc every time.
void PlanCall(const TProgExpr::Node &N, TVojProg &Prog)
{
    N.Call.ArgsPlanned = true;
    N.Call.ArgsKept = true;
    if (N.Text.trimmed().isEmpty())
        return;
    for (const QString &piece : SplitParamStr(N.Text, QStringLiteral(","), false)) {
        std::shared_ptr<TProgExpr> tree = Prog.CompileText(piece);
        if (!tree) {
            N.Call.ArgsKept = false;
            N.Call.Args.clear();
            N.Call.ArgLiterals.clear();
            return;
        }
        // Points into the tree's own root node, or is null for a piece that must be evaluated. The
        // pointer stays valid because Args keeps the tree alive, and it must be taken before the
        // tree is moved away.
        N.Call.ArgLiterals.push_back(tree->Literal());
        N.Call.Args.push_back(std::move(tree));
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

// Fills Args and runs the body. The first argument that raises an error ends the call: later
// arguments are not evaluated and the body does not run.
QVariant CallWithArgs(const TProgExpr::Node &N, TVojProg &Prog, const TProgFuncBody &Body, TProgArgs &Args)
{
    if (!Args.Text.isSharedWith(N.Text))
        Args.Text = N.Text;
    Args.Values.clear();
    Args.N = -1;
    const size_t count = N.Call.Args.size();
    if (Args.Values.capacity() < qsizetype(count))
        Args.Values.reserve(qsizetype(count));
    for (size_t i = 0; i < count; ++i) {
        if (const QVariant *literal = N.Call.ArgLiterals[i]) {
            Args.Values.emplace_back(*literal);
            continue;
        }
        Args.Values.emplace_back(Prog.EvaluateCompiled(*N.Call.Args[i]));
        if (Prog.ProgError.ID != 0)
            return 0;
    }
    // N is derived from the first argument and stays -1 for a call without arguments.
    if (!Args.Values.isEmpty())
        Args.N = TProgArgs::TermIndex(Args.Values.first());
    QVariant result = Body(Prog, N.Code, Args);
    // The list may belong to the node, so the values are released here rather than held until the
    // next call.
    Args.Values.clear();
    return result;
}

// The call table's common argument step (no call after an error, the
// argument text as the part in hand, the pieces in order) on kept trees.
// Not inlined, as EvalArithmetic: Eval stays a small dispatcher that every
// node passes through.
Q_NEVER_INLINE QVariant EvalCall(const TProgExpr::Node &N, TVojProg &Prog)
{
    const TProgFuncBody *body = ProgFuncBody(N.Code);
    if (body && !N.Call.ArgsPlanned)
        PlanCall(N, Prog);
    if (!body || !N.Call.ArgsKept)
        return Prog.CallProgFunc(N.Code, N.Text);
    if (Prog.ProgError.ID != 0)
        return 0;
    if (N.Fast.TextPlan >= 0) {
        QString text;
        if (TryTextCall(N, Prog, text))
            return ProgValue::FromText(std::move(text));
    }
    Prog.NotePart(N.Text);
    // The node's list is already in use when evaluating its arguments or body leads back to this
    // same node. The inner call then gets a list of its own, or it would clear the values the
    // outer one still needs.
    if (N.Call.CallArgsBusy) {
        TProgArgs args;
        return CallWithArgs(N, Prog, *body, args);
    }
    const TArgsInUse inUse(N.Call.CallArgsBusy);
    return CallWithArgs(N, Prog, *body, N.Call.CallArgs);
}

// A tree over numbers runs as its number steps where it can.
// Not inlined: Eval stays a small dispatcher that every node passes
// through.
Q_NEVER_INLINE QVariant EvalArithmetic(const TProgExpr::Node &N, TVojProg &Prog)
{
    TNum n{false, 0, 0};
    // When the shortcut declines, the result in n is ignored and the tree is evaluated from the
    // start by EvalBinary.
    if (TryNumbers(N, Prog, n))
        return n.IsInt ? QVariant(n.I) : QVariant(n.D);
    return EvalBinary(N, Prog);
}

// The kinds of node besides calls and arithmetic, each out of Eval's way.
Q_NEVER_INLINE QVariant EvalError(const TProgExpr::Node &N, TVojProg &Prog)
{
    // Code 12 goes out as a limit with its message; the other codes are set as errors, followed by
    // the general 6.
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
    case Kind::Const: return N.Value;
    case Kind::Error: return EvalError(N, Prog);
    case Kind::Neg:
    case Kind::Paren: return EvalSign(N, Prog);
    case Kind::Call: return EvalCall(N, Prog);
    case Kind::Name:
        if (const QVariant *known = Prog.KnownVariable(N.Text, N.Site, N.Var))
            return *known;
        return EvalName(N, Prog);
    case Kind::Binary: return EvalArithmetic(N, Prog);
    }
    return 0;
}

} // namespace

// When a bound was hit, the partial tree is replaced by a single error node. Pending is cleared
// because an operator left over from the broken-off parse means nothing.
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

// Defined where Node is a complete type, which destroying the owned root requires.
TProgExpr::~TProgExpr() = default;

// A pending operator rules out a literal, since a caller using the value directly would miss error
// 7. The pointer is valid only as long as this expression lives.
const QVariant *TProgExpr::Literal() const
{
    return FRoot->K == Kind::Const && !FPending ? &FRoot->Value : nullptr;
}

// Parses an empty text just to get an object, then replaces the root and clears the pending flag,
// so that Literal returns the value.
std::shared_ptr<TProgExpr> TProgExpr::Constant(const QVariant &Value)
{
    auto expr = std::make_shared<TProgExpr>(QString());
    expr->FRoot = MakeConst(Value);
    expr->FPending = false;
    return expr;
}

QVariant TProgExpr::Evaluate(TVojProg &Prog) const
{
    // The tree is evaluated even if an operator is pending; error 7 is added afterwards and the
    // value is still returned.
    QVariant v = Eval(*FRoot, Prog);
    if (FPending)
        Prog.SetProgErrorID(7);
    return v;
}
