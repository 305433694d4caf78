// A rollback journal a killed writer left beside the record database: the
// start rolls back what still counts and leaves no journal behind.
#include "BackupTestFiles.h"
#include "support/CoreTestEnv.h"

#include "core/db/VojDB.h"
#include "core/soft/VojSoft.h"

#include <QFile>

#include <csignal>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace backuptest;

// Checks what a program start does with a journal whose writer died. For each case a forked child
// changes the database through its own SQLite connection and kills itself; the parent makes sure
// the journal is there, starts TVojSoft on that file and counts the rows by name. The order
// matters: the database is written before the fork, and the child must be dead before the start,
// or its file locks would still stand.
class LeftoverJournalTest : public CoreTest
{
protected:
    // A child writes 200 persons named "new" as an import would (holding
    // the file exclusively or not) and is killed before or after its
    // commit.
    static void WriteAndDie(bool Exclusive, bool Committed)
    {
        const pid_t child = fork();
        if (child == 0) {
            sqlite3 *db = nullptr;
            // Opened after the fork, because a SQLite connection must not be carried into a child
            // process.
            sqlite3_open(QFile::encodeName(UserFile("VojBir.sqlite")).constData(), &db);
            if (Exclusive)
                sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "BEGIN; UPDATE Bir SET tName = 'changed'", nullptr, nullptr, nullptr);
            for (int i = 0; i < 200; ++i)
                sqlite3_exec(db, "INSERT INTO Bir (tName, tMemo) VALUES ('new', zeroblob(2000))", nullptr, nullptr,
                             nullptr);
            if (Committed)
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            // SIGKILL runs no clean-up, so SQLite neither closes nor rolls back, and the child
            // never reaches the parent's code below.
            std::raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
};

TEST_F(LeftoverJournalTest, TheStartRollsBackWhatCountsAndLeavesNoJournal)
{
    const struct
    {
        const char *Name;
        bool Exclusive;
        bool Committed;
    } cases[] = {
        {"exclusive writer killed after its commit", true, true},
        {"exclusive writer killed in its transaction", true, false},
        {"writer killed in its transaction", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        WriteFile(UserFile("VojBir.sqlite"), BirDatabase(QStringLiteral("mine"), nullptr, 3));
        WriteAndDie(c.Exclusive, c.Committed);
        // In exclusive mode SQLite keeps the journal file after a commit and just invalidates it,
        // so it exists in the committed case too.
        ASSERT_TRUE(QFile::exists(UserFile("VojBir.sqlite-journal")));

        TVojSoft soft(1, true);
        EXPECT_FALSE(QFile::exists(UserFile("VojBir.sqlite-journal")));
        TSQLiteQuery count;
        count.Open(
            *soft.VojDB->VojBirDB(),
            QStringLiteral("SELECT total(tName = 'mine'), total(tName = 'new'), total(tName = 'changed') FROM Bir"));
        // A commit turns the 3 'mine' rows into 'changed' and adds 200 'new' ones: 0, 200, 3. A
        // rollback gives 3, 0, 0.
        EXPECT_EQ(count.AsFloat(0), c.Committed ? 0 : 3);
        EXPECT_EQ(count.AsFloat(1), c.Committed ? 200 : 0);
        EXPECT_EQ(count.AsFloat(2), c.Committed ? 3 : 0);
        // The database writes as ever.
        EXPECT_NO_THROW(soft.VojDB->VojBirDB()->Exec(QStringLiteral("INSERT INTO Bir (tName) VALUES ('after')")));
        TSQLiteQuery check;
        check.Open(*soft.VojDB->VojBirDB(), QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(check.AsString(0), QStringLiteral("ok"));
    }
}

} // namespace
