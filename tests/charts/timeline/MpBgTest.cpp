// The natal four-pillar chart: where its blocks stand, what taps on them
// change and report, and how it looks.
#include "TimelineFixture.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/timeline/VojMpBg.h"
#include "charts/timeline/VojMpBgBlocks.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <QMap>
#include <QTest>

namespace {

struct NatalChart : TimelineFixture
{
    // 14 x 22 cells of 40 inside the 0.5 margin.
    static constexpr int Width = 14 * 40 + 1, Height = 22 * 40 + 1;

    // Turns grid cells into pixels, with 40 to a cell and the margin of 0.5 added. Row 3 starts at
    // 120.5, and fractions of a cell are allowed.
    static QRect Cells(double X, double Y, double W, double H)
    {
        return QRectF(0.5 + X * 40, 0.5 + Y * 40, W * 40, H * 40).toRect();
    }
    // Each edge may be one pixel off, since the margin of 0.5 and the 9/8 rows fall between pixels
    // and can be rounded either way.
    static void ExpectBounds(const QWidget *Block, const QRect &Expected, const char *Name)
    {
        const QRect got = Block->geometry();
        EXPECT_LE(qAbs(got.left() - Expected.left()), 1) << Name;
        EXPECT_LE(qAbs(got.top() - Expected.top()), 1) << Name;
        EXPECT_LE(qAbs(got.right() - Expected.right()), 1) << Name;
        EXPECT_LE(qAbs(got.bottom() - Expected.bottom()), 1) << Name;
    }
    // A press and release at (X, Y) of the block.
    static void Tap(QWidget *Block, double X, double Y)
    {
        QTest::mouseClick(Block, Qt::LeftButton, {}, QPointF(X, Y).toPoint());
    }
};

TEST_F(NatalChart, BlocksStandOnTheirCellsOfTheGrid)
{
    TVojMpBg chart(nullptr, soft.get());
    // The chart is never shown here, so ShowUpdate alone has to place the blocks and build their
    // pictures.
    chart.resize(Width, Height);
    chart.ShowUpdate();
    // The lower part is a 14 x 8 grid over the last nine rows (9/8 row each).
    const double l = 9.0 / 8;
    // The upper blocks fill rows 0 to 13. The eight lower rows of 9/8 add nine more, so the strip
    // runs from 13 + 7.875 = 20.875 to exactly 22.
    ExpectBounds(chart.VojMpDateBir1, Cells(0, 0, 14, 3), "date");
    ExpectBounds(chart.VojMpBgFG1, Cells(0, 3, 14, 10), "pillars");
    ExpectBounds(chart.VojMpBgDayWon1, Cells(0, 13, 3.5, 3 * l), "day master");
    ExpectBounds(chart.VojMpBgBigs1, Cells(3.5, 13, 10.5, 3 * l), "luck periods");
    ExpectBounds(chart.VojMpBgSUS1, Cells(0, 13 + 3 * l, 5, 2 * l), "use and avoid");
    ExpectBounds(chart.VojMpBgWon1, Cells(0, 13 + 5 * l, 5, 2 * l), "strength");
    ExpectBounds(chart.VojMpBgMisc1, Cells(5, 13 + 3 * l, 9, 4 * l), "notes");
    ExpectBounds(chart.VojMpBgBigJoin1, Cells(0, 13 + 7 * l, 14, l), "strip");
    // Blocks are children in creation order, so later ones lie on top.
    const QObjectList children = chart.children();
    EXPECT_LT(children.indexOf(chart.VojMpDateBir1), children.indexOf(chart.VojMpBgBigJoin1));
    for (TVojCustomPaint *block : chart.Blocks())
        EXPECT_FALSE(block->ShowBitmap.isNull()) << "every block is built by the chart's rebuild";

    // Twice the size keeps the proportions.
    chart.resize(2 * Width - 1, 2 * Height - 1);
    // The new width is 2 * 561 - 1 = 1121, which is 14 cells of 80 and again one pixel of margin.
    // Doubling without taking one off would leave a second margin pixel.
    chart.ShowUpdate();
    // The bottom of a QRect is its last row of pixels, so one is added to get the true lower edge.
    EXPECT_NEAR(chart.VojMpBgBigJoin1->geometry().bottom() + 1, 2 * Height - 1 - 0.5, 1.5);
    EXPECT_NEAR(chart.VojMpDateBir1->geometry().height(), 3 * 80, 1);
}

TEST_F(NatalChart, ResizingAShownChartRebuildsEachBlockOnce)
{
    TVojMpBg chart(nullptr, soft.get());
    chart.resize(Width, Height);
    // Qt holds back the resize event of a hidden widget, so the chart must be visible for the
    // resize below to rebuild it at once.
    chart.show();
    chart.ShowUpdate();
    // Counting starts after the first build. A block that never paints has no entry and reads as
    // 0, so the checks catch a missing paint as well as a double one.
    QMap<QObject *, int> paints;
    for (TVojCustomPaint *block : chart.Blocks())
        block->OnPaintCanvas = [&](QObject *Sender, TCanvas &, const QRectF &) { ++paints[Sender]; };
    // Width and height change in a single call, and each block must still paint only once.
    chart.resize(Width + 100, Height + 50);
    for (TVojCustomPaint *block : chart.Blocks())
        EXPECT_EQ(paints.value(block), 1) << block->metaObject()->className();
    chart.ShowUpdate();
    for (TVojCustomPaint *block : chart.Blocks())
        EXPECT_EQ(paints.value(block), 2);
}

TEST_F(NatalChart, VerticalFormEndsOnItsLastRow)
{
    TVojMpBgV chart(nullptr, soft.get());
    // This form has 25 rows where the other has 22. The blocks checked below end on rows 15, 22,
    // 24 and 25, so the strip closes the chart without a gap.
    chart.resize(Width, 25 * 40 + 1);
    chart.ShowUpdate();
    ASSERT_NE(chart.VojMpBgFGV1, nullptr);
    ExpectBounds(chart.VojMpBgFGV1, Cells(0, 3, 14, 12), "rows");
    ExpectBounds(chart.VojMpBgMisc1, Cells(0, 18, 14, 4), "notes");
    ExpectBounds(chart.VojMpBgWon1, Cells(7, 22, 7, 2), "strength");
    ExpectBounds(chart.VojMpBgBigJoin1, Cells(0, 24, 14, 1), "strip");
}

TEST_F(NatalChart, SixTapsOnThePillarsRestoreTheRightModeAndFlipTheLeftOnce)
{
    TVojMpBg chart(nullptr, soft.get());
    chart.resize(Width, Height);
    chart.show();
    chart.ShowUpdate();
    QWidget *pillars = chart.VojMpBgFG1;
    int fired = 0;
    QList<int> seen;
    // The mode is read inside the handler, which shows that the block stores the new mode before
    // it calls its owner.
    chart.SetOnVojMpBgFGClick([&](QObject *Sender) {
        ++fired;
        EXPECT_EQ(Sender, pillars);
        seen.append(soft->SysOp->LastFGRightShowType);
    });
    // Both starting values are tried because one round of six taps must turn 0 into 1 and also 1
    // into 0.
    for (int left : {0, 1}) {
        soft->SysOp->LastFGLeftShowType = left;
        soft->SysOp->LastFGRightShowType = 2;
        fired = 0;
        seen.clear();
        // Rows 2 to 4 of the block's 4 x 8 grid hold the stems and branches.
        const double y = pillars->height() * 3.5 / 8;
        for (int k = 0; k < 6; ++k)
            Tap(pillars, pillars->width() / 2.0, y);
        EXPECT_EQ(fired, 6);
        // Six modes starting from 2 pass the wrap from 5 to 0 and end on 2 again.
        EXPECT_EQ(seen, (QList<int>{3, 4, 5, 0, 1, 2})) << "the owner sees the new mode";
        EXPECT_EQ(soft->SysOp->LastFGRightShowType, 2);
        EXPECT_EQ(soft->SysOp->LastFGLeftShowType, 1 - left);
    }
    // Above the stem rows nothing changes and nothing is reported.
    fired = 0;
    // Half a row down is the middle of row 0, above the rows that react to taps.
    Tap(pillars, pillars->width() / 2.0, pillars->height() * 0.5 / 8);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(soft->SysOp->LastFGRightShowType, 2);
}

TEST_F(NatalChart, EventsReachTheOwnerWithTheTappedBlock)
{
    TVojMpBg chart(nullptr, soft.get());
    chart.resize(Width, Height);
    chart.show();
    chart.ShowUpdate();
    QList<QObject *> senders;
    const auto record = [&](QObject *Sender) { senders.append(Sender); };
    chart.SetOnVojMpDateBirClick(record);
    chart.SetOnVojMpBgDayWonClick(record);
    // This handler also changes an age that the luck period row draws. The row must therefore
    // rebuild after the handler returns, or its picture would stay the old one.
    chart.SetOnVojMpBgBigsClick([&](QObject *Sender) {
        senders.append(Sender);
        fate->BgBigPP[1].SetAge(99); // the handler changes what the row shows
    });
    EXPECT_TRUE(bool(chart.OnVojMpBgBigsClick()));
    // QImage shares its pixels until one side is written to, so this copy keeps the old picture
    // when the block draws a new one.
    const QImage before = chart.VojMpBgBigs1->ShowBitmap;
    for (QWidget *block : {static_cast<QWidget *>(chart.VojMpDateBir1), static_cast<QWidget *>(chart.VojMpBgDayWon1),
                           static_cast<QWidget *>(chart.VojMpBgBigs1)})
        Tap(block, block->width() / 2.0, block->height() / 2.0);
    // The sender is the block that was tapped, not the chart, so one handler can serve several
    // blocks.
    EXPECT_EQ(senders, (QList<QObject *>{chart.VojMpDateBir1, chart.VojMpBgDayWon1, chart.VojMpBgBigs1}));
    EXPECT_TRUE(chart.VojMpBgBigs1->SelRectangle->isHidden()) << "the mark goes after the tap";
    EXPECT_NE(chart.VojMpBgBigs1->ShowBitmap, before) << "the row rebuilt itself after its handler";
}

TEST_F(NatalChart, NotesAndStripStepThroughTheirModes)
{
    TVojMpBg chart(nullptr, soft.get());
    chart.resize(Width, Height);
    chart.show();
    chart.ShowUpdate();
    TVojMpBgBigJoin *strip = chart.VojMpBgBigJoin1;
    struct Step
    {
        int Mode;
        TAlphaColor Color;
    };
    // The checks run before each tap, so the first entry is the mode a new strip starts in. The
    // fourth repeats the first and shows that there are three modes in the round.
    const Step strips[] = {{1, 0xFFFFF0F5}, {2, 0xFFF0FFFF}, {0, 0xFFFFFFE0}, {1, 0xFFFFF0F5}};
    for (qsizetype k = 0; k < 4; ++k) {
        EXPECT_EQ(strip->ShowType, strips[k].Mode) << k;
        EXPECT_EQ(strip->BackgroundColor(), strips[k].Color) << k;
        // The pixel near the corner is plain ground, and its 32-bit value has full alpha, so it
        // can be compared directly with the colour.
        EXPECT_EQ(strip->ShowBitmap.pixel(1, 1), strips[k].Color) << "rebuilt on the new ground";
        Tap(strip, strip->width() / 2.0, strip->height() / 2.0);
    }
    TVojMpBgMisc *notes = chart.VojMpBgMisc1;
    // Two colours take turns, so the third check expects the first colour again.
    for (TAlphaColor color : {0xFFF0FFFFu, 0xFFFFF0F5u, 0xFFF0FFFFu}) {
        EXPECT_EQ(notes->BackgroundColor(), color);
        Tap(notes, 5, 5);
    }
}

TEST_F(NatalChart, PictureSwitchReachesEveryBlock)
{
    TVojMpBg chart(nullptr, soft.get());
    // The switch is thrown before the first paint, so no block has had a chance to keep a picture
    // from an earlier build.
    chart.SetUseBitmap(false);
    for (TVojCustomPaint *block : chart.Blocks())
        EXPECT_FALSE(block->UseBitmap());
    // Drawn straight to the screen, the chart still lays out its blocks.
    chart.resize(Width, Height);
    chart.show();
    const QImage direct = chart.grab().toImage();
    EXPECT_FALSE(direct.isNull());
    ExpectBounds(chart.VojMpBgFG1, Cells(0, 3, 14, 10), "pillars");
    EXPECT_TRUE(chart.VojMpBgFG1->ShowBitmap.isNull()) << "no cached picture without the switch";
    chart.SetUseBitmap(true);
    for (TVojCustomPaint *block : chart.Blocks())
        EXPECT_TRUE(block->UseBitmap());
}

TEST_F(NatalChart, Pictures)
{
    soft->SysOp->LastFGRightShowType = 1;
    TVojMpBg chart(nullptr, soft.get());
    // The size makes square cells of 50, since 14 * 50 = 700 and 22 * 50 = 1100.
    chart.resize(700, 1100);
    chart.show();
    chart.ShowUpdate();
    testpics::Save(chart.grab(), QStringLiteral("charts-timeline-natal"));
    EXPECT_TRUE(
        picturecheck::Shows(picturecheck::ExpectWhole(chart, QStringLiteral("natal")), QStringLiteral("王小明")));
    TVojMpBgV vertical(nullptr, soft.get());
    // The same cells of 50 over 25 rows give a height of 1250.
    vertical.resize(700, 1250);
    vertical.show();
    vertical.ShowUpdate();
    testpics::Save(vertical.grab(), QStringLiteral("charts-timeline-natal-vertical"));
    EXPECT_TRUE(
        picturecheck::Shows(picturecheck::ExpectWhole(vertical, QStringLiteral("vertical")), QStringLiteral("王小明")));
}

// The pillar sets block of the other charts: the birth pillars under the
// four-pillar module's short caption in the upper half, the luck periods in the
// lower half, and neither labels nor nayin.
TEST_F(NatalChart, PillarSetsBlockShowsTheBirthPillarsAboveTheLuckPeriods)
{
    // The using lines make the constructor available and open DoPaintCanvas to the test, so the
    // block can be painted straight onto a recording canvas.
    struct Recorded : TVojMpBgFGs
    {
        using TVojMpBgFGs::TVojMpBgFGs;
        using TVojMpBgFGs::DoPaintCanvas;
    } block(nullptr, soft.get());
    block.resize(400, 300);
    TRecordingCanvas canvas;
    block.DoPaintCanvas(&block, canvas, QRectF(block.rect()));
    const TCanvasOp *title = FindText(canvas, QStringLiteral("八字"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Fill.Color, MpColor::Black);
    EXPECT_LT(title->Rect.center().y(), 150);
    QStringList upper;
    QString lower;
    // The block is 300 high, so the centre of each text is compared with 150 to put it in a half.
    // The upper texts stay separate for an exact comparison, while the lower ones are joined and
    // only searched.
    for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
        if (op.Rect.center().y() < 150)
            upper << op.Text;
        else
            lower += op.Text;
    // The caption and four stems over four branches: no labels, no nayin.
    QStringList pillars{QStringLiteral("八字")};
    for (const QString &p :
         {QStringLiteral("甲子"), QStringLiteral("丙寅"), QStringLiteral("戊辰"), QStringLiteral("甲子")})
        pillars << p.left(1);
    for (const QString &p :
         {QStringLiteral("甲子"), QStringLiteral("丙寅"), QStringLiteral("戊辰"), QStringLiteral("甲子")})
        pillars << p.right(1);
    // Sorting makes the comparison independent of the drawing order but still counts repeats: 甲子
    // stands twice, so its stem and branch must each be drawn twice.
    upper.sort();
    pillars.sort();
    EXPECT_EQ(upper, pillars);
    for (int k = 1; k <= 10; ++k) {
        const QString luck = PillarText(fate->BgBigPP[k].FG());
        // Stem and branch are looked for one at a time, because they need not be drawn next to
        // each other or as one text.
        EXPECT_TRUE(lower.contains(luck.at(0)) && lower.contains(luck.at(1))) << k;
    }
    EXPECT_TRUE(lower.contains(QString::number(fate->BgBigPP[5].Age()))) << "ages of the periods";
    block.show();
    block.ShowUpdate();
    testpics::Save(block.grab(), QStringLiteral("charts-timeline-pillar-sets"));
}

} // namespace
