#include "foundation/graphics/VojLargeText.h"
#include "foundation/graphics/VojPainterCanvas.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPicture>

#include <gtest/gtest.h>

namespace {

const QString Line = QStringLiteral("甲子年 23:30");

struct TLargeCase
{
    const char *Name;
    double Size;
    QTransform Matrix;
    TAlphaColor Color;
    double Opacity;
};

QImage White(QSize Size = QSize(900, 400))
{
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The line through the chart canvas, its top left at At (canvas units).
QImage ThroughCanvas(const TLargeCase &Case, QPointF At)
{
    QImage image = White();
    TPainterCanvas canvas(image);
    canvas.SetMatrix(Case.Matrix);
    canvas.Font().Size = Case.Size;
    canvas.Fill().Color = Case.Color;
    canvas.FillText(QRectF(At, QSizeF(2000, 400)), Line, TTextAlign::Leading, TTextAlign::Leading, Case.Opacity);
    return image;
}

// The same line as Qt fills it from its outlines.
QImage AsOutlines(const TLargeCase &Case, QPointF At)
{
    const LargeText::TOutlinesOnly outlines;
    return ThroughCanvas(Case, At);
}

struct TDifference
{
    int Largest = 0;
    int Ink = 0; // pixels drawn on
};

TDifference Compare(const QImage &Drawn, const QImage &Reference)
{
    TDifference d;
    for (int y = 0; y < Drawn.height(); ++y)
        for (int x = 0; x < Drawn.width(); ++x) {
            const QRgb a = Drawn.pixel(x, y), b = Reference.pixel(x, y);
            d.Largest = std::max({d.Largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            d.Ink += a != 0xFFFFFFFFu;
        }
    return d;
}

} // namespace

TEST(LargeText, LinesDrawnFromPicturesMatchTheirOutlines)
{
    // A picture stands on the nearest quarter pixel: an eighth of a pixel
    // from the outlines at most, which shades an edge by a quarter of full
    // scale at most. A picture a pixel off, in another colour or opacity, or
    // missing differs by far more.
    const QPointF at(10.25, 20.5);
    QTransform turned;
    turned.translate(200, 40);
    turned.rotate(30);
    const TLargeCase cases[] = {
        {"large at scale 1", 90, QTransform(), 0xFF000000, 1},
        {"at twice the scale", 40, QTransform::fromScale(2, 2), 0xFFC00000, 1},
        {"turned", 80, turned, 0xFF0000C0, 1},
        {"translucent colour", 90, QTransform(), 0x80008000, 1},
        {"under the canvas's opacity", 90, QTransform::fromTranslate(0.75, 0.25), 0xFF000000, 0.5},
    };
    for (const TLargeCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const QImage drawn = ThroughCanvas(c, at), reference = AsOutlines(c, at);
        const TDifference d = Compare(drawn, reference);
        EXPECT_GT(d.Ink, 5000); // the line was drawn at all
        EXPECT_LE(d.Largest, 64);
    }
}

TEST(LargeText, AKeptPictureDrawsAsItsFirstDrawing)
{
    LargeText::Forget();
    const TLargeCase c{"", 90, QTransform(), 0xFF000000, 1};
    const QImage first = ThroughCanvas(c, QPointF(10.3, 20.6));
    const int kept = LargeText::KeptCount();
    EXPECT_EQ(kept, 1);
    EXPECT_GT(LargeText::KeptBytes(), 0);
    EXPECT_EQ(ThroughCanvas(c, QPointF(10.3, 20.6)), first);
    // Whole pixels further on, the same picture lands there unchanged.
    QImage moved = White();
    QPainter(&moved).drawImage(QPoint(3, 5), first);
    EXPECT_EQ(ThroughCanvas(c, QPointF(13.3, 25.6)), moved);
    EXPECT_EQ(LargeText::KeptCount(), kept);
    // Another colour or a scale is another picture.
    TLargeCase red = c;
    red.Color = 0xFFFF0000;
    EXPECT_NE(ThroughCanvas(red, QPointF(10.3, 20.6)), first);
    EXPECT_EQ(LargeText::KeptCount(), kept + 1);
}

TEST(LargeText, OnlyLargeTextOnRasterDevicesGoesThroughPictures)
{
    QImage image = White(QSize(10, 10));
    QPainter raster(&image);
    struct
    {
        double Size;
        double Scale;
        bool Applies;
    } sizes[] = {{40, 1, false}, {64, 1, false}, {65, 1, true}, {40, 2, true}, {30, 2, false}};
    for (const auto &s : sizes)
        EXPECT_EQ(LargeText::Applies(raster, s.Size, QTransform::fromScale(s.Scale, s.Scale)), s.Applies)
            << s.Size << " at " << s.Scale;
    // Text in a PDF or a recorded picture stays text.
    QBuffer pdfData;
    pdfData.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&pdfData);
    QPainter printing(&pdf);
    EXPECT_FALSE(LargeText::Applies(printing, 200, QTransform()));
    QPicture recorded;
    QPainter recording(&recorded);
    EXPECT_FALSE(LargeText::Applies(recording, 200, QTransform()));
}
