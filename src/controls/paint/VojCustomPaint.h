#pragma once
// A control that draws itself into a cached picture at the screen's pixel
// density through one overridable paint operation, and shows that picture
// whenever the window paints. The picture is rebuilt only by ShowUpdate
// (which resizing and a new background colour call); a plain repaint copies it.
#include "controls/paint/VojControl.h"

#include <QImage>
#include <QRegion>
#include <functional>
#include <memory>

class TCanvas;
class TPainterCanvas;
struct TCanvasFrame;

// Sender, the canvas drawn on and the rectangle to fill (bitmap pixels).
using TOnPaintEvent = std::function<void(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)>;

class TVojCustomPaint : public TVojControl
{
    Q_OBJECT

public:
    explicit TVojCustomPaint(QWidget *AOwner = nullptr);
    ~TVojCustomPaint() override;

    // Fired by the base paint operation after clearing.
    TOnPaintEvent OnPaintCanvas;

    // The cached picture: the control's size times ScreenScale (smaller when
    // that much memory cannot be had). Empty until the first rebuild.
    QImage ShowBitmap;

    // Colour the picture is cleared with; opaque white by default. A new
    // colour rebuilds the picture at once.
    TAlphaColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TAlphaColor Value);

    // True: paint through the cached picture; false: draw directly in every
    // paint pass. Changing it alone redraws nothing. Composite charts pass
    // the value on to their parts.
    bool UseBitmap() const { return FUseBitmap; }
    virtual void SetUseBitmap(bool Value);

    // Rebuilds the picture and asks for a repaint. Nothing happens inside an
    // update bracket (the rebuild then runs at its end) or while the control
    // has no width or no height (the old picture stays). Without the cached
    // picture it only asks for a repaint, which draws.
    void ShowUpdate() override;
    bool PictureFailed() const override { return FPictureFailed; }

protected:
    // The paint operation: clears ARect with BackgroundColor, then fires
    // OnPaintCanvas. Chart controls call it first and then draw into ARect.
    virtual void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect);

    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    TAlphaColor FBackgroundColor = 0xFFFFFFFF;
    bool FUseBitmap = true;
    bool FPictureFailed = false;
    // The picture before ShowBitmap, painted over by the next rebuild.
    QImage FSpare;
    // The drawing ShowBitmap shows, and the picture's key right after it:
    // a rebuild repaints only where its drawing differs, as long as nothing
    // else has drawn on the picture since.
    std::unique_ptr<TCanvasFrame> FShownFrame;
    qint64 FShownKey = 0;

    void RebuildBitmap();
    // The picture the rebuild draws into, ready for a drawing of Size.
    QImage NextPicture(QSizeF &Size);
    // Where Frame differs from the drawing shown: the whole picture when the
    // two cannot be compared, an empty region when nothing changed.
    QRegion ChangesFrom(const TCanvasFrame &Frame, const QImage &Next) const;
    // A reused picture made ready for a drawing of Size, as a new one would be.
    void ClearForDrawing(QImage &Picture, const QSizeF &Size) const;
    // Runs the paint operation, keeping its errors inside the control.
    bool PaintSafely(TCanvas &Canvas, const QRectF &ARect);
};
