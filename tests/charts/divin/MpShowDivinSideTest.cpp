// The blocks beside the six-line table: the date pillars, the summary
// column, the element table, the spirit branches and the season table.
#include "DivinFixture.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "charts/divin/VojMpShowDivinBase.h"
#include "charts/divin/VojMpShowDivinSide.h"
#include "core/settings/VojSysOp.h"
#include "engines/divin/VojDivinTables.h"
#include "foundation/lang/VojLangWords.h"

namespace {

// Draws one block at a time into a 420 by 520 rectangle and reads the recorded text and colours
// back by cell. The blocks have grids of their own, so a lookup repeats the columns and rows of
// its block: 3 by 3 for the pillars, 3 by 13 for the summary, 7 by 6 for the elements, 6 by 7 for
// the spirits, 6 by 6 for the seasons. Tests alter the engine, its date record or a setting first
// and draw afterwards. Elements count from 0 for wood to 4 for water, branches from 0 for 亥 to 11
// for 戌.
struct DivinSide : DivinFixture
{
    const QRectF R{0, 0, 420, 520};
    const TVojDate &Date() const { return divin->MyDivin().DivinDate(); }
    TAlphaColor FiveColor(int Five) const { return TAlphaColor(fate->VojFateOp->FiveColor[Five]); }
};

TEST_F(DivinSide, DatePillarsRunByTheOrderSetting)
{
    struct Case
    {
        int Order;
        int YearColumn, DayColumn;
    };
    // Of these settings, 1 alone puts the year at the left. Both 0 and 2 turn the order round,
    // with the day in column 0 and the year in column 2.
    for (const Case &k : {Case{1, 0, 2}, Case{0, 2, 0}, Case{2, 2, 0}}) {
        SCOPED_TRACE(k.Order);
        soft->SysOp->ShowDivinFGOrder = k.Order;
        TRecordingCanvas c;
        DrawDivinDatePillars(*soft, c, R, Date());
        EXPECT_EQ(TextIn(c, R, 3, 3, k.YearColumn, 0, 1, 1), Term::DateLabel[0]);
        EXPECT_EQ(TextIn(c, R, 3, 3, k.DayColumn, 0, 1, 1), Term::DateLabel[2]);
        const TPillar &year = Date().P4[0];
        EXPECT_EQ(TextIn(c, R, 3, 3, k.YearColumn, 1, 1, 2), Term::Stem[year.TG()] + Bran(year.DG()));
        // Stem and branch are two separate texts, which the joined string above cannot show. The
        // size is asserted because pillar[0] is read next.
        const QList<TCanvasOp> pillar = TextOpsIn(c, R, 3, 3, k.YearColumn, 1, 1, 2);
        ASSERT_EQ(pillar.size(), 2);
        EXPECT_TRUE(pillar[0].Font.Style.testFlag(TFontStyle::Bold));
        EXPECT_FALSE(TextOpsIn(c, R, 3, 3, k.YearColumn, 0, 1, 1).first().Font.Style.testFlag(TFontStyle::Bold));
    }
}

TEST_F(DivinSide, SummaryNamesTheHexagramsAndTheQuestion)
{
    TRecordingCanvas c;
    DrawDivinSummary(*soft, c, R, *divin);
    // Four characters of the name are compared, and startsWith allows more text to follow in the
    // same block of cells.
    const auto name = [](int n) { return Term::Divin64[n].left(4); };
    // The changed hexagram stands to the left of the primary one; lower down, the first hexagram
    // stands to the left of the mutual one.
    EXPECT_TRUE(TextIn(c, R, 3, 13, 0, 3, 1, 4).startsWith(name(divin->Div64[2])));
    EXPECT_EQ(ColorIn(c, R, 3, 13, 0, 3), MpColor::Red);
    EXPECT_TRUE(TextIn(c, R, 3, 13, 1, 3, 1, 4).startsWith(name(divin->Div64[1])));
    EXPECT_EQ(ColorIn(c, R, 3, 13, 1, 3), MpColor::Blue);
    EXPECT_TRUE(TextIn(c, R, 3, 13, 0, 9, 1, 4).startsWith(name(divin->FirstDivin[1])));
    EXPECT_TRUE(TextIn(c, R, 3, 13, 1, 9, 1, 4).startsWith(name(divin->Div64[4])));
    EXPECT_EQ(TextIn(c, R, 3, 13, 2, 3, 1, 10), QStringLiteral("問新工作"));
    EXPECT_EQ(TextIn(c, R, 3, 13, 2, 1, 1, 2), QStringLiteral("事由"));
    // Two cells wide and one high, so the one-character labels over columns 0 and 1 are read as a
    // single string.
    EXPECT_EQ(TextIn(c, R, 3, 13, 0, 1, 2, 1), QStringLiteral("變本"));
    EXPECT_EQ(TextIn(c, R, 3, 13, 0, 7, 2, 1), QStringLiteral("首互"));
    EXPECT_EQ(TextIn(c, R, 3, 13, 0, 8, 1, 1), Term::Five[divin->GonFive]);
    EXPECT_EQ(ColorIn(c, R, 3, 13, 0, 8), DivinColor::White);
    // The expected date goes through the application's own formatter, so the check is not tied to
    // one written form.
    const QString date = soft->SysOp->ShowDateYMD1(Date().DateTime(), false, false);
    EXPECT_EQ(TextIn(c, R, 3, 13, 0, 0, 3, 1), date);
    EXPECT_EQ(ColorIn(c, R, 3, 13, 0, 0, 3, 1), MpColor::Red);

    // With UseFG the top row carries a grey notice where the red date stood. The second drawing
    // needs its own canvas, since the first still holds the date.
    divin->MyDivin().UseFG = true;
    TRecordingCanvas entered;
    DrawDivinSummary(*soft, entered, R, *divin);
    EXPECT_EQ(TextIn(entered, R, 3, 13, 0, 0, 3, 1), Translate(QStringLiteral("InputFG4")));
    EXPECT_EQ(ColorIn(entered, R, 3, 13, 0, 0, 3, 1), MpColor::TextGrey);
}

// A time cast made for another moment than its cast date names that moment
// under the date; any other cast, or one made for its cast date to the
// minute, shows the date alone.
TEST_F(DivinSide, SummaryDateNamesTheMomentOfATimeCastMadeForAnother)
{
    // A reference into the engine, so changes to the record reach the next drawing without casting
    // again.
    TMyDivin &record = divin->MyDivin();
    record.DivinDate().SetVojDate(1, 2026, 12, 25, 13, 4, 0, 0);
    const QString date = soft->SysOp->ShowDateYMD1(record.DivinDate().DateTime(), false, false);
    struct Case
    {
        int GetType;
        int Hour, Minute, Second;
        bool Apart;
    };
    // The minute decides: 13:04:30 is 30 seconds from the cast date's 13:04:00 and still counts as
    // the same moment, while 13:05:00 does not. Kinds 0, 1 and 3 ignore the moment even though it
    // is twelve hours off.
    const Case cases[] = {
        {2, 1, 4, 0, true},    // the hour set on the time page
        {2, 13, 5, 0, true},   // a minute on
        {2, 13, 4, 30, false}, // the same minute
        {0, 1, 4, 0, false},   // a coin cast: its time-cast moment is not its numbers
        {1, 1, 4, 0, false},   {3, 1, 4, 0, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.GetType << " " << k.Hour << ":" << k.Minute << ":" << k.Second);
        record.GetType = std::uint8_t(k.GetType);
        record.GetDivinDate().SetVojDate(1, 2026, 12, 25, k.Hour, k.Minute, k.Second, 0);
        TRecordingCanvas c;
        DrawDivinSummary(*soft, c, R, *divin);
        // The moment is formatted with the second argument true, unlike the date, and comes after
        // the date in the text read back.
        const QString moment = soft->SysOp->ShowDateYMD1(record.GetDivinDate().DateTime(), true, false);
        EXPECT_EQ(TextIn(c, R, 3, 13, 0, 0, 3, 1), k.Apart ? date + moment : date);
        // The helper gives null when there is no separate moment, so its answer has to agree with
        // what was drawn.
        EXPECT_EQ(TimeCastMomentApart(*soft, *divin) != nullptr, k.Apart);
    }
    // The last case left kind 3 and a moment of 1:04. Going back to kind 2 makes that moment due
    // again, so its absence below is owed to UseFG alone.
    record.GetType = 2;
    record.UseFG = true; // pillars given: no date, no moment
    TRecordingCanvas entered;
    DrawDivinSummary(*soft, entered, R, *divin);
    EXPECT_EQ(TextIn(entered, R, 3, 13, 0, 0, 3, 1), Translate(QStringLiteral("InputFG4")));
}

TEST_F(DivinSide, HexagramMarkTakesTheFirstRuleThatHolds)
{
    struct Case
    {
        bool Harmony, Clash, Wander, Return;
        QString Mark;
        TAlphaColor Color;
    };
    // The first three cases set two flags at once to fix the order: harmony goes before wander,
    // clash before return, and wander before return. With no flag set the plain word appears.
    const Case cases[] = {
        {true, false, true, false, QStringLiteral("合"), DivinColor::White},
        {false, true, false, true, QStringLiteral("沖"), DivinColor::White},
        {false, false, true, true, QStringLiteral("游"), DivinColor::White},
        {false, false, false, true, QStringLiteral("歸"), DivinColor::White},
        {false, false, false, false, QStringLiteral("卦"), MpColor::Black},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.Mark.toStdString());
        // Index 2 is the changed hexagram, whose mark sits in column 0. All four flags are written
        // each time, because one engine serves the whole loop.
        divin->Divin6H[2] = k.Harmony;
        divin->Divin6S[2] = k.Clash;
        divin->DivinOut[2] = k.Wander;
        divin->DivinIn[2] = k.Return;
        TRecordingCanvas c;
        DrawDivinSummary(*soft, c, R, *divin);
        EXPECT_EQ(TextIn(c, R, 3, 13, 0, 2, 1, 1), k.Mark);
        EXPECT_EQ(ColorIn(c, R, 3, 13, 0, 2), k.Color);
        // Cell (0, 2) is 420 / 3 = 140 wide and 520 / 13 = 40 high, so it starts at y = 80. White
        // marks stand on a blue box in that cell; the plain black word has none.
        bool box = false;
        for (const TCanvasOp &op : c.OpsOf(TCanvasOpKind::FillRect))
            box |= op.Fill.Color == DivinColor::RoyalBlue && QRectF(0, 80, 140, 40).contains(op.Rect);
        EXPECT_EQ(box, k.Color == DivinColor::White);
    }
}

