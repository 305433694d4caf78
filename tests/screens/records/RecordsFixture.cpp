#include "RecordsFixture.h"

#include "screens/records/VojBirListModel.h"

#include "core/db/VojDBText.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"

#include <QListView>

void RecordsTest::SetUp()
{
    PersonalTest::SetUp();
    Exec(QStringLiteral("DELETE FROM Bir"));
    soft->NowVojSoft = 1;
    soft->UseBirDB = true;
    browser = std::make_unique<TBirDBFrame>(form.get());
    // No input dialogs in tests: a test that needs one replaces this.
    browser->InputQuery = [](const QString &, const QString &, std::function<void(const QString &)>) {};
}

void RecordsTest::TearDown()
{
    browser.reset();
    PersonalTest::TearDown();
}

int RecordsTest::AddPerson(const QString &Name, int Group, int Year, int Month, int Day, int Sex,
                           const QStringList &Tags, const QString &Memo)
{
    TMyData person;
    person.NameSrc = Name;
    person.Sex = Sex;
    person.TagList = Tags;
    if (!Memo.isEmpty())
        person.Memo = QStringList{Memo};
    person.FateDate().SetVojDate(1, Year, Month, Day, 12, 0, 0, 0);
    return soft->VojDB->MyDataToDB(person, true, Group);
}

void RecordsTest::Exec(const QString &SQL, const TSQLParams &Params)
{
    ExecSQLText(*soft->VojDB->VojBirDB(), SQL, Params);
}

int RecordsTest::Count(const QString &SQL)
{
    TSQLiteQueryPtr query;
    EXPECT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query, SQL));
    return HasQueryRecords(query.get()) ? int(query->AsInteger(0)) : -1;
}

void RecordsTest::ShowBrowser()
{
    browser->ShowFrame(QStringLiteral("八字:資料管理"), [this](QObject *) { ++closes; });
}

QStringList RecordsTest::ListedNames() const
{
    QStringList names;
    for (int i = 0; i < browser->BirListModel->Count(); ++i)
        names << browser->BirListModel->Item(i).Name;
    return names;
}
