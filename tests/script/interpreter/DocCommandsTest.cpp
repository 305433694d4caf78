// The document, file and record commands on a real record database and
// real files: output kept in variables and compacted, text files read and
// written only where a program may, record queries that can only read, and
// the list of loaded persons.
#include "ProgTestEnv.h"

#include "core/db/VojDBSoft.h"
#include "core/db/VojSQLite.h"
#include "core/settings/VojSettingsText.h"
#include "core/settings/VojSysOp.h"
#include "engines/base/VojMyData.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "script/interpreter/VojProgLimits.h"
#include "script/interpreter/VojProgPaths.h"
#include "script/interpreter/VojProgValue.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {

QByteArray FileBytes(const QString &Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Digest(const QString &Path)
{
    return QCryptographicHash::hash(FileBytes(Path), QCryptographicHash::Sha256);
}

class DocCommandsTest : public ProgTest
{
protected:
    void SetUp() override
    {
        ProgTest::SetUp();
        folder = UserFolder() + QStringLiteral("prog/tw/a01/");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        prog->PathFile = folder + QStringLiteral("demo.prg");
    }
    // Runs Text on a core object with the record database.
    void RunOnRecords(const QString &Text)
    {
        if (!records) {
            records = std::make_unique<TVojSoft>(1, true);
            recordProg = std::make_unique<TVojProg>(records.get());
            recordProg->PathFile = prog->PathFile;
        }
        recordProg->LoadFromText(Text);
        recordProg->ProgRun(QString(), true);
    }
    QString Text(const QString &Name) { return ProgValue::ToText(Var(Name)); }
    QString BirDBPath() const { return UserFolder() + QLatin1String(BirDBFileName); }

    QString folder;
    std::unique_ptr<TVojSoft> records;
    std::unique_ptr<TVojProg> recordProg;
};

TEST_F(DocCommandsTest, OutputIntoVariablesAndCompacted)
{
    Run(QStringLiteral("設定:z=0\nabc\n內文:變數=a\n內文:存入=b\n設定:z=1\nrest\n"));
    EXPECT_EQ(Text(QStringLiteral("a")), QStringLiteral("abc"));
    EXPECT_EQ(Text(QStringLiteral("b")), QStringLiteral("abc"));
    EXPECT_EQ(prog->DocResult, QStringLiteral("rest"));

    Run(QStringLiteral("設定:z=0\n{ \"k\": [1, 2, ],\n \"s\": 'a b', };\n內文:JSON\n"));
    EXPECT_EQ(prog->DocResult, QStringLiteral("{\"k\":[1,2],\"s\":'a b'}"));
    Run(QStringLiteral("設定:z=0\nx y\n內文:清空\n"));
    EXPECT_EQ(prog->DocResult, QString());
}

TEST_F(DocCommandsTest, TextFilesAreWrittenWholeAndReadBack)
{
    const QString file = folder + QStringLiteral("out.txt");
    Run(QStringLiteral("設定:t=\none\nit's two\n存檔:變數=t,'out.txt'\n"
                       "文檔:out.txt\n文檔:lines='out.txt'\n文檔:missing.txt\n"));
    ASSERT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
    const QByteArray bytes = FileBytes(file);
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2),
              ProgValue::ToText(Var(QStringLiteral("t"))).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) +
                  u'\n');
    EXPECT_TRUE(
        prog->DocResult.startsWith(Text(QStringLiteral("t")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    EXPECT_EQ(Text(QStringLiteral("lines")), QStringLiteral("1"));
    EXPECT_EQ(Text(QStringLiteral("lines[1]")), QStringLiteral("it\"s two"));
    EXPECT_TRUE(prog->DocResult.endsWith(
        QStringLiteral("<p>") + FormatWord(Translate(QStringLiteral("NotFound")), QStringLiteral("missing.txt")) +
        QStringLiteral("</p>")));

    QFile::resize(file, 0);
    Run(QStringLiteral("文檔:empty='out.txt'\n"));
    EXPECT_EQ(Text(QStringLiteral("empty")), QStringLiteral("-1"));
}

TEST_F(DocCommandsTest, PathsOutsideTheProgramsFoldersAreRefused)
{
    const QString outside = QDir::tempPath() + QStringLiteral("/h55-outside-") +
                            QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(outside);
    QFile::remove(folder + QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/target.txt"), folder + QStringLiteral("link.txt")));
    {
        QFile target(outside + QStringLiteral("/target.txt"));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("kept");
    }
    const QString settings = UserFolder() + QStringLiteral("settings-probe.txt");
    const struct Case
    {
        QString Path;
        QString Victim;
    } cases[] = {
        {QStringLiteral("../../../settings-probe.txt"), settings},
        {settings, settings},
        {outside + QStringLiteral("/new.txt"), outside + QStringLiteral("/new.txt")},
        {QStringLiteral("link.txt"), outside + QStringLiteral("/target.txt")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        const QByteArray before = FileBytes(c.Victim);
        Run(QStringLiteral("存檔:變數='x','%1'\n文檔:%1\n").arg(c.Path));
        EXPECT_EQ(FileBytes(c.Victim), before);
        EXPECT_EQ(ConfinedProgPath(*prog, c.Path), QString());
        EXPECT_TRUE(prog->DocResult.contains(FormatWord(Translate(QStringLiteral("NotFound")), c.Path)));
        EXPECT_FALSE(prog->DocResult.contains(QStringLiteral("kept")));
    }
    // The record database beside the user's folder is not reachable either.
    prog->PathFile = UserFolder() + QStringLiteral("x.prg");
    EXPECT_EQ(ConfinedProgPath(*prog, QLatin1String(BirDBFileName)), QString());
    EXPECT_EQ(ConfinedProgPath(*prog, QStringLiteral("../") + QLatin1String(BirDBFileName)), QString());
    // The scripts' own folder is.
    EXPECT_FALSE(ConfinedProgPath(*prog, ProgDataFolder() + QStringLiteral("mine.txt")).isEmpty());
    QDir(outside).removeRecursively();
}

TEST_F(DocCommandsTest, RecordQueriesOnlyRead)
{
    RunOnRecords(QStringLiteral("設定:z=0\n"));
    TSQLiteConnection *db = records->VojDB->VojBirDB();
    ASSERT_TRUE(db && db->Connected());
    const QByteArray before = Digest(BirDBPath());
    const int keyBefore = records->MyData().Key;
    const char *refused[] = {
        "DELETE FROM Bir",
        "ATTACH DATABASE '/tmp/h55-x.sqlite' AS x",
        "PRAGMA user_version = 7",
        "SELECT * FROM Bir; DELETE FROM Bir",
        "SELECT * FROM Bir; SELECT 1",
        "SELECT * FROM sqlite_master",
        "SELECT count(*) FROM sqlite_master",
        "INSERT INTO Bir (tName) VALUES ('x')",
        "SELECT * FROM Bir WHERE iKey IN (SELECT 1 FROM pragma_table_info('Bir'))",
    };
    for (const char *sql : refused) {
        SCOPED_TRACE(sql);
        recordProg->ProgError.Clear();
        RunOnRecords(QStringLiteral("設定:q=\n%1\n檔案:生日=SQL,q\n").arg(QString::fromUtf8(sql)));
        EXPECT_EQ(recordProg->ProgError.ID, 0);
        EXPECT_TRUE(recordProg->ProgError.ProgWarning.contains(QString::fromUtf8(sql).left(10)));
        EXPECT_EQ(records->MyData().Key, keyBefore);
    }
    EXPECT_EQ(Digest(BirDBPath()), before);
    // The connection writes again afterwards (the program's own saves).
    EXPECT_NO_THROW(db->Exec(QStringLiteral("UPDATE Bir SET tName = tName WHERE iKey = -1")));
}

TEST_F(DocCommandsTest, RecordWalkKeepsAndRestoresTheCurrentPerson)
{
    RunOnRecords(QStringLiteral("設定:z=0\n"));
    TSQLiteQuery keys;
    keys.Open(*records->VojDB->VojBirDB(), QStringLiteral("SELECT iKey FROM Bir ORDER BY iKey LIMIT 2"));
    ASSERT_EQ(keys.RecordCount(), 2);
    const int first = int(keys.AsInteger(0));
    keys.Next();
    const int second = int(keys.AsInteger(0));
    records->MyData().Key = 4242;

    // Without "開始動作" the end of a walk leaves the current person alone.
    RunOnRecords(QStringLiteral("檔案:生日=結束動作\n"));
    EXPECT_EQ(records->MyData().Key, 4242);

    RunOnRecords(QStringLiteral("檔案:生日=開始動作\n檔案:生日=SQL,'SELECT * FROM Bir ORDER BY iKey LIMIT 2'\n"));
    EXPECT_EQ(recordProg->ProgError.ID, 0) << recordProg->ProgError.Report().toStdString();
    EXPECT_EQ(records->MyData().Key, first);
    // The birth record counts the rows of the run's walk.
    EXPECT_EQ(ProgValue::ToInt(recordProg->ProgParse(QStringLiteral("生日.總數"))), 2);
    RunOnRecords(QStringLiteral("檔案:生日=下筆\n"));
    EXPECT_EQ(records->MyData().Key, second);
    RunOnRecords(QStringLiteral("檔案:生日=下筆\n")); // past the last row: the last one stays
    EXPECT_EQ(records->MyData().Key, second);
    RunOnRecords(QStringLiteral("檔案:生日=結束動作\n"));
    EXPECT_EQ(records->MyData().Key, 4242);
    RunOnRecords(QStringLiteral("檔案:生日=SQL,'SELECT * FROM Bir WHERE iKey < 0'\n"));
    EXPECT_EQ(records->MyData().Key, 4242);
    RunOnRecords(QStringLiteral("檔案:\n"));
    EXPECT_EQ(recordProg->ProgError.ID, 2);
}

// Script queries stream their rows: a query without end gives its first
// row at once and stops at the row bound; one that computes without end is
// stopped by the database engine's step bound, with its message.
TEST_F(DocCommandsTest, EndlessQueriesAreStreamedAndBounded)
{
    RunOnRecords(QStringLiteral("設定:z=0\n"));
    const QByteArray before = Digest(BirDBPath());
    const int rowsBefore = ProgLimits::MaxQueryRows;
    const qint64 stepsBefore = ProgLimits::MaxQuerySteps;
    ProgLimits::MaxQueryRows = 3;
    ProgLimits::MaxQuerySteps = 2'000'000;
    const QString endless = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM n) ");
    records->MyData().Key = 4242;
    RunOnRecords(QStringLiteral("檔案:生日=開始動作\n檔案:生日=SQL,'") + endless +
                 QStringLiteral("SELECT (SELECT iKey FROM Bir ORDER BY iKey LIMIT 1) AS iKey FROM n'\n"
                                "設定:first=生日.鍵值\n迴圈:i=1到10\n 檔案:生日=下筆\n"
                                "設定:total=生日.總數\n檔案:生日=結束動作\n"));
    EXPECT_EQ(recordProg->ProgError.ID, 0) << recordProg->ProgError.Report().toStdString();
    EXPECT_GT(ProgValue::ToInt(recordProg->Vars().value(QStringLiteral("first"))), 0);
    EXPECT_EQ(ProgValue::ToInt(recordProg->Vars().value(QStringLiteral("total"))), 3);
    EXPECT_TRUE(recordProg->ProgError.ProgWarning.contains(ProgLimits::QueryRowLimitMessage()));
    EXPECT_EQ(records->MyData().Key, 4242);

    RunOnRecords(QStringLiteral("檔案:生日=SQL,'") + endless +
                 QStringLiteral("SELECT * FROM Bir WHERE iKey = -(SELECT MAX(x) FROM n)'\n設定:after=1\n"));
    EXPECT_EQ(recordProg->ProgError.ID, 12);
    EXPECT_EQ(recordProg->ProgError.ProgPart, ProgLimits::QueryStoppedMessage());
    EXPECT_FALSE(recordProg->Vars().contains(QStringLiteral("after")));
    EXPECT_EQ(records->MyData().Key, 4242);
    ProgLimits::MaxQueryRows = rowsBefore;
    ProgLimits::MaxQuerySteps = stepsBefore;
    EXPECT_EQ(Digest(BirDBPath()), before);
}

// A query naming some columns of the birth records gives whole persons
// (read again by their key), with their shown names also when the row is
// the person already current.
// Stop asked while a query computes ends that query from inside its step
// (the platform's events run there, and the user's Esc is taken) and the
// run, with the stop's message; the person and the file stay as they were.
TEST_F(DocCommandsTest, StopEndsAQueryThatIsRunning)
{
    struct TStopAfterPolls : TRecordingPlatform
    {
        int Polls = 0;
        int InQuery = 0;
        int StopAt = 0;
        void ProcessEventsInQuery() override { ++InQuery; }
        bool TakeStopRequest() override { return ++Polls == StopAt; }
    } stopper;
    RunOnRecords(QStringLiteral("設定:z=0\n"));
    const QByteArray before = Digest(BirDBPath());
    recordProg->YieldIntervalMs = 0;
    TProgPlatform::Set(&stopper);
    const QString endless = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM n) ");
    // Asked for on the query's fifth look, long before its step bound: a
    // query that finds nothing, which leaves the person; then one whose
    // first row is the person at once, and which is stopped while it
    // counts its rows. Last the same count cut short by the step bound
    // (one look every QueryProgressEvery steps), which is no count either.
    const QString countAll = QStringLiteral("檔案:生日=SQL,'") + endless +
                             QStringLiteral("SELECT (SELECT iKey FROM Bir ORDER BY iKey LIMIT 1) AS iKey FROM n'\n"
                                            "設定:first=生日.鍵值\n設定:total=生日.總數\n設定:after=1\n");
    struct TCase
    {
        QString Program;
        bool LoadsFirstRow;
        int StopAt;
        qint64 MaxSteps;
        QString Message;
        int Polls;
    };
    const qint64 stepsBefore = ProgLimits::MaxQuerySteps;
    const TCase cases[] = {
        {QStringLiteral("檔案:生日=SQL,'") + endless +
             QStringLiteral("SELECT * FROM Bir WHERE iKey = -(SELECT MAX(x) FROM n)'\n設定:after=1\n"),
         false, 5, stepsBefore, ProgLimits::StoppedMessage(), 5},
        {countAll, true, 5, stepsBefore, ProgLimits::StoppedMessage(), 5},
        {countAll, true, 0, 50'000, ProgLimits::QueryStoppedMessage(), 50'000 / ProgLimits::QueryProgressEvery},
    };
    for (const TCase &c : cases) {
        const std::string name = c.Program.toStdString();
        stopper.Polls = stopper.InQuery = 0;
        stopper.StopAt = c.StopAt;
        ProgLimits::MaxQuerySteps = c.MaxSteps;
        records->MyData().Key = 4242;
        RunOnRecords(c.Program);
        ProgLimits::MaxQuerySteps = stepsBefore;
        EXPECT_EQ(stopper.Polls, c.Polls) << name;
        EXPECT_EQ(stopper.InQuery, c.Polls) << name;
        EXPECT_EQ(recordProg->ProgError.ID, 12) << name;
        EXPECT_EQ(recordProg->ProgError.ProgPart, c.Message) << name;
        EXPECT_FALSE(recordProg->Vars().contains(QStringLiteral("after"))) << name;
        if (c.LoadsFirstRow)
            EXPECT_EQ(records->MyData().Key, ProgValue::ToInt(recordProg->Vars().value(QStringLiteral("first"))));
        else
            EXPECT_EQ(records->MyData().Key, 4242) << name;
    }
    TProgPlatform::Set(&platform);
    // The next run starts without the request and queries again.
    RunOnRecords(QStringLiteral("檔案:生日=SQL,'SELECT * FROM Bir WHERE iKey < 0'\n設定:after=1\n"));
    EXPECT_EQ(recordProg->ProgError.ID, 0) << recordProg->ProgError.Report().toStdString();
    EXPECT_TRUE(recordProg->Vars().contains(QStringLiteral("after")));
    EXPECT_EQ(Digest(BirDBPath()), before);
}

// A query whose few rows each cost much (30 rows of an 8 MB text each,
// far fewer engine steps than one look used to wait for) still gives the
// user interface its turn on the clock, and a stop given there ends it
// from inside. Each row's text depends on the row, so the database engine
// cannot make it once for all rows (then the query would be quick on a
// fast build and never wait for the clock).
TEST_F(DocCommandsTest, StopReachesAQueryWhoseRowsAreSlow)
{
    struct TStopPending : TRecordingPlatform
    {
        int InQuery = 0;
        void ProcessEventsInQuery() override { ++InQuery; }
        bool TakeStopRequest() override { return InQuery > 0; }
    } stopper;
    RunOnRecords(QStringLiteral("設定:z=0\n"));
    records->MyData().Key = 4242;
    TProgPlatform::Set(&stopper);
    RunOnRecords(QStringLiteral("檔案:生日=SQL,'WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM n "
                                "WHERE x < 30) SELECT * FROM Bir WHERE iKey = "
                                "-(SELECT SUM(length(hex(zeroblob(4000000 + x)))) FROM n)'\n設定:after=1\n"));
    TProgPlatform::Set(&platform);
    EXPECT_GE(stopper.InQuery, 1);
    EXPECT_EQ(recordProg->ProgError.ID, 12) << recordProg->ProgError.Report().toStdString();
    EXPECT_EQ(recordProg->ProgError.ProgPart, ProgLimits::StoppedMessage());
    EXPECT_FALSE(recordProg->Vars().contains(QStringLiteral("after")));
    EXPECT_EQ(records->MyData().Key, 4242);
}

// Values a query gives are held to the text limit, one by one and a row
// as a whole, before they are copied: the run ends with the message of an
// over-long text and the person stays; just inside, the row loads.
TEST_F(DocCommandsTest, QueryValuesPastTheTextLimitAreRefused)
{
    RunOnRecords(QStringLiteral("設定:z=0\n"));
    const QString half = QString::number(ProgLimits::MaxTextLength / 2 + 1);
    const struct
    {
        const char *Name;
        QString Columns; // after "SELECT *, "
        QString After;   // lines after the query
    } cases[] = {
        {"a blob of zeros", QStringLiteral("zeroblob(100000000) AS big"), QString()},
        {"a text one byte past",
         QStringLiteral("hex(zeroblob(") + QString::number(ProgLimits::MaxTextLength / 2) +
             QStringLiteral(")) || char(65) AS big"),
         QString()},
        {"a text grown by a function", QStringLiteral("hex(zeroblob(") + half + QStringLiteral(")) AS big"), QString()},
        {"two values over the limit together",
         QStringLiteral("zeroblob(") + half + QStringLiteral(") AS a, zeroblob(") + half + QStringLiteral(") AS b"),
         QString()},
        {"a later row of the walk",
         QStringLiteral("CASE WHEN iKey = (SELECT MIN(iKey) FROM Bir) THEN 0 ELSE zeroblob(100000000) END AS big"),
         QStringLiteral("檔案:生日=下筆\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        records->MyData().Key = 4242;
        RunOnRecords(QStringLiteral("檔案:生日=SQL,'SELECT *, ") + c.Columns +
                     QStringLiteral(" FROM Bir ORDER BY iKey'\n設定:first=生日.鍵值\n") + c.After +
                     QStringLiteral("設定:after=1\n"));
        EXPECT_EQ(recordProg->ProgError.ID, 12) << recordProg->ProgError.Report().toStdString();
        EXPECT_EQ(recordProg->ProgError.ProgPart, ProgLimits::TextTooLongMessage());
        EXPECT_FALSE(recordProg->Vars().contains(QStringLiteral("after")));
        if (c.After.isEmpty()) {
            EXPECT_EQ(records->MyData().Key, 4242);
        }
    }
    // A failing query whose own text holds the words is no bound: it warns
    // and the run goes on.
    RunOnRecords(QStringLiteral("檔案:生日=SQL,'SELECT [too big], [interrupted] FROM Bir'\n設定:after=1\n"));
    EXPECT_EQ(recordProg->ProgError.ID, 0) << recordProg->ProgError.Report().toStdString();
    EXPECT_TRUE(recordProg->Vars().contains(QStringLiteral("after")));
    records->MyData().Key = 4242;
    RunOnRecords(QStringLiteral("檔案:生日=SQL,'SELECT *, zeroblob(") + QString::number(ProgLimits::MaxTextLength / 2) +
                 QStringLiteral(") AS big FROM Bir ORDER BY iKey'\n設定:after=1\n"));
    EXPECT_EQ(recordProg->ProgError.ID, 0) << recordProg->ProgError.Report().toStdString();
    EXPECT_TRUE(recordProg->Vars().contains(QStringLiteral("after")));
    EXPECT_NE(records->MyData().Key, 4242);
}

TEST_F(DocCommandsTest, QueriesOfSomeColumnsGiveWholePersons)
{
    RunOnRecords(QStringLiteral("設定:z=0\n"));
    TSQLiteQuery first;
    first.Open(*records->VojDB->VojBirDB(), QStringLiteral("SELECT iKey, tName FROM Bir ORDER BY iKey LIMIT 1"));
    ASSERT_FALSE(first.IsEmpty());
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        RunOnRecords(QStringLiteral("檔案:生日=SQL,'SELECT iKey FROM Bir ORDER BY iKey'\n設定:n=生日.中文姓名\n"));
        EXPECT_EQ(recordProg->ProgError.ID, 0) << recordProg->ProgError.Report().toStdString();
        EXPECT_EQ(records->MyData().Key, int(first.AsInteger(0)));
        EXPECT_FALSE(ProgValue::ToText(recordProg->Vars().value(QStringLiteral("n"))).isEmpty());
    }
    // Without the key the row says nothing of a person: nothing changes.
    records->MyData().Key = 4242;
    RunOnRecords(QStringLiteral("檔案:生日=SQL,'SELECT tName FROM Bir'\n"));
    EXPECT_EQ(recordProg->ProgError.ID, 0);
    EXPECT_EQ(records->MyData().Key, 4242);
}

TEST_F(DocCommandsTest, BirthRecordSaveWritesOrReportsTheFailure)
{
    RunOnRecords(QStringLiteral("設定:z=0\n"));
    TMyData &data = records->MyData();
    data.Key = 0;
    data.NameSrc = QStringLiteral("O'Brien; DROP TABLE Bir;--");
    // Asked first, as every lasting write of a program; refused: nothing.
    RunOnRecords(QStringLiteral("存檔:生日\n"));
    EXPECT_EQ(platform.Confirms.size(), 1);
    EXPECT_EQ(data.Key, 0);
    platform.ConfirmAnswer = true;
    RunOnRecords(QStringLiteral("存檔:生日\n"));
    EXPECT_EQ(platform.Confirms.size(), 2);
    ASSERT_EQ(recordProg->ProgError.ID, 0) << recordProg->ProgError.Report().toStdString();
    ASSERT_GT(data.Key, 0);
    TSQLiteQuery row;
    row.Open(*records->VojDB->VojBirDB(), QStringLiteral("SELECT tName FROM Bir WHERE iKey=:k"), {{"k", data.Key}});
    ASSERT_EQ(row.RecordCount(), 1);

    // The core object without a record database: the save fails, and says so.
    Run(QStringLiteral("存檔:生日\n 設定:after=1\n"));
    platform.ConfirmAnswer = false;
    EXPECT_EQ(prog->ProgError.ID, 1);
    EXPECT_TRUE(prog->ProgError.ProgWarning.contains(Translate(QStringLiteral("DBSaveError"))));
    EXPECT_FALSE(HasVar(QStringLiteral("after")));
}

TEST_F(DocCommandsTest, LoadedPersonsAreChosenAddedAndRemoved)
{
    TVojSoft &soft = Soft();
    soft.MyDataList_Clear();
    soft.MyData().NameSrc = QStringLiteral("甲");
    Run(QStringLiteral("檔案:多人=新增\n"));
    soft.MyData().NameSrc = QStringLiteral("乙");
    Run(QStringLiteral("檔案:多人=新增\n多人:0\n 設定:chose=1\n多人:2\n 否則:\n  設定:none=1\n 設定:never=1\n"));
    ASSERT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
    ASSERT_EQ(soft.MyDataList.size(), 2u);
    EXPECT_EQ(soft.MyData().NameSrc, QStringLiteral("甲"));
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("生日.目前多人"))), 0);
    EXPECT_TRUE(HasVar(QStringLiteral("chose")));
    EXPECT_TRUE(HasVar(QStringLiteral("none")));
    EXPECT_FALSE(HasVar(QStringLiteral("never")));
    Run(QStringLiteral("多人:1\n檔案:多人=刪除\n"));
    ASSERT_EQ(soft.MyDataList.size(), 1u);
    EXPECT_EQ(soft.MyDataList[0]->NameSrc, QStringLiteral("甲"));
    Run(QStringLiteral("檔案:多人=刪除\n")); // the index was reset: nothing removed
    EXPECT_EQ(soft.MyDataList.size(), 1u);
    Run(QStringLiteral("多人:-1\n"));
    EXPECT_EQ(prog->ProgError.ID, 1);
    Run(QStringLiteral("檔案:多人=清空\n"));
    EXPECT_TRUE(soft.MyDataList.empty());
}

} // namespace
