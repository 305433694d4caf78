#include "controls/selection/VojSelection.h"

#include "controls/paint/VojWidgetHelper.h"
#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/graphics/VojChartDraw.h"
#include "foundation/graphics/VojPainterCanvas.h"

#include <QMouseEvent>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

// The handle picture lives in the controls library's own resources, which a
// static library must register before the first use.
static void InitControlResources()
{
    Q_INIT_RESOURCE(VojControls);
}

namespace {

using THandle = TVojSelection::TGrabHandle;

// Resizing keeps the frame's centre of rotation at its middle.
constexpr double RotationCenter = 0.5;

constexpr TAlphaColor DotTint = 0xFFADFF2F;      // green-yellow
constexpr TAlphaColor LightDotTint = 0xFFFF6347; // tomato

constexpr THandle DrawOrder[] = {THandle::LeftTop,    THandle::RightTop,  THandle::LeftBottom,  THandle::RightBottom,
                                 THandle::CenterLeft, THandle::CenterTop, THandle::CenterRight, THandle::CenterBottom};
constexpr THandle HitOrder[] = {THandle::LeftTop,    THandle::RightTop,  THandle::RightBottom, THandle::LeftBottom,
                                THandle::CenterLeft, THandle::CenterTop, THandle::CenterRight, THandle::CenterBottom};

bool IsCorner(THandle H)
{
    return H == THandle::LeftTop || H == THandle::RightTop || H == THandle::LeftBottom || H == THandle::RightBottom;
}

// Which edges a handle drags: its left or right edge, its top or bottom edge.
bool MovesLeft(THandle H)
{
    return H == THandle::LeftTop || H == THandle::CenterLeft || H == THandle::CenterTop || H == THandle::LeftBottom ||
           H == THandle::CenterBottom;
}

bool MovesTop(THandle H)
{
    return H == THandle::LeftTop || H == THandle::CenterLeft || H == THandle::CenterTop || H == THandle::RightTop ||
           H == THandle::CenterRight;
}

// One unit outward from a handle's centre, for the bracket style.
QPointF Outward(THandle H)
{
    switch (H) {
    case THandle::LeftTop: return {-1, -1};
    case THandle::RightTop: return {1, -1};
    case THandle::LeftBottom: return {-1, 1};
    case THandle::RightBottom: return {1, 1};
    case THandle::CenterLeft: return {-1, 0};
    case THandle::CenterTop: return {0, -1};
    case THandle::CenterRight: return {1, 0};
    case THandle::CenterBottom: return {0, 1};
    case THandle::None: break;
    }
    return {0, 0};
}

} // namespace

TVojSelection::TVojSelection(QWidget *AOwner) : QWidget(AOwner)
{
    InitControlResources();
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    if (LoadBitmapFromRes(DotBitmap, QStringLiteral("ResizeDot"))) {
        LightDotBitmap = DotBitmap.copy();
        ColorizeBitmap(DotBitmap, DotTint, true);
        ColorizeBitmap(LightDotBitmap, LightDotTint, true);
    }
    PlaceWidget();
}

void TVojSelection::SetBoundsRect(const QRectF &Value)
{
    FBoundsRect = Value;
    PlaceWidget();
    update();
}

void TVojSelection::SetHandleOpacity(double Value)
{
    ChangeAndRepaint(*this, FHandleOpacity, std::clamp(Value, 0.0, 1.0));
}

void TVojSelection::SetHandleType(int Value)
{
    ChangeAndRepaint(*this, FHandleType, Value);
}

void TVojSelection::SetHideSelection(bool Value)
{
    ChangeAndRepaint(*this, FHideSelection, Value);
}

void TVojSelection::SetMinSize(int Value)
{
    FMinSize = std::max(Value, 1);
}

void TVojSelection::SetGripSize(double Value)
{
    if (ChangeAndRepaint(*this, FGripSize, std::max(Value, 1.0)))
        PlaceWidget();
}

void TVojSelection::SetShowHandles(bool Value)
{
    ChangeAndRepaint(*this, FShowHandles, Value);
}

void TVojSelection::SetColor(TAlphaColor Value)
{
    ChangeAndRepaint(*this, FColor, Value);
}

int TVojSelection::Reach() const
{
    return int(std::ceil(FGripSize)) + 1;
}

void TVojSelection::PlaceWidget()
{
    const double r = Reach();
    setGeometry(FBoundsRect.adjusted(-r, -r, r, r).toAlignedRect());
}

QPointF TVojSelection::ToLocal(const QPointF &WidgetPoint) const
{
    return WidgetPoint + QPointF(pos()) - FBoundsRect.topLeft();
}

