/*
 * Checks that redrawing only what changed gives the same picture as drawing everything anew. A
 * scene draws itself into a recording canvas, the recorded operations become a frame, and the
 * frame is compared with the one shown before to find the region to redraw. TShown follows that
 * path and keeps picture and frame from one call to the next, while Fresh paints the same scene
 * directly as the reference. The scenes are plain structs with a Scale and a Draw method, so both
 * helpers accept any of them. The last test measures the reach of texts, on which the whole scheme
 * rests.
 */
#include "foundation/graphics/VojCanvasFrame.h"
#include "foundation/graphics/VojLargeText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TScene = std::function<void(TCanvas &)>;

// The size in scene units. Pictures are this size times the scene's Scale, so a region in pixels
// can be compared with it directly only at scale 1.
const QSize PictureSize(400, 300);

// A small chart: background, a grid, captions, a turned label, a path and
// a text overflowing its cell, each changeable by the cases below.
struct TChart
{
    QString Caption = QStringLiteral("甲子");
    TAlphaColor CaptionColor = 0xFF202020;
    double LineY = 100;
    bool ExtraBox = false;
    bool Halo = false;
    // Centred in a cell 100 wide at size 24, where seven full-width characters need about 168, so
    // the text runs some 34 beyond each side.
    QString Wide = QStringLiteral("丙寅年正月初一");
    double Scale = 1;

    // The order of the calls is part of the scene, since later operations cover earlier ones.
    // Canvas settings stay in force until they are changed, so a block that sets a stroke or font
    // also affects what follows unless that is set again.
    void Draw(TCanvas &Canvas) const
    {
        Canvas.SetMatrix(QTransform::fromScale(Scale, Scale));
        Canvas.Fill() = TBrush{0xFFFFFFF0, TBrushKind::Solid};
        Canvas.FillRect(QRectF(0, 0, 400, 300), 0, 0, 1);
        Canvas.Stroke().Color = 0xFF808080;
        for (int i = 1; i < 4; ++i)
            Canvas.DrawLine(QPointF(i * 100, 0), QPointF(i * 100, 300), 1);
        Canvas.Stroke().Thickness = 3;
        Canvas.DrawLine(QPointF(0, LineY), QPointF(400, LineY), 1);
        // The two optional blocks insert operations in the middle of the list, so everything after
        // them moves to a later index without changing its look.
        if (ExtraBox) {
            Canvas.Fill().Color = 0x8000A000;
            Canvas.FillRect(QRectF(120, 20, 60, 60), 6, 6, 1);
        }
        Canvas.Font().Size = 30;
        Canvas.Fill().Color = CaptionColor;
        Canvas.FillText(QRectF(100, 0, 100, 100), Caption, TTextAlign::Center, TTextAlign::Center, 1);
        if (Halo) {
            Canvas.Stroke() = TStrokeBrush{TBrushKind::Solid, 0xFFFF0000, 2};
            Canvas.StrokeText(QRectF(100, 0, 100, 100), Caption, TTextAlign::Center, TTextAlign::Center, 1);
        }
        // Drawn over the caption's cell: a change under it must not show it stale.
        Canvas.Fill().Color = 0x400000FF;
        Canvas.FillRect(QRectF(140, 40, 120, 30), 0, 0, 1);
        // Wider than its cell: it reaches into the cells beside it.
        Canvas.Font().Size = 24;
        Canvas.Fill().Color = 0xFF900000;
        Canvas.FillText(QRectF(200, 150, 100, 40), Wide, TTextAlign::Center, TTextAlign::Center, 1);
        Canvas.Save();
        // Starts from the current matrix, so the turn is added to Scale. Save and Restore keep it
        // away from the ring drawn afterwards.
        QTransform turned = Canvas.Matrix();
        turned.translate(60, 220);
        turned.rotate(-30);
        Canvas.SetMatrix(turned);
        // Uses the caption too, so another caption changes the picture in two separate places.
        Canvas.FillText(QRectF(-40, -15, 80, 30), Caption + QStringLiteral("年"), TTextAlign::Center,
                        TTextAlign::Center, 1);
        Canvas.Restore();
        QPainterPath ring;
        ring.addEllipse(QPointF(350, 250), 30, 30);
        Canvas.Stroke() = TStrokeBrush{TBrushKind::Solid, 0xFF004080, 4};
        Canvas.DrawPath(ring, 1);
    }
};

