// Variables, arrays, templates and the variables the system defines.
#include "ProgTestEnv.h"

#include "core/modules/VojSoftConsts.h"
#include "foundation/platform/VojFolders.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class VariablesTest : public ProgTest
{
protected:
    QString Text(const QString &Name) { return ProgValue::ToText(Var(Name)); }
};

TEST_F(VariablesTest, ArrayLiteralsDefineSizeAndElements)
{
    ASSERT_TRUE(prog->ProgSetVar(QStringLiteral("a=[1,2,3]")));
    EXPECT_EQ(Var(QStringLiteral("a")), QVariant(2));
    EXPECT_EQ(Text(QStringLiteral("a[0]")), QStringLiteral("1"));
    EXPECT_EQ(Text(QStringLiteral("a[2]")), QStringLiteral("3"));
    ASSERT_TRUE(prog->ProgSetVar(QStringLiteral("a=[7]")));
    EXPECT_EQ(Var(QStringLiteral("a")), QVariant(0));
    EXPECT_EQ(Text(QStringLiteral("a[0]")), QStringLiteral("7"));
    EXPECT_TRUE(HasVar(QStringLiteral("a[2]"))); // an earlier, longer array's tail stays

    ASSERT_TRUE(prog->ProgSetVar(QStringLiteral("e=[]")));
    EXPECT_EQ(Var(QStringLiteral("e")), QVariant(-1));
    EXPECT_FALSE(HasVar(QStringLiteral("e[0]")));

    ASSERT_TRUE(prog->ProgSetVar(QStringLiteral("t=['x,y', (1,2), 3]")));
    EXPECT_EQ(Var(QStringLiteral("t")), QVariant(2));
    EXPECT_EQ(Text(QStringLiteral("t[0]")), QStringLiteral("x,y"));
}

TEST_F(VariablesTest, IndicesInNamesAreEvaluated)
{
    prog->ProgSetVar(QStringLiteral("i=2"));
    ASSERT_TRUE(prog->ProgSetVar(QStringLiteral("b[i+1]=9")));
    EXPECT_TRUE(HasVar(QStringLiteral("b[3]")));
    EXPECT_EQ(Text(QStringLiteral("b[3]")), QStringLiteral("9"));
    EXPECT_EQ(ProgValue::ToText(Eval(QStringLiteral("b[i+1]"))), QStringLiteral("9"));
    ASSERT_TRUE(prog->ProgSetVar(QStringLiteral("m[i][i-1]=4")));
    EXPECT_TRUE(HasVar(QStringLiteral("m[2][1]")));
    QVariant v;
    EXPECT_TRUE(prog->ProgGetVar(QStringLiteral("b[i+1]"), v, true));
    EXPECT_EQ(ProgValue::ToText(v), QStringLiteral("9"));
}

TEST_F(VariablesTest, NamesAreExactAndBlanksAreDropped)
{
    prog->ProgSetVar(QStringLiteral("Ab=1"));
    prog->ProgSetVar(QStringLiteral("ab=2"));
    prog->ProgSetVar(QStringLiteral("my name = 3"));
    EXPECT_EQ(Text(QStringLiteral("Ab")), QStringLiteral("1"));
    EXPECT_EQ(Text(QStringLiteral("ab")), QStringLiteral("2"));
    EXPECT_EQ(Text(QStringLiteral("myname")), QStringLiteral("3"));
    EXPECT_FALSE(prog->ProgSetVar(QStringLiteral("z=  ")));
    EXPECT_FALSE(prog->ProgSetVar(QStringLiteral("z")));
    EXPECT_FALSE(HasVar(QStringLiteral("z")));
    EXPECT_EQ(prog->ProgDelVar(QStringLiteral("A?")), 2); // the mask ignores letter case
    EXPECT_FALSE(HasVar(QStringLiteral("ab")));
}

