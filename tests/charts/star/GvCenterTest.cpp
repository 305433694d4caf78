// The information blocks of the star chart's centre: which text lands in
// which cell of the 19 x 6 grid, the hint line by mode, the changed bureau,
// the dou palaces, the faint mark and the compact columns.
#include "StarFixture.h"

#include "charts/star/VojMpShowGvCenter.h"
#include "engines/fate/VojFate.h"
#include "calendar/stems/VojFateFunc.h"

namespace {

constexpr TAlphaColor Red = 0xFFFF0000, Yellow = 0xFFFFFF00, Brown = 0xFFA52A2A, Purple = 0xFF800080;
constexpr TAlphaColor DarkBlue = 0xFF00008B, Blue = 0xFF0000FF;
const QRectF Block(0, 0, 760, 240); // 40 x 40 cells

struct GvCenter : StarFixture
{
    // Each call draws on a new canvas, so a test can change an option or the person between two
    // calls and compare the results. By default the name is shown and the level is the year.
    TRecordingCanvas Info(TGvCenterMode Mode, bool Hide = false, TGvMpType Level = TGvMpType::Year)
    {
        TRecordingCanvas canvas;
        DrawGvCenterInfo(*soft, Hide, canvas, Block, Level, Mode);
        return canvas;
    }
    static QString Cell(const TRecordingCanvas &C, double X, double Y, double W)
    {
        return TextIn(C, Block, 19, 6, X, Y, W, 1);
    }
    // Returns the first text whose centre lies in the cell, for checks of colour and alignment
    // that Cell cannot make. The factor 40 ties it to the size of Block. When nothing is found the
    // test is marked as failed but goes on with an empty op.
    static TCanvasOp OpIn(const TRecordingCanvas &C, double X, double Y, double W)
    {
        const QRectF cell(X * 40, Y * 40, W * 40, 40);
        for (const TCanvasOp &op : C.OpsOf(TCanvasOpKind::Text))
            if (cell.contains(op.Rect.center()))
                return op;
        ADD_FAILURE() << "nothing in " << X << "," << Y;
        return TCanvasOp();
    }
    QString Star(int S) const { return op->ShowStarStr[S]; }
};

TEST_F(GvCenter, HintLineByMode)
{
    const QString hint = fate->GvMpHint(TGvMpType::Year);
    // An empty hint would leave the checks below nothing to look for, so the test stops here.
    ASSERT_FALSE(hint.isEmpty());
    struct Case
    {
        TGvCenterMode Mode;
        bool Hint, Rows;
    };
    for (const Case c : {Case{TGvCenterMode::Rows, false, true}, Case{TGvCenterMode::HintAndRows, true, true},
                         Case{TGvCenterMode::Hint, true, false}}) {
        const TRecordingCanvas canvas = Info(c.Mode);
        EXPECT_EQ(canvas.Texts().contains(hint), c.Hint) << int(c.Mode);
        // The person's name stands for all the rows: it appears whenever they are drawn and is
        // missing in hint mode.
        EXPECT_EQ(canvas.Texts().contains(person->NameSrc), c.Rows) << int(c.Mode);
    }
    // Yellow on a red band across the first row (of one row in hint mode).
    const TRecordingCanvas band = Info(TGvCenterMode::Hint);
    const QList<TCanvasOp> fills = band.OpsOf(TCanvasOpKind::FillRect);
    ASSERT_EQ(fills.size(), 1);
    EXPECT_EQ(fills[0].Fill.Color, Red);
    // In hint mode the grid has a single row, so the band fills the whole block and not a sixth of
    // it.
    EXPECT_EQ(fills[0].Rect, Block);
    EXPECT_EQ(TextOp(band, hint).Fill.Color, Yellow);
    op->ShowGvHint = 2;
    const TRecordingCanvas plain = Info(TGvCenterMode::Hint);
    EXPECT_TRUE(plain.OpsOf(TCanvasOpKind::FillRect).isEmpty());
    // With option 2 the red moves from the band to the text. The hint is asked for again because
    // it depends on the option, as the empty one below shows.
    EXPECT_EQ(TextOp(plain, fate->GvMpHint(TGvMpType::Year)).Fill.Color, Red);
    // An empty hint draws nothing at all in hint mode.
    op->ShowGvHint = 0;
    ASSERT_TRUE(fate->GvMpHint(TGvMpType::Year).isEmpty());
    EXPECT_TRUE(Info(TGvCenterMode::Hint).Ops.isEmpty());
}

TEST_F(GvCenter, LabelsAndValuesStandInTheirCells)
{
    // The dou palaces would take the last row, so they are switched off to leave the body master
    // there.
    op->ShowCenterFlowDoouJiun = 0;
    const TRecordingCanvas c = Info(TGvCenterMode::Rows);
    const QString label[] = {QStringLiteral("姓名:"), QStringLiteral("生年:"), QStringLiteral("命局:"),
                             QStringLiteral("命主:"), QStringLiteral("身主:")};
    // Row 0 belongs to the hint, so the labels start at row 1 and row - 1 is their index.
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(Cell(c, 0, row, 5), label[row - 1]) << row;
    EXPECT_EQ(Cell(c, 5, 1, 14), person->NameSrc);
    EXPECT_EQ(OpIn(c, 5, 1, 14).Fill.Color, DarkBlue);
    EXPECT_EQ(OpIn(c, 5, 1, 14).HAlign, TTextAlign::Leading);
    EXPECT_EQ(Cell(c, 5, 2, 4), QStringLiteral("甲子"));
    // The reading in brackets has its own cell from column 11. The pillar's cell ends at column 9,
    // so the two lookups cannot catch each other's text.
    EXPECT_EQ(Cell(c, 11, 2, 8), QStringLiteral("(海中金)")) << "the nayin of 甲子";
    EXPECT_EQ(Cell(c, 5, 3, 6), Term::FiveBoard.value(fate->FiveBoard));
    EXPECT_EQ(OpIn(c, 5, 3, 6).Fill.Color, Red);
    EXPECT_EQ(Cell(c, 5, 4, 4), Star(fate->MainMas));
    EXPECT_EQ(Cell(c, 5, 5, 4), Star(fate->BodyMas));
    EXPECT_EQ(OpIn(c, 5, 5, 4).Fill.Color, Purple);
}

TEST_F(GvCenter, DouPalacesMoveTheBodyMaster)
{
    op->ShowCenterFlowDoouJiun = 1;
    const TRecordingCanvas c = Info(TGvCenterMode::Rows);
    EXPECT_EQ(Cell(c, 0, 5, 5), QStringLiteral("子斗:"));
    EXPECT_EQ(Cell(c, 8, 5, 5), QStringLiteral("流斗:"));
    // With the last row taken by the dou palaces, the body master moves up beside the life master,
    // its label at column 10 and its value at column 15.
    EXPECT_EQ(Cell(c, 10, 4, 5), QStringLiteral("身主:"));
    EXPECT_EQ(Cell(c, 15, 4, 4), Star(fate->BodyMas));
    // Gon and the flow star's entry are both branch indexes, so each value is looked up in
    // Term::Bran. The flow year follows in the same row as plain digits.
    EXPECT_EQ(Cell(c, 5, 5, 2), Term::Bran.value(fate->Star[94].Gon));
    EXPECT_EQ(OpIn(c, 5, 5, 2).Fill.Color, Blue);
    EXPECT_EQ(Cell(c, 13, 5, 2), Term::Bran.value(fate->FlowStar[4][15]));
    EXPECT_EQ(Cell(c, 15, 5, 4), QString::number(fate->FlowDate().Year_()));
}

TEST_F(GvCenter, ChangedBureauShowsTheComputedOneAfterOrigin)
{
    const QString nayin = QLatin1Char('(') + Term::FiveSound.value(GetNayinIndex(fate->FiveBoardSound)) +
                          QLatin1Char(')');
    // While the bureau is the computed one, the brackets hold its nayin. This is checked first,
    // since the changes below reuse the same cell.
    EXPECT_EQ(Cell(Info(TGvCenterMode::Rows), 11, 3, 8), nayin);
    const int computed = fate->FiveBoard;
    // Picks a bureau that surely differs from the computed one: 2 becomes 6, and any other becomes
    // 2. With equal values the two names below could not be told apart.
    fate->FiveBoard = computed == 2 ? 6 : 2;
    fate->FiveBoardSrc = computed;
    person->MyChangeFiveBoard = true;
    const TRecordingCanvas c = Info(TGvCenterMode::Rows);
    EXPECT_EQ(Cell(c, 5, 3, 6), Term::FiveBoard.value(fate->FiveBoard));
    EXPECT_EQ(Cell(c, 11, 3, 8), QStringLiteral("(原") + Term::FiveBoard.value(computed) + QStringLiteral(")"));
    EXPECT_EQ(OpIn(c, 11, 3, 8).Fill.Color, Brown);
    op->ShowCenterFiveSound = 0;
    // The option clears the whole bracket, even though the bureau is still marked as changed.
    EXPECT_TRUE(Cell(Info(TGvCenterMode::Rows), 11, 3, 8).isEmpty());
}

TEST_F(GvCenter, HiddenRecordKeepsTheLabelAndDropsTheName)
{
    // Only the name's value goes. The label stays, so the rows below keep their places.
    const TRecordingCanvas c = Info(TGvCenterMode::Rows, true);
    EXPECT_EQ(Cell(c, 0, 1, 5), QStringLiteral("姓名:"));
    EXPECT_TRUE(Cell(c, 5, 1, 14).isEmpty());
}

TEST_F(GvCenter, FaintMarkOverTheLeftPartOrNone)
{
    const QList<TCanvasOp> images = Info(TGvCenterMode::Rows).OpsOf(TCanvasOpKind::Image);
    ASSERT_EQ(images.size(), 1);
    EXPECT_DOUBLE_EQ(images[0].Opacity, 0.15);
    // In pixels the mark has to stay between x = 60 and x = 300, within the full height of the
    // block.
    EXPECT_TRUE(QRectF(1.5 * 40, 0, 6 * 40, 240).contains(images[0].Rect));
    // Being last, the mark lies over the texts, which stay readable through its opacity of 0.15.
    EXPECT_EQ(Info(TGvCenterMode::Rows).Ops.last().Kind, TCanvasOpKind::Image) << "drawn after the texts";
    soft->VojMark = QImage();
    EXPECT_TRUE(Info(TGvCenterMode::Rows).OpsOf(TCanvasOpKind::Image).isEmpty());
}

TEST_F(GvCenter, CompactColumnsWithAndWithoutTheFlowYear)
{
    const QRectF r(0, 0, 200, 200);
    for (int flow : {0, 1}) {
        op->Show3In1Flow = TFateByte(flow);
        TRecordingCanvas c;
        DrawGvCenterColumns(*soft, c, r);
        const int cols = flow ? 5 : 4;
        // s is the column of the body master. The flow year and the age take two columns in front
        // of it, while without them only the natal dou palace does.
        const int s = flow ? 2 : 1;
        EXPECT_EQ(TextIn(c, r, cols, 4, s, 0, 1, 2), QStringLiteral("身主"));
        EXPECT_EQ(TextIn(c, r, cols, 4, s + 1, 0, 1, 2), QStringLiteral("命主"));
        EXPECT_EQ(TextIn(c, r, cols, 4, s + 2, 0, 1, 2), QStringLiteral("命局"));
        // The column has room for two characters, so only the first two of the bureau's name are
        // expected.
        EXPECT_EQ(TextIn(c, r, cols, 4, s + 2, 2, 1, 2), Term::FiveBoard.value(fate->FiveBoard).left(2));
        EXPECT_EQ(TextIn(c, r, cols, 4, s + 1, 2, 1, 2), Star(fate->MainMas));
        if (flow) {
            EXPECT_EQ(TextIn(c, r, cols, 4, 0, 0, 1, 2), QStringLiteral("流年"));
            EXPECT_EQ(TextIn(c, r, cols, 4, 1, 0, 1, 2), QStringLiteral("年齡"));
            EXPECT_EQ(TextIn(c, r, cols, 4, 1, 2, 1, 2), QString::number(fate->Age));
        } else {
            EXPECT_EQ(TextIn(c, r, cols, 4, 0, 0, 1, 2), QStringLiteral("子斗"));
        }
        // Separators at x = 1..4: the last one lies on the right border
        // when there are only four columns.
        const double w = r.width() / cols;
        QList<double> xs;
        for (const TCanvasOp &line : c.OpsOf(TCanvasOpKind::Line))
            if (line.From.x() == line.To.x())
                xs << line.From.x();
        ASSERT_EQ(xs.size(), 4) << flow;
        // With four columns of 50 the last line is at 200, the right edge. With five of 40 it is
        // at 160 and parts the last two columns.
        EXPECT_DOUBLE_EQ(xs.last(), 4 * w);
        EXPECT_EQ(xs.last() == r.right(), !flow);
    }
    // A person entered as pillars shows the dou palace in place of the age.
    op->Show3In1Flow = 1;
    // The flow year is switched on for this, so the dou palace must turn up in column 1, where the
    // age stood, and not in column 0.
    person->UseFG = true;
    TRecordingCanvas c;
    DrawGvCenterColumns(*soft, c, r);
    EXPECT_EQ(TextIn(c, r, 5, 4, 1, 0, 1, 2), QStringLiteral("子斗"));
    EXPECT_EQ(TextIn(c, r, 5, 4, 1, 2, 1, 2), Term::Bran.value(fate->Star[94].Gon));
}

} // namespace
