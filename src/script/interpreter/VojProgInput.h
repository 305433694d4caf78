#pragma once
// Asking the user while a program runs. The input command "輸入" and the
// menu command "選單" describe one question as a TProgInput; the dialog
// service (which the interpreter does not link: the script dialogs register
// theirs at start, a test its scripted one) answers it either modally
// (Execute returns at OK or Cancel) or by laying a frame over the main form
// (ShowFrame returns at once). In the second way the run suspends: the
// program remembers the input item and stops, and the frame's OK or Cancel
// fills the pending question's answer and calls InputOk or InputCancel,
// which store the answer as variables and run the program again; the walk
// skips forward to the waiting item and goes on from there.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>
#include <vector>

class TVojProg;
class TVojSoft;
class TProgRegistry;

// Which dialog a suspended run waits for.
enum class TInputType { None, FG, Compass, Memo, MemoList, Divin, Flow, Month, DateRange, MenuOld, Menu, Menu1 };

// One row of an options menu.
struct TMenuItemData
{
    int StyleID = 0; // position in MenuStyleNames()
    QString Text;
    QString ParentVarName, VarName;
    QVariant DefValue, Value;
    bool Visible = true, Expanded = true;
    double Min = 0, Max = 0, Increment = 1;
    QString LineStr;  // the choices of a drop-down row, one a line
    QString FontText; // family,size,style (empty: the dialog's own font)
    unsigned Color = 0xFF000000;
};

// The eleven row styles; a row's StyleID is its position.
const QStringList &MenuStyleNames();

// The options menu of a program: it stays with the program between runs,
// and its values persist in the menu-variable file (".mnu", root "MenuVar").
class TProgMenu
{
public:
    std::vector<TMenuItemData> Items;
    QString Caption;
    double Width = 320, Height = 480;
    int RowHeight = 44, SplitterPos = 160;
    QString MenuFile;
    QString TitleFont = QStringLiteral(",22,"), ItemFont = QStringLiteral(",18,");
    unsigned TitleColor = 0xFF000000, ItemColor = 0xFF000000;

    void ClearAll() { Items.clear(); }
    TMenuItemData &AddMenuItem(const TMenuItemData &Item);
    // Every value back to its default.
    void DefaultAll();
    // Rows matched by variable name (ASCII case ignored); rows without a
    // match keep their values. Nothing happens when the file is missing.
    void LoadFromFile(const QString &FileName);
    bool SaveToFile(const QString &FileName) const;
    // A tick, radio or switch row's value as 0 or 1.
    static bool IsOn(const QVariant &Value);
};

// One question and, after OK, its answer.
struct TProgInput
{
    TInputType Type = TInputType::None;
    QString Caption;
    int Kind = 0;     // picker kind (stem, branch, pillar), flow kind, range kind
    int DateType = 1; // 0 lunar, 1 solar
    int Index = 0;    // stem/branch/pillar, list choice
    double Angle = 0;
    QString RingFile;
    QString Text;
    int Up = -1, Down = -1, Divin = -1;
    int Year = 0, Month = 0, Day = 0, Hour = 0, EMonth = 0;
    double Start = 0, End = 0;
    QStringList Choices;
    unsigned ListColor = 0xFFFFFF00;
    // The flow ranges in the order of the flow variables (calendar kind,
    // year start and end, month year, start and end, ...).
    std::array<int, 15> Flow{};
    TProgMenu *Menu = nullptr;
};

class TProgDialogService
{
public:
    virtual ~TProgDialogService() = default;
    // The platform's input box (number, text and password inputs); Hidden
    // hides what is typed. True on OK, Value then holds the entry.
    virtual bool InputBox(const QString &Caption, const QString &Prompt, QString &Value, bool Hidden) = 0;
    // A dialog on a modal form; true on OK with the answer in Input.
    virtual bool Execute(TVojProg &Prog, TProgInput &Input) = 0;
    // Whether ShowFrame can lay frames over the main form.
    virtual bool HasFrames() const = 0;
    // Lays the frame for Input over the main form and returns; the frame's
    // OK fills Prog's pending question and calls InputOk, Cancel InputCancel.
    virtual void ShowFrame(TVojProg &Prog, TProgInput &Input) = 0;
    // Takes a frame of Prog off the main form (nothing when none shows).
    virtual void HideFrame(TVojProg &Prog) = 0;

    // The service in use (never null: a fallback that refuses every input
    // stands in for none).
    static TProgDialogService &Current();
    static void Set(TProgDialogService *Service);
};

// The input state of one program object.
struct TProgInputState
{
    TInputType InputType = TInputType::None;
    std::array<QString, 5> InputSetVar;
    double InputParseResult = 0;
    TProgInput Pending;
    TProgMenu Menu;
    // Variables that hold password answers, forgotten when the run ends.
    QStringList Secrets;
};

TProgInputState &ProgInputState(TVojProg &Prog);

// The frame's OK and Cancel: store the pending answer, resume the run.
void InputOk(TVojProg &Prog);
void InputCancel(TVojProg &Prog);
// Stores the answer of a question of Type as variables.
void StoreInputAnswer(TVojProg &Prog, const TProgInput &Input, const std::array<QString, 5> &Names);
// The fifteen flow variables from the settings.
void StoreFlowVars(TVojProg &Prog);
// A text stored as it stands, never read as an expression; Name may carry
// index groups (b[i+1]).
void SetTextVar(TVojProg &Prog, const QString &Name, const QString &Text);
// Removes the password answers of the run that ended.
void ForgetInputSecrets(TVojProg &Prog);

// The commands "輸入" and "選單".
void RegisterProgInputCommands(TProgRegistry &Registry);
