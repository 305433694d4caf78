// The suspension protocol: the pending question, its answer stored as
// variables, and the resume of the run.
#include "script/interpreter/VojProgInput.h"
#include "script/interpreter/VojProgPlatform.h"

#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgValue.h"

namespace {

class TRefusingDialogs final : public TProgDialogService
{
public:
    bool InputBox(const QString &, const QString &, QString &, bool) override { return false; }
    bool Execute(TVojProg &, TProgInput &) override { return false; }
    bool HasFrames() const override { return false; }
    void ShowFrame(TVojProg &, TProgInput &) override {}
    void HideFrame(TVojProg &) override {}
};

TProgDialogService *InstalledDialogs = nullptr;

void SetNumberVar(TVojProg &Prog, const QString &Name, double Value)
{
    if (!Name.isEmpty())
        Prog.ProgSetVar(Name + u'=' + ProgValue::ToText(Value));
}

// The memo kinds turn single quotes into double quotes, so that a later
// template that puts the text between quotes keeps it whole.
QString MemoText(const QString &Text)
{
    return QString(Text).replace(u'\'', u'"');
}

void StoreMemoList(TVojProg &Prog, const QString &Name, const QString &Text)
{
    const QStringList lines = SplitTextLines(Text);
    for (qsizetype i = 0; i < lines.size(); ++i)
        SetTextVar(Prog, Name + u'[' + QString::number(i) + u']', MemoText(lines[i]));
    SetNumberVar(Prog, Name, double(lines.size() - 1));
}

// The value a menu row gives its variable after OK.
QVariant MenuRowValue(const TMenuItemData &Item, bool OldMenu)
{
    if (OldMenu)
        return Item.StyleID == 1 || Item.StyleID == 2 ? int(TProgMenu::IsOn(Item.Value)) : 0;
    switch (Item.StyleID) {
    case 3:
    case 4:
    case 5: return int(TProgMenu::IsOn(Item.Value));
    case 6:
    case 9: return Item.Value.toString();
    case 7:
    case 8:
    case 10: {
        double v = 0;
        ProgValue::TryToDouble(Item.Value, v);
        return v;
    }
    default: return 0;
    }
}

void StoreMenu(TVojProg &Prog, const TProgMenu &Menu, bool OldMenu, const QString &ArrayName)
{
    for (const TMenuItemData &item : Menu.Items) {
        const QVariant value = MenuRowValue(item, OldMenu);
        if (value.typeId() == QMetaType::QString)
            SetTextVar(Prog, item.VarName, value.toString());
        else
            SetNumberVar(Prog, item.VarName, value.toDouble());
    }
    if (OldMenu)
        SetNumberVar(Prog, ArrayName, double(Menu.Items.size()) - 1);
    if (!Menu.MenuFile.isEmpty())
        Menu.SaveToFile(Menu.MenuFile);
}

void FlowToSettings(TSysOp &Op, const std::array<int, 15> &F)
{
    int *fields[] = {&Op.DateType, &Op.YearStart, &Op.YearEnd,  &Op.MonthYear, &Op.MonthStart,
                     &Op.MonthEnd, &Op.DayYear,   &Op.DayMonth, &Op.DayStart,  &Op.DayEnd,
                     &Op.HourYear, &Op.HourMonth, &Op.HourDay,  &Op.HourStart, &Op.HourEnd};
    for (size_t i = 0; i < F.size(); ++i)
        *fields[i] = F[i];
}

void Resume(TVojProg &Prog, double Result)
{
    TProgInputState &state = ProgInputState(Prog);
    TProgDialogService::Current().HideFrame(Prog);
    state.InputType = TInputType::None;
    state.InputParseResult = Result;
    Prog.ProgCancel = Result == 0;
    Prog.ProgRun(QString(), true);
}

} // namespace

const QStringList &MenuStyleNames()
{
    static const QStringList names{
        QStringLiteral("menuTitle"), QStringLiteral("menuCheck1"),   QStringLiteral("menuRadio1"),
        QStringLiteral("menuCheck"), QStringLiteral("menuRadio"),    QStringLiteral("menuSwitch"),
        QStringLiteral("menuEdit"),  QStringLiteral("menuSpinBox"),  QStringLiteral("menuTrackBar"),
        QStringLiteral("menuMemo"),  QStringLiteral("menuPopupBox"),
    };
    return names;
}

