// Installed font families, local family names, system information and the
// appearance.
#include "foundation/platform/VojFuncFont.h"
#include "foundation/platform/VojFuncSys.h"

#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojConnectivity.h"
#include "support/TempHome.h"

#include <QCollator>
#include <QFontDatabase>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(FontFamilies, ListsInstalledFamiliesSorted)
{
    // The old entry proves that the list is replaced, not added to.
    QStringList plain{"stale"};
    GetFontFamilyList(plain, false);
    EXPECT_FALSE(plain.contains("stale"));
    EXPECT_EQ(plain.size(), QFontDatabase::families().size());
    // The set-up script installs the CJK fonts.
    EXPECT_TRUE(plain.contains("Noto Sans CJK TC"));
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Neighbours are compared with the same case-blind collation the list should follow; an equal
    // pair is allowed, as two names may differ in case alone.
    for (qsizetype i = 1; i < plain.size(); ++i)
        EXPECT_LE(collator.compare(plain.at(i - 1), plain.at(i)), 0) << qPrintable(plain.at(i));

    QStringList named;
    GetFontFamilyList(named, true);
    ASSERT_EQ(named.size(), plain.size());
    QStringList names;
    for (const QString &entry : named) {
        // An entry reads "family=local name". Section 0 is the family; the section from 1 on takes
        // everything behind the first equals sign, so a local name may hold one itself.
        names << entry.section(u'=', 0, 0);
        EXPECT_FALSE(entry.section(u'=', 1).isEmpty()) << "no local name: " << qPrintable(entry);
    }
    // Both lists go through the same plain sort first, so only their contents are compared and not
    // the order each form came in.
    names.sort();
    plain.sort();
    EXPECT_EQ(names, plain);
}

