/*
 * Builds and reads zip archives through one libzip handle per object. A writer goes through
 * Create, AddFile for each file and then Commit; a failure while adding or committing discards the
 * handle, after which AddFile and Commit return false until Create succeeds again. A reader is
 * opened and then asked by entry index for names, sizes, link status and contents. In both, a null
 * handle stands for no open archive, and the last failure is kept as text for the caller.
 */
#include "core/backup/VojZipArchive.h"

#include <QFile>
#include <QIODevice>

#include <sys/stat.h>
#include <zip.h>

namespace {

QString ZipErrorText(zip_error_t *Error)
{
    return QString::fromLocal8Bit(zip_error_strerror(Error));
}

QString ArchiveError(zip *Zip)
{
    return ZipErrorText(zip_get_error(Zip));
}

} // namespace

TZipWriter::~TZipWriter()
{
    if (FZip)
        zip_discard(FZip);
}

bool TZipWriter::Fail(const QString &What)
{
    // The text is taken first because the error belongs to the handle that the next line frees.
    FError = What + QStringLiteral(": ") + ArchiveError(FZip);
    zip_discard(FZip);
    FZip = nullptr;
    return false;
}

bool TZipWriter::Create(const QString &FileName)
{
    int code = 0;
    FZip = zip_open(QFile::encodeName(FileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (FZip)
        return true;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied into FError before the error object that owns it is finished.
    FError = FileName + QStringLiteral(": ") + ZipErrorText(&error);
    zip_error_fini(&error);
    return false;
}

bool TZipWriter::AddFile(const QString &Path, const QString &Name)
{
    if (!FZip)
        return false;
    // This only names the source; libzip reads the file's bytes in zip_close, so the file must
    // stay in place until Commit.
    zip_source_t *source = zip_source_file(FZip, QFile::encodeName(Path).constData(), 0, -1);
    if (!source)
        return Fail(Path);
    const zip_int64_t index =
        zip_file_add(FZip, Name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    // A source that was added belongs to the archive, so it is freed here only when adding failed.
    if (index < 0) {
        zip_source_free(source);
        return Fail(Name);
    }
    if (zip_set_file_compression(FZip, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) != 0)
        return Fail(Name);
    return true;
}

bool TZipWriter::Commit()
{
    if (!FZip)
        return false;
    if (zip_close(FZip) != 0)
        return Fail(QStringLiteral("zip"));
    // zip_close has freed the handle, so the destructor must not discard it again.
    FZip = nullptr;
    return true;
}

TZipReader::~TZipReader()
{
    if (FZip)
        zip_discard(FZip);
}

bool TZipReader::Open(const QString &FileName, bool *NotZip)
{
    int code = 0;
    FZip = zip_open(QFile::encodeName(FileName).constData(), ZIP_RDONLY, &code);
    if (NotZip)
        *NotZip = !FZip && (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS);
    if (FZip)
        return true;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    FError = FileName + QStringLiteral(": ") + ZipErrorText(&error);
    zip_error_fini(&error);
    return false;
}

int TZipReader::Count() const
{
    return FZip ? int(zip_get_num_entries(FZip, 0)) : 0;
}

QString TZipReader::Name(int Index) const
{
    const char *name = FZip ? zip_get_name(FZip, zip_uint64_t(Index), ZIP_FL_ENC_GUESS) : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

int TZipReader::IndexOf(const QString &Name) const
{
    if (!FZip)
        return -1;
    return int(zip_name_locate(FZip, Name.toUtf8().constData(), ZIP_FL_ENC_GUESS));
}

bool TZipReader::Sizes(int Index, std::uint64_t &Size, std::uint64_t &Compressed) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (!FZip || zip_stat_index(FZip, zip_uint64_t(Index), 0, &stat) != 0)
        return false;
    if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE))
        return false;
    Size = stat.size;
    Compressed = stat.comp_size;
    return true;
}

bool TZipReader::IsLink(int Index) const
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (!FZip || zip_file_get_external_attributes(FZip, zip_uint64_t(Index), 0, &opsys, &attributes) != 0)
        return false;
    return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

bool TZipReader::Extract(int Index, QIODevice &Target, std::uint64_t MaxBytes)
{
    FOverflowed = false;
    zip_file_t *file = FZip ? zip_fopen_index(FZip, zip_uint64_t(Index), 0) : nullptr;
    if (!file) {
        FError = Name(Index) + QStringLiteral(": ") + (FZip ? ArchiveError(FZip) : QString());
        return false;
    }
    char buffer[64 * 1024];
    bool ok = true;
    std::uint64_t total = 0;
    for (;;) {
        // Reading goes on until 0 because libzip compares the checksum at the entry's end and
        // reports a mismatch as a read error.
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            FError = Name(Index) + QStringLiteral(": ") + ZipErrorText(zip_file_get_error(file));
            ok = false;
            break;
        }
        if (got == 0)
            break;
        total += std::uint64_t(got);
        // The check comes before the write, so the device gets no more than MaxBytes: with a limit
        // of 100000 and two full chunks, 65536 bytes are written and the second chunk, making
        // 131072, is dropped.
        if (total > MaxBytes) {
            FError = Name(Index) + QStringLiteral(": more bytes than allowed");
            FOverflowed = true;
            ok = false;
            break;
        }
        if (Target.write(buffer, got) != got) {
            FError = Name(Index) + QStringLiteral(": ") + Target.errorString();
            ok = false;
            break;
        }
    }
    zip_fclose(file);
    return ok;
}
