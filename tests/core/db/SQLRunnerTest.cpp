// The SQL runner and the connection layer on real SQLite files: the rule
// that decides between a query and a statement, the query variable's life,
// connections that must not create files, bound values, and the connection
// settings.
#include "core/db/VojDB.h"
#include "core/db/VojSQLiteCommand.h"

#include "DbTestSupport.h"

#include <QFileInfo>

#include <iterator>

namespace {

// Runs the SQL helpers against a real SQLite file in a temporary directory. SetUp gives each test
// a fresh table t with two rows and an open exclusive connection. The tests then send text through
// RunSQL, ExecSQLText or TSQLiteCommand and compare the return value, the exception and the query
// variable with what the file holds. Checks made through Rows or Scalar close and reopen
// connection_, so a transaction or prepared command must have ended before they are called.
class SQLRunnerTest : public ::testing::Test
{
protected:
    // The file is created by dbtest::Exec before OpenSQLite runs, because opening does not create
    // a missing file. Later tests count on the keys given here: row 1 is 'a' with 1.5, row 2 is
    // 'b' with 2.5, and bData is NULL in both.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("t.sqlite"));
        dbtest::Exec(path_, QStringLiteral("CREATE TABLE t (iKey INTEGER PRIMARY KEY AUTOINCREMENT, tName NVARCHAR, "
                                           "rValue REAL, bData BLOB);"
                                           "INSERT INTO t (tName, rValue) VALUES ('a', 1.5), ('b', 2.5);"));
        OpenSQLite(connection_, path_);
        ASSERT_TRUE(connection_ && connection_->Connected());
    }

    // Reads the file directly; the exclusive connection is closed for it
    // and opened again afterwards.
    QStringList Rows(const QString &SQL)
    {
        // The first callback gives up the file's lock before the read, the second restores
        // connection_ for the rest of the test. Each row comes back as one string with its columns
        // joined by '|', as in "10|3000|0.25|blob|3".
        return dbtest::RowsReleased(
            path_, SQL, [this] { CloseSQLite(connection_); }, [this] { OpenSQLite(connection_, path_); });
    }
    // Meant for queries with a single column, where the row's text is the value itself, so callers
    // can apply toInt to it.
    QString Scalar(const QString &SQL) { return dbtest::FirstRow(Rows(SQL)); }

    // Declared before connection_, so it is destroyed after it: the connection is gone by the time
    // the directory and its files are removed.
    QTemporaryDir dir_;
    QString path_;
    TSQLiteConnectionPtr connection_;
};

TEST_F(SQLRunnerTest, TextWithSelectAndABlankIsOpenedAsQueryAnythingElseIsExecuted)
{
    struct Case
    {
        const char *sql;
        bool opensQuery;
    };
    // Leading blanks and mixed case still count as a query. The UPDATE sets rValue to itself, so t
    // keeps its two rows whatever the order of the cases.
    const Case cases[] = {
        {"SELECT * FROM t", true},
        {"select tName from t order by tName", true},
        {"  SeLeCt tName FROM t", true},
        // A line break or a tab after the keyword does not count: the text is
        // executed and no query comes back.
        {"SELECT\n* FROM t", false},
        {"SELECT\t* FROM t", false},
        {"UPDATE t SET rValue = rValue WHERE iKey = 1", false},
    };
    for (const Case &c : cases) {
        // A new variable per case, so that a query left by an earlier case cannot pass for the
        // result of this one.
        TSQLiteQueryPtr query;
        EXPECT_TRUE(RunSQL(connection_.get(), query, QString::fromUtf8(c.sql))) << c.sql;
        // RunSQL answers true on both paths, so the pointer is what tells them apart. For
        // "SELECT\n* FROM t" the call succeeds and the rows are simply not available.
        EXPECT_EQ(query != nullptr, c.opensQuery) << c.sql;
        if (c.opensQuery) {
            EXPECT_EQ(query->RecordCount(), 2) << c.sql;
        }
    }
}

