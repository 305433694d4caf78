// The gold-formula and six-ren chart controls: the shared frame, where the
// blocks go in each orientation, the question kind and the taps.
#include "RenFixture.h"

#include "charts/sixz/VojMpGold.h"
#include "charts/sixz/VojMpSixz.h"

#include <QMouseEvent>
#include <QTest>
#include <vector>

namespace {

// A control whose paint operation records on a canvas of the test's choice.
template <class Board>
struct Painted : Board
{
    using Board::Board;
    // Hands a fresh canvas to DoPaintCanvas with the control itself as sender. The area comes from
    // R and not from the widget's size, so one control can be recorded in both orientations
    // without a resize. The this-> is required because Board is a template parameter and its
    // members are not looked up otherwise.
    TRecordingCanvas Record(const QRectF &R)
    {
        TRecordingCanvas c;
        this->DoPaintCanvas(this, c, R);
        return c;
    }
};

using RenBoard = RenFixture;

// The cells (in the 18-column grid over R) of the text ops reading Text.
QList<QPointF> CellsOf(const TRecordingCanvas &C, const QRectF &R, int Rows, const QString &Text)
{
    QList<QPointF> cells;
    // The whole text of an op must match, so searching for one character does not find a longer
    // caption that begins with it.
    for (const TCanvasOp &op : C.OpsOf(TCanvasOpKind::Text))
        if (op.Text == Text)
            cells << NatalFixture::CellOf(op, R, 18, Rows);
    return cells;
}

TEST_F(RenBoard, GoldStacksOnAPortraitControlAndSitsSideBySideOnALandscapeOne)
{
    // The caption's form tells the orientation apart: upright text is found by its first
    // character, horizontal text by the whole word.
    Painted<TVojMpGold> board(nullptr, soft.get());
    const QString human = Term::Gold4[3].left(1);
    // Landscape, cells of 60 x 40: the board in columns 0-6 (upright, as it
    // is higher than wide), the spirits beside it without labels.
    const QRectF wide(0, 0, 1080, 880);
    const TRecordingCanvas l = board.Record(wide);
    const QList<QPointF> lc = CellsOf(l, wide, 22, human);
    ASSERT_EQ(lc.size(), 1) << "the captions stand once, in the board";
    EXPECT_LT(lc[0].x(), 1);
    EXPECT_GT(lc[0].y(), 4.5);
    // The 22 rows are 4.5 of header and 17.5 of body. A quarter of the body is 4.375 rows, so the
    // top row of the board ends at 8.875.
    EXPECT_LT(lc[0].y(), 4.5 + 17.5 / 4) << "in the board's top row";
    // Portrait, cells of 40 x 60: the board over the spirits, both captioned.
    const QRectF tall(0, 0, 720, 1320);
    const TRecordingCanvas p = board.Record(tall);
    const QList<QPointF> pc = CellsOf(p, tall, 22, Term::Gold4[3]);
    // Half the body is 8.75 rows of 60, which is 525 high, while 14 columns of 40 are 560 wide.
    // That small excess in width is what turns the captions horizontal.
    ASSERT_EQ(pc.size(), 1) << "this board is wider than high: horizontal captions";
    EXPECT_LT(pc[0].y(), 4.5 + 17.5 / 2);
    const QList<QPointF> labels = CellsOf(p, tall, 22, human);
    ASSERT_EQ(labels.size(), 1) << "the spirits' labels are upright";
    EXPECT_GT(labels[0].y(), 4.5 + 17.5 / 2);
    EXPECT_LT(labels[0].x(), 14.0 / 10);
    // Both: the side column from column 14, the frame of width 3 last.
    const QList<QPointF> side = CellsOf(l, wide, 22, QStringLiteral("占"));
    ASSERT_FALSE(side.isEmpty());
    EXPECT_GT(side[0].x(), 14);
    EXPECT_DOUBLE_EQ(l.Ops.last().Stroke.Thickness, 3);
    EXPECT_EQ(l.Ops.last().Rect, wide);
}

TEST_F(RenBoard, EnteredValuesShowTheCustomWordAndATitleAddsARow)
{
    const QRectF r(0, 0, 1080, 880);
    Painted<TVojMpGold> g(nullptr, soft.get());
    Painted<TVojMpSixz> s(nullptr, soft.get());
    // Both flags are still true after the loop, so the title checks below run with entered values.
    for (bool user : {false, true}) {
        gold->MyGold().UserGold = user;
        sixz->MySixz().UserSixz = user;
        const TRecordingCanvas gc = g.Record(r), sc = s.Record(r);
        EXPECT_EQ(Shows(gc, Term::WeekLabel[0]), !user) << "the date header only for a dated cast";
        EXPECT_EQ(Shows(sc, Term::WeekLabel[0]), !user);
        EXPECT_EQ(gc.Texts().contains(Term::MpSixzMisc[15]), user);
        EXPECT_EQ(sc.Texts().contains(Term::MpSixzMisc[14]), user);
        if (user) {
            EXPECT_EQ(TextOp(gc, Term::MpSixzMisc[15]).Fill.Color, MpColor::Purple);
            EXPECT_EQ(TextOp(sc, Term::MpSixzMisc[14]).Fill.Color, MpColor::Purple);
            // The word is centred in the header: half of 18 columns is 9 and half of 4.5 rows is
            // 2.25.
            EXPECT_EQ(CellOf(TextOp(gc, Term::MpSixzMisc[15]), r, 18, 22), QPointF(9, 2.25));
            EXPECT_EQ(gc.OpsOf(TCanvasOpKind::Image).size(), 1) << "the chart mark";
        }
    }

    EXPECT_EQ(g.GridRows(), 22);
    gold->MyGold().ItemText = QStringLiteral("問財");
    // The title's row goes to the header, which grows from 4.5 to 5.5 rows, so the body keeps its
    // 17.5.
    EXPECT_EQ(g.GridRows(), 23);
    EXPECT_DOUBLE_EQ(g.HeaderRows(), 5.5);
    EXPECT_TRUE(Shows(g.Record(r), QStringLiteral("問財")));
    gold->VojGoldOp().ShowItemText = 0;
    EXPECT_EQ(g.GridRows(), 22) << "the options can leave the title out";
}

TEST_F(RenBoard, QuestionKindOutsideTheListSelectsTheFirst)
{
    TVojMpSixz board(nullptr, soft.get());
    const struct
    {
        int Set, Expected;
    } cases[] = {{5, 5}, {23, 23}, {24, 0}, {7, 7}, {-1, 0}, {100, 0}};
    // One board takes all the values in turn. Setting 24 straight after 23 must give 0, which
    // shows that the fallback is the first kind and not the previous choice.
    for (const auto &k : cases) {
        board.SetSixzSSItem(k.Set);
        EXPECT_EQ(board.SixzSSItem(), k.Expected) << k.Set;
    }
}

TEST_F(RenBoard, SixrenReportsTapsOnTheHeaderAndTheSpiritsOnly)
{
    TVojMpSixz board(nullptr, soft.get());
    // The extra pixel leaves cells of exactly 40 inside an edge of 0.5, as the rectangle at the
    // end of this test shows.
    board.resize(18 * 40 + 1, 22 * 40 + 1);
    board.ShowUpdate();
    std::vector<int> reported;
    // SelTag has to be read inside the callback, because it is back at -1 once the click is over.
    board.OnSelClick = [&](QObject *) { reported.push_back(board.SelTag); };
    const struct
    {
        QPoint At;
        std::vector<int> Reported;
    } taps[] = {
        {{60, 400}, {1}}, // spirits column
        {{400, 400}, {}}, // the board
        {{400, 60}, {0}}, // header
        {{690, 400}, {}}, // side panel
    };
    for (const auto &t : taps) {
        reported.clear();
        QTest::mouseClick(&board, Qt::LeftButton, {}, t.At);
        EXPECT_EQ(reported, t.Reported) << t.At.x() << ',' << t.At.y();
        EXPECT_EQ(board.SelTag, -1);
        EXPECT_TRUE(board.SelRectangle->isHidden());
    }
    ASSERT_EQ(board.SelRect.size(), 2);
    // This is 120 wide and 700 high from (0.5, 180.5). The tap at (60, 400) falls inside it, the
    // one at (400, 400) lies to its right. Its index 1 is the tag that tap reports.
    EXPECT_EQ(board.SelRect[1], QRectF(0.5, 0.5 + 4.5 * 40, 3 * 40, 17.5 * 40));
}

TEST_F(RenBoard, GoldRebuildsAfterAReportedTapOnly)
{
    TVojMpGold board(nullptr, soft.get());
    board.resize(18 * 40 + 1, 22 * 40 + 1);
    board.ShowUpdate();
    int paints = 0, reported = 0;
    // Set after ShowUpdate, so the first drawing is not counted and the one paint below belongs to
    // the tap.
    board.OnPaintCanvas = [&](QObject *, TCanvas &, const QRectF &) { ++paints; };
    board.OnSelClick = [&](QObject *) { ++reported; };
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(300, 400));
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(paints, 0);
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(300, 60));
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(board.SelTag, -1);
}

TEST_F(RenBoard, APressDraggedOffTheControlIsNotReportedLater)
{
    TVojMpSixz board(nullptr, soft.get());
    board.resize(18 * 40 + 1, 22 * 40 + 1);
    board.ShowUpdate();
    int reported = 0;
    board.OnSelClick = [&](QObject *) { ++reported; };
    QTest::mousePress(&board, Qt::LeftButton, {}, QPoint(60, 400));
    // The move is built by hand because it must carry the held left button while its position is
    // 20 pixels left of the control.
    QMouseEvent away(QEvent::MouseMove, QPointF(-20, 400), QPointF(-20, 400), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&board, &away);
    QTest::mouseRelease(&board, Qt::LeftButton, {}, QPoint(-20, 400));
    EXPECT_EQ(board.SelTag, -1);
    // A tap on the board reports nothing by itself, so a count above 0 here could only come from
    // the abandoned press.
    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_EQ(reported, 0);
}

} // namespace
