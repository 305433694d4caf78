#pragma once
// Extensions of the tree view: an item that carries named values of any
// type, whole-tree operations (check all, count, last item, find by tag,
// find the next item containing a text) and the program's look of trees
// (light green background and selection, framed rows).
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QVariant>

#include <functional>
#include <memory>

class QTreeWidget;

// Item data roles (column 0): the item's tag and the colour of its row frame.
inline constexpr int TreeItemTagRole = 0x0100 + 50;       // Qt::UserRole + 50
inline constexpr int TreeRowFrameColorRole = 0x0100 + 51; // TAlphaColor, 0 = none
inline constexpr int TreeShownTextRole = 0x0100 + 52;     // text drawn in place of the item's own
// True on an item whose check mark is one choice among its siblings: the
// contrast style draws its check box as a radio button.
inline constexpr int TreeRadioItemRole = 0x0100 + 53;

inline constexpr unsigned TreeFrameGreen = 0xFFA3EA9D;
inline constexpr unsigned TreeFrameGray = 0xFFE0E0E0;
inline constexpr unsigned TreeLightBackground = 0xFFDCFFDC;
inline constexpr unsigned TreeLightSelection = 0xFF7FDD77;

// A tree whose expand buttons are drawn twice their usual size (by the
// contrast style), so that a finger finds them: the widget property set by
// UseLargeExpanders.
inline constexpr char TreeLargeExpanders[] = "vojLargeExpanders";

class TVojTreeViewItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // The value stored under Index; an invalid value when none.
    QVariant GetData_(const QString &Index) const;
    // Stores Value under Index, replacing an earlier one.
    void SetData_(const QString &Index, const QVariant &Value);

private:
    std::unique_ptr<QHash<QString, QVariant>> FData; // created on the first write
};

int ItemTag(const QTreeWidgetItem *Item);
void SetItemTag(QTreeWidgetItem *Item, int Tag);
// The item is drawn with Text in place of its own text, which stays as the
// item's data (an empty Text draws the item's own again).
void SetItemShownText(QTreeWidgetItem *Item, const QString &Text);
// The text the item is drawn with.
QString ItemShownText(const QTreeWidgetItem *Item);

// A new item with the program's look (green row frame, large expand
// buttons on Tree); the caller adds it to the tree and sets its text.
TVojTreeViewItem *CreateVojItem(QTreeWidget *Tree);
// Item's check mark := State1, then the same for all below it.
void CheckItems(QTreeWidgetItem *Item1, bool State1);
// Checks or unchecks every item at all levels, collapsed ones included.
void CheckAll(QTreeWidget *Tree, bool State1);
// Items at all levels.
int FullCount(const QTreeWidget *Tree);
// The last item in display order when all is expanded; null for no items.
QTreeWidgetItem *LastItem(const QTreeWidget *Tree);
// The first item (an item before its children) whose tag is Tag1.
QTreeWidgetItem *ItemByTag(const QTreeWidget *Tree, int Tag1);
// The next item after the selected one (wrapping round once) whose text
// contains any of Text1; when none, the word "NotFound" with the first text
// is shown and the selected item returned.
QTreeWidgetItem *FineNextText(const QTreeWidget *Tree, const QStringList &Text1);

// Where FineNextText's message goes; by default a non-blocking message
// box. Tests and screens may route it elsewhere; an empty handler restores
// the default.
void SetTreeMessageHandler(std::function<void(const QString &)> Handler);

// The light look of a tree view: background #FFDCFFDC, black text,
// selection #FF7FDD77.
void DoApplyStyleLookup(QTreeWidget *Tree);
// The look of one item: black text, and large expand buttons on its tree
// (the check box stays clear of them: it lies after the indentation).
void DoItemApplyStyleLookup(QTreeWidgetItem *Item);
// Expand buttons of Tree twice their size, with the indentation to hold
// them. Idempotent.
void UseLargeExpanders(QTreeWidget *Tree);
// Row frames in green or grey around Item's row.
void DoDrawRectPaint_Green(QTreeWidgetItem *Item);
void DoDrawRectPaint_Gray(QTreeWidgetItem *Item);