TEST_F(SQLRunnerTest, InsertFromSelectGoesThroughTheQueryPathSoItsErrorIsAnAnswerNotAnException)
{
    // iKey is the primary key: copying the rows onto themselves fails. On the
    // query path that failure is the answer false, not an exception.
    TSQLiteQueryPtr query;
    // Starts as true so that the check for false below proves that RunSQL returned it.
    bool result = true;
    EXPECT_NO_THROW(result = RunSQL(connection_.get(), query, QStringLiteral("INSERT INTO t SELECT * FROM t")));
    EXPECT_FALSE(result);
    EXPECT_EQ(query, nullptr);
    // The same failure as a plain statement reaches the caller.
    EXPECT_THROW(RunSQL(connection_.get(), query, QStringLiteral("INSERT INTO t (iKey) VALUES (1)")), EVojDBError);
    // A working copy runs on the query path and leaves an empty query.
    EXPECT_TRUE(RunSQL(connection_.get(), query, QStringLiteral("INSERT INTO t (tName) SELECT tName FROM t")));
    EXPECT_FALSE(HasQueryRecords(query.get()));
    // Two original rows plus two copies make 4, which also shows that the two failed inserts
    // before left nothing behind.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 4);
}

TEST_F(SQLRunnerTest, FailedQueryEmptiesTheVariableAndAReusedVariableKeepsItsObject)
{
    TSQLiteQueryPtr query;
    ASSERT_TRUE(RunSQL(connection_.get(), query, QStringLiteral("SELECT * FROM t WHERE iKey = 1")));
    // The address is kept to show that the next RunSQL refills the existing query instead of
    // replacing it. Pointers to the query therefore survive a successful rerun, but its old rows
    // do not.
    TSQLiteQuery *first = query.get();
    ASSERT_TRUE(RunSQL(connection_.get(), query, QStringLiteral("SELECT * FROM t ORDER BY iKey DESC")));
    EXPECT_EQ(query.get(), first);
    // Descending order puts key 2 first. Reading "b" here proves that the rows are new, since the
    // earlier query stood on "a".
    EXPECT_EQ(query->AsString(QStringLiteral("tName")), QStringLiteral("b"));

    // The variable still holds a good query at this point, so finding it null afterwards shows
    // that a failure discards the old result as well.
    EXPECT_FALSE(RunSQL(connection_.get(), query, QStringLiteral("SELECT * FROM missing")));
    EXPECT_EQ(query, nullptr);
    EXPECT_FALSE(HasQueryRecords(query.get()));
    EXPECT_FALSE(RunSQL(connection_.get(), query, QStringLiteral("SELECT nosuchcolumn FROM t")));
    // The query path takes a single statement. The text is refused as a whole, and the count of 2
    // below confirms that the DELETE did not run.
    EXPECT_FALSE(RunSQL(connection_.get(), query, QStringLiteral("SELECT * FROM t; DELETE FROM t")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 2);
}

TEST_F(SQLRunnerTest, QueryOnAClosedConnectionRunsNothingAndAnswersTrue)
{
    TSQLiteConnectionPtr closed;
    OpenSQLite(closed, dir_.filePath(QStringLiteral("missing.sqlite")));
    // A failed open still leaves a connection object in the variable. Testing the pointer is not
    // enough; Connected() has to be asked too, as SetUp does.
    ASSERT_TRUE(closed);
    EXPECT_FALSE(closed->Connected());
    TSQLiteQueryPtr query;
    // True here means that no error occurred, not that rows were read. A caller has to check the
    // query, for which HasQueryRecords accepts null.
    EXPECT_TRUE(RunSQL(closed.get(), query, QStringLiteral("SELECT * FROM t")));
    EXPECT_EQ(query, nullptr);
    EXPECT_FALSE(HasQueryRecords(query.get()));
    EXPECT_TRUE(RunSQL(nullptr, query, QStringLiteral("SELECT 1")));
    // The tolerance ends with queries: a statement without a connection throws, so a lost write
    // cannot go unnoticed.
    EXPECT_THROW(RunSQL(nullptr, query, QStringLiteral("DELETE FROM t")), EVojDBError);
}

TEST_F(SQLRunnerTest, OpeningNeverCreatesAFileAndRefusesAFileThatIsNoDatabase)
{
    const QString missing = dir_.filePath(QStringLiteral("missing.sqlite"));
    TSQLiteConnectionPtr connection;
    OpenSQLite(connection, missing);
    EXPECT_FALSE(connection->Connected());
    // Opening the same variable again uses its own (empty) parameters.
    OpenSQLite(connection, missing);
    EXPECT_FALSE(connection->Connected());
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString garbage = dir_.filePath(QStringLiteral("garbage.sqlite"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file must have content, because SQLite takes a file of zero length for a new, empty
        // database. The enclosing block closes the file, so the bytes are written out before it is
        // opened as a database.
        file.write(QByteArray(4096, 'x'));
    }
    TSQLiteConnectionPtr refused;
    OpenSQLite(refused, garbage);
    EXPECT_FALSE(refused->Connected());
    EXPECT_THROW(ExecSQLText(*refused, QStringLiteral("PRAGMA foreign_keys = ON;")), EVojDBError);
    EXPECT_EQ(dbtest::FileBytes(garbage), QByteArray(4096, 'x'));

    // Closing resets the variable to null, and the second call shows that closing a null variable
    // is allowed.
    CloseSQLite(refused);
    CloseSQLite(refused);
    EXPECT_EQ(refused, nullptr);
}

TEST_F(SQLRunnerTest, BoundValuesArriveAsTheyWereGiven)
{
    // Quotes, semicolons and SQL text would break a statement put together from strings; the wide
    // characters need surrogate pairs in a QString. The last entry is a null QString.
    const QString names[] = {
        QStringLiteral("O'Brien"),
        QStringLiteral("x'); DROP TABLE t; --"),
        QStringLiteral("semi;colon \"quoted\""),
        QString::fromUtf8("𠀋𡃁 wide 😀"),
        QString(),
    };
    for (const QString &name : names) {
        // Parameter names are accepted with or without the leading colon, hence the mix of "tName"
        // and ":rValue".
        ExecSQLText(*connection_,
                    QStringLiteral("INSERT INTO t (tName, rValue, bData) VALUES (:tName, :rValue, :bData)"),
                    {{QStringLiteral("tName"), name},
                     {QStringLiteral(":rValue"), 0.1},
                     {QStringLiteral("bData"), QByteArray("\0\1\2", 3)}});
        const qint64 key = connection_->LastInsertId();
        TSQLiteQueryPtr query;
        // This also proves that a null QString is bound as empty text. Had it become NULL, tName =
        // NULL would match no row and the count would be 0 instead of 1.
        ASSERT_TRUE(RunSQL(connection_.get(), query, QStringLiteral("SELECT * FROM t WHERE tName = :tName"),
                           {{QStringLiteral("tName"), name}}));
        ASSERT_EQ(query->RecordCount(), 1) << name.toStdString();
        // The column is declared as iKey, so asking for "IKEY" shows that field lookup ignores
        // case.
        EXPECT_EQ(query->AsInteger(QStringLiteral("IKEY")), key);
        EXPECT_EQ(query->AsString(QStringLiteral("tName")), name);
        EXPECT_EQ(query->AsFloat(QStringLiteral("rValue")), 0.1);
        EXPECT_EQ(query->AsBytes(QStringLiteral("bData")), QByteArray("\0\1\2", 3));
    }
    // The table still exists, so the name containing DROP TABLE was stored as plain text.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 't'")), u"1");
    // An empty byte array is an empty blob, not NULL.
    ExecSQLText(*connection_, QStringLiteral("UPDATE t SET bData = :bData WHERE iKey = 1"),
                {{QStringLiteral("bData"), QByteArray()}});
    // Joining type and length tells the two cases apart: an empty blob gives "blob" and 0, while
    // for NULL the length, and with it the whole expression, would be NULL.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT typeof(bData) || length(bData) FROM t WHERE iKey = 1")), u"blob0");
}

TEST_F(SQLRunnerTest, EveryValueKindIsBoundAsItsSQLiteKind)
{
    // SQLite itself reports the type and the value as an SQL literal, so the check does not depend
    // on how the query converts values back. 4294967295 would show up as -1 if a uint were
    // squeezed into 32 signed bits. A null QString stays text, while an empty QVariant becomes
    // NULL.
    const struct
    {
        QVariant Value;
        const char *Kind;
        const char *Quoted;
    } cases[] = {
        {QVariant(int(-2147483647 - 1)), "integer", "-2147483648"},
        {QVariant(qlonglong(9223372036854775807LL)), "integer", "9223372036854775807"},
        {QVariant(uint(4294967295u)), "integer", "4294967295"},
        {QVariant(true), "integer", "1"},
        {QVariant(false), "integer", "0"},
        {QVariant(0.5), "real", "0.5"},
        {QVariant(-1e300), "real", "-1.0e+300"},
        {QVariant(0.25f), "real", "0.25"},
        {QVariant(QString::fromUtf8("é𠀋")), "text", "'é𠀋'"},
        {QVariant(QString()), "text", "''"},
        {QVariant(QByteArray("\x01\xFF", 2)), "blob", "X'01FF'"},
        {QVariant(), "null", "NULL"},
    };
    for (const auto &c : cases) {
        TSQLiteQueryPtr query;
        // The name :v appears twice in the text and is given once; the one value serves both
        // places.
        ASSERT_TRUE(RunSQL(connection_.get(), query, QStringLiteral("SELECT typeof(:v), quote(:v)"),
                           {{QStringLiteral("v"), c.Value}}));
        EXPECT_EQ(query->AsString(0), QString::fromLatin1(c.Kind)) << c.Quoted;
        EXPECT_EQ(query->AsString(1), QString::fromUtf8(c.Quoted)) << c.Quoted;
    }
}

TEST_F(SQLRunnerTest, LongListsAndLargeValuesReadBackWholeAlsoWhenTheQueryIsReused)
{
    // 3000 rows whose names grow to 600 bytes, and one blob larger than any
    // block the query keeps its bytes in.
    ExecSQLText(*connection_,
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 3002) "
                               "INSERT INTO t (tName, rValue, bData) SELECT printf('%05d', i) || "
                               "replace(hex(zeroblob(i % 300)), '00', 'é'), i * 0.5, zeroblob(i % 3) FROM n"));
    // The pattern repeats after 251 bytes, a prime, so pieces that were lost or swapped at round
    // block sizes would not line up with the expected bytes.
    QByteArray big(700000, '\0');
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 % 251);
    // Row 1500 held an empty blob until now, since 1500 % 3 is 0. It is the one exception that
    // checkList allows for.
    ExecSQLText(*connection_, QStringLiteral("UPDATE t SET bData = :bData WHERE iKey = 1500"),
                {{QStringLiteral("bData"), big}});
    const QString list = QStringLiteral("SELECT iKey, tName, rValue, bData FROM t WHERE iKey > 2 ORDER BY iKey");
    // The expected values are computed from the key: row 301 must read "00301" followed by one é,
    // with a blob of one zero byte. This works because the generated rows get the keys 3 to 3002
    // in step with i. An ASSERT in here leaves just the lambda, not the test.
    auto checkList = [&](TSQLiteQuery &query) {
        ASSERT_EQ(query.RecordCount(), 3000);
        int i = 3;
        for (query.First(); !query.Eof(); query.Next(), ++i) {
            ASSERT_EQ(query.AsInteger(0), i);
            ASSERT_EQ(query.AsString(1),
                      QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')) + QString(i % 300, QChar(0xE9)));
            // Multiples of 0.5 are exact in binary, so comparing for equality is sound.
            ASSERT_EQ(query.AsFloat(2), i * 0.5);
            ASSERT_EQ(query.AsBytes(3), i == 1500 ? big : QByteArray(i % 3, '\0')) << i;
        }
    };
    TSQLiteQueryPtr query;
    ASSERT_TRUE(RunSQL(connection_.get(), query, list));
    checkList(*query);
    // The same query object for rows of another width, then the list again.
    TSQLiteQuery *const object = query.get();
    ASSERT_TRUE(RunSQL(connection_.get(), query,
                       QStringLiteral("SELECT tName, iKey FROM t WHERE iKey IN (1, 2, 1500) ORDER BY iKey DESC")));
    ASSERT_EQ(query.get(), object);
    ASSERT_EQ(query->RecordCount(), 3);
    EXPECT_EQ(query->AsInteger(1), 1500);
    // The repeat count is 1500 % 300, which is 0, so this name is the five digits alone.
    EXPECT_EQ(query->AsString(0), QStringLiteral("01500") + QString(0, QChar(0xE9)));
    query->Next();
    EXPECT_EQ(query->AsString(0), u"b");
    ASSERT_TRUE(RunSQL(connection_.get(), query, list));
    checkList(*query);
}

