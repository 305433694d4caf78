/*
 * Keeps the tree of birth record groups in a tree widget, loads and saves it as XML, and ties the
 * records in the database to it. A group is known by the number in its item tag; the highest
 * number given out travels with the tree as its "Tag" property and with the file as MaxID. Records
 * refer to a group by iGroup or by a line "g" plus number in tTag, and the SQL condition, the tag
 * removal and the release of records all follow that form.
 */
#include "screens/records/VojBirGroups.h"

#include "controls/style/VojTreeViewHelper.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojSQLite.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojConsts.h"
#include "foundation/xml/VojXML.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTreeWidget>

#include <algorithm>

namespace {

const QString MaxIDProp = QStringLiteral("MaxID");
// The text attributes copied unchanged between the file and the item data; loading and saving both
// go through this list, so a name added here is kept by both.
const char *const TextData[] = {"Add", "Zip", "Tel", "Memo"};

void AddToTree(QTreeWidget *Tree, QTreeWidgetItem *Parent, QTreeWidgetItem *Item)
{
    if (Parent)
        Parent->addChild(Item);
    else
        Tree->addTopLevelItem(Item);
}

// The group of element E under Parent; false for an element that names no
// group (neither a decimal name nor an ID attribute), which is passed by.
bool ReadGroup(const TVojXMLItem &E, TVojTreeViewItem &Item)
{
    // Two forms are read. With an ID attribute the element's name is the title; otherwise the
    // element's name is the number, as in 5 with Name "Work". SaveBirGroupItem writes the second
    // form only.
    if (E.PropExists(QStringLiteral("ID"))) {
        SetItemTag(&Item, E.PropInteger(QStringLiteral("ID")));
        Item.setText(0, E.Name());
        return true;
    }
    bool ok = false;
    const int id = E.Name().toInt(&ok);
    if (!ok)
        return false;
    SetItemTag(&Item, id);
    Item.setText(0, E.Prop(QStringLiteral("Name")));
    Item.SetData_(QStringLiteral("Count"), E.PropInteger(QStringLiteral("Count")));
    Item.SetData_(QStringLiteral("Last"), E.PropInteger(QStringLiteral("Last")));
    for (const char *name : TextData)
        Item.SetData_(QLatin1String(name), E.Prop(QLatin1String(name)));
    return true;
}

void LoadBirGroupItems(QTreeWidget *Tree, QTreeWidgetItem *Parent, const TVojXMLItem &Element, int &Counter)
{
    for (int i = 0; i < Element.Count(); ++i) {
        const TVojXMLItem &e = *Element.Items(i);
        TVojTreeViewItem *item = CreateVojItem(Tree);
        // An element that is no group is dropped together with everything below it. The item is
        // not in the tree yet, so it is deleted here.
        if (!ReadGroup(e, *item)) {
            delete item;
            continue;
        }
        AddToTree(Tree, Parent, item);
        // Guards against a MaxID that is too low: with MaxID 5 and a group 9 in the file the
        // counter becomes 9, and the next new group gets 10.
        Counter = std::max(Counter, ItemTag(item));
        if (e.HasChildren())
            LoadBirGroupItems(Tree, item, e, Counter);
    }
}

int DataInt(const QTreeWidgetItem *Item, const char *Name)
{
    // An item of another type has no named data and reads as 0.
    const auto *item = dynamic_cast<const TVojTreeViewItem *>(Item);
    return item ? item->GetData_(QLatin1String(Name)).toInt() : 0;
}

QString DataText(const QTreeWidgetItem *Item, const char *Name)
{
    const auto *item = dynamic_cast<const TVojTreeViewItem *>(Item);
    return item ? item->GetData_(QLatin1String(Name)).toString() : QString();
}

void SaveBirGroupItem(const QTreeWidgetItem *Item, TVojXMLItem &Parent)
{
    TVojXMLItem *e = Parent.Add();
    e->SetName(QString::number(ItemTag(Item)));
    e->SetProp(QStringLiteral("Name"), Item->text(0));
    e->SetPropInteger(QStringLiteral("Count"), DataInt(Item, "Count"));
    e->SetPropInteger(QStringLiteral("Last"), DataInt(Item, "Last"));
    for (const char *name : TextData)
        e->SetProp(QLatin1String(name), DataText(Item, name));
    for (int i = 0; i < Item->childCount(); ++i)
        SaveBirGroupItem(Item->child(i), *e);
}

void CollectIDs(const QTreeWidgetItem *Item, QList<int> &IDs)
{
    IDs.append(ItemTag(Item));
    for (int i = 0; i < Item->childCount(); ++i)
        CollectIDs(Item->child(i), IDs);
}

} // namespace

