/*
 * Paints chart drawing calls on a paint device through one QPainter. Shapes, text and images pass
 * through Place, which gives the painter the canvas matrix and opacity only when they changed. For
 * text, CurrentFont selects an entry of the thread's font cache, Shaped supplies its glyph runs
 * and LineTopLeft places them. The selected entry is shared by the thread's canvases, so code
 * reading cache.Current must call CurrentFont first, and references into the cache last only until
 * another font or text is asked for.
 */
#include "foundation/graphics/VojPainterCanvas.h"

#include "foundation/graphics/VojLargeText.h"
#include "foundation/graphics/VojTurnedImage.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QPen>
#include <QThread>
#include <algorithm>

namespace {

Qt::Alignment ToQtAlignment(TTextAlign HAlign, TTextAlign VAlign)
{
    Qt::Alignment result;
    switch (HAlign) {
    case TTextAlign::Center: result |= Qt::AlignHCenter; break;
    case TTextAlign::Leading: result |= Qt::AlignLeft; break;
    case TTextAlign::Trailing: result |= Qt::AlignRight; break;
    }
    switch (VAlign) {
    case TTextAlign::Center: result |= Qt::AlignVCenter; break;
    case TTextAlign::Leading: result |= Qt::AlignTop; break;
    case TTextAlign::Trailing: result |= Qt::AlignBottom; break;
    }
    return result;
}

Qt::PenStyle ToPenStyle(TStrokeDash Dash)
{
    switch (Dash) {
    case TStrokeDash::Dash: return Qt::DashLine;
    case TStrokeDash::Dot: return Qt::DotLine;
    case TStrokeDash::DashDot: return Qt::DashDotLine;
    case TStrokeDash::DashDotDot: return Qt::DashDotDotLine;
    case TStrokeDash::Solid:
    case TStrokeDash::Custom: break; // no pattern of its own is stored
    }
    return Qt::SolidLine;
}

Qt::PenJoinStyle ToJoin(TStrokeJoin Join)
{
    switch (Join) {
    case TStrokeJoin::Round: return Qt::RoundJoin;
    case TStrokeJoin::Bevel: return Qt::BevelJoin;
    case TStrokeJoin::Miter: break;
    }
    return Qt::MiterJoin;
}

// The glyphs' boxes of Runs united, where they stand; nothing when a run
// draws decoration lines, which reach beyond its glyphs.
std::optional<QRectF> InkOf(const QList<QGlyphRun> &Runs)
{
    // A null rectangle adds nothing to a union, so runs of blanks, whose boxes are null, leave the
    // result null. TextInk reads that as nothing drawn.
    QRectF ink;
    for (const QGlyphRun &run : Runs) {
        if (run.underline() || run.strikeOut() || run.overline())
            return std::nullopt;
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // Glyphs and positions pair up by index. A glyph's box is relative to its own origin,
        // hence the move to its position.
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            ink |= font.boundingRect(glyphs[i]).translated(positions[i]);
    }
    return ink;
}

} // namespace

TPainterCanvas::TFontCache &TPainterCanvas::ThreadFonts()
{
    // One cache per thread needs no lock, but another canvas may have changed which font is
    // current in the meantime.
    thread_local TFontCache cache;
    return cache;
}

TPainterCanvas::TFontCache &TPainterCanvas::SharedFonts()
{
    TFontCache &cache = ThreadFonts();
    const QCoreApplication *app = QCoreApplication::instance();
    // Only the application's own thread registers, because ThreadFonts inside the routine must
    // mean that thread's cache. If no application exists yet, a later canvas registers instead.
    if (!cache.Registered && app && QThread::currentThread() == app->thread()) {
        cache.Registered = true;
        qAddPostRoutine([] {
            TFontCache &fonts = ThreadFonts();
            fonts.Fonts.clear();
            fonts.Current = 0;
            // Lets a further application object in the same process register again.
            fonts.Registered = false;
        });
    }
    return cache;
}

// The resolution falls back to 96 when the device reports none, as CurrentFont divides by it. The
// cache is that of the constructing thread, so the canvas must be used there.
TPainterCanvas::TPainterCanvas(QPaintDevice &Device)
    : device(Device), painter(&Device), cache(SharedFonts()), dpi(Device.logicalDpiY() > 0 ? Device.logicalDpiY() : 96)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// Tries the current entry, then the others, and only then builds a font. The reference points into
