#pragma once
// The script program object: one loaded analysis program (a tree of items
// under the root "Prog"), its variables, the output page that a run builds
// and the error record of the last run. A screen creates one for the core
// object, sets OnProgEnd, loads a program file and calls ProgRun with the
// path of the page to write; when the run ends, the page is written (UTF-8
// with byte-order mark, every line ending in LF) and OnProgEnd fires, for
// errors too. Main thread only (IsThread marks a program confined to a
// worker, which shows no dialogs).
#include "engines/base/VojNetData.h"
#include "foundation/xml/VojXML.h"
#include "script/interpreter/VojProgError.h"
#include "script/interpreter/VojProgExpr.h"
#include "script/interpreter/VojProgLimits.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgVars.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <QElapsedTimer>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TVojSoft;
class TVojDate;
class TProgExpr;
class TVojXMLItem;
struct TProgInputState;
struct TProgRecordState;
struct TProgCanvasState;

class TVojProg
{
public:
    explicit TVojProg(TVojSoft *VojSoft2);
    virtual ~TVojProg();
    TVojProg(const TVojProg &) = delete;
    TVojProg &operator=(const TVojProg &) = delete;

    // --- program and its two file forms ---
    // False (and nothing loaded) when the file does not exist; a file that
    // is no XML document throws EVojXMLError. ClearVar empties the variables
    // whether or not the file existed.
    bool LoadFromFile(const QString &FileName, bool ClearVar);
    // The indented text form when the text starts with a command line, else XML.
    void LoadFromText(const QString &Str);
    // The bytes of a program file read already (FileName is where they
    // came from), in either form; throws as LoadFromFile does. The
    // variables stay.
    void LoadFromBytes(const QByteArray &Bytes, const QString &FileName);
    QString SaveToText() const;
    // The XML form; an existing target is overwritten only after the
    // platform's confirmation. False when nothing was written.
    bool SaveToFile(const QString &FileName, bool IsZip, QString *Error = nullptr);
    // Command code of a command line ("設定:x=1" -> 3), or -1.
    static int GetProgCmd(const QString &Str);
    // True when a program file's text is in the indented form: its first
    // line with more than blanks is a command line without indentation.
    static bool IsHandWritten(const QString &Text);

    // --- run ---
    void ProgRun(const QString &DocResultFileName1, bool SetDocRefMsgVar1);
    void ProgRunBegin();
    void ProgRunEnd();
    void ShowProgress(int s);
    bool NowInput() const { return InputNode != nullptr; }
    bool IsRunStopped() const { return ProgStop || ProgError.ID != 0; }
    // Asks the running program to stop at its next item (any thread; the
    // main thread reaches it while the run lets events through). The run
    // ends with its page and a message, as after an error.
    void RequestStop() { FBounds->StopRequested = true; }
    bool StopRequested() const { return FBounds->StopRequested; }
    // Gives the user interface its turn when YieldIntervalMs have passed
    // since the last (InQuery: from inside a step of a database query),
    // taking a stop the user asked for meanwhile; true when the run is to
    // stop.
    bool PollStopRequest(bool InQuery);
    // Error 12 with Message as the part in hand, unless an error is held;
    // false then, so callers can give up at once.
    void RaiseLimit(const QString &Message);

    // --- errors ---
    // Keeps the first code of a run.
    void SetProgErrorID(int ID);
    // The part in hand (ProgError.ProgPart). The evaluator's steps note
    // a text of their own tree or item, which is copied into the record
    // only when the record is read or an error is set; SetPart writes at
    // once.
    void NotePart(const QString &Text) { FPart = &Text; }
    void SetPart(const QString &Text)
    {
        FPart = nullptr;
        ProgError.ProgPart = Text;
    }
    void SettlePart();
    void AddIncompatibleWarning(const QString &Text);
    // The executor's error step: replaces the code, keeps the first item text.
    void RaiseProgError(const TVojXMLItem *Item, int ID, const QString &SyntaxKey = QString());

