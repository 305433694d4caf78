// The six-line table: headers, the line rows, the changed and hidden bands,
// the void boxes, the views under the branches, and the line figures.
#include "DivinFixture.h"

#include "calendar/stems/VojFateFunc.h"
#include "charts/divin/VojMpShowDivinBase.h"
#include "charts/divin/VojMpShowDivinMain.h"

namespace {

// Checks the six-line table through a recording canvas: a test adjusts the fixture's engine or its
// display options, calls Draw, and then asks by grid cell which text and colour landed there. The
// 520 by 560 rectangle is cut into 13 columns and 14 rows, so a cell is 40 units square and cell
// numbers turn into exact coordinates. Rows 0 and 1 hold the headers, and line i, counted from the
// top, takes rows 2i + 2 and 2i + 3. A changed option counts for the next Draw and leaves
// recordings already taken as they were.
struct DivinMain : DivinFixture
{
    static constexpr int Cols = 13, Rows = 14;
    const QRectF R{0, 0, 13 * 40, 14 * 40};

    TRecordingCanvas Draw(int Asm = 0, int Chg = 0, int Fst = 0)
    {
        // A new canvas for each call keeps the operations of one drawing out of the next, so a
        // test can hold two drawings side by side.
        TRecordingCanvas canvas;
        DrawDivinMain(*soft, canvas, R, *divin, Asm, Chg, Fst);
        return canvas;
    }
    QString In(const TRecordingCanvas &C, double X, double Y, double W = 1, double H = 1) const
    {
        return TextIn(C, R, Cols, Rows, X, Y, W, H);
    }
    TAlphaColor ColorAt(const TRecordingCanvas &C, double X, double Y) const { return ColorIn(C, R, Cols, Rows, X, Y); }
    TVojDivinOp &Op() { return divin->VojDivinOp(); }
};

TEST_F(DivinMain, HeadersStandOverTheirColumnsAndTheMarkOverTheFigures)
{
    Op().ShowBitMode = 1; // figures, so that the mark is the only picture
    const TRecordingCanvas c = Draw();
    EXPECT_EQ(In(c, 0, 0, 1, 2), QStringLiteral("六獸"));
    EXPECT_EQ(In(c, 1, 0, 1, 2), QStringLiteral("六親"));
    EXPECT_EQ(In(c, 2, 0, 1, 2), QStringLiteral("世應"));
    // A header over two columns is looked up half a cell in: this one covers columns 5 and 6, so
    // its text sits around the line between them and the cell from 5.5 to 6.5 encloses it.
    EXPECT_EQ(In(c, 5.5, 0, 1, 2), QStringLiteral("裝卦"));
    EXPECT_EQ(In(c, 7.5, 0, 1, 2), QStringLiteral("變卦"));
    EXPECT_EQ(In(c, 9, 0, 1, 2), QStringLiteral("六親"));
    EXPECT_EQ(In(c, 10.5, 0, 1, 2), QStringLiteral("伏神"));
    EXPECT_EQ(In(c, 12, 0, 1, 2), QStringLiteral("六親"));
    const QList<TCanvasOp> images = c.OpsOf(TCanvasOpKind::Image);
    // Asserted, because first() must not be called on an empty list.
    ASSERT_EQ(images.size(), 1);
    EXPECT_TRUE(QRectF(3 * 40, 0, 80, 80).contains(images.first().Rect));
    EXPECT_EQ(In(c, 3, 0, 2, 2), QString());
    // The three bands are tinted under everything else.
    const QList<TCanvasOp> fills = c.OpsOf(TCanvasOpKind::FillRect);
    // More fills may follow, such as the grey boxes of void branches, so just the first three are
    // fixed. Their left edges at 200, 280 and 400 are columns 5, 7 and 10, and their height of 560
    // takes in the headers as well.
    ASSERT_GE(fills.size(), 3);
    EXPECT_EQ(fills[0].Rect, QRectF(200, 0, 80, 560));
    EXPECT_EQ(fills[0].Fill.Color, DivinColor::Azure);
    EXPECT_EQ(fills[1].Rect, QRectF(280, 0, 120, 560));
    EXPECT_EQ(fills[2].Rect, QRectF(400, 0, 120, 560));

    // Without a mark the primary hexagram's caption stands there instead.
    soft->VojMark = QImage();
    // The null image set above stands for a missing mark. The caption then covers the mark's two
    // columns, 3 and 4, hence the 3.5 below.
    const TRecordingCanvas bare = Draw();
    EXPECT_TRUE(bare.OpsOf(TCanvasOpKind::Image).isEmpty());
    EXPECT_EQ(In(bare, 3.5, 0, 1, 2), QStringLiteral("本卦"));
}

TEST_F(DivinMain, EachLineShowsItsAnimalRelationBranchAndStem)
{
    const TRecordingCanvas c = Draw();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int r = 2 * i + 2;
        // The first index picks the hexagram: 0 is the cast, 1 the primary hexagram, 2 the changed
        // one and 5 the hidden lines. The second index is the line.
        const TPillar &p = divin->DivinPP[1][i];
        EXPECT_EQ(In(c, 0, r, 1, 2), Term::Animail[divin->Animail[i]]);
        EXPECT_EQ(ColorAt(c, 0, r), MpColor::Purple);
        EXPECT_EQ(In(c, 1, r, 1, 2), Term::Intimate[divin->Intimate[1][i]]);
        EXPECT_EQ(ColorAt(c, 1, r), MpColor::Brown);
        EXPECT_EQ(In(c, 5, r), Bran(p.DG()));
        EXPECT_EQ(ColorAt(c, 5, r), MpColor::DarkBlue);
        EXPECT_EQ(In(c, 6, r), Term::Stem[p.TG()]);
        EXPECT_EQ(ColorAt(c, 6, r), MpColor::Green);
        // A line that carries neither mark must leave the cell blank, so the empty string is an
        // expected value like the other two.
        const QString mark = i == divin->Sei[1] ? QStringLiteral("世") : i == divin->Ing[1] ? QStringLiteral("應") : "";
        EXPECT_EQ(In(c, 2, r, 1, 2), mark);
        EXPECT_EQ(In(c, 5, r + 1), Term::Five[GetBranchFive(p.DG())]);
    }
    // Short names across when asked for, coloured by the animal's element.
    Op().ShowAnimailMode = 1;
    Op().ShowIntimateMode = 1;
    Op().ShowFiveColor = 1;
    const TRecordingCanvas shortNames = Draw();
    // The bottom line stands for all six here: 2 * 5 + 2 gives row 12, the row read below.
    const int dragon = divin->Animail[5];
    EXPECT_EQ(In(shortNames, 0, 12, 1, 2), Term::Animail1[dragon]);
    // Maps an animal's index to the index of its element, not to a colour. Animals 2 and 3 share
    // element 2, which is how six animals fit five elements.
    const int animalFive[] = {4, 3, 2, 2, 1, 0};
    EXPECT_EQ(ColorAt(shortNames, 0, 12), TAlphaColor(fate->VojFateOp->FiveColor[animalFive[dragon]]));
    EXPECT_EQ(In(shortNames, 1, 12, 1, 2), Term::Intimate1[divin->Intimate[1][5]]);
    // With element colours on, the branch gives up its fixed dark blue for the colour of its own
    // element, independent of the animal in the same row.
    const int d = divin->DivinPP[1][5].DG();
    EXPECT_EQ(ColorAt(shortNames, 5, 12), TAlphaColor(fate->VojFateOp->FiveColor[GetBranchFive(d)]));
}