TEST_F(SQLRunnerTest, StatementRunAgainStoresEachRunsOwnTexts)
{
    // One prepared statement run with texts that grow and shrink; two text
    // parameters of one run must not share their bytes.
    const QString texts[] = {
        QString(5000, QChar(u'x')) + QStringLiteral("end"),
        QStringLiteral("ab"),
        QString::fromUtf8("𠀋𡃁 wide 😀"),
        QString(),
        // A high surrogate without its other half, last and inside: stored
        // as the same replacement as the conversion of the whole text gives.
        QStringLiteral("tail") + QChar(0xD840),
        QStringLiteral("a") + QChar(0xD840) + QStringLiteral("b"),
    };
    // The cast stores the raw bytes of the second text. The prefix "other " makes the two texts of
    // one run differ in length and content, so a shared buffer would show in one of the columns.
    const QString insert = QStringLiteral("INSERT INTO t (tName, bData) VALUES (:tName, CAST(:other AS BLOB))");
    for (const QString &text : texts) {
        ExecSQLText(*connection_, insert,
                    {{QStringLiteral("tName"), text}, {QStringLiteral("other"), QStringLiteral("other ") + text}});
    }
    TSQLiteQueryPtr query;
    ASSERT_TRUE(
        RunSQL(connection_.get(), query, QStringLiteral("SELECT tName, bData FROM t WHERE iKey > 2 ORDER BY iKey")));
    ASSERT_EQ(query->RecordCount(), int(std::size(texts)));
    for (const QString &text : texts) {
        // Compared as bytes, not as strings, so that the replacement written for a lone surrogate
        // is checked exactly.
        EXPECT_EQ(query->AsBytes(QStringLiteral("tName")), text.toUtf8());
        EXPECT_EQ(query->AsBytes(QStringLiteral("bData")), (QStringLiteral("other ") + text).toUtf8());
        query->Next();
    }
}

