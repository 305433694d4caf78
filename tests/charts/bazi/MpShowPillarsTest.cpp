// Pillar columns, the pillar sets and the compact table, for the person born
// 1984-02-04 23:30 in Taipei (甲子 year, 丙寅 month, 戊辰 day, 甲子 hour).
#include "support/TestEnv.h"
#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "core/settings/VojSysOp.h"
#include "engines/base/VojMyData.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojFolders.h"
#include "support/ChartPicture.h"
#include "support/Contrast.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace {

// The drawings take their settings from soft and the chart from fate, which is built apart from
// it. Members are destroyed in reverse order, so fate goes before soft. date is a borrowed pointer
// into fate->MyData and is valid only as long as fate lives.
struct Pillars : ::testing::Test
{
    std::unique_ptr<TVojSoft> soft;
    std::unique_ptr<TVojFate> fate;
    const TVojDate *date = nullptr;

    void SetUp() override
    {
        // The reset comes before TVojSoft is built, so that soft starts from the reset folder.
        testenv::ResetUserFolder();
        soft = std::make_unique<TVojSoft>(0, false);
        fate = std::make_unique<TVojFate>(nullptr, nullptr);
        // The date has to be worked out first, because AccFate builds the fate from it.
        fate->MyData->FateDate().AccDate(1, 1984, 2, 4, 23, 30, 0, 0);
        fate->AccFate();
        date = &fate->MyData->FateDate();
    }
    // Vertical texts are drawn a character at a time: search the joined texts.
    static bool Shows(const TRecordingCanvas &Canvas, const QString &Text)
    {
        return Canvas.Texts().join(QString()).contains(Text);
    }
    static int CountText(const TRecordingCanvas &Canvas, const QString &Text)
    {
        // Counts texts that equal Text as a whole. Shows, in contrast, also finds a word spread
        // over several texts; such a word counts as 0 here.
        return int(Canvas.Texts().count(Text));
    }
};

TEST_F(Pillars, TaiXuanNumbers)
{
    // Index 0 is the last of the cycle, 癸 or 亥, and index 1 is 甲 or 子. From index 1 the stems run
    // from 9 down to 5 twice, the branches from 9 down to 4 twice: 甲 and 己 (1 and 6) give 9, and
    // so do 子 and 午 (1 and 7).
    const int stems[10] = {5, 9, 8, 7, 6, 5, 9, 8, 7, 6};
    const int branches[12] = {4, 9, 8, 7, 6, 5, 4, 9, 8, 7, 6, 5};
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(TaiXuanStem(s), stems[s]) << Term::Stem.value(s).toStdString();
    for (int b = 0; b < 12; ++b)
        EXPECT_EQ(TaiXuanBranch(b), branches[b]) << Term::Bran.value(b).toStdString();
    // One beyond the stems and one before the branches: an index out of range gives 0, a value
    // that no stem or branch has.
    EXPECT_EQ(TaiXuanStem(10), 0);
    EXPECT_EQ(TaiXuanBranch(-1), 0);
}

// Other tests build on these pillars: they search for 甲 as the year stem and count the hidden
// stems of 子 and 寅. If the date calculation changes, this test shows the cause of their failures.
TEST_F(Pillars, FixtureIsTheExpectedChart)
{
    EXPECT_EQ(Term::Stem[date->P4[0].TG()] + Term::Bran[date->P4[0].DG()], QStringLiteral("甲子"));
    EXPECT_EQ(Term::Stem[date->P4[1].TG()] + Term::Bran[date->P4[1].DG()], QStringLiteral("丙寅"));
    EXPECT_EQ(Term::Stem[date->P4[2].TG()] + Term::Bran[date->P4[2].DG()], QStringLiteral("戊辰"));
}

TEST_F(Pillars, YearStandsRightUnlessTheOrderSaysLeft)
{
    const QRectF r(0, 0, 400, 400);
    for (int order : {0, 1}) {
        soft->SysOp->ShowFGOrder = order;
        TRecordingCanvas canvas;
        DrawPillars4(*soft, *fate, canvas, r);
        // The year pillar is drawn first; its stem is the first stem text.
        const QList<TCanvasOp> texts = canvas.OpsOf(TCanvasOpKind::Text);
        // 甲 is the stem of the year and of the hour, so the first one in drawing order is taken.
        // The columns are 400 / 4 = 100 wide: a centre at 350 gives column 3, one at 50 column 0.
        qsizetype first = -1;
        for (qsizetype i = 0; i < texts.size() && first < 0; ++i)
            if (texts[i].Text == QStringLiteral("甲"))
                first = i;
        ASSERT_GE(first, 0);
        const int column = int(texts[first].Rect.center().x() / 100);
        EXPECT_EQ(column, order == 1 ? 0 : 3) << order;
    }
}

