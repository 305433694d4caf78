// The board record form (Qi Men, gold formula, six-ren) on the core
// object's engines: what each kind shows and stores, the user-set pages'
// lists and pillars, the day or night default of a new cast, and that
// Cancel leaves the engine's record as it was while the working copy's
// pillars are edited.
#include "calendar/stems/VojFateFunc.h"
#include "screens/personal/PersonalFixture.h"

#include "screens/divination/FrmEditSSS.h"
#include "screens/divination/FrmUserCMDJs.h"
#include "screens/divination/FrmUserRens.h"
#include "screens/divination/VojCastFormsRegistry.h"
#include "screens/divination/VojDivinModules.h"
#include "screens/chart/FrmFG4s.h"
#include "screens/chart/VojCastForms.h"

#include "shell/html/FrmDates.h"

#include "calendar/date/VojDate.h"
#include "foundation/lang/VojLangWords.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "support/TextFit.h"

#include <QStyleOptionComboBox>
#include <QStyle>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QXmlStreamWriter>

namespace {

// Every stored field of a board record, as XML text.
QString BoardRecordXML(const TMyCastRecord &R)
{
    // Two records are compared by this whole text, so one changed field is enough to make them
    // differ.
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("Board"));
    const auto put = [&xml](const char *Name, const QVariant &Value) {
        xml.writeTextElement(QLatin1String(Name), Value.toString());
    };
    put("Item", R.ItemText);
    // Seventeen significant digits are enough to tell any two doubles apart, so even a tiny shift
    // of the moment changes the text. The default of six digits could hide it.
    put("Date", QString::number(R.CastDate().InputDateTime(), 'g', 17));
    put("Memo", R.Memo.join(QLatin1Char('\n')));
    put("Place", QStringLiteral("%1 %2 %3 %4").arg(R.Longitude).arg(R.Latitude).arg(R.Toponym).arg(R.UseTimeZone));
    put("Data", R.GetDataXML());
    // The record's real class decides which blocks are written: a cast that does not fit gives
    // null and its block is skipped.
    if (const auto *c = dynamic_cast<const TMyCMDJ *>(&R)) {
        put("UseFG", c->UseFG);
        put("Sex", c->Sex);
        put("Gon5", c->UserGon5);
        for (int i = 0; i < 4; ++i) {
            put("Pillar", c->MyCMDJP4[size_t(i)].FG());
            put("Inning", c->UserInning[size_t(i)]);
        }
    }
    // Gold and six-ren records both derive from TMyRenCast, so either one writes this shared block
    // first and then its own fields below.
    if (const auto *r = dynamic_cast<const TMyRenCast *>(&R)) {
        // These values share one tag and are told apart by their order alone; since the order is
        // fixed, two unequal values that changed places still alter the text.
        for (int v : {r->HourType, r->UserMonthGen, r->UserYearFG, r->UserMonthDG, r->UserDayFG, r->UserHourDG,
                      r->UserFlowYearDG})
            put("Value", v);
    }
    if (const auto *g = dynamic_cast<const TMyGold *>(&R)) {
        put("DF", g->DF);
        put("UserGold", g->UserGold);
    }
    if (const auto *s = dynamic_cast<const TMySixz *>(&R)) {
        put("UserSixz", s->UserSixz);
        put("TGGod", s->UserTGGod);
        put("Layout", s->UserLayoutNum);
    }
    xml.writeEndElement();
    return text;
}

// The dated and the user-set form of a board edit the same engine record, so both map to one
// module.
int ModuleOf(TEditSSSType Type)
{
    switch (Type) {
    case TEditSSSType::DateCMDJ:
    case TEditSSSType::UserCMDJ: return ModCMDJ;
    case TEditSSSType::DateGold:
    case TEditSSSType::UserGold: return ModGold;
    // Takes the two six-ren kinds; a kind added to the enum would also land here unless it gets
    // its own case.
    default: return ModSixz;
    }
}