// a vector that grows and shrinks, so it must not be held across a change of font.
const QFont &TPainterCanvas::CurrentFont()
{
    const TCanvasFont &font = Font();
    std::vector<TCachedFont> &fonts = cache.Fonts;
    size_t &current = cache.Current;
    if (current < fonts.size() && fonts[current].Key == font && fonts[current].Dpi == dpi)
        return fonts[current].Font;
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i].Key == font && fonts[i].Dpi == dpi) {
            current = i;
            return fonts[i].Font;
        }
    }
    // For the point size set below, 16 canvas units at 96 dpi become 16 * 72 / 96 = 12 points. The
    // floor of 0.01 keeps it above zero, as setPointSizeF demands.
    QFont f;
    f.setFamilies({font.Family, QString::fromLatin1(DefaultChartFontFamily)});
    // Canvas units are device pixels; QFont takes points at the device's resolution.
    f.setPointSizeF(std::max(font.Size, 0.01) * 72.0 / dpi);
    f.setBold(font.Style.testFlag(TFontStyle::Bold));
    f.setItalic(font.Style.testFlag(TFontStyle::Italic));
    f.setUnderline(font.Style.testFlag(TFontStyle::Underline));
    f.setStrikeOut(font.Style.testFlag(TFontStyle::StrikeOut));
    // A full cache drops the entry built longest ago, however recently used, with its shaped texts
    // and widths. The other indexes shift, so current is set only after the push.
    constexpr size_t maxFonts = 32;
    if (fonts.size() >= maxFonts)
        fonts.erase(fonts.begin());
    const QFontMetricsF metrics(f, &device);
    fonts.push_back({font, dpi, f, metrics, metrics.ascent(), metrics.descent(), {}, {}});
    current = fonts.size() - 1;
    return fonts[current].Font;
}

const QFontMetricsF &TPainterCanvas::Metrics()
{
    CurrentFont();
    return cache.Fonts[cache.Current].Metrics;
}

double TPainterCanvas::Ascent()
{
    CurrentFont();
    return cache.Fonts[cache.Current].Ascent;
}

double TPainterCanvas::Descent()
{
    CurrentFont();
    return cache.Fonts[cache.Current].Descent;
}

namespace {

// Texts kept per font at most, shaped and measured alike.
constexpr qsizetype MostKeptTexts = 1024;

// What a font keeps of a text, made on first use; a full store starts over.
template <class T, class TMake>
const T &KeptFor(QHash<QString, T> &Kept, const QString &Text, TMake Make)
{
    if (const auto found = Kept.constFind(Text); found != Kept.constEnd())
        return *found;
    // The 1025th text empties the store. This, like an insertion, can invalidate references handed
    // out before, so a caller finishes with one text before asking for the next.
    if (Kept.size() >= MostKeptTexts)
        Kept.clear();
    return *Kept.insert(Text, Make());
}

} // namespace

const TPainterCanvas::TShapedText &TPainterCanvas::Shaped(const QString &Text)
{
    CurrentFont();
    TCachedFont &font = cache.Fonts[cache.Current];
    return KeptFor(font.Shaped, Text, [&]() -> TShapedText {
        // The layout is given the device so that the text is shaped for its resolution. The runs
        // are kept as values and outlive the layout.
        QTextLayout layout(Text, font.Font, &device);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = line.glyphRuns();
        return {runs, line.horizontalAdvance(), line.ascent(), InkOf(runs)};
    });
}

double TPainterCanvas::TextWidth(const QString &Text)
{
    CurrentFont();
    TCachedFont &font = cache.Fonts[cache.Current];
    return KeptFor(font.Widths, Text, [&] { return font.Metrics.horizontalAdvance(CanvasText(Text)); });
}

QSizeF TPainterCanvas::TextSize(const QString &Text)
{
    // The large area is only room to lay the text in. Without the wrap flag, only line breaks in
    // the text start new lines.
    return Metrics().boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, CanvasText(Text)).size();
}

double TPainterCanvas::Baseline()
{
    return Ascent();
}

void TPainterCanvas::Place(double Opacity)
{
    // A chart makes thousands of calls in one matrix and opacity: setting
    // them again would make the painter work out its state anew each time.
    const QTransform &m = Matrix();
    // Elements are compared exactly, so the smallest movement reaches the painter. While placed is
    // false the kept values say nothing about the painter, and both settings are passed on.
    if (!placed || m.m11() != placedMatrix.m11() || m.m12() != placedMatrix.m12() || m.m13() != placedMatrix.m13() ||
        m.m21() != placedMatrix.m21() || m.m22() != placedMatrix.m22() || m.m23() != placedMatrix.m23() ||
        m.m31() != placedMatrix.m31() || m.m32() != placedMatrix.m32() || m.m33() != placedMatrix.m33()) {
        painter.setTransform(m);
        placedMatrix = m;
    }
    if (!placed || Opacity != placedOpacity) {
        painter.setOpacity(Opacity);
        placedOpacity = Opacity;
    }
    placed = true;
}

