// Downloads against real HTTP servers on 127.0.0.1: a small QTcpServer that
// answers canned replies, can stall, and counts the requests per path. Two
// servers play the main host and the mirror host of the deployment settings.
#include "foundation/text/VojDownload.h"

#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojStartup.h"
#include "foundation/xml/VojXML.h"
#include "support/TempHome.h"

#include <QBuffer>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// Each test sets canned replies on two loopback servers, calls the download functions and checks
// the result, often with the number of requests each server saw. The fixture first writes a
// deployment file that names main_ with the prefix /svc/ as the mirrored pages and mirror_ as the
// fallback, so an address outside that prefix has no second source. The servers live on the test's
// own thread, so a request is answered only while the call under test lets Qt process events.
// Replies are looked up per request, so a test can change an answer between two calls.
struct TCanned
{
    int Status = 200;
    QByteArray Body;
    bool Stall = false; // accept the request and never answer
    // Raw header lines, each ending in \r\n, because Serve() pastes them straight in front of its
    // own Connection line.
    QByteArray Headers;
};

class TCannedServer
{
public:
    TCannedServer()
    {
        // Without a port argument the system picks a free one, so both servers can run side by
        // side; Host() reads the number back.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
    }
    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    QString Url(const QString &Path) const { return "http://" + Host() + Path; }
    void Set(const QString &Path, const TCanned &Reply) { replies_[Path] = Reply; }
    int Hits(const QString &Path) const { return hits_.value(Path); }
    void Close() { server_.close(); }

private:
    void Accept()
    {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            // The socket is also the context object, so this handler goes away together with the
            // socket it captures.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
            // Deletion is deferred because the signal comes from inside the socket's own code.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    // A request head may arrive in pieces, so the bytes are gathered per socket until the blank
    // line that ends it; until then nothing is counted or answered.
    void Serve(QTcpSocket *Socket)
    {
        QByteArray &pending = pending_[Socket];
        pending += Socket->readAll();
        if (!pending.contains("\r\n\r\n"))
            return;
        // "GET /a.txt HTTP/1.1" split at spaces gives "/a.txt" at index 1.
        const QString path = QString::fromLatin1(pending.split(' ').value(1));
        // Emptied after use, so a later socket that gets the same address as its key does not
        // start with this head.
        pending.clear();
        // Counted before the stall check, so a request that is never answered still shows up in
        // Hits().
        ++hits_[path];
        const TCanned reply = replies_.value(path, TCanned{404, "<html>Not Found</html>", false, {}});
        // The connection stays open without a byte sent, so the client runs into its time-out
        // instead of seeing a refusal.
        if (reply.Stall)
            return;
        Socket->write("HTTP/1.1 " + QByteArray::number(reply.Status) +
                      " X\r\nContent-Length: " + QByteArray::number(reply.Body.size()) + "\r\n" + reply.Headers +
                      "Connection: close\r\n\r\n" + reply.Body);
        // Qt closes only after the pending bytes are written, so the reply is not cut short.
        Socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QString, TCanned> replies_;
    QHash<QString, int> hits_;
    QHash<QTcpSocket *, QByteArray> pending_;
};

class Download : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.IsValid());
        // The page prefix and the mirror need the ports the servers were given, so the text is
        // built anew for each test.
        WriteDeploy("[Site]\nHosts=127.0.0.1:1,127.0.0.1:2\nMirroredPages=" + main_.Host() +
                    "/svc/\nMirrorHost=" + mirror_.Host() + "\n[Probe]\nUrl=" + main_.Url("/probe") +
                    "\nTitle=<title>Example Domain</title>\n");
        saved_ = DownloadTimeouts();
        // The first value is for mirrored pages, the second for all others; the lower bounds on
        // elapsed time in the tests below depend on these two numbers.
        SetDownloadTimeouts({300, 600});
    }
    void TearDown() override { SetDownloadTimeouts(saved_); }

    void WriteDeploy(const QString &Text)
    {
        QDir().mkpath(DataFolder());
        QFile f(DataFolder() + DeployFileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Text.toUtf8());
        // Closed before InitConsts() so that the buffered text is on disk when the settings are
        // read.
        f.close();
        InitConsts(); // reads the deployment settings anew
    }
    QByteArray ReadFile(const QString &Name)
    {
        QFile f(Name);
        // The marker keeps an absent file apart from an empty one in a failed comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    TempHome home_;
    TCannedServer main_;
    TCannedServer mirror_;
    TDownloadTimeouts saved_;
};

} // namespace

TEST_F(Download, DeploymentSettingsAndMirrorUrl)
{
    EXPECT_EQ(SiteHostList(), (QStringList{"127.0.0.1:1", "127.0.0.1:2"}));
    EXPECT_EQ(MirrorHost(), mirror_.Host());
    EXPECT_EQ(OnlineProbeTitle(), "<title>Example Domain</title>");
    // Only the host changes and the path stays; an address outside the mirrored prefix gives an
    // empty string.
    EXPECT_EQ(GetMirrorUrl(main_.Url("/svc/list.txt")), mirror_.Url("/svc/list.txt"));
    EXPECT_EQ(GetMirrorUrl(main_.Url("/other/list.txt")), "");
    // A fresh object carries the defaults, 6 seconds and 2 minutes, whatever the fixture has set
    // for the downloads.
    EXPECT_EQ(TDownloadTimeouts().MirroredMs, 6000);
    EXPECT_EQ(TDownloadTimeouts().OtherMs, 120000);
}