TEST(FontFamilies, PicksTheLocaleName)
{
    // The two lists run in parallel: the language at a position belongs to the name at that
    // position.
    const QStringList names{"Source Han Sans TW", "思源黑體", "源ノ角ゴシック"};
    const QStringList langs{"en", "zh-tw", "ja"};
    EXPECT_EQ(PickLocalFamilyName(names, langs, "zh-tw"), "思源黑體");
    EXPECT_EQ(PickLocalFamilyName(names, langs, "zh-cn"), "思源黑體"); // same language
    EXPECT_EQ(PickLocalFamilyName(names, langs, "ja"), "源ノ角ゴシック");
    // No entry is German, so the name at the default position, the first, is returned.
    EXPECT_EQ(PickLocalFamilyName(names, langs, "de-de"), "Source Han Sans TW");
    // A missing language list still yields the name; without names the result is empty.
    EXPECT_EQ(PickLocalFamilyName({"DejaVu Sans"}, {}, "zh-tw"), "DejaVu Sans");
    EXPECT_EQ(PickLocalFamilyName({}, {}, "zh-tw"), "");
    // Each name of a font is a family of its own unless another language
    // names it: a condensed face keeps its name beside its parent's.
    struct Row
    {
        QStringList names, langs;
        const char *lang;
        qsizetype index;
        const char *local;
    };
    // The index picks the name that stands for the family. A name in the wanted language wins:
    // ja-jp finds the "ja" entry from index 0 and 1 alike. It does not replace a name that already
    // has that language, so "en" at index 1 stays the condensed face. Without a match the name at
    // the index is kept, as for zh-tw at index 1, and an index past the end, 3 of 1, gives an
    // empty text.
    const Row rows[] = {
        {{"DejaVu Sans", "DejaVu Sans Condensed"}, {"en", "en"}, "zh-tw", 1, "DejaVu Sans Condensed"},
        {{"DejaVu Sans", "DejaVu Sans Condensed"}, {"en", "en"}, "en", 1, "DejaVu Sans Condensed"},
        {{"DejaVu Sans", "DejaVu Sans Condensed"}, {"en", "en"}, "zh-tw", 0, "DejaVu Sans"},
        {{"HanaMinA", "花園明朝A"}, {"en", "ja"}, "ja-jp", 0, "花園明朝A"},
        {{"HanaMinA", "花園明朝A"}, {"en", "ja"}, "ja-jp", 1, "花園明朝A"},
        {{"HanaMinA", "花園明朝A"}, {"en", "ja"}, "zh-tw", 1, "花園明朝A"},
        {{"HanaMinA", "花園明朝A"}, {"en", "ja"}, "en-us", 1, "HanaMinA"},
        {{"DejaVu Sans"}, {"en"}, "zh-tw", 3, ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(PickLocalFamilyName(row.names, row.langs, row.lang, row.index), QString::fromUtf8(row.local))
            << row.names.value(row.index).toStdString() << " " << row.lang;
    EXPECT_FALSE(GetLargeFontMode());
    EXPECT_DOUBLE_EQ(GetFontScale(), 1.0);
}

TEST(SystemInfo, PlainAndHtmlForms)
{
    TempHome home;
    // A canvas scale other than 1 keeps its line apart from the font scale, which stays at 1.00.
    SetScreenScale(2.0f);
    SetInternetAvailable(true);
    const QString plain = GetSystemInfoHtml(nullptr, false);
    const QStringList lines = plain.split(u'\n');
    // A heading and ten values. A line break at the end would add an empty twelfth part to the
    // split.
    ASSERT_EQ(lines.size(), 11) << plain.toStdString();
    EXPECT_EQ(lines.at(0), "系統資訊：");
    EXPECT_TRUE(lines.at(1).startsWith("Platform：Linux (")) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1).contains("IntelX64") || lines.at(1).contains("ARM"));
    EXPECT_TRUE(lines.at(3).startsWith("Logical："));
    EXPECT_EQ(lines.at(5), "Canvas Scale：2.00");
    EXPECT_EQ(lines.at(7), "Font Scale：1.00");
    EXPECT_EQ(lines.at(10), "Have Google：Yes");
    EXPECT_FALSE(plain.endsWith(u'\n'));

    const QString html = GetSystemInfoHtml(QGuiApplication::primaryScreen(), true);
    const QStringList rows = html.split(u'\n');
    // The eleven plain lines plus the opening and closing table tags. The opening tag follows the
    // heading, so each value sits one row lower than in the plain form: Canvas Scale moves from 5
    // to 6, Have Google from 10 to 11.
    ASSERT_EQ(rows.size(), 13) << html.toStdString();
    EXPECT_EQ(rows.at(0), "系統資訊：<br>");
    EXPECT_EQ(rows.at(1), "<table align=\"center\">");
    // The first 45 characters end just before the class value; the text after it depends on the
    // machine.
    EXPECT_EQ(rows.at(2).left(45), "<tr><td align=\"right\">Platform：</td><td class");
    EXPECT_TRUE(rows.at(2).contains("class=\"Blue\""));
    EXPECT_EQ(rows.at(6), "<tr><td align=\"right\">Canvas Scale：</td><td class=\"Red\">2.00</td></tr>");
    EXPECT_EQ(rows.at(11), "<tr><td align=\"right\">Have Google：</td><td class=\"Green\">Yes</td></tr>");
    EXPECT_EQ(rows.at(12), "</table>");

    // The heading follows the script of the current language.
    InitGlobalLang();
    // GlobalLang may be used only between InitGlobalLang and DoneGlobalLang. Language 1 gives the
    // simplified heading and 0 the traditional one, while the label Platform stays the same.
    GlobalLang->SetLangID(1);
    EXPECT_TRUE(GetSystemInfoHtml(nullptr, false).startsWith("系统资讯：\nPlatform："));
    GlobalLang->SetLangID(0);
    EXPECT_TRUE(GetSystemInfoHtml(nullptr, true).startsWith("系統資訊：<br>\n"));
    DoneGlobalLang();
    // The scale and the internet flag are shared by the whole process, so they are put back for
    // the tests that run later.
    SetScreenScale(1.0f);
    SetInternetAvailable(false);
}

TEST(SystemInfo, NamesAndTheme)
{
    EXPECT_EQ(PlatformName(1), "MacOS");
    EXPECT_EQ(PlatformName(5), "Linux");
    // A number outside the known ones, above or below, gives an empty name.
    EXPECT_EQ(PlatformName(6), "");
    EXPECT_EQ(ArchitectureName(3), "ARM64");
    EXPECT_EQ(ArchitectureName(-1), "");
    // The offscreen platform has no appearance service: light.
    EXPECT_EQ(GetSystemTheme(), 1);
}
