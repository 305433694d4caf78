// Descriptor reading, the generated pages and a walk over every built-in
// page: each choice or check row must read a value on default options.
#include "SettingsFixture.h"

#include "shell/settings/VojOpDisplay.h"
#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpPageWords.h"
#include "shell/settings/VojOpPages.h"

#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <QSet>

TEST(OpPageFormat, FieldsChoicesAndCheckRows)
{
    // Each line holds a key, a second field, a caption and an optional list of choices. The
    // samples put ordinary rows first and the two GodShow rows last, so page-wide results and
    // per-row results can be told apart below.
    const TOpPage page = ParseOpPage(QStringLiteral("Def.Bg,Refresh,恢復「八字」預設（默認）參數\n\n"
                                                    "SysFont.0,Word,介面字型,\n"
                                                    "DgHideData.0,TG,亥藏,\n"
                                                    "AgeMode,DateTime,年齡,'a, b ', c \n"
                                                    "GodShow.0,v,天乙\n"
                                                    "GodShow.1,TG,太極\n"));
    // The text has seven lines, and the blank one after the first yields no item. The assertion
    // stops the test here because the checks below index up to item 5.
    ASSERT_EQ(page.Items.size(), 6u);
    // Row 0 ends after its caption, while row 1 has one more comma. That comma makes the choice
    // field present but empty, so row 1 holds a list of one empty string and does not count as
    // More.
    EXPECT_TRUE(page.Items[0].More());
    EXPECT_FALSE(page.Items[1].More());
    EXPECT_EQ(page.Items[1].Font, 0);
    EXPECT_EQ(page.Items[1].Items, QStringList{QString()});
    EXPECT_EQ(page.Items[2].DgHide, 0);
    EXPECT_TRUE(page.HaveDgHideData);
    // Quotes protect the comma and the trailing space inside a choice, whereas an unquoted choice
    // loses the spaces around it: ' c ' becomes 'c'.
    EXPECT_EQ(page.Items[3].Items, (QStringList{QStringLiteral("a, b "), QStringLiteral("c")}));
    EXPECT_TRUE(page.CheckMode);
    // Row 5 has TG in its second field, just as row 2 does, yet shows no icon, so that field alone
    // does not decide it.
    EXPECT_TRUE(page.ShowsIcon(3));
    EXPECT_FALSE(page.ShowsIcon(4));
    EXPECT_FALSE(page.ShowsIcon(5));
}

