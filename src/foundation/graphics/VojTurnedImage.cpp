#include "foundation/graphics/VojTurnedImage.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Fewer device pixels than this are turned as Qt turns them.
constexpr qint64 LeastPixels = 256 * 256;
// Bands drawn at once, the painting thread's own among them.
constexpr int MostBands = 4;

// The last turned picture and everything it was made of.
struct TKept
{
    qint64 ImageKey = 0;
    QRectF Source, Target;
    QTransform Matrix;
    double Opacity = 1;
    QPainter::RenderHints Hints;
    QRect Device;
    QImage Picture;

    bool Same(const TKept &O) const
    {
        return ImageKey == O.ImageKey && Source == O.Source && Target == O.Target && Matrix == O.Matrix &&
               Opacity == O.Opacity && Hints == O.Hints && Device == O.Device;
    }
};

TKept &Kept()
{
    thread_local TKept kept;
    return kept;
}

// The device's pixels in the painter's device coordinates: its logical
// size (a widget measures itself in logical pixels, pictures in their own)
// through the matrix that follows the world's, which is the pixel ratio of
// the device painted at last (a widget rendered into a picture paints at
// the picture's).
QRect DeviceRect(const QPainter &Painter)
{
    const QPaintDevice *device = Painter.device();
    const double ratio = device->devType() == QInternal::Widget ? 1 : device->devicePixelRatio();
    const QTransform pixels = Painter.worldTransform().inverted() * Painter.combinedTransform();
    return pixels.mapRect(QRectF(0, 0, device->width() / ratio, device->height() / ratio)).toAlignedRect();
}

// Draws the rows Band of the turned picture on Picture (whose top left is
// Device's on the device).
void DrawBand(QImage &Picture, const TKept &Made, const QImage &Image, const QRect &Band)
{
    // Another QImage over the same pixels: each band has its own painter,
    // and the bands share no row.
    QImage rows(Picture.bits(), Picture.width(), Picture.height(), Picture.bytesPerLine(), Picture.format());
    QPainter painter(&rows);
    painter.setRenderHints(Made.Hints);
    painter.setOpacity(Made.Opacity);
    painter.setClipRect(Band);
    painter.setTransform(Made.Matrix * QTransform::fromTranslate(-Made.Device.left(), -Made.Device.top()));
    painter.drawImage(Made.Target, Image, Made.Source);
}

QImage Turned(const TKept &Made, const QImage &Image)
{
    QImage picture(Made.Device.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);
    const int bands = std::clamp(QThreadPool::globalInstance()->maxThreadCount() + 1, 1, MostBands);
    const int h = picture.height();
    QSemaphore done;
    int started = 0;
    // The bands the pool has no free thread for are drawn here, so a pool
    // busy with long work never holds up the paint.
    std::vector<QRect> here{QRect(0, 0, picture.width(), h / bands)};
    for (int b = 1; b < bands; ++b) {
        const QRect band(0, h * b / bands, picture.width(), h * (b + 1) / bands - h * b / bands);
        if (QThreadPool::globalInstance()->tryStart([&, band] {
                DrawBand(picture, Made, Image, band);
                done.release();
            }))
            ++started;
        else
            here.push_back(band);
    }
    for (const QRect &band : here)
        DrawBand(picture, Made, Image, band);
    done.acquire(started);
    return picture;
}

} // namespace

namespace TurnedImage {

bool Applies(const QPainter &Painter, const QRectF &Target)
{
    const QPaintEngine *engine = Painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !Painter.device() || Painter.viewTransformEnabled())
        return false;
    const QTransform m = Painter.combinedTransform();
    if (m.type() != QTransform::TxRotate || !Painter.testRenderHint(QPainter::SmoothPixmapTransform) ||
        Painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QRect device = m.mapRect(Target).toAlignedRect() & DeviceRect(Painter);
    return qint64(device.width()) * device.height() >= LeastPixels;
}

void Draw(QPainter &Painter, const QImage &Image, const QRectF &Source, const QRectF &Target)
{
    const QTransform m = Painter.combinedTransform();
    TKept made{Image.cacheKey(),
               Source,
               Target,
               m,
               Painter.opacity(),
               Painter.renderHints(),
               m.mapRect(Target).toAlignedRect() & DeviceRect(Painter),
               {}};
    TKept &kept = Kept();
    if (!kept.Same(made)) {
        made.Picture = Turned(made, Image);
        kept = std::move(made);
    }
    if (kept.Picture.isNull()) {
        Painter.drawImage(Target, Image, Source);
        return;
    }
    // Copied pixel for pixel: the opacity is in the picture already.
    Painter.save();
    // The world matrix that leaves the device's own (its pixel ratio) undone.
    Painter.setTransform(Painter.combinedTransform().inverted() * Painter.worldTransform());
    Painter.setOpacity(1);
    Painter.drawImage(kept.Device.topLeft(), kept.Picture);
    Painter.restore();
}

void Forget()
{
    Kept() = TKept();
}

} // namespace TurnedImage