TEST_F(DivinSide, FiveTableRowsStartWithTheMonthsElement)
{
    TRecordingCanvas c;
    DrawDivinFiveTable(*soft, c, R, *divin);
    // Pillar 1 is the month, which decides the order of the rows; pillar 2 is the day, which
    // decides the stages in column 4.
    const int mb = Date().P4[1].DG(), db = Date().P4[2].DG();
    const int palace = DivinTable::PalaceFive[divin->Gon[0]];
    EXPECT_EQ(TextIn(c, R, 7, 6, 0, 0, 2, 1), Bran(mb) + Term::DateLabel[1]);
    EXPECT_EQ(TextIn(c, R, 7, 6, 5, 0, 2, 1), QStringLiteral("變爻"));
    for (int y = 1; y <= 5; ++y) {
        SCOPED_TRACE(y);
        // Row 1 is the month's own element and the others follow in cycle order: for a month of
        // water (4) the rows are 4, 0, 1, 2, 3. The relation r counts from the palace's element,
        // which itself gives 6 % 5 = 1; adding 6 instead of 1 keeps the difference from going
        // negative.
        const int e = (y - 1 + GetBranchFive(mb)) % 5, r = (e - palace + 6) % 5;
        EXPECT_EQ(TextIn(c, R, 7, 6, 0, y, 1, 1), Term::Five[e]);
        EXPECT_EQ(ColorIn(c, R, 7, 6, 0, y), FiveColor(e));
        // This word goes by the row and not by the element, because the row is the element's
        // distance from the month's element.
        EXPECT_EQ(TextIn(c, R, 7, 6, 1, y, 1, 1), Term::Won[y - 1]);
        EXPECT_EQ(TextIn(c, R, 7, 6, 2, y, 1, 1), Term::Intimate1[r]);
        EXPECT_EQ(TextIn(c, R, 7, 6, 4, y, 1, 1), Term::CS1[GetLive12Stage(e, -1, db, 1)]);
    }
}

