#include "core/backup/VojRestoreJournal.h"

#include "core/backup/VojBackupArchive.h"
#include "core/backup/VojDurable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

#include <sys/stat.h>

namespace {

const QString JournalName = QString::fromLatin1(RestoreTempPrefix) + QStringLiteral("journal");
const QByteArray Header = "VojRestore journal 1";
const QByteArray EndLine = "end";
const QByteArray CommittedLine = "committed";
// A real plan names a few files: a longer file is no plan of ours and is
// never read whole.
constexpr qint64 MaxJournalSize = 1 << 20;
constexpr qint64 MaxLineSize = 4096;

bool IsTemporary(const QString &Name)
{
    return Name.startsWith(QLatin1String(RestoreTempPrefix));
}

bool IsIdentity(const QByteArray &Id)
{
    if (Id.isEmpty())
        return true;
    const qsizetype colon = Id.indexOf(':');
    const auto digits = [](const QByteArray &Part) {
        return !Part.isEmpty() && std::all_of(Part.begin(), Part.end(), [](char C) { return C >= '0' && C <= '9'; });
    };
    return colon > 0 && digits(Id.left(colon)) && digits(Id.mid(colon + 1));
}

// A move the restore itself could have planned: bare names other than the
// journal's, exactly one of them temporary, and a new file only from a
// temporary name.
bool IsPlannable(const TRestoreMove &Move)
{
    const auto own = [](const QString &Name) { return IsBareFileName(Name) && Name != JournalName; };
    return own(Move.From) && own(Move.To) && IsTemporary(Move.From) != IsTemporary(Move.To) &&
           (!Move.Placing || IsTemporary(Move.From));
}

QByteArray MoveLine(const TRestoreMove &Move)
{
    return QByteArrayLiteral("move\t") + (Move.Placing ? "1" : "0") + '\t' + Move.From.toUtf8() + '\t' +
           Move.To.toUtf8() + '\t' + Move.Id.toLatin1();
}

bool ParseMove(const QByteArray &Line, TRestoreMove &Move)
{
    const QList<QByteArray> fields = Line.split('\t');
    if (fields.size() != 5 || fields[0] != "move" || (fields[1] != "0" && fields[1] != "1") || !IsIdentity(fields[4]))
        return false;
    Move = {QString::fromUtf8(fields[2]), QString::fromUtf8(fields[3]), QString::fromLatin1(fields[4]),
            fields[1] == "1"};
    return IsPlannable(Move);
}

struct TFileStatus
{
    bool Exists = false;
    bool Plain = false; // a regular file, not a link
    qint64 ChangedNs = 0;
};

TFileStatus StatusOf(const QString &Path)
{
    struct stat info
    {};
    if (::lstat(QFile::encodeName(Path).constData(), &info) != 0)
        return {};
    return {true, S_ISREG(info.st_mode), qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

} // namespace

bool IsBareFileName(const QString &Name)
{
    return !Name.isEmpty() && Name != QLatin1String(".") && Name != QLatin1String("..") &&
           !Name.contains(QLatin1Char('/')) && !Name.contains(QLatin1Char('\\')) && !Name.contains(QChar(0));
}

QString TRestoreMove::Shown() const
{
    return IsTemporary(From) ? To : From;
}

TRestoreJournal::TRestoreJournal(const QString &Folder) : FFolder(Folder) {}

QString TRestoreJournal::Path(const QString &Name) const
{
    return QDir(FFolder).filePath(Name);
}

QString TRestoreJournal::FileId(const QString &Name) const
{
    struct stat info
    {};
    if (::lstat(QFile::encodeName(Path(Name)).constData(), &info) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

bool TRestoreJournal::Exists() const
{
    return QFileInfo::exists(Path(JournalName));
}

bool TRestoreJournal::Sync()
{
    if (SyncToDisk(Path(JournalName)) && SyncToDisk(FFolder))
        return true;
    Error = QStringLiteral("Cannot flush \"%1\" to disk").arg(QDir::toNativeSeparators(Path(JournalName)));
    return false;
}

bool TRestoreJournal::Write(const std::vector<TRestoreMove> &Moves)
{
    QByteArray text = Header + '\n';
    for (const TRestoreMove &move : Moves)
        text += MoveLine(move) + '\n';
    text += EndLine + '\n';
    QFile file(Path(JournalName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush()) {
        Error = file.errorString();
        file.close();
        QFile::remove(file.fileName());
        return false;
    }
    file.close();
    if (Sync()) {
        FJournalChanged = StatusOf(file.fileName()).ChangedNs;
        return true;
    }
    QFile::remove(file.fileName());
    return false;
}

bool TRestoreJournal::MarkCommitted()
{
    // The renames reach the disk before the mark that says they were made.
    if (!SyncToDisk(FFolder)) {
        Error = QStringLiteral("Cannot flush \"%1\" to disk").arg(QDir::toNativeSeparators(FFolder));
        return false;
    }
    QFile file(Path(JournalName));
    const QByteArray line = CommittedLine + '\n';
    if (!file.open(QIODevice::Append) || file.write(line) != line.size() || !file.flush()) {
        Error = file.errorString();
        return false;
    }
    file.close();
    return Sync();
}

TRestoreJournal::TReadState TRestoreJournal::Read(std::vector<TRestoreMove> &Moves, bool &Committed)
{
    const TFileStatus status = StatusOf(Path(JournalName));
    QFile file(Path(JournalName));
    if (!status.Plain || file.size() > MaxJournalSize || !file.open(QIODevice::ReadOnly))
        return TReadState::Bad;
    FJournalChanged = status.ChangedNs;
    Moves.clear();
    Committed = false;
    bool ended = false;
    for (int index = 0;; ++index) {
        QByteArray line = file.readLine(MaxLineSize);
        if (!line.endsWith('\n')) {
            // The last line, cut short by a stop while it was written: a
            // plan never written whole (no move made), or a mark begun once
            // every move was on disk.
            if (!file.atEnd())
                return TReadState::Bad;
            if (!ended)
                return index > 0 || Header.startsWith(line) ? TReadState::CutShort : TReadState::Bad;
            if (!CommittedLine.startsWith(line) || (Committed && !line.isEmpty()))
                return TReadState::Bad;
            Committed = Committed || !line.isEmpty();
            return TReadState::Whole;
        }
        line.chop(1);
        if (index == 0) {
            if (line != Header)
                return TReadState::Bad;
        } else if (ended) {
            if (line != CommittedLine || Committed)
                return TReadState::Bad;
            Committed = true;
        } else if (line == EndLine) {
            ended = true;
        } else {
            TRestoreMove move;
            if (!ParseMove(line, move))
                return TReadState::Bad;
            Moves.push_back(move);
        }
    }
}

bool TRestoreJournal::ChangedSinceJournal(const QString &Name) const
{
    const TFileStatus status = StatusOf(Path(Name));
    return status.Exists && status.ChangedNs >= FJournalChanged;
}

bool TRestoreJournal::ClearedFirst(const std::vector<TRestoreMove> &Moves, std::size_t Index)
{
    const TRestoreMove &placing = Moves[Index];
    return std::any_of(Moves.begin(), Moves.begin() + qsizetype(Index),
                       [&](const TRestoreMove &M) { return !M.Placing && M.From == placing.To && IsTemporary(M.To); });
}

bool TRestoreJournal::Undoes(const std::vector<TRestoreMove> &Moves, std::size_t Index, bool Own)
{
    // A found plan cannot prove that the file on a name it did not clear
    // first is the one it placed there: any live file may be named so.
    // Leaving it removes nothing, so that step is taken as finished.
    return Own || !Moves[Index].Placing || ClearedFirst(Moves, Index);
}

bool TRestoreJournal::Provable(const std::vector<TRestoreMove> &Moves) const
{
    // The rollback is played on the names as they stand: each step it would
    // take must find its way back free, and every shown name that holds a
    // file now must hold one afterwards, so that no live file ends on a
    // temporary name that the finish removes (a kept copy may end on
    // another shown name).
    QHash<QString, QString> at;
    for (const TRestoreMove &move : Moves)
        for (const QString &name : {move.From, move.To})
            at.insert(name, FileId(name));
    QHash<QString, QString> shownNow; // name -> file
    for (auto it = at.cbegin(); it != at.cend(); ++it)
        if (!IsTemporary(it.key()) && !it.value().isEmpty())
            shownNow.insert(it.key(), it.value());
    for (std::size_t i = Moves.size(); i-- > 0;) {
        const TRestoreMove &move = Moves[i];
        if (move.Id.isEmpty() || at.value(move.To) != move.Id)
            continue; // not made
        // A step the restore made onto a shown name changed that name after
        // the journal was written.
        if (!IsTemporary(move.To) && !ChangedSinceJournal(move.To))
            return false;
        if (!Undoes(Moves, i, false))
            continue;
        if (!at.value(move.From).isEmpty())
            return false;
        at[move.From] = move.Id;
        at[move.To].clear();
    }
    QSet<QString> shownAfter;
    for (auto it = at.cbegin(); it != at.cend(); ++it)
        if (!IsTemporary(it.key()) && !it.value().isEmpty())
            shownAfter.insert(it.value());
    for (auto it = shownNow.cbegin(); it != shownNow.cend(); ++it)
        if (at.value(it.key()).isEmpty() && !shownAfter.contains(it.value()))
            return false;
    return true;
}

bool TRestoreJournal::RollBack(const std::vector<TRestoreMove> &Moves, const TRenameFile &Rename, QStringList &Stuck,
                               bool Own) const
{
    QStringList stuck;
    for (std::size_t i = Moves.size(); i-- > 0;) {
        const TRestoreMove &move = Moves[i];
        if (!IsPlannable(move) || move.Id.isEmpty() || FileId(move.To) != move.Id || !Undoes(Moves, i, Own))
            continue; // never the folder's to move, not made, undone already, or left
        // A file goes back only to a free name: nothing is overwritten.
        const bool free = FileId(move.From).isEmpty();
        const QString visible = QDir::toNativeSeparators(Path(move.Shown()));
        if (free && Rename(Path(move.To), Path(move.From)))
            stuck.removeAll(visible);
        else if (!stuck.contains(visible))
            stuck << visible;
    }
    Stuck = stuck;
    return stuck.isEmpty();
}

void TRestoreJournal::RemovePlainFile(const QString &Name) const
{
    if (IsBareFileName(Name) && StatusOf(Path(Name)).Plain)
        QFile::remove(Path(Name));
}

void TRestoreJournal::Finish(const std::vector<TRestoreMove> &Moves)
{
    for (const TRestoreMove &move : Moves)
        for (const QString &name : {move.From, move.To})
            if (IsTemporary(name) && name != JournalName)
                RemovePlainFile(name);
    QFile::remove(Path(JournalName));
    SyncToDisk(FFolder);
}

void TRestoreJournal::KeepAside()
{
    const QDir folder(FFolder);
    QString name = QString::fromLatin1(RejectedJournalName);
    for (int n = 1; QFileInfo::exists(folder.filePath(name)) || QFileInfo(folder.filePath(name)).isSymLink(); ++n)
        name = QStringLiteral("%1.%2").arg(QLatin1String(RejectedJournalName)).arg(n);
    // A rename moves the entry itself, a link included, never what it
    // names.
    const QByteArray from = QFile::encodeName(Path(JournalName));
    if (std::rename(from.constData(), QFile::encodeName(folder.filePath(name)).constData()) != 0)
        QFile::remove(Path(JournalName));
    SyncToDisk(FFolder);
    KeptAside = true;
    qWarning("An unfinished restore's journal could not be proven and was set aside as %s",
             qUtf8Printable(QDir::toNativeSeparators(folder.filePath(name))));
}

bool TRestoreJournal::Recover(const TRenameFile &Rename, QStringList &Stuck)
{
    std::vector<TRestoreMove> moves;
    bool committed = false;
    switch (Read(moves, committed)) {
    case TReadState::CutShort: QFile::remove(Path(JournalName)); return true;
    case TReadState::Bad: KeepAside(); return true;
    case TReadState::Whole: break;
    }
    if (!committed && !Provable(moves)) {
        KeepAside();
        return true;
    }
    if (!committed && !RollBack(moves, Rename, Stuck, false))
        return false;
    Finish(moves);
    return true;
}
