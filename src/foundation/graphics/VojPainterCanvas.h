#pragma once
// The canvas over QPainter on a QImage: what the charts draw on screen, into
// pictures and for printing. Font sizes are canvas units (image pixels); a
// family that is not installed falls back to the default chart family.
#include "foundation/graphics/VojCanvas.h"

#include <QFont>
#include <QPainter>
#include <optional>

// The family a chart text uses when its own family is not installed.
inline constexpr const char *DefaultChartFontFamily = "Noto Sans CJK TC";

class TPainterCanvas : public TCanvas
{
public:
    // Paints on Image until destroyed; Image must outlive the canvas.
    explicit TPainterCanvas(QImage &Image);

    double TextWidth(const QString &Text) override;
    QSizeF TextSize(const QString &Text) override;
    double Baseline() override;

    void FillRect(const QRectF &Rect, double RadiusX, double RadiusY, double Opacity) override;
    void DrawRect(const QRectF &Rect, double RadiusX, double RadiusY, double Opacity) override;
    void DrawLine(const QPointF &From, const QPointF &To, double Opacity) override;
    void FillPath(const QPainterPath &Path, double Opacity) override;
    void DrawPath(const QPainterPath &Path, double Opacity) override;
    void FillText(const QRectF &Rect, const QString &Text, TTextAlign HAlign, TTextAlign VAlign,
                  double Opacity, bool WordWrap = false) override;
    void StrokeText(const QRectF &Rect, const QString &Text, TTextAlign HAlign, TTextAlign VAlign,
                    double Opacity) override;
    void DrawImage(const QImage &Image, const QRectF &Source, const QRectF &Target,
                   double Opacity) override;

private:
    QImage &image;
    QPainter painter;
    // The QFont of the last font asked for, rebuilt when the font changes.
    std::optional<TCanvasFont> cachedFor;
    QFont cachedFont;

    const QFont &CurrentFont();
    // Sets up the painter for one operation; false when there is nothing to draw.
    bool BeginFill(double Opacity);
    bool BeginStroke(double Opacity);
};
