#pragma once
// Where the labels of a compass's rings stand: each text its rings draw must
// lie wholly in the band of the ring it stands in and within the sector it
// belongs to, or it spills over a circle onto the next ring or over a
// sector's side onto its neighbour.
#include "controls/compass/VojCompass.h"
#include "controls/compass/VojCompassGrid.h"
#include "controls/compass/VojCompassLayer.h"
#include "support/PictureChecks.h"

#include <QLineF>
#include <cmath>
#include <numbers>

namespace picturecheck {

// The compass's angle of P about Centre: 0 up, growing clockwise.
inline double CompassAngle(const QPointF &P, const QPointF &Centre)
{
    const double a = std::atan2(P.x() - Centre.x(), Centre.y() - P.y()) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
}

// How far past From, clockwise, Angle lies, in [0, 360).
inline double ClockwiseFrom(double From, double Angle)
{
    const double d = std::fmod(Angle - From, 360.0);
    return d < 0 ? d + 360 : d;
}

// Whether Shape lies in the sector of Ring (of Layer) from Start to End
// degrees, with Slack pixels to spare at each circle and each side.
inline bool InSector(const QPolygonF &Shape, const QPointF &Centre, const TCustomCompassLayer &Layer, double Start,
                     double End, double Slack)
{
    const double in = Layer.InRect.width() / 2 - Slack, out = Layer.OutRect.width() / 2 + Slack;
    const double span = ClockwiseFrom(Start, End);
    for (const QPointF &p : Shape) {
        const double r = QLineF(Centre, p).length();
        if (r < in || r > out)
            return false;
        if (span == 0 || r <= 0)
            continue; // a sector all round the ring has no sides
        const double spare = Slack / r * 180 / std::numbers::pi;
        if (ClockwiseFrom(Start - spare, CompassAngle(p, Centre)) > span + 2 * spare)
            return false;
    }
    return true;
}

// One line for each text the rings of Compass (drawn unturned in a square of
// Side pixels) draw past the band or sector its middle stands in. Texts whose
// middle stands in no ring (the centre drawing) are not asked.
inline QStringList RingTextsOutside(TVojCompass &Compass, double Side)
{
    TMeasuredCanvas canvas;
    Compass.UpdateCompass(canvas, QRectF(0, 0, Side, Side), 0);
    QStringList lines;
    const QPointF centre(Side / 2, Side / 2);
    for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text)) {
        if (!Inks(op))
            continue;
        const QPolygonF shape = canvas.InkShape(op);
        const QPointF middle = shape.boundingRect().center();
        const double r = QLineF(centre, middle).length();
        for (int i = 0; i < Compass.LayerCount(); ++i) {
            const TCustomCompassLayer &layer = *Compass.Layer(i);
            if (r < layer.InRect.width() / 2 || r >= layer.OutRect.width() / 2)
                continue;
            const double at = CompassAngle(middle, centre);
            for (int g = 0; g < layer.GridCount(); ++g) {
                const TCustomCompassGrid &grid = *layer.GetItem(g);
                const double start = layer.AngleAdj() + grid.DegStart(), end = layer.AngleAdj() + grid.DegEnd();
                if (ClockwiseFrom(start, at) > ClockwiseFrom(start, end) && ClockwiseFrom(start, end) != 0)
                    continue;
                if (!InSector(shape, centre, layer, start, end, CutSlack))
                    lines << QStringLiteral("ring %1 \"%2\" sector %3 (%4..%5): \"%6\" at %7,%8 %9x%10")
                                 .arg(i)
                                 .arg(layer.LayerName())
                                 .arg(g)
                                 .arg(start)
                                 .arg(end)
                                 .arg(op.Text)
                                 .arg(shape.boundingRect().x())
                                 .arg(shape.boundingRect().y())
                                 .arg(shape.boundingRect().width())
                                 .arg(shape.boundingRect().height());
                break;
            }
            break;
        }
    }
    return lines;
}

} // namespace picturecheck