TEST_F(SQLRunnerTest, CommandBindsByPositionRunAfterRunAndRefusesMissingValues)
{
    const QString insert =
        QStringLiteral("INSERT INTO t (tName, rValue, bData, iKey) VALUES (:tName, :rValue, :bData, :iKey)");
    const QByteArray bytes("\0\1\2", 3);
    {
        // The statement is prepared once here, and the order of its parameter names defines the
        // positions 0 to 3 used by Bind. The block around it ends the command before Rows closes
        // the connection.
        TSQLiteCommand command(*connection_, insert);
        ASSERT_EQ(command.ParamNames(), QStringList({"tName", "rValue", "bData", "iKey"}));
        const struct
        {
            QString name;
            double value;
            QByteArray data;
            int key;
        } rows[] = {
            {QString(3000, QChar(u'y')), 0.25, bytes, 10},
            {QString::fromUtf8("x'); DROP TABLE t; --𠀋"), -1e300, QByteArray(), 11},
            {QString(), 3, QByteArray(100000, '\x7F'), 12},
        };
        // All four values are bound before each run, because Exec uses them up.
        for (const auto &row : rows) {
            command.Bind(0, row.name);
            command.Bind(1, row.value);
            command.Bind(2, row.data);
            command.Bind(3, row.key);
            command.Exec();
        }
        // A value left out, and a position the statement does not have.
        command.Bind(0, QStringLiteral("half"));
        command.Bind(1, 1.0);
        command.Bind(3, 13);
        // Position 2 was left out. It had a value in the earlier runs, so the exception shows that
        // old values are not silently used again.
        EXPECT_THROW(command.Exec(), EVojDBError);
        EXPECT_THROW(command.Bind(4, 1), EVojDBError);
        // A run that fails in SQLite (a key that is taken) is raised too.
        command.Bind(0, QStringLiteral("taken"));
        command.Bind(1, 1.0);
        command.Bind(2, bytes);
        command.Bind(3, 10);
        EXPECT_THROW(command.Exec(), EVojDBError);
        // The values of a failed run do not carry over into the next one.
        EXPECT_THROW(command.Exec(), EVojDBError);
    }
    // The constructor refuses a second statement and runs neither: row 10 still has its 0.25
    // below. An unknown table is likewise reported at construction, before any Exec.
    EXPECT_THROW(TSQLiteCommand(*connection_, QStringLiteral("UPDATE t SET rValue = 1; UPDATE t SET rValue = 2")),
                 EVojDBError);
    EXPECT_THROW(TSQLiteCommand(*connection_, QStringLiteral("UPDATE nowhere SET x = 1")), EVojDBError);
    // Starting at key 10 skips the rows from SetUp, and the missing key 13 shows that the refused
    // run stored nothing. Length 22 counts the wide character once, though it takes two units in
    // the QString. The null name and null bytes arrived as empty text and an empty blob.
    EXPECT_EQ(Rows(QStringLiteral("SELECT iKey, length(tName), quote(rValue), typeof(bData), length(bData) "
                                  "FROM t WHERE iKey >= 10 ORDER BY iKey")),
              QStringList({"10|3000|0.25|blob|3", "11|22|-1.0e+300|blob|0", "12|0|3.0|blob|100000"}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT hex(bData) FROM t WHERE iKey = 10")), u"000102");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT tName FROM t WHERE iKey = 11")),
              QString::fromUtf8("x'); DROP TABLE t; --𠀋"));
}