TEST_F(DivinMain, MarksFollowThePrimaryHexagramAndFiguresTheCast)
{
    // The cast and the primary hexagram get different lines for 世: index 0 would put the mark at
    // row 2, index 1 puts it at 2 * 3 + 2 = 8.
    divin->Sei[0] = 0;
    divin->Sei[1] = 3;
    divin->Ing[1] = 0;
    Op().ShowBitMode = 1;
    // The primary hexagram keeps the former cast lines, so a ring in the third row can come from
    // Bit[0] alone. The copy has to precede the loop, which overwrites its source.
    divin->Bit[1] = divin->Bit[0];
    for (int i = 0; i < 6; ++i)
        divin->Bit[0][i] = i == 2 ? 3 : 1; // a ring in the third row only in the cast
    const TRecordingCanvas c = Draw();
    EXPECT_EQ(In(c, 2, 8, 1, 2), QStringLiteral("世"));
    EXPECT_EQ(In(c, 2, 2, 1, 2), QStringLiteral("應"));
    const QList<TCanvasOp> rings = c.OpsOf(TCanvasOpKind::DrawPath);
    ASSERT_EQ(rings.size(), 1);
    // The figure's square: the 2 x 2 cells at (3, 6) less 10 % a side, less half a stroke.
    const QRectF square(120 + 8, 240 + 8, 64, 64);
    EXPECT_TRUE(square.contains(rings.first().Path.boundingRect()));
    // The stroke is an eighth of the figure's height, here 64 / 8 = 8. Half of it comes off at
    // each side, which leaves 56 for the path.
    EXPECT_NEAR(rings.first().Path.boundingRect().width(), 64 - 8, 1e-6);
}

