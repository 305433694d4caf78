/*
 * Draws one detailed plate through DrawTurnedImageInBands and through a plain QPainter::drawImage,
 * then compares the two results. Each case applies its painter setup to fresh devices, so that
 * only the drawing call differs. The boolean result steers control: true means the bands have
 * drawn the picture, false leaves the drawing to the caller. Frames drawn in bands are held to the
 * plain frame within a small tolerance, while declined cases must match it exactly or record
 * nothing. The last two tests take the same path through a widget's repaint and through
 * TPainterCanvas.
 */
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojTurnedImage.h"

#include <QBuffer>
#include <QPaintEvent>
#include <QPdfWriter>
#include <QPicture>
#include <QThreadPool>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// A plate like a luopan's: a disc of rings, spokes and labels on a
// transparent picture, so that turning it blends fine detail and edges.
QImage Plate(int Side)
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so this fill is what makes the corners outside the
    // disc transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QPointF centre(Side / 2.0, Side / 2.0);
    p.setPen(QPen(QColor(40, 20, 10), 1.5));
    p.setBrush(QColor(230, 200, 120));
    // The radius stops one pixel short of the edge to leave room for half the pen: for a side of
    // 980 the outline reaches 489 + 0.75 = 489.75, inside the 490 from centre to border.
    p.drawEllipse(centre, Side / 2.0 - 1, Side / 2.0 - 1);
    for (int ring = 1; ring < 8; ++ring)
        p.drawEllipse(centre, Side * ring / 16.0, Side * ring / 16.0);
    // From here the origin is the centre, so that each rotate() below turns about it and a spoke
    // is always drawn straight up, towards negative y.
    p.translate(centre);
    QFont font;
    font.setPixelSize(Side / 40);
    p.setFont(font);
    // 120 steps of 3 degrees close the full circle, and spoke % 24 repeats the labels 0 to 23 five
    // times.
    for (int spoke = 0; spoke < 120; ++spoke) {
        p.drawLine(QPointF(0, -Side / 16.0), QPointF(0, -Side / 2.0 + 2));
        p.drawText(QRectF(-Side / 40.0, -Side * 0.47, Side / 20.0, Side / 30.0), Qt::AlignCenter,
                   QString::number(spoke % 24));
        p.rotate(3);
    }
    return image;
}

// The plate is drawn on the first call and then reused. Its text needs a running GUI application,
// so call this from a test body, not from a namespace-scope initialiser. At 980 pixels a side it
// matches the scale 2 screen pixel for pixel and is halved at scale 1.
const QImage &SharedPlate()
{
    static const QImage plate = Plate(980);
    return plate;
}

// A screen of the plate's logical size at Scale, opaque as a widget's.
QImage Screen(int Scale, QColor Fill = QColor(250, 248, 240))
{
    // The pixel size grows with Scale while the device pixel ratio keeps the logical size at 490
    // by 490: scale 2 gives 980 by 980 pixels. The same painter coordinates therefore serve both
    // scales.
    QImage screen(490 * Scale, 490 * Scale, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(Scale);
    screen.fill(Fill);
    return screen;
}

// The painter state in which the compass draws its turned plate.
void TurnAbout(QPainter &P, double Angle)
{
    P.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The calls act on a point in reverse order: it is moved by -245, rotated about the origin and
    // moved back, so (245, 245), the middle of the screen, stays where it is.
    P.translate(245, 245);
    P.rotate(Angle);
    P.translate(-245, -245);
}

const QRectF PlateTarget(0, 0, 490, 490);

using TDraw = std::function<void(QPainter &)>;

// Device comes by value, so painting changes this function's own picture and not one the caller
// still shares.
QImage Drawn(QImage Device, const TDraw &Draw)
{
    QPainter p(&Device);
    Draw(p);
    // Painting has to end before Device is handed back, since the painter refers to it as long as
    // it is active.
    p.end();
    return Device;
}

void DrawPlain(QPainter &P)
{
    P.drawImage(PlateTarget, SharedPlate(), SharedPlate().rect());
}

// Takes the same target, picture and source as DrawPlain, so any difference comes from the way of
// drawing. A false result means that the caller still has to draw.
bool DrawBanded(QPainter &P)
{
    return DrawTurnedImageInBands(P, PlateTarget, SharedPlate(), SharedPlate().rect());
}

// Pixels counts the pixels that differ at all, and MaxLevel is the largest difference found in a
// single channel, from 0 to 255.
struct TDifference
{
    int Pixels = 0;
    int MaxLevel = 0;
};

// Both pictures need the same size and four bytes a pixel, because the loops follow A's bounds and
// step by four. The order of the channels does not matter, as the largest of the four differences
// counts: (10, 20, 30, 255) against (10, 24, 29, 255) gives level 4 and one pixel.
TDifference Compare(const QImage &A, const QImage &B)
{
    TDifference d;
    for (int y = 0; y < A.height(); ++y) {
        const auto *a = reinterpret_cast<const uchar *>(A.constScanLine(y));
        const auto *b = reinterpret_cast<const uchar *>(B.constScanLine(y));
        for (int x = 0; x < A.width(); ++x) {
            int level = 0;
            for (int c = 0; c < 4; ++c)
                level = std::max(level, std::abs(a[4 * x + c] - b[4 * x + c]));
            d.Pixels += level > 0;
            d.MaxLevel = std::max(d.MaxLevel, level);
        }
    }
    return d;
}

// Bands are drawn on the shared pool's threads, and only where it has more
// than one; a one-core machine gives it one. The tests of the bands' pixels
// give it a few for their scope, so that they test the bands everywhere.
class TPoolThreads
{
public:
    // The old count is saved before it is changed, and the larger of the two is set, so a pool is
    // never made smaller: with Count 4, a pool of 1 grows to 4 and one of 8 stays at 8.
    explicit TPoolThreads(int Count) : saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(std::max(saved, Count));
    }
    ~TPoolThreads() { QThreadPool::globalInstance()->setMaxThreadCount(saved); }
    // A copy would restore the count a second time, at the end of its own life.
    TPoolThreads(const TPoolThreads &) = delete;
    TPoolThreads &operator=(const TPoolThreads &) = delete;

private:
    int saved;
};

} // namespace

