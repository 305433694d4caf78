// The command executor: one item of the program tree with its command, its
// text and its children; the nesting of the tree is the block structure.
#include "script/interpreter/VojProg.h"

#include "core/settings/VojSettingsText.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncScript.h"
#include "foundation/xml/VojXMLItem.h"
#include "script/interpreter/VojProgExpr.h"
#include "script/interpreter/VojProgFiles.h"
#include "script/interpreter/VojProgLimits.h"
#include "script/interpreter/VojProgPlatform.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgValue.h"

#include <QDir>
#include <QFileInfo>

namespace {

enum Cmd {
    cmdTitle = 0,
    cmdIf = 1,
    cmdElse = 2,
    cmdSet = 3,
    cmdDefine = 4,
    cmdGetLine = 5,
    cmdLoop = 6,
    cmdBreak = 7,
    cmdContinue = 8,
    cmdSub = 9,
    cmdRun = 10,
    cmdMessage = 13,
    cmdEnd = 14,
    cmdClose = 15,
    cmdScript = 27,
    cmdSoft = 34,
    cmdWebOut = 36,
    cmdWebText = 37,
    cmdAI = 38
};

const QString kBreak = QStringLiteral("Break");

bool IsAssignment(int Code)
{
    return Code == cmdSet || Code == cmdDefine || Code == cmdGetLine;
}

} // namespace

// What the executor reads of an item, read once per run: attribute lookups
// search the item's raw attribute text, which a long loop would repeat.
struct TVojProg::TItemInfo
{
    int Check = 0;
    int Type = 0;
    int Code = -1;
    QString Prog;   // trimmed command line
    QString RawArg; // the text after the command word and ":"
    QString Doc;
    bool StaticArg = false; // no template: the prepared argument is fixed
    QString Arg;            // the prepared argument when StaticArg
    // Mirrors the item's "Break" attribute, which a loop reads after
    // every pass.
    mutable bool Break = false;
    // Made on the first pass when StaticArg: the tree of the whole argument
    // (a condition), and for an assignment "name=value" with a plain name
    // the name and the value's tree. Null where ProgParse must read the
    // text each time (index brackets, array literals).
    mutable bool Planned = false;
    mutable std::shared_ptr<TProgExpr> ArgExpr;
    mutable QString SetName;
    mutable std::shared_ptr<TProgExpr> SetValue;
    mutable TProgVarRef SetVar;
    // A checked command item of that kind (see RunPlainSet).
    mutable bool PlainSet = false;
};

void TVojProg::SetLoopBreak(TVojXMLItem *Item, bool Break)
{
    ItemInfo(Item).Break = Break;
    Item->SetPropBoolean(kBreak, Break);
}

bool TVojProg::LoopBreak(TVojXMLItem *Item)
{
    return ItemInfo(Item).Break;
}

void TVojProg::PlanItem(const TItemInfo &Info)
{
    Info.Planned = true;
    if (!Info.StaticArg)
        return;
    if (Info.Code == cmdIf) {
        Info.ArgExpr = CompileText(Info.Arg);
        return;
    }
    if (Info.Code != cmdSet)
        return;
    const QString &arg = Info.Arg;
    const qsizetype eq = arg.indexOf(u'=');
    if (eq < 0)
        return;
    const QString value = arg.mid(eq + 1).trimmed();
    const QString name = QString(arg.left(eq)).remove(u' ');
    if (value.isEmpty() || name.contains(u'[') || (value.startsWith(u'[') && value.endsWith(u']')))
        return;
    Info.SetValue = CompileText(value);
    Info.SetName = name;
    Info.PlainSet = Info.SetValue && Info.Type == 0 && (Info.Check == 2 || Info.Check == 4);
}

inline TVojProg::TItemMemo &TVojProg::MemoSlot(const TVojXMLItem *Item)
{
    // Items lie at even distances in memory; a multiplicative hash spreads
    // them over the slots.
    const quint64 hash = quint64(reinterpret_cast<uintptr_t>(Item)) * 0x9E3779B97F4A7C15ull;
    return FItemMemo[size_t(hash >> 58)];
}

