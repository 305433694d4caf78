#pragma once
// The journal of a restore's renames in the user folder. Before the first
// rename the whole plan (every move with the identity of the file it moves)
// is written and flushed to disk with its folder; after the last rename it
// is marked committed. Whoever finds a journal later (the next start, or the
// next restore) can therefore tell exactly which moves were made: an
// uncommitted plan is rolled back move by move, last first, a committed one
// only has its temporary files removed. A restore stopped at any instant
// thus leaves every old file or every new one.
//
// A journal found in the folder may come from anything that writes there,
// so it is trusted only as far as the folder can prove it: it names bare
// names of the folder only, every move has exactly one temporary name, and
// a rollback takes a file off a name the user sees only when that file
// came there after the journal was written (its status changed no earlier
// than the journal's) and the file the plan moved aside from that name goes
// back onto it. A new file on a name the plan did not clear first stays
// where it is. A journal that breaks a rule is never replayed: it is kept
// aside under RejectedJournalName, and the log says so once.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

// Moves the file From to To in one step, replacing To; false when it could
// not.
// The name a journal that could not be trusted is kept under (a number is
// added when the name is taken).
inline constexpr char RejectedJournalName[] = "VojRestore.journal.bad";

// A name of a file directly in a folder: not empty, no separator, not "."
// or "..".
bool IsBareFileName(const QString &Name);

using TRenameFile = std::function<bool(const QString &From, const QString &To)>;

// One planned rename, by bare names within the folder; Id tells the file
// that moves (its device and inode), so that where it stands now shows
// whether the move was made.
struct TRestoreMove
{
    QString From;
    QString To;
    QString Id;
    bool Placing = false; // it moves a new file, which an undo may replace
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
    // A move of the file that stands at From now.
    TRestoreMove Move(const QString &From, const QString &To, bool Placing = false) const
    {
        return {From, To, FileId(From), Placing};
    }

    bool Exists() const;
    // Writes the plan and makes it durable; false (nothing written) with
    // Error.
    bool Write(const std::vector<TRestoreMove> &Moves);
    // Marks the plan written last as carried out, durably, once the
    // folder's renames are on disk.
    bool MarkCommitted();
    // Undoes every move of Moves that was made, the last first, with
    // Rename; the names that could not be given back their files go to
    // Stuck. False when any could not. Own tells a plan this run wrote; of
    // a found one, a new file on a name the plan did not clear first stays.
    bool RollBack(const std::vector<TRestoreMove> &Moves, const TRenameFile &Rename, QStringList &Stuck,
                  bool Own = true) const;
    // Removes the temporary files the moves name, then the journal.
    void Finish(const std::vector<TRestoreMove> &Moves);

    // Settles a journal found in the folder: a plan never written whole
    // (no move was made then) is dropped, a committed one finished, any
    // other rolled back and finished. False, with the journal kept for
    // another try, when some file could not go back (named in Stuck).
    // A journal that breaks a rule is kept aside instead (KeptAside), and
    // nothing it names is touched.
    bool Recover(const TRenameFile &Rename, QStringList &Stuck);

    QString Error;
    bool KeptAside = false;

private:
    enum class TReadState { Whole, CutShort, Bad };

    QString Path(const QString &Name) const;
    bool Sync();
    // The journal's plan, read in bounded memory.
    TReadState Read(std::vector<TRestoreMove> &Moves, bool &Committed);
    // Whether the rollback of a found plan, played on the folder as it
    // stands, finds every way back free and leaves a file on every shown
    // name that holds one now.
    bool Provable(const std::vector<TRestoreMove> &Moves) const;
    // Whether the placing move Index follows a move of its name aside.
    static bool ClearedFirst(const std::vector<TRestoreMove> &Moves, std::size_t Index);
    // Whether a rollback undoes move Index once it was made.
    static bool Undoes(const std::vector<TRestoreMove> &Moves, std::size_t Index, bool Own);
    bool ChangedSinceJournal(const QString &Name) const;
    // Removes Name when it is a plain file of the folder.
    void RemovePlainFile(const QString &Name) const;
    void KeepAside();

    QString FFolder;
    qint64 FJournalChanged = 0; // the journal's status change, in ns
};
