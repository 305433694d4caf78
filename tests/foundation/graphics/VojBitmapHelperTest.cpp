/*
 * Checks the picture helpers on small pictures built in memory: the text form, allocation that
 * shrinks until it fits, loading over HTTP, the circular cut and the pixel colour functions. The
 * loading tests run their server in the same thread as the client, so both sides advance only
 * while WaitFor or Settle runs the event loop. Variables that the callbacks capture by reference
 * must therefore live until that wait is over.
 */
#include "foundation/graphics/VojBitmapHelper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>
#include <zlib.h>

namespace {

// A small HTTP server on 127.0.0.1: each path answers 200 with its body; a
// held path answers only when released.
class TestHttpServer
{
public:
    QHash<QByteArray, QByteArray> Bodies;
    // Sockets whose request for a held path has arrived. A test waits for this list to fill to
    // know that a request is under way. The guarded pointers turn null if a socket is deleted
    // before ReleaseAll reaches it.
    QList<QPointer<QTcpSocket>> Held;

    TestHttpServer()
    {
        // Port 0 lets the system pick a free port, which Url then reads back, so parallel runs do
        // not collide.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
        });
    }
    QString Url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(QLatin1String(path));
    }
    void Hold(const QByteArray &path) { held.insert(path); }
    void ReleaseAll()
    {
        for (const QPointer<QTcpSocket> &socket : std::as_const(Held))
            if (socket)
                Reply(socket, "200 OK", QByteArray(64, 'x'));
    }

private:
    QTcpServer server;
    QSet<QByteArray> held;
    // The bytes received so far for each connection, because one request may arrive in several
    // reads.
    QHash<QTcpSocket *, QByteArray> requests;

    void Answer(QTcpSocket *socket)
    {
        QByteArray &request = requests[socket];
        request += socket->readAll();
        // The blank line ends the request's header. Until it is there, the next readyRead adds to
        // the same entry and tries again.
        if (!request.contains("\r\n\r\n"))
            return;
        // The request line reads "GET /dot.png HTTP/1.1", so the second word is the path. value()
        // gives an empty path when there is no second word.
        const QByteArray path = request.split(' ').value(1);
        if (held.contains(path)) {
            Held.append(socket);
            return;
        }
        if (!Bodies.contains(path))
            Reply(socket, "404 Not Found", "missing");
        else
            Reply(socket, "200 OK", Bodies.value(path));
    }
    static void Reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &body)
    {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the pending bytes are written, matching the "Connection: close"
        // header.
        socket->disconnectFromHost();
    }
};

// Runs the event loop until Done or the timeout.
template <typename F>
bool WaitFor(F Done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!Done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asks once more, so that a condition met during the last round of events still counts after
    // the time is up.
    return Done();
}

// Runs the event loop for the full time, since its condition never holds. This gives a callback
// that must not come the chance to show itself.
void Settle(int ms = 300)
{
    WaitFor([] { return false; }, ms);
}

QByteArray Png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds one PNG chunk: length, type, data and checksum. The length counts the data alone, while
// the CRC covers the type and the data, which is why body joins those two.
QByteArray Chunk(const char *type, const QByteArray &data)
{
    QByteArray body = QByteArray(type) + data;
    QByteArray result;
    const auto be32 = [&result](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            result.append(char((v >> shift) & 0xFF));
    };
    be32(quint32(data.size()));
    result += body;
    be32(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))));
    return result;
}

// An all-black 8-bit grey PNG of the given size, compressed by zlib.
QByteArray GreyPng(int width, int height)
{
    // Width and height go in as four bytes each, highest first: 5000 is 0x1388 and becomes 00 00
    // 13 88. The bytes left at 0 include the colour type and the interlace flag.
    QByteArray header(13, 0);
    for (int i = 0; i < 4; ++i) {
        header[i] = char((width >> (24 - 8 * i)) & 0xFF);
        header[4 + i] = char((height >> (24 - 8 * i)) & 0xFF);
    }
    header[8] = 8; // bit depth; colour type 0 (grey)
    // Each PNG row starts with a filter byte, hence width + 1. At 5000 x 5000 that is 25,005,000
    // zero bytes, which compress to very little.
    const QByteArray raw(qsizetype(width + 1) * height, 0);
    uLongf packedSize = compressBound(uLong(raw.size()));
    QByteArray packed(qsizetype(packedSize), 0);
    compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize, reinterpret_cast<const Bytef *>(raw.constData()),
              uLong(raw.size()), 9);
    // compress2 has replaced the upper bound in packedSize by the real length. Without the cut,
    // the chunk would carry unused bytes after the zlib stream.
    packed.resize(qsizetype(packedSize));
    return QByteArray::fromHex("89504e470d0a1a0a") + Chunk("IHDR", header) + Chunk("IDAT", packed) +
           Chunk("IEND", QByteArray());
}

