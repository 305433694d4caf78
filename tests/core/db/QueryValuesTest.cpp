// Values a query reads back: every kind SQLite stores comes back as itself
// through each accessor, in databases of either text encoding, and wide rows
// of long texts come back whole however they fall into the query's storage.
#include "core/db/VojDB.h"

#include "DbTestSupport.h"

#include <QString>
#include <QVariant>

#include <iterator>

namespace {

struct ValueCase
{
    const char *Expression;
    QVariant Expected;
    qint64 Integer; // AsInteger: reals are truncated, texts converted
    double Real;    // AsFloat
};

QByteArray Bytes(const char *Data, qsizetype Size)
{
    return QByteArray(Data, Size);
}

// One row holding every case as a column, so that values of every kind lie
// side by side in one row.
const ValueCase ValueCases[] = {
    {"NULL", QVariant(), 0, 0},
    {"''", QVariant(QStringLiteral("")), 0, 0},
    {"zeroblob(0)", QVariant(QByteArray("")), 0, 0},
    {"X'00FF10'", QVariant(Bytes("\x00\xFF\x10", 3)), 0, 0},
    {"char(97, 0, 98)", QVariant(QStringView(u"a\0b", 3).toString()), 0, 0},
    {"'é𠀋 wide'", QVariant(QString::fromUtf8("é𠀋 wide")), 0, 0},
    {"'42'", QVariant(QStringLiteral("42")), 42, 42},
    {"9223372036854775807", QVariant(qlonglong(9223372036854775807LL)), 9223372036854775807LL, 9223372036854775807.0},
    {"-9223372036854775807 - 1", QVariant(qlonglong(-9223372036854775807LL - 1)), -9223372036854775807LL - 1,
     -9223372036854775808.0},
    {"0", QVariant(qlonglong(0)), 0, 0},
    {"9007199254740993", QVariant(qlonglong(9007199254740993LL)), 9007199254740993LL, 9007199254740992.0},
    {"0.1", QVariant(0.1), 0, 0.1},
    {"-2.5", QVariant(-2.5), -2, -2.5},
};

QString ValuesSelect()
{
    QStringList columns;
    for (const ValueCase &c : ValueCases)
        columns << QString::fromUtf8(c.Expression);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
}

void ExpectValuesRow(const TSQLiteQuery &Query)
{
    ASSERT_EQ(Query.FieldCount(), int(std::size(ValueCases)));
    for (int i = 0; i < Query.FieldCount(); ++i) {
        const ValueCase &c = ValueCases[i];
        const QVariant value = Query.Value(i);
        EXPECT_EQ(value.typeId(), c.Expected.typeId()) << c.Expression;
        EXPECT_EQ(value.isNull(), c.Expected.isNull()) << c.Expression;
        EXPECT_EQ(value, c.Expected) << c.Expression;
        EXPECT_EQ(Query.AsInteger(i), c.Integer) << c.Expression;
        EXPECT_EQ(Query.AsFloat(i), c.Real) << c.Expression;
        EXPECT_EQ(Query.AsString(i), c.Expected.toString()) << c.Expression;
        EXPECT_EQ(Query.AsString(i).isNull(), c.Expected.toString().isNull()) << c.Expression;
        EXPECT_EQ(Query.AsBytes(i), c.Expected.toByteArray()) << c.Expression;
        EXPECT_EQ(Query.AsBytes(i).isNull(), c.Expected.toByteArray().isNull()) << c.Expression;
    }
}

class QueryValuesTest : public ::testing::Test
{
protected:
    void Open(const char *Encoding)
    {
        ASSERT_TRUE(dir_.isValid());
        const QString path = dir_.filePath(QString::fromLatin1(Encoding) + QStringLiteral(".sqlite"));
        dbtest::Exec(path, QStringLiteral("PRAGMA encoding = '%1'; CREATE TABLE v (iKey INTEGER PRIMARY KEY)")
                               .arg(QString::fromLatin1(Encoding)));
        OpenSQLite(connection_, path);
        ASSERT_TRUE(connection_ && connection_->Connected());
    }

