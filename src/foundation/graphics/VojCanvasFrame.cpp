#include "foundation/graphics/VojCanvasFrame.h"

#include <QCache>
#include <QPaintEngine>

#include <algorithm>

namespace {

// Beyond the geometry: antialiased edges and rounding to whole pixels.
constexpr int EdgePixels = 2;
// Up to this many changed operations, the changed region is the union of
// their rectangles; more are gathered on a grid of tiles this many pixels
// wide, which makes a region of a few rectangles a row instead of thousands
// of pieces.
constexpr size_t MostChangedRects = 256;
constexpr int Tile = 32;
// How far ahead an operation missing from one drawing is looked for in the
// other, to pair what follows an inserted or removed operation again.
constexpr qsizetype LookAhead = 48;
// An operation reaching into at most this many rectangles of the region is
// drawn once in each rather than within the region.
constexpr int MostPieces = 8;
// Translucent outlines and fills reaching at least this many device pixels
// are drawn from pictures; this thread keeps that many bytes of them.
constexpr qint64 LeastPicturedPixels = 128 * 128;
constexpr qint64 MostPicturedBytes = 32LL * 1024 * 1024;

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

// One line of glyphs reaches only as far as its glyphs' boxes, which is
// much less than its line box padded for overhangs: a redraw then clears
// and blends again far fewer pixels. Glyphs stand on rounded or quarter
// pixel positions and their antialiased edges and hinting may shift a
// pixel past the boxes the font gives, which the margin takes in.
constexpr int InkPixels = 2;

QRect FillTextBounds(const TCanvasOp &Op, TPainterCanvas &Painter)
{
    Painter.Font() = Op.Font;
    const std::optional<QRectF> ink = Painter.TextInk(Op.Rect, Op.Text, Op.HAlign, Op.VAlign, Op.WordWrap);
    if (!ink)
        return TextBounds(Op, Painter, 0);
    if (ink->isNull())
        return QRect();
    return DeviceRect(Op.Matrix, *ink, 0).adjusted(-InkPixels, -InkPixels, InkPixels, InkPixels);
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
    case TCanvasOpKind::Text: return FillTextBounds(Op, Painter);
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
    case TCanvasOpKind::Text: Canvas.FillText(Op.Rect, Op.Text, Op.HAlign, Op.VAlign, Op.Opacity, Op.WordWrap); break;
    case TCanvasOpKind::TextOutline: Canvas.StrokeText(Op.Rect, Op.Text, Op.HAlign, Op.VAlign, Op.Opacity); break;
    case TCanvasOpKind::Image: Canvas.DrawImage(Op.Image, Op.Source, Op.Rect, Op.Opacity); break;
    }
}

// The tiles the changed operations reach, as a region of one rectangle per
// run of tiles in a row.
class TTileRegion
{
public:
    explicit TTileRegion(const QRect &Within)
        : within(Within), columns((Within.width() + Tile - 1) / Tile), rows((Within.height() + Tile - 1) / Tile),
          marked(size_t(columns) * size_t(rows), false)
    {
    }
    void Add(const QRect &Rect)
    {
        const QRect r = Rect & within;
        if (r.isEmpty())
            return;
        for (int y = r.top() / Tile; y <= r.bottom() / Tile; ++y)
            for (int x = r.left() / Tile; x <= r.right() / Tile; ++x)
                marked[size_t(y) * size_t(columns) + size_t(x)] = true;
    }
    QRegion Region() const
    {
        std::vector<QRect> runs;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns;) {
                if (!marked[size_t(y) * size_t(columns) + size_t(x)]) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < columns && marked[size_t(y) * size_t(columns) + size_t(x)])
                    ++x;
                runs.push_back(QRect(start * Tile, y * Tile, (x - start) * Tile, Tile) & within);
            }
        QRegion region;
        // Runs of one row share their top and height, none abut, and rows
        // come in order: what setRects asks of its rectangles.
        region.setRects(runs.data(), int(runs.size()));
        return region;
    }

private:
    QRect within;
    int columns, rows;
    std::vector<bool> marked;
};

qint64 Area(const QRect &R)
{
    return qint64(R.width()) * R.height();
}

qint64 Area(const QRegion &R)
{
    qint64 area = 0;
    for (const QRect &r : R)
        area += Area(r);
    return area;
}

