// Markdown to HTML: CommonMark constructs and embedded HTML passing through.
#include "foundation/text/VojMarkdown.h"

#include <gtest/gtest.h>

TEST(MarkdownToHtml, CommonMarkConstructs)
{
    EXPECT_EQ(MarkdownToHtml(QStringLiteral("# 命盤\n\n*甲* **乙**\n")),
              QStringLiteral("<h1>命盤</h1>\n<p><em>甲</em> <strong>乙</strong></p>\n"));
    EXPECT_EQ(MarkdownToHtml(QStringLiteral("- a\n- b\n")), QStringLiteral("<ul>\n<li>a</li>\n<li>b</li>\n</ul>\n"));
    // No extensions of other dialects: a pipe table stays a paragraph.
    EXPECT_EQ(MarkdownToHtml(QStringLiteral("|a|\n|-|\n")), QStringLiteral("<p>|a|\n|-|</p>\n"));
    EXPECT_EQ(MarkdownToHtml(QString()), QString());
}

TEST(MarkdownToHtml, EmbeddedHtmlPassesThrough)
{
    EXPECT_EQ(MarkdownToHtml(QStringLiteral("<div class=\"Red\">吉</div>\n")),
              QStringLiteral("<div class=\"Red\">吉</div>\n"));
    EXPECT_EQ(MarkdownToHtml(QStringLiteral("a <font color=red>b</font>")),
              QStringLiteral("<p>a <font color=red>b</font></p>\n"));
}
