// The map place picker against map pages, a map script and a geocoder that
// the test serves on 127.0.0.1, with the map settings in the user folder's
// "Deploy.ini": the point query, the script maps fed with numbers only, the
// marker and the address search, the location from a recorded fix, the free browser kept to web addresses,
// the page kept apart from the program, the picture wait, and the picture
// becoming the chart page's background (or, when it stays blank, not).
#include "screens/personal/PersonalFixture.h"

#include "screens/house/FrmHouseDraw.h"
#include "screens/house/FrmMap.h"
#include "screens/house/VojMapPages.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmPhotoEdit.h"
#include "shell/html/VojPlatformDialogs.h"

#include "calendar/zone/VojGeoServices.h"
#include "calendar/zone/VojPlaceIndex.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojStartup.h"
#include "foundation/lang/VojLangWords.h"
#include "support/UserWords.h"
#include "support/FakeHttpServer.h"
#include "support/TestEnv.h"
#include "support/Pictures.h"
#include "support/ContrastWalk.h"
#include "support/TextFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QNmeaPositionInfoSource>
#include <QPainter>
#include <QTemporaryFile>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A map page with something to see along its diagonal.
const QByteArray MapTestPage =
    "<!DOCTYPE html><html><head><title>map</title></head>"
    "<body style=\"margin:0;height:100vh;background:linear-gradient(135deg,#1565c0,#a5d6a7)\">"

    "<a id=\"web\" href=\"/other\">web</a></body></html>";

// The deployment's map script: it draws the map area and tells in the
// page's title what it was asked.
const QByteArray MapTestScript =
    "window.VojMap={"
    "show:function(el,lng,lat,zoom){el.style.background='linear-gradient(135deg,#2e7d32,#fff59d)';"
    "document.title='show:'+lng+','+lat+','+zoom;},"
    "mark:function(lat,lng){var m=document.getElementById('mk');if(!m){m=document.createElement('div');m.id='mk';"
    "document.body.appendChild(m);}m.style.cssText='position:absolute;left:45%;top:45%;width:24px;height:24px;"
    "border-radius:12px;background:#d50000';document.title='mark:'+lat+','+lng;},"
    "type:function(t){document.title='type:'+t;}};";

// Serves by path alone. A query such as "q=25.000000,121.000000" or a key does not change the
// answer, so tests check it in the requests the server has recorded. Paths not listed get a 404.
TFakeReply MapTestReply(const TFakeRequest &Request)
{
    if (Request.Path == QLatin1String("/map") || Request.Path == QLatin1String("/other"))
        return {200, MapTestPage, "text/html; charset=utf-8"};
    if (Request.Path == QLatin1String("/blank"))
        return {200, "<html><body style=\"background:#fff\"></body></html>", "text/html"};
    if (Request.Path == QLatin1String("/map.js"))
        return {200, MapTestScript, "application/javascript"};
    if (Request.Path == QLatin1String("/maps/api/geocode/xml")) {
        // The address is compared after full decoding, since it travels percent-encoded. Just this
        // one address has a place; other text gets ZERO_RESULTS with status 200, which makes "not
        // found" a regular answer of the geocoder and not a failed connection.
        if (Request.Query.queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded) == QStringLiteral("台北101"))
            return {200,
                    "<GeocodeResponse><status>OK</status><result><geometry><location><lat>25.033964</lat>"
                    "<lng>121.564468</lng></location></geometry></result></GeocodeResponse>",
                    "text/xml"};
        return {200, "<GeocodeResponse><status>ZERO_RESULTS</status></GeocodeResponse>", "text/xml"};
    }
    return {404, "missing"};
}

