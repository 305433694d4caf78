#pragma once
// Points every folder of the program at a fresh temporary directory for the
// lifetime of the object, so that no test touches the real home folder.
//
//   TempHome home;                 // folders now below home.Path()
//   QFile f(UserFolder() + "x");   // lands in <tmp>/Documents/VojSoft/x
//
// On destruction the folders are freed (not re-derived from the real home),
// the previous value of the override is restored and the directory removed.
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojStartup.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempHome
{
public:
    TempHome() : hadOld_(qEnvironmentVariableIsSet(VojHomeEnv)), old_(qgetenv(VojHomeEnv))
    {
        qputenv(VojHomeEnv, dir_.path().toLocal8Bit());
        // Sign-in secrets go to the private file below this folder, never
        // to the developer's real keyring.
        if (!qEnvironmentVariableIsSet("VOJ_SECRET_STORE"))
            qputenv("VOJ_SECRET_STORE", "file");
        InitConsts();
    }
    ~TempHome()
    {
        DoneConsts();
        if (hadOld_)
            qputenv(VojHomeEnv, old_);
        else
            qunsetenv(VojHomeEnv);
    }
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    bool IsValid() const { return dir_.isValid(); }
    // The temporary directory, without a trailing "/".
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool hadOld_;
    QByteArray old_;
};
