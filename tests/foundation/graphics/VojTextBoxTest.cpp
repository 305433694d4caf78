/*
 * Checks where a text box puts each character and what it then draws, mostly one layout rule per
 * test. A box is created over an area, opened with BeginUpdate, filled through AddText and closed
 * with EndUpdate, and only then do the characters' rectangles hold their final places. The tests
 * read those rectangles by position, logical line and character, and compare them with numbers
 * worked out by hand from sizes and spacings. The screen scale and the overflow table are shared
 * by all boxes, so the fixture sets them before each test. Drawing is checked last, through a
 * recording canvas.
 */
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextBox.h"

#include <gtest/gtest.h>

namespace {

using P = TShowPosition;

class TextBox : public ::testing::Test
{
protected:
    // The scale and the overflow table outlive a test. A leftover entry in the table would send
    // surplus columns to another position instead of dropping them, and a leftover scale would
    // change border widths.
    void SetUp() override
    {
        InitGraphicsSettings();
        SetScreenScale(1);
        TextOverflowPos.fill(P::None);
    }
    void TearDown() override { TextOverflowPos.fill(P::None); }

    // Returns the box still open for adding, so the caller must call EndUpdate before reading any
    // place. The margin is 0, which makes the coordinates in the tests those of the area itself;
    // 0.66 is the width of a space as a share of the font size.
    TTextBox MakeBox(const QRectF &rect, TShowVH vh, double lineSpaces, bool wrap = true)
    {
        TTextBox box;
        box.Create(rect, vh, lineSpaces, 0, wrap, 0.66);
        box.BeginUpdate();
        return box;
    }
    // The arguments are not in AddText's order: the new-line flag comes before the size, and the
    // tag after it. As numbers and flags convert silently, a mixed-up call would still compile.
    static void Add(TTextBox &box, const QString &text, P pos, double ws, bool newLine, double fs = 10, int tag = 1,
                    bool fix = false)
    {
        box.AddText(text, pos, ws, tag, newLine, fix, fs, 0xFF000000);
    }
    // Line and character index the stored order, not the visual one. A wrapped character keeps its
    // logical line here and has its visual row in Line, and vertical Bottom text is stored last
    // character first. Neither index is checked.
    static QPointF TopLeft(const TTextBox &box, P pos, int line, int ch)
    {
        return box.TextAry[int(pos)][line][ch].Rect.topLeft();
    }
};

} // namespace

TEST_F(TextBox, CreateCutsTheMarginAndSetsEveryPosition)
{
    TTextBox box;
    box.Create(QRectF(0, 0, 200, 100), TShowVH::Vert, 3, 0.05, false, 0.66);
    // The margin is 0.05 of the shorter side, 100, so 5 is cut from each edge: 200 - 10 = 190 and
    // 100 - 10 = 90.
    EXPECT_EQ(box.Rect, QRectF(5, 5, 190, 90));
    EXPECT_EQ(box.PosShowVH[int(P::Center)], TShowVH::Vert);
    EXPECT_EQ(box.LineSpaces, 3);
    EXPECT_FALSE(box.Wrap);
}

TEST_F(TextBox, AddTextGrowsOneLogicalLine)
{
    TTextBox box = MakeBox(QRectF(0, 0, 100, 100), TShowVH::Horz, 1);
    // An empty text and the position None are both ignored, so no position may gain even an empty
    // line.
    Add(box, QString(), P::Top, 2, false);
    Add(box, QStringLiteral("甲"), P::None, 2, false);
    for (const auto &lines : box.TextAry)
        EXPECT_TRUE(lines.isEmpty());

    Add(box, QStringLiteral("甲乙"), P::Top, 2, false);
    // This character takes two UTF-16 units but must become one entry, which is why the line holds
    // three characters and not four.
    Add(box, QString::fromUtf16(u"\U00020000"), P::Top, 2, false, 12);
    const int top = int(P::Top);
    ASSERT_EQ(box.TextAry[top].size(), 1);
    ASSERT_EQ(box.TextAry[top][0].size(), 3);
    // 2 x 10 + 1 x 2, then 1 x 12 + 1 x 2; the height is the largest size.
    EXPECT_EQ(box.TextLine[top][0].Size, QSizeF(36, 12));
    EXPECT_EQ(box.PosCount[top], QPoint(3, 1));
    EXPECT_EQ(box.TextAry[top][0][2].Text, QString::fromUtf16(u"\U00020000"));
    EXPECT_EQ(box.TextAry[top][0][2].SrcText, QString::fromUtf16(u"\U00020000"));
    // Before EndUpdate the rectangle has only its size and still lies at the origin.
    EXPECT_EQ(box.TextAry[top][0][2].Rect, QRectF(0, 0, 12, 12));

    Add(box, QStringLiteral("丙"), P::Top, 5, true, 10, 1, true);
    // x counts the characters of the newest line and y the lines, so x falls from 3 back to 1 when
    // a line is started.
    EXPECT_EQ(box.PosCount[top], QPoint(1, 2));
    EXPECT_TRUE(box.HaveFixPos[top]);
    EXPECT_EQ(box.TextLine[top][1].WordSpaces, 5);
}