// Gives each test a local server that plays both the map sites and the geocoder, and a list of the
// messages shown to the user. Nothing is configured until a test calls Deploy, which is how the
// case without a site is reached.
class MapFrameTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        form->resize(600, 700);
        // The callback holds a pointer to this fixture, so TearDown puts empty dialogs back before
        // the fixture goes away.
        SetPlatformDialogs({[this](const QString &Text) { messages << Text; }, {}, {}});
        TGeoServices s;
        s.GoogleUrl = server.Url();
        s.Timeouts = {3000, 3000};
        SetGeoServices(s);
        SetInternetAvailable(true);
    }
    void TearDown() override
    {
        SetPlatformDialogs({});
        SetGeoServices(TGeoServices());
        SetInternetAvailable(false);
        // The settings live in a real file, so it is deleted first and InitConsts run after it. In
        // the other order the addresses of this test's server would remain in force for the next
        // test.
        QFile::remove(UserFolder() + QLatin1String(DeployFileName));
        InitConsts();
        QDir().mkpath(UserFolder());
        PersonalTest::TearDown();
    }
    // The map settings, pointing at the test's server.
    void Deploy(const QString &Mode10Path = QStringLiteral("/map"), const QByteArray &Extra = {})
    {
        QFile ini(UserFolder() + QLatin1String(DeployFileName));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(
            "[Map]\nMode10Url=" + server.Url(Mode10Path).toUtf8() + "\nMode11Script=" + server.Url("/map.js").toUtf8() +
            "\nMode12Script=" + server.Url("/map.js").toUtf8() + "\nMode13Script=" + server.Url("/map.js").toUtf8() +
            "\nMode14Url=" + server.Url("/map").toUtf8() + "\n" + Extra);
        ini.close();
        InitConsts();
        QDir().mkpath(UserFolder());
    }
    static QString Title(const TMapFrame &Frame)
    {
        // Without a web view the title reads as empty, so a wait can start before the frame has
        // made its view.
        return Frame.MapWebBrowser ? Frame.MapWebBrowser->title() : QString();
    }
    // The test pages and the script report through the document title, which makes it the signal
    // for what the page was last asked. A failed wait returns from this helper only; the calling
    // test goes on to its next line.
    static void WaitForTitle(const TMapFrame &Frame, const QString &Start)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Title(Frame).startsWith(Start); }, 30000));
    }
    std::unique_ptr<TMapFrame> Show(int Mode, const std::function<void(TMapFrame &)> &Prepare = {})
    {
        auto frame = std::make_unique<TMapFrame>();
        // Prepare runs before ShowFrame, so a point, an address or a location source set there
        // already counts for the first page loaded. Set afterwards, it would miss that first
        // request.
        if (Prepare)
            Prepare(*frame);
        frame->ShowFrame(Mode, [](QObject *) {});
        return frame;
    }
    // OK, then the wait for the picture to end in the frame's close.
    static void TakePicture(TMapFrame &Frame)
    {
        // The wait below ends as soon as ModalResult differs from mrNone, so a frame that had
        // already closed would pass it without taking any picture.
        ASSERT_EQ(Frame.ModalResult, mrNone);
        Frame.OkButton->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Frame.ModalResult != mrNone; }, 30000));
    }

    TFakeHttpServer server{&MapTestReply};
    // Filled by the message callback from SetUp. It stays empty when a picture succeeds and holds
    // the capture error when the picture stays blank.
    QStringList messages;
};

