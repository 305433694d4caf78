// The command "輸入": one question of a kind, asked modally or by a frame
// that suspends the run; its outcome ends the item as a condition does.
#include "script/interpreter/VojProgInputCmd.h"
#include "foundation/platform/VojClock.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/xml/VojXMLEscape.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgInput.h"
#include "script/interpreter/VojProgPlatform.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgValue.h"
#include "foundation/platform/VojClock.h"

#include <QDateTime>

namespace {

enum InputKind {
    ikNumber = 0,
    ikText = 1,
    ikPassword = 2,
    ikStem = 3,
    ikPillar = 5,
    ikCompass = 6,
    ikFlow = 7,
    ikFlowLast = 10,
    ikLunarDate = 11,
    ikSolarDate = 12,
    ikRange = 13,
    ikRangeLast = 16,
    ikTreeMenu = 17,
    ikList = 18,
    ikPlace = 19,
    ikHtml = 20,
    ikLines = 21,
    ikDivin = 22,
    ikDivinTable = 23,
    ikConfirm = 24
};

QString EvalText(TVojProg &Prog, const QString &Expr)
{
    return ProgValue::ToText(Prog.ProgParse(Expr));
}

bool Defined(TVojProg &Prog, const QString &Name, QVariant &Value)
{
    return Prog.ProgGetVar(Name.trimmed(), Value, false);
}

int VarInt(TVojProg &Prog, const QString &Name, int Default)
{
    QVariant v;
    double d = 0;
    return Defined(Prog, Name, v) && ProgValue::TryToDouble(v, d) ? ProgValue::ToInt(d) : Default;
}

double VarNumber(TVojProg &Prog, const QString &Name, double Default)
{
    QVariant v;
    double d = 0;
    return Defined(Prog, Name, v) && ProgValue::TryToDouble(v, d) ? d : Default;
}

QString VarText(TVojProg &Prog, const QString &Name)
{
    QVariant v;
    return Defined(Prog, Name, v) ? ProgValue::ToText(v) : QString();
}

std::array<QString, 5> Names(const QStringList &Params, qsizetype From)
{
    std::array<QString, 5> names;
    for (qsizetype i = From; i < Params.size() && i - From < 5; ++i)
        names[size_t(i - From)] = Params[i].trimmed();
    return names;
}

// The number, text and password kinds use the platform's input box.
double AskInputBox(TVojProg &Prog, int Kind, const QStringList &P)
{
    if (P.size() != 3)
        return 0;
    const QString name = P[2].trimmed();
    const bool hidden = Kind == ikPassword;
    QString value = hidden ? QString() : VarText(Prog, name);
    const QString prompt = hidden ? QChar(0x1F) + EvalText(Prog, P[1]) : EvalText(Prog, P[1]);
    const bool ok = TProgDialogService::Current().InputBox(EvalText(Prog, P[0]), prompt, value, hidden);
    if (hidden) {
        // The answer is stored whatever the button; it lives only as long
        // as the run.
        SetTextVar(Prog, name, value);
        ProgInputState(Prog).Secrets << Prog.ResolveVarName(name);
        return ok ? 1 : 0;
    }
    if (!ok)
        return 0;
    if (Kind == ikText)
        SetTextVar(Prog, name, value);
    else
        Prog.ProgSetVar(name + u'=' + (value.trimmed().isEmpty() ? QStringLiteral("0") : value));
    return 1;
}

void MonthDefaults(TVojProg &Prog, TProgInput &In, const std::array<QString, 5> &N)
{
    const TVojDate *now = Prog.VojSoft_ ? Prog.VojSoft_->NowDate.get() : nullptr;
    const bool lunar = In.DateType == 0;
    In.Year = VarInt(Prog, N[0], now ? (lunar ? now->Year_() : now->Year()) : 2000);
    In.Month = VarInt(Prog, N[1], now ? (lunar ? now->Month_() : now->Month()) : 1);
    In.Day = VarInt(Prog, N[2], now ? (lunar ? now->Day_() : now->Day()) : 1);
    In.Hour = VarInt(Prog, N[3], now ? now->Hour() : 0);
    In.EMonth = lunar ? VarInt(Prog, N[4], now ? now->EMonth() : 0) : 0;
}

std::array<int, 15> FlowFromSettings(const TVojProg &Prog)
{
    if (!Prog.VojSoft_)
        return {};
    const TSysOp &o = *Prog.VojSoft_->SysOp;
    return {o.DateType, o.YearStart, o.YearEnd,  o.MonthYear, o.MonthStart, o.MonthEnd,  o.DayYear, o.DayMonth,
            o.DayStart, o.DayEnd,    o.HourYear, o.HourMonth, o.HourDay,    o.HourStart, o.HourEnd};
}

// Fills the question of a dialog kind; false when the parameter count is
// not the kind's (the kind then does nothing).
bool BuildQuestion(TVojProg &Prog, int Kind, const QStringList &P, TProgInput &In, std::array<QString, 5> &N)
{
    const qsizetype n = P.size();
    In.Caption = n > 0 ? EvalText(Prog, P[0]) : QString();
    if (Kind >= ikStem && Kind <= ikPillar) {
        N = Names(P, 1);
        In.Type = TInputType::FG;
        In.Kind = Kind - ikStem;
        In.Index = VarInt(Prog, N[0], 0);
        return n == 2;
    }
    if (Kind == ikCompass) {
        if (n != 3)
            return false;
        N = Names(P, 2);
        In.Type = TInputType::Compass;
        In.RingFile = EvalText(Prog, P[1]);
        In.Angle = VarNumber(Prog, N[0], 0);
        return true;
    }
    if (Kind >= ikFlow && Kind <= ikFlowLast) {
        In.Type = TInputType::Flow;
        In.Kind = Kind - ikFlow;
        In.Flow = FlowFromSettings(Prog);
        return n == 1;
    }
    if (Kind == ikLunarDate || Kind == ikSolarDate) {
        if (n < (Kind == ikLunarDate ? 6 : 5))
            return false;
        N = Names(P, 1);
        In.Type = TInputType::Month;
        In.DateType = Kind == ikLunarDate ? 0 : 1;
        MonthDefaults(Prog, In, N);
        return true;
    }
    if (Kind >= ikRange && Kind <= ikRangeLast) {
        if (n != 3)
            return false;
        N = Names(P, 1);
        In.Type = TInputType::DateRange;
        In.Kind = Kind - ikRange;
        In.DateType = In.Kind % 2;
        const double today = DateTimeToDayNumber(VojClock::Now());
        In.Start = VarNumber(Prog, N[0], today);
        In.End = VarNumber(Prog, N[1], today + 30);
        return true;
    }
    if (Kind == ikList) {
        if (n < 4)
            return false;
        N = Names(P, 1);
        In.Type = TInputType::Menu1;
        for (qsizetype i = 2; i < n; ++i)
            In.Choices << EvalText(Prog, P[i]);
        In.Index = VarInt(Prog, N[0], 0);
        return true;
    }
    if (Kind == ikHtml || Kind == ikLines) {
        if (n != 2)
            return false;
        N = Names(P, 1);
        In.Type = Kind == ikHtml ? TInputType::Memo : TInputType::MemoList;
        if (Kind == ikHtml) {
            In.Text = VarText(Prog, N[0]);
        } else if (QVariant v; Defined(Prog, N[0], v)) {
            QStringList lines;
            for (int i = 0, last = VarInt(Prog, N[0], -1); i <= last; ++i)
                lines << VarText(Prog, N[0] + u'[' + QString::number(i) + u']');
            In.Text = lines.join(u'\n');
        }
        return true;
    }
    if (Kind == ikDivin || Kind == ikDivinTable) {
        if (n != 4)
            return false;
        N = Names(P, 1);
        In.Type = TInputType::Divin;
        In.Up = VarInt(Prog, N[0], -1);
        In.Down = VarInt(Prog, N[1], -1);
        In.Divin = VarInt(Prog, N[2], -1);
        return true;
    }
    return false;
}

} // namespace

