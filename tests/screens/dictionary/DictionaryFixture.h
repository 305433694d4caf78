#pragma once
// The dictionary screens' test world: the personal screens' world (modules,
// host form, frame host and timer, core object) with the dictionary the
// build generated linked into the data folder, so that the core object
// starts on a fresh copy of it.
#include "screens/personal/PersonalFixture.h"

class TSQLiteConnection;

class DictionaryTest : public PersonalTest
{
protected:
    void SetUp() override;
    // The dictionary connection of the core object.
    TSQLiteConnection &WordDB() const;
};