TEST_F(SQLRunnerTest, ParameterMistakesAreRaisedNotIgnored)
{
    // :iKey has no value. Binding NULL in its place would match no row and look like a success.
    EXPECT_THROW(ExecSQLText(*connection_, QStringLiteral("UPDATE t SET tName = :tName WHERE iKey = :iKey"),
                             {{QStringLiteral("tName"), QStringLiteral("x")}}),
                 EVojDBError);
    // This statement needs no values and would run by itself; the exception comes from the
    // supplied name that it does not contain.
    EXPECT_THROW(ExecSQLText(*connection_, QStringLiteral("UPDATE t SET tName = 'x' WHERE iKey = 1"),
                             {{QStringLiteral("tNmae"), QStringLiteral("x")}}),
                 EVojDBError);
    // A bare ? has no name, so a value given by name cannot be assigned to it.
    EXPECT_THROW(ExecSQLText(*connection_, QStringLiteral("UPDATE t SET tName = ? WHERE iKey = 1"),
                             {{QStringLiteral("tName"), QStringLiteral("x")}}),
                 EVojDBError);
    EXPECT_EQ(Rows(QStringLiteral("SELECT tName FROM t ORDER BY iKey")), QStringList({"a", "b"}));
}

TEST_F(SQLRunnerTest, StatementTextWithSeveralStatementsRunsThemInOrder)
{
    // Neither statement uses both names, yet nothing is raised: a name has to occur somewhere in
    // the whole text, not in each statement.
    ExecSQLText(*connection_,
                QStringLiteral("UPDATE t SET tName = :a WHERE iKey = 1; UPDATE t SET tName = :b WHERE iKey = 2;"),
                {{QStringLiteral("a"), QStringLiteral("first")}, {QStringLiteral("b"), QStringLiteral("second")}});
    EXPECT_EQ(Rows(QStringLiteral("SELECT tName FROM t ORDER BY iKey")), QStringList({"first", "second"}));
}

