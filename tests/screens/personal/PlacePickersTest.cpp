// The place picker and the zone list: the coordinate form both ways, the
// dialog's height with and without the time-correction box, the offline
// place index (no site, no service, no network: names, the pick list, an
// unknown name), the web lookup against a service on 127.0.0.1 (off the GUI
// thread, with its time-out), and the zone list's choice, count and empty OK.
#include "PersonalFixture.h"

#include "calendar/zone/FakeService.h"

#include "screens/chart/FrmLL.h"
#include "screens/chart/FrmTimeZone.h"
#include "screens/chart/VojGeoLookup.h"

#include "calendar/zone/VojGeoServices.h"
#include "calendar/zone/VojPlaceIndex.h"
#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneDic.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/platform/VojConnectivity.h"
#include "support/UserWords.h"
#include "support/EnglishForms.h"
#include "support/TestEnv.h"
#include "support/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Gives each test a zone object standing at Taipei, which the dialogs receive by pointer and write
// to. Tests read the result from zone, and its known starting values show whether a dialog left it
// alone.
class PlacePickersTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        zone.Location().SetToponym(QStringLiteral("臺北"));
        zone.Location().Longitude().SetValue(121.5);
        zone.Location().Latitude().SetValue(25.05);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a
        // zone that was refused.
        ASSERT_TRUE(zone.SetID(QStringLiteral("Asia/Taipei")));
    }
    void TearDown() override
    {
        // Services, connectivity and site host are set through free functions rather than on the
        // fixture, so they are put back here to keep one test's configuration from reaching the
        // next.
        SetGeoServices(TGeoServices());
        SetInternetAvailable(false);
        SetSiteHost(QString());
        PersonalTest::TearDown();
    }
    void UseService()
    {
        TGeoServices s;
        // All four addresses lead to the one fake service, so whichever provider a lookup asks,
        // the request lands in the same list.
        s.GoogleUrl = s.BaiduUrl = s.AmapUrl = s.GeoNamesUrl = service.BaseUrl();
        s.GoogleKey = QStringLiteral("TestKey0123456789");
        s.TimeZoneServiceUser = QStringLiteral("vojtests");
        s.Timeouts = {2000, 2000};
        SetGeoServices(s);
        SetInternetAvailable(true);
        SetSiteHost(QStringLiteral("127.0.0.1"));
    }

    // The frame shown with the delivered index; the network stays off and
    // no service is configured unless a test says so.
    void ShowWithIndex(TLLFrame &Frame)
    {
        // The frame keeps a pointer to the fixture's index. Frames are locals of the test body and
        // so are gone before the fixture's members are.
        Frame.Places = &places;
        Frame.ShowFrame(
            "出生地點時區", [](QObject *) {}, &zone, true);
    }
    // Types Name and asks for the zone and coordinates.
    static void Ask(TLLFrame &Frame, const QString &Name)
    {
        Frame.ToponymEdit->setText(Name);
        // An index answer is complete when click returns. A web lookup has only been started by
        // then, and the caller must wait until Running turns false.
        Frame.NetTimeZoneButton->click();
    }
    // The message stands whole inside the dialog panel.
    static void ExpectMessageInside(const TLLFrame &Frame)
    {
        QCoreApplication::processEvents(); // the layout pass a user sees
        ASSERT_TRUE(Frame.LookupMessage->isVisible());
        EXPECT_TRUE(Frame.LookupMessage->wordWrap());
        // The label's position is relative to its own parent, so it is mapped into the panel's
        // coordinates before the two rectangles are compared.
        const QRect inPanel(Frame.LookupMessage->mapTo(Frame.DialogPanel, QPoint(0, 0)), Frame.LookupMessage->size());
        EXPECT_TRUE(Frame.DialogPanel->rect().contains(inPanel))
            << inPanel.x() << "," << inPanel.y() << " " << inPanel.width() << "x" << inPanel.height() << " in "
            << Frame.DialogPanel->width() << "x" << Frame.DialogPanel->height();
        // Lying inside the panel is not enough: a label lower than its wrapped text needs at its
        // present width would cut off the last lines.
        EXPECT_GE(Frame.LookupMessage->height(), Frame.LookupMessage->heightForWidth(Frame.LookupMessage->width()));
    }

    // Records the requests it receives, so an empty list proves that a lookup stayed offline.
    FakeService service;
    TVojTimeZone zone;
    TPlaceIndex places{testenv::SourceDir() + QStringLiteral("/data/data/Place.db")};
};

