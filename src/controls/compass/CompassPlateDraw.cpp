// The ring plate rendered from kept pictures of its ring groups. Most
// rebuilds of a luopan draw the same rings again: the same view repainted,
// or the dwelling turned, where only the bands that tell the new facing or
// the highlighted sectors change. Each group of rings is drawn into a
// picture of its own, unturned like the plate, and kept under a key of
// everything it draws (all a compass file stores of its rings, where they
// lie, their scale and opacity, and the sectors the focus lights); the
// plate is then the picture of the centre and circles with the groups'
// pictures laid over it in drawing order, what drawing them straight onto
// the plate gives to a step of a colour channel. Nothing is turned here: the
// plate is turned once, when painted, as before.
#include "controls/compass/VojCompass.h"

#include "controls/compass/CompassCentreDraw.h"
#include "controls/compass/CompassPlateCache.h"
#include "controls/compass/CompassPlateKey.h"
#include "foundation/graphics/VojPainterCanvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// How many plates' worth of pixels the kept pictures may hold: the rings
// that stay through a turn, and the changing bands of several facings.
constexpr int PlatesKept = 5;

// The picture kept under Key, or Draw drawn into a new picture of Crop
// and kept; a null image without a key or without memory for the picture.
TCompassPlateCache::TPicture KeptOrDrawn(TCompassPlateCache &Cache, const QString &Key, const QRect &Crop,
                                         const std::function<void(TCanvas &)> &Draw)
{
    if (Key.isEmpty())
        return {};
    if (const TCompassPlateCache::TPicture *kept = Cache.Find(Key))
        return *kept;
    TCompassPlateCache::TPicture drawn{Crop.topLeft(), QImage(Crop.size(), QImage::Format_ARGB32_Premultiplied)};
    if (drawn.Image.isNull())
        return {};
    drawn.Image.fill(Qt::transparent);
    {
        TPainterCanvas canvas(drawn.Image);
        canvas.SetMatrix(QTransform::fromTranslate(-Crop.x(), -Crop.y()));
        Draw(canvas);
    }
    Cache.Keep(Key, drawn);
    return drawn;
}

} // namespace

TCompassPlateCache &TVojCompass::PlateCache(const QSize &Size)
{
    if (!FPlateCache)
        FPlateCache = std::make_unique<TCompassPlateCache>();
    FPlateCache->SetBudget(qsizetype(PlatesKept) * Size.width() * Size.height() * 4);
    return *FPlateCache;
}

QImage TVojCompass::PlateBasePicture(const QSize &Size)
{
    return KeptOrDrawn(PlateCache(Size), PlateBaseKey(Size), QRect(QPoint(0, 0), Size),
                       [this](TCanvas &C) { DrawPlateBase(C, 360); })
        .Image;
}

void TVojCompass::DrawRingGroups(TCanvas &Canvas1, const QSize &Size)
{
    TCompassPlateCache &cache = PlateCache(Size);
    Canvas1.Save();
    for (int first = 0; first <= LayerShowAll;) {
        int last = first;
        while (last < LayerShowAll && FLayer[size_t(last + 1)]->Size() <= 0)
            ++last;
        const auto draw = [this, first, last](TCanvas &C) {
            for (int i = first; i <= last; ++i)
                DrawRing(C, i, 360);
        };
        const QRect crop = RingGroupCrop(first, last, Size);
        const TCompassPlateCache::TPicture group =
            KeptOrDrawn(cache, crop.isEmpty() ? QString() : RingGroupKey(first, last, crop), crop, draw);
        if (!group.Image.isNull())
            Canvas1.DrawImage(group.Image, QRectF(group.Image.rect()), QRectF(group.Origin, group.Image.size()), 1);
        else
            draw(Canvas1);
        first = last + 1;
    }
    Canvas1.Restore();
}

qsizetype TVojCompass::KeptPlateBytes() const
{
    return FPlateCache ? FPlateCache->Bytes() : 0;
}

QString TVojCompass::PlateBaseKey(const QSize &Size) const
{
    TPlateKey key;
    key.Text(QStringLiteral("base"));
    key.Rect(QRectF(QPointF(0, 0), QSizeF(Size)));
    key.Number(CompassScale);
    key.Number(FLayerOpacity);
    if (LayerShowAll >= 0 && FCenterSize > 0) {
        const TCompassCentre centre = PlateCentre(360);
        key.Whole(int(centre.Mode));
        key.Rect(centre.Disc);
        key.Number(centre.PlateAngle);
        for (const TStrokeBrush *stroke :
             {&centre.PointStroke, &centre.TGStroke, &centre.StitchStroke, &centre.StitchDotStroke})
            key.Stroke(*stroke);
        key.Number(centre.StitchDotAdj);
        key.Number(centre.StitchAngleAdj);
        key.Number(centre.AngleAdj);
        key.Number(centre.Opacity);
    }
    for (int i = 0; i <= LayerShowAll; ++i) {
        const TCustomCompassLayer &layer = *FLayer[size_t(i)];
        if (layer.Size() <= 0)
            continue;
        key.Rect(layer.InRect);
        key.Rect(layer.OutRect);
        key.Stroke(layer.InStroke());
        key.Stroke(layer.OutStroke());
    }
    return key.Value();
}

QRect TVojCompass::RingGroupCrop(int First, int Last, const QSize &Size) const
{
    QRectF outer;
    for (int i = First; i <= Last; ++i)
        outer |= FLayer[size_t(i)]->OutRect;
    // Antialiased edges and glyphs may reach a little past the outer circle.
    const double margin = 2 + outer.width() * 0.02;
    const QRectF r = outer.adjusted(-margin, -margin, margin, margin);
    const QRect whole(QPoint(0, 0), Size);
    return QRect(QPoint(int(std::floor(r.left())), int(std::floor(r.top()))),
                 QPoint(int(std::ceil(r.right())), int(std::ceil(r.bottom()))))
        .intersected(whole);
}

QString TVojCompass::RingGroupKey(int First, int Last, const QRect &Crop) const
{
    TPlateKey key;
    key.Rect(QRectF(Crop));
    key.Number(CompassScale);
    key.Number(FLayerOpacity);
    for (int i = First; i <= Last; ++i) {
        const TCustomCompassLayer &layer = *FLayer[size_t(i)];
        if (layer.OnLayerDraw)
            return QString();
        key.Whole(RingShown(i));
        key.Number(RingTurn(i, 360));
        key.Rect(layer.InRect);
        key.Rect(layer.OutRect);
        if (const auto *ring = dynamic_cast<const TCompassLayer *>(&layer)) {
            for (int j = 0; j < ring->GridCount(); ++j)
                if (ring->Focused(*ring->GetItem(j), FocusAngle))
                    key.Whole(j);
            key.Whole(-1);
        }
        key.Ring(layer);
    }
    return key.Value();
}
