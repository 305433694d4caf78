/*
 * Looks up coordinates, addresses and time zones through web services played by a local server,
 * and checks the HTTP fetch beneath them. In the Geocode fixture every service address leads to
 * one FakeService. A test sets replies by path, calls TVojTimeZone, then compares the recorded
 * request targets and the resulting place or zone. The service settings and the Internet flag are
 * global, so set-up installs them and tear-down resets them. The HttpGet cases provoke time-outs
 * and a refusal without the fixture, and one case reads the settings from a file in a temporary
 * home.
 */
#include "calendar/zone/VojGeoServices.h"
#include "calendar/zone/VojGeoRequest.h"
#include "foundation/text/VojHttpGet.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojStartup.h"
#include "foundation/lang/VojLangStr.h"
#include "FakeService.h"
#include "ZoneTestUtil.h"
#include "calendar/zone/VojPlaceIndex.h"
#include "support/TempHome.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The keys use only characters that percent-encoding leaves alone, so they can be compared
// literally within a request target.
const QString GoogleKey = QStringLiteral("AIzaTest-Key_0123456789abcdefghijklmno");
const QString BaiduKey = QStringLiteral("BaiduTestKey0123456789ab");
const QString AmapKey = QStringLiteral("0123456789abcdef0123456789abcdef");

// Each test gets a fresh object, so the recorded requests and replies start out empty. The server
// is already listening when SetUp asks for its address, because its constructor opens the port.
class Geocode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TGeoServices s;
        // All services share one server and are told apart by the path of the request alone.
        s.GoogleUrl = s.BaiduUrl = s.AmapUrl = s.GeoNamesUrl = service.BaseUrl();
        s.GoogleKey = GoogleKey;
        s.BaiduKey = BaiduKey;
        s.AmapKey = AmapKey;
        s.TimeZoneServiceUser = QStringLiteral("vojtests");
        s.Timeouts = {3000, 3000};
        SetGeoServices(s);
        SetInternetAvailable(true);
        tz.Location().SetToponym(QStringLiteral("中原"));
        // Both values are whole seconds, 33' 45" and 2' 15", so splitting them into parts loses
        // nothing and ExpectPlaceUntouched can compare them exactly.
        tz.Location().Longitude().SetValue(121.5625);
        tz.Location().Latitude().SetValue(25.0375);
    }
    void TearDown() override
    {
        // The settings outlive the fixture, so they are cleared before the server they point to
        // goes away.
        SetGeoServices(TGeoServices());
        SetInternetAvailable(false);
    }
    // The name and both coordinates are checked together, so an answer applied only in part is
    // noticed as well.
    void ExpectPlaceUntouched() const
    {
        EXPECT_EQ(tz.Location().Toponym(), QStringLiteral("中原"));
        EXPECT_DOUBLE_EQ(tz.Location().Longitude().Value(), 121.5625);
        EXPECT_DOUBLE_EQ(tz.Location().Latitude().Value(), 25.0375);
    }

    FakeService service;
    TVojTimeZone tz;
};

// The second result lies about one degree away, far beyond the tolerances used, so a test can tell
// which of the two was taken.
const QByteArray TwoResults = "<?xml version=\"1.0\"?><GeocodeResponse><status>OK</status>"
                              "<result><geometry><location><lat>25.0339640</lat><lng>121.5644722</lng>"
                              "</location></geometry></result>"
                              "<result><geometry><location><lat>24.1</lat><lng>120.6</lng></location>"
                              "</geometry></result></GeocodeResponse>";

} // namespace

