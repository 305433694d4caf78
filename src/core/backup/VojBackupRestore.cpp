#include "core/backup/VojBackupRestore.h"

#include "core/backup/VojRestoredSettings.h"
#include "core/backup/VojZipArchive.h"
#include "core/db/VojDBBirCheck.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojDBWordCheck.h"

#include "foundation/lang/VojLangWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

// Limits against archives that inflate far beyond any real backup.
constexpr std::uint64_t MaxTotalSize = std::uint64_t(4) << 30;
constexpr std::uint64_t RatioFreeSize = std::uint64_t(16) << 20;
constexpr std::uint64_t MaxRatio = 1000;

// Temporary files of a restore; moved-aside files add "old_" and the name
// they had.
const QString StagePrefix = QString::fromLatin1(RestoreTempPrefix);
const QString AsidePrefix = StagePrefix + QStringLiteral("old_");

QString RestoreWord(const char *Key, const QString &Name = QString())
{
    return Translate(QLatin1String(Key)).replace(QLatin1String("%s"), Name);
}

bool SystemRename(const QString &From, const QString &To)
{
    return std::rename(QFile::encodeName(From).constData(), QFile::encodeName(To).constData()) == 0;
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
    TRestoreStage(const QString &Folder, const TRestoreHooks &Hooks)
        : FFolder(Folder), FRename(Hooks.Rename ? Hooks.Rename : TRenameFile(SystemRename)), FStep(Hooks.Step)
    {
    }

    QString Error;

    // A new open temporary file for Name; null (with Error) when none.
    QTemporaryFile *NewFile(const QString &Name)
    {
        auto file = std::make_unique<QTemporaryFile>(Target(StagePrefix + QStringLiteral("XXXXXX")));
        if (!file->open()) {
            Error = file->errorString();
            return nullptr;
        }
        FFiles.push_back({Name, std::move(file)});
        return FFiles.back().File.get();
    }
    // Closes File after checking that every byte reached the disk.
    bool Finish(QTemporaryFile &File)
    {
        if (!File.flush() || File.error() != QFileDevice::NoError || ::fsync(File.handle()) != 0) {
            Error = File.errorString();
            return false;
        }
        File.close();
        return true;
    }
    bool Holds(const QString &Name) const
    {
        return std::any_of(FFiles.begin(), FFiles.end(), [&](const TStagedFile &F) { return F.Name == Name; });
    }
    const std::vector<TStagedFile> &Files() const { return FFiles; }
    QString Target(const QString &Name) const { return QDir(FFolder).filePath(Name); }

    // Every staged file takes its place, the replaced one moved aside
    // first; the replaced file of KeepOldOf is kept as KeepAs, the others
    // are removed. The journal is on disk before the first move and marked
    // committed after the last; when any step fails, every file goes back.
    bool Commit(const QString &KeepOldOf, const QString &KeepAs)
    {
        TRestoreJournal journal(FFolder);
        if (journal.Exists() && !SettleEarlier(journal))
            return false;
        const std::vector<TRestoreMove> moves = Plan(journal, KeepOldOf, KeepAs);
        // A file that could not be read whole could not be told again by
        // the next start: nothing moves.
        for (const TRestoreMove &move : moves)
            if (move.Hash.isEmpty()) {
                Error = RestoreWord("RestoreNoReplace", Native(move.Shown()));
                return false;
            }
        if (!journal.Write(moves)) {
            Error = journal.Error;
            return false;
        }
        Reached(TRestoreStep::JournalWritten);
        for (const TRestoreMove &move : moves)
            if (!FRename(Target(move.From), Target(move.To)))
                return Undo(journal, moves, RestoreWord("RestoreNoReplace", Native(move.Shown())));
        if (!journal.MarkCommitted())
            return Undo(journal, moves, journal.Error);
        Reached(TRestoreStep::Committed);
        journal.Finish(moves);
        for (TStagedFile &staged : FFiles)
            staged.File->setAutoRemove(false);
        return true;
    }

private:
    QString Native(const QString &Name) const { return QDir::toNativeSeparators(Target(Name)); }
    void Reached(TRestoreStep Step) const
    {
        if (FStep)
            FStep(Step);
    }
    // The moves in their order: each target aside (when there is one), its
    // new file in; then the kept copy's older file aside and the kept file
    // in its place.
    std::vector<TRestoreMove> Plan(const TRestoreJournal &Journal, const QString &KeepOldOf,
                                   const QString &KeepAs) const
    {
        std::vector<TRestoreMove> moves;
        QString keptAside;
        for (const TStagedFile &staged : FFiles) {
            if (!Journal.FileId(staged.Name).isEmpty()) {
                moves.push_back(Journal.Move(staged.Name, AsidePrefix + staged.Name));
                if (staged.Name == KeepOldOf)
                    keptAside = moves.back().To;
            }
            moves.push_back(Journal.Move(QFileInfo(staged.File->fileName()).fileName(), staged.Name, true));
        }
        if (!keptAside.isEmpty()) {
            if (!Journal.FileId(KeepAs).isEmpty())
                moves.push_back(Journal.Move(KeepAs, AsidePrefix + KeepAs));
            // The replaced file itself, on from where it was moved aside.
            TRestoreMove keep =
                *std::find_if(moves.begin(), moves.end(), [&](const TRestoreMove &M) { return M.To == keptAside; });
            keep.From = keptAside;
            keep.To = KeepAs;
            moves.push_back(keep);
        }
        return moves;
    }
    // Every move made goes back; Error says why (Reason) and names any file
    // that could not go back (the next start brings those back).
    bool Undo(TRestoreJournal &Journal, const std::vector<TRestoreMove> &Moves, const QString &Reason)
    {
        QStringList stuck;
        if (Journal.RollBack(Moves, FRename, stuck))
            Journal.Finish(Moves);
        Error = Reason;
        if (!stuck.isEmpty())
            Error += QLatin1Char('\n') + RestoreWord("RestoreNotBack", stuck.join(QStringLiteral(", ")));
        return false;
    }
    // A journal an earlier restore left (its files could not all go back)
    // is settled before a new one is written.
    bool SettleEarlier(TRestoreJournal &Journal)
    {
        QStringList stuck;
        if (Journal.Recover(FRename, stuck))
            return true;
        Error = RestoreWord("RestoreNotBack", stuck.join(QStringLiteral(", ")));
        return false;
    }

    QString FFolder;
    TRenameFile FRename;
    std::function<void(TRestoreStep)> FStep;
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
    // Every top-level entry whose whole name matches Pattern, the first of
    // a name only.
    bool StageMatching(const QRegularExpression &Pattern)
    {
        for (int i = 0; i < FZip.Count(); ++i) {
            const QString name = FZip.Name(i);
            if (Pattern.match(name).hasMatch() && !FStage.Holds(name) && !Stage(i, name))
                return false;
        }
        return true;
    }

private:
    bool Stage(int Index, const QString &Name)
    {
        if (FZip.IsLink(Index)) {
            FStage.Error = RestoreWord("RestoreLink", Name);
            return false;
        }
        std::uint64_t size = 0, packed = 0;
        if (!FZip.Sizes(Index, size, packed) || !WithinLimits(size, packed)) {
            FStage.Error = RestoreWord("RestoreTooLarge", Name);
            return false;
        }
        QTemporaryFile *file = FStage.NewFile(Name);
        if (!file)
            return false;
        // No more than the entry declares: the limits were checked on that.
        if (!FZip.Extract(Index, *file, size)) {
            FStage.Error = FZip.Overflowed() ? RestoreWord("RestoreTooLarge", Name) : FZip.Error();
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

const QRegularExpression &SettingsName()
{
    static const QRegularExpression name(
        QRegularExpression::anchoredPattern(QStringLiteral("(SysOp(-?[0-9]+)?|MpOp-?[0-9]+)\\.set")));
    return name;
}

// Checks what the stage holds before it replaces anything; a fault names
// Source, the file the user chose, not the stage's private copies.
bool CheckStaged(TRestoreStage &Stage, const QString &Source)
{
    for (const TStagedFile &staged : Stage.Files()) {
        const QString path = staged.File->fileName();
        if (staged.Name == QLatin1String(BirDBFileName)) {
            // The check opens a copy as the next start would, beside the
            // stage so that a killed check's files go with the stage's.
            const QTemporaryDir work(Stage.Target(StagePrefix + QStringLiteral("check_XXXXXX")));
            Stage.Error = work.isValid() ? RestoredBirDBFault(path, work.path(), QFileInfo(Source).fileName())
                                         : work.errorString();
            if (!Stage.Error.isEmpty())
                return false;
        }
        if (staged.Name == QLatin1String(WordDBFileName)) {
            Stage.Error = RestoredWordDBFault(path, QFileInfo(Source).fileName());
            if (!Stage.Error.isEmpty())
                return false;
        }
        if (SettingsName().match(staged.Name).hasMatch()) {
            const QString root = staged.Name.startsWith(QLatin1String("MpOp")) ? QStringLiteral("MpOp")
                                                                               : QStringLiteral("TSysOp");
            if (!DropUnconfinedSettingsPaths(path, root)) {
                Stage.Error = RestoreWord("RestoreBadSettings", staged.Name);
                return false;
            }
        }
    }
    return true;
}

// The staged files take their places; the record database's old copy is
// kept as "VojBir.sqlite.bak".
TBackupResult Committed(TRestoreStage &Stage, const QString &Source)
{
    if (Stage.Files().empty())
        return Failed(RestoreWord("RestoreNothing", QFileInfo(Source).fileName()));
    if (!CheckStaged(Stage, Source) ||
        !Stage.Commit(QString::fromLatin1(BirDBFileName), QString::fromLatin1(BirDBBackupFileName)))
        return Failed(Stage.Error);
    TBackupResult result;
    result.Ok = true;
    result.Files = int(Stage.Files().size());
    return result;
}

// A database file offered as it is: copied in whole, then checked.
TBackupResult RestoreDatabaseFile(const QString &Source, TRestoreStage &Stage)
{
    QFile source(Source);
    if (!source.open(QIODevice::ReadOnly))
        return Failed(source.errorString());
    QTemporaryFile *file = Stage.NewFile(QString::fromLatin1(BirDBFileName));
    if (!file)
        return Failed(Stage.Error);
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() || file->write(chunk) != chunk.size())
            return Failed(file->errorString());
    }
    if (!Stage.Finish(*file))
        return Failed(Stage.Error);
    return Committed(Stage, Source);
}

bool StageItems(TArchiveRestore &Restore, TBackupType Type, const TBackupItems &Items)
{
    if (Type == TBackupType::Import) {
        static const QRegularExpression exportName(
            QRegularExpression::anchoredPattern(QRegularExpression::escape(QLatin1String(ExportFileName))));
        return Restore.StageMatching(exportName);
    }
    if (Items[0] && !(Restore.StageEntry(QString::fromLatin1(BirDBFileName)) &&
                      Restore.StageEntry(QString::fromLatin1(BirGroupFileName))))
        return false;
    if (Items[1] && !Restore.StageMatching(SettingsName()))
        return false;
    return !Items[2] || Restore.StageEntry(QString::fromLatin1(WordDBFileName));
}

} // namespace

