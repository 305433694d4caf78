// Backup archives on real files: names, entry order and method, the local
// list, restore from either layout, hostile entries and crafted archives, a
// full disk while writing, a restore that fails half-way or at any rename,
// and the leftovers of a restore that was killed.
#include "BackupTestFiles.h"
#include "support/CoreTestEnv.h"

#include "core/backup/VojBackupArchive.h"
#include "core/backup/VojBackupRestore.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBBir.h"
#include "core/db/VojDBBirSchema.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/xml/VojXML.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QCoreApplication>

#include <sqlite3.h>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <list>
#include <utility>
#include <vector>

namespace {

using namespace backuptest;

// Appends the low Bytes bytes of Value, lowest first, as zip headers need them: 0x21 in two bytes
// becomes 21 00. Bytes may be at most 4, the width of Value.
void PutLE(QByteArray &Out, quint32 Value, int Bytes)
{
    for (int i = 0; i < Bytes; ++i)
        Out.append(char((Value >> (8 * i)) & 0xFF));
}

// A zip archive of one entry Name that declares Declared bytes and
// inflates to Actual zero bytes, written byte by byte.
QByteArray InflatingZip(const QByteArray &Name, quint32 Declared, qint64 Actual)
{
    z_stream zs{};
    // Negative window bits make raw deflate data without the zlib header and trailer, which is the
    // form a zip entry holds.
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // One block of 1 MiB is fed again and again, so the size of the entry costs no memory.
    const QByteArray zeros(1 << 20, '\0');
    QByteArray packed;
    char out[1 << 16];
    uLong crc = crc32(0, nullptr, 0);
    // Whole blocks are fed, so an Actual that is no multiple of 1 MiB would be rounded up. For 256
    // MiB there are 256 rounds, and the last one, at 255 MiB done, passes Z_FINISH. The checksum
    // covers the bytes really fed.
    for (qint64 done = 0; done < Actual; done += zeros.size()) {
        crc = crc32(crc, reinterpret_cast<const Bytef *>(zeros.constData()), uInt(zeros.size()));
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        zs.avail_in = uInt(zeros.size());
        const int flush = done + zeros.size() >= Actual ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer means that deflate may hold more, so it is called again until it
        // leaves room. Stopping earlier would lose packed bytes.
        do {
            zs.next_out = reinterpret_cast<Bytef *>(out);
            zs.avail_out = sizeof out;
            deflate(&zs, flush);
            packed.append(out, qsizetype(sizeof out - zs.avail_out));
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    // Builds both headers of the entry, because the local and the central one share the fields
    // from the needed version to the extra length. It can run only after the loop, when the
    // checksum and the packed size are known.
    auto header = [&](bool Central) {
        QByteArray h;
        PutLE(h, Central ? 0x02014b50 : 0x04034b50, 4);
        if (Central)
            PutLE(h, 20, 2); // made by
        PutLE(h, 20, 2);     // needed
        PutLE(h, 0, 2);      // flags
        PutLE(h, 8, 2);      // deflate
        PutLE(h, 0, 2);      // time
        PutLE(h, 0x21, 2);   // 1980-01-01
        PutLE(h, quint32(crc), 4);
        // The packed size is the true one, so a reader finds the end of the data. Only the
        // unpacked size in the next field is the caller's claim, and it is the same in both
        // headers.
        PutLE(h, quint32(packed.size()), 4);
        PutLE(h, Declared, 4);
        PutLE(h, quint32(Name.size()), 2);
        PutLE(h, 0, 2); // extra
        if (Central) {
            PutLE(h, 0, 2); // comment
            PutLE(h, 0, 2); // disk
            PutLE(h, 0, 2); // internal attributes
            PutLE(h, 0, 4); // external attributes
            PutLE(h, 0, 4); // offset of the local header
        }
        return h + Name;
    };
    QByteArray zipBytes = header(false) + packed;
    const QByteArray central = header(true);
    // Taken before the central header is appended, since the end record must give the place where
    // it starts.
    const quint32 centralAt = quint32(zipBytes.size());
    zipBytes += central;
    // The end record: two disk numbers, the entry count twice, the size and place of the central
    // directory, and an empty comment.
    PutLE(zipBytes, 0x06054b50, 4);
    PutLE(zipBytes, 0, 2);
    PutLE(zipBytes, 0, 2);
    PutLE(zipBytes, 1, 2);
    PutLE(zipBytes, 1, 2);
    PutLE(zipBytes, quint32(central.size()), 4);
    PutLE(zipBytes, centralAt, 4);
    PutLE(zipBytes, 0, 2);
    return zipBytes;
}

// The fixed seed gives the same bytes in each run. They hardly compress, so an archive of them
// stays about as large as Size, which the full-disk tests depend on.
QByteArray RandomBytes(int Size)
{
    QByteArray bytes(Size, Qt::Uninitialized);
    QRandomGenerator gen(7);
    for (char &c : bytes)
        c = char(gen.bounded(256));
    return bytes;
}

// Works on two folders: the archives lie in the backup folder, and the files that are saved or
// replaced lie in the user folder. Most tests take UserFiles before and after a call and compare
// the two.
class BackupArchiveTest : public CoreTest
{
protected:
    QString Archive(const QString &Name) const { return QDir(BackupFolder()).filePath(Name); }
    void SetUp() override
    {
        CoreTest::SetUp();
        // Emptied for each test, because several tests compare the folder's complete listing.
        QDir(BackupFolder()).removeRecursively();
        QDir().mkpath(BackupFolder());
    }
    // The user folder's file names and contents.
    std::vector<std::pair<QString, QByteArray>> UserFiles() const
    {
        // Hidden files are included so that a temporary file left by a restore shows up. The
        // listing is sorted by name, which lets two results be compared with ==. Subfolders are
        // not looked into.
        std::vector<std::pair<QString, QByteArray>> files;
        for (const QString &name : QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            files.emplace_back(name, FileBytes(UserFile(name)));
        return files;
    }
    // One file of each kind, all with "old" content. Tests compare a file with a new BirDatabase,
    // WordDatabase or SettingsFile call, so the same argument must give the same bytes each time.
    void WriteUsualFiles()
    {
        WriteFile(UserFile("VojBir.sqlite"), BirDatabase("old"));
        WriteFile(UserFile("VojBirGroup.dat"), "groups-old");
        WriteFile(UserFile("SysOp1.set"), SettingsFile("old.fsf"));
        WriteFile(UserFile("MpOp1.set"), SettingsFile("Old", true));
        WriteFile(UserFile("VojWord.sqlite"), WordDatabase("word-old"));
    }
    // Every archive of Cases fails with an error and leaves the user's
    // files byte-identical, with no temporary file behind.
    void ExpectRefused(const std::vector<std::pair<QString, QString>> &Cases, const TBackupItems &Items = AllItems)
    {
        // Taken once for all cases, so a change made by an early archive also fails the later
        // ones. The caller has to write the user's files first.
        const auto before = UserFiles();
        for (const auto &[name, error] : Cases) {
            const TBackupResult r = RestoreBackupArchive(Archive(name), UserFolder(), TBackupType::Restore, Items);
            EXPECT_FALSE(r.Ok) << name.toStdString();
            // A reason that names its entry ("%s") is matched around it.
            const QStringList around = error.split(QStringLiteral("%s"));
            EXPECT_FALSE(r.Error.isEmpty()) << name.toStdString();
            // A reason without "%s" splits into a single part, and then the start and the end are
            // both compared with the whole text.
            EXPECT_TRUE(r.Error.startsWith(around.first()) && r.Error.endsWith(around.last()))
                << name.toStdString() << ": " << r.Error.toStdString();
            // A reason names what the user chose, never the private copy
            // the check was made on.
            EXPECT_FALSE(r.Error.contains(QLatin1String(RestoreTempPrefix))) << r.Error.toStdString();
            // This one reason is compared in full: its gap has to hold the name of the chosen
            // archive, not that of the database entry inside it.
            if (error == Translate(QStringLiteral("RestoreBadDB"))) {
                EXPECT_EQ(r.Error, Translate(QStringLiteral("RestoreBadDB")).replace(QStringLiteral("%s"), name));
            }
            EXPECT_EQ(UserFiles(), before) << name.toStdString();
        }
    }
};

TEST_F(BackupArchiveTest, NamesFollowTheTypedTextTheModeAndTheDay)
{
    const QDate day(2026, 3, 5);
    struct Case
    {
        const char *Typed;
        TBackupType Type;
        const char *Expected;
    } cases[] = {
        {"abc", TBackupType::Backup, "abc.zip"},        {"  abc  ", TBackupType::Backup, "abc.zip"},
        {"Old.ZiP", TBackupType::Backup, "Old.ZiP"},    {"x.bir", TBackupType::Backup, "x.bir.zip"},
        {"", TBackupType::Backup, "20260305.zip"},      {"   ", TBackupType::Backup, "20260305.zip"},
        {"abc", TBackupType::Export, "abc.bir"},        {"abc.BIR", TBackupType::Export, "abc.BIR"},
        {" ", TBackupType::Export, "VojBirExport.bir"},
    };
    // Blanks around the typed text go, and an ending already there is kept in whatever case. The
    // wrong ending counts as part of the name, so "x.bir" becomes "x.bir.zip". Empty text gives
    // the day for a backup and a fixed name for an export.
    for (const Case &c : cases)
        EXPECT_EQ(BackupArchiveName(QString::fromUtf8(c.Typed), c.Type, day), QString::fromUtf8(c.Expected)) << c.Typed;
    // The year is padded to four digits, so names still sort by date.
    EXPECT_EQ(DateFileName(QDate(987, 1, 2)), "09870102.zip");
}

TEST_F(BackupArchiveTest, FullArchiveHoldsTheGroupsInOrderEachDeflated)
{
    WriteFile(UserFile("VojBirGroup.dat"), "groups");
    WriteFile(UserFile("VojBir.sqlite"), BirDatabase("a"));
    WriteFile(UserFile("VojBirExport.sqlite"), "export");
    // A name in lower case, to show that settings files in the user folder are found whatever
    // their case.
    WriteFile(UserFile("sysop2.set"), "s2");
    WriteFile(UserFile("MpOp1.set"), "m1");
    WriteFile(UserFile("SysOp1.set"), "s1");
    WriteFile(UserFile("VojWord.sqlite"), "word");
    WriteFile(UserFile("notes.txt"), "not backed up");
    const QString path = Archive("full.zip");
    const TBackupResult result = WriteBackupArchive(path, UserFolder(), TBackupType::Backup, AllItems);
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    // Eight files were written; the export's working file and notes.txt stay out.
    EXPECT_EQ(result.Files, 6);

    QProcess zipinfo;
    // An outside program lists the archive, so the check does not rest on the code that wrote it.
    // The test needs zipinfo to be installed.
    zipinfo.start("zipinfo", {path});
    ASSERT_TRUE(zipinfo.waitForFinished());
    QStringList names, methods;
    for (const QString &line : QString::fromUtf8(zipinfo.readAllStandardOutput()).split('\n')) {
        const QStringList f = line.simplified().split(' ');
        // A line for a file starts with its permissions, so '-' tells it from the heading and the
        // total. Of its nine columns the sixth is the method and the last the name; a name with a
        // blank would be cut, and none here has one.
        if (f.size() >= 9 && f[0].startsWith('-')) {
            methods << f[5];
            names << f.last();
        }
    }
    // An export's working file is never part of a full backup.
    EXPECT_EQ(names, QStringList({"VojBir.sqlite", "VojBirGroup.dat", "MpOp1.set", "SysOp1.set", "sysop2.set",
                                  "VojWord.sqlite"}));
    // zipinfo adds a letter for the compression level, as in "defN", so only the beginning is
    // compared.
    for (const QString &m : methods)
        EXPECT_TRUE(m.startsWith("def")) << m.toStdString();

    // Only the settings row checked: only settings files.
    const TBackupResult sets = WriteBackupArchive(path, UserFolder(), TBackupType::Backup, {false, true, false});
    // The three flags stand for the records with their groups, the settings and the dictionary, in
    // this order.
    ASSERT_TRUE(sets.Ok);
    EXPECT_EQ(BackupEntryNames(UserFolder(), TBackupType::Backup, {false, true, false}),
              QStringList({"MpOp1.set", "SysOp1.set", "sysop2.set"}));
    // An export holds its file whatever the hidden item rows were left at.
    for (const TBackupItems &items : {AllItems, TBackupItems{false, false, false}})
        EXPECT_EQ(BackupEntryNames(UserFolder(), TBackupType::Export, items), QStringList({"VojBirExport.sqlite"}));
    // Rows whose files are not there: nothing is written, and the reason is
    // in the user's words.
    QFile::remove(UserFile("VojWord.sqlite"));
    const TBackupResult none =
        WriteBackupArchive(Archive("none.zip"), UserFolder(), TBackupType::Backup, {false, false, true});
    // The check includes the file itself: a refused backup must not leave an empty archive in the
    // list.
    EXPECT_FALSE(none.Ok);
    EXPECT_EQ(none.Error, Translate(QStringLiteral("BackupNothing")));
    EXPECT_FALSE(QFile::exists(Archive("none.zip")));
}

TEST_F(BackupArchiveTest, RestoresTopLevelAndDataFolderEntries)
{
    WriteUsualFiles();
    // Read before the restore, because the copy kept as .bak must match these bytes.
    const QByteArray oldDB = FileBytes(UserFile("VojBir.sqlite"));
    MakeZip(Archive("top.zip"), {{"VojBir.sqlite", BirDatabase("top")},
                                 {"VojBirGroup.dat", "groups-top"},
                                 {"SysOp1.set", SettingsFile("top.fsf")},
                                 {"VojWord.sqlite", WordDatabase("word-top")}});
    // The dictionary row unchecked: the dictionary stays.
    TBackupResult r = RestoreBackupArchive(Archive("top.zip"), UserFolder(), TBackupType::Restore, {true, true, false});
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite")), BirDatabase("top"));
    EXPECT_EQ(FileBytes(UserFile("VojBirGroup.dat")), "groups-top");
    EXPECT_EQ(FileBytes(UserFile("SysOp1.set")), SettingsFile("top.fsf"));
    // The archive does hold a dictionary; it stays unused because its flag is false.
    EXPECT_EQ(FileBytes(UserFile("VojWord.sqlite")), WordDatabase("word-old"));
    // The replaced database is kept, from an archive as from a database file.
    EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite.bak")), oldDB);

    MakeZip(Archive("data.zip"), {{"Data/VojBir.sqlite", BirDatabase("data")},
                                  {"Data/VojBirGroup.dat", "groups-data"},
                                  {"Data/SysOp1.set", SettingsFile("data.fsf")},
                                  {"Data/VojWord.sqlite", WordDatabase("word-data")}});
    // The same kinds of file, now under Data/. The records, the groups and the dictionary are
    // taken from there and put straight into the user folder, without making a Data folder.
    r = RestoreBackupArchive(Archive("data.zip"), UserFolder(), TBackupType::Restore, AllItems);
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite")), BirDatabase("data"));
    EXPECT_EQ(FileBytes(UserFile("VojBirGroup.dat")), "groups-data");
    EXPECT_EQ(FileBytes(UserFile("VojWord.sqlite")), WordDatabase("word-data"));
    EXPECT_EQ(FileBytes(UserFile("SysOp1.set")), SettingsFile("top.fsf")); // masked files only at the top level
    EXPECT_FALSE(QDir(UserFolder()).exists("Data"));
}

TEST_F(BackupArchiveTest, WrittenArchiveRestoresWholeAndImportTakesOnlyTheExport)
{
    WriteUsualFiles();
    WriteFile(UserFile("VojBirExport.sqlite"), "export-1");
    ASSERT_TRUE(WriteBackupArchive(Archive("a.zip"), UserFolder(), TBackupType::Backup, AllItems).Ok);
    ASSERT_TRUE(WriteBackupArchive(Archive("e.bir"), UserFolder(), TBackupType::Export, AllItems).Ok);
    // This list includes VojBirExport.sqlite, which a.zip does not hold.
    const auto before = UserFiles();
    // With the user folder empty, whatever is there afterwards must have come from an archive.
    for (const auto &file : before)
        ASSERT_TRUE(QFile::remove(UserFile(file.first)));
    ASSERT_TRUE(RestoreBackupArchive(Archive("e.bir"), UserFolder(), TBackupType::Import, AllItems).Ok);
    EXPECT_EQ(QDir(UserFolder()).entryList(QDir::Files), QStringList({"VojBirExport.sqlite"}));
    ASSERT_TRUE(RestoreBackupArchive(Archive("a.zip"), UserFolder(), TBackupType::Restore, AllItems).Ok);
    // The import brought the export file and the restore the rest, so together they give the first
    // state. There is no .bak either, since no database was there to be replaced.
    EXPECT_EQ(UserFiles(), before);
}

TEST_F(BackupArchiveTest, HostileEntryNamesCreateNothingOutsideTheUserFolder)
{
    // The place where "../evil.set" would land if it were joined to the user folder.
    const QString outside = QDir(UserFolder()).absoluteFilePath("../evil.set");
    // The process number keeps test runs that share the temporary folder from seeing each other's
    // file.
    const QString absolute =
        QDir::temp().filePath(QStringLiteral("vojevil_%1.set").arg(QCoreApplication::applicationPid()));
    // One entry for each way to lead out: a parent step, an absolute path, a subfolder,
    // backslashes, and parent steps behind the accepted Data/ prefix. The last entry is a good
    // one, because such names are to be skipped without failing the restore.
    MakeZip(Archive("evil.zip"), {{"../evil.set", "x"},
                                  {absolute, "x"},
                                  {"a/b.set", "x"},
                                  {"..\\evil2.set", "x"},
                                  {"Data/../../VojBir.sqlite", BirDatabase("evil")},
                                  {"SysOp3.set", SettingsFile("fine.fsf")}});
    const TBackupResult r = RestoreBackupArchive(Archive("evil.zip"), UserFolder(), TBackupType::Restore, AllItems);
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_FALSE(QFile::exists(absolute));
    EXPECT_FALSE(QDir(UserFolder()).exists("a"));
    // A complete listing, so it also covers the names that have no check of their own, such as the
    // one with backslashes and the database behind Data/.
    EXPECT_EQ(QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden), QStringList({"SysOp3.set"}));
}

TEST_F(BackupArchiveTest, FullDiskWhileWritingKeepsTheOlderArchive)
{
    WriteUsualFiles();
    // Two MiB of random bytes cannot shrink below the limit of 256 KiB, so the write is sure to
    // run into it.
    WriteFile(UserFile("VojWord.sqlite"), RandomBytes(2 << 20)); // does not compress
    const QString path = Archive("20260305.zip");
    WriteFile(path, "the older archive");
    // Declared outside the block so that the result can be checked after the limit has ended.
    TBackupResult r;
    {
        fsizetest::TFileSizeLimit limit(256 * 1024);
        ASSERT_TRUE(limit.Ok());
        r = WriteBackupArchive(path, UserFolder(), TBackupType::Backup, AllItems);
    }
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.isEmpty());
    EXPECT_EQ(FileBytes(path), "the older archive");
    // Besides the older archive nothing may remain, not even a hidden, half-written file.
    EXPECT_EQ(QDir(BackupFolder()).entryList(QDir::Files | QDir::Hidden), QStringList({"20260305.zip"}));
}

TEST_F(BackupArchiveTest, FailedRestoreLeavesEveryFileAsItWas)
{
    WriteUsualFiles();
    const auto before = UserFiles();
    // An entry whose bytes no longer match its checksum, after good ones.
    MakeZip(Archive("bad.zip"), {{"VojBir.sqlite", BirDatabase("new")},
                                 {"VojBirGroup.dat", "groups-new"},
                                 {"SysOp1.set", "SETTINGS-NEW-CONTENT", true}});
    // The settings entry lies in the archive as plain text, so it can be found and changed by one
    // byte while the recorded checksum stays the same.
    QByteArray bytes = FileBytes(Archive("bad.zip"));
    const qsizetype at = bytes.indexOf("SETTINGS-NEW");
    // Stops the test if the text is not found; an index of -1 must not be written to below.
    ASSERT_GE(at, 0);
    bytes[at] = 'X';
    WriteFile(Archive("bad.zip"), bytes);
    // A database entry that is no record database.
    MakeZip(Archive("nodb.zip"), {{"VojBirGroup.dat", "groups-new"}, {"VojBir.sqlite", "not a database"}});
    WriteFile(Archive("junk.sqlite"), "neither zip nor database");
    WriteFile(Archive("notzip.zip"), "plain text");
    // The five ways to fail: a wrong checksum, a bad database entry, a database name on other
    // content, an archive name on plain text, and a file that does not exist.
    for (const char *name : {"bad.zip", "nodb.zip", "junk.sqlite", "notzip.zip", "missing.zip"}) {
        const TBackupResult r =
            RestoreBackupArchive(Archive(QString::fromLatin1(name)), UserFolder(), TBackupType::Restore, AllItems);
        EXPECT_FALSE(r.Ok) << name;
        EXPECT_FALSE(r.Error.isEmpty()) << name;
        EXPECT_EQ(UserFiles(), before) << name;
    }
    // A full disk while extracting.
    MakeZip(Archive("big.zip"), {{"VojBirGroup.dat", "groups-new"}, {"VojWord.sqlite", RandomBytes(1 << 20)}});
    {
        // The limit starts after MakeZip, since the archive itself is larger than 64 KiB. The
        // group file is small enough to fit under it, while the dictionary of 1 MiB is not.
        fsizetest::TFileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(RestoreBackupArchive(Archive("big.zip"), UserFolder(), TBackupType::Restore, AllItems).Ok);
    }
    EXPECT_EQ(UserFiles(), before);
}

TEST_F(BackupArchiveTest, DatabaseFileReplacesTheRecordsAndKeepsTheOldCopy)
{
    WriteUsualFiles();
    const QByteArray old = FileBytes(UserFile("VojBir.sqlite"));
    // The ending in mixed case shows that a database file is recognised whatever its case.
    WriteFile(Archive("other.SQLite"), BirDatabase("other"));
    // The item rows do not matter for a database file.
    const TBackupResult r =
        RestoreBackupArchive(Archive("other.SQLite"), UserFolder(), TBackupType::Restore, {false, false, false});
    // The restore works although all three flags are false; in an archive they would have ruled
    // out each kind of file.
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite")), BirDatabase("other"));
    EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite.bak")), old);
}

TEST_F(BackupArchiveTest, RestoredSettingsLoseScriptAndStylePathsLeadingOut)
{
    {
        TSysOp op;
        // The settings are saved by the program's own class, so the file is valid and only the
        // paths in it are at fault.
        op.StyleFile = "../../elsewhere.fsf";
        op.LastProg[0] = "/etc/passwd";
        op.LastProg[1] = "Fate/chart.xml";
        op.LastProg[2] = "Fate\\..\\..\\x.xml";
        ASSERT_TRUE(op.SaveToFile(UserFile("SysOp1.set")));
    }
    MakeZip(Archive("s.zip"), {{"SysOp1.set", FileBytes(UserFile("SysOp1.set"))}});
    // Removed after packing, so the file read below must be the restored one.
    QFile::remove(UserFile("SysOp1.set"));
    ASSERT_TRUE(RestoreBackupArchive(Archive("s.zip"), UserFolder(), TBackupType::Restore, AllItems).Ok);
    TSysOp op;
    op.LoadFromFile(UserFile("SysOp1.set"));
    // Paths that climb out or are absolute come back empty, with slashes as well as with
    // backslashes. The relative path stays as it was.
    EXPECT_EQ(op.StyleFile, "");
    EXPECT_EQ(op.LastProg[0], "");
    EXPECT_EQ(op.LastProg[1], "Fate/chart.xml");
    EXPECT_EQ(op.LastProg[2], "");
}

TEST_F(BackupArchiveTest, ListsArchivesByModeAndDeletesOnlyBareNames)
{
    for (const char *name : {"20260102.zip", "a.SQLITE", "b.bir", "c.txt", "20251231.zip", "D.Zip"})
        WriteFile(Archive(QString::fromLatin1(name)), "x");
    // A restore lists archives and database files, whatever the case of their endings, and sorts
    // the names without regard to case: "a.SQLITE" stands before "D.Zip". The .bir file shows only
    // for an import.
    EXPECT_EQ(BackupArchiveList(BackupFolder(), TBackupType::Restore),
              QStringList({"20251231.zip", "20260102.zip", "a.SQLITE", "D.Zip"}));
    EXPECT_EQ(BackupArchiveList(BackupFolder(), TBackupType::Import), QStringList({"b.bir"}));
    EXPECT_TRUE(BackupArchiveList(BackupFolder(), TBackupType::Backup).isEmpty());
    // A folder that does not exist gives an empty list and no error.
    EXPECT_TRUE(BackupArchiveList(UserFolder() + "nowhere", TBackupType::Restore).isEmpty());

    WriteFile(UserFile("keep.zip"), "x");
    // The name leads to a file that really exists, so the refusal is due to the path in it and not
    // to a missing file.
    EXPECT_FALSE(DeleteBackupArchive(BackupFolder(), "../keep.zip"));
    EXPECT_TRUE(QFile::exists(UserFile("keep.zip")));
    EXPECT_FALSE(DeleteBackupArchive(BackupFolder(), "missing.zip"));
    EXPECT_TRUE(DeleteBackupArchive(BackupFolder(), "b.bir"));
    EXPECT_FALSE(QFile::exists(Archive("b.bir")));
}

// What the screen checks before it asks: only whether the chosen file can
// be read as what its mode restores; what it holds is the restore's check.
TEST_F(BackupArchiveTest, ASourceThatCannotBeReadAtAllIsToldBeforeTheQuestion)
{
    MakeZip(Archive("ours.zip"), {{"VojBir.sqlite", BirDatabase("x")}});
    MakeZip(Archive("other.bir"), {{"readme.txt", "not ours"}});
    WriteFile(Archive("db.sqlite"), BirDatabase("x"));
    WriteFile(Archive("text.zip"), "a renamed text file");
    WriteFile(Archive("text.sqlite"), "a renamed text file");
    // Fills the name into the text for a key in the way the reasons are shown to the user.
    const auto word = [](const char *Key, const QString &Name) {
        return Translate(QLatin1String(Key)).replace(QStringLiteral("%s"), Name);
    };
    // An empty Fault means that the file can be read. The same db.sqlite is fine for a restore but
    // not for an import, which takes only an archive.
    const struct
    {
        const char *File;
        TBackupType Type;
        QString Fault;
    } cases[] = {
        {"ours.zip", TBackupType::Restore, QString()},
        {"other.bir", TBackupType::Import, QString()}, // readable; refused later for what it holds
        {"db.sqlite", TBackupType::Restore, QString()},
        {"missing.zip", TBackupType::Restore, Translate(QStringLiteral("NoBackupFile"))},
        {"text.zip", TBackupType::Restore, word("RestoreNotArchive", "text.zip")},
        {"text.sqlite", TBackupType::Restore, word("RestoreBadDB", "text.sqlite")},
        {"db.sqlite", TBackupType::Import, word("RestoreNotArchive", "db.sqlite")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RestoreSourceFault(Archive(QString::fromLatin1(c.File)), c.Type), c.Fault) << c.File;
    }
}

TEST_F(BackupArchiveTest, CraftedArchivesAreRefusedAndChangeNothing)
{
    WriteUsualFiles();
    // The program's own column definitions, so that the two tables built from them differ from a
    // good one in a single point.
    const QString birDefs = BirFieldDefinitions(*FindBirTable(QStringLiteral("Bir")));
    // All columns are right, but the added rule turns down any key that is not negative, so a look
    // at the column names alone would accept the table. Foreign keys are off because SQLite
    // otherwise deletes the rows of a dropped table first, which affects the tables that refer to
    // it.
    const QByteArray checkedBir = "PRAGMA foreign_keys=OFF; DROP TABLE Bir; CREATE TABLE Bir (" + birDefs.toUtf8() +
                                  ", CHECK (iKey < 0));";
    // The column tMemo keeps its name and type but is computed, and SQLite does not let a program
    // write to such a column.
    const QByteArray generatedBir =
        "PRAGMA foreign_keys=OFF; DROP TABLE Bir; CREATE TABLE Bir (" +
        QString(birDefs)
            .replace(QStringLiteral("tMemo TEXT"), QStringLiteral("tMemo TEXT GENERATED ALWAYS AS ('x') VIRTUAL"))
            .toUtf8() +
        ");";
    // Each case gives the archive, its entries and the key of the expected reason. For the sizes:
    // hex() writes two characters per byte, so 8,500,000 random bytes become a text of 17,000,000.
    // In nothing.zip the names in capitals do not count as the program's files, so that archive
    // holds nothing to restore.
    const struct
    {
        const char *Archive;
        std::vector<TEntry> Entries;
        const char *Word; // the reason's word
    } cases[] = {
        // At the next insert the trigger deletes every other record.
        {"trigger.zip",
         {{"VojBir.sqlite", BirDatabase("t", "CREATE TRIGGER BirPrune AFTER INSERT ON Bir BEGIN "
                                             "DELETE FROM Bir WHERE iKey <> NEW.iKey; END;")}},
         "RestoreDBObject"},
        {"view.zip",
         {{"VojBir.sqlite", BirDatabase("v", "CREATE VIEW Everyone AS SELECT * FROM Bir;")}},
         "RestoreDBObject"},
        // A Bir of another layout: no record would show, no insert succeed.
        {"layout.zip",
         {{"VojBir.sqlite", BirDatabase("l", "PRAGMA foreign_keys=OFF; DROP TABLE Bir; CREATE TABLE Bir "
                                             "(iKey INTEGER PRIMARY KEY, sName TEXT NOT NULL); "
                                             "INSERT INTO Bir VALUES (1, 'x');")}},
         "RestoreDBLayout"},
        {"check.zip", {{"VojBir.sqlite", BirDatabase("c", checkedBir.constData())}}, "RestoreDBLayout"},
        {"generated.zip", {{"VojBir.sqlite", BirDatabase("g", generatedBir.constData())}}, "RestoreDBLayout"},
        // Of a later version of the program.
        {"later.zip", {{"VojBir.sqlite", BirDatabase("n", "PRAGMA user_version = 3;")}}, "RestoreDBLater"},
        // A memo past what the program stores: reading the records would
        // take a gigabyte.
        {"memo.zip",
         {{"VojBir.sqlite", BirDatabase("m", "UPDATE Bir SET tMemo = hex(randomblob(8500000)) WHERE iKey = 1;")}},
         "RestoreDBTooBig"},
        // The dictionary is checked as the records are.
        {"word-damaged.zip", {{"VojWord.sqlite", "not a dictionary"}}, "RestoreBadWordDB"},
        {"word-later.zip", {{"VojWord.sqlite", WordDatabase("w", "PRAGMA user_version = 3;")}}, "RestoreDBLater"},
        {"word-trigger.zip",
         {{"VojWord.sqlite", WordDatabase("w", "CREATE TRIGGER WordPrune AFTER UPDATE ON Word BEGIN "
                                               "DELETE FROM Word; END;")}},
         "RestoreWordObject"},
        {"word-layout.zip",
         {{"VojWord.sqlite", WordDatabase("w", "ALTER TABLE Word DROP COLUMN tPhonetic;")}},
         "RestoreWordLayout"},
        {"word-type.zip",
         {{"VojWord.sqlite", WordDatabase("w", "UPDATE Word SET iStroke = 'eleven';")}},
         "RestoreWordLayout"},
        {"word-big.zip",
         {{"VojWord.sqlite", WordDatabase("w", "UPDATE Word SET tNote = hex(randomblob(8500000));")}},
         "RestoreDBTooBig"},
        // The index says tEName but holds the names: only a full check sees it.
        {"index.zip",
         {{"VojBir.sqlite", BirDatabase("i", "PRAGMA writable_schema=ON; UPDATE sqlite_master SET "
                                             "sql='CREATE INDEX Bir_tName ON Bir (tEName)' WHERE name='Bir_tName';")}},
         "RestoreBadDB"},
        {"notdb.zip", {{"VojBir.sqlite", "not a database at all"}}, "RestoreBadDB"},
        {"garbage-sysop.zip",
         {{"VojBirGroup.dat", "groups-new"}, {"SysOp0.set", "\x01\x02 not settings"}},
         "RestoreBadSettings"},
        {"garbage-mpop.zip", {{"MpOp0.set", "<?xml version=\"1.0\"?>\n<Other/>"}}, "RestoreBadSettings"},
        // The link's text would have become the settings file.
        {"link.zip", {{"SysOp1.set", "/etc/passwd", false, true}}, "RestoreLink"},
        {"nothing.zip",
         {{"readme.txt", "x"}, {"VOJBIR.SQLITE", BirDatabase("u")}, {"SYSOP0.SET", "x"}},
         "RestoreNothing"},
    };
    // The archives are all built first and then tried in one call, against the same five files
    // written above.
    std::vector<std::pair<QString, QString>> refused;
    for (const auto &c : cases) {
        MakeZip(Archive(QString::fromLatin1(c.Archive)), c.Entries);
        refused.emplace_back(QString::fromLatin1(c.Archive), Translate(QLatin1String(c.Word)));
    }
    // An entry that declares 1 MiB and inflates to 256 MiB.
    WriteFile(Archive("inflate.zip"), InflatingZip("VojWord.sqlite", 1 << 20, qint64(256) << 20));
    // The limit has to act on what comes out of the entry: the declared 1,048,576 bytes would pass
    // for a small file, while 268,435,456 come out.
    refused.emplace_back("inflate.zip", Translate("RestoreTooLarge"));
    // The same database faults offered as a database file.
    WriteFile(Archive("trigger.sqlite"), BirDatabase("t", "CREATE TRIGGER BirPrune AFTER INSERT ON Bir BEGIN "
                                                          "DELETE FROM Bir WHERE iKey <> NEW.iKey; END;"));
    // A database file takes another way into the restore than an archive, yet it must fail for the
    // same reason.
    refused.emplace_back("trigger.sqlite", Translate("RestoreDBObject"));
    ExpectRefused(refused);
    // With only the dictionary row checked, an archive without one has
    // nothing to restore either.
    MakeZip(Archive("nodict.zip"), {{"VojBirGroup.dat", "groups-new"}});
    // The archive has a group file, but only the dictionary is asked for, so what it does hold
    // must not be restored and must not count.
    ExpectRefused({{"nodict.zip", Translate("RestoreNothing")}}, {false, false, true});
    // An export archive without its file imports nothing.
    const TBackupResult r = RestoreBackupArchive(Archive("nodict.zip"), UserFolder(), TBackupType::Import, AllItems);
    // The same archive again, now as an import, which looks only for the export file. Here the
    // whole text is compared, with the archive's name filled in.
    EXPECT_EQ(r.Error, Translate("RestoreNothing").replace("%s", "nodict.zip"));
}

TEST_F(BackupArchiveTest, ALayoutOfAnOlderVersionIsBroughtForwardAndRestored)
{
    WriteUsualFiles();
    // Older files lack the newest columns and tables.
    MakeZip(Archive("older.zip"), {{"VojBir.sqlite", BirDatabase("older", "ALTER TABLE Bir DROP COLUMN bPhotos; "
                                                                          "DROP TABLE BirSealAttach;")}});
    // A missing new column or table is accepted, unlike the Bir in layout.zip, which lacks nearly
    // all columns.
    const TBackupResult r = RestoreBackupArchive(Archive("older.zip"), UserFolder(), TBackupType::Restore, AllItems);
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    TSQLiteConnection connection;
    SetSQLiteParams(connection, UserFile("VojBir.sqlite"));
    // The archive's database had lost this table, so it was added on the way.
    EXPECT_TRUE(connection.TableNames().contains("BirSealAttach"));
    TSQLiteQuery names;
    names.Open(connection, "SELECT tName FROM Bir");
    // The record itself has come through the change of layout.
    EXPECT_EQ(names.AsString(0), "older");
}

TEST_F(BackupArchiveTest, AFailingRenameAtAnyStepLeavesEveryFileAsItWas)
{
    WriteUsualFiles();
    // The user has no SysOp2.set yet, so the restore must also take away a file it has added when
    // a later step fails.
    MakeZip(Archive("new.zip"), {{"VojBir.sqlite", BirDatabase("new")},
                                 {"VojBirGroup.dat", "groups-new"},
                                 {"MpOp1.set", SettingsFile("New", true)},
                                 {"SysOp1.set", SettingsFile("new.fsf")},
                                 {"SysOp2.set", SettingsFile("two.fsf")},
                                 {"VojWord.sqlite", WordDatabase("word-new")}});
    const auto before = UserFiles();
    const QByteArray oldDB = FileBytes(UserFile("VojBir.sqlite"));
    int failing = 1;
    // Round n lets the n-th rename fail. The rounds go on until a restore makes fewer than n
    // renames and succeeds, so each step is tried without the test knowing the steps.
    for (;; ++failing) {
        int calls = 0;
        // Exactly one call fails, and it touches nothing on the disk. The count goes on after it,
        // so the renames that put the files back do work.
        const TRenameFile rename = [&](const QString &From, const QString &To) {
            return ++calls != failing &&
                   std::rename(QFile::encodeName(From).constData(), QFile::encodeName(To).constData()) == 0;
        };
        const TBackupResult r =
            RestoreBackupArchive(Archive("new.zip"), UserFolder(), TBackupType::Restore, AllItems, rename);
        if (r.Ok)
            break;
        EXPECT_FALSE(r.Error.isEmpty()) << failing;
        // Stops at the first difference, because the next round starts from the files this one
        // left. A hidden temporary file counts as a difference too.
        ASSERT_EQ(UserFiles(), before) << "rename " << failing << " failed";
    }
    // Five files move aside, six come in, the old database becomes the
    // kept copy: the first run without a failing rename is the 13th.
    EXPECT_EQ(failing, 5 + 6 + 1 + 1);
    // The successful last round is checked as well: a replaced file, an added one and the kept
    // database.
    EXPECT_EQ(FileBytes(UserFile("VojBirGroup.dat")), "groups-new");
    EXPECT_EQ(FileBytes(UserFile("SysOp2.set")), SettingsFile("two.fsf"));
    EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite.bak")), oldDB);
    // Neither new files waiting under a temporary name nor old ones moved aside may remain after
    // success.
    EXPECT_TRUE(QDir(UserFolder()).entryList({".VojRestore_*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(BackupArchiveTest, LeftoversOfAKilledRestoreGoAtTheNextStart)
{
    WriteUsualFiles();
    // Read before the rename below, to compare with the file that is put back.
    const QByteArray settings = FileBytes(UserFile("SysOp1.set"));
    // Killed after moving the settings aside and before putting the new
    // ones in; a staged file and a moved-aside one whose name is taken.
    ASSERT_TRUE(QFile::rename(UserFile("SysOp1.set"), UserFile(".VojRestore_old_SysOp1.set")));
    // The names decide what happens: after "old_" comes the name a file had before, while this one
    // has no such part and can only be removed.
    WriteFile(UserFile(".VojRestore_a1B2c3"), QByteArray(4096, 'x'));
    WriteFile(UserFile(".VojRestore_old_VojBirGroup.dat"), "groups-older");
    // A hidden file without the restore's prefix, which the clearing must leave alone.
    WriteFile(UserFile(".hidden-of-the-user"), "kept");
    {
        // Constructing the object is the program's start, and that alone does the clearing; no
        // restore is called.
        TVojSoft soft(1, true);
    }
    // SysOp1.set was missing, so the file moved aside gets its name back.
    EXPECT_EQ(FileBytes(UserFile("SysOp1.set")), settings);
    // This name was taken, so the present file stays and the one moved aside is dropped.
    EXPECT_EQ(FileBytes(UserFile("VojBirGroup.dat")), "groups-old");
    EXPECT_EQ(FileBytes(UserFile(".hidden-of-the-user")), "kept");
    EXPECT_TRUE(QDir(UserFolder()).entryList({".VojRestore_*"}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
