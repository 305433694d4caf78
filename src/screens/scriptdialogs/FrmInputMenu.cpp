#include "screens/scriptdialogs/FrmInputMenu.h"

#include "controls/objects/VojSwitch.h"
#include "controls/style/VojStyleManager.h"
#include "controls/style/VojTreeViewHelper.h"
#include "core/soft/VojSoft.h"
#include "script/interpreter/VojProgInput.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <cmath>

namespace {

enum MenuStyle {
    msTitle = 0,
    msCheck1 = 1,
    msRadio1 = 2,
    msCheck = 3,
    msRadio = 4,
    msSwitch = 5,
    msEdit = 6,
    msSpin = 7,
    msTrack = 8,
    msMemo = 9,
    msPopup = 10
};

bool IsToggle(int Style)
{
    return Style >= msCheck1 && Style <= msSwitch;
}

bool IsRadio(int Style)
{
    return Style == msRadio1 || Style == msRadio;
}

// Scale: the settings' font scale, applied to a size the program gives
// (the dialog's own font follows the interface's scale already).
QFont ItemFont(const QFont &Base, const QString &FontText, double Scale)
{
    QFont f = Base;
    const QString family = FontText.section(u',', 0, 0).trimmed();
    if (!family.isEmpty())
        f.setFamily(family);
    bool ok = false;
    const double size = FontText.section(u',', 1, 1).toDouble(&ok);
    if (ok && size > 0)
        f.setPixelSize(qMax(1, int(std::lround(size * Scale))));
    const QString style = FontText.section(u',', 2).toLower();
    f.setBold(style.contains(QLatin1String("bold")));
    f.setItalic(style.contains(QLatin1String("italic")));
    return f;
}

// The rows are light grey in every style, so what lies on them (the check
// boxes, radio buttons, fields and lists, the expand buttons) is drawn as on
// a light ground whatever the style's own colours.
// Field: the ground of the fields (white on a row, the rows' grey for the
// tree itself, whose ground it is).
QPalette LightRowPalette(QPalette Base, const QColor &Field)
{
    const QColor grey = QColor::fromRgba(TreeFrameGray), ink(Qt::black);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        Base.setColor(group, QPalette::Window, grey);
        Base.setColor(group, QPalette::Button, QColor(0xF5, 0xF5, 0xF5));
        Base.setColor(group, QPalette::Base, Field);
        Base.setColor(group, QPalette::AlternateBase, grey);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            Base.setColor(group, role, ink);
    }
    Base.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x75, 0x75, 0x75));
    Base.setColor(QPalette::Disabled, QPalette::Text, QColor(0x75, 0x75, 0x75));
    return Base;
}

// Draws no item of its own (each row is its widget), only the thin line
// under each row.
class TMenuRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &) const override
    {
        Painter->fillRect(QRect(Option.rect.left(), Option.rect.bottom(), Option.rect.width(), 1),
                          QColor(0xBD, 0xBD, 0xBD));
    }
};

} // namespace

TInputMenuFrame::TInputMenuFrame(QWidget *AOwner, TVojSoft *VojSoft1)
    : TInputFrameBase(QStringLiteral("InputMenuFrame"), 320, 480, AOwner), VojSoft_(VojSoft1)
{
    DialogPanel->setProperty("Tag", 102);
    MenuTreeView = new QTreeWidget(Client());
    MenuTreeView->setObjectName(QStringLiteral("MenuTreeView"));
    MenuTreeView->setHeaderHidden(true);
    MenuTreeView->setFocusPolicy(Qt::NoFocus);
    MenuTreeView->setIndentation(30); // each row's expander part
    // The rows lie on the light grey of the program's tree rows, their
    // expander parts too, a thin line between them. The grey comes from the
    // tree's palette, not from a style sheet: a style sheet would hand every
    // control on the rows the application's palette, dark in a dark style.
    MenuTreeView->setPalette(LightRowPalette(MenuTreeView->palette(), QColor::fromRgba(TreeFrameGray)));
    MenuTreeView->setItemDelegate(new TMenuRowDelegate(MenuTreeView));
    auto *bar = new QWidget(DialogPanel);
    bar->setObjectName(QStringLiteral("BottomToolBar"));
    bar->setFixedHeight(44);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    SelAllButton = new QPushButton(QStringLiteral("全選"), bar);
    SelAllButton->setObjectName(QStringLiteral("SelAllButton"));
    UnSelAllButton = new QPushButton(QStringLiteral("全消"), bar);
    UnSelAllButton->setObjectName(QStringLiteral("UnSelAllButton"));
    DefButton = new QPushButton(QStringLiteral("預設值"), bar);
    DefButton->setObjectName(QStringLiteral("DefButton"));
    SelAllButton->setFixedWidth(65);
    UnSelAllButton->setFixedWidth(65);
    DefButton->setFixedWidth(90);
    row->addWidget(SelAllButton);
    row->addWidget(UnSelAllButton);
    row->addWidget(DefButton);
    row->addStretch(1);
    SetBottomBar(bar);
    connect(SelAllButton, &QPushButton::clicked, this, [this] { SelAll(true); });
    connect(UnSelAllButton, &QPushButton::clicked, this, [this] { SelAll(false); });
    connect(DefButton, &QPushButton::clicked, this, &TInputMenuFrame::DefButtonClick);
    TranslateFrame();
}

