// How the compass turns its ring list into geometry and into its picture:
// ring radii in compass units, the scale to pixels or local units, the
// rings' squares, the control's own size and the rendered ring plate.
#include "controls/compass/VojCompass.h"

#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojScreenScale.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace {

QRectF SquareAround(const QPointF &C, double HalfSide)
{
    return QRectF(C.x() - HalfSide, C.y() - HalfSide, 2 * HalfSide, 2 * HalfSide);
}

} // namespace

void TVojCompass::InitRadius()
{
    LayerShowAll = LayerCount() - 1;
    for (int i = LayerCount() - 1; i >= 0; --i)
        if (FLayer[size_t(i)]->Show()) {
            LayerShowAll = i;
            break;
        }
    double r = FCenterSize;
    MaxRadius = 0;
    for (int i = 0; i <= LayerShowAll; ++i) {
        TCustomCompassLayer &layer = *FLayer[size_t(i)];
        if (layer.Size() > 0) {
            layer.InRadius = r;
            r += layer.Size();
            layer.OutRadius = r;
            MaxRadius = r;
        } else if (i > 0) {
            // A ring without thickness lies over the band of the ring before it.
            layer.InRadius = FLayer[size_t(i - 1)]->InRadius;
            layer.OutRadius = FLayer[size_t(i - 1)]->OutRadius;
        }
    }
}

void TVojCompass::InitLayer(const QRectF &Rect1)
{
    if (LayerShowAll < 0)
        return;
    const double d = 2 * FBoardSize + 2 * MaxRadius;
    CompassScale = d != 0 ? std::min(Rect1.width(), Rect1.height()) / d : 1;
    const QPointF centre = Rect1.center();
    for (int i = 0; i <= LayerShowAll; ++i) {
        TCustomCompassLayer &layer = *FLayer[size_t(i)];
        layer.InRect = SquareAround(centre, layer.InRadius * CompassScale);
        layer.OutRect = SquareAround(centre, layer.OutRadius * CompassScale);
    }
}

void TVojCompass::UpdateCompass(bool Render1, double Size1, bool KeepCompassImage)
{
    InitRadius();
    if (LayerShowAll < 0)
        return;
    const double margin = FBoardSize > 0 ? FBoardSize : FOutLayerSize;
    const double d = 2 * MaxRadius + 2 * margin;
    BeginUpdate();
    const int side = int(std::lround(std::clamp(d, 0.0, double(QWIDGETSIZE_MAX))));
    resize(side, side);
    EndUpdate();
    if (Render1)
        RenderCompass(QRectF(0, 0, Size1 < 0 ? d : Size1, Size1 < 0 ? d : Size1), KeepCompassImage);
    Resize();
}

void TVojCompass::UpdateCompass(TCanvas &Canvas1, const QRectF &Rect1, double Angle1)
{
    InitRadius();
    InitLayer(Rect1);
    DrawCompass(Canvas1, Angle1);
}

void TVojCompass::RenderCompass(const QRectF &Rect1, bool KeepCompassImage)
{
    const float scale = ScreenScale();
    const QRectF r(Rect1.topLeft(), QSizeF(Rect1.width() * scale, Rect1.height() * scale));
    InitLayer(r);
    if (!UseBitmap())
        return;
    FRenderFailed = !RenderPicture(r, KeepCompassImage);
    update();
}

bool TVojCompass::RenderPicture(const QRectF &R, bool KeepCompassImage)
{
    const double w = std::trunc(R.width());
    const double h = std::trunc(R.height());
    // A picture beyond what a screen can show is a damaged size, not a picture.
    constexpr double MaxSide = 32768;
    if (!(w > 0 && h > 0 && w <= MaxSide && h <= MaxSide)) {
        CompassImage = QImage();
        return false;
    }
    const QSize size{int(w), int(h)};
    QImage bitmap;
    try {
        // The picture starts as the centre and circles (a copy of the kept
        // one, clear around them: the picture is turned when painted, and
        // an opaque square would cover the base plate with its corners; the
        // face disc is painted under it), or as the last picture under them.
        const QImage base = PlateBasePicture(size);
        if (KeepCompassImage && !CompassImage.isNull() && !base.isNull()) {
            bitmap = QImage(size, QImage::Format_ARGB32_Premultiplied);
            if (!bitmap.isNull()) {
                bitmap.fill(Qt::transparent);
                TPainterCanvas canvas(bitmap);
                canvas.DrawImage(CompassImage, CompassImage.rect(), QRectF(bitmap.rect()), 1);
                canvas.DrawImage(base, base.rect(), QRectF(bitmap.rect()), 1);
            }
        } else {
            bitmap = base;
        }
        if (bitmap.isNull()) {
            CompassImage = QImage();
            return false;
        }
        TPainterCanvas canvas(bitmap);
        DrawRingGroups(canvas, size);
    } catch (const std::exception &) {
        // A drawing that fails leaves the last good picture.
        return false;
    }
    CompassImage = bitmap;
    return true;
}

void TVojCompass::ShowUpdate()
{
    if (DeferShowUpdate())
        return;
    UpdateCompass(true, -1, false);
}

void TVojCompass::Resize()
{
    if (!IsUpdating())
        InitLayer(QRectF(rect()));
}

void TVojCompass::resizeEvent(QResizeEvent *Event)
{
    // Resizing only lays the rings out again; the picture is fitted when
    // painted and rendered again only by ShowUpdate.
    Resize();
    QWidget::resizeEvent(Event);
}

void TVojCompass::paintEvent(QPaintEvent *)
{
    TPainterCanvas canvas(*this);
    try {
        DoPaintCanvas(this, canvas, QRectF(rect()));
    } catch (const std::exception &) {
        // Nothing may leave a paint event; the next paint tries again.
    }
}
