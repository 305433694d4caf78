#pragma once
// A fixture that starts every test from an empty term table, as at program
// start, and leaves it empty for the next test.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojFuncC2C.h"

#include <gtest/gtest.h>

#include <QSet>

#include <span>

inline void ClearTermTable()
{
    for (const QString &key : Term::Keys()) {
        if (QStringList *list = Term::ListByKey(key))
            list->clear();
        else if (QString *text = Term::TextByKey(key))
            text->clear();
    }
    Term::GoodBadMark.clear();
}

class TermTableTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearTermTable(); }
    void TearDown() override { ClearTermTable(); }
};

// A fixture holding the built-in term text, as the program has it after its
// first load in built-in mode.
class TermTableBuiltInTest : public TermTableTest
{
protected:
    void SetUp() override
    {
        TermTableTest::SetUp();
        ASSERT_TRUE(LoadTermTableText(BuiltInTermText()));
        ASSERT_TRUE(LoadTermTableText(BuiltInRadicalText()));
    }

    // The list of a key; an empty list for an unknown key.
    static const QStringList &List(const char *key)
    {
        static const QStringList none;
        const QStringList *list = Term::ListByKey(QString::fromLatin1(key));
        return list ? *list : none;
    }

    // The entry, or a marker that no entry can equal when the list is short.
    static QString At(const char *key, int code)
    {
        const QStringList &list = List(key);
        return code >= 0 && code < list.size() ? list.at(code) : QStringLiteral("<missing>");
    }
};

// An entry that a reader takes at a code it computes or names.
struct TermCodeRow
{
    const char *key;
    int code;
    const char16_t *entry;
};

inline void ExpectEntriesAtCodes(std::span<const TermCodeRow> rows)
{
    for (const TermCodeRow &row : rows) {
        const QStringList *list = Term::ListByKey(QString::fromLatin1(row.key));
        ASSERT_NE(list, nullptr) << row.key;
        ASSERT_GT(list->size(), row.code) << row.key;
        EXPECT_EQ(list->at(row.code), QString::fromUtf16(row.entry)) << row.key << ' ' << row.code;
    }
}

enum class TermEmpty { Refused, Allowed };

// Scripts and screens find a word's code by searching its list, so a word
// that stands twice hides its later code; the same holds in the
// simplified-Chinese lists, which are these words converted character by
// character, where two words may meet. Empty entries are codes without a
// word where Empty allows them.
inline void ExpectEachWordOnce(const QString &key, const QStringList &words, TermEmpty empty = TermEmpty::Refused)
{
    EXPECT_FALSE(words.isEmpty()) << qPrintable(key);
    QSet<QString> seen, seenSimplified;
    for (const QString &word : words) {
        if (word.isEmpty()) {
            EXPECT_EQ(empty, TermEmpty::Allowed) << qPrintable(key) << " has an empty entry";
            continue;
        }
        EXPECT_FALSE(seen.contains(word)) << qPrintable(key) << " twice: " << qPrintable(word);
        seen.insert(word);
        const QString simplified = ConvertToSimplified(word);
        EXPECT_FALSE(seenSimplified.contains(simplified))
            << qPrintable(key) << " twice in simplified script: " << qPrintable(simplified);
        seenSimplified.insert(simplified);
    }
}

inline void ExpectEachWordOnce(const char *key, TermEmpty empty = TermEmpty::Refused)
{
    const QStringList *list = Term::ListByKey(QString::fromLatin1(key));
    ASSERT_NE(list, nullptr) << key;
    ExpectEachWordOnce(QString::fromLatin1(key), *list, empty);
}