// One opaque red, one half-transparent green, one fully transparent and one opaque blue pixel, so
// that lost alpha or swapped channels show up.
QImage TwoByTwo()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0xFFFF0000);
    image.setPixel(1, 0, 0x8000FF00);
    image.setPixel(0, 1, 0x00000000);
    image.setPixel(1, 1, 0xFF0000FF);
    return image;
}

} // namespace

TEST(BitmapHelper, TextFormRoundTripsAndBreaksLines)
{
    EXPECT_TRUE(TBitmapHelper::ToString(QImage()).isEmpty());
    // Empty text leaves the picture as it was, whereas text that holds no picture clears it, as
    // the next test shows.
    QImage untouched = TwoByTwo();
    TBitmapHelper::FromString(untouched, QString());
    EXPECT_EQ(untouched, TwoByTwo());

    const QString text = TBitmapHelper::ToString(TwoByTwo());
    QImage read;
    TBitmapHelper::FromString(read, text);
    ASSERT_EQ(read.size(), QSize(2, 2));
    // pixel() returns plain ARGB whatever the format, so the picture read back need not be stored
    // as ARGB32.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        EXPECT_EQ(read.pixel(p), TwoByTwo().pixel(p));

    // A picture of noise needs several lines: 76 characters, CR LF between.
    QImage noise(24, 24, QImage::Format_ARGB32);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            noise.setPixel(x, y, qRgba(x * 37 % 256, y * 91 % 256, (x * y * 13) % 256, 255));
    const QStringList lines = TBitmapHelper::ToString(noise).split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 2);
    // Every line but the last must be full. The last may be shorter and has no line break after
    // it.
    for (int i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 76);
    EXPECT_LE(lines.last().size(), 76);
    EXPECT_FALSE(lines.last().contains(u'\n'));
}

TEST(BitmapHelper, TextThatIsNoPictureClearsToTransparent)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    TBitmapHelper::FromString(image, QStringLiteral("bm90IGEgcGljdHVyZQ=="));
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(2, 1), 0u);
}

TEST(BitmapHelper, TrySetSizeShrinksUntilItFits)
{
    QList<QSize> tries;
    const auto upTo95 = [&tries](QImage &bitmap, int w, int h) {
        tries.append(QSize(w, h));
        if (w > 95)
            return false;
        bitmap = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        return true;
    };
    QImage image;
    const QSizeF size = TBitmapHelper::TrySetSize(image, 100.5f, 50.5f, upTo95);
    // The sizes tried are rounded, but the shrinking works on the exact ones: 100.5 x 50.5 is
    // tried as 100 x 50, then times 0.9 gives 90.45 x 45.45, tried as 90 x 45. The size returned
    // is the unrounded one, so it can differ slightly from the picture's.
    EXPECT_EQ(tries, (QList<QSize>{{100, 50}, {90, 45}}));
    EXPECT_NEAR(size.width(), 90.45, 1e-4);
    EXPECT_NEAR(size.height(), 45.45, 1e-4);
    EXPECT_EQ(image.size(), QSize(90, 45));

    tries.clear();
    image = QImage(7, 7, QImage::Format_ARGB32);
    const auto never = [&tries](QImage &, int w, int h) {
        tries.append(QSize(w, h));
        return false;
    };
    // After ten refusals the result is 0 x 0 and the picture keeps its old size. The factor itself
    // falls at each step: 1000 x 0.9 = 900, 900 x 0.8 = 720, 720 x 0.7 = 504.
    EXPECT_EQ(TBitmapHelper::TrySetSize(image, 1000, 1000, never), QSizeF(0, 0));
    ASSERT_EQ(tries.size(), 10);
    EXPECT_EQ(tries[1], QSize(900, 900));
    EXPECT_EQ(tries[2], QSize(720, 720));
    EXPECT_EQ(tries[3], QSize(504, 504));
    EXPECT_EQ(image.size(), QSize(7, 7));

    // The real allocation: halves round to even.
    EXPECT_EQ(TBitmapHelper::TrySetSize(image, 100.5f, 51.5f), QSizeF(100.5, 51.5));
    EXPECT_EQ(image.size(), QSize(100, 52));
}

