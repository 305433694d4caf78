#pragma once
// The record groups. A birth record belongs to its group (column iGroup of
// Bir) and, with the tag setting on, also to every group named by a line
// "g<ID>" of its tag text (tTag). The groups form a tree kept in
// "VojBirGroup.dat" of the user folder:
//
//   <BirGroup MaxID="9">
//    <1 Name="全部" Count="12" Last="4" Add="" Zip="" Tel="" Memo="">
//     <9 Name="..." .../>          sub-groups are child elements
//    </1>
//   </BirGroup>
//
// An older form names the element by the group's name and carries the ID in
// an attribute "ID". MaxID is the highest ID ever handed out, so that the ID
// of a deleted group is never given again; older files lack it and older
// readers pass it by. ID 1 stands for all records and is never deleted.
//
// Tree items are TVojTreeViewItem with the group's ID as tag, its name as
// text and the named data "Count", "Last", "Add", "Zip", "Tel", "Memo". The
// tree's own counter (BirGroupCounter) is the highest ID in use.
#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class TSQLiteConnection;

// "VojBirGroup.dat" in the user folder.
QString BirGroupFilePath();

// Fills Tree with the groups of the file (the user folder's by default)
// inside one update and sets its counter. False, with Tree untouched, when
// the file is missing, holds no group, or cannot be read as it stands: not
// an item file, a group ID or MaxID past the int range, or one ID on two
// groups. Error then names the file (empty for a missing or empty one).
bool LoadBirGroupTree(QTreeWidget *Tree, QString *Error = nullptr);
bool LoadBirGroupTree(QTreeWidget *Tree, const QString &Path, QString *Error = nullptr);
// Clears Tree and fills it with the default groups of the term list BirGroup
// (ID = position + 1, Count 0); the counter becomes their number + 1.
void FillDefaultBirGroups(QTreeWidget *Tree);
// Writes Tree whole (or not at all) as the group file; false when it could
// not be written.
bool SaveBirGroupTree(const QTreeWidget *Tree);
bool SaveBirGroupTree(const QTreeWidget *Tree, const QString &Path);

int BirGroupCounter(const QTreeWidget *Tree);
void SetBirGroupCounter(QTreeWidget *Tree, int Counter);

// A new group Name: after the last sibling of the selected group (which is
// collapsed first), or at the top level without a selection; it takes the
// counter + 1 as ID and becomes the selection. Null, and nothing added,
// once the counter is at the largest int.
QTreeWidgetItem *AddBirGroup(QTreeWidget *Tree, const QString &Name);
// The IDs of Item and of every group below it.
QList<int> BirGroupIDs(const QTreeWidgetItem *Item);

// The condition selecting the records of group ID: its own group, and with
// UseBirTag also a whole tag line "g<ID>" (CR LF or LF line ends).
QString BirGroupWhereSQL(int ID, bool UseBirTag);

// Tag text without the lines "g<ID>" of the given IDs; line ends kept as
// they were.
QString RemoveBirGroupTags(const QString &Tag, const QList<int> &IDs);
// The records of deleted groups IDs go to group 1 and lose their tag lines
// for them, in one transaction; raises EVojDBError (nothing changed then).
void ReleaseBirGroupRecords(TSQLiteConnection &Connection, const QList<int> &IDs);
