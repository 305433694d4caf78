#pragma once
// Script packages without widgets: the rows of a downloaded package list
// for one module, and the installing of one received package. A package is
// installed only when its digest is the list's, it is a zip archive, and
// every entry is a plain file of an expected kind inside the module's
// folders (no "..", absolute paths, backslashes or links; size and ratio
// capped). The dictionary package installs only "VojWord.sqlite", after
// its integrity and schema check.
#include "screens/scripts/VojProgListData.h"

#include "core/backup/VojZipEntries.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TVojXMLDocument;

struct TProgPackageRow
{
    bool IsHeader = false;
    QString Name, Ver, File, URL, Sha256;
    bool IsVojWord() const { return File.contains(QLatin1String("VojWord")); }
};

// The rows of List for the module folder ModuleFolder ("a01"): a header row
// above each group that lists at least one package.
QList<TProgPackageRow> ReadPackageList(const TVojXMLDocument &List, const QString &ModuleFolder);

// Whether the file File of a package row (relative to the language folder)
// is installed in either program folder.
bool PackageInstalled(const QString &LangFolderName, const QString &File);

// The path a package row's "File" names in the user's program folder, or
// empty when it would leave that folder. Deleting a package touches only it.
QString PackageFilePath(const QString &LangFolderName, const QString &File);

// Installs Data, the body of a package. Program packages unpack into
// ProgRoot (entries below LangFolderName + "/" + a folder of ModuleFolder);
// the dictionary package into UserRoot. False with Error in the system's
// words when anything is wrong; nothing is written then.
struct TPackageTarget
{
    QString ProgRoot, UserRoot, LangFolderName, ModuleFolder;
    TZipEntryLimits Limits;
};
bool InstallPackage(const QByteArray &Data, const QString &Sha256, bool IsVojWord, const TPackageTarget &Target,
                    QString &Error);