// Paints the whole scene on an empty picture, without recording or comparing, to give the result
// that an update in place has to match.
template <class TScene>
QImage Fresh(const TScene &Chart)
{
    QImage image(PictureSize * Chart.Scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    TPainterCanvas canvas(image);
    Chart.Draw(canvas);
    return image;
}

// Qt's rasteriser shades the same antialiased edge a little differently
// depending on what it drew before; a stale or missing part differs by far
// more.
int LargestDifference(const QImage &A, const QImage &B)
{
    // The largest possible difference, so pictures of different size fail every limit used here.
    if (A.size() != B.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x) {
            const QRgb a = A.pixel(x, y), b = B.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    return largest;
}

// What a control does: record, compare with the frame shown, draw only the
// changes on the picture shown.
struct TShown
{
    QImage Picture;
    TCanvasFrame Frame;
    // The region redrawn by the latest Show. It is empty when nothing changed and the whole
    // picture on the first call.
    QRegion Last;

    template <class TScene>
    void Show(const TScene &Chart)
    {
        // The picture is made once, at the size of the first scene shown. Later scenes must have
        // the same Scale, or they would be drawn on a picture of the wrong size.
        if (Picture.isNull()) {
            Picture = QImage(PictureSize * Chart.Scale, QImage::Format_ARGB32_Premultiplied);
            Picture.fill(Qt::transparent);
        }
        // Declared outside the block because it outlives the canvas. The canvas must be gone
        // before the caller reads or copies Picture.
        TCanvasFrame next;
        {
            TPainterCanvas canvas(Picture);
            TFrameCanvas recorder(canvas);
            Chart.Draw(recorder);
            next.Take(recorder, canvas);
            // Without an earlier frame there is nothing to compare with, so everything counts as
            // changed.
            Last = Frame.IsEmpty() ? QRegion(Picture.rect()) : CanvasFrame::Changed(Frame, next, Picture.rect());
            if (!Last.isEmpty())
                CanvasFrame::Draw(next, canvas, Last);
        }
        // Replaces the old frame even when nothing was drawn, so the next comparison is with the
        // scene shown last.
        Frame = std::move(next);
    }
};

} // namespace

TEST(CanvasFrame, ChangesDrawnInPlaceGiveTheFreshPicture)
{
    // The steps build on each other: each one alters the chart left by the step before and is
    // compared with that frame, not with the start.
    struct
    {
        const char *Name;
        std::function<void(TChart &)> Change;
    } steps[] = {
        {"another caption", [](TChart &c) { c.Caption = QStringLiteral("乙丑"); }},
        {"another colour", [](TChart &c) { c.CaptionColor = 0xFF00A000; }},
        {"a line moved", [](TChart &c) { c.LineY = 180; }},
        {"an operation added", [](TChart &c) { c.ExtraBox = true; }},
        {"and another", [](TChart &c) { c.Halo = true; }},
        {"a wide text changed", [](TChart &c) { c.Wide = QStringLiteral("丁卯年二月十五日子時"); }},
        {"operations removed",
         [](TChart &c) {
             c.ExtraBox = false;
             c.Halo = false;
         }},
        {"back to the start", [](TChart &c) { c = TChart(); }},
    };
    TChart chart;
    TShown shown;
    shown.Show(chart);
    ASSERT_LE(LargestDifference(shown.Picture, Fresh(chart)), 16);
    for (const auto &step : steps) {
        SCOPED_TRACE(step.Name);
        step.Change(chart);
        shown.Show(chart);
        EXPECT_FALSE(shown.Last.isEmpty());
        // A redraw of the whole picture would also match the reference, so this makes sure that
        // part of it was left alone. The scale is 1 here, so both sides are in pixels.
        EXPECT_LT(shown.Last.boundingRect().width() * shown.Last.boundingRect().height(),
                  PictureSize.width() * PictureSize.height());
        EXPECT_LE(LargestDifference(shown.Picture, Fresh(chart)), 16);
    }
}

TEST(CanvasFrame, TheSameDrawingChangesNothing)
{
    TChart chart;
    chart.Scale = 2;
    TShown shown;
    shown.Show(chart);
    const QImage first = shown.Picture;
    shown.Show(chart);
    EXPECT_TRUE(shown.Last.isEmpty());
    // Exact equality, without the tolerance of the other tests: with an empty region Draw is not
    // called at all.
    EXPECT_EQ(shown.Picture, first);
}

TEST(CanvasFrame, AnOperationIsTheSameOnlyWithEverySetting)
{
    TRecordingCanvas canvas;
    canvas.FillText(QRectF(0, 0, 10, 10), QStringLiteral("甲"), TTextAlign::Center, TTextAlign::Center, 1);
    const TCanvasOp base = canvas.Ops[0];
    // Without this check, a comparison that found everything different would pass all the cases
    // below.
    EXPECT_TRUE(CanvasFrame::Same(base, base));
    // Each entry alters one setting, some by the smallest step, such as the lowest bit of the
    // colour. Settings that a text does not use, such as the image, count as well. A setting that
    // Same overlooked would leave a stale part on the screen, so a new one in TCanvasOp needs an
    // entry here.
    const std::function<void(TCanvasOp &)> changes[] = {
        [](TCanvasOp &o) { o.Text = QStringLiteral("乙"); },
        [](TCanvasOp &o) { o.Font.Size += 1; },
        [](TCanvasOp &o) { o.Font.Style |= TFontStyle::Bold; },
        [](TCanvasOp &o) { o.Fill.Color ^= 1; },
        [](TCanvasOp &o) { o.Matrix.translate(0.5, 0); },
        [](TCanvasOp &o) { o.Opacity = 0.5; },
        [](TCanvasOp &o) { o.HAlign = TTextAlign::Leading; },
        [](TCanvasOp &o) { o.WordWrap = true; },
        [](TCanvasOp &o) { o.Rect.moveLeft(1); },
        [](TCanvasOp &o) { o.Stroke.Thickness = 2; },
        [](TCanvasOp &o) { o.Image = QImage(2, 2, QImage::Format_ARGB32); },
    };
    for (const auto &change : changes) {
        // A new copy each time, so that every change is tested alone.
        TCanvasOp other = base;
        change(other);
        EXPECT_FALSE(CanvasFrame::Same(base, other));
    }
}

namespace {

// A board of 20 by 15 numbered cells, Shift added to every number, with an
// optional mark drawn first.
struct TBoard
{
    // Any shift that is not a multiple of 100 changes every number, because the cells show their
    // value modulo 100.
    int Shift = 0;
    bool Mark = false;
    double Scale = 1;

    void Draw(TCanvas &Canvas) const
    {
        Canvas.Fill() = TBrush{0xFFFFFFFF, TBrushKind::Solid};
        Canvas.FillRect(QRectF(0, 0, 400, 300), 0, 0, 1);
        if (Mark) {
            Canvas.Fill().Color = 0xFFFFD000;
            Canvas.FillRect(QRectF(2, 2, 16, 16), 0, 0, 1);
        }
        Canvas.Font().Size = 11;
        Canvas.Fill().Color = 0xFF000000;
        // Cell 3 of row 6 with a shift of 7 shows (3 + 120 + 7) % 100 = 30. The loops record 300
        // texts.
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x)
                Canvas.FillText(QRectF(x * 20, y * 20, 20, 20), QString::number((x + y * 20 + Shift) % 100),
                                TTextAlign::Center, TTextAlign::Center, 1);
    }
};

} // namespace