    // --- variables and templates ---
    bool ProgGetVar(const QString &ProgStr, QVariant &v, bool AccMicro);
    bool ProgSetVar(const QString &ProgStr);
    int ProgDelVar(const QString &MaskStr);
    QString ProgMicro(const QString &TextStr);
    // Text with the first index of every atom of an object whose index is
    // ignored (TProgRegistry::LooseIndexObjects) evaluated beforehand: its
    // value when the evaluation succeeds, nothing when it fails, the run's
    // error record kept as it was. The general expansion of the indices
    // would otherwise end the evaluation on such a failure.
    QString WithLooseIndicesSettled(QString Text);
    void StrToVar(const QString &ListStr);
    static QString StrToProgAry(const QString &Str);
    void SetDocRefMsgVar(bool Set1);
    void SetPathVar();
    QString PathName() const;
    // The program's picture folder ("<name>.img/" beside the program file),
    // or empty when no file is loaded.
    QString PictureFolder() const;
    void SetHouseVar();
    void SetStar99Doc();
    static QString RunScript(const QString &TextStr);
    // The dictionary itself, for the built-ins that list or sort variables.
    TProgVars &Vars() { return ProgVar; }

    // --- evaluation ---
    QVariant ProgParse(const QString &ProgStr);
    // The resolver chain for one atom.
    bool ResolveAtom(const QString &Token, QVariant &Value);
    // As ResolveAtom for one place of a parsed expression: Site remembers
    // which entry of the chain answered there (-1 at first), so the entries
    // before it, which declined that token, are not asked again; a variable
    // of the name declared since still comes first.
    // Var remembers where a variable answered, read again without a lookup
    // while the chain and the variable stay.
    bool ResolveAtom(const QString &Token, QVariant &Value, int &Site, TProgVarRef &Var);
    // The value the chain would give at such a place when a variable
    // answered there and still does, without asking the chain; else null.
    // Token is the place's own text (it becomes the part in hand).
    inline const QVariant *KnownVariable(const QString &Token, int Site, const TProgVarRef &Var);
    // The same for many places read at once under one Generation (the
    // resolver chain's, ResolverGeneration()) while no error is held: the
    // variable's place, with no part in hand noted.
    const QVariant *KnownPlace(int Site, const TProgVarRef &Var, int Generation)
    {
        const QVariant *place = Var.Get(ProgVar);
        return place && Site / SiteSpan == Generation ? place : nullptr;
    }
    static int ResolverGeneration() { return TProgRegistry::Instance().Resolvers.Generation(); }
    // A built-in function by its code; one without an implementation adds
    // the incompatibility warning and gives the empty text.
    QVariant CallProgFunc(int Code, const QString &Args);
    // The tree that ProgParse evaluates for Text, when Text prepares to
    // the same tree on every pass (no index brackets); null otherwise.
    std::shared_ptr<TProgExpr> CompileText(const QString &Text);
    // Evaluates Expr as ProgParse would, nesting counted. Inline: every
    // kept tree is evaluated through here.
    QVariant EvaluateCompiled(const TProgExpr &Expr)
    {
        const TNesting nesting(*this);
        if (!nesting.Ok())
            return 0;
        return Expr.Evaluate(*this);
    }
    // How many expression texts were parsed into trees since the program
    // was loaded (each text is parsed once and then reused).
    int CompiledCount() const { return FCompiledCount; }
    // Whether Levels more nested evaluations would pass TNesting now.
    bool NestingRoom(int Levels) const
    {
        return FEvalNesting + Levels <= ProgLimits::MaxEvalNesting && !ProgLimits::StackLow();
    }
    // Counts one evaluation nested in another (arguments, templates,
    // indexes) for as long as the guard lives; Ok() is false when the
    // nesting or the stack is at its bound (the error is then raised).
    class TNesting
    {
    public:
        // Inline: every evaluation passes here.
        explicit TNesting(TVojProg &Prog)
            : FProg(Prog), FOk(++Prog.FEvalNesting <= ProgLimits::MaxEvalNesting && !ProgLimits::StackLow())
        {
            if (!FOk)
                FProg.RefuseNesting();
        }
        ~TNesting() { --FProg.FEvalNesting; }
        TNesting(const TNesting &) = delete;
        TNesting &operator=(const TNesting &) = delete;
        bool Ok() const { return FOk; }