TBackupResult RestoreBackupArchive(const QString &Source, const QString &UserFolder, TBackupType Type,
                                   const TBackupItems &Items, const TRestoreHooks &Hooks)
{
    if (!QFileInfo(Source).isFile())
        return Failed(RestoreWord("NoBackupFile"));
    TRestoreStage stage(UserFolder, Hooks);
    TZipReader zip;
    bool notZip = false;
    if (!zip.Open(Source, &notZip)) {
        if (notZip && Type == TBackupType::Restore && Source.endsWith(QLatin1String(".sqlite"), Qt::CaseInsensitive))
            return RestoreDatabaseFile(Source, stage);
        // A file that is no archive at all is no backup file: said in the
        // user's words, not the zip library's.
        return Failed(notZip ? RestoreWord("RestoreNotArchive", QFileInfo(Source).fileName()) : zip.Error());
    }
    TArchiveRestore restore(zip, stage);
    if (!StageItems(restore, Type, Items))
        return Failed(stage.Error);
    return Committed(stage, Source);
}

QString RestoreSourceFault(const QString &Source, TBackupType Type)
{
    if (!QFileInfo(Source).isFile())
        return RestoreWord("NoBackupFile");
    TZipReader zip;
    bool notZip = false;
    if (zip.Open(Source, &notZip))
        return QString();
    // A bare record database is offered as it is; what it holds is checked
    // whole later, here only that it is an SQLite file at all.
    if (notZip && Type == TBackupType::Restore && Source.endsWith(QLatin1String(".sqlite"), Qt::CaseInsensitive)) {
        QFile file(Source);
        if (!file.open(QIODevice::ReadOnly))
            return Source + QStringLiteral(": ") + file.errorString();
        if (file.read(16) == QByteArray("SQLite format 3", 16))
            return QString();
        return RestoreWord("RestoreBadDB", QFileInfo(Source).fileName());
    }
    return notZip ? RestoreWord("RestoreNotArchive", QFileInfo(Source).fileName()) : zip.Error();
}

QString RemoveStaleRestoreFiles(const QString &UserFolder)
{
    TRestoreJournal journal(UserFolder);
    QStringList stuck;
    if (journal.Exists() && !journal.Recover(SystemRename, stuck))
        return {}; // what could not go back stays for the next try
    const QDir folder(UserFolder);
    const QStringList names = folder.entryList({StagePrefix + QLatin1Char('*')},
                                               QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        const QFileInfo info(path);
        // Only a plain file goes back to its name: a link there would lead
        // the program's writes out of the folder.
        if (name.startsWith(AsidePrefix) && info.isFile() && !info.isSymLink()) {
            const QString original = folder.filePath(name.mid(AsidePrefix.size()));
            if (!QFileInfo::exists(original) && !QFileInfo(original).isSymLink() && SystemRename(path, original))
                continue;
        }
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    return journal.KeptAside ? RestoreWord("RestoreJournalKept") : QString();
}
