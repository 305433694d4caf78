// The chart records of one person: the list's statement and its limit, the
// row texts of every kind, the record form an edit opens, and the screen's
// adding, editing and deleting with the person's count, on real files.
#include "RecordsFixture.h"

#include "screens/records/FrmBirsDB.h"
#include "screens/records/FrmGvDivinFront.h"
#include "screens/records/VojBirsList.h"
#include "screens/chart/VojCastForms.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/main/VojModuleScreens.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "support/TextFit.h"
#include "support/ToastChecks.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

using TColumns = std::vector<std::pair<QString, QVariant>>;

// Drives the list of one person's chart records through its buttons, menu and rows on a real
// database, and checks the helpers that build its SQL, row texts and form requests. The fixture
// stores a person, makes it current in soft and builds the frame; a test then writes rows with
// InsertCast, picks a module with Show and acts through Tap or ChooseAddItem. Results are read
// from both sides: the widget by Titles and Message, the tables by Count and StoredCount. Cast
// forms and module screens are registered globally, so tests put fakes there and TearDown takes
// them out.
class BirsDBFrameTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        person = AddPerson("陳大文", 2, 1984, 2, 4, 1);
        soft->MyData().Key = person;
        soft->MyData().NameSrc = "陳大文";
        soft->SysOp->BirRecordLoadMode = 1; // the 200 newest
        frame = std::make_unique<TBirsDBFrame>(form.get());
        // The default prompt swallows the question and does not call back, so a test that needs an
        // answer must set its own InputQuery.
        frame->InputQuery = [](const QString &, std::function<void(const QString &)>) {};
    }
    void TearDown() override
    {
        // The fakes capture locals of the test body by reference. They must be unregistered here,
        // or a later test could call into variables that no longer exist.
        RegisterCastForm(TCastFormRequest::TKind::Divin, {});
        RegisterCastForm(TCastFormRequest::TKind::SSS, {});
        ClearModuleScreens();
        // The frame was built on form but is owned by this pointer, so it goes before the base
        // fixture is torn down.
        frame.reset();
        RecordsTest::TearDown();
    }

    // A row of Table for Owner (the person by default) with the columns given.
    int InsertCast(const QString &Table, const QString &Title, double Date, const TColumns &Columns = {},
                   int Owner = -1)
    {
        // These three columns are written for every kind of record; a column not passed in Columns
        // keeps the table's default, and the row-text cases rely on that.
        QStringList names{"iBirKey", "tItem", "rDate"};
        TSQLParams params{{"iBirKey", Owner < 0 ? person : Owner}, {"tItem", Title}, {"rDate", Date}};
        for (const auto &[name, value] : Columns) {
            names << name;
            params.append({name, value});
        }
        // The same name list serves twice: joined by "," it gives the columns, joined by ",:"
        // after a leading ":" the placeholders, so a and b become "(a,b) VALUES (:a,:b)". The row
        // goes straight into the table without the screen, so nothing here updates the person's
        // stored count.
        Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)").arg(Table, names.join(','), names.join(",:")), params);
        // The highest key is taken as that of the row just written, which holds as long as new
        // keys grow.
        return Count("SELECT MAX(iKey) FROM " + Table);
    }
    void Show(int Module)
    {
        // The module must be set before ShowFrame, which has no module argument; the frame lists
        // the records of the module found in soft.
        soft->NowVojSoft = Module;
        frame->ShowFrame("陳大文 - list", [this](QObject *) { ++closes; });
    }
    QStringList Titles() const
    {
        // A row's text is the title followed by its detail lines, separated by line breaks; only
        // the part before the first break is kept.
        QStringList titles;
        for (int i = 0; i < frame->DBListView->count(); ++i)
            titles << frame->DBListView->item(i)->text().section('\n', 0, 0);
        return titles;
    }
    // Calls the row handler directly instead of sending a mouse click. What the tap does depends
    // on the frame's DBFuncType: open, edit or delete.
    void Tap(int Row) { frame->OpenChartRecord(frame->DBListView->item(Row)); }
    QString Message() const
    {
        // Gives an empty string both when no message box was ever made and when the last one has
        // been closed, so an empty result means that no message is showing.
        return frame->MessageBoxFrame && frame->MessageBoxFrame->IsAttached()
                   ? frame->MessageBoxFrame->CaptionLabel->text()
                   : QString();
    }
    int StoredCount(const char *Column)
    {
        // Reads the count kept in the person's own row, not the number of records in the table;
        // comparing it with a known number of rows shows whether the screen recounted.
        return Count(QStringLiteral("SELECT %1 FROM Bir WHERE iKey=%2").arg(Column).arg(person));
    }
    // The detail lines of the only row of Module's table.
    TBirsItem OnlyItem(int Module)
    {
        // The table must hold a single row of the wanted kind, since the item is built from the
        // record the query stands on. All columns are selected here, unlike in the list's own
        // statement, so the texts of any kind can be built.
        TSQLiteQueryPtr query;
        EXPECT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query, "SELECT * FROM " + BirsTableOf(Module)));
        EXPECT_TRUE(HasQueryRecords(query.get()));
        return MakeBirsItem(Module, *query, *soft->SysOp, 45000);
    }
    void ChooseAddItem(int Index)
    {
        frame->DBMenuButtonClick();
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its next
        // check.
        ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
        frame->MenuFrame->MenuListViewItemClickEx(Index, false);
    }

    // Also the default owner in InsertCast, where a negative Owner stands for this person.
    int person = -1;
    std::unique_ptr<TBirsDBFrame> frame;
};

