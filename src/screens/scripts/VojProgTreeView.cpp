/*
 * Turns the XML nodes of a program into tree items and carries the user's ticks back into those
 * nodes. ProgToTreeView fills the tree recursively with the tree's signals blocked, then connects
 * itemChanged to ItemChanged, which from then on keeps item and node equal. The items hold bare
 * pointers into the program's XML, so the tree must be refilled or cleared before that XML goes
 * away.
 */
#include "screens/scripts/VojProgTreeView.h"

#include "controls/style/VojTreeViewHelper.h"
#include "script/interpreter/VojProg.h"

#include "foundation/xml/VojXML.h"
#include "foundation/xml/VojXMLItem.h"

#include <QIcon>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

namespace {

const QString CheckProp = QStringLiteral("Check");

// The item pictures: "TG" for a command (a stem badge), "Box" for a heading
// (a box whose lid holds what it groups).
QIcon DrawItemIcon(bool Heading)
{
    constexpr int side = 32;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor brown(0x8B, 0x45, 0x13);
    if (Heading) {
        p.setPen(QPen(brown, 2.5));
        p.setBrush(QColor(0xF5, 0xDE, 0xB3));
        p.drawRoundedRect(QRectF(4, 10, 24, 18), 3, 3);
        p.setBrush(brown);
        p.drawRoundedRect(QRectF(2, 5, 28, 7), 2, 2);
        p.drawLine(QPointF(12, 17), QPointF(20, 17));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(brown);
        p.drawEllipse(QRectF(1, 1, side - 2, side - 2));
        QFont font = p.font();
        font.setPixelSize(18);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("干"));
    }
    return QIcon(picture);
}

const QIcon &ItemIcon(bool Heading)
{
    // Drawn once, at the first call; that call needs a running GUI application, because a QPixmap
    // cannot be made without one.
    static const QIcon command = DrawItemIcon(false), heading = DrawItemIcon(true);
    return Heading ? heading : command;
}

// Goes depth first and gives Node itself no item, so the root of the program stays unseen. A null
// Parent puts the children at the top level.
void AddChildren(TVojXMLItem *Node, QTreeWidgetItem *Parent, QTreeWidget *Tree)
{
    for (int i = 0; i < Node->Count(); ++i) {
        TVojXMLItem *child = Node->Items(i);
        auto *item = new TVojProgTreeViewItem(child);
        if (Parent)
            Parent->addChild(item);
        else
            Tree->addTopLevelItem(item);
        AddChildren(child, item, Tree);
    }
}

// The items that exclude Item: its radio siblings under the same parent.
QList<TVojProgTreeViewItem *> RadioSiblings(QTreeWidget *Tree, QTreeWidgetItem *Item)
{
    QList<TVojProgTreeViewItem *> out;
    QTreeWidgetItem *parent = Item->parent();
    const int n = parent ? parent->childCount() : Tree->topLevelItemCount();
    for (int i = 0; i < n; ++i) {
        // The cast holds because the tree is filled with this item class alone; an item of another
        // class must not be added to it.
        auto *sibling = static_cast<TVojProgTreeViewItem *>(parent ? parent->child(i) : Tree->topLevelItem(i));
        if (sibling != Item && sibling->IsRadio())
            out << sibling;
    }
    return out;
}

// The kind is read from the same "Check" value that is about to be replaced, and each pair maps
// onto itself: a radio button at 3 turned on becomes 4, a check box at 2 turned off becomes 1.
void WriteCheck(TVojProgTreeViewItem *Item, bool On)
{
    Item->ProgNode_->SetPropInteger(CheckProp, Item->IsRadio() ? (On ? 4 : 3) : (On ? 2 : 1));
}

void ItemChanged(QTreeWidget *Tree, QTreeWidgetItem *Changed)
{
    auto *item = static_cast<TVojProgTreeViewItem *>(Changed);
    if (!item->ProgNode_)
        return;
    const bool on = item->checkState(0) == Qt::Checked;
    Tree->setCurrentItem(item);
    // setCheckState below would emit itemChanged again and re-enter this function. The current
    // item is set before the block, so listeners still hear of that change.
    const QSignalBlocker block(Tree);
    if (item->IsRadio() && !on) {
        // A chosen radio button stays chosen: only another choice of its
        // group takes its place.
        item->setCheckState(0, Qt::Checked);
        WriteCheck(item, true);
        return;
    }
    WriteCheck(item, on);
    if (!item->IsRadio())
        return;
    // In a group holding 4, 3, 3, a tick on the third has just made it 4; this loop sets the other
    // two to 3.
    for (TVojProgTreeViewItem *sibling : RadioSiblings(Tree, item)) {
        sibling->setCheckState(0, Qt::Unchecked);
        WriteCheck(sibling, false);
    }
}

} // namespace

// A "Check" of 0 gives an unticked check box, as 1 does. The item is not in a tree yet, so setting
// its state here signals nothing.
TVojProgTreeViewItem::TVojProgTreeViewItem(TVojXMLItem *Node) : ProgNode_(Node)
{
    const int check = Node->PropInteger(CheckProp);
    setText(0, Node->Prop(QStringLiteral("Prog")));
    setIcon(0, ItemIcon(Node->PropInteger(QStringLiteral("Type")) == 1));
    setFlags(flags() | Qt::ItemIsUserCheckable);
    setData(0, TreeRadioItemRole, check == 3 || check == 4);
    setCheckState(0, check == 2 || check == 4 ? Qt::Checked : Qt::Unchecked);
}

bool TVojProgTreeViewItem::IsRadio() const
{
    const int check = ProgNode_ ? ProgNode_->PropInteger(CheckProp) : 0;
    return check == 3 || check == 4;
}

void ProgToTreeView(const TVojProg &Prog, QTreeWidget *Tree)
{
    const QSignalBlocker block(Tree);
    Tree->clear();
    Tree->setHeaderHidden(true);
    if (Prog.ProgXML && Prog.ProgXML->Root())
        AddChildren(Prog.ProgXML->Root(), nullptr, Tree);
    Tree->expandAll();
    // One connection per tree, made the first time it shows a program.
    if (!Tree->property("VojProgTree").toBool()) {
        Tree->setProperty("VojProgTree", true);
        QObject::connect(Tree, &QTreeWidget::itemChanged, Tree,
                         [Tree](QTreeWidgetItem *Item, int) { ItemChanged(Tree, Item); });
    }
}
