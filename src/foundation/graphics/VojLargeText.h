#pragma once
// Large one-line texts drawn from pictures. Qt keeps glyphs in its glyph
// cache only up to 64 device pixels; larger ones are filled as outlines on
// every drawing, which at twice the screen scale costs more than all the
// rest of a chart. Such a line is drawn once, into a picture of its own at
// a quarter-pixel position on the device, and later drawings copy that
// picture. The picture depends only on what it shows (font, text, colour,
// the matrix's scale and turn, the quarter-pixel position), so a line looks
// the same whether its picture was just made or kept.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QTransform>

// One line as the canvas hands it over: its font, text and colour name the
// picture; Runs stand on the line's baseline at Origin (canvas units).
struct TLargeTextLine
{
    const TCanvasFont &Font;
    double Dpi;
    const QString &Text;
    TAlphaColor Color;
    const QList<QGlyphRun> &Runs;
    QPointF Origin;
    // The line's box around Origin: advance, ascent and descent.
    QRectF Box;
};

namespace LargeText {

// Whether Qt would fill the glyphs of a font of Size canvas units, drawn
// through Matrix on Painter's device, as outlines; only such lines and only
// raster devices (never a printer or PDF, whose text must stay text) go
// through pictures.
bool Applies(const QPainter &Painter, double Size, const QTransform &Matrix);

// Draws Line through Matrix with the painter's opacity, from the picture
// kept for it (made first when missing). The painter's matrix is Matrix
// again afterwards. False when no picture could be made (nothing drawn).
bool Draw(QPainter &Painter, const QTransform &Matrix, const TLargeTextLine &Line);

// While one lives, this thread draws every line from its outlines, as Qt
// does by itself (what the pictures are compared with).
class TOutlinesOnly
{
public:
    TOutlinesOnly();
    ~TOutlinesOnly();
    TOutlinesOnly(const TOutlinesOnly &) = delete;
    TOutlinesOnly &operator=(const TOutlinesOnly &) = delete;

private:
    bool before;
};

// Pictures kept in this thread, and their bytes (for tests).
int KeptCount();
qint64 KeptBytes();
void Forget();

} // namespace LargeText
