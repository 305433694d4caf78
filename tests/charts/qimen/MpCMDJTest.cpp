// The Qi Men board control offscreen: its layout rows and tap areas, and
// what a tap on each part switches or reports.
#include "QimenFixture.h"

#include "charts/qimen/VojMpCMDJ.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/graphics/VojTextGrid.h"

#include <QTest>

namespace {

struct Control : QimenFixture
{
    std::unique_ptr<TVojMpCMDJ> board;
    int reported = 0, reportedTag = -2;

    void SetUp() override
    {
        QimenFixture::SetUp();
        Op().ShowATG = 0;
        Op().ShowSixzGod = 0;
        Op().PosMode = 0;
        e->MyCMDJ().ItemText.clear();
        e->ATGTag = e->SwitchLayout = e->SwitchDivin = e->SwitchMisc = e->SwitchSixzGod = 0;
        board = std::make_unique<TVojMpCMDJ>(nullptr, soft.get());
        board->resize(900, 1100);
        board->OnSelClick = [this](QObject *) {
            ++reported;
            reportedTag = board->SelTag;
        };
        board->ShowUpdate();
    }
    void TearDown() override
    {
        board.reset();
        QimenFixture::TearDown();
    }
    // A tap at sub-cell (X, Y) of the 6 x 7 grid over tap area Area.
    void TapIn(int Area, double X, double Y)
    {
        const TTextGrid cell(board->SelRect[size_t(Area)], 6, 7);
        const QPoint p = cell.ToPoint(X, Y).toPoint();
        QTest::mouseClick(board.get(), Qt::LeftButton, {}, p);
    }
};

TEST_F(Control, TitleAddsARowAndMovesTheBoardAndPanelDown)
{
    EXPECT_EQ(board->GridRows(), 22);
    const TTextGrid untitled(QRectF(board->rect()), 18, 22, 0.5, false);
    EXPECT_NEAR(board->SelRect[TVojMpCMDJ::SelSide].top(), untitled.ToPoint(0, 4.5).y(), 1e-6);
    EXPECT_NEAR(board->SelRect[TVojMpCMDJ::SelSide].left(), untitled.ToPoint(15.5, 0).x(), 1e-6);
    e->MyCMDJ().ItemText = QStringLiteral("問出行");
    board->ShowUpdate();
    EXPECT_EQ(board->GridRows(), 23);
    const TTextGrid titled(QRectF(board->rect()), 18, 23, 0.5, false);
    EXPECT_NEAR(board->SelRect[TVojMpCMDJ::SelSide].top(), titled.ToPoint(0, 5.5).y(), 1e-6);
    EXPECT_NEAR(board->SelRect[TVojMpCMDJ::SelBoard].top(), titled.ToPoint(0, 5.5).y(), 1e-6);
    EXPECT_NEAR(board->SelRect[TVojMpCMDJ::SelHeader].height(), titled.ToRect(0, 0, 1, 4.5).height(), 1e-6);
    // The side panel narrows to leave room for the person below it.
    board->SetShowBg(true);
    EXPECT_NEAR(board->SelRect[TVojMpCMDJ::SelSide].left(), titled.ToPoint(14, 0).x(), 1e-6);
    EXPECT_NEAR(board->SelRect[TVojMpCMDJ::SelSide].bottom(), titled.ToPoint(0, 17).y(), 1e-6);
}

// The person block below the side panel: the birth pillars under the
// four-pillar module's name, then the first ten luck periods.
TEST_F(Control, PersonBlockNamesTheChartAndListsTenLuckPeriods)
{
    struct Probe : TVojMpCMDJ
    {
        using TVojMpCMDJ::TVojMpCMDJ;
        TRecordingCanvas Record()
        {
            TRecordingCanvas canvas;
            DoPaintCanvas(this, canvas, QRectF(rect()));
            return canvas;
        }
    } probe(nullptr, soft.get());
    probe.resize(900, 1100);
    probe.SetShowBg(true);
    const TRecordingCanvas canvas = probe.Record();
    const TTextGrid grid(QRectF(probe.rect()), 18, 22);
    const QRectF pillars = grid.ToRect(14, 16, 4, 3), luck = grid.ToRect(14, 19, 4, 3);
    const auto textsIn = [&](const QRectF &R) {
        QStringList texts;
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
            if (R.contains(op.Rect.center()))
                texts << op.Text;
        return texts;
    };
    EXPECT_TRUE(textsIn(pillars).contains(Term::ModuleShortNameList.value(1)))
        << textsIn(pillars).join(' ').toStdString();
    EXPECT_EQ(textsIn(luck).size(), 30) << textsIn(luck).join(' ').toStdString();
}

TEST_F(Control, PalacesSitByTheTableAndTurnHalfRound)
{
    const QRectF area = board->SelRect[TVojMpCMDJ::SelBoard];
    const double w = area.width() / 3, h = area.height() / 3;
    EXPECT_NEAR(board->SelRect[0].left(), area.left() + w, 1e-6); // Li: top middle
    EXPECT_NEAR(board->SelRect[0].top(), area.top(), 1e-6);
    EXPECT_NEAR(board->SelRect[4].left(), area.left(), 1e-6); // Xun: top left
    Op().PosMode = 1;
    board->ShowUpdate();
    EXPECT_NEAR(board->SelRect[1].left(), area.left() + w, 1e-6); // Kan: top middle
    EXPECT_NEAR(board->SelRect[1].top(), area.top(), 1e-6);
    EXPECT_NEAR(board->SelRect[0].top(), area.top() + 2 * h, 1e-6);
    EXPECT_NEAR(board->SelRect[3].left(), area.left() + 2 * w, 1e-6); // Zhen: right
}

TEST_F(Control, PalaceTapsSwitchOrReport)
{
    Op().ShowATG = 1;
    board->ShowUpdate();
    const struct
    {
        double X, Y;
        int ATG, Layout, Divin, Reports;
    } rows[] = {
        {3, 3, 0, 0, 0, 1},     // the centre: reported, nothing switched
        {5.5, 0.5, 1, 0, 0, 0}, // outside the centre: the next plate
        {3, 6.5, 0, 1, 0, 0},   // bottom row: patterns, even with plates shown
        {0.5, 4.5, 0, 0, 1, 0}, // lower left: the label
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.X * 10 + row.Y);
        e->ATGTag = e->SwitchLayout = e->SwitchDivin = 0;
        reported = 0;
        TapIn(4, row.X, row.Y);
        EXPECT_EQ(e->ATGTag, row.ATG);
        EXPECT_EQ(e->SwitchLayout, row.Layout);
        EXPECT_EQ(e->SwitchDivin, row.Divin);
        EXPECT_EQ(reported, row.Reports);
        if (row.Reports) {
            EXPECT_EQ(reportedTag, 4);
        }
        EXPECT_EQ(board->SelTag, -1);
        EXPECT_TRUE(board->SelRectangle->isHidden());
    }
    // Without plates every tap away from the strip and label is reported.
    Op().ShowATG = 0;
    reported = 0;
    TapIn(2, 5.5, 0.5);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(reportedTag, 2);
    EXPECT_EQ(e->ATGTag, 0);
}