double AskProgDialog(TVojProg &Prog, TVojXMLItem *Item, TProgInput &Input, const std::array<QString, 5> &Names)
{
    TProgDialogService &dialogs = TProgDialogService::Current();
    if (!Prog.UseInputFrame || !dialogs.HasFrames()) {
        if (!dialogs.Execute(Prog, Input))
            return 0;
        StoreInputAnswer(Prog, Input, Names);
        return 1;
    }
    // A resumed run starts with no loop open, so a loop cannot wait.
    if (Prog.LoopDepth() != 0) {
        Prog.RaiseProgError(Item, 9);
        return 0;
    }
    TProgInputState &state = ProgInputState(Prog);
    state.InputType = Input.Type;
    state.InputSetVar = Names;
    state.Pending = Input;
    Prog.InputNode = Item;
    Prog.ProgStop = true;
    dialogs.ShowFrame(Prog, state.Pending);
    return 0;
}

bool TakeResumedOutcome(TVojProg &Prog, TVojXMLItem *Item, double &Result)
{
    if (Prog.InputNode != Item)
        return false;
    Prog.InputNode = nullptr;
    Result = ProgInputState(Prog).InputParseResult;
    return true;
}

bool EndAsCondition(TVojProg &Prog, TVojXMLItem *Item, double Result, bool WriteText, const QString &Arg)
{
    if (Prog.ProgError.ID != 0) {
        Prog.RaiseProgError(Item, Prog.ProgError.ID);
        return false;
    }
    if (Prog.InputNode == Item)
        return false; // suspended
    if (Result != 0) {
        if (WriteText)
            Prog.EmitItemDoc(Item, 0, Arg);
        return true;
    }
    Prog.RunLeadingElse(Item);
    return false;
}