TEST_F(DivinMain, ChangedBandShowsMovingLinesOrEveryLineFaded)
{
    // The second line from the top and the first line move.
    const TRecordingCanvas moving = Draw(0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int r = 2 * i + 2;
        // Values 2 and 3 are moving lines, 0 and 1 resting ones, so one comparison tells them
        // apart.
        const bool isMoving = divin->Bit[0][i] >= 2;
        EXPECT_EQ(In(moving, 7, r).isEmpty(), !isMoving);
        if (isMoving) {
            EXPECT_EQ(In(moving, 7, r), Bran(divin->DivinPP[2][i].DG()));
            EXPECT_EQ(ColorAt(moving, 7, r), DivinColor::DarkRed);
            EXPECT_EQ(In(moving, 9, r, 1, 2), Term::Intimate[divin->Intimate[2][i]]);
        }
    }
    // No value reaches 2, so nothing moves, and without Chg the whole band, columns 7 to 9 and
    // rows 2 to 13, has to stay empty.
    CastLines({1, 1, 0, 1, 1, 0});
    EXPECT_TRUE(In(Draw(0, 0, 0), 7, 2, 3, 12).isEmpty());
    Op().ShowFiveColor = 1;
    // Chg brings out all six lines although none of them moves. The branch first takes its
    // element's colour and is then faded; the relation has a pale colour of its own, which the
    // element setting does not touch.
    const TRecordingCanvas all = Draw(0, 1, 0);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int r = 2 * i + 2, d2 = divin->DivinPP[2][i].DG();
        EXPECT_EQ(In(all, 7, r), Bran(d2));
        const TAlphaColor element = TAlphaColor(fate->VojFateOp->FiveColor[GetBranchFive(d2)]);
        EXPECT_EQ(ColorAt(all, 7, r), Faded(element));
        EXPECT_EQ(ColorAt(all, 9, r), DivinColor::LightCoral);
    }
    // Fading keeps red, green and blue and cuts the alpha to about 30 %: 0xFF is 255, and 255 *
    // 0.3 = 76.5 rounds to 77, which is 0x4D.
    EXPECT_EQ(Faded(0xFF102030), TAlphaColor(0x4D102030));
}

TEST_F(DivinMain, ChangeStateStandsUnderAMovingLine)
{
    const TRecordingCanvas c = Draw();
    for (int i = 0; i < 6; ++i) {
        // Without Chg a resting line has an empty cell in this band, so there is no state to
        // compare.
        if (divin->Bit[0][i] < 2)
            continue;
        SCOPED_TRACE(i);
        const int r = 2 * i + 2, state = divin->ChgState[i];
        // A state below 1 has no word, and the cell falls back to the element of the changed
        // branch. Term::ChgState is therefore looked up from index 1 on.
        const QString expected = state < 1 ? Term::Five[GetBranchFive(divin->DivinPP[2][i].DG())]
                                           : Term::ChgState[state];
        EXPECT_EQ(In(c, 7, r + 1), expected);
        if (state >= 1) {
            EXPECT_EQ(ColorAt(c, 7, r + 1), MpColor::Black);
        }
    }
}