TEST(CanvasFrame, AnInsertedOperationChangesOnlyWhereItDraws)
{
    // Everything after the mark is the same drawing, one operation later.
    const auto frameOf = [](const TBoard &Board, QImage &Picture) {
        TPainterCanvas canvas(Picture);
        TFrameCanvas recorder(canvas);
        Board.Draw(recorder);
        TCanvasFrame frame;
        frame.Take(recorder, canvas);
        return frame;
    };
    QImage picture(PictureSize, QImage::Format_ARGB32_Premultiplied);
    TBoard board;
    const TCanvasFrame before = frameOf(board, picture);
    board.Mark = true;
    const TCanvasFrame after = frameOf(board, picture);
    const QRect changed = CanvasFrame::Changed(before, after, picture.rect()).boundingRect();
    EXPECT_TRUE(changed.contains(QRect(2, 2, 16, 16)));
    // The mark itself covers 256 pixels, and 900 leaves room for a margin. If operations were
    // matched by their index alone, all 300 texts would differ and the region would span most of
    // the 120,000 pixels.
    EXPECT_LE(changed.width() * changed.height(), 30 * 30);
}

TEST(CanvasFrame, ABoardChangedAllOverIsDrawnAsNew)
{
    // Hundreds of changed texts are gathered on tiles.
    TShown shown;
    TBoard board;
    shown.Show(board);
    // Each shift differs from the one before it, including the return from 7 to 0, so every text
    // changes at every step.
    for (const int shift : {1, 7, 0}) {
        board.Shift = shift;
        shown.Show(board);
        EXPECT_LE(LargestDifference(shown.Picture, Fresh(board)), 16) << shift;
    }
    // A single operation goes in ahead of all the texts, on a picture already updated three times.
    board.Mark = true;
    shown.Show(board);
    EXPECT_LE(LargestDifference(shown.Picture, Fresh(board)), 16);
}

