#pragma once
// The start-up copy: puts the data files delivered in the program's
// "StartUp" folders into the user's home folder before anything else of the
// program runs, keeping their paths below the source folder (a file of
// "StartUp/Documents/VojSoft" lands in "~/Documents/VojSoft").
//
// A missing file is always copied. After a version change (the first line
// of "ver.txt" in the user's folder differs, as exact text, from the running
// version; no file or no line counts as "0.0.0") a present file is replaced
// only while it still equals a file some version delivered: the copy keeps a
// manifest of the delivered files' hashes, so a file the user edited is
// never overwritten. A source file that cannot be read, a file that cannot
// be written and a folder that cannot be created are skipped, never the
// start; the copy shows no messages.
#include <QHash>
#include <QString>
#include <QStringList>

class TStartUpCopy
{
public:
    // Name of the manifest in the user's folder: one line per delivered
    // file, its path below the home folder, a tab and the SHA-256 texts of
    // every version of it that was delivered, separated by commas.
    static constexpr const char *ManifestName = "StartUp.sha256";
    static constexpr const char *VersionFileName = "ver.txt";

    // Copies into Home (with trailing "/") from Sources (each with trailing
    // "/"; missing ones are skipped, a repeated one is taken once); the
    // version file and the manifest live in UserFolder.
    TStartUpCopy(QStringList Sources, QString Home, QString UserFolder, QString RunningVersion);

    // The whole copy: read the stored version, copy with overwriting on
    // when it differs from the running one, save the manifest.
    void Run();

    // The version that last ran, "0.0.0" when unknown.
    QString StoredVersion() const;
    // Copies every existing source folder into Home.
    void CopyStartUpFiles();
    // Copies one folder tree; both paths end with "/".
    void CopyStartUpFolder(const QString &Source, const QString &Destination);

    bool Overwrite = false;

    // Files written and files kept because the user changed them, as paths
    // below Home, in the order met (for tests and the log).
    QStringList Copied;
    QStringList KeptEdited;
    // Why the manifest of this run could not be saved (also in the log);
    // empty when it was saved or did not change.
    QString ManifestError;

private:
    void CopyFile(const QString &Source, const QString &Target);
    void LoadManifest();
    bool SaveManifest();
    QString RelativeToHome(const QString &Target) const;

    QStringList sources_;
    QString home_;
    QString userFolder_;
    QString runningVersion_;
    QHash<QString, QStringList> delivered_;
    bool manifestChanged_ = false;
};

// The home folder the copy writes into: VOJ_HOME_DIR when set (tests and
// portable runs), else HOME, else the account's home directory; with "/".
QString StartUpHomeFolder();
// The two source folders: "StartUp" in the program's folder, then "StartUp"
// in the folder that holds the executable (the same folder unless
// VOJ_HOME_DIR moves the program's folder; it is then copied once).
QStringList StartUpSourceFolders();

// The start-up copy with the program's folders and version; runs once,
// before the application object exists.
void StartUpCopy();
