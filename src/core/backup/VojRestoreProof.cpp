#include "core/backup/VojRestoreProof.h"

#include "core/backup/VojBackupArchive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString IdOf(const struct stat &Info)
{
    return QStringLiteral("%1:%2").arg(quint64(Info.st_dev)).arg(quint64(Info.st_ino));
}

qint64 ChangedNsOf(const struct stat &Info)
{
    return qint64(Info.st_ctim.tv_sec) * 1000000000 + Info.st_ctim.tv_nsec;
}

// The digest of the plain file open at Fd, whose status is Info; empty when
// it cannot be read whole.
QByteArray DigestOf(int Fd, const struct stat &Info)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(Fd, buffer.data(), size_t(buffer.size()));
        if (got < 0)
            return {};
        if (got == 0)
            break;
        hash.addData(QByteArrayView(buffer.constData(), got));
        total += got;
    }
    return total == Info.st_size ? hash.result().toHex() : QByteArray();
}

QByteArray LinkDigest(const QByteArray &Path, const struct stat &Info)
{
    QByteArray text(qsizetype(Info.st_size) + 1, Qt::Uninitialized);
    const ssize_t got = ::readlink(Path.constData(), text.data(), size_t(text.size()));
    if (got < 0 || got != Info.st_size)
        return {};
    return QCryptographicHash::hash(text.left(got), QCryptographicHash::Sha256).toHex();
}

bool IsTemporary(const QString &Name)
{
    return Name.startsWith(QLatin1String(RestoreTempPrefix));
}

// The dry run of a found plan on the names it gives, as the folder stands.
class TPlanProof
{
public:
    TPlanProof(const QString &Folder, const std::vector<TRestoreMove> &Moves, qint64 JournalChangedNs)
        : FFolder(Folder), FMoves(Moves), FJournalNs(JournalChangedNs)
    {
    }

    bool Proven(bool Committed)
    {
        return Recorded() && OneSpellingEach() && DistinctFiles() && (Committed || PlayRollBack()) &&
               OwnCopiesOnly(Committed) && ShownNamesKept();
    }

private:
    // Every move names its file with the size and digest it had.
    bool Recorded() const
    {
        return std::all_of(FMoves.begin(), FMoves.end(),
                           [](const TRestoreMove &M) { return !M.Id.isEmpty() && M.Size >= 0 && !M.Hash.isEmpty(); });
    }
    // Two spellings of one name would be one file to a folder that ignores
    // case or normal forms, and two to the play: such a plan is no plan of
    // the program's, which spells each of its names one way.
    bool OneSpellingEach() const
    {
        const QString prefix = FoldedFileName(QLatin1String(RestoreTempPrefix));
        QHash<QString, QString> spelling;
        for (const TRestoreMove &move : FMoves)
            for (const QString &name : {move.From, move.To}) {
                const QString folded = FoldedFileName(name);
                if (folded.startsWith(prefix) != IsTemporary(name))
                    return false;
                if (spelling.value(folded, name) != name)
                    return false;
                spelling.insert(folded, name);
            }
        return true;
    }
    // What each name holds now; no file stands on two of them.
    bool DistinctFiles()
    {
        for (const TRestoreMove &move : FMoves)
            for (const QString &name : {move.From, move.To}) {
                if (FNow.contains(name))
                    continue;
                const QString id = FileFactsOf(Path(name), false).Id;
                FNow.insert(name, id);
                if (!id.isEmpty() && FWhere.contains(id))
                    return false;
                if (!id.isEmpty())
                    FWhere.insert(id, name);
            }
        FAt = FNow;
        return true;
    }
    // Each move made (its file stands on its target) goes back, the last
    // first, only to a free name and only when the file is the one the
    // journal recorded, moved there after the journal was written.
    bool PlayRollBack()
    {
        for (std::size_t i = FMoves.size(); i-- > 0;) {
            const TRestoreMove &move = FMoves[i];
            if (FAt.value(move.To) != move.Id)
                continue; // not made
            if (!SameFile(move, true) || !FAt.value(move.From).isEmpty())
                return false;
            FAt[move.From] = move.Id;
            FAt[move.To].clear();
        }
        return true;
    }
    // The finish removes the temporary names: each file left on one must be
    // the restore's own, a new file back on the name it was staged under
    // (uncommitted), or an old file moved aside to it (committed).
    bool OwnCopiesOnly(bool Committed)
    {
        for (auto it = FAt.cbegin(); it != FAt.cend(); ++it) {
            if (!IsTemporary(it.key()) || it.value().isEmpty())
                continue;
            const bool own = std::any_of(FMoves.begin(), FMoves.end(), [&](const TRestoreMove &M) {
                const bool names = Committed ? M.To == it.key() : M.Placing && M.From == it.key();
                return names && M.Id == it.value() && SameFile(M, false);
            });
            if (!own)
                return false;
        }
        return true;
    }
    // A name the user sees that holds a file now holds one afterwards,
    // unless its file is the new one the plan placed there, back on its
    // staged name; the kept copy may end on another name the user sees.
    bool ShownNamesKept() const
    {
        for (auto it = FNow.cbegin(); it != FNow.cend(); ++it) {
            if (IsTemporary(it.key()) || it.value().isEmpty() || !FAt.value(it.key()).isEmpty())
                continue;
            const QString id = it.value();
            const QString ends = FAt.key(id);
            const bool placedHere = std::any_of(FMoves.begin(), FMoves.end(), [&](const TRestoreMove &M) {
                return M.Placing && M.To == it.key() && M.Id == id;
            });
            if (ends.isEmpty() || (IsTemporary(ends) && !placedHere))
                return false;
        }
        return true;
    }
    // Whether the file Move names stands unchanged: the identity, size and
    // digest the journal recorded (and, for a file the rollback moves, a
    // status changed no earlier than the journal's: it was renamed there
    // after the journal was written).
    bool SameFile(const TRestoreMove &Move, bool MovedSinceJournal)
    {
        if (!FWhere.contains(Move.Id))
            return false;
        auto facts = FFacts.find(Move.Id);
        if (facts == FFacts.end())
            facts = FFacts.insert(Move.Id, FileFactsOf(Path(FWhere.value(Move.Id)), true));
        return facts->Id == Move.Id && (facts->Plain || facts->Link) && facts->Size == Move.Size &&
               facts->Hash == Move.Hash && (!MovedSinceJournal || facts->ChangedNs >= FJournalNs);
    }
    QString Path(const QString &Name) const { return QDir(FFolder).filePath(Name); }