// Calls the page functions directly, with neither form nor server, so the addresses here are never
// loaded.
TEST(MapPages, OnlyWebAddressesOpenAndScriptsCarryFormattedNumbers)
{
    struct Case
    {
        const char *Url;
        // The answer depends on more than the address: the data: page is allowed with Pending set
        // and refused without it, and about:blank is allowed with Main false and refused with Main
        // true. A file: address is refused in both combinations tried.
        bool Main, Pending, Allowed;
    };
    const Case cases[] = {
        {"https://maps.example/x", true, false, true},
        {"http://127.0.0.1:8080/map", true, false, true},
        {"file:///etc/hostname", true, false, false},
        {"file:///etc/hostname", false, true, false},
        {"javascript:alert(1)", true, false, false},
        {"ftp://files.example/a", true, false, false},
        {"voj:open", false, false, false},
        {"http:///nohost", true, false, false},
        {"data:text/html,x", true, false, false},
        {"data:text/html,x", true, true, true}, // the program's own page while it loads
        {"about:blank", false, false, true},
        {"about:blank", true, false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MapNavigationAllowed(QUrl(QString::fromLatin1(c.Url)), c.Main, c.Pending), c.Allowed) << c.Url;

    // A decimal comma in the user's locale stays out of the page calls.
    testenv::ScopedLocale comma(QLocale(QLocale::German));
    // With the German locale a plain number format would give "25,000000", and the comma between
    // latitude and longitude could no longer be told from the decimal ones.
    EXPECT_EQ(MapPointUrl(QUrl("http://h.example/map"), 25, 121).toString(),
              "http://h.example/map?q=25.000000,121.000000");
    // An existing q is taken out and the new one appended, while other parameters stay. That is
    // why z=3 comes first in the result although it stood second in the address.
    EXPECT_EQ(MapPointUrl(QUrl("http://h.example/map?q=1,2&z=3"), 25.5, -121.25).toString(),
              "http://h.example/map?z=3&q=25.500000,-121.250000");
    // Longitude comes first here, with three decimals, whereas the marker call below takes
    // latitude first, with six. Swapping the two orders would still give a valid call, but for
    // another place. The last number is the zoom, 16 or 11 by map kind.
    EXPECT_EQ(MapShowCall(MapModeScript1, 121.5, 25.04), "VojMapShow(121.500,25.040,16)");
    EXPECT_EQ(MapShowCall(MapModeScript2, 121.5, 25.04), "VojMapShow(121.500,25.040,11)");
    // A coordinate that is not finite is replaced by the default centre, so neither "nan" nor
    // "inf" gets into the script call.
    EXPECT_EQ(MapShowCall(MapModeScript1, NAN, INFINITY), "VojMapShow(116.404,39.915,16)");
    EXPECT_EQ(MapMarkerCall(25.033964, 121.564468), "VojMapMarker(25.033964,121.564468)");
    // Type 7 comes out as 2, so the number handed in is not passed on unchecked.
    EXPECT_EQ(MapTypeCall(7), "VojMapType(2)");

    // The free browser's start: the last page, unless it is the free site's
    // mobile path or nothing.
    const QString site = QStringLiteral("https://free.example");
    EXPECT_EQ(FreeBrowserStart(QString(), site), site);
    // A last page under the site's /m/ path is dropped in favour of the start address. The next
    // case shows that an ordinary page is kept, with the blanks around it trimmed.
    EXPECT_EQ(FreeBrowserStart(site + "/m/place/1", site), site);
    EXPECT_EQ(FreeBrowserStart(" https://other.example/a ", site), "https://other.example/a");
}

TEST_F(MapFrameTest, SettingsGiveTheAddressesAndTheKeyTravelsOnlyOverHttps)
{
    // The settings' numbers and the mode names run in different orders: MapModeScript2 reads the
    // Mode13 entries and MapModeMarker the Mode12 ones. The entries here override the script
    // addresses that Deploy writes for both.
    Deploy(QStringLiteral("/map"),
           "Mode11Key=abcdefghijklmnopqrstuvwx\nMode13Script=https://maps.example/lib.js\n"
           "Mode13Key=0123456789abcdef0123456789abcdef\nMode12Script=http://maps.example/lib.js\nMode12Key=k1\n");
    EXPECT_EQ(MapSiteOf(MapModeWebPage).PageUrl.toString(), server.Url("/map"));
    // Loopback and https carry the key; plain http to another machine does not.
    EXPECT_EQ(MapSiteOf(MapModeScript1).Script.query(), "key=abcdefghijklmnopqrstuvwx");
    // Base is the server's address alone, with neither the script's path nor the key in it.
    EXPECT_EQ(MapSiteOf(MapModeScript1).Base.toString(), server.Url());
    EXPECT_EQ(MapSiteOf(MapModeScript2).Script.toString(),
              "https://maps.example/lib.js?key=0123456789abcdef0123456789abcdef");
    EXPECT_EQ(MapSiteOf(MapModeMarker).Script.toString(), "http://maps.example/lib.js");
    // The program's page names the script, escaped, and nothing typed.
    const QString page = MapPageHtml(MapModeScript1, MapSiteOf(MapModeScript1));
    EXPECT_TRUE(page.contains("src=\"" + server.Url("/map.js") + "?key=abcdefghijklmnopqrstuvwx\""))
        << page.toStdString();
    EXPECT_TRUE(page.contains("搜尋:"));
    EXPECT_TRUE(MapPageHtml(MapModeScript2, MapSiteOf(MapModeScript2)).contains("搜索:"));

    // A script that is not a web address counts as no site.
    {
        // The inner block closes the file, and so flushes it, before InitConsts runs. Opening with
        // WriteOnly also empties it, so the web addresses from Deploy are gone and only the file:
        // script is left to judge.
        QFile ini(UserFolder() + QLatin1String(DeployFileName));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Map]\nMode11Script=file:///tmp/map.js\n");
    }
    InitConsts();
    QDir().mkpath(UserFolder());
    EXPECT_FALSE(MapSiteOf(MapModeScript1).Configured());
}

