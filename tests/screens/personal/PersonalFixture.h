#pragma once
// The personal screens' test world: the program's modules below a temporary
// home (started once), and for each test the frame world (a shown host form
// with its frame host and frame timer published as the main form's, and a
// core object with a fresh record database in the user folder).
#include "support/FrameWorld.h"

#include <QApplication>

class TVojSoft;

class PersonalTest : public FrameWorldTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The texts of the toasts showing on the form.
    QStringList Toasts() const;
};
