#pragma once
// The journal of a restore's renames in the user folder. Before the first
// rename the whole plan (every move with the identity, size and content
// digest of the file it moves) is written and flushed to disk with its
// folder; after the last rename it is marked committed. Whoever finds a
// journal later (the next start, or the next restore) can therefore tell
// exactly which moves were made: an uncommitted plan is rolled back move by
// move, last first, a committed one only has its temporary files removed. A
// restore stopped at any instant thus leaves every name as it was, or every
// new file in place.
//
// A journal found in the folder may come from anything that writes there,
// so it is trusted only as far as the folder proves it: it names bare
// names of the folder only, every move has exactly one temporary name, and
// before anything is moved or removed the whole rollback and finish are
// played on the names as they stand (VojRestoreProof.h): each file moved or
// removed must be the very file the journal recorded, unchanged. A journal
// that breaks a rule or cannot be proven in full is never replayed: it is
// kept aside under RejectedJournalName, nothing it names is touched, and the
// log says so once.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

// The name a journal that could not be trusted is kept under (a number is
// added when the name is taken).
inline constexpr char RejectedJournalName[] = "VojRestore.journal.bad";

// A name of a file directly in a folder: not empty, no separator, not "."
// or "..".
bool IsBareFileName(const QString &Name);

// Moves the file From to To in one step, replacing To; false when it could
// not.
using TRenameFile = std::function<bool(const QString &From, const QString &To)>;

// One planned rename, by bare names within the folder; Id tells the file
// that moves (its device and inode), so that where it stands now shows
// whether the move was made, and Size and Hash (SHA-256 in hex) what it
// held when the plan was written.
struct TRestoreMove
{
    QString From;
    QString To;
    QString Id;
    bool Placing = false; // it moves a new file, which an undo may replace
    qint64 Size = -1;
    QByteArray Hash;
    // The name of the two that the user sees (the other is temporary).
    QString Shown() const;
};

class TRestoreJournal
{
public:
    explicit TRestoreJournal(const QString &Folder);

    // The identity of the file (or link) Name of the folder; empty when
    // there is none.
    QString FileId(const QString &Name) const;
    // A move of the file that stands at From now, with its size and
    // digest (read whole).
    TRestoreMove Move(const QString &From, const QString &To, bool Placing = false) const;

    bool Exists() const;
    // Writes the plan and makes it durable; false (nothing written) with
    // Error.
    bool Write(const std::vector<TRestoreMove> &Moves);
    // Marks the plan written last as carried out, durably, once the
    // folder's renames are on disk.
    bool MarkCommitted();
    // Undoes every move of Moves that was made, the last first, with
    // Rename; the names that could not be given back their files go to
    // Stuck. False when any could not.
    bool RollBack(const std::vector<TRestoreMove> &Moves, const TRenameFile &Rename, QStringList &Stuck) const;
    // Removes the temporary files the moves name, each only while it is
    // the file a move of the plan names there, then the journal.
    void Finish(const std::vector<TRestoreMove> &Moves);

    // Settles a journal found in the folder: a plan never written whole
    // (no move was made then) is dropped, a committed one finished, any
    // other rolled back and finished. False, with the journal kept for
    // another try, when some file could not go back (named in Stuck).
    // A journal that breaks a rule, cannot be proven in full or was written
    // by an older version without digests is kept aside instead
    // (KeptAside), and nothing it names is touched.
    bool Recover(const TRenameFile &Rename, QStringList &Stuck);

    QString Error;
    bool KeptAside = false;

private:
    enum class TReadState { Whole, CutShort, Bad };
    enum class TFormat { Unproven, Digests }; // the older journal, the current one

    QString Path(const QString &Name) const;
    bool Sync();
    // The journal's plan, read in bounded memory.
    TReadState Read(std::vector<TRestoreMove> &Moves, bool &Committed);
    // Removes Name when it is a plain file of the folder that a move of
    // Moves names there.
    void RemoveOwnFile(const std::vector<TRestoreMove> &Moves, const QString &Name) const;
    void KeepAside();

    QString FFolder;
    qint64 FJournalChanged = 0; // the journal's status change, in ns
};
