// The hexagram picker: every cell shows the hexagram of its row's lower and
// its column's upper trigram, SetDivin finds cells from trigrams or a
// hexagram, the painting is recorded call by call, and taps select cells in
// local units at screen scale 2.
#include "ControlsTestSupport.h"
#include "controls/objects/VojDivinGrid.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/TermTable.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>

using namespace controlstest;

namespace {

class DivinGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const bool loaded = LoadTermTableText(BuiltInTermText());
        ASSERT_TRUE(loaded);
    }
};

// Exposes the paint operation to a recording canvas.
class PaintProbe : public TVojDivinGrid
{
public:
    void PaintTo(TCanvas &Canvas, const QRectF &R) { DoPaintCanvas(this, Canvas, R); }
};

// The trigram a hexagram name puts above (its first image) and below (its
// second); "X為Y" doubles X.
int Image(QChar c)
{
    const QString images = QStringLiteral("地天澤火雷風水山"); // by Divin8 number
    const QString names = QStringLiteral("坤乾兌離震巽坎艮");
    const int i = images.indexOf(c);
    return i >= 0 ? i : names.indexOf(c);
}

TEST_F(DivinGrid, EveryCellShowsItsRowsLowerAndColumnsUpperTrigram)
{
    const QString order = QStringLiteral("乾兌離震巽坎艮坤");
    QSet<int> seen;
    for (int cell = 0; cell < 64; ++cell) {
        const int hexagram = TVojDivinGrid::CellHexagram(cell);
        ASSERT_GE(hexagram, 0);
        seen.insert(hexagram);
        const QString name = Term::Divin64.at(hexagram);
        const int upper = Image(name[0]);
        const int lower = name[1] == u'為' ? upper : Image(name[1]);
        EXPECT_EQ(Term::Divin8.at(upper), order.at(cell % 8)) << name.toStdString();
        EXPECT_EQ(Term::Divin8.at(lower), order.at(cell / 8)) << name.toStdString();
        EXPECT_EQ(TVojDivinGrid::TrigramAt(cell % 8), upper);
        EXPECT_EQ(TVojDivinGrid::TrigramAt(cell / 8), lower);
        EXPECT_EQ(TVojDivinGrid::HexagramCell(hexagram), cell);
    }
    EXPECT_EQ(seen.size(), 64);
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(TVojDivinGrid::TrigramAt(TVojDivinGrid::TrigramPosition(t)), t);
    EXPECT_EQ(TVojDivinGrid::CellHexagram(64), -1);
    EXPECT_EQ(TVojDivinGrid::HexagramCell(-1), -1);
    EXPECT_EQ(TVojDivinGrid::HexagramCell(64), -1);
}

TEST_F(DivinGrid, SetDivinFromTrigramsOrHexagram)
{
    const struct
    {
        int Up, Down, Divin, Cell;
        const char *Why;
    } cases[] = {
        {2, 1, -1, 1, "upper 兌 over lower 乾: 澤天夬"},
        {-1, -1, 48, 63, "hexagram 48 (坤為地) in the last cell"},
        {-1, 3, -1, 0, "an upper trigram missing"},
        {3, -1, -1, 0, "a lower trigram missing"},
        {0, 0, -1, 63, "坤 over 坤"},
        {5, 1, 7, 2, "the hexagram wins over the trigrams: 火天大有"},
        {-1, -1, 64, -1, "no such hexagram: no cell"},
    };
    TVojDivinGrid grid;
    EXPECT_EQ(grid.DivinIndex, 0);
    for (const auto &c : cases) {
        grid.DivinIndex = 17;
        grid.SetDivin(c.Up, c.Down, c.Divin);
        EXPECT_EQ(grid.DivinIndex, c.Cell) << c.Why;
    }
    grid.SetDivin(2, 1, -1);
    EXPECT_EQ(Term::Divin64.at(TVojDivinGrid::CellHexagram(grid.DivinIndex)), QStringLiteral("澤天夬"));
}

