// The network data object "網路".
#include "ProgTestEnv.h"

#include "foundation/lang/TermTable.h"

namespace {

using NetDataObjectTest = ProgTest;

QString NetU(const char *Utf8)
{
    return QString::fromUtf8(Utf8);
}

TEST_F(NetDataObjectTest, AFreshRecordReadsEmptyTextsAndZeros)
{
    for (const QString &word : Term::NetDataProp) {
        SCOPED_TRACE(word.toStdString());
        QVariant v;
        ASSERT_TRUE(prog->ResolveAtom(NetU("網路.") + word, v));
        EXPECT_TRUE(v == QVariant(QString()) || v == QVariant(0)) << v.toString().toStdString();
    }
}

TEST_F(NetDataObjectTest, EachWordReadsItsPersonAndField)
{
    TNetData &d = prog->NetData;
    d.Name = {NetU("甲"), NetU("乙")};
    d.Sex = {1, 0};
    d.BirthParity = {2, 3};
    d.Year = {1980, 1990};
    d.Min = {5, 55};
    d.SurName = {1, 2};
    d.FlowHour1 = 9;
    d.CompanySub = NetU("副");
    d.DivinGet = NetU("123123");
    d.Word = NetU("字");
    struct Case
    {
        const char *Atom;
        QVariant Expected;
    } cases[] = {
        {"網路.姓名0", NetU("甲")},
        {"網路.姓名1", NetU("乙")},
        {"網路.性別0", 1},
        {"網路.性別1", 0},
        {"網路.胎次0", 2},
        {"網路.胎次1", 3},
        {"網路.年0", 1980},
        {"網路.年1", 1990},
        {"網路.分0", 5},
        {"網路.分1", 55},
        {"網路.姓氏字數1", 2},
        {"網路.流時1", 9},
        {"網路.公司副名", NetU("副")},
        {"網路.六爻", NetU("123123")},
        {"網路.文字", NetU("字")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Eval(NetU(c.Atom)), c.Expected) << c.Atom;
    for (const char *atom : {"網路.ID$", "網路.姓名", "網路.不在", "網路X.ID"}) {
        QVariant v;
        EXPECT_FALSE(prog->ResolveAtom(NetU(atom), v)) << atom;
    }
}

} // namespace
