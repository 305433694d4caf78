/*
 * Turns each drawing call into a TCanvasOp appended to Ops instead of painting it. Add copies the
 * font, fill, stroke and matrix in force, and the calling method then fills in its own arguments.
 * Tests read Ops directly or through OpsOf and Texts; Ops grows until its owner clears it.
 */
#include "foundation/graphics/VojRecordingCanvas.h"

#include "foundation/text/VojFunc.h"

#include <QStringList>

QList<TCanvasOp> TRecordingCanvas::OpsOf(TCanvasOpKind Kind) const
{
    QList<TCanvasOp> result;
    for (const TCanvasOp &op : Ops)
        if (op.Kind == Kind)
            result.append(op);
    return result;
}

// Filled texts only; those from StrokeText are recorded as TextOutline and are left out.
QStringList TRecordingCanvas::Texts() const
{
    QStringList result;
    for (const TCanvasOp &op : Ops)
        if (op.Kind == TCanvasOpKind::Text)
            result.append(op.Text);
    return result;
}

// Three characters at size 10 measure 30.
double TRecordingCanvas::TextWidth(const QString &Text)
{
    return GetCharCount(Text) * Font().Size;
}

// The height is one font size whatever the text holds.
QSizeF TRecordingCanvas::TextSize(const QString &Text)
{
    return QSizeF(TextWidth(Text), Font().Size);
}

double TRecordingCanvas::Baseline()
{
    return 0.8 * Font().Size;
}

// The reference points into Ops and is good only until the next op is appended, so callers fill it
// in at once. Settings are copied, so later changes to the canvas leave recorded ops as they were.
TCanvasOp &TRecordingCanvas::Add(TCanvasOpKind Kind, double Opacity)
{
    TCanvasOp &op = Ops.emplace_back();
    op.Kind = Kind;
    op.Opacity = Opacity;
    op.Font = Font();
    op.Fill = Fill();
    op.Stroke = Stroke();
    op.Matrix = Matrix();
    return op;
}

void TRecordingCanvas::FillRect(const QRectF &Rect, double RadiusX, double RadiusY, double Opacity)
{
    TCanvasOp &op = Add(TCanvasOpKind::FillRect, Opacity);
    op.Rect = Rect;
    op.RadiusX = RadiusX;
    op.RadiusY = RadiusY;
}

void TRecordingCanvas::DrawRect(const QRectF &Rect, double RadiusX, double RadiusY, double Opacity)
{
    TCanvasOp &op = Add(TCanvasOpKind::DrawRect, Opacity);
    op.Rect = Rect;
    op.RadiusX = RadiusX;
    op.RadiusY = RadiusY;
}

void TRecordingCanvas::DrawLine(const QPointF &From, const QPointF &To, double Opacity)
{
    TCanvasOp &op = Add(TCanvasOpKind::Line, Opacity);
    op.From = From;
    op.To = To;
}

void TRecordingCanvas::FillPath(const QPainterPath &Path, double Opacity)
{
    Add(TCanvasOpKind::FillPath, Opacity).Path = Path;
}

void TRecordingCanvas::DrawPath(const QPainterPath &Path, double Opacity)
{
    Add(TCanvasOpKind::DrawPath, Opacity).Path = Path;
}

void TRecordingCanvas::FillText(const QRectF &Rect, const QString &Text, TTextAlign HAlign, TTextAlign VAlign,
                                double Opacity, bool WordWrap)
{
    TCanvasOp &op = Add(TCanvasOpKind::Text, Opacity);
    op.Rect = Rect;
    op.Text = CanvasText(Text); // as a drawing backend receives it
    op.HAlign = HAlign;
    op.VAlign = VAlign;
    op.WordWrap = WordWrap;
}

void TRecordingCanvas::StrokeText(const QRectF &Rect, const QString &Text, TTextAlign HAlign, TTextAlign VAlign,
                                  double Opacity)
{
    TCanvasOp &op = Add(TCanvasOpKind::TextOutline, Opacity);
    op.Rect = Rect;
    op.Text = CanvasText(Text); // as a drawing backend receives it
    op.HAlign = HAlign;
    op.VAlign = VAlign;
}

void TRecordingCanvas::DrawImage(const QImage &Image, const QRectF &Source, const QRectF &Target, double Opacity)
{
    // Rect takes the target, as in the other ops, and Source the part of the image used.
    TCanvasOp &op = Add(TCanvasOpKind::Image, Opacity);
    op.Rect = Target;
    op.Source = Source;
    op.ImageSize = Image.size();
    op.Image = Image;
}
