#include "script/interpreter/VojProgExprFast.h"

#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgExprNode.h"
#include "script/interpreter/VojProgFunc.h"
#include "script/interpreter/VojProgValue.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace ProgExpr {

namespace {

// A call of a built-in with a text form, its text argument made of
// literals, names, number trees, "+" and such calls, and its other
// arguments numbers, is run without values of the general kind: the text
// is built in place and handed to the text form. Where a value turns out
// to be of another kind (a name that holds a date, a sum of two numbers, a
// number no int holds) the general evaluation runs instead; until then
// only the part in hand has changed, in the general evaluation's order, so
// the result, the part and any error are the general evaluation's.

TPlan PlanTextCall(const TProgExpr::Node &N);

TPlan Both(TPlan A, TPlan B)
{
    if (A == TPlan::No || B == TPlan::No)
        return TPlan::No;
    return A == TPlan::Later || B == TPlan::Later ? TPlan::Later : TPlan::Yes;
}

TPlan PlanText(const TProgExpr::Node &N)
{
    TNum n{false, 0, 0};
    switch (N.K) {
    case Kind::Const: return ProgValue::IsText(N.Value) || NumOf(N.Value, n) ? TPlan::Yes : TPlan::No;
    case Kind::Name: return TPlan::Yes;
    case Kind::Paren: return N.MissingClose ? TPlan::No : PlanText(*N.A);
    case Kind::Binary:
        // Any operator but "+" makes a number, through the node's own
        // number steps.
        if (N.Op != opAdd)
            return PlanNodeNumbers(N);
        // Below this depth the general evaluation skips its stack check.
        return N.Depth > 32 ? TPlan::No : Both(PlanText(*N.A), PlanText(*N.B));
    case Kind::Call: return PlanTextCall(N);
    default: return TPlan::No;
    }
}

// Argument I of a call with a text form as a whole number: its value at
// planning when a literal, else its steps.
TPlan PlanIntArgument(const TProgExpr::Node &N, size_t I)
{
    if (const QVariant *literal = N.Call.ArgLiterals[I]) {
        TNum n{false, 0, 0};
        if (!NumOf(*literal, n))
            return TPlan::No;
        const double d = n.IsInt ? n.I : ProgValue::RoundHalfEven(n.D);
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
            return TPlan::No;
        N.Fast.IntLiterals.push_back(int(d));
        N.Fast.IntSteps.emplace_back();
        return TPlan::Yes;
    }
    const TProgExpr::Node *root = N.Call.Args[I]->PlainRoot();
    TNumSteps steps;
    const TPlan plan = root ? PlanNumbers(*root, steps) : TPlan::No;
    if (plan != TPlan::Yes)
        return plan;
    N.Fast.IntLiterals.push_back(0);
    N.Fast.IntSteps.push_back(std::move(steps));
    return TPlan::Yes;
}

// A call is planned once the general evaluation has planned its
// arguments (and those of the calls inside them); a call whose inner
// calls never run is given up after a few tries.
TPlan PlanTextCall(const TProgExpr::Node &N)
{
    if (N.Fast.TextPlan != 0)
        return N.Fast.TextPlan > 0 ? TPlan::Yes : TPlan::No;
    const TProgTextForm *form = ProgTextForm(N.Code);
    if (form && !N.Call.ArgsPlanned)
        return TPlan::Later;
    const TProgExpr::Node *text = N.Call.ArgsKept && !N.Call.Args.empty() ? N.Call.Args[0]->PlainRoot() : nullptr;
    if (!form || !text || N.Call.Args.size() != size_t(1 + form->Ints) || ++N.Fast.TextPlanTries > 4) {
        N.Fast.TextPlan = -1;
        return TPlan::No;
    }
    TPlan plan = PlanText(*text);
    N.Fast.IntLiterals.clear();
    N.Fast.IntSteps.clear();
    for (size_t i = 1; i < N.Call.Args.size() && plan != TPlan::No; ++i)
        plan = Both(plan, PlanIntArgument(N, i));
    if (plan != TPlan::Yes) {
        if (plan == TPlan::No)
            N.Fast.TextPlan = -1;
        return plan;
    }
    N.Fast.TextForm = form;
    N.Fast.TextPlan = 1;
    return TPlan::Yes;
}

bool RunTextCall(const TProgExpr::Node &N, TVojProg &Prog, int Generation, QString &Out);

// The texts of the whole numbers below this, made once.
constexpr int SmallNumbers = 100;

// The text a number gives in a sum with a text; a small whole number (a
// counter's remainder, a digit) makes no text of its own.
const QString *NumberText(const TNum &N, QString &Scratch)
{
    static const std::array<QString, SmallNumbers> small = [] {
        std::array<QString, SmallNumbers> texts;
        for (int i = 0; i < SmallNumbers; ++i)
            texts[size_t(i)] = QString::number(i);
        return texts;
    }();
    if (N.IsInt && N.I >= 0 && N.I < SmallNumbers)
        return &small[size_t(N.I)];
    Scratch = N.IsInt ? QString::number(N.I) : ProgValue::ToText(QVariant(N.D));
    return &Scratch;
}

// The text of N, in place (a literal, a variable) or made in Scratch; null
// where the general evaluation must run. IsText tells a text from a
// number written as one: "+" joins only where a side is a text.
const QString *RunText(const TProgExpr::Node &N, TVojProg &Prog, int Generation, QString &Scratch, bool &IsText)
{
    TNum n{false, 0, 0};
    IsText = true;
    switch (N.K) {
    case Kind::Const:
        if (ProgValue::IsText(N.Value))
            return &ProgValue::Held<QString>(N.Value);
        IsText = false;
        return NumOf(N.Value, n) ? NumberText(n, Scratch) : nullptr;
    case Kind::Name: {
        const QVariant *place = Prog.KnownPlace(N.Site, N.Var, Generation);
        IsText = place && ProgValue::IsText(*place);
        if (!place || (!IsText && !NumOf(*place, n)))
            return nullptr;
        Prog.NotePart(N.Text);
        return IsText ? &ProgValue::Held<QString>(*place) : NumberText(n, Scratch);
    }
    case Kind::Paren: return RunText(*N.A, Prog, Generation, Scratch, IsText);
    case Kind::Binary: {
        if (N.Op != opAdd) {
            IsText = false;
            return TryNumbers(N, Prog, n) ? NumberText(n, Scratch) : nullptr;
        }
        QString left, right;
        bool textA = false, textB = false;
        const QString *a = RunText(*N.A, Prog, Generation, left, textA);
        const QString *b = a ? RunText(*N.B, Prog, Generation, right, textB) : nullptr;
        if (!b || (!textA && !textB))
            return nullptr;
        ProgValue::CheckTextLength(a->size() + b->size());
        QString sum(a->size() + b->size(), Qt::Uninitialized);
        std::copy(a->cbegin(), a->cend(), sum.begin());
        std::copy(b->cbegin(), b->cend(), sum.begin() + a->size());
        Scratch.swap(sum);
        return &Scratch;
    }
    default: return RunTextCall(N, Prog, Generation, Scratch) ? &Scratch : nullptr;
    }
}

// Whole-number argument I, evaluated one nesting deeper as the general
// step does for a tree that is no literal.
bool RunIntArgument(const TProgExpr::Node &N, size_t I, TVojProg &Prog, int &Out)
{
    const TNumSteps &steps = N.Fast.IntSteps[I - 1];
    if (steps.empty()) {
        Out = N.Fast.IntLiterals[I - 1];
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
    const TProgTextForm &form = *N.Fast.TextForm;
    // A text form is dropped when its code is registered anew.
    if (!form.Run)
        return false;
    const QString *text = RunTextArgument(N, Prog, Generation, Out);
    if (!text)
        return false;
    if (text != &Out)
        Out = *text;
    int ints[2] = {0, 0};
    for (size_t i = 1; i < N.Call.Args.size(); ++i)
        if (!RunIntArgument(N, i, Prog, ints[i - 1]))
            return false;
    form.Run(Out, ints);
    return true;
}

// The parts a sum "x+a+b..." adds to x, last first, down its left side;
// null where it is no such sum or has more parts than Parts holds.
template <size_t Size>
const TProgExpr::Node *SumOf(const TProgExpr::Node &N, const TProgExpr::Node *(&Parts)[Size], size_t &Count)
{
    const TProgExpr::Node *at = &N;
    for (Count = 0; at->K == Kind::Binary && at->Op == opAdd; at = at->A.get()) {
        if (Count == Size)
            return nullptr;
        Parts[Count++] = at->B.get();
    }
    return Count > 0 && at->K == Kind::Name ? at : nullptr;
}

// Parts (last first) appended to the text of Place once each is made and
// each join's length checked, in the general evaluation's order: the grown
// text, or null with nothing changed.
template <size_t Size>
QString *AppendParts(const TProgExpr::Node *const *Parts, size_t Count, TVojProg &Prog, int Generation, QVariant &Place)
{
    const QString &held = ProgValue::Held<QString>(Place);
    QString scratch[Size];
    const QString *texts[Size];
    qsizetype length = held.size();
    for (size_t i = Count; i-- > 0;) {
        bool isText = false;
        texts[i] = RunText(*Parts[i], Prog, Generation, scratch[i], isText);
        if (!texts[i])
            return nullptr;
        length += texts[i]->size();
        ProgValue::CheckTextLength(length);
        // The variable's own text is read before it grows.
        if (texts[i] == &held)
            texts[i] = &(scratch[i] = held);
    }
    QString &text = ProgValue::Owned<QString>(Place);
    for (size_t i = Count; i-- > 0;)
        text.append(*texts[i]);
    return &text;
}

// "x=f(x+a+..., whole numbers)" with literal numbers: the joined text is
// made in x's own memory (its only holder's, else a copy made on the
// change), where the text form then cuts it, so that a loop that grows and
// cuts a text allocates nothing for it. Nothing changes before every value
// is known; each join's length is checked where the general evaluation
// checks it.
bool AppendInto(const TProgExpr::Node &N, TVojProg &Prog, QVariant &Place)
{
    constexpr size_t MaxParts = 3;
    const TProgExpr::Node *parts[MaxParts];
    size_t count = 0;
    const TProgExpr::Node *root = N.Call.ArgLiterals[0] ? nullptr : N.Call.Args[0]->PlainRoot();
    const TProgExpr::Node *name = root ? SumOf(*root, parts, count) : nullptr;
    if (!name || !ProgValue::IsText(Place) || !N.Fast.TextForm->Run)
        return false;
    for (const TNumSteps &steps : N.Fast.IntSteps)
        if (!steps.empty())
            return false;
    const int generation = TVojProg::ResolverGeneration();
    if (Prog.KnownPlace(name->Site, name->Var, generation) != &Place)
        return false;
    Prog.NotePart(N.Text);
    const TVojProg::TNesting nesting(Prog);
    if (!nesting.Ok())
        return false;
    Prog.NotePart(name->Text);
    // A text grown by one part, the common case, keeps no room for more.
    QString *text = count == 1 ? AppendParts<1>(parts, count, Prog, generation, Place)
                               : AppendParts<MaxParts>(parts, count, Prog, generation, Place);
    if (!text)
        return false;
    N.Fast.TextForm->Run(*text, N.Fast.IntLiterals.data());
    return true;
}

} // namespace

TPlan PlanTextArgument(const TProgExpr::Node &Call)
{
    const TCallPlan &plan = Call.Call;
    if (!plan.ArgsPlanned)
        return TPlan::Later;
    const TProgExpr::Node *text = plan.ArgsKept && !plan.Args.empty() ? plan.Args[0]->PlainRoot() : nullptr;
    return text ? PlanText(*text) : TPlan::No;
}

// A literal is read without a nesting of its own, any other piece one
// nesting deeper, as the general step reads them.
const QString *RunTextArgument(const TProgExpr::Node &Call, TVojProg &Prog, int Generation, QString &Scratch)
{
    Prog.NotePart(Call.Text);
    const TProgExpr::Node &root = *Call.Call.Args[0]->PlainRoot();
    bool isText = false;
    if (Call.Call.ArgLiterals[0])
        return RunText(root, Prog, Generation, Scratch, isText);
    const TVojProg::TNesting nesting(Prog);
    return nesting.Ok() ? RunText(root, Prog, Generation, Scratch, isText) : nullptr;
}

bool TryTextCall(const TProgExpr::Node &N, TVojProg &Prog, QString &Out)
{
    if (Prog.ProgError.ID != 0 || PlanTextCall(N) != TPlan::Yes)
        return false;
    return RunTextCall(N, Prog, TVojProg::ResolverGeneration(), Out);
}

// The text takes the place of the old one, which leaves with it, as an
// assignment swaps them.
bool TextInto(const TProgExpr::Node &N, TVojProg &Prog, QVariant &Place)
{
    if (!ProgFuncBody(N.Code) || Prog.ProgError.ID != 0 || PlanTextCall(N) != TPlan::Yes)
        return false;
    if (AppendInto(N, Prog, Place))
        return true;
    QString text;
    if (!TryTextCall(N, Prog, text))
        return false;
    if (ProgValue::IsText(Place))
        ProgValue::Owned<QString>(Place).swap(text);
    else
        Place = ProgValue::FromText(std::move(text));
    return true;
}

} // namespace ProgExpr