// Place name to coordinates through each service: exact path and query order,
// the name as UTF-8 percent-encoding, and the first of several results.
TEST_F(Geocode, NameToCoordinatesRequests)
{
    // The name contains a space and an ampersand on purpose. Left unencoded, the ampersand would
    // end the address parameter and cut off the rest of the name.
    const QString encodedName = QStringLiteral("%E8%87%BA%E5%8C%97%20101%26%E5%A1%94");
    struct Row
    {
        TMapType type;
        bool internet;
        QString expectedTarget;
    } rows[] = {
        {TMapType::Google, true, "/maps/api/geocode/xml?address=" + encodedName + "&sensor=false&key=" + GoogleKey},
        {TMapType::Sys, true, "/maps/api/geocode/xml?address=" + encodedName + "&sensor=false&key=" + GoogleKey},
        {TMapType::Baidu, true, "/geocoder/v2/?address=" + encodedName + "&output=xml&ak=" + BaiduKey},
        // Without the Internet flag the Google kind goes to the Amap service.
        {TMapType::Google, false, "/v3/geocode/geo?address=" + encodedName + "&output=XML&key=" + AmapKey},
    };
    service.SetReply(QStringLiteral("/maps/api/geocode/xml"), TwoResults);
    service.SetReply(QStringLiteral("/geocoder/v2/"), TwoResults);
    // This service puts both numbers into one element with the longitude first, the reverse of the
    // latitude and longitude order above.
    service.SetReply(QStringLiteral("/v3/geocode/geo"),
                     "<response><geocodes><geocode><location>121.5644722,25.0339640</location></geocode>"
                     "<geocode><location>120.6,24.1</location></geocode></geocodes></response>");
    for (const Row &r : rows) {
        SCOPED_TRACE(r.expectedTarget.toStdString());
        // Clearing the list lets each row demand exactly one request, which also excludes a second
        // service being asked.
        service.requests.clear();
        SetInternetAvailable(r.internet);
        // Without this reset the coordinates found for the previous row would satisfy the checks
        // of this one.
        tz.Location().Longitude().SetValue(0);
        tz.Location().Latitude().SetValue(0);
        EXPECT_TRUE(tz.ToponymToLL(QStringLiteral("臺北 101&塔"), r.type));
        EXPECT_EQ(service.requests, QStringList{r.expectedTarget});
        // The tolerance is 1/10000 second expressed in degrees, the precision that an angle keeps.
        EXPECT_NEAR(tz.Location().Latitude().Value(), 25.033964, 1e-4 / 3600);
        EXPECT_NEAR(tz.Location().Longitude().Value(), 121.5644722, 1e-4 / 3600);
        EXPECT_EQ(tz.Location().Toponym(), QStringLiteral("臺北 101&塔"));
    }
}

// The delivered place index answers a name before the web: its coordinates
// and zone, the typed name kept, no request; a name it lacks goes to the web.
TEST_F(Geocode, IndexAnswersBeforeTheWeb)
{
    // The temporary home has to be in place before DataFolder and DefaultPlaceIndexPath are
    // called, as both paths are worked out below.
    TempHome home;
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    // The index is linked rather than copied. Without it every name would go to the web, so a
    // failure ends the test here.
    ASSERT_TRUE(QFile::link(testenv::SourceDir() + QStringLiteral("/data/data/Place.db"), DefaultPlaceIndexPath()));
    service.SetReply(QStringLiteral("/maps/api/geocode/xml"), TwoResults);
    // None of the rows lies in this zone, so a zone that was never set cannot pass as correct.
    ASSERT_TRUE(tz.SetID(QStringLiteral("Europe/London")));
    struct Row
    {
        const char *typed;
        double lat, lng;
        const char *zone;
    } rows[] = {
        {"苗栗縣", 24.56427, 120.82367, "Asia/Taipei"}, // a county: its seat's coordinates
        {"Ipoh", 4.5841, 101.0829, "Asia/Kuala_Lumpur"},
        {"梅州", 24.28859, 116.11768, "Asia/Shanghai"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.typed);
        EXPECT_TRUE(tz.ToponymToLL(QString::fromUtf8(r.typed), TMapType::Google));
        EXPECT_NEAR(tz.Location().Latitude().Value(), r.lat, 1e-4);
        EXPECT_NEAR(tz.Location().Longitude().Value(), r.lng, 1e-4);
        EXPECT_EQ(tz.ID(), r.zone);
        EXPECT_EQ(tz.Location().Toponym(), QString::fromUtf8(r.typed));
    }
    EXPECT_TRUE(service.requests.isEmpty());
    EXPECT_TRUE(tz.ToponymToLL(QStringLiteral("臺北 101&塔"), TMapType::Google));
    EXPECT_EQ(service.requests.size(), 1);
    EXPECT_NEAR(tz.Location().Latitude().Value(), 25.033964, 1e-6);
    // Asked for the web alone, the web answers even a name the index knows.
    EXPECT_TRUE(tz.WebToponymToLL(QStringLiteral("梅州"), TMapType::Google));
    EXPECT_EQ(service.requests.size(), 2);
    // The index has 24.28859 for this name, so 25.033964 can only come from the server's reply.
    EXPECT_NEAR(tz.Location().Latitude().Value(), 25.033964, 1e-6);
}

