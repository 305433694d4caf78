#pragma once
// File-system helpers: time-stamp names, extensions, folders, listings with
// masks, sizes written for people, Base64 of a file, byte arrays for blob
// fields and PNG pictures. Downloads are in VojDownload.h.
//
// A mask is a folder path and a file mask, such as "/data/prog/*.xml"; the
// file mask takes "*" and "?" ("*.*" matches every name).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include "foundation/platform/VojClock.h"

#include <functional>

class QIODevice;
class QImage;

// Now (local time) as "yyMMdd_HHmmsszzz", a unique file name.
QString GetTimeStampName(const QDateTime &Now = VojClock::Now());

// The name (with its path) without the extension of its last part.
QString RemoveFileExt(const QString &FileName);

// True when Path is empty or an existing folder; otherwise creates it with
// its parents and tells whether it exists afterwards.
bool ForceFolder(const QString &Path);

// Deletes every file (not folder) that matches Mask.
void DeleteFolderFiles(const QString &Mask);

// Clears List and adds the names (without path; without extension with
// NoExt) of every entry, files and folders, matching one of Masks. True when
// List holds an item. Sorted sorts case-insensitively and locale-aware.
bool GetFileList(const QStringList &Masks, QStringList &List, bool NoExt, bool Sorted);

// Appends the files matching Mask, with Recursive those of the subfolders
// first (symbolic links to folders are not followed). Entries are full paths,
// or bare names without extension with NoExt. True when List holds an item.
bool FindFiles(const QString &Mask, QStringList &List, bool Recursive, bool NoExt, bool Sorted);

// Clears List and adds the names of the folders matching one of Masks, each
// name once (compared case-insensitively). True when List holds an item.
bool GetFolderList(const QStringList &Masks, QStringList &List, bool Sorted);

// Size in bytes, -1 for a missing file.
qint64 GetFileSize(const QString &FileName);
// Last modification time, in the clock's zone; invalid when the file's information cannot be read.
QDateTime GetFileDate(const QString &FileName);

// Size for people: above 1 GiB in "GB", above 1 MiB in "MB", above 1024 in
// "KB", else in "bytes" (thresholds strict), as a whole number or with up to
// two decimals (Decimals), in the default locale's number format. A zero
// value writes no digit (0 gives " bytes").
QString FormatFileSize(qint64 Size, bool Decimals);

// The file's bytes in standard Base64, lines of 76 characters separated by
// CR LF; empty when the file cannot be read.
QString FileToBase64(const QString &FileName);
// The same for bytes in hand.
QString BytesToBase64(const QByteArray &Bytes);

// The whole stream from its start, for a blob field; the stream ends at its
// end.
QByteArray StreamToVariant(QIODevice &Stream);

// Where the save panel of the user interface asks the user for a file name,
// offering Suggested (a file name, or empty); it answers an empty text when
// the user cancels. The widget layer installs it (InstallSavePanel); without
// one UseDialog saves nothing.
using TSavePanel = std::function<QString(const QString &Suggested)>;
void SetSavePanel(TSavePanel Panel);

// Saves Bitmap as PNG: with UseDialog to the path chosen in the save panel
// (which offers Suggested; the extension made ".png"), otherwise to
// PicturesFolder + time stamp + ".png". Whole or not at all; false on cancel
// or failure. A write that failed gives its reason, naming the file, in
// Error (empty on cancel).
bool SaveBitmapPng(const QImage &Bitmap, bool UseDialog, const QString &Suggested = QString(),
                   QString *Error = nullptr);

// Saves Bitmap as PNG to TempFolder + time stamp + ".png" and opens it with
// the desktop's default application. FileName, when given, receives the
// written file's path (empty when nothing was written).
bool OpenBitmapPng(const QImage &Bitmap, QString *FileName = nullptr);