TEST_F(MapFrameTest, WithoutASiteThePickerSaysItIsNotSetUp)
{
    // Deploy is not called here, so the web page mode has no address to open.
    auto frame = Show(MapModeWebPage);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->NoSiteLabel->isVisible(); }, 5000));
    EXPECT_EQ(frame->MapWebBrowser, nullptr);
    EXPECT_EQ(frame->NoSiteLabel->text(), Translate("NoSite"));
    EXPECT_FALSE(userwords::NamesASetting(frame->NoSiteLabel->text()));
    EXPECT_EQ(frame->NoSiteLabel->textFormat(), Qt::PlainText);
    // With no map on screen there is nothing to take a picture of, so Cancel is the one way out.
    EXPECT_FALSE(frame->OkButton->isEnabled());
    testpics::Save(frame.get(), QStringLiteral("map_picker_no_site"));
    frame->CancelButton->click();
    EXPECT_EQ(frame->ModalResult, mrCancel);
}

TEST_F(MapFrameTest, WebPageCentresOnThePointAndTheViewIsKeptApart)
{
    Deploy();
    auto frame = Show(MapModeWebPage, [](TMapFrame &F) {
        F.UserLL = true;
        F.Latitude = 25;
        F.Longitude = 121;
    });
    WaitForTitle(*frame, "map");
    ASSERT_FALSE(server.Requests.isEmpty());
    EXPECT_EQ(server.Requests.first().Path, "/map");
    // It is the first request that carries the point: the map opens centred, without a plain load
    // and a second one to move it.
    EXPECT_EQ(server.Requests.first().RawQuery, "q=25.000000,121.000000");
    EXPECT_TRUE(frame->WebGridPanelLayout->isVisible());
    EXPECT_FALSE(frame->MapTypeGridPanelLayout->isVisible());
    EXPECT_FALSE(frame->SearchLayout->isVisible());
    // Whether a location source exists depends on the machine, so the button is compared with the
    // sensor and not with a fixed answer.
    EXPECT_EQ(frame->GPSButton->isVisible(), frame->LocationSensor1 != nullptr);

    // No bridge to the program, no local page reading the web, and a link
    // to anything but a web address leads nowhere while a web link opens.
    QWebEnginePage *page = frame->MapWebBrowser->page();
    EXPECT_EQ(page->webChannel(), nullptr);
    EXPECT_FALSE(page->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    EXPECT_FALSE(page->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    // The page makes a blob: address out of its own content and tries to go there. A refused
    // navigation gives no event to wait for, hence the fixed wait before checking that the view is
    // still on /map.
    page->runJavaScript("location.href=URL.createObjectURL(new Blob(['<b>x</b>'],{type:'text/html'}))");
    QTest::qWait(1000);
    EXPECT_EQ(frame->MapWebBrowser->url().path(), "/map");
    page->runJavaScript("document.getElementById('web').click()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->MapWebBrowser->url().path() == QString("/other"); }, 10000));

    QTest::qWait(200);
    testpics::Save(frame.get(), QStringLiteral("map_picker_web"));
    TakePicture(*frame);
    EXPECT_EQ(frame->ModalResult, mrOk);
    EXPECT_FALSE(IsBitmapBlank(frame->MapBitmap, true, 0));
    EXPECT_EQ(frame->MapWebBrowser, nullptr); // the web view lives for one showing
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MapFrameTest, ScriptMapsAreCentredThroughNumbersOnly)
{
    Deploy();
    // Without a point: the default centre at the kind's zoom.
    auto first = Show(MapModeScript1);
    WaitForTitle(*first, "show:");
    // The default centre arrives although no point was set, so UserLL being off does not leave the
    // map without a position.
    EXPECT_EQ(Title(*first), "show:116.404,39.915,16");
    first->CancelButton->click();

    auto second = Show(MapModeScript2, [](TMapFrame &F) {
        F.UserLL = true;
        F.Longitude = 121.5;
        F.Latitude = 25.04;
    });
    WaitForTitle(*second, "show:");
    // The call is written with fixed decimals, as 121.500 and 25.040. The title shows 121.5 and
    // 25.04 because the script received numbers and JavaScript prints them without trailing zeros;
    // quoted strings would have kept the zeros.
    EXPECT_EQ(Title(*second), "show:121.5,25.04,11");
    // Reloading builds the map again.
    second->MapWebBrowser->page()->runJavaScript("document.title='reloading'");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Title(*second) == QString("reloading"); }, 5000));
    second->RefreshButton->click();
    WaitForTitle(*second, "show:");
    QTest::qWait(200);
    testpics::Save(second.get(), QStringLiteral("map_picker_script"));
}

