/*
 * Checks how a text grid divides an area into cells and how texts, symbols, boxes and lines are
 * sized and placed in them. A block is given as column, row, width and height in cells, and the
 * grid turns it into canvas units before drawing. A positive text scale sizes the characters from
 * the cells, while a negative one measures the text and shrinks it to fit the block. Results are
 * read from the operations a recording canvas keeps; they pile up, so tests clear them between
 * steps. The screen scale is shared, and the fixture puts it back to 1 around each test.
 */
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"

#include <gtest/gtest.h>

// The recording canvas measures one font size per character.

namespace {

// Each test gets a new fixture object and so an empty canvas, but the screen scale is global and
// must be reset on both sides.
class TextGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGraphicsSettings();
        SetScreenScale(1);
    }
    void TearDown() override { SetScreenScale(1); }
    TRecordingCanvas canvas;
};

// For edges that come from sixths or from factors such as 0.95, which binary fractions cannot hold
// exactly.
void ExpectRectNear(const QRectF &actual, const QRectF &expected)
{
    EXPECT_NEAR(actual.left(), expected.left(), 1e-9);
    EXPECT_NEAR(actual.top(), expected.top(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

} // namespace

TEST_F(TextGrid, CreateCutsTheMarginAndSizesCells)
{
    // With the last argument true the margin is a share of the shorter side: 0.05 x 100 = 5. The
    // cells divide what is left, 190 / 4 = 47.5 and 90 / 2 = 45.
    TTextGrid scaled(QRectF(0, 0, 200, 100), 4, 2, 0.05, true);
    EXPECT_EQ(scaled.Margin, 5);
    EXPECT_EQ(scaled.Rect, QRectF(5, 5, 190, 90));
    EXPECT_EQ(scaled.OneW, 47.5);
    EXPECT_EQ(scaled.OneH, 45);
    EXPECT_EQ(scaled.ToRect(1, 1, 2, 1), QRectF(52.5, 50, 95, 45));
    // Column 4 and row 2 are one past the last cell and give the far corner: 5 + 4 x 47.5 = 195.
    EXPECT_EQ(scaled.ToPoint(4, 2), QPointF(195, 95));

    // With the last argument false the margin is a length multiplied by the screen scale, 0.05 x 2
    // = 0.1, whatever the size of the area.
    SetScreenScale(2);
    TTextGrid points(QRectF(0, 0, 200, 100), 1, 1, 0.05, false);
    EXPECT_DOUBLE_EQ(points.Margin, 0.1);
    TTextGrid none(QRectF(0, 0, 200, 100), 1, 1, 0, true);
    EXPECT_EQ(none.Rect, QRectF(0, 0, 200, 100));
}

TEST_F(TextGrid, CellSizedTextInOneBlock)
{
    TTextGrid grid(QRectF(0, 0, 40, 50), 1, 1);
    const double size = grid.DrawText(canvas, 0, 0, 1, 1, QStringLiteral("甲"), 1);
    EXPECT_DOUBLE_EQ(size, 40 * 0.95);
    ASSERT_EQ(canvas.Ops.size(), 1);
    const TCanvasOp &op = canvas.Ops[0];
    EXPECT_EQ(op.Text, "甲");
    EXPECT_DOUBLE_EQ(op.Font.Size, 38);
    EXPECT_EQ(op.Font.Family, TextFontFamily);
    // A centred text gets a rectangle larger than its block by the same amount on every side, here
    // 19 x 0.95 = 18.05, so its centre does not move.
    const double grow = 19 * 0.95;
    ExpectRectNear(op.Rect, QRectF(-grow, -grow, 40 + 2 * grow, 50 + 2 * grow));
    EXPECT_EQ(op.HAlign, TTextAlign::Center);
    EXPECT_EQ(op.VAlign, TTextAlign::Center);
}

TEST_F(TextGrid, CellSizedRules)
{
    struct Row
    {
        double w, h;
        double cellW, cellH;
        const char16_t *text;
        double expected;
    };
    // The expected sizes are those before the scale of 0.5 and the factor 0.95 are applied: the
    // first row's 80 is returned as 38.
    const Row rows[] = {
        {2, 2, 40, 40, u"甲", 80},                                // square block: cells capped by the text length
        {2, 2, 40, 40, u"甲乙", 40},   {2, 1, 40, 40, u"甲", 40}, // not square: min(40, 80 / 2)
        {1, 3, 30, 20, u"甲", 20},     // tall block: long side is the height, min(30, 60 / 3)
        {3, 1, 10, 40, u"甲乙丙", 10}, // a row of cells: one cell each
    };
    for (const Row &row : rows) {
        TTextGrid grid(QRectF(0, 0, row.cellW * 4, row.cellH * 4), 4, 4);
        const double size = grid.DrawText(canvas, 0, 0, row.w, row.h, QString::fromUtf16(row.text), 0.5);
        EXPECT_DOUBLE_EQ(size, row.expected * 0.5 * 0.95) << row.w << "x" << row.h;
    }
    // An empty text has no size, so 0 is returned.
    EXPECT_EQ(TTextGrid(QRectF(0, 0, 9, 9), 1, 1).DrawText(canvas, 0, 0, 1, 1, QString(), 1), 0);
}

TEST_F(TextGrid, FittedTextAndItsMaximum)
{
    TTextGrid grid(QRectF(0, 0, 100, 20), 1, 1);
    const QString longText = QStringLiteral("甲乙丙丁戊己庚辛");
    const double start = 20 * 0.95; // 8 characters measure 152 at that size
    struct Row
    {
        const QString text;
        double scale;
        double expected;
    };
    // A scale of -1 only fits the width: 19 x 100 / 152 = 12.5. Between -1 and 0 the fitted size
    // is multiplied by the amount, giving 6.25 for -0.5. Below -1 the number is a maximum size,
    // and the fitted size is first taken times 0.9, giving 11.25 here.
    const Row rows[] = {
        {longText, -14, start * 100 / 152 * 0.9},  {longText, -1, start * 100 / 152},
        {longText, -0.5, start * 100 / 152 * 0.5}, {QStringLiteral("甲"), -14, 14}, // 17.1 lowered to the maximum
        {QStringLiteral("甲"), -1, start},
    };
    for (const Row &row : rows)
        EXPECT_DOUBLE_EQ(grid.DrawText(canvas, 0, 0, 1, 1, row.text, row.scale), row.expected) << row.scale;
    // Alignments other than Center keep the block.
    grid.DrawText(canvas, 0, 0, 1, 1, longText, -1, TTextAlign::Leading, 0.4);
    EXPECT_EQ(canvas.Ops.last().Rect, QRectF(0, 0, 100, 20));
    EXPECT_EQ(canvas.Ops.last().HAlign, TTextAlign::Leading);
    EXPECT_EQ(canvas.Ops.last().Opacity, 0.4);
}

TEST_F(TextGrid, FittedTextMeasuresInTheCanvasFamilyBeforeSwitching)
{
    canvas.Font().Family = QStringLiteral("Before");
    // With this switched off, the text is drawn in the family the canvas already has instead of
    // TextFontFamily.
    UseTextFontFamily = false;
    TTextGrid grid(QRectF(0, 0, 100, 20), 1, 1);
    grid.DrawText(canvas, 0, 0, 1, 1, QStringLiteral("甲"), -1);
    EXPECT_EQ(canvas.Ops.last().Font.Family, "Before");
}

TEST_F(TextGrid, VerticalTextCells)
{
    DrawVertText(canvas, QRectF(0, 0, 20, 100), QStringLiteral("甲乙丙"), 1, TTextAlign::Center);
    ASSERT_EQ(canvas.Texts(), (QStringList{"甲", "乙", "丙"}));
    // Cells of 20 (3 x 20 < 100), centred: the column starts at 20.
    EXPECT_EQ(canvas.Ops[0].Rect, QRectF(-10, 10, 40, 40));
    // Rectangles are twice the cell and share its centre. The third cell starts at 20 + 2 x 20 =
    // 60, so its rectangle starts at 50.
    EXPECT_EQ(canvas.Ops[2].Rect, QRectF(-10, 50, 40, 40));
    EXPECT_DOUBLE_EQ(canvas.Ops[0].Font.Size, 20 * 0.95);

    canvas.Ops.clear();
    // Six characters of 20 would need 120, so the cells shrink to 100 / 6. The last character is a
    // surrogate pair and must take one cell, not two.
    DrawVertText(canvas, QRectF(0, 0, 20, 100), QString::fromUtf16(u"甲乙丙丁戊\U00020000"), 1, TTextAlign::Leading);
    ASSERT_EQ(canvas.Ops.size(), 6);
    const double cell = 100.0 / 6;
    EXPECT_EQ(canvas.Ops[5].Text, QString::fromUtf16(u"\U00020000"));
    EXPECT_DOUBLE_EQ(canvas.Ops[0].Font.Size, cell * 0.95);
    ExpectRectNear(canvas.Ops[0].Rect, QRectF(10 - cell, -cell / 2, 2 * cell, 2 * cell));
    ExpectRectNear(canvas.Ops[5].Rect, QRectF(10 - cell, 4.5 * cell, 2 * cell, 2 * cell));
}

TEST_F(TextGrid, DrawTextVShrinksTheBlockAndUsesTheGridAlignment)
{
    TTextGrid grid(QRectF(0, 0, 40, 100), 1, 1);
    // DrawTextV takes no alignment argument here, so the grid's own field decides where the column
    // starts.
    grid.VTextAlign = TTextAlign::Leading;
    grid.DrawTextV(canvas, 0, 0, 1, 1, QStringLiteral("甲"), 0.8);
    // Shrunk by 0.1 x 40 = 4: cells of 32 from the top of (4, 4, 32, 92).
    ASSERT_EQ(canvas.Ops.size(), 1);
    EXPECT_EQ(canvas.Ops[0].Rect, QRectF(4 - 16, 4 - 16, 64, 64));
}

TEST_F(TextGrid, TextHtmlChoosesRunsOnlyForMarkup)
{
    TTextGrid grid(QRectF(0, 0, 100, 40), 1, 1);
    canvas.Font().Size = 10;
    // A lone > is not markup, so this goes the plain way and is sized from the cell, ignoring the
    // canvas's size of 10.
    grid.DrawTextHtml(canvas, 0, 0, 1, 1, QStringLiteral("a > b"), 1, TTextAlign::Center, TTextAlign::Center);
    ASSERT_EQ(canvas.Ops.size(), 1);
    EXPECT_EQ(canvas.Ops[0].Text, "a > b"); // plain: one text, cell-sized
    EXPECT_DOUBLE_EQ(canvas.Ops[0].Font.Size, 40 * 0.95);

    canvas.Ops.clear();
    // The size is set again because marked-up text is drawn in the canvas's own size: 甲 takes 0 to
    // 10, and 乙 follows at 10.
    canvas.Font().Size = 10;
    grid.DrawTextHtml(canvas, 0, 0, 1, 1, QStringLiteral("<b>甲</b>乙"), 1, TTextAlign::Leading, TTextAlign::Leading);
    ASSERT_EQ(canvas.Texts(), (QStringList{"甲", "乙"}));
    EXPECT_TRUE(canvas.Ops[0].Font.Style.testFlag(TFontStyle::Bold));
    EXPECT_EQ(canvas.Ops[1].Rect, QRectF(10, 0, 10, 10));
    canvas.Ops.clear();
    grid.DrawTextHtml(canvas, 0, 0, 1, 1, QString(), 1, TTextAlign::Center, TTextAlign::Center);
    EXPECT_TRUE(canvas.Ops.isEmpty());
}

TEST_F(TextGrid, TrigramPatterns)
{
    // 70 x 50: auxiliary cells of 10 x 10, lines on rows 0, 2 and 4.
    const char *patterns[8] = {"000", "111", "011", "101", "001", "110", "010", "100"};
    // In each pattern the digits run from the top line down; 1 is a solid line and 0 a broken one
    // of 30, a gap of 10 and 30. For d = 2, "011", that makes two pieces and then two whole lines,
    // four rectangles in this order.
    for (int d = 0; d < 8; ++d) {
        TRecordingCanvas c;
        DrawTrigram(c, QRectF(0, 0, 70, 50), d);
        QList<QRectF> expected;
        for (int k = 0; k < 3; ++k) {
            if (patterns[d][k] == '1') {
                expected.append(QRectF(0, 20 * k, 70, 10));
            } else {
                expected.append(QRectF(0, 20 * k, 30, 10));
                expected.append(QRectF(40, 20 * k, 30, 10));
            }
        }
        QList<QRectF> drawn;
        for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::FillRect))
            drawn.append(op.Rect);
        EXPECT_EQ(drawn, expected) << d;
    }
    TRecordingCanvas c;
    // Numbers run from 0 to 7; 8 draws nothing.
    DrawTrigram(c, QRectF(0, 0, 70, 50), 8);
    EXPECT_TRUE(c.Ops.isEmpty());
}