QRectF TVojSelection::HandleRect(TGrabHandle Handle) const
{
    const double l = 0, t = 0, r = Width(), b = Height();
    const double cx = l + (r - l) / 2, cy = t + (b - t) / 2, g = FGripSize;
    QPointF c;
    switch (Handle) {
    case THandle::LeftTop: c = {l, t}; break;
    case THandle::RightTop: c = {r, t}; break;
    case THandle::LeftBottom: c = {l, b}; break;
    case THandle::RightBottom: c = {r, b}; break;
    case THandle::CenterLeft: c = {l, cy}; break;
    case THandle::CenterTop: c = {cx, t}; break;
    case THandle::CenterRight: c = {r, cy}; break;
    case THandle::CenterBottom: c = {cx, b}; break;
    case THandle::None: return QRectF();
    }
    return QRectF(c - QPointF(g, g), c + QPointF(g, g));
}

QRectF TVojSelection::HitRect(TGrabHandle Handle) const
{
    // The bottom-centre square lies wholly above the bottom edge.
    if (Handle == THandle::CenterBottom) {
        const double cx = Width() / 2, b = Height(), g = FGripSize;
        return QRectF(QPointF(cx - g, b - 2 * g), QPointF(cx + g, b));
    }
    return HandleRect(Handle);
}

TVojSelection::TGrabHandle TVojSelection::HandleAtPoint(const QPointF &P) const
{
    for (THandle h : HitOrder)
        if (HitRect(h).contains(P))
            return h;
    return THandle::None;
}

bool TVojSelection::PointInObjectLocal(double X, double Y) const
{
    const QPointF p(X, Y);
    return LocalRect().contains(p) || HandleAtPoint(p) != THandle::None;
}

void TVojSelection::PaintFrame(TCanvas &Canvas)
{
    if (FHideSelection)
        return;
    DrawSelectionFrame(Canvas, LocalRect().adjusted(0.5, 0.5, -0.5, -0.5));
    if (!FShowHandles)
        return;
    for (THandle h : DrawOrder)
        DrawGrabHandle(Canvas, h, HandleRect(h));
}

void TVojSelection::DrawSelectionFrame(TCanvas &Canvas, const QRectF &Rect)
{
    Canvas.Stroke() = TStrokeBrush{TBrushKind::Solid, FColor, 1, TStrokeCap::Flat, TStrokeDash::Dash};
    Canvas.DrawRect(Rect, 0, 0, 1);
}

void TVojSelection::DrawGrabHandle(TCanvas &Canvas, TGrabHandle Handle, const QRectF &Rect)
{
    if (!DotBitmap.isNull()) {
        const QImage &picture = isEnabled() && Handle == FHotHandle ? LightDotBitmap : DotBitmap;
        Canvas.DrawImage(picture, QRectF(picture.rect()), Rect, FHandleOpacity);
        return;
    }
    if (FHandleType != 1) {
        QPainterPath circle;
        circle.addEllipse(Rect);
        Canvas.Fill() = TBrush{0xFFFFFFFF, TBrushKind::Solid};
        Canvas.FillPath(circle, FHandleOpacity);
        Canvas.Stroke() = TStrokeBrush{TBrushKind::Solid, FColor};
        Canvas.DrawPath(circle, FHandleOpacity);
        return;
    }
    QRectF r = Rect;
    const double e = std::min(Width(), Height()) / 4;
    if (e < FGripSize)
        r = QRectF(r.center() - QPointF(e, e), r.center() + QPointF(e, e));
    const bool active = FHotHandle != THandle::None || FPressed;
    Canvas.Stroke() = TStrokeBrush{TBrushKind::Solid, active ? 0xFF0000FFu : 0xFFFFFFFFu, 3};
    const QPointF p = r.center() + Outward(Handle);
    const auto line = [&](QPointF a, QPointF b) { Canvas.DrawLine(a, b, FHandleOpacity); };
    switch (Handle) {
    case THandle::LeftTop:
        line(p, {r.right(), p.y()});
        line(p, {p.x(), r.bottom()});
        break;
    case THandle::RightTop:
        line({r.left(), p.y()}, p);
        line({p.x(), r.bottom()}, p);
        break;
    case THandle::LeftBottom:
        line(p, {p.x(), r.top()});
        line(p, {r.right(), p.y()});
        break;
    case THandle::RightBottom:
        line({p.x(), r.top()}, p);
        line({r.left(), p.y()}, p);
        break;
    case THandle::CenterLeft:
    case THandle::CenterRight: line({p.x(), r.top()}, {p.x(), r.bottom()}); break;
    case THandle::CenterTop:
    case THandle::CenterBottom: line({r.left(), p.y()}, {r.right(), p.y()}); break;
    case THandle::None: break;
    }
}

void TVojSelection::paintEvent(QPaintEvent *)
{
    TPainterCanvas canvas(*this);
    canvas.SetMatrix(QTransform::fromTranslate(FBoundsRect.left() - x(), FBoundsRect.top() - y()));
    PaintFrame(canvas);
}