TEST_F(SQLRunnerTest, ConnectionSettingsKeepDurabilityAndForeignKeys)
{
    struct Case
    {
        const char *pragma;
        const char *expected;
    };
    // synchronous 2 is FULL: the record database never writes without sync.
    const Case cases[] = {{"PRAGMA synchronous", "2"},
                          {"PRAGMA foreign_keys", "1"},
                          {"PRAGMA cache_size", "10000"},
                          {"PRAGMA journal_mode", "delete"},
                          {"PRAGMA locking_mode", "exclusive"}};
    for (const Case &c : cases) {
        TSQLiteQuery q;
        q.Open(*connection_, QString::fromUtf8(c.pragma));
        EXPECT_EQ(q.Value(0).toString(), QString::fromUtf8(c.expected)) << c.pragma;
    }
    // Set up through SetSQLiteParams instead of OpenSQLite, which gives normal locking. The
    // exclusive connection is closed first so that its lock cannot get in the way.
    TSQLiteConnection shortLived;
    SetSQLiteParams(shortLived, path_);
    CloseSQLite(connection_);
    TSQLiteQuery q;
    q.Open(shortLived, QStringLiteral("PRAGMA locking_mode"));
    EXPECT_EQ(q.Value(0).toString(), QStringLiteral("normal"));
}

