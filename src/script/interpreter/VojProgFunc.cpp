#include "script/interpreter/VojProgFunc.h"

#include "core/soft/VojSoft.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgValue.h"

#include <array>
#include <limits>
#include <memory>
#include <vector>

QString TProgArgs::Str(int I) const
{
    return I >= 0 && I < Count() ? ProgValue::ToText(Values[I]) : QString();
}

const QString &TProgArgs::StrRef(int I, QString &Scratch) const
{
    if (I >= 0 && I < Count())
        return ProgValue::TextOf(Values[I], Scratch);
    Scratch.clear();
    return Scratch;
}

QString TProgArgs::TakeStr(int I) const
{
    if (I < 0 || I >= Count())
        return QString();
    QVariant &value = Values[I];
    if (!ProgValue::IsText(value))
        return ProgValue::ToText(value);
    // The text leaves the variant, which no one reads after the call, so
    // that the caller can change it in place when no one else holds it.
    QString text;
    text.swap(ProgValue::Owned<QString>(value));
    return text;
}

int TProgArgs::TermIndex(const QVariant &First)
{
    if (ProgValue::IsText(First))
        return -1;
    double d = 0;
    if (ProgValue::TryToDouble(First, d)) {
        d = ProgValue::RoundHalfEven(d);
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
            return -1;
    }
    return ProgValue::ToInt(First);
}

double TProgArgs::Real(int I) const
{
    return I >= 0 && I < Count() ? ProgValue::ToDouble(Values[I]) : 0.0;
}

bool ProgNineSpirits(const TVojProg &Prog)
{
    const TVojSoft *soft = Prog.VojSoft_;
    return soft && soft->NowCMDJOp && (soft->NowCMDJOp->TPMode == 1 || soft->NowCMDJOp->TPMode == 2);
}

QString ProgTerm(const QStringList &List, int I)
{
    return I >= 0 && I < List.size() ? List[I] : QString();
}

namespace {

// The common step: false when the call ends with the result 0 (an error
// already held, or one raised by an argument).
bool EvaluateArgs(TVojProg &Prog, const QString &Text, TProgArgs &Args)
{
    if (Prog.ProgError.ID != 0)
        return false;
    Prog.SetPart(Text);
    Args.Text = Text;
    if (Text.trimmed().isEmpty())
        return true;
    for (const QString &piece : SplitParamStr(Text, QStringLiteral(","), false)) {
        Args.Values << Prog.ProgParse(piece);
        if (Prog.ProgError.ID != 0)
            return false;
    }
    Args.N = TProgArgs::TermIndex(Args.Values.first());
    return true;
}

TProgFunction Wrap(TProgFuncBody Body)
{
    return [Body = std::move(Body)](TVojProg &Prog, int Code, const QString &Text) -> QVariant {
        TProgArgs args;
        if (!EvaluateArgs(Prog, Text, args))
            return 0;
        return Body(Prog, Code, args);
    };
}

QVariant Nothing(TVojProg &, int, const TProgArgs &)
{
    return 0;
}

// Functions this program does not offer: one warning line naming the
// arguments (or the name the evaluation last looked up), and the run goes on.
QVariant Unavailable(TVojProg &Prog, int, const TProgArgs &)
{
    Prog.AddIncompatibleWarning(QString());
    return 0;
}

// Per code, the body behind the common argument step and its text and
// number forms.
// Constant-initialized: read on every call, with no guard to pass.
struct TBodyEntry
{
    std::shared_ptr<const TProgFuncBody> Body;
    TProgTextForm TextForm;
    TProgNumberForm NumberForm;
};
constinit std::array<TBodyEntry, ProgFuncCode::Count> Bodies{};

bool IsCode(int Code)
{
    return Code >= 0 && size_t(Code) < Bodies.size();
}

void RegisterBody(TProgRegistry &Registry, int Code, const TProgFunction &Fn,
                  const std::shared_ptr<const TProgFuncBody> &Body)
{
    Registry.RegisterFunction(Code, Fn);
    if (IsCode(Code))
        Bodies[size_t(Code)] = {Body, {}, {}};
}

// A form is kept only beside a body, and dropped with it.
template <typename TForm>
void SetForm(int Code, TForm TBodyEntry::*Member, const TForm &Form)
{
    if (IsCode(Code) && Bodies[size_t(Code)].Body)
        Bodies[size_t(Code)].*Member = Form;
}

template <typename TForm>
const TForm *FormOf(int Code, TForm TBodyEntry::*Member)
{
    if (!IsCode(Code))
        return nullptr;
    const TForm &form = Bodies[size_t(Code)].*Member;
    return form.Run ? &form : nullptr;
}

} // namespace

const TProgFuncBody *ProgFuncBody(int Code)
{
    return IsCode(Code) ? Bodies[size_t(Code)].Body.get() : nullptr;
}

void ForgetProgFuncBody(int Code)
{
    if (IsCode(Code))
        Bodies[size_t(Code)] = {};
}

void RegisterProgTextForm(int Code, TProgTextForm Form)
{
    SetForm(Code, &TBodyEntry::TextForm, Form);
}

const TProgTextForm *ProgTextForm(int Code)
{
    return FormOf(Code, &TBodyEntry::TextForm);
}

void RegisterProgNumberForm(int Code, TProgNumberForm Form)
{
    SetForm(Code, &TBodyEntry::NumberForm, Form);
}

const TProgNumberForm *ProgNumberForm(int Code)
{
    return FormOf(Code, &TBodyEntry::NumberForm);
}

void RegisterProgFuncs(TProgRegistry &Registry, std::initializer_list<int> Codes, TProgFuncBody Body)
{
    const auto body = std::make_shared<const TProgFuncBody>(Body);
    const TProgFunction fn = Wrap(std::move(Body));
    for (int code : Codes)
        RegisterBody(Registry, code, fn, body);
}

void RegisterProgFuncRange(TProgRegistry &Registry, int First, int Last, TProgFuncBody Body)
{
    const auto body = std::make_shared<const TProgFuncBody>(Body);
    const TProgFunction fn = Wrap(std::move(Body));
    for (int code = First; code <= Last; ++code)
        RegisterBody(Registry, code, fn, body);
}

void RegisterProgBuiltins(TProgRegistry &Registry)
{
    // Every code first answers as unavailable; the families then take
    // their own codes, and the codes without a function or with no effect
    // give 0 quietly.
    RegisterProgFuncRange(Registry, 0, ProgFuncCode::Count - 1, Unavailable);
    RegisterProgFuncs(Registry, {0, 136, 137, 138, 139, 140, 141, 250}, Nothing);
    RegisterProgFuncRange(Registry, 216, 229, Nothing);
    RegisterProgFuncs(Registry, {235, 271}, Nothing);

    RegisterProgListFuncs(Registry);
    RegisterProgNumberFuncs(Registry);
    RegisterProgTextFuncs(Registry);
    RegisterProgFormatFuncs(Registry);
    RegisterProgDirectionFuncs(Registry);
    RegisterProgVarFuncs(Registry);
    RegisterProgStemFuncs(Registry);
    RegisterProgCalendarFuncs(Registry);
    RegisterProgWordFuncs(Registry);
    RegisterProgNamedConst(Registry);
}
