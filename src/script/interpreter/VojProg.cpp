#include "script/interpreter/VojProg.h"

#include "core/settings/VojSettingsText.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncScript.h"
#include "foundation/xml/VojXMLEscape.h"
#include "foundation/xml/VojXMLItem.h"
#include "script/interpreter/VojProgExpr.h"
#include "script/interpreter/VojProgInput.h"
#include "script/interpreter/VojProgLimits.h"
#include "script/interpreter/VojProgPlatform.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgValue.h"

#include <QFile>

namespace {

// Expanded index texts of a long loop (b[0], b[1], ...) each make a tree;
// the cache starts again rather than grow without bound.
constexpr qsizetype MaxCachedExpressions = 20000;

} // namespace

QString TProgError::Report() const
{
    QString s = ID >= 0 && ID < Term::ProgError.size() ? Term::ProgError[ID] : QString::number(ID);
    const std::pair<const char *, const QString *> lines[] = {
        {"ProgErrorText", &ProgText},
        {"ProgErrorPart", &ProgPart},
        {"ProgErrorSyntax", &ProgSyntax},
        {"ProgErrorWarning", &ProgWarning},
    };
    for (const auto &[key, text] : lines)
        if (!text->isEmpty())
            s += QLatin1Char('\n') + Translate(QLatin1String(key)) + QStringLiteral(": ") + *text;
    return s;
}

TVojProg::TVojProg(TVojSoft *VojSoft2) : VojSoft_(VojSoft2), ProgXML(std::make_unique<TVojXMLDocument>())
{
    ProgXML->Root()->SetName(QStringLiteral("Prog"));
}

TVojProg::~TVojProg()
{
    // A frame still waiting for this program's answer leaves the form.
    if (InputNode)
        TProgDialogService::Current().HideFrame(*this);
    VojSoft_ = nullptr;
}

void TVojProg::ClearCaches()
{
    SettlePart();
    FExprCache.clear();
    ForgetItems();
    FSetterTakes.clear();
}

int TVojProg::GetProgCmd(const QString &Str)
{
    if (Str.size() < 3 || Str[2] != u':')
        return -1;
    return IndexOfStr(Term::ProgCmd, Str.left(2));
}

void TVojProg::SetProgErrorID(int ID)
{
    if (ProgError.ID == 0) {
        SettlePart();
        ProgError.ID = ID;
    }
}

void TVojProg::SettlePart()
{
    if (FPart)
        ProgError.ProgPart = *FPart;
    FPart = nullptr;
}

void TVojProg::AddIncompatibleWarning(const QString &Text)
{
    SettlePart();
    const QString word = Text.isEmpty() ? ProgError.ProgPart : Text;
    ProgError.ProgWarning += FormatWord(Translate(QStringLiteral("ProgIncompatible")), word) + QLatin1Char('\n');
}

void TVojProg::RaiseLimit(const QString &Message)
{
    if (ProgError.ID != 0)
        return;
    ProgError.ID = 12;
    SetPart(Message);
    ProgStop = true;
}

void TVojProg::RefuseNesting()
{
    RaiseLimit(ProgLimits::TooDeepMessage(FEvalNesting > ProgLimits::MaxEvalNesting ? ProgLimits::MaxEvalNesting
                                                                                    : FEvalNesting));
}

void TVojProg::RaiseProgError(const TVojXMLItem *Item, int ID, const QString &SyntaxKey)
{
    ProgStop = true;
    SettlePart();
    ProgError.ID = ID;
    if (ProgError.ProgText.isEmpty() && Item)
        ProgError.ProgText = Item->Prop(QStringLiteral("Prog")).trimmed();
    if (!SyntaxKey.isEmpty()) {
        ProgError.ProgSyntax = Translate(SyntaxKey);
        SetPart(QString());
    }
}

// ---------------------------------------------------------------- run