// On false the painter is untouched and the caller draws nothing. Opacity multiplies the colour's
// own alpha, so a half transparent colour at 0.5 covers by a quarter.
bool TPainterCanvas::BeginFill(double Opacity)
{
    if (Fill().Kind == TBrushKind::None)
        return false;
    Place(Opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(Fill().Color));
    return true;
}

bool TPainterCanvas::BeginStroke(double Opacity)
{
    const TStrokeBrush &stroke = Stroke();
    if (stroke.Kind == TBrushKind::None)
        return false;
    Place(Opacity);
    QPen pen(QColor::fromRgba(stroke.Color));
    // The width is in canvas units and scales with the matrix, except that Qt draws a width of 0
    // as a line one pixel wide.
    pen.setWidthF(stroke.Thickness);
    pen.setCapStyle(stroke.Cap == TStrokeCap::Round ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(ToJoin(stroke.Join));
    pen.setStyle(ToPenStyle(stroke.Dash));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    return true;
}

void TPainterCanvas::FillRect(const QRectF &Rect, double RadiusX, double RadiusY, double Opacity)
{
    if (BeginFill(Opacity))
        painter.drawRoundedRect(Rect, RadiusX, RadiusY);
}

void TPainterCanvas::DrawRect(const QRectF &Rect, double RadiusX, double RadiusY, double Opacity)
{
    if (BeginStroke(Opacity))
        painter.drawRoundedRect(Rect, RadiusX, RadiusY);
}

void TPainterCanvas::DrawLine(const QPointF &From, const QPointF &To, double Opacity)
{
    if (BeginStroke(Opacity))
        painter.drawLine(From, To);
}

void TPainterCanvas::FillPath(const QPainterPath &Path, double Opacity)
{
    if (BeginFill(Opacity))
        painter.drawPath(Path);
}

void TPainterCanvas::DrawPath(const QPainterPath &Path, double Opacity)
{
    if (BeginStroke(Opacity))
        painter.drawPath(Path);
}

void TPainterCanvas::FillText(const QRectF &Rect, const QString &AText, TTextAlign HAlign, TTextAlign VAlign,
                              double Opacity, bool WordWrap)
{
    const QString Text = CanvasText(AText);
    if (Text.isEmpty() || Font().Size <= 0 || Fill().Kind == TBrushKind::None)
        return;
    Place(Opacity);
    // QPainter draws text with the pen, so the fill colour goes there.
    painter.setPen(QColor::fromRgba(Fill().Color));
    if (WordWrap || Text.contains(u'\n')) {
        painter.setFont(CurrentFont());
        painter.drawText(Rect, int(ToQtAlignment(HAlign, VAlign)) | (WordWrap ? Qt::TextWordWrap : 0), Text);
        return;
    }
    // One line: shaped once per font and text, which gives both its width
    // and its glyphs, then placed from the metrics; much cheaper than a
    // rectangle layout or measuring and drawing separately, and the same
    // position. A board repeats the same few characters many times.
    const TShapedText &shaped = Shaped(Text);
    const double width = shaped.Width;
    // The line's own ascent can differ from the font's, for instance with glyphs from a fallback
    // font. With a top of 40, a font ascent of 15 and a shaped ascent of 18, the origin is at 37
    // and the baseline at 37 + 18 = 55, the same as 40 + 15.
    const QPointF topLeft = LineTopLeft(Rect, width, HAlign, VAlign);
    // The runs' glyph positions already stand on the line's own baseline;
    // they carry their own font, so the painter's is never needed here.
    const QPointF origin(topLeft.x(), topLeft.y() + Ascent() - shaped.Ascent);
    // Draw leaves the painter's matrix as placedMatrix, so placed stays true. When it returns
    // false nothing was drawn, and the runs below draw the line instead.
    if (LargeText::Applies(painter, Font().Size, placedMatrix) &&
        LargeText::Draw(
            painter, placedMatrix,
            {Font(), dpi, Text, Fill().Color, shaped.Runs, origin, QRectF(0, 0, width, shaped.Ascent + Descent())}))
        return;
    for (const QGlyphRun &run : shaped.Runs)
        painter.drawGlyphRun(origin, run);
}

QPointF TPainterCanvas::LineTopLeft(const QRectF &Rect, double Width, TTextAlign HAlign, TTextAlign VAlign)
{
    // Text wider than the rectangle is not cut. Centred, it sticks out equally on both sides: 60
    // wide in 40 starts 10 to the left.
    const double height = Ascent() + Descent();
    const double x = HAlign == TTextAlign::Leading    ? Rect.left()
                     : HAlign == TTextAlign::Trailing ? Rect.right() - Width
                                                      : Rect.left() + (Rect.width() - Width) / 2;
    const double top = VAlign == TTextAlign::Leading    ? Rect.top()
                       : VAlign == TTextAlign::Trailing ? Rect.bottom() - height
                                                        : Rect.top() + (Rect.height() - height) / 2;
    return QPointF(x, top);
}

QRectF TPainterCanvas::TextBox(const QRectF &Rect, const QString &AText, TTextAlign HAlign, TTextAlign VAlign,
                               bool WordWrap)
{
    const QString Text = CanvasText(AText);
    if (Text.isEmpty() || Font().Size <= 0)
        return QRectF();
    if (WordWrap || Text.contains(u'\n')) {
        const int flags = int(ToQtAlignment(HAlign, VAlign)) | (WordWrap ? Qt::TextWordWrap : 0);
        return Metrics().boundingRect(Rect, flags, Text) | Rect;
    }
    const double width = Shaped(Text).Width;
    return QRectF(LineTopLeft(Rect, width, HAlign, VAlign), QSizeF(width, Ascent() + Descent()));
}

std::optional<QRectF> TPainterCanvas::TextInk(const QRectF &Rect, const QString &AText, TTextAlign HAlign,
                                              TTextAlign VAlign, bool WordWrap)
{
    const QString Text = CanvasText(AText);
    if (Text.isEmpty() || Font().Size <= 0)
        return QRectF();
    if (WordWrap || Text.contains(u'\n'))
        return std::nullopt;
    const TShapedText &shaped = Shaped(Text);
    // Nothing here means the ink is unknown, unlike the null rectangle, which means there is none.
    if (!shaped.Ink)
        return std::nullopt;
    if (shaped.Ink->isNull())
        return QRectF();
    // Placed as FillText places the runs.
    const QPointF topLeft = LineTopLeft(Rect, shaped.Width, HAlign, VAlign);
    return shaped.Ink->translated(topLeft.x(), topLeft.y() + Ascent() - shaped.Ascent);
}

void TPainterCanvas::ClipToDevice(const QRegion &Region)
{
    // The painter reads a clip in its current coordinates, so the matrix must be the identity
    // before device pixels are given.
    painter.setTransform(QTransform());
    // One rectangle is set as such: the raster engine's fast paths keep
    // working within a rectangle, not within a region. The limit is lifted
    // by removing it, not by turning clipping off: Qt's raster engine keeps
    // a region set after that turned off too.
    if (Region.isEmpty())
        painter.setClipRegion(QRegion(), Qt::NoClip);
    else if (Region.rectCount() == 1)
        painter.setClipRect(Region.boundingRect());
    else
        painter.setClipRegion(Region);
    placed = false;
}

void TPainterCanvas::ClearDevice(const QRegion &Region)
{
    painter.setTransform(QTransform());
    // In the default mode a transparent colour would change nothing; Source writes it over the
    // pixels.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &r : Region)
        painter.fillRect(r, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    placed = false;
}

void TPainterCanvas::LayPicture(const QImage &Picture, const QRect &Source, const QPoint &At)
{
    // Without smoothing the raster engine blends the picture directly
    // instead of spreading it over its fill threads.
    painter.setTransform(QTransform());
    painter.setOpacity(1);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(At, Picture, Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Matrix and opacity were both changed behind Place, so the next drawing call must set them
    // again.
    placed = false;
}

void TPainterCanvas::StrokeText(const QRectF &Rect, const QString &AText, TTextAlign HAlign, TTextAlign VAlign,
                                double Opacity)
{
    const QString Text = CanvasText(AText);
    if (Text.isEmpty() || Font().Size <= 0)
        return;
    const QFont &font = CurrentFont();
    const QFontMetricsF metrics(font, &device);
    // The alignment is already in the box's position, so the text starts at its left edge with the
    // baseline one ascent below its top. DrawPath then checks the stroke and places the matrix.
    const QRectF box = metrics.boundingRect(Rect, int(ToQtAlignment(HAlign, VAlign)), Text);
    QPainterPath path;
    path.addText(QPointF(box.left(), box.top() + metrics.ascent()), font, Text);
    DrawPath(path, Opacity);
}

void TPainterCanvas::DrawImage(const QImage &Image, const QRectF &Source, const QRectF &Target, double Opacity)
{
    Place(Opacity);
    // A false result leaves the image to the painter. Note the order of arguments: QPainter takes
    // the target first, this method the source, and both are QRectF, so a swap would compile.
    if (!DrawTurnedImageInBands(painter, Target, Image, Source))
        painter.drawImage(Target, Image, Source);
}