    QString FFolder;
    const std::vector<TRestoreMove> &FMoves;
    qint64 FJournalNs;
    QHash<QString, QString> FNow;      // name -> file, as the folder stands
    QHash<QString, QString> FAt;       // name -> file, as the play goes
    QHash<QString, QString> FWhere;    // file -> the name it stands on now
    QHash<QString, TFileFacts> FFacts; // file -> its facts with the digest
};

} // namespace

TFileFacts FileFactsOf(const QString &Path, bool WithHash)
{
    const QByteArray path = QFile::encodeName(Path);
    struct stat info
    {};
    if (::lstat(path.constData(), &info) != 0)
        return {};
    TFileFacts facts;
    facts.Id = IdOf(info);
    facts.Plain = S_ISREG(info.st_mode);
    facts.Link = S_ISLNK(info.st_mode);
    facts.Size = qint64(info.st_size);
    facts.ChangedNs = ChangedNsOf(info);
    if (!WithHash)
        return facts;
    if (facts.Link) {
        facts.Hash = LinkDigest(path, info);
        return facts;
    }
    if (!facts.Plain)
        return facts;
    // The bytes are read from the very file that was looked at: opened
    // without following a link and checked to be the same.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return facts;
    struct stat opened
    {};
    if (::fstat(fd, &opened) == 0 && IdOf(opened) == facts.Id && opened.st_size == info.st_size)
        facts.Hash = DigestOf(fd, opened);
    ::close(fd);
    return facts;
}

QString FoldedFileName(const QString &Name)
{
    return Name.normalized(QString::NormalizationForm_C).toCaseFolded().normalized(QString::NormalizationForm_C);
}

bool PlanProven(const QString &Folder, const std::vector<TRestoreMove> &Moves, bool Committed, qint64 JournalChangedNs)
{
    return TPlanProof(Folder, Moves, JournalChangedNs).Proven(Committed);
}