// An empty name asks nothing; a partial, unparsable or missing answer changes nothing.
TEST_F(Geocode, IncompleteAnswersLeaveThePlace)
{
    struct Row
    {
        TMapType type;
        QByteArray reply;
    } rows[] = {
        {TMapType::Google, "<result><lat>25.03</lat></result>"},               // only one coordinate
        {TMapType::Baidu, "<result><lat>25.03</lat><lng>east</lng></result>"}, // not a number
        {TMapType::Google, "<status>ZERO_RESULTS</status>"},
        {TMapType::Amap, "<location>121.5</location>"},    // no comma
        {TMapType::Amap, "<location>121.5,95</location>"}, // latitude beyond the pole
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.reply.toStdString());
        // Every service path gives the same reply, so the map type of the row alone decides how it
        // is read.
        service.SetReply(QStringLiteral("/maps/api/geocode/xml"), r.reply);
        service.SetReply(QStringLiteral("/geocoder/v2/"), r.reply);
        service.SetReply(QStringLiteral("/v3/geocode/geo"), r.reply);
        EXPECT_FALSE(tz.ToponymToLL(QStringLiteral("某地"), r.type));
        ExpectPlaceUntouched();
    }
    service.requests.clear();
    // With no name given the stored one is used, and one made up of blanks counts as empty too.
    tz.Location().SetToponym(QStringLiteral("  "));
    EXPECT_FALSE(tz.ToponymToLL(QString(), TMapType::Google));
    EXPECT_TRUE(service.requests.isEmpty());
}

// The stored name is used when no name is given.
TEST_F(Geocode, StoredNameIsLookedUp)
{
    service.SetReply(QStringLiteral("/maps/api/geocode/xml"), TwoResults);
    EXPECT_TRUE(tz.ToponymToLL(QString(), TMapType::Google));
    ASSERT_EQ(service.requests.size(), 1);
    // The ampersand at the end of the prefix shows that the encoded name is complete and nothing
    // follows it in the parameter.
    EXPECT_TRUE(service.requests[0].startsWith(QStringLiteral("/maps/api/geocode/xml?address=%E4%B8%AD%E5%8E%9F&")));
}

