#pragma once
// The record screens' test world: the personal screens' one (a shown host
// form, a core object on a fresh record database) with the sample records
// removed, a browser frame, and helpers that store persons.
#include "screens/personal/PersonalFixture.h"

#include "screens/records/FrmBirDB.h"

#include "core/db/VojDBSoft.h"

#include <QString>

#include <memory>

class RecordsTest : public PersonalTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores a person in Group (born on the solar date at noon); the key.
    int AddPerson(const QString &Name, int Group, int Year = 1980, int Month = 6, int Day = 15, int Sex = 1,
                  const QStringList &Tags = {}, const QString &Memo = QString());
    // Runs SQL on the record database (statement errors fail the test).
    void Exec(const QString &SQL, const TSQLParams &Params = {});
    int Count(const QString &SQL);
    // The rows of SQL as texts, sorted, without the columns named in Skip
    // (the keys that an import or a restore may give anew).
    QStringList Rows(const QString &SQL, const QStringList &Skip = {});
    // A person's records as their owner sees them: every person, and every
    // chart record and attachment under its person's name, without keys.
    QStringList RecordRows();
    // Shows the browser as the main form does for the current module.
    void ShowBrowser();
    // Names of the listed items, in list order.
    QStringList ListedNames() const;

    std::unique_ptr<TBirDBFrame> browser;
    int closes = 0;
};
