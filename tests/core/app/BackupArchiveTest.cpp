// Backup archives on real files: names, entry order and method, the local
// list, restore from either layout, hostile entries, a full disk while
// writing and a restore that fails half-way.
#include "CoreTestEnv.h"

#include "core/backup/VojBackupArchive.h"
#include "core/backup/VojBackupRestore.h"
#include "core/settings/VojSysOp.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QCoreApplication>

#include <sqlite3.h>
#include <zip.h>

#include <list>
#include <utility>
#include <vector>

namespace {

const TBackupItems AllItems{true, true, true};

struct TEntry
{
    QString Name;
    QByteArray Bytes;
    bool Stored = false; // kept uncompressed, so that a test can spoil it
};

// An archive built directly through libzip, names as given.
void MakeZip(const QString &Path, const std::vector<TEntry> &Entries)
{
    int code = 0;
    zip *z = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    std::list<QByteArray> keep;
    for (const TEntry &e : Entries) {
        keep.push_back(e.Bytes);
        zip_source_t *src = zip_source_buffer(z, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        const zip_int64_t at = zip_file_add(z, e.Name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(at, 0) << e.Name.toStdString();
        zip_set_file_compression(z, zip_uint64_t(at), e.Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// A record database with a table Bir holding Marker.
QByteArray BirDatabase(const QString &Marker)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(file.fileName()).constData(), &db), SQLITE_OK);
    const QByteArray sql = "CREATE TABLE Bir(Name TEXT); INSERT INTO Bir VALUES('" + Marker.toUtf8() + "');";
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return file.readAll();
}

QByteArray RandomBytes(int Size)
{
    QByteArray bytes(Size, Qt::Uninitialized);
    QRandomGenerator gen(7);
    for (char &c : bytes)
        c = char(gen.bounded(256));
    return bytes;
}

class BackupArchiveTest : public CoreTest
{
protected:
    QString Archive(const QString &Name) const { return QDir(BackupFolder()).filePath(Name); }
    void SetUp() override
    {
        CoreTest::SetUp();
        QDir(BackupFolder()).removeRecursively();
        QDir().mkpath(BackupFolder());
    }
    // The user folder's file names and contents.
    std::vector<std::pair<QString, QByteArray>> UserFiles() const
    {
        std::vector<std::pair<QString, QByteArray>> files;
        for (const QString &name : QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            files.emplace_back(name, FileBytes(UserFile(name)));
        return files;
    }
    void WriteUsualFiles()
    {
        WriteFile(UserFile("VojBir.sqlite"), BirDatabase("old"));
        WriteFile(UserFile("VojBirGroup.dat"), "groups-old");
        WriteFile(UserFile("SysOp1.set"), "set1-old");
        WriteFile(UserFile("VojWord.sqlite"), "word-old");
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
        {"abc", TBackupType::Backup, "abc.zip"},      {"  abc  ", TBackupType::Backup, "abc.zip"},
        {"Old.ZiP", TBackupType::Backup, "Old.ZiP"},  {"x.bir", TBackupType::Backup, "x.bir.zip"},
        {"", TBackupType::Backup, "20260305.zip"},    {"   ", TBackupType::Backup, "20260305.zip"},
        {"abc", TBackupType::Export, "abc.bir"},      {"abc.BIR", TBackupType::Export, "abc.BIR"},
        {" ", TBackupType::Export, "VojBirExport.bir"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BackupArchiveName(QString::fromUtf8(c.Typed), c.Type, day), QString::fromUtf8(c.Expected))
            << c.Typed;
    EXPECT_EQ(DateFileName(QDate(987, 1, 2)), "09870102.zip");
}

TEST_F(BackupArchiveTest, FullArchiveHoldsTheGroupsInOrderEachDeflated)
{
    WriteFile(UserFile("VojBirGroup.dat"), "groups");
    WriteFile(UserFile("VojBir.sqlite"), BirDatabase("a"));
    WriteFile(UserFile("VojBirExport.sqlite"), "export");
    WriteFile(UserFile("sysop2.set"), "s2");
    WriteFile(UserFile("MpOp1.set"), "m1");
    WriteFile(UserFile("SysOp1.set"), "s1");
    WriteFile(UserFile("VojWord.sqlite"), "word");
    WriteFile(UserFile("notes.txt"), "not backed up");
    const QString path = Archive("full.zip");
    const TBackupResult result = WriteBackupArchive(path, UserFolder(), TBackupType::Backup, AllItems);
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.Files, 7);

    QProcess zipinfo;
    zipinfo.start("zipinfo", {path});
    ASSERT_TRUE(zipinfo.waitForFinished());
    QStringList names, methods;
    for (const QString &line : QString::fromUtf8(zipinfo.readAllStandardOutput()).split('\n')) {
        const QStringList f = line.simplified().split(' ');
        if (f.size() >= 9 && f[0].startsWith('-')) {
            methods << f[5];
            names << f.last();
        }
    }
    EXPECT_EQ(names, QStringList({"VojBir.sqlite", "VojBirExport.sqlite", "VojBirGroup.dat", "MpOp1.set", "SysOp1.set",
                                  "sysop2.set", "VojWord.sqlite"}));
    for (const QString &m : methods)
        EXPECT_TRUE(m.startsWith("def")) << m.toStdString();

    // Only the settings row checked: only settings files.
    const TBackupResult sets = WriteBackupArchive(path, UserFolder(), TBackupType::Backup, {false, true, false});
    ASSERT_TRUE(sets.Ok);
    EXPECT_EQ(BackupEntryNames(UserFolder(), TBackupType::Backup, {false, true, false}),
              QStringList({"MpOp1.set", "SysOp1.set", "sysop2.set"}));
    EXPECT_EQ(BackupEntryNames(UserFolder(), TBackupType::Export, AllItems), QStringList({"VojBirExport.sqlite"}));
}

TEST_F(BackupArchiveTest, RestoresTopLevelAndDataFolderEntries)
{
    WriteUsualFiles();
    MakeZip(Archive("top.zip"), {{"VojBir.sqlite", BirDatabase("top")},
                                 {"VojBirGroup.dat", "groups-top"},
                                 {"SysOp1.set", "set1-top"},
                                 {"VojWord.sqlite", "word-top"}});
    // The dictionary row unchecked: the dictionary stays.
    TBackupResult r = RestoreBackupArchive(Archive("top.zip"), UserFolder(), TBackupType::Restore, {true, true, false});
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite")), BirDatabase("top"));
    EXPECT_EQ(FileBytes(UserFile("VojBirGroup.dat")), "groups-top");
    EXPECT_EQ(FileBytes(UserFile("SysOp1.set")), "set1-top");
    EXPECT_EQ(FileBytes(UserFile("VojWord.sqlite")), "word-old");

    MakeZip(Archive("data.zip"), {{"Data/VojBir.sqlite", BirDatabase("data")},
                                  {"Data/VojBirGroup.dat", "groups-data"},
                                  {"Data/SysOp1.set", "set1-data"},
                                  {"Data/VojWord.sqlite", "word-data"}});
    r = RestoreBackupArchive(Archive("data.zip"), UserFolder(), TBackupType::Restore, AllItems);
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite")), BirDatabase("data"));
    EXPECT_EQ(FileBytes(UserFile("VojBirGroup.dat")), "groups-data");
    EXPECT_EQ(FileBytes(UserFile("VojWord.sqlite")), "word-data");
    EXPECT_EQ(FileBytes(UserFile("SysOp1.set")), "set1-top"); // masked files only at the top level
    EXPECT_FALSE(QDir(UserFolder()).exists("Data"));
}

TEST_F(BackupArchiveTest, WrittenArchiveRestoresWholeAndImportTakesOnlyTheExport)
{
    WriteUsualFiles();
    WriteFile(UserFile("VojBirExport.sqlite"), "export-1");
    ASSERT_TRUE(WriteBackupArchive(Archive("a.zip"), UserFolder(), TBackupType::Backup, AllItems).Ok);
    ASSERT_TRUE(WriteBackupArchive(Archive("e.bir"), UserFolder(), TBackupType::Export, AllItems).Ok);
    const auto before = UserFiles();
    for (const auto &file : before)
        ASSERT_TRUE(QFile::remove(UserFile(file.first)));
    ASSERT_TRUE(RestoreBackupArchive(Archive("e.bir"), UserFolder(), TBackupType::Import, AllItems).Ok);
    EXPECT_EQ(QDir(UserFolder()).entryList(QDir::Files), QStringList({"VojBirExport.sqlite"}));
    ASSERT_TRUE(RestoreBackupArchive(Archive("a.zip"), UserFolder(), TBackupType::Restore, AllItems).Ok);
    EXPECT_EQ(UserFiles(), before);
}

TEST_F(BackupArchiveTest, HostileEntryNamesCreateNothingOutsideTheUserFolder)
{
    const QString outside = QDir(UserFolder()).absoluteFilePath("../evil.set");
    const QString absolute = QDir::temp().filePath(QStringLiteral("vojevil_%1.set").arg(QCoreApplication::applicationPid()));
    MakeZip(Archive("evil.zip"), {{"../evil.set", "x"},
                                  {absolute, "x"},
                                  {"a/b.set", "x"},
                                  {"..\\evil2.set", "x"},
                                  {"Data/../../VojBir.sqlite", BirDatabase("evil")},
                                  {"SysOp3.set", "fine"}});
    const TBackupResult r = RestoreBackupArchive(Archive("evil.zip"), UserFolder(), TBackupType::Restore, AllItems);
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_FALSE(QFile::exists(absolute));
    EXPECT_FALSE(QDir(UserFolder()).exists("a"));
    EXPECT_EQ(QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden), QStringList({"SysOp3.set"}));
}

TEST_F(BackupArchiveTest, FullDiskWhileWritingKeepsTheOlderArchive)
{
    WriteUsualFiles();
    WriteFile(UserFile("VojWord.sqlite"), RandomBytes(2 << 20)); // does not compress
    const QString path = Archive("20260305.zip");
    WriteFile(path, "the older archive");
    TBackupResult r;
    {
        fsizetest::TFileSizeLimit limit(256 * 1024);
        ASSERT_TRUE(limit.Ok());
        r = WriteBackupArchive(path, UserFolder(), TBackupType::Backup, AllItems);
    }
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.isEmpty());
    EXPECT_EQ(FileBytes(path), "the older archive");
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
    QByteArray bytes = FileBytes(Archive("bad.zip"));
    const qsizetype at = bytes.indexOf("SETTINGS-NEW");
    ASSERT_GE(at, 0);
    bytes[at] = 'X';
    WriteFile(Archive("bad.zip"), bytes);
    // A database entry that is no record database.
    MakeZip(Archive("nodb.zip"), {{"VojBirGroup.dat", "groups-new"}, {"VojBir.sqlite", "not a database"}});
    WriteFile(Archive("junk.sqlite"), "neither zip nor database");
    WriteFile(Archive("notzip.zip"), "plain text");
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
        fsizetest::TFileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(RestoreBackupArchive(Archive("big.zip"), UserFolder(), TBackupType::Restore, AllItems).Ok);
    }
    EXPECT_EQ(UserFiles(), before);
}

TEST_F(BackupArchiveTest, DatabaseFileReplacesTheRecordsAndKeepsTheOldCopy)
{
    WriteUsualFiles();
    const QByteArray old = FileBytes(UserFile("VojBir.sqlite"));
    WriteFile(Archive("other.SQLite"), BirDatabase("other"));
    // The item rows do not matter for a database file.
    const TBackupResult r =
        RestoreBackupArchive(Archive("other.SQLite"), UserFolder(), TBackupType::Restore, {false, false, false});
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite")), BirDatabase("other"));
    EXPECT_EQ(FileBytes(UserFile("VojBir.sqlite.bak")), old);
    EXPECT_TRUE(IsBirDatabase(UserFile("VojBir.sqlite")));
    EXPECT_FALSE(IsBirDatabase(UserFile("VojBirGroup.dat")));
}

TEST_F(BackupArchiveTest, RestoredSettingsLoseScriptAndStylePathsLeadingOut)
{
    {
        TSysOp op;
        op.StyleFile = "../../elsewhere.fsf";
        op.LastProg[0] = "/etc/passwd";
        op.LastProg[1] = "Fate/chart.xml";
        op.LastProg[2] = "Fate\\..\\..\\x.xml";
        ASSERT_TRUE(op.SaveToFile(UserFile("SysOp1.set")));
    }
    MakeZip(Archive("s.zip"), {{"SysOp1.set", FileBytes(UserFile("SysOp1.set"))}});
    QFile::remove(UserFile("SysOp1.set"));
    ASSERT_TRUE(RestoreBackupArchive(Archive("s.zip"), UserFolder(), TBackupType::Restore, AllItems).Ok);
    TSysOp op;
    op.LoadFromFile(UserFile("SysOp1.set"));
    EXPECT_EQ(op.StyleFile, "");
    EXPECT_EQ(op.LastProg[0], "");
    EXPECT_EQ(op.LastProg[1], "Fate/chart.xml");
    EXPECT_EQ(op.LastProg[2], "");
}

TEST_F(BackupArchiveTest, ListsArchivesByModeAndDeletesOnlyBareNames)
{
    for (const char *name : {"20260102.zip", "a.SQLITE", "b.bir", "c.txt", "20251231.zip", "D.Zip"})
        WriteFile(Archive(QString::fromLatin1(name)), "x");
    EXPECT_EQ(BackupArchiveList(BackupFolder(), TBackupType::Restore),
              QStringList({"20251231.zip", "20260102.zip", "a.SQLITE", "D.Zip"}));
    EXPECT_EQ(BackupArchiveList(BackupFolder(), TBackupType::Import), QStringList({"b.bir"}));
    EXPECT_TRUE(BackupArchiveList(BackupFolder(), TBackupType::Backup).isEmpty());
    EXPECT_TRUE(BackupArchiveList(UserFolder() + "nowhere", TBackupType::Restore).isEmpty());

    WriteFile(UserFile("keep.zip"), "x");
    EXPECT_FALSE(DeleteBackupArchive(BackupFolder(), "../keep.zip"));
    EXPECT_TRUE(QFile::exists(UserFile("keep.zip")));
    EXPECT_FALSE(DeleteBackupArchive(BackupFolder(), "missing.zip"));
    EXPECT_TRUE(DeleteBackupArchive(BackupFolder(), "b.bir"));
    EXPECT_FALSE(QFile::exists(Archive("b.bir")));
}

} // namespace
