// Labels written along the arc of a ring stay apart from their neighbours,
// measured with the recording canvas's wide synthetic characters and with
// the installed fonts the picture is drawn in; a ring whose labels crowd
// their sectors writes all of them smaller, alike.
#include "controls/compass/CompassDrawSupport.h"

#include "controls/compass/CompassTextLayout.h"
#include "controls/compass/VojCompass.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/text/VojFunc.h"

#include <QImage>
#include <QPainterPathStroker>
#include <gtest/gtest.h>

#include <numbers>

using namespace compasstest;

namespace {

// Records like its base, but measures text with the installed fonts, as the
// painter canvas that draws the picture does.
class TFontMeasuredCanvas : public TRecordingCanvas
{
public:
    double TextWidth(const QString &Text) override { return Measure().TextWidth(Text); }
    QSizeF TextSize(const QString &Text) override { return Measure().TextSize(Text); }
    double Baseline() override { return Measure().Baseline(); }

private:
    QImage scratch{4, 4, QImage::Format_ARGB32_Premultiplied};
    TPainterCanvas measure{scratch};
    TPainterCanvas &Measure()
    {
        measure.Font() = Font();
        return measure;
    }
};

// The boxes of the characters of every label of Ring, one list per sector,
// from the text ops drawn inside the ring's band, in drawing order.
QList<QList<QPolygonF>> LabelBoxes(const TRecordingCanvas &Canvas, const TCustomCompassLayer &Ring)
{
    const QPointF centre = Ring.OutRect.center();
    QList<TCanvasOp> ops;
    for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Text)) {
        const double r = Radius(TextPoint(op, op.Rect.center()), centre);
        if (r > Ring.InRect.width() / 2 && r < Ring.OutRect.width() / 2)
            ops.append(op);
    }
    QList<QList<QPolygonF>> labels;
    int next = 0;
    for (int i = 0; i < Ring.GridCount(); ++i) {
        QList<QPolygonF> &boxes = labels.emplace_back();
        const int chars = GetCharCount(Ring.GetItem(i)->GetItem(0)->Text());
        for (int k = 0; k < chars && next < ops.size(); ++k, ++next)
            boxes.append(ops[next].Matrix.map(QPolygonF(ops[next].Rect)));
    }
    EXPECT_EQ(next, ops.size()) << "every character of the band belongs to a label";
    return labels;
}

QPainterPath Area(const QList<QPolygonF> &Boxes, double Margin)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QPolygonF &box : Boxes)
        path.addPolygon(box);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * Margin);
    return path.united(stroker.createStroke(path));
}

struct TFitCase
{
    const char *Name;
    bool InstalledFonts;
    double Side; // the compass's square, 490 at scale 1
};

} // namespace

// The degree numbers of the built-in luopan, three digits in ten degrees:
// neighbouring labels keep a gap of at least a quarter of their font size,
// and all 36 are written in one size.
TEST(CompassLabelFit, NeighbouringDegreeNumbersStayApart)
{
    InitGraphicsSettings();
    const TFitCase cases[] = {
        {"synthetic, scale 1", false, 490},
        {"installed fonts, scale 1", true, 490},
        {"installed fonts, scale 2", true, 980},
        {"installed fonts, scale 0.6", true, 294},
    };
    for (const TFitCase &k : cases) {
        SCOPED_TRACE(k.Name);
        TVojCompass c;
        c.InitCompass_Seat24(false);
        std::unique_ptr<TRecordingCanvas> canvas = k.InstalledFonts ? std::make_unique<TFontMeasuredCanvas>()
                                                                    : std::make_unique<TRecordingCanvas>();
        c.UpdateCompass(*canvas, QRectF(0, 0, k.Side, k.Side), 0);
        const TCustomCompassLayer &numbers = *c.GetItem(4);
        ASSERT_EQ(numbers.LayerName(), QStringLiteral("度數"));
        const QList<QList<QPolygonF>> labels = LabelBoxes(*canvas, numbers);
        ASSERT_EQ(labels.size(), 36);

        QList<double> sizes;
        for (const TCanvasOp &op : canvas->OpsOf(TCanvasOpKind::Text))
            if (op.Text.front().isDigit())
                sizes.append(op.Font.Size);
        ASSERT_EQ(sizes.size(), 1 + 9 * 2 + 26 * 3);
        for (double size : sizes)
            EXPECT_DOUBLE_EQ(size, sizes[0]);
        const double margin = sizes[0] / 8;
        for (int i = 0; i < 36; ++i) {
            const int j = (i + 1) % 36;
            EXPECT_FALSE(Area(labels[i], margin).intersects(Area(labels[j], margin)))
                << numbers.GetItem(i)->GetItem(0)->Text().toStdString() << " and "
                << numbers.GetItem(j)->GetItem(0)->Text().toStdString();
        }
    }
}

// Labels with room to spare keep the size the ring was built with; only a
// ring that crowds its sectors shrinks, and only as far as it must.
TEST(CompassLabelFit, OnlyCrowdedRingsShrink)
{
    InitGraphicsSettings();
    TextFontRatio = 1;
    struct Row
    {
        int Sectors;
        QString Label;
        double Size;
    };
    // Synthetic characters are as wide as the font size. On the circle of
    // radius 100 a sector of 36 degrees is 62.8 long, one of 10 degrees 17.5.
    const Row rows[] = {
        {10, u"ab"_qs, 10},    // 20 of 62.8: untouched
        {10, u"abcde"_qs, 10}, // 50 of 62.8: at the share
        {36, u"abc"_qs, 10},   // 30 of 17.5: shrinks
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Label.toStdString() + " in " + std::to_string(row.Sectors));
        TCompassLayer ring;
        ring.InRect = Square(100);
        ring.OutRect = Square(130);
        const double step = 360.0 / row.Sectors;
        for (int i = 0; i < row.Sectors; ++i) {
            auto grid = std::make_unique<TCompassGrid>();
            grid->SetDegStart(step * i);
            grid->SetDegEnd(step * (i + 1));
            auto cell = std::make_unique<TCompassItem>();
            cell->SetText(row.Label);
            cell->Font().Size = row.Size;
            cell->SetShowPos(TShowPosition::Bottom);
            cell->SetShowIO(TShowIO::ShowOut);
            grid->Add(std::move(cell));
            ring.Add(std::move(grid));
        }
        TRecordingCanvas canvas;
        ring.ShowLayer(canvas, 0, 0, true, 1, 1, false);
        const QList<TCanvasOp> texts = canvas.OpsOf(TCanvasOpKind::Text);
        ASSERT_EQ(texts.size(), row.Sectors * row.Label.size());
        const double room = TCompassTextLayout::LineShare * 2 * std::numbers::pi * 100 / row.Sectors;
        const double expected = std::min(row.Size, room / row.Label.size());
        for (const TCanvasOp &op : texts)
            EXPECT_NEAR(op.Font.Size, expected, 1e-9);
        // The cells keep their own size.
        EXPECT_EQ(ring.GetItem(0)->GetItem(0)->Font().Size, row.Size);
    }
    InitGraphicsSettings();
}