TEST_F(DivinSide, UseMarkFollowsTheRelationOrTheSelfLinesElement)
{
    const int mb = Date().P4[1].DG();
    const int palace = DivinTable::PalaceFive[divin->Gon[0]];
    // The row formula turned round. In a month of water (4), fire (1) gives (1 - 4 + 5) % 5 + 1 =
    // 3, the third of the rows 4, 0, 1, 2, 3.
    const auto rowOf = [&](int Five) { return (Five - GetBranchFive(mb) + 5) % 5 + 1; };
    const auto useRows = [&](int UseGod) {
        divin->MyDivin().UseGod = std::uint8_t(UseGod);
        TRecordingCanvas c;
        DrawDivinFiveTable(*soft, c, R, *divin);
        // All marked rows are collected, so a missing or second mark fails the comparison just as
        // a wrong row does.
        QList<int> rows;
        for (int y = 1; y <= 5; ++y)
            if (TextIn(c, R, 7, 6, 3, y, 1, 1) == QStringLiteral("用"))
                rows.append(y);
        return rows;
    };
    // The relation formula turned round: relation 1 gives palace + 5, the palace's own element,
    // and relation 0 gives the element before it in the cycle.
    for (int rel = 0; rel < 5; ++rel)
        EXPECT_EQ(useRows(rel), QList<int>{rowOf((palace + rel + 4) % 5)}) << rel;
    // Choices 5 and 6 name no relation. They take the element of the branch in slots 6 and 7,
    // which follow the six lines.
    EXPECT_EQ(useRows(5), QList<int>{rowOf(GetBranchFive(divin->DivinPP[0][6].DG()))});
    EXPECT_EQ(useRows(6), QList<int>{rowOf(GetBranchFive(divin->DivinPP[0][7].DG()))});
}