    private:
        TVojProg &FProg;
        bool FOk;
    };

    // --- executor helpers shared with the commands of later layers ---
    // The sub-word index and the parameters of a command's argument text.
    bool ParseCommandParams(const QStringList &Words, const QString &Text, bool Evaluate, int &Index,
                            QStringList &Params);
    // The item's Doc with templates expanded, after the trace line (when the
    // settings ask for one) went to the output; Mode 0 item, 1 condition
    // true, 2 else branch.
    QString GetItemDoc(TVojXMLItem *Item, int Mode, const QString &CmdText);
    void EmitItemDoc(TVojXMLItem *Item, int Mode, const QString &CmdText);
    // The argument text of a command item, templates expanded and brace
    // comments removed.
    QString PreparedArg(TVojXMLItem *Item);
    // The loops open in the running walk (0 outside a run).
    int LoopDepth() const { return FRun ? FRun->LoopDepth : 0; }
    // How a condition that failed ends: a leading "否則" child runs.
    void RunLeadingElse(TVojXMLItem *Item);
    // The stored name of a variable: each index group evaluated (b[i+1]
    // with i = 2 is b[3]), spaces removed.
    QString ResolveVarName(const QString &Name);

    // --- helpers shared with the built-ins and objects ---
    TVojDate *GetProgDate(int Index) const;
    TVojDate *GetProgDateByWord(const QString &Word) const;
    QString FormatChartRecordKey(int Module) const;

    TVojSoft *VojSoft_ = nullptr;
    bool IsThread = false;
    TVojXMLItem *StartNode = nullptr;
    std::unique_ptr<TVojXMLDocument> ProgXML;
    std::vector<TVojXMLItem *> FuncList;
    QString PathFile;
    QString DocResult;
    QString DocResultFileName;
    // False when the last run's page could not be written (the run's
    // warnings then name the file).
    bool DocResultSaved = true;
    // The user's answer to the run's one question before it writes a birth
    // record, a dictionary row or a settings file: 0 not asked yet, 1
    // allowed, -1 refused (see VojProgStoreWrite.h).
    int StoreWriteConsent = 0;
    TProgError ProgError;
    // The data record that travels with the program (the object "網路").
    TNetData NetData;
    bool ProgStop = true;
    // A web address a run asked to open, held until the owning screen has
    // dealt with it; while it is set the screen starts no other run.
    QString OpenURLStr;
    bool ProgCancel = false;
    bool CloseRunFunc = false;
    int RunCount = 0;
    // The items a run may execute before it is stopped with a message.
    qint64 StepBudget = 0; // 0: ProgLimits::DefaultStepBudget
    // Pending user-interface events run when at least this many
    // milliseconds passed since they last ran.
    int YieldIntervalMs = 16;
    bool UseInputFrame = true;
    // The input item at which a suspended run waits; input commands set it.
    TVojXMLItem *InputNode = nullptr;
    // What the input commands keep between runs (see VojProgInput.h).
    std::shared_ptr<TProgInputState> InputState_;
    // A control of the owning screen that is hidden while one of the
    // program's input frames shows over the main form (null: none).
    QPointer<QObject> InputShowHideObj_;
    // The record walks and the loaded-person choice (see VojProgRecords.h).
    std::shared_ptr<TProgRecordState> RecordState_;
    // The canvas of the picture commands (see VojProgCanvas.h).
    std::shared_ptr<TProgCanvasState> CanvasState_;
    std::function<void(TVojProg *Sender)> OnProgEnd;

