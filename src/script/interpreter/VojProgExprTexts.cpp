#include "script/interpreter/VojProgExprFast.h"

#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgExprNode.h"
#include "script/interpreter/VojProgFunc.h"
#include "script/interpreter/VojProgValue.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace ProgExpr {

namespace {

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
    if (const QVariant *literal = N.Call.ArgLiterals[I]) {
        TNum n{false, 0, 0};
        if (!NumOf(*literal, n))
            return false;
        const double d = n.IsInt ? n.I : ProgValue::RoundHalfEven(n.D);
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
            return false;
        N.Fast.IntLiterals.push_back(int(d));
        N.Fast.IntSteps.emplace_back();
        return true;
    }
    const TProgExpr::Node *root = N.Call.Args[I]->PlainRoot();
    TNumSteps steps;
    if (!root || !PlanNumbers(*root, steps))
        return false;
    N.Fast.IntLiterals.push_back(0);
    N.Fast.IntSteps.push_back(std::move(steps));
    return true;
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
    const TPlan plan = PlanText(*text);
    if (plan != TPlan::Yes) {
        if (plan == TPlan::No)
            N.Fast.TextPlan = -1;
        return plan;
    }
    for (size_t i = 1; i < N.Call.Args.size(); ++i)
        if (!PlanIntArgument(N, i)) {
            N.Fast.TextPlan = -1;
            return TPlan::No;
        }
    N.Fast.TextForm = form;
    N.Fast.TextPlan = 1;
    return TPlan::Yes;
}

bool RunTextCall(const TProgExpr::Node &N, TVojProg &Prog, int Generation, QString &Out);

// The text of N, in place (a literal, a variable) or made in Scratch; null
// where the general evaluation must run.
const QString *RunText(const TProgExpr::Node &N, TVojProg &Prog, int Generation, QString &Scratch)
{
    switch (N.K) {
    case Kind::Const:
        return &ProgValue::Held<QString>(N.Value);
    case Kind::Name: {
        const QVariant *place = Prog.KnownPlace(N.Site, N.Var, Generation);
        if (!place || !ProgValue::IsText(*place))
            return nullptr;
        Prog.NotePart(N.Text);
        return &ProgValue::Held<QString>(*place);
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
    Prog.NotePart(N.Text);
    const QString *text = nullptr;
    if (const QVariant *literal = N.Call.ArgLiterals[0]) {
        text = &ProgValue::Held<QString>(*literal);
    } else {
        const TVojProg::TNesting nesting(Prog);
        text = nesting.Ok() ? RunText(*N.Call.Args[0]->PlainRoot(), Prog, Generation, Out) : nullptr;
    }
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


// "x=f(x+..., whole numbers)" with literal numbers: the joined text is made
// in x's own memory (its only holder's, else a copy made on the change),
// where the text form then cuts it, so that a loop that grows and cuts a
// text allocates nothing. Nothing changes before every value is known.
bool AppendInto(const TProgExpr::Node &N, TVojProg &Prog, QVariant &Place)
{
    const TProgExpr::Node *sum = N.Call.ArgLiterals[0] ? nullptr : N.Call.Args[0]->PlainRoot();
    if (!sum || sum->K != Kind::Binary || sum->A->K != Kind::Name || !ProgValue::IsText(Place) ||
        !N.Fast.TextForm->Run)
        return false;
    for (const TNumSteps &steps : N.Fast.IntSteps)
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
    QString &text = ProgValue::Owned<QString>(Place);
    ProgValue::CheckTextLength(text.size() + tail->size());
    if (tail == &text)
        scratch = text;
    text.append(tail == &text ? scratch : *tail);
    N.Fast.TextForm->Run(text, N.Fast.IntLiterals.data());
    return true;
}

} // namespace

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