// A listed text wins; a numbered caption not listed takes the words of its
// head; anything else stays as it is.
TEST(OpPageWords, ListedTextsAndNumberedCaptions)
{
    const QHash<QString, QString> words{{QStringLiteral("方法"), QStringLiteral("Method")},
                                        {QStringLiteral("五行取法1"), QStringLiteral("Element rule 1")},
                                        {QStringLiteral("顯示"), QStringLiteral("Shown")}};
    // 方法12 loses both digits, finds 方法 and gets the number back after a space. 五行取法2 stays because
    // only 五行取法1 is listed, not its head; 12 has no head at all, and the full-width ３ does not
    // count as a number.
    const struct
    {
        const char *Text, *Expected;
    } cases[] = {{"顯示", "Shown"},
                 {"方法3", "Method 3"},
                 {"方法12", "Method 12"},
                 {"五行取法1", "Element rule 1"},
                 {"五行取法2", "五行取法2"},
                 {"12", "12"},
                 {"方法", "Method"},
                 {"方法３", "方法３"},
                 {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(TranslateOpText(QString::fromUtf8(c.Text), words), QString::fromUtf8(c.Expected)) << c.Text;
}

TEST_F(SettingsTest, GeneratedPagesHaveOneLinePerListMember)
{
    struct Case
    {
        QString Page;
        int Lines;
        QString FirstKey;
    };
    // The counts include any leading reset row: Star99Doc has 82 lines, one for Def.Star99Doc and
    // 81 for the pairs. Numbering follows each list, so GB81 starts at 1 while the others with
    // plain numbers start at 0.
    const Case cases[] = {
        {TenStarShowOpStr(), 10, QStringLiteral("TenStarShow.0")},
        {GodShowOpStr(), 52, QStringLiteral("GodShow.0")},
        {StarShowOpStr(QStringLiteral("ShowStar")), 96, QStringLiteral("ShowStar.0")},
        {ShowFlowStarOpStr(QStringLiteral("ShowFlowStar3")), 16, QStringLiteral("ShowFlowStar3.0")},
        {GoodBad81OpStr(), 81, QStringLiteral("GB81.1")},
        {Star99DocOpStr(), 82, QStringLiteral("Def.Star99Doc")},
        {ProDataDGOpStr(), 14, QStringLiteral("ProDataID.0")},
        {TKTUOpStr(QStringLiteral("TK")), 10, QStringLiteral("TK.0")},
    };
    for (const Case &c : cases) {
        const TOpPage page = ParseOpPage(c.Page);
        ASSERT_EQ(int(page.Items.size()), c.Lines) << c.FirstKey.toStdString();
        EXPECT_EQ(page.Items[0].KeyID, c.FirstKey);
    }
    const TOpPage stars = ParseOpPage(StarShowOpStr(QStringLiteral("ShowStar")));
    const QString parent = QLatin1Char(' ') + Translate(QStringLiteral("ParentLevel"));
    // Comparing two booleans checks both directions: the twelve rows 72 to 83 must carry the
    // suffix and the other 84 must not.
    for (int i = 0; i < 96; ++i)
        EXPECT_EQ(stars.Items[i].Text.endsWith(parent), i >= 72 && i <= 83) << i;
    EXPECT_EQ(stars.Items[72].Text, Term::Star[72] + parent);
    const TOpPage pairs = ParseOpPage(GoodBad81OpStr());
    EXPECT_EQ(pairs.Items[80].Items.size(), 3);
    // Keys here count from 1, so item 80 is number 81.
    EXPECT_EQ(pairs.Items[80].Text, QStringLiteral("81 ") + Term::MpNameMisc[6]);
    const TOpPage level = ParseOpPage(ProDataDGOpStr());
    EXPECT_EQ(level.Items[2].Text.left(2), QStringLiteral("3："));
    // Pair keys use two digits from 1 to 9, running from 11 to 99 without zeros. With the reset
    // row at item 0, the 81st pair lands on item 81.
    EXPECT_EQ(ParseOpPage(Star99DocOpStr()).Items[81].KeyID, QStringLiteral("Star99Doc.99"));
}

TEST_F(SettingsTest, BrightnessPagesStepInAndCloseBackOneLevel)
{
    // The order matters, because each step changes shared selection variables. ProData leaves no
    // level chosen (-1), ProDataDG.1 picks level 1, and ProDataID.0 then sets the second variable
    // without disturbing the first.
    ASSERT_TRUE(OpSubPage(QStringLiteral("ProData")));
    EXPECT_EQ(NowProDataDG, -1);
    ASSERT_TRUE(OpSubPage(QStringLiteral("ProDataDG.1")));
    ASSERT_TRUE(OpSubPage(QStringLiteral("ProDataID.0")));
    EXPECT_EQ(NowProDataDG, 1);
    EXPECT_EQ(NowProDataID, 0);
    EXPECT_FALSE(OpSubPage(QStringLiteral("ProDataDG.12")));
    EXPECT_FALSE(OpSubPage(QStringLiteral("NoSuchPage")));
}

TEST_F(SettingsTest, EveryRowOfEveryPageReadsAValueOnDefaultOptions)
{
    QList<std::pair<int, QString>> pages;
    QSet<QString> seen;
    CollectOpPages(SysOpStr(), 0, pages, seen);
    // These variables are shared with the page code, and opening pages can change them. Setting
    // them after the collection and before the reads gives the loop a fixed selection.
    NowProDataDG = 0;
    NowProDataID = 0;
    // Without a lower bound, a walk that found nothing would pass, since the loop below would have
    // no rows to check. The row count at the end guards the same way.
    EXPECT_GT(pages.size(), 40);
    // Rows whose text comes from the settings themselves, not a key.
    const QSet<QString> shownByKey{
        QStringLiteral("MpOpSectName"),    QStringLiteral("MpTitle"),           QStringLiteral("MpMark"),
        QStringLiteral("TimeZone"),        QStringLiteral("WordList"),          QStringLiteral("Password"),
        QStringLiteral("InnDay"),          QStringLiteral("SKStartStarDeg"),    QStringLiteral("UserProSymbol"),
        QStringLiteral("PrintMarginTop"),  QStringLiteral("PrintMarginBottom"), QStringLiteral("PrintMarginLeft"),
        QStringLiteral("PrintMarginRight")};
    int rows = 0;
    for (const auto &[module, text] : pages) {
        TOpPage page = ParseOpPage(text);
        for (TOpItem &item : page.Items) {
            // Headings hold no value, and neither do rows that only lead to another page. Check
            // rows also lack a choice field and so count as More, which is why they are exempt on
            // a check page.
            if (item.IsHeading() || (item.More() && !page.CheckMode) || shownByKey.contains(item.KeyID) ||
                item.KeyID.startsWith(QLatin1String("TenStarShow.")))
                continue;
            ++rows;
            const QVariant value = ReadOpValue(Scope(module), item.KeyID);
            // QVariant(-1) is what ReadOpValue returns for a key that addresses nothing, so no row
            // tested here may use -1 as a real value.
            EXPECT_NE(value, QVariant(-1)) << "module " << module << " key " << item.KeyID.toStdString();
            // A single entry is just the empty field left by a trailing comma, so a choice needs
            // at least two.
            const bool isChoice = !page.CheckMode && item.Items.size() > 1;
            if (isChoice) {
                // The value is an index into the choices: with three of them, the largest allowed
                // is 2.
                EXPECT_LT(value.toInt(), item.Items.size()) << item.KeyID.toStdString();
            }
        }
    }
    EXPECT_GT(rows, 600);
}

TEST_F(SettingsTest, HiddenStemAndTransformationTexts)
{
    const QChar ideo(0x3000);
    // The digits are read from last to first, so 041 gives stems 1, 4 and 0. An ideographic space
    // follows each stem, including the last.
    EXPECT_EQ(DgHideText(QStringLiteral("041")), Term::Stem[1] + ideo + Term::Stem[4] + ideo + Term::Stem[0] + ideo);
    const QString none = Translate(QStringLiteral("NoDgHide"));
    EXPECT_EQ(DgHideText(QStringLiteral("---")), none + ideo + none + ideo + none + ideo);
    const QString c4 = Change4Text(QStringLiteral("0123"));
    // Four parts also prove that no space trails the text, as split would then return a fifth,
    // empty one.
    EXPECT_EQ(c4.split(QLatin1Char(' ')).size(), 4);
    EXPECT_TRUE(c4.startsWith(Term::Change4[0].mid(1, 1) + QLatin1Char(':') + Term::Star[0]));
}

TEST_F(SettingsTest, StarPairTextsShowTheirFirstFifteenCharacters)
{
    TVojHouseOp &house = soft->VojHouse->VojHouseOp();
    // Key digits count from 1 and indices from 0, so pair 37 is stored at [2][6] and pair 38 at
    // [2][7]. The first text has exactly 15 characters once its tags are dropped and is shown
    // whole; the second has 16, so it is cut and gains the dots.
    house.Star99Doc[2][6] = QStringLiteral("<b>一二三四五</b>六七八九十一二三四五");
    house.Star99Doc[2][7] = QStringLiteral("一二三四五六七八九十一二三四五六");
    struct Case
    {
        QString Key;
        QString Shown;
    };
    for (const Case &c : {Case{QStringLiteral("Star99Doc.37"), QStringLiteral("一二三四五六七八九十一二三四五")},
                          Case{QStringLiteral("Star99Doc.38"), QStringLiteral("一二三四五六七八九十一二三四五...")}}) {
        TOpItem item;
        item.KeyID = c.Key;
        EXPECT_EQ(OpDetail(Scope(9), item, false).Text, c.Shown) << c.Key.toStdString();
    }
    // A pair number with a zero digit addresses no pair.
    EXPECT_EQ(ReadOpValue(Scope(9), QStringLiteral("Star99Doc.20")), QVariant(-1));
}

// The Qi Men page names each rule by its caption in "CMDJOpProp" and each
// choice by the rule's name list (the ju lists open with a heading), so a
// tapped choice sets the value it says.
TEST_F(SettingsTest, QiMenRowsNameTheRulesTheyChoose)
{
    const TOpPage page = ParseOpPage(CMDJOpStr());
    QHash<QString, TOpItem> rows;
    for (const TOpItem &item : page.Items)
        rows.insert(item.KeyID, item);
    const struct
    {
        const char *Key;
        int Caption; // item of "CMDJOpProp"
        // Null means that the loop compares only the caption of this rule, not its choices.
        const QStringList *Names = nullptr;
        int Heading = 0; // items of Names before value 0
    } cases[] = {
        {"YearInnMode", 5, &Term::MpCMDJMiscYear, 1},
        {"MonthInnMode", 6, &Term::MpCMDJMiscMonth, 1},
        {"DayInnMode", 7, &Term::MpCMDJMiscDay, 1},
        {"InnMode", 8, &Term::MpCMDJMiscHour, 1},
        {"InnDay", 9},
        {"Gon5Mode", 10},
        {"DoorMode", 11, &Term::MpCMDJMiscDoor},
        {"CMDJStar9Mode", 12, &Term::MpCMDJMiscStar9},
        {"DoorStar9Mode", 13},
        {"LayoutMode", 14},
        {"Gon9Mode", 15},
        {"God8Mode", 16, &Term::MpCMDJMiscGod8},
        {"TPMode", 18, &Term::MpCMDJMiscTP},
        {"YiMaMode", 19},
        {"GuiMode", 20},
        {"ATGMode", 21},
        {"FuTuMode", 22},
        {"PosMode", 23},
        {"Gon5TDMode", 24},
        {"ShowFTG", 25},
        {"ShowATG", 26},
        {"ShowFPGeFu", 27},
        {"ShowGod8", 28},
        {"StyleMode", 29},
        {"ShowSixzGod", 30},
        {"ShowLayout", 31},
        {"DoorColor", 32},
        {"CMDJStar9Color", 33},
        {"God8Color", 34},
    };
    for (const auto &c : cases) {
        const QString key = QString::fromLatin1(c.Key);
        // Asserting first keeps a missing row from being reported as a wrong caption, because
        // operator[] on this hash would insert an empty item.
        ASSERT_TRUE(rows.contains(key)) << c.Key;
        EXPECT_EQ(rows[key].Text, Term::CMDJOpProp.value(c.Caption)) << c.Key;
        if (c.Names) {
            // Dropping the heading lines the lists up with the stored values: for YearInnMode,
            // value 0 is item 1 of the name list.
            EXPECT_EQ(rows[key].Items, c.Names->mid(c.Heading)) << c.Key;
        }
    }
    // Value 1 lodges the centre by the solar term (the four corners), 2 in
    // Kun or Gen by the dun; the colours are good/bad first, elements second.
    EXPECT_EQ(rows[QStringLiteral("Gon5Mode")].Items,
              (QStringList{QStringLiteral("寄坤"), QStringLiteral("寄四維"), QStringLiteral("陰遁寄坤陽遁寄艮")}));
    for (const char *key : {"DoorColor", "CMDJStar9Color", "God8Color"})
        EXPECT_EQ(rows[QString::fromLatin1(key)].Items,
                  (QStringList{QStringLiteral("吉凶色"), QStringLiteral("五行色")}))
            << key;
}