TEST_F(VariablesTest, TemplatesExpandInnermostFirst)
{
    prog->ProgSetVar(QStringLiteral("n=2"));
    prog->ProgSetVar(QStringLiteral("s2='two'"));
    prog->ProgSetVar(QStringLiteral("x=3.0"));
    EXPECT_EQ(prog->ProgMicro(QStringLiteral("<b>#{s#{n}#}#</b>")), QStringLiteral("<b>two</b>"));
    EXPECT_EQ(prog->ProgMicro(QStringLiteral("x}#y")), QStringLiteral("x}#y"));
    EXPECT_EQ(prog->ProgMicro(QStringLiteral("#{x}# and #{x/2}#")), QStringLiteral("3 and 1.5"));
    EXPECT_EQ(prog->ProgMicro(QStringLiteral("#{1/3}#")), QStringLiteral("0.333333333333333"));
    // A value that brings its own template back still ends.
    prog->Vars().insert(QStringLiteral("loop"), QStringLiteral("#{loop}#"));
    prog->ProgMicro(QStringLiteral("#{loop}#"));
}

// Stored record lists are data: no template, function or setter runs.
TEST_F(VariablesTest, StoredVariableListsAreReadAsLiterals)
{
    int setterCalls = 0;
    TProgRegistry::Instance().Setters.Register(5, QStringLiteral("probe"),
                                               [&](TVojProg &, const QString &, const QVariant &) {
                                                   ++setterCalls;
                                                   return false;
                                               });
    prog->StrToVar(QStringLiteral("設定:w=字\r\n設定:n=12.5\n設定:e=\n設定:q='a b'\n"
                                  "設定:t=#{1+1}#\n設定:f=1+2\n設定:r=[1,'x',y]\n如果:1\n設定:=5\n"));
    TProgRegistry::Instance().Setters.Unregister(5);
    EXPECT_EQ(setterCalls, 0);
    EXPECT_EQ(Var(QStringLiteral("w")), QVariant(QStringLiteral("字")));
    EXPECT_EQ(Var(QStringLiteral("n")), QVariant(12.5));
    EXPECT_EQ(Var(QStringLiteral("e")), QVariant(QString()));
    EXPECT_EQ(Var(QStringLiteral("q")), QVariant(QStringLiteral("a b")));
    EXPECT_EQ(Var(QStringLiteral("t")), QVariant(QStringLiteral("#{1+1}#")));
    EXPECT_EQ(Var(QStringLiteral("f")), QVariant(QStringLiteral("1+2")));
    EXPECT_EQ(Var(QStringLiteral("r")), QVariant(2));
    EXPECT_EQ(Var(QStringLiteral("r[2]")), QVariant(QStringLiteral("y")));
    EXPECT_EQ(prog->Vars().size(), 10);
}

TEST_F(VariablesTest, RecordVariablesAreImportedAtTheStartOfARun)
{
    Soft().MyData().VarList = QStringList{QStringLiteral("設定:stored=#{x}#")};
    Run(QStringLiteral("設定:copy=stored\n"));
    Soft().MyData().VarList.clear();
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_EQ(Var(QStringLiteral("copy")), QVariant(QStringLiteral("#{x}#")));
}

TEST_F(VariablesTest, SettersTakeAssignmentsInTheirOrder)
{
    QStringList seen;
    auto &setters = TProgRegistry::Instance().Setters;
    setters.Register(3, QStringLiteral("second"), [&](TVojProg &, const QString &Name, const QVariant &) {
        seen << QStringLiteral("3:") + Name;
        return Name == u"生日.姓名";
    });
    setters.Register(1, QStringLiteral("first"), [&](TVojProg &, const QString &Name, const QVariant &) {
        seen << QStringLiteral("1:") + Name;
        return false;
    });
    prog->ProgSetVar(QStringLiteral("生日.姓名='王'"));
    prog->ProgSetVar(QStringLiteral("plain=1"));
    setters.Unregister(1);
    setters.Unregister(3);
    EXPECT_EQ(seen, (QStringList{"1:生日.姓名", "3:生日.姓名", "1:plain", "3:plain"}));
    EXPECT_FALSE(HasVar(QStringLiteral("生日.姓名")));
    EXPECT_TRUE(HasVar(QStringLiteral("plain")));
}

