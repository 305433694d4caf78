#pragma once
// Display names of zone identifiers in the user's language, read from
// "TimeZone.id" (one identifier per line) and "TimeZone.lng" (the name of
// each, line by line in the same order).
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class TVojTimeZoneDic
{
public:
    // Replaces the contents with the pairs of the two files. An identifier
    // that occurs again, and identifiers past the end of the names file, are
    // skipped. False, with nothing changed, when a file cannot be read; false
    // too when lines were skipped (the pairs read stay).
    bool Init(const QString &timeZoneIDFileName, const QString &timeZoneFileName);
    // Clears list, then appends "name (identifier)" for every entry in file order.
    void InitList(QStringList &list) const;
    // The name of the identifier, or the identifier itself when unknown.
    QString DisplayName(const QString &id) const;

    const QStringList &IDList() const { return FIDList; }
    const QStringList &NameList() const { return FNameList; }

private:
    QHash<QString, QString> FIDDic;
    QStringList FIDList;
    QStringList FNameList;
};

// The dictionary of the running program; empty until the shell fills it.
extern std::unique_ptr<TVojTimeZoneDic> ZoneDictionary;
