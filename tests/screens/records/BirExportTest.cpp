// Export and import of birth records on real database files: the pruned
// export, the re-keyed import into the selected group, a file of another
// layout, an interrupted import, and damaged or hostile files.
#include "RecordsFixture.h"

#include "screens/records/FrmBackup.h"
#include "screens/records/VojBirListModel.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"

#include "core/db/VojDBBirExport.h"
#include "core/db/VojDBSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "support/Pictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

namespace {

// Fixture for tests that move birth records between the live database and a second SQLite file.
// Its helpers build chart rows, drive the browser through its own buttons and menus, and count
// rows on a separate connection, so the file's content is checked apart from the live database.
class BirExportTest : public RecordsTest
{
protected:
    QString ExportPath() const { return UserFolder() + QLatin1String(BirExportFileName); }
    QString DBPath() const { return UserFolder() + QLatin1String(BirDBFileName); }

    // A chart row of Kind for person Key with Attachments attachments.
    void AddChart(const QString &Kind, int Key, int Attachments)
    {
        // A table name cannot be bound as a parameter, so Kind is spliced into the text while the
        // key is bound. Kind must therefore be the exact suffix of an existing table, such as
        // CMDJ.
        Exec(QStringLiteral("INSERT INTO Bir%1 (iBirKey, tItem) VALUES (:k, 'chart')").arg(Kind), {{"k", Key}});
        // Takes the highest key for the row just inserted, which holds as long as new chart rows
        // get growing keys.
        const int chart = Count("SELECT max(iKey) FROM Bir" + Kind);
        // One arg() call fills both places: with CMDJ the row goes to BirCMDJAttach under the
        // column iCMDJKey. Zero attachments leave the chart row on its own.
        for (int i = 0; i < Attachments; ++i)
            Exec(QStringLiteral("INSERT INTO Bir%1Attach (i%1Key, tItem) VALUES (:k, 'file')").arg(Kind),
                 {{"k", chart}});
    }
    // Count() asks the live database; this one asks the connection it is given, so an exported
    // file can be examined. It returns the first column of the first row.
    static int CountIn(TSQLiteConnection &Connection, const QString &SQL)
    {
        TSQLiteQuery query;
        query.Open(Connection, SQL);
        return int(query.AsInteger(0));
    }
    // Ticks through the model's check-state role instead of mouse clicks. Rows are found by key,
    // so the list must already be loaded with these persons: callers run ShowBrowser() first, with
    // LastBirGroup set to their group.
    void Tick(const QList<int> &Keys)
    {
        for (const int key : Keys)
            browser->BirListModel->setData(browser->BirListModel->index(browser->BirListModel->RowOfKey(key)),
                                           Qt::Checked, Qt::CheckStateRole);
    }
    // The browser's "匯出勾選生日" with the persons Keys ticked, and its OK:
    // the backup screen it opened.
    TBackupFrame *ExportTicked(const QList<int> &Keys)
    {
        // The order matters: the list is loaded, then the function button is clicked, then the
        // persons are ticked, and only then is the menu entry chosen, which acts on the ticks
        // present at that moment.
        ShowBrowser();
        browser->BirSelFuncSB->click();
        Tick(Keys);
        browser->ActionMenuClose(2, 2);
        TBackupFrame *backup = browser->BackupFrame.Frame();
        // The ASSERT macros of GoogleTest work only in functions returning void, so this one
        // records the failure and carries on. The result can be null, and callers have to check it
        // before use.
        EXPECT_TRUE(backup && backup->IsAttached());
        if (backup)
            backup->OkButtonClick();
        return backup;
    }
    // An export file of the persons Keys, written by the export itself.
    void WriteExport(const QList<int> &Keys) { ExportBirs(*soft->VojDB->VojBirDB(), ExportPath(), Keys); }
    // Runs SQL on a file of its own (created when missing).
    static void ExecOn(const QString &Path, const QString &SQL)
    {
        TSQLiteConnection connection;
        SetSQLiteParams(connection, Path);
        // SQL may hold several statements separated by semicolons; the tests below rely on that.
        connection.Exec(SQL);
    }
};

// Fills the live database with rows that belong in the export and rows that do not, exports two
// persons through the browser, then counts what each table of the file holds.
TEST_F(BirExportTest, ExportKeepsExactlyTheTickedPersonsAndTheirRows)
{
    // The third person sits in another group and is never ticked, so any row of that person found
    // in the file means the pruning missed something.
    const int a = AddPerson("甲", 2), b = AddPerson("乙", 2), other = AddPerson("丙", 3);
    AddChart("CMDJ", a, 1);
    AddChart("CMDJ", a, 2);
    AddChart("CMDJ", other, 1);
    AddChart("House", other, 1);
    Exec("INSERT INTO BirAttach (iBirKey, tItem) VALUES (:k, 'photo')", {{"k", b}});
    // Both ends of this link are exported, yet the file is expected to hold no BirLink row at all.
    Exec("INSERT INTO BirLink (iBirKey, iLinkBir) VALUES (:a, :b)", {{"a", a}, {"b", b}});
    // These rows belong to no person, so no choice of persons brings them into the export.
    Exec("INSERT INTO Selday (tItem) VALUES ('day')");
    Exec("INSERT INTO SeldayAttach (iSeldayKey, tItem) VALUES ((SELECT max(iKey) FROM Selday), 'x')");
    // Bulk for the size comparison at the end: 300 notes of 1000 characters, each character three
    // bytes in UTF-8, come to about 900 KB. Days stop at 28 so that every month accepts them. With
    // the three named persons the live table holds 303.
    for (int i = 0; i < 300; ++i)
        AddPerson(QStringLiteral("人%1").arg(i), 4, 1950 + i % 50, 1 + i % 12, 1 + i % 28, i % 2, {},
                  QString(1000, QChar(u'註')));
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    browser->BirSelFuncSB->click();
    Tick({a, b});

    browser->ActionMenuClose(2, 2); // "匯出勾選生日"
    ASSERT_TRUE(QFileInfo::exists(ExportPath()));
    // The export must not leave a .new file beside its result.
    EXPECT_FALSE(QFileInfo::exists(ExportPath() + ".new"));
    // The backup screen packs the file.
    ASSERT_TRUE(browser->BackupFrame && browser->BackupFrame->IsAttached());
    EXPECT_EQ(browser->BackupFrame->BackupType, TBackupType::Export);

    TSQLiteConnection file;
    SetSQLiteParams(file, ExportPath());
    EXPECT_EQ(CountIn(file, "SELECT count(*) FROM Bir"), 2);
    // Together with the total of 2 this proves the exact set: the file holds these two persons and
    // nobody else, still under their original keys. New keys are given on import, not on export.
    EXPECT_EQ(CountIn(file, QStringLiteral("SELECT count(*) FROM Bir WHERE iKey IN (%1, %2)").arg(a).arg(b)), 2);
    EXPECT_EQ(CountIn(file, "SELECT count(*) FROM BirCMDJ"), 2);
    EXPECT_EQ(CountIn(file, QStringLiteral("SELECT count(*) FROM BirCMDJ WHERE iBirKey=%1").arg(a)), 2);
    // The two charts of the first person carry 1 + 2 attachments; the attachment of the unticked
    // person's chart is gone.
    EXPECT_EQ(CountIn(file, "SELECT count(*) FROM BirCMDJAttach"), 3);
    // Looks for orphans: an attachment whose chart was pruned would be counted here.
    EXPECT_EQ(CountIn(file, "SELECT count(*) FROM BirCMDJAttach WHERE iCMDJKey NOT IN (SELECT iKey FROM BirCMDJ)"), 0);
    EXPECT_EQ(CountIn(file, "SELECT count(*) FROM BirAttach"), 1);
    for (const char *table : {"BirHouse", "BirHouseAttach", "BirDivin", "BirLink", "Selday", "SeldayAttach"})
        EXPECT_EQ(CountIn(file, QStringLiteral("SELECT count(*) FROM ") + table), 0) << table;
    // Closes the test's own connection before the file is measured on disk.
    file.Close();
    // SQLite normally keeps the pages freed by DELETE inside the file, so a copy that was merely
    // pruned would stay about as large as the live database. Less than half the size shows that
    // the space was given back.
    EXPECT_LT(QFileInfo(ExportPath()).size() * 2, QFileInfo(DBPath()).size()); // compacted after pruning
    // The live database lost nothing.
    EXPECT_EQ(Count("SELECT count(*) FROM Bir"), 303);
    EXPECT_EQ(Count("SELECT count(*) FROM BirHouse"), 1);
}

// The same menu entry with nothing ticked must stop at a message, before any file is written.
TEST_F(BirExportTest, NoTickedRecordExportsNothing)
{
    AddPerson("甲", 2);
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    browser->BirSelFuncSB->click();
    browser->ActionMenuClose(2, 2);
    EXPECT_FALSE(QFileInfo::exists(ExportPath()));
    EXPECT_EQ(browser->MessageBoxFrame->CaptionLabel->text(), "尚未勾選檔案！");
}

// Exports three persons and imports them while the originals are still present. Every key in the
// file is thus already taken, and the import can only succeed by assigning new ones and carrying
// them through the dependent tables.
TEST_F(BirExportTest, ImportAppendsThePersonsToTheSelectedGroupWithNewKeys)
{
    QList<int> keys;
    for (int i = 0; i < 3; ++i) {
        // Two group tags surround an ordinary one, so the import has to drop the first and last
        // and keep the middle.
        keys << AddPerson(QStringLiteral("匯%1").arg(i), 2, 1970 + i, 3, 4, i % 2, {"g7", "朋友", "g12"});
        AddChart("CMDJ", keys.last(), i); // 0, 1 and 2 attachments
        AddChart("Divin", keys.last(), 1);
    }
    Exec("INSERT INTO BirAttach (iBirKey, tItem) VALUES (:k, 'photo')", {{"k", keys[1]}});
    WriteExport(keys);
    // The target differs from group 2, where the persons came from, so imported rows can be told
    // from the originals by group as well as by key.
    soft->SysOp->LastBirGroup = 5;
    ShowBrowser();
    // Marks the border between old and new: the originals have keys up to this value, the imported
    // persons must lie above it.
    const int maxKey = Count("SELECT max(iKey) FROM Bir");

    browser->ImportBirs();
    EXPECT_EQ(Count("SELECT count(*) FROM Bir"), 6);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Bir WHERE iKey>%1 AND iGroup=5").arg(maxKey)), 3);
    // arg() leaves the doubled percent signs as they are, and in LIKE two wildcards match the same
    // as one. The tag that is kept contains no g, so finding none proves that both group tags are
    // gone.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Bir WHERE iKey>%1 AND tTag LIKE '%%g%%'").arg(maxKey)), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Bir WHERE iKey>%1 AND tTag LIKE '%%朋友%%'").arg(maxKey)), 3);
    // Chart rows and attachments follow the new keys.
    const QString newPersons = QStringLiteral("(SELECT iKey FROM Bir WHERE iKey>%1)").arg(maxKey);
    EXPECT_EQ(Count("SELECT count(*) FROM BirCMDJ WHERE iBirKey IN " + newPersons), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM BirDivin WHERE iBirKey IN " + newPersons), 3);
    // The charts have 0, 1 and 2 attachments, so three must hang on the new charts. Following the
    // chain from attachment to chart to person shows that both levels were given new keys.
    EXPECT_EQ(Count("SELECT count(*) FROM BirCMDJAttach WHERE iCMDJKey IN (SELECT iKey FROM BirCMDJ WHERE iBirKey IN " +
                    newPersons + ")"),
              3);
    // Three originals and three imported ones; the total would differ if the import had moved rows
    // or copied them twice.
    EXPECT_EQ(Count("SELECT count(*) FROM BirDivinAttach"), 6);
    EXPECT_EQ(Count("SELECT count(*) FROM BirAttach WHERE iBirKey IN " + newPersons), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM BirCMDJAttach"), 6);
    // The browser shows the selected group, which held nobody before, so these three are the
    // imported persons and the list was refreshed.
    EXPECT_EQ(browser->BirListModel->Count(), 3);
    // The file the persons came from is never deleted.
    EXPECT_TRUE(QFileInfo::exists(ExportPath()));
}

// Columns are matched by name: one found only in the file is ignored, and one missing from the
// file is left empty in the new row.
TEST_F(BirExportTest, AFileWithAnExtraAndAMissingColumnIsImported)
{
    const int key = AddPerson("欄", 2);
    // One value sits in a column that stays in the file, the other in the column about to be
    // dropped.
    Exec("UPDATE Bir SET tAliasName='別名', tHomeTel='123' WHERE iKey=:k", {{"k", key}});
    WriteExport({key});
    ExecOn(ExportPath(), "ALTER TABLE Bir ADD COLUMN tExtra TEXT DEFAULT 'x'; ALTER TABLE Bir DROP COLUMN tAliasName");
    const TBirImportResult result = ImportBirs(*soft->VojDB->VojBirDB(), ExportPath(), 3);
    ASSERT_TRUE(result.Ok()) << result.Error.toStdString();
    EXPECT_EQ(result.Count, 1);
    // The original still has its alias in group 2, so the test on group 3 picks the imported row,
    // where the missing column must be NULL.
    EXPECT_EQ(Count("SELECT count(*) FROM Bir WHERE iGroup=3 AND tHomeTel='123' AND tAliasName IS NULL"), 1);
}

// Stops an import midway through its progress callback and compares the database file byte for
// byte, which is stricter than counting rows.
TEST_F(BirExportTest, AnInterruptedImportLeavesTheDatabaseByteIdentical)
{
    QList<int> keys;
    for (int i = 0; i < 4; ++i) {
        keys << AddPerson(QStringLiteral("斷%1").arg(i), 2);
        AddChart("CMDJ", keys.last(), 1);
    }
    WriteExport(keys);
    // Reads the whole database file from disk; a file that cannot be opened yields an empty array.
    auto bytes = [this] {
        QFile file(DBPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    // Without this check two failed reads would compare as equal and the test would pass without
    // proving anything.
    ASSERT_FALSE(before.isEmpty());
    int calls = 0;
    // Returning false from the callback stops the import. Done runs 1, 2, 3, and the third call
    // answers false, so the import ends with one of the four persons still to come.
    const TBirImportResult result = ImportBirs(*soft->VojDB->VojBirDB(), ExportPath(), 2, [&](int Done, int Total) {
        ++calls;
        EXPECT_EQ(Total, 4);
        return Done < 3;
    });
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error, Translate("BirImportStopped"));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(Count("SELECT count(*) FROM Bir"), 4);
    // A transaction left open would swallow later writes on this shared connection.
    EXPECT_FALSE(soft->VojDB->VojBirDB()->InTransaction());
}

// Each case builds one unusable file, imports it and expects a particular message and an unchanged
// database. The last part repeats one refusal through the browser.
TEST_F(BirExportTest, DamagedOrHostileFilesAreRefusedWithAClearMessage)
{
    const int key = AddPerson("敵", 2);
    AddChart("CMDJ", key, 1);
    const QString valid = UserFolder() + "valid.sqlite";
    ExportBirs(*soft->VojDB->VojBirDB(), valid, {key});
    // Make writes the file at the given path; Word is the key of the expected message in the
    // language table, not the message itself.
    struct TCase
    {
        const char *Name;
        std::function<void(const QString &Path)> Make;
        const char *Word;
    };
    // Builds a maker that copies the good export and then runs SQL on the copy. The inner lambda
    // keeps only the pointer to the SQL, so callers must pass string literals, which live as long
    // as the program.
    auto copyThen = [valid](const char *SQL) {
        return [valid, SQL](const QString &Path) {
            QFile::copy(valid, Path);
            ExecOn(Path, QString::fromUtf8(SQL));
        };
    };
    const TCase cases[] = {
        {"a view named Bir",
         [](const QString &Path) {
             // A view can be read like a table, so a SELECT on Bir would work here; the import has
             // to look at what kind of object carries the name.
             ExecOn(Path, "CREATE TABLE t (iKey INTEGER); CREATE VIEW Bir AS SELECT iKey FROM t");
         },
         "BirImportUnsafe"},
        {"a trigger", copyThen("CREATE TRIGGER spy AFTER INSERT ON BirAttach BEGIN DELETE FROM Bir; END"),
         "BirImportUnsafe"},
        {"a bad page",
         [valid](const QString &Path) {
             QFile::copy(valid, Path);
             QFile file(Path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // The damage starts in the middle, so the SQLite header at the start stays intact and
             // the file is still recognised as a database.
             file.seek(file.size() / 2);
             file.write(QByteArray(2048, '\xA5'));
         },
         "BirImportBadFile"},
        {"not a database",
         [](const QString &Path) {
             QFile file(Path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // Large enough for a database, but without the SQLite header.
             file.write(QByteArray(8192, 'x'));
         },
         "BirImportBadFile"},
        // The index claims another column than it holds: only the full check sees it.
        {"a mismatched index",
         [valid](const QString &Path) {
             QFile::copy(valid, Path);
             sqlite3 *db = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(Path).constData(), &db), SQLITE_OK);
             // writable_schema allows the stored definition to be edited without rebuilding the
             // index. Its entries still hold tName values while the schema now claims tEName.
             ASSERT_EQ(sqlite3_exec(db,
                                    "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql='CREATE INDEX "
                                    "Bir_tName ON Bir (tEName)' WHERE name='Bir_tName';",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         },
         "BirImportBadFile"},
        {"no key column", [](const QString &Path) { ExecOn(Path, "CREATE TABLE Bir (tName TEXT)"); },
         "BirImportNoTable"},
        {"no Bir table", [](const QString &Path) { ExecOn(Path, "CREATE TABLE Other (iKey INTEGER)"); },
         "BirImportNoTable"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = UserFolder() + QStringLiteral("hostile.sqlite");
        // QFile::copy does not overwrite an existing target, and ExecOn would add to the previous
        // case's file, so each case starts with the path free.
        QFile::remove(path);
        c.Make(path);
        const TBirImportResult result = ImportBirs(*soft->VojDB->VojBirDB(), path, 2);
        EXPECT_FALSE(result.Ok());
        const QString word = Translate(QLatin1String(c.Word));
        // The translated text may contain a placeholder that the real message has filled in, so
        // only the part before the first percent sign is compared. A text without one is compared
        // whole.
        EXPECT_TRUE(result.Error.startsWith(word.left(word.indexOf(u'%') < 0 ? word.size() : word.indexOf(u'%'))))
            << result.Error.toStdString();
        // The one live person and chart were there before, so any row that slipped in from a
        // refused file, or any loss, changes these counts.
        EXPECT_EQ(Count("SELECT count(*) FROM Bir"), 1);
        EXPECT_EQ(Count("SELECT count(*) FROM BirCMDJ"), 1);
    }
    // Through the browser the refusal is shown and the file stays.
    QFile::remove(ExportPath());
    // Uses the export path because the browser's ImportBirs() takes no path and reads its file
    // from there.
    ExecOn(ExportPath(), "CREATE TABLE x (iKey INTEGER); CREATE VIEW Bir AS SELECT iKey FROM x");
    ShowBrowser();
    browser->ImportBirs();
    ASSERT_TRUE(browser->MessageBoxFrame && browser->MessageBoxFrame->IsAttached());
    // The message names the object that caused the refusal.
    EXPECT_TRUE(browser->MessageBoxFrame->CaptionLabel->text().contains("Bir"));
    EXPECT_TRUE(QFileInfo::exists(ExportPath()));
    testpics::Save(form.get(), "records-import-refused");
}

// The full round trip through the screens: export to an archive, delete the persons, import the
// archive, and compare every record with what was there before.
TEST_F(BirExportTest, ExportDeleteImportBringsEveryRecordBackWithoutASite)
{
    // A fresh user folder: no site configured, the backup screen's hidden
    // birth-records row left unticked by an earlier backup.
    ASSERT_FALSE(QFileInfo::exists(UserFolder() + "Deploy.ini"));
    QDir().mkpath(BackupFolder());
    // This stored choice belongs to ordinary backups; the export below must write its archive all
    // the same.
    soft->SysOp->BackupItem = {false, true, false};
    QList<int> keys;
    for (int i = 0; i < 3; ++i) {
        keys << AddPerson(QStringLiteral("回%1").arg(i), 2, 1960 + i, 2, 3, i % 2, {}, QStringLiteral("註%1").arg(i));
        AddChart("CMDJ", keys.last(), i);
        AddChart("House", keys.last(), 1);
    }
    // The blob starts with a zero byte, so an export or import that handled it as a terminated
    // string would lose its content.
    Exec("INSERT INTO BirAttach (iBirKey, tItem, bAttach) VALUES (:k, 'photo', x'00ff')", {{"k", keys[1]}});
    const QStringList before = RecordRows();
    // Three persons, one person attachment, three CMDJ charts with 0 + 1 + 2 attachments, and
    // three House charts with one each: 16 rows. The check ensures that the later comparison
    // covers all of them.
    ASSERT_EQ(before.size(), 3 + 1 + 3 + 3 + 3 + 3);
    soft->SysOp->LastBirGroup = 2;
    TBackupFrame *backup = ExportTicked(keys);
    ASSERT_TRUE(backup);
    const QString archive = QDir(BackupFolder()).filePath("VojBirExport.bir");
    ASSERT_TRUE(QFileInfo::exists(archive));
    ASSERT_TRUE(backup->MessageBoxFrame && backup->MessageBoxFrame->IsAttached());
    EXPECT_EQ(backup->MessageBoxFrame->CaptionLabel->text(), "匯出完成！\n" + QDir::toNativeSeparators(archive));
    EXPECT_FALSE(QFileInfo::exists(ExportPath())); // the working file went with the export
    backup->MessageBoxFrame->OkButtonClick();
    // The screen goes away only after the event loop has run, so its state is checked after the
    // wait.
    WaitForRelease();
    EXPECT_FALSE(backup->IsAttached());

    Exec(QStringLiteral("DELETE FROM Bir WHERE iKey IN (%1,%2,%3)").arg(keys[0]).arg(keys[1]).arg(keys[2]));
    // Only Bir was deleted from, yet no record row may remain: charts and attachments go with
    // their person. Leftovers would spoil the comparison after the import.
    ASSERT_TRUE(RecordRows().isEmpty());
    browser->BirSelFuncSB->click();
    browser->ActionMenuClose(1, 3); // "匯入部份生日"
    backup = browser->BackupFrame.Frame();
    ASSERT_TRUE(backup && backup->IsAttached()) << "the import needs no site";
    EXPECT_EQ(backup->BackupType, TBackupType::Import);
    EXPECT_EQ(backup->ListedFiles(), QStringList({"VojBirExport.bir"}));
    // OK on the backup screen only raises a question; the import starts when that question is
    // confirmed too.
    backup->OkButtonClick();
    ASSERT_TRUE(backup->MessageDlgFrame && backup->MessageDlgFrame->IsAttached());
    backup->MessageDlgFrame->OkButtonClick();
    // The screen closes a second later and the browser imports; a busy
    // machine may take longer than that second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !backup->IsAttached(); }, 10000));
    // Runs whatever the closing screen has still queued, so the import is finished before the rows
    // are read.
    QCoreApplication::processEvents();
    // The persons come back under new keys, as the next check shows, so equality here is about the
    // content of the rows and not about their keys.
    EXPECT_EQ(RecordRows(), before);
    EXPECT_EQ(
        Count(
            QStringLiteral("SELECT count(*) FROM Bir WHERE iKey IN (%1,%2,%3)").arg(keys[0]).arg(keys[1]).arg(keys[2])),
        0); // new keys
    EXPECT_TRUE(QFileInfo::exists(archive));
    EXPECT_EQ(ListedNames().size(), 3);
    // The import says that it succeeded, and how many came in.
    ASSERT_TRUE(browser->MessageBoxFrame && browser->MessageBoxFrame->IsAttached());
    EXPECT_EQ(browser->MessageBoxFrame->CaptionLabel->text(), "已匯入 3 筆生日資料！");
}

// Keys are 64-bit in SQLite. If the import passed one through a 32-bit integer, the person would
// arrive but the charts would no longer find their owner.
TEST_F(BirExportTest, PersonsKeyedBeyond32BitsComeWithTheirChartRecords)
{
    const int key = AddPerson("大鍵", 2);
    AddChart("CMDJ", key, 2);
    AddChart("House", key, 1);
    WriteExport({key});
    // Another installation's keys: the person's and the charts' beyond 2^31.
    const qint64 big = (qint64(1) << 31) + 5;
    // Foreign keys are off because parent and child keys change in separate statements and do not
    // match in between. The House chart keeps its own small key, so the file mixes a large person
    // key with both large and small chart keys.
    ExecOn(ExportPath(),
           QStringLiteral("PRAGMA foreign_keys=OFF; UPDATE Bir SET iKey=%1; "
                          "UPDATE BirCMDJ SET iBirKey=%1, iKey=iKey+%1; UPDATE BirCMDJAttach SET iCMDJKey=iCMDJKey+%1; "
                          "UPDATE BirHouse SET iBirKey=%1;")
               .arg(big));
    // With the live table emptied, the subqueries below can only mean the one imported person.
    Exec("DELETE FROM Bir");
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    browser->ImportBirs();
    EXPECT_EQ(Count("SELECT count(*) FROM Bir WHERE tName='大鍵'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM BirCMDJ WHERE iBirKey=(SELECT iKey FROM Bir)"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM BirCMDJAttach WHERE iCMDJKey=(SELECT iKey FROM BirCMDJ)"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM BirHouse WHERE iBirKey=(SELECT iKey FROM Bir)"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM BirHouseAttach"), 1);
    EXPECT_TRUE(QFileInfo::exists(ExportPath()));
}

// A tag line is dropped together with its line ending when it is a lower-case g followed by
// digits. Lines such as gx, a lone g or G3 stay, and the remaining lines keep their own endings,
// LF or CRLF.
TEST(BirGroupTags, ImportedTagsLoseOnlyTheGroupLines)
{
    const std::pair<QString, QString> table[] = {
        {"g7\n朋友\ng12\n", "朋友\n"},
        {"g7\r\n朋友\r\n", "朋友\r\n"},
        {"gx\ng\nG3\n", "gx\ng\nG3\n"},
        {"", ""},
    };
    for (const auto &[tag, expected] : table)
        EXPECT_EQ(DropBirGroupTags(tag), expected) << tag.toStdString();
}

} // namespace

// When the archive already exists, OK must lead to a question worded for exports, and Cancel must
// leave the old archive as it was.
TEST_F(BirExportTest, ExportingAgainAsksAboutTheExportFileNotABackup)
{
    QDir().mkpath(BackupFolder());
    const QString archive = QDir(BackupFolder()).filePath("VojBirExport.bir");
    {
        // The inner scope closes the file, and so flushes its content, before the export meets it.
        QFile older(archive);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("the older export");
    }
    const QList<int> keys{AddPerson(QStringLiteral("再"), 2, 1960, 2, 3, 0, {}, QStringLiteral("註"))};
    TBackupFrame *backup = ExportTicked(keys);
    ASSERT_TRUE(backup && backup->MessageDlgFrame && backup->MessageDlgFrame->IsAttached());
    EXPECT_EQ(backup->MessageDlgFrame->CaptionLabel->text(),
              QStringLiteral("匯出檔已存在，是否覆蓋？\nVojBirExport.bir"));
    backup->MessageDlgFrame->CancelButtonClick();
    QFile kept(archive);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the older export");
}

// An export whose archive is already in the backup folder asks whether to
// replace it; the question and the message after it are answered with the
// keyboard alone: the focus starts on OK and is seen there, Tab and the
// arrows move it round the two buttons, Return takes the focused one, Esc
// cancels whatever has the focus.
TEST_F(BirExportTest, TheOverwriteQuestionIsAnsweredFromTheKeyboard)
{
    QDir().mkpath(BackupFolder());
    const QString archive = QDir(BackupFolder()).filePath("VojBirExport.bir");
    const int a = AddPerson("甲", 2);
    soft->SysOp->LastBirGroup = 2;
    form->resize(800, 600);
    // Sends the key to whichever widget has the focus at that moment, not to a fixed button, so a
    // Tab that failed to move the focus would show in the outcome.
    auto press = [](Qt::Key Key) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, Key);
    };
    // Keys are pressed in order, starting with the focus on OK; Overwritten says whether the
    // archive must have been replaced afterwards.
    struct Row
    {
        const char *What;
        std::vector<Qt::Key> Keys;
        bool Overwritten;
    };
    // With two buttons, one Tab or Left goes from OK to Cancel, so Return then declines. A second
    // Tab comes round to OK again, so Enter accepts.
    const std::vector<Row> rows = {
        {"Return", {Qt::Key_Return}, true},
        {"Esc", {Qt::Key_Escape}, false},
        {"Tab, Return", {Qt::Key_Tab, Qt::Key_Return}, false},
        {"Tab, Tab, Enter", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter}, true},
        {"Left, Return", {Qt::Key_Left, Qt::Key_Return}, false},
        {"Tab, Esc", {Qt::Key_Tab, Qt::Key_Escape}, false},
    };
    bool pictured = false;
    for (const Row &r : rows) {
        // Each row starts from an empty archive, so its size later tells the outcome: still 0
        // means it was kept, anything larger means the export wrote it.
        QFile::remove(archive);
        ASSERT_TRUE(QFile(archive).open(QIODevice::WriteOnly)) << r.What; // an empty file in the way
        TBackupFrame *backup = ExportTicked({a});
        ASSERT_TRUE(backup);
        TMessageDlgFrame *question = backup->MessageDlgFrame.Frame();
        ASSERT_TRUE(question && question->IsAttached()) << r.What;
        EXPECT_TRUE(question->CaptionLabel->text().startsWith(Translate(QStringLiteral("ExportExistsDlg"))))
            << question->CaptionLabel->text().toStdString();
        ASSERT_TRUE(question->OkButton->hasFocus()) << r.What;
        // The focus is seen: the focused button is drawn otherwise than the
        // same button without it.
        const QImage focused = question->OkButton->grab().toImage();
        // Moves the focus away to draw OK without it, then back again, since the key sequences
        // assume that they start on OK.
        question->CancelButton->setFocus(Qt::TabFocusReason);
        EXPECT_NE(question->OkButton->grab().toImage(), focused) << r.What;
        question->OkButton->setFocus(Qt::TabFocusReason);
        if (!pictured) {
            testpics::Save(form.get(), QStringLiteral("export-overwrite-question-focus-on-ok"));
            pictured = true;
        }
        for (Qt::Key key : r.Keys)
            press(key);
        QCoreApplication::processEvents();
        // The question counts as answered once it has left the screen or holds a result.
        EXPECT_FALSE(question->IsAttached() && question->ModalResult == mrNone) << r.What << ": still asking";
        EXPECT_EQ(QFileInfo(archive).size() > 0, r.Overwritten) << r.What;
        if (r.Overwritten) {
            // The message that the export is done goes with Return too.
            ASSERT_TRUE(backup->MessageBoxFrame && backup->MessageBoxFrame->IsAttached()) << r.What;
            EXPECT_TRUE(backup->MessageBoxFrame->OkButton->hasFocus()) << r.What;
            press(Qt::Key_Return);
        } else {
            // Declining the question leaves the backup screen open, so it is closed here. After a
            // finished export the Return on the message closes it.
            backup->CancelButtonClick();
        }
        // The old screen must be gone before the next row, which opens a new one through the same
        // browser.
        WaitForRelease();
        EXPECT_FALSE(backup->IsAttached()) << r.What;
    }
}