void TVojProg::ProgRun(const QString &DocResultFileName1, bool SetDocRefMsgVar1)
{
    TRunState run;
    TRunState *outer = FRun;
    FRun = &run;
    if (!DocResultFileName1.isEmpty())
        DocResultFileName = DocResultFileName1;
    SetDocRefMsgVar(SetDocRefMsgVar1);
    if (InputNode) {
        ProgStop = false;
    } else {
        if (ProgXML->Root()->Count() == 0) {
            FRun = outer;
            return;
        }
        ProgRunBegin();
    }
    try {
        if (StartNode) {
            ProgOne(StartNode, false, false, false);
        } else {
            TVojXMLItem *root = ProgXML->Root();
            for (int i = 0; i < root->Count() && !IsRunStopped(); ++i)
                ProgOne(root->Items(i), false, false, false);
        }
    } catch (const std::exception &) {
        // ProgOne turns evaluation faults into the run's error; anything
        // else that escapes still ends the run as a program error.
        RaiseProgError(nullptr, 1);
        InputNode = nullptr;
    }
    FRun = outer;
    SettlePart();
    // A run that failed waits for nothing, also when it failed at the item
    // it was waiting at (a stop asked for meanwhile).
    if (ProgError.ID != 0)
        InputNode = nullptr;
    if (!InputNode)
        ProgRunEnd();
}

void TVojProg::ProgRunBegin()
{
    ProgStop = false;
    ProgCancel = false;
    RunCount = 0;
    // A program started by another runs on its caller's bounds.
    if (FBounds == &FOwnBounds) {
        FOwnBounds.Steps = 0;
        FOwnBounds.Budget = StepBudget > 0 ? StepBudget : ProgLimits::DefaultStepBudget;
        FOwnBounds.StopRequested = false;
        FOwnBounds.StepsToClock = 0;
        FOwnBounds.SinceYield.start();
    }
    DocResult.clear();
    FPart = nullptr;
    ProgError.Clear();
    FuncList.clear();
    ForgetItems();        // the tree view may have changed check marks
    FSetterTakes.clear(); // the setters answer by name within one run
    StoreWriteConsent = 0;
    ImportRecordVars();
}

void TVojProg::ImportRecordVars()
{
    if (!VojSoft_)
        return;
    TVojSoft &s = *VojSoft_;
    StrToVar(s.MyData().VarList.join(QLatin1Char('\n')));
    const TMyCastRecord *records[] = {
        &s.VojDivin->MyDivin(), &s.VojPlum->MyPlum(), &s.VojBgDivin->MyBgDivin(), &s.VojGvDivin->MyGvDivin(),
        &s.VojCMDJ->MyCMDJ(),   &s.VojGold->MyGold(), &s.VojSixz->MySixz(),       &s.VojHouse->MyHouse(),
    };
    for (const TMyCastRecord *r : records)
        StrToVar(r->VarList.join(QLatin1Char('\n')));
}