TProgDialogService &TProgDialogService::Current()
{
    static TRefusingDialogs fallback;
    return InstalledDialogs ? *InstalledDialogs : fallback;
}

void TProgDialogService::Set(TProgDialogService *Service)
{
    InstalledDialogs = Service;
}

TProgInputState &ProgInputState(TVojProg &Prog)
{
    if (!Prog.InputState_)
        Prog.InputState_ = std::make_shared<TProgInputState>();
    return *Prog.InputState_;
}

void SetTextVar(TVojProg &Prog, const QString &Name, const QString &Text)
{
    if (Name.trimmed().isEmpty())
        return;
    const QString name = Prog.ResolveVarName(Name);
    const QVariant value(Text);
    if (!TProgRegistry::Instance().Setters.Try(Prog, name, value))
        Prog.Vars().insert(name, value);
}

void StoreFlowVars(TVojProg &Prog)
{
    if (!Prog.VojSoft_ || Term::ProgDateRange.size() < 15)
        return;
    const TSysOp &op = *Prog.VojSoft_->SysOp;
    SetTextVar(Prog, Term::ProgDateRange[0], Term::DateType.value(op.DateType));
    const int values[] = {op.YearStart, op.YearEnd, op.MonthYear, op.MonthStart, op.MonthEnd, op.DayYear,   op.DayMonth,
                          op.DayStart,  op.DayEnd,  op.HourYear,  op.HourMonth,  op.HourDay,  op.HourStart, op.HourEnd};
    for (int i = 0; i < 14; ++i)
        SetNumberVar(Prog, Term::ProgDateRange[i + 1], values[i]);
}

void StoreInputAnswer(TVojProg &Prog, const TProgInput &Input, const std::array<QString, 5> &N)
{
    switch (Input.Type) {
    case TInputType::FG:
    case TInputType::Menu1: SetNumberVar(Prog, N[0], Input.Index); break;
    case TInputType::Compass: SetNumberVar(Prog, N[0], Input.Angle); break;
    case TInputType::Memo: SetTextVar(Prog, N[0], MemoText(Input.Text)); break;
    case TInputType::MemoList: StoreMemoList(Prog, N[0], Input.Text); break;
    case TInputType::Divin:
        SetNumberVar(Prog, N[0], Input.Up);
        SetNumberVar(Prog, N[1], Input.Down);
        SetNumberVar(Prog, N[2], Input.Divin);
        break;
    case TInputType::Flow:
        if (Prog.VojSoft_)
            FlowToSettings(*Prog.VojSoft_->SysOp, Input.Flow);
        StoreFlowVars(Prog);
        break;
    case TInputType::Month: {
        const int values[] = {Input.Year, Input.Month, Input.Day, Input.Hour, Input.EMonth};
        for (int i = 0; i < (Input.DateType == 0 ? 5 : 4); ++i)
            SetNumberVar(Prog, N[size_t(i)], values[i]);
        break;
    }
    case TInputType::DateRange:
        SetNumberVar(Prog, N[0], qMin(Input.Start, Input.End));
        SetNumberVar(Prog, N[1], qMax(Input.Start, Input.End));
        SetTextVar(Prog, Term::ProgDateRange.value(0), Term::DateType.value(Input.DateType == 0 ? 0 : 1));
        break;
    case TInputType::MenuOld:
    case TInputType::Menu:
        if (Input.Menu)
            StoreMenu(Prog, *Input.Menu, Input.Type == TInputType::MenuOld, N[0]);
        break;
    case TInputType::None: break;
    }
}

void InputOk(TVojProg &Prog)
{
    // The rest of the run may take a while: the user sees it is working.
    TProgPlatform::Current().ShowBusy();
    TProgInputState &state = ProgInputState(Prog);
    StoreInputAnswer(Prog, state.Pending, state.InputSetVar);
    Resume(Prog, 1.0);
}

void InputCancel(TVojProg &Prog)
{
    TProgInputState &state = ProgInputState(Prog);
    if (state.InputType == TInputType::Menu1)
        SetNumberVar(Prog, state.InputSetVar[0], -1);
    Resume(Prog, 0.0);
}

void ForgetInputSecrets(TVojProg &Prog)
{
    if (!Prog.InputState_)
        return;
    for (const QString &name : std::as_const(Prog.InputState_->Secrets))
        Prog.Vars().remove(name);
    Prog.InputState_->Secrets.clear();
}
