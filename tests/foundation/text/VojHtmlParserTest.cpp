/*
 * Feeds markup to the parser and compares the flat list of tags and text runs it produces. Source
 * goes in through SetText or Lines, Execute appends the items, and Parse gives access to them in
 * order. Closing tags are items of their own, so no tree is built. For the table test, Tokens runs
 * that sequence on a fresh parser and Describe turns the items into comparable strings.
 */
#include "foundation/text/VojHtmlParser.h"

#include <gtest/gtest.h>

namespace {

// A readable picture of the items: tags as <NAME KEY=value ...>, runs as "text".
QStringList Describe(const THtmlParser &parser)
{
    // An item that is neither a tag nor a text run is left out of the picture. A parameter without
    // a value still prints its "=".
    QStringList result;
    for (const auto &item : parser.Parse()) {
        if (const auto *tag = dynamic_cast<const THtmlTag *>(item.get())) {
            QString s = u'<' + tag->FName;
            for (const auto &param : tag->Params)
                s += u' ' + param->FKey + u'=' + param->FValue;
            result.append(s + u'>');
        } else if (const auto *run = dynamic_cast<const THtmlText *>(item.get())) {
            result.append(u'"' + run->FLine + u'"');
        }
    }
    return result;
}

QStringList Tokens(const QString &source)
{
    THtmlParser parser;
    parser.SetText(source);
    parser.Execute();
    return Describe(parser);
}

} // namespace

TEST(HtmlParser, TokenizesTagsAttributesAndRuns)
{
    struct Row
    {
        const char16_t *source;
        QStringList expected;
    };
    // Tag names and keys become upper case while values keep their case. Double quotes around a
    // value are dropped, single ones stay. A stray ">" produces a tag with an empty name, and the
    // pending text continues past it, so "x > y" lists <> before the run "x y".
    const Row rows[] = {
        {u"<font face=Kai size=5>A  B</font>", {"<FONT FACE=Kai SIZE=5>", "\"A B\"", "</FONT>"}},
        {u"<img src=\"a b.png\">", {"<IMG SRC=a b.png>"}},
        {u"<img src='a.png'>", {"<IMG SRC='a.png'>"}},
        {u"x > y", {"<>", "\"x y\""}},
        {u"<b<i>", {"<BI>"}},
        {u"<p>text", {"<P>", "\"text\""}},
        {u"text<p", {"\"text\"", "<P>"}},
        {u"text<", {"\"text\""}},
        {u"<br/>", {"<BR/>"}},
        // A ">" inside a quoted value still ends the tag.
        {u"<a title=\"x>y\">", {"<A TITLE=\"x>", "<>", "\"y\"\""}},
        // Runs of spaces between attributes are skipped; a lone quote stays.
        {u"<td  width=\"  a\"   x=\">", {"<TD WIDTH=  a X=\">"}},
        // Only spaces are folded; a tab stays.
        {u"a\t\t  b", {"\"a\t\t b\""}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Tokens(QString::fromUtf16(row.source)), row.expected) << QString::fromUtf16(row.source).toStdString();
}

TEST(HtmlParser, HtmlCommentKeyHasNoValue)
{
    // Comments get no special treatment: the opening mark becomes the tag name and the words after
    // it become keys.
    THtmlParser parser;
    parser.SetText(QStringLiteral("<!-- c -->"));
    parser.Execute();
    const auto *tag = dynamic_cast<const THtmlTag *>(parser.Parse().at(0).get());
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->FName, "!--");
    ASSERT_EQ(tag->Params.size(), 2u);
    EXPECT_EQ(tag->Params[0]->FKey, "C");
    EXPECT_EQ(tag->Params[1]->FKey, "--");
    EXPECT_TRUE(tag->Params[1]->FValue.isEmpty());
}

TEST(HtmlParser, LineBreaksAreDroppedAndRunsKnowTheirTag)
{
    THtmlParser parser;
    // A line break is removed without leaving a blank, so words on either side of it join.
    parser.SetText(QStringLiteral("ab\r\ncd<b>e\nf"));
    parser.Execute();
    ASSERT_EQ(Describe(parser), (QStringList{"\"abcd\"", "<B>", "\"ef\""}));
    const auto *first = dynamic_cast<const THtmlText *>(parser.Parse().at(0).get());
    const auto *last = dynamic_cast<const THtmlText *>(parser.Parse().at(2).get());
    EXPECT_EQ(first->Tag, nullptr);
    // The run points at the very tag item in the list, the latest one before it; text ahead of any
    // tag has a null pointer.
    EXPECT_EQ(last->Tag, parser.Parse().at(1).get());
}

TEST(HtmlParser, RunKeepsSurrogatePairsAsOneCode)
{
    THtmlParser parser;
    parser.Lines = QStringList{QString::fromUtf16(u"<b>\U00020000甲")};
    parser.Execute();
    const auto *run = dynamic_cast<const THtmlText *>(parser.Parse().at(1).get());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->UCS4Str, (TCharCodes{0xD840DC00u, 0x7532u}));
}

TEST(HtmlParser, ExecuteAppendsUntilCleared)
{
    THtmlParser parser;
    parser.SetText(QStringLiteral("<b>x"));
    parser.Execute();
    // The source is kept after a run, so a second call adds the same two items again.
    parser.Execute();
    EXPECT_EQ(parser.Parse().size(), 4u);
    parser.Clear();
    EXPECT_TRUE(parser.Parse().empty());
    EXPECT_TRUE(parser.Lines.isEmpty());
}

TEST(HtmlParser, ImageListCollectsPicturesInOrder)
{
    THtmlParser parser;
    parser.SetText(QStringLiteral("<body background=bg.png><IMG SRC=a.png><img src=a.png><img alt=x>"));
    parser.Execute();
    QStringList list{"stale"};
    parser.ImageList(list);
    // Both the BODY background and the IMG source count, repeats are kept, and a picture without a
    // source adds nothing. The old content of the list is replaced.
    EXPECT_EQ(list, (QStringList{"bg.png", "a.png", "a.png"}));
}
