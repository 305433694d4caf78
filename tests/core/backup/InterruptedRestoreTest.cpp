// A restore, an import and a backup stopped at any moment, on real files:
// a child process runs the restore and is killed (SIGKILL) at a chosen
// step, then the program starts as after any kill; a restore whose files
// could not all go back is finished by the next start; and record
// databases that the start could not open, or that would refuse records
// afterwards, are refused by the restore.
#include "BackupTestFiles.h"
#include "support/CoreTestEnv.h"

#include "core/backup/VojBackupArchive.h"
#include "core/backup/VojBackupRestore.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBBirSchema.h"
#include "core/db/VojDBSoft.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace backuptest;

constexpr int OldPersons = 230;
constexpr int NewPersons = 120;

// Where the child process is killed: after its n-th rename, or once a step
// of the commit is on disk; neither: it runs to its end.
struct TKillPoint
{
    int AfterRename = 0;
    std::optional<TRestoreStep> Step;
};

// Runs the restore of Archive in a child process killed at Kill; the
// child's wait status.
int RestoreInChild(const QString &Archive, TBackupType Type, const TKillPoint &Kill)
{
    const pid_t child = fork();
    if (child == 0) {
        int renames = 0;
        const TRestoreHooks hooks(
            [&](const QString &From, const QString &To) {
                const bool moved =
                    std::rename(QFile::encodeName(From).constData(), QFile::encodeName(To).constData()) == 0;
                if (++renames == Kill.AfterRename)
                    std::raise(SIGKILL);
                return moved;
            },
            [&](TRestoreStep Step) {
                if (Kill.Step == Step)
                    std::raise(SIGKILL);
            });
        const TBackupResult result = RestoreBackupArchive(Archive, UserFolder(), Type, AllItems, hooks);
        _exit(result.Ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

bool KilledBySigkill(int Status)
{
    return WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL;
}

// The persons of the record database as the program sees it after a start,
// and how many of them are named Marker.
struct TStartedRecords
{
    qint64 All = -1;
    qint64 Marked = -1;
};

TStartedRecords StartAndCount(const QString &Marker)
{
    TVojSoft soft(1, true);
    TSQLiteQuery count;
    count.Open(*soft.VojDB->VojBirDB(), QStringLiteral("SELECT count(*), total(tName = :m) FROM Bir"),
               {{QStringLiteral("m"), Marker}});
    return {count.AsInteger(0), qint64(count.AsFloat(1))};
}

class InterruptedRestoreTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        QDir(BackupFolder()).removeRecursively();
        QDir().mkpath(BackupFolder());
    }
    QString Archive(const QString &Name) const { return QDir(BackupFolder()).filePath(Name); }
    // Its files; the archives' folder below it stays.
    void ClearUserFolder() const
    {
        const QDir folder(UserFolder());
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(folder.filePath(name));
    }
    // The names a restore leaves behind while it runs.
    QStringList Leftovers() const
    {
        return QDir(UserFolder())
            .entryList({QStringLiteral(".VojRestore_*")}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST_F(InterruptedRestoreTest, KilledAtAnyStepTheNextStartHasEveryOldFileOrEveryNewOne)
{
    const QByteArray oldDB = BirDatabase(QStringLiteral("old"), nullptr, OldPersons);
    const std::vector<std::pair<QString, QByteArray>> oldFiles{{"VojBir.sqlite", oldDB},
                                                               {"VojBirGroup.dat", "groups-old"},
                                                               {"SysOp1.set", SettingsFile("old.fsf")},
                                                               {"VojWord.sqlite", "word-old"}};
    const std::vector<std::pair<QString, QByteArray>> newFiles{
        {"VojBir.sqlite", BirDatabase(QStringLiteral("new"), nullptr, NewPersons)},
        {"VojBirGroup.dat", "groups-new"},
        {"SysOp1.set", SettingsFile("new.fsf")},
        {"VojWord.sqlite", WordDatabase("word-new")}};
    std::vector<TEntry> entries;
    for (const auto &[name, bytes] : newFiles)
        entries.push_back({name, bytes});
    MakeZip(Archive("new.zip"), entries);

    // Four files move aside, four come in, the old database becomes the
    // kept copy: nine renames, then the journal is marked committed.
    struct
    {
        const char *Name;
        TKillPoint Kill;
        bool New; // the start finds the restored files
    } cases[] = {
        {"journal written", {0, TRestoreStep::JournalWritten}, false},
        {"after rename 1", {1, {}}, false},
        {"after rename 2", {2, {}}, false},
        {"after rename 3", {3, {}}, false},
        {"after rename 4", {4, {}}, false},
        {"after rename 5", {5, {}}, false},
        {"after rename 6", {6, {}}, false},
        {"after rename 7", {7, {}}, false},
        {"after rename 8", {8, {}}, false},
        {"after rename 9", {9, {}}, false},
        {"committed", {0, TRestoreStep::Committed}, true},
        {"not killed", {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        ClearUserFolder();
        for (const auto &[name, bytes] : oldFiles)
            WriteFile(UserFile(name), bytes);
        const int status = RestoreInChild(Archive("new.zip"), TBackupType::Restore, c.Kill);
        const bool killed = c.Kill.AfterRename || c.Kill.Step;
        ASSERT_TRUE(killed ? KilledBySigkill(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

        const TStartedRecords records = StartAndCount(c.New ? QStringLiteral("new") : QStringLiteral("old"));
        const int persons = c.New ? NewPersons : OldPersons;
        EXPECT_EQ(records.All, persons);
        EXPECT_EQ(records.Marked, persons);
        // The database is compared by its records: the start may write it.
        for (const auto &[name, bytes] : c.New ? newFiles : oldFiles) {
            if (name != QLatin1String("VojBir.sqlite")) {
                EXPECT_EQ(FileBytes(UserFile(name)), bytes) << name.toStdString();
            }
        }
        if (c.New) {
            EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite.bak")), oldDB);
        } else {
            EXPECT_FALSE(QFile::exists(UserFile("VojBir.sqlite.bak")));
        }
        EXPECT_EQ(Leftovers(), QStringList());
    }
}

TEST_F(InterruptedRestoreTest, KilledAtAnyStepANameThatHeldNoFileHoldsNoneAfterTheNextStart)
{
    // Only the record database and a settings file are there: the group
    // file, the dictionary and the kept copy come with the restore.
    const QByteArray oldDB = BirDatabase(QStringLiteral("old"), nullptr, OldPersons);
    const std::vector<std::pair<QString, QByteArray>> oldFiles{{"VojBir.sqlite", oldDB},
                                                               {"SysOp1.set", SettingsFile("old.fsf")}};
    MakeZip(Archive("new.zip"), {{"VojBir.sqlite", BirDatabase(QStringLiteral("new"), nullptr, NewPersons)},
                                 {"VojBirGroup.dat", "groups-new"},
                                 {"SysOp1.set", SettingsFile("new.fsf")},
                                 {"VojWord.sqlite", WordDatabase("word-new")}});
    const auto startWithOldFiles = [&] {
        ClearUserFolder();
        for (const auto &[name, bytes] : oldFiles)
            WriteFile(UserFile(name), bytes);
    };
    // The names a start leaves with the old files alone.
    startWithOldFiles();
    StartAndCount(QStringLiteral("old"));
    const QStringList names = QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_FALSE(names.contains(QStringLiteral("VojBirGroup.dat")));

    // Two files aside, four in, the old database kept: seven renames.
    std::vector<TKillPoint> kills{{0, TRestoreStep::JournalWritten}};
    for (int rename = 1; rename <= 7; ++rename)
        kills.push_back({rename, {}});
    for (const TKillPoint &kill : kills) {
        SCOPED_TRACE(kill.AfterRename);
        startWithOldFiles();
        ASSERT_TRUE(KilledBySigkill(RestoreInChild(Archive("new.zip"), TBackupType::Restore, kill)));

        const TStartedRecords records = StartAndCount(QStringLiteral("old"));
        EXPECT_EQ(records.All, OldPersons);
        EXPECT_EQ(records.Marked, OldPersons);
        EXPECT_EQ(QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden), names);
        EXPECT_EQ(FileBytes(UserFile("SysOp1.set")), oldFiles[1].second);
        EXPECT_NE(FileBytes(UserFile("VojWord.sqlite")), WordDatabase("word-new"));
    }
}

TEST_F(InterruptedRestoreTest, AKilledRestoresJournalOfTheOlderFormatIsSetAsideAndTheRecordsStayWhole)
{
    // The journal an older version wrote names identities only: it is not
    // played, the user is told, and the start's leftover rule leaves the
    // old records or the new ones, never none.
    WriteFile(UserFile("VojBir.sqlite"), BirDatabase(QStringLiteral("old"), nullptr, OldPersons));
    const QByteArray oldDB = FileBytes(UserFile("VojBir.sqlite"));
    MakeZip(Archive("new.zip"), {{"VojBir.sqlite", BirDatabase(QStringLiteral("new"), nullptr, NewPersons)},
                                 {"VojBirGroup.dat", "groups-new"}});
    for (int rename = 1; rename <= 3; ++rename) {
        SCOPED_TRACE(rename);
        ClearUserFolder();
        WriteFile(UserFile("VojBir.sqlite"), oldDB);
        ASSERT_TRUE(KilledBySigkill(RestoreInChild(Archive("new.zip"), TBackupType::Restore, {rename, {}})));
        // The same plan as the older version wrote it.
        QByteArray older = "VojRestore journal 1\n";
        for (const QByteArray &line : FileBytes(UserFile(".VojRestore_journal")).split('\n').mid(1))
            if (!line.isEmpty())
                older += (line.startsWith("move") ? line.split('\t').mid(0, 5).join('\t') : line) + '\n';
        WriteFile(UserFile(".VojRestore_journal"), older);

        TVojSoft soft(1, true);
        EXPECT_EQ(soft.StartNote, Translate(QStringLiteral("RestoreJournalKept")));
        TSQLiteQuery count;
        count.Open(*soft.VojDB->VojBirDB(), QStringLiteral("SELECT count(*), total(tName = 'old') FROM Bir"));
        const qint64 all = count.AsInteger(0);
        EXPECT_TRUE(all == OldPersons || all == NewPersons) << all;
        EXPECT_EQ(qint64(count.AsFloat(1)), all == OldPersons ? OldPersons : 0);
        EXPECT_EQ(Leftovers(), QStringList());
    }
}

TEST_F(InterruptedRestoreTest, KilledImportKeepsTheOlderExportFileOrTheNewOne)
{
    MakeZip(Archive("e.bir"), {{"VojBirExport.sqlite", "export-new"}});
    const struct
    {
        TKillPoint Kill;
        const char *Expected;
    } cases[] = {
        {{0, TRestoreStep::JournalWritten}, "export-old"},
        {{1, {}}, "export-old"},
        {{2, {}}, "export-old"},
        {{0, TRestoreStep::Committed}, "export-new"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Expected);
        ClearUserFolder();
        WriteFile(UserFile("VojBirExport.sqlite"), "export-old");
        ASSERT_TRUE(KilledBySigkill(RestoreInChild(Archive("e.bir"), TBackupType::Import, c.Kill)));
        RemoveStaleRestoreFiles(UserFolder());
        EXPECT_EQ(FileBytes(UserFile("VojBirExport.sqlite")), c.Expected);
        EXPECT_EQ(QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden), QStringList({"VojBirExport.sqlite"}));
    }
}

TEST_F(InterruptedRestoreTest, AFileThatCouldNotGoBackIsPutBackByTheNextStart)
{
    const QByteArray oldDB = BirDatabase(QStringLiteral("old"), nullptr, OldPersons);
    WriteFile(UserFile("VojBir.sqlite"), oldDB);
    WriteFile(UserFile("VojBirGroup.dat"), "groups-old");
    MakeZip(Archive("new.zip"),
            {{"VojBir.sqlite", BirDatabase(QStringLiteral("new"))}, {"VojBirGroup.dat", "groups-new"}});
    // The group file's new copy cannot come in (the 4th rename), and of the
    // undoing renames the last, the old database's way back, fails too.
    int calls = 0;
    const TRenameFile rename = [&](const QString &From, const QString &To) {
        ++calls;
        return calls != 4 && calls != 7 &&
               std::rename(QFile::encodeName(From).constData(), QFile::encodeName(To).constData()) == 0;
    };
    const TBackupResult r =
        RestoreBackupArchive(Archive("new.zip"), UserFolder(), TBackupType::Restore, AllItems, rename);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(calls, 7);
    EXPECT_TRUE(r.Error.contains(QDir::toNativeSeparators(UserFile("VojBir.sqlite")))) << r.Error.toStdString();
    EXPECT_FALSE(QFile::exists(UserFile("VojBir.sqlite")));
    EXPECT_EQ(FileBytes(UserFile("VojBirGroup.dat")), "groups-old");

    const TStartedRecords records = StartAndCount(QStringLiteral("old"));
    EXPECT_EQ(records.All, OldPersons);
    EXPECT_EQ(records.Marked, OldPersons);
    EXPECT_EQ(FileBytes(UserFile("VojBirGroup.dat")), "groups-old");
    EXPECT_EQ(Leftovers(), QStringList());
}

// A file of the oldest layout that converts: a person and its group.
const char *const OldestLayout =
    "CREATE TABLE Bir (pk INTEGER PRIMARY KEY, iGroup INTEGER, tMyName TEXT, iSurName INTEGER, iSex INTEGER, "
    "iYearMode INTEGER, iYear INTEGER, iMonth INTEGER, iDay INTEGER, iHour INTEGER, iMinute INTEGER, iEM INTEGER, "
    "iHourGood INTEGER, tMyMemo TEXT, iMyFG0 INTEGER, iMyFG1 INTEGER, iMyFG2 INTEGER, iMyFG3 INTEGER, "
    "iMyBgSUS0 INTEGER, iMyBgSUS1 INTEGER, iMyBgSUS2 INTEGER, iMyBgSUS3 INTEGER, iMyBgSUS4 INTEGER, "
    "iMyBgDU INTEGER, iMyGvMainGon INTEGER, tMyData TEXT);"
    "INSERT INTO Bir VALUES (1, 0, 'oldest', 1, 1, 1, 1980, 5, 6, 7, 30, 0, 0, '', "
    "1, 2, 3, 4, 0, 1, 2, 3, 4, 6, 2, '');"
    "CREATE TABLE BirGroup (iKey INTEGER PRIMARY KEY, tItem TEXT, iLastBir INTEGER, iOrder INTEGER);"
    "INSERT INTO BirGroup VALUES (0, 'friends', 0, 1);";

QByteArray RawDatabase(const char *SQL)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("raw.sqlite"));
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, SQL, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST_F(InterruptedRestoreTest, DatabasesTheStartCouldNotOpenOrWriteAreRefused)
{
    WriteFile(UserFile("VojBir.sqlite"), BirDatabase(QStringLiteral("mine")));
    WriteFile(UserFile("VojBirGroup.dat"), "groups-mine");
    const QByteArray uniqueGroup = "PRAGMA foreign_keys=OFF; DROP TABLE Bir; CREATE TABLE Bir (" +
                                   BirFieldDefinitions(*FindBirTable(QStringLiteral("Bir"))).toUtf8() +
                                   ", UNIQUE (iGroup));";
    const struct
    {
        const char *Name;
        QByteArray Database;
        const char *Word; // the reason's word
    } cases[] = {
        // Keyed by "pk" but no older file the conversion can read.
        {"oldest layout that does not convert",
         BirDatabase("x", "PRAGMA foreign_keys=OFF; DROP TABLE Bir; CREATE TABLE Bir (pk INTEGER PRIMARY KEY, "
                          "tName TEXT, tNo TEXT); INSERT INTO Bir VALUES (1, 'x', '1');"),
         "RestoreDBLayout"},
        // The second record of a group would be refused (the stored one
        // is in another group than a new record's).
        {"unique index",
         BirDatabase("u", "UPDATE Bir SET iGroup = 5; CREATE UNIQUE INDEX BirOnePerGroup ON Bir (iGroup);"),
         "RestoreDBObject"},
        {"unique index under the program's name",
         BirDatabase("u", "UPDATE Bir SET iGroup = 5; DROP INDEX Bir_iGroup; "
                          "CREATE UNIQUE INDEX Bir_iGroup ON Bir (iGroup);"),
         "RestoreDBObject"},
        // Fails for every record that has a name (the stored one has none).
        {"expression index",
         BirDatabase("", "CREATE INDEX BirNamed ON Bir (abs(CASE WHEN coalesce(tName, '') = '' THEN 0 "
                         "ELSE -9223372036854775807 - 1 END));"),
         "RestoreDBObject"},
        {"table of its own", BirDatabase("t", "CREATE TABLE Extra (x);"), "RestoreDBObject"},
        {"virtual table", BirDatabase("v", "CREATE VIRTUAL TABLE Notes USING fts5(x);"), "RestoreDBObject"},
        {"table constraint", BirDatabase("c", uniqueGroup.constData()), "RestoreDBLayout"},
        // Fewer than 2^20 new keys left below the 32-bit top.
        {"key counter at the limit",
         BirDatabase("k", "UPDATE sqlite_sequence SET seq = 2147483647 WHERE name = 'Bir';"), "RestoreDBKeys"},
        {"key at the limit", BirDatabase("k", "UPDATE BirCMDJ SET iKey = 2147483647;"), "RestoreDBKeys"},
        {"key counter two below the top",
         BirDatabase("k", "UPDATE sqlite_sequence SET seq = 2147483645 WHERE name = 'Bir';"), "RestoreDBKeys"},
        {"key counter just inside the margin",
         BirDatabase("k", "INSERT INTO sqlite_sequence (name, seq) VALUES ('Selday', 2147483647 - 1048575);"),
         "RestoreDBKeys"},
        // Charts waiting for the next persons the user makes.
        {"charts on persons not yet made",
         BirDatabase("o", "INSERT INTO BirDivin (iBirKey, tItem) VALUES (2, 'planted'), (3, 'planted');"),
         "RestoreDBOrphans"},
        {"a chart whose person is gone", BirDatabase("o", "DELETE FROM Bir;"), "RestoreDBOrphans"},
        {"an attachment on a chart not yet made",
         BirDatabase("o", "INSERT INTO BirCMDJAttach (iCMDJKey, tItem) VALUES (2, 'planted');"), "RestoreDBOrphans"},
        {"a link to a missing person", BirDatabase("o", "INSERT INTO BirLink (iBirKey, iLinkBir) VALUES (7, 1);"),
         "RestoreDBOrphans"},
    };
    const QStringList before = QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden);
    const QByteArray mine = FileBytes(UserFile("VojBir.sqlite"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        MakeZip(Archive("crafted.zip"), {{"VojBir.sqlite", c.Database}});
        const TBackupResult r =
            RestoreBackupArchive(Archive("crafted.zip"), UserFolder(), TBackupType::Restore, AllItems);
        EXPECT_FALSE(r.Ok);
        const QString word = Translate(QLatin1String(c.Word));
        EXPECT_TRUE(r.Error.startsWith(word.section(QStringLiteral("%s"), 0, 0))) << r.Error.toStdString();
        EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite")), mine);
        EXPECT_EQ(QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden), before);
        EXPECT_EQ(Leftovers(), QStringList());
    }
}

TEST_F(InterruptedRestoreTest, RestoredDatabasesOpenAndTakeNewRecordsAtTheNextStart)
{
    const struct
    {
        const char *Name;
        QByteArray Database;
        qint64 Persons;
    } cases[] = {
        {"oldest layout", RawDatabase(OldestLayout), 1},
        {"older layout", BirDatabase("older", "ALTER TABLE Bir DROP COLUMN bPhotos; DROP TABLE BirSealAttach;"), 1},
        // Room for 2^20 new keys exactly.
        {"key counter at the margin",
         BirDatabase("k", "UPDATE sqlite_sequence SET seq = 2147483647 - 1048576 WHERE name = 'Bir';"), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        ClearUserFolder();
        WriteFile(UserFile("VojBir.sqlite"), BirDatabase(QStringLiteral("mine")));
        MakeZip(Archive("sound.zip"), {{"VojBir.sqlite", c.Database}});
        const TBackupResult r =
            RestoreBackupArchive(Archive("sound.zip"), UserFolder(), TBackupType::Restore, AllItems);
        ASSERT_TRUE(r.Ok) << r.Error.toStdString();
        TVojSoft soft(1, true);
        TSQLiteConnection &records = *soft.VojDB->VojBirDB();
        records.Exec(QStringLiteral("INSERT INTO Bir (iGroup, tName) VALUES (1, 'Ann')"));
        TSQLiteQuery count;
        count.Open(records, QStringLiteral("SELECT count(*), max(iKey) FROM Bir"));
        EXPECT_EQ(count.AsInteger(0), c.Persons + 1);
        EXPECT_LE(count.AsInteger(1), 2147483647);
    }
}

TEST_F(InterruptedRestoreTest, ABackupKilledWhileItWritesLeavesNothingAfterTheNextStart)
{
    WriteFile(UserFile("VojBir.sqlite"), BirDatabase(QStringLiteral("mine")));
    QByteArray noise(24 << 20, Qt::Uninitialized);
    QRandomGenerator(11).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    WriteFile(UserFile("VojWord.sqlite"), noise); // does not compress: long to write
    WriteFile(Archive("20260101.zip"), "an older archive");
    const QString archive = Archive("20260305.zip");
    const pid_t child = fork();
    if (child == 0)
        _exit(WriteBackupArchive(archive, UserFolder(), TBackupType::Backup, AllItems).Ok ? 0 : 1);
    // Killed as soon as the archive being written holds some bytes.
    bool killed = false;
    for (int i = 0; i < 20000 && !killed; ++i) {
        for (const QFileInfo &file : QDir(BackupFolder()).entryInfoList(QDir::Files | QDir::Hidden))
            if (file.fileName() != QLatin1String("20260101.zip") && file.size() > 0) {
                killed = kill(child, SIGKILL) == 0;
                break;
            }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(killed && KilledBySigkill(status)) << "the backup ended before it could be killed";
    EXPECT_FALSE(QFile::exists(archive));
    {
        TVojSoft soft(1, true);
    }
    EXPECT_EQ(QDir(BackupFolder()).entryList(QDir::Files | QDir::Hidden), QStringList({"20260101.zip"}));
    // The next backup is whole.
    ASSERT_TRUE(WriteBackupArchive(archive, UserFolder(), TBackupType::Backup, AllItems).Ok);
    EXPECT_EQ(QDir(BackupFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"20260101.zip", "20260305.zip"}));
}

} // namespace