TEST(BitmapHelper, LoadFromUrlDecodesOrFailsOrStaysSilent)
{
    TestHttpServer server;
    server.Bodies.insert("/dot.png", Png(TwoByTwo()));
    server.Bodies.insert("/empty", QByteArray());
    server.Bodies.insert("/junk", "this is not a picture");
    QObject owner;
    struct Row
    {
        const char *path;
        int finished, failed;
        bool written;
    };
    // The counts say how often each callback must run. An empty body with status 200 runs neither,
    // so a caller cannot count on being told about every request.
    const Row rows[] = {
        {"/dot.png", 1, 0, true}, {"/junk", 0, 1, false},
        {"/empty", 0, 0, false},  {"/missing", 0, 1, false}, // an error status is a failure
        {nullptr, 0, 1, false},                              // so is a refused connection
    };
    for (const Row &row : rows) {
        QImage image(5, 5, QImage::Format_ARGB32);
        image.fill(Qt::white);
        int finished = 0, failed = 0;
        const QString url = row.path ? server.Url(row.path) : QStringLiteral("http://127.0.0.1:1/a.png");
        TBitmapHelper::LoadFromUrl(
            image, &owner, url, [&] { ++finished; }, [&] { ++failed; });
        // A silent row has no callback to wait for. Settle then serves every row, since it also
        // reveals a second callback after the first.
        if (row.finished + row.failed > 0) {
            ASSERT_TRUE(WaitFor([&] { return finished + failed > 0; })) << url.toStdString();
        }
        Settle();
        EXPECT_EQ(finished, row.finished) << url.toStdString();
        EXPECT_EQ(failed, row.failed) << url.toStdString();
        // A load that fails or stays silent must leave the 5 x 5 picture in place.
        EXPECT_EQ(image.size(), row.written ? QSize(2, 2) : QSize(5, 5)) << url.toStdString();
    }
    int called = 0;
    QImage image;
    TBitmapHelper::LoadFromUrl(
        image, &owner, QString(), [&] { ++called; }, [&] { ++called; });
    Settle(100);
    EXPECT_EQ(called, 0);
}

TEST(BitmapHelper, LoadFromUrlRefusesHugePictures)
{
    // A valid 5000 x 5000 grey PNG of a few kilobytes: it decodes to 100 MB,
    // within the image reader's own default limit but beyond the cap.
    const QByteArray huge = GreyPng(5000, 5000);
    QImage check;
    ASSERT_TRUE(check.loadFromData(huge)); // a real picture, not a broken file
    ASSERT_EQ(check.width(), 5000);
    // Frees the decoded copy, which only had to prove that the picture can be read.
    check = QImage();
    TestHttpServer server;
    server.Bodies.insert("/huge.png", huge);
    QObject owner;
    QImage image(5, 5, QImage::Format_ARGB32);
    int finished = 0, failed = 0;
    TBitmapHelper::LoadFromUrl(
        image, &owner, server.Url("/huge.png"), [&] { ++finished; }, [&] { ++failed; });
    ASSERT_TRUE(WaitFor([&] { return finished + failed > 0; }));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(image.size(), QSize(5, 5));
}

TEST(BitmapHelper, LoadFromUrlNeverWritesToAFreedOwner)
{
    // The picture lives in its owner, as a frame's preview does.
    struct TFrame : QObject
    {
        QImage Preview;
    };
    TestHttpServer server;
    server.Hold("/slow.png");
    auto frame = std::make_unique<TFrame>();
    int called = 0;
    TBitmapHelper::LoadFromUrl(
        frame->Preview, frame.get(), server.Url("/slow.png"), [&] { ++called; }, [&] { ++called; });
    // The order matters: the request must have reached the server before the frame is freed, and
    // the answer must come after that. Freed any earlier, the frame might go before the request
    // was ever sent, and the test would prove less.
    ASSERT_TRUE(WaitFor([&] { return !server.Held.isEmpty(); }));
    frame.reset();
    server.ReleaseAll();
    Settle();
    EXPECT_EQ(called, 0); // and AddressSanitizer saw no write to the freed frame
}

