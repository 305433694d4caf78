#include "controls/paint/VojCustomPaint.h"

#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/graphics/VojCanvasFrame.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojScreenScale.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>
#include <exception>

TVojCustomPaint::TVojCustomPaint(QWidget *AOwner) : TVojControl(AOwner)
{
    setFocusPolicy(Qt::StrongFocus);
}

TVojCustomPaint::~TVojCustomPaint() = default;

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

QImage TVojCustomPaint::NextPicture(QSizeF &Size)
{
    const float scale = ScreenScale();
    const float w = float(width()) * scale, h = float(height()) * scale;
    // Drawn into another picture than the one shown, so that a drawing that
    // fails leaves the previous picture on screen instead of half a chart.
    // The picture of the rebuild before is reused when nobody else holds it:
    // a new one of a chart's size costs as much as a good part of a drawing.
    QImage next = std::move(FSpare);
    FSpare = QImage();
    Size = QSizeF(w, h);
    if (!next.isNull() && next.isDetached() && next.size() == QSize(int(std::nearbyint(w)), int(std::nearbyint(h))))
        ClearForDrawing(next, Size);
    else
        Size = TBitmapHelper::TrySetSize(next, w, h);
    return next;
}

void TVojCustomPaint::RebuildBitmap()
{
    QSizeF size;
    QImage next = NextPicture(size);
    if (next.isNull()) {
        FPictureFailed = true;
        return;
    }
    // The chart is recorded first and compared with the drawing shown:
    // where nothing changed its pixels stay, and only the rest is drawn.
    auto frame = std::make_unique<TCanvasFrame>();
    const QRect whole(QPoint(0, 0), next.size());
    QRegion changed = whole;
    bool painted;
    {
        TPainterCanvas canvas(next);
        TFrameCanvas recorder(canvas);
        // A chart draws about as many operations as last time.
        if (FShownFrame)
            recorder.Ops.reserve(FShownFrame->Ops.size());
        painted = PaintSafely(recorder, QRectF(QPointF(0, 0), size));
        if (painted) {
            frame->Take(recorder, canvas);
            changed = ChangesFrom(*frame, next);
            if (changed == QRegion(whole))
                CanvasFrame::Draw(*frame, canvas);
        }
    }
    FPictureFailed = !painted;
    if (!painted || changed.isEmpty()) {
        FSpare = std::move(next);
        return;
    }
    if (changed == QRegion(whole)) {
        FSpare = std::move(ShowBitmap);
        ShowBitmap = std::move(next);
    } else {
        TPainterCanvas canvas(ShowBitmap);
        CanvasFrame::Draw(*frame, canvas, changed);
        FSpare = std::move(next);
    }
    FShownFrame = std::move(frame);
    FShownKey = ShowBitmap.cacheKey();
}

QRegion TVojCustomPaint::ChangesFrom(const TCanvasFrame &Frame, const QImage &Next) const
{
    const QRect whole(QPoint(0, 0), Next.size());
    // Another size or format, or a picture someone else drew on since
    // (its key changes with every drawing), is drawn anew.
    if (!FShownFrame || ShowBitmap.size() != Next.size() || ShowBitmap.format() != Next.format() ||
        ShowBitmap.cacheKey() != FShownKey)
        return whole;
    const QRegion changed = CanvasFrame::Changed(*FShownFrame, Frame, whole);
    // Drawn anew only when nearly all of it changed: limiting every
    // operation to a region costs more than it saves then. Below that,
    // clearing and drawing the region on the picture shown costs less
    // than drawing all of a picture that is not in the processor's caches.
    qint64 area = 0;
    for (const QRect &r : changed)
        area += qint64(r.width()) * r.height();
    return area * 10 > qint64(whole.width()) * whole.height() * 9 ? QRegion(whole) : changed;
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
