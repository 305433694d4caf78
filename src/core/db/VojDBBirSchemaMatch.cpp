#include "core/db/VojDBBirSchemaMatch.h"

#include "core/db/VojDB.h"
#include "core/db/VojDBBir.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

struct TSchemaObject
{
    QString Type;
    QString Name;
    QString SQL; // simplified
};

std::vector<TSchemaObject> SchemaOf(TSQLiteConnection &Connection)
{
    TSQLiteQuery objects;
    objects.Open(Connection, QStringLiteral("SELECT type, name, sql FROM sqlite_master"));
    std::vector<TSchemaObject> schema;
    for (objects.First(); !objects.Eof(); objects.Next())
        schema.push_back({objects.AsString(0), objects.AsString(1), objects.AsString(2).simplified()});
    return schema;
}

// The column definitions of a plain "CREATE TABLE name (...)", sorted and
// in one case; empty for any other text (options after the list, say).
QStringList ColumnDefinitions(const QString &SQL)
{
    static const QRegularExpression plain(QStringLiteral("^CREATE TABLE \\w+ ?\\((.*)\\)$"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = plain.match(SQL);
    if (!match.hasMatch())
        return {};
    QStringList definitions;
    int depth = 0;
    QString current;
    for (const QChar c : match.captured(1)) {
        depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
        if (c == u',' && depth == 0) {
            definitions << current.simplified().toLower();
            current.clear();
        } else {
            current += c;
        }
    }
    definitions << current.simplified().toLower();
    definitions.sort();
    return definitions;
}

bool SameTable(const TSchemaObject &Own, const TSchemaObject &Found)
{
    const QStringList own = ColumnDefinitions(Own.SQL);
    return !own.isEmpty() && own == ColumnDefinitions(Found.SQL);
}

} // namespace

TBirSchemaFault CompareWithOwnBirSchema(TSQLiteConnection &Connection, const QString &WorkFolder)
{
    const QString freshPath = QDir(WorkFolder).filePath(QStringLiteral("own-schema.sqlite"));
    CreateOrUpgradeBirDB(freshPath, false);
    std::vector<TSchemaObject> own;
    {
        TSQLiteConnection fresh;
        SetSQLiteParams(fresh, freshPath);
        own = SchemaOf(fresh);
    }
    for (const TSchemaObject &found : SchemaOf(Connection)) {
        const auto same = std::find_if(own.begin(), own.end(), [&](const TSchemaObject &O) {
            return O.Type == found.Type && O.Name.compare(found.Name, Qt::CaseInsensitive) == 0;
        });
        if (same == own.end())
            return {TBirSchemaFault::Object, found.Name};
        if (same->SQL.compare(found.SQL, Qt::CaseInsensitive) == 0)
            continue;
        if (found.Type != QLatin1String("table"))
            return {TBirSchemaFault::Object, found.Name};
        if (!SameTable(*same, found))
            return {TBirSchemaFault::Table, found.Name};
    }
    return {};
}