TEST_F(BirsDBFrameTest, TheListHoldsThePersonsNewestRecordsUpToTheLimit)
{
    // The key and the limit are bound as :iBirKey and :iLimit, so neither 7 nor 200 shows in the
    // SQL text.
    const TBirsListQuery query = BirsListQuery("BirDivin", 7, 200);
    EXPECT_EQ(query.SQL, "SELECT " + BirsListColumns("BirDivin") +
                             " FROM BirDivin WHERE (iBirKey=:iBirKey) ORDER BY rDate DESC LIMIT :iLimit");
    // The list reads no memo, note or other long text.
    for (const char *body : {"tMemo", "tNote", "tVar", "tTag", "tData"})
        EXPECT_FALSE(BirsListColumns("BirDivin").split(',').contains(body)) << body;
    EXPECT_TRUE(BirsListColumns("BirDivin").split(',').contains("tItem"));
    // A negative limit drops the LIMIT clause altogether instead of being passed on to the
    // database.
    EXPECT_EQ(BirsListQuery("BirDivin", 7, -30).SQL.contains("LIMIT"), false);

    // The 250 rows get the dates 40000 to 40249 and their index as title. The newest 200 are
    // therefore 249 down to 50, and the 50 oldest fall off. The other person's row is dated 50000,
    // so it would head the list if the filter by person failed.
    const int other = AddPerson("林美玲", 2);
    for (int i = 0; i < 250; ++i)
        InsertCast("BirDivin", QString::number(i), 40000 + i);
    InsertCast("BirDivin", "other person", 50000, {}, other);
    Show(5);
    EXPECT_EQ(frame->DBListView->count(), 200);
    const QStringList titles = Titles();
    EXPECT_EQ(titles.first(), "249");
    EXPECT_EQ(titles.last(), "50");
    EXPECT_FALSE(titles.contains("other person"));
    EXPECT_TRUE(frame->AddLabel->isHidden());

    soft->SysOp->BirRecordLoadMode = 0; // no limit
    // LoadChartRecords returns the number of rows it listed, so the same 250 records now come back
    // whole.
    EXPECT_EQ(frame->LoadChartRecords(-1), 250);
    // A module whose person has no records shows only the hint.
    Show(2);
    EXPECT_EQ(frame->DBListView->count(), 0);
    EXPECT_FALSE(frame->AddLabel->isHidden());
    // isVisibleTo asks whether the button would show if the frame did, so the answer does not
    // depend on the test window being on screen.
    EXPECT_TRUE(frame->EditFuncSB->isVisibleTo(frame.get()));
    Show(9);
    EXPECT_FALSE(frame->EditFuncSB->isVisibleTo(frame.get())); // houses are edited on their screen
}

