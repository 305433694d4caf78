/*
 * Keeps the tree of record groups, its XML file and the references to groups in the Bir table in
 * step. A group is a tree item whose tag is its ID; the counter for new IDs is a property of the
 * tree itself and travels through the file as MaxID. Load or fill the tree before adding to it,
 * since a new ID is the counter plus one. Changes to the tree reach the file only through
 * SaveBirGroupTree. To free the records of a branch, BirGroupIDs gathers its IDs and
 * ReleaseBirGroupRecords takes them.
 */
#include "screens/chart/VojBirGroups.h"

#include "controls/style/VojTreeViewHelper.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojSQLite.h"
#include "core/settings/VojSettingsText.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/xml/VojXML.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTreeWidget>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>

namespace {

const QString MaxIDProp = QStringLiteral("MaxID");
// Both ReadGroup and SaveBirGroupItem go through this list, so a text field added here is read and
// written alike.
const char *const TextData[] = {"Add", "Zip", "Tel", "Memo"};

// A group file that cannot be read as it stands: a group ID that no int
// holds, or one ID given to two groups (the records of one would show in the
// other, and deleting one would move the other's records).
struct EBirGroupFileError
{};

// Separates a number that is too large from a text that is no number: 99999999999 passes here and
// makes GroupID throw, while "abc" fails and the callers go on without that error.
bool IsDecimalText(const QString &Text)
{
    static const QRegularExpression decimal(QStringLiteral("^[-+]?[0-9]+$"));
    return decimal.match(Text).hasMatch();
}

// The ID written as Text; a number past the int range is refused.
int GroupID(const QString &Text)
{
    bool ok = false;
    const int id = Text.toInt(&ok);
    if (!ok)
        throw EBirGroupFileError{};
    return id;
}

// The group of element E under Parent; false for an element that names no
// group (neither a decimal name nor an ID attribute), which is passed by.
bool ReadGroup(const TVojXMLItem &E, TVojTreeViewItem &Item)
{
    // In this form the element's name is the group's name, and no counts or texts are read. Saving
    // writes such a group in the other form, with the ID as element name and the name as an
    // attribute.
    if (E.PropExists(QStringLiteral("ID"))) {
        const QString id = E.Prop(QStringLiteral("ID"));
        SetItemTag(&Item, IsDecimalText(id) ? GroupID(id) : E.PropInteger(QStringLiteral("ID")));
        Item.setText(0, E.Name());
        return true;
    }
    if (!IsDecimalText(E.Name()))
        return false;
    const int id = GroupID(E.Name());
    SetItemTag(&Item, id);
    Item.setText(0, E.Prop(QStringLiteral("Name")));
    Item.SetData_(QStringLiteral("Count"), E.PropInteger(QStringLiteral("Count")));
    Item.SetData_(QStringLiteral("Last"), E.PropInteger(QStringLiteral("Last")));
    for (const char *name : TextData)
        Item.SetData_(QLatin1String(name), E.Prop(QLatin1String(name)));
    return true;
}

// The groups below Element into a tree of items under Parent (a top-level
// list when null): the caller owns the items made.
void LoadBirGroupItems(QTreeWidget *Tree, QTreeWidgetItem *Parent, QList<QTreeWidgetItem *> &Top,
                       const TVojXMLItem &Element, int &Counter, std::set<int> &Seen)
{
    for (int i = 0; i < Element.Count(); ++i) {
        const TVojXMLItem &e = *Element.Items(i);
        auto item = std::unique_ptr<TVojTreeViewItem>(CreateVojItem(Tree));
        // An element passed by takes everything below it along, because the recursion is reached
        // only for groups. The unique_ptr frees the unused item.
        if (!ReadGroup(e, *item))
            continue;
        // Seen is shared by all levels, so an ID repeated in another branch is caught as well.
        if (!Seen.insert(ItemTag(item.get())).second)
            throw EBirGroupFileError{};
        Counter = std::max(Counter, ItemTag(item.get()));
        // Released only after the checks that throw, then hung under Parent or in Top at once. If
        // a deeper call throws, deleting the items in Top therefore frees all that were kept,
        // children included.
        TVojTreeViewItem *kept = item.release();
        if (Parent)
            Parent->addChild(kept);
        else
            Top.append(kept);
        if (e.HasChildren())
            LoadBirGroupItems(Tree, kept, Top, e, Counter, Seen);
    }
}

// An item of another class gives 0, so saving still has a number to write.
int DataInt(const QTreeWidgetItem *Item, const char *Name)
{
    const auto *item = dynamic_cast<const TVojTreeViewItem *>(Item);
    return item ? item->GetData_(QLatin1String(Name)).toInt() : 0;
}

QString DataText(const QTreeWidgetItem *Item, const char *Name)
{
    const auto *item = dynamic_cast<const TVojTreeViewItem *>(Item);
    return item ? item->GetData_(QLatin1String(Name)).toString() : QString();
}

// Writes the form that ReadGroup knows by its decimal element name; subgroups become nested
// elements.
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

int BirGroupCounter(const QTreeWidget *Tree)
{
    return Tree->property("Tag").toInt();
}

void SetBirGroupCounter(QTreeWidget *Tree, int Counter)
{
    Tree->setProperty("Tag", Counter);
}

bool LoadBirGroupTree(QTreeWidget *Tree, QString *Error)
{
    return LoadBirGroupTree(Tree, BirGroupFilePath(), Error);
}

// Returns false in two ways: with Error empty when there is no file or its root has no children,
// and with a message when the file cannot be parsed, an ID is out of range or repeated, or no
// element is a group. The tree is cleared only after all has been read, so a failure leaves its
// groups and counter as they were.
bool LoadBirGroupTree(QTreeWidget *Tree, const QString &Path, QString *Error)
{
    if (Error)
        Error->clear();
    if (!QFileInfo(Path).isFile())
        return false;
    TVojXMLDocument document;
    QList<QTreeWidgetItem *> top;
    int counter = 0;
    try {
        document.LoadFromFile(Path);
        const TVojXMLItem *root = document.Root();
        if (!root || root->Count() == 0)
            return false;
        const QString maxID = root->Prop(MaxIDProp);
        // The stored number is only a lower bound, which loading raises to the highest ID found.
        // With MaxID 7 and a group 12 the counter becomes 12, and the next new group gets 13.
        counter = std::max(0, IsDecimalText(maxID) ? GroupID(maxID) : root->PropInteger(MaxIDProp));
        std::set<int> seen;
        LoadBirGroupItems(Tree, nullptr, top, *root, counter, seen);
    } catch (const EVojXMLError &) {
        qDeleteAll(top);
        top.clear();
    } catch (const EBirGroupFileError &) {
        qDeleteAll(top);
        top.clear();
    }
    if (top.isEmpty()) {
        if (Error)
            *Error = FormatWord(Translate(QStringLiteral("BirGroupFileError")), QFileInfo(Path).fileName());
        return false;
    }
    Tree->setUpdatesEnabled(false);
    Tree->clear();
    Tree->addTopLevelItems(top);
    SetBirGroupCounter(Tree, counter);
    Tree->setUpdatesEnabled(true);
    return true;
}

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
    // With six names the IDs run from 1 to 6, the counter is 7 and the first group added gets 8.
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
    document.Root()->SetPropInteger(MaxIDProp, BirGroupCounter(Tree));
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        SaveBirGroupItem(Tree->topLevelItem(i), *document.Root());
    return document.SaveToFile(Path);
}