// Holds one form per test, made after the base fixture is set up and destroyed before it is torn
// down. Tests open the form repeatedly on the same object, so what one kind shows or hides must be
// put right by the next opening.
class EditSSSFrameTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        frame = std::make_unique<TEditSSSFrame>();
    }
    void TearDown() override
    {
        frame.reset();
        PersonalTest::TearDown();
    }
    // Makes the kind's module the current one before showing the form, so that the two agree.
    void Open(TEditSSSType Type, bool IsNew = false)
    {
        soft->NowVojSoft = ModuleOf(Type);
        // Captioned as the cast list captions it.
        TCastFormRequest request = TCastFormRequest::SSS(Type);
        request.IsNew = IsNew;
        frame->ShowFrame(
            CastFormCaption(request), [this](QObject *) { ++closes; }, Type, IsNew);
    }
    // Dereferences the lookup directly, so it must be given a module that has a cast record, as
    // the three from ModuleOf do.
    TMyCastRecord &Engine(int Module) const { return *ModuleCastRecord(*soft, Module); }
    // Gives the three records known values that differ from those the tests enter later, so a
    // value that was not stored, or was stored by mistake, can be seen.
    void FillRecords()
    {
        TMyCMDJ &cmdj = soft->VojCMDJ->MyCMDJ();
        cmdj.ItemText = QStringLiteral("奇門");
        cmdj.Sex = 1;
        cmdj.UserGon5 = 3;
        // Innings are stored from 0, nine yang and then nine yin, with -1 for automatic. So 2 is
        // the third yang inning, and 11 = 9 + 2 is the third yin one.
        cmdj.UserInning = {2, -1, 11, 4};
        // The four pillars become 11, 12, 13 and 14, all different, so a mix-up of positions would
        // show.
        for (int i = 0; i < 4; ++i)
            cmdj.MyCMDJP4[size_t(i)].SetFG(11 + i);
        // Both casts are reached through their common base, which lets one loop fill the shared
        // fields; the fields of their own follow after it.
        for (TMyRenCast *r : {static_cast<TMyRenCast *>(&soft->VojGold->MyGold()),
                              static_cast<TMyRenCast *>(&soft->VojSixz->MySixz())}) {
            r->ItemText = QStringLiteral("占");
            r->HourType = 1;
            r->UserMonthGen = 5;
            r->UserYearFG = 1;  // 甲子
            r->UserMonthDG = 3; // 寅
            r->UserDayFG = 11;  // 甲戌
            r->UserHourDG = 1;  // 子
            r->UserFlowYearDG = 4;
            r->Memo = QStringList{QStringLiteral("舊")};
        }
        soft->VojGold->MyGold().DF = 7;
        soft->VojSixz->MySixz().UserTGGod = 6;
        for (int m : {ModCMDJ, ModGold, ModSixz})
            Engine(m).CastDate().SetVojDate(1, 2024, 6, 15, 10, 20, 0, 0);
    }
    // Asks for the widget's own hidden flag, not isVisible(), which is false whenever a parent is
    // not on screen. A null widget counts as not shown.
    static bool Shown(const QWidget *W) { return W && !W->isHidden(); }
    std::unique_ptr<TEditSSSFrame> frame;
    int closes = 0;
};

// Runs the six kinds through one form object and compares its controls and height with the table,
// then checks what OK stores.
TEST_F(EditSSSFrameTest, EachKindShowsItsPageAndControls)
{
    FillRecords();
    struct TCase
    {
        TEditSSSType Type;
        bool Sex, Misc, DF, Zone;
        // First entry of the flow-year list: automatic for a dated cast, none for a user-set one.
        const char *FlowFirst;
        int Page; // designed height of the page below
    } cases[] = {
        {TEditSSSType::DateCMDJ, true, false, false, true, "自動", 0},
        {TEditSSSType::UserCMDJ, true, false, false, false, "無", 300},
        {TEditSSSType::DateGold, false, true, true, true, "自動", 0},
        {TEditSSSType::UserGold, false, true, true, false, "無", 207},
        {TEditSSSType::DateSixz, false, true, false, true, "自動", 0},
        {TEditSSSType::UserSixz, false, true, false, false, "無", 282},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(int(c.Type));
        Open(c.Type);
        EXPECT_EQ(Shown(frame->SexLayout), c.Sex);
        EXPECT_EQ(Shown(frame->MiscLayout), c.Misc);
        EXPECT_EQ(Shown(frame->DFCB), c.DF);
        EXPECT_EQ(Shown(frame->TimeZoneButton), c.Zone);
        EXPECT_EQ(frame->UserFlowYearDGCB->itemText(0), QString::fromUtf8(c.FlowFirst));
        // A page height of 0 marks a dated kind, whose page is the date panel; its height is read
        // from the panel itself.
        const float page = c.Page ? float(c.Page) : float(frame->DatesFrame->height());
        // The height is the sum of the parts shown. For the user-set gold formula this is 48 + 53
        // + 42 + 207 = 350; for user-set Qi Men, without the 42, it is 48 + 53 + 300 = 401.
        EXPECT_FLOAT_EQ(frame->FrameShowData.Height, 48 + 53 + (c.Misc ? 42 : 0) + page);
        EXPECT_EQ(Shown(frame->DatesFrame), c.Page == 0);
        // OK stores this kind's record, and the release must be over before the same form is
        // opened again.
        frame->OkButton->click();
        WaitForRelease();
    }
    // The flags follow the kind, and position 0 of the flow year stores -1.
    EXPECT_TRUE(soft->VojSixz->MySixz().UserSixz);
    // The last gold form stored in the loop was the user-set one, so opening the dated kind and
    // pressing OK has to turn UserGold off.
    Open(TEditSSSType::DateGold);
    frame->UserFlowYearDGCB->setCurrentIndex(0);
    frame->OkButton->click();
    EXPECT_FALSE(soft->VojGold->MyGold().UserGold);
    EXPECT_EQ(soft->VojGold->MyGold().UserFlowYearDG, -1);
    EXPECT_EQ(soft->VojGold->MyGold().DF, 7);
    EXPECT_EQ(soft->VojGold->MyGold().HourType, 1); // an edited cast keeps its own
}