TEST_F(Pillars, UnusedHourShowsThePlaceholderInEverySet)
{
    fate->MyData->HourGood = true;
    TRecordingCanvas set, table;
    DrawPillars4(*soft, *fate, set, QRectF(0, 0, 400, 400));
    EXPECT_EQ(CountText(set, Term::GoodBad[0]), 1);
    EXPECT_EQ(CountText(set, Term::DateLabel[3]), 1);
    DrawFGTable(*soft, *fate, table, QRectF(0, 0, 200, 100), date->P4, QString(), 0, false, false, false, 0xFFFFFFFF);
    EXPECT_TRUE(Shows(table, Term::GoodBad[0] + Term::DateLabel[3]));
    // Three pillars' stems and branches only.
    EXPECT_EQ(table.OpsOf(TCanvasOpKind::Text).size(), 3 * 2 + 2);
}

// In the ten-row cells of the five-pillar set the placeholder keeps the
// eight rows of a pillar column over the whole cell, so its two characters
// stand higher than the stem and branch beside it.
TEST_F(Pillars, FivePillarPlaceholderKeepsItsEightRowsOverTheWholeCell)
{
    fate->MyData->HourGood = true;
    const picturecheck::TMeasuredCanvas set = RenderChartPicture(
        QStringLiteral("charts-bazi-five-pillars-unused-hour"), QSize(500, 1000), {1},
        [&](TCanvas &C, double s) { DrawPillars5(*soft, *fate, C, QRectF(0, 0, 500 * s, 1000 * s)); });
    // Gives the middle of the first text equal to Text, or -1 if there is none, which is far from
    // both expected values and so fails the check.
    const auto centreOf = [&](const QString &Text) {
        for (const TCanvasOp &op : set.OpsOf(TCanvasOpKind::Text))
            if (op.Text == Text)
                return op.Rect.center().y();
        return -1.0;
    };
    // Eight rows over 1000 are 125 each, which puts the centres at 343.75 and 531.25. With ten
    // rows the same row numbers would give 275 and 425, far outside the tolerance of 1.
    EXPECT_NEAR(centreOf(Term::GoodBad[0]), 1000 * 2.75 / 8, 1);
    EXPECT_NEAR(centreOf(Term::DateLabel[3]), 1000 * 4.25 / 8, 1);
}

TEST_F(Pillars, RightSideModesChooseTheirTexts)
{
    const TPillar &year = date->P4[0];
    const TVojFateOp &op = *fate->VojFateOp;
    struct Case
    {
        int Type;
        QString Expected;
    };
    // The year pillar serves for all modes. Mode 4 takes the life stage of the day master on the
    // year's branch; mode 5 takes that of the pillar's own stem on its own branch and marks it
    // with 自.
    const Case cases[] = {
        {1, Term::Five.value(year.FiveTG())},
        {2, QString::number(year.SKFive())},
        {3, QString::number(TaiXuanStem(year.TG()))},
        {4, op.CSShowStr[GetLive12Stage(-1, EffectiveDayMaster(*fate, *date), year.DG(), op.BgLive12Mode)]},
        {5, QStringLiteral("自") + op.CSShowStr[GetLive12Stage(-1, year.TG(), year.DG(), op.BgLive12Mode)]},
    };
    for (const Case &c : cases) {
        soft->SysOp->LastFGRightShowType = c.Type;
        TRecordingCanvas canvas;
        DrawPillar(*soft, *fate, canvas, QRectF(0, 0, 120, 320), *date, 0, false, false);
        EXPECT_TRUE(Shows(canvas, c.Expected)) << c.Type << " " << c.Expected.toStdString();
        // The grey words beside the pillar read on the white paper.
        for (const TCanvasOp &op2 : canvas.OpsOf(TCanvasOpKind::Text))
            if (const QColor ink = QColor::fromRgba(op2.Fill.Color);
                ink.red() == ink.green() && ink.green() == ink.blue()) {
                EXPECT_GE(contrastwalk::InkRatio(op2.Fill.Color, 0xFFFFFFFF), contrastwalk::MinimumRatio)
                    << c.Type << " " << op2.Text.toStdString();
            }
    }
    // Both sides must be off for this check, as it looks for side text in grey anywhere in the
    // column.
    soft->SysOp->LastFGRightShowType = 0;
    soft->SysOp->LastFGLeftShowType = 0;
    TRecordingCanvas none;
    DrawPillar(*soft, *fate, none, QRectF(0, 0, 120, 320), *date, 0, false, false);
    for (const TCanvasOp &op2 : none.OpsOf(TCanvasOpKind::Text))
        EXPECT_NE(op2.Fill.Color, MpColor::TextGrey) << "mode 0 hides both sides: " << op2.Text.toStdString();
}

