/*
 * Exercises helpers that work on characters, digit strings, indexes and comma-separated lists. The
 * character helpers treat a surrogate pair as one character, with its code holding the first unit
 * in the upper 16 bits and the second in the lower. The list helpers turn text into a QStringList
 * and, for the nbsp format, back again. Apart from two constant strings, the tests share nothing.
 */
#include "foundation/text/VojFunc.h"

#include <gtest/gtest.h>

namespace {

// U+20000, stored as the pair D840 DC00.
const QString kRare = QString::fromUtf16(u"\U00020000");
// Four UTF-16 units but three characters, so a helper that counts units by mistake gives a
// different result here. It is built from kRare, which therefore has to be defined first.
const QString kMixed = QStringLiteral("a") + kRare + QStringLiteral("b");

TEST(VojFuncCharCodes, SurrogatePairIsOneCharacter)
{
    EXPECT_EQ(GetCharCount(kRare), 1);
    EXPECT_EQ(StrToCharCodes(kRare), TCharCodes{0xD840DC00u});
    EXPECT_EQ(CharCodeToStr(0xD840DC00u), kRare);
    EXPECT_EQ(CharCodeToStr(0x4E2D), QString::fromUtf16(u"\u4E2D"));

    EXPECT_EQ(GetCharCount(kMixed), 3);
    EXPECT_EQ(StrToCharCodes(kMixed), (TCharCodes{'a', 0xD840DC00u, 'b'}));
    EXPECT_EQ(CharCodesToStr(StrToCharCodes(kMixed)), kMixed);
    EXPECT_EQ(GetCharCode(kMixed, 1), 0xD840DC00u);
    EXPECT_EQ(GetCharCode(kMixed, 2), TCharCode('b'));
    // Positions outside the string give code 0 instead of failing.
    EXPECT_EQ(GetCharCode(kMixed, 3), 0u);
    EXPECT_EQ(GetCharCode(kMixed, -1), 0u);
    EXPECT_TRUE(StrToCharCodes(QString()).isEmpty());
}

TEST(VojFuncCharCodes, PairRangeBoundaries)
{
    // A leading unit at the very end pairs with 0; DFFF stands alone.
    const QString trailing = QStringLiteral("x") + QChar(char16_t(0xD800));
    EXPECT_EQ(StrToCharCodes(trailing), (TCharCodes{'x', 0xD8000000u}));
    const QString dfff = QString(QChar(char16_t(0xDFFF))) + QStringLiteral("y");
    EXPECT_EQ(StrToCharCodes(dfff), (TCharCodes{0xDFFFu, 'y'}));
    // DFFE still starts a pair, even with an ordinary unit after it.
    const QString dffe = QString(QChar(char16_t(0xDFFE))) + QStringLiteral("y");
    // The codes are joined as 0xDFFE << 16 | 0x79, where 0x79 is 'y', giving a single character.
    EXPECT_EQ(StrToCharCodes(dffe), TCharCodes{0xDFFE0079u});
}

struct CopyCase
{
    const char *text;
    int start;
    int count;
    const char *expected;
};

TEST(VojFuncCharCodes, CopyChars)
{
    // Start counts from 0, and a count of zero or less means "to the end": "abc" from 1 with -5
    // gives "bc". A negative start uses up part of the count, so -1 with 2 leaves only "a".
    const CopyCase cases[] = {
        {"abcdef", 2, 3, "cde"}, {"abc", 0, 0, "abc"}, {"abc", 0, 5, "abc"}, {"abc", -1, 2, "a"},
        {"abc", 3, 1, ""},       {"abc", 1, -5, "bc"}, {"", 0, 3, ""},       {"abc", 2, 1, "c"},
    };
    for (const CopyCase &c : cases)
        EXPECT_EQ(CopyChars(QString::fromLatin1(c.text), c.start, c.count), QString::fromLatin1(c.expected))
            << c.text << " " << c.start << " " << c.count;

    EXPECT_EQ(LeftChars("abc", 0), "abc");
    EXPECT_EQ(LeftChars("abc", 5), "abc");
    EXPECT_EQ(RightChars("abc", 2), "bc");
    // A zero count is not symmetrical: LeftChars returns the whole text for it, RightChars returns
    // nothing.
    EXPECT_EQ(RightChars("abc", 0), "");
    EXPECT_EQ(RightChars("abc", 3), "abc");
    EXPECT_EQ(RightChars("abc", 9), "abc");
}

TEST(VojFuncCharCodes, PairsStayWholeInCopiesAndReversal)
{
    EXPECT_EQ(CopyChars(kMixed, 1, 1), kRare);
    EXPECT_EQ(LeftChars(kMixed, 2), QStringLiteral("a") + kRare);
    EXPECT_EQ(RightChars(kMixed, 2), kRare + QStringLiteral("b"));
    // Reversing unit by unit would swap the halves of the pair and damage the character.
    EXPECT_EQ(ReverseStr(kMixed), QStringLiteral("b") + kRare + QStringLiteral("a"));
    EXPECT_EQ(ReverseCharCodes(StrToCharCodes(kMixed)), (TCharCodes{'b', 0xD840DC00u, 'a'}));
    EXPECT_EQ(JoinChars(kMixed, "-"), QStringLiteral("a-") + kRare + QStringLiteral("-b"));
    EXPECT_EQ(CharsToLines(kMixed), QStringLiteral("a\n") + kRare + QStringLiteral("\nb"));
    EXPECT_EQ(JoinChars(QString(), "-"), "");
    EXPECT_EQ(CharsToLines("x"), "x");
}

TEST(VojFuncCharCodes, ReplaceCharAtUsesUnitsAndClampsInsert)
{
    EXPECT_EQ(ReplaceCharAt("abc", 1, u'X'), "aXc");
    EXPECT_EQ(ReplaceCharAt("abc", 0, u'X'), "Xbc");
    EXPECT_EQ(ReplaceCharAt("abc", 2, u'X'), "abX");
    // An index outside the string inserts and replaces nothing: below zero the character goes to
    // the front, beyond the end it is appended, and the text grows by one.
    EXPECT_EQ(ReplaceCharAt("abc", -3, u'X'), "Xabc");
    EXPECT_EQ(ReplaceCharAt("abc", 7, u'X'), "abcX");
    EXPECT_EQ(ReplaceCharAt("", 0, u'X'), "X");
}

TEST(VojFuncTables, DigitStrings)
{
    // A digit's value is its character code minus '0', so the characters after '9' carry on with
    // ':' as 10 and '=' as 13, while '/' gives -1.
    EXPECT_EQ(GetDigitAt("01:;", 2), 10);
    EXPECT_EQ(GetDigitAt("01:;", 3), 11);
    EXPECT_EQ(GetDigitAt("<=", 1), 13);
    EXPECT_EQ(GetDigitAt("9/", 1), -1);
    EXPECT_EQ(GetDigitAt("9/", 0), 9);
    // A position outside the string yields 0, which a caller cannot tell from a stored '0'.
    EXPECT_EQ(GetDigitAt("", 0), 0);
    EXPECT_EQ(GetDigitAt("12", 2), 0);
    EXPECT_EQ(GetDigitAt("12", -1), 0);

    // Positions are counted from 1, leaving 0 free to mean "not found": digit 1 is the third
    // character of "3210".
    EXPECT_EQ(GetDigitPos("3210", 1), 3);
    EXPECT_EQ(GetDigitPos("3210", 3), 1);
    EXPECT_EQ(GetDigitPos("3210", 10), 0);
    EXPECT_EQ(GetDigitPos("12/", -1), 3);
    EXPECT_EQ(GetDigitPos("", 0), 0);

    // A rare character before the entry counts as one position.
    const QString mixed = kRare + QStringLiteral("12");
    EXPECT_EQ(GetDigitAt(mixed, 1), 1);
    EXPECT_EQ(GetDigitAt(mixed, 2), 2);
    EXPECT_EQ(GetDigitAt(mixed, 3), 0);
    EXPECT_EQ(GetDigitAt(mixed, 0), int(0xD840DC00u) - '0');
    EXPECT_EQ(GetDigitPos(mixed, 2), 3);
    // The trailing half of a pair is not a character of its own.
    EXPECT_EQ(GetDigitPos(mixed, 0xDC00 - '0'), 0);
}

TEST(VojFuncTables, WrapIndexTruncates)
{
    // The expected values fit (value + count - 1) % count + 1 with C++ truncating division. For
    // count 12 and value -20 that is -9 % 12 + 1 = -8, so the result lies in 1..count only while
    // the value is greater than -count.
    const struct
    {
        int count, value, expected;
    } cases[] = {
        {12, 0, 12}, {12, 13, 1}, {10, -9, 1},  {12, -20, -8}, {12, 12, 12},
        {12, 1, 1},  {60, 61, 1}, {10, -10, 0}, {7, 15, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WrapIndex(c.count, c.value), c.expected) << c.count << " " << c.value;
}

TEST(VojFuncTables, Swaps)
{
    int a = 1, b = 2;
    SwapInt(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    double x = 1.5, y = -2.5;
    SwapFloat(x, y);
    EXPECT_EQ(x, -2.5);
    EXPECT_EQ(y, 1.5);
}

TEST(VojFuncLists, SplitCommaList)
{
    // A comma inside single quotes does not split, and a quote left open protects the rest of the
    // text. Items are trimmed, a trailing comma adds an empty item, and empty text gives no items
    // at all.
    const struct
    {
        const char *text;
        bool removeQuotes;
        QStringList expected;
    } cases[] = {
        {" a , 'b,c' ,", false, {"a", "'b,c'", ""}},
        {" a , 'b,c' ,", true, {"a", "b,c", ""}},
        {"a,,b,", false, {"a", "", "b", ""}},
        {"", false, {}},
        {"x", false, {"x"}},
        {",", false, {"", ""}},
        {"a,'b,c", false, {"a", "'b,c"}},
        {"'',x", true, {"", "x"}},
        {"\t a b \n,c", false, {"a b", "c"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitCommaList(QString::fromLatin1(c.text), c.removeQuotes), c.expected) << c.text;
}

TEST(VojFuncLists, TrimQuotes)
{
    // Blanks go first, then one enclosing pair of quotes: "'''" keeps its middle quote. A lone
    // quote becomes empty, but an opening quote without a partner stays.
    const struct
    {
        const char *text, *expected;
    } cases[] = {
        {"  'abc' ", "abc"}, {"'", ""}, {"''", ""}, {"'a", "'a"}, {"abc", "abc"}, {" a'b'c ", "a'b'c"}, {"'''", "'"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrimQuotes(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected)) << c.text;
    // Only characters up to U+0020 are trimmed, not every kind of space.
    EXPECT_EQ(TrimQuotes(QString::fromUtf16(u"\u3000a")), QString::fromUtf16(u"\u3000a"));
}

TEST(VojFuncLists, NbspTextRoundTrip)
{
    const QStringList items{"a b", "c"};
    EXPECT_EQ(StringsToNbspText(items), "a&nbsp;b,c");
    // The old entry shows that the reader replaces the list's content and does not append to it.
    QStringList back{"stale"};
    NbspTextToStrings("a&nbsp;b,c", back);
    EXPECT_EQ(back, items);
    EXPECT_EQ(StringsToNbspText({}), "");
}

// Items that the reader would split, trim or unquote come back whole.
TEST(VojFuncLists, NbspTextKeepsAwkwardItems)
{
    // The list with one empty item matters: empty text reads back as no items, so this list must
    // be written as something else.
    const QStringList lists[] = {
        {"a,b", "c"}, {"it's", "'quoted'"}, {""}, {"x", "", "y"}, {"\ttab", "line\nbreak"},
    };
    for (const QStringList &items : lists) {
        QStringList back;
        NbspTextToStrings(StringsToNbspText(items), back);
        EXPECT_EQ(back, items) << StringsToNbspText(items).toStdString();
    }
}

TEST(VojFuncLists, NbspTextParse)
{
    // Unquoted blanks separate items just as commas do, but blanks around a comma add no extra
    // item. Inside quotes a doubled quote stands for one, so 'it''s' reads as it's.
    const struct
    {
        const char *text;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"  a,b", {"a", "b"}},
        {"a b", {"a", "b"}},
        {"a,", {"a", ""}},
        {"'x, y',z", {"x, y", "z"}},
        {"'it''s'", {"it's"}},
        {"'open", {"open"}},
        {"a&#160;b , c", {"a b", "c"}},
        {",,", {"", "", ""}},
    };
    for (const auto &c : cases) {
        QStringList list;
        NbspTextToStrings(QString::fromLatin1(c.text), list);
        EXPECT_EQ(list, c.expected) << c.text;
    }
}

TEST(VojFuncLists, RemoveSpaces)
{
    // Only the space character is removed, wherever it stands; the tab survives.
    EXPECT_EQ(RemoveSpaces(" a b\tc "), "ab\tc");
}

} // namespace