namespace {

// Two captions far apart change; between them everything stays: what is
// drawn first lies wholly in the change (drawn without a limit), what
// follows reaches the change in two places (drawn within two rectangles),
// and a text that stays lies outside it under a wide text that crosses it.
struct TLayers
{
    QString First = QStringLiteral("甲");
    QString Second = QStringLiteral("子");
    double Scale = 1;

    void Draw(TCanvas &Canvas) const
    {
        Canvas.SetMatrix(QTransform::fromScale(Scale, Scale));
        Canvas.Fill() = TBrush{0xFFFFFFFF, TBrushKind::Solid};
        Canvas.FillRect(QRectF(0, 0, 400, 300), 0, 0, 1);
        Canvas.Font().Size = 20;
        Canvas.Fill().Color = 0xFF000000;
        Canvas.FillText(QRectF(10, 10, 40, 40), First, TTextAlign::Center, TTextAlign::Center, 1);
        Canvas.Fill().Color = 0xFFC00000;
        // Opaque and as large as the board, so it hides the first caption. If a redraw failed to
        // lay it over that cell again, the caption would show through.
        Canvas.FillRect(QRectF(0, 0, 400, 300), 0, 0, 1);
        Canvas.Fill().Color = 0xFFFFFF00;
        Canvas.FillText(QRectF(150, 130, 100, 40), QStringLiteral("中宮"), TTextAlign::Center, TTextAlign::Center, 1);
        Canvas.Font().Size = 26;
        Canvas.FillText(QRectF(0, 20, 400, 260), QStringLiteral("天地人和"), TTextAlign::Leading, TTextAlign::Leading,
                        1);
        // Far from the first caption, at the opposite corner, so that the change consists of
        // separate parts.
        Canvas.FillText(QRectF(340, 240, 40, 40), Second, TTextAlign::Center, TTextAlign::Center, 1);
    }
};

} // namespace

TEST(CanvasFrame, ALimitOfOneOperationNeitherLeaksIntoNorHidesTheNext)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        TLayers layers;
        layers.Scale = scale;
        TShown shown;
        shown.Show(layers);
        layers.First = QStringLiteral("乙");
        layers.Second = QStringLiteral("丑");
        shown.Show(layers);
        // The two changes must stay apart. One rectangle around both would take in the middle of
        // the board as well.
        EXPECT_GT(shown.Last.rectCount(), 1);
        // The cell of the middle text, turned into pixels by the scale. It lies between the two
        // changes and must not be redrawn.
        EXPECT_FALSE(shown.Last.intersects(QRect(QPoint(150, 130) * scale, QSize(100, 40) * scale)));
        EXPECT_LE(LargestDifference(shown.Picture, Fresh(layers)), 16);
    }
}

