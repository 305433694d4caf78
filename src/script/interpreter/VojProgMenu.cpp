// The options menus of a program: the rows the menu lines build, the tree
// menu of indented lines, and the menu-variable file that keeps the values
// between runs.
#include "script/interpreter/VojProgInput.h"

#include "foundation/graphics/VojColorText.h"
#include "foundation/lang/TermTable.h"
#include "foundation/xml/VojXML.h"
#include "foundation/xml/VojXMLEscape.h"
#include "foundation/xml/VojXMLItem.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgInputCmd.h"
#include "script/interpreter/VojProgPaths.h"
#include "script/interpreter/VojProgValue.h"

#include <QFileInfo>

namespace {

enum MenuWord {
    mwShow = 0,
    mwClear = 1,
    mwTitleFont = 3,
    mwItemFont = 4,
    mwCaption = 5,
    mwCheck = 6,
    mwRadio = 7,
    mwSpin = 8,
    mwTrack = 9,
    mwText = 10,
    mwMemo = 11,
    mwList = 12,
    mwSwitch = 20
};

struct TMenuLineForm
{
    int Word;
    int Style;
    int MinParams, MaxParams; // MaxParams -1: no upper bound
    const char *SyntaxKey;
};

const TMenuLineForm MenuLineForms[] = {
    {mwCaption, 0, 4, 4, "MenuSyntax_Caption"}, {mwCheck, 3, 5, 5, "MenuSyntax_CheckBox"},
    {mwRadio, 4, 5, 5, "MenuSyntax_Radio"},     {mwSpin, 7, 8, 8, "MenuSyntax_Spin"},
    {mwTrack, 8, 7, 7, "MenuSyntax_TrackBar"},  {mwText, 6, 5, 5, "MenuSyntax_Text"},
    {mwMemo, 9, 5, -1, "MenuSyntax_Memo"},      {mwList, 10, 7, 7, "MenuSyntax_ComboBox"},
    {mwSwitch, 5, 5, 5, "MenuSyntax_Switch"},
};

QString MenuEvalText(TVojProg &Prog, const QString &Expr)
{
    return ProgValue::ToText(Prog.ProgParse(Expr));
}

double MenuEvalNumber(TVojProg &Prog, const QString &Expr)
{
    double v = 0;
    ProgValue::TryToDouble(Prog.ProgParse(Expr), v);
    return v;
}

// The variable's value when it is defined, else Default.
QVariant CurrentOr(TVojProg &Prog, const QString &Name, const QVariant &Default)
{
    QVariant v;
    return Prog.ProgGetVar(Name.trimmed(), v, false) ? v : Default;
}

bool SameNameAscii(const QString &A, const QString &B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// The menu's file beside the program file, where the script's other files
// may be. The name part comes from the script: one that holds a folder
// separator (or a NUL) would place the file elsewhere, and a program file
// outside the script's folders, or a link leading out of them, would reach
// files the script may not touch; such a menu keeps no file, like a menu
// without a name part.
QString MenuFilePath(const TVojProg &Prog, const QString &Part)
{
    if (Part.isEmpty() || Prog.PathFile.isEmpty())
        return QString();
    if (Part.contains(u'/') || Part.contains(u'\\') || Part.contains(QChar(0)))
        return QString();
    const QFileInfo file(Prog.PathFile);
    const QString path = file.absolutePath() + u'/' + file.completeBaseName() + u'_' + Part + QStringLiteral(".mnu");
    return QFileInfo(path).absolutePath() == file.absolutePath() ? ConfinedProgPath(Prog, path) : QString();
}

// One line of the tree menu: depth (leading blanks), expansion, kind and
// caption.
struct TTreeLine
{
    int Depth = 0;
    bool Expanded = true;
    int Style = 0;
    int Value = 0;
    bool Empty = false; // nothing but blanks
    QString Caption;
};

TTreeLine ParseTreeLine(const QString &Text)
{
    TTreeLine line;
    qsizetype at = 0;
    while (at < Text.size() && (Text[at] == u'\t' || Text[at] == u' ' || Text[at] == QChar(0xA0)))
        ++at;
    line.Depth = int(at);
    line.Empty = at >= Text.size();
    if (at < Text.size() && (Text[at] == u'+' || Text[at] == u'-'))
        line.Expanded = Text[at++] == u'+';
    if (at < Text.size()) {
        const QChar c = Text[at];
        if (c == u'V' || c == u'v' || c == u'O' || c == u'o') {
            line.Style = c.toUpper() == u'V' ? 1 : 2;
            line.Value = c.isUpper() ? 1 : 0;
            ++at;
        }
    }
    line.Caption = Text.mid(at);
    return line;
}

void AddMenuLine(TVojProg &Prog, TProgMenu &Menu, const TMenuLineForm &Form, const QStringList &P, bool Visible,
                 bool Expanded)
{
    TMenuItemData item;
    item.StyleID = Form.Style;
    item.Text = MenuEvalText(Prog, P[0]);
    item.Visible = Visible;
    item.Expanded = Expanded;
    item.ParentVarName = P[2].trimmed();
    item.VarName = P[3].trimmed();
    const bool captionRow = Form.Word == mwCaption;
    const bool titled = captionRow && item.ParentVarName.isEmpty();
    item.FontText = titled ? Menu.TitleFont : Menu.ItemFont;
    item.Color = titled ? Menu.TitleColor : Menu.ItemColor;
    if (!captionRow) {
        const bool list = Form.Word == mwList;
        item.DefValue = Prog.ProgParse(P[list ? 5 : 4]);
        if (list)
            item.LineStr = MenuEvalText(Prog, P[4]);
        item.Value = CurrentOr(Prog, item.VarName, item.DefValue);
    }
    if (Form.Word == mwSpin || Form.Word == mwTrack) {
        item.Min = MenuEvalNumber(Prog, P[5]);
        item.Max = MenuEvalNumber(Prog, P[6]);
        item.Increment = Form.Word == mwSpin ? MenuEvalNumber(Prog, P[7]) : 1;
    } else if (Form.Word == mwMemo) {
        item.Increment = P.size() > 5 ? ProgValue::ToInt(Prog.ProgParse(P[5])) : 3;
    }
    Menu.AddMenuItem(item);
}

void SetMenuFont(TVojProg &Prog, TProgMenu &Menu, bool Title, const QStringList &P)
{
    if (P.size() != 4)
        return;
    QString &font = Title ? Menu.TitleFont : Menu.ItemFont;
    QString family = MenuEvalText(Prog, P[0]);
    if (family.isEmpty())
        family = font.section(u',', 0, 0);
    // A line that gives no size gets the font's usual one: 22 for
    // captions, 18 for items.
    QString size = MenuEvalText(Prog, P[1]).trimmed();
    bool sized = false;
    if (size.toDouble(&sized) <= 0 || !sized)
        size = Title ? QStringLiteral("22") : QStringLiteral("18");
    font = family + u',' + size + u',' + MenuEvalText(Prog, P[3]);
    try {
        (Title ? Menu.TitleColor : Menu.ItemColor) = ColorFromText(MenuEvalText(Prog, P[2]));
    } catch (const std::exception &) {
        // an unknown colour name keeps the colour
    }
}

double ShowMenu(TVojProg &Prog, TVojXMLItem *Item, TProgMenu &Menu, const QStringList &P)
{
    if (P.size() < 6) {
        Prog.RaiseProgError(Item, 8, QStringLiteral("MenuSyntax_Show"));
        return 0;
    }
    Menu.Caption = MenuEvalText(Prog, P[0]);
    Menu.Width = MenuEvalNumber(Prog, P[1]);
    Menu.Height = MenuEvalNumber(Prog, P[2]);
    Menu.RowHeight = qMax(1, int(MenuEvalNumber(Prog, P[3])));
    if (MenuEvalNumber(Prog, P[3]) < 1)
        Menu.RowHeight = 44;
    Menu.SplitterPos = int(MenuEvalNumber(Prog, P[4]));
    Menu.MenuFile = MenuFilePath(Prog, MenuEvalText(Prog, P[5]));
    // The saved values replace the defaults; a menu not saved yet starts at
    // its defaults.
    if (!Menu.MenuFile.isEmpty()) {
        if (QFileInfo::exists(Menu.MenuFile))
            Menu.LoadFromFile(Menu.MenuFile);
        else
            Menu.DefaultAll();
    }
    TProgInput input;
    input.Type = TInputType::Menu;
    input.Caption = Menu.Caption;
    input.Menu = &Menu;
    return AskProgDialog(Prog, Item, input, {});
}

double RunMenuWord(TVojProg &Prog, TVojXMLItem *Item, int Word, const QStringList &P)
{
    TProgMenu &menu = ProgInputState(Prog).Menu;
    if (Word == mwShow) {
        double resumed = 0;
        return TakeResumedOutcome(Prog, Item, resumed) ? resumed : ShowMenu(Prog, Item, menu, P);
    }
    if (Word == mwClear) {
        menu.ClearAll();
        return 1;
    }
    if (Word == mwTitleFont || Word == mwItemFont) {
        SetMenuFont(Prog, menu, Word == mwTitleFont, P);
        return 1;
    }
    for (const TMenuLineForm &form : MenuLineForms) {
        if (form.Word != Word)
            continue;
        if (P.size() < form.MinParams || (form.MaxParams >= 0 && P.size() > form.MaxParams)) {
            Prog.RaiseProgError(Item, 8, QLatin1String(form.SyntaxKey));
            return 0;
        }
        const int v = P.size() < 2 ? 1 : ProgValue::ToInt(Prog.ProgParse(P[1]));
        AddMenuLine(Prog, menu, form, P, v != 0, v == 1);
        return 1;
    }
    // The menu words this system does not offer.
    Prog.AddIncompatibleWarning(Term::ProgCmd.value(12) + u':' + Term::ProgMenu.value(Word));
    return 1;
}

} // namespace

TMenuItemData &TProgMenu::AddMenuItem(const TMenuItemData &Item)
{
    Items.push_back(Item);
    return Items.back();
}

void TProgMenu::DefaultAll()
{
    for (TMenuItemData &item : Items)
        item.Value = item.DefValue;
}

bool TProgMenu::IsOn(const QVariant &Value)
{
    if (Value.typeId() == QMetaType::Bool)
        return Value.toBool();
    double v = 0;
    return ProgValue::TryToDouble(Value, v) && v != 0;
}

bool TProgMenu::SaveToFile(const QString &FileName) const
{
    TVojXMLDocument doc;
    doc.Root()->SetName(QStringLiteral("MenuVar"));
    for (size_t i = 0; i < Items.size(); ++i) {
        const TMenuItemData &item = Items[i];
        TVojXMLItem *row = doc.Root()->Add();
        row->SetName(QString::number(i));
        row->SetProp(QStringLiteral("Name"), item.VarName);
        row->SetProp(QStringLiteral("Style"), MenuStyleNames().value(item.StyleID));
        const QString var = QStringLiteral("Var");
        switch (item.StyleID) {
        case 0: row->SetProp(var, QString()); break;
        case 6:
        case 9: row->SetProp(var, item.Value.toString()); break;
        case 7: row->SetPropFloat(var, item.Value.toDouble()); break;
        case 8:
        case 10: row->SetPropInteger(var, ProgValue::ToInt(item.Value.isValid() ? item.Value : QVariant(0))); break;
        default: row->SetPropInteger(var, IsOn(item.Value) ? 1 : 0); break;
        }
    }
    return doc.SaveToFile(FileName);
}

void TProgMenu::LoadFromFile(const QString &FileName)
{
    if (FileName.isEmpty() || !QFileInfo::exists(FileName))
        return;
    TVojXMLDocument doc;
    try {
        doc.LoadFromFile(FileName);
    } catch (const std::exception &) {
        return; // an unreadable file is as good as none: the rows keep their values
    }
    const TVojXMLItem *root = doc.Root();
    for (TMenuItemData &item : Items) {
        const TVojXMLItem *row = nullptr;
        for (int i = 0; i < root->Count() && !row; ++i)
            if (SameNameAscii(root->Items(i)->Prop(QStringLiteral("Name")), item.VarName))
                row = root->Items(i);
        if (!row)
            continue;
        int style = -1;
        for (qsizetype s = 0; s < MenuStyleNames().size() && style < 0; ++s)
            if (SameNameAscii(MenuStyleNames()[s], row->Prop(QStringLiteral("Style"))))
                style = int(s);
        const QString var = QStringLiteral("Var");
        if (style == 0)
            item.Value = QString();
        else if (style == 6 || style == 9)
            item.Value = row->Prop(var);
        else if (style == 7)
            item.Value = row->PropFloat(var);
        else if (style > 0)
            item.Value = row->PropInteger(var);
    }
}

double RunTreeMenu(TVojProg &Prog, TVojXMLItem *Item, const QStringList &P)
{
    if (P.size() < 4)
        return 0;
    TProgMenu &menu = ProgInputState(Prog).Menu;
    menu.Caption = MenuEvalText(Prog, P[0]);
    menu.SplitterPos = 20;
    menu.RowHeight = 44;
    menu.ClearAll();
    const QString arrayName = QString(P[1]).remove(QStringLiteral("\r\n")).trimmed();
    std::vector<int> depths;  // leading blanks of each row
    std::vector<int> parents; // row index of each row's parent, -1 at the top
    for (qsizetype k = 2; k < P.size(); ++k) {
        const TTreeLine line = ParseTreeLine(MenuEvalText(Prog, P[k]));
        if (line.Empty)
            continue;
        int parent = -1;
        if (!depths.empty()) {
            const int prev = int(depths.size()) - 1;
            if (line.Depth > depths.back())
                parent = prev;
            else if (line.Depth == depths.back())
                parent = parents.back();
            else if (line.Depth != 0 && parents.back() >= 0)
                parent = parents[size_t(parents.back())];
        }
        TMenuItemData item;
        item.StyleID = line.Style;
        item.Text = line.Caption;
        item.Expanded = line.Expanded;
        item.VarName = arrayName + u'[' + QString::number(k - 2) + u']';
        item.ParentVarName = parent >= 0 ? menu.Items[size_t(parent)].VarName : QString();
        item.DefValue = line.Value;
        item.Value = CurrentOr(Prog, item.VarName, line.Value);
        item.FontText = menu.ItemFont;
        item.Color = menu.ItemColor;
        menu.AddMenuItem(item);
        depths.push_back(line.Depth);
        parents.push_back(parent);
    }
    menu.MenuFile = MenuFilePath(Prog, arrayName);
    menu.LoadFromFile(menu.MenuFile);
    TProgInput input;
    input.Type = TInputType::MenuOld;
    input.Caption = menu.Caption;
    input.Menu = &menu;
    std::array<QString, 5> names;
    names[0] = P[1].trimmed();
    return AskProgDialog(Prog, Item, input, names);
}

bool RunMenuCommand(TVojProg &Prog, TVojXMLItem *Item, const QString &Arg)
{
    if (Prog.IsThread) {
        Prog.RaiseProgError(Item, 13);
        return false;
    }
    int word = -1;
    QStringList params;
    double result = 0;
    try {
        if (Prog.ParseCommandParams(Term::ProgMenu, DecodeXMLStr(Arg, true), false, word, params) && word >= 0)
            result = RunMenuWord(Prog, Item, word, params);
    } catch (const std::exception &) {
        Prog.RaiseProgError(Item, 1);
        return false;
    }
    return EndAsCondition(Prog, Item, result, false, Arg);
}
