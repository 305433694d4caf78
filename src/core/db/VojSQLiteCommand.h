#pragma once
// A statement that a writer runs many times with new values, for storing
// many rows through one statement text: the values are bound straight by
// position, in the order in which the statement names its parameters, with
// none of the named-value list's per-value work. Values are always bound,
// never put into the text.
#include "core/db/VojSQLite.h"

#include <QStringView>

#include <vector>

// The UTF-8 form of Text bound to Statement's parameter Index (1-based),
// from the statement's own buffer for that parameter.
int BindStatementText(TSQLiteConnection::TStatement &Statement, int Index, QStringView Text);

class TSQLiteCommand
{
public:
    // Prepares SQL, which must be one statement, through the connection's
    // statement cache. Only one command may use a statement text at a time.
    TSQLiteCommand(TSQLiteConnection &Connection, const QString &SQL);
    ~TSQLiteCommand();
    TSQLiteCommand(const TSQLiteCommand &) = delete;
    TSQLiteCommand &operator=(const TSQLiteCommand &) = delete;

    // The parameter names by position, without the leading ":".
    const QStringList &ParamNames() const { return FStatement->ParamNames; }

    // Binds the value of the parameter at Position (0-based). A blob's bytes
    // are bound in place and must stay until Exec returns.
    void Bind(int Position, int Value) { Bind(Position, qint64(Value)); }
    void Bind(int Position, qint64 Value);
    void Bind(int Position, double Value);
    void Bind(int Position, const QString &Value);
    void Bind(int Position, const QByteArray &Value);

    // Runs the statement to its end with the values bound since the last
    // run; every parameter must have one. The values are then cleared.
    // Throws EVojDBError.
    void Exec();

private:
    void Check(int Position, int Result);

    TSQLiteConnection &FConnection;
    QString FSQL;
    TSQLiteConnection::TStatement *FStatement = nullptr;
    std::vector<bool> FBound;
};
