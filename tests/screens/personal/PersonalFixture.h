#pragma once
// The personal screens' test world: the program's modules below a temporary
// home (started once), and for each test the frame world (a shown host form
// with its frame host and frame timer published as the main form's, and a
// core object with a fresh record database in the user folder).
#include "support/FrameWorld.h"

#include <QApplication>
#include <QString>

class TVojSoft;

class PersonalTest : public FrameWorldTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The texts of the toasts showing on the form.
    QStringList Toasts() const;
    // How many of them tell that File could not be saved: "DBSaveError"
    // and the file, broken into lines of at most 26 characters.
    int SaveFailureToasts(const QString &File) const;
};

// A program written into the delivered program folder for one test and
// removed with it: that folder outlives the test, and a file left there
// would be asked about (a question nobody answers) when the next test
// writes it, and listed by the tests after.
class TScopedProgram
{
public:
    TScopedProgram(TVojSoft *Soft, const QString &Path, const QString &Text);
    ~TScopedProgram();
    TScopedProgram(const TScopedProgram &) = delete;
    TScopedProgram &operator=(const TScopedProgram &) = delete;
    bool Saved = false;

private:
    QString path_;
};