TEST_F(VariablesTest, ResolversComeBeforeOrAfterVariablesByTheirOrder)
{
    auto &resolvers = TProgRegistry::Instance().Resolvers;
    resolvers.Register(1, QStringLiteral("object"), [](TVojProg &, const QString &Token, QVariant &V) {
        if (Token != u"八字.日干")
            return false;
        V = 7;
        return true;
    });
    resolvers.Register(24, QStringLiteral("const"), [](TVojProg &, const QString &Token, QVariant &V) {
        if (Token != u"甲" && Token != u"八字.日干")
            return false;
        V = 1;
        return true;
    });
    prog->Vars().insert(QStringLiteral("八字.日干"), 99);
    prog->Vars().insert(QStringLiteral("甲"), 50);
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("八字.日干"))), 7); // object before variable
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("甲"))), 50);       // variable before constant
    prog->Vars().remove(QStringLiteral("甲"));
    EXPECT_EQ(ProgValue::ToInt(Eval(QStringLiteral("甲+1"))), 2);
    resolvers.Unregister(1);
    resolvers.Unregister(24);
    EXPECT_FALSE(resolvers.IsRegistered(1));
    EXPECT_TRUE(resolvers.IsRegistered(17));
}

TEST_F(VariablesTest, StrToProgAryQuotesNonEmptyLines)
{
    EXPECT_EQ(TVojProg::StrToProgAry(QStringLiteral("a\n\nb")), QStringLiteral("['a','b']"));
    EXPECT_EQ(TVojProg::StrToProgAry(QStringLiteral("a\r\nb\n")), QStringLiteral("['a','b']"));
    EXPECT_EQ(TVojProg::StrToProgAry(QString()), QStringLiteral("[]"));
}

