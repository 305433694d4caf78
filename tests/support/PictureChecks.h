#pragma once
// What a chart picture shows, for the picture tests to assert: the texts a
// painted control and the painted blocks below it draw (through the
// recording canvas, as their own rebuild draws them), with their colours and
// where they stand; the texts that stand outside the block drawing them (and
// so show cut); and how much of a region of a picture is inked, that is
// differs from the colour it is cleared with.
#include "controls/paint/VojCustomPaint.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojRecordingCanvas.h"

#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace picturecheck {

// A recording canvas that measures texts as the painter canvas does, so
// that whatever a drawing lays out by measure (a size fitted to its cell,
// wrapped lines) is recorded where the picture shows it.
class TMeasuredCanvas : public TRecordingCanvas
{
public:
    // A pixel at least this opaque is ink; fainter ones are the smoothing.
    static constexpr int InkAlpha = 96;

    double TextWidth(const QString &Text) override { return Painter().TextWidth(Text); }
    QSizeF TextSize(const QString &Text) override { return Painter().TextSize(Text); }
    double Baseline() override { return Painter().Baseline(); }

    // Where the words of a text op stand: the box of the pixels the painter
    // canvas inks when it draws the op alone, leaving out the faint edge of
    // the smoothing (a text that wraps keeps its rectangle), mapped by the
    // op's transform.
    QRectF InkBox(const TCanvasOp &Op) { return InkShape(Op).boundingRect(); }
    // The same box as it stands on the picture: turned with a turned text.
    QPolygonF InkShape(const TCanvasOp &Op)
    {
        if (Op.WordWrap || Op.Text.contains(u'\n'))
            return Op.Matrix.map(QPolygonF(Op.Rect));
        measure->Canvas.Font() = Op.Font;
        const QSizeF size = measure->Canvas.TextSize(Op.Text);
        const auto place = [](TTextAlign Align, double From, double Room, double Need) {
            return Align == TTextAlign::Leading    ? From
                   : Align == TTextAlign::Trailing ? From + Room - Need
                                                   : From + (Room - Need) / 2;
        };
        const QRectF line(place(Op.HAlign, Op.Rect.left(), Op.Rect.width(), size.width()),
                          place(Op.VAlign, Op.Rect.top(), Op.Rect.height(), size.height()), size.width(),
                          size.height());
        const QRectF area = line.adjusted(-Op.Font.Size, -Op.Font.Size, Op.Font.Size, Op.Font.Size);
        QImage ink(area.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        ink.fill(0);
        {
            TPainterCanvas canvas(ink);
            canvas.Font() = Op.Font;
            canvas.Fill().Color = 0xFF000000;
            canvas.FillText(Op.Rect.translated(-area.topLeft()), Op.Text, Op.HAlign, Op.VAlign, 1);
        }
        int left = ink.width(), top = ink.height(), right = -1, bottom = -1;
        for (int y = 0; y < ink.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(ink.constScanLine(y));
            for (int x = 0; x < ink.width(); ++x)
                if (qAlpha(row[x]) > InkAlpha) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        }
        const QRectF box = right < 0 ? line
                                     : QRectF(left, top, right - left + 1, bottom - top + 1).translated(area.topLeft());
        return Op.Matrix.map(QPolygonF(box));
    }

private:
    struct TMeasure
    {
        QImage Scratch{1, 1, QImage::Format_ARGB32_Premultiplied};
        TPainterCanvas Canvas{Scratch};
    };
    TPainterCanvas &Painter()
    {
        measure->Canvas.Font() = Font();
        return measure->Canvas;
    }
    std::unique_ptr<TMeasure> measure = std::make_unique<TMeasure>();
};

// What one paint of Control draws into Rect (its picture's pixels).
inline void Record(TVojCustomPaint &Control, TMeasuredCanvas &Canvas, const QRectF &Rect)
{
    struct Access : TVojCustomPaint
    {
        using TVojCustomPaint::DoPaintCanvas;
    };
    (Control.*&Access::DoPaintCanvas)(&Control, Canvas, Rect);
}

// What one paint of Control draws into its own rectangle.
inline void Record(TVojCustomPaint &Control, TMeasuredCanvas &Canvas)
{
    Record(Control, Canvas, QRectF(Control.rect()));
}

// Whether a text op puts anything on the picture: words with a brush, not
// wholly transparent.
inline bool Inks(const TCanvasOp &Op)
{
    return Op.Kind == TCanvasOpKind::Text && !Op.Text.trimmed().isEmpty() && Op.Fill.Kind != TBrushKind::None &&
           Op.Opacity > 0 && qAlpha(Op.Fill.Color) > 0 && Op.Font.Size > 0;
}

struct TDrawnText
{
    QString Text;
    QRectF Rect;           // its words (InkBox), in the drawing block's coordinates
    QRectF Block;          // the block's own rectangle
    TAlphaColor Color = 0; // the fill it is drawn with
    QString By;            // the block's class name, for messages
};

// The texts Root and every visible painted block below it draw.
inline QList<TDrawnText> DrawnTexts(TVojCustomPaint &Root)
{
    QList<TVojCustomPaint *> blocks{&Root};
    for (TVojCustomPaint *block : Root.findChildren<TVojCustomPaint *>())
        if (block->isVisibleTo(&Root) && block->width() > 0 && block->height() > 0)
            blocks << block;
    QList<TDrawnText> texts;
    for (TVojCustomPaint *block : blocks) {
        TMeasuredCanvas canvas;
        Record(*block, canvas);
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
            if (Inks(op))
                texts.append({op.Text, canvas.InkBox(op), QRectF(block->rect()), op.Fill.Color,
                              QString::fromLatin1(block->metaObject()->className())});
    }
    return texts;
}

// The drawn texts, in order.
inline QStringList Texts(const QList<TDrawnText> &Drawn)
{
    QStringList texts;
    for (const TDrawnText &t : Drawn)
        texts << t.Text;
    return texts;
}

// The drawn texts of one colour.
inline QList<TDrawnText> Coloured(const QList<TDrawnText> &Drawn, TAlphaColor Colour)
{
    QList<TDrawnText> found;
    for (const TDrawnText &t : Drawn)
        if (t.Color == Colour)
            found << t;
    return found;
}

// How far words may reach past their block before they count as cut: the
// tail of a letter below its line into the block's frame line.
constexpr double CutSlack = 3;

// One line for each text cut by the edge of the block that draws it: its
// words stand partly inside and reach more than CutSlack past it. (A text
// wholly outside is a scrolled-away part of the block's drawing.)
inline QStringList Outside(const QList<TDrawnText> &Drawn)
{
    QStringList lines;
    for (const TDrawnText &t : Drawn)
        if (t.Block.intersects(t.Rect) && !t.Block.adjusted(-CutSlack, -CutSlack, CutSlack, CutSlack).contains(t.Rect))
            lines << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 past %7x%8")
                         .arg(t.By, t.Text)
                         .arg(t.Rect.x())
                         .arg(t.Rect.y())
                         .arg(t.Rect.width())
                         .arg(t.Rect.height())
                         .arg(t.Block.width())
                         .arg(t.Block.height());
    return lines;
}

// The texts of Canvas whose centre lies in Rect, joined in drawing order.
inline QString TextIn(TMeasuredCanvas &Canvas, const QRectF &Rect)
{
    QString text;
    for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Text))
        if (Inks(op) && Rect.contains(Canvas.InkBox(op).center()))
            text += op.Text;
    return text;
}

