#pragma once
// Process-wide folders. Start-up (`InitConsts` in VojStartup.h) derives them
// once before any form or engine exists; afterwards they are only read, from
// any thread. Every folder path ends with "/".
//
// The environment variable VOJ_HOME_DIR, when set, replaces both the program
// folder and the user's standard folders, so that a test (or a portable run)
// keeps everything below one directory:
//   AppFolder        = $VOJ_HOME_DIR/
//   documents folder = $VOJ_HOME_DIR/Documents   (UserFolder = .../Documents/VojSoft/)
//   pictures         = $VOJ_HOME_DIR/Pictures
//   downloads        = $VOJ_HOME_DIR/Downloads
//   public           = $VOJ_HOME_DIR/Public
#include <QString>

#include <memory>

class QTemporaryFile;

// Name of the environment override described above.
inline constexpr const char *VojHomeEnv = "VOJ_HOME_DIR";

// Derives every folder anew and creates the private temporary folder,
// removing a previous one (tests run it again after changing VOJ_HOME_DIR).
void InitFolders();
// Forgets the paths and removes the private temporary folder.
void DoneFolders();

// Program folders (not created).
const QString &AppFolder();
const QString &DataFolder();
const QString &EpheFolder();
const QString &ProgFolder();
const QString &StyleFolder();
const QString &LangFolder();
const QString &ImageFolder();

// User folders. UserFolder, DocFolder, BackupFolder and PicturesFolder are
// created at start when missing.
const QString &UserFolder();
const QString &DocFolder();
const QString &BackupFolder();
const QString &PicturesFolder();
const QString &DownloadsFolder();
const QString &PublicFolder();
// The program's private configuration folder (the desktop's configuration
// location + "VojSoft/"; not created): what must not travel with the
// user's documents or backups, such as sign-in secrets without a keyring.
const QString &ConfigFolder();

// A private directory of this run (mode 0700, unique name) below the system's
// temporary location (TempFolderBase). Removed by DoneFolders.
const QString &TempFolder();

// The system's temporary location: the first of TMP, TMPDIR, TEMP that is
// set, else "/tmp", with a trailing "/".
QString TempFolderBase();

// A new temporary file, created exclusively inside TempFolder; the name ends
// with Suffix (for example ".html"). The file is open for reading and writing
// and is removed when the object is destroyed, unless setAutoRemove(false).
// Null when it cannot be created.
std::unique_ptr<QTemporaryFile> NewTempFile(const QString &Suffix = QString());