TEST_F(DivinSide, MovingStagesJoinUnderTheirRelation)
{
    // Two moving lines of one relation, none of the others.
    for (int i = 0; i < 6; ++i) {
        divin->Bit[0][i] = i < 2 ? 2 : 1;
        divin->Intimate[0][i] = i < 2 ? 3 : 0;
        divin->DivinPP[0][i] = TPillar(1, 4);              // 卯, wood
        divin->DivinPP[2][i] = TPillar(1, i == 0 ? 0 : 7); // wood at 亥 (生) and 午 (死)
    }
    TRecordingCanvas c;
    DrawDivinFiveTable(*soft, c, R, *divin);
    const int palace = DivinTable::PalaceFive[divin->Gon[0]];
    const int mb = Date().P4[1].DG();
    QString expected = Term::CS1[GetLive12Stage(0, -1, 0, 1)] + Term::CS1[GetLive12Stage(0, -1, 7, 1)];
    for (int y = 1; y <= 5; ++y) {
        // Relation 3 falls on one of the five rows. Both stages have to stand there, and the other
        // four cells stay empty.
        const int e = (y - 1 + GetBranchFive(mb)) % 5, r = (e - palace + 6) % 5;
        EXPECT_EQ(TextIn(c, R, 7, 6, 5, y, 2, 1), r == 3 ? expected : QString()) << y;
    }
    // The string above was built by lookup; the literal fixes the words themselves.
    EXPECT_EQ(expected, QStringLiteral("生死"));
}

