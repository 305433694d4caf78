// The built-in functions: the call's argument step, the table of codes and
// the families, each checked from a table of script expressions and the
// values they must give.
#include "ProgTestEnv.h"

#include "calendar/date/VojDateFunc.h"
#include "core/db/DbTestSupport.h"
#include "engines/base/VojWord.h"
#include "foundation/text/VojFunc.h"
#include "foundation/lang/TermTable.h"
#include "foundation/xml/VojXML.h"
#include "foundation/platform/VojFolders.h"
#include "script/interpreter/VojProgFunc.h"
#include "script/interpreter/VojProgValue.h"

#include <swephexp.h>

#include <QSet>

#include <cmath>

namespace {

struct TextCase
{
    const char *Expr;
    const char *Text; // the value as text
};

class BuiltinsTest : public ProgTest
{
protected:
    // Evaluates every expression with a fresh error record.
    void ExpectTexts(std::initializer_list<TextCase> Cases)
    {
        for (const TextCase &c : Cases) {
            prog->ProgError.Clear();
            const QString expr = QString::fromUtf8(c.Expr);
            QString got;
            try {
                got = ProgValue::ToText(Eval(expr));
            } catch (const EProgEvalError &e) {
                got = QStringLiteral("<fault>");
            }
            EXPECT_EQ(got, QString::fromUtf8(c.Text)) << c.Expr;
            EXPECT_EQ(prog->ProgError.ID, 0) << c.Expr;
        }
    }
};

const char *const Space = "\u3000";

TEST_F(BuiltinsTest, TermListWordsFollowTheIndexRule)
{
    ExpectTexts({
        {"天干$(1)", "甲"},     {"天干$(11)", "甲"},    {"天干$(2.5)", "乙"},   {"天干$(1.5)", "乙"},
        {"天干$(-999)", "10"},  {"地支$(-999)", "12"},  {"干支$(-999)", "60"},  {"擇日用號$(-999)", "8"},
        {"天干$(-1)", Space},   {"天干$('x')", Space},  {"擇日用號$(-1)", "0"}, {"擇日用號$(9)", "22"},
        {"地支$(13)", "子"},    {"干支$(1)", "甲子"},   {"干支$(0)", "癸亥"},   {"十星$(1,3)", "食神"},
        {"十星$(1,0)", "正印"}, {"十星$(3,1)", "偏印"}, {"十星$(1,-1)", Space}, {"納音$(1)", "海中金"},
        {"納音$(2)", "海中金"}, {"閏月$(3)", "閏"},     {"閏月$(2)", ""},       {"閏月$(2,'-')", "-"},
        {"閏月$(3,'-')", "閏"}, {"卦符64$(0)", "☰☰"},   {"卦符64$(1)", "☰☴"},   {"卦符64$(64)", "☯☯"},
        {"卦符64$(65)", Space},                                             // outside the hexagram table
        {"部首$(8)", "人"},     {"節氣$(2)", "立春"},   {"天干$()", Space}, // no value: no index
    });
}

TEST_F(BuiltinsTest, QiMenSpiritListFollowsTheBoardMode)
{
    TVojCMDJOp &op = *Soft().NowCMDJOp;
    const int saved = op.TPMode;
    op.TPMode = 0;
    const QString eight = ProgValue::ToText(Eval(QStringLiteral("奇門八神$(-999)")));
    QVariant v;
    EXPECT_FALSE(prog->ResolveAtom(QStringLiteral("八神太常"), v));
    for (int mode : {1, 2}) {
        op.TPMode = mode;
        EXPECT_EQ(Eval(QStringLiteral("奇門八神$(-999)")).toInt(), Term::CMDJGod9.size());
        EXPECT_TRUE(prog->ResolveAtom(QStringLiteral("八神太常"), v)) << mode;
    }
    op.TPMode = saved;
    EXPECT_EQ(eight.toInt(), Term::CMDJGod8.size());
}

struct ConstCase
{
    const char *Word;
    int Value; // -1: not a named constant
};

TEST_F(BuiltinsTest, NamedConstantsRunTheirStagesInOrder)
{
    const ConstCase cases[] = {
        {"死", 8},       {"衰", 6},          {"九紫", 0},     {"甲子", 1},     {"癸亥", 0},     {"甲丑", 1},
        {"甲", 1},       {"子", 1},          {"男", 1},       {"水", 4},       {"陽", 1},       {"＃天乙貴人", 1},
        {"＊紫微", 0},   {"九宮長生", 0},    {"☆太陽", 0},    {"日曜", 1},     {"曜", -1},      {"角宿", 25},
        {"子山", 1},     {"休門", 0},        {"立春", 2},     {"正南", 0},     {"星期日", 1},   {"星曜廟", 0},
        {"部首人", 8},   {"正印格", 0},      {"白羊座", 0},   {"鬼門關", 0},   {"卜卦父母", 0}, {"卜卦青龍", 5},
        {"奇門天英", 0}, {"六壬貴神", 0},    {"金口登明", 0}, {"遊年生氣", 0}, {"九宮氣絕", 0}, {"擇日祭祀", 2},
        {"乾為天", 0},   {"不存在的字", -1},
    };
    for (const ConstCase &c : cases) {
        QVariant v = QStringLiteral("kept");
        const bool hit = prog->ResolveAtom(QString::fromUtf8(c.Word), v);
        if (c.Value < 0) {
            EXPECT_FALSE(hit) << c.Word;
            EXPECT_EQ(v, QVariant(QStringLiteral("kept"))) << c.Word;
        } else {
            EXPECT_TRUE(hit) << c.Word;
            EXPECT_EQ(v.toInt(), c.Value) << c.Word;
        }
    }
    // A radical's variant form after 部首 is no radical.
    for (const QString &entry : Term::Radical)
        if (entry.size() > 1) {
            QVariant v;
            EXPECT_FALSE(prog->ResolveAtom(QStringLiteral("部首") + entry.mid(1, 1), v) &&
                         v.toInt() == Term::Radical.indexOf(entry))
                << entry.toStdString();
            break;
        }
}

TEST_F(BuiltinsTest, ArgumentStepAndCodeTable)
{
    ExpectTexts({
        {"取隔('a,b', 0)", "a"},
        {"最小值(1, 2, 3)", "0"},
        {"恒星設定(1)", "0"},
    });
    EXPECT_TRUE(prog->ProgError.ProgWarning.isEmpty());

    prog->ProgError.Clear();
    EXPECT_EQ(ProgValue::ToText(Eval(QStringLiteral("桃花干支(1)"))), QStringLiteral("0"));
    EXPECT_EQ(prog->ProgError.ProgWarning, QStringLiteral("不相容：1\n"));

    // After an error the arguments are not evaluated.
    prog->ProgError.Clear();
    prog->ProgError.ID = 3;
    EXPECT_EQ(Eval(QStringLiteral("變數刪除('*')")).toInt(), 0);

    // An unset variable as argument stops the call with the evaluator's error.
    prog->ProgError.Clear();
    Eval(QStringLiteral("天干$(沒有這個)"));
    EXPECT_EQ(prog->ProgError.ID, 6);
}

TEST_F(BuiltinsTest, NumbersTestsAndConversions)
{
    ExpectTexts({
        {"整數(2.999999)", "3"},
        {"整數(-2.999999)", "-3"},
        {"整數(2.5)", "2"},
        {"整數(-2.5)", "-2"},
        {"整數('x')", "0"},
        {"整數(0)", "0"},
        // A whole number a word answers takes part in arithmetic like any other.
        {"整數(2.7) + 1", "3"},
        {"整數(-2.7) * 2", "-4"},
        {"整數(7.5) * 1000000000 + 1", "7000000001"},
        // A first value past 32 bits is a number like any other, not a
        // list index that ends the call.
        {"整數(100000*100000)", "10000000000"},
        {"絕對值(-10000000000)", "10000000000"},
        {"最大值(3000000000, 7)", "3000000000"},
        {"隔數('a,b,c') + 1", "4"},
        {"不是(1 > 2)", "1"},
        {"不是(0)", "1"},
        {"不是(5)", "0"},
        {"最大值(3, 7)", "7"},
        {"最大值(3)", "0"},
        {"最小值(3, 7)", "3"},
        {"絕對值(-2.5)", "2.5"},
        {"Sqrt(9)", "3"},
        {"Log10(1000)", "3"},
        {"是整數('12')", "True"},
        {"是整數('1.5')", "False"},
        {"是整數('12') + 0", "-1"}, // a truth value counts as -1
        {"是中文('')", "False"},
        {"繁轉簡('國')", "国"},
        {"簡轉繁('国')", "國"},
        // 丑 of the branches is itself traditional, the simplified 时 is not.
        {"簡轉繁('丑时')", "丑時"},
        {"簡轉繁('北斗凶星')", "北斗凶星"},
        {"HEX轉字串(字串轉HEX('甲子 abc'))", "甲子 abc"},
    });
    // The same where the arguments are read anew at every call (an index).
    Run(QStringLiteral("設定:a[0]=-10000000000\n設定:b=絕對值(a[0])\n"));
    EXPECT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
    EXPECT_EQ(ProgValue::ToText(Var(QStringLiteral("b"))), QStringLiteral("10000000000"));
    for (int i = 0; i < 20; ++i) {
        const int r = Eval(QStringLiteral("亂數(3)")).toInt();
        EXPECT_TRUE(r >= 0 && r < 3) << r;
    }
}

TEST_F(BuiltinsTest, FileTestsAnswerOnlyInsideTheScriptsRoots)
{
    const QString dir = TempDir();
    QDir(dir).mkdir(QStringLiteral("sub"));
    QFile file(dir + QStringLiteral("a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    prog->PathFile = dir + QStringLiteral("p.prg");
    ExpectTexts({
        {"檔案存在('a.txt')", "1"},
        {"目錄存在('a.txt')", "0"},
        {"檔案存在('sub')", "0"},
        {"目錄存在('sub')", "1"},
        {"檔案存在('b.txt')", "0"},
        {"Base64('a.txt')", "YWJj"},
        {"檔案存在('/etc/passwd')", "0"},
        {"檔案存在('../../../../../../etc/passwd')", "0"},
        {"Base64('/etc/passwd')", ""},
        {"目錄存在('/')", "0"},
    });
}

TEST_F(BuiltinsTest, TextFunctions)
{
    ExpectTexts({
        {"找字('子', '甲子乙子')", "2"},
        {"找字('子', '甲子乙子', 3)", "4"},
        {"找字('丑', '甲子')", "0"},
        {"找字('子')", "-1"},
        {"找字('子', '甲子', 99)", "0"},
        {"取隔('a, b, c', 1)", "b"},
        {"取隔('a;b', 1, ';')", "b"},
        {"取隔('a,b', 5)", ""},
        {"取隔('a,b', -1)", ""},
        {"隔數('a,b,c')", "3"},
        {"隔數('')", "0"},
        {"多行橫排('abcdefg', 3)", "abc<br>def<br>g"},
        {"多行橫排('abc', 0)", ""},
        {"取代('aaa', 'a', 'b')", "bbb"},
        {"取代('aaa', 'a')", "0"},
        {"取字('𠀀甲', 1, 1)", "𠀀"},
        {"取字('𠀀甲', 2, 5)", "甲"},
        {"取字('甲乙', -3, 1)", "甲"},
        {"取左('𠀀甲', 1)", "𠀀"},
        {"取右('甲乙', 1)", "乙"},
        {"取右('甲乙', 9)", "甲乙"},
        {"取右('甲乙', -1)", ""},
        {"取右('甲𠀀乙', 2)", "𠀀乙"},
        {"取右('𠀀甲', 0)", ""},
        {"取右('abc', 3)", "abc"},
        {"刪字('abcd', 2, 2)", "ad"},
        {"刪字('abcd', 9, 2)", "abcd"},
        {"插字('abcd', 3, 'X')", "abXcd"},
        {"插字('ab', -5, 'X')", "Xab"},
        {"插字('ab', 9, 'X')", "abX"},
        {"字長('𠀀甲')", "2"},
        {"字碼('A')", "65"},
        {"字碼('')", "0"},
        {"字元(65)", "A"},
        {"位值('123', 1)", "2"},
        {"位值('123', 7)", "0"},
        {"中文數字('x')", Space},
        {"反字('甲乙')", "乙甲"},
        {"重複字元('ab', 3)", "aaa"},
        {"重複字元('', 3)", ""},
        {"字串比對('Abc', 'a*')", "True"},
        {"字串比對('Abc', 'b*')", "False"},
        {"取行('a\nb', 1)", "b"},
        {"取行('a', 5)", ""},
        {"字寬('甲')", "0"},
        {"HTML轉字串('&lt;a&gt;')", "<a>"},
    });
}

TEST_F(BuiltinsTest, FormatsTakeOneCheckedConversion)
{
    ExpectTexts({
        {"整數格式('%x', 255)", "FF"},
        {"整數格式('%d', 42)", "42"},
        {"整數格式('|%5d|', 42)", "|   42|"},
        {"整數格式('|%-5d|', 42)", "|42   |"},
        {"整數格式('%.3d', 7)", "007"},
        {"整數格式('%d%%', 50)", "50%"},
        {"浮點格式('%f', 3.14159)", "3.14"},
        {"浮點格式('%0.3f', 2)", "2.000"},
        {"浮點格式('%.2e', 1234)", "1.2E+003"}, // the precision counts digits
        {"浮點格式('%e', 1.5)", "1.50000000000000E+000"},
        {"字串格式('<%s>', 'ab')", "<ab>"},
        {"字串格式('%.1s', 'ab')", "a"},
        {"整數格式('%d')", ""},
        // Refused: a conversion writing memory, a "*" width, two
        // conversions, none, and a type the function does not take.
        {"整數格式('%n', 1)", "<fault>"},
        {"整數格式('%*d', 1)", "<fault>"},
        {"整數格式('%d %d', 1)", "<fault>"},
        {"整數格式('abc', 1)", "<fault>"},
        {"整數格式('%s', 1)", "<fault>"},
        {"浮點格式('%d', 1)", "<fault>"},
        {"字串格式('%f', 'a')", "<fault>"},
    });
}

TEST_F(BuiltinsTest, DirectionsTrigramsAndHexagrams)
{
    ExpectTexts({
        {"度轉四方(44.9)", "0"},    {"度轉四方(45)", "1"},      {"度轉四方(-10)", "0"},      {"度轉四方(359)", "0"},
        {"度轉四方(-100)", "3"},    {"度轉八卦(0)", "6"},       {"度轉八卦(180)", "3"},      {"度轉24山(0)", "1"},
        {"度轉24山(345)", "0"},     {"度轉24山(352.5)", "1"},   {"度轉24山(-30)", "23"},     {"山24五行(0)", "4"},
        {"山24五行(24)", "5"},      {"山24五行(25)", "-1"},     {"遊年(6, 5)", "0"},         {"遊年(1, 1)", "3"},
        {"遊年(9, 1)", "-1"},       {"九宮飛星(5, 0, 0)", "1"}, {"九宮飛星(5, 0, 4)", "0"},  {"九宮飛星(5, 0, 7)", "6"},
        {"九宮飛星(5, 0, 8)", "5"}, {"九宮飛星(5, 1, 7)", "4"}, {"九宮飛星(5, 1, 9)", "-1"}, {"上卦(7)", "3"},
        {"下卦(7)", "1"},           {"上下卦(3, 1)", "7"},      {"上下卦(1, 1)", "0"},       {"錯卦(0)", "48"},
        {"綜卦(1)", "53"},          {"互卦(7)", "53"},          {"上卦(99)", "-1"},          {"奇門用方(4, 0)", ""},
        {"奇門用方(0, 17)", ""},
    });
}

TEST_F(BuiltinsTest, StemsBranchesAndElements)
{
    ExpectTexts({
        {"太歲(1, 1)", "1"},
        {"太歲(1, 2)", "2"},
        {"干合(1, 6)", "2"},
        {"干合(1, 2)", "-1"},
        {"干合(1)", "0"},
        {"三刑(3, 6, 9)", "0"},
        {"三刑(2, 8, 11)", "1"},
        {"三刑(3, 3, 9)", "-1"},
        {"三合(9, 1, 5)", "4"},
        {"三合(9, 1, 6)", "-1"},
        {"三合(9, 1, 6, 5)", "4"},
        {"三會(3, 4, 5)", "0"},
        {"三會(3, 3, 5)", "-1"},
        {"四柱三殺(8, 9, 1, 5)", "True"},
        {"四柱三殺(9, 1, 5, 3)", "False"},
        {"四柱三殺(8, 9, 1)", "False"},
        {"箭刃(1, 4, 10, 0, 0)", "True"},
        {"回頭貢殺(8, 9, 1, 5, 0)", "True"},
        {"長生(1)", "False"},
        {"空亡(1)", "11"},
        {"空亡(-59)", "11"}, // the same place of the cycle as 1
        {"納音60(1)", "0"},
        {"納音(1)", "3"},    // 海中金: metal
        {"十星(1, 3)", "3"}, // 食神
        {"十星(-1, 3)", "-1"},
        {"星類()", "-1"},
        {"河圖五行(1)", "4"},
        {"河圖五行(5)", "2"},
        {"暗合(1)", "-1"},
        {"藏干(1)", "0"},
        {"藏干(1, 3)", "-1"},
    });
    // 寅 hides 甲 丙 戊 in some order; every position names one of them.
    QSet<int> stems;
    for (int n = 0; n < 3; ++n)
        stems << Eval(QStringLiteral("藏干(3, %1)").arg(n)).toInt();
    EXPECT_EQ(stems, (QSet<int>{1, 3, 5}));
    for (int five = 0; five < 5; ++five)
        for (int branch = 0; branch < 12; ++branch) {
            const QString args = QStringLiteral("(%1, %2)").arg(five).arg(branch);
            EXPECT_EQ(Eval(QStringLiteral("卜卦長生") + args), Eval(QStringLiteral("火土長生") + args)) << five;
        }
}

TEST_F(BuiltinsTest, CalendarYearsDatesAndAspects)
{
    const double t = EncodeDayNumber(2024, 3, 5) + 12.5 / 24;
    prog->Vars().insert(QStringLiteral("t"), t);
    ExpectTexts({
        {"公元轉民國(2024)", "113"}, {"公元轉民國(1911)", "-1"}, {"公元轉民國(1912)", "1"}, {"民國轉公元(113)", "2024"},
        {"民國轉公元(-1)", "1911"},  {"取年(t)", "2024"},        {"取月(t)", "3"},          {"取日(t)", "5"},
        {"取時(t)", "12"},           {"取分(t)", "30"},          {"取秒(t)", "0"},          {"節氣年(48554)", "2024"},
        {"節氣月(48554)", "2"},      {"節氣年(-1)", "0"},        {"節氣年(72000)", "0"},    {"相位(100, 220)", "120"},
        {"相序(100, 220)", "5"},     {"相位(100, 117)", "-1"},   {"相序(100, 117)", "-1"},  {"相位(100)", "0"},
        {"取月(加月(t, 1))", "4"},   {"加月(t)", "0"},
    });
    TSysOp &op = *Soft().SysOp;
    const bool saved = op.TaiwanYear;
    op.TaiwanYear = false;
    EXPECT_EQ(Eval(QStringLiteral("自動年份(2024)")).toInt(), 2024);
    op.TaiwanYear = true;
    EXPECT_EQ(Eval(QStringLiteral("自動年份(2024)")).toInt(), 113);
    op.TaiwanYear = saved;
}

// A date-time counts as its day number and prints as its date and time,
// wherever its text is taken: templates, joined texts, comparisons.
TEST_F(BuiltinsTest, DateTimesPrintAsDatesAndCountAsDayNumbers)
{
    ExpectTexts({
        {"日期(暫存曆,1,2024,3,5,12,30,0,0)", "2024/3/5 12:30:00"},
        {"陽曆暫存系統", "2024/3/5 12:30:00"},
        {"日期(暫存曆,1,2024,3,5,0,0,0,0)", "2024/3/5"},
        {"日期(暫存曆,1,2024,3,5,9,5,7,0)", "2024/3/5 9:05:07"},
        {"日期(暫存曆,1,2024,3,5,12,30,0,0)+1", "2024/3/6 12:30:00"},
        {"1+日期(暫存曆,1,2024,3,5,12,30,0,0)", "2024/3/6 12:30:00"},
        {"日期(暫存曆,1,2024,3,5,12,30,0,0)-0.5", "2024/3/5 0:30:00"},
        {"日期(暫存曆,1,2024,3,6,0,0,0,0)-日期(暫存曆,1,2024,3,5,0,0,0,0)", "1"},
        {"'日:'+日期(暫存曆,1,2024,3,5,12,30,0,0)", "日:2024/3/5 12:30:00"},
        {"取年(日期(暫存曆,1,2024,3,5,12,30,0,0))", "2024"},
        {"加月(日期(暫存曆,1,2024,3,5,12,30,0,0),1)", "2024/4/5 12:30:00"},
        {"日期(暫存曆,1,2024,3,5,12,30,0,0)>738951", "1"},
        {"日期(暫存曆,0,2024,1,1,0,0,0,0)", "2024/2/10"},
        {"節氣系統(48554)", "2024/2/4 16:27:07"},
        {"日期('x',1,2024,1,1,0,0,0,0)", "0"},
    });
    // The sun over a compass direction: days after the date, not near the
    // day numbers' start, also on a date whose planets were never computed.
    SetBirth(1984, 2, 4, 23, 30);
    const double birth = Soft().MyData().FateDate().DateTime();
    const double seat = Eval(QStringLiteral("太陽到山(生曆,180)")).toDouble();
    EXPECT_GT(seat, birth - 1);
    EXPECT_LT(seat, birth + 3);
    const QVariant t = ProgValue::FromDateTime(EncodeDayNumber(2024, 3, 5) + 0.5);
    EXPECT_DOUBLE_EQ(t.toDouble(), EncodeDayNumber(2024, 3, 5) + 0.5);
    EXPECT_EQ(t.toString(), QStringLiteral("2024/3/5 12:00:00"));
    EXPECT_EQ(ProgValue::ToInt(t), int(EncodeDayNumber(2024, 3, 6)));
    // Seconds are rounded, into the next day at the last half second; the
    // calendar's own days on both sides of the reform; beyond its years the
    // number itself.
    EXPECT_EQ(ProgValue::DateTimeText(EncodeDayNumber(2024, 3, 5) + 86399.6 / 86400), QStringLiteral("2024/3/6"));
    EXPECT_EQ(ProgValue::DateTimeText(EncodeDayNumber(1582, 10, 4)), QStringLiteral("1582/10/4"));
    EXPECT_EQ(ProgValue::DateTimeText(EncodeDayNumber(1582, 10, 15)), QStringLiteral("1582/10/15"));
    EXPECT_EQ(ProgValue::DateTimeText(0), QStringLiteral("1/1/1"));
    EXPECT_EQ(ProgValue::DateTimeText(-1.5), QStringLiteral("-1.5"));
    EXPECT_EQ(ProgValue::DateTimeText(4e6), QStringLiteral("4000000"));
}

// The instant of 立春 2024 against the ephemeris: the sun's crossing of
// 315 degrees, in the date's clock, so the two differ by the zone's whole
// (or half) hours; tolerance one minute.
TEST_F(BuiltinsTest, SolarTermInstantMatchesTheEphemeris)
{
    const double local = Eval(QStringLiteral("節氣系統(48554)")).toDouble();
    char err[256] = {};
    const double jdUT = swe_solcross_ut(315, swe_julday(2024, 1, 25, 0, SE_GREG_CAL), SEFLG_SWIEPH, err);
    ASSERT_GT(jdUT, 0) << err;
    const double dayZeroJD = swe_julday(2024, 2, 4, 0, SE_GREG_CAL) - EncodeDayNumber(2024, 2, 4);
    const double hours = (local - (jdUT - dayZeroJD)) * 24;
    EXPECT_LT(std::fabs(hours * 2 - std::round(hours * 2)) * 30, 1.0) << hours;
    EXPECT_LE(std::fabs(hours), 14.0);
    EXPECT_EQ(Eval(QStringLiteral("節氣日(48554)")).toInt(), int(GetDayNumberDay(local)));
}

// Solar and lunar returns against the ephemeris: the instant after the
// year's (or month's) start at which the sun (moon) is back at its birth
// longitude, whatever the astrology date held before. The result is on the
// date's clock, so it differs from universal time by whole or half hours.
TEST_F(BuiltinsTest, ReturnsStartFromTheBirth)
{
    const struct
    {
        int Y, M, D, H, Mi;
        int Year, Month;
    } births[] = {
        {1984, 2, 4, 23, 30, 2024, 3},
        {1955, 7, 21, 6, 5, 2030, 11},
        {2001, 12, 31, 12, 0, 2025, 1},
    };
    const double dayZeroJD = swe_julday(2024, 2, 4, 0, SE_GREG_CAL) - EncodeDayNumber(2024, 2, 4);
    const auto hoursApart = [dayZeroJD](double Local, double JdUT) { return (Local - (JdUT - dayZeroJD)) * 24; };
    for (const auto &b : births) {
        SCOPED_TRACE(b.Y);
        // The astrology date last pointed elsewhere, as after another chart.
        Soft().VojFate->AstroDate->SetInputDateTime(EncodeDayNumber(1990, 6, 1));
        SetBirth(b.Y, b.M, b.D, b.H, b.Mi);
        const double birthJD = Soft().MyData().FateDate().UniversalDateTime() + dayZeroJD;
        double sun[6] = {}, moon[6] = {};
        char err[256] = {};
        ASSERT_GE(swe_calc_ut(birthJD, SE_SUN, SEFLG_SWIEPH, sun, err), 0) << err;
        ASSERT_GE(swe_calc_ut(birthJD, SE_MOON, SEFLG_SWIEPH, moon, err), 0) << err;
        const double solarUT = swe_solcross_ut(sun[0], swe_julday(b.Year, 1, 1, 0, SE_GREG_CAL), SEFLG_SWIEPH, err);
        const double lunarUT =
            swe_mooncross_ut(moon[0], swe_julday(b.Year, b.Month, 1, 0, SE_GREG_CAL), SEFLG_SWIEPH, err);
        const double solar = Eval(QStringLiteral("太陽返照(%1)").arg(b.Year)).toDouble();
        const double lunar = Eval(QStringLiteral("太陰返照(%1, %2)").arg(b.Year).arg(b.Month)).toDouble();
        for (const double hours : {hoursApart(solar, solarUT), hoursApart(lunar, lunarUT)}) {
            EXPECT_LT(std::fabs(hours * 2 - std::round(hours * 2)) * 30, 1.0) << hours;
            EXPECT_LE(std::fabs(hours), 14.0) << hours;
        }
        if (b.Y == 1984) {
            EXPECT_EQ(GetDayNumberMonth(solar) * 100 + GetDayNumberDay(solar), 204);
        }
    }
}

// Text measured in the font the canvas was given, once it has a size.
TEST_F(BuiltinsTest, TextWidthUsesTheCanvasFont)
{
    Run(QStringLiteral(
        "畫板:大小=200,100\n畫板:字型='Sans',10,'#FF000000',''\n設定:a=字寬('甲乙丙')\n設定:h=字高('甲')\n"
        "畫板:字型='Sans',30,'#FF000000',''\n設定:b=字寬('甲乙丙')\n"));
    ASSERT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
    const double a = ProgValue::ToDouble(Var(QStringLiteral("a"))), b = ProgValue::ToDouble(Var(QStringLiteral("b")));
    EXPECT_GT(a, 10);
    EXPECT_GT(ProgValue::ToDouble(Var(QStringLiteral("h"))), 5);
    EXPECT_NEAR(b / a, 3.0, 0.5);
}

// A small dictionary in the user folder: 一 and 乙 of one stroke (乙
// without a GB 2312 code), 人 of two.
TEST_F(BuiltinsTest, DictionarySearchSortsCharactersIntoArrays)
{
    // The shared core object runs without databases; this test gives it
    // the dictionary alone.
    ASSERT_FALSE(Soft().VojDB);
    Soft().VojDB = std::make_unique<TVojDB>();
    TVojDB &db = *Soft().VojDB;
    const QString path = UserFolder() + QStringLiteral("VojWord.sqlite");
    QFile::remove(path);
    const auto key = [](const char16_t *c) {
        return QString::number(EncodeWordKey(GetCharCode(QString::fromUtf16(c), 0)));
    };
    dbtest::Exec(path,
                 QStringLiteral("CREATE TABLE Word (iUnicode INTEGER PRIMARY KEY, iStroke INTEGER, iStrokeKX INTEGER,"
                                " iFive INTEGER, iBIG5 INTEGER, iGB2312 INTEGER, tPhonetic TEXT, tNote TEXT);"
                                "INSERT INTO Word VALUES (%1, 1, 1, 2, 1, 1, '', '吉,陽');"
                                "INSERT INTO Word VALUES (%2, 1, 1, 3, 1, 0, '', '木,陰,吉女');"
                                "INSERT INTO Word VALUES (%3, 2, 2, 3, 1, 1, '', '雅');")
                     .arg(key(u"一"), key(u"乙"), key(u"人")));
    db.OpenWordDB();
    TSysOp &op = *Soft().SysOp;
    const int savedFive = op.UseWordFive;
    op.UseWordFive = 1; // the stored element
    ExpectTexts({
        {"文字搜尋('字', 1, 0, '')", "4"},
        {"字[2] + '|' + 字[3] + '|' + 字[0]", "一|乙|"},
        {"文字搜尋('碼', 1, 2, '')", "4"},
        {"碼[3]", ""}, // 乙 has no GB 2312 code
        {"文字搜尋('三', 1, 0)", ""},
        {"文字搜尋('類', 1, 0, 'CUW')", "4"},
        // 一: good, no sex mark, so in both halves; not elegant (g 1), no
        // element of the name (f 0), yang (y 1), earth (e 2).
        {"類[0][1][0][1][2] + '|' + 類[1][1][0][1][2]", "一|一"},
        // 乙: good and female, name element wood, yin, metal.
        {"類[0][1][0][0][3] + '|' + 類[1][1][0][0][3]", "乙|"},
        {"文字搜尋('雅', 2, 0, 'CUW')", "4"},
        {"雅[0][0][0][0][3] + 雅[1][0][0][0][3]", "人人"},
    });
    EXPECT_FALSE(HasVar(QStringLiteral("三[0]")));
    op.UseWordFive = savedFive;
    db.CloseWordDB();
    Soft().VojDB.reset();
    QFile::remove(path);
}

// The month openings of 2024 agree with the solar-term instants, whose
// first one the test above holds against the ephemeris.
TEST_F(BuiltinsTest, MonthStartsOfAYearFollowTheSolarTerms)
{
    const QStringList n = ProgValue::ToText(Eval(QStringLiteral("陰月陽始日(2024)"))).split(u',');
    ASSERT_EQ(n.size(), 36);
    EXPECT_EQ(n[0], QStringLiteral("3")); // 丙寅
    for (int m = 1; m <= 12; ++m) {
        const int term = (m <= 11 ? (2024 - 1) * 24 + 2 * m : (2025 - 1) * 24);
        EXPECT_EQ(n[12 + m - 1].toInt(), Eval(QStringLiteral("節氣月(%1)").arg(term)).toInt()) << m;
        EXPECT_EQ(n[24 + m - 1].toInt(), Eval(QStringLiteral("節氣日(%1)").arg(term)).toInt()) << m;
    }
    EXPECT_EQ(n[12], QStringLiteral("2"));
    EXPECT_EQ(n[23], QStringLiteral("1"));

    // Each opening against the sun's crossing of 315 + 30 (m - 1) degrees,
    // in the date's zone (taken from the first term): the same civil day.
    char err[256] = {};
    const double dayZeroJD = swe_julday(2024, 2, 4, 0, SE_GREG_CAL) - EncodeDayNumber(2024, 2, 4);
    const double first = swe_solcross_ut(315, swe_julday(2024, 1, 25, 0, SE_GREG_CAL), SEFLG_SWIEPH, err);
    const double zone = std::round((Eval(QStringLiteral("節氣系統(48554)")).toDouble() - (first - dayZeroJD)) * 48) /
                        48;
    double from = first - 1;
    for (int m = 1; m <= 12; ++m) {
        const double jd = swe_solcross_ut(std::fmod(315.0 + 30 * (m - 1), 360.0), from, SEFLG_SWIEPH, err);
        ASSERT_GT(jd, from) << err;
        const double local = jd - dayZeroJD + zone;
        EXPECT_EQ(n[12 + m - 1].toInt(), int(GetDayNumberMonth(local))) << m;
        EXPECT_EQ(n[24 + m - 1].toInt(), int(GetDayNumberDay(local))) << m;
        from = jd + 1;
    }
    ExpectTexts({
        {"年代(1, 2024)", ""},
        {"年代(1, 2024, 9)", ""},
        // The era table the program sets up answers in every runner.
        {"年代(1, 1700, 0)", "清"},
        {"年代(1, 1700, 1)", "聖祖"},
        {"年代(1, 1700, 3)", "康熙"},
        {"年代(1, 1700, 4)", "1662"},
        {"年代(1, 1700, 6)", "39"},
        {"年代('x', 1700, 0)", ""},
        {"日期('x', 1, 2024, 1, 1, 0, 0, 0, 0)", "0"},
        {"太陽角度('x', 315)", "0"},
    });
    EXPECT_FALSE(ProgValue::ToText(Eval(QStringLiteral("經度(121.5)"))).isEmpty());
}

// 太陽角度 and 太陰角度 answer the first crossing after the named date as its
// clock reads, wherever it lies: an angle passed just before the date is a
// whole turn away (more than 361 days for the sun), 0 degrees is reached
// through 359, and a body standing on the angle at the date reaches it
// there; 太陽到山 answers on the date's clock within the day after it. Against
// the library's crossing searches, two seconds; the clock's offset comes from
// the date object, so the rows hold in every zone.
TEST_F(BuiltinsTest, CrossingsStartAtTheNamedDate)
{
    Eval(QStringLiteral("日期(暫存曆,1,2024,3,20,9,0,0,0)"));
    const TVojDate &date = *Soft().TempDate;
    const double startUT = date.UniversalJD(), clock = date.ZoneOffset();
    const double dayZeroJD = DayNumberEpochJulianDay;
    double sun[6] = {}, moon[6] = {};
    char err[256] = {};
    ASSERT_GE(swe_calc_ut(startUT, SE_SUN, SEFLG_SWIEPH, sun, err), 0) << err;
    ASSERT_GE(swe_calc_ut(startUT, SE_MOON, SEFLG_SWIEPH, moon, err), 0) << err;
    const struct
    {
        const char *Word;
        double Angle;
        double MinDays, MaxDays;
    } rows[] = {
        {"太陽角度", 0, 0, 1},
        {"太陽角度", sun[0] - 0.01, 365, 366},
        {"太陽角度", sun[0] + 0.2, 0.1, 0.3},
        {"太陽角度", sun[0], 0, 2.5 / 86400},
        {"太陰角度", moon[0] - 0.01, 27, 28.5},
        {"太陰角度", std::fmod(moon[0] + 2, 360), 0.1, 0.3},
        {"太陰角度", moon[0], 0, 2.5 / 86400},
    };
    for (const auto &r : rows) {
        const QString expr = QStringLiteral("%1(暫存曆, %2)").arg(QString::fromUtf8(r.Word)).arg(r.Angle, 0, 'g', 17);
        SCOPED_TRACE(expr.toStdString());
        const double found = Eval(expr).toDouble();
        const double days = found - clock - (startUT - dayZeroJD);
        EXPECT_GE(days, r.MinDays);
        EXPECT_LE(days, r.MaxDays);
        if (r.MaxDays > 0.001) {
            const double direct = QByteArray(r.Word) == "太陽角度"
                                      ? swe_solcross_ut(r.Angle, startUT, SEFLG_SWIEPH, err)
                                      : swe_mooncross_ut(r.Angle, startUT, SEFLG_SWIEPH, err);
            EXPECT_NEAR((found - clock - (direct - dayZeroJD)) * 86400, 0, 2.0) << err;
        }
    }
    for (const char *angle : {"0", "180", "359"}) {
        const double days = Eval(QStringLiteral("太陽到山(暫存曆, %1)").arg(QLatin1String(angle))).toDouble() - clock -
                            (startUT - dayZeroJD);
        EXPECT_GT(days, 0) << angle;
        EXPECT_LT(days, 1.01) << angle;
    }
}

TEST_F(BuiltinsTest, VariablesAreTestedSortedAndListed)
{
    Run(QStringLiteral(
        "設定:甲=1\n設定:a[4]=3\n設定:a[7]=1\n設定:a[9]=2\n設定:b='x'\n設定:d[0]=1\n設定:d[5]=3\n設定:d[2]=2"));
    ASSERT_EQ(prog->ProgError.ID, 0);
    ExpectTexts({
        {"變數存在('甲')", "True"},
        {"變數存在('甲 ')", "False"},
        {"變數存在('甲') = 1", "0"},
        {"變數排序('a', 0)", "2"},
        {"a[0] + a[1] * 10 + a[2] * 100", "321"},
        {"變數排序('d', 1)", "2"},
        {"d[0] + d[1] * 10 + d[2] * 100", "123"},
        {"d[5]", "3"},
        {"a[9]", "2"}, // elements past the sorted ones keep their values
        {"變數排序('沒有', 0)", "-1"},
        {"變數排序('a')", "0"},
        {"變數列表('b, c')", "設定:b=x\n"},
        {"變數列表()", "0"},
        {"變數刪除('a*')", "6"}, // a[0..2], a[4], a[7], a[9]
        {"變數存在('a[0]')", "False"},
    });
}

TEST_F(BuiltinsTest, RunningNumbersPersistInTheirStore)
{
    const QString path = UserFolder() + QStringLiteral("SerialNo.dat");
    QFile::remove(path);
    ExpectTexts({
        {"流水號(1, 'A', 1)", "1"},
        {"流水號(1, 'A', 1)", "2"},
        {"流水號(1, 'A', 0)", "2"},
        {"流水號(1.9, 'A', 1)", "3"},
        {"流水號(1, 'B', 1)", "1"},
        {"流水號(1, 'a', 1)", "1"}, // subkeys compare exactly
        {"流水號(2, 'A', -1)", "-1"},
        {"流水號(1, 'A b', 5)", "5"}, // no element name: kept escaped
        {"流水號(1, '<', 1)", "1"},
        {"流水號(1, '9x', 1)", "1"},
        {"流水號(1, '', 1)", "1"},
        {"流水號(1, 'A b', 1)", "6"},
        {"流水號(1, '', 1)", "2"},
        {"流水號(1, 'A')", "0"},
    });
    TVojXMLDocument doc;
    doc.LoadFromFile(path);
    TVojXMLItem *root = doc.Root();
    EXPECT_EQ(root->Name(), QStringLiteral("SerialNo"));
    ASSERT_EQ(root->Count(), 2);
    EXPECT_EQ(root->Items(0)->Name(), QStringLiteral("1"));
    EXPECT_EQ(root->Items(0)->Items(0)->Name(), QStringLiteral("A"));
    EXPECT_EQ(root->Items(0)->Items(0)->Prop(QStringLiteral("Data")), QStringLiteral("3"));
    for (const char *key : {"A b", "<", "9x", "", "_x0041_", "甲子"}) {
        const QString k = QString::fromUtf8(key);
        EXPECT_EQ(DecodeItemName(EncodeItemName(k)), k) << key;
    }
    EXPECT_EQ(EncodeItemName(QStringLiteral("甲子")), QStringLiteral("甲子"));
    EXPECT_EQ(EncodeItemName(QStringLiteral("A b")), QStringLiteral("A_x0020_b"));

    // A store in the plain layout, written elsewhere, is read and kept as it was.
    QFile::remove(path);
    TVojXMLDocument mine;
    mine.Root()->SetName(QStringLiteral("SerialNo"));
    TVojXMLItem *k = mine.Root()->Add();
    k->SetName(QStringLiteral("120"));
    TVojXMLItem *sub = k->Add();
    sub->SetName(QStringLiteral("Order"));
    sub->SetProp(QStringLiteral("Data"), QStringLiteral("41"));
    ASSERT_TRUE(mine.SaveToFile(path));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    ExpectTexts({{"流水號(120, 'Order', 0)", "41"}});
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

} // namespace