void TVojSelection::mousePressEvent(QMouseEvent *Event)
{
    const QPointF p = ToLocal(Event->position());
    // Presses beside the frame and its handles belong to what lies below.
    if (!PointInObjectLocal(p.x(), p.y())) {
        Event->ignore();
        return;
    }
    FPressed = true;
    FDownPos = p;
    if (Event->button() == Qt::LeftButton) {
        FRatio = Height() > 0 ? Width() / Height() : 1;
        FActiveHandle = HandleAtPoint(FDownPos);
    }
}

void TVojSelection::mouseMoveEvent(QMouseEvent *Event)
{
    if (IsGusture)
        return;
    const QPointF p = ToLocal(Event->position());
    if (!FPressed) {
        const THandle h = HandleAtPoint(p);
        if (h != FHotHandle)
            update();
        FHotHandle = h;
        return;
    }
    if (!Event->buttons().testFlag(Qt::LeftButton))
        return;
    if (FActiveHandle == THandle::None) {
        MoveBy(p - FDownPos);
        if (OnTrack)
            OnTrack(this);
    } else {
        ResizeByHandle(p.x(), p.y());
    }
}

void TVojSelection::mouseReleaseEvent(QMouseEvent *)
{
    FPressed = false;
    if (OnChange)
        OnChange(this);
    FActiveHandle = THandle::None;
    update();
}

void TVojSelection::leaveEvent(QEvent *Event)
{
    FHotHandle = THandle::None;
    update();
    QWidget::leaveEvent(Event);
}

void TVojSelection::MoveBy(const QPointF &Offset)
{
    QPointF p = Position() + Offset;
    if (ParentBounds) {
        p.setX(std::max(p.x(), 0.0));
        p.setY(std::max(p.y(), 0.0));
        if (const QWidget *parent = parentWidget()) {
            if (p.x() + Width() > parent->width())
                p.setX(parent->width() - Width());
            if (p.y() + Height() > parent->height())
                p.setY(parent->height() - Height());
        }
    }
    SetBoundsRect(QRectF(p, FBoundsRect.size()));
}

void TVojSelection::ResizeByHandle(double AX, double AY)
{
    const THandle h = FActiveHandle;
    const double w = Width(), ht = Height(), m = FMinSize;
    if (h == THandle::CenterLeft || h == THandle::CenterRight)
        AY = 0;
    if (h == THandle::CenterTop || h == THandle::CenterBottom)
        AX = 0;
    const bool left = MovesLeft(h), top = MovesTop(h);
    QSizeF s(left ? w - AX : AX, top ? ht - AY : AY);
    if (s.height() < m) {
        AY = top ? ht - m : m;
        s.setHeight(m);
    }
    if (s.width() < m) {
        AX = left ? w - m : m;
        s.setWidth(m);
    }
    if (Proportional) {
        const QSizeF before = s;
        s = ProportionalSize(s);
        if (IsCorner(h)) {
            const QSizeF correction = before - s;
            AX += left ? correction.width() : -correction.width();
            AY += top ? correction.height() : -correction.height();
        }
    }
    const double rc = RotationCenter;
    const QPointF pivot(left ? w * rc + AX * (1 - rc) : w * rc + (AX - w) * rc,
                        top ? ht * rc + AY * (1 - rc) : ht * rc + (AY - ht) * rc);
    PlaceResized(pivot, s);
    if (OnTrack)
        OnTrack(this);
}

QSizeF TVojSelection::ProportionalSize(QSizeF S) const
{
    const double r = FRatio, m = FMinSize;
    const THandle h = FActiveHandle;
    const bool heightDrives = h == THandle::CenterTop || h == THandle::CenterBottom ||
                              (r * S.height() <= S.width() && h != THandle::CenterLeft && h != THandle::CenterRight);
    if (heightDrives) {
        S.setHeight(std::max(S.height(), m));
        S.setWidth(S.height() * r);
        if (S.width() < m)
            S = QSizeF(m, m / r);
    } else {
        S.setWidth(std::max(S.width(), m));
        S.setHeight(S.width() / r);
        if (S.height() < m)
            S = QSizeF(m * r, m);
    }
    return S;
}

void TVojSelection::PlaceResized(const QPointF &V, QSizeF S)
{
    const double rc = RotationCenter;
    const QPointF centre = Position() + V;
    double x = centre.x() - S.width() * rc, y = centre.y() - S.height() * rc;
    const QWidget *parent = parentWidget();
    if (parent && ParentBounds) {
        if (x < 0) {
            S.setWidth(S.width() + x);
            x = 0;
        }
        if (y < 0) {
            S.setHeight(S.height() + y);
            y = 0;
        }
        if (x + S.width() > parent->width())
            S.setWidth(parent->width() - x);
        if (y + S.height() > parent->height())
            S.setHeight(parent->height() - y);
    }
    // A frame already lying beyond its parent's edge would be clamped to no
    // size at all; such a step is dropped like a step that loses the ratio.
    if (S.width() < 1 || S.height() < 1)
        return;
    if (!Proportional || std::fabs(S.width() / S.height() - FRatio) < 0.0001)
        SetBoundsRect(QRectF(QPointF(x, y), S));
}