QTreeWidgetItem *AddBirGroup(QTreeWidget *Tree, const QString &Name)
{
    // IDs are never given twice: with the last one handed out there is none.
    if (BirGroupCounter(Tree) >= INT_MAX)
        return nullptr;
    QTreeWidgetItem *selected = Tree->currentItem();
    TVojTreeViewItem *item = CreateVojItem(Tree);
    const int id = BirGroupCounter(Tree) + 1;
    SetBirGroupCounter(Tree, id);
    SetItemTag(item, id);
    item->setText(0, Name);
    item->SetData_(QStringLiteral("Count"), 0);
    // The new group becomes the last sibling of the selected one, not its child; with nothing
    // selected it goes to the end of the top level.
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

// The group comes first, then its descendants, depth first: group 3 with children 5 and 8 gives 3,
// 5, 8. A null item gives an empty list.
QList<int> BirGroupIDs(const QTreeWidgetItem *Item)
{
    QList<int> ids;
    if (Item)
        CollectIDs(Item, ids);
    return ids;
}

// With UseBirTag a record also counts when one whole line of tTag is "g" and the ID. Line feeds
// are put around the text and carriage returns dropped, so that first and last lines match too:
// for ID 1 the pattern finds the line g1 but not g12. The OR is not enclosed as a whole, so a
// caller adding AND must put parentheses around it.
QString BirGroupWhereSQL(int ID, bool UseBirTag)
{
    const QString id = QString::number(ID);
    if (!UseBirTag)
        return QStringLiteral("(iGroup=") + id + QLatin1Char(')');
    return QStringLiteral("(iGroup = ") + id +
           QStringLiteral(") OR ((char(10) || REPLACE(tTag, char(13), '') || char(10)) LIKE ('%' || char(10) || 'g") +
           id + QStringLiteral("' || char(10) || '%'))");
}

QString RemoveBirGroupTags(const QString &Tag, const QList<int> &IDs)
{
    // Each match is a line with its own line feed, so kept lines are joined again unchanged; the
    // empty match at the end of the text is skipped.
    static const QRegularExpression lines(QStringLiteral("[^\\n]*(\\n|$)"));
    QString kept;
    for (auto it = lines.globalMatch(Tag); it.hasNext();) {
        const QString line = it.next().captured(0);
        if (line.isEmpty())
            continue;
        QString bare = line;
        while (bare.endsWith(QLatin1Char('\n')) || bare.endsWith(QLatin1Char('\r')))
            bare.chop(1);
        // ok stays false unless a whole number follows the "g", so other tags are kept. Removing
        // ID 3 from the lines g3, golf, g12 leaves golf and g12.
        bool ok = false;
        const int id = bare.startsWith(QLatin1Char('g')) ? bare.mid(1).toInt(&ok) : 0;
        if (!ok || !IDs.contains(id))
            kept += line;
    }
    return kept;
}

// Moves the records of the given groups to group 1, then strips the groups' tag lines from all
// records, since a record may be tagged with a group it does not belong to. The groups in the tree
// are not touched.
void ReleaseBirGroupRecords(TSQLiteConnection &Connection, const QList<int> &IDs)
{
    TSQLiteTransaction transaction(Connection);
    for (const int id : IDs)
        Connection.Exec(QStringLiteral("UPDATE Bir SET iGroup=1 WHERE iGroup=:iGroup"),
                        {{QStringLiteral("iGroup"), id}});
    TSQLiteQuery tagged;
    tagged.Open(Connection, QStringLiteral("SELECT iKey, tTag FROM Bir WHERE tTag<>''"));
    for (tagged.First(); !tagged.Eof(); tagged.Next()) {
        const QString tag = tagged.AsString(QStringLiteral("tTag"));
        const QString kept = RemoveBirGroupTags(tag, IDs);
        // Only rows whose tags changed are written back.
        if (kept != tag)
            Connection.Exec(
                QStringLiteral("UPDATE Bir SET tTag=:tTag WHERE iKey=:iKey"),
                {{QStringLiteral("tTag"), kept}, {QStringLiteral("iKey"), tagged.AsInteger(QStringLiteral("iKey"))}});
    }
    // Commits both steps together, so records are not left moved but still tagged.
    transaction.Commit();
}