inline const TVojProg::TItemInfo &TVojProg::ItemInfo(TVojXMLItem *Item)
{
    const TItemMemo &memo = MemoSlot(Item);
    return memo.Item == Item ? *memo.Info : ReadItemInfo(Item);
}

const TVojProg::TItemInfo &TVojProg::ReadItemInfo(TVojXMLItem *Item)
{
    TItemMemo &memo = MemoSlot(Item);
    memo.Item = Item;
    auto it = FItemCache.constFind(Item);
    if (it != FItemCache.constEnd()) {
        memo.Info = it->get();
        return *memo.Info;
    }
    auto info = std::make_shared<TItemInfo>();
    info->Check = Item->PropInteger(QStringLiteral("Check"));
    info->Type = Item->PropInteger(QStringLiteral("Type"));
    info->Prog = Item->Prop(QStringLiteral("Prog")).trimmed();
    info->Code = GetProgCmd(info->Prog);
    info->RawArg = info->Prog.mid(3);
    info->Doc = Item->Prop(QStringLiteral("Doc"));
    info->Break = Item->PropBoolean(kBreak);
    info->StaticArg = !info->RawArg.contains(QStringLiteral("}#"));
    if (info->StaticArg)
        info->Arg = RemoveBraces(info->RawArg);
    FItemCache.insert(Item, info);
    memo.Info = info.get();
    return *info;
}

void TVojProg::ForgetItems()
{
    SettlePart();
    FItemCache.clear();
    FItemMemo.fill({});
}

QString TVojProg::PreparedArg(TVojXMLItem *Item)
{
    const TItemInfo &info = ItemInfo(Item);
    return info.StaticArg ? info.Arg : RemoveBraces(ProgMicro(info.RawArg));
}

QString TVojProg::GetItemDoc(TVojXMLItem *Item, int Mode, const QString &CmdText)
{
    const QString doc = ItemInfo(Item).Doc;
    const TSysOp *op = VojSoft_ ? VojSoft_->SysOp.get() : nullptr;
    if (op && op->ShowProg) {
        if (Mode == 0 && op->ShowProgLabel && !doc.isEmpty())
            DocResult += FormatWord(Translate(QStringLiteral("ShowProgCaption")), CmdText);
        else if (Mode == 1)
            DocResult += FormatWord(Translate(QStringLiteral("ShowProgIf")), CmdText);
        else if (Mode == 2)
            DocResult += FormatWord(Translate(QStringLiteral("ShowProgElse")), CmdText);
    }
    const QString result = doc.isEmpty() ? doc : RunScript(ProgMicro(doc));
    if (ProgError.ID != 0)
        RaiseProgError(Item, ProgError.ID);
    return result;
}

void TVojProg::EmitItemDoc(TVojXMLItem *Item, int Mode, const QString &CmdText)
{
    EmitItemDoc(Item, ItemInfo(Item), Mode, CmdText);
}

inline void TVojProg::EmitItemDoc(TVojXMLItem *Item, const TItemInfo &Info, int Mode, const QString &CmdText)
{
    // Most items of a loop body have no text, no trace line and no error
    // to bind.
    const TSysOp *op = VojSoft_ ? VojSoft_->SysOp.get() : nullptr;
    if (Mode != 0 || ProgError.ID != 0 || !Info.Doc.isEmpty() || (op && op->ShowProg))
        EmitItemDocText(Item, Mode, CmdText);
}

void TVojProg::EmitItemDocText(TVojXMLItem *Item, int Mode, const QString &CmdText)
{
    const QString doc = GetItemDoc(Item, Mode, CmdText);
    if (DocResult.size() + doc.size() > ProgLimits::MaxPageLength) {
        RaiseLimit(ProgLimits::TextTooLongMessage());
        RaiseProgError(Item, 12);
        return;
    }
    DocResult += doc;
}

