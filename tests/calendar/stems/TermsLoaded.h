#pragma once
// Fixture for tests that read words from the term table: loads the
// built-in traditional-Chinese text once.
#include "foundation/lang/TermTable.h"

#include <gtest/gtest.h>

class TermsLoaded : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { LoadTermTableText(BuiltInTermText()); }
};