TEST_F(BirsDBFrameTest, RowTextsOfEveryKind)
{
    // The values 0 to 8 are 陽 one to nine and 9 to 17 are 陰 one to nine, so 17 gives 17 - 9 = 8,
    // the ninth. The checks sit on both sides of the change from 8 to 9; a negative value means
    // automatic.
    EXPECT_EQ(InningText(0), "陽一");
    EXPECT_EQ(InningText(8), "陽九");
    EXPECT_EQ(InningText(9), "陰一");
    EXPECT_EQ(InningText(17), "陰九");
    EXPECT_EQ(InningText(-1), "自動");
    // The number has three digits but six signs come out: the absent digits still give 〃 in the
    // last three places.
    EXPECT_EQ(SixLinesText(123), "⚪ㄨノ〃〃〃");
    // Angles are brought into one turn first: 370 becomes 10 and -90 becomes 270. The facing side
    // is half a turn on, so 10 gives 190, and 270 gives 450, which wraps to 90.
    EXPECT_EQ(HouseAnglesText(370), "癸山10.0° 丁向190.0°");
    EXPECT_EQ(HouseAnglesText(-90), "酉山270.0° 卯向90.0°");
    // Pillars count from 1, so 1 is 甲子 and 60, the end of the cycle, is 癸亥.
    EXPECT_EQ(PillarText(1, 14, 59, 60), "甲子.丁丑.壬戌.癸亥");

    const QString date = soft->SysOp->ShowDateYMD1(45000, true, true);
    // The upper trigram comes first in this call, while the record keeps lower and upper in
    // separate columns (6 and 1 in the case below). A mix-up of the two would give another
    // hexagram's name.
    const QString hexagram = Term::Divin64.value(GetTrigramsHexagram(1, 6)); // upper 乾, lower 坎
    struct TCase
    {
        // Columns holds just what differs from the defaults, since title and date are the same for
        // every case. Picture is the name of the row's image, and the two details are the lines
        // under the title.
        int Module;
        TColumns Columns;
        QString Picture, Detail1, Detail2;
    };
    // Stems-and-branches columns count from 1: iUserMonthDG 3 is 寅 and iUserMonthGen 5 is 辰.
    // Columns left out act as 0, which reads as the last of the cycle, hence 癸亥 and 亥 in the
    // iUserSixz case and 地分:亥 in the iUserGold case. iUserLayoutNum counts from 0, so 0 is 第一局. An
    // iUserFlowYearDG of -1 leaves the 行年 part out, and a number of -1 is dropped from the list,
    // as in "5,8". With iUseFG set, the four pillars take the place of the date.
    const TCase cases[] = {
        {2,
         {{"iUserInningYear", 0},
          {"iUserInningMonth", 9},
          {"iUserInningDay", -1},
          {"iUserInningHour", 17},
          {"iSex", 1}},
         "gdTG",
         date + " 男",
         "陽一.陰一.自動.陰九"},
        {2,
         {{"iUseFG", 1}, {"iYearFG", 1}, {"iMonthFG", 2}, {"iDayFG", 3}, {"iHourFG", 4}, {"iUserGon5", 0}},
         "gdTG",
         "甲子.乙丑.丙寅.丁卯(二黑) 女",
         "陽一.陽一.陽一.陽一"},
        {5, {{"iGetType", 0}, {"iGet6", 123}}, "gd6", date, "金錢卦: ⚪ㄨノ〃〃〃"},
        {5, {{"iGetType", 1}, {"iGetN1", 3}, {"iGetN2", 8}, {"iGetN3", 12}}, "gdNum", date, "米卦: 3,8,12"},
        {5, {{"iGetType", 2}, {"rGetDate", 45000}}, "gdTime", date, "時間卦: " + date},
        {5,
         {{"iGetType", 3}, {"iGetSrcDown", 6}, {"iGetSrcUp", 1}, {"iGetChgDown", 6}, {"iGetChgUp", 1}},
         "gdTG",
         date,
         "自訂卦: 本卦=" + hexagram + ", 變卦=" + hexagram},
        {15, {{"iGetType", 0}, {"iGetN1", 5}, {"iGetN2", 8}, {"iGetN3", -1}}, "gdNum", date, "數字卦: 5,8"},
        {15, {{"iGetType", 2}, {"tGetText", "風雨"}}, "gdText", date, "文字卦: 風雨"},
        {8, {{"rAngle", 370.0}}, "gdTG", date, "癸山10.0° 丁向190.0°"},
        {11, {{"iUserFlowYearDG", 1}, {"iDF", 3}, {"iHourType", 1}}, "gdTG", date, "子行年.地分:寅.夜占"},
        {11,
         {{"iUserGold", 1},
          {"iUserYearFG", 1},
          {"iUserMonthDG", 3},
          {"iUserDayFG", 2},
          {"iUserHourDG", 4},
          {"iUserMonthGen", 5},
          {"iUserFlowYearDG", -1}},
         "gdTG",
         "甲子年,寅月,乙丑日,卯時(辰將)",
         "地分:亥.晝占"},
        {12,
         {{"iUserSixz", 1}, {"iUserTGGod", 2}, {"iUserLayoutNum", 0}, {"iUserFlowYearDG", -1}},
         "gdTG",
         "癸亥年,亥月,癸亥日,亥時(亥將)",
         "訂干上神丑.第一局.晝占"},
        {12, {{"iUserFlowYearDG", -1}}, "gdTG", date, "晝占"},
        {16, {}, "gdTime", "", date},
        {22, {}, "", "", ""},
    };
    for (const TCase &c : cases) {
        // Several cases share a module and OnlyItem takes the first row found, so the row of the
        // case before must go.
        Exec("DELETE FROM " + BirsTableOf(c.Module));
        InsertCast(BirsTableOf(c.Module), "title", 45000, c.Columns);
        const TBirsItem item = OnlyItem(c.Module);
        EXPECT_EQ(item.Text, "title");
        EXPECT_EQ(item.Picture, c.Picture) << c.Module << " " << c.Detail2.toStdString();
        EXPECT_EQ(item.Detail1, c.Detail1) << c.Module;
        EXPECT_EQ(item.Detail2, c.Detail2) << c.Module;
    }
}