void TInputMenuFrame::Init(const TProgInput &Input)
{
    if (CaptionLabel)
        CaptionLabel->setText(Input.Caption);
    Menu_ = Input.Menu;
    // The menu command sets the frame's designed size; the frame keeps it.
    if (Menu_ && Menu_->Width >= 1 && Menu_->Height >= 1) {
        FrameShowData.Width = float(Menu_->Width);
        FrameShowData.Height = float(Menu_->Height);
        DialogPanel->resize(int(std::lround(Menu_->Width)), int(std::lround(Menu_->Height)));
    }
    // A menu kept in a file shows what the interpreter gave it (the file's
    // values, or the variables' and defaults'); a menu without one starts
    // at its defaults.
    if (Menu_ && Menu_->MenuFile.isEmpty())
        DefButtonClick();
    else
        ApplyMenuRows();
    // The program's tree look in a light style, as every tree has it.
    if (VojSoft_ && VojSoft_->IsStyleLight)
        DoApplyStyleLookup(MenuTreeView);
}

void TInputMenuFrame::ApplyMenuRows()
{
    MenuTreeView->clear();
    Controls_.clear();
    if (!Menu_)
        return;
    QHash<QString, QTreeWidgetItem *> byVar;
    for (size_t i = 0; i < Menu_->Items.size(); ++i) {
        const TMenuItemData &item = Menu_->Items[i];
        QTreeWidgetItem *parent = byVar.value(item.ParentVarName.toLower());
        auto *row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(MenuTreeView);
        if (!item.VarName.isEmpty() && !byVar.contains(item.VarName.toLower()))
            byVar.insert(item.VarName.toLower(), row);
        // One line is the menu's row height; a text of several lines grows
        // by a line of the edit for each.
        const int lines = item.StyleID == msMemo ? qMax(1, int(item.Increment)) : 1;
        const int height = qMax(1, Menu_->RowHeight);
        row->setSizeHint(0, QSize(0, lines > 1 ? qMax(height, 14 + 25 * lines) : height));
        MenuTreeView->setItemWidget(row, 0, RowWidget(int(i), item));
        row->setHidden(!item.Visible);
    }
    // Expansion follows each item's flag once every child exists.
    for (size_t i = 0; i < Menu_->Items.size(); ++i)
        if (QTreeWidgetItem *row = byVar.value(Menu_->Items[i].VarName.toLower()))
            row->setExpanded(Menu_->Items[i].Expanded);
}

