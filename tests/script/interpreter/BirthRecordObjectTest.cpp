// The birth-record object: reads of the current person and the writes that
// change the record in memory.
#include "ProgTestEnv.h"

#include "calendar/zone/VojAngle.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProgValue.h"

namespace {

// Tests here write straight into the birth record of the shared core object, so the fixture copies
// the whole record before each test and puts it back afterwards.
class BirthRecordObjectTest : public ProgTest
{
protected:
    void SetUp() override
    {
        ProgTest::SetUp();
        saved = std::make_unique<TMyData>();
        saved->Assign(D());
    }
    void TearDown() override
    {
        D().Assign(*saved);
        // Must follow the restore: run earlier, it would still work from the values the test left
        // in the record.
        Soft().AccFate();
        ProgTest::TearDown();
    }
    static TMyData &D() { return Soft().MyData(); }
    std::unique_ptr<TMyData> saved;
};

TEST_F(BirthRecordObjectTest, ReadsGiveNumbersAndTextForms)
{
    D().Sex = 1;
    D().HourGood = true;
    D().Longitude = 121.5;
    D().Memo = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(Eval(QStringLiteral("生日.性別")), QVariant(1));
    EXPECT_EQ(Eval(QStringLiteral("生日.性別$")), QVariant(Term::Sex.value(1)));
    // QVariant equality converts between numeric types, so a bool true would also equal 1; only
    // the type check proves that the flag is read as an integer.
    EXPECT_EQ(Eval(QStringLiteral("生日.吉時")).typeId(), QMetaType::Int);
    EXPECT_EQ(Eval(QStringLiteral("生日.吉時")), QVariant(1));
    EXPECT_EQ(Eval(QStringLiteral("生日.經度$")), QVariant(TLongitude::DisplaySeatAngle(121.5)));
    EXPECT_EQ(Eval(QStringLiteral("生日.備註")), QVariant(QStringLiteral("a\nb")));
    EXPECT_EQ(Eval(QStringLiteral("生日.節氣實歲")), QVariant(Soft().VojFate->Ages[8]));
    EXPECT_EQ(Eval(QStringLiteral("生日.總數")), QVariant(0));
    EXPECT_EQ(prog->ProgError.ID, 0);
}

TEST_F(BirthRecordObjectTest, WritesChangeTheRecordAndRecomputeWhereTheyMust)
{
    // Taken before the script runs: assigning 99 to the key must leave it unchanged, yet raise no
    // error.
    const int key = D().Key;
    Run(QStringLiteral("設定:生日.中文姓名='王小明'\n設定:生日.鍵值=99\n設定:生日.職業='醫師'\n"
                       "設定:生日.記事='x'\n設定:生日.自訂喜神=3\n設定:生日.性別=0\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(D().NameSrc, QStringLiteral("王小明"));
    EXPECT_EQ(Soft().VojFate->NameLayout.NameAll, 3); // the name analysis ran again
    EXPECT_EQ(D().Key, key);
    EXPECT_EQ(D().Work, QStringLiteral("醫師"));
    EXPECT_EQ(D().MyBgSUS[1], 3);
    EXPECT_EQ(D().Sex, 0);
    // Text is stored as a list of lines, the reverse of the read that joins "a" and "b" with a
    // line break.
    EXPECT_EQ(D().Note, QStringList{QStringLiteral("x")});
    // The assignments must land in the record and not create script variables under the same
    // names.
    for (const char *name : {"生日.中文姓名", "生日.鍵值", "生日.職業", "生日.性別"})
        EXPECT_FALSE(HasVar(QString::fromUtf8(name))) << name;
}

TEST_F(BirthRecordObjectTest, AnAgeWriteMovesTheFlowYear)
{
    Run(QStringLiteral("設定:生日.年齡=30\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("生日.年齡"))), 30);
}

TEST_F(BirthRecordObjectTest, EveryTableWordResolves)
{
    for (const QString &word : Term::MyDataProp) {
        // An empty table entry names no property, so there is nothing to resolve.
        if (word.isEmpty())
            continue;
        for (const QString &form : {word, word + u'$'}) {
            SCOPED_TRACE(form.toStdString());
            QVariant v;
            // Only the lookup is checked; the value in v may be anything.
            EXPECT_TRUE(prog->ResolveAtom(QStringLiteral("生日.") + form, v));
            EXPECT_EQ(prog->ProgError.ID, 0);
        }
    }
}

} // namespace
