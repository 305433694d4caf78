// The settings object "參數": reference forms, indices, conversions, the
// screen-lock password, failed conversions, saving one group's element of a
// chart-options file, and a walk over the option tables.
#include "ProgTestEnv.h"

#include "calendar/stems/VojFateConsts.h"
#include "core/settings/VojSettingsText.h"
#include "foundation/lang/TermTable.h"
#include "foundation/xml/VojXML.h"
#include "script/bindings/VojProgOption.h"
#include "script/bindings/VojProgOptionTables.h"
#include "script/interpreter/VojProgValue.h"

#include <QFile>
#include <QMap>

#include <functional>

namespace {

class SettingsObjectTest : public ProgTest
{
protected:
    void SetUp() override
    {
        ProgTest::SetUp();
        platform.ConfirmAnswer = true; // the user allows the saves unless a test says no
    }
    // Every option back to what a fresh core object holds, so that the
    // tests that share it see the defaults.
    void TearDown() override
    {
        TVojSoft &s = Soft();
        s.SysOp->Init(false);
        s.SysOp->MpOpSectSrn = 0;
        s.SysOp->MpOpSectPrn = 0;
        s.SysOp->SetPassword(QString());
        s.VojFate->VojFateOp->Init();
        s.VojDivin->VojDivinOp().Init();
        s.VojPlum->VojPlumOp().Init();
        s.VojGvDivin->VojGvDivinOp().Init();
        s.VojCMDJ->VojCMDJOp().Init();
        s.VojGold->VojGoldOp().Init();
        s.VojSixz->VojSixzOp().Init();
        s.VojSelday->VojSeldayOp->Init();
        s.VojHouse->VojHouseOp().Init();
        for (int kind = 0; kind < 10; ++kind)
            GetKindDate(*prog, kind)->AccDate();
        ProgTest::TearDown();
    }

