#include "controls/paint/VojCustomPaint.h"

#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/lang/VojConsts.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>
#include <exception>

TVojCustomPaint::TVojCustomPaint(QWidget *AOwner) : TVojControl(AOwner)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TVojCustomPaint::SetBackgroundColor(TAlphaColor Value)
{
    if (Value == FBackgroundColor)
        return;
    FBackgroundColor = Value;
    ShowUpdate();
}

void TVojCustomPaint::SetUseBitmap(bool Value)
{
    FUseBitmap = Value;
}

void TVojCustomPaint::ShowUpdate()
{
    if (DeferShowUpdate() || width() == 0 || height() == 0)
        return;
    if (FUseBitmap)
        RebuildBitmap();
    update();
}

void TVojCustomPaint::RebuildBitmap()
{
    const float scale = ScreenScale();
    const float w = float(width()) * scale, h = float(height()) * scale;
    // Drawn into another picture than the one shown, so that a drawing that
    // fails leaves the previous picture on screen instead of half a chart.
    // The picture of the rebuild before is reused when nobody else holds it:
    // a new one of a chart's size costs as much as a good part of a drawing.
    QImage next = std::move(FSpare);
    FSpare = QImage();
    QSizeF size(w, h);
    if (!next.isNull() && next.isDetached() && next.size() == QSize(int(std::nearbyint(w)), int(std::nearbyint(h))))
        ClearForDrawing(next, size);
    else
        size = TBitmapHelper::TrySetSize(next, w, h);
    if (next.isNull()) {
        FPictureFailed = true;
        return;
    }
    bool painted;
    {
        TPainterCanvas canvas(next);
        painted = PaintSafely(canvas, QRectF(QPointF(0, 0), size));
    }
    FPictureFailed = !painted;
    if (!painted) {
        FSpare = std::move(next);
        return;
    }
    FSpare = std::move(ShowBitmap);
    ShowBitmap = std::move(next);
}

void TVojCustomPaint::ClearForDrawing(QImage &Picture, const QSizeF &Size) const
{
    // The drawing starts by filling its rectangle with the background: when
    // that is opaque and covers every pixel, what was there cannot show.
    const bool covered = qAlpha(FBackgroundColor) == 255 && Size == QSizeF(Picture.size());
    if (!covered)
        Picture.fill(Qt::transparent);
}

bool TVojCustomPaint::PaintSafely(TCanvas &Canvas, const QRectF &ARect)
{
    try {
        DoPaintCanvas(this, Canvas, ARect);
        return true;
    } catch (const std::exception &error) {
        qWarning("A chart could not be drawn: %s", error.what());
    } catch (...) {
        qWarning("A chart could not be drawn.");
    }
    return false;
}

void TVojCustomPaint::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    Canvas.Save();
    Canvas.Fill() = TBrush{FBackgroundColor, TBrushKind::Solid};
    Canvas.FillRect(ARect, 0, 0, 1);
    Canvas.Restore();
    if (OnPaintCanvas)
        OnPaintCanvas(Sender, Canvas, ARect);
}

void TVojCustomPaint::paintEvent(QPaintEvent *)
{
    if (!FUseBitmap) {
        TPainterCanvas canvas(*this);
        FPictureFailed = !PaintSafely(canvas, QRectF(rect()));
        return;
    }
    if (ShowBitmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), ShowBitmap, QRectF(ShowBitmap.rect()));
}

void TVojCustomPaint::resizeEvent(QResizeEvent *Event)
{
    ShowUpdate();
    TVojControl::resizeEvent(Event);
}