TEST_F(TextBox, VerticalBottomTextReadsTopDown)
{
    TTextBox box = MakeBox(QRectF(0, 0, 100, 100), TShowVH::Vert, 0);
    Add(box, QStringLiteral("甲乙"), P::Bottom, 0, false);
    const int bottom = int(P::Bottom);
    // Columns at the bottom are filled upwards, so the characters are stored in reverse; otherwise
    // the text would read from bottom to top.
    EXPECT_EQ(box.TextAry[bottom][0][0].Text, "乙");
    EXPECT_EQ(box.TextAry[bottom][0][1].Text, "甲");
    box.EndUpdate();
    // Stacked from the bottom (100) up; the column is centred: (100 - 10) / 2.
    EXPECT_EQ(TopLeft(box, P::Bottom, 0, 0), QPointF(45, 90));
    EXPECT_EQ(TopLeft(box, P::Bottom, 0, 1), QPointF(45, 80));
}

TEST_F(TextBox, HorizontalCentreLineIsCentredBothWays)
{
    TTextBox box = MakeBox(QRectF(0, 0, 100, 50), TShowVH::Horz, 1);
    Add(box, QStringLiteral("甲乙丙"), P::Center, 2, false);
    box.EndUpdate();
    // Right by (100 - (36 - 2)) / 2 = 33; down by (50 - 11) / 2.
    EXPECT_EQ(TopLeft(box, P::Center, 0, 0), QPointF(33, 19.5));
    // Each character advances by its size plus the word space, 12, so the third stands at 33 + 2 x
    // 12 = 57. The space after the last one is not counted when centring.
    EXPECT_EQ(TopLeft(box, P::Center, 0, 2), QPointF(57, 19.5));
}

TEST_F(TextBox, HorizontalWrapAndRightAlignment)
{
    // A width of 25 holds two characters of 10; a third would end at 30 and wraps. Rows are 11
    // apart, the size plus the line spacing of 1.
    TTextBox box = MakeBox(QRectF(0, 0, 25, 100), TShowVH::Horz, 1);
    Add(box, QStringLiteral("甲乙丙"), P::LeftTop, 0, false);
    Add(box, QStringLiteral("a b"), P::LeftTop, 0, true);
    Add(box, QStringLiteral("甲乙"), P::RightTop, 2, false);
    box.EndUpdate();
    EXPECT_EQ(TopLeft(box, P::LeftTop, 0, 1), QPointF(10, 0));
    EXPECT_EQ(TopLeft(box, P::LeftTop, 0, 2), QPointF(0, 11)); // wrapped
    EXPECT_EQ(box.TextAry[int(P::LeftTop)][0][2].Line, 1);
    // The next logical line starts a new visual line; after a space of
    // 0.66 x 10 the "b" at 16.6 would end beyond 25 and wraps.
    EXPECT_EQ(box.TextAry[int(P::LeftTop)][1][0].Line, 2);
    // The space is an entry of its own, on visual row 2: 2 x 11 = 22.
    EXPECT_EQ(TopLeft(box, P::LeftTop, 1, 1), QPointF(10, 22));
    EXPECT_EQ(TopLeft(box, P::LeftTop, 1, 2), QPointF(0, 33));
    EXPECT_EQ(box.TextAry[int(P::LeftTop)][1][2].Line, 3);
    // Right-aligned from the right edge, last character first; the wrap
    // puts the end of the line on the upper row.
    EXPECT_EQ(TopLeft(box, P::RightTop, 0, 1), QPointF(15, 0));
    EXPECT_EQ(TopLeft(box, P::RightTop, 0, 0), QPointF(15, 11));
}

TEST_F(TextBox, VerticalCentreColumnsAreCentredEach)
{
    TTextBox box = MakeBox(QRectF(0, 0, 100, 100), TShowVH::Vert, 0);
    Add(box, QStringLiteral("甲乙丙"), P::Center, 0, false);
    Add(box, QStringLiteral("丁"), P::Center, 0, true);
    box.EndUpdate();
    // Columns at 0 and 10, moved right by (100 - 20) / 2; each column
    // centred on the middle height 50.
    EXPECT_EQ(TopLeft(box, P::Center, 0, 0), QPointF(40, 35));
    EXPECT_EQ(TopLeft(box, P::Center, 0, 2), QPointF(40, 55));
    // The column of three fills 35 to 65 and the single character 45 to 55, both around 50.
    EXPECT_EQ(TopLeft(box, P::Center, 1, 0), QPointF(50, 45));
}