TEST_F(DivinSide, GodsTableAndTheVoidPairWrap)
{
    divin->God[2] = 11; // 戌 and 亥
    TRecordingCanvas c;
    DrawDivinGods(*soft, c, R, *divin);
    EXPECT_EQ(TextIn(c, R, 6, 7, 0, 5, 1, 1), Bran(11));
    // The second void branch is 11 + 1 = 12, which wraps round to 0.
    EXPECT_EQ(TextIn(c, R, 6, 7, 0, 6, 1, 1), Bran(0));
    EXPECT_EQ(ColorIn(c, R, 6, 7, 0, 6), FiveColor(4));
    struct Case
    {
        int Column;
        QString Upper;
        int Branch;
        QString Lower;
    };
    // The columns do not follow the order of God: columns 2, 3 and 4 take entries 5, 4 and 3, and
    // the last one takes Body. An upper label covers rows 0 and 1 with its branch in row 2, a
    // lower label rows 3 and 4 with its branches beneath.
    const Case cases[] = {
        {0, QStringLiteral("日沖"), divin->God[0], QStringLiteral("空亡")},
        {1, QStringLiteral("月破"), divin->God[1], QStringLiteral("羊刃")},
        {2, QStringLiteral("桃花"), divin->God[5], QStringLiteral("干祿")},
        {3, QStringLiteral("劫煞"), divin->God[4], QStringLiteral("往亡")},
        {4, QStringLiteral("驛馬"), divin->God[3], QStringLiteral("天喜")},
        {5, QStringLiteral("卦身"), divin->Body, QStringLiteral("貴人")},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.Column);
        EXPECT_EQ(TextIn(c, R, 6, 7, k.Column, 0, 1, 2), k.Upper);
        EXPECT_EQ(TextIn(c, R, 6, 7, k.Column, 2, 1, 1), Bran(k.Branch));
        EXPECT_EQ(TextIn(c, R, 6, 7, k.Column, 3, 1, 2), k.Lower);
    }
    // One branch has rows 5 and 6 to itself here, whereas the last column holds two in the same
    // space.
    EXPECT_EQ(TextIn(c, R, 6, 7, 1, 5, 1, 2), Bran(divin->God[9]));
    EXPECT_EQ(TextIn(c, R, 6, 7, 5, 5, 1, 2), Bran(divin->God[6]) + Bran(divin->God[7]));
}

TEST_F(DivinSide, SeasonTableIsFixed)
{
    TRecordingCanvas c;
    // No engine is passed, so the table cannot depend on the cast or its date.
    DrawSeasonFiveTable(*soft, c, R);
    // Down a column the elements start with the season's own and follow the cycle: spring reads
    // 木火土金水. The last heading takes columns 4 and 5, which is why the rows below it have five
    // characters for six columns.
    const QStringList rows = {QStringLiteral("春夏秋冬四土"), QStringLiteral("木火金水土"),
                              QStringLiteral("火土水木金"),   QStringLiteral("土金木火水"),
                              QStringLiteral("金水火土木"),   QStringLiteral("水木土金火")};
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(TextIn(c, R, 6, 6, 0, y, 6, 1), rows[y]) << y;
    // Looked up two cells wide, because the last element of a row shares columns 4 and 5. Row 1
    // ends in 土, element 2.
    EXPECT_EQ(ColorIn(c, R, 6, 6, 4, 1, 2, 1), FiveColor(2));
}

} // namespace