// Where a band breaks a row's run of spans differently from Qt's own split
// of one fill, its smoothed fetch restarts and a pixel may differ slightly.
// Measured over 360 angles with this plate: at most 78 pixels of a frame at
// scale 1 and 181 at scale 2, by at most 13/255; a misplaced or missing band
// differs in thousands of pixels by far more.
constexpr int MaxLevel = 15;
// For scale 1 this allows 0.001 * 490 * 490, about 240 pixels, and for scale 2 about 960.
constexpr double MaxShare = 0.001; // of a frame's pixels

// The two limits work together: one bounds how strongly a pixel may differ, the other how many
// may, so neither a faint error across the frame nor a few glaring pixels pass.
void ExpectNearlyPlain(const QImage &Plain, const QImage &Bands)
{
    const TDifference d = Compare(Plain, Bands);
    EXPECT_LE(d.MaxLevel, MaxLevel);
    EXPECT_LE(d.Pixels, MaxShare * Plain.width() * Plain.height());
}

TEST(TurnedImage, BandsDrawTheTurnedPlateAsOneDrawImageDoesButForAFewPixels)
{
    const TPoolThreads threads(4);
    for (int scale : {1, 2})
        for (double angle : {7.3, 30.0, 45.0, 89.7, 90.0, 133.1, 211.9, 270.0, 333.7}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", angle " << angle);
            const QImage plain = Drawn(Screen(scale), [&](QPainter &p) {
                TurnAbout(p, angle);
                DrawPlain(p);
            });
            std::vector<QImage> bands;
            for (int run = 0; run < 2; ++run)
                bands.push_back(Drawn(Screen(scale), [&](QPainter &p) {
                    TurnAbout(p, angle);
                    EXPECT_TRUE(DrawBanded(p));
                }));
            ExpectNearlyPlain(plain, bands[0]);
            // Two banded runs must agree to the bit, because a result that depends on which thread
            // finishes first could stay within the tolerance against the plain frame.
            EXPECT_EQ(bands[0], bands[1]) << "the bands overlap or race";
        }
}

TEST(TurnedImage, OtherDrawingsKeepTheOneDrawImage)
{
    struct TCase
    {
        const char *Name;
        TDraw Setup;
        QRectF Target;
    };
    const QRectF small(200, 200, 100, 100);
    // Each row changes one thing that makes the function decline. A half turn counts among them,
    // although the quarter turns of 90 and 270 degrees are drawn in bands.
    const TCase cases[] = {
        {"untransformed", [](QPainter &) {}, PlateTarget},
        {"moved", [](QPainter &p) { p.translate(13.5, -7.25); }, PlateTarget},
        {"turned half round", [](QPainter &p) { TurnAbout(p, 180); }, PlateTarget},
        {"scaled along the axes", [](QPainter &p) { p.scale(0.8, 1.3); }, PlateTarget},
        {"clipped",
         [](QPainter &p) {
             // The clip is set after the turn and so is turned with the painter, which makes it a
             // slanted rectangle on the device.
             TurnAbout(p, 30);
             p.setClipRect(QRectF(50, 60, 300, 200));
         },
         PlateTarget},
        {"composed under",
         [](QPainter &p) {
             // Under DestinationOver an opaque screen stays as it was, so a plate showing in
             // either picture would mean that the mode was ignored.
             TurnAbout(p, 30);
             p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
         },
         PlateTarget},
        {"small", [](QPainter &p) { TurnAbout(p, 30); }, small},
        {"in perspective", [](QPainter &p) { p.setTransform(QTransform(1, 0, 0.0004, 0.2, 1, 0.0002, 0, 0, 1)); },
         PlateTarget},
    };
    for (int scale : {1, 2})
        for (const TCase &c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << " at scale " << scale);
            const QImage &plate = SharedPlate();
            const QImage plain = Drawn(Screen(scale), [&](QPainter &p) {
                c.Setup(p);
                p.drawImage(c.Target, plate, plate.rect());
            });
            const QImage through = Drawn(Screen(scale), [&](QPainter &p) {
                c.Setup(p);
                if (!DrawTurnedImageInBands(p, c.Target, plate, plate.rect()))
                    p.drawImage(c.Target, plate, plate.rect());
                else
                    ADD_FAILURE() << "drawn in bands";
            });
            // Equality is exact here: a declined call must leave both the pixels and the painter's
            // state alone, or the drawImage after it would come out differently.
            EXPECT_EQ(plain, through);
        }
}

