#include "controls/paint/VojCustomPaint.h"

#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/lang/VojConsts.h"

#include <QPainter>
#include <QResizeEvent>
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
    // Drawn into a new picture, so that a drawing that fails leaves the
    // previous picture on screen instead of half a chart.
    QImage next;
    const QSizeF size = TBitmapHelper::TrySetSize(next, float(width()) * scale, float(height()) * scale);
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
    if (painted)
        ShowBitmap = std::move(next);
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