    // The nesting limit of sub-program calls and program files.
    static constexpr int MaxCallDepth = 64;

private:
    // What one run keeps, whichever program executes its items: the
    // program the user started and every program file it starts with
    // "執行" count against one step budget, end at one stop request and
    // give the user interface its turn on one clock.
    struct TRunBounds
    {
        qint64 Steps = 0;
        qint64 Budget = ProgLimits::DefaultStepBudget;
        std::atomic<bool> StopRequested{false};
        QElapsedTimer SinceYield;
        int StepsToClock = 0;
    };
    struct TRunState
    {
        int LoopDepth = 0;
        std::vector<TVojXMLItem *> LoopStack;
        bool Continue = false;
        int BreakIndex = -1;
        int CallDepth = 0;
    };
    struct TItemInfo;

    void ProgOne(TVojXMLItem *Item, bool PassMode, bool ElseMode, bool CallMode);
    // The command of a command item; false when the item ends there.
    bool PerformCommand(TVojXMLItem *Item, const TItemInfo &Info, const QString &Arg, bool ElseMode, bool CallMode);
    bool RunIf(TVojXMLItem *Item, const TItemInfo &Info, const QString &Arg);
    bool RunSet(TVojXMLItem *Item, const TItemInfo &Info, const QString &Arg);
    bool RunGetLine(TVojXMLItem *Item, const QString &Arg);
    void RunLoop(TVojXMLItem *Item, const QString &Arg);
    void RunBreak(TVojXMLItem *Item);
    void SetLoopBreak(TVojXMLItem *Item, bool Break);
    bool LoopBreak(TVojXMLItem *Item);
    bool RunCall(TVojXMLItem *Item, const QString &Arg);
    bool RunProgramFile(const QString &Arg);
    void WalkChildren(TVojXMLItem *Item);
    // The checks every item passes before its command (ticked, not skipped
    // for a waiting input, the step budget and the stack); false when the
    // item does not run.
    bool ItemStarts(TVojXMLItem *Item, const TItemInfo &Info);
    // The item in pass mode (its text, then its children), as a loop runs
    // its body.
    void RunPass(TVojXMLItem *Item, const TItemInfo &Info);
    // An item that only assigns one value to a plain name, run without the
    // general item steps once its plan is made; false (nothing done) for
    // any other item.
    bool RunPlainSet(TVojXMLItem *Item);
    // Runs Step (the item's command) the way every item runs, a fault ending
    // the run with the command's own error; Step's answer, false after a
    // fault.
    template <typename TStep>
    bool Guarded(TVojXMLItem *Item, const TItemInfo &Info, TStep &&Step);
    // The item's error when the stack is too low to go deeper; false then.
    // Inline: every executed item passes here.
    bool StackAllows(TVojXMLItem *Item) { return !ProgLimits::StackLow() || RefuseStack(Item); }
    bool RefuseStack(TVojXMLItem *Item);
    bool ParseLoopRange(const QString &Text, QString &Name, int &Start, int &End);
    TVojXMLItem *FindSubProgram(const QString &Name);
    // The path of a program file that "執行" may run, or empty.
    QString ConfinedProgramPath(const QString &Arg) const;
    const TItemInfo &ItemInfo(TVojXMLItem *Item);
    // ItemInfo past its memo of the infos read lately.
    const TItemInfo &ReadItemInfo(TVojXMLItem *Item);
    void EmitItemDoc(TVojXMLItem *Item, const TItemInfo &Info, int Mode, const QString &CmdText);
    // EmitItemDoc once it is known that there is something to emit.
    void EmitItemDocText(TVojXMLItem *Item, int Mode, const QString &CmdText);
    // Fills the trees an item keeps (see TItemInfo).
    void PlanItem(const TItemInfo &Info);
    // The tree of Prepared, cached under Key.
    std::shared_ptr<TProgExpr> Compiled(const QString &Key, const QString &Prepared);
    // Evaluates a tree that the caller holds (see NotePart).
    QVariant EvaluateHeld(const std::shared_ptr<TProgExpr> &Expr);
    void ImportRecordVars();
    void AssignLiteral(const QString &Name, const QString &Value);
    bool WriteDocResult() const;
    void ClearCaches();

