// Luck-period rows and the timeline pillar cells.
#include "TimelineFixture.h"

#include "calendar/stems/VojFateFunc.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/timeline/VojMpShowFlow.h"
#include "engines/fate/VojFateOp.h"
#include "support/ChartPicture.h"

#include <functional>
#include <optional>

namespace {

using Flow = TimelineFixture;

// Columns of the luck cells, from the texts of row 1 of an n x 3 grid of
// cells 60 wide and 100 high.
QList<int> StemColumns(const TRecordingCanvas &Canvas)
{
    QList<int> columns;
    for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Text))
        if (int(op.Rect.center().y() / 100) == 1)
            columns.append(int(op.Rect.center().x() / 60));
    return columns;
}

TEST_F(Flow, LuckRowCellsOrderAndCurrentPeriod)
{
    struct Case
    {
        bool UseFlowBig;
        int Order;
        int Cells;
        int FirstColumn;
        int NowColumn;
    };
    // Period 3 is current: index 3 of 1..10, or of 0..11.
    const Case cases[] = {{false, 0, 10, 9, 7}, {false, 1, 10, 0, 2}, {true, 0, 12, 11, 8}, {true, 1, 12, 0, 3}};
    for (const Case &c : cases) {
        soft->SysOp->ShowFlowOrder = c.Order;
        fate->NowFlowBig = 3;
        TRecordingCanvas canvas;
        DrawBigs(*soft, *fate, canvas, QRectF(0, 0, 60.0 * c.Cells, 300), c.UseFlowBig, true);
        const QList<int> columns = StemColumns(canvas);
        ASSERT_EQ(columns.size(), c.Cells) << c.UseFlowBig;
        EXPECT_EQ(columns.first(), c.FirstColumn) << "the first period drawn stands here";
        int filled = 0;
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::FillRect))
            if (op.Fill.Color == MpFlowColor::NowPeriod) {
                ++filled;
                EXPECT_EQ(int(op.Rect.center().x() / 60), c.NowColumn) << c.UseFlowBig << c.Order;
            }
        EXPECT_EQ(filled, 1);
    }
    // Without Fixed, four periods from the one before the current.
    soft->SysOp->ShowFlowOrder = 1;
    fate->NowFlowBig = 6;
    TRecordingCanvas four;
    const QRectF r4(0, 0, 240, 300);
    DrawBigs(*soft, *fate, four, r4, false, false);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(TextAt(four, r4, 4, 3, c, 1), Term::Stem[fate->BgBigPP[5 + c].TG()]) << c;
    // A current period outside the row highlights nothing.
    fate->NowFlowBig = 15;
    TRecordingCanvas none;
    DrawBigs(*soft, *fate, none, QRectF(0, 0, 600, 300), false, true);
    for (const TCanvasOp &op : none.OpsOf(TCanvasOpKind::FillRect))
        EXPECT_NE(op.Fill.Color, MpFlowColor::NowPeriod);
}

TEST_F(Flow, LuckCellsShowTheEngineAgesWholePastOneHundred)
{
    soft->SysOp->ShowFlowOrder = 1;
    fate->BgBigPP[10].SetAge(105);
    // As a user sees it: the tenth period's three digits inside its cell.
    {
        const QRectF cells(0, 0, 400, 120);
        picturecheck::TMeasuredCanvas drawn = RenderChartPicture(
            QStringLiteral("luck-row-past-100"), cells.size().toSize(), {1, 2}, [&](TCanvas &Canvas, double Scale) {
                DrawBigs(*soft, *fate, Canvas, QRectF(0, 0, cells.width() * Scale, cells.height() * Scale), false,
                         true);
            });
        std::optional<TCanvasOp> age;
        for (const TCanvasOp &op : drawn.OpsOf(TCanvasOpKind::Text))
            if (op.Text == QStringLiteral("105"))
                age = op;
        ASSERT_TRUE(age.has_value());
        const QRectF cell(9 * cells.width() / 10, 0, cells.width() / 10, cells.height() / 3);
        EXPECT_TRUE(cell.contains(drawn.InkBox(*age))) << drawn.InkBox(*age).width();
    }
    TRecordingCanvas canvas;
    const QRectF r(0, 0, 600, 300);
    DrawBigs(*soft, *fate, canvas, r, false, true);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(TextAt(canvas, r, 10, 3, i - 1, 0), QString::number(fate->BgBigPP[i].Age())) << i;
        EXPECT_EQ(TextAt(canvas, r, 10, 3, i - 1, 1), Term::Stem[fate->BgBigPP[i].TG()]) << i;
        EXPECT_EQ(TextAt(canvas, r, 10, 3, i - 1, 2), Term::Bran[fate->BgBigPP[i].DG()]) << i;
    }
    // The tenth period of a long life: its age whole, in its cell.
    EXPECT_EQ(TextAt(canvas, r, 10, 3, 9, 0), QStringLiteral("105"));
    for (const int age : {99, 100, 101})
        EXPECT_EQ(LuckAgeText(age), QString::number(age));
    // Ages alternate tomato (odd periods) and brown (even).
    EXPECT_EQ(FindText(canvas, QString::number(fate->BgBigPP[1].Age()))->Fill.Color, MpFlowColor::Tomato);
    EXPECT_EQ(FindText(canvas, QString::number(fate->BgBigPP[2].Age()))->Fill.Color, MpFlowColor::Brown);
}