double RunInputKind(TVojProg &Prog, TVojXMLItem *Item, int Kind, const QStringList &P)
{
    double resumed = 0;
    if (TakeResumedOutcome(Prog, Item, resumed))
        return resumed;
    switch (Kind) {
    case ikNumber:
    case ikText:
    case ikPassword: return AskInputBox(Prog, Kind, P);
    case ikTreeMenu: return RunTreeMenu(Prog, Item, P);
    case ikPlace: return 0;
    case ikConfirm: return P.size() == 1 && TProgPlatform::Current().Confirm(EvalText(Prog, P[0])) ? 1 : 0;
    default: break;
    }
    TProgInput input;
    std::array<QString, 5> names;
    if (!BuildQuestion(Prog, Kind, P, input, names))
        return 0;
    return AskProgDialog(Prog, Item, input, names);
}

bool RunInputCommand(TVojProg &Prog, TVojXMLItem *Item, const QString &Arg)
{
    if (Prog.IsThread) {
        Prog.RaiseProgError(Item, 13);
        return false;
    }
    int kind = -1;
    QStringList params;
    // A kind word without parameters is as wrong as an unknown one.
    if (!Prog.ParseCommandParams(Term::ProgInput, DecodeXMLStr(Arg, true), false, kind, params) || params.isEmpty()) {
        Prog.RaiseProgError(Item, 8);
        return false;
    }
    double result = 0;
    try {
        result = kind < 0 ? 0 : RunInputKind(Prog, Item, kind, params);
    } catch (const std::exception &) {
        Prog.RaiseProgError(Item, 1);
        return false;
    }
    return EndAsCondition(Prog, Item, result, true, Arg);
}

void RegisterProgInputCommands(TProgRegistry &Registry)
{
    Registry.RegisterCommand(11, RunInputCommand);
    Registry.RegisterCommand(12, RunMenuCommand);
}
