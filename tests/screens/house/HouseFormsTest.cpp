// The house record form and the occupant form: occupants added, edited,
// moved and deleted on the form's own copy, the buttons that fit the
// selection, the occupant's year list and what OK writes back into the
// person; and pictures of the screen in each system.
#include "screens/personal/PersonalFixture.h"
#include "support/Pictures.h"

#include "screens/house/FrmHouse.h"
#include "screens/house/FrmHouseBir.h"
#include "screens/house/FrmHouseData.h"
#include "screens/house/FrmList2.h"
#include "screens/chart/FrmLL.h"
#include "support/PlaceDialogChecks.h"

#include "shell/dialogs/FrmMessageDlg.h"

#include "charts/house/VojMpHouseO.h"
#include "engines/house/VojMyHouse.h"
#include "foundation/lang/VojLangWords.h"
#include "support/Pictures.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Fixture for the forms that hang below the house screen. A test either opens the occupant form
// alone through OpenBir, or goes through the screen or record form and drives the occupants with
// AddOccupant, Names and Buttons.
class HouseFormsTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        // The base runs first because the lines below use soft, which it provides. The Remind
        // flags are cleared so that the first-use guide does not lie over a house screen opened by
        // a test.
        PersonalTest::SetUp();
        soft->SysOp->Remind.fill(false);
        soft->VojHouse->MyHouse().Init();
    }
    void TearDown() override
    {
        // The form is destroyed before the base takes down what the form was built on.
        bir.reset();
        PersonalTest::TearDown();
    }
    // Opens the occupant form on Person; answers the form.
    THouseBirFrame *OpenBir(const TMyData &Person)
    {
        // The new form is built before the old one is destroyed, and the assignment leaves a
        // pointer from an earlier call dead. Loops must therefore take the returned pointer again
        // in each pass.
        bir = std::make_unique<THouseBirFrame>();
        // The person goes into the form's own copy before ShowFrame, so the controls are filled
        // from it. Person itself is not touched by later edits.
        bir->MyDataTemp->Assign(Person);
        bir->ShowFrame(QStringLiteral("人員資料"), [this](QObject *) { ++closes; });
        return bir.get();
    }
    // A row holds the name on its first line and the life trigram on the next. Cutting at the
    // first line break leaves just the name, so the order of rows can be compared as a plain list.
    static QStringList Names(const QListWidget *List)
    {
        QStringList names;
        for (int i = 0; i < List->count(); ++i)
            names << List->item(i)->text().section(QLatin1Char('\n'), 0, 0);
        return names;
    }
    // The enabled state of the four buttons that depend on the selection. The defaulted comparison
    // lets one EXPECT_EQ check all four at once.
    struct TButtons
    {
        bool Edit, Del, Up, Down;
        bool operator==(const TButtons &) const = default;
    };
    static TButtons Buttons(const THouseDataFrame &F)
    {
        // The values must stand in the order of the fields. All four are bool, so a swapped pair
        // would still compile.
        return {F.BirEditSB->isEnabled(), F.BirDelSB->isEnabled(), F.BirUpSB->isEnabled(), F.BirDownSB->isEnabled()};
    }
    // Adds an occupant through the occupant form with a picked year.
    static void AddOccupant(THouseDataFrame &F, const QString &Name, int Year)
    {
        F.BirAddSB->click();
        THouseBirFrame *form = F.HouseBirFrame.Frame();
        // A failed ASSERT here leaves only this helper, not the calling test, which goes on and
        // then fails at its own list checks.
        ASSERT_TRUE(form && form->IsAttached());
        form->NameEdit->setText(Name);
        form->SexSB1->setChecked(true);
        form->BirTabControl->setCurrentWidget(form->YearTab);
        // Rows count from the first year of the list: 1984 - 1800 gives row 184.
        form->YearListView->setCurrentRow(Year - HouseYearFirst);
        form->OkButton->click();
        WaitForRelease();
    }
    std::unique_ptr<THouseBirFrame> bir;
    int closes = 0;
};