    bool Handled(const QString &Ref)
    {
        QVariant v = 0;
        return ResolveOption(*prog, Ref, v, false);
    }
    // The assignment commands of Lines (one assignment a line).
    static QString Script(const QString &Lines)
    {
        QString out;
        for (const QString &line : Lines.split(u'\n'))
            out += QStringLiteral("設定:") + line + u'\n';
        return out;
    }
    // Runs the assignments and expects the run to end cleanly.
    void Assign(const QString &Lines)
    {
        Run(Script(Lines));
        ASSERT_EQ(prog->ProgError.ID, 0) << Lines.toStdString();
    }
};

QString OptU(const char *Utf8)
{
    return QString::fromUtf8(Utf8);
}

TEST_F(SettingsObjectTest, WhichReferencesAreItsOwn)
{
    Soft().SysOp->LangID = 0;
    struct Case
    {
        const char *Ref;
        bool Handled;
    } cases[] = {
        {"系統參數.語言", true},
        {"參數.系統參數.語言", false}, // "參數" is no group word
        {"八字參數", false},           // no "." after the group word
        {"八字參數.不在", true},
        {"不在參數.年齡排法", false},
        {"全域參數.L01", true},
        {"全域參數.L05", false},
        {"曆法參數.命術.子時排法", true},
        {"曆法參數.命術.不在", true},
        {"曆法參數.不在.子時排法", false},
        {"八字參數.神煞$[x+]", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Handled(OptU(c.Ref)), c.Handled) << c.Ref;
    EXPECT_EQ(Eval(OptU("系統參數.語言")), QVariant(0));
    EXPECT_EQ(Eval(OptU("八字參數.不在")), QVariant(0));
    EXPECT_EQ(Eval(OptU("全域參數.L01")), QVariant(0));
    EXPECT_EQ(Eval(OptU("八字參數.存檔")), QVariant(0));
    EXPECT_EQ(prog->ProgError.ID, 0);
}

// Each assignment either reaches its option (Expected) or leaves it as it
// was (an empty Expected); Option reads the option straight from the core.
TEST_F(SettingsObjectTest, IndicesMustMatchInCountAndRange)
{
    using Reader = std::function<QVariant(TVojSoft &)>;
    const Reader god51 = [](TVojSoft &s) { return QVariant(s.VojFate->VojFateOp->GodShowStr[51]); };
    const Reader god0 = [](TVojSoft &s) { return QVariant(s.VojFate->VojFateOp->GodShowStr[0]); };
    const Reader font3 = [](TVojSoft &s) { return QVariant(s.SysOp->Font[3]); };
    const Reader bad168 = [](TVojSoft &s) { return QVariant(s.VojSelday->VojSeldayOp->SelGodBadOrder[168]); };
    const Reader stroke81 = [](TVojSoft &s) { return QVariant(int(s.VojFate->VojFateOp->GoodBad81[80])); };
    const Reader stroke1 = [](TVojSoft &s) { return QVariant(int(s.VojFate->VojFateOp->GoodBad81[0])); };
    const Reader pro = [](TVojSoft &s) { return QVariant(s.VojFate->VojFateOp->ProData[11][13]); };
    const Reader gold11 = [](TVojSoft &s) { return QVariant(s.VojGold->VojGoldOp().GoldGodShowStr[11]); };
    const Reader plum1 = [](TVojSoft &s) { return QVariant(s.VojPlum->VojPlumOp().GoodBadSymbol[1]); };
    const Reader orb = [](TVojSoft &s) { return QVariant(s.MyData().FateDate().DateOp.EpsilonDeg1(1, 19, 8)); };
    struct Case
    {
        const char *Line;
        Reader Option;
        QVariant Expected; // invalid: unchanged
    } cases[] = {
        {"八字參數.神煞$[51]='甲'", god51, OptU("甲")},
        {"八字參數.神煞$[52]='甲'", god51, {}},
        {"八字參數.神煞$='甲'", god0, {}},
        {"八字參數.神煞$[0][1]='甲'", god0, {}},
        {"系統參數.字型[3]='Serif'", font3, OptU("Serif")},
        {"系統參數.字型[4]='Serif'", font3, {}},
        {"系統參數.字型='Serif'", font3, {}},
        {"擇日參數.凶神順序[168]=7", bad168, 7},
        {"擇日參數.凶神順序[169]=7", bad168, {}},
        {"命名參數.筆劃吉凶[81]=3", stroke81, 3},
        {"命名參數.筆劃吉凶[1]=2", stroke1, 2},
        {"命名參數.筆劃吉凶[82]=3", stroke81, {}},
        {"命名參數.筆劃吉凶[0]=3", stroke1, {}},
        {"紫微參數.旺度[11][13]='X'", pro, OptU("X")},
        {"紫微參數.旺度[11]='X'", pro, {}},
        {"金口參數.金口貴神$[11]='Y'", gold11, OptU("Y")},
        {"金口參數.金口貴神$[12]='Y'", gold11, {}},
        {"梅花參數.顯示吉凶[1]='Z'", plum1, OptU("Z")},
        {"梅花參數.顯示吉凶[2]='Z'", plum1, {}},
        {"梅花參數.顯示吉凶='Z'", plum1, {}},
        {"曆法參數.命術.容許度[1][19][8]=2.5", orb, 2.5},
        {"曆法參數.命術.容許度[1][19]=3.5", orb, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Line);
        const QVariant before = c.Option(Soft());
        Assign(OptU(c.Line));
        const QVariant after = c.Option(Soft());
        if (c.Expected.isValid())
            EXPECT_EQ(ProgValue::ToText(after), ProgValue::ToText(c.Expected));
        else
            EXPECT_EQ(after, before);
        EXPECT_FALSE(HasVar(OptU(c.Line).section(u'=', 0, 0))) << "became a script variable";
    }
}

// Assignments, then a read of Read: the value and its kind.
TEST_F(SettingsObjectTest, WritesConvertToTheOptionsType)
{
    struct Case
    {
        const char *Lines;
        const char *Read;
        QVariant Expected;
    } cases[] = {
        {"曆法參數.命術.年柱交接=70000", "曆法參數.命術.年柱交接", 4464},
        {"紫微參數.大限間隔=300", "紫微參數.大限間隔", 44},
        {"卜卦參數.三數排法=3.5", "卜卦參數.三數排法", 4},
        {"卜卦參數.三數排法=2.5", "卜卦參數.三數排法", 2},
        {"卜卦參數.三數排法='12'", "卜卦參數.三數排法", 12},
        {"系統參數.解說純文=2", "系統參數.解說純文", 0},
        {"系統參數.解說純文=1", "系統參數.解說純文", 1},
        {"系統參數.備註純文=5", "系統參數.備註純文", 1},
        {"系統參數.民國相容=7", "系統參數.民國相容", 1},
        {"擇日參數.吉神顯示[0]=7", "擇日參數.吉神顯示[0]", true},
        {"奇門參數.置閏天數=9.5", "奇門參數.置閏天數", 9.5},
        {"奇門參數.排盤排法=2", "奇門參數.天盤排法", 2},
        {"卜卦參數.列印參數=4", "奇門參數.列印參數", 4},
        {"八字參數.藏干[0]='15'", "八字參數.藏干[0]", OptU("15-")},
        {"八字參數.藏干[0]=''", "八字參數.藏干[0]", OptU("---")},
        {"八字參數.藏干[0]='a2'", "八字參數.藏干[0]", OptU("-2-")},
        {"八字參數.藏干[0]=15", "八字參數.藏干[0]", OptU("15-")},
        {"風水參數.運星數字$='一二三'", "風水參數.運星數字$", OptU("一二三")},
        {"梅花參數.互卦順序=1", "梅花參數.互卦順序", 1},
        {"梅花參數.長生排法=1", "梅花參數.長生排法", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Lines);
        Assign(OptU(c.Lines));
        const QVariant v = Eval(OptU(c.Read));
        EXPECT_EQ(v, c.Expected);
        EXPECT_EQ(v.typeId(), c.Expected.typeId());
    }
    // The plum and the hexagram groups keep options of their own.
    EXPECT_EQ(Soft().VojPlum->VojPlumOp().Live12Mode, 1);
    EXPECT_EQ(Soft().VojDivin->VojDivinOp().Live12Mode, 0);
}

TEST_F(SettingsObjectTest, HiddenStemsReachTheShownTable)
{
    Assign(OptU("八字參數.藏干[1]='9'"));
    EXPECT_EQ(Soft().VojFate->VojFateOp->DgHideData[1], OptU("9--"));
    EXPECT_EQ(VojFateConsts::HiddenStemShownTable()->at(1), OptU("9--"));
    Assign(OptU("八字參數.藏干[12]='7'")); // no branch 12
    EXPECT_EQ(VojFateConsts::HiddenStemShownTable()->at(1), OptU("9--"));
    Assign(OptU("八字參數.預設=0"));
    EXPECT_NE(VojFateConsts::HiddenStemShownTable()->at(1), OptU("9--"));
}

// Scripts can neither read the screen-lock password nor set or clear it.
TEST_F(SettingsObjectTest, ScreenLockPasswordIsOutOfReach)
{
    TSysOp &sys = *Soft().SysOp;
    sys.SetPassword(OptU("秘密"));
    const QString hash = sys.PasswordHash();
    for (const char *line : {"系統參數.密碼='new'", "系統參數.密碼=''"}) {
        SCOPED_TRACE(line);
        Assign(OptU(line));
        EXPECT_EQ(sys.PasswordHash(), hash);
        EXPECT_TRUE(sys.CheckPassword(OptU("秘密")));
    }
    EXPECT_EQ(Eval(OptU("系統參數.密碼")), QVariant(QString()));
}

// "存檔" of the program settings writes them, the password in its hashed
// form as the settings keep it.
TEST_F(SettingsObjectTest, SavingTheProgramSettingsKeepsThePasswordHashed)
{
    TSysOp &sys = *Soft().SysOp;
    const QString path = TSysOp::SysOpSectPathFile(sys.MpOpSectSrn);
    sys.SetPassword(OptU("秘密"));
    Assign(OptU("系統參數.列印顏色=2\n系統參數.密碼='other'\n系統參數.存檔=0"));
    ASSERT_TRUE(QFile::exists(path));
    TSysOp saved;
    saved.LoadFromFile(path);
    EXPECT_EQ(saved.PrintColorMode, 2);
    EXPECT_EQ(saved.PasswordHash(), sys.PasswordHash());
    EXPECT_TRUE(saved.CheckPassword(OptU("秘密")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's text, whichever of the two encodings it is in.
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes) +
                         QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.contains(OptU("PrintColorMode")) || text.contains(OptU("Print")));
    EXPECT_FALSE(text.contains(OptU("秘密")));
    file.close();
    QFile::remove(path);
}

// A save word writes a file only after the run's one question is answered
// yes; the options changed in memory stay either way.
TEST_F(SettingsObjectTest, SavingAsksOncePerRunAndARefusalWritesNothing)
{
    TSysOp &sys = *Soft().SysOp;
    const QString path = TSysOp::SysOpSectPathFile(sys.MpOpSectSrn);
    QFile::remove(path);
    platform.ConfirmAnswer = false;
    Assign(OptU("系統參數.列印顏色=2\n系統參數.存檔=0\n系統參數.存檔=0"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(sys.PrintColorMode, 2);
    EXPECT_EQ(platform.Confirms.size(), 1);
    platform.ConfirmAnswer = true;
    Assign(OptU("系統參數.存檔=0\n系統參數.存檔=0"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(platform.Confirms.size(), 2); // one more question for the new run
    QFile::remove(path);
}

// A text that spells no number, written to a numeric option, ends the run
// with the assignment's error; the option keeps its value.
TEST_F(SettingsObjectTest, TextThatIsNoNumberEndsTheRunAndKeepsTheOption)
{
    struct Case
    {
        const char *Line;
        const char *Read;
    } cases[] = {
        {"八字參數.年齡排法='abc'", "八字參數.年齡排法"},
        {"卜卦參數.三數排法='abc'", "卜卦參數.三數排法"},
        {"風水參數.起星度數='abc'", "風水參數.起星度數"},
        {"曆法參數.奇門.子時排法='abc'", "曆法參數.奇門.子時排法"},
        {"擇日參數.吉神顯示[3]='abc'", "擇日參數.吉神顯示[3]"},
        {"八字參數.存檔='abc'", "八字參數.存檔"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Line);
        const QVariant before = Eval(OptU(c.Read));
        endEvents = 0;
        Run(Script(OptU(c.Line) + OptU("\nx=1")));
        EXPECT_EQ(prog->ProgError.ID, 3);
        EXPECT_EQ(endEvents, 1);
        EXPECT_FALSE(HasVar(OptU("x"))) << "the run went on";
        prog->ProgError = TProgError();
        EXPECT_EQ(Eval(OptU(c.Read)), before);
    }
}

// Name and attributes of an item and all its children, in order.
QString ItemText(const TVojXMLItem &Item)
{
    QString out = u'<' + Item.Name() + u' ' + Item.Text() + u'>';
    for (int i = 0; i < Item.Count(); ++i)
        out += ItemText(*Item.Items(i));
    return out + QStringLiteral("</>");
}

QMap<QString, QString> FileElements(const QString &Path)
{
    TVojXMLDocument doc;
    LoadSettingsDocument(doc, Path);
    QMap<QString, QString> out;
    for (int i = 0; i < doc.Root()->Count(); ++i)
        out.insert(doc.Root()->Items(i)->Name(), ItemText(*doc.Root()->Items(i)));
    return out;
}

TEST_F(SettingsObjectTest, SavingAGroupRewritesOnlyItsElement)
{
    TVojSoft &s = Soft();
    const QString path = TVojSoft::MpOpSectPathFile(2);
    s.VojFate->VojFateOp->TenStarShowStr[0] = OptU("before");
    ASSERT_TRUE(s.MpOpSave(-1, 2));
    const QMap<QString, QString> before = FileElements(path);
    ASSERT_TRUE(before.contains(OptU("TVojFateOpBg")));
    ASSERT_TRUE(before.contains(OptU("TVojDivinOp")));

    // Options of other groups changed in memory stay out of the file.
    s.VojDivin->VojDivinOp().Divin3Mode = 5;
    s.VojFate->VojFateOp->EMMode = 7;
    Assign(OptU("八字參數.十星$[0]='after'\n八字參數.存檔=2"));
    const QMap<QString, QString> after = FileElements(path);
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.begin(); it != before.end(); ++it)
        if (it.key() != OptU("TVojFateOpBg")) {
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
    EXPECT_NE(after.value(OptU("TVojFateOpBg")), before.value(OptU("TVojFateOpBg")));
    EXPECT_TRUE(after.value(OptU("TVojFateOpBg")).contains(OptU("after")));

    // A damaged file is neither replaced nor reported as saved.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray damaged("\xFF\xFE<\0M\0", 6);
    file.write(damaged);
    file.close();
    Run(Script(OptU("八字參數.存檔=2")));
    EXPECT_NE(prog->ProgError.ID, 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    QFile::remove(path);
}

TEST_F(SettingsObjectTest, ShowSectionLoadsTheGroupAndNamesTheSection)
{
    TVojSoft &s = Soft();
    s.VojCMDJ->VojCMDJOp().DoorMode = 3;
    s.VojDivin->VojDivinOp().FstMode = 2;
    ASSERT_TRUE(s.MpOpSave(-1, 4));
    s.VojCMDJ->VojCMDJOp().DoorMode = 0;
    s.VojDivin->VojDivinOp().FstMode = 0;
    Assign(OptU("奇門參數.顯示參數=4"));
    EXPECT_EQ(s.VojCMDJ->VojCMDJOp().DoorMode, 3);
    EXPECT_EQ(s.VojDivin->VojDivinOp().FstMode, 0) << "another group was loaded";
    EXPECT_EQ(Eval(OptU("卜卦參數.顯示參數")), QVariant(4));
    EXPECT_EQ(Eval(OptU("系統參數.命盤顯示參數")), QVariant(4));
    // A section without a file changes no option.
    Assign(OptU("奇門參數.八門排法=1\n奇門參數.顯示參數=5"));
    EXPECT_EQ(s.VojCMDJ->VojCMDJOp().DoorMode, 1);
    QFile::remove(TVojSoft::MpOpSectPathFile(4));
}

TEST_F(SettingsObjectTest, DefaultsResetOnlyTheirGroupAndSaveNothing)
{
    TVojSoft &s = Soft();
    const QString sysFile = TSysOp::SysOpSectPathFile(s.SysOp->MpOpSectSrn);
    Assign(OptU("八字參數.年齡排法=3\n紫微參數.大限間隔=7\n系統參數.列印顏色=2\n系統參數.預設=0"));
    EXPECT_EQ(s.SysOp->PrintColorMode, 0);
    EXPECT_FALSE(QFile::exists(sysFile));
    Assign(OptU("八字參數.預設=0"));
    EXPECT_EQ(s.VojFate->VojFateOp->AgeMode, 9);
    EXPECT_EQ(s.VojFate->VojFateOp->BigStep, 7) << "the star-palace section was reset";
    Assign(OptU("曆法參數.奇門.子時排法=0\n曆法參數.奇門.預設=0"));
    EXPECT_EQ(s.VojCMDJ->MyCMDJ().CMDJDate().DateOp.HourMode(), TDateOp().HourMode());
}

// A write to the calendar group computes that kind's date again, also when
// it reaches no option. 10 January 2020 falls after the winter solstice and
// before the start of spring, so the year pillar depends on the rule.
TEST_F(SettingsObjectTest, CalendarWritesRecomputeTheDate)
{
    TVojDate &date = Soft().VojDivin->MyDivin().DivinDate();
    for (const char *line : {"曆法參數.卜卦.不在=1", "曆法參數.卜卦.容許度[1][2]=3", "曆法參數.卜卦.生肖交接=0"}) {
        SCOPED_TRACE(line);
        date.DateOp.SetYearChangeMode(1);
        date.AccDate(1, 2020, 1, 10, 12, 0, 0, 0);
        const int spring = date.P4[0].FG();
        date.DateOp.SetYearChangeMode(2);
        EXPECT_EQ(date.P4[0].FG(), spring);
        Assign(OptU(line));
        EXPECT_EQ(date.P4[0].FG(), (spring + 1) % 60);
    }
    date.DateOp.SetYearChangeMode(TDateOp().YearChangeMode());
    date.AccDate();
}

// Every row of every chart group: its word is the list's word at its place,
// a write within its range reads back, rows of one field share it and no
// others do, and the field the row names holds the value in the options
// element that the class writes.
TEST_F(SettingsObjectTest, EveryOptionWordReachesItsNamedField)
{
    struct Walk
    {
        int Group;
        int OptionWords; // 0: no count to check
        bool CheckFile;
    } walks[] = {
        {OptionGroupCode::Bg, 0, false},     {OptionGroupCode::Gv, 44, true},    {OptionGroupCode::Name, 0, false},
        {OptionGroupCode::Divin, 0, true},   {OptionGroupCode::Plum, 0, true},   {OptionGroupCode::GvDivin, 0, true},
        {OptionGroupCode::CMDJ, 31, true},   {OptionGroupCode::Gold, 0, false},  {OptionGroupCode::Sixz, 0, false},
        {OptionGroupCode::Selday, 0, false}, {OptionGroupCode::House, 42, true},
    };
    for (const Walk &w : walks) {
        const TOptionGroup &group = OptionGroup(w.Group);
        const QString groupWord = Term::SoftOp.value(w.Group);
        SCOPED_TRACE(groupWord.toStdString());
        ASSERT_EQ(qsizetype(group.Rows.size()), group.Words->size());
        int optionWords = 0;
        QMap<QString, QVariant> written; // field with index -> last value
        QStringList refs;
        for (size_t r = 0; r < group.Rows.size(); ++r) {
            const TOptionRow &row = group.Rows[r];
            QString listed = group.Words->at(qsizetype(r));
            if (group.BracketWords && listed.endsWith(OptU("[]")))
                listed.chop(2);
            EXPECT_EQ(listed, QString::fromUtf16(row.Word));
            if (!row.Access)
                continue;
            ++optionWords;
            QString index;
            for (int k = 0; k < row.Index.Count; ++k)
                index += u'[' + QString::number(row.Index.Hi[k]) + u']';
            const int n = int(r) + 10;
            QVariant value;
            switch (row.Kind) {
            case TOptionKind::B8: value = n; break;
            case TOptionKind::Real: value = n + 0.25; break;
            case TOptionKind::Text: value = QStringLiteral("T%1").arg(n); break;
            case TOptionKind::HiddenStem: value = QString::number(100 + n); break;
            case TOptionKind::TruthValue: value = true; break;
            default: value = 1000 + n; break;
            }
            const QString ref = groupWord + u'.' + listed + index;
            const QString literal = value.typeId() == QMetaType::QString ? u'\'' + value.toString() + u'\''
                                    : value.typeId() == QMetaType::Bool  ? QStringLiteral("1")
                                                                         : ProgValue::ToText(value);
            Assign(ref + u'=' + literal);
            written.insert(QString::fromLatin1(row.Field) + index, value);
            refs << ref;
        }
        if (w.OptionWords) {
            EXPECT_EQ(optionWords, w.OptionWords);
        }
        // Read back only after every write: two rows on one field see the
        // later value, any other sharing shows as a wrong value.
        int at = 0;
        for (size_t r = 0; r < group.Rows.size(); ++r) {
            const TOptionRow &row = group.Rows[r];
            if (!row.Access)
                continue;
            const QString ref = refs[at++];
            const QString key = QString::fromLatin1(row.Field) + ref.mid(ref.indexOf(u'['), -1);
            const QString fieldKey = ref.contains(u'[') ? key : QString::fromLatin1(row.Field);
            EXPECT_EQ(Eval(ref), written.value(fieldKey)) << ref.toStdString();
        }
        if (!w.CheckFile)
            continue;
        TVojXMLDocument doc;
        doc.Root()->SetName(OptU("MpOp"));
        if (w.Group == OptionGroupCode::Gv)
            Soft().VojFate->VojFateOp->SaveToXML(*doc.Root(), group.Module);
        else
            ASSERT_TRUE(Soft().MpOpSave(group.Module, 3));
        if (w.Group != OptionGroupCode::Gv)
            LoadSettingsDocument(doc, TVojSoft::MpOpSectPathFile(3));
        const TVojXMLItem *element = nullptr;
        for (int i = 0; i < doc.Root()->Count(); ++i)
            if (doc.Root()->Items(i)->Name() != OptU("TVojDateOp"))
                element = doc.Root()->Items(i);
        ASSERT_NE(element, nullptr);
        for (auto it = written.begin(); it != written.end(); ++it) {
            const QString field = it.key().section(u'[', 0, 0);
            const QStringList idx = it.key().mid(field.size()).remove(u'[').split(u']', Qt::SkipEmptyParts);
            QString name = field, attr = QStringLiteral("Data");
            if (idx.size() == 1)
                attr = idx[0];
            else if (idx.size() == 2)
                name = field + idx[0], attr = idx[1];
            const int child = element->Find(name);
            ASSERT_GE(child, 0) << name.toStdString();
            const TVojXMLItem &item = *element->Items(child);
            if (it.value().typeId() == QMetaType::QString)
                EXPECT_EQ(item.Prop(attr), it.value().toString()) << name.toStdString();
            else
                EXPECT_DOUBLE_EQ(item.PropFloat(attr), ProgValue::ToDouble(it.value())) << name.toStdString();
        }
        QFile::remove(TVojSoft::MpOpSectPathFile(3));
    }
}

} // namespace