// One line for each text of Canvas whose words stand whole in none of
// Blocks (more than CutSlack past its block): the part outside is cut or
// covers its neighbour.
inline QStringList TextsOutside(TMeasuredCanvas &Canvas, const QList<QRectF> &Blocks)
{
    QStringList lines;
    for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Text)) {
        if (!Inks(op))
            continue;
        const QRectF at = Canvas.InkBox(op);
        bool inside = false;
        for (const QRectF &block : Blocks)
            inside = inside || block.adjusted(-CutSlack, -CutSlack, CutSlack, CutSlack).contains(at);
        if (!inside)
            lines << QStringLiteral("\"%1\" at %2,%3 %4x%5")
                         .arg(op.Text)
                         .arg(at.x())
                         .arg(at.y())
                         .arg(at.width())
                         .arg(at.height());
    }
    return lines;
}

// Lines, one a line, for a failure message.
inline std::string Lines(const QStringList &List)
{
    return List.join(QLatin1Char('\n')).toStdString();
}

// The texts Root and its blocks draw, after failing the test where they draw
// none or where one stands past its block. Name says which picture it is.
inline QList<TDrawnText> ExpectWhole(TVojCustomPaint &Root, const QString &Name)
{
    const QList<TDrawnText> drawn = DrawnTexts(Root);
    EXPECT_FALSE(drawn.isEmpty()) << Name.toStdString() << " draws no text";
    EXPECT_TRUE(Outside(drawn).isEmpty()) << Name.toStdString() << ":\n" << Lines(Outside(drawn));
    return drawn;
}

// Whether the characters of Part from At on are drawn one at a time, each
// right of the one before (Last) or right below it.
inline bool SpelledFrom(const QList<TDrawnText> &Drawn, const QString &Part, qsizetype At, const TDrawnText &Last)
{
    if (At == Part.size())
        return true;
    const QPointF from = Last.Rect.center();
    const double w = Last.Rect.width(), h = Last.Rect.height();
    for (const TDrawnText &t : Drawn) {
        if (t.Text != Part.mid(At, 1) || t.Block != Last.Block)
            continue;
        const QPointF d = t.Rect.center() - from;
        const bool right = d.x() > 0 && d.x() < 2 * w && std::abs(d.y()) < h / 2;
        const bool below = d.y() > 0 && d.y() < 2 * h && std::abs(d.x()) < w / 2;
        if ((right || below) && SpelledFrom(Drawn, Part, At + 1, t))
            return true;
    }
    return false;
}

// Whether Part is drawn: in one text, in texts drawn one after the other, or
// a character at a time along a line or a column.
inline bool Shows(const QList<TDrawnText> &Drawn, const QString &Part)
{
    if (Texts(Drawn).join(QString()).contains(Part))
        return true;
    for (const TDrawnText &t : Drawn)
        if (t.Text == Part.left(1) && SpelledFrom(Drawn, Part, 1, t))
            return true;
    return false;
}

// The share of Region's pixels (all of Picture when Region is empty) that
// are Colour.
inline double ShareOf(const QImage &Picture, QRgb Colour, QRect Region = {})
{
    const QImage image = Picture.convertToFormat(QImage::Format_ARGB32);
    const QRect r = (Region.isEmpty() ? image.rect() : Region).intersected(image.rect());
    if (r.isEmpty())
        return 0;
    qint64 found = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            found += image.pixel(x, y) == Colour;
    return double(found) / (qint64(r.width()) * r.height());
}

// The share of Region's pixels that differ from Background.
inline double Inked(const QImage &Picture, QRgb Background, QRect Region = {})
{
    return 1 - ShareOf(Picture, Background, Region);
}

} // namespace picturecheck