TEST_F(HouseFormsTest, TheYearListRunsFrom1800To2200WithBothTrigrams)
{
    TMyData person;
    person.FateDate().SetVojDate(1, 1984, 8, 1, 12, 0, 0, 0);
    for (bool taiwan : {false, true}) {
        // The flag is set before the form is opened, since the row texts checked below depend on
        // it.
        soft->SysOp->TaiwanYear = taiwan;
        THouseBirFrame *form = OpenBir(person);
        // Both ends count: 2200 - 1800 + 1 = 401.
        ASSERT_EQ(form->YearListView->count(), 401);
        // Row 184 is 1984, and its Taiwan year is 1984 - 1911 = 73. The second line gives the
        // female and then the male trigram, whichever way the years are written.
        EXPECT_EQ(form->YearListView->item(184)->text(),
                  (taiwan ? QStringLiteral("1984 (73) 甲子 年") : QStringLiteral("1984 甲子 年")) +
                      QStringLiteral("\n女艮 / 男兌"));
        // Row 111 is 1911, the year before the Taiwan count begins. That count has no year 0, so
        // 1911 reads -1 and not 0.
        EXPECT_EQ(form->YearListView->item(111)->text().section('\n', 0, 0),
                  taiwan ? QStringLiteral("1911 (-1) 辛亥 年") : QStringLiteral("1911 辛亥 年"));
        EXPECT_EQ(form->YearListView->currentRow(), 184);
        // A date inside its lunar year reads as a year-only person.
        EXPECT_EQ(form->BirTabControl->currentWidget(), form->YearTab);
    }
}

TEST_F(HouseFormsTest, TheListsTakeTheirSchemesOnlyInTheLightStyle)
{
    const QColor yellow = QColor::fromRgba(0xFFFFFF00), green = QColor::fromRgba(0xFF008000);
    for (bool light : {false, true}) {
        SCOPED_TRACE(light ? "light" : "dark");
        // Set before the forms of this pass are built, so that each one takes its colours under
        // the style being tested.
        soft->IsStyleLight = light;
        TMyData person;
        person.FateDate().SetVojDate(1, 1984, 8, 1, 12, 0, 0, 0);
        THouseBirFrame *form = OpenBir(person);
        // Comparing the match with light checks both directions: the light style must give yellow,
        // and the dark style must not.
        EXPECT_EQ(form->YearListView->palette().color(QPalette::Highlight) == yellow, light);
        // The local form hides the fixture's window of the same name, hence this->form. The frame
        // lives on the stack and goes at the end of the pass, after its Cancel button has closed
        // it.
        TList2Frame pair(this->form.get());
        pair.ShowFrame(
            QStringLiteral("山向"), [](QObject *) {}, 0);
        for (const QListWidget *list : {pair.ListView1, pair.ListView2})
            EXPECT_EQ(list->palette().color(QPalette::Highlight) == yellow, light) << list->objectName().toStdString();
        if (light) {
            // The chosen row's text must stay readable on the yellow.
            EXPECT_EQ(pair.ListView1->palette().color(QPalette::HighlightedText), QColor(Qt::black));
            // A row is selected in each form so that the pictures show the highlight and its text.
            form->YearListView->setCurrentRow(184);
            pair.ListView1->setCurrentRow(3);
            testpics::Save(form, QStringLiteral("house-occupant-light"));
            testpics::Save(&pair, QStringLiteral("house-star-pair-light"));
        }
        pair.CancelButton->click();
        THouseDataFrame data(this->form.get());
        data.ShowFrame(QStringLiteral("住宅資料"), [](QObject *) {});
        EXPECT_EQ(data.BirListView->palette().color(QPalette::Highlight) == green, light);
        data.CancelButton->click();
    }
}