template <typename TStep>
bool TVojProg::Guarded(TVojXMLItem *Item, const TItemInfo &Info, TStep &&Step)
{
    try {
        return Step();
    } catch (const EProgTextTooLong &) {
        RaiseLimit(ProgLimits::TextTooLongMessage());
        RaiseProgError(Item, 12);
    } catch (const std::exception &) {
        // A fault inside an expression ends the run with the command's own
        // error; the run then ends normally through ProgRunEnd.
        RaiseProgError(Item, Info.Type == 0 && IsAssignment(Info.Code) ? 3 : 1);
    }
    return false;
}

bool TVojProg::RefuseStack(TVojXMLItem *Item)
{
    // Items nest through their children and sub-program calls; the stack
    // bounds how deep.
    RaiseLimit(ProgLimits::TooDeepMessage(FRun ? FRun->CallDepth : 0));
    RaiseProgError(Item, 12);
    return false;
}

bool TVojProg::ItemStarts(TVojXMLItem *Item, const TItemInfo &Info)
{
    if (Info.Check != 2 && Info.Check != 4)
        return false;
    if (InputNode && InputNode != Item) {
        WalkChildren(Item);
        return false;
    }
    return StepAllowed(Item) && StackAllows(Item);
}

void TVojProg::RunPass(TVojXMLItem *Item, const TItemInfo &Info)
{
    if (!ItemStarts(Item, Info))
        return;
    EmitItemDoc(Item, Info, 0, QString());
    WalkChildren(Item);
}

void TVojProg::ProgOne(TVojXMLItem *Item, bool PassMode, bool ElseMode, bool CallMode)
{
    if (!Item)
        return;
    const TItemInfo &info = ItemInfo(Item);
    if (PassMode) {
        RunPass(Item, info);
        return;
    }
    if (!ItemStarts(Item, info))
        return;
    const bool runChildren = Guarded(Item, info, [&] {
        if (info.Type == 0) {
            if (info.Code == cmdDefine || info.StaticArg)
                return PerformCommand(Item, info, info.Code == cmdDefine ? info.RawArg : info.Arg, ElseMode, CallMode);
            return PerformCommand(Item, info, RemoveBraces(ProgMicro(info.RawArg)), ElseMode, CallMode);
        }
        if (info.Type == 1)
            EmitItemDoc(Item, 0, info.Prog);
        return true;
    });
    if (runChildren)
        WalkChildren(Item);
}

bool TVojProg::RunPlainSet(TVojXMLItem *Item)
{
    // The steps of ProgOne and RunSet for such an item, in their order.
    const TItemInfo &info = ItemInfo(Item);
    if (!info.PlainSet || InputNode || Item->Count() != 0)
        return false;
    if (!StepAllowed(Item) || !StackAllows(Item))
        return true;
    Guarded(Item, info, [&] {
        if (ProgError.ID == 0)
            NotePart(info.Arg);
        // A sum into a variable that holds a number is stored in place.
        const auto inPlace = [this, &info] {
            QVariant *place = info.SetVar.Get(ProgVar);
            const TNesting nesting(*this);
            return place && nesting.Ok() && info.SetValue->EvaluateInto(*this, *place);
        };
        if (!inPlace())
            AssignValue(info.SetName, EvaluateCompiled(*info.SetValue), info.SetVar);
        EmitItemDoc(Item, info, 0, info.Arg);
        return true;
    });
    return true;
}

void TVojProg::WalkChildren(TVojXMLItem *Item)
{
    for (int i = 0; i < Item->Count(); ++i) {
        if (IsRunStopped() || FRun->Continue)
            return;
        TVojXMLItem *child = Item->Items(i);
        if (!RunPlainSet(child))
            ProgOne(child, false, false, false);
        const int b = FRun->BreakIndex;
        if (b >= 0 && size_t(b) < FRun->LoopStack.size() && LoopBreak(FRun->LoopStack[size_t(b)])) {
            FRun->BreakIndex = -1;
            return;
        }
    }
}