TEST_F(VariablesTest, FolderVariablesFollowTheProgramFile)
{
    const QString dir = TempDir();
    QFile f(dir + QStringLiteral("x.prg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Prog>\n</Prog>\n");
    f.close();
    ASSERT_TRUE(prog->LoadFromFile(dir + QStringLiteral("x.prg"), true));
    EXPECT_EQ(Var(QStringLiteral("程式目錄")), QVariant(dir));
    QDir().mkpath(dir + QStringLiteral("x.img"));
    prog->SetPathVar();
    EXPECT_EQ(Var(QStringLiteral("程式圖片目錄")), QVariant(dir + QStringLiteral("x.img/")));
    EXPECT_FALSE(prog->LoadFromFile(dir + QStringLiteral("missing.prg"), false));
    EXPECT_EQ(prog->PathFile, dir + QStringLiteral("x.prg"));
}

// The pictures of a simplified-Chinese script may lie with its
// traditional-Chinese twin; a script outside both trees has no twin, even
// where cutting its path as a twin's would name a folder that exists.
TEST_F(VariablesTest, OnlyAScriptOfTheLanguageTreesBorrowsItsTwinsPictures)
{
    const auto write = [](const QString &Path) {
        QDir().mkpath(QFileInfo(Path).path());
        QFile f(Path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Prog>\n</Prog>\n");
    };
    const QString tw = ProgFolder() + QStringLiteral("tw/");
    write(ProgFolder() + QStringLiteral("cn/a07/x.prg"));
    QDir().mkpath(tw + QStringLiteral("a07/x.img"));
    ASSERT_TRUE(prog->LoadFromFile(ProgFolder() + QStringLiteral("cn/a07/x.prg"), true));
    EXPECT_EQ(Text(QStringLiteral("程式圖片目錄")), tw + QStringLiteral("a07/x.img/"));

    const QString dir = TempDir();
    write(dir + QStringLiteral("x.prg"));
    const QString own = dir + QStringLiteral("x.img/");
    QDir().mkpath(tw + own.mid(tw.size()));
    ASSERT_TRUE(prog->LoadFromFile(dir + QStringLiteral("x.prg"), true));
    EXPECT_EQ(Text(QStringLiteral("程式圖片目錄")), own);
}

TEST_F(VariablesTest, ChartRecordKeysAreHexadecimal)
{
    int module = -1;
    for (int m = 0; m < ModuleCount && module < 0; ++m)
        if (!QString(ModuleTable[size_t(m)].BarCodeKey).isEmpty() && m != 2 && m != 5 && m != 11 && m != 12 &&
            m != 15 && m != 16 && m != 22 && (m < 8 || m > 10) && m != 20 && m != 21)
            module = m;
    ASSERT_GE(module, 0);
    const QString prefix = ModuleTable[size_t(module)].BarCodeKey;
    TMyData &d = Soft().MyData();
    const int saved = d.Key;
    d.Key = -1;
    EXPECT_EQ(prog->FormatChartRecordKey(module), prefix + QStringLiteral("FFFFFFFF"));
    d.Key = 255;
    EXPECT_EQ(prog->FormatChartRecordKey(module), prefix + QStringLiteral("FF"));
    TMyCMDJ &cmdj = Soft().VojCMDJ->MyCMDJ();
    const int savedCast = cmdj.Key;
    cmdj.Key = 26;
    if (!QString(ModuleTable[2].BarCodeKey).isEmpty()) {
        EXPECT_EQ(prog->FormatChartRecordKey(2), QString(ModuleTable[2].BarCodeKey) + QStringLiteral("FF-1A"));
    }
    cmdj.Key = savedCast;
    d.Key = saved;
}

TEST_F(VariablesTest, HouseVariablesFollowTheHouseRecord)
{
    TMyHouse &house = Soft().VojHouse->MyHouse();
    ASSERT_TRUE(house.MyDataList.empty());
    prog->SetHouseVar();
    EXPECT_EQ(Var(QStringLiteral("人員姓名")), QVariant(-1));
    auto person = std::make_unique<TMyData>();
    person->NameSrc = QStringLiteral("王'小明");
    person->Sex = 1;
    person->Tag = 6;
    house.MyDataList.push_back(std::move(person));
    prog->SetHouseVar();
    house.MyDataList.clear();
    EXPECT_EQ(Var(QStringLiteral("人員姓名")), QVariant(0));
    EXPECT_EQ(Var(QStringLiteral("人員姓名[0]")), QVariant(QStringLiteral("王小明")));
    EXPECT_EQ(ProgValue::ToText(Var(QStringLiteral("人員命卦[0]"))), QStringLiteral("6"));

    auto &table = Soft().VojHouse->VojHouseOp().Star99Doc;
    const QString saved = table[1][8];
    table[1][8] = QStringLiteral("二黑'九紫");
    prog->SetStar99Doc();
    table[1][8] = saved;
    EXPECT_EQ(Var(QStringLiteral("Star99Doc[29]")), QVariant(QStringLiteral("二黑九紫")));
    EXPECT_TRUE(HasVar(QStringLiteral("Star99Doc[11]")));
    EXPECT_TRUE(HasVar(QStringLiteral("Star99Doc[99]")));
}

TEST_F(VariablesTest, DateWordsNameTheEngineDates)
{
    EXPECT_EQ(prog->GetProgDate(1), &Soft().MyData().FateDate());
    EXPECT_EQ(prog->GetProgDate(4), Soft().TempDate.get());
    EXPECT_EQ(prog->GetProgDate(99), Soft().NowDate.get());
    EXPECT_EQ(prog->GetProgDateByWord(QStringLiteral("生曆")), &Soft().MyData().FateDate());
    EXPECT_EQ(prog->GetProgDateByWord(QStringLiteral("生")), nullptr);
}

} // namespace
