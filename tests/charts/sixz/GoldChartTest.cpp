// The gold-formula blocks: where the four positions, their spirits and the
// side column's entries land, in which colours, in either orientation.
#include "RenFixture.h"

#include "charts/sixz/VojMpShowGold.h"
#include "foundation/lang/VojLangWords.h"

namespace {

using GoldChart = RenFixture;

QString PillarAt(const TPillar &P)
{
    return Term::Stem.value(P.TG()) + Term::Bran.value(P.DG());
}

TEST_F(GoldChart, FourPositionsStandFromTheHumanElementDown)
{
    const struct
    {
        QRectF Rect;
        int Cols;
        double Value, Name, Use, Width;
    } layouts[] = {
        {QRectF(10, 20, 540, 240), 9, 2, 4, 6, 2}, // wider than high: horizontal texts
        {QRectF(0, 0, 240, 400), 6, 1, 2, 3, 1},   // higher than wide: upright texts
    };
    for (const auto &l : layouts) {
        TRecordingCanvas c;
        DrawGoldBoard(*soft, c, l.Rect);
        const std::string tag = std::to_string(l.Cols) + " columns";
        const auto in = [&](double X, int Row, double W) { return TextIn(c, l.Rect, l.Cols, 4, X, Row, W, 1); };
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(in(0, 3 - k, l.Width), Term::Gold4[k]) << tag;
            EXPECT_EQ(ColorIn(c, l.Rect, l.Cols, 4, 0, 3 - k, l.Width, 1), MpColor::Black) << tag;
        }
        EXPECT_EQ(in(l.Value, 0, l.Width), Term::Stem[gold->GoldP4[3].TG()]) << tag;
        EXPECT_EQ(in(l.Value, 1, l.Width), PillarAt(gold->GoldP4[2])) << tag;
        EXPECT_EQ(in(l.Value, 2, l.Width), PillarAt(gold->GoldP4[1])) << tag;
        EXPECT_EQ(in(l.Value, 3, l.Width), Term::Bran[gold->GoldP4[0].DG()]) << tag;
        EXPECT_EQ(ColorIn(c, l.Rect, l.Cols, 4, l.Value, 1, l.Width, 2), MpColor::Brown) << tag;
        EXPECT_EQ(ColorIn(c, l.Rect, l.Cols, 4, l.Value, 3, l.Width, 1), MpColor::Purple) << tag;
        EXPECT_EQ(in(l.Name, 1, l.Width), Term::SixzGod[gold->GuiGod]) << tag;
        EXPECT_EQ(in(l.Name, 2, l.Width), Term::GoldGod[gold->GoldP4[1].DG()]) << tag;
        EXPECT_EQ(in(l.Name, 0, l.Width) + in(l.Name, 3, l.Width), QString()) << tag;
        // Exactly one row carries 用: the used position's.
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(in(l.Use, row, 1), row == 3 - gold->UseMas ? QStringLiteral("用") : QString()) << tag << row;
        }
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(in(l.Use + 1, 3 - k, 1), Term::Five[gold->GoldFive[k]]) << tag;
            EXPECT_EQ(in(l.Use + 2, 3 - k, 1), Term::Won[gold->FiveWon[gold->GoldFive[k]]]) << tag;
        }
        EXPECT_EQ(ColorIn(c, l.Rect, l.Cols, 4, l.Use + 1, 0, 1, 4), 0xFF006400u) << tag;
        EXPECT_EQ(ColorIn(c, l.Rect, l.Cols, 4, l.Use + 2, 0, 1, 4), MpColor::Purple) << tag;
        // Upright texts are drawn a character at a time.
        EXPECT_EQ(c.Texts().contains(Term::Gold4[0]), l.Cols == 9) << tag;
    }
}

TEST_F(GoldChart, InnerLinesAreSilverAndTheFrameComesLast)
{
    const struct
    {
        QRectF Rect;
        int Cols;
        QList<double> Columns;
    } layouts[] = {{QRectF(0, 0, 540, 240), 9, {2, 4, 6, 7, 8}}, {QRectF(0, 0, 240, 400), 6, {1, 2, 3, 4, 5}}};
    for (const auto &l : layouts) {
        TRecordingCanvas c;
        DrawGoldBoard(*soft, c, l.Rect);
        const QList<TCanvasOp> lines = c.OpsOf(TCanvasOpKind::Line);
        ASSERT_EQ(lines.size(), l.Columns.size() + 3);
        const double w = l.Rect.width() / l.Cols;
        for (int i = 0; i < l.Columns.size(); ++i) {
            EXPECT_DOUBLE_EQ(lines[i].From.x(), l.Columns[i] * w);
            EXPECT_DOUBLE_EQ(lines[i].From.y(), 0);
            EXPECT_DOUBLE_EQ(lines[i].To.y(), l.Rect.height());
        }
        for (const TCanvasOp &line : lines) {
            EXPECT_EQ(line.Stroke.Color, 0xFFC0C0C0u);
            EXPECT_DOUBLE_EQ(line.Stroke.Thickness, 1);
        }
        const TCanvasOp &frame = c.Ops.last();
        EXPECT_EQ(frame.Kind, TCanvasOpKind::DrawRect);
        EXPECT_EQ(frame.Rect, l.Rect);
        EXPECT_DOUBLE_EQ(frame.Stroke.Thickness, 1.5);
    }
}