bool TVojProg::PerformCommand(TVojXMLItem *Item, const TItemInfo &Info, const QString &Arg, bool ElseMode,
                              bool CallMode)
{
    const int Code = Info.Code;
    switch (Code) {
    case cmdTitle:
    case cmdScript: EmitItemDoc(Item, 0, Arg); return true;
    case cmdIf: return RunIf(Item, Info, Arg);
    case cmdElse:
        if (!ElseMode)
            return false;
        EmitItemDoc(Item, 2, Item->Parent() ? PreparedArg(Item->Parent()) : QString());
        return true;
    case cmdSet: return RunSet(Item, Info, Arg);
    case cmdDefine:
        if (!ProgSetVar(Arg)) {
            RaiseProgError(Item, 3);
            return false;
        }
        EmitItemDoc(Item, 0, Arg);
        return true;
    case cmdGetLine: return RunGetLine(Item, Arg);
    case cmdLoop: RunLoop(Item, Arg); return false;
    case cmdBreak:
        EmitItemDoc(Item, 0, Arg);
        RunBreak(Item);
        return false;
    case cmdContinue:
        EmitItemDoc(Item, 0, Arg);
        FRun->Continue = true;
        return false;
    case cmdSub:
        if (!CallMode) {
            if (std::find(FuncList.begin(), FuncList.end(), Item) == FuncList.end())
                FuncList.push_back(Item);
            return false;
        }
        EmitItemDoc(Item, 0, Arg);
        return true;
    case cmdRun: return RunCall(Item, Arg);
    case cmdMessage:
        if (IsThread) {
            RaiseProgError(Item, 13);
            return false;
        }
        TProgPlatform::Current().ShowMessage(Arg);
        EmitItemDoc(Item, 0, Arg);
        return true;
    case cmdEnd:
        EmitItemDoc(Item, 0, Arg);
        ProgStop = true;
        return false;
    case cmdClose: {
        EmitItemDoc(Item, 0, Arg);
        int index = -1;
        QStringList params;
        if (ParseCommandParams(Term::ProgClose, Arg, false, index, params) && index == 0)
            DocResult.clear();
        ProgStop = true;
        return false;
    }
    case cmdSoft:
        // A code that names no module leaves the current one: the screens
        // and properties that read the current module index the module
        // table with it.
        if (const int module = TVojSoft::IndexOf(Arg); VojSoft_ && module >= 0)
            VojSoft_->NowVojSoft = module;
        EmitItemDoc(Item, 0, Arg);
        return true;
    case cmdWebOut:
    case cmdWebText:
    case cmdAI: return true;
    default: break;
    }
    if (Code < 0 || Code >= Term::ProgCmd.size() || Term::ProgCmd[Code].isEmpty()) {
        RaiseProgError(Item, 2);
        return false;
    }
    if (const TProgCommand *command = TProgRegistry::Instance().Command(Code))
        return (*command)(*this, Item, Arg);
    // The commands the language names but the system does not offer, and
    // those whose layer has not registered them, warn and go on.
    AddIncompatibleWarning(Term::ProgCmd[Code]);
    return true;
}

bool TVojProg::RunIf(TVojXMLItem *Item, const TItemInfo &info, const QString &Arg)
{
    double result = 0;
    if (!info.Planned)
        PlanItem(info);
    try {
        result = ProgValue::ToDouble(info.ArgExpr ? EvaluateCompiled(*info.ArgExpr) : ProgParse(Arg));
    } catch (const EProgTextTooLong &) {
        throw;
    } catch (const std::exception &) {
        RaiseProgError(Item, 1);
        return false;
    }
    if (ProgError.ID != 0) {
        RaiseProgError(Item, ProgError.ID);
        return false;
    }
    if (result != 0) {
        EmitItemDoc(Item, 1, Arg);
        return true;
    }
    RunLeadingElse(Item);
    return false;
}

void TVojProg::RunLeadingElse(TVojXMLItem *Item)
{
    TVojXMLItem *first = Item->GetFirstChild();
    if (first && ItemInfo(first).Code == cmdElse && ItemInfo(first).Type == 0)
        ProgOne(first, false, true, false);
}