TEST_F(Geocode, ZoneFromGoogleThenGeoNames)
{
    // The coordinates are written with the latitude first and without padding zeros.
    const QString latLng = QStringLiteral("25.0375,121.5625");
    const QString googleTarget = "/maps/api/timezone/xml?location=" + latLng +
                                 "&timestamp=0&sensor=false&key=" + GoogleKey;
    const QString namesTarget = QStringLiteral("/timezone?lat=25.0375&lng=121.5625&lang=en&username=vojtests");

    ASSERT_TRUE(tz.SetID(QStringLiteral("Europe/London")));
    service.SetReply(
        QStringLiteral("/maps/api/timezone/xml"),
        "<TimeZoneResponse><status>OK</status><time_zone_id>Asia/Taipei</time_zone_id></TimeZoneResponse>");
    EXPECT_TRUE(tz.LLToTimeZone());
    EXPECT_EQ(tz.ID(), QStringLiteral("Asia/Taipei"));
    // One exact entry shows that the second service is left alone once the first has answered.
    EXPECT_EQ(service.requests, QStringList{googleTarget});

    // An error status leads to the geographic-names service.
    service.requests.clear();
    // The zone is moved away again, since the first half left it at Asia/Taipei and the second
    // would pass without doing anything.
    ASSERT_TRUE(tz.SetID(QStringLiteral("Europe/London")));
    service.SetReply(QStringLiteral("/maps/api/timezone/xml"),
                     "<TimeZoneResponse><status>REQUEST_DENIED</status></TimeZoneResponse>");
    service.SetReply(QStringLiteral("/timezone"), "<geonames><timezone><timezoneId>Asia/Taipei</timezoneId>"
                                                  "</timezone></geonames>");
    EXPECT_TRUE(tz.LLToTimeZone());
    EXPECT_EQ(tz.ID(), QStringLiteral("Asia/Taipei"));
    // The list is compared in order: Google is asked first, and the other service only follows its
    // failure.
    EXPECT_EQ(service.requests, (QStringList{googleTarget, namesTarget}));
}

// A name the zone database does not list is not taken from a reply.
TEST_F(Geocode, UnknownZoneFromAReplyIsRefused)
{
    ASSERT_TRUE(tz.SetID(QStringLiteral("Europe/London")));
    // The text begins with a real zone name, so matching its start is not enough and the whole
    // text has to be a listed zone.
    service.SetReply(QStringLiteral("/maps/api/timezone/xml"), "<time_zone_id>Asia/Taipei; rm -rf</time_zone_id>");
    service.SetReply(QStringLiteral("/timezone"), "<timezoneId>UTC+08:00</timezoneId>");
    EXPECT_FALSE(tz.LLToTimeZone());
    EXPECT_EQ(tz.ID(), QStringLiteral("Europe/London"));
    // A refused name is treated like an error status, so the second service is still asked before
    // the lookup gives up.
    EXPECT_EQ(service.requests.size(), 2);
}

// With a plain-HTTP base URL to another computer, no request carrying a key
// is made; nothing logged holds the key.
TEST_F(Geocode, KeysNeverTravelInClearOrIntoLogs)
{
    // Only the Google address is changed on a copy of the current settings, so the key stays set
    // and the address alone causes the refusal.
    TGeoServices s = GeoServices();
    s.GoogleUrl = QStringLiteral("http://geo.example.invalid");
    SetGeoServices(s);
    // The message handler is a plain function pointer, so the lambda cannot capture anything and
    // needs a static list. It is cleared because it would keep its lines if the test were repeated
    // in the same process.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &msg) { logged.append(msg); });
    EXPECT_FALSE(tz.ToponymToLL(QStringLiteral("臺北"), TMapType::Google));
    // The earlier handler is put back before the checks, so later messages no longer land in the
    // list.
    qInstallMessageHandler(previous);
    ExpectPlaceUntouched();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(logged.isEmpty());
    for (const QString &line : logged) {
        EXPECT_FALSE(line.contains(GoogleKey)) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("key=***"))) << line.toStdString();
    }
    // Over HTTPS the host does not matter, plain HTTP is accepted for this computer, and another
    // scheme is refused even there.
    EXPECT_TRUE(MaySendCredentials(QUrl(QStringLiteral("https://maps.example.com"))));
    EXPECT_TRUE(MaySendCredentials(QUrl(QStringLiteral("http://127.0.0.1:8080"))));
    EXPECT_FALSE(MaySendCredentials(QUrl(QStringLiteral("http://maps.example.com"))));
    EXPECT_FALSE(MaySendCredentials(QUrl(QStringLiteral("ftp://127.0.0.1"))));
}