// A place the delivered index knows moves the marker without the geocoder,
// and brings its zone along.
TEST_F(MapFrameTest, AddressSearchAsksThePlaceIndexBeforeTheGeocoder)
{
    Deploy();
    const QString link = DefaultPlaceIndexPath();
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    // Links the delivered index into the data folder only when none is there, and remembers having
    // done so. An index that was already in place is used as it is and not removed at the end.
    const bool linked = !QFile::exists(link) &&
                        QFile::link(testenv::SourceDir() + QStringLiteral("/data/data/Place.db"), link);
    ASSERT_TRUE(QFile::exists(link));
    // The address is in the field before the frame opens, and that alone starts the search; the
    // search button is not pressed in this test.
    auto frame = Show(MapModeMarker, [](TMapFrame &F) { F.AddressEdit->setText(QStringLiteral("怡保")); });
    WaitForTitle(*frame, "mark:");
    const QString title = Title(*frame);
    // Removed before the checks and reached even when the title wait fails, so the link does not
    // stay behind for other tests.
    if (linked)
        QFile::remove(link);
    EXPECT_TRUE(title.startsWith("mark:4.58")) << title.toStdString();
    EXPECT_TRUE(frame->PlaceFound);
    EXPECT_NEAR(frame->VojTimeZone1->Location().Latitude().Value(), 4.5841, 1e-3);
    EXPECT_NEAR(frame->VojTimeZone1->Location().Longitude().Value(), 101.0829, 1e-3);
    EXPECT_EQ(frame->VojTimeZone1->ID(), "Asia/Kuala_Lumpur");
    // The result alone would not show where the place came from, so the recorded requests are
    // searched for a call to the geocoder.
    for (const TFakeRequest &r : server.Requests)
        EXPECT_NE(r.Path, "/maps/api/geocode/xml");
}