TEST_F(DivinMain, HiddenSpiritsOnlyWhereALineCarriesOne)
{
    divin->FstPos.fill(0);
    divin->FstPos[3] = 1;
    const TRecordingCanvas c = Draw();
    // Three columns by two rows is the line's whole share of the band, so a stray stem, element or
    // relation fails here as well as a stray branch.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(In(c, 10, 2 * i + 2, 3, 2).isEmpty(), i != 3) << i;
    EXPECT_EQ(In(c, 10, 8), Bran(divin->DivinPP[5][3].DG()));
    EXPECT_EQ(ColorAt(c, 10, 8), MpColor::Green);
    const TRecordingCanvas all = Draw(0, 0, 1);
    EXPECT_EQ(ColorAt(all, 10, 2), DivinColor::MediumSeaGreen);
    EXPECT_EQ(ColorAt(all, 12, 2), DivinColor::MediumSeaGreen);
    EXPECT_EQ(ColorAt(all, 10, 3), Faded(MpColor::Brown));
}

TEST_F(DivinMain, VoidBranchesGetTheGreyBoxInEveryBand)
{
    const int d = divin->DivinPP[1][2].DG();
    // God[2] holds the first of two neighbouring void branches. Both turns make d void: once as
    // the first of the pair and once as the second, where adding 11 modulo 12 steps back by one
    // without going negative. For d = 0 that gives 11, and the pair is 11 and 0.
    for (const int first : {d, (d + 11) % 12}) {
        divin->God[2] = first;
        // Both outer bands are drawn in full, so their six lines can be compared even where a line
        // rests or carries no hidden spirit.
        const TRecordingCanvas c = Draw(0, 1, 1);
        EXPECT_EQ(In(c, 6, 7), QStringLiteral("空"));
        EXPECT_EQ(ColorAt(c, 6, 7), DivinColor::White);
        bool boxed = false;
        for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::FillRect))
            boxed |= op.Fill.Color == MpColor::TextGrey && QRectF(240, 280, 40, 40).contains(op.Rect);
        EXPECT_TRUE(boxed);
        for (int i = 0; i < 6; ++i) {
            const int r = 2 * i + 3;
            // Comparing two truth values checks both directions: a void branch must have the mark,
            // and any other branch must not.
            EXPECT_EQ(In(c, 8, r) == QStringLiteral("空"), IsVoidBranch(divin->DivinPP[2][i].DG(), first)) << i;
            EXPECT_EQ(In(c, 11, r) == QStringLiteral("空"), IsVoidBranch(divin->DivinPP[5][i].DG(), first)) << i;
        }
    }
}

TEST_F(DivinMain, ViewsUnderTheAttachedBranch)
{
    const int d = divin->DivinPP[1][0].DG(), five = GetBranchFive(d);
    const int day = divin->MyDivin().DivinDate().P4[2].DG();
    struct Case
    {
        int View;
        QString Text;
        TAlphaColor Color;
    };
    // View is passed to Draw as Asm. View 2 shows the stage of the line's element at the day
    // branch, which comes from the third date pillar. View 4 draws no text, and the colour read
    // from such an empty cell is 0.
    const Case cases[] = {
        {0, Term::Five[five], MpColor::Brown},
        {1, Term::Won[divin->FiveWon[five]], MpColor::Purple},
        {2, Term::CS1[GetLive12Stage(five, -1, day, 1)], DivinColor::DarkOrange},
        {4, QString(), 0},
    };
    for (const Case &k : cases) {
        const TRecordingCanvas c = Draw(k.View);
        EXPECT_EQ(In(c, 5, 3), k.Text) << k.View;
        EXPECT_EQ(ColorAt(c, 5, 3), k.Color) << k.View;
    }
}

TEST_F(DivinMain, ClashesAndPunishmentsShareOneCell)
{
    // 子 clashes 午 and punishes 卯; 寅 meets neither.
    const int branches[6] = {1, 7, 4, 3, 3, 3};
    for (int i = 0; i < 6; ++i)
        divin->DivinPP[1][i] = TPillar(1, branches[i]);
    const TRecordingCanvas c = Draw(3);
    EXPECT_EQ(In(c, 5, 3), QStringLiteral("沖刑"));
    EXPECT_EQ(ColorAt(c, 5, 3), MpColor::Red);
    EXPECT_EQ(In(c, 5, 5), QStringLiteral("沖"));
    EXPECT_EQ(In(c, 5, 7), QStringLiteral("刑"));
    EXPECT_EQ(In(c, 5, 9), QString());
}

