// Fixed-seed fuzzing of damaged record databases opened through the
// upgrade path: a file of an older layout with damaged bytes either is
// refused with the database error, leaving the file byte for byte as it
// was, or is upgraded with rows that a second run keeps.
#include "core/db/VojDBBir.h"
#include "core/db/VojSQLite.h"

#include "DbTestSupport.h"
#include "support/FuzzMutator.h"

TEST(BirUpgradeFuzz, DamagedOlderFilesAreRefusedUntouchedOrUpgraded)
{
    QTemporaryDir dir;
    const QString seedPath = dir.filePath(QStringLiteral("seed.sqlite"));
    dbtest::Exec(seedPath,
                 QStringLiteral("CREATE TABLE Bir (iKey INTEGER PRIMARY KEY AUTOINCREMENT, iGroup INTEGER DEFAULT 0, "
                                "tNo TEXT, tName TEXT, iSex INTEGER DEFAULT 0, rBirDate REAL DEFAULT 0, tMemo TEXT);"
                                "INSERT INTO Bir (tNo, tName, iSex, rBirDate, tMemo) VALUES ('A1', '王小明', 1, "
                                "725000.25, 'm'), ('A2', 'O''Neil', 0, 726000.75, NULL);"
                                "CREATE TABLE BirLink (iKey INTEGER PRIMARY KEY AUTOINCREMENT, iBirKey INTEGER "
                                "DEFAULT 0 REFERENCES Bir(iKey) ON DELETE CASCADE, iLinkBir INTEGER DEFAULT 0);"
                                "INSERT INTO BirLink (iBirKey, iLinkBir) VALUES (1, 2);"));
    const QByteArray seed = dbtest::FileBytes(seedPath);
    ASSERT_FALSE(seed.isEmpty());

    fuzz::TMutator mutator(3904, {"SQLite format 3", "CREATE TABLE", "\xFF\xFF\xFF\xFF", "\x0D", "\x05"});
    const QString path = dir.filePath(QStringLiteral("VojBir.sqlite"));
    fuzz::FuzzFor(20, [&](int Round) {
        // Damage in place (the pages keep their places) or anywhere.
        QByteArray bytes = seed;
        if (mutator.Below(2) == 0) {
            for (int k = 1 + mutator.Below(8); k > 0; --k)
                bytes[mutator.Below(int(bytes.size()))] = char(mutator.Below(256));
        } else {
            bytes = mutator.Mutate(bytes);
        }
        QFile::remove(path);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        try {
            CreateOrUpgradeBirDB(path, false);
        } catch (const EVojDBError &) {
            EXPECT_EQ(dbtest::FileBytes(path), bytes) << "round " << Round;
            return;
        }
        // The rows survive a second run (which may still add indexes).
        const auto persons = [&] {
            return dbtest::Rows(path, QStringLiteral("SELECT iKey, tNo, tName, rBirDate FROM Bir ORDER BY iKey"));
        };
        const QStringList upgraded = persons();
        ASSERT_NO_THROW(CreateOrUpgradeBirDB(path, false)) << "round " << Round;
        EXPECT_EQ(persons(), upgraded) << "round " << Round;
    });
}