TEST_F(GoldChart, SpiritsAreRedWhenTheyBodeIll)
{
    const QList<int> bad = {0, 1, 2, 3, 4, 7, 8, 15, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33};
    for (int g = 0; g < 34; ++g)
        EXPECT_EQ(GoldSpiritIsBad(g), bad.contains(g)) << Term::GoldSS[g].toStdString();

    // An ill spirit, a good one and 驛馬 on every position.
    const int good[4] = {5, 6, 16, 19};
    for (int k = 0; k < 4; ++k)
        gold->GoldSS[k] = {k, good[k], 24};
    const QRectF r(0, 0, 500, 200);
    TRecordingCanvas c;
    DrawGoldSpirits(*soft, c, r, false);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(TextIn(c, r, 10, 4, 0, 3 - k, 1, 1), Term::GoldSS[k]);
        EXPECT_EQ(ColorIn(c, r, 10, 4, 0, 3 - k, 1, 1), MpColor::Red);
        EXPECT_EQ(TextIn(c, r, 10, 4, 1, 3 - k, 1, 1), Term::GoldSS[good[k]]);
        EXPECT_EQ(ColorIn(c, r, 10, 4, 1, 3 - k, 1, 1), MpColor::Blue);
        EXPECT_EQ(TextIn(c, r, 10, 4, 2, 3 - k, 1, 1), Term::GoldSS[24]);
        EXPECT_EQ(ColorIn(c, r, 10, 4, 2, 3 - k, 1, 1), MpColor::Blue);
    }
}

TEST_F(GoldChart, LabelsPushTheSpiritsOneColumnRightAndTheTenthOffTheGrid)
{
    gold->GoldSS[0] = {5, 6, 9, 10, 11, 12, 13, 14, 16, 17};
    gold->GoldSS[1] = {};
    gold->GoldSS[2] = {};
    gold->GoldSS[3] = {18};
    const QRectF r(0, 0, 500, 200);
    for (bool labels : {false, true}) {
        TRecordingCanvas c;
        DrawGoldSpirits(*soft, c, r, labels);
        const int start = labels ? 1 : 0;
        EXPECT_EQ(TextIn(c, r, 10, 4, start, 0, 1, 1), Term::GoldSS[18]);
        QString bottom;
        for (int j = 0; j < 10 - start; ++j)
            bottom += Term::GoldSS[gold->GoldSS[0][j]];
        EXPECT_EQ(TextIn(c, r, 10, 4, start, 3, 10 - start, 1), bottom);
        // Nothing is drawn beyond the block.
        for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::Text)) {
            EXPECT_TRUE(r.contains(op.Rect.center())) << op.Text.toStdString();
        }
        // The first column: the captions, or the first spirit of each position.
        const QString first[4] = {Term::GoldSS[18], QString(), QString(), Term::GoldSS[5]};
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(TextIn(c, r, 10, 4, 0, row, 1, 1), labels ? Term::Gold4[3 - row] : first[row]) << row;
        }
        const QList<TCanvasOp> lines = c.OpsOf(TCanvasOpKind::Line);
        ASSERT_EQ(lines.size(), labels ? 4 : 3);
        if (labels) {
            EXPECT_DOUBLE_EQ(lines[0].From.x(), 50);
        }
    }
}

