/*
 * Reads the list of downloadable packages and installs a downloaded one. ReadPackageList turns the
 * XML into header and program rows. InstallPackage checks the digest first, then lets ReadEntries
 * judge the zip entries in memory, and only then writes: program files under the target's program
 * root, or the dictionary through a temporary file that must pass SQLite's checks before it
 * replaces the old one. Failures travel back as false with a text in Error, set through Refuse.
 */
#include "screens/scripts/VojProgPackage.h"

#include "foundation/platform/VojSaveFile.h"

#include "core/backup/VojZipEntries.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/xml/VojXML.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

const QStringList kProgSuffixes = {"prg", "mnu", "png", "jpg", "jpeg", "gif", "htm", "html", "css", "txt", "dat"};
const QString kWordFile = QStringLiteral("VojWord.sqlite");

// A name needs at least language, module folder and file. For module folder "a01", "tw/a01/x.prg"
// and "tw/a01.multi/x.prg" pass, while "tw/a012/x.prg" fails because only a dot may follow the
// module's name. Letter case counts.
bool InsideModule(const QString &Name, const TPackageTarget &Target)
{
    const QStringList steps = Name.split(QLatin1Char('/'));
    if (steps.size() < 3 || steps.at(0) != Target.LangFolderName)
        return false;
    const QString &folder = steps.at(1);
    return folder == Target.ModuleFolder || folder.startsWith(Target.ModuleFolder + QLatin1Char('.'));
}

// Returns false so that a caller can set the error and leave in one statement, or chain it after a
// failed call with "||".
bool Refuse(QString &Error, const QString &Why)
{
    Error = Why;
    return false;
}

// Reads the entries to install, checking each; false with Error at the
// first entry that may not be installed.
bool ReadEntries(const QByteArray &Data, bool IsVojWord, const TPackageTarget &Target, QList<TZipEntry> &Entries,
                 QString &Error)
{
    // The two kinds differ in strictness: a dictionary package may carry other entries, which are
    // skipped, while one unsuitable entry in a program package refuses the whole package.
    const auto accept = [&](const QString &Name) {
        if (IsVojWord)
            return Name == kWordFile ? TZipEntryVerdict::Take : TZipEntryVerdict::Skip;
        return InsideModule(Name, Target) && kProgSuffixes.contains(QFileInfo(Name).suffix(), Qt::CaseInsensitive)
                   ? TZipEntryVerdict::Take
                   : TZipEntryVerdict::Refuse;
    };
    bool notZip = false;
    QString bad;
    if (!ReadZipEntries(Data, Target.Limits, accept, Entries, bad, notZip))
        return Refuse(Error, notZip ? Translate(QStringLiteral("NoZipFile")) : bad);
    // Skipped entries are no error, so a zip without the dictionary gets this far with nothing
    // taken. InstallPackage calls first() on the list and needs it filled.
    if (IsVojWord && Entries.isEmpty())
        return Refuse(Error, kWordFile);
    return true;
}

bool WriteWhole(const QString &FileName, const QByteArray &Bytes)
{
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    return SaveWholeFile(FileName, Bytes);
}

// The dictionary must open, pass SQLite's integrity check and hold the
// table the dictionary reads.
bool IsSoundDictionary(const QString &FileName)
{
    sqlite3 *db = nullptr;
    // Read-only mode keeps the check from creating a missing file or changing the one under test.
    bool ok = sqlite3_open_v2(FileName.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt *st = nullptr;
    if (ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        ok = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))) == "ok";
    else
        ok = false;
    sqlite3_finalize(st);
    // When ok is already false the second prepare is skipped; without this reset the next finalize
    // would get the freed statement again.
    st = nullptr;
    // Preparing is enough to prove that the table and column exist; an empty table passes.
    ok = ok && sqlite3_prepare_v2(db, "SELECT iUnicode FROM Word LIMIT 1", -1, &st, nullptr) == SQLITE_OK;
    sqlite3_finalize(st);
    // The statements must be finalized before this, or SQLite refuses to close. The handle needs
    // closing even after a failed open.
    sqlite3_close(db);
    return ok;
}

bool InstallDictionary(const QByteArray &Bytes, const QString &UserRoot, QString &Error)
{
    const QString target = QDir(UserRoot).filePath(kWordFile);
    // The new file is written beside the target, so the rename stays within one folder, and the
    // old dictionary remains untouched until the checks have passed.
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
    // Programs that come before the first header are left out, since nothing has offered them to
    // this module yet.
    bool offered = false;
    const TVojXMLItem *root = List.Root();
    for (int i = 0; root && i < root->Count(); ++i) {
        const TVojXMLItem *child = root->Items(i);
        if (child->Name() == QLatin1String("Header")) {
            header = child->Prop(QStringLiteral("Name"));
            // One header can serve several modules: a Soft value of "a01,a02" offers its programs
            // to both. The setting holds until the next header.
            offered = child->Prop(QStringLiteral("Soft")).contains(ModuleFolder);
            continue;
        }
        if (child->Name() != QLatin1String("Prog") || !offered)
            continue;
        // The header row is added only with its first program and then cleared, so a header
        // without programs leaves no row and the others appear once.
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
        // Brought to the lower-case form that toHex produces, because InstallPackage compares the
        // two digests byte by byte.
        row.Sha256 = child->Prop(QStringLiteral("SHA256")).trimmed().toLower();
        rows.append(row);
    }
    return rows;
}

QString PackageFilePath(const QString &LangFolderName, const QString &File)
{
    // File comes from the downloaded list, so a name that is not plain and relative gives an empty
    // path instead of one built from it.
    if (!IsPlainRelativeName(File))
        return QString();
    return UserProgFolder() + LangFolderName + QLatin1Char('/') + File;
}

bool PackageInstalled(const QString &LangFolderName, const QString &File)
{
    if (!IsPlainRelativeName(File))
        return false;
    const QString rel = LangFolderName + QLatin1Char('/') + File;
    return QFileInfo::exists(ProgFolder() + rel) || QFileInfo::exists(UserProgFolder() + rel);
}

bool InstallPackage(const QByteArray &Data, const QString &Sha256, bool IsVojWord, const TPackageTarget &Target,
                    QString &Error)
{
    const QByteArray digest = QCryptographicHash::hash(Data, QCryptographicHash::Sha256).toHex();
    // Checked before the zip is opened. An empty digest is refused as well, so a list row without
    // one cannot be installed.
    if (Sha256.isEmpty() || digest != Sha256.toLatin1())
        return Refuse(Error, Translate(QStringLiteral("ProgDigestError")));
    QList<TZipEntry> entries;
    if (!ReadEntries(Data, IsVojWord, Target, entries, Error))
        return false;
    if (IsVojWord)
        return InstallDictionary(entries.first().Bytes, Target.UserRoot, Error);
    QString bad;
    // Reached only after ReadEntries has accepted the entire package, so an unsuitable entry is
    // refused before the first file is written.
    return WriteZipEntries(entries, Target.ProgRoot, bad) || Refuse(Error, bad);
}
