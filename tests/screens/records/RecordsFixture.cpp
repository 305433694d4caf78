/*
 * Builds a record browser on a fresh test database and gives tests ways to fill it and read it
 * back. SetUp relies on the base fixture for form and soft, and the helpers reach the database
 * through soft->VojDB, so none can run before the base SetUp. Rows turns a query into comparable
 * text, and RecordRows combines several such queries into a snapshot of persons, charts and
 * attachments.
 */
#include "RecordsFixture.h"

#include "screens/records/VojBirListModel.h"
#include "shell/main/VojModuleNames.h"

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
    // The browser was built on the base fixture's form, so it goes first, while that form still
    // exists.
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
    // An empty Memo leaves the person's memo list untouched instead of storing one blank line.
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
    // Reads the first column of the first row; -1 means no row came back, which differs from a
    // count of 0.
    return HasQueryRecords(query.get()) ? int(query->AsInteger(0)) : -1;
}

QStringList RecordsTest::Rows(const QString &SQL, const QStringList &Skip)
{
    TSQLiteQuery query;
    query.Open(*soft->VojDB->VojBirDB(), SQL);
    QStringList rows;
    for (query.First(); !query.Eof(); query.Next()) {
        QStringList cells;
        for (int i = 0; i < query.FieldCount(); ++i)
            if (!Skip.contains(query.Field(i).FieldName))
                cells << query.Field(i).FieldName + QLatin1Char('=') + query.Value(i).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    // Sorting makes the result independent of the database's row order; duplicate rows stay.
    rows.sort();
    return rows;
}

QStringList RecordsTest::RecordRows()
{
    const QStringList keys{QStringLiteral("iKey"), QStringLiteral("iBirKey"), QStringLiteral("iCMDJKey"),
                           QStringLiteral("iHouseKey")};
    QStringList rows = Rows(QStringLiteral("SELECT * FROM Bir"), keys);
    // The inner join drops attachments without a matching person. Each query's rows are sorted
    // separately, so the blocks keep this order.
    rows << Rows(QStringLiteral("SELECT b.tName AS owner, a.* FROM BirAttach a JOIN Bir b ON b.iKey=a.iBirKey"), keys);
    for (const QString &kind : {QStringLiteral("CMDJ"), QStringLiteral("House")}) {
        rows << Rows(
            QStringLiteral("SELECT b.tName AS owner, c.* FROM Bir%1 c JOIN Bir b ON b.iKey=c.iBirKey").arg(kind), keys);
        // With kind "CMDJ" this reads BirCMDJAttach joined on a.iCMDJKey; the chart's memo stands
        // in for its skipped key.
        rows << Rows(QStringLiteral("SELECT b.tName AS owner, c.tMemo AS chart, a.* FROM Bir%1Attach a "
                                    "JOIN Bir%1 c ON c.iKey=a.i%1Key JOIN Bir b ON b.iKey=c.iBirKey")
                         .arg(kind),
                     keys);
    }
    return rows;
}

void RecordsTest::ShowBrowser()
{
    // The caption the module list gives the browser, in the language shown.
    browser->ShowFrame(ModuleRecordsCaption(1), [this](QObject *) { ++closes; });
}

QStringList RecordsTest::ListedNames() const
{
    QStringList names;
    for (int i = 0; i < browser->BirListModel->Count(); ++i)
        names << browser->BirListModel->Item(i).Name;
    return names;
}
