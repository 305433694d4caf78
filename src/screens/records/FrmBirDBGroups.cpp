// The group pane of the record browser: the tree from and to the group file,
// adding, renaming, finding, moving and deleting groups, the pane's menu
// and the split between the group pane and the record pane.
#include "screens/records/FrmBirDB.h"

#include "screens/chart/VojBirGroupNames.h"

#include "screens/chart/VojBirGroups.h"
#include "screens/records/VojBirListModel.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"

#include "controls/style/VojTreeViewHelper.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojFuncC2C.h"
#include "foundation/lang/VojLangWords.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVariantAnimation>

#include <algorithm>

namespace {

constexpr int SplitUnit = 48;

// The group tools' grid: its margin, the gap between tools, and the width
// under which a tool's word no longer reads well.
constexpr int GroupToolMargin = 2;
constexpr int GroupToolGap = 2;
constexpr int NarrowGroupTool = 50;

int GroupToolsWidth(int Columns, int ToolWidth)
{
    return 2 * GroupToolMargin + Columns * ToolWidth + (Columns - 1) * GroupToolGap;
}

int ToolsThatFit(int Room, int ToolWidth)
{
    return (Room - 2 * GroupToolMargin + GroupToolGap) / (ToolWidth + GroupToolGap);
}

int ToolWidthIn(int Room, int Columns)
{
    return (Room - 2 * GroupToolMargin - (Columns - 1) * GroupToolGap) / Columns;
}

QRectF AbsoluteRect(const QWidget *Widget)
{
    return QRectF(Widget->mapTo(Widget->window(), QPoint(0, 0)), QSizeF(Widget->size()));
}

// The groups a user sees, in display order (children of collapsed groups
// left out).
QList<QTreeWidgetItem *> VisibleGroups(QTreeWidget *Tree)
{
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        bool shown = true;
        for (QTreeWidgetItem *p = (*it)->parent(); p && shown; p = p->parent())
            shown = p->isExpanded();
        if (shown)
            items.append(*it);
    }
    return items;
}

void TakeItem(QTreeWidget *Tree, QTreeWidgetItem *Item)
{
    if (QTreeWidgetItem *parent = Item->parent())
        parent->removeChild(Item);
    else
        Tree->takeTopLevelItem(Tree->indexOfTopLevelItem(Item));
}

} // namespace