TEST_F(HouseFormsTest, OnlyAPickedYearRewritesTheBirthDate)
{
    // One case of the occupant form's OK. When LunarSixth is set, the solar fields are not read
    // and stand at 0.
    struct TCase
    {
        const char *What;
        int PickYear;         // 0: the year is left alone
        int Year, Month, Day; // the solar date expected after OK
        bool LunarSixth;      // the date became the sixth lunar month
    };
    const TCase cases[] = {
        {"name only", 0, 1984, 8, 1, false},
        {"another year", 1990, 0, 0, 0, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        TMyData person;
        person.NameSrc = QStringLiteral("甲");
        person.FateDate().SetVojDate(1, 1984, 8, 1, 12, 0, 0, 0);
        THouseBirFrame *form = OpenBir(person);
        form->NameEdit->setText(QStringLiteral("乙"));
        // With PickYear 0 the list is not touched at all and keeps the row it opened on. For 1990
        // the row is 1990 - 1800 = 190.
        if (c.PickYear)
            form->YearListView->setCurrentRow(c.PickYear - HouseYearFirst);
        form->OkButton->click();
        // The form has closed but is still owned by bir, so its copy can be read after OK.
        const TVojDate &date = form->MyDataTemp->FateDate();
        EXPECT_EQ(form->MyDataTemp->NameSrc, QStringLiteral("乙"));
        EXPECT_EQ(form->ModalResult, mrOk);
        if (c.LunarSixth) {
            // Year_ and Month_ give the lunar date, while Year, Month and Day below give the solar
            // one. A picked year carries no month, and the form places it in the sixth lunar
            // month.
            EXPECT_EQ(int(date.Year_()), c.PickYear);
            EXPECT_EQ(int(date.Month_()), 6);
        } else {
            EXPECT_EQ(date.Year(), c.Year);
            EXPECT_EQ(date.Month(), c.Month);
            EXPECT_EQ(date.Day(), c.Day);
        }
    }
}

TEST_F(HouseFormsTest, OccupantsAreEditedOnTheCopyAndReachTheHouseOnlyOnOk)
{
    soft->NowVojSoft = 8;
    // The view is stored per module and must be set before ShowFrame, which builds the chart from
    // it. View 0 of module 8 is the square plan.
    soft->SysOp->LastMp[8] = 0;
    THouseFrame screen;
    screen.ShowFrame(QString(), [](QObject *) {});
    screen.HouseDataSB->click();
    THouseDataFrame *data = screen.HouseDataFrame.Frame();
    ASSERT_TRUE(data && data->IsAttached());
    // No occupants: only the add button works.
    EXPECT_EQ(data->BirListView->count(), 0);
    EXPECT_TRUE(data->BirAddSB->isEnabled());
    EXPECT_EQ(Buttons(*data), (TButtons{false, false, false, false}));
    AddOccupant(*data, QStringLiteral("甲"), 1984);
    AddOccupant(*data, QStringLiteral("乙"), 1990);
    AddOccupant(*data, QStringLiteral("丙"), 2000);
    ASSERT_EQ(Names(data->BirListView), (QStringList{"甲", "乙", "丙"}));
    // The text after the first line break is the trigram line. For a man born in 1984 it names 兌,
    // the same trigram that the year list gives for 男 in that year.
    EXPECT_EQ(data->BirListView->item(0)->text().section('\n', 1), QStringLiteral("1984甲子年7西兌命"));
    // After an add nothing is selected.
    EXPECT_EQ(Buttons(*data), (TButtons{false, false, false, false}));
    // With three rows, the first cannot move up, the last cannot move down and the middle one can
    // do both.
    const struct
    {
        int Row;
        TButtons Expected;
    } selections[] = {{0, {true, true, false, true}}, {1, {true, true, true, true}}, {2, {true, true, true, false}}};
    // The order of the cases matters after the loop: it ends with row 2 selected, and the move up
    // that follows starts from there.
    for (const auto &s : selections) {
        data->BirListView->setCurrentRow(s.Row);
        EXPECT_EQ(Buttons(*data), s.Expected) << s.Row;
    }
    // Move the last one up, then the first one down.
    data->BirUpSB->click();
    EXPECT_EQ(Names(data->BirListView), (QStringList{"甲", "丙", "乙"}));
    // The selection follows the moved occupant from row 2 to row 1, so a second click would move
    // the same one again.
    EXPECT_EQ(data->BirListView->currentRow(), 1);
    data->BirListView->setCurrentRow(0);
    // 甲 goes from row 0 to row 1 and stays selected, which is why the delete that follows removes
    // 甲 and leaves 丙 and 乙.
    data->BirDownSB->click();
    EXPECT_EQ(Names(data->BirListView), (QStringList{"丙", "甲", "乙"}));
    // Delete the selected one after the question.
    data->BirDelSB->click();
    // The delete button only opens the question. The row goes once its OK has been clicked.
    TMessageDlgFrame *question = data->MessageDlgFrame.Frame();
    ASSERT_TRUE(question && question->IsAttached());
    question->OkButton->click();
    WaitForRelease();
    EXPECT_EQ(Names(data->BirListView), (QStringList{"丙", "乙"}));
    EXPECT_EQ(Buttons(*data), (TButtons{false, false, false, false}));
    data->ItemEdit->setText(QStringLiteral("新居"));
    // Cancel: the house keeps no occupant and its old name.
    data->CancelButton->click();
    WaitForRelease();
    EXPECT_TRUE(soft->VojHouse->MyHouse().MyDataList.empty());
    EXPECT_FALSE(screen.HouseDataModify);
    // OK: the copy becomes the house.
    screen.HouseDataSB->click();
    // The pointer is fetched again because the earlier form was closed and released.
    data = screen.HouseDataFrame.Frame();
    AddOccupant(*data, QStringLiteral("丁"), 1962);
    data->ItemEdit->setText(QStringLiteral("新居"));
    data->TelEdit->setText(QStringLiteral("02-1234"));
    data->OkButton->click();
    WaitForRelease();
    const TMyHouse &house = soft->VojHouse->MyHouse();
    // One occupant, not three: the second opening began from the stored house, so 丙 and 乙 of the
    // cancelled copy did not come back. The size is asserted because the next line indexes the
    // list.
    ASSERT_EQ(house.MyDataList.size(), 1u);
    EXPECT_EQ(house.MyDataList[0]->NameSrc, QStringLiteral("丁"));
    EXPECT_EQ(house.ItemText, QStringLiteral("新居"));
    EXPECT_EQ(house.Tel, QStringLiteral("02-1234"));
    EXPECT_TRUE(screen.HouseDataModify);
}

TEST_F(HouseFormsTest, APickedPlaceSetsTheAddressAndPositionAndKeepsTheTypedFields)
{
    THouseDataFrame data;
    // The record form stands alone here, without the house screen, so the old address is put
    // straight into its copy before it is shown.
    data.MyHouseTemp->Address = QStringLiteral("舊址");
    data.ShowFrame(QStringLiteral("住宅資料"), [](QObject *) {});
    // These two are typed before the place frame opens, so that a refresh of the form after the
    // pick would lose them if they were not kept.
    data.ItemEdit->setText(QStringLiteral("新居"));
    data.TelEdit->setText(QStringLiteral("02-1234"));
    data.TimeZoneButton->click();
    TLLFrame *place = data.LLFrame.Frame();
    ASSERT_TRUE(place && place->IsAttached());
    place->ToponymEdit->setText(QStringLiteral("台北市"));
    place->LongitudeCB->setCurrentIndex(1); // east
    place->LongitudeEdit1->setText(QStringLiteral("121"));
    place->LongitudeEdit2->setText(QStringLiteral("30"));
    place->LongitudeEdit3->setText(QStringLiteral("0"));
    place->LatitudeCB->setCurrentIndex(0); // north
    place->LatitudeEdit1->setText(QStringLiteral("25"));
    place->LatitudeEdit2->setText(QStringLiteral("3"));
    place->LatitudeEdit3->setText(QStringLiteral("0"));
    place->OkButtonClick();
    const TMyHouse &house = *data.MyHouseTemp;
    EXPECT_EQ(house.Address, QStringLiteral("台北市"));
    EXPECT_EQ(data.AddressEdit->text(), QStringLiteral("台北市"));
    // Degrees, minutes and seconds become decimal degrees: 121 + 30/60 = 121.5, and for the
    // latitude 25 + 3/60 = 25.05.
    EXPECT_NEAR(house.Longitude, 121.5, 1e-6);
    EXPECT_NEAR(house.Latitude, 25.05, 1e-6);
    EXPECT_TRUE(data.LLText->text().contains(QStringLiteral("121"))) << data.LLText->text().toStdString();
    // The record form's own OK has not been clicked, yet its copy already holds the typed texts
    // next to the picked place.
    EXPECT_EQ(house.ItemText, QStringLiteral("新居"));
    EXPECT_EQ(house.Tel, QStringLiteral("02-1234"));
    WaitForRelease();
}

// The address field is read-only: a tap on it, like the button beside it,
// opens the place frame on the house's own place.
TEST_F(HouseFormsTest, ATapOnTheAddressFieldOpensThePlaceFrameOnTheHousesPlace)
{
    form->resize(480, 800);
    soft->NowVojSoft = 8;
    soft->SysOp->LastMp[8] = 0;
    // The place is stored in the house itself before the screen opens, and the record form then
    // copies it from there.
    TMyHouse &stored = soft->VojHouse->MyHouse();
    stored.Address = stored.Toponym = QStringLiteral("台中市"); // as a pick leaves them
    stored.Longitude = 120.68;
    stored.Latitude = 24.15;
    THouseFrame screen(form.get());
    screen.ShowFrame(QString(), [](QObject *) {});
    screen.HouseDataSB->click();
    THouseDataFrame *data = screen.HouseDataFrame.Frame();
    ASSERT_TRUE(data && data->IsAttached());
    EXPECT_EQ(data->AddressEdit->text(), QStringLiteral("台中市"));
    QTest::mouseClick(data->AddressEdit, Qt::LeftButton);
    TLLFrame *place = data->LLFrame.Frame();
    ASSERT_TRUE(place && place->IsAttached());
    EXPECT_EQ(place->CaptionLabel->text(), Translate(QStringLiteral("InputAddress")));
    EXPECT_EQ(place->ToponymEdit->text(), QStringLiteral("台中市"));
    // 120.68 degrees is 120 degrees, 40 minutes and 48 seconds, and the first field takes the
    // whole degrees.
    EXPECT_EQ(place->LongitudeEdit1->text(), QStringLiteral("120"));
    testpics::Save(form.get(), QStringLiteral("house-address-tapped"));
    // Cancelled, the house keeps its address.
    place->CancelButtonClick();
    WaitForRelease();
    EXPECT_EQ(data->AddressEdit->text(), QStringLiteral("台中市"));
    EXPECT_EQ(data->MyHouseTemp->Address, QStringLiteral("台中市"));
}

// On a laptop's window the place frame of the house form ends where its
// content does (it offers no time-correction box).
TEST_F(HouseFormsTest, ThePlaceFrameOfTheHouseFormEndsWithItsContentOnAWideWindow)
{
    form->resize(1366, 768);
    soft->NowVojSoft = 8;
    soft->SysOp->LastMp[8] = 0;
    THouseFrame screen(form.get());
    screen.ShowFrame(QString(), [](QObject *) {});
    screen.HouseDataSB->click();
    THouseDataFrame *data = screen.HouseDataFrame.Frame();
    ASSERT_TRUE(data && data->IsAttached());
    data->TimeZoneButton->click();
    TLLFrame *place = data->LLFrame.Frame();
    ASSERT_TRUE(place && place->IsAttached());
    // isVisible is also false while a parent is hidden, so the check means something only because
    // the frame was found attached just above.
    EXPECT_FALSE(place->UseTimeZoneChk->isVisible());
    placechecks::ExpectFitsItsContent(*place);
    testpics::Save(form.get(), QStringLiteral("place/place-dialog-1366-house"));
    place->CancelButtonClick();
    WaitForRelease();
}

TEST_F(HouseFormsTest, PicturesOfEachSystemOnPlanAndLuopan)
{
    form->resize(480, 800);
    TMyHouse &house = soft->VojHouse->MyHouse();
    // Angle and date are written straight into the record, so AccHouse must run before the charts
    // are drawn from them.
    house.Angle = 200;
    house.HouseDate().SetVojDate(1, 2024, 5, 1, 12, 0, 0, 0);
    soft->VojHouse->AccHouse();
    THouseFrame screen(form.get());
    // Each entry is a module, the index of one of its views, and the name its picture is saved
    // under.
    const struct
    {
        int Module, View;
        const char *Name;
    } shots[] = {{8, 0, "bj-plan"},    {8, 1, "bj-luopan"},       {9, 0, "sk-plan"},  {9, 1, "sk-luopan"},
                 {10, 0, "ck-luopan"}, {20, 2, "inter60-luopan"}, {21, 0, "gb-plan"}, {21, 1, "gb-luopan"}};
    for (const auto &shot : shots) {
        soft->NowVojSoft = shot.Module;
        soft->SysOp->LastMp[std::size_t(shot.Module)] = shot.View;
        // The same screen is shown again for each entry and takes up the module and view set just
        // before.
        screen.ShowFrame(QString(), [](QObject *) {});
        QTest::qWait(1200); // the luopan's turn
        ASSERT_NE(screen.NowMp, nullptr);
        EXPECT_FALSE(screen.NowMp->grab().toImage().isNull());
        testpics::Save(form.get(), QStringLiteral("house-%1").arg(QString::fromLatin1(shot.Name)));
    }
    // The screen still shows the last entry, so the record form is pictured over module 21.
    screen.HouseDataSB->click();
    testpics::Save(form.get(), QStringLiteral("house-record-form"));
}

} // namespace