QString BirGroupFilePath()
{
    return UserFolder() + QLatin1String(BirGroupFileName);
}

// A tree that was never given a counter has no such property and reads as 0.
int BirGroupCounter(const QTreeWidget *Tree)
{
    return Tree->property("Tag").toInt();
}

void SetBirGroupCounter(QTreeWidget *Tree, int Counter)
{
    Tree->setProperty("Tag", Counter);
}

bool LoadBirGroupTree(QTreeWidget *Tree)
{
    return LoadBirGroupTree(Tree, BirGroupFilePath());
}

bool LoadBirGroupTree(QTreeWidget *Tree, const QString &Path)
{
    if (!QFileInfo(Path).isFile())
        return false;
    TVojXMLDocument document;
    try {
        document.LoadFromFile(Path);
    } catch (const EVojXMLError &) {
        return false;
    }
    // Up to here the tree is untouched, so a missing, unreadable or empty file leaves the old
    // groups standing. Past this point the tree is cleared, and false then means that no element
    // named a group and the tree is empty.
    const TVojXMLItem *root = document.Root();
    if (!root || root->Count() == 0)
        return false;
    Tree->setUpdatesEnabled(false);
    Tree->clear();
    int counter = std::max(0, root->PropInteger(MaxIDProp));
    LoadBirGroupItems(Tree, nullptr, *root, counter);
    SetBirGroupCounter(Tree, counter);
    Tree->setUpdatesEnabled(true);
    return Tree->topLevelItemCount() > 0;
}

// The numbers follow the position in Term::BirGroup, and records store them in iGroup, so
// reordering the names would give stored records other groups. With five names the groups are 1 to
// 5, the counter is 6 and the next added group gets 7.
void FillDefaultBirGroups(QTreeWidget *Tree)
{
    Tree->setUpdatesEnabled(false);
    Tree->clear();
    for (int i = 0; i < Term::BirGroup.size(); ++i) {
        TVojTreeViewItem *item = CreateVojItem(Tree);
        item->setText(0, Term::BirGroup.at(i));
        SetItemTag(item, i + 1);
        item->SetData_(QStringLiteral("Count"), 0);
        Tree->addTopLevelItem(item);
    }
    SetBirGroupCounter(Tree, int(Term::BirGroup.size()) + 1);
    Tree->setUpdatesEnabled(true);
}

bool SaveBirGroupTree(const QTreeWidget *Tree)
{
    return SaveBirGroupTree(Tree, BirGroupFilePath());
}

bool SaveBirGroupTree(const QTreeWidget *Tree, const QString &Path)
{
    TVojXMLDocument document;
    document.Root()->SetName(QStringLiteral("BirGroup"));
    // Saving the counter and not just the groups keeps the number of a removed group from being
    // given out again.
    document.Root()->SetPropInteger(MaxIDProp, BirGroupCounter(Tree));
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        SaveBirGroupItem(Tree->topLevelItem(i), *document.Root());
    return document.SaveToFile(Path);
}

