// The Qi Men board on the recording canvas: where each palace goes in both
// orientations, when the ring of twelve boxes shows, the ring's boxes and
// the content of each ring state.
#include "QimenFixture.h"

#include "charts/qimen/VojMpShowCMDJBase.h"
#include "charts/qimen/VojMpShowCMDJBoard.h"

namespace {

// A board of 700 x 700: with a ring 50 wide the palaces take 600 x 600.
const QRectF B(0, 0, 700, 700);
constexpr double Ring = 50;

struct Board : QimenFixture
{
    void SetUp() override
    {
        QimenFixture::SetUp();
        e->SwitchDivin = 0;
        e->SwitchSixzGod = 0;
        Op().ShowSixzGod = 0;
        Op().PosMode = 0;
        e->CMDJMpMode = false;
    }
    TRecordingCanvas Draw()
    {
        TRecordingCanvas c;
        DrawCMDJBoard(*soft, c, B, Ring);
        return c;
    }
    // The board cell (column, row) of the first text Text (palace-sized
    // cells over Area).
    static QPoint CellOfText(const TRecordingCanvas &C, const QString &Text, const QRectF &Area)
    {
        const QPointF p = CellOf(TextOp(C, Text), Area, 3, 3);
        return QPoint(int(p.x()), int(p.y()));
    }
    // The texts drawn inside a ring box, joined.
    static QString InBox(const TRecordingCanvas &C, const QRectF &Box, TAlphaColor *Color = nullptr)
    {
        QString s;
        for (const TCanvasOp &op : C.OpsOf(TCanvasOpKind::Text))
            if (Box.contains(op.Rect.center())) {
                s += op.Text;
                if (Color)
                    *Color = op.Fill.Color;
            }
        return s;
    }
};

TEST_F(Board, PalacesSouthUpEastLeftOrTurnedHalfRound)
{
    // Labels of the trigrams; the voids set so that no palace is marked.
    const struct
    {
        int PosMode;
        const char16_t *Trigram;
        QPoint Cell;
    } rows[] = {{0, u"離", {1, 0}}, {0, u"坎", {1, 2}}, {0, u"震", {0, 1}}, {0, u"兌", {2, 1}},
                {0, u"巽", {0, 0}}, {0, u"乾", {2, 2}}, {0, u"艮", {0, 2}}, {1, u"坎", {1, 0}},
                {1, u"離", {1, 2}}, {1, u"震", {2, 1}}, {1, u"巽", {2, 2}}, {1, u"艮", {2, 0}}};
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.Trigram).toStdString() + std::to_string(row.PosMode));
        Op().PosMode = row.PosMode;
        const TRecordingCanvas c = Draw();
        EXPECT_EQ(CellOfText(c, QString::fromUtf16(row.Trigram), B), row.Cell);
    }
}

TEST_F(Board, RotatingElementsLandInTheirDirectionsPalace)
{
    // The north's rotating spirit sits in Kan's cell, whichever way the
    // board is turned.
    e->God8[3].fill(1);
    e->God8[3][0] = 2; // 陰 in the north only
    for (const int pos : {0, 1}) {
        SCOPED_TRACE(pos);
        Op().PosMode = pos;
        const TRecordingCanvas c = Draw();
        EXPECT_EQ(CellOfText(c, QStringLiteral("陰"), B), pos == 0 ? QPoint(1, 2) : QPoint(1, 0));
    }
}

TEST_F(Board, RingShowsOnHourChartsWithTheRingOrALifeChart)
{
    const struct
    {
        TVojMpCMDJType Scope;
        int Show;
        bool Life, Ring;
    } rows[] = {{TVojMpCMDJType::Hour, 1, false, true},  {TVojMpCMDJType::Hour, 0, false, false},
                {TVojMpCMDJType::Hour, 0, true, true},   {TVojMpCMDJType::Month, 3, false, false},
                {TVojMpCMDJType::Month, 0, true, false}, {TVojMpCMDJType::Year, 2, true, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(int(row.Scope) * 100 + row.Show * 10 + row.Life);
        e->VojMpCMDJType = row.Scope;
        Op().ShowSixzGod = row.Show;
        e->CMDJMpMode = row.Life;
        EXPECT_EQ(CMDJShowsRing(*e), row.Ring);
        const TRecordingCanvas c = Draw();
        bool outlined = false;
        for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::DrawRect))
            outlined = outlined || (op.Rect == B && op.Stroke.Color == CMDJColor::Grey && op.Stroke.Thickness == 1);
        EXPECT_EQ(outlined, row.Ring);
        // With the ring the palaces shrink by the ring's width: 離 moves
        // from the top row's middle to 50 pixels lower.
        const QRectF area = row.Ring ? B.adjusted(Ring, Ring, -Ring, -Ring) : B;
        EXPECT_EQ(CellOfText(c, QStringLiteral("離"), area), QPoint(1, 0));
    }
}