namespace {

// Translucent dashed links across a board of captions, as a star chart
// draws them, and a translucent band: drawn from pictures of their own.
struct TLinks
{
    QString Caption = QStringLiteral("命宮");
    double Scale = 1;

    void Draw(TCanvas &Canvas) const
    {
        Canvas.SetMatrix(QTransform::fromScale(Scale, Scale));
        Canvas.Fill() = TBrush{0xFFFFFFF8, TBrushKind::Solid};
        Canvas.FillRect(QRectF(0, 0, 400, 300), 0, 0, 1);
        Canvas.Font().Size = 18;
        Canvas.Fill().Color = 0xFF203060;
        // Only the second caption can change. The band and the links cross its surroundings and
        // must be laid again over the redrawn part without being blended twice anywhere.
        for (int i = 0; i < 4; ++i)
            Canvas.FillText(QRectF(i * 100, 130, 100, 40), i == 1 ? Caption : QStringLiteral("遷移"),
                            TTextAlign::Center, TTextAlign::Center, 1);
        Canvas.Fill().Color = 0x3000A000;
        // Edges at fractions of a pixel give partly covered border pixels, which a picture of the
        // band has to reproduce as well.
        Canvas.FillRect(QRectF(20.5, 60.25, 360, 180), 0, 0, 1);
        Canvas.Stroke() = TStrokeBrush{TBrushKind::Solid, 0xFFFF0000, 3};
        Canvas.Stroke().Cap = TStrokeCap::Round;
        Canvas.Stroke().Dash = TStrokeDash::Dash;
        // The last argument is the opacity. The colour itself is opaque, so the links are
        // translucent only through this 0.3.
        Canvas.DrawLine(QPointF(10, 10), QPointF(390, 290), 0.3);
        Canvas.DrawLine(QPointF(390, 10), QPointF(10.5, 290.5), 0.3);
    }
};

} // namespace

TEST(CanvasFrame, TranslucentShapesFromPicturesLookAsDrawnStraight)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        TLinks links;
        links.Scale = scale;
        // The kept pictures outlast a single canvas, so those of earlier scenes or of the other
        // scale would spoil the count below.
        CanvasFrame::ForgetPictures();
        TShown shown;
        shown.Show(links);
        EXPECT_EQ(CanvasFrame::KeptPictures(), 3); // the band and both links
        // Blending a colour and laying a picture of it are the same sums.
        EXPECT_EQ(LargestDifference(shown.Picture, Fresh(links)), 0);
        links.Caption = QStringLiteral("財帛");
        shown.Show(links);
        EXPECT_FALSE(shown.Last.isEmpty());
        // After a partial redraw the usual tolerance applies again. Only the first, complete
        // drawing must match exactly.
        EXPECT_LE(LargestDifference(shown.Picture, Fresh(links)), 16);
    }
}

