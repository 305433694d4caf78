#include "foundation/graphics/VojTurnedImage.h"

#include <QPaintEngine>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <cmath>

namespace {

// Rows per band: small enough that the bands spread evenly over the threads
// whatever the turn, large enough that setting up a painter costs little.
constexpr int BandRows = 32;
// Below this many device pixels of turned picture the one drawImage is
// cheaper than starting the bands.
constexpr double MinPixels = 256.0 * 256.0;

// The picture in memory that Painter fills with Qt's raster engine, or null.
QImage *PaintedImage(const QPainter &Painter)
{
    QPaintEngine *engine = Painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    QImage *image = static_cast<QImage *>(device);
    // Bands write through their own views of the pixels (a picture being
    // painted is never shared: Qt copies it deeply); a colour table would
    // be lost in a view.
    if (image->depth() < 16 || image->colorCount() > 0)
        return nullptr;
    return image;
}

// Whether drawing Target turned through Painter is worth the bands and
// draws the same as one drawImage but for the breaks of the bands.
bool WorthBands(const QPainter &Painter, const QRectF &Target)
{
    const QTransform &m = Painter.deviceTransform();
    if (m.type() < QTransform::TxRotate || m.type() == QTransform::TxProject)
        return false;
    if (Painter.hasClipping() || Painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    if (std::abs(m.determinant()) * Target.width() * Target.height() < MinPixels)
        return false;
    // On a thread of the shared pool Qt fills on the calling thread alone,
    // and waiting there for more of the pool's threads could wait for ever.
    const QThreadPool *pool = QThreadPool::globalInstance();
    return pool->maxThreadCount() > 1 && !pool->contains(QThread::currentThread());
}

// The device pixels the turned picture may touch: its bounds (a pixel more
// for the smoothed edge) within the device and the engine's own clip, which
// for a widget is the region being repainted.
QRegion Reach(const QPainter &Painter, const QImage &Device, const QRectF &Target)
{
    const QRect bounds = Painter.deviceTransform().mapRect(Target).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRegion reach(bounds & QRect(QPoint(0, 0), Device.size()));
    const QRegion system = Painter.paintEngine()->systemClip();
    return system.isEmpty() ? reach : reach & system;
}

// Everything one call of drawImage would use, taken from the painter on the
// calling thread so that the bands' threads never touch it.
struct TTurnedDraw
{
    QImage &Device;
    QPainter::RenderHints Hints;
    double Opacity;
    QTransform Matrix;
    QRegion Reach;
    const QRectF &Target;
    const QImage &Image;
    const QRectF &Source;
};

void DrawBand(const TTurnedDraw &Draw, const QRegion &Clip)
{
    // A second picture over the same pixels, in device pixels, so that
    // every band sees the same coordinates as the one drawing would.
    const QImage &device = Draw.Device;
    QImage view(const_cast<uchar *>(device.constBits()), device.width(), device.height(), device.bytesPerLine(),
                device.format());
    QPainter band(&view);
    band.setRenderHints(Draw.Hints);
    band.setOpacity(Draw.Opacity);
    band.setClipRegion(Clip);
    band.setTransform(Draw.Matrix);
    band.drawImage(Draw.Target, Draw.Image, Draw.Source);
}

// Hands out the bands of whole rows, one at a time, to whichever thread
// asks next.
class TBands
{
public:
    explicit TBands(const TTurnedDraw &Draw)
        : draw(Draw), top(Draw.Reach.boundingRect().top()),
          count((Draw.Reach.boundingRect().height() + BandRows - 1) / BandRows)
    {
    }
    int Count() const { return count; }
    void Work()
    {
        for (int b; (b = next++) < count;) {
            const QRegion clip = draw.Reach & QRect(0, top + b * BandRows, draw.Device.width(), BandRows);
            if (!clip.isEmpty())
                DrawBand(draw, clip);
        }
    }

private:
    const TTurnedDraw &draw;
    const int top;
    const int count;
    std::atomic<int> next{0};
};

// Runs Bands on Threads threads of the shared pool. Qt fills there without
// splitting a fill again, so a band comes out the same whichever thread
// draws it; on the calling thread its fills would be split and its pixels
// would depend on which bands that thread took. The calling thread waits,
// as it waits for Qt's own pieces of one drawImage on the same pool.
void RunBands(TBands &Bands, int Threads)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    QSemaphore done;
    for (int i = 0; i < Threads; ++i)
        pool->start([&] {
            Bands.Work();
            done.release();
        });
    done.acquire(Threads);
}

} // namespace

bool DrawTurnedImageInBands(QPainter &Painter, const QRectF &Target, const QImage &Image, const QRectF &Source)
{
    QImage *device = PaintedImage(Painter);
    if (!device || Image.isNull() || !WorthBands(Painter, Target))
        return false;
    const TTurnedDraw draw{*device,
                           Painter.renderHints(),
                           Painter.opacity(),
                           Painter.deviceTransform(),
                           Reach(Painter, *device, Target),
                           Target,
                           Image,
                           Source};
    if (draw.Reach.isEmpty())
        return true; // nothing of the picture falls on the device
    TBands bands(draw);
    RunBands(bands, std::min(QThreadPool::globalInstance()->maxThreadCount(), bands.Count()));
    return true;
}
