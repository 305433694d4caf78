#pragma once
// A rectangular frame laid over a picture: dragging its body moves it,
// dragging one of eight grab handles (corners and edge centres) resizes it.
// It keeps a minimum size, can keep the aspect ratio taken at the press, can
// be kept inside its parent, and reports every step (OnTrack) and the end of
// every press (OnChange).
//
// Coordinates: the frame's bounds are fractional units of the parent
// (BoundsRect); "local" points have (0, 0) at the frame's top-left corner.
// The widget itself reaches GripSize + 1 beyond the frame on every side, so
// that the handles drawn across the edges stay visible and can be grabbed.
#include "controls/paint/VojControl.h"
#include "foundation/graphics/VojCanvasTypes.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class TCanvas;

class TVojSelection : public QWidget
{
    Q_OBJECT

public:
    enum class TGrabHandle {
        None,
        LeftTop,
        RightTop,
        LeftBottom,
        RightBottom,
        CenterLeft,
        CenterTop,
        CenterRight,
        CenterBottom
    };

    explicit TVojSelection(QWidget *AOwner = nullptr);

    // The frame in the parent's coordinates.
    const QRectF &BoundsRect() const { return FBoundsRect; }
    void SetBoundsRect(const QRectF &Value);
    QPointF Position() const { return FBoundsRect.topLeft(); }
    double Width() const { return FBoundsRect.width(); }
    double Height() const { return FBoundsRect.height(); }
    // (0, 0, Width, Height).
    QRectF LocalRect() const { return QRectF(0, 0, Width(), Height()); }

    double HandleOpacity() const { return FHandleOpacity; }
    void SetHandleOpacity(double Value);
    // 1: drawn handles are brackets (only when the handle picture is missing).
    int HandleType() const { return FHandleType; }
    void SetHandleType(int Value);
    bool ParentBounds = true;
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    // Smallest width and height in local units; at least 1.
    int MinSize() const { return FMinSize; }
    void SetMinSize(int Value);
    bool Proportional = false;
    // Half the side of a handle's square; at least 1.
    double GripSize() const { return FGripSize; }
    void SetGripSize(double Value);
    bool ShowHandles() const { return FShowHandles; }
    void SetShowHandles(bool Value);
    // Colour of the dashed frame and of drawn handle outlines.
    TAlphaColor Color() const { return FColor; }
    void SetColor(TAlphaColor Value);
    // The handle under the pointer while nothing is pressed.
    TGrabHandle HotHandle() const { return FHotHandle; }

    // Fired at the end of every press.
    TNotifyEvent OnChange;
    // Fired after every move or resize step.
    TNotifyEvent OnTrack;
    // Set by the owner while it handles a gesture: pointer moves are ignored.
    bool IsGusture = false;

    // The handle whose hit square holds the local point P; None when none does.
    TGrabHandle HandleAtPoint(const QPointF &P) const;
    // Whether a press at the local point (X, Y) belongs to the frame: inside
    // it, or on a handle (which may lie outside it).
    bool PointInObjectLocal(double X, double Y) const;
    // The drawn square of a handle in local units.
    QRectF HandleRect(TGrabHandle Handle) const;

    // The handle pictures: the dot picture tinted green-yellow, and tomato
    // for the handle under the pointer. Empty when the picture is missing;
    // the handles are then drawn as circles (or brackets, HandleType 1).
    QImage DotBitmap, LightDotBitmap;

    // What the frame draws, in local units (the paint event's path; also
    // for tests on a recording canvas).
    void PaintFrame(TCanvas &Canvas);

protected:
    virtual void DrawGrabHandle(TCanvas &Canvas, TGrabHandle Handle, const QRectF &Rect);
    virtual void DrawSelectionFrame(TCanvas &Canvas, const QRectF &Rect);

    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;

private:
    QRectF FBoundsRect;
    double FHandleOpacity = 1;
    int FHandleType = 0;
    bool FHideSelection = false;
    int FMinSize = 15;
    double FGripSize = 3;
    double FRatio = 1;
    TGrabHandle FActiveHandle = TGrabHandle::None;
    TGrabHandle FHotHandle = TGrabHandle::None;
    QPointF FDownPos;
    bool FShowHandles = true;
    TAlphaColor FColor = 0xFF1072C5;
    bool FPressed = false;

    // Widget margin around the frame that the handles need.
    int Reach() const;
    void PlaceWidget();
    QPointF ToLocal(const QPointF &WidgetPoint) const;
    QRectF HitRect(TGrabHandle Handle) const;
    void MoveBy(const QPointF &Offset);
    void ResizeByHandle(double AX, double AY);
    QSizeF ProportionalSize(QSizeF S) const;
    void PlaceResized(const QPointF &V, QSizeF S);
};