TEST_F(Download, GoodAnswerIsContent)
{
    main_.Set("/a.txt", {200, "hello", false, {}});
    // Old content shows that the answer replaces the body and is not appended to it.
    QByteArray body = "old";
    EXPECT_TRUE(DownloadToStream(main_.Url("/a.txt"), body));
    EXPECT_EQ(body, "hello");
    main_.Set("/moved", {302, "", false, "Location: " + main_.Url("/a.txt").toUtf8() + "\r\n"});
    EXPECT_TRUE(DownloadToStream(main_.Url("/moved"), body));
    EXPECT_EQ(body, "hello");
    // Only http and https are fetched.
    EXPECT_FALSE(DownloadToStream("file:///etc/hostname", body));
    // A refused address also empties the body, which still held "hello" from the call before.
    EXPECT_TRUE(body.isEmpty());
}

TEST_F(Download, StalledMirroredPageFallsOverToTheMirror)
{
    main_.Set("/svc/ver.txt", {200, "", true, {}});
    mirror_.Set("/svc/ver.txt", {200, "3.2.10", false, {}});
    QElapsedTimer clock;
    clock.start();
    QByteArray body;
    EXPECT_TRUE(DownloadToStream(main_.Url("/svc/ver.txt"), body));
    EXPECT_EQ(body, "3.2.10");
    // The limit lies 50 ms below the time-out of 300 ms to leave room for timer inaccuracy.
    EXPECT_GE(clock.elapsed(), 250); // waited the short time-out once
    EXPECT_EQ(main_.Hits("/svc/ver.txt"), 1);
    EXPECT_EQ(mirror_.Hits("/svc/ver.txt"), 1);
}

TEST_F(Download, ErrorStatusOfMirroredPageTriesTheMirror)
{
    main_.Set("/svc/list.txt", {500, "<html>oops</html>", false, {}});
    mirror_.Set("/svc/list.txt", {200, "a\nb\n", false, {}});
    QStringList list;
    EXPECT_TRUE(DownloadStrings(main_.Url("/svc/list.txt"), list));
    EXPECT_EQ(list, (QStringList{"a", "b"}));
    // Both fail: false and nothing kept.
    mirror_.Set("/svc/list.txt", {404, "<html>gone</html>", false, {}});
    // The mirror now fails as well, and unlike the byte version the list keeps what it held.
    list = QStringList{"kept"};
    EXPECT_FALSE(DownloadStrings(main_.Url("/svc/list.txt"), list));
    EXPECT_EQ(list, QStringList{"kept"});
}

TEST_F(Download, UnmirroredPageIsNotRepeated)
{
    main_.Set("/big.zip", {200, "", true, {}});
    // The mirror would answer at once, so a wrong fallback would show as success with the body
    // "wrong".
    mirror_.Set("/big.zip", {200, "wrong", false, {}});
    QElapsedTimer clock;
    clock.start();
    QByteArray body = "x";
    EXPECT_FALSE(DownloadToStream(main_.Url("/big.zip"), body));
    EXPECT_GE(clock.elapsed(), 550); // the long time-out, not the short one
    EXPECT_TRUE(body.isEmpty());
    EXPECT_EQ(main_.Hits("/big.zip"), 1);
    EXPECT_EQ(mirror_.Hits("/big.zip"), 0);
}

TEST_F(Download, ErrorPageNeverOverwritesAGoodFile)
{
    const QString target = home_.Path() + "/style.fsf";
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("good");
    f.close();
    EXPECT_FALSE(DownloadFile(main_.Url("/missing.fsf"), target)); // 404
    EXPECT_EQ(ReadFile(target), "good");
    main_.Set("/style.fsf", {200, "new style", false, {}});
    EXPECT_TRUE(DownloadFile(main_.Url("/style.fsf"), target));
    EXPECT_EQ(ReadFile(target), "new style");
    // A folder that does not exist: the write fails and says so.
    EXPECT_FALSE(DownloadFile(main_.Url("/style.fsf"), home_.Path() + "/no/such/x.fsf"));
}

TEST_F(Download, FileNamesStayInTheirFolder)
{
    main_.Set("/p", {200, "pkg", false, {}});
    const QString folder = home_.Path() + "/prog";
    QDir().mkpath(folder);
    EXPECT_EQ(ConfinedFilePath(folder, "a.xml"), folder + "/a.xml");
    // Parent and dot names, either kind of slash and the empty name all give an empty path, and
    // the download to such a name is refused.
    for (const char *name : {"../evil", "..", ".", "a/b", "/etc/x", "a\\b", ""}) {
        EXPECT_EQ(ConfinedFilePath(folder, name), "") << name;
        EXPECT_FALSE(DownloadFileTo(main_.Url("/p"), folder, name)) << name;
    }
    EXPECT_FALSE(QFile::exists(home_.Path() + "/evil"));
    EXPECT_TRUE(DownloadFileTo(main_.Url("/p"), folder, "pkg.xml"));
    EXPECT_EQ(ReadFile(folder + "/pkg.xml"), "pkg");
}