    // Stores Value under the plain name Name (no index, no blanks) through
    // the setter chain, whose answer for the name is remembered.
    void AssignValue(const QString &Name, const QVariant &Value);
    // The same for a store repeated within one run (an assignment item, a
    // loop counter): Var remembers the variable's place once no setter
    // takes the name.
    void AssignValue(const QString &Name, QVariant &&Value, TProgVarRef &Var);
    // The same for a number (a loop counter): written into the variable's
    // own number when it holds one.
    void AssignNumber(const QString &Name, double Value, TProgVarRef &Var);
    // Ends the run at a nesting that TNesting refuses.
    void RefuseNesting();
    // A name site is the answering entry's position under the resolver
    // chain's generation: generation * SiteSpan + position.
    static constexpr int SiteSpan = 128;

    TProgVars ProgVar;
    // Per assigned name: whether a setter took it (1) or none did (0).
    QHash<QString, bool> FSetterTakes;
    QHash<QString, std::shared_ptr<TProgExpr>> FExprCache;
    QHash<const TVojXMLItem *, std::shared_ptr<TItemInfo>> FItemCache;
    // The infos read lately, by a hash of the item's address (64 slots):
    // a loop body asks for the same few items on every pass.
    struct TItemMemo
    {
        const TVojXMLItem *Item = nullptr;
        const TItemInfo *Info = nullptr;
    };
    std::array<TItemMemo, 64> FItemMemo{};
    TItemMemo &MemoSlot(const TVojXMLItem *Item);
    const QString *FPart = nullptr; // see NotePart
    void ForgetItems();
    // The step check of every executed item: the budget, a stop request
    // and the user interface's turn; false when the run must end. Inline:
    // a loop body passes here for each of its items.
    bool StepAllowed(const TVojXMLItem *Item)
    {
        ++RunCount;
        ++FBounds->Steps;
        // The clock is read every few dozen items: the user interface gets
        // its turn about every YieldIntervalMs, however long each item
        // takes.
        if (++FBounds->StepsToClock >= 64) {
            FBounds->StepsToClock = 0;
            PollStopRequest(false);
        }
        return WithinBounds(Item);
    }
    // The run's error at Item when its budget is spent or a stop was
    // asked for; false then.
    bool WithinBounds(const TVojXMLItem *Item)
    {
        const TRunBounds &bounds = *FBounds;
        return (bounds.Steps <= bounds.Budget && !bounds.StopRequested) || CheckBounds(Item);
    }
    // WithinBounds past its quick look: false, with the error raised, when
    // a bound is reached.
    bool CheckBounds(const TVojXMLItem *Item);

    TRunState *FRun = nullptr;
    int FCompiledCount = 0;
    int FEvalNesting = 0;
    TRunBounds FOwnBounds;
    // FOwnBounds, or the caller's bounds while this program runs for a
    // program that started it.
    TRunBounds *FBounds = &FOwnBounds;
};

inline const QVariant *TVojProg::KnownVariable(const QString &Token, int Site, const TProgVarRef &Var)
{
    if (ProgError.ID != 0)
        return nullptr;
    // Var is kept only while the variables are what answers at Site (see
    // ResolveAtom), so the chain's generation is all that is left to see.
    const QVariant *place = KnownPlace(Site, Var, ResolverGeneration());
    if (!place)
        return nullptr;
    // The variable's own answer, as ProgGetVar gives it.
    NotePart(Token);
    return place;
}
