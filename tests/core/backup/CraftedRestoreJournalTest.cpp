// Restore journals and leftovers that the program did not write, found in
// the user folder at a start: whatever they name, the start changes nothing
// outside the user folder, keeps the records, replays none of them and
// tells the user once that an unfinished restore was found and left as it
// was.
#include "BackupTestFiles.h"
#include "support/CoreTestEnv.h"

#include "core/backup/VojBackupRestore.h"
#include "core/backup/VojRestoreJournal.h"
#include "core/db/VojDB.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include <sys/stat.h>

namespace {

using namespace backuptest;

const QString Journal = QStringLiteral(".VojRestore_journal");

QString IdOf(const QString &Path)
{
    struct stat info
    {};
    if (::lstat(QFile::encodeName(Path).constData(), &info) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

// Every entry below Folder: a file by its bytes, a link by its target, a
// folder by its name.
QMap<QString, QByteArray> Snapshot(const QString &Folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(Folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = QDir(Folder).relativeFilePath(info.filePath());
        if (info.isSymLink())
            entries[name] = "link:" + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            entries[name] = "folder";
        else {
            QFile file(info.filePath());
            entries[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        }
    }
    return entries;
}

class CraftedRestoreJournalTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        QDir(Outside()).removeRecursively();
        QDir().mkpath(Outside());
        WriteFile(OutsideFile("victim.txt"), "victim");
        WriteFile(OutsideFile("intruder.txt"), "intruder");
        WriteFile(UserFile("VojBir.sqlite"), BirDatabase(QStringLiteral("mine"), nullptr, 3));
        WriteFile(UserFile("VojBirGroup.dat"), "groups-mine");
        QDir().mkpath(UserFile("prog"));
        WriteFile(UserFile("prog/reading.vjp"), "a script");
    }
    void TearDown() override { QDir(Outside()).removeRecursively(); }

    // The user folder's neighbour.
    static QString Outside() { return QDir::cleanPath(UserFolder() + QStringLiteral("../outside")); }
    static QString OutsideFile(const QString &Name) { return Outside() + QLatin1Char('/') + Name; }

    // The journal is written after every file it names, as a crafted one
    // would be: the files' status changes all come before the journal's.
    // Digests tells the current format (each file's size and digest) from
    // the older one.
    static void PlantJournal(const QByteArray &Lines, bool Digests = false)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        WriteFile(UserFile(Journal), (Digests ? "VojRestore journal 2\n" : "VojRestore journal 1\n") + Lines);
    }
    static QByteArray Move(bool Placing, const QString &From, const QString &To, const QString &Id)
    {
        return "move\t" + QByteArray(Placing ? "1" : "0") + '\t' + From.toUtf8() + '\t' + To.toUtf8() + '\t' +
               Id.toLatin1() + '\n';
    }
    // A move of the file the user folder's File holds now, recorded as the
    // restore records it: in the current format with its size and digest.
    static QByteArray Step(bool Digests, bool Placing, const QString &From, const QString &To, const QString &File)
    {
        QByteArray line = Move(Placing, From, To, IdOf(UserFile(File)));
        if (Digests) {
            const QByteArray bytes = FileBytes(UserFile(File));
            line.chop(1);
            line += '\t' + QByteArray::number(bytes.size()) + '\t' +
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\n';
        }
        return line;
    }

    // The persons named "mine" after a start, and what it told the user.
    static std::pair<qint64, QString> Start()
    {
        TVojSoft soft(1, true);
        TSQLiteQuery count;
        count.Open(*soft.VojDB->VojBirDB(), QStringLiteral("SELECT count(*) FROM Bir WHERE tName = 'mine'"));
        return {count.AsInteger(0), soft.StartNote};
    }
};

TEST_F(CraftedRestoreJournalTest, AJournalNamingFilesOutsideOrNotPlacedByItIsKeptAsideAndNothingMoves)
{
    const QString live = UserFile("VojBir.sqlite");
    const QString group = UserFile("VojBirGroup.dat");
    const struct
    {
        const char *Name;
        std::function<QByteArray()> Lines;
    } cases[] = {
        {"the database moved out beside the folder",
         [&] { return Move(false, "VojBir.sqlite", "../outside/moved.sqlite", IdOf(live)) + "end\n"; }},
        {"a file from outside moved into the scripts' folder",
         [&] {
             return Move(false, "prog/intruder.vjp", "../outside/intruder.txt", IdOf(OutsideFile("intruder.txt"))) +
                    "end\n";
         }},
        {"a file outside replaced",
         [&] {
             return Move(false, "../outside/victim.txt", ".VojRestore_x", "") +
                    Move(true, ".VojRestore_x", "VojBirGroup.dat", IdOf(group)) + "end\n";
         }},
        {"an absolute name",
         [&] {
             return Move(false, OutsideFile("victim.txt"), ".VojRestore_old_v", IdOf(OutsideFile("victim.txt"))) +
                    "end\n";
         }},
        {"a file outside removed through a temporary folder",
         [&] {
             QDir().mkpath(UserFile(".VojRestore_d"));
             return Move(true, ".VojRestore_d/../../outside/victim.txt", "VojBirGroup.dat", "") + "end\ncommitted\n";
         }},
        {"a file outside removed through a temporary link",
         [&] {
             QFile::link(Outside(), UserFile(".VojRestore_l"));
             return Move(true, ".VojRestore_l/victim.txt", "VojBirGroup.dat", "") + "end\ncommitted\n";
         }},
        {"the live database named as the new file",
         [&] { return Move(true, ".VojRestore_abcdef", "VojBir.sqlite", IdOf(live)) + "end\n"; }},
        {"the live database named as the kept copy",
         [&] { return Move(false, ".VojRestore_old_VojBir.sqlite", "VojBir.sqlite", IdOf(live)) + "end\n"; }},
        {"a planted file over the live database",
         [&] {
             WriteFile(UserFile(".VojRestore_old_VojBir.sqlite"), "planted");
             return Move(false, "VojBir.sqlite", ".VojRestore_old_VojBir.sqlite",
                         IdOf(UserFile(".VojRestore_old_VojBir.sqlite"))) +
                    Move(true, ".VojRestore_abcdef", "VojBirGroup.dat", IdOf(live)) + "end\n";
         }},
        {"two visible names", [&] { return Move(false, "VojBirGroup.dat", "VojBir.sqlite", IdOf(live)) + "end\n"; }},
        {"not a journal", [] { return QByteArray("rm -rf ~\n"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        const QByteArray lines = c.Lines();
        PlantJournal(lines);
        const QMap<QString, QByteArray> outside = Snapshot(Outside());
        const QByteArray groups = FileBytes(group);

        const auto [persons, note] = Start();
        EXPECT_EQ(persons, 3);
        EXPECT_EQ(note, Translate(QStringLiteral("RestoreJournalKept")));
        EXPECT_EQ(Snapshot(Outside()), outside);
        EXPECT_EQ(FileBytes(group), groups);
        EXPECT_EQ(FileBytes(UserFile("prog/reading.vjp")), "a script");
        EXPECT_FALSE(QFileInfo::exists(UserFile("prog/intruder.vjp")));
        // Kept aside as it was; no temporary name stays.
        EXPECT_EQ(FileBytes(UserFile(QString::fromLatin1(RejectedJournalName))), "VojRestore journal 1\n" + lines);
        EXPECT_EQ(QDir(UserFolder())
                      .entryList({QStringLiteral(".VojRestore_*")}, QDir::AllEntries | QDir::Hidden | QDir::System),
                  QStringList());
        // Told once.
        EXPECT_EQ(Start(), std::make_pair(qint64(3), QString()));
        QFile::remove(UserFile(QString::fromLatin1(RejectedJournalName)));
    }
}

TEST_F(CraftedRestoreJournalTest, AHugeJournalIsNotReadAndARejectedOneNeverReplacesAnother)
{
    QFile huge(UserFile(Journal));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("VojRestore journal 1\n");
    ASSERT_TRUE(huge.resize(qint64(64) << 20)); // sparse: nothing to write
    huge.close();
    WriteFile(UserFile(QString::fromLatin1(RejectedJournalName)), "kept earlier");

    EXPECT_EQ(RemoveStaleRestoreFiles(UserFolder()), Translate(QStringLiteral("RestoreJournalKept")));
    EXPECT_EQ(FileBytes(UserFile(QString::fromLatin1(RejectedJournalName))), "kept earlier");
    EXPECT_EQ(QFileInfo(UserFile(QString::fromLatin1(RejectedJournalName) + QStringLiteral(".1"))).size(), qint64(64)
                                                                                                               << 20);
    EXPECT_FALSE(QFileInfo::exists(UserFile(Journal)));
}

TEST_F(CraftedRestoreJournalTest, AJournalCutShortIsDroppedWithoutAWord)
{
    // A stop while the plan was written: no move was made, nothing to say.
    PlantJournal(Move(true, ".VojRestore_abcdef", "VojBir.sqlite", IdOf(UserFile("VojBir.sqlite"))) + "en");
    EXPECT_EQ(RemoveStaleRestoreFiles(UserFolder()), QString());
    EXPECT_FALSE(QFileInfo::exists(UserFile(Journal)));
    EXPECT_FALSE(QFileInfo::exists(UserFile(QString::fromLatin1(RejectedJournalName))));
    EXPECT_EQ(Start().first, 3);
}

TEST_F(CraftedRestoreJournalTest, LeftoversThatAreLinksNeverTakeAFilesName)
{
    // An older version's moved-aside file goes back only when it is a
    // plain file: a link there would lead the program's writes outside.
    QFile::remove(UserFile("VojBirGroup.dat"));
    QFile::link(OutsideFile("victim.txt"), UserFile(".VojRestore_old_VojBirGroup.dat"));
    QFile::link(Outside(), UserFile(".VojRestore_dir"));
    const QMap<QString, QByteArray> outside = Snapshot(Outside());

    EXPECT_EQ(RemoveStaleRestoreFiles(UserFolder()), QString());
    EXPECT_FALSE(QFileInfo(UserFile("VojBirGroup.dat")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(UserFile("VojBirGroup.dat")));
    EXPECT_EQ(Snapshot(Outside()), outside);
    EXPECT_EQ(
        QDir(UserFolder()).entryList({QStringLiteral(".VojRestore_*")}, QDir::AllEntries | QDir::Hidden | QDir::System),
        QStringList());
}

TEST_F(CraftedRestoreJournalTest, AnOlderSettingsFileThatIsALinkIsNotTakenOver)
{
    WriteFile(OutsideFile("SysOp.set"), "<TSysOp/>");
    QFile::link(OutsideFile("SysOp.set"), UserFile("SysOp.set"));
    const QMap<QString, QByteArray> outside = Snapshot(Outside());

    EXPECT_EQ(Start().second, Translate(QStringLiteral("LegacySettingsNotCopied")));
    EXPECT_FALSE(QFileInfo::exists(TSysOp::SysOpSectPathFile(0)) &&
                 FileBytes(TSysOp::SysOpSectPathFile(0)) == FileBytes(OutsideFile("SysOp.set")));
    EXPECT_EQ(Snapshot(Outside()), outside);
}

} // namespace

TEST_F(CraftedRestoreJournalTest, AJournalNamingLiveFilesAsPlacedRemovesNoneAfterTheyAreSaved)
{
    // The live files are saved after the journal was written, as any use
    // of the program does, so their status is newer than the journal's.
    // A journal of the older format records no digest of any file, so
    // none of them proves anything: each is set aside.
    const QString live = UserFile("VojBir.sqlite");
    const QString settings = TSysOp::SysOpSectPathFile(0);
    WriteFile(settings, "<TSysOp/>");
    const struct
    {
        const char *Name;
        std::function<QByteArray()> Lines;
        bool SetAside;
    } cases[] = {
        {"the live database as a new file",
         [&] { return Move(true, ".VojRestore_abcdef", "VojBir.sqlite", IdOf(live)) + "end\n"; }, true},
        {"the live settings as a new file",
         [&] { return Move(true, ".VojRestore_abcdef", QFileInfo(settings).fileName(), IdOf(settings)) + "end\n"; },
         true},
        {"the live database as a new file over a copy that is not there",
         [&] {
             return Move(false, "VojBir.sqlite", ".VojRestore_old_VojBir.sqlite", "1:1") +
                    Move(true, ".VojRestore_abcdef", "VojBir.sqlite", IdOf(live)) + "end\n";
         },
         true},
        {"the live settings carried off as a kept copy",
         [&] {
             return Move(false, "VojBir.sqlite", ".VojRestore_a", IdOf(settings)) +
                    Move(false, ".VojRestore_a", QFileInfo(settings).fileName(), IdOf(settings)) + "end\n";
         },
         true},
    };
    static QStringList logged;
    logged.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &Text) { logged << Text; });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        WriteFile(settings, "<TSysOp/>");
        logged.clear();
        PlantJournal(c.Lines());
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        for (const QString &path : {live, settings})
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        const QMap<QString, QByteArray> before = Snapshot(UserFolder());

        const auto [persons, note] = Start();
        EXPECT_EQ(persons, 3);
        EXPECT_EQ(note, c.SetAside ? Translate(QStringLiteral("RestoreJournalKept")) : QString());
        EXPECT_EQ(FileBytes(settings), "<TSysOp/>");
        QMap<QString, QByteArray> after = Snapshot(UserFolder());
        after.remove(QString::fromLatin1(RejectedJournalName));
        QMap<QString, QByteArray> expected = before;
        expected.remove(Journal);
        for (const QString &name : after.keys())
            if (name.endsWith(QLatin1String(".sqlite")) || name.endsWith(QLatin1String(".set")) ||
                name.startsWith(QLatin1String("Doc")) || name.startsWith(QLatin1String("Backup")))
                after.remove(name), expected.remove(name); // compared above, or written by the start
        EXPECT_EQ(after, expected);
        EXPECT_EQ(logged.filter(QStringLiteral("set aside")).size(), c.SetAside ? 1 : 0);
        // Said once.
        EXPECT_EQ(Start(), std::make_pair(qint64(3), QString()));
        EXPECT_EQ(logged.filter(QStringLiteral("set aside")).size(), c.SetAside ? 1 : 0);
        QFile::remove(UserFile(QString::fromLatin1(RejectedJournalName)));
    }
    qInstallMessageHandler(before);
}

namespace {

// Changes the user folder's Name in place (the same file, new bytes), as
// the running program changes its files: a database by a statement, the
// settings rewritten.
void ChangeInPlace(const QString &Name)
{
    const QString path = UserFolder() + Name;
    if (Name.endsWith(QLatin1String(".sqlite"))) {
        const char *sql = Name == QLatin1String("VojBir.sqlite") ? "UPDATE Bir SET tMemo = 'seen' WHERE iKey = 1"
                                                                 : "UPDATE Word SET tNote = 'seen'";
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    file.write(SettingsFile(QStringLiteral("changed.fsf")));
}

// The names the user sees in Folder with what they hold; the record
// database goes by its records.
QMap<QString, QByteArray> ShownFiles(const QString &Folder)
{
    QMap<QString, QByteArray> files = Snapshot(Folder);
    for (const QString &name : files.keys())
        if (name.startsWith(QLatin1String(".VojRestore_")) || name.startsWith(QLatin1String(RejectedJournalName)) ||
            name.startsWith(QLatin1String("VojBir.sqlite")))
            files.remove(name);
    return files;
}

} // namespace

// Plans whose every step is of the restore's own kinds, and that would move
// another file onto the record database's name and the records onto a
// temporary name that the finish removes. After the journal both files are
// changed in place, as the running program changes them; neither is the
// file the journal recorded. Each plan is set aside whole, in the older
// format (no digests) and in the current one, and the user is told.
TEST_F(CraftedRestoreJournalTest, APlanThatWouldPutAnotherFileOnTheRecordsNameIsSetAsideWhole)
{
    const QString settings = QFileInfo(TSysOp::SysOpSectPathFile(0)).fileName();
    const QString planted = QStringLiteral(".VojRestore_old_VojBir.sqlite");
    const QString db = QStringLiteral("VojBir.sqlite");
    const struct
    {
        const char *Name;
        QString Other; // the file that would take the records' name
        bool ChangedAfterJournal;
    } cases[] = {
        {"the dictionary through a temporary name", QStringLiteral("VojWord.sqlite"), true},
        {"the settings file through a temporary name", settings, true},
        {"a planted file on a temporary name", planted, true},
        {"the dictionary, the journal written after the last change", QStringLiteral("VojWord.sqlite"), false},
    };
    for (const auto &c : cases)
        for (const bool digests : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (digests ? ", with digests" : ", older format"));
            SetUp();
            WriteFile(UserFile(db), BirDatabase(QStringLiteral("mine"), nullptr, 41));
            WriteFile(UserFile("VojWord.sqlite"), WordDatabase(QStringLiteral("dictionary")));
            WriteFile(UserFile(settings), SettingsFile(QStringLiteral("mine.fsf")));
            const bool isPlanted = c.Other == planted;
            if (isPlanted)
                WriteFile(UserFile(planted), "planted!");
            const auto change = [&] {
                ChangeInPlace(db);
                if (!isPlanted)
                    ChangeInPlace(c.Other);
            };
            if (!c.ChangedAfterJournal)
                change();
            const QByteArray lines = isPlanted
                                         ? Step(digests, false, db, planted, planted) +
                                               Step(digests, true, QStringLiteral(".VojRestore_a"), db, db)
                                         : Step(digests, false, db, QStringLiteral(".VojRestore_b"), c.Other) +
                                               Step(digests, false, QStringLiteral(".VojRestore_b"), c.Other, c.Other) +
                                               Step(digests, true, QStringLiteral(".VojRestore_a"), db, db);
            PlantJournal(lines + "end\n", digests);
            if (c.ChangedAfterJournal) {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                change();
            }
            const QMap<QString, QByteArray> shown = ShownFiles(UserFolder());

            const auto [persons, note] = Start();
            EXPECT_EQ(persons, 41);
            EXPECT_EQ(note, Translate(QStringLiteral("RestoreJournalKept")));
            EXPECT_EQ(ShownFiles(UserFolder()), shown);
            EXPECT_EQ(FileBytes(UserFile(QString::fromLatin1(RejectedJournalName))),
                      (digests ? "VojRestore journal 2\n" : "VojRestore journal 1\n") + lines + "end\n");
            QFile::remove(UserFile(QString::fromLatin1(RejectedJournalName)));
        }
}

// A folder that ignores case or Unicode normal forms takes two spellings of
// a name for one file, the play of a plan for two: a plan that spells one
// name two ways is set aside, and nothing moves.
TEST_F(CraftedRestoreJournalTest, APlanThatSpellsOneNameTwoWaysIsSetAside)
{
    const QString composed = QStringLiteral("Caf\u00e9.set");
    const QString decomposed = QStringLiteral("Cafe\u0301.set");
    const struct
    {
        const char *Name;
        QString Spelt;   // the name the folder holds
        QString Respelt; // the same name spelt another way
    } cases[] = {
        {"case", QStringLiteral("VojBir.sqlite"), QStringLiteral("vojbir.SQLITE")},
        {"normal form", composed, decomposed},
        {"the temporary prefix", QStringLiteral(".VojRestore_a"), QStringLiteral(".vojrestore_A")},
    };
    for (const auto &c : cases)
        for (const bool digests : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (digests ? ", with digests" : ", older format"));
            SetUp();
            if (!QFileInfo::exists(UserFile(c.Spelt)))
                WriteFile(UserFile(c.Spelt), "a file of that name");
            // Where the folder folds the names, the second step would take
            // the first name's file to a temporary name the finish removes.
            const bool staged = c.Spelt.startsWith(QLatin1Char('.'));
            const QString temp = staged ? QStringLiteral("VojBirGroup.dat") : QStringLiteral(".VojRestore_z");
            const QByteArray lines = Step(digests, staged, c.Spelt, temp, c.Spelt) +
                                     Step(digests, false, QStringLiteral(".VojRestore_y"), c.Respelt, c.Spelt) +
                                     "end\n";
            PlantJournal(lines, digests);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            ASSERT_EQ(::chmod(QFile::encodeName(UserFile(c.Spelt)).constData(), 0644), 0);
            const QMap<QString, QByteArray> before = Snapshot(UserFolder());

            EXPECT_EQ(RemoveStaleRestoreFiles(UserFolder()), Translate(QStringLiteral("RestoreJournalKept")));
            QMap<QString, QByteArray> after = Snapshot(UserFolder());
            after.remove(QString::fromLatin1(RejectedJournalName));
            QMap<QString, QByteArray> expected = before;
            expected.remove(Journal);
            if (staged)
                expected.remove(c.Spelt); // a leftover of no journal, removed by the start
            EXPECT_EQ(after, expected);
            QFile::remove(UserFile(QString::fromLatin1(RejectedJournalName)));
        }
}