TEST_F(Pillars, HiddenStemsFillFromTheRightAndTheReferenceStemIsBoxed)
{
    // 子 holds one hidden stem, 寅 three.
    struct Case
    {
        int Index;
        int Hidden;
    };
    for (const Case &c : {Case{0, 1}, Case{1, 3}}) {
        TRecordingCanvas canvas;
        const QRectF r(0, 0, 120, 320);
        DrawPillar(*soft, *fate, canvas, r, *date, c.Index, false, false);
        // The column is 320 high with eight rows of 40. Row 5, y 200 to 240, holds the hidden
        // stems, so the texts centred there are counted.
        int hidden = 0;
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
            if (int(op.Rect.center().y() / 40) == 5)
                ++hidden;
        EXPECT_EQ(hidden, c.Hidden) << c.Index;
    }
    TRecordingCanvas plain;
    DrawPillar(*soft, *fate, plain, QRectF(0, 0, 120, 320), *date, 2, true, false);
    EXPECT_TRUE(Shows(plain, Term::MpBgMisc.value(4)));
    EXPECT_TRUE(plain.OpsOf(TCanvasOpKind::FillRect).isEmpty()) << "no box without a reference stem";

    // The day's own stem becomes the reference stem. The caption changes from entry 4 to entry 60,
    // and a grey box is filled that was absent before.
    fate->BgTG = date->P4[2].TG();
    TRecordingCanvas boxed;
    DrawPillar(*soft, *fate, boxed, QRectF(0, 0, 120, 320), *date, 2, true, false);
    EXPECT_TRUE(Shows(boxed, Term::MpBgMisc.value(60)));
    EXPECT_FALSE(boxed.OpsOf(TCanvasOpKind::FillRect).isEmpty());
    EXPECT_EQ(boxed.OpsOf(TCanvasOpKind::FillRect)[0].Fill.Color, MpColor::TextGrey);
}

TEST_F(Pillars, TableRowsLabelsAndNayin)
{
    TRecordingCanvas canvas;
    DrawFGTable(*soft, *fate, canvas, QRectF(0, 0, 250, 160), date->P4, QStringLiteral("八字"), MpColor::Purple, true,
                true, true, 0xFFF0FFF0);
    // The assertion guards the access to Ops[0]. The background must be the first operation, since
    // it would cover whatever was drawn before it.
    ASSERT_FALSE(canvas.Ops.isEmpty());
    EXPECT_EQ(canvas.Ops[0].Kind, TCanvasOpKind::FillRect);
    EXPECT_EQ(canvas.Ops[0].Fill.Color, 0xFFF0FFF0u);
    EXPECT_TRUE(canvas.Texts().contains(Term::Bir12.value(date->P4[0].DG()))) << "zodiac label of the year";
    EXPECT_TRUE(canvas.Texts().contains(Term::MpBgMisc.value(9)));
    EXPECT_TRUE(canvas.Texts().contains(Term::Five.value(date->P4[0].Five())));

    TRecordingCanvas noLabels;
    // With the first two flags off and the last one on, the row caption goes but the five-element
    // names stay.
    DrawFGTable(*soft, *fate, noLabels, QRectF(0, 0, 250, 100), date->P4, QString(), 0, false, false, true, 0xFFFFFFFF);
    EXPECT_FALSE(noLabels.Texts().contains(Term::MpBgMisc.value(9))) << "no caption without a label row";
    EXPECT_TRUE(noLabels.Texts().contains(Term::Five.value(date->P4[0].Five())));
}

