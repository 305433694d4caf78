/*
 * Unpacks a zip archive held in memory into a list of named byte arrays, and writes such a list to
 * disk as a separate step. Reading walks the entries in index order and stops at the first one
 * that fails: the name and link checks come first, then the caller's verdict, then the caps, and
 * only then is the entry inflated. Writing does not check names again, so it must be given only a
 * list from a read that returned true.
 */
#include "core/backup/VojZipEntries.h"

#include "foundation/platform/VojSaveFile.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

namespace {

struct TZipEntriesCloser
{
    void operator()(zip_t *Zip) const { zip_discard(Zip); }
};
using TZipEntriesPtr = std::unique_ptr<zip_t, TZipEntriesCloser>;

bool IsZipLink(zip_t *Zip, zip_uint64_t Index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(Zip, Index, 0, &opsys, &attributes) != 0)
        return false;
    // Unix keeps the file mode in the upper 16 bits: 0xA1FF0000 shifted gives 0xA1FF, whose type
    // part 0xA000 is S_IFLNK.
    return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

TZipEntriesPtr OpenZipBuffer(const QByteArray &Data)
{
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The buffer is not copied, so Data must outlive the returned archive.
    zip_source_t *source = zip_source_buffer_create(Data.constData(), zip_uint64_t(Data.size()), 0, &zerr);
    TZipEntriesPtr zip(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr) : nullptr);
    // An opened archive owns the source; a failed open leaves it to be freed here.
    if (!zip && source)
        zip_source_free(source);
    zip_error_fini(&zerr);
    return zip;
}

bool BreaksCaps(const zip_stat_t &St, qint64 Total, const TZipEntryLimits &Limits)
{
    // The ratio counts only above 64 KiB, so a smaller file passes it however well it packs. At a
    // ratio of 100, 1000 packed bytes may declare up to 100000; a packed size of 0 counts as 1.
    const bool big = St.size > 64 * 1024;
    return Total > Limits.MaxTotal || (big && (St.valid & ZIP_STAT_COMP_SIZE) &&
                                       qint64(St.size) > Limits.MaxRatio * qint64(qMax<zip_uint64_t>(St.comp_size, 1)));
}

bool ReadZipBytes(zip_t *Zip, zip_uint64_t Index, zip_uint64_t Size, QByteArray &Bytes)
{
    zip_file_t *file = zip_fopen_index(Zip, Index, 0);
    if (!file)
        return false;
    Bytes = QByteArray(qsizetype(Size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, Bytes.data(), Size);
    zip_fclose(file);
    return read == zip_int64_t(Size);
}

} // namespace

bool IsPlainRelativeName(const QString &Name)
{
    if (Name.isEmpty() || Name.startsWith(QLatin1Char('/')) || Name.contains(QLatin1Char('\\')) ||
        Name.contains(QLatin1Char(':')))
        return false;
    for (const QString &step : Name.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (step == QLatin1String(".") || step == QLatin1String(".."))
            return false;
    return true;
}

bool LooksLikeZip(const QByteArray &Data)
{
    return Data.startsWith("PK\x03\x04");
}

bool ReadZipEntries(const QByteArray &Data, const TZipEntryLimits &Limits,
                    const std::function<TZipEntryVerdict(const QString &Name)> &Accept, QList<TZipEntry> &Entries,
                    QString &BadName, bool &NotZip)
{
    Entries.clear();
    BadName.clear();
    NotZip = false;
    TZipEntriesPtr zip = LooksLikeZip(Data) ? OpenZipBuffer(Data) : nullptr;
    const zip_int64_t count = zip ? zip_get_num_entries(zip.get(), 0) : -1;
    if (count < 0 || count > Limits.MaxEntries) {
        NotZip = true;
        return false;
    }
    qint64 total = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
            NotZip = true;
            return false;
        }
        const QString name = QString::fromUtf8(st.name);
        // Set before the checks, so that each refusal below reports the entry at hand.
        BadName = name;
        if (!IsPlainRelativeName(name) || IsZipLink(zip.get(), i))
            return false;
        if (name.endsWith(QLatin1Char('/')))
            continue;
        const TZipEntryVerdict verdict = Accept(name);
        if (verdict == TZipEntryVerdict::Refuse)
            return false;
        if (verdict == TZipEntryVerdict::Skip)
            continue;
        // The size added is the declared one, so the caps are tested before memory is set aside
        // for the bytes; skipped entries do not count.
        total += qint64(st.size);
        TZipEntry entry{name, {}};
        if (BreaksCaps(st, total, Limits) || !ReadZipBytes(zip.get(), i, st.size, entry.Bytes))
            return false;
        Entries.append(entry);
    }
    BadName.clear();
    return true;
}

bool WriteZipEntries(const QList<TZipEntry> &Entries, const QString &Folder, QString &BadName)
{
    for (const TZipEntry &e : Entries) {
        const QString path = QDir(Folder).filePath(e.Name);
        // Entries written before a failure stay on disk.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !SaveWholeFile(path, e.Bytes)) {
            BadName = e.Name;
            return false;
        }
    }
    return true;
}
