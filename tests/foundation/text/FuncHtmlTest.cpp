// Vertical forms, character tables, Chinese and full-width numerals and the
// phonetic keys. The fixture puts known term lists in place (the built-in
// values where the Part gives them) and restores the previous ones.
#include "foundation/text/VojFuncHtml.h"

#include "foundation/lang/TermTable.h"

#include <gtest/gtest.h>

namespace {

class FuncHtml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved_ = {Term::IncludeH, Term::IncludeV, Term::BigNumC, Term::BigNumC1, Term::Num0, Term::Phonetic};
        savedSpace_ = Term::Space;
        Term::Space = QStringLiteral("\u3000");
        // The third pair has no vertical entry, the second a single one.
        Term::IncludeH = {QStringLiteral("（）"), QStringLiteral("《》"), QStringLiteral("「」")};
        Term::IncludeV = {QStringLiteral("︵︶"), QStringLiteral("︽")};
        Term::BigNumC = QStringLiteral("○,一,二,三,四,五,六,七,八,九,十").split(u',');
        Term::BigNumC1 = QStringLiteral("零,壹,貳,參,肆,伍,陸,柒,捌,玖,拾").split(u',');
        Term::Num0 = QStringLiteral("０,１,２,３,４,５,６,７,８,９").split(u',');
        Term::Phonetic = QStringLiteral("ㄅ,ㄆ,ㄇ,ㄈ,ㄉ,ㄊ,ㄋ,ㄌ,ㄍ,ㄎ,ㄏ,ㄐ,ㄑ,ㄒ,ㄓ,ㄔ,ㄕ,ㄖ,ㄗ,ㄘ,ㄙ,"
                                        "ㄧ,ㄨ,ㄩ,ㄚ,ㄛ,ㄜ,ㄝ,ㄞ,ㄟ,ㄠ,ㄡ,ㄢ,ㄣ,ㄤ,ㄥ,ㄦ,˙,ˊ,ˇ,ˋ")
                             .split(u',');
    }
    void TearDown() override
    {
        Term::IncludeH = saved_[0];
        Term::IncludeV = saved_[1];
        Term::BigNumC = saved_[2];
        Term::BigNumC1 = saved_[3];
        Term::Num0 = saved_[4];
        Term::Phonetic = saved_[5];
        Term::Space = savedSpace_;
    }

private:
    QList<QStringList> saved_;
    QString savedSpace_;
};

} // namespace

TEST_F(FuncHtml, VerticalAndHorizontalForms)
{
    EXPECT_EQ(ToVerticalChar("（"), "︵");
    EXPECT_EQ(ToVerticalChar("）"), "︶");
    EXPECT_EQ(ToVerticalChar("《"), "︽");
    EXPECT_EQ(ToVerticalChar("》"), "》"); // vertical entry too short
    EXPECT_EQ(ToVerticalChar("「"), "「"); // no vertical entry at that index
    EXPECT_EQ(ToVerticalChar("甲"), "甲");
    EXPECT_EQ(ToHorizontalChar("︶"), "）");
    EXPECT_EQ(ToVerticalForms("（甲）"), "︵甲︶");
    EXPECT_EQ(ToHorizontalForms(ToVerticalForms("（甲）《")), "（甲）《");
    // A surrogate pair is one character and passes whole.
    EXPECT_EQ(ToVerticalForms(QStringLiteral("\U00020000（")), QStringLiteral("\U00020000︵"));
}

TEST_F(FuncHtml, VerticalHtml)
{
    EXPECT_EQ(ToVerticalHtml("AB中文"), "AB<br>中<br>文");
    EXPECT_EQ(ToVerticalHtml("（甲）12"), "︵<br>甲<br>︶<br>12");
    EXPECT_EQ(ToVerticalHtml("中"), "中");
    EXPECT_EQ(ToVerticalHtml(""), "");
    // U+0100 counts as neither narrow nor wide.
    EXPECT_EQ(ToVerticalHtml(QStringLiteral("a\u0100中")), QStringLiteral("a\u0100中"));
}

