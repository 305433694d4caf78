#pragma once
// A canvas that draws nothing and records every call with the settings in
// force, so that tests can assert exactly what a routine drew.
//
// Its text metrics are synthetic and independent of installed fonts: every
// character (a surrogate pair counts as one) advances by the font size, a
// line is one font size high and the baseline lies at 0.8 of it.
#include "foundation/graphics/VojCanvas.h"

#include <QList>

enum class TCanvasOpKind { FillRect, DrawRect, Line, FillPath, DrawPath, Text, TextOutline, Image };

struct TCanvasOp
{
    TCanvasOpKind Kind = TCanvasOpKind::FillRect;
    QRectF Rect;       // rectangle ops, text rectangle, image target
    QRectF Source;     // image source
    QPointF From, To;  // lines
    QPainterPath Path; // paths
    QString Text;
    double RadiusX = 0, RadiusY = 0;
    double Opacity = 1;
    TTextAlign HAlign = TTextAlign::Center, VAlign = TTextAlign::Center;
    bool WordWrap = false;
    QSize ImageSize;
    QImage Image; // the picture drawn (shared, not copied)
    // The canvas settings at the time of the call.
    TCanvasFont Font;
    TBrush Fill;
    TStrokeBrush Stroke;
    QTransform Matrix;
};

class TRecordingCanvas : public TCanvas
{
public:
    QList<TCanvasOp> Ops;

    // The recorded ops of one kind, in order.
    QList<TCanvasOp> OpsOf(TCanvasOpKind Kind) const;
    // The texts drawn, in order.
    QStringList Texts() const;

    double TextWidth(const QString &Text) override;
    QSizeF TextSize(const QString &Text) override;
    double Baseline() override;

    void FillRect(const QRectF &Rect, double RadiusX, double RadiusY, double Opacity) override;
    void DrawRect(const QRectF &Rect, double RadiusX, double RadiusY, double Opacity) override;
    void DrawLine(const QPointF &From, const QPointF &To, double Opacity) override;
    void FillPath(const QPainterPath &Path, double Opacity) override;
    void DrawPath(const QPainterPath &Path, double Opacity) override;
    void FillText(const QRectF &Rect, const QString &Text, TTextAlign HAlign, TTextAlign VAlign, double Opacity,
                  bool WordWrap = false) override;
    void StrokeText(const QRectF &Rect, const QString &Text, TTextAlign HAlign, TTextAlign VAlign,
                    double Opacity) override;
    void DrawImage(const QImage &Image, const QRectF &Source, const QRectF &Target, double Opacity) override;

private:
    TCanvasOp &Add(TCanvasOpKind Kind, double Opacity);
};