TEST_F(DivinMain, BodyMarkOnlyBesideTheBodyBranch)
{
    Op().ShowTG = 2;
    divin->Body = divin->DivinPP[1][4].DG();
    const TRecordingCanvas c = Draw();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(In(c, 6, 2 * i + 2), divin->DivinPP[1][i].DG() == divin->Body ? QStringLiteral("身") : QString())
            << i;
    EXPECT_EQ(ColorAt(c, 6, 10), DivinColor::MediumPurple);
    // With 0 the cell beside the branch stays empty, showing neither the body mark nor a stem.
    Op().ShowTG = 0;
    EXPECT_TRUE(In(Draw(), 6, 2, 1, 1).isEmpty());
}

TEST_F(DivinMain, PicturesOrFiguresInTheFigureColumn)
{
    Op().ShowBitMode = 0;
    const TRecordingCanvas pictures = Draw();
    QList<TCanvasOp> images = pictures.OpsOf(TCanvasOpKind::Image);
    images.removeFirst(); // the chart mark
    // The mark is recorded ahead of the lines, so what remains is in line order from the top.
    ASSERT_EQ(images.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(images[i].Rect, QRectF(128, 80 * i + 88, 64, 64)) << i;
        EXPECT_EQ(images[i].ImageSize, QSize(96, 96));
    }
    Op().ShowBitMode = 1;
    EXPECT_EQ(Draw().OpsOf(TCanvasOpKind::Image).size(), 1);
}

TEST_F(DivinMain, LineFigures)
{
    const QRectF r(0, 0, 80, 40);
    struct Case
    {
        // 0 is a broken bar, 1 a whole bar, 2 a cross and 3 a ring. Numbers on either side of that
        // range must draw nothing.
        int Kind;
        QList<QLineF> Lines;
        int Paths;
    };
    // Stroke 5 wide, so the ends stand 2.5 inside the rectangle.
    const Case cases[] = {
        {0, {QLineF(2.5, 20, 35, 20), QLineF(45, 20, 77.5, 20)}, 0},
        {1, {QLineF(2.5, 20, 77.5, 20)}, 0},
        {2, {QLineF(2.5, 2.5, 77.5, 37.5), QLineF(77.5, 2.5, 2.5, 37.5)}, 0},
        {3, {}, 1},
        {4, {}, 0},
        {-1, {}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.Kind);
        TRecordingCanvas c;
        DrawDivinLine(c, r, k.Kind);
        const QList<TCanvasOp> lines = c.OpsOf(TCanvasOpKind::Line);
        // Asserted, because the loop indexes k.Lines by the recorded lines and would run past its
        // end if there were a surplus.
        ASSERT_EQ(lines.size(), k.Lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(QLineF(lines[i].From, lines[i].To), k.Lines[i]);
            EXPECT_EQ(lines[i].Stroke.Color, MpColor::Blue);
            // Round caps reach half a stroke beyond each end. The inset ends therefore bring the
            // bar right up to the rectangle, and the 10-unit gap of the broken bar looks 5 wide.
            EXPECT_EQ(lines[i].Stroke.Cap, TStrokeCap::Round);
            EXPECT_DOUBLE_EQ(lines[i].Stroke.Thickness, 5);
        }
        const QList<TCanvasOp> paths = c.OpsOf(TCanvasOpKind::DrawPath);
        ASSERT_EQ(paths.size(), k.Paths);
        if (k.Paths) {
            EXPECT_EQ(paths.first().Path.boundingRect(), QRectF(2.5, 2.5, 75, 35));
        }
    }
}

TEST_F(DivinMain, FrameAndSilverLines)
{
    const TRecordingCanvas c = Draw();
    int silverColumns = 0, silverRows = 0, grey = 0;
    for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::Line)) {
        if (op.Stroke.Color == DivinColor::Silver)
            (op.From.x() == op.To.x() ? silverColumns : silverRows)++;
        else if (op.Stroke.Color == MpColor::LineGrey && op.From.y() == 80 && op.To.y() == 80)
            ++grey;
    }
    EXPECT_EQ(silverColumns, 8);
    // Six lines have five gaps between them.
    EXPECT_EQ(silverRows, 5);
    EXPECT_EQ(grey, 1);
    const QList<TCanvasOp> rects = c.OpsOf(TCanvasOpKind::DrawRect);
    ASSERT_FALSE(rects.isEmpty());
    // The frame is the last rectangle stroked, so its edge lies over the ones recorded before it.
    EXPECT_EQ(rects.last().Stroke.Color, MpColor::LineGrey);
}

} // namespace