// Opens the same moment under both hour modes and compares the list's length, position and text.
TEST_F(EditSSSFrameTest, TheHourListFollowsTheModulesHourMode)
{
    // 23:33 is the late 子 hour of the 13-entry list, or 子 among the twelve
    // branches; a list filled in the other mode showed 丑.
    FillRecords();
    TDateOp &op = soft->VojCMDJ->MyCMDJ().CMDJDate().DateOp; // the hour mode of module 2
    // Kept so that the last line can put the engine's hour mode back.
    const std::uint16_t saved = op.HourMode();
    // Must come after FillRecords, which sets every record to 10:20.
    Engine(ModCMDJ).CastDate().SetVojDate(1, 2024, 6, 15, 23, 33, 0, 0);
    // Going 1, 0, 1 on one form covers the change of mode in both directions, so a list left over
    // from the opening before would be caught.
    for (const int mode : {1, 0, 1}) {
        SCOPED_TRACE(mode);
        // The mode has to be set before Open, since the list is expected to match the mode in
        // force at that time.
        op.SetHourMode(std::uint16_t(mode));
        Open(TEditSSSType::DateCMDJ);
        const QComboBox *hours = frame->DatesFrame->HourCB;
        EXPECT_EQ(hours->count(), mode == 0 ? 13 : 12);
        EXPECT_EQ(hours->currentIndex(), GetHourCBIndex(23, mode));
        EXPECT_TRUE(hours->currentText().contains(QStringLiteral("子"))) << hours->currentText().toStdString();
        frame->CancelButton->click();
        WaitForRelease();
    }
    op.SetHourMode(saved);
}