bool TVojProg::RunSet(TVojXMLItem *Item, const TItemInfo &info, const QString &Arg)
{
    // The same steps as ProgSetVar, with the name and the value's tree
    // made once for the item.
    if (!info.Planned)
        PlanItem(info);
    if (info.SetValue) {
        if (ProgError.ID == 0)
            NotePart(info.Arg);
        AssignValue(info.SetName, EvaluateCompiled(*info.SetValue), info.SetVar);
        EmitItemDoc(Item, info, 0, Arg);
        return true;
    }
    if (ProgSetVar(Arg)) {
        EmitItemDoc(Item, 0, Arg);
        return true;
    }
    const qsizetype eq = Arg.indexOf(u'=');
    if (eq < 0) {
        RaiseProgError(Item, 3);
        return false;
    }
    // "name=" alone: the item's text is the value, the way a program keeps
    // a long or many-lined text.
    const QString name = QString(Arg.left(eq)).remove(u' ');
    ProgVar.insert(name, RunScript(ProgMicro(ItemInfo(Item).Doc)));
    return true;
}

bool TVojProg::RunGetLine(TVojXMLItem *Item, const QString &Arg)
{
    const qsizetype eq = Arg.indexOf(u'=');
    const int n = ProgValue::ToInt(ProgParse(eq < 0 ? QString() : Arg.mid(eq + 1)));
    const QStringList lines = SplitTextLines(GetItemDoc(Item, 0, Arg));
    const QString head = Arg.left(eq + 1);
    const QString text = n >= 0 && n < lines.size() ? head + u'\'' + lines[n] + u'\'' : head + QStringLiteral("''");
    if (!ProgSetVar(text)) {
        RaiseProgError(Item, 3);
        return false;
    }
    return true;
}

bool TVojProg::ParseLoopRange(const QString &Text, QString &Name, int &Start, int &End)
{
    const QString text = QString(Text).remove(u' ');
    const QString sep = Term::ProgMisc.value(0);
    const qsizetype eq = text.indexOf(u'=');
    const qsizetype to = sep.isEmpty() ? -1 : text.indexOf(sep);
    if (eq < 0 || to < 0 || to < eq)
        return false;
    const auto bound = [this](const QString &Expr) {
        try {
            return ProgValue::ToInt(ProgParse(Expr));
        } catch (const std::exception &) {
            return 0;
        }
    };
    Name = text.left(eq);
    Start = bound(text.mid(eq + 1, to - eq - 1));
    End = bound(text.mid(to + sep.size()));
    return true;
}

void TVojProg::RunLoop(TVojXMLItem *Item, const QString &Arg)
{
    SetLoopBreak(Item, false);
    QString name;
    int start = 0, end = 0;
    if (!ParseLoopRange(Arg, name, start, end)) {
        RaiseProgError(Item, 4);
        return;
    }
    TRunState &run = *FRun;
    const int depth = ++run.LoopDepth;
    run.LoopStack.resize(size_t(depth));
    run.LoopStack[size_t(depth - 1)] = Item;
    // The counter only counts upward; a start beyond end + 1 runs no pass.
    const qint64 stop = qint64(end) + 1;
    // A plain counter name is stored directly, as ProgSetVar would store
    // the number; an indexed one goes through ProgSetVar on every pass.
    const bool plain = !name.contains(u'[');
    TProgVarRef counterVar;
    const TItemInfo &info = ItemInfo(Item);
    for (qint64 counter = start; counter < stop; ++counter) {
        run.Continue = false;
        if (plain)
            AssignNumber(name, double(counter), counterVar);
        else
            ProgSetVar(name + u'=' + QString::number(counter));
        RunPass(Item, info);
        run.LoopStack[size_t(depth - 1)] = Item;
        if (run.Continue && !IsRunStopped())
            continue;
        if (IsRunStopped() || info.Break) {
            SetLoopBreak(Item, false);
            break;
        }
    }
    --run.LoopDepth;
    run.Continue = false;
}

