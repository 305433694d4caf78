// A new record database: every table, column, declared type, default,
// index and link of the layout, the sample records only when asked, and a
// current file that an upgrade leaves alone.
#include "core/db/VojDBBir.h"
#include "core/db/VojSQLite.h"

#include "DbTestSupport.h"

namespace {

class BirSchemaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Only the path is set, and no file is made: a missing file is the state in which the
        // layout is created from nothing.
        path_ = dir_.filePath(QStringLiteral("VojBir.sqlite"));
    }
    // Each row comes back as one string with its columns joined by "|", and an SQL NULL reads as
    // the text NULL.
    QStringList Q(const QString &SQL) const { return dbtest::Rows(path_, SQL); }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(BirSchemaTest, MissingFileGetsTheTablesInCreationOrderWithTheirColumnCounts)
{
    CreateOrUpgradeBirDB(path_, false);
    // The order matters: Bir comes first and each attachment table comes after the table it refers
    // to. BirLink is the one record table without attachments, so 12 record tables and 11
    // attachment tables make the 23 that the key check counts too.
    const QStringList expected = {
        "Bir|71",
        "BirLink|4",
        "BirDivin|34",
        "BirPlum|34",
        "BirBgDivin|18",
        "BirGvDivin|22",
        "BirCMDJ|29",
        "BirGold|27",
        "BirSixz|28",
        "Selday|26",
        "BirHouse|23",
        "BirSeal|17",
        "BirAttach|5",
        "BirDivinAttach|5",
        "BirPlumAttach|5",
        "BirBgDivinAttach|5",
        "BirGvDivinAttach|5",
        "BirCMDJAttach|5",
        "BirGoldAttach|5",
        "BirSixzAttach|5",
        "SeldayAttach|5",
        "BirHouseAttach|5",
        "BirSealAttach|5",
    };
    // In a new file the rowid of sqlite_master follows the order of creation. The name filter
    // leaves out sqlite_sequence, which SQLite adds by itself for AUTOINCREMENT keys.
    EXPECT_EQ(Q(QStringLiteral("SELECT name, (SELECT COUNT(*) FROM pragma_table_info(m.name)) FROM sqlite_master m "
                               "WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid")),
              expected);
    EXPECT_EQ(Q(QStringLiteral("SELECT COUNT(*) FROM Bir")), QStringList({"0"}));
}

TEST_F(BirSchemaTest, ColumnsCarryTheirDeclaredTypesDefaultsAndPlaces)
{
    CreateOrUpgradeBirDB(path_, false);
    struct Case
    {
        const char *table;
        int position;    // 0-based
        const char *row; // name|type|not null|default|pk
    };
    // Several rows name a table's last column, such as 70 in Bir with its 71 columns or 33 in
    // BirPlum with its 34. A column inserted or dropped further up shifts these places and fails
    // here. The default is the text from the declaration, so a REAL column shows 0 and not 0.0.
    const Case cases[] = {
        {"Bir", 0, "iKey|INTEGER|0|NULL|1"},
        {"Bir", 7, "iSurName|INTEGER|0|1|0"},
        {"Bir", 2, "tNo|NVARCHAR|0|NULL|0"},
        {"Bir", 11, "rBirDate|REAL|0|0|0"},
        {"Bir", 49, "tAdjName|NVARCHAR|0|NULL|0"},
        {"Bir", 61, "tUndergo|TEXT|0|NULL|0"},
        {"Bir", 70, "bPhotos|BLOB|0|NULL|0"},
        {"BirLink", 3, "tDoc|NVARCHAR|0|NULL|0"},
        {"BirDivin", 17, "iGet6|INTEGER|0|0|0"},
        {"BirPlum", 17, "tGetText|NVARCHAR|0|NULL|0"},
        {"BirPlum", 33, "tData|TEXT|0|NULL|0"},
        {"BirGvDivin", 21, "bImage|BLOB|0|NULL|0"},
        {"BirCMDJ", 10, "iSex|INTEGER|0|0|0"},
        {"BirCMDJ", 28, "bDraw|BLOB|0|NULL|0"},
        {"BirGold", 14, "iUserFlowYearDG|INTEGER|0|-1|0"},
        {"BirSixz", 15, "iUserLayoutNum|INTEGER|0|-1|0"},
        {"Selday", 1, "iSeldayType|INTEGER|0|0|0"},
        {"Selday", 13, "rMarginRight|REAL|0|10|0"},
        {"BirHouse", 16, "tUndergo|TEXT|0|NULL|0"},
        {"BirSeal", 14, "bImage|BLOB|0|NULL|0"},
        {"BirSealAttach", 1, "iSealKey|INTEGER|0|0|0"},
        {"SeldayAttach", 4, "bAttach|BLOB|0|NULL|0"},
    };
    for (const Case &c : cases) {
        // notnull is quoted because SQLite also knows it as an operator. cid counts from 0, like
        // the position in the table above.
        const QStringList rows =
            Q(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('%1') "
                             "WHERE cid = %2")
                  .arg(QString::fromLatin1(c.table))
                  .arg(c.position));
        // A missing table or position gives an empty list, which fails the comparison as well.
        EXPECT_EQ(rows, QStringList({QString::fromLatin1(c.row)})) << c.table << " " << c.position;
    }
    // Every table's key counts up and is never reused.
    EXPECT_EQ(Q(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                               "AND sql LIKE '%iKey INTEGER PRIMARY KEY AUTOINCREMENT%'")),
              QStringList({"23"}));
}

