#pragma once
// Files for the backup tests, made as the program or a crafted archive
// would make them: zip archives built directly through libzip, record
// databases of the program's layout (optionally altered by raw SQL) and
// settings files.
#include "core/backup/VojBackupArchive.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBBir.h"
#include "core/settings/VojSysOp.h"
#include "foundation/xml/VojXML.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <zip.h>

#include <list>
#include <vector>

namespace backuptest {

inline const TBackupItems AllItems{true, true, true};

struct TEntry
{
    QString Name;
    QByteArray Bytes;
    bool Stored = false; // kept uncompressed, so that a test can spoil it
    bool Link = false;   // a symbolic link whose text is Bytes
};

// An archive built directly through libzip, names as given.
inline void MakeZip(const QString &Path, const std::vector<TEntry> &Entries)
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
        if (e.Link)
            zip_file_set_external_attributes(z, zip_uint64_t(at), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// A record database of the program's layout holding Persons persons named
// Marker, then Crafted run on it as a raw connection would (schema writes
// allowed).
inline QByteArray BirDatabase(const QString &Marker, const char *Crafted = nullptr, int Persons = 1)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.sqlite"));
    CreateOrUpgradeBirDB(path, false);
    {
        TSQLiteConnection connection;
        SetSQLiteParams(connection, path);
        for (int i = 0; i < Persons; ++i)
            connection.Exec(QStringLiteral("INSERT INTO Bir (tName) VALUES (:n)"), {{QStringLiteral("n"), Marker}});
        connection.Exec(QStringLiteral("INSERT INTO BirCMDJ (iBirKey, tItem) VALUES (1, 'chart')"));
    }
    if (Crafted) {
        sqlite3 *db = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        char *error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, Crafted, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A dictionary of the program's layout whose one row's note is Marker, then
// Crafted run on it.
inline QByteArray WordDatabase(const QString &Marker, const char *Crafted = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.sqlite"));
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const QByteArray sql =
        "CREATE TABLE Word (iUnicode INTEGER PRIMARY KEY, iRadical INTEGER, iStroke INTEGER, iStrokeKX INTEGER,"
        " iPageKX INTEGER, iFive INTEGER, iNameUse INTEGER, iBIG5 INTEGER, iGB2312 INTEGER, tCT TEXT, tCS TEXT,"
        " tIWord TEXT, tYWord TEXT, tPinyin TEXT, tPinyinShow TEXT, tPhonetic TEXT, tNote TEXT);"
        "INSERT INTO Word (iUnicode, iRadical, iStroke, tCT, tNote) VALUES (21839, 30, 11, '問', '" +
        Marker.toUtf8() + "');" + (Crafted ? QByteArray(Crafted) : QByteArray());
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A settings file of the program: the settings (root "TSysOp") with
// Marker as the style name, or the chart options (root "MpOp").
inline QByteArray SettingsFile(const QString &Marker, bool ChartOptions = false)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.set"));
    if (ChartOptions) {
        TVojXMLDocument doc;
        doc.Root()->SetName(QStringLiteral("MpOp"));
        doc.Root()->Add()->SetName(Marker);
        EXPECT_TRUE(doc.SaveToFile(path));
    } else {
        TSysOp op;
        op.StyleFile = Marker;
        EXPECT_TRUE(op.SaveToFile(path));
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace backuptest