// BirsEditForm turns the stored columns of a record back into the request for the form that can
// edit it, so this mapping must agree with what each form stores.
TEST_F(BirsDBFrameTest, AnEditOpensTheFormOfTheRecordsKind)
{
    using D = TEditDivinType;
    using S = TEditSSSType;
    struct TCase
    {
        // UseFG matters for module 2 and UserBoard for modules 11 and 12; GetType and Numbers are
        // read for modules 5 and 15. The other fields of a case are left at false or 0.
        int Module;
        bool UseFG, UserBoard;
        int GetType;
        std::array<int, 3> Numbers;
        TCastFormRequest Form;
    };
    // For module 15 with GetType 0 the last number present decides: {4, -1, -1} asks for one
    // number, {4, 7, -1} for two, and {4, -1, 9} for three although the middle one is absent.
    // Module 9 has no cast form and gives the default, empty request.
    const TCase cases[] = {
        {2, false, false, 0, {}, TCastFormRequest::SSS(S::DateCMDJ)},
        {2, true, false, 0, {}, TCastFormRequest::SSS(S::UserCMDJ)},
        {11, false, true, 0, {}, TCastFormRequest::SSS(S::UserGold)},
        {12, false, false, 0, {}, TCastFormRequest::SSS(S::DateSixz)},
        {12, false, true, 0, {}, TCastFormRequest::SSS(S::UserSixz)},
        {5, false, false, 0, {}, TCastFormRequest::Divin(D::Divin6)},
        {5, false, false, 1, {}, TCastFormRequest::Divin(D::Num)},
        {5, false, false, 2, {}, TCastFormRequest::Divin(D::Time)},
        {5, false, false, 3, {}, TCastFormRequest::Divin(D::User)},
        {15, false, false, 0, {4, -1, -1}, TCastFormRequest::Divin(D::Divin1)},
        {15, false, false, 0, {4, 7, -1}, TCastFormRequest::Divin(D::Divin2)},
        {15, false, false, 0, {4, 7, 9}, TCastFormRequest::Divin(D::Divin3)},
        {15, false, false, 0, {4, -1, 9}, TCastFormRequest::Divin(D::Divin3)},
        {15, false, false, 1, {}, TCastFormRequest::Divin(D::Time)},
        {15, false, false, 2, {}, TCastFormRequest::Divin(D::Word)},
        {15, false, false, 3, {}, TCastFormRequest::Divin(D::User)},
        {16, false, false, 0, {}, TCastFormRequest::Divin(D::Time)},
        {22, false, false, 0, {}, TCastFormRequest::Divin(D::Time)},
        {9, false, false, 0, {}, TCastFormRequest{}},
    };
    for (const TCase &c : cases)
        EXPECT_TRUE(BirsEditForm(c.Module, c.UseFG, c.UserBoard, c.GetType, c.Numbers) == c.Form)
            << c.Module << " " << c.GetType;
}