TEST_F(Download, StringsDecodingAndEmptyBody)
{
    main_.Set("/utf8", {200, "\xEF\xBB\xBF甲\r\n乙\r丙", false, {}});
    QStringList list;
    EXPECT_TRUE(DownloadStrings(main_.Url("/utf8"), list, QStringConverter::Utf8));
    EXPECT_EQ(list, (QStringList{"甲", "乙", "丙"}));
    // The length is explicit because the data holds zero bytes: 2 for the byte order mark and 6
    // for three characters. The literal is split since "\xFE" followed by "a" would be read as one
    // longer hex escape.
    main_.Set("/utf16", {200,
                         QByteArray("\xFF\xFE"
                                    "a\0\n\0b\0",
                                    8),
                         false,
                         {}});
    EXPECT_TRUE(DownloadStrings(main_.Url("/utf16"), list, QStringConverter::Utf16LE));
    EXPECT_EQ(list, (QStringList{"a", "b"}));
    // An empty body with status 200 counts as success, and the list left from the previous call is
    // emptied.
    main_.Set("/empty", {200, "", false, {}});
    EXPECT_TRUE(DownloadStrings(main_.Url("/empty"), list));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(Download, ConnectivityProbe)
{
    // Here the title stands at index 12, after "<html>" and "<head>"; in the next case it stands
    // at index 0 and is rejected.
    main_.Set("/probe", {200, "<html><head><title>Example Domain</title></head></html>", false, {}});
    EXPECT_TRUE(IsInternetOnline());
    // The title must stand after the first character.
    main_.Set("/probe", {200, "<title>Example Domain</title>", false, {}});
    EXPECT_FALSE(IsInternetOnline());
    // An error page that happens to hold the title is no answer.
    main_.Set("/probe", {503, "<html><title>Example Domain</title></html>", false, {}});
    EXPECT_FALSE(IsInternetOnline());
}

TEST_F(Download, SiteHostFallsBackOnce)
{
    SetSiteHost(QString());
    // Nothing listens on ports 1 and 2, and a plain server cannot answer TLS.
    EXPECT_FALSE(IsHostReachable("127.0.0.1:1"));
    EXPECT_FALSE(IsHostReachable(main_.Host()));
    EXPECT_EQ(FindReachableHost(), "");
    // The first call finds no host and reports false but still settles on the first listed one;
    // later calls see a host already set and return true.
    EXPECT_FALSE(InitSiteHost());
    EXPECT_EQ(SiteHost(), "127.0.0.1:1");
    EXPECT_TRUE(InitSiteHost());
    EXPECT_TRUE(InitSiteHost());
    EXPECT_EQ(SiteHost(), "127.0.0.1:1");
    // The chosen host is not part of the fixture, so it is cleared here to keep it from reaching
    // other tests.
    SetSiteHost(QString());
}

TEST_F(Download, XmlDocuments)
{
    TVojXMLDocument source;
    source.Root()->SetName("Styles");
    source.Root()->Add()->SetProp("Name", "甲");
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(source.SaveToStream(buffer));
    main_.Set("/svc/styles.xml", {200, buffer.data(), false, {}});

    TVojXMLDocument doc;
    EXPECT_TRUE(DownloadXML(main_.Url("/svc/styles.xml"), doc));
    ASSERT_EQ(doc.Count(), 1);
    EXPECT_EQ(doc.Root()->Name(), "Styles");

    // An empty body leaves the document as it was; an error page is not read.
    main_.Set("/svc/empty.xml", {200, "", false, {}});
    EXPECT_TRUE(DownloadXML(main_.Url("/svc/empty.xml"), doc));
    EXPECT_EQ(doc.Count(), 1);
    // The path is mirrored, but the mirror has no reply for it and answers 404, so both sources
    // fail.
    main_.Set("/svc/broken.xml", {500, "<html>error</html>", false, {}});
    EXPECT_FALSE(DownloadXML(main_.Url("/svc/broken.xml"), doc));
    EXPECT_EQ(doc.Count(), 1);
    // A malformed document that arrives as content: the reader's error
    // passes to the caller.
    // The document cut inside its last element (UTF-16: an even length).
    QByteArray broken = buffer.data();
    // Clearing the lowest bit rounds down to an even length: 89 would become 88. The 12 bytes are
    // six UTF-16 units, fewer than the nine characters of the closing Styles tag.
    broken.truncate((broken.size() - 12) & ~1);
    main_.Set("/bad.xml", {200, broken, false, {}});
    EXPECT_THROW(DownloadXML(main_.Url("/bad.xml"), doc), EVojXMLError);
}
