#pragma once
// The mapping between one chart-record table and its record class, kept as
// one list of columns per kind: each column names how its value is bound
// when the record is written and how it is read back. The statements are
// made from the column names alone, and every value is bound, never put
// into the text.
#include "core/db/VojDBBirSchema.h"
#include "core/db/VojDBKeyRoom.h"
#include "core/db/VojDBText.h"
#include "core/db/VojSQLiteCommand.h"

#include <sqlite3.h>

#include <type_traits>
#include <vector>

template <class R>
struct TChartColumn
{
    QString Name;
    void (*Write)(TSQLiteCommand &Command, int Position, const R &D);
    // Null for a column that is read apart from the list (the dates, which
    // need the place read first).
    void (*Read)(const TSQLiteQuery &Query, int Field, R &D);
};

template <class R>
using TChartColumns = std::vector<TChartColumn<R>>;

#define VOJ_CHART_INT(Name, Expr)                                                                                      \
    {                                                                                                                  \
        QStringLiteral(Name), [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, qint64(D.Expr)); },                 \
            [](const TSQLiteQuery &Q, int F, R &D) { D.Expr = std::remove_cvref_t<decltype(D.Expr)>(Q.AsInteger(F)); } \
    }
#define VOJ_CHART_FLAG(Name, Expr)                                                                                     \
    {                                                                                                                  \
        QStringLiteral(Name), [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, int(D.Expr ? 1 : 0)); },            \
            [](const TSQLiteQuery &Q, int F, R &D) { D.Expr = Q.AsInteger(F) != 0; }                                   \
    }
#define VOJ_CHART_REAL(Name, Expr)                                                                                     \
    {                                                                                                                  \
        QStringLiteral(Name), [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, double(D.Expr)); },                 \
            [](const TSQLiteQuery &Q, int F, R &D) { D.Expr = Q.AsFloat(F); }                                          \
    }
#define VOJ_CHART_TEXT(Name, Expr)                                                                                     \
    {                                                                                                                  \
        QStringLiteral(Name), [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, D.Expr); },                         \
            [](const TSQLiteQuery &Q, int F, R &D) { D.Expr = Q.AsString(F); }                                         \
    }
#define VOJ_CHART_LIST(Name, Expr)                                                                                     \
    {                                                                                                                  \
        QStringLiteral(Name), [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, StringsToText(D.Expr)); },          \
            [](const TSQLiteQuery &Q, int F, R &D) { D.Expr = TextToStrings(Q.AsString(F)); }                          \
    }
// A pillar of four by its sixty-cycle number.
#define VOJ_CHART_PILLAR(Name, Pillars, Index)                                                                         \
    {                                                                                                                  \
        QStringLiteral(Name),                                                                                          \
            [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, PillarColumnValue(D.Pillars[Index].FG())); },         \
            [](const TSQLiteQuery &Q, int F, R &D) { D.Pillars[Index].SetFG(int(Q.AsInteger(F))); }                    \
    }
// A date written as its input moment and read by the date restoring step.
#define VOJ_CHART_DATE(Name, Date)                                                                                     \
    {                                                                                                                  \
        QStringLiteral(Name), [](TSQLiteCommand &C, int P, const R &D) { C.Bind(P, D.Date().InputDateTime()); },       \
            nullptr                                                                                                    \
    }

// Columns every kind has at the head and from the place on.
#define VOJ_CHART_HEAD VOJ_CHART_TEXT("tClass", ClassText), VOJ_CHART_TEXT("tItem", ItemText)
#define VOJ_CHART_PLACE                                                                                                \
    VOJ_CHART_REAL("rLongitude", Longitude), VOJ_CHART_REAL("rLatitude", Latitude),                                    \
        VOJ_CHART_TEXT("tToponym", Toponym), VOJ_CHART_TEXT("tTimeZone", TimeZone),                                    \
        VOJ_CHART_FLAG("iUseTimeZone", UseTimeZone), VOJ_CHART_REAL("rCreateDate", CreateDate)
#define VOJ_CHART_NOTES                                                                                                \
    VOJ_CHART_LIST("tMemo", Memo), VOJ_CHART_LIST("tNote", Note), VOJ_CHART_LIST("tVar", VarList),                     \
        VOJ_CHART_LIST("tTag", TagList)

// "INSERT INTO T (iBirKey,a,b) VALUES (:iBirKey,:a,:b)".
template <class R>
QString ChartInsertSQL(const QString &Table, const TChartColumns<R> &Columns)
{
    QStringList names{QStringLiteral("iBirKey")};
    for (const TChartColumn<R> &column : Columns)
        names << column.Name;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
        .arg(Table, names.join(u','), names.join(QStringLiteral(",:")));
}

// "UPDATE T SET a=:a,b=:b WHERE iKey=:iKey": the owner is never changed.
template <class R>
QString ChartUpdateSQL(const QString &Table, const TChartColumns<R> &Columns)
{
    QStringList sets;
    for (const TChartColumn<R> &column : Columns)
        sets << column.Name + QStringLiteral("=:") + column.Name;
    return QStringLiteral("UPDATE %1 SET %2 WHERE iKey=:iKey").arg(Table, sets.join(u','));
}

// Stores D as a new row of person BirKey (the answer is the new key) or over
// its row D.Key (the answer is D.Key, or -1 when no row has that key). One
// statement: a failure stores nothing and leaves the row as it was.
template <class R>
int WriteChartRow(TSQLiteConnection &Connection, const QString &Table, const TChartColumns<R> &Columns, const R &D,
                  int BirKey, bool IsNew)
{
    if (IsNew)
        RequireKeyRoom(Connection, Table);
    TSQLiteCommand command(Connection, IsNew ? ChartInsertSQL(Table, Columns) : ChartUpdateSQL(Table, Columns));
    int position = 0;
    if (IsNew)
        command.Bind(position++, BirKey);
    for (const TChartColumn<R> &column : Columns)
        column.Write(command, position++, D);
    if (!IsNew)
        command.Bind(position++, D.Key);
    command.Exec();
    if (IsNew)
        return int(Connection.LastInsertId());
    return sqlite3_changes(Connection.Handle()) > 0 ? D.Key : -1;
}

// The key and every listed column of the current row into D; a missing
// column raises EVojDBError, the fields read before it keep their values.
template <class R>
void ReadChartRow(const TSQLiteQuery &Query, const TChartColumns<R> &Columns, R &D)
{
    D.Key = int(Query.AsInteger(QStringLiteral("iKey")));
    for (const TChartColumn<R> &column : Columns)
        if (column.Read)
            column.Read(Query, Query.FieldIndex(column.Name), D);
}