void TVojProg::RunBreak(TVojXMLItem *Item)
{
    for (TVojXMLItem *p = Item->Parent(); p && p->Level() >= 0; p = p->Parent()) {
        const auto &stack = FRun->LoopStack;
        const auto at = std::find(stack.begin(), stack.end(), p);
        if (at != stack.end()) {
            FRun->BreakIndex = int(at - stack.begin());
            SetLoopBreak(p, true);
            return;
        }
    }
}

TVojXMLItem *TVojProg::FindSubProgram(const QString &Name)
{
    for (TVojXMLItem *sub : FuncList)
        if (PreparedArg(sub) == Name)
            return sub;
    return nullptr;
}

bool TVojProg::RunCall(TVojXMLItem *Item, const QString &Arg)
{
    if (TVojXMLItem *sub = FindSubProgram(Arg)) {
        if (FRun->CallDepth >= MaxCallDepth) {
            RaiseLimit(ProgLimits::TooDeepMessage(MaxCallDepth));
            RaiseProgError(Item, 12);
            return false;
        }
        ++FRun->CallDepth;
        ProgOne(sub, false, false, true);
        --FRun->CallDepth;
        if (ProgError.ID == 0)
            EmitItemDoc(Item, 0, Arg);
        return true;
    }
    const QString path = ConfinedProgramPath(Arg);
    if (path.isEmpty()) {
        RaiseProgError(Item, 14);
        return false;
    }
    if (!CloseRunFunc && RunProgramFile(path))
        EmitItemDoc(Item, 0, Arg);
    // The called program's errors stay its own, but a budget it spent or
    // a stop it took ends this run too.
    return WithinBounds(Item);
}

bool TVojProg::RunProgramFile(const QString &Path)
{
    // Read from the folder that was checked, never through a link put
    // there since.
    QByteArray bytes;
    if (!ReadNoLinks(Path, bytes))
        return false;
    TVojProg other(VojSoft_);
    other.LoadFromBytes(bytes, Path);
    other.SetPathVar();
    other.CloseRunFunc = true;
    other.IsThread = IsThread;
    other.YieldIntervalMs = YieldIntervalMs;
    other.FBounds = FBounds;
    other.ProgRun(QString(), true);
    DocResult += other.DocResult;
    return true;
}

// Only files inside the running program's folder or the delivered script
// folders may be run; "..", links and absolute paths elsewhere count as
// missing files.
QString TVojProg::ConfinedProgramPath(const QString &Arg) const
{
    if (Arg.isEmpty())
        return QString();
    const QString folder = PathName();
    const QString candidate = QDir::isAbsolutePath(Arg) ? Arg : folder + Arg;
    const QFileInfo file(candidate);
    if (!file.isFile())
        return QString();
    const QString real = file.canonicalFilePath();
    for (const QString &root : {folder, ProgFolder()}) {
        if (root.isEmpty())
            continue;
        const QString base = QFileInfo(root).canonicalFilePath();
        if (!base.isEmpty() && real.startsWith(base + u'/'))
            return real;
    }
    return QString();
}

bool TVojProg::ParseCommandParams(const QStringList &Words, const QString &Text, bool Evaluate, int &Index,
                                  QStringList &Params)
{
    Params.clear();
    const qsizetype eq = Text.indexOf(u'=');
    if (eq < 0) {
        Index = IndexOfStr(Words, Text);
        return Index >= 0;
    }
    Index = IndexOfStr(Words, Text.left(eq));
    const QString rest = Text.mid(eq + 1);
    if (rest.trimmed().isEmpty())
        return false;
    Params = SplitParamStr(rest, QStringLiteral(","), false);
    if (Params.isEmpty())
        return false;
    if (Evaluate)
        for (QString &p : Params) {
            try {
                p = ProgValue::ToText(ProgParse(p));
            } catch (const std::exception &) {
                p.clear();
            }
        }
    return true;
}
