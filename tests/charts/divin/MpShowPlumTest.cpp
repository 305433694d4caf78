// The plum-blossom blocks: one hexagram with its trigrams, the hexagram
// texts, and the table of the five trigram roles.
#include "DivinFixture.h"

#include "charts/divin/VojMpShowDivinBase.h"
#include "charts/divin/VojMpShowPlum.h"
#include "engines/divin/VojDivinTables.h"

namespace {

// Draws the plum-blossom blocks on a recording canvas and checks text, colour and figure bars by
// cell. Trigrams takes the common engine type, so a test can hand it the plum engine or the
// six-line one. In the role table the five roles run leftwards from column 4, with the label at
// the top, then the trigram's name, its element and its grade. Tests overwrite roles, grades or
// options directly and then draw again.
struct PlumBlocks : DivinFixture
{
    const QRectF R{0, 0, 400, 300};
    TVojPlumOp &Op() { return plum->VojPlumOp(); }
    TRecordingCanvas Trigrams(const TCustomVojDivin &Engine)
    {
        TRecordingCanvas c;
        DrawPlumTrigrams(*soft, c, R, Engine);
        return c;
    }
};

// The bars of the trigram figures drawn in Color.
int BarsOf(const TRecordingCanvas &C, TAlphaColor Color)
{
    int n = 0;
    for (const TCanvasOp &op : C.OpsOf(TCanvasOpKind::FillRect))
        n += op.Fill.Color == Color;
    return n;
}

TEST_F(PlumBlocks, HexagramShowsItsTwoTrigrams)
{
    struct Case
    {
        QString Name, Upper, UpperFive, Lower, LowerFive;
        int Bars; // solid lines count once, broken lines twice
    };
    // For the second case, 離 has two whole lines and one broken, 2 + 2 = 4 bars, and 坎 has one
    // whole and two broken, 1 + 4 = 5, which makes 9.
    const Case cases[] = {
        {QStringLiteral("乾為天"), QStringLiteral("乾"), QStringLiteral("金"), QStringLiteral("乾"),
         QStringLiteral("金"), 6},
        {QStringLiteral("火水未濟"), QStringLiteral("離"), QStringLiteral("火"), QStringLiteral("坎"),
         QStringLiteral("水"), 9},
        {QStringLiteral("地雷復"), QStringLiteral("坤"), QStringLiteral("土"), QStringLiteral("震"),
         QStringLiteral("木"), 11},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.Name.toStdString());
        // indexOf gives -1 for a name that is not in the table, and the assertion stops the test
        // before such a number is drawn.
        const int n = int(Term::Divin64.indexOf(k.Name));
        ASSERT_GE(n, 0);
        TRecordingCanvas c;
        DrawPlumHexagram(c, R, n, QStringLiteral("本卦"), MpColor::Blue);
        EXPECT_EQ(TextIn(c, R, 4, 6, 0, 0, 4, 1), QStringLiteral("本卦"));
        EXPECT_EQ(TextIn(c, R, 4, 6, 0, 1, 1, 1), k.Upper);
        EXPECT_EQ(ColorIn(c, R, 4, 6, 0, 1), MpColor::Green);
        EXPECT_EQ(TextIn(c, R, 4, 6, 0, 2, 1, 1), k.UpperFive);
        EXPECT_EQ(ColorIn(c, R, 4, 6, 0, 2), MpColor::Brown);
        EXPECT_EQ(TextIn(c, R, 4, 6, 0, 3, 1, 1), k.Lower);
        EXPECT_EQ(TextIn(c, R, 4, 6, 0, 4, 1, 1), k.LowerFive);
        EXPECT_EQ(TextIn(c, R, 4, 6, 0, 5, 4, 1), k.Name);
        EXPECT_EQ(ColorIn(c, R, 4, 6, 0, 5, 4, 1), MpColor::Blue);
        EXPECT_EQ(BarsOf(c, MpColor::Blue), k.Bars);
        // Cells are 100 by 50, so the bars have to keep to columns 1 to 3 and rows 1 to 4, clear
        // of the words at the left, the caption above and the name below.
        for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::FillRect))
            EXPECT_TRUE(QRectF(100, 50, 300, 200).contains(op.Rect));
    }
    TRecordingCanvas none;
    // 64 is one past the hexagram numbers 0 to 63; the caption is still written, but no names
    // follow.
    DrawPlumHexagram(none, R, 64, QStringLiteral("本卦"), MpColor::Blue);
    EXPECT_EQ(none.Texts(), QStringList{QStringLiteral("本卦")});
}