TEST_F(Flow, TimelineCellHasFivePlusOneRowPerPresentCaption)
{
    const TPillar pillar = date->P4[0]; // 甲子
    const double h = 700;
    for (int bigMode : {0, 1, 2})
        for (bool flowLabel : {false, true})
            for (int number : {-1, 1990})
                for (const QString &text1 : {QString(), QStringLiteral("甲")})
                    for (const QString &text2 : {QString(), QStringLiteral("2/4")})
                        for (int age : {-1, 7}) {
                            const int p = (bigMode == 2) + flowLabel + (number >= 0) + !text1.isEmpty() +
                                          !text2.isEmpty() + (age >= 0);
                            ASSERT_EQ(FlowPillarExtraRows(bigMode, flowLabel, age, number, text1, text2), p);
                            TRecordingCanvas canvas;
                            DrawFlowPillar(*soft, *fate, canvas, QRectF(0, 0, 300, h), 5, pillar, 0, bigMode, flowLabel,
                                           age, number, text1, text2, {}, {}, MpColor::Red);
                            const double row = h / (5 + p);
                            const TCanvasOp *branch = FindText(canvas, Term::Bran[pillar.DG()]);
                            ASSERT_NE(branch, nullptr);
                            EXPECT_NEAR(branch->Rect.center().y(), (p + 3) * row, 0.5)
                                << bigMode << flowLabel << number << age;
                            EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::Line).size(), p) << "a line under each caption row";
                            // Captions and numbers show in the flow form only.
                            EXPECT_EQ(Shows(canvas, QStringLiteral("1990")), number >= 0 && bigMode == 0);
                            EXPECT_EQ(Shows(canvas, Term::MpBgMisc[51]), flowLabel && bigMode == 0);
                            EXPECT_EQ(Shows(canvas, Term::MpBgMisc[29]), bigMode == 2);
                            if (age >= 0) {
                                const TCanvasOp *ageOp = FindText(canvas, QStringLiteral("7") + Term::Age[1]);
                                ASSERT_NE(ageOp, nullptr);
                                EXPECT_EQ(ageOp->Fill.Color, bigMode == 0 ? MpColor::Purple : MpColor::Brown);
                            }
                        }
}

TEST_F(Flow, SideColumnFollowsTheTenStarSetting)
{
    const int dayMaster = date->P4[2].TG();
    // 子 holds one hidden stem, 寅 three; types 1 and 2 add the stem's own ten star.
    struct Case
    {
        int Type;
        int Pillar;
        int SideTexts;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 2}, {1, 1, 4}, {2, 0, 2}, {2, 1, 4}, {3, 0, 1}, {4, 1, 1}, {5, 1, 1}};
    for (const Case &c : cases) {
        soft->SysOp->LastTGStarShowType = c.Type;
        TRecordingCanvas canvas;
        DrawFlowPillar(*soft, *fate, canvas, QRectF(0, 0, 300, 500), dayMaster, date->P4[c.Pillar], 0, 0, false, -1, -1,
                       QString(), QString(), {}, {}, MpColor::Red);
        QStringList side;
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
            if (op.Rect.center().x() > 200)
                side.append(op.Text);
        const QString joined = side.join(QString());
        // Vertical captions come one character at a time.
        const int count = c.Type >= 3 ? (joined.isEmpty() ? 0 : 1) : int(side.size());
        EXPECT_EQ(count, c.SideTexts) << c.Type << " " << joined.toStdString();
        if (c.Type == 3) {
            EXPECT_EQ(joined, Term::FiveSound[date->P4[0].Five60()]);
        }
        if (c.Type == 5) {
            EXPECT_TRUE(joined.startsWith(QStringLiteral("自")));
        }
    }
}