TEST_F(TextBox, ColumnsBeyondTheAreaAreDroppedOrMoved)
{
    for (const bool move : {false, true}) {
        // The table names, for each position, where its surplus columns go; None drops them. It
        // has to be set before EndUpdate lays the box out.
        TextOverflowPos[int(P::LeftTop)] = move ? P::Top : P::None;
        TTextBox box = MakeBox(QRectF(0, 0, 100, 100), TShowVH::Vert, 0, false);
        // Columns of 40 stand at 0, 40 and 80. Separate tags let the third be found again wherever
        // it ends up.
        for (int i = 0; i < 3; ++i)
            Add(box, QStringLiteral("甲"), P::LeftTop, 0, true, 40, 100 + i);
        box.EndUpdate();
        // The third column would end at 120, beyond 100.
        EXPECT_EQ(box.TextAry[int(P::LeftTop)].size(), 2);
        // FindTag answers a missing tag with an entry whose Tag is 0, so 0 cannot serve to
        // identify a text.
        EXPECT_EQ(box.FindTag(102).Tag, move ? 102 : 0);
        if (move) {
            EXPECT_EQ(box.FindTag(102).Rect, QRectF(30, 0, 40, 40)); // laid out in Top, centred
        }
    }
}

TEST_F(TextBox, LeftAndRightTopColumnsStopAtEachOther)
{
    TTextBox box = MakeBox(QRectF(0, 0, 100, 100), TShowVH::Vert, 0);
    Add(box, QStringLiteral("甲"), P::LeftTop, 0, true, 30);
    Add(box, QStringLiteral("乙"), P::LeftTop, 0, true, 30);
    Add(box, QStringLiteral("丙"), P::RightTop, 0, true, 30, 7);
    Add(box, QStringLiteral("丁"), P::RightTop, 0, true, 30, 8);
    box.EndUpdate();
    // The two left columns take 0 to 60, and what remains for RightTop begins there. Its first
    // column fits at 70; with no overflow position set, its second is dropped.
    EXPECT_EQ(box.DesRect[int(P::RightTop)].left(), 60);
    ASSERT_EQ(box.TextAry[int(P::RightTop)].size(), 1); // the second would start at 40
    EXPECT_EQ(box.FindTag(7).Rect, QRectF(70, 0, 30, 30));
    EXPECT_EQ(box.FindTag(8).Tag, 0);
}

TEST_F(TextBox, FixedBottomLineRaisesTheBox)
{
    TTextBox box = MakeBox(QRectF(0, 0, 100, 100), TShowVH::Horz, 1);
    // This text is added before the fixed line and still ends up above it, so the order of adding
    // does not decide who gives way.
    Add(box, QStringLiteral("乙"), P::LeftBottom, 0, false);
    Add(box, QStringLiteral("甲"), P::Bottom, 0, false, 10, 1, true);
    box.EndUpdate();
    EXPECT_EQ(TopLeft(box, P::Bottom, 0, 0), QPointF(45, 90));
    // The fixed line takes its height and the line spacing off the box: 100 - 10 - 1 = 89. The
    // other bottom text then stands on that edge, at 89 - 10 = 79.
    EXPECT_EQ(box.Rect.bottom(), 89);
    EXPECT_EQ(TopLeft(box, P::LeftBottom, 0, 0), QPointF(0, 79)); // above the fixed line
}

TEST_F(TextBox, CentreIsPushedBelowTheTopRowInATallBox)
{
    TTextBox box = MakeBox(QRectF(0, 0, 50, 100), TShowVH::Horz, 0);
    Add(box, QStringLiteral("甲"), P::Top, 0, false);
    // Nine lines of 10 fill 90 of the 100, which leaves 5 above them, not enough for the top row.
    // The 3 is the word space, which sets how far the pushed line may reach into that row.
    for (int i = 0; i < 9; ++i)
        Add(box, QStringLiteral("乙"), P::Center, 3, true);
    box.EndUpdate();
    // Centring leaves the first Centre line at 5; the top row ends at 10, so
    // it moves to 10 - 3; the second line (15) stays.
    EXPECT_EQ(TopLeft(box, P::Center, 0, 0).y(), 7);
    EXPECT_EQ(TopLeft(box, P::Center, 1, 0).y(), 15);
}

