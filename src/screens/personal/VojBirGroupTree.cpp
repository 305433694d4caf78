#include "screens/personal/VojBirGroupTree.h"

#include "controls/style/VojTreeViewHelper.h"
#include "core/db/VojDBSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojConsts.h"
#include "foundation/xml/VojXML.h"

#include <QFileInfo>
#include <QTreeWidget>

namespace {
void AddGroups(const TVojXMLItem &Parent, QTreeWidget *Tree, QTreeWidgetItem *ParentItem)
{
    for (int i = 0; i < Parent.Count(); ++i) {
        const TVojXMLItem *group = Parent.Items(i);
        bool ok = false;
        const int tag = group->Name().toInt(&ok);
        if (!ok)
            continue;
        auto *item = ParentItem ? new QTreeWidgetItem(ParentItem) : new QTreeWidgetItem(Tree);
        item->setText(0, group->Prop(QStringLiteral("Name")));
        SetItemTag(item, tag);
        AddGroups(*group, Tree, item);
    }
}
} // namespace

bool LoadBirGroupTree(QTreeWidget *Tree)
{
    Tree->clear();
    const QString path = UserFolder() + QLatin1String(BirGroupFileName);
    if (!QFileInfo(path).isFile())
        return false;
    TVojXMLDocument document;
    try {
        document.LoadFromFile(path);
    } catch (const EVojXMLError &) {
        return false;
    }
    if (!document.Root())
        return false;
    const TVojXMLItem *groups = document.Root();
    if (groups->Name().compare(QLatin1String("BirGroup"), Qt::CaseInsensitive) != 0) {
        const int at = groups->Find(QStringLiteral("BirGroup"));
        if (at < 0)
            return false;
        groups = groups->Items(at);
    }
    AddGroups(*groups, Tree, nullptr);
    return Tree->topLevelItemCount() > 0;
}

void FillDefaultBirGroups(QTreeWidget *Tree)
{
    Tree->clear();
    for (int i = 0; i < Term::BirGroup.size(); ++i) {
        auto *item = new QTreeWidgetItem(Tree);
        item->setText(0, Term::BirGroup.at(i));
        SetItemTag(item, i + 1);
    }
}