// The limits an operation reaching Bounds is drawn within, once each, when
// only Part of its bounds is drawn: none when that is all of them; else
// for text and pictures the rectangles of Part, or Part itself when it has
// many. A region keeps
// a run of tiles as a rectangle a row, so a rectangle cut in rows is first
// made whole again.
std::vector<QRegion> Limits(const TCanvasOp &Op, const QRegion &Part, const QRect &Bounds)
{
    const qint64 area = Area(Part);
    if (area == Area(Bounds))
        return {QRegion()};
    const QRect box = Part.boundingRect();
    if (area == Area(box))
        return {QRegion(box)};
    // Outlines and fills go through spans whatever the clip: drawing one
    // several times would only repeat its work.
    const bool copied = Op.Kind == TCanvasOpKind::Text || Op.Kind == TCanvasOpKind::Image;
    if (!copied || Part.rectCount() > MostPieces)
        return {Part};
    return std::vector<QRegion>(Part.begin(), Part.end());
}

size_t HashOf(const TCanvasOp &Op)
{
    return qHashMulti(0, int(Op.Kind), Op.Text, Op.Rect.x(), Op.Rect.y(), Op.Rect.width(), Op.Rect.height(),
                      Op.From.x(), Op.From.y(), Op.To.x(), Op.To.y(), Op.Fill.Color, Op.Stroke.Color,
                      Op.Stroke.Thickness, Op.Font.Size, Op.Matrix.dx(), Op.Matrix.dy(), Op.Matrix.m11(),
                      Op.Image.cacheKey(), Op.Path.elementCount(), Op.Opacity);
}

// A translucent outline or fill of many rows is blended by Qt's raster
// engine on its fill threads, a few dozen rows each, waiting for them; on
// a busy machine the waiting costs more than the blending. Blending a
// colour of some coverage and laying a picture of that colour and coverage
// on the same pixels are the same arithmetic, so such an operation is
// drawn once into a clear picture of its bounds and the picture is laid
// on (piece by piece where only part of it is drawn), which Qt does on the
// painting thread. An operation drawn the same in the next drawing finds
// its picture kept.
struct TPictureKey
{
    TCanvasOp Op;
    QRect Bounds;
    size_t Hash;
    bool operator==(const TPictureKey &O) const
    {
        return Hash == O.Hash && Bounds == O.Bounds && CanvasFrame::Same(Op, O.Op);
    }
};

size_t qHash(const TPictureKey &Key, size_t Seed = 0)
{
    return qHashMulti(Seed, Key.Hash, Key.Bounds.x(), Key.Bounds.y(), Key.Bounds.width(), Key.Bounds.height());
}

QCache<TPictureKey, QImage> &Pictures()
{
    thread_local QCache<TPictureKey, QImage> kept(MostPicturedBytes);
    return kept;
}

TAlphaColor ShapeColor(const TCanvasOp &Op)
{
    switch (Op.Kind) {
    case TCanvasOpKind::FillRect:
    case TCanvasOpKind::FillPath: return Op.Fill.Kind == TBrushKind::Solid ? Op.Fill.Color : 0xFFFFFFFF;
    case TCanvasOpKind::DrawRect:
    case TCanvasOpKind::Line:
    case TCanvasOpKind::DrawPath: return Op.Stroke.Kind == TBrushKind::Solid ? Op.Stroke.Color : 0xFFFFFFFF;
    default: return 0xFFFFFFFF;
    }
}

bool Pictured(const TCanvasOp &Op, const QRect &Bounds, const TPainterCanvas &Painter)
{
    const QPainter &painter = Painter.Painter();
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.device()->devicePixelRatio() != 1)
        return false;
    const TAlphaColor color = ShapeColor(Op);
    const bool translucent = (qAlpha(color) < 255 && qAlpha(color) > 0) || (Op.Opacity < 1 && Op.Opacity > 0);
    return translucent && Area(Bounds) >= LeastPicturedPixels;
}

