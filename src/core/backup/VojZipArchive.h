#pragma once
// A thin owner of libzip archives with every call's result checked: a
// writer that builds an archive and replaces the file only on Commit, and
// a reader that extracts one entry at a time into a device.
#include <QString>

#include <cstdint>

class QIODevice;
struct zip;

class TZipWriter
{
public:
    TZipWriter() = default;
    ~TZipWriter(); // an archive not committed is discarded
    TZipWriter(const TZipWriter &) = delete;
    TZipWriter &operator=(const TZipWriter &) = delete;

    // Starts a new archive for FileName (an older file stays until Commit).
    bool Create(const QString &FileName);
    // Adds the file Path as the deflated entry Name.
    bool AddFile(const QString &Path, const QString &Name);
    // Writes the archive; false (and no archive change) when any write failed.
    bool Commit();
    const QString &Error() const { return FError; }

private:
    bool Fail(const QString &What);
    zip *FZip = nullptr;
    QString FError;
};

class TZipReader
{
public:
    TZipReader() = default;
    ~TZipReader();
    TZipReader(const TZipReader &) = delete;
    TZipReader &operator=(const TZipReader &) = delete;

    // Opens FileName for reading; NotZip tells a file that is no zip archive
    // from one that cannot be read.
    bool Open(const QString &FileName, bool *NotZip = nullptr);
    int Count() const;
    QString Name(int Index) const;
    // Index of the entry named exactly Name (case-sensitive), or -1.
    int IndexOf(const QString &Name) const;
    // Uncompressed and compressed sizes; false when they are unknown.
    bool Sizes(int Index, std::uint64_t &Size, std::uint64_t &Compressed) const;
    // Whether the entry is a symbolic link (its bytes are the link's text).
    bool IsLink(int Index) const;
    // Inflates the entry into Target, checking its checksum; false on any
    // read or write failure and as soon as more than MaxBytes came out (an
    // entry may declare fewer bytes than it inflates to).
    bool Extract(int Index, QIODevice &Target, std::uint64_t MaxBytes);
    // Whether the last Extract stopped at MaxBytes.
    bool Overflowed() const { return FOverflowed; }
    const QString &Error() const { return FError; }

private:
    zip *FZip = nullptr;
    QString FError;
    bool FOverflowed = false;
};