TEST_F(Control, CountersWrapAround)
{
    e->SwitchLayout = 2;
    e->SwitchDivin = 3;
    TapIn(1, 3, 6.5);
    TapIn(1, 0.5, 4.5);
    EXPECT_EQ(e->SwitchLayout, 0);
    EXPECT_EQ(e->SwitchDivin, 0);
    Op().ShowATG = 1;
    e->ATGTag = 2;
    board->ShowUpdate();
    TapIn(1, 5.5, 0.5);
    EXPECT_EQ(e->ATGTag, 0);
}

TEST_F(Control, SidePanelTogglesItsViewAndHeaderTapsAreReported)
{
    TapIn(TVojMpCMDJ::SelSide, 3, 3);
    EXPECT_EQ(e->SwitchMisc, 1);
    TapIn(TVojMpCMDJ::SelSide, 3, 3);
    EXPECT_EQ(e->SwitchMisc, 0);
    EXPECT_EQ(reported, 0);
    TapIn(TVojMpCMDJ::SelHeader, 3, 3);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(reportedTag, TVojMpCMDJ::SelHeader);
}

TEST_F(Control, RingTapsAdvanceTheRingOnlyWhereItShows)
{
    Op().ShowSixzGod = 1;
    board->ShowUpdate();
    // The ring strip lies inside the board but outside every palace.
    const QRectF b = board->SelRect[TVojMpCMDJ::SelBoard];
    EXPECT_GT(board->SelRect[0].top(), b.top());
    const QPoint ring(int(b.center().x()), int(b.top() + 3));
    QTest::mouseClick(board.get(), Qt::LeftButton, {}, ring);
    EXPECT_EQ(e->SwitchSixzGod, 1);
    EXPECT_EQ(reported, 0);
    // A life chart shows the ring without a counter to advance.
    e->CMDJMpMode = true;
    board->ShowUpdate();
    QTest::mouseClick(board.get(), Qt::LeftButton, {}, ring);
    EXPECT_EQ(e->SwitchSixzGod, 1);
    EXPECT_EQ(reported, 0);
    // A month chart has no ring: the palaces fill the board.
    e->CMDJMpMode = false;
    e->VojMpCMDJType = TVojMpCMDJType::Month;
    board->ShowUpdate();
    EXPECT_NEAR(board->SelRect[0].top(), b.top(), 1e-6);
}

TEST_F(Control, ShowBgRebuildsOnlyOnAChange)
{
    const QImage before = board->ShowBitmap;
    board->SetShowBg(false);
    EXPECT_EQ(board->ShowBitmap.cacheKey(), before.cacheKey());
    board->SetShowBg(true);
    EXPECT_TRUE(board->ShowBg());
    EXPECT_NE(board->ShowBitmap, before);
}

} // namespace