// The picture of Op alone on clear pixels, Bounds' top left at its origin.
const QImage *PictureOf(const TCanvasOp &Op, const QRect &Bounds, size_t Hash)
{
    TPictureKey key{Op, Bounds, Hash};
    QCache<TPictureKey, QImage> &kept = Pictures();
    if (const QImage *found = kept.object(key))
        return found;
    auto picture = std::make_unique<QImage>(Bounds.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture->isNull())
        return nullptr;
    picture->fill(Qt::transparent);
    {
        TPainterCanvas canvas(*picture);
        TCanvasOp moved = Op;
        moved.Matrix = Op.Matrix * QTransform::fromTranslate(-Bounds.left(), -Bounds.top());
        Replay(moved, canvas);
    }
    const qint64 bytes = picture->sizeInBytes();
    const QImage *made = picture.get();
    if (!kept.insert(key, picture.release(), bytes))
        return nullptr; // larger than everything kept may be
    return made;
}

// Whether the drawing starts by covering every device pixel with an opaque
// colour, which replaces whatever lay there as a clear picture would.
bool StartsOpaque(const TCanvasFrame &Frame, const TPainterCanvas &Painter)
{
    if (Frame.Ops.isEmpty())
        return false;
    const TCanvasOp &op = Frame.Ops.front();
    const QPaintDevice *device = Painter.Painter().device();
    return op.Kind == TCanvasOpKind::FillRect && op.Fill.Kind == TBrushKind::Solid && qAlpha(op.Fill.Color) == 255 &&
           op.Opacity == 1 && op.RadiusX == 0 && op.RadiusY == 0 && op.Matrix.isIdentity() && device &&
           device->devicePixelRatio() == 1 && op.Rect.contains(QRectF(0, 0, device->width(), device->height()));
}

// The rectangles of a region, to find those an operation reaches without
// working out the intersection with all of them. A region keeps its
// rectangles in bands from the top, so both their tops and their bottoms
// grow down the list.
class TRegionRects
{
public:
    explicit TRegionRects(const QRegion &Region) : rects(Region.begin(), Region.end()) {}
    // Whether Rect lies wholly within one rectangle (Inside), partly within
    // some (Meets), or outside them all.
    enum TReach { Outside, Meets, Inside };
    TReach Reach(const QRect &Rect) const
    {
        auto r = std::lower_bound(rects.begin(), rects.end(), Rect.top(),
                                  [](const QRect &A, int Top) { return A.bottom() < Top; });
        TReach reach = Outside;
        for (; r != rects.end() && r->top() <= Rect.bottom(); ++r) {
            if (r->contains(Rect))
                return Inside;
            if (r->intersects(Rect))
                reach = Meets;
        }
        return reach;
    }

private:
    std::vector<QRect> rects;
};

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
    Hashes.clear();
    Bounds.reserve(size_t(Ops.size()));
    Hashes.reserve(size_t(Ops.size()));
    for (const TCanvasOp &op : Ops) {
        Bounds.push_back(BoundsOf(op, Painter));
        Hashes.push_back(HashOf(op));
    }
}