TEST(HttpGet, RedactsCredentials)
{
    const QUrl url(
        QStringLiteral("https://user:pw@h.example/p?address=%E4%B8%AD&key=SECRET1&ak=SECRET2&username=acct&x=1"));
    // The user and password before the host are dropped, while the values of key, ak and username
    // are masked in place. Other parameters keep their order and their percent-encoding, so the
    // text still shows what was asked.
    const QString text = RedactedUrl(url);
    EXPECT_EQ(text, QStringLiteral("https://h.example/p?address=%E4%B8%AD&key=***&ak=***&username=***&x=1"));
}

// A service that accepts the connection but never answers: the response
// time-out ends the wait.
TEST(HttpGet, ResponseTimeOut)
{
    FakeService service;
    service.hang = true;
    QElapsedTimer clock;
    clock.start();
    // The limits are given as connection, then response. The connection limit is far longer, so
    // only the response limit can end this call. The server lives in the same thread, so its
    // events must be handled while the call waits.
    const THttpGetResult r = HttpGetSync(QUrl(service.BaseUrl() + "/x"), {5000, 300});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("response time-out"));
    // The recorded target proves that the connection was made and the request arrived, so the
    // time-out belongs to the response.
    EXPECT_EQ(service.requests, QStringList{QStringLiteral("/x")});
    // The bound is a little below 300 to allow for coarse timers. There is no upper bound, as a
    // busy computer may take longer.
    EXPECT_GE(clock.elapsed(), 250);
}

// A listening socket whose queue of connections is full lets a new connection
// hang in its handshake: the connection time-out ends the wait.
TEST(HttpGet, ConnectTimeOut)
{
    // A bare socket is used because a QTcpServer would accept connections. Nothing here calls
    // accept, so the queue never empties.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    // The port stays 0, which lets the system choose a free one; getsockname reports it after the
    // bind.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(fd, 0), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    const quint16 port = ntohs(addr.sin_port);
    // The sockets are kept in a list because destroying one would close its connection and could
    // free a place in the queue.
    std::vector<std::unique_ptr<QTcpSocket>> fillers;
    for (int i = 0; i < 4; ++i) {
        fillers.push_back(std::make_unique<QTcpSocket>());
        fillers.back()->connectToHost(QHostAddress::LocalHost, port);
        // The result is ignored: once the queue is full, the remaining sockets are expected to
        // stay unconnected, and the short wait keeps that from taking long.
        fillers.back()->waitForConnected(200);
    }
    QElapsedTimer clock;
    clock.start();
    // The limits are reversed from the response case, so here only the connection limit can end
    // the wait.
    const THttpGetResult r = HttpGetSync(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)), {300, 5000});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("connection time-out"));
    EXPECT_GE(clock.elapsed(), 250);
    fillers.clear();
    ::close(fd);
}

TEST(HttpGet, RefusedConnectionIsNoReply)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Listening briefly finds a port that was free a moment ago. Its number has to be read before
    // the close, after which the server no longer reports it.
    const quint16 port = probe.serverPort();
    probe.close();
    const THttpGetResult r = HttpGetSync(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)), {3000, 3000});
    EXPECT_FALSE(r.ok);
    // Only the presence of a message is checked, since the wording for a refused connection is not
    // fixed here.
    EXPECT_FALSE(r.error.isEmpty());
}