void DefaultInputQuery(QWidget *Owner, const QString &Caption, const QString &Value,
                       std::function<void(const QString &)> Done)
{
    auto *dialog = new QInputDialog(Owner->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(Caption);
    dialog->setLabelText(Caption);
    dialog->setTextValue(Value);
    QObject::connect(dialog, &QInputDialog::textValueSelected, Owner, [Done](const QString &Text) { Done(Text); });
    dialog->open();
}

void TBirDBFrame::InitBirGroupTree()
{
    BirGroupModify = false;
    SetBirGroupCounter(BirGroupTreeView, 0);
    NowEdit = true;
    QString error;
    if (!QFileInfo::exists(BirGroupFilePath()) || !LoadBirGroupTree(BirGroupTreeView, &error)) {
        // A damaged file is not written over by merely opening the records:
        // only a change of the groups saves the default ones in its place.
        const bool damaged = !error.isEmpty();
        if (CoreSoft && !damaged)
            CoreSoft->SysOp->LastBirModify = true;
        BirGroupModify = !damaged;
        FillDefaultBirGroups(BirGroupTreeView);
        if (damaged)
            MessageBoxShow(error);
    }
    ShowBirGroupNames(BirGroupTreeView);
    NowEdit = false;
    ShowBirGroupCount();
}

void TBirDBFrame::SaveBirGroupTree()
{
    if (!BirGroupModify)
        return;
    if (::SaveBirGroupTree(BirGroupTreeView)) {
        BirGroupModify = false;
        return;
    }
    // The changes live on in the tree only until the next show reads the
    // file: the user is told now. The box is the main form's, so it stays
    // when the browser closes.
    MessageBoxShow(Translate(QStringLiteral("DBSaveError")));
}

void TBirDBFrame::ShowBirGroupCount()
{
    BirGroupLabel->setText(Translate(QStringLiteral("BirGroupLabel"))
                               .replace(QLatin1String("%d"), QString::number(FullCount(BirGroupTreeView))));
    if (BirLayout && ShadowImage && AddLabel)
        LayoutPanes();
}

void TBirDBFrame::SelectBirGroup(int ID)
{
    QTreeWidgetItem *item = ItemByTag(BirGroupTreeView, ID);
    if (!item)
        item = ItemByTag(BirGroupTreeView, 1);
    if (!item)
        return;
    if (BirGroupTreeView->currentItem() == item)
        BirGroupTreeViewChange();
    else
        BirGroupTreeView->setCurrentItem(item);
    if (BirGroupTreeView->focusPolicy() != Qt::NoFocus)
        BirGroupTreeView->setFocus();
}

QString TBirDBFrame::BirGroupName(int ID) const
{
    const QTreeWidgetItem *item = ItemByTag(BirGroupTreeView, ID);
    return item ? ItemShownText(item) : QString();
}

void TBirDBFrame::GroupInput(const QString &CaptionKey, const QString &Value, std::function<void(const QString &)> Done)
{
    if (InputQuery)
        InputQuery(Translate(CaptionKey), Value, std::move(Done));
}

void TBirDBFrame::AddBirGroup(const QString &Name)
{
    NowEdit = true;
    const bool added = ::AddBirGroup(BirGroupTreeView, Name) != nullptr;
    NowEdit = false;
    if (!added) {
        MessageBoxShow(Translate(QStringLiteral("BirGroupFull")));
        return;
    }
    if (CoreSoft)
        CoreSoft->SysOp->LastBirModify = true;
    BirGroupModify = true;
    BirGroupTreeViewChange();
    ShowBirGroupCount();
}

void TBirDBFrame::RenameBirGroup(const QString &Name)
{
    QTreeWidgetItem *group = SelectedGroup();
    if (!group)
        return;
    // The name offered is the shown one: given back unchanged, a default
    // group keeps the name it is stored with.
    if (Name.trimmed() == ItemShownText(group) && ItemShownText(group) != group->text(0))
        return;
    if (CoreSoft)
        CoreSoft->SysOp->LastBirModify = true;
    group->setText(0, Name.trimmed());
    SetItemShownText(group, QString());
    BirGroupModify = true;
}

bool TBirDBFrame::FindBirGroup(const QString &Text)
{
    const QString text = Text.trimmed();
    if (text.isEmpty())
        return false;
    BirGroupFindStr = text;
    QStringList texts{text};
    const QString other = SwapC2C(text);
    if (other != text)
        texts << other;
    QTreeWidgetItem *before = SelectedGroup();
    QTreeWidgetItem *found = FineNextText(BirGroupTreeView, texts);
    if (found && found != before)
        BirGroupTreeView->setCurrentItem(found);
    return found && found != before;
}

bool TBirDBFrame::DeleteBirGroup()
{
    QList<QTreeWidgetItem *> visible = VisibleGroups(BirGroupTreeView);
    QTreeWidgetItem *group = SelectedGroup();
    const int g = visible.indexOf(group);
    if (!group || g < 0 || ItemTag(group) == 1 || !CoreSoft)
        return false;
    const QList<int> ids = BirGroupIDs(group);
    try {
        // The records go to "all" and lose their tag lines before the group
        // goes, so that no record keeps an ID that may be handed out again.
        if (TSQLiteConnection *db = CoreSoft->VojDB ? CoreSoft->VojDB->VojBirDB() : nullptr)
            ReleaseBirGroupRecords(*db, ids);
    } catch (const EVojDBError &) {
        MessageBoxShow(Translate(QStringLiteral("DBSaveError")));
        return false;
    }
    CoreSoft->SysOp->LastBirModify = true;
    BirGroupModify = true;
    if (g == 0)
        group->setExpanded(false);
    visible = VisibleGroups(BirGroupTreeView);
    const int next = g > 0 ? g - 1 : (visible.size() > 1 ? 1 : 0);
    NowEdit = true;
    BirGroupTreeView->setCurrentItem(visible.value(next));
    NowEdit = false;
    TakeItem(BirGroupTreeView, group);
    delete group;
    ShowBirGroupCount();
    BirGroupTreeViewChange();
    return true;
}

void TBirDBFrame::MoveGroup(const std::function<bool(QTreeWidgetItem *)> &Move)
{
    QTreeWidgetItem *group = SelectedGroup();
    if (!group)
        return;
    NowEdit = true;
    if (Move(group)) {
        if (CoreSoft)
            CoreSoft->SysOp->LastBirModify = true;
        BirGroupModify = true;
        BirGroupTreeView->setCurrentItem(nullptr);
        BirGroupTreeView->setCurrentItem(group);
    }
    NowEdit = false;
}

void TBirDBFrame::MoveBirGroupUp()
{
    MoveGroup([this](QTreeWidgetItem *Group) {
        QTreeWidgetItem *parent = Group->parent();
        const int at = parent ? parent->indexOfChild(Group) : BirGroupTreeView->indexOfTopLevelItem(Group);
        if (at <= 0)
            return false;
        TakeItem(BirGroupTreeView, Group);
        parent ? parent->insertChild(at - 1, Group) : BirGroupTreeView->insertTopLevelItem(at - 1, Group);
        return true;
    });
}

void TBirDBFrame::MoveBirGroupDown()
{
    MoveGroup([this](QTreeWidgetItem *Group) {
        QTreeWidgetItem *parent = Group->parent();
        const int at = parent ? parent->indexOfChild(Group) : BirGroupTreeView->indexOfTopLevelItem(Group);
        const int count = parent ? parent->childCount() : BirGroupTreeView->topLevelItemCount();
        if (at + 1 >= count)
            return false;
        TakeItem(BirGroupTreeView, Group);
        parent ? parent->insertChild(at + 1, Group) : BirGroupTreeView->insertTopLevelItem(at + 1, Group);
        return true;
    });
}

void TBirDBFrame::MoveBirGroupOut()
{
    MoveGroup([this](QTreeWidgetItem *Group) {
        QTreeWidgetItem *parent = Group->parent();
        if (!parent)
            return false;
        QTreeWidgetItem *grand = parent->parent();
        const int at = grand ? grand->indexOfChild(parent) : BirGroupTreeView->indexOfTopLevelItem(parent);
        parent->removeChild(Group);
        grand ? grand->insertChild(at + 1, Group) : BirGroupTreeView->insertTopLevelItem(at + 1, Group);
        return true;
    });
}

void TBirDBFrame::MoveBirGroupIn()
{
    MoveGroup([this](QTreeWidgetItem *Group) {
        QTreeWidgetItem *parent = Group->parent();
        const int at = parent ? parent->indexOfChild(Group) : BirGroupTreeView->indexOfTopLevelItem(Group);
        if (at <= 0)
            return false;
        QTreeWidgetItem *above = parent ? parent->child(at - 1) : BirGroupTreeView->topLevelItem(at - 1);
        TakeItem(BirGroupTreeView, Group);
        above->addChild(Group);
        above->setExpanded(true);
        return true;
    });
}

void TBirDBFrame::AskDeleteGroup()
{
    QTreeWidgetItem *group = SelectedGroup();
    if (!group)
        return;
    if (ItemTag(group) == 1) {
        MessageBoxShow(Translate(QStringLiteral("BirGroupAllDel")));
        return;
    }
    PendingQuestion = 10;
    MessageDlgFrame.Ensure(parentWidget())
        ->ShowFrame(
            Translate(QStringLiteral("BirGroupDelDlg")).replace(QLatin1String("%s"), ItemShownText(group)),
            [this](QObject *S) { MessageDlgClose(S); }, mbOK | mbCancel, 160);
}

void TBirDBFrame::AskDeleteRecord()
{
    const QModelIndex index = BirListView->currentIndex();
    if (!index.isValid())
        return;
    const TBirItem &item = BirListModel->Item(index.row());
    const bool tagged = CoreSoft && CoreSoft->SysOp->UseBirTag != 0 && item.Icon > 1;
    PendingQuestion = 11;
    MessageDlgFrame.Ensure(parentWidget())
        ->ShowFrame(
            Translate(tagged ? QStringLiteral("DBDelDlg1") : QStringLiteral("DBDelDlg"))
                .replace(QLatin1String("%s"), item.Name),
            [this](QObject *S) { MessageDlgClose(S); }, mbOK | mbCancel, 140);
}

void TBirDBFrame::MessageDlgClose(QObject *)
{
    MessageDlgFrame.DeferRelease(this);
    const int question = PendingQuestion;
    PendingQuestion = 0;
    if (MessageDlgFrame->ModalResult != mrOk)
        return;
    if (question == 10)
        DeleteBirGroup();
    else if (question == 11)
        DeleteSelectedRecord();
    else if (question == 12)
        DeleteTickedBirs();
}

void TBirDBFrame::DeleteSelectedRecord()
{
    const int row = BirListView->currentIndex().row();
    if (row < 0 || !CoreSoft)
        return;
    CoreSoft->SysOp->LastBirModify = true;
    TSQLiteQueryPtr none;
    try {
        RunSQL(CoreSoft->VojDB->VojBirDB(), none, QStringLiteral("DELETE FROM Bir WHERE iKey=:iKey"),
               {{QStringLiteral("iKey"), BirListModel->Item(row).Key}});
    } catch (const EVojDBError &) {
        MessageBoxShow(Translate(QStringLiteral("DBSaveError")));
        return;
    }
    BirListModel->RemoveRow(row);
    if (SelectedKey() >= 0) {
        BirGroupModify = true;
        SetGroupData(QStringLiteral("Last"), SelectedKey());
    }
    BirGroupTreeViewChange();
}

// The record pane slides from where it is to the new split, bouncing as it
// settles; the panes are laid out for the split when it arrives.
void TBirDBFrame::SetBirSplitStep(int Step)
{
    const int from = BirLayout->x();
    BirSplitStep = Step;
    if (CoreSoft)
        CoreSoft->SysOp->LastBirSplitX = float(Step * SplitUnit);
    FloatAnimation1->stop();
    FloatAnimation1->setStartValue(from);
    FloatAnimation1->setEndValue(SplitEdge());
    FloatAnimation1->start();
}

void TBirDBFrame::SlidePane(int X)
{
    const int width = BirBody->width(), height = BirBody->height();
    BirLayout->setGeometry(X, 0, std::max(BirLayout->width(), width - X), height);
    ShadowImage->move(X - 10, 0);
}

// The record pane's left edge for the split; a split past the widest
// wraps to the narrowest.
int TBirDBFrame::SplitEdge()
{
    const int width = BirBody->width();
    if (BirSplitStep * SplitUnit > width - 24 || BirSplitStep < 2)
        BirSplitStep = 2;
    // The narrowest split still shows the head's whole caption ("Groups
    // (12)") and two tools ("Find") side by side.
    QWidget *head = BirGroupLayout->findChild<QWidget *>(QStringLiteral("BirGroupPanel"));
    const int headNeed = head ? head->sizeHint().width() : 0;
    const int toolsNeed = GroupToolsWidth(2, NarrowGroupTool);
    return std::max(BirSplitStep * SplitUnit, std::min(std::max(headNeed, toolsNeed), width / 2));
}

void TBirDBFrame::LayoutPanes()
{
    // A layout while the pane slides (a resize, a new group count) puts it
    // at the split at once.
    if (FloatAnimation1)
        FloatAnimation1->stop();
    const int width = BirBody->width(), height = BirBody->height();
    const int edge = SplitEdge();
    QWidget *head = BirGroupLayout->findChild<QWidget *>(QStringLiteral("BirGroupPanel"));
    const int headNeed = head ? head->sizeHint().width() : 0;
    const bool wide = edge - 10 > 240 || edge + SplitUnit > width - 24;
    // The tree and the tools are as wide as the split, so that no tool lies
    // under the record pane: a wide pane holds them in one row, a narrow one
    // in as many rows as its width needs.
    LayoutGroupTools(wide ? edge - 10 : edge, wide);
    BirGroupLayout->setGeometry(0, 0, std::max(edge, 96), height);
    BirGroupTreeView->setFixedWidth(std::max(edge, 96));
    // The head keeps room for its whole caption ("Groups (12)"), like the
    // tool bar for its buttons.
    if (head)
        head->setFixedWidth(std::max({edge, 96, headNeed}));
    const int paneWidth = width - edge > width / 2 ? width - edge : width - 96;
    BirLayout->setGeometry(edge, 0, std::max(paneWidth, 0), height);
    ShadowImage->setGeometry(edge - 10, 0, 10, height);
    ShadowImage->raise();
    AddLabel->setGeometry(BirListView->viewport()->rect());
}

void TBirDBFrame::LayoutGroupTools(int Room, bool OneRow)
{
    auto *grid = qobject_cast<QGridLayout *>(BirGroupButtons[0]->parentWidget()->layout());
    const int count = int(BirGroupButtons.size());
    int columns = count;
    if (!OneRow) {
        columns = std::clamp(ToolsThatFit(Room, NarrowGroupTool), 1, count);
        // Rows as even as the count allows (4 and 4 rather than 5 and 3).
        const int rows = (count + columns - 1) / columns;
        columns = (count + rows - 1) / rows;
    }
    const int buttonWidth = std::max(ToolWidthIn(Room, columns), 1);
    for (int i = 0; i < count; ++i) {
        BirGroupButtons[size_t(i)]->setFixedWidth(buttonWidth);
        if (grid) {
            grid->removeWidget(BirGroupButtons[size_t(i)]);
            grid->addWidget(BirGroupButtons[size_t(i)], i / columns, i % columns);
        }
    }
}

void TBirDBFrame::MenuFrameShow(QObject *Sender)
{
    if (!CoreSoft)
        return;
    TMenuFrame *menu = MenuFrame.Ensure(parentWidget());
    menu->MenuClear();
    const float scale = CoreSoft->SysOp->FontScale > 0 ? CoreSoft->SysOp->FontScale : 1;
    if (Sender == BirGroupSB) {
        menu->Tag = 0;
        for (const char *word : {"MenuBirGroupMin", "MenuBirGroupMax", "MenuBirGroupWidth"})
            menu->AddMenu(Translate(QLatin1String(word)));
        menu->AddMenu(QStringLiteral("-") + Translate(QStringLiteral("Func")));
        for (const char *word :
             {"MenuBirGroupLast", "MenuBirGroupFirst", "MenuBirGroupExpandAll", "MenuBirGroupCollapseAll"})
            menu->AddMenu(Translate(QLatin1String(word)));
    } else {
        ShowActionMenu(Sender);
        return;
    }
    menu->ShowFrame([this](QObject *S) { MenuFrameClose(S); }, AbsoluteRect(qobject_cast<QWidget *>(Sender)),
                    160 * scale, CoreSoft->SysOp->FullScreen != 0, CoreSoft->SysOp->StyleFile);
}

void TBirDBFrame::MenuFrameClose(QObject *)
{
    MenuFrame.DeferRelease(this);
    const int index = MenuFrame->MenuIndex;
    if (MenuFrame->Tag != 0) {
        ActionMenuClose(MenuFrame->Tag, index);
        return;
    }
    switch (index) {
    case 0: SetBirSplitStep(2); break;
    case 1: SetBirSplitStep((width() - 24) / SplitUnit); break;
    case 2: SetBirSplitStep(BirSplitStep + 1); break;
    case 4:
        if (BirGroupTreeView->topLevelItemCount() > 0)
            BirGroupTreeView->setCurrentItem(BirGroupTreeView->topLevelItem(0));
        break;
    case 5:
        if (QTreeWidgetItem *last = LastItem(BirGroupTreeView))
            BirGroupTreeView->setCurrentItem(last);
        break;
    case 6: BirGroupTreeView->expandAll(); break;
    case 7: BirGroupTreeView->collapseAll(); break;
    default: break;
    }
}
