#include "script/screens/VojProgPackage.h"

#include "foundation/lang/VojConsts.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/xml/VojXML.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <sqlite3.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <memory>

namespace {

const QStringList kProgSuffixes = {"prg", "mnu", "png", "jpg", "jpeg", "gif", "htm", "html", "css", "txt", "dat"};
const QString kWordFile = QStringLiteral("VojWord.sqlite");

struct TZipCloser
{
    void operator()(zip_t *Zip) const { zip_discard(Zip); }
};
using TZipPtr = std::unique_ptr<zip_t, TZipCloser>;

struct TEntry
{
    QString Name;
    QByteArray Bytes;
};

bool IsLink(zip_t *Zip, zip_uint64_t Index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(Zip, Index, 0, &opsys, &attributes) != 0)
        return false;
    return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// A relative name of plain steps: no absolute path, drive, backslash, "."
// or ".." step.
bool IsPlainRelative(const QString &Name)
{
    if (Name.isEmpty() || Name.startsWith(QLatin1Char('/')) || Name.contains(QLatin1Char('\\'))
        || Name.contains(QLatin1Char(':')))
        return false;
    for (const QString &step : Name.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (step == QLatin1String(".") || step == QLatin1String(".."))
            return false;
    return true;
}

bool InsideModule(const QString &Name, const TPackageTarget &Target)
{
    const QStringList steps = Name.split(QLatin1Char('/'));
    if (steps.size() < 3 || steps.at(0) != Target.LangFolderName)
        return false;
    const QString &folder = steps.at(1);
    return folder == Target.ModuleFolder || folder.startsWith(Target.ModuleFolder + QLatin1Char('.'));
}

bool Refuse(QString &Error, const QString &Why)
{
    Error = Why;
    return false;
}

// Reads the entries to install, checking each; false with Error at the
// first entry that may not be installed.
bool ReadEntries(zip_t *Zip, bool IsVojWord, const TPackageTarget &Target, QList<TEntry> &Entries, QString &Error)
{
    const zip_int64_t count = zip_get_num_entries(Zip, 0);
    if (count < 0 || count > Target.Limits.MaxEntries)
        return Refuse(Error, Translate(QStringLiteral("NoZipFile")));
    qint64 total = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t st;
        if (zip_stat_index(Zip, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            return Refuse(Error, Translate(QStringLiteral("NoZipFile")));
        const QString name = QString::fromUtf8(st.name);
        if (!IsPlainRelative(name) || IsLink(Zip, i))
            return Refuse(Error, name);
        if (name.endsWith(QLatin1Char('/')))
            continue;
        if (IsVojWord) {
            if (name != kWordFile)
                continue;
        } else if (!InsideModule(name, Target)
                   || !kProgSuffixes.contains(QFileInfo(name).suffix(), Qt::CaseInsensitive)) {
            return Refuse(Error, name);
        }
        total += qint64(st.size);
        const bool big = st.size > 64 * 1024;
        if (total > Target.Limits.MaxTotal
            || (big && (st.valid & ZIP_STAT_COMP_SIZE)
                && qint64(st.size) > Target.Limits.MaxRatio * qint64(qMax<zip_uint64_t>(st.comp_size, 1))))
            return Refuse(Error, name);
        zip_file_t *file = zip_fopen_index(Zip, i, 0);
        if (!file)
            return Refuse(Error, name);
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(file, bytes.data(), st.size);
        zip_fclose(file);
        if (read != zip_int64_t(st.size))
            return Refuse(Error, name);
        Entries.append({name, bytes});
    }
    if (IsVojWord && Entries.isEmpty())
        return Refuse(Error, kWordFile);
    return true;
}

bool WriteWhole(const QString &FileName, const QByteArray &Bytes)
{
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    QSaveFile file(FileName);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.commit();
}

// The dictionary must open, pass SQLite's integrity check and hold the
// table the dictionary reads.
bool IsSoundDictionary(const QString &FileName)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(FileName.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt *st = nullptr;
    if (ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        ok = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))) == "ok";
    else
        ok = false;
    sqlite3_finalize(st);
    st = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "SELECT iUnicode FROM Word LIMIT 1", -1, &st, nullptr) == SQLITE_OK;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

bool InstallDictionary(const QByteArray &Bytes, const QString &UserRoot, QString &Error)
{
    const QString target = QDir(UserRoot).filePath(kWordFile);
    const QString part = target + QStringLiteral(".part");
    if (!WriteWhole(part, Bytes))
        return Refuse(Error, part);
    if (!IsSoundDictionary(part)) {
        QFile::remove(part);
        return Refuse(Error, kWordFile);
    }
    // rename() replaces the old dictionary in one step.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        return Refuse(Error, target);
    }
    return true;
}

} // namespace

