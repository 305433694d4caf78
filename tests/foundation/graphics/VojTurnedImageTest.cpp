#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojTurnedImage.h"

#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

// A plate like a luopan's: an opaque disc with spokes and rings, clear
// around it.
QImage Plate(int Side)
{
    QImage plate(Side, Side, QImage::Format_ARGB32_Premultiplied);
    plate.fill(Qt::transparent);
    QPainter p(&plate);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 235, 200));
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRectF(2, 2, Side - 4, Side - 4));
    for (int i = 0; i < 24; ++i) {
        p.save();
        p.translate(Side / 2.0, Side / 2.0);
        p.rotate(15 * i);
        p.drawLine(QPointF(Side * 0.1, 0), QPointF(Side * 0.48, 0));
        p.restore();
    }
    p.setBrush(QColor(200, 0, 0, 128));
    p.drawEllipse(QRectF(Side * 0.3, Side * 0.3, Side * 0.4, Side * 0.4));
    return plate;
}

struct TDifference
{
    int Pixels = 0;
    int Largest = 0;
};

TDifference Compare(const QImage &A, const QImage &B)
{
    TDifference d;
    for (int y = 0; y < A.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(A.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(B.constScanLine(y));
        for (int x = 0; x < A.width(); ++x) {
            if (a[x] == b[x])
                continue;
            ++d.Pixels;
            d.Largest = std::max({d.Largest, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                  std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
        }
    }
    return d;
}

// The plate drawn turned by Angle about the centre of a screen of Side
// logical pixels at Ratio, over a face, through the canvas or straight.
QImage Screen(const QImage &Plate, int Side, double Ratio, double Angle, double Opacity, bool Canvas)
{
    QImage screen(QSize(Side, Side) * Ratio, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(Ratio);
    screen.fill(QColor(30, 60, 90));
    const QRectF target(0, 0, Side, Side);
    QTransform turn;
    turn.translate(Side / 2.0, Side / 2.0);
    turn.rotate(Angle);
    turn.translate(-Side / 2.0, -Side / 2.0);
    if (Canvas) {
        TPainterCanvas canvas(screen);
        canvas.SetMatrix(turn);
        canvas.DrawImage(Plate, QRectF(Plate.rect()), target, Opacity);
    } else {
        QPainter p(&screen);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.setTransform(turn);
        p.setOpacity(Opacity);
        p.drawImage(target, Plate, QRectF(Plate.rect()));
    }
    return screen;
}

} // namespace

TEST(TurnedImage, ATurnedPlateLooksAsQtTurnsIt)
{
    // Qt itself shades a few pixels a few steps differently depending on
    // how its work is cut in rows; anything misplaced, doubled or missing
    // differs widely and on many pixels.
    struct
    {
        double Ratio, Angle, Opacity;
    } cases[] = {{1, 7, 1}, {2, 7, 1}, {2, 45, 1}, {2, 200.5, 0.6}, {1, 333, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Ratio << " " << c.Angle << " " << c.Opacity);
        const QImage plate = Plate(int(490 * c.Ratio));
        TurnedImage::Forget();
        const QImage turned = Screen(plate, 490, c.Ratio, c.Angle, c.Opacity, true);
        const QImage straight = Screen(plate, 490, c.Ratio, c.Angle, c.Opacity, false);
        const TDifference d = Compare(turned, straight);
        EXPECT_LE(d.Largest, 8);
        EXPECT_LE(d.Pixels, turned.width() * turned.height() / 1000);
        // Kept for the same angle, drawn again the same.
        EXPECT_EQ(Screen(plate, 490, c.Ratio, c.Angle, c.Opacity, true), turned);
    }
}

TEST(TurnedImage, OnlyLargeTurnedSmoothRasterDrawingsGoThroughIt)
{
    QImage screen(600, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&screen);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF large(0, 0, 500, 500), small(0, 0, 100, 100);
    EXPECT_FALSE(TurnedImage::Applies(p, large)); // not turned
    p.rotate(10);
    EXPECT_TRUE(TurnedImage::Applies(p, large));
    EXPECT_FALSE(TurnedImage::Applies(p, small));
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    EXPECT_FALSE(TurnedImage::Applies(p, large));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    EXPECT_FALSE(TurnedImage::Applies(p, large));
}