TEST_F(Flow, DayLabelAndReferenceStem)
{
    TRecordingCanvas canvas;
    DrawFlowPillar(*soft, *fate, canvas, QRectF(0, 0, 300, 500), 5, date->P4[2], 2, 0, false, -1, -1, QString(),
                   QString(), {}, {}, MpColor::Red);
    EXPECT_TRUE(Shows(canvas, Term::DateLabel[2] + Term::MpBgMisc[4].mid(1, 1)));
    fate->BgTG = 5;
    TRecordingCanvas boxed;
    DrawFlowPillar(*soft, *fate, boxed, QRectF(0, 0, 300, 500), 5, date->P4[2], 1, 0, false, -1, -1, QString(),
                   QString(), {}, {}, MpColor::Red);
    EXPECT_TRUE(Shows(boxed, Term::MpBgMisc[60]));
    EXPECT_FALSE(Shows(boxed, Term::MpBgMisc[4]));
    EXPECT_EQ(FindText(boxed, Term::Stem[5])->Fill.Color, 0xFFFFFFFFu) << "the reference stem, white on grey";
}

TEST_F(Flow, PersonsPillarsAsCellsAndTheHourPlaceholder)
{
    const QRectF r(0, 0, 400, 500);
    for (int order : {0, 1}) {
        soft->SysOp->ShowFGOrder = order;
        TRecordingCanvas canvas;
        DrawFlowPillars4(*soft, *fate, canvas, r);
        // Stem texts at the stem row (0, 0, 2, 2) of each 3 x 5 cell, by column.
        QStringList stems(4);
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
            if (qAbs(op.Rect.center().y() - 100) < 1 && int(op.Rect.center().x()) % 100 < 67)
                stems[int(op.Rect.center().x() / 100)] += op.Text;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(stems[order == 1 ? i : 3 - i], Term::Stem[date->P4[i].TG()]) << i;
        EXPECT_TRUE(Shows(canvas, Term::MpBgMisc[4])) << "the day pillar carries its label";
        EXPECT_TRUE(FindText(canvas, Term::Bran[date->P4[1].DG()])->Font.Style.testFlag(TFontStyle::Bold));
    }
    fate->MyData->HourGood = true;
    TRecordingCanvas good;
    DrawFlowPillars4(*soft, *fate, good, r);
    EXPECT_EQ(good.Texts().count(Term::GoodBad[0]), 1);
    EXPECT_EQ(good.Texts().count(Term::DateLabel[3]), 1);
    EXPECT_EQ(good.Font().Style, TFontStyles()) << "the style is put back";
}

// The person's own stems and branches (the bold glyphs) take their element
// colour on the timeline exactly when they do on the natal chart: black
// while the pillars are not coloured, whatever the colour mode. Hidden
// stems keep their element colour either way.
TEST_F(Flow, PillarGlyphsFollowTheColouredPillarsSettingAsTheNatalChartDoes)
{
    using TDraw = std::function<void(TCanvas &)>;
    const QRectF cells(0, 0, 400, 500), rows(0, 0, 700, 200);
    const struct
    {
        const char *Name;
        TDraw Draw;
    } charts[] = {
        {"natal columns", [&](TCanvas &C) { DrawPillars4(*soft, *fate, C, cells); }},
        {"natal rows", [&](TCanvas &C) { DrawPillarRows4(*soft, *fate, C, rows); }},
        {"timeline cells", [&](TCanvas &C) { DrawFlowPillars4(*soft, *fate, C, cells); }},
        {"timeline rows",
         [&](TCanvas &C) {
             for (int i = 0; i < 4; ++i)
                 DrawFlowPillarRow(*soft, *fate, C, QRectF(0, 50.0 * i, 500, 50), date->P4[2].TG(), date->P4[i], -1,
                                   QString(), TFontStyle::Bold, MpColor::Red);
         }},
    };
    TVojFateOp &op = *fate->VojFateOp;
    op.ShowFGFontMode = 2; // by element
    op.FiveColor = {0xFF000020, 0xFF000021, 0xFF000022, 0xFF000023, 0xFF000024};
    soft->SysOp->LastTGStarShowType = 2;
    const auto fiveOf = [](const QString &Glyph) {
        const int stem = int(Term::Stem.indexOf(Glyph));
        return stem >= 0 ? GetStemFive(stem) : GetBranchFive(int(Term::Bran.indexOf(Glyph)));
    };
    for (const int sync : {0, 1}) {
        op.SyncFGColor = TFateByte(sync);
        for (const auto &chart : charts) {
            TRecordingCanvas canvas;
            chart.Draw(canvas);
            int pillarGlyphs = 0, hidden = 0;
            for (const TCanvasOp &text : canvas.OpsOf(TCanvasOpKind::Text)) {
                const bool glyph = Term::Stem.contains(text.Text) || Term::Bran.contains(text.Text);
                if (!glyph)
                    continue;
                const TAlphaColor element = op.FiveColor[size_t(fiveOf(text.Text))];
                if (text.Font.Style.testFlag(TFontStyle::Bold)) {
                    ++pillarGlyphs;
                    EXPECT_EQ(text.Fill.Color, sync ? element : MpColor::Black)
                        << chart.Name << " sync " << sync << " " << text.Text.toStdString();
                } else if (Term::Stem.contains(text.Text)) {
                    ++hidden;
                    EXPECT_EQ(text.Fill.Color, element) << chart.Name << " hidden " << text.Text.toStdString();
                }
            }
            EXPECT_EQ(pillarGlyphs, 8) << chart.Name << ": four stems and four branches";
            EXPECT_GE(hidden, 6) << chart.Name << ": the hidden stems of 子, 寅, 辰 and 子";
        }
    }
}