// A form's caption names the way of casting, new or edited, in the
// interface's language alone: every way of both forms.
TEST_F(BirsDBFrameTest, FormCaptionsNameTheWayInTheInterfacesLanguage)
{
    using D = TEditDivinType;
    using S = TEditSSSType;
    // A sample of exact captions, with new and edited ones in both kinds; the loop further down
    // covers the remaining ways by their language alone.
    const struct
    {
        TCastFormRequest Form;
        bool IsNew;
        const char *Chinese, *English;
    } cases[] = {
        {TCastFormRequest::Divin(D::Divin2), true, "新增取二數", "New Two numbers"},
        {TCastFormRequest::Divin(D::Divin6), false, "修改六爻卦 (金錢卦)", "Edit Six-line cast (coins)"},
        {TCastFormRequest::Divin(D::User), false, "修改自訂卦", "Edit Custom cast"},
        {TCastFormRequest::SSS(S::DateCMDJ), false, "修改奇門日期", "Edit Qi Men date"},
        {TCastFormRequest::SSS(S::UserSixz), true, "新增自訂六壬", "New Custom six-ren"},
    };
    for (const bool english : {false, true}) {
        // The pointer lets the scope exist in the second round only; English lasts until it is
        // destroyed at the end of that round.
        std::unique_ptr<englishforms::TEnglishScope> scope;
        if (english)
            scope = std::make_unique<englishforms::TEnglishScope>();
        for (const auto &c : cases) {
            TCastFormRequest form = c.Form;
            form.IsNew = c.IsNew;
            EXPECT_EQ(CastFormCaption(form), QString::fromUtf8(english ? c.English : c.Chinese));
        }
        // Every way of both forms has its word.
        for (int type = 0; type <= int(D::User); ++type)
            for (const TCastFormRequest &form : {TCastFormRequest::Divin(D(type)), TCastFormRequest::SSS(S(type))}) {
                // TEditSSSType ends at UserSixz, before the other enum does. The larger values are
                // no ways of that form and must be skipped.
                if (form.Kind == TCastFormRequest::TKind::SSS && type > int(S::UserSixz))
                    continue;
                const QString caption = CastFormCaption(form);
                EXPECT_FALSE(CastFormWord(form).isEmpty()) << type;
                // Checks both directions: a Chinese caption must contain Han characters and an
                // English one must have none, so a word missing from either language shows up.
                EXPECT_EQ(englishforms::HasHan(caption), !english) << caption.toStdString();
            }
    }
}