TEST_F(MapFrameTest, AddressSearchMovesTheMarkerOrSaysNotFound)
{
    Deploy();
    // Typed text that looks like a script stays text: it only reaches the
    // geocoder, never the page.
    auto frame = Show(MapModeMarker, [](TMapFrame &F) {
        F.AddressEdit->setText(QStringLiteral("</script><script>document.title='typed'</script>"));
    });
    // The geocoder knows no such address and answers ZERO_RESULTS, which the frame reports as a
    // toast. The map itself still loads at its default view, hence the wait for "show:" after it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Toasts().contains(Translate("NoAddToLL")); }, 30000));
    EXPECT_FALSE(frame->PlaceFound);
    WaitForTitle(*frame, "show:");
    EXPECT_TRUE(frame->MapTypeGridPanelLayout->isVisible());
    EXPECT_FALSE(frame->WebGridPanelLayout->isVisible());
    EXPECT_TRUE(frame->AddressEdit->isVisible());
    EXPECT_FALSE(frame->UrlEdit->isVisible());

    frame->AddressEdit->setText(QStringLiteral("台北101"));
    frame->SearchButton->click();
    WaitForTitle(*frame, "mark:");
    EXPECT_EQ(Title(*frame), "mark:25.033964,121.564468");
    EXPECT_TRUE(frame->PlaceFound);
    EXPECT_NEAR(frame->VojTimeZone1->Location().Latitude().Value(), 25.033964, 1e-9);
    // The place keeps the name as it was typed, since the geocoder's answer holds only
    // coordinates.
    EXPECT_EQ(frame->VojTimeZone1->Location().Toponym(), QStringLiteral("台北101"));
    frame->SatelliteSB->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Title(*frame) == QString("type:1"); }, 5000));
    QTest::qWait(200);
    testpics::Save(frame.get(), QStringLiteral("map_picker_marker"));
}

// On a phone's width the address row keeps its prompt whole, in both
// styles and both languages (the English prompt is the longer one).
TEST_F(MapFrameTest, OnAPhonesWidthTheAddressPromptShowsWhole)
{
    Deploy();
    form->resize(360, 640);
    QStringList cut;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        // A new frame for each style and language, so its captions and layout are made under the
        // setting being checked. It is cancelled at the end of the round, before the next one
        // begins.
        auto frame = Show(MapModeMarker);
        WaitForTitle(*frame, "show:");
        QCoreApplication::processEvents();
        ASSERT_TRUE(frame->AddressEdit->isVisible());
        // Cut texts are gathered with their tag and judged once after the loop, so one failure
        // lists all affected combinations.
        for (const QString &line : textfit::CutTexts(frame->DialogPanel))
            cut << Tag + QStringLiteral(": ") + line;
        testpics::Save(frame.get(), QStringLiteral("map_picker_phone-") + Tag);
        frame->CancelButton->click();
    });
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MapFrameTest, FreeBrowserOpensOnlyWebAddresses)
{
    Deploy();
    // With nothing typed, the free browser starts from the Mode14Url setting, which Deploy points
    // at the server's /map.
    auto frame = Show(MapModeBrowser);
    WaitForTitle(*frame, "map");
    EXPECT_EQ(frame->UrlEdit->text(), server.Url("/map"));
    EXPECT_FALSE(frame->GPSButton->isVisible());
    EXPECT_TRUE(frame->UrlEdit->isVisible());
    // Three ways to leave the web: a file: address, a bare path without any scheme, and a script.
    // Each is refused with a toast.
    for (const char *typed : {"file:///etc/hostname", "/etc/passwd", "javascript:alert(1)"}) {
        frame->UrlEdit->setText(QString::fromLatin1(typed));
        frame->SearchButton->click();
        EXPECT_TRUE(Toasts().contains(Translate("NoWebUrl"))) << typed;
    }
    // Leaves time for a navigation that should not happen to show itself; the view must still be
    // on the first page.
    QTest::qWait(300);
    EXPECT_EQ(frame->MapWebBrowser->url().toString(), server.Url("/map"));
    frame->UrlEdit->setText(server.Url("/other"));
    frame->SearchButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->MapWebBrowser->url().path() == QString("/other"); }, 10000));
}