TEST_F(DivinGrid, PaintsTheGridAndTwoColumnsPerCell)
{
    PaintProbe grid;
    TRecordingCanvas canvas;
    grid.PaintTo(canvas, QRectF(0, 0, 400, 240));
    EXPECT_DOUBLE_EQ(grid.w1, 50);
    EXPECT_DOUBLE_EQ(grid.h1, 30);

    const QList<TCanvasOp> clear = canvas.OpsOf(TCanvasOpKind::FillRect);
    ASSERT_FALSE(clear.isEmpty());
    EXPECT_EQ(clear[0].Fill.Color, 0xFFFFFFE0u);
    const QList<TCanvasOp> lines = canvas.OpsOf(TCanvasOpKind::Line);
    ASSERT_EQ(lines.size(), 18);
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(lines[2 * i].From, QPointF(50 * i, 0));
        EXPECT_EQ(lines[2 * i].To, QPointF(50 * i, 240));
        EXPECT_EQ(lines[2 * i + 1].From, QPointF(0, 30 * i));
        EXPECT_EQ(lines[2 * i + 1].To, QPointF(400, 30 * i));
    }
    for (const TCanvasOp &line : lines) {
        EXPECT_EQ(line.Stroke.Color, 0xFFDCDCDCu);
        EXPECT_EQ(line.Opacity, 1);
    }

    // Four characters a cell: a three-character name ends in the space.
    const QList<TCanvasOp> texts = canvas.OpsOf(TCanvasOpKind::Text);
    ASSERT_EQ(texts.size(), 64 * 4);
    const auto cell = [&](int n) { return texts.mid(4 * n, 4); };
    const QList<TCanvasOp> first = cell(0); // 乾為天, row 0
    EXPECT_EQ(first[0].Text + first[1].Text + first[2].Text + first[3].Text, QStringLiteral("乾為天　"));
    EXPECT_EQ(first[0].Fill.Color, 0xFF808080u);
    EXPECT_EQ(first[1].Fill.Color, 0xFF808080u);
    EXPECT_EQ(first[2].Fill.Color, 0xFF00008Bu);
    EXPECT_EQ(first[3].Fill.Color, 0xFF00008Bu);
    // The left column is centred in the left half of the cell shrunk by 2,
    // the right column in the right half.
    EXPECT_LT(first[0].Rect.center().x(), 25);
    EXPECT_NEAR(first[0].Rect.center().x(), 2 + 23.0 / 2, 1e-9);
    EXPECT_NEAR(first[2].Rect.center().x(), 25 + 23.0 / 2, 1e-9);
    EXPECT_LT(first[0].Rect.center().y(), first[1].Rect.center().y());
    EXPECT_NEAR((first[0].Rect.center().y() + first[1].Rect.center().y()) / 2, 15, 1e-9);

    const QList<TCanvasOp> dayou = cell(2); // 火天大有: images left, name right
    EXPECT_EQ(dayou[0].Text + dayou[1].Text, QStringLiteral("火天"));
    EXPECT_EQ(dayou[2].Text + dayou[3].Text, QStringLiteral("大有"));
    const QList<TCanvasOp> last = cell(63); // 坤為地, row 7
    EXPECT_EQ(last[2].Text, QStringLiteral("地"));
    EXPECT_EQ(last[3].Fill.Color, 0xFF008000u);
    EXPECT_GT(last[3].Rect.center().x(), 375);
    EXPECT_GT(last[3].Rect.center().y(), 210);
    const TAlphaColor rows[8] = {0xFF00008B, 0xFF808000, 0xFFFF0000, 0xFF4B0082,
                                 0xFF2F4F4F, 0xFF0000FF, 0xFF800000, 0xFF008000};
    for (int n = 0; n < 64; ++n)
        EXPECT_EQ(cell(n)[3].Fill.Color, rows[n / 8]) << n;
}

