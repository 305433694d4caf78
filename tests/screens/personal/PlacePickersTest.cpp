// The place picker and the zone list: the coordinate form both ways, the
// dialog's height with and without the time-correction box, the web lookup
// against a service on 127.0.0.1 (off the GUI thread, with its time-out),
// and the zone list's choice, count and empty OK.
#include "PersonalFixture.h"

#include "calendar/zone/FakeService.h"

#include "screens/personal/FrmLL.h"
#include "screens/personal/FrmTimeZone.h"
#include "screens/personal/VojGeoLookup.h"

#include "calendar/zone/VojGeoServices.h"
#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneDic.h"
#include "foundation/lang/VojConsts.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

class PlacePickersTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        zone.Location().SetToponym(QStringLiteral("臺北"));
        zone.Location().Longitude().SetValue(121.5);
        zone.Location().Latitude().SetValue(25.05);
        ASSERT_TRUE(zone.SetID(QStringLiteral("Asia/Taipei")));
    }
    void TearDown() override
    {
        SetGeoServices(TGeoServices());
        SetInternetAvailable(false);
        SetSiteHost(QString());
        PersonalTest::TearDown();
    }
    void UseService()
    {
        TGeoServices s;
        s.GoogleUrl = s.BaiduUrl = s.AmapUrl = s.GeoNamesUrl = service.BaseUrl();
        s.GoogleKey = QStringLiteral("TestKey0123456789");
        s.TimeZoneServiceUser = QStringLiteral("vojtests");
        s.Timeouts = {2000, 2000};
        SetGeoServices(s);
        SetInternetAvailable(true);
        SetSiteHost(QStringLiteral("127.0.0.1"));
    }

    FakeService service;
    TVojTimeZone zone;
};

TEST_F(PlacePickersTest, CoordinatesShowAsDegreesMinutesSecondsAndDirectionsSignThem)
{
    TLLFrame frame;
    frame.ShowFrame("出生地點時區", [](QObject *) {}, &zone, true);
    EXPECT_EQ(frame.LongitudeEdit1->text(), "121");
    EXPECT_EQ(frame.LongitudeEdit2->text(), "30");
    EXPECT_EQ(frame.LongitudeEdit3->text(), "0");
    EXPECT_EQ(frame.LongitudeCB->currentText(), "E東經");
    EXPECT_EQ(frame.LatitudeEdit2->text(), "3");
    EXPECT_EQ(frame.TimeZoneLabel->text(), "Asia/Taipei");

    // West and South make the values negative; unreadable numbers count as 0.
    frame.LongitudeCB->setCurrentIndex(0);
    frame.LatitudeCB->setCurrentIndex(1);
    frame.LatitudeEdit3->setText("x");
    frame.LongitudeEdit3->setText("30.5");
    frame.OkButton->click();
    EXPECT_EQ(frame.ModalResult, mrOk);
    EXPECT_NEAR(zone.Location().Longitude().Value(), -(121 + 30 / 60.0 + 30.5 / 3600), 1e-9);
    EXPECT_NEAR(zone.Location().Latitude().Value(), -(25 + 3 / 60.0), 1e-9);
}

TEST_F(PlacePickersTest, CancelLeavesThePlaceAndTheBoxDecidesHeightAndCoordinates)
{
    TLLFrame frame;
    frame.ShowFrame("", [](QObject *) {}, &zone, true);
    const float withBox = frame.FrameShowData.Height;
    frame.ToponymEdit->setText("高雄");
    frame.LongitudeEdit1->setText("100");
    frame.CancelButton->click();
    EXPECT_EQ(frame.ModalResult, mrCancel);
    EXPECT_EQ(zone.Location().Toponym(), "臺北");
    EXPECT_DOUBLE_EQ(zone.Location().Longitude().Value(), 121.5);
    WaitForRelease();
    frame.Detach();

    frame.ShowFrame("", [](QObject *) {}, &zone, false);
    EXPECT_TRUE(frame.UseTimeZoneChk->isHidden());
    EXPECT_FALSE(frame.LLRectangle->isHidden());
    EXPECT_FLOAT_EQ(withBox - frame.FrameShowData.Height, frame.UseTimeZoneChk->sizeHint().height() + 10);
    frame.Detach();

    frame.ShowFrame("", [](QObject *) {}, &zone, true);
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
    frame.ShowFrame("", [](QObject *) {}, &zone, true);
    frame.ToponymEdit->setText("東京");
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(5);
    frame.NetTimeZoneButton->click();
    EXPECT_TRUE(frame.GeoLookup->Running());
    EXPECT_FALSE(frame.NetTimeZoneButton->isEnabled());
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
    frame.GeoLookup->TimeoutMs = 300;
    frame.ShowFrame("", [](QObject *) {}, &zone, true);
    frame.ToponymEdit->setText("東京");
    frame.NetTimeZoneButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!frame.GeoLookup->Running(), 3000);
    EXPECT_TRUE(frame.NetTimeZoneButton->isEnabled());
    EXPECT_EQ(zone.Location().Toponym(), "臺北");
    EXPECT_DOUBLE_EQ(zone.Location().Longitude().Value(), 121.5);
    EXPECT_EQ(zone.ID(), "Asia/Taipei");
    // An empty name asks nothing.
    service.requests.clear();
    frame.ToponymEdit->setText("  ");
    frame.NetTimeZoneButton->click();
    EXPECT_FALSE(frame.GeoLookup->Running());
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST_F(PlacePickersTest, ZoneListPicksAZoneCountsItsItemsOnceAndRefusesAnEmptyOk)
{
    const QString data = testenv::SourceDir() + QStringLiteral("/data/");
    ASSERT_TRUE(ZoneDictionary->Init(data + "data/TimeZone.id", data + "lang/tw/TimeZone.lng"));
    TTimeZoneFrame frame;
    frame.ShowFrame("", [](QObject *) {}, &zone);
    const int count = frame.TimeZoneListView->count();
    ASSERT_GT(count, 300);
    EXPECT_TRUE(frame.CaptionLabel->text().endsWith(QStringLiteral(" (%1)").arg(count)));
    ASSERT_NE(frame.TimeZoneListView->currentItem(), nullptr);
    EXPECT_TRUE(frame.TimeZoneListView->currentItem()->text().endsWith("Asia/Taipei"));
    frame.SearchEdit->setText("Asia/Tokyo");
    QListWidgetItem *tokyo = nullptr;
    for (int i = 0; i < count; ++i)
        if (!frame.TimeZoneListView->item(i)->isHidden())
            tokyo = frame.TimeZoneListView->item(i);
    ASSERT_NE(tokyo, nullptr);
    frame.TimeZoneListView->setCurrentItem(tokyo);
    frame.OkButton->click();
    EXPECT_EQ(frame.ModalResult, mrOk);
    EXPECT_EQ(zone.ID(), "Asia/Tokyo");
    frame.Detach();

    frame.ShowFrame("", [](QObject *) {}, &zone);
    EXPECT_EQ(frame.CaptionLabel->text().count('('), 1);
    frame.TimeZoneListView->clearSelection();
    frame.TimeZoneListView->setCurrentRow(-1);
    frame.OkButton->click();
    EXPECT_EQ(frame.ModalResult, mrCancel);
    EXPECT_EQ(zone.ID(), "Asia/Tokyo");
}

} // namespace
