#include "script/screens/VojProgTreeView.h"

#include "script/interpreter/VojProg.h"

#include "foundation/xml/VojXML.h"
#include "foundation/xml/VojXMLItem.h"

#include <QObject>
#include <QTreeWidget>

namespace {

const QString CheckProp = QStringLiteral("Check");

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
        auto *sibling = static_cast<TVojProgTreeViewItem *>(parent ? parent->child(i) : Tree->topLevelItem(i));
        if (sibling != Item && sibling->IsRadio())
            out << sibling;
    }
    return out;
}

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
    WriteCheck(item, on);
    if (!item->IsRadio() || !on)
        return;
    const QSignalBlocker block(Tree);
    for (TVojProgTreeViewItem *sibling : RadioSiblings(Tree, item)) {
        sibling->setCheckState(0, Qt::Unchecked);
        WriteCheck(sibling, false);
    }
}

} // namespace

TVojProgTreeViewItem::TVojProgTreeViewItem(TVojXMLItem *Node) : ProgNode_(Node)
{
    const int check = Node->PropInteger(CheckProp);
    setText(0, Node->Prop(QStringLiteral("Prog")));
    setFlags(flags() | Qt::ItemIsUserCheckable);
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