bool TVojProg::WriteDocResult() const
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString &line : SplitTextLines(DocResult)) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    // Written beside the target and renamed over it, so that a page is
    // whole or missing; the page can be made again, so no sync to disk.
    const QString temp = DocResultFileName + QStringLiteral(".part");
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = f.write(bytes) == bytes.size();
    f.close();
    if (!written || f.error() != QFileDevice::NoError) {
        QFile::remove(temp);
        return false;
    }
    QFile::remove(DocResultFileName);
    if (!QFile::rename(temp, DocResultFileName)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

void TVojProg::ProgRunEnd()
{
    ProgStop = true;
    DocResultSaved = DocResultFileName.isEmpty() || WriteDocResult();
    if (!DocResultSaved)
        ProgError.ProgWarning += Translate(QStringLiteral("DBSaveError")) + QLatin1Char(' ') + DocResultFileName +
                                 QLatin1Char('\n');
    ForgetInputSecrets(*this);
    if (OnProgEnd)
        OnProgEnd(this);
    if (!IsThread)
        TProgPlatform::Current().HideBusy();
}

void TVojProg::ShowProgress(int s)
{
    if (IsThread || s <= 0)
        return;
    if (RunCount % s == 0)
        TProgPlatform::Current().ProcessEvents();
}

bool TVojProg::CheckBounds(const TVojXMLItem *Item)
{
    const TRunBounds &bounds = *FBounds;
    if (bounds.Steps > bounds.Budget) {
        RaiseLimit(ProgLimits::StepBudgetMessage(bounds.Budget));
        RaiseProgError(Item, 12);
        return false;
    }
    if (bounds.StopRequested) {
        RaiseLimit(ProgLimits::StoppedMessage());
        RaiseProgError(Item, 12);
        return false;
    }
    return true;
}

bool TVojProg::PollStopRequest(bool InQuery)
{
    TRunBounds &bounds = *FBounds;
    if (!IsThread && (!bounds.SinceYield.isValid() || bounds.SinceYield.elapsed() >= YieldIntervalMs)) {
        TProgPlatform &platform = TProgPlatform::Current();
        if (InQuery)
            platform.ProcessEventsInQuery();
        else
            platform.ProcessEvents();
        if (platform.TakeStopRequest())
            bounds.StopRequested = true;
        bounds.SinceYield.start();
    }
    return bounds.StopRequested;
}

// ---------------------------------------------------------------- evaluation

std::shared_ptr<TProgExpr> TVojProg::Compiled(const QString &Key, const QString &Prepared)
{
    auto it = FExprCache.constFind(Key);
    if (it != FExprCache.constEnd())
        return *it;
    if (FExprCache.size() >= MaxCachedExpressions) {
        SettlePart();
        FExprCache.clear();
    }
    auto expr = std::make_shared<TProgExpr>(Prepared);
    ++FCompiledCount;
    FExprCache.insert(Key, expr);
    return expr;
}

namespace {

// The values ProgParse reads without a tree: nothing, one quoted text, a
// number.
bool LiteralOf(const QString &Text, QVariant &Value)
{
    if (Text.isEmpty()) {
        Value = QString();
        return true;
    }
    if (Text.size() >= 2 && Text.startsWith(u'\'') && Text.endsWith(u'\'') &&
        Text.indexOf(u'\'', 1) == Text.size() - 1) {
        Value = DecodeXMLStr(Text.mid(1, Text.size() - 2), true);
        return true;
    }
    double number = 0;
    if (ProgValue::TextToNumber(Text, number)) {
        Value = number;
        return true;
    }
    return false;
}

QString WithWordOperators(QString Text)
{
    for (qsizetype i = 0; i < Term::ProgOper.size() && i < Term::ProgOper1.size(); ++i)
        if (!Term::ProgOper[i].isEmpty())
            Text.replace(Term::ProgOper[i], Term::ProgOper1[i]);
    return Text;
}

} // namespace

std::shared_ptr<TProgExpr> TVojProg::CompileText(const QString &Text)
{
    const QString text = Text.trimmed();
    QVariant literal;
    if (LiteralOf(text, literal))
        return TProgExpr::Constant(literal);
    if (text.contains(u'['))
        return nullptr;
    // A text without index brackets always prepares to the same text, so
    // its tree is found under the text itself.
    const auto it = FExprCache.constFind(text);
    if (it != FExprCache.constEnd())
        return *it;
    return Compiled(text, WithWordOperators(text));
}

QVariant TVojProg::ProgParse(const QString &ProgStr)
{
    const TNesting nesting(*this);
    if (!nesting.Ok())
        return 0;
    const QString text = ProgStr.trimmed();
    QVariant literal;
    if (LiteralOf(text, literal))
        return literal;
    if (!text.contains(u'[')) {
        // Held: a nested run may clear the cache.
        return EvaluateHeld(CompileText(text));
    }
    QString prepared = WithLooseIndicesSettled(WithWordOperators(text));
    prepared.replace(QStringLiteral("["), QStringLiteral("[#{"));
    prepared.replace(QStringLiteral("]"), QStringLiteral("}#]"));
    prepared = ProgMicro(prepared);
    return EvaluateHeld(Compiled(prepared, prepared));
}

QVariant TVojProg::EvaluateHeld(const std::shared_ptr<TProgExpr> &Expr)
{
    // When the cache let the tree go meanwhile, this is its last holder:
    // the part in hand, which may be the tree's own text, is copied before
    // the tree goes, whether the evaluation ends or throws.
    struct TLastHolder
    {
        TVojProg &Prog;
        const std::shared_ptr<TProgExpr> &Expr;
        ~TLastHolder()
        {
            if (Expr.use_count() == 1)
                Prog.SettlePart();
        }
    } holder{*this, Expr};
    return Expr->Evaluate(*this);
}

bool TVojProg::ResolveAtom(const QString &Token, QVariant &Value)
{
    return TProgRegistry::Instance().Resolvers.Try(*this, Token, Value);
}

namespace {

// The variables' position in the resolver chain.
int VariablePosition(const TProgChain<TProgResolver> &Chain)
{
    thread_local int generation = -1, position = -1;
    if (generation != Chain.Generation()) {
        position = Chain.PositionOf(ProgResolverOrder::Variable);
        generation = Chain.Generation();
    }
    return position;
}

} // namespace

bool TVojProg::ResolveAtom(const QString &Token, QVariant &Value, int &Site, TProgVarRef &Var)
{
    const TProgChain<TProgResolver> &chain = TProgRegistry::Instance().Resolvers;
    const int generation = chain.Generation();
    const int variable = VariablePosition(chain);
    if (Site >= 0 && Site / SiteSpan == generation) {
        const int at = Site % SiteSpan;
        // The entries before the remembered one declined this token; a
        // variable of the name declared since still comes before any entry
        // after the variables.
        if (at > variable && variable >= 0 && chain.TryAt(variable, *this, Token, Value)) {
            Site = generation * SiteSpan + variable;
            Var.Take(ProgVar, Token);
            return true;
        }
        if (chain.TryAt(at, *this, Token, Value)) {
            if (at == variable)
                Var.Take(ProgVar, Token);
            return true;
        }
    }
    int answered = -1;
    const bool found = chain.TryIndexed(answered, *this, Token, Value);
    Site = found && answered < SiteSpan ? generation * SiteSpan + answered : -1;
    if (found && answered == variable && Site >= 0)
        Var.Take(ProgVar, Token);
    else
        Var = {};
    return found;
}

void TVojProg::AssignValue(const QString &Name, const QVariant &Value)
{
    const auto known = FSetterTakes.constFind(Name);
    if (known != FSetterTakes.constEnd() && !*known) {
        ProgVar.insert(Name, Value);
        return;
    }
    const bool taken = TProgRegistry::Instance().Setters.Try(*this, Name, Value);
    if (!taken)
        ProgVar.insert(Name, Value);
    // Indexed names (a[1], a[2], ...) would make the memory grow with the
    // array; it starts again instead.
    if (FSetterTakes.size() >= MaxCachedExpressions)
        FSetterTakes.clear();
    FSetterTakes.insert(Name, taken);
}

void TVojProg::AssignNumber(const QString &Name, double Value, TProgVarRef &Var)
{
    if (QVariant *place = Var.Get(ProgVar)) {
        // In the variant's own room where it holds a number that it shares
        // with no other variant, else the old value replaced.
        place->setValue(Value);
        return;
    }
    AssignValue(Name, QVariant(Value), Var);
}

void TVojProg::AssignValue(const QString &Name, QVariant &&Value, TProgVarRef &Var)
{
    if (QVariant *place = Var.Get(ProgVar)) {
        // The old value leaves with the caller's.
        place->swap(Value);
        return;
    }
    AssignValue(Name, Value);
    const auto known = FSetterTakes.constFind(Name);
    if (known != FSetterTakes.constEnd() && !*known)
        Var.Take(ProgVar, Name);
    else
        Var = {};
}

QVariant TVojProg::CallProgFunc(int Code, const QString &Args)
{
    if (const TProgFunction *fn = TProgRegistry::Instance().Function(Code))
        return (*fn)(*this, Code, Args);
    AddIncompatibleWarning(Code < Term::ProgFunc.size() ? Term::ProgFunc[Code] : QString::number(Code));
    return QString();
}