TEST_F(TextGrid, Divin8SymbolUsesTheCentredSquare)
{
    TTextGrid grid(QRectF(0, 0, 100, 70), 1, 1);
    grid.DrawDivin8Symbol(canvas, 0, 0, 1, 1, 6, 0.9);
    // Square (15, 0, 70, 70) shrunk by 0.1 x 70 = 7: (22, 7, 56, 56).
    const auto fills = canvas.OpsOf(TCanvasOpKind::FillRect);
    // Symbol 6 is "010", so 2 + 1 + 2 pieces. Lines are 56 / 5 = 11.2 high and a broken half is 56
    // x 3 / 7 = 24 wide. The solid line is the third piece, on row 2, at 7 + 22.4 = 29.4.
    ASSERT_EQ(fills.size(), 5); // broken, solid, broken
    ExpectRectNear(fills[0].Rect, QRectF(22, 7, 24, 56.0 / 5));
    ExpectRectNear(fills[2].Rect, QRectF(22, 7 + 2 * 56.0 / 5, 56, 56.0 / 5));
}

TEST_F(TextGrid, BlockTextOnARoundedBox)
{
    TTextGrid grid(QRectF(0, 0, 100, 50), 1, 1);
    grid.DrawBlockText(canvas, 0, 0, 1, 1, QStringLiteral("甲"), 1, 0xFF00FF00, 0xFFFF0000, 0.1);
    ASSERT_EQ(canvas.Ops.size(), 2);
    // r = 5: the centred square (25, 0, 50, 50) shrunk by 5, radii 10.
    EXPECT_EQ(canvas.Ops[0].Kind, TCanvasOpKind::FillRect);
    EXPECT_EQ(canvas.Ops[0].Rect, QRectF(30, 5, 40, 40));
    EXPECT_EQ(canvas.Ops[0].RadiusX, 10);
    EXPECT_EQ(canvas.Ops[0].Fill.Color, 0xFF00FF00u);
    EXPECT_EQ(canvas.Ops[1].Fill.Color, 0xFFFF0000u);
    // Shrinking the box leaves the text alone: it is sized from the full block's 50, not from the
    // box's 40.
    EXPECT_DOUBLE_EQ(canvas.Ops[1].Font.Size, 50 * 0.95);

    canvas.Ops.clear();
    grid.DrawBlockTextV(canvas, 0, 0, 1, 1, QStringLiteral("甲乙"), 1, 0xFF00FF00, 0xFFFF0000, 0.1);
    EXPECT_EQ(canvas.Ops[0].Rect, QRectF(0, 0, 100, 50)); // longer texts: the whole block
    EXPECT_EQ(canvas.Texts(), (QStringList{"甲", "乙"}));
}

