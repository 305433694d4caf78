#include "core/backup/VojRestoreJournal.h"

#include "core/backup/VojBackupArchive.h"
#include "core/backup/VojDurable.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>

namespace {

const QString JournalName = QString::fromLatin1(RestoreTempPrefix) + QStringLiteral("journal");
const QByteArray Header = "VojRestore journal 1";
const QByteArray EndLine = "end";
const QByteArray CommittedLine = "committed";

bool IsTemporary(const QString &Name)
{
    return Name.startsWith(QLatin1String(RestoreTempPrefix));
}

QByteArray MoveLine(const TRestoreMove &Move)
{
    return QByteArrayLiteral("move\t") + (Move.Placing ? "1" : "0") + '\t' + Move.From.toUtf8() + '\t' +
           Move.To.toUtf8() + '\t' + Move.Id.toLatin1();
}

bool ParseMove(const QByteArray &Line, TRestoreMove &Move)
{
    const QList<QByteArray> fields = Line.split('\t');
    if (fields.size() != 5 || fields[0] != "move" || fields[2].isEmpty() || fields[3].isEmpty())
        return false;
    Move = {QString::fromUtf8(fields[2]), QString::fromUtf8(fields[3]), QString::fromLatin1(fields[4]),
            fields[1] == "1"};
    return true;
}

} // namespace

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
    struct stat info {};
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
    if (Sync())
        return true;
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

bool TRestoreJournal::Read(std::vector<TRestoreMove> &Moves, bool &Committed) const
{
    QFile file(Path(JournalName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.first() != Header)
        return false;
    Moves.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i] == EndLine) {
            Committed = i + 1 < lines.size() && lines[i + 1] == CommittedLine;
            return true;
        }
        TRestoreMove move;
        if (!ParseMove(lines[i], move))
            return false;
        Moves.push_back(move);
    }
    return false; // cut short before its end: written before any move
}

bool TRestoreJournal::RollBack(const std::vector<TRestoreMove> &Moves, const TRenameFile &Rename,
                               QStringList &Stuck) const
{
    QSet<QString> newFiles;
    for (const TRestoreMove &move : Moves)
        if (move.Placing)
            newFiles.insert(move.Id);
    QStringList stuck;
    for (auto it = Moves.rbegin(); it != Moves.rend(); ++it) {
        if (it->Id.isEmpty() || FileId(it->To) != it->Id)
            continue; // not made, or undone already
        const QString atFrom = FileId(it->From);
        // Only a new file may give way; an old one is never overwritten.
        const bool free = atFrom.isEmpty() || newFiles.contains(atFrom);
        const QString visible = QDir::toNativeSeparators(Path(it->Shown()));
        if (free && Rename(Path(it->To), Path(it->From)))
            stuck.removeAll(visible);
        else if (!stuck.contains(visible))
            stuck << visible;
    }
    Stuck = stuck;
    return stuck.isEmpty();
}

void TRestoreJournal::Finish(const std::vector<TRestoreMove> &Moves)
{
    for (const TRestoreMove &move : Moves)
        for (const QString &name : {move.From, move.To})
            if (IsTemporary(name))
                QFile::remove(Path(name));
    QFile::remove(Path(JournalName));
    SyncToDisk(FFolder);
}

bool TRestoreJournal::Recover(const TRenameFile &Rename, QStringList &Stuck)
{
    std::vector<TRestoreMove> moves;
    bool committed = false;
    if (!Read(moves, committed)) {
        QFile::remove(Path(JournalName));
        return true;
    }
    if (!committed && !RollBack(moves, Rename, Stuck))
        return false;
    Finish(moves);
    return true;
}
