#include "foundation/graphics/VojLargeText.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <cmath>
#include <memory>

namespace {

// Qt's own limit: glyphs up to this many device pixels come from its cache.
constexpr double QtCachedGlyphSize = 64;
// Positions on the device are kept to a quarter pixel: an eighth of a pixel
// at most is not visible, and four steps each way keep few pictures a line.
constexpr int Steps = 4;
// What this thread keeps at most: a chart at twice the scale shows a few
// hundred large lines of some tens of kilobytes each.
constexpr qint64 MaxBytes = 48LL * 1024 * 1024;

struct TKey
{
    QString Family;
    double Size;
    int Style;
    double Dpi;
    QString Text;
    TAlphaColor Color;
    double M11, M12, M21, M22;
    int StepX, StepY;
    bool operator==(const TKey &) const = default;
};

size_t qHash(const TKey &Key, size_t Seed = 0)
{
    return qHashMulti(Seed, Key.Family, Key.Size, Key.Style, Key.Dpi, Key.Text, Key.Color, Key.M11, Key.M12, Key.M21,
                      Key.M22, Key.StepX, Key.StepY);
}

// A line's picture and where its top left lies from the whole device pixel
// the line's origin falls in.
struct TPicture
{
    QImage Image;
    QPoint Offset;
};

bool &OutlinesOnly()
{
    thread_local bool only = false;
    return only;
}

QCache<TKey, TPicture> &Kept()
{
    thread_local QCache<TKey, TPicture> cache(MaxBytes);
    return cache;
}

// The device rectangle around the line's origin (at 0, 0) that its glyphs
// can touch, through the matrix without its translation.
QRect DeviceBounds(const TLargeTextLine &Line, const QTransform &Linear)
{
    QRectF local = Line.Box;
    for (const QGlyphRun &run : Line.Runs)
        local |= run.boundingRect();
    // Overhangs beyond the advance and the line (italic, accents).
    const double pad = Line.Font.Size / 4;
    const QRectF box = Linear.mapRect(local.adjusted(-pad, -pad, pad, pad));
    const int left = int(std::floor(box.left())) - 1, top = int(std::floor(box.top())) - 1;
    return QRect(QPoint(left, top), QPoint(int(std::ceil(box.right())) + 1, int(std::ceil(box.bottom())) + 1));
}

std::unique_ptr<TPicture> Make(const TLargeTextLine &Line, const QTransform &Linear, int StepX, int StepY,
                               QPainter::RenderHints Hints)
{
    const QRect bounds = DeviceBounds(Line, Linear);
    auto picture = std::make_unique<TPicture>(
        TPicture{QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied), bounds.topLeft()});
    if (picture->Image.isNull())
        return nullptr;
    picture->Image.fill(Qt::transparent);
    QPainter painter(&picture->Image);
    painter.setRenderHints(Hints);
    painter.setPen(QColor::fromRgba(Line.Color));
    painter.setTransform(QTransform(Linear.m11(), Linear.m12(), Linear.m21(), Linear.m22(),
                                    double(StepX) / Steps - bounds.left(), double(StepY) / Steps - bounds.top()));
    for (const QGlyphRun &run : Line.Runs)
        painter.drawGlyphRun(QPointF(0, 0), run);
    return picture;
}

// The whole device pixel of Value and the quarter step within it.
std::pair<int, int> Split(double Value)
{
    const double whole = std::floor(Value);
    const int step = int(std::lround((Value - whole) * Steps));
    return step == Steps ? std::pair(int(whole) + 1, 0) : std::pair(int(whole), step);
}

} // namespace

namespace LargeText {

bool Applies(const QPainter &Painter, double Size, const QTransform &Matrix)
{
    if (OutlinesOnly())
        return false;
    const QPaintEngine *engine = Painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || Matrix.type() == QTransform::TxProject)
        return false;
    if (Painter.device() && Painter.device()->devicePixelRatio() != 1)
        return false;
    return Size * Size * std::abs(Matrix.determinant()) > QtCachedGlyphSize * QtCachedGlyphSize;
}

bool Draw(QPainter &Painter, const QTransform &Matrix, const TLargeTextLine &Line)
{
    const QPointF at = Matrix.map(Line.Origin);
    const auto [x, stepX] = Split(at.x());
    const auto [y, stepY] = Split(at.y());
    const TKey key{Line.Font.Family, Line.Font.Size, int(Line.Font.Style), Line.Dpi,     Line.Text, Line.Color,
                   Matrix.m11(),     Matrix.m12(),   Matrix.m21(),         Matrix.m22(), stepX,     stepY};
    QCache<TKey, TPicture> &kept = Kept();
    TPicture shown;
    if (const TPicture *found = kept.object(key)) {
        shown = *found;
    } else {
        const QTransform linear(Matrix.m11(), Matrix.m12(), Matrix.m21(), Matrix.m22(), 0, 0);
        std::unique_ptr<TPicture> made = Make(Line, linear, stepX, stepY, Painter.renderHints());
        if (!made)
            return false;
        shown = *made;
        // One larger than the whole budget is not kept (the cache frees it).
        kept.insert(key, made.release(), shown.Image.sizeInBytes());
    }
    // Copied pixel for pixel: without smoothing the raster engine blends
    // the picture directly instead of spreading it over its fill threads.
    const bool smooth = Painter.testRenderHint(QPainter::SmoothPixmapTransform);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter.setTransform(QTransform());
    Painter.drawImage(QPoint(x, y) + shown.Offset, shown.Image);
    Painter.setTransform(Matrix);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    return true;
}

TOutlinesOnly::TOutlinesOnly() : before(OutlinesOnly())
{
    OutlinesOnly() = true;
}

TOutlinesOnly::~TOutlinesOnly()
{
    OutlinesOnly() = before;
}

int KeptCount()
{
    return int(Kept().count());
}

qint64 KeptBytes()
{
    return Kept().totalCost();
}

void Forget()
{
    Kept().clear();
}

} // namespace LargeText