TEST_F(BirSchemaTest, ChartRecordsHangOnPersonsAndAttachmentsOnTheirRecord)
{
    CreateOrUpgradeBirDB(path_, false);
    const QStringList links =
        Q(QStringLiteral("SELECT m.name, f.\"from\", f.\"table\", f.\"to\", f.on_delete FROM sqlite_master m, "
                         "pragma_foreign_key_list(m.name) f WHERE m.type = 'table' ORDER BY m.rowid"));
    // There are 21 rows for 23 tables, because Bir and Selday refer to nothing. BirLink appears
    // once, so iBirKey is its only column tied to a person.
    const QStringList expected = {
        "BirLink|iBirKey|Bir|iKey|CASCADE",
        "BirDivin|iBirKey|Bir|iKey|CASCADE",
        "BirPlum|iBirKey|Bir|iKey|CASCADE",
        "BirBgDivin|iBirKey|Bir|iKey|CASCADE",
        "BirGvDivin|iBirKey|Bir|iKey|CASCADE",
        "BirCMDJ|iBirKey|Bir|iKey|CASCADE",
        "BirGold|iBirKey|Bir|iKey|CASCADE",
        "BirSixz|iBirKey|Bir|iKey|CASCADE",
        "BirHouse|iBirKey|Bir|iKey|CASCADE",
        "BirSeal|iBirKey|Bir|iKey|CASCADE",
        "BirAttach|iBirKey|Bir|iKey|CASCADE",
        "BirDivinAttach|iDivinKey|BirDivin|iKey|CASCADE",
        "BirPlumAttach|iPlumKey|BirPlum|iKey|CASCADE",
        "BirBgDivinAttach|iBgDivinKey|BirBgDivin|iKey|CASCADE",
        "BirGvDivinAttach|iGvDivinKey|BirGvDivin|iKey|CASCADE",
        "BirCMDJAttach|iCMDJKey|BirCMDJ|iKey|CASCADE",
        "BirGoldAttach|iGoldKey|BirGold|iKey|CASCADE",
        "BirSixzAttach|iSixzKey|BirSixz|iKey|CASCADE",
        "SeldayAttach|iSeldayKey|Selday|iKey|CASCADE",
        "BirHouseAttach|iHouseKey|BirHouse|iKey|CASCADE",
        "BirSealAttach|iSealKey|BirSeal|iKey|CASCADE",
    };
    EXPECT_EQ(links, expected);

    // Deleting a person with foreign keys on takes its chart records and,
    // through them, their attachments; a date-selection record is nobody's.
    dbtest::Exec(path_, QStringLiteral("PRAGMA foreign_keys = ON;"
                                       "INSERT INTO Bir (iKey, tName) VALUES (1, 'a'), (2, 'b');"
                                       "INSERT INTO BirDivin (iKey, iBirKey) VALUES (10, 1), (11, 2);"
                                       "INSERT INTO BirDivinAttach (iDivinKey, tItem) VALUES (10, 'x'), (11, 'y');"
                                       "INSERT INTO BirAttach (iBirKey, tItem) VALUES (1, 'p');"
                                       "INSERT INTO Selday (iKey) VALUES (5);"
                                       "INSERT INTO SeldayAttach (iSeldayKey, tItem) VALUES (5, 's');"
                                       "DELETE FROM Bir WHERE iKey = 1;"));
    EXPECT_EQ(Q(QStringLiteral("SELECT iKey FROM BirDivin")), QStringList({"11"}));
    EXPECT_EQ(Q(QStringLiteral("SELECT tItem FROM BirDivinAttach")), QStringList({"y"}));
    EXPECT_EQ(Q(QStringLiteral("SELECT COUNT(*) FROM BirAttach")), QStringList({"0"}));
    EXPECT_EQ(Q(QStringLiteral("SELECT COUNT(*) FROM SeldayAttach")), QStringList({"1"}));
}

