// Older record databases brought to the current layout: columns added with
// their defaults, photo thumbnails made once, tables whose layout is too old
// rebuilt with every row, key and dependent record kept, and an upgrade that
// fails midway leaving the file exactly as it was.
#include "core/db/VojDBBir.h"
#include "core/db/VojDBPhoto.h"
#include "core/db/VojSQLite.h"

#include "DbTestSupport.h"

#include <QBuffer>
#include <QImage>

namespace {

QByteArray PngPhoto()
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A layout from before the alias, adjustment and thumbnail columns, with
// the English name not yet indexed; it can be extended in place.
const char *const ExtendableFixture =
    "CREATE TABLE Bir (iKey INTEGER PRIMARY KEY AUTOINCREMENT, iGroup INTEGER DEFAULT 0, tNo NVARCHAR, "
    "tName NVARCHAR, iSex INTEGER DEFAULT 0, rBirDate REAL DEFAULT 0, tMemo TEXT, bPhoto BLOB);"
    "INSERT INTO Bir (iKey, tName, iSex, rBirDate, tMemo) VALUES (1, 'with photo', 1, 700000.5, 'm1'), "
    "(2, 'broken photo', 0, 700001.5, 'm2'), (3, 'no photo', 1, 700002.5, NULL);"
    "UPDATE Bir SET bPhoto = x'0102030405' WHERE iKey = 2;"
    "CREATE TABLE BirLink (iKey INTEGER PRIMARY KEY AUTOINCREMENT, iBirKey INTEGER DEFAULT 0 REFERENCES Bir(iKey) "
    "ON DELETE CASCADE, iLinkBir INTEGER DEFAULT 0);"
    "INSERT INTO BirLink (iBirKey, iLinkBir) VALUES (1, 3);";

// A layout that declared its texts as TEXT: Bir, a chart table and the
// attachment tables must be rebuilt. The person table's counter stands above
// its highest key, as after deleting the newest person.
const char *const RebuildFixture =
    "CREATE TABLE Bir (iKey INTEGER PRIMARY KEY AUTOINCREMENT, iGroup INTEGER DEFAULT 0, tNo TEXT, tName TEXT, "
    "iSex INTEGER DEFAULT 0, rBirDate REAL DEFAULT 0, tMemo TEXT);"
    "CREATE INDEX Bir_tName ON Bir (tName);"
    "INSERT INTO Bir (iKey, iGroup, tNo, tName, iSex, rBirDate, tMemo) VALUES "
    "(1, 2, 'A1', '王小明', 1, 725000.25, 'line 1\nline 2'), (2, 2, 'A2', '李美', 0, 726000.75, ''), "
    "(7, 3, 'A7', 'O''Neil', 1, 727000.5, NULL);"
    "UPDATE sqlite_sequence SET seq = 50 WHERE name = 'Bir';"
    "CREATE TABLE BirDivin (iKey INTEGER PRIMARY KEY AUTOINCREMENT, iBirKey INTEGER DEFAULT 0 REFERENCES Bir(iKey) "
    "ON DELETE CASCADE, tClass TEXT, tItem TEXT, rDate REAL DEFAULT 0, iGet6 INTEGER DEFAULT 0);"
    "INSERT INTO BirDivin (iKey, iBirKey, tClass, tItem, rDate, iGet6) VALUES "
    "(1, 1, 'c', 'cast 1', 730000.5, 11), (2, 1, 'c', 'cast 2', 730001.5, 22), (3, 7, 'c', 'cast 3', 730002.5, 33);"
    "CREATE TABLE BirDivinAttach (iKey INTEGER PRIMARY KEY AUTOINCREMENT, iDivinKey INTEGER DEFAULT 0 REFERENCES "
    "BirDivin(iKey) ON DELETE CASCADE, tItem TEXT, tFileName TEXT, bAttach BLOB);"
    "INSERT INTO BirDivinAttach (iDivinKey, tItem, tFileName, bAttach) VALUES (1, 'a', 'a.txt', x'00ff'), "
    "(3, 'b', 'b.txt', x'01');"
    "CREATE TABLE BirAttach (iKey INTEGER PRIMARY KEY AUTOINCREMENT, iBirKey INTEGER DEFAULT 0 REFERENCES Bir(iKey) "
    "ON DELETE CASCADE, tItem TEXT, tFileName TEXT, bAttach BLOB);"
    "INSERT INTO BirAttach (iBirKey, tItem) VALUES (2, 'photo of 2');"
    // A chart record that belongs to nobody was already there; the upgrade
    // neither drops it nor counts it against the links it keeps.
    "INSERT INTO BirDivin (iKey, iBirKey, tItem) VALUES (9, 0, 'nobody''s');";

class BirUpgradeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("VojBir.sqlite"));
    }
    QStringList Q(const QString &SQL) const { return dbtest::Rows(path_, SQL); }
    QString S(const QString &SQL) const { return dbtest::Scalar(path_, SQL); }
    int ColumnCount(const char *Table) const
    {
        return S(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('%1')").arg(QString::fromLatin1(Table)))
            .toInt();
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(BirUpgradeTest, MissingColumnsAreAddedWithDefaultsAndThumbnailsMadeOnce)
{
    dbtest::Exec(path_, QString::fromUtf8(ExtendableFixture));
    dbtest::ExecBlob(path_, QStringLiteral("UPDATE Bir SET bPhoto = ?1 WHERE iKey = 1"), PngPhoto());
    CreateOrUpgradeBirDB(path_, false);

    EXPECT_EQ(ColumnCount("Bir"), 71);
    EXPECT_EQ(ColumnCount("BirLink"), 4);
    EXPECT_EQ(Q(QStringLiteral("SELECT iKey, tName, iSex, rBirDate, tMemo, iSurName, tAdjName, iYearDays FROM Bir "
                               "ORDER BY iKey")),
              QStringList({"1|with photo|1|700000.5|m1|1|NULL|0", "2|broken photo|0|700001.5|m2|1|NULL|0",
                           "3|no photo|1|700002.5|NULL|1|NULL|0"}));
    EXPECT_EQ(Q(QStringLiteral("SELECT iBirKey, iLinkBir, tDoc FROM BirLink")), QStringList({"1|3|NULL"}));
    // The newly indexed column got its index, and nothing was rebuilt.
    EXPECT_EQ(S(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('Bir_tEName', 'BirLink_iBirKey')")),
              u"2");
    EXPECT_EQ(S(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%\\_\\_%' ESCAPE '\\'")), u"0");

    // Only the decodable photo has a thumbnail: a round 60 x 60 JPEG.
    EXPECT_EQ(Q(QStringLiteral("SELECT iKey, length(bPhotos) > 0 FROM Bir ORDER BY iKey")),
              QStringList({"1|1", "2|NULL", "3|NULL"}));
    const QByteArray thumbnail = dbtest::Blob(path_, QStringLiteral("SELECT bPhotos FROM Bir WHERE iKey = 1"));
    EXPECT_TRUE(thumbnail.startsWith("\xFF\xD8"));
    const QImage decoded = DecodePhoto(thumbnail);
    EXPECT_EQ(decoded.size(), QSize(60, 60));
    EXPECT_GT(qRed(decoded.pixel(30, 30)), 150);

    // A second run finds nothing to do: no thumbnail is made again.
    dbtest::Exec(path_, QStringLiteral("UPDATE Bir SET bPhotos = x'' WHERE iKey = 1;"));
    const QByteArray before = dbtest::FileBytes(path_);
    CreateOrUpgradeBirDB(path_, false);
    EXPECT_EQ(dbtest::FileBytes(path_), before);
}

TEST_F(BirUpgradeTest, TablesDeclaredWithLongTextAreRebuiltKeepingEveryRowAndLink)
{
    dbtest::Exec(path_, QString::fromUtf8(RebuildFixture));
    const QStringList persons =
        Q(QStringLiteral("SELECT iKey, iGroup, tNo, tName, iSex, rBirDate, tMemo FROM Bir ORDER BY iKey"));
    const QStringList casts =
        Q(QStringLiteral("SELECT iKey, iBirKey, tItem, rDate, iGet6 FROM BirDivin ORDER BY iKey"));
    const QStringList attachments =
        Q(QStringLiteral("SELECT iKey, iDivinKey, tItem, tFileName, hex(bAttach) FROM BirDivinAttach ORDER BY iKey"));
    CreateOrUpgradeBirDB(path_, false);

    EXPECT_EQ(Q(QStringLiteral("SELECT iKey, iGroup, tNo, tName, iSex, rBirDate, tMemo FROM Bir ORDER BY iKey")),
              persons);
    EXPECT_EQ(Q(QStringLiteral("SELECT iKey, iBirKey, tItem, rDate, iGet6 FROM BirDivin ORDER BY iKey")), casts);
    EXPECT_EQ(
        Q(QStringLiteral("SELECT iKey, iDivinKey, tItem, tFileName, hex(bAttach) FROM BirDivinAttach ORDER BY iKey")),
        attachments);
    EXPECT_EQ(Q(QStringLiteral("SELECT iBirKey, tItem FROM BirAttach")), QStringList({"2|photo of 2"}));

    // The current layout, with the rebuilt tables' indexes under their usual
    // names from the first run on, none of them twice, and no "_" copy left.
    for (const char *table : {"Bir", "BirDivin", "BirDivinAttach", "BirAttach"})
        EXPECT_EQ(
            S(QStringLiteral("SELECT type FROM pragma_table_info('%1') WHERE cid = 2").arg(QString::fromLatin1(table))),
            u"NVARCHAR")
            << table;
    EXPECT_EQ(ColumnCount("Bir"), 71);
    EXPECT_EQ(ColumnCount("BirDivin"), 34);
    EXPECT_EQ(
        Q(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Bir' ORDER BY name")),
        QStringList({"Bir_iGroup", "Bir_rBirDate", "Bir_tEName", "Bir_tName", "Bir_tNo"}));
    for (const char *index : {"BirDivin_iBirKey", "BirDivin_rDate", "BirDivinAttach_iDivinKey"})
        EXPECT_EQ(S(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = '%1'")
                        .arg(QString::fromLatin1(index))),
                  u"1")
            << index;
    EXPECT_EQ(
        S(QStringLiteral(
            "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '\\_%' ESCAPE '\\' OR name LIKE '%\\_\\_%' ESCAPE '\\'")),
        u"0");
    const QByteArray upgraded = dbtest::FileBytes(path_);
    CreateOrUpgradeBirDB(path_, false);
    EXPECT_EQ(dbtest::FileBytes(path_), upgraded) << "a second run finds nothing left to do";
    // A file an earlier version rebuilt holds the "__" index beside the usual
    // one: the twin goes.
    dbtest::Exec(path_, QStringLiteral("CREATE INDEX Bir__tName ON Bir (tName);"));
    CreateOrUpgradeBirDB(path_, false);
    EXPECT_EQ(S(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Bir__tName'")), u"0");
    EXPECT_EQ(S(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Bir_tName'")), u"1");

    // Every reference still names its own table, and only the record that
    // belonged to nobody before is without an owner now.
    EXPECT_EQ(S(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE sql LIKE '%REFERENCES \"\\_%' ESCAPE '\\' "
                               "OR sql LIKE '%REFERENCES \\_%' ESCAPE '\\'")),
              u"0");
    EXPECT_EQ(Q(QStringLiteral("PRAGMA foreign_key_check")), QStringList({"BirDivin|9|Bir|0"}));

    // A new person never takes the key of a deleted one.
    dbtest::Exec(path_, QStringLiteral("INSERT INTO Bir (tName) VALUES ('new');"));
    EXPECT_EQ(S(QStringLiteral("SELECT iKey FROM Bir WHERE tName = 'new'")), u"51");

    // Deleting a person still takes its chart records and their attachments.
    dbtest::Exec(path_, QStringLiteral("PRAGMA foreign_keys = ON; DELETE FROM Bir WHERE iKey = 1;"));
    EXPECT_EQ(Q(QStringLiteral("SELECT iKey FROM BirDivin ORDER BY iKey")), QStringList({"3", "9"}));
    EXPECT_EQ(Q(QStringLiteral("SELECT tItem FROM BirDivinAttach")), QStringList({"b"}));
}

TEST_F(BirUpgradeTest, TableWithoutItsProbeColumnIsExtendedNotRebuilt)
{
    dbtest::Exec(
        path_,
        QStringLiteral(
            "CREATE TABLE BirLink (iKey INTEGER PRIMARY KEY AUTOINCREMENT, iBirKey INTEGER DEFAULT 0, iLinkBir TEXT);"
            "INSERT INTO BirLink (iBirKey, iLinkBir) VALUES (4, '5');"));
    CreateOrUpgradeBirDB(path_, false);
    EXPECT_EQ(Q(QStringLiteral("SELECT name, type FROM pragma_table_info('BirLink')")),
              QStringList({"iKey|INTEGER", "iBirKey|INTEGER", "iLinkBir|TEXT", "tDoc|NVARCHAR"}));
    EXPECT_EQ(S(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'BirLink__iBirKey'")), u"0");
    EXPECT_EQ(Q(QStringLiteral("SELECT iBirKey, iLinkBir FROM BirLink")), QStringList({"4|5"}));
}

TEST_F(BirUpgradeTest, TableWhoseColumnsCannotBeReadIsLeftAlone)
{
    dbtest::Exec(path_, QStringLiteral("CREATE TABLE BirSeal (pk INTEGER PRIMARY KEY, tItem TEXT);"
                                       "INSERT INTO BirSeal VALUES (1, 'kept');"));
    CreateOrUpgradeBirDB(path_, false);
    EXPECT_EQ(Q(QStringLiteral("SELECT * FROM BirSeal")), QStringList({"1|kept"}));
    EXPECT_EQ(ColumnCount("BirSeal"), 2);
    EXPECT_EQ(ColumnCount("BirSealAttach"), 5);
}

TEST_F(BirUpgradeTest, FailureMidwayLeavesTheFileAsItWasAndTheNextRunUpgrades)
{
    // After Bir and BirDivin have been extended and rebuilt, the seal table's
    // copy fails: its old key column holds a text that no integer key takes.
    dbtest::Exec(path_, QString::fromUtf8(RebuildFixture) +
                            QStringLiteral("CREATE TABLE BirSeal (iKey TEXT PRIMARY KEY, iBirKey INTEGER, tItem TEXT);"
                                           "INSERT INTO BirSeal VALUES ('x', 1, 'seal');"));
    const QByteArray before = dbtest::FileBytes(path_);
    EXPECT_THROW(CreateOrUpgradeBirDB(path_, true), EVojDBError);
    EXPECT_EQ(dbtest::FileBytes(path_), before);
    EXPECT_FALSE(QFile::exists(path_ + QStringLiteral("-journal")));

    dbtest::Exec(path_, QStringLiteral("UPDATE BirSeal SET iKey = '4';"));
    CreateOrUpgradeBirDB(path_, false);
    EXPECT_EQ(ColumnCount("Bir"), 71);
    EXPECT_EQ(Q(QStringLiteral("SELECT iKey, iBirKey, tItem FROM BirSeal")), QStringList({"4|1|seal"}));
    EXPECT_EQ(S(QStringLiteral("SELECT COUNT(*) FROM Bir")), u"3");
    EXPECT_EQ(S(QStringLiteral("SELECT COUNT(*) FROM BirDivin")), u"4");
}

TEST_F(BirUpgradeTest, RowsLeftMovedAsideByAnInterruptedUpgradeAreBroughtBack)
{
    // An older version renamed Bir to _Bir, created the new Bir and stopped
    // after copying only the first person; its chart records still name the
    // others.
    CreateOrUpgradeBirDB(path_, false);
    dbtest::Exec(
        path_,
        QStringLiteral(
            "INSERT INTO Bir (iKey, tName, iSex) VALUES (1, 'copied', 1);"
            "CREATE TABLE _Bir (iKey INTEGER PRIMARY KEY AUTOINCREMENT, tNo TEXT, tName TEXT, iSex INTEGER, tOld TEXT);"
            "INSERT INTO _Bir (iKey, tName, iSex, tOld) VALUES (1, 'old copy', 0, 'x'), (2, 'second', 0, 'y'), "
            "(3, 'third', 1, 'z');"
            "UPDATE sqlite_sequence SET seq = 20 WHERE name = '_Bir';"
            "INSERT INTO BirDivin (iBirKey, tItem) VALUES (3, 'cast of the third');"));
    CreateOrUpgradeBirDB(path_, false);
    EXPECT_EQ(Q(QStringLiteral("SELECT iKey, tName, iSex FROM Bir ORDER BY iKey")),
              QStringList({"1|copied|1", "2|second|0", "3|third|1"}));
    EXPECT_EQ(S(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = '_Bir'")), u"0");
    EXPECT_EQ(Q(QStringLiteral("PRAGMA foreign_key_check")), QStringList());
    dbtest::Exec(path_, QStringLiteral("INSERT INTO Bir (tName) VALUES ('new');"));
    EXPECT_EQ(S(QStringLiteral("SELECT iKey FROM Bir WHERE tName = 'new'")), u"21");
}

} // namespace