TEST_F(MapFrameTest, LocationCentresTheMapWhereASourceExists)
{
    Deploy();
    QTemporaryFile log;
    ASSERT_TRUE(log.open());
    // The coordinates are degrees and minutes run together: 2501.980 is 25 degrees 1.980 minutes,
    // and 1.980 / 60 gives 25.033. Likewise 12133.924 is 121 + 33.924 / 60 = 121.5654, the values
    // expected in the query below. A changed digit also needs a new checksum after the star.
    log.write("$GPRMC,123519,A,2501.980,N,12133.924,E,000.0,000.0,171226,,,A*76\r\n"
              "$GPRMC,123520,A,2501.980,N,12133.924,E,000.0,000.0,171226,,,A*7C\r\n");
    // Writing left the position at the end of the file; without going back the source would find
    // nothing to read. The log is declared before the frame, so it outlives it.
    log.seek(0);
    auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode);
    source->setDevice(&log);
    auto frame = Show(MapModeWebPage, [source](TMapFrame &F) { F.SetLocationSensor(source); });
    WaitForTitle(*frame, "map");
    EXPECT_EQ(server.Requests.first().RawQuery, ""); // no point yet
    ASSERT_TRUE(frame->GPSButton->isVisible());
    frame->GPSButton->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The first load without a point stays in the list, so the request made after the fix
            // is searched for and not taken by position.
            return std::any_of(server.Requests.begin(), server.Requests.end(),
                               [](const TFakeRequest &R) { return R.RawQuery == "q=25.033000,121.565400"; });
        },
        30000));
    EXPECT_TRUE(frame->UserLL);
    EXPECT_NEAR(frame->Longitude, 121.5654, 1e-9);
    frame->CancelButton->click();

    // Without a source there is no location button.
    auto plain = Show(MapModeScript1, [](TMapFrame &F) { F.SetLocationSensor(nullptr); });
    WaitForTitle(*plain, "show:");
    EXPECT_FALSE(plain->GPSButton->isVisible());
}

// Adds the chart page to the map tests, to follow the picker's result into the page's background
// and into the house record.
class MapBackgroundTest : public MapFrameTest
{
protected:
    std::unique_ptr<THouseDrawFrame> OpenPage()
    {
        QImage chart(300, 300, QImage::Format_ARGB32);
        chart.fill(Qt::transparent);
        QPainter p(&chart);
        p.setPen(QPen(Qt::red, 6));
        // The disc is partly transparent and the rest of the image fully so, which lets a
        // background laid under the chart show through in the saved picture.
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawEllipse(5, 5, 290, 290);
        p.drawLine(150, 5, 150, 150);
        // Painting must be finished before the image is handed to the page.
        p.end();
        auto page = std::make_unique<THouseDrawFrame>();
        page->BaseAngle = 180;
        page->HouseBitmap = chart;
        page->isO = true;
        page->ShowFrame(QString(), [](QObject *) {});
        return page;
    }
};

TEST_F(MapBackgroundTest, BackgroundMenuLeadsToTheMapAndItsPictureBecomesTheBackground)
{
    Deploy();
    TMyHouse &house = soft->VojHouse->MyHouse();
    // The record's point and address are what the picker opens with: they come back below as the
    // query q=25.000000,121.000000 and as the text of the address field.
    house.Longitude = 121;
    house.Latitude = 25;
    house.Address = QStringLiteral("台北101");
    auto page = OpenPage();
    page->BackImageSB->click();
    ASSERT_TRUE(page->MenuFrame && page->MenuFrame->IsAttached());
    EXPECT_EQ(page->MenuFrame->MenuAry, QStringList({Translate("mmMap"), Translate("mmPhoto")}));
    page->MenuFrame->MenuListViewItemClickEx(page->MapMenuID, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->MapCB->view()->isVisible(); }, 5000));
    page->MapCB->hidePopup();
    EXPECT_FALSE(page->MapCB->isVisible()); // nothing left over the tool bar
    // The system map is the free browser.
    page->MapCBChange(3);
    ASSERT_TRUE(page->MapFrame && page->MapFrame->IsAttached());
    EXPECT_EQ(page->MapFrame->MapMode, MapModeBrowser);
    page->MapFrame->CancelButton->click();
    // Cancelling the picker hands over no picture, so the page is still without a background.
    EXPECT_TRUE(page->Page.Background.isNull());
    // The same page opens its map frame again right after this, so the first showing is let
    // finish.
    WaitForRelease();

    page->MapCBChange(0);
    TMapFrame *map = page->MapFrame.Frame();
    EXPECT_TRUE(map->UserLL);
    EXPECT_EQ(map->AddressEdit->text(), QStringLiteral("台北101"));
    WaitForTitle(*map, "map");
    EXPECT_TRUE(std::any_of(server.Requests.begin(), server.Requests.end(), [](const TFakeRequest &R) {
        return R.Path == "/map" && R.RawQuery == "q=25.000000,121.000000";
    }));
    QTest::qWait(200);
    TakePicture(*map);
    ASSERT_TRUE(page->PhotoEditFrame && page->PhotoEditFrame->IsAttached());
    // The angle is the BaseAngle given in OpenPage; bringing in a picture has not turned the
    // chart.
    EXPECT_EQ(page->Page.NowAngle, 180);
    // Cancelling the photo editor drops only the editing. The picture is already the background,
    // and the page has taken its size.
    page->PhotoEditFrame->CancelButton->click();
    EXPECT_EQ(page->Page.PageSize(), QSizeF(map->MapBitmap.size()));
    EXPECT_EQ(page->Page.Background, map->MapBitmap);
    page->resize(600, 700);
    testpics::Save(page.get(), QStringLiteral("house_draw_map"));
}

