#pragma once
// What a restore journal found in the user folder must prove before any of
// it is played. The journal records, for every file it moves, the file's
// identity, size and content digest as they were when the plan was written;
// anything that writes to the folder may have written the journal, so each
// file the rollback would move must be that very file still (same identity,
// same size, same bytes), moved there after the journal was written, and
// every file the finish would remove from a temporary name must be the
// restore's own copy by the same proof. A file changed in place after the
// journal (as a running program changes its files) is therefore never
// taken for the one the journal names.
#include "core/backup/VojRestoreJournal.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What one name of a folder holds now, read without following a link.
struct TFileFacts
{
    QString Id; // device and inode; empty when the name holds nothing
    bool Plain = false;
    bool Link = false;
    qint64 Size = -1;
    qint64 ChangedNs = 0; // the status change, in ns
    QByteArray Hash;      // SHA-256 in hex of the bytes (of a link: of its text)
};

// The facts of Path; the digest is read only when WithHash is set.
TFileFacts FileFactsOf(const QString &Path, bool WithHash);

// A name as a folder that ignores case and Unicode normal forms sees it:
// two spellings of one name give one folded name.
QString FoldedFileName(const QString &Name);

// Whether the found plan Moves can be played on Folder as it stands: for an
// uncommitted plan its whole rollback (last move first) and then the finish,
// for a committed one the finish alone. JournalChangedNs is the journal's
// status change. False for a plan of a journal that recorded no digests.
bool PlanProven(const QString &Folder, const std::vector<TRestoreMove> &Moves, bool Committed, qint64 JournalChangedNs);
