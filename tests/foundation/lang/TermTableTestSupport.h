#pragma once
// A fixture that starts every test from an empty term table, as at program
// start, and leaves it empty for the next test.
#include "foundation/lang/TermTable.h"

#include <gtest/gtest.h>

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

class TermTableTest : public ::testing::Test {
protected:
    void SetUp() override { ClearTermTable(); }
    void TearDown() override { ClearTermTable(); }
};
