// The font chooser list on a real list widget and the installed fonts.
#include "foundation/widgets/VojFontListBox.h"

#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFuncFont.h"

#include <QListWidget>

#include <gtest/gtest.h>

TEST(FontListBox, OneItemPerFamilyAndTheCurrentSelected)
{
    QListWidget list;
    // This entry must be gone after filling, which shows that the box is cleared first.
    list.addItem("stale");
    QStringList families;
    GetFontFamilyList(families, false);

    FillFontListBox(&list, "Noto Sans CJK TC", "字型 ");
    // The extra row is the default font at the top, recognised by its empty detail data and not by
    // its translated text.
    ASSERT_EQ(list.count(), families.size() + 1);
    EXPECT_EQ(list.item(0)->text(), Translate("DefFont"));
    EXPECT_EQ(list.item(0)->data(FontItemDetailRole).toString(), "");
    QListWidgetItem *current = list.currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->data(FontItemDetailRole).toString(), "Noto Sans CJK TC");
    EXPECT_EQ(current->text(), "字型 Noto Sans CJK TC");
    EXPECT_EQ(current->font().family(), "Noto Sans CJK TC");
    EXPECT_EQ(current->font().pointSize(), 20);
    EXPECT_EQ(list.findItems("stale", Qt::MatchExactly).size(), 0);

    // The default-font item speaks the current language.
    InitGlobalLang();
    // GlobalLang is used only between InitGlobalLang and DoneGlobalLang. The box is filled again
    // afterwards because the item's text is looked up during filling.
    GlobalLang->SetLangID(0);
    FillFontListBox(&list, "", "字型 ");
    EXPECT_EQ(list.item(0)->text(), "預設（默認）字型");
    EXPECT_EQ(list.currentRow(), 0);
    DoneGlobalLang();
    FillFontListBox(&list, "No Such Font", "字型 ");
    // A family that is not installed falls back to the default-font row.
    EXPECT_EQ(list.currentRow(), 0);
}
