#include "core/backup/VojRestoreJournal.h"

#include "core/backup/VojBackupArchive.h"
#include "core/backup/VojDurable.h"
#include "core/backup/VojRestoreProof.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

namespace {

const QString JournalName = QString::fromLatin1(RestoreTempPrefix) + QStringLiteral("journal");
// The current journal records each moved file's size and digest; the
// older one (version 1) only its identity, which proves nothing.
const QByteArray Header = "VojRestore journal 2";
const QByteArray UnprovenHeader = "VojRestore journal 1";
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

bool IsDigits(const QByteArray &Text)
{
    return !Text.isEmpty() && Text.size() <= 18 &&
           std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
}

bool IsIdentity(const QByteArray &Id)
{
    if (Id.isEmpty())
        return true;
    const qsizetype colon = Id.indexOf(':');
    return colon > 0 && IsDigits(Id.left(colon)) && IsDigits(Id.mid(colon + 1));
}

bool IsDigest(const QByteArray &Hash)
{
    return Hash.size() == 64 && std::all_of(Hash.begin(), Hash.end(),
                                            [](char C) { return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f'); });
}

// A move the restore itself could have planned: bare names other than the
// journal's, exactly one of them temporary, and a new file only from a
// temporary name.
bool IsPlannable(const TRestoreMove &Move)
{
    const auto own = [](const QString &Name) {
        return IsBareFileName(Name) && FoldedFileName(Name) != FoldedFileName(JournalName);
    };
    return own(Move.From) && own(Move.To) && IsTemporary(Move.From) != IsTemporary(Move.To) &&
           (!Move.Placing || IsTemporary(Move.From));
}

QByteArray MoveLine(const TRestoreMove &Move)
{
    return QByteArrayLiteral("move\t") + (Move.Placing ? "1" : "0") + '\t' + Move.From.toUtf8() + '\t' +
           Move.To.toUtf8() + '\t' + Move.Id.toLatin1() + '\t' + QByteArray::number(Move.Size) + '\t' + Move.Hash;
}

// A move line: "move", placing, from, to, identity, and in the current
// format the size and digest; an older line leaves them unknown.
bool ParseMove(const QByteArray &Line, bool Digests, TRestoreMove &Move)
{
    const QList<QByteArray> fields = Line.split('\t');
    if (fields.size() != (Digests ? 7 : 5) || fields[0] != "move" || (fields[1] != "0" && fields[1] != "1") ||
        !IsIdentity(fields[4]))
        return false;
    Move = {QString::fromUtf8(fields[2]),
            QString::fromUtf8(fields[3]),
            QString::fromLatin1(fields[4]),
            fields[1] == "1",
            -1,
            QByteArray()};
    if (Digests) {
        if (!IsDigits(fields[5]) || !IsDigest(fields[6]))
            return false;
        Move.Size = fields[5].toLongLong();
        Move.Hash = fields[6];
    }
    return IsPlannable(Move);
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
    return FileFactsOf(Path(Name), false).Id;
}

TRestoreMove TRestoreJournal::Move(const QString &From, const QString &To, bool Placing) const
{
    const TFileFacts facts = FileFactsOf(Path(From), true);
    return {From, To, facts.Id, Placing, facts.Size, facts.Hash};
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
        FJournalChanged = FileFactsOf(file.fileName(), false).ChangedNs;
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
    const TFileFacts status = FileFactsOf(Path(JournalName), false);
    QFile file(Path(JournalName));
    if (!status.Plain || file.size() > MaxJournalSize || !file.open(QIODevice::ReadOnly))
        return TReadState::Bad;
    FJournalChanged = status.ChangedNs;
    Moves.clear();
    Committed = false;
    bool ended = false;
    bool digests = false;
    for (int index = 0;; ++index) {
        QByteArray line = file.readLine(MaxLineSize);
        if (!line.endsWith('\n')) {
            // The last line, cut short by a stop while it was written: a
            // plan never written whole (no move made), or a mark begun once
            // every move was on disk.
            if (!file.atEnd())
                return TReadState::Bad;
            if (!ended)
                return index > 0 || Header.startsWith(line) || UnprovenHeader.startsWith(line) ? TReadState::CutShort
                                                                                               : TReadState::Bad;
            if (!CommittedLine.startsWith(line) || (Committed && !line.isEmpty()))
                return TReadState::Bad;
            Committed = Committed || !line.isEmpty();
            return TReadState::Whole;
        }
        line.chop(1);
        if (index == 0) {
            if (line != Header && line != UnprovenHeader)
                return TReadState::Bad;
            digests = line == Header;
        } else if (ended) {
            if (line != CommittedLine || Committed)
                return TReadState::Bad;
            Committed = true;
        } else if (line == EndLine) {
            ended = true;
        } else {
            TRestoreMove move;
            if (!ParseMove(line, digests, move))
                return TReadState::Bad;
            Moves.push_back(move);
        }
    }
}

bool TRestoreJournal::RollBack(const std::vector<TRestoreMove> &Moves, const TRenameFile &Rename,
                               QStringList &Stuck) const
{
    QStringList stuck;
    for (std::size_t i = Moves.size(); i-- > 0;) {
        const TRestoreMove &move = Moves[i];
        if (!IsPlannable(move) || move.Id.isEmpty() || FileId(move.To) != move.Id)
            continue; // never the folder's to move, not made, or undone already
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

void TRestoreJournal::RemoveOwnFile(const std::vector<TRestoreMove> &Moves, const QString &Name) const
{
    if (!IsBareFileName(Name) || !FileFactsOf(Path(Name), false).Plain)
        return;
    const QString id = FileId(Name);
    if (std::any_of(Moves.begin(), Moves.end(),
                    [&](const TRestoreMove &M) { return M.Id == id && (M.From == Name || M.To == Name); }))
        QFile::remove(Path(Name));
}

void TRestoreJournal::Finish(const std::vector<TRestoreMove> &Moves)
{
    for (const TRestoreMove &move : Moves)
        for (const QString &name : {move.From, move.To})
            if (IsTemporary(name) && name != JournalName)
                RemoveOwnFile(Moves, name);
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
    if (!PlanProven(FFolder, moves, committed, FJournalChanged)) {
        KeepAside();
        return true;
    }
    if (!committed && !RollBack(moves, Rename, Stuck))
        return false;
    Finish(moves);
    return true;
}