TEST_F(BirSchemaTest, IndexesAreNamedByTableAndColumn)
{
    CreateOrUpgradeBirDB(path_, false);
    // The name filter drops indexes that SQLite makes by itself. No order is asked for, so the
    // names below are looked up one by one instead of comparing lists.
    const QStringList indexes = Q(QStringLiteral(
        "SELECT name || ':' || tbl_name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%'"));
    // The list below is only a sample; the total also catches an index that was lost or added
    // outside it.
    EXPECT_EQ(indexes.size(), 37);
    for (const char *name : {"Bir_iGroup:Bir", "Bir_tNo:Bir", "Bir_tName:Bir", "Bir_tEName:Bir", "Bir_rBirDate:Bir",
                             "BirLink_iBirKey:BirLink", "BirDivin_iBirKey:BirDivin", "BirSeal_rDate:BirSeal",
                             "Selday_iSeldayType:Selday", "Selday_rDate:Selday", "BirAttach_iBirKey:BirAttach",
                             "SeldayAttach_iSeldayKey:SeldayAttach", "BirSealAttach_iSealKey:BirSealAttach"})
        EXPECT_TRUE(indexes.contains(QString::fromLatin1(name))) << name;
    // The name alone does not prove which column is indexed, so one index is asked for its
    // columns.
    EXPECT_EQ(Q(QStringLiteral("SELECT name FROM pragma_index_info('BirGold_rDate')")), QStringList({"rDate"}));
}

TEST_F(BirSchemaTest, SampleRecordsOnlyWhenAsked)
{
    CreateOrUpgradeBirDB(path_, true);
    // SQLite comparisons give 1 or 0, so the sixth value says that every birth date is above zero
    // and the last counts records without a name. The expected line reads as 30 records with 30
    // different names, all in group 6.
    EXPECT_EQ(Q(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT tName), MIN(iGroup), MAX(iGroup), SUM(iSex), "
                               "MIN(rBirDate) > 0, SUM(tName IS NULL OR tName = '') FROM Bir")),
              QStringList({"30|30|6|6|27|1|0"}));
    // The other columns keep their defaults.
    EXPECT_EQ(Q(QStringLiteral("SELECT DISTINCT iSurName, iYearDays, rCreateDate FROM Bir")), QStringList({"1|0|0.0"}));
}

TEST_F(BirSchemaTest, CurrentFileIsLeftByteForByte)
{
    CreateOrUpgradeBirDB(path_, true);
    const QByteArray before = dbtest::FileBytes(path_);
    // The samples are not asked for this time, yet those already in the file must stay.
    CreateOrUpgradeBirDB(path_, false);
    // SQLite raises a change counter in the file header when it commits a change, so even a
    // rewrite of equal content would show in this comparison.
    EXPECT_EQ(dbtest::FileBytes(path_), before);
    // A journal left behind would mean a transaction that was not finished, and SQLite could roll
    // it back at the next opening.
    EXPECT_FALSE(QFile::exists(path_ + QStringLiteral("-journal")));
}

TEST_F(BirSchemaTest, LongTextTypesAreTheOnesThatForceARebuild)
{
    struct Case
    {
        const char *type;
        bool longText;
    };
    // The whole type name is compared, without regard to case: "text" counts, while "TEXTILE" and
    // "NVARCHAR(50)" do not. A mere search for TEXT inside the name would force needless rebuilds.
    // An empty type is no long text.
    const Case cases[] = {{"TEXT", true},     {"text", true},     {"MEMO", true},      {"NTEXT", true},
                          {"CLOB", true},     {"LONGTEXT", true}, {"NVARCHAR", false}, {"NVARCHAR(50)", false},
                          {"VARCHAR", false}, {"INTEGER", false}, {"", false},         {"TEXTILE", false}};
    for (const Case &c : cases)
        EXPECT_EQ(IsLongTextType(QString::fromLatin1(c.type)), c.longText) << c.type;
}

TEST_F(BirSchemaTest, FileThatIsNoDatabaseIsRefusedAndKept)
{
    {
        // The block closes the file, so its bytes are on disk before the database code opens it.
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database, but the user's file");
    }
    // Only a missing file may be created anew. One that exists but lacks SQLite's header has to
    // end in the error before anything is written, which the byte comparison after it confirms.
    EXPECT_THROW(CreateOrUpgradeBirDB(path_, false), EVojDBError);
    EXPECT_EQ(dbtest::FileBytes(path_), QByteArray("not a database, but the user's file"));
}

} // namespace