// Checks how list positions match stored values, first on the filled record and then on what OK
// writes back.
TEST_F(EditSSSFrameTest, QiMenPageListsAndStoresTheUserBoard)
{
    FillRecords();
    Open(TEditSSSType::UserCMDJ);
    TUserCMDJsFrame *page = frame->UserCMDJsFrame;
    const QStringList gon5{"坤 (二黑)", "乾 (六白)", "兌 (七赤)", "離 (九紫)",
                           "震 (三碧)", "巽 (四綠)", "坎 (一白)", "艮 (八白)"};
    ASSERT_EQ(page->UserGon5CB->count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(page->UserGon5CB->itemText(i), gon5.at(i));
    EXPECT_EQ(page->UserGon5CB->currentIndex(), 3);
    QComboBox *hour = page->UserInningCB[3];
    // Nineteen entries are the automatic one, nine yang and nine yin innings. Position is the
    // stored value plus one: position 10, the first yin inning, stands for 9.
    ASSERT_EQ(hour->count(), 19);
    EXPECT_EQ(hour->itemText(0), Translate(QStringLiteral("AutoInning")));
    EXPECT_EQ(hour->itemText(1), QStringLiteral("陽一局"));
    EXPECT_EQ(hour->itemText(10), QStringLiteral("陰一局"));
    EXPECT_EQ(page->UserInningCB[0]->currentText(), QStringLiteral("陽三局")); // stored 2
    EXPECT_EQ(page->UserInningCB[1]->currentIndex(), 0);                       // stored -1
    EXPECT_EQ(page->UserInningCB[2]->currentText(), QStringLiteral("陰三局")); // stored 11
    // All four lists go to automatic first, so only the hour's choice below may give a value other
    // than -1.
    for (QComboBox *list : page->UserInningCB)
        list->setCurrentIndex(0);
    hour->setCurrentIndex(hour->findText(QStringLiteral("陰一局")));
    // The palace list has no entry for none, so the position is stored unchanged: 6 stays 6.
    page->UserGon5CB->setCurrentIndex(6);
    frame->SexSB0->setChecked(true);
    frame->OkButton->click();
    const TMyCMDJ &cmdj = soft->VojCMDJ->MyCMDJ();
    EXPECT_EQ(cmdj.UserInning, (std::array<int, 4>{-1, -1, -1, 9}));
    EXPECT_EQ(cmdj.UserGon5, 6);
    EXPECT_EQ(cmdj.Sex, 0);
    EXPECT_TRUE(cmdj.UseFG);
}

// Chooses the lesson and then the god, then the lesson again, so that each is seen to clear the
// other before OK stores the result.
TEST_F(EditSSSFrameTest, SixRenGodAndLessonExcludeEachOther)
{
    FillRecords();
    Open(TEditSSSType::UserSixz);
    TUserSixzsFrame *page = frame->UserSixzsFrame;
    EXPECT_EQ(page->UserTGGodCB->currentIndex(), 7); // the stored branch 6, after "無"
    EXPECT_EQ(page->UserLayoutNumCB->itemText(3), QStringLiteral("第三局"));
    EXPECT_EQ(page->UserLayoutNumCB->itemText(12), QStringLiteral("第十二局"));
    // Gives the lesson a value first; without it, the check that choosing a god resets the lesson
    // to none could pass with nothing done.
    page->UserLayoutNumCB->setCurrentIndex(5);
    page->UserTGGodCB->setCurrentIndex(page->UserTGGodCB->findText(QStringLiteral("子")));
    EXPECT_EQ(page->UserLayoutNumCB->currentText(), QStringLiteral("無"));
    // Position 3 is the third lesson, because none stands at 0; it is stored as 2, and the cleared
    // god as -1.
    page->UserLayoutNumCB->setCurrentIndex(page->UserLayoutNumCB->findText(QStringLiteral("第三局")));
    EXPECT_EQ(page->UserTGGodCB->currentText(), QStringLiteral("無"));
    frame->OkButton->click();
    EXPECT_EQ(soft->VojSixz->MySixz().UserLayoutNum, 2);
    EXPECT_EQ(soft->VojSixz->MySixz().UserTGGod, -1);
}

// Runs the same steps on the gold and six-ren pages through their common base page, then reopens
// the form to see the month's stem worked out from the stored branch.
TEST_F(EditSSSFrameTest, RenPagesDeriveMonthAndHourStemsAndStoreBranches)
{
    FillRecords();
    for (TEditSSSType type : {TEditSSSType::UserGold, TEditSSSType::UserSixz}) {
        SCOPED_TRACE(int(type));
        Open(type);
        TUserRenFrame *page = type == TEditSSSType::UserGold ? static_cast<TUserRenFrame *>(frame->UserGoldsFrame)
                                                             : frame->UserSixzsFrame;
        // Year 甲子 with month 寅 gives 丙寅; day 甲戌 with hour 子 gives 甲子.
        EXPECT_EQ(page->FG4sFrame->FGButton[0]->text(), QStringLiteral("甲\n子"));
        EXPECT_EQ(page->FG4sFrame->FGButton[1]->text(), QStringLiteral("丙\n寅"));
        EXPECT_EQ(page->FG4sFrame->FGButton[3]->text(), QStringLiteral("甲\n子"));
        EXPECT_EQ(page->UserMonthGenCB->currentIndex(), 5);
        // A month pillar given with another stem keeps only its branch.
        page->FG4sFrame->SetPillarValue(1, 29, false); // 壬辰
        // Changes the day's pillar as well. The day is stored whole, as 15, while the hour is
        // stored as a branch only and so stays 1.
        page->FG4sFrame->SetPillarValue(2, 15, false); // 戊寅
        page->UserMonthGenCB->setCurrentIndex(9);
        frame->OkButton->click();
        // The downcast is valid because both modules in this loop hold a TMyRenCast.
        const auto &cast = static_cast<const TMyRenCast &>(Engine(ModuleOf(type)));
        // Pillar 29 has branch (29 - 1) % 12 + 1 = 5, counting 子 as 1; its stem 壬 is dropped.
        EXPECT_EQ(cast.UserMonthDG, 5); // 辰
        EXPECT_EQ(cast.UserDayFG, 15);
        EXPECT_EQ(cast.UserYearFG, 1);
        EXPECT_EQ(cast.UserHourDG, 1);
        EXPECT_EQ(cast.UserMonthGen, 9);
        WaitForRelease();
        Open(type);
        EXPECT_EQ(page->FG4sFrame->FGButton[1]->text(), QStringLiteral("戊\n辰")); // derived from 甲 again
        frame->CancelButton->click();
        WaitForRelease();
    }
}

// Night and day cases alternate on one form, so a choice left from the opening before would fail
// the next case.
TEST_F(EditSSSFrameTest, NewBoardCastsStartAsDayOrNightByTheCurrentTime)
{
    struct TCase
    {
        int Hour;
        TEditSSSType Type;
        bool Night;
    } cases[] = {{22, TEditSSSType::DateGold, true},
                 {12, TEditSSSType::DateGold, false},
                 {23, TEditSSSType::UserSixz, true},
                 {10, TEditSSSType::DateSixz, false}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Hour);
        // The current time has to be set before Open, as the form picks the default while it
        // opens.
        soft->NowDate->SetVojDate(1, 2024, 6, 15, c.Hour, 0, 0, 0);
        // Confirms that the clock itself calls this hour night or day, so a failure further down
        // points to the form.
        ASSERT_EQ(soft->NowDate->AutoHourType(), c.Night ? 1 : 0);
        Open(c.Type, true);
        EXPECT_EQ(frame->HourTypeSB1->isChecked(), c.Night);
        EXPECT_EQ(frame->HourTypeSB0->isChecked(), !c.Night);
        EXPECT_EQ(frame->ItemEdit->text(), QString());
        frame->CancelButton->click();
        WaitForRelease();
    }
}

