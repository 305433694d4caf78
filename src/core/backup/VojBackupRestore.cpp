#include "core/backup/VojBackupRestore.h"

#include "core/backup/VojRestoredSettings.h"
#include "core/backup/VojZipArchive.h"
#include "core/db/VojDBSoft.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Limits against archives that inflate far beyond any real backup.
constexpr std::uint64_t MaxTotalSize = std::uint64_t(4) << 30;
constexpr std::uint64_t RatioFreeSize = std::uint64_t(16) << 20;
constexpr std::uint64_t MaxRatio = 1000;

// Replaces Target by Source in one step (the same folder).
bool ReplaceFile(const QString &Source, const QString &Target)
{
    return std::rename(QFile::encodeName(Source).constData(), QFile::encodeName(Target).constData()) == 0;
}

struct TStagedFile
{
    QString Name; // the bare name it replaces
    std::unique_ptr<QTemporaryFile> File;
};

// The files of one restore, each read whole into a temporary file of the
// user folder before any of them replaces its file.
class TRestoreStage
{
public:
    explicit TRestoreStage(const QString &Folder) : FFolder(Folder) {}

    QString Error;

    // A new open temporary file for Name; null (with Error) when none.
    QTemporaryFile *NewFile(const QString &Name)
    {
        auto file = std::make_unique<QTemporaryFile>(QDir(FFolder).filePath(QStringLiteral(".VojRestore_XXXXXX")));
        if (!file->open()) {
            Error = file->errorString();
            return nullptr;
        }
        FFiles.push_back({Name, std::move(file)});
        return FFiles.back().File.get();
    }
    // Closes File after checking that every byte reached it.
    bool Finish(QTemporaryFile &File)
    {
        if (!File.flush() || File.error() != QFileDevice::NoError) {
            Error = File.errorString();
            return false;
        }
        File.close();
        return true;
    }
    const std::vector<TStagedFile> &Files() const { return FFiles; }
    QString Target(const QString &Name) const { return QDir(FFolder).filePath(Name); }

    // Every staged file takes its place; KeepOld moves the replaced file of
    // that name aside first.
    bool Commit(const QString &KeepOldOf = QString(), const QString &KeepAs = QString())
    {
        for (TStagedFile &staged : FFiles) {
            const QString target = Target(staged.Name);
            if (staged.Name == KeepOldOf && QFileInfo::exists(target)) {
                QFile::remove(Target(KeepAs));
                if (!ReplaceFile(target, Target(KeepAs))) {
                    Error = target;
                    return false;
                }
            }
            if (!ReplaceFile(staged.File->fileName(), target)) {
                Error = target;
                return false;
            }
            staged.File->setAutoRemove(false);
        }
        return true;
    }

private:
    QString FFolder;
    std::vector<TStagedFile> FFiles; // removed with the stage unless committed
};

class TArchiveRestore
{
public:
    TArchiveRestore(TZipReader &Zip, TRestoreStage &Stage) : FZip(Zip), FStage(Stage) {}

    // The entry Name at the top level, else under "Data/"; a missing entry
    // is no failure.
    bool StageEntry(const QString &Name)
    {
        int index = FZip.IndexOf(Name);
        if (index < 0)
            index = FZip.IndexOf(QStringLiteral("Data/") + Name);
        return index < 0 || Stage(index, Name);
    }
    // Every top-level entry whose whole name matches Pattern.
    bool StageMatching(const QRegularExpression &Pattern)
    {
        for (int i = 0; i < FZip.Count(); ++i) {
            const QString name = FZip.Name(i);
            if (Pattern.match(name).hasMatch() && !Stage(i, name))
                return false;
        }
        return true;
    }

private:
    bool Stage(int Index, const QString &Name)
    {
        std::uint64_t size = 0, packed = 0;
        if (!FZip.Sizes(Index, size, packed) || !WithinLimits(size, packed)) {
            FStage.Error = Name + QStringLiteral(": entry too large");
            return false;
        }
        QTemporaryFile *file = FStage.NewFile(Name);
        if (!file)
            return false;
        if (!FZip.Extract(Index, *file)) {
            FStage.Error = FZip.Error();
            return false;
        }
        return FStage.Finish(*file);
    }
    bool WithinLimits(std::uint64_t Size, std::uint64_t Packed)
    {
        FTotal += Size;
        if (FTotal > MaxTotalSize)
            return false;
        return Size <= RatioFreeSize || (Packed > 0 && Size / Packed <= MaxRatio);
    }