// A redraw clears and draws again only where operations reach, so a text's
// reach must hold every pixel its glyphs touch, or what it leaves outside
// stays stale. Each text is drawn alone, in small, cached, large and
// outlined sizes, at fractional places, scaled and turned, in faces with
// overhangs, marks, fallback glyphs and colour glyphs.
TEST(CanvasFrame, ATextReachesEveryPixelItsGlyphsTouch)
{
    const QString texts[] = {
        QStringLiteral("甲子"),
        QStringLiteral("Wgjy|_"),
        QString::fromUtf16(u"\u01FA\u00C5\u030A\u1E09 f"),
        QString::fromUtf16(u"\u0192\U00020000\u9F98"),
        QString::fromUtf16(u"\U0001F600\u2764"),
        QStringLiteral("a b  "),
    };
    // The size of 0 is a placeholder that each pass replaces by one from the list below.
    const TCanvasFont faces[] = {
        {QStringLiteral("Noto Sans CJK TC"), 0, {}},
        {QStringLiteral("DejaVu Serif"), 0, TFontStyles(TFontStyle::Italic) | TFontStyle::Bold},
    };
    const double sizes[] = {7.5, 13, 22.3, 40, 70, 110};
    const QTransform matrices[] = {
        QTransform(),
        QTransform::fromTranslate(0.3, 0.7),
        QTransform::fromScale(2, 2),
        QTransform::fromTranslate(150, -60).rotate(30),
        QTransform::fromScale(1.5, 1).translate(-40.4, 0.45),
    };
    const TTextAlign aligns[] = {TTextAlign::Leading, TTextAlign::Center, TTextAlign::Trailing};
    QImage picture(QSize(700, 500), QImage::Format_ARGB32_Premultiplied);
    int checked = 0;
    for (const bool outlines : {false, true})
        for (const QString &text : texts)
            for (const TCanvasFont &face : faces)
                for (const double size : sizes)
                    for (size_t m = 0; m < std::size(matrices); ++m) {
                        if (outlines && size < 64)
                            continue; // only large glyphs are drawn as outlines
                        // Lives until the end of this pass, so it covers both the recording and
                        // the drawing, and the next pass starts without it.
                        const std::optional<LargeText::TOutlinesOnly> only =
                            outlines ? std::make_optional<LargeText::TOutlinesOnly>() : std::nullopt;
                        // Alternates the alignment instead of multiplying the cases by three. Size
                        // 7.5 with matrix 2 gives (2 + 7) % 3 = 0, Leading. The five matrices take
                        // each text, face and size through all three alignments.
                        const TTextAlign align = aligns[(m + size_t(size)) % std::size(aligns)];
                        picture.fill(Qt::transparent);
                        TCanvasFrame frame;
                        {
                            TPainterCanvas canvas(picture);
                            TFrameCanvas recorder(canvas);
                            recorder.Font() = face;
                            recorder.Font().Size = size;
                            recorder.Fill() = TBrush{0xFF000000, TBrushKind::Solid};
                            recorder.SetMatrix(matrices[m]);
                            // The cell lies at fractions of a pixel, so glyph edges spill into
                            // neighbouring pixels, where a reach rounded the wrong way would miss
                            // them.
                            recorder.FillText(QRectF(60.3, 40.6, 150.2, 90.7), text, align, align, 1);
                            frame.Take(recorder, canvas);
                            CanvasFrame::Draw(frame, canvas);
                        }
                        // One recorded operation must give one reach, and the next line relies on
                        // it.
                        ASSERT_EQ(frame.Bounds.size(), 1u);
                        const QRect reach = frame.Bounds[0];
                        // The smallest rectangle around every pixel that is not fully transparent,
                        // so even the faintest antialiased edge counts. Uniting with an empty
                        // rectangle gives the other one, so the first pixel found sets it.
                        QRect ink;
                        for (int y = 0; y < picture.height(); ++y) {
                            const QRgb *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
                            // Alpha can be read straight from the stored row, because
                            // premultiplying changes only the colour channels.
                            for (int x = 0; x < picture.width(); ++x)
                                if (qAlpha(row[x]) != 0)
                                    ink |= QRect(x, y, 1, 1);
                        }
                        SCOPED_TRACE(testing::Message()
                                     << text.toStdString() << " in " << face.Family.toStdString() << " at " << size
                                     << ", matrix " << m << (outlines ? ", outlines" : ""));
                        // Counts the passes that left ink. A text that drew nothing would satisfy
                        // the reach check without proving anything.
                        if (text.trimmed().isEmpty() || !ink.isNull())
                            ++checked;
                        EXPECT_TRUE(ink.isNull() || reach.contains(ink))
                            << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
                            << " beyond reach " << reach.x() << "," << reach.y() << " " << reach.width() << "x"
                            << reach.height();
                    }
    // There are 480 passes: 6 texts x 2 faces x 6 sizes x 5 matrices = 360 drawn the ordinary way,
    // and 120 as outlines for the sizes 70 and 110. The limit lets some stay empty, for instance
    // where a font lacks the glyphs.
    EXPECT_GT(checked, 300); // the texts did draw
}
