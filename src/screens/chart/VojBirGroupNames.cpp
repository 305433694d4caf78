#include "screens/chart/VojBirGroupNames.h"

#include "controls/style/VojTreeViewHelper.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojFuncC2C.h"
#include "foundation/lang/VojLangStr.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <array>

namespace {

// The default groups in the order of the term list BirGroup (全部, 生日,
// 親戚, 朋友, 客戶, 命例), ID = position + 1.
constexpr std::array<const char *, 6> EnglishDefaultGroups{"All",     "Birthdays", "Relatives",
                                                           "Friends", "Clients",   "Cases"};

void ShowItemNames(QTreeWidgetItem *Item, int LangID)
{
    const QString shown = BirGroupShownName(ItemTag(Item), Item->text(0), LangID);
    SetItemShownText(Item, shown == Item->text(0) ? QString() : shown);
    for (int i = 0; i < Item->childCount(); ++i)
        ShowItemNames(Item->child(i), LangID);
}

} // namespace

QString BirGroupShownName(int ID, const QString &Name, int LangID)
{
    const int i = ID - 1;
    if (LangID != LangEN || i < 0 || i >= int(EnglishDefaultGroups.size()) || i >= Term::BirGroup.size())
        return Name;
    // The default name in either Chinese script: the file keeps what the
    // term list held when the groups were filled in.
    if (ConvertToTraditional(Name) != ConvertToTraditional(Term::BirGroup.at(i)))
        return Name;
    return QString::fromLatin1(EnglishDefaultGroups[size_t(i)]);
}

void ShowBirGroupNames(QTreeWidget *Tree)
{
    const int lang = GlobalLang ? GlobalLang->LangID() : LangTW;
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        ShowItemNames(Tree->topLevelItem(i), lang);
}
