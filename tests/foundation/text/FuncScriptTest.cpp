// Script text helpers: argument splitting, name tables, array texts, lines,
// brace groups and wildcard masks.
#include "foundation/text/VojFuncScript.h"

#include <gtest/gtest.h>

// Feeds literal texts to free functions that split, look up, join and match script text, and
// compares the whole result. There is no fixture and no shared state, so the tests can run in any
// order. Many cases pin down edges such as empty input, unmatched brackets and an index outside
// the range.
TEST(SplitParamStr, RespectsQuotesAndParentheses)
{
    const QString text = QStringLiteral("a, f(b, c), 'x, y'");
    EXPECT_EQ(SplitParamStr(text, QStringLiteral(","), false), (QStringList{"a", "f(b, c)", "'x, y'"}));
    // The last argument strips the quotes around an item. The comma in "f(b, c)" does not split
    // because one "(" and no ")" has been counted there.
    EXPECT_EQ(SplitParamStr(text, QStringLiteral(","), true), (QStringList{"a", "f(b, c)", "x, y"}));
    // One ")" and no "(" before the comma: the counters differ, no split.
    EXPECT_EQ(SplitParamStr(QStringLiteral("a)b,c"), QStringLiteral(","), false), QStringList{"a)b,c"});
    // A parenthesis inside quotes is not counted.
    EXPECT_EQ(SplitParamStr(QStringLiteral("'(',b"), QStringLiteral(","), false), (QStringList{"'('", "b"}));
}

TEST(SplitParamStr, EdgesOfTheText)
{
    // Empty text gives no item at all, while a text ending in a separator gives an extra empty
    // one.
    EXPECT_TRUE(SplitParamStr(QString(), QStringLiteral(","), false).isEmpty());
    // A trailing separator stores an empty last item.
    EXPECT_EQ(SplitParamStr(QStringLiteral("a,"), QStringLiteral(","), false), (QStringList{"a", ""}));
    // A multi-character separator is skipped whole; the ideographic space
    // (U+3000) is text, not trimmed.
    EXPECT_EQ(SplitParamStr(QStringLiteral("a <> \u3000b"), QStringLiteral("<>"), false),
              (QStringList{"a", QStringLiteral("\u3000b")}));
}

TEST(NameTables, LookupsAndDollarMark)
{
    const QStringList names{"Age", "Name", "name"};
    // The lookup respects case, so "name" is found at 2 and not at 1.
    EXPECT_EQ(IndexOfStr(names, "name"), 2);
    EXPECT_EQ(IndexOfStr({}, "x"), -1);

    bool had = false;
    EXPECT_EQ(IndexOfVarName(names, "Name$", had), 1);
    EXPECT_TRUE(had);
    EXPECT_EQ(IndexOfVarName(names, "Age", had), 0);
    EXPECT_FALSE(had);
    // Preset to true to show that the flag is written even when the name is empty.
    had = true;
    EXPECT_EQ(IndexOfVarName(names, "", had), -1);
    EXPECT_FALSE(had);

    QString n = "X$";
    EXPECT_TRUE(TrimDollarMark(n));
    EXPECT_EQ(n, "X");
    QString empty;
    EXPECT_FALSE(TrimDollarMark(empty));
}

TEST(ArrayTexts, ListsAndIntegers)
{
    // A single quote inside an item becomes a double quote, so it cannot end the quoted item
    // early. An empty list gives "-1" and not "[]".
    EXPECT_EQ(StringsToArrayText({"a", "it's"}), "['a','it\"s']");
    EXPECT_EQ(StringsToArrayText({}), "-1");
    // The second argument is the last index and is included, so 1 yields two numbers and -1 none.
    EXPECT_EQ(IntArrayToStr({3, -1, 7}, 1), "3,-1");
    EXPECT_EQ(IntArrayToStr({3, -1, 7}, -1), "");
    // A Last past the array stops at its end instead of reading beyond it.
    EXPECT_EQ(IntArrayToStr({3, -1, 7}, 9), "3,-1,7");
}

TEST(GetTextLine, LineBreaksAndRange)
{
    // "\r\n" counts as one break. A line past the end and an empty line both give an empty string,
    // so callers cannot tell them apart.
    const QString text = QStringLiteral("one\r\ntwo\nthree\rfour\r\n");
    EXPECT_EQ(GetTextLine(text, 0), "one");
    EXPECT_EQ(GetTextLine(text, 1), "two");
    EXPECT_EQ(GetTextLine(text, 2), "three");
    EXPECT_EQ(GetTextLine(text, 3), "four");
    EXPECT_EQ(GetTextLine(text, 4), "");
    EXPECT_EQ(GetTextLine(QStringLiteral("x"), 0), "x");
    EXPECT_EQ(GetTextLine(QStringLiteral("x"), 3), "");
    EXPECT_EQ(GetTextLine(QStringLiteral("x"), -1), "");
    EXPECT_EQ(GetTextLine(QString(), 0), "");
    EXPECT_EQ(GetTextLine(QStringLiteral("a\n\nb"), 1), "");
    EXPECT_EQ(GetTextLine(QStringLiteral("a\n\nb"), 2), "b");
}

TEST(Braces, InnerFirstAndUnmatched)
{
    // One call removes only pairs with no brace inside, here "{c}". RemoveBraces() also takes the
    // outer pair "{bd}" and trims the ends, which leaves "ae"; a brace without a partner stays.
    EXPECT_EQ(RemoveInnerBraces(QStringLiteral("a{b{c}d}e")), "a{bd}e");
    EXPECT_EQ(RemoveBraces(QStringLiteral(" a{b{c}d}e ")), "ae");
    EXPECT_EQ(RemoveBraces(QStringLiteral("x}{y")), "x}{y");
    EXPECT_EQ(RemoveBraces(QStringLiteral("{a}b{c")), "b{c");
}

TEST(MatchWildcard, MaskCases)
{
    struct Row
    {
        const char *mask;
        const char *text;
        bool match;
    };
    // Case is ignored and "?" needs exactly one character. A single "*" may match nothing, as in
    // "a*" against "A", but a second one at the end of the text makes the match fail.
    const Row rows[] = {
        {"a*c", "ABBC", true},
        {"a?", "A", false},
        {"a*", "A", true},
        {"a**", "A", false},
        {"*.XML", "set.xml", true},
        {"?b", "ab", true},
        {"a*c", "ABBD", false},
        {"", "", true},
        {"*", "", true},
        {"abc", "ab", false},
        {"ab", "abc", false},
        {"*b*d", "abcd", true},
    };
    for (const Row &r : rows)
        EXPECT_EQ(MatchWildcard(r.mask, r.text), r.match) << r.mask << " vs " << r.text;
}

TEST(SplitTextLines, AsAStringListReadsText)
{
    // The final line break adds no empty item, unlike a trailing separator in SplitParamStr(), but
    // a text that is only a line break gives one empty line.
    EXPECT_EQ(SplitTextLines("a\r\nb\rc\n\nd\n"), (QStringList{"a", "b", "c", "", "d"}));
    EXPECT_TRUE(SplitTextLines("").isEmpty());
    EXPECT_EQ(SplitTextLines("\n"), QStringList{""});
}