TEST_F(FuncHtml, HtmlTableCells)
{
    const QString cells = "<td>五</td><td>三<br>四</td><td>一<br>二</td>";
    EXPECT_EQ(TextToHtmlTable("一二三四五", 2, 0, "", false, 0), cells);
    EXPECT_EQ(TextToHtmlTable("一二三四五", 2, 4, "", false, 0), QStringLiteral("<td>\u3000</td>") + cells);
    EXPECT_EQ(TextToHtmlTable("一二三四五", 2, 2, "", false, 0), "<td>三<br>四</td><td>一<br>二</td>");
    // Digits after digits share a line and do not count.
    EXPECT_EQ(TextToHtmlTable("12月", 1, 0, "", false, 0), "<td>月</td><td>12</td>");
    // No limit per cell; brackets in vertical form.
    EXPECT_EQ(TextToHtmlTable("（甲）", 0, 0, "", false, 0), "<td>︵<br>甲<br>︶</td>");
}

TEST_F(FuncHtml, HtmlTableStylesAndWrapping)
{
    EXPECT_EQ(TextToHtmlTable("甲", 1, 0, "Red", false, 0), "<td class=\"Red\">甲</td>");
    EXPECT_EQ(TextToHtmlTable("甲", 1, 0, "<font color=red>", false, 0), "<td><font color=red>甲</font></td>");
    EXPECT_EQ(TextToHtmlTable("甲", 1, 0, "", true, 3), "<table cellpadding=\"3\" cellspacing=\"0\" valign=\"top\">"
                                                        "<tr align=\"center\" valign=\"top\"><td>甲</td></tr></table>");
    EXPECT_EQ(TextToHtmlTable("", 1, 0, "", true, 3), "");
    EXPECT_EQ(TextToHtmlTable("", 1, 3, "Red", false, 0),
              QStringLiteral("<td>\u3000</td><td>\u3000</td><td class=\"Red\"></td>"));
}

TEST_F(FuncHtml, ChineseNumerals)
{
    struct Row
    {
        int n;
        const char *num;
        const char *digits;
    };
    const Row rows[] = {
        {0, "○", "○"},           {10, "十", "十"},       {13, "十三", "十三"},   {15, "十五", "十五"},
        {20, "二十", "二○"},     {25, "二十五", "二五"}, {99, "九十九", "九九"}, {100, "一○○", "一○○"},
        {105, "一○五", "一○五"}, {-5, "-5", "五"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(IntToChineseNum(r.n, false), QString::fromUtf8(r.num)) << r.n;
        EXPECT_EQ(IntToChineseDigits(r.n, false), QString::fromUtf8(r.digits)) << r.n;
    }
    EXPECT_EQ(IntToChineseNum(25, true), "貳拾伍");
    EXPECT_EQ(IntToChineseDigits(13, true), "拾參");
}

TEST_F(FuncHtml, FullWidthAndPhonetic)
{
    EXPECT_EQ(IntToFullWidthDigits(-120), "１２０");
    EXPECT_EQ(ToFullWidth("a1-B"), "ａ１Ｂ");
    EXPECT_EQ(ToFullWidth("Zz9 甲"), "Ｚｚ９");
    EXPECT_EQ(PhoneticToKeys("ㄅㄆˇ"), "1Q3");
    EXPECT_EQ(PhoneticToKeys("ㄦˋ甲x"), "-4甲x");
}

TEST_F(FuncHtml, ShortLoadedListsGiveEmptyEntries)
{
    // A term file may carry fewer numerals than the built-in list.
    Term::BigNumC = QStringList{"○", "一"};
    EXPECT_EQ(IntToChineseNum(1, false), "一");
    EXPECT_EQ(IntToChineseNum(12, false), "");
    Term::Num0.clear();
    EXPECT_EQ(ToFullWidth("a1"), "ａ");
}

TEST(HtmlToText, RunsLineEndsAndStyle)
{
    const QString html = "<style>p{}</style><p>A&nbsp;B</p><br>C";
    EXPECT_EQ(HtmlToText(html, 1), "A B\nC\n");
    EXPECT_EQ(HtmlToText(html, 2), "A B\\nC\\n");
    EXPECT_EQ(HtmlToText(html, 0), "A BC");
    // No tag at all: unchanged, entities included.
    EXPECT_EQ(HtmlToText("A&nbsp;B", 1), "A&nbsp;B");
    // Other entities stay; source line breaks do not survive; STYLE in any case.
    EXPECT_EQ(HtmlToText("<b>x&amp;y</b>\n<STYLE>a</STYLE>z&#160;", 0), "x&amp;yz ");
}
