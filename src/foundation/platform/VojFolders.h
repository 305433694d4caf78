#pragma once
// Process-wide folders and shared values. Start-up (`InitConsts`) runs once
// before any form or engine exists; afterwards the values are only read, from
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
#include <QStringList>

#include <memory>

class QTemporaryFile;

// Name of the environment override described above.
inline constexpr const char *VojHomeEnv = "VOJ_HOME_DIR";

// Start-up and end of the module. `InitConsts` may run again (tests do, after
// changing VOJ_HOME_DIR); it then removes the previous private temporary
// folder and derives every value anew. `DoneConsts` frees the paths and
// removes the private temporary folder.
void InitConsts();
void DoneConsts();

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
// temporary location (TempFolderBase). Removed by DoneConsts.
const QString &TempFolder();

// The system's temporary location: the first of TMP, TMPDIR, TEMP that is
// set, else "/tmp", with a trailing "/".
QString TempFolderBase();

// A new temporary file, created exclusively inside TempFolder; the name ends
// with Suffix (for example ".html"). The file is open for reading and writing
// and is removed when the object is destroyed, unless setAutoRemove(false).
// Null when it cannot be created.
std::unique_ptr<QTemporaryFile> NewTempFile(const QString &Suffix = QString());

// Order of day, month and year in the system's short date format:
// 0 year-month-day, 1 month-day-year, 2 day-month-year.
int DateOrder();
// The rule behind DateOrder, for any date pattern (such as "yyyy/MM/dd").
int DateOrderOf(const QString &Pattern);

// Multiplier of line widths, margins and cell texts; 1.0 until the main form
// sets the screen's scale factor.
float ScreenScale();
void SetScreenScale(float Value);

// Result of the background connectivity test; false until it has run.
// Safe to read and write from any thread.
bool InternetAvailable();
void SetInternetAvailable(bool Value);

// Whether closed child frames are freed at once (false: by their owner).
bool FreeFramesAtOnce();
void SetFreeFramesAtOnce(bool Value);

// The web-site host chosen at run time; empty at start. Safe to read and
// write from any thread.
QString SiteHost();
void SetSiteHost(const QString &Value);

// Deployment settings: service hosts, mirrors, probes and service keys are
// not built into the program but read from the INI file "Deploy.ini" in the
// data folder (DataFolder), with a same-named file in the user folder taking
// precedence key by key. Keys are "Group/Name" as in QSettings. Read at
// InitConsts.
QString DeploySetting(const QString &Key, const QString &Default = QString());
// A comma-separated deployment setting as a list (entries trimmed, empty
// entries dropped).
QStringList DeploySettingList(const QString &Key);
// Name of the deployment settings file.
inline constexpr const char *DeployFileName = "Deploy.ini";