TEST_F(TextBox, SideMiddlePositionsAvoidTheCentre)
{
    TTextBox box = MakeBox(QRectF(0, 0, 100, 60), TShowVH::Horz, 0);
    Add(box, QStringLiteral("甲"), P::Center, 0, false);
    Add(box, QStringLiteral("乙"), P::LeftCenter, 2, false);
    box.EndUpdate();
    // Centre at 25..35; LeftCenter would also stand at 25: pushed to 35 - 2.
    EXPECT_EQ(TopLeft(box, P::Center, 0, 0).y(), 25);
    EXPECT_EQ(TopLeft(box, P::LeftCenter, 0, 0).y(), 33);
}

TEST_F(TextBox, PtInTextIncludesLeftTopEdgesOnly)
{
    TTextBox box = MakeBox(QRectF(0, 0, 100, 50), TShowVH::Horz, 1);
    box.AddText(QStringLiteral("甲乙丙"), P::Center, 2, 42, false, false, 10, 0xFF000000);
    box.EndUpdate();
    struct Row
    {
        QPointF point;
        int tag;
        const char *text;
    };
    const Row rows[] = {
        {{33, 19.5}, 42, "甲"}, {{42.99, 29.49}, 42, "甲"},
        {{43, 20}, 0, ""},                           // right edge of 甲 and in the gap before 乙
        {{45, 20}, 42, "乙"},   {{40, 29.5}, 0, ""}, // bottom edge
    };
    for (const Row &row : rows) {
        // A miss gives Tag 0 and an empty text. A hit gives the single character under the point,
        // while SrcText keeps the whole string that was added.
        const TTextBase hit = box.PtInText(row.point);
        EXPECT_EQ(hit.Tag, row.tag) << row.point.x() << "," << row.point.y();
        EXPECT_EQ(hit.Text, QString::fromUtf8(row.text));
    }
    EXPECT_EQ(box.FindTag(42).Text, "甲");
    EXPECT_EQ(box.FindTag(42).SrcText, "甲乙丙");
}

TEST_F(TextBox, ShowTextDrawsBoxesAndCharactersThenRestoresTheCanvas)
{
    SetScreenScale(2);
    TTextBox box = MakeBox(QRectF(0, 0, 100, 100), TShowVH::Horz, 0);
    box.AddText(QStringLiteral("甲"), P::LeftTop, 0, 1, false, false, 50, 0xFFFF0000, TFontStyle::Bold, 0xFF00FF00,
                0xFF0000FF);
    box.EndUpdate();
    TRecordingCanvas canvas;
    // Values the box itself does not use, so that the last two checks can tell a restored canvas
    // from an altered one.
    canvas.Font().Size = 8;
    canvas.Fill().Color = 0xFF111111;
    box.ShowText(canvas, 0.7);
    // The order matters: background first, then border, then the character, or the fill would
    // cover the text.
    ASSERT_EQ(canvas.Ops.size(), 3);
    // g = 3: the box (-3, -3, 56, 56) with radii 6; border 2 x 3 x 0.2 x 2.
    EXPECT_EQ(canvas.Ops[0].Kind, TCanvasOpKind::FillRect);
    EXPECT_EQ(canvas.Ops[0].Rect, QRectF(-3, -3, 56, 56));
    EXPECT_EQ(canvas.Ops[0].RadiusX, 6);
    EXPECT_EQ(canvas.Ops[0].Fill.Color, 0xFF00FF00u);
    EXPECT_EQ(canvas.Ops[1].Kind, TCanvasOpKind::DrawRect);
    EXPECT_DOUBLE_EQ(canvas.Ops[1].Stroke.Thickness, 2.4);
    const TCanvasOp &text = canvas.Ops[2];
    EXPECT_EQ(text.Text, "甲");
    EXPECT_DOUBLE_EQ(text.Font.Size, 50 * 0.95);
    EXPECT_EQ(text.Font.Family, TextFontFamily);
    EXPECT_EQ(text.Font.Style, TFontStyles(TFontStyle::Bold));
    EXPECT_EQ(text.Fill.Color, 0xFFFF0000u);
    EXPECT_EQ(text.Opacity, 0.7);
    const double grow = 8 / 2.0 * 0.95; // the canvas size before this character
    // The text's rectangle is widened by 8 / 2 x 0.95 = 3.8 on the left, following the canvas's
    // earlier size of 8 and not the character's 50.
    EXPECT_DOUBLE_EQ(text.Rect.left(), -grow);
    EXPECT_EQ(canvas.Font().Size, 8);
    EXPECT_EQ(canvas.Fill().Color, 0xFF111111u);
}