TEST(TurnedImage, DevicesOtherThanPicturesInMemoryAreLeftToTheCaller)
{
    QPicture picture;
    QBuffer pdf;
    // QPdfWriter writes into this buffer, so it has to be open before a painter begins on the
    // writer.
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    struct TCase
    {
        const char *Name;
        QPaintDevice *Device;
        TDraw Before;
    };
    const TCase cases[] = {
        {"recorded picture", &picture, [](QPainter &) {}},
        {"document", &writer, [](QPainter &) {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        QPainter p(c.Device);
        TurnAbout(p, 30);
        c.Before(p);
        EXPECT_FALSE(DrawBanded(p));
    }
    // Holds the turn alone. If it is as large as the picture on which bands were also tried, the
    // declined call has recorded no command.
    QPicture setupOnly;
    {
        // The inner scope ends this painter, and with it the recording, before the sizes are
        // compared.
        QPainter p(&setupOnly);
        TurnAbout(p, 30);
    }
    EXPECT_EQ(picture.size(), setupOnly.size()) << "nothing recorded";
}

// A plate drawn by a widget's paint into part of a screen.
class TPlateWidget : public QWidget
{
public:
    TPlateWidget(double Angle, bool Banded) : angle(Angle), banded(Banded) { resize(490, 490); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        TurnAbout(p, angle);
        // Bands are tried only when asked for, and a declined call falls through to the plain
        // drawing.
        if (!banded || !DrawBanded(p))
            DrawPlain(p);
    }

private:
    double angle;
    bool banded;
};

TEST(TurnedImage, BandsKeepToTheRegionAWidgetRepaints)
{
    const TPoolThreads threads(4);
    // Two separate rectangles leave a gap inside their common bounds, so bands that kept only to
    // the bounding rectangle would be caught.
    const QRegion region = QRegion(40, 30, 300, 150) + QRegion(100, 300, 250, 120);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        auto render = [&](bool Banded) {
            TPlateWidget widget(57.5, Banded);
            QImage screen = Screen(scale);
            widget.render(&screen, QPoint(), region, QWidget::RenderFlags());
            return screen;
        };
        const QImage plain = render(false), bands = render(true);
        ExpectNearlyPlain(plain, bands);
        const QImage untouched = Screen(scale);
        // render() lays the region's bounds at the screen's corner.
        const QRegion placed = region.translated(-region.boundingRect().topLeft());
        // Region coordinates are logical, so a device pixel is divided by the scale first. The
        // bounds start at (40, 30), which puts the first rectangle at (0, 0, 300, 150); at scale 2
        // pixel (601, 10) becomes (300, 5), just outside it.
        int outside = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (!placed.contains(QPoint(x / scale, y / scale)))
                    outside += bands.pixel(x, y) != untouched.pixel(x, y);
        EXPECT_EQ(outside, 0) << "pixels drawn outside the repainted region";
    }
}

TEST(TurnedImage, TheCanvasTurnsInBandsUnlessItRedrawsAPart)
{
    const TPoolThreads threads(4);
    // The same steps as TurnAbout with 30 degrees, as the two pictures are compared for equality.
    const QTransform turn = QTransform().translate(245, 245).rotate(30).translate(-245, -245);
    const QRect part(40, 30, 300, 200);
    for (int scale : {1, 2})
        for (bool clipped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << (clipped ? ", a part" : ", whole"));
            QImage canvasDrawn = Screen(scale);
            {
                // The block ends the canvas's life before its picture is compared.
                TPainterCanvas canvas(canvasDrawn);
                if (clipped)
                    canvas.ClipToDevice(part);
                // The matrix follows the clip, so the clip stays upright on the device; the
                // expected picture sets its clip before the turn for the same reason.
                canvas.SetMatrix(turn);
                canvas.DrawImage(SharedPlate(), SharedPlate().rect(), PlateTarget, 1);
            }
            const QImage expected = Drawn(Screen(scale), [&](QPainter &p) {
                if (clipped)
                    p.setClipRect(part);
                TurnAbout(p, 30);
                if (clipped || !DrawBanded(p))
                    DrawPlain(p);
            });
            EXPECT_EQ(canvasDrawn, expected);
        }
}