QWidget *TInputMenuFrame::RowWidget(int Index, const TMenuItemData &Item)
{
    auto *w = new QWidget(MenuTreeView);
    w->setPalette(LightRowPalette(w->palette(), Qt::white));
    auto *line = new QHBoxLayout(w);
    line->setContentsMargins(3, 3, 3, 3);
    const float scale = VojSoft_ && VojSoft_->SysOp ? VojSoft_->SysOp->FontScale : 1.0f;
    const QFont font = ItemFont(MenuTreeView->font(), Item.FontText, scale > 0 ? scale : 1.0);
    QWidget *control = nullptr;
    const bool on = TProgMenu::IsOn(Item.Value);
    switch (Item.StyleID) {
    case msCheck1:
    case msCheck: {
        auto *b = new QCheckBox(w);
        b->setObjectName(QStringLiteral("Check1"));
        b->setChecked(on);
        control = b;
        break;
    }
    case msSwitch: {
        auto *b = new TVojSwitch(w);
        b->setObjectName(QStringLiteral("Switch1"));
        b->SetGround(QColor::fromRgba(TreeFrameGray));
        b->setChecked(on);
        control = b;
        break;
    }
    case msRadio1:
    case msRadio: {
        // The rows of one parent variable form a group; the frame keeps it
        // to one choice itself (RadioRowClick), so that "全選" can still
        // tick every row.
        auto *b = new QRadioButton(w);
        b->setObjectName(QStringLiteral("Radio1"));
        b->setAutoExclusive(false);
        b->setChecked(on);
        connect(b, &QRadioButton::clicked, this, [this, Index] { RadioRowClick(Index); });
        control = b;
        break;
    }
    case msEdit: {
        auto *e = new QLineEdit(Item.Value.toString(), w);
        e->setObjectName(QStringLiteral("Edit1"));
        e->setClearButtonEnabled(true);
        control = e;
        break;
    }
    case msSpin: {
        auto *s = new QDoubleSpinBox(w);
        s->setObjectName(QStringLiteral("SpinBox1"));
        s->setRange(Item.Min, Item.Max);
        s->setSingleStep(Item.Increment);
        s->setDecimals(Item.Increment != std::floor(Item.Increment) ? 1 : 0);
        s->setValue(Item.Value.toDouble());
        control = s;
        break;
    }
    case msTrack: {
        auto *s = new QSlider(Qt::Horizontal, w);
        s->setObjectName(QStringLiteral("TrackBar1"));
        s->setRange(int(Item.Min), int(Item.Max));
        s->setValue(int(std::lround(Item.Value.toDouble())));
        control = s;
        break;
    }
    case msMemo: {
        auto *m = new QPlainTextEdit(Item.Value.toString(), w);
        m->setObjectName(QStringLiteral("Memo1"));
        control = m;
        break;
    }
    case msPopup: {
        auto *c = new QComboBox(w);
        c->setObjectName(QStringLiteral("PopupBox1"));
        c->addItems(Item.LineStr.split(u'\n'));
        c->setCurrentIndex(Item.Value.toInt());
        control = c;
        break;
    }
    default: break;
    }
    auto *label = new QLabel(Item.Text, w);
    label->setObjectName(QStringLiteral("Label"));
    label->setFont(font);
    // The program's colour, kept in its hue and made readable on the row's
    // grey. A palette would not hold: the tree's style sheet gives every
    // widget on it the application's palette, whose text is light in a dark
    // style.
    const QColor ink = ReadableOn(QColor::fromRgba(Item.Color), QColor::fromRgba(TreeFrameGray));
    label->setStyleSheet(QStringLiteral("color: rgba(%1, %2, %3, %4);")
                             .arg(ink.red())
                             .arg(ink.green())
                             .arg(ink.blue())
                             .arg(ink.alpha()));
    if (control) {
        control->setFont(font);
        const bool leading = IsToggle(Item.StyleID) && Item.StyleID != msSwitch;
        if (IsToggle(Item.StyleID))
            control->setFixedWidth(leading ? 40 : 66);
        if (leading) {
            line->addWidget(control);
            line->addWidget(label, 1);
        } else {
            line->addWidget(label);
            line->addWidget(control, 1);
        }
    } else {
        line->addWidget(label, 1);
    }
    Controls_.push_back(control);
    return w;
}

void TInputMenuFrame::GetMenuItems() const
{
    if (!Menu_)
        return;
    for (size_t i = 0; i < Menu_->Items.size() && i < Controls_.size(); ++i) {
        QWidget *c = Controls_[i];
        QVariant &value = Menu_->Items[i].Value;
        if (auto *b = qobject_cast<QAbstractButton *>(c))
            value = b->isChecked();
        else if (auto *e = qobject_cast<QLineEdit *>(c))
            value = e->text();
        else if (auto *s = qobject_cast<QDoubleSpinBox *>(c))
            value = s->value();
        else if (auto *t = qobject_cast<QSlider *>(c))
            value = double(t->value());
        else if (auto *m = qobject_cast<QPlainTextEdit *>(c))
            value = m->toPlainText();
        else if (auto *p = qobject_cast<QComboBox *>(c))
            value = p->currentIndex();
    }
}

void TInputMenuFrame::Read(TProgInput &) const
{
    GetMenuItems();
}

void TInputMenuFrame::SelAll(bool Check1)
{
    if (!Menu_)
        return;
    GetMenuItems();
    for (size_t i = 0; i < Menu_->Items.size(); ++i)
        if (IsToggle(Menu_->Items[i].StyleID))
            Menu_->Items[i].Value = Check1;
    ApplyMenuRows();
}

void TInputMenuFrame::RadioRowClick(int Index)
{
    if (!Menu_ || Index < 0 || size_t(Index) >= Menu_->Items.size())
        return;
    GetMenuItems();
    const QString group = Menu_->Items[size_t(Index)].ParentVarName;
    for (size_t i = 0; i < Menu_->Items.size(); ++i) {
        TMenuItemData &item = Menu_->Items[i];
        if (!IsRadio(item.StyleID) || item.ParentVarName != group)
            continue;
        item.Value = int(i) == Index;
        if (auto *b = qobject_cast<QAbstractButton *>(i < Controls_.size() ? Controls_[i] : nullptr))
            b->setChecked(int(i) == Index);
    }
}

void TInputMenuFrame::DefButtonClick()
{
    if (!Menu_)
        return;
    Menu_->DefaultAll();
    ApplyMenuRows();
}