// The new group goes to the end of the selected group's level, as its sibling and not its child,
// or to the top level when nothing is selected. It becomes the current item. The file is not
// written here.
QTreeWidgetItem *AddBirGroup(QTreeWidget *Tree, const QString &Name)
{
    QTreeWidgetItem *selected = Tree->currentItem();
    TVojTreeViewItem *item = CreateVojItem(Tree);
    const int id = BirGroupCounter(Tree) + 1;
    SetBirGroupCounter(Tree, id);
    SetItemTag(item, id);
    item->setText(0, Name);
    item->SetData_(QStringLiteral("Count"), 0);
    if (selected) {
        selected->setExpanded(false);
        if (QTreeWidgetItem *parent = selected->parent())
            parent->addChild(item);
        else
            Tree->addTopLevelItem(item);
    } else {
        Tree->addTopLevelItem(item);
    }
    Tree->setCurrentItem(item);
    return item;
}

// The group's own number comes first, then those of all groups below it; a null item gives an
// empty list.
QList<int> BirGroupIDs(const QTreeWidgetItem *Item)
{
    QList<int> ids;
    if (Item)
        CollectIDs(Item, ids);
    return ids;
}

// With UseBirTag the result is an OR without outer brackets, so a caller that joins it with AND
// must bracket it, as BirListQuery does.
QString BirGroupWhereSQL(int ID, bool UseBirTag)
{
    const QString id = QString::number(ID);
    if (!UseBirTag)
        return QStringLiteral("(iGroup=") + id + QLatin1Char(')');
    // The tag text is wrapped in line feeds and freed of carriage returns so that only a whole
    // line matches: "g12" and "g3" on two lines match group 3 and group 12, but not group 1.
    return QStringLiteral("(iGroup = ") + id +
           QStringLiteral(") OR ((char(10) || REPLACE(tTag, char(13), '') || char(10)) LIKE ('%' || char(10) || 'g") +
           id + QStringLiteral("' || char(10) || '%'))");
}

QString RemoveBirGroupTags(const QString &Tag, const QList<int> &IDs)
{
    // Each match is a line with its line feed, the last one possibly without. The empty match at
    // the end of the text is skipped below.
    static const QRegularExpression lines(QStringLiteral("[^\\n]*(\\n|$)"));
    QString kept;
    for (auto it = lines.globalMatch(Tag); it.hasNext();) {
        const QString line = it.next().captured(0);
        if (line.isEmpty())
            continue;
        // The comparison uses the line without its line end, while the kept text gets the line as
        // it was. Removing group 3 from "g3", "abc", "g12" leaves "abc" and "g12"; a line such as
        // "good" has no number after the g and stays.
        QString bare = line;
        while (bare.endsWith(QLatin1Char('\n')) || bare.endsWith(QLatin1Char('\r')))
            bare.chop(1);
        bool ok = false;
        const int id = bare.startsWith(QLatin1Char('g')) ? bare.mid(1).toInt(&ok) : 0;
        if (!ok || !IDs.contains(id))
            kept += line;
    }
    return kept;
}

void ReleaseBirGroupRecords(TSQLiteConnection &Connection, const QList<int> &IDs)
{
    // Groups and tags change together: an exception before Commit leaves neither half done. Group
    // 1 takes the records, and BirListQuery sets no group filter for it.
    TSQLiteTransaction transaction(Connection);
    for (const int id : IDs)
        Connection.Exec(QStringLiteral("UPDATE Bir SET iGroup=1 WHERE iGroup=:iGroup"), {{QStringLiteral("iGroup"), id}});
    TSQLiteQuery tagged;
    tagged.Open(Connection, QStringLiteral("SELECT iKey, tTag FROM Bir WHERE tTag<>''"));
    for (tagged.First(); !tagged.Eof(); tagged.Next()) {
        const QString tag = tagged.AsString(QStringLiteral("tTag"));
        const QString kept = RemoveBirGroupTags(tag, IDs);
        // Only records whose tags really changed are written.
        if (kept != tag)
            Connection.Exec(QStringLiteral("UPDATE Bir SET tTag=:tTag WHERE iKey=:iKey"),
                            {{QStringLiteral("tTag"), kept}, {QStringLiteral("iKey"), tagged.AsInteger(QStringLiteral("iKey"))}});
    }
    transaction.Commit();
}
