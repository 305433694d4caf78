#pragma once
// The canvas over QPainter on a paint device (a QImage, a widget being
// painted, a printer): what the charts draw on screen, into pictures and for
// printing. Font sizes are canvas units (device pixels); a family that is not
// installed falls back to the default chart family.
#include "foundation/graphics/VojCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRegion>
#include <optional>
#include <vector>

// The family a chart text uses when its own family is not installed.
inline constexpr const char *DefaultChartFontFamily = "Noto Sans CJK TC";

class TPainterCanvas : public TCanvas
{
public:
    // Paints on Device until destroyed; Device must outlive the canvas. A
    // widget can be a device only inside its paint event.
    explicit TPainterCanvas(QPaintDevice &Device);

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

    // The box a FillText of the same arguments lays its text in, in the
    // current font (canvas units, before the matrix): the line placed by
    // the alignments, or the wrapped block.
    QRectF TextBox(const QRectF &Rect, const QString &Text, TTextAlign HAlign, TTextAlign VAlign, bool WordWrap);
    // The box the glyphs of a FillText of the same arguments cover, in the
    // current font as the font gives them (canvas units, before the
    // matrix); null when nothing is drawn. Nothing for wrapped text, text
    // of several lines and underlined or struck-out text: TextBox alone
    // bounds those.
    std::optional<QRectF> TextInk(const QRectF &Rect, const QString &Text, TTextAlign HAlign, TTextAlign VAlign,
                                  bool WordWrap);
    // Later drawing reaches only Region (device pixels); an empty region
    // lifts the limit.
    void ClipToDevice(const QRegion &Region);
    // Makes Region (device pixels) transparent, as a new picture is.
    void ClearDevice(const QRegion &Region);
    // Lays Source of Picture on the device pixel for pixel, its top left at
    // At (device pixels), within the limit set.
    void LayPicture(const QImage &Picture, const QRect &Source, const QPoint &At);
    const QPainter &Painter() const { return painter; }

private:
    QPaintDevice &device;
    QPainter painter;
    // The fonts asked for recently with their metrics: a chart switches
    // between a few sizes and styles many times per paint, and every repaint
    // asks for the same ones again, so they are kept per thread across
    // canvases (by font and device resolution).
    // One line of text shaped in one font: its glyphs standing on the
    // line's baseline, its advance and the line's ascent.
    struct TShapedText
    {
        QList<QGlyphRun> Runs;
        double Width;
        double Ascent;
        // The glyphs' own boxes as the runs stand, united; none when the
        // runs draw lines of their own (underline, strike-out).
        std::optional<QRectF> Ink;
    };
    struct TCachedFont
    {
        TCanvasFont Key;
        double Dpi;
        QFont Font;
        QFontMetricsF Metrics;
        // Asked of the font engine on every call otherwise; a line is
        // placed from them on every text drawn.
        double Ascent;
        double Descent;
        QHash<QString, TShapedText> Shaped;
        // Advances measured, as the metrics give them: measuring shapes
        // the text anew each time, and a chart measures the same texts to
        // fit them on every drawing.
        QHash<QString, double> Widths;
    };
    struct TFontCache
    {
        std::vector<TCachedFont> Fonts;
        size_t Current = 0;
        bool Registered = false; // to be emptied when the application ends
    };
    static TFontCache &ThreadFonts();
    // This thread's cache; the main thread's is emptied when the
    // application ends, before the font system goes.
    static TFontCache &SharedFonts();
    TFontCache &cache;
    double dpi;

    const QFont &CurrentFont();
    const QFontMetricsF &Metrics();
    double Ascent();
    double Descent();
    const TShapedText &Shaped(const QString &Text);
    // Where the one line of Text stands in Rect: the top left of its line box.
    QPointF LineTopLeft(const QRectF &Rect, double Width, TTextAlign HAlign, TTextAlign VAlign);
    // The matrix and opacity last given to the painter.
    QTransform placedMatrix;
    double placedOpacity = 1;
    bool placed = false;
    void Place(double Opacity);
    // Sets up the painter for one operation; false when there is nothing to draw.
    bool BeginFill(double Opacity);
    bool BeginStroke(double Opacity);
};