TEST(BitmapHelper, CreateCircleCutsThePhotosMiddle)
{
    // 400 x 300: red margins of 50 on either side of a green middle square.
    QImage photo(400, 300, QImage::Format_ARGB32);
    photo.fill(0xFFFF0000);
    for (int y = 0; y < 300; ++y)
        for (int x = 50; x < 350; ++x)
            photo.setPixel(x, y, 0xFF00FF00);
    // The largest centred square, x 50 to 349, is scaled from 300 to 60 pixels. Had the full width
    // been squeezed in instead, x = 2 would fall near 15 in the photo, inside the red margin. The
    // -1 gives a full circle, and the 0 used for the square below leaves the corners filled.
    const QImage round = TBitmapHelper::CreateCircle(photo, 60, 60, -1, 0, 0);
    ASSERT_EQ(round.size(), QSize(60, 60));
    EXPECT_EQ(round.pixel(30, 30), 0xFF00FF00u);
    EXPECT_EQ(round.pixel(2, 30), 0xFF00FF00u); // the left edge of the circle: still the middle square
    EXPECT_EQ(qAlpha(round.pixel(1, 1)), 0);    // outside the circle

    const QImage square = TBitmapHelper::CreateCircle(photo, 60, 60, 0, 0, 0);
    EXPECT_EQ(square.pixel(1, 1), 0xFF00FF00u);
    const QImage ring = TBitmapHelper::CreateCircle(photo, 60, 60, -1, 0, 0.5);
    EXPECT_EQ(qAlpha(ring.pixel(30, 30)), 0); // the hole
    // This point is about 26 from the centre. The circle's radius is 30 and the hole takes half of
    // it, 15, so the point lies on the ring.
    EXPECT_EQ(ring.pixel(30, 4), 0xFF00FF00u);
    EXPECT_EQ(qAlpha(TBitmapHelper::CreateCircle(QImage(), 10, 10, 0, 0, 0).pixel(5, 5)), 0);
}

TEST(BitmapHelper, ColourTests)
{
    // Red becomes 0x10 + 128 = 0x90, while green 0x20 and blue 0x30 drop to 0: a gain in one
    // channel takes from the others. In the next line blue 0x30 + 300 stops at 255. Alpha is kept
    // in both.
    EXPECT_EQ(ColorBalance(0xFF102030, 128, 0, 0), 0xFF900000u);
    EXPECT_EQ(ColorBalance(0x80102030, 0, 0, 300), 0x800000FFu);
    // The limit lies between the greys 127 and 128.
    EXPECT_TRUE(IsLightColor(0xFF808080));
    EXPECT_FALSE(IsLightColor(0xFF7F7F7F));
}

TEST(BitmapHelper, TintingPixels)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0xFF102030);
    image.setPixel(1, 0, 0);
    BalanceBitmap(image, 128, 0, 0);
    EXPECT_EQ(image.pixel(0, 0), 0xFF900000u);
    EXPECT_EQ(image.pixel(1, 0), 0u); // transparent pixels stay

    image.setPixel(0, 0, 0xFFFFFFFF);
    image.setPixel(1, 0, 0xFF808080);
    MultiplyBitmap(image, 0x80FF0000); // premultiplied: red 128, alpha 128
    // White takes the tint itself. The grey below gives 128 x 128 / 255 = 64 for red, and its
    // opaque alpha falls to 128.
    EXPECT_EQ(image.pixel(0, 0), qRgba(128, 0, 0, 128));
    EXPECT_EQ(image.pixel(1, 0), qRgba(64, 0, 0, 128));

    image.fill(0xFF808080);
    ColorizeBitmap(image, 0xFFFF8080, false); // balance by (127, 0, 0)
    // Red is 128 + 127 = 255, and the other two channels fall from 128 to 64.
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 64, 64, 255));
    QImage none;
    MultiplyBitmap(none, 0xFFFFFFFF);
    EXPECT_TRUE(none.isNull());
}

TEST(BitmapHelper, BlankTestsTheDiagonal)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(0xFFFFFFFF);
    image.setPixel(3, 0, 0xFF000000); // off the diagonal
    // With true the colour passed does not have to match, so an all-white diagonal counts as
    // blank. With false the diagonal must have the given colour, and white is not black.
    EXPECT_TRUE(IsBitmapBlank(image, true, 0));
    EXPECT_FALSE(IsBitmapBlank(image, false, 0xFF000000));
    // In a 4 x 3 picture this pixel is on the diagonal. Marks elsewhere go unnoticed, so a blank
    // result does not prove that the picture is empty.
    image.setPixel(2, 2, 0xFF000000);
    EXPECT_FALSE(IsBitmapBlank(image, true, 0));
    EXPECT_TRUE(IsBitmapBlank(QImage(), true, 0));
}
