// The ring plate rendered from kept pictures of its ring groups. Most
// rebuilds of a luopan draw the same rings again: the same view repainted,
// or the dwelling turned, where only the bands that tell the new facing or
// the highlighted sectors change. Each group of rings is drawn into a
// picture of its own, unturned like the plate, and kept under a key of
// everything it draws (its rings as a compass file writes them, where
// they lie, their scale and opacity, and the sectors the focus lights);
// the plate is then the picture of the centre and circles with the
// groups' pictures laid over it in drawing order, pixel for pixel what
// drawing them straight onto the plate gives. Nothing is turned here: the
// plate is turned once, when painted, as before.
#include "controls/compass/VojCompass.h"

#include "controls/compass/CompassCentreDraw.h"
#include "controls/compass/CompassPlateCache.h"
#include "controls/compass/VojCompassFileValues.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/xml/VojXMLItem.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// How many plates' worth of pixels the kept pictures may hold: the rings
// that stay through a turn, and the changing bands of several facings.
constexpr int PlatesKept = 5;

void AppendNumber(QString &Key, double V)
{
    Key += QString::number(V, 'g', 17);
    Key += u' ';
}

void AppendRect(QString &Key, const QRectF &R)
{
    AppendNumber(Key, R.x());
    AppendNumber(Key, R.y());
    AppendNumber(Key, R.width());
    AppendNumber(Key, R.height());
}

// An element and its descendants as names and attribute texts.
void AppendElement(QString &Key, const TVojXMLItem &X)
{
    Key += X.Name();
    Key += u'<';
    Key += X.Text();
    for (int i = 0; i < X.Count(); ++i)
        AppendElement(Key, *X.Items(i));
    Key += u'>';
}


void AppendStroke(QString &Key, const TStrokeBrush &Stroke)
{
    TVojXMLItem element;
    compassfile::WriteStroke(element, QStringLiteral("S"), Stroke);
    Key += element.Text();
    Key += u' ';
}

// Lays the picture kept under Key over the plate, drawn first into a
// picture of Crop when none is kept; without a key, or without memory for
// the picture, Draw draws straight onto the plate.
void DrawKept(TCanvas &Plate, TCompassPlateCache &Cache, const QString &Key, const QRect &Crop,
              const std::function<void(TCanvas &)> &Draw)
{
    const TCompassPlateCache::TPicture *kept = Key.isEmpty() ? nullptr : Cache.Find(Key);
    TCompassPlateCache::TPicture drawn;
    if (!kept && !Key.isEmpty()) {
        drawn.Origin = Crop.topLeft();
        drawn.Image = QImage(Crop.size(), QImage::Format_ARGB32_Premultiplied);
        if (!drawn.Image.isNull()) {
            drawn.Image.fill(Qt::transparent);
            {
                TPainterCanvas canvas(drawn.Image);
                canvas.SetMatrix(QTransform::fromTranslate(-Crop.x(), -Crop.y()));
                Draw(canvas);
            }
            Cache.Keep(Key, drawn);
            kept = &drawn;
        }
    }
    if (kept)
        Plate.DrawImage(kept->Image, QRectF(kept->Image.rect()), QRectF(kept->Origin, kept->Image.size()), 1);
    else
        Draw(Plate);
}

} // namespace

void TVojCompass::DrawCachedPlate(TCanvas &Canvas1, const QSize &Size)
{
    if (!FPlateCache)
        FPlateCache = std::make_unique<TCompassPlateCache>();
    FPlateCache->SetBudget(qsizetype(PlatesKept) * Size.width() * Size.height() * 4);
    Canvas1.Save();
    DrawKept(Canvas1, *FPlateCache, PlateBaseKey(Size), QRect(QPoint(0, 0), Size),
             [this](TCanvas &C) { DrawPlateBase(C, 360); });
    for (int first = 0; first <= LayerShowAll;) {
        int last = first;
        while (last < LayerShowAll && FLayer[size_t(last + 1)]->Size() <= 0)
            ++last;
        const QRect crop = RingGroupCrop(first, last, Size);
        DrawKept(Canvas1, *FPlateCache, crop.isEmpty() ? QString() : RingGroupKey(first, last, crop), crop,
                 [this, first, last](TCanvas &C) {
                     for (int i = first; i <= last; ++i)
                         DrawRing(C, i, 360);
                 });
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
    QString key = QStringLiteral("base ");
    AppendNumber(key, Size.width());
    AppendNumber(key, Size.height());
    AppendNumber(key, CompassScale);
    AppendNumber(key, FLayerOpacity);
    if (LayerShowAll >= 0 && FCenterSize > 0) {
        const TCompassCentre centre = PlateCentre(360);
        AppendNumber(key, int(centre.Mode));
        AppendRect(key, centre.Disc);
        AppendNumber(key, centre.PlateAngle);
        for (const TStrokeBrush *stroke :
             {&centre.PointStroke, &centre.TGStroke, &centre.StitchStroke, &centre.StitchDotStroke})
            AppendStroke(key, *stroke);
        AppendNumber(key, centre.StitchDotAdj);
        AppendNumber(key, centre.StitchAngleAdj);
        AppendNumber(key, centre.AngleAdj);
        AppendNumber(key, centre.Opacity);
    }
    for (int i = 0; i <= LayerShowAll; ++i) {
        const TCustomCompassLayer &layer = *FLayer[size_t(i)];
        if (layer.Size() <= 0)
            continue;
        AppendRect(key, layer.InRect);
        AppendRect(key, layer.OutRect);
        AppendStroke(key, layer.InStroke());
        AppendStroke(key, layer.OutStroke());
    }
    return key;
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
    QString key;
    AppendRect(key, QRectF(Crop));
    AppendNumber(key, CompassScale);
    AppendNumber(key, FLayerOpacity);
    for (int i = First; i <= Last; ++i) {
        const TCustomCompassLayer &layer = *FLayer[size_t(i)];
        if (layer.OnLayerDraw)
            return QString();
        key += RingShown(i) ? u'+' : u'-';
        AppendNumber(key, RingTurn(i, 360));
        AppendRect(key, layer.InRect);
        AppendRect(key, layer.OutRect);
        if (const auto *ring = dynamic_cast<const TCompassLayer *>(&layer)) {
            key += u'[';
            for (int j = 0; j < ring->GridCount(); ++j)
                if (ring->Focused(*ring->GetItem(j), FocusAngle))
                    AppendNumber(key, j);
            key += u']';
        }
        TVojXMLItem element;
        element.SetPropInteger(QStringLiteral("Type"), int(layer.Kind()));
        layer.SaveToXML(element);
        AppendElement(key, element);
    }
    return key;
}
