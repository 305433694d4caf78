#pragma once
// The thin canvas every drawing routine of the charts takes. It holds the
// current font, fill, stroke and transform (saved and restored as one state)
// and offers the few drawing and measuring operations the charts need.
// Backends: TPainterCanvas (QPainter on a paint device) and TRecordingCanvas
// (records every call, for tests).
#include "foundation/graphics/VojCanvasTypes.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <vector>

// Text as it enters a canvas backend: every control character except the
// line feed becomes a blank. Texts come from files and scripts, and control
// characters reaching shaping and glyph drawing have crashed it; a blank
// keeps the length, so measuring and drawing agree.
QString CanvasText(const QString &Text);

class TCanvas
{
public:
    virtual ~TCanvas() = default;

    TCanvasFont &Font() { return state.Font; }
    TBrush &Fill() { return state.Fill; }
    TStrokeBrush &Stroke() { return state.Stroke; }
    const QTransform &Matrix() const { return state.Matrix; }
    void SetMatrix(const QTransform &Value) { state.Matrix = Value; }

    // Saves and restores font, fill, stroke and transform together.
    void Save() { saved.push_back(state); }
    void Restore();

    // Advance width of Text in the current font.
    virtual double TextWidth(const QString &Text) = 0;
    // Extent of Text laid out from the top-left, no wrap: its width and
    // the height of its line.
    virtual QSizeF TextSize(const QString &Text) = 0;
    // Distance from the top of a line to its baseline in the current font.
    virtual double Baseline() = 0;

    // Fill and outline of a rectangle with corner radii (0: square corners).
    virtual void FillRect(const QRectF &Rect, double RadiusX, double RadiusY, double Opacity) = 0;
    virtual void DrawRect(const QRectF &Rect, double RadiusX, double RadiusY, double Opacity) = 0;
    virtual void DrawLine(const QPointF &From, const QPointF &To, double Opacity) = 0;
    virtual void FillPath(const QPainterPath &Path, double Opacity) = 0;
    virtual void DrawPath(const QPainterPath &Path, double Opacity) = 0;
    // Text in the fill colour, placed in Rect by the two alignments.
    virtual void FillText(const QRectF &Rect, const QString &Text, TTextAlign HAlign, TTextAlign VAlign, double Opacity,
                          bool WordWrap = false) = 0;
    // The outline of the text's glyphs with the current stroke (halo pass).
    virtual void StrokeText(const QRectF &Rect, const QString &Text, TTextAlign HAlign, TTextAlign VAlign,
                            double Opacity) = 0;
    virtual void DrawImage(const QImage &Image, const QRectF &Source, const QRectF &Target, double Opacity) = 0;

private:
    struct TState
    {
        TCanvasFont Font;
        TBrush Fill;
        TStrokeBrush Stroke;
        QTransform Matrix;
    };
    TState state;
    std::vector<TState> saved;
};