TEST_F(SQLRunnerTest, ExclusiveConnectionKeepsItsLockWhileShortLivedOnesDoNot)
{
    // A write on the long-lived connection keeps the file locked until it
    // closes; a short-lived connection's write releases it at once.
    ExecSQLText(*connection_, QStringLiteral("UPDATE t SET rValue = 3 WHERE iKey = 1"));
    // A plain SQLite handle outside the wrapper, whose result codes show the state of the file
    // lock directly. Opening it succeeds even while the file is locked, because SQLite does not
    // read the file until the first statement.
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.toUtf8().constData(), &other), SQLITE_OK);
    EXPECT_NE(sqlite3_exec(other, "SELECT COUNT(*) FROM t", nullptr, nullptr, nullptr), SQLITE_OK);
    CloseSQLite(connection_);
    EXPECT_EQ(sqlite3_exec(other, "SELECT COUNT(*) FROM t", nullptr, nullptr, nullptr), SQLITE_OK);

    TSQLiteConnection shortLived;
    SetSQLiteParams(shortLived, path_);
    ExecSQLText(shortLived, QStringLiteral("UPDATE t SET rValue = 4 WHERE iKey = 1"));
    // shortLived still exists here, so this write succeeds because the lock was released after its
    // statement, not because the connection was destroyed.
    EXPECT_EQ(sqlite3_exec(other, "UPDATE t SET rValue = 5 WHERE iKey = 2", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

TEST_F(SQLRunnerTest, TransactionRollsBackUnlessCommitted)
{
    {
        // Leaving the block without Commit makes the destructor roll back, so an exception or
        // early return undoes the DELETE as well.
        TSQLiteTransaction transaction(*connection_);
        ExecSQLText(*connection_, QStringLiteral("DELETE FROM t"));
        EXPECT_TRUE(connection_->InTransaction());
    }
    EXPECT_FALSE(connection_->InTransaction());
    // Scalar closes the connection, so it has to come after the transaction's block. Both rows are
    // back.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 2);
    {
        TSQLiteTransaction transaction(*connection_);
        ExecSQLText(*connection_, QStringLiteral("DELETE FROM t WHERE iKey = 1"));
        transaction.Commit();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 1);
}

TEST_F(SQLRunnerTest, ListsTablesAndPrimaryKeys)
{
    ExecSQLText(*connection_, QStringLiteral("CREATE TABLE old (pk INTEGER PRIMARY KEY, x TEXT)"));
    ExecSQLText(*connection_, QStringLiteral("CREATE VIEW v AS SELECT tName FROM t"));
    const QStringList tables = connection_->TableNames();
    EXPECT_TRUE(tables.contains(u"t"));
    EXPECT_TRUE(tables.contains(u"old"));
    // Views are listed along with tables, so a caller cannot assume that a listed name can be
    // written to.
    EXPECT_TRUE(tables.contains(u"v"));
    EXPECT_EQ(connection_->PrimaryKeyFields(QStringLiteral("old")), QStringList({"pk"}));
    EXPECT_EQ(connection_->PrimaryKeyFields(QStringLiteral("t")), QStringList({"iKey"}));
    // The table name is handled as data: an unknown name gives an empty list, and t is still there
    // afterwards.
    EXPECT_EQ(connection_->PrimaryKeyFields(QStringLiteral("x'; DROP TABLE t; --")), QStringList());
    EXPECT_TRUE(connection_->TableNames().contains(u"t"));
}

} // namespace
