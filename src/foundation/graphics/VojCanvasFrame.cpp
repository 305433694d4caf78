#include "foundation/graphics/VojCanvasFrame.h"

#include <algorithm>

namespace {

// Beyond the geometry: antialiased edges and rounding to whole pixels.
constexpr int EdgePixels = 2;
// Past this many changed operations a drawing is taken as changed all over:
// the region would cost more to work out than the drawing.
constexpr size_t MostChangedRects = 256;

QRect DeviceRect(const QTransform &Matrix, const QRectF &Local, double LocalPad)
{
    const QRectF device = Matrix.mapRect(Local.normalized().adjusted(-LocalPad, -LocalPad, LocalPad, LocalPad));
    return device.toAlignedRect().adjusted(-EdgePixels, -EdgePixels, EdgePixels, EdgePixels);
}

QRect TextBounds(const TCanvasOp &Op, TPainterCanvas &Painter, double Pad)
{
    Painter.Font() = Op.Font;
    const QRectF box = Painter.TextBox(Op.Rect, Op.Text, Op.HAlign, Op.VAlign, Op.WordWrap);
    // Glyphs reach past their line box (accents, italics, wide strokes).
    return box.isNull() ? QRect() : DeviceRect(Op.Matrix, box, Op.Font.Size / 2 + Pad);
}

QRect BoundsOf(const TCanvasOp &Op, TPainterCanvas &Painter)
{
    // A stroke reaches half its width past the outline, a mitred corner as
    // far again.
    const double stroke = std::max(Op.Stroke.Thickness, 1.0);
    switch (Op.Kind) {
    case TCanvasOpKind::FillRect: return DeviceRect(Op.Matrix, Op.Rect, 0);
    case TCanvasOpKind::DrawRect: return DeviceRect(Op.Matrix, Op.Rect, stroke);
    case TCanvasOpKind::Line: return DeviceRect(Op.Matrix, QRectF(Op.From, Op.To), stroke);
    case TCanvasOpKind::FillPath: return DeviceRect(Op.Matrix, Op.Path.controlPointRect(), 0);
    case TCanvasOpKind::DrawPath: return DeviceRect(Op.Matrix, Op.Path.controlPointRect(), stroke);
    case TCanvasOpKind::Text: return TextBounds(Op, Painter, 0);
    case TCanvasOpKind::TextOutline: return TextBounds(Op, Painter, stroke);
    case TCanvasOpKind::Image: return DeviceRect(Op.Matrix, Op.Rect, 0);
    }
    return QRect();
}

void Replay(const TCanvasOp &Op, TCanvas &Canvas)
{
    Canvas.Font() = Op.Font;
    Canvas.Fill() = Op.Fill;
    Canvas.Stroke() = Op.Stroke;
    Canvas.SetMatrix(Op.Matrix);
    switch (Op.Kind) {
    case TCanvasOpKind::FillRect: Canvas.FillRect(Op.Rect, Op.RadiusX, Op.RadiusY, Op.Opacity); break;
    case TCanvasOpKind::DrawRect: Canvas.DrawRect(Op.Rect, Op.RadiusX, Op.RadiusY, Op.Opacity); break;
    case TCanvasOpKind::Line: Canvas.DrawLine(Op.From, Op.To, Op.Opacity); break;
    case TCanvasOpKind::FillPath: Canvas.FillPath(Op.Path, Op.Opacity); break;
    case TCanvasOpKind::DrawPath: Canvas.DrawPath(Op.Path, Op.Opacity); break;
    case TCanvasOpKind::Text:
        Canvas.FillText(Op.Rect, Op.Text, Op.HAlign, Op.VAlign, Op.Opacity, Op.WordWrap);
        break;
    case TCanvasOpKind::TextOutline: Canvas.StrokeText(Op.Rect, Op.Text, Op.HAlign, Op.VAlign, Op.Opacity); break;
    case TCanvasOpKind::Image: Canvas.DrawImage(Op.Image, Op.Source, Op.Rect, Op.Opacity); break;
    }
}

// The region of the given rectangles, or their common bounds when there
// are too many to join one by one.
QRegion Join(const std::vector<QRect> &Rects)
{
    if (Rects.size() > MostChangedRects) {
        QRect all;
        for (const QRect &r : Rects)
            all |= r;
        return QRegion(all);
    }
    QRegion region;
    for (const QRect &r : Rects)
        region += r;
    return region;
}

} // namespace

TPainterCanvas &TFrameCanvas::Measure()
{
    measure.Font() = Font();
    return measure;
}

double TFrameCanvas::TextWidth(const QString &Text)
{
    return Measure().TextWidth(Text);
}

QSizeF TFrameCanvas::TextSize(const QString &Text)
{
    return Measure().TextSize(Text);
}

double TFrameCanvas::Baseline()
{
    return Measure().Baseline();
}

void TCanvasFrame::Take(TFrameCanvas &Recorded, TPainterCanvas &Painter)
{
    Ops = std::move(Recorded.Ops);
    Recorded.Ops.clear();
    Bounds.clear();
    Bounds.reserve(size_t(Ops.size()));
    for (const TCanvasOp &op : Ops)
        Bounds.push_back(BoundsOf(op, Painter));
}

namespace CanvasFrame {

bool Same(const TCanvasOp &A, const TCanvasOp &B)
{
    return A.Kind == B.Kind && A.Rect == B.Rect && A.Text == B.Text && A.Fill == B.Fill && A.Font == B.Font &&
           A.Matrix == B.Matrix && A.Opacity == B.Opacity && A.Stroke == B.Stroke && A.From == B.From &&
           A.To == B.To && A.RadiusX == B.RadiusX && A.RadiusY == B.RadiusY && A.HAlign == B.HAlign &&
           A.VAlign == B.VAlign && A.WordWrap == B.WordWrap && A.Source == B.Source &&
           A.Image.cacheKey() == B.Image.cacheKey() && A.Path == B.Path;
}

QRegion Changed(const TCanvasFrame &Before, const TCanvasFrame &After)
{
    const QList<TCanvasOp> &a = Before.Ops, &b = After.Ops;
    // What stays in the same order before and after the changed stretch
    // draws the same; inside it, operations are paired by position when
    // both stretches are as long, and taken as changed otherwise.
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && Same(a[head], b[head]))
        ++head;
    qsizetype tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && Same(a[a.size() - 1 - tail], b[b.size() - 1 - tail]))
        ++tail;
    const qsizetype na = a.size() - head - tail, nb = b.size() - head - tail;
    std::vector<QRect> changed;
    for (qsizetype i = 0; i < std::max(na, nb); ++i) {
        const bool paired = na == nb;
        if (paired && Same(a[head + i], b[head + i]))
            continue;
        if (i < na)
            changed.push_back(Before.Bounds[size_t(head + i)]);
        if (i < nb)
            changed.push_back(After.Bounds[size_t(head + i)]);
    }
    return Join(changed);
}

void Draw(const TCanvasFrame &Frame, TPainterCanvas &Painter, const QRegion &Only)
{
    if (Only.isEmpty()) {
        for (const TCanvasOp &op : Frame.Ops)
            Replay(op, Painter);
        return;
    }
    Painter.ClearDevice(Only);
    Painter.ClipToDevice(Only);
    const QRect reach = Only.boundingRect();
    for (qsizetype i = 0; i < Frame.Ops.size(); ++i) {
        const QRect &bounds = Frame.Bounds[size_t(i)];
        if (bounds.intersects(reach) && Only.intersects(bounds))
            Replay(Frame.Ops[i], Painter);
    }
    Painter.ClipToDevice(QRegion());
}

} // namespace CanvasFrame
