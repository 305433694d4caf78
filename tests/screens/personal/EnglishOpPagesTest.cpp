// The option pages the divination and house screens hand to the settings
// screen read in English when the program runs in English: every caption,
// heading and choice, the domain's terms aside.
#include "PersonalFixture.h"

#include "support/EnglishForms.h"
#include "support/TestEnv.h"

#include "screens/divination/VojDivinOpPages.h"
#include "screens/house/VojHouseOpPages.h"
#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpPageWords.h"

namespace {

TEST_F(PersonalTest, ScreenOptionPagesInEnglishShowNoChinese)
{
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    const QStringList terms = englishforms::OpPageTerms();
    const struct
    {
        const char *Screen;
        QString (*Page)(int);
        QList<int> Modules;
    } screens[] = {{"divination", &DivinOpPage, {5, 11, 12, 15, 16}}, {"house", &HouseOpPage, {8, 9, 10, 20, 21}}};
    QStringList han;
    for (const auto &screen : screens) {
        for (const int module : screen.Modules) {
            TOpPage page = ParseOpPage(screen.Page(module));
            ASSERT_GT(page.Items.size(), 3u) << screen.Screen << " " << module;
            LocalizeOpPage(page);
            for (const TOpItem &item : page.Items)
                for (const QString &text : QStringList{item.Text} + item.Items)
                    if (englishforms::HasHanBesideTerms(text, terms))
                        han.append(QStringLiteral("%1 %2 %3: %4")
                                       .arg(QString::fromLatin1(screen.Screen))
                                       .arg(module)
                                       .arg(item.KeyID, text));
        }
    }
    han.removeDuplicates();
    EXPECT_TRUE(han.isEmpty()) << englishforms::Lines(han);
}

} // namespace