TEST_F(TextGrid, OutlinesAndLines)
{
    SetScreenScale(2);
    TTextGrid grid(QRectF(0, 0, 100, 50), 2, 1);
    // The width follows the screen scale, 1.5 x 2 = 3, but the corner radius is a share of the
    // shorter side, 0.1 x 50 = 5.
    grid.DrawBorder(canvas, 1.5, 0.1);
    ASSERT_EQ(canvas.Ops.size(), 1);
    EXPECT_EQ(canvas.Ops[0].Stroke.Color, 0xFF808080u);
    EXPECT_EQ(canvas.Ops[0].Stroke.Thickness, 3);
    EXPECT_EQ(canvas.Ops[0].RadiusX, 5);
    EXPECT_EQ(canvas.Ops[0].Rect, QRectF(0, 0, 100, 50));

    canvas.Ops.clear();
    grid.DrawGrid(canvas);
    // One outline per cell, so two columns and one row give two.
    ASSERT_EQ(canvas.Ops.size(), 2);
    EXPECT_EQ(canvas.Ops[1].Rect, QRectF(50, 0, 50, 50));
    EXPECT_EQ(canvas.Ops[1].Stroke.Color, 0xFFDCDCDCu);

    canvas.Ops.clear();
    grid.DrawLine(canvas, 0, 0, 2, 1);
    // The line's ends and the filled block are given in cells of 50 x 50. The radius is 0.5 of the
    // block's side, 25, which rounds the square into a circle.
    grid.FillRect(canvas, 1, 0, 1, 1, 0xFF123456, 0.5);
    EXPECT_EQ(canvas.Ops[0].To, QPointF(100, 50));
    EXPECT_EQ(canvas.Ops[1].Rect, QRectF(50, 0, 50, 50));
    EXPECT_EQ(canvas.Ops[1].RadiusY, 25);
    EXPECT_EQ(canvas.Ops[1].Fill.Color, 0xFF123456u);
}