// Compares the engine record's text before opening and after Cancel for each kind, with edits made
// in between.
TEST_F(EditSSSFrameTest, CancelLeavesTheEngineRecordByteIdentical)
{
    for (TEditSSSType type : {TEditSSSType::DateCMDJ, TEditSSSType::UserCMDJ, TEditSSSType::DateGold,
                              TEditSSSType::UserGold, TEditSSSType::DateSixz, TEditSSSType::UserSixz}) {
        SCOPED_TRACE(int(type));
        // Refilled for each kind, so no pass depends on what an earlier one left.
        FillRecords();
        const int module = ModuleOf(type);
        // Taken before Open, so a change made by merely opening the form would also be found.
        const QString before = BoardRecordXML(Engine(module));
        Open(type);
        // These edits differ from the filled values. They are made for every kind, even where the
        // control is hidden, since a hidden control must not reach the engine either.
        frame->ItemEdit->setText(QStringLiteral("改"));
        frame->HourTypeSB0->setChecked(true);
        frame->DFCB->setCurrentIndex(0);
        if (type == TEditSSSType::UserCMDJ) {
            // The page edits the working copy's own pillars, never the engine's.
            frame->UserCMDJsFrame->FG4sFrame->SetPillarValue(0, 33, false);
            EXPECT_EQ(frame->MyCMDJ1->MyCMDJP4[0].FG(), 33);
            EXPECT_EQ(soft->VojCMDJ->MyCMDJ().MyCMDJP4[0].FG(), 11);
        }
        frame->CancelButton->click();
        EXPECT_EQ(frame->ModalResult, mrCancel);
        EXPECT_EQ(BoardRecordXML(Engine(module)), before);
        WaitForRelease();
    }
    // OK hands the pillars on.
    Open(TEditSSSType::UserCMDJ);
    // Repeats the edit from the loop, this time with OK, which shows that the pillar does reach
    // the engine when it is meant to.
    frame->UserCMDJsFrame->FG4sFrame->SetPillarValue(0, 33, false);
    frame->OkButton->click();
    EXPECT_EQ(soft->VojCMDJ->MyCMDJ().MyCMDJP4[0].FG(), 33);
}