TEST_F(Board, RingBoxesRunFromTheLowerRightCornerClockwiseToTheBranches)
{
    const std::array<QRectF, 12> boxes = CMDJRingBoxes(B, Ring);
    const struct
    {
        int Box;
        QRectF Rect;
    } rows[] = {{0, {450, 650, 200, 50}}, {1, {250, 650, 200, 50}}, {2, {50, 650, 200, 50}}, {3, {0, 450, 50, 200}},
                {5, {0, 50, 50, 200}},    {6, {50, 0, 200, 50}},    {7, {250, 0, 200, 50}},  {8, {450, 0, 200, 50}},
                {9, {650, 50, 50, 200}},  {11, {650, 450, 50, 200}}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Box);
        EXPECT_EQ(boxes[size_t(row.Box)], row.Rect);
    }
}

TEST_F(Board, RingStatesCycleWithTheCounter)
{
    Op().ShowSixzGod = 1;
    const std::array<QRectF, 12> boxes = CMDJRingBoxes(B, Ring);
    e->GonT[1] = 1;   // 子 神后
    e->GonG[1] = 5;   // 青
    e->GonCe[1] = 4;  // 定
    e->GonD4h[1] = 7; // 危, favourable
    e->GonDsm[1] = 3; // 六合, favourable
    e->GonCS[0][1] = 1;
    e->GonCS[3][1] = 9;
    const struct
    {
        int Switch;
        const char16_t *Text;
        TAlphaColor Last;
    } rows[] = {{0, u"子青定", CMDJColor::Brown},     {6, u"子青定", CMDJColor::Brown},
                {1, u"神后危六合", CMDJColor::Green}, {2, u"天長生", CMDJColor::Purple},
                {5, u"時墓", CMDJColor::Grey},        {12, u"子青定", CMDJColor::Brown}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Switch);
        e->SwitchSixzGod = std::uint8_t(row.Switch);
        const TRecordingCanvas c = Draw();
        TAlphaColor last = 0;
        EXPECT_EQ(InBox(c, boxes[1], &last).remove(u' '), QString::fromUtf16(row.Text));
        EXPECT_EQ(last, row.Last);
    }
    // State 1 grounds the favourable officer and spirit, not the plain 神后.
    e->SwitchSixzGod = 1;
    const TRecordingCanvas c = Draw();
    int grounds = 0;
    for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::FillRect))
        if (op.Fill.Color == CMDJColor::Moccasin && boxes[1].contains(op.Rect.center()))
            ++grounds;
    EXPECT_EQ(grounds, 3); // 危 and 六合: one character and two
}

TEST_F(Board, LifeChartRingNamesTheTwelvePalaces)
{
    e->CMDJMpMode = true;
    Op().ShowSixzGod = 0;
    e->Gon12[1] = 1; // 子 holds the life palace
    const TRecordingCanvas c = Draw();
    TAlphaColor color = 0;
    EXPECT_EQ(InBox(c, CMDJRingBoxes(B, Ring)[1], &color), QStringLiteral("命宮"));
    EXPECT_EQ(color, CMDJColor::Purple);
}

TEST_F(Board, SideBoxesStackTheirTextsDownwards)
{
    Op().ShowSixzGod = 1;
    const std::array<QRectF, 12> boxes = CMDJRingBoxes(B, Ring);
    const TRecordingCanvas c = Draw();
    QList<TCanvasOp> left, bottom;
    for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::Text)) {
        if (boxes[4].contains(op.Rect.center()))
            left.append(op);
        if (boxes[1].contains(op.Rect.center()))
            bottom.append(op);
    }
    ASSERT_EQ(left.size(), 3);
    ASSERT_EQ(bottom.size(), 3);
    EXPECT_GT(left[1].Rect.center().y(), left[0].Rect.center().y());
    EXPECT_NEAR(left[1].Rect.center().x(), left[0].Rect.center().x(), 1e-6);
    EXPECT_GT(bottom[1].Rect.center().x(), bottom[0].Rect.center().x());
}

} // namespace