TEST_F(GoldChart, SideColumnShowsVoidsCastKindYearDataAndMonthGeneral)
{
    const QRectF r(0, 0, 90, 330); // 3 x 11 cells of 30
    const auto column = [&](const TRecordingCanvas &c, double X, double Y, double H) {
        return TextIn(c, r, 3, 11, X, Y, 1, H);
    };
    TRecordingCanvas c;
    DrawGoldInfo(*soft, false, c, r);
    EXPECT_EQ(column(c, 0, 0, 2), QStringLiteral("時空"));
    EXPECT_EQ(column(c, 1, 0, 2), QStringLiteral("日空"));
    EXPECT_EQ(column(c, 2, 0, 2), QStringLiteral("占法"));
    EXPECT_EQ(column(c, 0, 4, 2), QStringLiteral("行年"));
    EXPECT_EQ(column(c, 1, 4, 2), QStringLiteral("年命"));
    EXPECT_EQ(column(c, 2, 4, 2), QStringLiteral("月將"));
    const auto voids = [](int b) { return Term::Bran[b] + Term::Bran[(b + 1) % 12]; };
    EXPECT_EQ(column(c, 0, 2, 2), voids(gold->HourSpaceDie));
    EXPECT_EQ(ColorIn(c, r, 3, 11, 0, 2, 1, 2), 0xFFFF8C00u);
    EXPECT_EQ(column(c, 1, 2, 2), voids(gold->DaySpaceDie));
    EXPECT_EQ(ColorIn(c, r, 3, 11, 1, 2, 1, 2), MpColor::Green);
    EXPECT_EQ(column(c, 2, 2, 2), QStringLiteral("晝占"));
    EXPECT_EQ(ColorIn(c, r, 3, 11, 2, 2, 1, 2), MpColor::Blue);
    // A dated cast: the moving year with the age, and the querent's 甲子.
    EXPECT_EQ(column(c, 0, 6, 2), PillarAt(gold->FlowPP));
    EXPECT_EQ(column(c, 0, 8, 1), QString::number(gold->Age));
    EXPECT_EQ(ColorIn(c, r, 3, 11, 0, 8, 1, 1), MpColor::Red);
    EXPECT_EQ(column(c, 0, 9, 1), QStringLiteral("歲"));
    EXPECT_EQ(column(c, 1, 6, 2), QStringLiteral("甲子"));
    EXPECT_EQ(ColorIn(c, r, 3, 11, 1, 6, 1, 2), MpColor::DarkBlue);
    // A solar term with 後, the general's branch and 將, a cell per character.
    ASSERT_GE(gold->GoldMonthGenJH, 0);
    const QString general = Term::JH[gold->GoldMonthGenJH] + QStringLiteral("後") + Term::Bran[gold->GoldMonthGen] +
                            QStringLiteral("將");
    EXPECT_EQ(column(c, 2, 6, 5), general);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(column(c, 2, 6 + i, 1), general.mid(i, 1)) << i;
}

TEST_F(GoldChart, SideColumnCasesOfTheYearDataAndTheGeneral)
{
    const QRectF r(0, 0, 90, 330);
    const QString hidden = Translate(QStringLiteral("BirHide1"));
    const struct
    {
        bool Hide, User;
        int FlowBranch, JH;
        QString Column0, Column1, Lead;
    } cases[] = {
        // hidden: voids, kind and general stay, the year data give way to the caption
        {true, false, -1, 5, hidden, hidden, Term::JH.value(5) + QStringLiteral("後")},
        // entered values with a moving-year branch: 寅年, no age
        {false, true, 3, -1, QStringLiteral("寅年"), QStringLiteral("甲子"), QString()},
        // entered values without one: nothing in column 0
        {false, true, -1, -2, QString(), QStringLiteral("甲子"), QStringLiteral("依月建")},
        {false, true, -1, -3, QString(), QStringLiteral("甲子"), QStringLiteral("依月份")},
    };
    for (const auto &k : cases) {
        gold->MyGold().UserGold = k.User;
        gold->MyGold().UserFlowYearDG = k.FlowBranch;
        gold->GoldMonthGenJH = k.JH;
        gold->GoldMonthGen = 0;
        TRecordingCanvas c;
        DrawGoldInfo(*soft, k.Hide, c, r);
        const std::string tag = k.Lead.toStdString();
        EXPECT_EQ(TextIn(c, r, 3, 11, 0, 6, 1, 5), k.Column0) << tag;
        EXPECT_EQ(TextIn(c, r, 3, 11, 1, 6, 1, 5), k.Column1) << tag;
        const QString general = k.Lead + QStringLiteral("亥將");
        EXPECT_EQ(TextIn(c, r, 3, 11, 2, 6, 1, 5), general) << tag;
        // One cell per character from row 6: 將 in the last of them.
        EXPECT_EQ(TextIn(c, r, 3, 11, 2, 6 + general.size() - 1, 1, 1), QStringLiteral("將")) << tag;
        EXPECT_FALSE(TextIn(c, r, 3, 11, 0, 2, 2, 2).isEmpty()) << "the voids stay";
        if (k.Hide) {
            EXPECT_EQ(ColorIn(c, r, 3, 11, 0, 6, 2, 4), MpColor::HiddenGrey);
        }
    }
    gold->MyGold().HourType = 1;
    TRecordingCanvas c;
    DrawGoldInfo(*soft, false, c, r);
    EXPECT_EQ(TextIn(c, r, 3, 11, 2, 2, 1, 2), QStringLiteral("夜占"));
    EXPECT_EQ(ColorIn(c, r, 3, 11, 2, 2, 1, 2), 0xFF8B0000u);
}

} // namespace