// Covers the whole path of an addition: menu entry, form request, storing, reloading, selecting,
// recounting and opening the module's screen. The same record is then edited in place.
TEST_F(BirsDBFrameTest, AddingThroughAFormStoresSelectsRecountsAndOpens)
{
    Show(15);
    // Without the form in the program the user is told so and nothing is stored.
    ChooseAddItem(1);
    EXPECT_EQ(Message(), "本功能開發中...尚未開放！");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BirPlum"), 0);

    // Dated far before the new record, so it must end up second. It is also written behind the
    // screen's back, which makes the later count of 2 prove that the rows are counted anew and not
    // just raised by one.
    InsertCast("BirPlum", "older", 30000);
    std::vector<TCastFormRequest> asked;
    QStringList captions;
    // Stands in for the real form: it writes its result into the shared MyPlum record and reports
    // success through Done, upon which the frame stores that record. Done is called before the
    // handler returns, so everything is finished when ChooseAddItem or Tap comes back.
    RegisterCastForm(TCastFormRequest::TKind::Divin,
                     [&](QWidget *, const TCastFormRequest &Request, std::function<void(bool)> Done) {
                         asked.push_back(Request);
                         captions << Request.Caption;
                         TMyPlum &plum = soft->VojPlum->MyPlum();
                         plum.ItemText = Request.IsNew ? "新卦" : "改過";
                         plum.GetType = 0;
                         // The -1 marks the third number as absent. The row text then reads "5,8",
                         // and a later edit asks for the form of two numbers.
                         plum.GetDivin3 = {5, 8, -1};
                         plum.DivinDate().SetVojDate(1, 2030, 1, 1, 12, 0, 0, 0);
                         Done(true);
                     });
    int opened = 0;
    QString openedCaption;
    // The first function makes the screen's frame and the second opens it with its arguments. The
    // fake just counts the openings and keeps the caption, which should be the record's title.
    RegisterModuleScreen(
        TModuleScreenKind::MpDivin,
        [](QWidget *Owner) -> TVojFrame * {
            return new TVojFrame("FakeDivin", TFrameShowType::Margin, 320, 455, Owner);
        },
        [&](TVojFrame *, const TModuleScreenArgs &Args, TNotifyEvent) { ++opened, openedCaption = Args.Caption; });
    WaitForRelease();
    ChooseAddItem(1); // 取二數
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0] == TCastFormRequest::Divin(TEditDivinType::Divin2));
    EXPECT_TRUE(asked[0].IsNew);
    EXPECT_EQ(captions[0], "新增取二數");
    EXPECT_TRUE(soft->SysOp->LastBirModify);
    EXPECT_EQ(Titles(), (QStringList{"新卦", "older"}));
    EXPECT_EQ(frame->DBListView->currentRow(), 0);
    // Section 2 onward is the third line of the row, the second detail line.
    EXPECT_EQ(frame->DBListView->item(0)->text().section('\n', 2), "數字卦: 5,8");
    EXPECT_EQ(StoredCount("iPlumCount"), 2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(openedCaption, "新卦");

    // An edit asks the form of the stored kind and writes over the same row.
    const int key = frame->SelectedKey();
    // The button only switches the mode; the following tap on a row then edits that record instead
    // of just opening it.
    frame->EditFuncSB->click();
    EXPECT_EQ(frame->DBFuncType, TDBFuncType::Edit);
    Tap(0);
    ASSERT_EQ(asked.size(), 2u);
    // Nothing tells the frame which form made the record. It works that out from the stored
    // GetType 0 and the numbers 5, 8, -1.
    EXPECT_TRUE(asked[1] == TCastFormRequest::Divin(TEditDivinType::Divin2));
    EXPECT_FALSE(asked[1].IsNew);
    EXPECT_EQ(captions[1], "修改取二數");
    EXPECT_EQ(Titles(), (QStringList{"改過", "older"}));
    EXPECT_EQ(frame->SelectedKey(), key);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BirPlum"), 2);
    // Edit mode lasts for one record; afterwards a tap opens again.
    EXPECT_EQ(frame->DBFuncType, TDBFuncType::Next);
    EXPECT_EQ(opened, 2);
}