// One typed name with the texts and directions the dialog should show for it. Degrees and minutes
// are compared as unpadded text and seconds are left out. The sign is held by the direction alone:
// New York is 74 degrees with lngDir 0, West.
struct TTypedPlace
{
    const char *typed;
    const char *zone;
    const char *latDeg, *latMin, *lngDeg, *lngMin; // the edits after the lookup
    int latDir, lngDir;                            // 0: North / West, 1: South / East
};

TEST_F(PlacePickersTest, IndexGivesZoneAndCoordinatesWithoutSiteServiceOrNetwork)
{
    // No "Deploy.ini", no site, the network off: the service never hears a word.
    ASSERT_TRUE(places.Valid());
    const TTypedPlace rows[] = {
        {"台北市", "Asia/Taipei", "25", "2", "121", "31", 0, 1},
        {"上海", "Asia/Shanghai", "31", "13", "121", "27", 0, 1},
        {"香港", "Asia/Hong_Kong", "22", "16", "114", "10", 0, 1},
        {"Kuala Lumpur", "Asia/Kuala_Lumpur", "3", "8", "101", "41", 0, 1},
        {"new york", "America/New_York", "40", "42", "74", "0", 0, 0},
    };
    TLLFrame frame;
    ShowWithIndex(frame);
    for (const TTypedPlace &row : rows) {
        SCOPED_TRACE(row.typed);
        // No row expects London, so a lookup that failed to write the zone would be noticed.
        zone.SetID(QStringLiteral("Europe/London"));
        Ask(frame, QString::fromUtf8(row.typed));
        // Checked straight after the click: the index has answered within it and no web lookup was
        // started.
        EXPECT_FALSE(frame.GeoLookup->Running());
        EXPECT_TRUE(frame.PlaceList->isHidden());
        EXPECT_EQ(frame.TimeZoneLabel->text(), row.zone);
        EXPECT_EQ(zone.ID(), row.zone);
        EXPECT_EQ(frame.LatitudeEdit1->text(), row.latDeg);
        EXPECT_EQ(frame.LatitudeEdit2->text(), row.latMin);
        EXPECT_EQ(frame.LongitudeEdit1->text(), row.lngDeg);
        EXPECT_EQ(frame.LongitudeEdit2->text(), row.lngMin);
        EXPECT_EQ(frame.LatitudeCB->currentIndex(), row.latDir);
        EXPECT_EQ(frame.LongitudeCB->currentIndex(), row.lngDir);
        EXPECT_TRUE(frame.LookupMessage->text().contains(row.zone)) << frame.LookupMessage->text().toStdString();
        ExpectMessageInside(frame);
    }
    // 台北市 to two decimals, and the name kept in the script it was typed in.
    Ask(frame, QStringLiteral("台北市"));
    // The tolerance accepts 25.045 to 25.055, which is the value to two decimals.
    EXPECT_NEAR(zone.Location().Latitude().Value(), 25.05, 0.005);
    EXPECT_NEAR(zone.Location().Longitude().Value(), 121.53, 0.005);
    // Typed with 台, the name is stored with 臺, as the index spells it.
    EXPECT_EQ(zone.Location().Toponym(), "臺北市");
    EXPECT_TRUE(frame.LookupMessage->text().contains("UTC+0800")) << frame.LookupMessage->text().toStdString();
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST_F(PlacePickersTest, RepeatedNameOffersEveryPlaceAndThePickDecides)
{
    TLLFrame frame;
    ShowWithIndex(frame);
    Ask(frame, QStringLiteral("哥倫布"));
    ASSERT_FALSE(frame.PlaceList->isHidden());
    ASSERT_GE(frame.PlaceList->count(), 2);
    // Rows and PlaceMatches run in parallel; the pick below uses the row number as an index into
    // the matches.
    ASSERT_EQ(frame.PlaceList->count(), static_cast<int>(frame.PlaceMatches.size()));
    QStringList labels;
    for (int i = 0; i < frame.PlaceList->count(); ++i)
        labels.append(frame.PlaceList->item(i)->text());
    // removeDuplicates returns how many entries it dropped, so 0 means the user can tell all the
    // rows apart. A dropped entry would also shift the positions in labels away from the list's
    // rows.
    EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(" | ").toStdString();
    EXPECT_TRUE(labels.filter("巴西").size() == 1) << labels.join(" | ").toStdString();
    EXPECT_GE(labels.filter("美國").size(), 2) << labels.join(" | ").toStdString();
    // Nothing is taken before the pick.
    EXPECT_EQ(zone.ID(), "Asia/Taipei");
    EXPECT_DOUBLE_EQ(zone.Location().Longitude().Value(), 121.5);
    ExpectMessageInside(frame);

    const int brazil = static_cast<int>(labels.indexOf(labels.filter("巴西").front()));
    // Selecting a row is itself the pick: zone and coordinates are written at once, without OK.
    frame.PlaceList->setCurrentRow(brazil);
    EXPECT_EQ(zone.ID(), frame.PlaceMatches[static_cast<size_t>(brazil)].Zone);
    EXPECT_TRUE(zone.ID().startsWith("America/"));
    EXPECT_LT(zone.Location().Latitude().Value(), 0); // Colombo lies south of the equator
    EXPECT_EQ(frame.LatitudeCB->currentIndex(), 1);
    // The list still works after a pick, and a second choice replaces the first, here turning a
    // southern latitude into Ohio's.
    frame.PlaceList->setCurrentRow(0);
    EXPECT_EQ(zone.ID(), "America/New_York"); // the largest Columbus, Ohio
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST_F(PlacePickersTest, UnknownNameSaysSoInsideTheDialogAndChangesNothing)
{
    TLLFrame frame;
    ShowWithIndex(frame);
    // Taken before the lookup, because the message line changes the dialog's height.
    const float height = frame.FrameShowData.Height;
    Ask(frame, QStringLiteral("Xyzzyville"));
    EXPECT_FALSE(frame.GeoLookup->Running());
    EXPECT_TRUE(frame.LookupMessage->text().contains("Xyzzyville"));
    // The expected text is built from the same translation entry, so the check does not depend on
    // the wording of the loaded language.
    EXPECT_EQ(frame.LookupMessage->text(), Translate("PlaceNotFound").replace("%s", "Xyzzyville"));
    ExpectMessageInside(frame);
    EXPECT_GT(frame.FrameShowData.Height, height); // the dialog grew to hold it
    EXPECT_EQ(zone.ID(), "Asia/Taipei");
    // The unknown name stays in the edit only; the place keeps its own name.
    EXPECT_EQ(zone.Location().Toponym(), "臺北");
    EXPECT_TRUE(Toasts().isEmpty());

    // Asking the web with nothing configured says that the site is not set
    // up, in the user's words and the same wrapped line: no toast runs past
    // the window.
    frame.WebLookupButton->click();
    // With no service configured the web lookup ends within the click, so there is nothing to wait
    // for.
    EXPECT_FALSE(frame.GeoLookup->Running());
    EXPECT_EQ(frame.LookupMessage->text(), Translate("NoSite"));
    EXPECT_FALSE(userwords::NamesASetting(frame.LookupMessage->text()));
    ExpectMessageInside(frame);
    EXPECT_TRUE(Toasts().isEmpty());
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST_F(PlacePickersTest, WebAnswersANameTheIndexLacksWhereAServiceIsConfigured)
{
    UseService();
    // A web answer comes in two parts from two paths: the geocoding reply gives the coordinates
    // and the time zone reply gives the zone.
    service.SetReply(QStringLiteral("/maps/api/geocode/xml"),
                     "<GeocodeResponse><status>OK</status><result><geometry><location><lat>24.1</lat>"
                     "<lng>120.9</lng></location></geometry></result></GeocodeResponse>");
    service.SetReply(
        QStringLiteral("/maps/api/timezone/xml"),
        "<TimeZoneResponse><status>OK</status><time_zone_id>Asia/Taipei</time_zone_id></TimeZoneResponse>");
    TLLFrame frame;
    ShowWithIndex(frame);
    Ask(frame, QStringLiteral("上海"));
    // Even with a service configured the index is asked first, and a name it knows sends no
    // request.
    EXPECT_FALSE(frame.GeoLookup->Running()); // the index knows it
    EXPECT_EQ(zone.ID(), "Asia/Shanghai");
    EXPECT_TRUE(service.requests.isEmpty());
    Ask(frame, QStringLiteral("某某村"));
    EXPECT_TRUE(frame.GeoLookup->Running());
    // The macro runs the event loop while it waits, which lets the lookup's result reach the
    // dialog. Ten seconds is the upper limit, not the usual wait.
    QTRY_VERIFY_WITH_TIMEOUT(!frame.GeoLookup->Running(), 10000);
    EXPECT_FALSE(service.requests.isEmpty());
    EXPECT_NEAR(zone.Location().Latitude().Value(), 24.1, 1e-6);
    // The lookup of 上海 had moved the zone to Asia/Shanghai, so finding Asia/Taipei here shows the
    // web answer and not the fixture's starting value.
    EXPECT_EQ(zone.ID(), "Asia/Taipei");
}

// The dialog after 台北市, in traditional Chinese and in English.
TEST_F(PlacePickersTest, PicturesAfterTaipei)
{
    {
        // The inner block destroys this frame before the language changes; the English pictures
        // use a frame created afterwards.
        TLLFrame frame;
        ShowWithIndex(frame);
        Ask(frame, QStringLiteral("台北市"));
        testpics::Save(form.get(), "place-dialog-taipei-tw");
        Ask(frame, QStringLiteral("哥倫布"));
        testpics::Save(form.get(), "place-dialog-pick-list-tw");
        Ask(frame, QStringLiteral("Xyzzyville"));
        testpics::Save(form.get(), "place-dialog-unknown-tw");
    }
    // Must be in force before the second frame is created and shown, so that its texts are English
    // from the start.
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    TLLFrame frame;
    ShowWithIndex(frame);
    Ask(frame, QStringLiteral("台北市"));
    EXPECT_EQ(frame.NetTimeZoneButton->text(), "Get the zone and coordinates");
    EXPECT_TRUE(frame.LookupMessage->text().startsWith("Zone and coordinates found: Taipei, Taiwan"))
        << frame.LookupMessage->text().toStdString();
    testpics::Save(form.get(), "place-dialog-taipei-en");
    // No service is configured in this test, so the picture shows the message about the missing
    // site.
    frame.WebLookupButton->click();
    testpics::Save(form.get(), "place-dialog-no-site-en");
}

TEST_F(PlacePickersTest, CoordinatesShowAsDegreesMinutesSecondsAndDirectionsSignThem)
{
    TLLFrame frame;
    frame.ShowFrame(
        "出生地點時區", [](QObject *) {}, &zone, true);
    // 121.5 splits into 121 degrees, 0.5 * 60 = 30 minutes and 0 seconds; 25.05 gives 0.05 * 60 =
    // 3 minutes of latitude.
    EXPECT_EQ(frame.LongitudeEdit1->text(), "121");
    EXPECT_EQ(frame.LongitudeEdit2->text(), "30");
    EXPECT_EQ(frame.LongitudeEdit3->text(), "0");
    EXPECT_EQ(frame.LongitudeCB->currentText(), "E東經");
    EXPECT_EQ(frame.LatitudeEdit2->text(), "3");
    EXPECT_EQ(frame.TimeZoneLabel->text(), "Asia/Taipei");

    // West and South make the values negative; unreadable numbers count as 0.
    frame.LongitudeCB->setCurrentIndex(0);
    // The two boxes order their signs differently: index 0 is the negative side for longitude
    // (West), index 1 for latitude (South).
    frame.LatitudeCB->setCurrentIndex(1);
    frame.LatitudeEdit3->setText("x");
    frame.LongitudeEdit3->setText("30.5");
    frame.OkButton->click();
    EXPECT_EQ(frame.ModalResult, mrOk);
    // The parts are added first and the direction signs the sum: 121 + 0.5 + 0.00847 gives about
    // -121.50847. Negating the degrees alone would give a different value.
    EXPECT_NEAR(zone.Location().Longitude().Value(), -(121 + 30 / 60.0 + 30.5 / 3600), 1e-9);
    // The seconds edit holds "x" and adds 0, which leaves -(25 + 0.05) = -25.05.
    EXPECT_NEAR(zone.Location().Latitude().Value(), -(25 + 3 / 60.0), 1e-9);
}

TEST_F(PlacePickersTest, CancelLeavesThePlaceAndTheBoxDecidesHeightAndCoordinates)
{
    TLLFrame frame;
    frame.ShowFrame(
        "", [](QObject *) {}, &zone, true);
    const float withBox = frame.FrameShowData.Height;
    frame.ToponymEdit->setText("高雄");
    // Typed values stay in the edits until OK, unlike a lookup's answer, which goes into the zone
    // object at once. That is why Cancel has nothing to undo here.
    frame.LongitudeEdit1->setText("100");
    frame.CancelButton->click();
    EXPECT_EQ(frame.ModalResult, mrCancel);
    EXPECT_EQ(zone.Location().Toponym(), "臺北");
    EXPECT_DOUBLE_EQ(zone.Location().Longitude().Value(), 121.5);
    // The closing dialog is given time to let go and is then detached, so that the same frame can
    // be shown again.
    WaitForRelease();
    frame.Detach();

    frame.ShowFrame(
        "", [](QObject *) {}, &zone, false);
    EXPECT_TRUE(frame.UseTimeZoneChk->isHidden());
    EXPECT_FALSE(frame.LLRectangle->isHidden());
    // Without the box the dialog is lower by exactly the box's preferred height plus 10 for the
    // gap.
    EXPECT_FLOAT_EQ(withBox - frame.FrameShowData.Height, frame.UseTimeZoneChk->sizeHint().height() + 10);
    frame.Detach();

    frame.ShowFrame(
        "", [](QObject *) {}, &zone, true);
    // A box that is not offered leaves the coordinates visible, as above, while a box that is
    // offered and switched off hides them and clears UseTimeZone.
    frame.UseTimeZoneChk->setChecked(false);
    EXPECT_TRUE(frame.LLRectangle->isHidden());
    EXPECT_FALSE(frame.UseTimeZone);
    frame.UseTimeZoneChk->setChecked(true);
    EXPECT_FALSE(frame.LLRectangle->isHidden());
}

TEST_F(PlacePickersTest, WebLookupRunsOffTheGuiThreadAndFillsPlaceAndZone)
{
    UseService();
    service.SetReply(QStringLiteral("/maps/api/geocode/xml"),
                     "<GeocodeResponse><status>OK</status><result><geometry><location><lat>35.6895</lat>"
                     "<lng>139.6917</lng></location></geometry></result></GeocodeResponse>");
    service.SetReply(QStringLiteral("/maps/api/timezone/xml"),
                     "<TimeZoneResponse><status>OK</status><time_zone_id>Asia/Tokyo</time_zone_id></TimeZoneResponse>");
    TLLFrame frame;
    frame.ShowFrame(
        "", [](QObject *) {}, &zone, true);
    frame.ToponymEdit->setText("東京");
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    // Timer ticks are delivered only by the event loop. If the lookup blocked the GUI thread, none
    // could arrive while it waited and the count would stay 0.
    tick.start(5);
    frame.WebLookupButton->click();
    EXPECT_TRUE(frame.GeoLookup->Running());
    // Both lookup buttons are disabled while one lookup runs, so a second cannot be started over
    // it from either.
    EXPECT_FALSE(frame.NetTimeZoneButton->isEnabled());
    EXPECT_FALSE(frame.WebLookupButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!frame.GeoLookup->Running(), 10000);
    EXPECT_TRUE(frame.NetTimeZoneButton->isEnabled());
    EXPECT_GT(ticks, 0); // the event loop ran while the lookup waited on the network
    EXPECT_EQ(frame.TimeZoneLabel->text(), "Asia/Tokyo");
    EXPECT_EQ(frame.LongitudeEdit1->text(), "139");
    EXPECT_NEAR(zone.Location().Latitude().Value(), 35.6895, 1e-6);
    EXPECT_EQ(zone.ID(), "Asia/Tokyo");
}

TEST_F(PlacePickersTest, LookupThatNeverAnswersIsGivenUpAndChangesNothing)
{
    UseService();
    service.hang = true;
    TLLFrame frame;
    // Shortens the wait for an answer to 300 ms; it is set before the click that starts the
    // lookup.
    frame.GeoLookup->TimeoutMs = 300;
    frame.ShowFrame(
        "", [](QObject *) {}, &zone, true);
    frame.ToponymEdit->setText("東京");
    frame.WebLookupButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!frame.GeoLookup->Running(), 3000);
    // Giving up must enable the buttons again, or the user could not retry.
    EXPECT_TRUE(frame.NetTimeZoneButton->isEnabled());
    EXPECT_EQ(zone.Location().Toponym(), "臺北");
    EXPECT_DOUBLE_EQ(zone.Location().Longitude().Value(), 121.5);
    EXPECT_EQ(zone.ID(), "Asia/Taipei");
    // An empty name asks nothing.
    service.requests.clear();
    // Blanks alone count as an empty name, for the web button and for the index button.
    frame.ToponymEdit->setText("  ");
    frame.WebLookupButton->click();
    EXPECT_FALSE(frame.GeoLookup->Running());
    frame.NetTimeZoneButton->click();
    EXPECT_FALSE(frame.GeoLookup->Running());
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST_F(PlacePickersTest, ZoneListPicksAZoneCountsItsItemsOnceAndRefusesAnEmptyOk)
{
    const QString data = testenv::SourceDir() + QStringLiteral("/data/");
    // The zone list takes its entries from this dictionary, loaded here with the zone identifiers
    // and their traditional Chinese names.
    ASSERT_TRUE(ZoneDictionary->Init(data + "data/TimeZone.id", data + "lang/tw/TimeZone.lng"));
    TTimeZoneFrame frame;
    frame.ShowFrame(
        "", [](QObject *) {}, &zone);
    const int count = frame.TimeZoneListView->count();
    ASSERT_GT(count, 300);
    EXPECT_TRUE(frame.CaptionLabel->text().endsWith(QStringLiteral(" (%1)").arg(count)));
    ASSERT_NE(frame.TimeZoneListView->currentItem(), nullptr);
    EXPECT_TRUE(frame.TimeZoneListView->currentItem()->text().endsWith("Asia/Taipei"));
    frame.SearchEdit->setText("Asia/Tokyo");
    QListWidgetItem *tokyo = nullptr;
    // The search hides rows instead of removing them, so the count taken earlier still covers the
    // list. The loop keeps the last row left visible.
    for (int i = 0; i < count; ++i)
        if (!frame.TimeZoneListView->item(i)->isHidden())
            tokyo = frame.TimeZoneListView->item(i);
    ASSERT_NE(tokyo, nullptr);
    frame.TimeZoneListView->setCurrentItem(tokyo);
    frame.OkButton->click();
    EXPECT_EQ(frame.ModalResult, mrOk);
    EXPECT_EQ(zone.ID(), "Asia/Tokyo");
    frame.Detach();

    frame.ShowFrame(
        "", [](QObject *) {}, &zone);
    // This is the second showing of the same frame; the caption must carry one item count, not
    // gain another each time.
    EXPECT_EQ(frame.CaptionLabel->text().count('('), 1);
    frame.TimeZoneListView->clearSelection();
    // Clearing the selection does not clear the current item, so the current row is set to -1 as
    // well.
    frame.TimeZoneListView->setCurrentRow(-1);
    frame.OkButton->click();
    // OK with no zone chosen is answered as a cancel, and the zone picked in the first showing
    // stays.
    EXPECT_EQ(frame.ModalResult, mrCancel);
    EXPECT_EQ(zone.ID(), "Asia/Tokyo");
}

} // namespace