TEST_F(MapBackgroundTest, APlaceFoundOnTheMapGoesToTheHouseRecord)
{
    Deploy();
    TMyHouse &house = soft->VojHouse->MyHouse();
    house.Address = QStringLiteral("台北101");
    auto page = OpenPage();
    page->MapFrameShow(MapModeMarker);
    TMapFrame *map = page->MapFrame.Frame();
    WaitForTitle(*map, "mark:");
    // The place goes to the record even on Cancel: finding a place and taking a picture are
    // separate results of one showing.
    map->CancelButton->click();
    EXPECT_NEAR(house.Latitude, 25.033964, 1e-9);
    EXPECT_NEAR(house.Longitude, 121.564468, 1e-9);
    EXPECT_EQ(house.Address, QStringLiteral("台北101"));
    EXPECT_TRUE(page->Page.Background.isNull()); // no picture was taken

    // A search that finds nothing leaves the record's place alone.
    WaitForRelease();
    // The server knows just one address, so this search fails. The coordinates of the first search
    // must stay, and the typed address must not be replaced.
    house.Address = QStringLiteral("無此地");
    page->MapFrameShow(MapModeMarker);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Toasts().contains(Translate("NoAddToLL")); }, 30000));
    map->CancelButton->click();
    EXPECT_NEAR(house.Latitude, 25.033964, 1e-9);
    EXPECT_EQ(house.Address, QStringLiteral("無此地"));
}

TEST_F(MapBackgroundTest, ABlankPictureEndsInAFailureAndKeepsTheBackground)
{
    Deploy(QStringLiteral("/blank"));
    auto page = OpenPage();
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(90, 140, 200));
    // A background is set first, so that a failed capture can be told from a page that never had
    // one.
    page->SetPhoto(photo, false);
    const QImage before = page->Page.Background;
    page->MapFrameShow(MapModeWebPage);
    TMapFrame *map = page->MapFrame.Frame();
    // The blank page has no title element to wait for, so the view's address and a recorded
    // request stand in as the sign that loading has begun.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return map->MapWebBrowser && !map->MapWebBrowser->url().isEmpty() && !server.Requests.isEmpty(); },
        30000));
    QTest::qWait(500);
    // The frame waits out its ticks for a picture that is not blank, and
    // ends the wait with the tick limit (fewer ticks when pictures are slow).
    QElapsedTimer clock;
    clock.start();
    TakePicture(*map);
    EXPECT_GE(map->CloseTicks(), 1);
    EXPECT_LE(map->CloseTicks(), 11);
    // The tick count may be lower when single pictures take long, but the time may not: 11 ticks
    // of 200 ms make at least 2200 ms before the frame gives up.
    EXPECT_GE(clock.elapsed(), 11 * 200);
    EXPECT_EQ(messages, QStringList({Translate("CaptureErr")}));
    // OK was pressed, yet the frame ends as cancelled, so the page treats it like no picture: the
    // editor does not open and the earlier photo stays.
    EXPECT_EQ(map->ModalResult, mrCancel);
    EXPECT_TRUE(map->MapBitmap.isNull());
    EXPECT_FALSE(page->PhotoEditFrame && page->PhotoEditFrame->IsAttached());
    EXPECT_EQ(page->Page.Background, before);
}

} // namespace