TEST_F(Pillars, PicturesAtScaleOneAndTwo)
{
    soft->SysOp->LastFGRightShowType = 1;
    // The blocks are 10 apart and lie inside the 940 by 440 picture, so text that spills into a
    // gap or the margin is found by TextsOutside.
    const QList<QRectF> blocks = {{0, 0, 360, 440}, {370, 0, 190, 110}, {370, 120, 560, 320}};
    picturecheck::TMeasuredCanvas drawn =
        RenderChartPicture(QStringLiteral("charts-bazi-pillars"), QSize(940, 440), {1, 2}, [&](TCanvas &C, double s) {
            // Corner and size are both multiplied by the scale, so the blocks keep their places
            // relative to the picture at 1 and at 2.
            const auto R = [&](int i) { return QRectF(blocks[i].topLeft() * s, blocks[i].size() * s); };
            DrawPillars4(*soft, *fate, C, R(0));
            DrawFGTable(*soft, *fate, C, R(1), date->P4, QStringLiteral("節氣四柱"), MpColor::Purple, true, false,
                        false, 0xFFFFFFFF);
            DrawPillarRows4(*soft, *fate, C, R(2));
        });
    // The four pillars in the big table and in the small one.
    for (const QRectF &block : {blocks[0], blocks[1]})
        for (int p = 0; p < 4; ++p) {
            EXPECT_TRUE(picturecheck::TextIn(drawn, block).contains(Term::Stem.value(date->P4[p].TG()))) << p;
            EXPECT_TRUE(picturecheck::TextIn(drawn, block).contains(Term::Bran.value(date->P4[p].DG()))) << p;
        }
    EXPECT_TRUE(picturecheck::TextIn(drawn, blocks[1]).contains(QStringLiteral("節氣四柱")));
    EXPECT_FALSE(picturecheck::TextIn(drawn, blocks[2]).isEmpty());
    EXPECT_TRUE(picturecheck::TextsOutside(drawn, blocks).isEmpty())
        << picturecheck::Lines(picturecheck::TextsOutside(drawn, blocks));
}

} // namespace

namespace {

TEST_F(Pillars, RowsKeepTheYearOnTopWithADashedLineBetweenStemAndBranch)
{
    const QRectF r(0, 0, 560, 400); // 14 columns of 40, rows of 100
    // Unlike the columns of DrawPillars4, the rows do not follow ShowFGOrder: the year stays in
    // the top row, y below 100. Its stem block starts at column 3 and is four wide, so the centre
    // is 3 + 4 / 2 = 5 columns, x 200.
    for (int order : {0, 1}) {
        soft->SysOp->ShowFGOrder = order;
        TRecordingCanvas canvas;
        DrawPillarRows4(*soft, *fate, canvas, r);
        const QList<TCanvasOp> texts = canvas.OpsOf(TCanvasOpKind::Text);
        const auto first = std::find_if(texts.begin(), texts.end(),
                                        [](const TCanvasOp &Op) { return Op.Text == QStringLiteral("甲"); });
        ASSERT_NE(first, texts.end());
        EXPECT_LT(first->Rect.center().y(), 100) << "the year pillar is the top row whatever the order";
        EXPECT_NEAR(first->Rect.center().x(), 5 * 40, 1) << "stem block (3, 0, 4, 3)";
    }
    TRecordingCanvas row;
    DrawPillarRow(*soft, *fate, row, QRectF(0, 0, 560, 90), *date, 1, false, 2);
    const QList<TCanvasOp> lines = row.OpsOf(TCanvasOpKind::Line);
    ASSERT_EQ(lines.size(), 3);
    // Gathers the x of the dashed lines. The whole list is compared, so exactly one of the three
    // may be dashed, at 7 × 40 = 280, where the stem block of columns 3 to 6 ends.
    QList<double> dashed;
    for (const TCanvasOp &line : lines)
        if (line.Stroke.Dash == TStrokeDash::Dash)
            dashed.append(line.From.x());
    EXPECT_EQ(dashed, QList<double>{7 * 40});
    // A dash left on the canvas would carry over to lines drawn later, such as those of the next
    // row.
    EXPECT_EQ(row.Stroke().Dash, TStrokeDash::Solid) << "the dash is put back";
    // 寅 holds three hidden stems, in columns 13, 12, 11 from the main one.
    int hidden = 0;
    // The row is 90 high, so y below 30 is its top third. An x beyond 440 leaves columns 11 to 13,
    // one for each of the three stems.
    for (const TCanvasOp &op : row.OpsOf(TCanvasOpKind::Text))
        if (op.Rect.center().y() < 30 && op.Rect.center().x() > 11 * 40)
            ++hidden;
    EXPECT_EQ(hidden, 3);

    // HourGood true marks the hour as not used; the rows then show the placeholder once, like the
    // column set.
    fate->MyData->HourGood = true;
    TRecordingCanvas placeholder;
    DrawPillarRows4(*soft, *fate, placeholder, r);
    EXPECT_EQ(CountText(placeholder, Term::GoodBad[0]), 1);
}

} // namespace
