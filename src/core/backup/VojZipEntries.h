#pragma once
// Reading the entries of a downloaded zip archive before anything of it is
// written: every entry must be a plain relative name (no absolute path,
// drive, backslash, "." or ".." step) and no symbolic link, and the archive
// stays within caps on entries, total size and compression ratio. The
// caller decides per entry whether it is wanted, skipped or refused, and
// writes the entries afterwards, each file whole.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Caps on an archive's unpacked contents.
struct TZipEntryLimits
{
    qint64 MaxTotal = 64ll * 1024 * 1024;
    qint64 MaxRatio = 100;
    int MaxEntries = 2000;
};

struct TZipEntry
{
    QString Name;
    QByteArray Bytes;
};

enum class TZipEntryVerdict { Take, Skip, Refuse };

// A relative name of plain steps, safe to append to a folder.
bool IsPlainRelativeName(const QString &Name);

// Whether Data starts like a zip archive.
bool LooksLikeZip(const QByteArray &Data);

// The wanted entries of the zip archive Data (folders are left out).
// Accept judges each plain file name. False when Data is no zip archive
// (NotZip set), breaks a cap or holds an unsafe or refused entry (BadName
// set to it); Entries is then incomplete and must not be written.
bool ReadZipEntries(const QByteArray &Data, const TZipEntryLimits &Limits,
                    const std::function<TZipEntryVerdict(const QString &Name)> &Accept, QList<TZipEntry> &Entries,
                    QString &BadName, bool &NotZip);

// Writes every entry below Folder, each file whole (its folders made as
// needed); false with BadName at the first entry that could not be written.
bool WriteZipEntries(const QList<TZipEntry> &Entries, const QString &Folder, QString &BadName);
