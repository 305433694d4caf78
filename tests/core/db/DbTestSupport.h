#pragma once
// Direct access to SQLite files for the database tests, through the C
// interface and not through the layer under test: fixtures are written and
// results read back without our own code in between.
#include <sqlite3.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable texts in the failure messages of these tests.
inline void PrintTo(const QString &Text, std::ostream *Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

namespace dbtest {

// Runs a script of statements on the file, creating it when missing.
inline void Exec(const QString &Path, const QString &Script)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(Path.toUtf8().constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, Script.toUtf8().constData(), nullptr, nullptr, &error);
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message.toStdString();
}

// Runs one statement whose parameter ?1 is Blob.
inline void ExecBlob(const QString &Path, const QString &SQL, const QByteArray &Blob)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(Path.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt *statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, SQL.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_bind_blob(statement, 1, Blob.constData(), int(Blob.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// A blob column of one row, read back whole.
inline QByteArray Blob(const QString &Path, const QString &SQL)
{
    QByteArray bytes;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(Path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, SQL.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            bytes = QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, 0)),
                               sqlite3_column_bytes(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return bytes;
}

// The rows of a query, each as texts joined by "|" (NULL as "NULL").
inline QStringList Rows(const QString &Path, const QString &SQL)
{
    QStringList rows;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(Path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << Path.toStdString();
        return rows;
    }
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, SQL.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << " in " << SQL.toStdString();
        sqlite3_close(db);
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList cells;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, c));
            cells << (sqlite3_column_type(statement, c) == SQLITE_NULL ? QStringLiteral("NULL")
                                                                       : QString::fromUtf8(text));
        }
        rows << cells.join(u'|');
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// The rows of a query on a file that an exclusive connection holds: Release
// lets go of the file for the read and Retake opens it again.
template <class TRelease, class TRetake>
QStringList RowsReleased(const QString &Path, const QString &SQL, TRelease Release, TRetake Retake)
{
    Release();
    const QStringList rows = Rows(Path, SQL);
    Retake();
    return rows;
}

inline QString FirstRow(const QStringList &Rows)
{
    return Rows.isEmpty() ? QString() : Rows.first();
}

// The first column of the first row, or an empty text.
inline QString Scalar(const QString &Path, const QString &SQL)
{
    const QStringList rows = Rows(Path, SQL);
    return rows.isEmpty() ? QString() : rows.first().section(u'|', 0, 0);
}

inline QByteArray FileBytes(const QString &Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline QByteArray FileHash(const QString &Path)
{
    return QCryptographicHash::hash(FileBytes(Path), QCryptographicHash::Sha256);
}

} // namespace dbtest