TEST_F(Flow, RowFormPlacesNumberPillarAndHiddenStems)
{
    soft->SysOp->LastTGStarShowType = 2;
    TRecordingCanvas canvas;
    const QRectF r(0, 0, 500, 100); // 10 x 2 cells of 50
    DrawFlowPillarRow(*soft, *fate, canvas, r, 5, date->P4[1], 2024, QString(), {}, MpColor::Red);
    const TCanvasOp *number = FindText(canvas, QStringLiteral("2024"));
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->Rect.center().x(), 50, 0.5);
    const TCanvasOp *stem = FindText(canvas, Term::Stem[date->P4[1].TG()]);
    ASSERT_NE(stem, nullptr);
    EXPECT_NEAR(stem->Rect.center().x(), 200, 0.5);
    int hidden = 0;
    for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
        if (op.Rect.center().x() > 350)
            ++hidden;
    EXPECT_EQ(hidden, 3) << "寅 holds three hidden stems";
}

} // namespace

#include "charts/timeline/VojMpShowCastPillars.h"
#include "engines/divin/VojBgDivin.h"

namespace {

TEST_F(Flow, CastPillarsWithOneOrTwoMinutePillars)
{
    TVojDate &cast = soft->VojBgDivin->MyBgDivin().BgDivinDate();
    cast.AccDate(1, 2024, 3, 5, 14, 47, 0, 0);
    // The person's unused hour does not reach a cast.
    fate->MyData->HourGood = true;
    for (int five : {0, 1}) {
        soft->VojBgDivin->VojBgDivinOp().ShowPillar5 = five;
        const int columns = five ? 6 : 5;
        const QRectF r(0, 0, 100.0 * columns, 600);
        TRecordingCanvas canvas;
        DrawBgDivinPillars(*soft, canvas, r);
        QStringList labels;
        for (int c = 0; c < columns; ++c)
            labels.append(TextAt(canvas, r, columns, 6, c, 0));
        QStringList expected;
        for (int i = columns - 1; i >= 0; --i)
            expected.append(Term::DateLabel[std::min(i, 4)]);
        EXPECT_EQ(labels, expected) << "the year at the right, both minutes labelled with the minute word";
        EXPECT_FALSE(canvas.Texts().contains(Term::GoodBad[0]));
        EXPECT_TRUE(Shows(canvas, Term::DateLabel[2] + Term::MpBgMisc[4].mid(1, 1))) << "the day pillar's label";
        QString hour;
        for (int row = 1; row < 6; ++row)
            hour += TextAt(canvas, r, columns, 6, columns - 1 - 3, row);
        EXPECT_TRUE(hour.contains(Term::Stem[cast.P4[3].TG()]) && hour.contains(Term::Bran[cast.P4[3].DG()]))
            << "the hour pillar itself: " << hour.toStdString();
    }
    TRecordingCanvas rows;
    const QRectF r(0, 0, 1300, 500);
    DrawBgDivinPillarRows(*soft, rows, r);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TextAt(rows, r, 13, 5, 0, i), Term::DateLabel[i]) << "the sixth pillar has no row";
}

} // namespace
