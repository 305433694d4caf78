#include "foundation/graphics/VojCanvasFrame.h"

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
           A.Matrix == B.Matrix && A.Opacity == B.Opacity && A.Stroke == B.Stroke && A.From == B.From &&
           A.To == B.To && A.RadiusX == B.RadiusX && A.RadiusY == B.RadiusY && A.HAlign == B.HAlign &&
           A.VAlign == B.VAlign && A.WordWrap == B.WordWrap && A.Source == B.Source &&
           A.Image.cacheKey() == B.Image.cacheKey() && A.Path == B.Path;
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
    if (Only.isEmpty()) {
        for (const TCanvasOp &op : Frame.Ops)
            Replay(op, Painter);
        return;
    }
    Painter.ClearDevice(Only);
    // Each operation is limited to its own part of the region: not at all
    // when it lies wholly inside (it draws nothing beyond its bounds), else
    // to each rectangle of that part in turn, which draws every pixel of it
    // once, as the region would. Qt copies pictures and blends glyphs
    // directly only without a clip or within one rectangle; any other clip
    // takes its slower path through spans, which hands the work to its
    // fill threads and waits for them.
    const QRect reach = Only.boundingRect();
    QRegion clipped; // the limit set on the painter, none while empty
    for (qsizetype i = 0; i < Frame.Ops.size(); ++i) {
        const QRect &bounds = Frame.Bounds[size_t(i)];
        if (!bounds.intersects(reach))
            continue;
        const QRegion part = Only.intersected(bounds);
        if (part.isEmpty())
            continue;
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

} // namespace CanvasFrame