TEST_F(PlumBlocks, TextsOfThePrimaryMutualAndChangedHexagrams)
{
    TRecordingCanvas c;
    DrawPlumTexts(c, R, *plum);
    // Primary, mutual and changed, in the order of the rows. These numbers index Div64, while the
    // captions are indexed by the row itself.
    const int kinds[3] = {1, 4, 2};
    const TAlphaColor colors[3] = {MpColor::Blue, MpColor::Brown, MpColor::Purple};
    for (int row = 0; row < 3; ++row) {
        const int n = plum->Div64[kinds[row]];
        EXPECT_EQ(TextIn(c, R, 1, 3, 0, row, 1, 1),
                  Term::MpDivinMisc[row] + QStringLiteral(": ") + Term::Divin64Doc1[n] + "." + Term::Divin64Doc2[n]);
        EXPECT_EQ(ColorIn(c, R, 1, 3, 0, row), colors[row]);
    }
}

TEST_F(PlumBlocks, TrigramColumnsRunFromTheBodyOnTheRight)
{
    const TRecordingCanvas c = Trigrams(*plum);
    const QString symbols = Op().GoodBadSymbol[Op().PlumGoodBadMode];
    for (int role = 0; role < 5; ++role) {
        SCOPED_TRACE(role);
        const int x = 4 - role;
        EXPECT_EQ(TextIn(c, R, 5, 5, x, 0, 1, 1), Term::MpPlumMisc[role]);
        EXPECT_EQ(TextIn(c, R, 5, 5, x, 1, 1, 1), Term::Divin8[plum->Plum[role]]);
        EXPECT_EQ(TextIn(c, R, 5, 5, x, 3, 1, 1), Term::Five[plum->PlumFive[role]]);
        EXPECT_EQ(ColorIn(c, R, 5, 5, x, 3), MpColor::Brown);
        // A grade is a position in the symbol string. Role 0 shows no symbol whatever its grade,
        // and for the others grade 0 is blue and the rest red.
        const int grade = plum->PlumGoodbad[role];
        EXPECT_EQ(TextIn(c, R, 5, 5, x, 4, 1, 1), role == 0 ? QString() : symbols.mid(grade, 1));
        if (role > 0) {
            EXPECT_EQ(ColorIn(c, R, 5, 5, x, 4), grade != 0 ? MpColor::Red : MpColor::Blue);
        }
    }
    Op().ShowFiveColor = 1;
    const TRecordingCanvas colored = Trigrams(*plum);
    EXPECT_EQ(ColorIn(colored, R, 5, 5, 4, 3), TAlphaColor(fate->VojFateOp->FiveColor[plum->PlumFive[0]]));
}

TEST_F(PlumBlocks, SwapExchangesOnlyTheMutualColumns)
{
    plum->Plum = {1, 0, 4, 6, 3}; // 乾 坤 震 坎 離: every column differs
    plum->PlumGoodbad = {0, 1, 2, 0, 1};
    // Columns are read over their full height, so the label, name, element and grade have to move
    // together.
    const auto columns = [&] {
        const TRecordingCanvas c = Trigrams(*plum);
        QStringList out;
        for (int x = 0; x < 5; ++x)
            out << TextIn(c, R, 5, 5, x, 0, 1, 5);
        return out;
    };
    const QStringList before = columns();
    Op().ShowFKSwap = 1;
    const QStringList after = columns();
    EXPECT_EQ(after[2], before[1]);
    EXPECT_EQ(after[1], before[2]);
    // If the two columns were alike, the swap checks above would pass even when nothing had moved.
    EXPECT_NE(after[1], after[2]);
    for (int x : {0, 3, 4})
        EXPECT_EQ(after[x], before[x]) << x;
}

TEST_F(PlumBlocks, GradesPastTheSymbolsOrWithoutSymbolsShowNothing)
{
    Op().GoodBadSymbol[Op().PlumGoodBadMode] = QString();
    const TRecordingCanvas empty = Trigrams(*plum);
    EXPECT_EQ(TextIn(empty, R, 5, 5, 0, 4, 5, 1), QString());
    Op().GoodBadSymbol[Op().PlumGoodBadMode] = QStringLiteral("○");
    // One symbol serves grade 0 alone; 1 and 7 lie past its end and leave their cells empty. Role
    // 0 also has grade 0 but shows none, so the two circles stand in columns 0 and 3.
    plum->PlumGoodbad = {0, 0, 1, 7, 0};
    const TRecordingCanvas short_ = Trigrams(*plum);
    EXPECT_EQ(TextIn(short_, R, 5, 5, 0, 4, 5, 1), QStringLiteral("○○")); // roles 4 and 1
}

TEST_F(PlumBlocks, SixLineEngineGetsOnlyTheGrid)
{
    const TRecordingCanvas c = Trigrams(*divin);
    EXPECT_TRUE(c.Texts().isEmpty());
    EXPECT_TRUE(c.OpsOf(TCanvasOpKind::FillRect).isEmpty());
    int lines = 0;
    for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::Line))
        lines += op.Stroke.Color == DivinColor::Silver;
    // Five columns and five rows have 4 + 4 = 8 lines between them, and the frame is one rectangle
    // besides.
    EXPECT_EQ(lines, 8);
    EXPECT_EQ(c.OpsOf(TCanvasOpKind::DrawRect).size(), 1);
}

} // namespace