// Opens the form as a caller does, by looking up its handler by request kind, and follows a new
// gold cast through to OK.
TEST_F(EditSSSFrameTest, TheChartRecordListReachesTheFormThroughTheRegistry)
{
    RegisterCastForms();
    const TCastFormShow *show = FindCastForm(TCastFormRequest::TKind::SSS);
    // Stops the test here if nothing is registered, because the handler is dereferenced below.
    ASSERT_TRUE(show);
    FillRecords();
    soft->NowVojSoft = ModGold;
    TCastFormRequest request = TCastFormRequest::SSS(TEditSSSType::DateGold);
    request.IsNew = true;
    request.Caption = QStringLiteral("新增");
    // Collecting the answers in a list checks their number as well as their value: the callback
    // must come exactly once, with true.
    std::vector<bool> results;
    (*show)(form.get(), request, [&results](bool Ok) { results.push_back(Ok); });
    // The handler creates its own form under the parent window, so it is looked up there; the
    // fixture's frame is not involved.
    auto *shown = form->findChild<TEditSSSFrame *>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->CaptionLabel->text(), QStringLiteral("新增"));
    shown->ItemEdit->setText(QStringLiteral("新占"));
    shown->OkButton->click();
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(soft->VojGold->MyGold().ItemText, QStringLiteral("新占"));
    // The registry is not part of the fixture, so both kinds are given empty handlers again to
    // keep this test's forms from reaching later ones.
    RegisterCastForm(TCastFormRequest::TKind::Divin, {});
    RegisterCastForm(TCastFormRequest::TKind::SSS, {});
}

// Goes through the six kinds once per language, saving a picture of each and checking that no text
// is cut off.
TEST_F(EditSSSFrameTest, PicturesOfEveryPage)
{
    soft->IsStyleLight = true;
    FillRecords();
    const std::pair<TEditSSSType, const char *> cases[] = {
        {TEditSSSType::DateCMDJ, "qimen-date"},  {TEditSSSType::UserCMDJ, "qimen-user"},
        {TEditSSSType::DateGold, "gold-date"},   {TEditSSSType::UserGold, "gold-user"},
        {TEditSSSType::DateSixz, "sixren-date"}, {TEditSSSType::UserSixz, "sixren-user"}};
    // Each page shows its texts whole, in Chinese and in English (the
    // matter's prompt, "Female").
    for (const bool english : {false, true}) {
        // Both guards stay empty in the Chinese pass. In the English one they last to the end of
        // the pass, and the style, declared later, is released first.
        std::unique_ptr<englishforms::TEnglishScope> scope;
        std::unique_ptr<contrastwalk::TDeliveredStyle> style; // its font
        if (english) {
            scope = std::make_unique<englishforms::TEnglishScope>();
            style = std::make_unique<contrastwalk::TDeliveredStyle>(QStringLiteral("Light"));
            GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
        }
        frame = std::make_unique<TEditSSSFrame>(); // in the language in force
        for (const auto &[type, name] : cases) {
            const QString tag = QString::fromLatin1(name) + (english ? QStringLiteral("-en") : QString());
            Open(type);
            // The flow-year list's first entry ("Auto" of a dated cast) whole
            // in its field, clear of the arrow.
            if (QComboBox *flow = frame->UserFlowYearDGCB; flow->isVisibleTo(frame.get())) {
                flow->setCurrentIndex(0);
                QStyleOptionComboBox option;
                // Copies the widget's size, font and state into the option, from which the style
                // works out the edit field without the arrow.
                option.initFrom(flow);
                const QRect field =
                    flow->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, flow);
                // Asks for four pixels more than the text's own width.
                EXPECT_GE(field.width(), flow->fontMetrics().horizontalAdvance(flow->currentText()) + 4)
                    << tag.toStdString() << " " << flow->currentText().toStdString();
            }
            testpics::Save(form.get(), tag);
            // The two sides must differ: a Chinese caption has to contain Han characters and an
            // English one must have none.
            EXPECT_NE(englishforms::HasHan(frame->CaptionLabel->text()), english) << tag.toStdString();
            // On this phone-sized window the date panel's hour list is a
            // known exception.
            const QStringList known = textfit::PhoneHourList;
            EXPECT_TRUE(textfit::NotWhole(form.get(), known).isEmpty()) << tag.toStdString() << ":\n"
                                                                        << textfit::NotWholeLines(form.get(), known);
            // The prompt is drawn only while the field is empty, so the check for cut texts is run
            // a second time for it.
            frame->ItemEdit->clear(); // its prompt shows
            EXPECT_TRUE(textfit::NotWhole(form.get(), known).isEmpty()) << tag.toStdString() << " (no matter):\n"
                                                                        << textfit::NotWholeLines(form.get(), known);
            frame->CancelButton->click();
            WaitForRelease();
        }
    }
}

} // namespace