namespace CanvasFrame {

bool Same(const TCanvasOp &A, const TCanvasOp &B)
{
    return A.Kind == B.Kind && A.Rect == B.Rect && A.Text == B.Text && A.Fill == B.Fill && A.Font == B.Font &&
           A.Matrix == B.Matrix && A.Opacity == B.Opacity && A.Stroke == B.Stroke && A.From == B.From && A.To == B.To &&
           A.RadiusX == B.RadiusX && A.RadiusY == B.RadiusY && A.HAlign == B.HAlign && A.VAlign == B.VAlign &&
           A.WordWrap == B.WordWrap && A.Source == B.Source && A.Image.cacheKey() == B.Image.cacheKey() &&
           A.Path == B.Path;
}

QRegion Changed(const TCanvasFrame &Before, const TCanvasFrame &After, const QRect &Within)
{
    // Operations are paired in order: the same operation in both drawings
    // at the pointers, or, after one inserted, removed or changed, the
    // nearest same one a little further on. What is paired draws the same
    // pixels; the rest is the change.
    std::vector<QRect> changed;
    const qsizetype na = Before.Ops.size(), nb = After.Ops.size();
    const auto same = [&](qsizetype i, qsizetype j) {
        return Before.Hashes[size_t(i)] == After.Hashes[size_t(j)] && Same(Before.Ops[i], After.Ops[j]);
    };
    qsizetype i = 0, j = 0;
    while (i < na && j < nb) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        qsizetype skipA = 1, skipB = 1; // how far the next pair lies, or past the look
        while (skipA <= LookAhead && i + skipA < na && !same(i + skipA, j))
            ++skipA;
        while (skipB <= LookAhead && j + skipB < nb && !same(i, j + skipB))
            ++skipB;
        const bool foundA = skipA <= LookAhead && i + skipA < na;
        const bool foundB = skipB <= LookAhead && j + skipB < nb;
        if (foundA && (!foundB || skipA <= skipB)) {
            for (; skipA > 0; --skipA)
                changed.push_back(Before.Bounds[size_t(i++)]);
        } else if (foundB) {
            for (; skipB > 0; --skipB)
                changed.push_back(After.Bounds[size_t(j++)]);
        } else {
            changed.push_back(Before.Bounds[size_t(i++)]);
            changed.push_back(After.Bounds[size_t(j++)]);
        }
    }
    for (; i < na; ++i)
        changed.push_back(Before.Bounds[size_t(i)]);
    for (; j < nb; ++j)
        changed.push_back(After.Bounds[size_t(j)]);
    // A change over everything (the background) makes the rest moot; the
    // union below would work through every other rectangle first.
    if (std::any_of(changed.begin(), changed.end(), [&](const QRect &r) { return r.contains(Within); }))
        return QRegion(Within);
    if (changed.size() <= MostChangedRects) {
        QRegion region;
        for (const QRect &r : changed)
            region += r & Within;
        return region;
    }
    TTileRegion tiles(Within);
    for (const QRect &r : changed)
        tiles.Add(r);
    return tiles.Region();
}

void Draw(const TCanvasFrame &Frame, TPainterCanvas &Painter, const QRegion &Only)
{
    const auto picture = [&](qsizetype i) -> const QImage * {
        const QRect &bounds = Frame.Bounds[size_t(i)];
        return Pictured(Frame.Ops[i], bounds, Painter) ? PictureOf(Frame.Ops[i], bounds, Frame.Hashes[size_t(i)])
                                                       : nullptr;
    };
    if (Only.isEmpty()) {
        for (qsizetype i = 0; i < Frame.Ops.size(); ++i) {
            const QRect &bounds = Frame.Bounds[size_t(i)];
            if (const QImage *shown = picture(i))
                Painter.LayPicture(*shown, QRect(QPoint(0, 0), bounds.size()), bounds.topLeft());
            else
                Replay(Frame.Ops[i], Painter);
        }
        return;
    }
    if (!StartsOpaque(Frame, Painter))
        Painter.ClearDevice(Only);
    // Each operation is limited to its own part of the region: not at all
    // when it lies wholly inside (it draws nothing beyond its bounds), else
    // to each rectangle of that part in turn, which draws every pixel of it
    // once, as the region would. Qt copies pictures and blends glyphs
    // directly only without a clip or within one rectangle; any other clip
    // takes its slower path through spans, which hands the work to its
    // fill threads and waits for them.
    const TRegionRects rects(Only);
    QRegion clipped; // the limit set on the painter, none while empty
    for (qsizetype i = 0; i < Frame.Ops.size(); ++i) {
        const QRect &bounds = Frame.Bounds[size_t(i)];
        const TRegionRects::TReach reach = rects.Reach(bounds);
        if (reach == TRegionRects::Outside)
            continue;
        const QRegion part = reach == TRegionRects::Inside ? QRegion(bounds) : Only.intersected(bounds);
        if (const QImage *shown = picture(i)) {
            if (!clipped.isEmpty()) {
                Painter.ClipToDevice(QRegion());
                clipped = QRegion();
            }
            for (const QRect &r : part)
                Painter.LayPicture(*shown, r.translated(-bounds.topLeft()), r.topLeft());
            continue;
        }
        for (const QRegion &limit : Limits(Frame.Ops[i], part, bounds)) {
            if (limit != clipped) {
                Painter.ClipToDevice(limit);
                clipped = limit;
            }
            Replay(Frame.Ops[i], Painter);
        }
    }
    Painter.ClipToDevice(QRegion());
}

int KeptPictures()
{
    return int(Pictures().count());
}

void ForgetPictures()
{
    Pictures().clear();
}

} // namespace CanvasFrame