    QTemporaryDir dir_;
    TSQLiteConnectionPtr connection_;
};

TEST_F(QueryValuesTest, EveryKindReadsBackAsItselfInEitherTextEncoding)
{
    for (const char *encoding : {"UTF-8", "UTF-16le"}) {
        SCOPED_TRACE(encoding);
        Open(encoding);
        TSQLiteQuery stored;
        stored.Open(*connection_, QStringLiteral("PRAGMA encoding"));
        ASSERT_EQ(stored.AsString(0), QString::fromLatin1(encoding));
        // Straight from the expressions, and stored in a table and read back.
        TSQLiteQuery query;
        query.Open(*connection_, ValuesSelect());
        ASSERT_EQ(query.RecordCount(), 1);
        ExpectValuesRow(query);
        ExecSQLText(*connection_, QStringLiteral("CREATE TABLE kept AS ") + ValuesSelect());
        query.Open(*connection_, QStringLiteral("SELECT * FROM kept"));
        ASSERT_EQ(query.RecordCount(), 1);
        ExpectValuesRow(query);
        // Outside the rows every value is null.
        query.Next();
        EXPECT_TRUE(query.Eof());
        EXPECT_TRUE(query.Value(0).isNull());
        EXPECT_EQ(query.AsInteger(7), 0);
        EXPECT_TRUE(query.AsString(5).isNull());
        CloseSQLite(connection_);
    }
}

// Row I, column C of the wide list: a text whose length runs from nothing to
// a few times the query's storage blocks over the rows, an integer, a NULL.
constexpr int WideColumns = 36;
constexpr int WideRows = 48;

int WideLength(int Row, int Column)
{
    return (Row * 7919 + Column * 104729) % 40000 + (Row == 20 && Column < 3 ? 400000 : 0);
}

QString WideText(int Row, int Column)
{
    return QStringLiteral("%1:%2:").arg(Row).arg(Column) +
           QString(WideLength(Row, Column), QChar(u'a' + (Row + Column) % 26));
}

QString WideSelect()
{
    QStringList columns;
    for (int c = 0; c < WideColumns; ++c) {
        if (c % 6 == 4)
            columns << QStringLiteral("i * %1").arg(c);
        else if (c % 6 == 5)
            columns << QStringLiteral("NULL");
        else
            columns << QStringLiteral("printf('%d:%d:', i, %1) || replace(hex(zeroblob((i * 7919 + %1 * 104729) "
                                      "% 40000 + (CASE WHEN i = 20 AND %1 < 3 THEN 400000 ELSE 0 END))), '00', "
                                      "char(97 + (i + %1) % 26))")
                           .arg(c);
    }
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT ")
               .arg(WideRows - 1) +
           columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM n");
}

void ExpectWideRows(TSQLiteQuery &Query)
{
    ASSERT_EQ(Query.RecordCount(), WideRows);
    ASSERT_EQ(Query.FieldCount(), WideColumns);
    int row = 0;
    for (Query.First(); !Query.Eof(); Query.Next(), ++row) {
        for (int c = 0; c < WideColumns; ++c) {
            if (c % 6 == 4)
                ASSERT_EQ(Query.Value(c), QVariant(qlonglong(row * c))) << row << ' ' << c;
            else if (c % 6 == 5)
                ASSERT_TRUE(Query.Value(c).isNull()) << row << ' ' << c;
            else
                ASSERT_EQ(Query.AsString(c), WideText(row, c)) << row << ' ' << c;
        }
    }
}

TEST_F(QueryValuesTest, WideRowsOfLongTextsReadBackWholeAlsoWhenTheQueryIsReused)
{
    Open("UTF-8");
    TSQLiteQueryPtr query;
    ASSERT_TRUE(RunSQL(connection_.get(), query, WideSelect()));
    ExpectWideRows(*query);
    // A short list in the same query, then the wide list again over the room
    // the first one left.
    ASSERT_TRUE(RunSQL(connection_.get(), query, QStringLiteral("SELECT 'x', 1 UNION ALL SELECT 'y', 2")));
    ASSERT_EQ(query->RecordCount(), 2);
    EXPECT_EQ(query->AsString(0), u"x");
    ASSERT_TRUE(RunSQL(connection_.get(), query, WideSelect()));
    ExpectWideRows(*query);
}

} // namespace
