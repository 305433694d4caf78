#pragma once
// A filled, optionally outlined and rounded rectangle shape laid over its
// parent: the selection mark of the touch controls and the box of a toast.
// Its bounds are kept in fractional units of the parent (the widget itself
// covers them rounded outwards), so a mark placed from bitmap pixels divided
// by the screen scale lands exactly on its cell.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QRectF>
#include <QWidget>

class TVojRectangle : public QWidget
{
    Q_OBJECT

public:
    explicit TVojRectangle(QWidget *AParent = nullptr);

    // The shape's rectangle in the parent's coordinates.
    const QRectF &BoundsRect() const { return FBoundsRect; }
    void SetBoundsRect(const QRectF &Value);

    // Fill and outline (an outline of kind None draws none); a change repaints.
    const TBrush &Fill() const { return FFill; }
    void SetFill(const TBrush &Value);
    const TStrokeBrush &Stroke() const { return FStroke; }
    void SetStroke(const TStrokeBrush &Value);
    void SetFillColor(TAlphaColor Value) { SetFill(TBrush{Value, TBrushKind::Solid}); }

    double XRadius() const { return FXRadius; }
    double YRadius() const { return FYRadius; }
    void SetCorners(double XRadius, double YRadius);

    // Opacity of the whole shape, 0 to 1.
    double Opacity() const { return FOpacity; }
    void SetOpacity(double Value);

    // Whether the shape takes pointer input; off: presses reach the parent.
    bool HitTest() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }
    void SetHitTest(bool Value) { setAttribute(Qt::WA_TransparentForMouseEvents, !Value); }

protected:
    void paintEvent(QPaintEvent *Event) override;
    // A layout that sets the widget's geometry directly moves the shape with it.
    void moveEvent(QMoveEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    QRectF FBoundsRect;
    TBrush FFill{0xFFFFFFFF, TBrushKind::Solid};
    // A thin black outline unless told otherwise.
    TStrokeBrush FStroke;
    double FXRadius = 0, FYRadius = 0;
    double FOpacity = 1;

    void FollowGeometry();
};