TEST_F(DivinGrid, TapsSelectCellsInLocalUnits)
{
    ScopedScreenScale scale(2);
    PaintProbe grid;
    int picked = -2;
    grid.OnSelClick = [&](QObject *) { picked = grid.DivinIndex; };
    // Without cells (an empty paint rectangle) a tap selects nothing.
    TRecordingCanvas empty;
    grid.PaintTo(empty, QRectF());
    EXPECT_EQ(grid.w1, 0);
    Press(grid, {10, 10});
    EXPECT_EQ(grid.DivinIndex, -1);
    Release(grid, {10, 10});
    EXPECT_EQ(picked, -2);

    grid.resize(400, 400);
    grid.show();
    grid.ShowUpdate();
    EXPECT_DOUBLE_EQ(grid.w1, 100);
    EXPECT_DOUBLE_EQ(grid.h1, 100);
    EXPECT_EQ(grid.ShowBitmap.size(), QSize(800, 800));

    Press(grid, {375, 10});
    EXPECT_EQ(grid.DivinIndex, 7);
    EXPECT_FALSE(grid.SelRectangle->isHidden());
    EXPECT_EQ(grid.SelRectangle->BoundsRect(), QRectF(350, 0, 50, 50));
    EXPECT_EQ(grid.SelRectangle->Fill().Color, 0xFFFF0000u);
    Move(grid, {120, 260}); // the mark follows the finger
    EXPECT_EQ(grid.DivinIndex, 5 * 8 + 2);
    Move(grid, {375, 10});
    Release(grid, {375, 10});
    EXPECT_EQ(picked, 7);
    EXPECT_EQ(TVojDivinGrid::TrigramAt(picked % 8), 0); // upper 坤
    EXPECT_EQ(TVojDivinGrid::TrigramAt(picked / 8), 1); // lower 乾
    EXPECT_EQ(Term::Divin64.at(TVojDivinGrid::CellHexagram(picked)), QStringLiteral("地天泰"));

    // Release-only selection: a release beyond the table picks nothing,
    // not a cell of the next row.
    grid.TrackMouseShowSel = false;
    picked = -2;
    Press(grid, {390, 10});
    Release(grid, {410, 10});
    EXPECT_EQ(grid.DivinIndex, -1);
    EXPECT_TRUE(grid.SelRectangle->isHidden());
    EXPECT_EQ(picked, -2);
    Press(grid, {10, 399});
    Release(grid, {10, 399});
    EXPECT_EQ(picked, 56);

    // The selection set from outside shows after a repaint.
    grid.SetDivin(-1, -1, 48);
    grid.ShowUpdate();
    const QImage shot = grid.grab().toImage();
    EXPECT_FALSE(grid.SelRectangle->isHidden());
    EXPECT_EQ(grid.SelRectangle->BoundsRect(), QRectF(350, 350, 50, 50));
    testpics::Save(shot, QStringLiteral("controls-divin-grid"));
}

} // namespace

// The table keeps its picture while nothing it is drawn from changes (a
// selection is the mark over it), and draws it again on every input.
TEST_F(DivinGrid, KeepsItsPictureUntilWhatItShowsChanges)
{
    TVojDivinGrid grid;
    grid.resize(320, 320);
    grid.ShowUpdate();
    const auto redrawn = [&grid](const std::function<void()> &Change) {
        const qint64 key = grid.ShowBitmap.cacheKey();
        Change();
        grid.ShowUpdate();
        return grid.ShowBitmap.cacheKey() != key;
    };
    EXPECT_FALSE(redrawn([] {}));
    EXPECT_FALSE(redrawn([&grid] { grid.SetDivin(-1, -1, 17); }));
    EXPECT_TRUE(redrawn([&grid] { grid.resize(300, 320); }));
    EXPECT_TRUE(redrawn([&grid] { grid.SetBackgroundColor(0xFFFFFFFF); }));
    EXPECT_TRUE(redrawn([] { SetScreenScale(2); }));
    EXPECT_TRUE(redrawn([] { SetScreenScale(1); }));
    const QStringList names = Term::Divin64;
    Term::Divin64[0] = QStringLiteral("乾乾");
    EXPECT_TRUE(redrawn([] {}));
    Term::Divin64 = names;
    EXPECT_TRUE(redrawn([] {}));
    EXPECT_FALSE(redrawn([] {}));
}