    TZipReader &FZip;
    TRestoreStage &FStage;
    std::uint64_t FTotal = 0;
};

TBackupResult Failed(const QString &Error)
{
    TBackupResult result;
    result.Error = Error;
    return result;
}

// Checks what the stage holds before it replaces anything.
bool CheckStaged(TRestoreStage &Stage)
{
    for (const TStagedFile &staged : Stage.Files()) {
        const QString path = staged.File->fileName();
        if (staged.Name == QLatin1String(BirDBFileName) && !IsBirDatabase(path)) {
            Stage.Error = staged.Name + QStringLiteral(": not a record database");
            return false;
        }
        if (staged.Name.endsWith(QLatin1String(".set"), Qt::CaseInsensitive))
            DropUnconfinedSettingsPaths(path);
    }
    return true;
}

TBackupResult Committed(TRestoreStage &Stage, const QString &KeepOldOf = {}, const QString &KeepAs = {})
{
    if (!CheckStaged(Stage) || !Stage.Commit(KeepOldOf, KeepAs))
        return Failed(Stage.Error);
    TBackupResult result;
    result.Ok = true;
    result.Files = int(Stage.Files().size());
    return result;
}

// A database file offered as it is: copied in whole, then checked.
TBackupResult RestoreDatabaseFile(const QString &Source, const QString &UserFolder)
{
    QFile source(Source);
    if (!source.open(QIODevice::ReadOnly))
        return Failed(source.errorString());
    TRestoreStage stage(UserFolder);
    QTemporaryFile *file = stage.NewFile(QString::fromLatin1(BirDBFileName));
    if (!file)
        return Failed(stage.Error);
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() || file->write(chunk) != chunk.size())
            return Failed(file->errorString());
    }
    if (!stage.Finish(*file))
        return Failed(stage.Error);
    return Committed(stage, QString::fromLatin1(BirDBFileName), QString::fromLatin1(BirDBBackupFileName));
}

bool StageItems(TArchiveRestore &Restore, TBackupType Type, const TBackupItems &Items)
{
    if (Type == TBackupType::Import) {
        static const QRegularExpression exportName(
            QRegularExpression::anchoredPattern(QStringLiteral("VojBirExport\\.sqlite")),
            QRegularExpression::CaseInsensitiveOption);
        return !Items[0] || Restore.StageMatching(exportName);
    }
    static const QRegularExpression settingsName(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+\\.set")),
        QRegularExpression::CaseInsensitiveOption);
    if (Items[0] && !(Restore.StageEntry(QString::fromLatin1(BirDBFileName)) &&
                      Restore.StageEntry(QString::fromLatin1(BirGroupFileName))))
        return false;
    if (Items[1] && !Restore.StageMatching(settingsName))
        return false;
    return !Items[2] || Restore.StageEntry(QString::fromLatin1(WordDBFileName));
}

struct TSQLiteCloser
{
    void operator()(sqlite3 *Db) const { sqlite3_close(Db); }
};

} // namespace

bool IsBirDatabase(const QString &FileName)
{
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(FileName).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, TSQLiteCloser> db(raw);
    if (rc != SQLITE_OK)
        return false;
    auto single = [&](const char *Sql) {
        sqlite3_stmt *stmt = nullptr;
        QString text;
        if (sqlite3_prepare_v2(db.get(), Sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return text;
    };
    return single("SELECT name FROM sqlite_master WHERE type='table' AND name='Bir'") == QLatin1String("Bir") &&
           single("PRAGMA quick_check") == QLatin1String("ok");
}

TBackupResult RestoreBackupArchive(const QString &Source, const QString &UserFolder, TBackupType Type,
                                   const TBackupItems &Items)
{
    if (!QFileInfo(Source).isFile())
        return Failed(Source + QStringLiteral(": missing"));
    TZipReader zip;
    bool notZip = false;
    if (!zip.Open(Source, &notZip)) {
        if (notZip && Type == TBackupType::Restore && Source.endsWith(QLatin1String(".sqlite"), Qt::CaseInsensitive))
            return RestoreDatabaseFile(Source, UserFolder);
        return Failed(zip.Error());
    }
    TRestoreStage stage(UserFolder);
    TArchiveRestore restore(zip, stage);
    if (!StageItems(restore, Type, Items))
        return Failed(stage.Error);
    return Committed(stage);
}