TEST_F(BirsDBFrameTest, ACancelledFormStoresNothing)
{
    // Done(false) is the answer of a form that was closed without saving.
    RegisterCastForm(TCastFormRequest::TKind::SSS,
                     [](QWidget *, const TCastFormRequest &, std::function<void(bool)> Done) { Done(false); });
    Show(2);
    ChooseAddItem(0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BirCMDJ"), 0);
    // The flag must stay down, because it reports changed records and nothing was changed.
    EXPECT_FALSE(soft->SysOp->LastBirModify);
    EXPECT_EQ(frame->DBFuncType, TDBFuncType::Next);
}

TEST_F(BirsDBFrameTest, DeletingRemovesTheRecordsWithTheirAttachmentsAndRecounts)
{
    // The dates fall from 45003 for 一 to 44999 for the title 5, so the rows stand in the order 一,
    // 2, 3, 4, 5 and row numbers can be used below.
    const int first = InsertCast("BirDivin", "一", 45003);
    for (int i = 0; i < 4; ++i)
        InsertCast("BirDivin", QString::number(i + 2), 45002 - i);
    // An attachment hangs on its record by iDivinKey; it must disappear with the record or it
    // would be left without an owner.
    Exec("INSERT INTO BirDivinAttach (iDivinKey, tItem) VALUES (:k, 'photo')", {{"k", first}});
    Show(5);
    ASSERT_EQ(Titles().size(), 5);

    frame->DelFuncSB->click();
    EXPECT_EQ(frame->DBFuncType, TDBFuncType::Del);
    Tap(0);
    ASSERT_TRUE(frame->MessageDlgFrame && frame->MessageDlgFrame->IsAttached());
    EXPECT_EQ(frame->MessageDlgFrame->CaptionLabel->text(), "是否刪除檔案 (一) ?");
    // Nothing is deleted by the tap itself; the confirmation does it, then reloads the list and
    // recounts.
    frame->MessageDlgFrame->OkButtonClick();
    EXPECT_EQ(Titles(), (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BirDivinAttach"), 0);
    EXPECT_EQ(StoredCount("iDivinCount"), 4);
    EXPECT_TRUE(soft->SysOp->LastBirModify);
    EXPECT_EQ(frame->DBFuncType, TDBFuncType::Next);

    // Multiple selection: nothing checked is refused, three checked go.
    WaitForRelease();
    frame->SelFuncSB->click();
    EXPECT_FALSE(frame->DBSelToolBar->isHidden());
    frame->SelDelSB->click();
    EXPECT_EQ(Message(), "尚未勾選檔案！");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BirDivin"), 4);
    WaitForRelease();
    // The list now holds 2, 3, 4, 5, so the rows 0, 1 and 3 are the records 2, 3 and 5, and 4 is
    // left. The gap at row 2 shows that the checked rows are deleted and not a run of neighbours.
    for (int row : {0, 1, 3})
        frame->DBListView->item(row)->setCheckState(Qt::Checked);
    frame->SelDelSB->click();
    EXPECT_EQ(frame->MessageDlgFrame->CaptionLabel->text(), "是否刪除複選的 3 筆資料？");
    frame->MessageDlgFrame->OkButtonClick();
    EXPECT_EQ(Titles(), QStringList{"4"});
    EXPECT_EQ(StoredCount("iDivinCount"), 1);
    EXPECT_TRUE(frame->DBSelToolBar->isHidden());
}

TEST_F(BirsDBFrameTest, ANewHouseTakesItsNameAndThePersonsBirthAndOpensItsScreen)
{
    // Answers the prompt at once, with blanks around the name that must be trimmed before it is
    // stored.
    frame->InputQuery = [](const QString &Prompt, std::function<void(const QString &)> Done) {
        EXPECT_EQ(Prompt, Translate("HouseAdd"));
        Done("  新家  ");
    };
    Show(9);
    // For houses the button asks for a name directly, without a menu of casting ways.
    frame->DBMenuButtonClick();
    EXPECT_EQ(Titles(), QStringList{"新家"});
    EXPECT_EQ(StoredCount("iHouseCount"), 1);
    EXPECT_EQ(soft->VojHouse->MyHouse().ItemText, "新家");
    // A new house starts with the birth moment of the current person, compared here as a date
    // number.
    EXPECT_DOUBLE_EQ(soft->VojHouse->MyHouse().Inter60MyData().FateDate().InputDateTime(),
                     soft->MyData().FateDate().InputDateTime());
    // The house screen is not in the program yet.
    EXPECT_EQ(Message(), "本功能開發中...尚未開放！");
}

TEST_F(BirsDBFrameTest, ARecordThatIsGoneOpensNothing)
{
    InsertCast("BirGold", "金口", 45000);
    Show(11);
    // Removes the record while its row still stands in the list, as happens when data changes
    // behind an open screen.
    Exec("DELETE FROM BirGold");
    Tap(0);
    // No screen is registered for this module, so going on to open it would have shown the message
    // about an unavailable function. An empty message shows that the tap stopped earlier.
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(frame->MessageDlgFrame);
}

TEST_F(BirsDBFrameTest, PicturesOfAListOfEachKind)
{
    struct TKind
    {
        int Module;
        const char *Name;
        std::vector<std::pair<const char *, TColumns>> Rows;
    };
    // Each kind brings rows with different casting ways, so that its longer and shorter detail
    // lines are laid out together.
    const TKind kinds[] = {
        {2,
         "qimen",
         {{"年運", {{"iUserInningYear", 3}, {"iUserInningMonth", -1}, {"iUserInningDay", 12}, {"iUserInningHour", -1}}},
          {"自訂盤",
           {{"iUseFG", 1}, {"iYearFG", 41}, {"iMonthFG", 3}, {"iDayFG", 15}, {"iHourFG", 50}, {"iUserGon5", 4}}}}},
        {5,
         "sixline",
         {{"問事業", {{"iGetType", 0}, {"iGet6", 123012}}},
          {"問財運", {{"iGetType", 1}, {"iGetN1", 3}, {"iGetN2", 8}, {"iGetN3", 12}}},
          {"問考試", {{"iGetType", 2}, {"rGetDate", GetNowDayNumber() - 30.5}}},
          {"問婚姻", {{"iGetType", 3}, {"iGetSrcDown", 6}, {"iGetSrcUp", 1}, {"iGetChgDown", 2}, {"iGetChgUp", 3}}}}},
        {8, "house", {{"老家", {{"rAngle", 370.0}}}, {"新居", {{"rAngle", 187.5}}}}},
        {11,
         "gold",
         {{"問出行", {{"iUserFlowYearDG", 1}, {"iDF", 3}}},
          {"自訂金口",
           {{"iUserGold", 1},
            {"iUserYearFG", 1},
            {"iUserMonthDG", 3},
            {"iUserDayFG", 2},
            {"iUserHourDG", 4},
            {"iUserMonthGen", 5},
            {"iUserFlowYearDG", -1}}}}},
        {12,
         "sixren",
         {{"問病", {{"iUserFlowYearDG", -1}, {"iHourType", 1}}},
          {"自訂六壬", {{"iUserSixz", 1}, {"iUserTGGod", 2}, {"iUserLayoutNum", 4}, {"iUserFlowYearDG", 6}}}}},
        {15,
         "plum",
         {{"梅花一", {{"iGetType", 0}, {"iGetN1", 5}, {"iGetN2", 8}, {"iGetN3", -1}}},
          {"梅花二", {{"iGetType", 2}, {"tGetText", "風雨"}}},
          {"梅花三", {{"iGetType", 1}, {"rGetDate", GetNowDayNumber() - 12.25}}}}},
        {16, "xuangua", {{"玄空一", {}}, {"玄空二", {}}}},
        {22, "cards", {{"牌陣一", {}}, {"牌陣二", {}}}},
    };
    for (const TKind &kind : kinds) {
        // Every row is a day older than the one before, so the list, sorted by newest first, keeps
        // the order of the table above.
        double date = GetNowDayNumber() - 1;
        for (const auto &[title, columns] : kind.Rows)
            InsertCast(BirsTableOf(kind.Module), QString::fromUtf8(title), date--, columns);
        Show(kind.Module);
        EXPECT_EQ(frame->DBListView->count(), int(kind.Rows.size()));
        testpics::Save(form.get(), QStringLiteral("birs-%1").arg(kind.Name));
        EXPECT_TRUE(textfit::NotWhole(form.get()).isEmpty()) << kind.Name << ":\n"
                                                             << textfit::NotWholeLines(form.get());
    }
}

// The Next button's toast on a list with no row highlighted keeps its words
// and lies where it hides nothing the user needs: not the hint of an empty
// list, not the one row listed, not the bars; at a laptop's and at a small
// screen's size.
TEST_F(BirsDBFrameTest, TheNextToastCoversNeitherTheHintNorARow)
{
    for (const QSize size : {QSize(800, 600), QSize(1366, 768)})
        for (const bool oneRow : {false, true}) {
            const QString what = QStringLiteral("%1x%2 %3")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(oneRow ? QStringLiteral("one row") : QStringLiteral("empty"));
            // Each round starts from an empty table, since the row of an earlier round would
            // otherwise still be listed.
            Exec("DELETE FROM BirCMDJ");
            if (oneRow)
                InsertCast("BirCMDJ", "問事業", 46000);
            form->resize(size);
            Show(2);
            QCoreApplication::processEvents();
            ASSERT_EQ(frame->DBListView->count(), oneRow ? 1 : 0) << what.toStdString();
            // Without a current row the Next button has nothing to open and answers with the
            // toast.
            frame->DBListView->setCurrentItem(nullptr);
            frame->NextFuncSB->click();
            QCoreApplication::processEvents();
            EXPECT_TRUE(toastchecks::Texts(form.get()).contains(Translate(QStringLiteral("DBNextMsg"))))
                << what.toStdString();
            const QStringList covered = toastchecks::Covered(form.get());
            EXPECT_TRUE(covered.isEmpty()) << what.toStdString() << ":\n"
                                           << covered.join(QLatin1Char('\n')).toStdString();
            if (size.width() == 800)
                testpics::Save(form.get(), QStringLiteral("toast-cast-list-next-") + (oneRow ? "one-row" : "empty"));
            frame->CancelButtonClick();
            WaitForRelease();
            // A toast still on screen could satisfy the text check of the following round even if
            // no new one appeared.
            QTest::qWait(2000); // the toast goes
        }
}

} // namespace