QList<TProgPackageRow> ReadPackageList(const TVojXMLDocument &List, const QString &ModuleFolder)
{
    QList<TProgPackageRow> rows;
    QString header;
    bool offered = false;
    const TVojXMLItem *root = List.Root();
    for (int i = 0; root && i < root->Count(); ++i) {
        const TVojXMLItem *child = root->Items(i);
        if (child->Name() == QLatin1String("Header")) {
            header = child->Prop(QStringLiteral("Name"));
            offered = child->Prop(QStringLiteral("Soft")).contains(ModuleFolder);
            continue;
        }
        if (child->Name() != QLatin1String("Prog") || !offered)
            continue;
        if (!header.isEmpty()) {
            TProgPackageRow h;
            h.IsHeader = true;
            h.Name = header;
            rows.append(h);
            header.clear();
        }
        TProgPackageRow row;
        row.Name = child->Prop(QStringLiteral("Name"));
        row.Ver = child->Prop(QStringLiteral("Ver"));
        row.File = child->Prop(QStringLiteral("File"));
        row.URL = child->Prop(QStringLiteral("URL"));
        row.Sha256 = child->Prop(QStringLiteral("SHA256")).trimmed().toLower();
        rows.append(row);
    }
    return rows;
}

QString PackageFilePath(const QString &LangFolderName, const QString &File)
{
    if (!IsPlainRelative(File))
        return QString();
    return UserProgFolder() + LangFolderName + QLatin1Char('/') + File;
}

bool PackageInstalled(const QString &LangFolderName, const QString &File)
{
    if (!IsPlainRelative(File))
        return false;
    const QString rel = LangFolderName + QLatin1Char('/') + File;
    return QFileInfo::exists(ProgFolder() + rel) || QFileInfo::exists(UserProgFolder() + rel);
}

bool InstallPackage(const QByteArray &Data, const QString &Sha256, bool IsVojWord, const TPackageTarget &Target,
                    QString &Error)
{
    const QByteArray digest = QCryptographicHash::hash(Data, QCryptographicHash::Sha256).toHex();
    if (Sha256.isEmpty() || digest != Sha256.toLatin1())
        return Refuse(Error, Translate(QStringLiteral("ProgDigestError")));
    if (!Data.startsWith("PK\x03\x04"))
        return Refuse(Error, Translate(QStringLiteral("NoZipFile")));
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t *source = zip_source_buffer_create(Data.constData(), zip_uint64_t(Data.size()), 0, &zerr);
    TZipPtr zip(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr) : nullptr);
    if (!zip) {
        if (source)
            zip_source_free(source);
        zip_error_fini(&zerr);
        return Refuse(Error, Translate(QStringLiteral("NoZipFile")));
    }
    zip_error_fini(&zerr);
    QList<TEntry> entries;
    if (!ReadEntries(zip.get(), IsVojWord, Target, entries, Error))
        return false;
    if (IsVojWord)
        return InstallDictionary(entries.first().Bytes, Target.UserRoot, Error);
    for (const TEntry &e : entries)
        if (!WriteWhole(QDir(Target.ProgRoot).filePath(e.Name), e.Bytes))
            return Refuse(Error, e.Name);
    return true;
}

bool IsAllowedPackageUrl(const QString &Url)
{
    const QUrl url(Url);
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QString host = url.host();
    return url.scheme() == QLatin1String("http")
           && (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1"));
}
