#include "core/db/VojSQLiteCommand.h"

#include <QStringEncoder>

#include <sqlite3.h>

#include <algorithm>

// Texts go in as UTF-8, the databases' own encoding, so that SQLite stores
// them without converting each value once more. The bytes lie in the
// statement's buffer for the parameter, which outlives the run, so SQLite
// need not copy them; a statement run again reuses the buffer's room.
int BindStatementText(TSQLiteConnection::TStatement &Statement, int Index, QStringView Text)
{
    if (Text.isEmpty())
        return sqlite3_bind_text(Statement.Handle, Index, "", 0, SQLITE_STATIC);
    // Stateless: a lone surrogate at the end is not kept back for its other
    // half. A text with a lone surrogate is converted once more as a whole,
    // so that it is stored exactly as QString::toUtf8 writes it.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    QByteArray &buffer = Statement.Texts[size_t(Index - 1)];
    buffer.resize(encoder.requiredSpace(Text.size()));
    const char *end = encoder.appendToBuffer(buffer.data(), Text);
    if (encoder.hasError())
        buffer = Text.toUtf8();
    else
        buffer.resize(end - buffer.constData());
    return sqlite3_bind_text64(Statement.Handle, Index, buffer.constData(), sqlite3_uint64(buffer.size()),
                               SQLITE_STATIC, SQLITE_UTF8);
}

TSQLiteCommand::TSQLiteCommand(TSQLiteConnection &Connection, const QString &SQL) : FConnection(Connection), FSQL(SQL)
{
    QString tail;
    FStatement = Connection.Prepare(SQL, &tail);
    const bool single = std::all_of(tail.cbegin(), tail.cend(), [](QChar c) { return c.isSpace() || c == u';'; });
    if (!FStatement || !single) {
        Connection.Release(FStatement);
        throw EVojDBError(QStringLiteral("Database error: a command must be one statement [%1]").arg(SQL.left(200)));
    }
    FBound.assign(size_t(FStatement->ParamNames.size()), false);
}

TSQLiteCommand::~TSQLiteCommand()
{
    FConnection.Release(FStatement);
}

void TSQLiteCommand::Check(int Position, int Result)
{
    if (Result != SQLITE_OK)
        throw EVojDBError(QStringLiteral("Database error: %1 [%2]").arg(FConnection.ErrorText(), FSQL.left(200)));
    FBound[size_t(Position)] = true;
}

void TSQLiteCommand::Bind(int Position, qint64 Value)
{
    Check(Position, sqlite3_bind_int64(FStatement->Handle, Position + 1, Value));
}

void TSQLiteCommand::Bind(int Position, double Value)
{
    Check(Position, sqlite3_bind_double(FStatement->Handle, Position + 1, Value));
}

void TSQLiteCommand::Bind(int Position, const QString &Value)
{
    Check(Position, BindStatementText(*FStatement, Position + 1, Value));
}

void TSQLiteCommand::Bind(int Position, const QByteArray &Value)
{
    // An empty array is an empty blob, not NULL.
    Check(Position, Value.isEmpty() ? sqlite3_bind_zeroblob(FStatement->Handle, Position + 1, 0)
                                    : sqlite3_bind_blob64(FStatement->Handle, Position + 1, Value.constData(),
                                                          sqlite3_uint64(Value.size()), SQLITE_STATIC));
}

void TSQLiteCommand::Exec()
{
    const auto unbound = std::find(FBound.begin(), FBound.end(), false);
    if (unbound != FBound.end()) {
        const QString name = FStatement->ParamNames.at(qsizetype(unbound - FBound.begin()));
        throw EVojDBError(QStringLiteral("Database error: no value for parameter :%1 [%2]").arg(name, FSQL.left(200)));
    }
    int rc;
    while ((rc = sqlite3_step(FStatement->Handle)) == SQLITE_ROW) {
    }
    const QString error = rc == SQLITE_DONE ? QString() : FConnection.ErrorText();
    sqlite3_reset(FStatement->Handle);
    sqlite3_clear_bindings(FStatement->Handle);
    std::fill(FBound.begin(), FBound.end(), false);
    if (rc != SQLITE_DONE)
        throw EVojDBError(QStringLiteral("Database error: %1 [%2]").arg(error, FSQL.left(200)));
}