// The services come from the deployment settings, group [Geocoding].
TEST(GeoServicesSettings, ReadFromDeployFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("data")));
    QFile ini(home.filePath(QStringLiteral("data/Deploy.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Geocoding]\nGoogleUrl=https://maps.example.com\nBaiduUrl=https://baidu.example.com\n"
              "AmapUrl=https://amap.example.com\nGeoNamesUrl=https://names.example.com\nGoogleKey=G-key\n"
              "BaiduKey=B-key\nAmapKey=A-key\nTimeZoneServiceUser=account\n");
    // Closing writes out the buffered text, which must be on disk before the settings are read.
    ini.close();
    const QByteArray previous = qgetenv(VojHomeEnv);
    // The variable has to be set before InitConsts, and the settings are read between InitConsts
    // and DoneConsts. The old value is restored before the checks, so a failing check cannot leave
    // the temporary home behind for other tests.
    qputenv(VojHomeEnv, home.path().toLocal8Bit());
    InitConsts();
    const TGeoServices s = TGeoServices::FromDeploySettings();
    DoneConsts();
    if (previous.isEmpty())
        qunsetenv(VojHomeEnv);
    else
        qputenv(VojHomeEnv, previous);
    EXPECT_EQ(s.GoogleUrl, QStringLiteral("https://maps.example.com"));
    EXPECT_EQ(s.BaiduUrl, QStringLiteral("https://baidu.example.com"));
    EXPECT_EQ(s.AmapUrl, QStringLiteral("https://amap.example.com"));
    EXPECT_EQ(s.GeoNamesUrl, QStringLiteral("https://names.example.com"));
    EXPECT_EQ(s.GoogleKey, QStringLiteral("G-key"));
    EXPECT_EQ(s.BaiduKey, QStringLiteral("B-key"));
    EXPECT_EQ(s.AmapKey, QStringLiteral("A-key"));
    EXPECT_EQ(s.TimeZoneServiceUser, QStringLiteral("account"));
    // The file names no time-outs, so these are the default values.
    EXPECT_EQ(s.Timeouts.connectMs, 8000);
    EXPECT_EQ(s.Timeouts.responseMs, 8000);
}

// Coordinates to address: Google with the language code when the Internet
// flag is up, the Baidu service when forced (useType 1) or without it.
TEST_F(Geocode, CoordinatesToAddress)
{
    service.SetReply(
        QStringLiteral("/maps/api/geocode/xml"),
        "<GeocodeResponse><result><formatted_address>No. 7, Section 5, Xinyi Road &amp; Taipei</formatted_address>"
        "</result><result><formatted_address>Taiwan</formatted_address></result></GeocodeResponse>");
    service.SetReply(QStringLiteral("/geocoder/v2/"),
                     "<GeocoderSearchResponse><result><formatted_address>臺北市信義區信義路五段7號</formatted_address>"
                     "</result></GeocoderSearchResponse>");
    // The first of the two addresses in the reply is taken. The language constant shows up as
    // language=en at the end of the Google request.
    EXPECT_TRUE(tz.LLToAddress(0, LangEN));
    // Entities are decoded once: the name is plain text.
    EXPECT_EQ(tz.Location().Toponym(), QStringLiteral("No. 7, Section 5, Xinyi Road & Taipei"));
    EXPECT_TRUE(tz.LLToAddress(1, LangTW));
    EXPECT_EQ(tz.Location().Toponym(), QStringLiteral("臺北市信義區信義路五段7號"));
    SetInternetAvailable(false);
    EXPECT_TRUE(tz.LLToAddress(0, LangJP));
    // The list covers all three calls in order. The last two are identical although their
    // languages differ, so the Baidu request does not depend on the language.
    EXPECT_EQ(service.requests,
              (QStringList{
                  QStringLiteral("/maps/api/geocode/xml?latlng=25.0375,121.5625&sensor=false&language=en"),
                  "/geocoder/v2/?callback=renderReverse&location=25.0375,121.5625&output=xml&pois=1&ak=" + BaiduKey,
                  "/geocoder/v2/?callback=renderReverse&location=25.0375,121.5625&output=xml&pois=1&ak=" + BaiduKey}));
    // No address element, or an empty one: the name stays.
    service.SetReply(QStringLiteral("/geocoder/v2/"), "<status>1</status><formatted_address></formatted_address>");
    // The Internet flag is still down, but the forced type leads to the same service in any case.
    EXPECT_FALSE(tz.LLToAddress(1, LangTW));
    EXPECT_EQ(tz.Location().Toponym(), QStringLiteral("臺北市信義區信義路五段7號"));
}
