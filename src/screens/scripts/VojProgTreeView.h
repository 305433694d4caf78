#pragma once
// A program shown as a tree of its items: each item is a check box, or a
// radio button when its "Check" is 3 or 4 (radio buttons under one parent
// exclude each other). Ticking writes the item's "Check" back at once (2/1
// for a check box, 4/3 for a radio button), so the program always holds what
// the tree shows and a run executes only the ticked and selected items.
#include <QTreeWidgetItem>

class QTreeWidget;
class TVojProg;
class TVojXMLItem;

class TVojProgTreeViewItem : public QTreeWidgetItem
{
public:
    explicit TVojProgTreeViewItem(TVojXMLItem *Node);
    TVojXMLItem *ProgNode_ = nullptr; // not owned
    bool IsRadio() const;
};

// Empties Tree and fills it with the items of Prog (none without a program).
void ProgToTreeView(const TVojProg &Prog, QTreeWidget *Tree);
