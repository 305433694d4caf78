// The date headers and the four-pillar row, asserted on the recording
// canvas (texts, colours, styles, rows), and rendered for a person to read:
// born 1984-02-04 23:30 in Taipei.
#include "support/TestEnv.h"
#include "calendar/astro/AstroEngine.h"
#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneModule.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowHeader.h"
#include "core/settings/VojSysOp.h"
#include "engines/base/VojMyData.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncHtml.h"
#include "foundation/platform/VojFolders.h"
#include "support/ModulesEnvironment.h"
#include "support/TempHome.h"
#include "support/ChartPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// The registration runs as a static initialiser, so the environment is known to gtest before any
// test starts. gtest owns the object afterwards, so nothing here deletes it, and nothing reads the
// variable either.
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);

// gtest builds a new Header for each test, so settings or dates that one test changes on soft do
// not reach the next.
struct Header : ::testing::Test
{
    std::unique_ptr<TVojSoft> soft;
    // Borrowed from soft, which owns the chart data; valid only while soft lives and set anew in
    // SetUp.
    TVojDate *date = nullptr;
    // With 16 columns a cell is 40 wide; three rows are 40 high each, four rows are 30. The
    // expected cells and separator heights below depend on these sizes.
    const QRectF rect{0, 0, 640, 120};

    void SetUp() override
    {
        // The user folder and the default time zone are reset before the TVojSoft is built, so a
        // test does not begin with what an earlier one left in them.
        testenv::ResetUserFolder();
        DefaultTimeZone->Init();
        soft = std::make_unique<TVojSoft>(0, false);
        date = &soft->MyData().FateDate();
        date->AccDate(1, 1984, 2, 4, 23, 30, 0, 0); // solar date
    }
    // Finds the first drawn text equal to Text, so a text that occurs twice yields the one drawn
    // earlier. A missing text records a failure but does not stop the test: the caller goes on
    // with a default op, and its own expectations may then fail as well.
    TCanvasOp TextOp(const TRecordingCanvas &Canvas, const QString &Text) const
    {
        for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Text))
            if (op.Text == Text)
                return op;
        ADD_FAILURE() << "no text " << Text.toStdString();
        return TCanvasOp();
    }
    // The grid cell (column, row) an op's rectangle centre lies in.
    static QPoint Cell(const TCanvasOp &Op, const QRectF &R, int Cols, int Rows)
    {
        // R's origin is not subtracted, so R has to start at (0, 0). The division truncates: a
        // centre at x 180 in cells of 40 gives column 4. A text centred over two columns has its
        // centre on their shared edge and counts as the right-hand one.
        const QPointF c = Op.Rect.center();
        return QPoint(int(c.x() / (R.width() / Cols)), int(c.y() / (R.height() / Rows)));
    }
};

TEST_F(Header, InputClockHasThreeRowsWithTheHourInBlue)
{
    TRecordingCanvas canvas;
    DrawBirHeader(*soft, false, canvas, rect, *date, false, true, false, 16, false, true);
    EXPECT_EQ(BirHeaderRows(*date, false, true), 3);
    // The clock is matched as one text with its minutes, exactly as it was entered in SetUp.
    const TCanvasOp hour = TextOp(canvas, QStringLiteral("23:30"));
    EXPECT_EQ(hour.Fill.Color, MpColor::Blue);
    EXPECT_FALSE(hour.Font.Style.testFlag(TFontStyle::Underline));
    EXPECT_EQ(TextOp(canvas, QStringLiteral("1984")).Fill.Color, MpColor::Red);
    // Labels: year, month, day, hour in row 1; no hour label in the solar row.
    int hourLabels = 0;
    for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
        if (op.Text == Term::DateLabel[3])
            ++hourLabels;
    EXPECT_EQ(hourLabels, 1);
    // Index 0 relies on the drawing order: the year label is the first text put on the canvas. Its
    // centre has to lie in x 160 to 200 and y 40 to 80.
    const TCanvasOp yearLabel = canvas.OpsOf(TCanvasOpKind::Text)[0];
    EXPECT_EQ(yearLabel.Text, Term::DateLabel[0]);
    EXPECT_EQ(Cell(yearLabel, rect, 16, 3), QPoint(4, 1));
    // The outline, then one separator at row 1.
    EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::DrawRect).size(), 1);
    // An ASSERT, because the next line indexes the list. Three rows in a height of 120 put the
    // separator after the first row at y 40.
    ASSERT_EQ(canvas.OpsOf(TCanvasOpKind::Line).size(), 1);
    EXPECT_DOUBLE_EQ(canvas.OpsOf(TCanvasOpKind::Line)[0].From.y(), 40);
}

TEST_F(Header, CorrectedClockIsRedUnderlinedWithTheZoneLine)
{
    // Switching from the entered time to the zone time is what adds the fourth row and changes the
    // clock's colour and style.
    date->SetUseDateType(TUseDateType::Zone);
    TRecordingCanvas canvas;
    DrawBirHeader(*soft, false, canvas, rect, *date, false, true, false, 16, false, true);
    ASSERT_EQ(BirHeaderRows(*date, false, true), 4);
    // The expected clock is built from the date itself, so the test fixes the format and not the
    // corrected time. Minutes of zero are left out: 23:00 would be expected as "23".
    const QString clock = date->Minute() != 0 ? QString::asprintf("%02d:%02d", date->Hour(), date->Minute())
                                              : QString::asprintf("%02d", date->Hour());
    const TCanvasOp hour = TextOp(canvas, clock);
    EXPECT_EQ(hour.Fill.Color, MpColor::Red);
    EXPECT_TRUE(hour.Font.Style.testFlag(TFontStyle::Underline));
    EXPECT_FALSE(canvas.Font().Style.testFlag(TFontStyle::Underline)) << "the underline is removed afterwards";
    const QStringList texts = canvas.Texts();
    // The zone line is taken as the last text drawn; anything drawn after it would break this
    // lookup.
    const QString zone = texts.last();
    EXPECT_TRUE(zone.startsWith(Term::MpMisc.value(28))) << zone.toStdString();
    EXPECT_TRUE(zone.endsWith(QStringLiteral("　GMT：+8.00"))) << zone.toStdString();
    EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::Line).size(), 2) << "separators at rows 1 and 3";
}

// The zone line is the header's last row: its words, Latin tails and all,
// stand inside the row, clear of the separator above and the frame's
// 1.5-wide line below, at the sizes of the date panel and of a chart.
TEST_F(Header, TheZoneLineStandsInsideTheFrame)
{
    date->SetUseDateType(TUseDateType::Zone);
    // Four rows each, so the zone line gets a row height of 22.5, 30 and 15. The second and third
    // rectangles do not start at y 0, which also tests the offset.
    const QList<QRectF> headers = {{0, 0, 360, 90}, {0, 100, 640, 120}, {0, 230, 300, 60}};
    // The picture is drawn at scales 1 and 2, with the rectangles multiplied by s. The checks
    // below compare with the unscaled rectangles, so they take the returned measurements to be
    // those of scale 1.
    picturecheck::TMeasuredCanvas drawn =
        RenderChartPicture(QStringLiteral("charts-bazi-zone-line"), QSize(640, 300), {1, 2}, [&](TCanvas &C, double s) {
            for (const QRectF &h : headers)
                DrawDateHeader(*soft, false, C, QRectF(h.topLeft() * s, h.size() * s), *date, false, true);
        });
    QList<QRectF> zones;
    for (const TCanvasOp &op : drawn.OpsOf(TCanvasOpKind::Text))
        if (op.Text.endsWith(QStringLiteral("GMT：+8.00")))
            zones << drawn.InkBox(op);
    // The boxes were collected in drawing order, so zones[i] belongs to headers[i] only if none is
    // missing or extra.
    ASSERT_EQ(zones.size(), headers.size());
    for (qsizetype i = 0; i < headers.size(); ++i) {
        const QRectF &h = headers[i];
        // The last of four rows starts three quarters down. For the second header that is 100 + 90
        // = 190, so the ink must lie between 190.5 and 219.25; the 0.75 is the inner half of the
        // 1.5-wide frame line.
        const double rowTop = h.top() + h.height() * 3 / 4;
        EXPECT_GE(zones[i].top(), rowTop + 0.5) << h.width();
        EXPECT_LE(zones[i].bottom(), h.bottom() - 0.75)
            << h.width() << " reaches the frame by " << zones[i].bottom() - (h.bottom() - 0.75);
        EXPECT_GT(zones[i].height(), h.height() / 4 / 3) << h.width(); // still a readable line
    }
}

TEST_F(Header, UnknownHourShowsTheMarkInBothHourCells)
{
    TRecordingCanvas canvas;
    // Here the third flag after the date is set in place of the second, which the clock tests use.
    // The hour is still 23:30 in the date, yet must not appear.
    DrawBirHeader(*soft, false, canvas, rect, *date, false, false, true, 16, false, true);
    const QString mark = Term::GoodBad.value(0);
    // An empty mark would make the count below say nothing about the hour cells.
    ASSERT_FALSE(mark.isEmpty());
    EXPECT_EQ(canvas.Texts().count(mark), 2);
    EXPECT_FALSE(canvas.Texts().contains(QStringLiteral("23:30")));
}

TEST_F(Header, HiddenRecordShowsOnlyTheCaptionInItsOutline)
{
    TRecordingCanvas canvas;
    // The flags for the star row and the clock are on as well, to show that hiding the record
    // overrides them.
    DrawBirHeader(*soft, true, canvas, rect, *date, true, true, false, 16, false, true);
    ASSERT_EQ(canvas.OpsOf(TCanvasOpKind::Text).size(), 1);
    EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::Text)[0].Fill.Color, MpColor::HiddenGrey);
    EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::DrawRect).size(), 1);
    EXPECT_TRUE(canvas.OpsOf(TCanvasOpKind::Line).isEmpty());
}

TEST_F(Header, LunarRowInWordsOrNumbers)
{
    // 1984-02-04 is the third day of the first lunar month.
    const struct
    {
        // Value for ShowMpDate0: 1 expects the lunar date in words, 0 in digits. The cells are the
        // same in both modes.
        int Mode;
        QString Month, Day;
        QPoint MonthCell, DayCell;
    } cases[] = {{1, Term::LunarMonth.value(1), Term::LunarDay.value(3), {6, 1}, {9, 1}},
                 {0, QStringLiteral("1"), QStringLiteral("3"), {6, 1}, {9, 1}}};
    for (const auto &c : cases) {
        soft->SysOp->ShowMpDate0 = c.Mode;
        TRecordingCanvas canvas;
        DrawBirHeader(*soft, false, canvas, rect, *date, false, false, false, 16, false, true);
        // The solar row shows 1984 too, in red. Keeping the brown texts alone makes sure that the
        // year found below is the lunar row's.
        QList<TCanvasOp> brown;
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
            if (op.Fill.Color == MpColor::Brown)
                brown.append(op);
        // Year, month and day at least; the message names the mode that failed.
        ASSERT_GE(brown.size(), 3) << c.Mode;
        const auto find = [&](const QString &Text) {
            for (const TCanvasOp &op : brown)
                if (op.Text == Text)
                    return op;
            ADD_FAILURE() << "no lunar text " << Text.toStdString();
            return TCanvasOp();
        };
        EXPECT_EQ(Cell(find(c.Month), rect, 16, 3), c.MonthCell) << c.Mode;
        EXPECT_EQ(Cell(find(c.Day), rect, 16, 3), c.DayCell) << c.Mode;
        const QString year = c.Mode == 1 ? IntToChineseNum(1984, false) : QStringLiteral("1984");
        EXPECT_EQ(Cell(find(year), rect, 16, 3), QPoint(3, 1)) << c.Mode;
    }
}

TEST_F(Header, NineStarRowUsesTheSettingsColours)
{
    TRecordingCanvas canvas;
    DrawBirHeader(*soft, false, canvas, rect, *date, true, false, false, 16, false, true);
    const QList<TCanvasOp> texts = canvas.OpsOf(TCanvasOpKind::Text);
    // Stays -1 if the caption is not drawn. The position matters because the four star texts are
    // expected directly after it.
    qsizetype caption = -1;
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (texts[i].Text == Term::DateType.value(2))
            caption = i;
    ASSERT_GE(caption, 0);
    // Guards the indexing below: the caption and four stars need caption + 5 entries.
    ASSERT_GE(texts.size(), caption + 5);
    for (int p = 0; p < 4; ++p) {
        const TCanvasOp &op = texts[caption + 1 + p];
        EXPECT_EQ(op.Text, Term::GB.value(date->P4[p].GB()));
        EXPECT_EQ(op.Fill.Color, soft->SysOp->GBColor[p]) << p;
        // A star spans two columns, so its centre falls on their shared edge and Cell reports the
        // right one: for p = 1, columns 5 and 6 meet at x 240, and 240 / 40 gives 6.
        EXPECT_EQ(Cell(op, rect, 16, 4), QPoint(3 + 3 * p, 3)) << "centred on columns 2-3, 5-6, 8-9, 11-12";
    }
}

TEST_F(Header, PillarRowOrderAndTheRedBoldDayStem)
{
    const QRectF r(0, 0, 200, 200);
    for (int order : {0, 1}) {
        // Order 0 runs from right to left, with the year in column 3 of four; order 1 runs from
        // left to right, with the year in column 0.
        soft->SysOp->ShowFGOrder = order;
        TRecordingCanvas canvas;
        DrawFGRow(*soft, canvas, r, date->P4, false);
        const QList<TCanvasOp> texts = canvas.OpsOf(TCanvasOpKind::Text);
        // The first text drawn is the year stem: rightmost column unless order 1.
        EXPECT_EQ(Cell(texts[0], r, 4, 4).x(), order == 1 ? 0 : 3);
        EXPECT_EQ(texts[0].Text, Term::Stem[date->P4[0].TG()]);
        // Pillar 2 is the day. TextOp returns the first match, so the check needs a birth date
        // whose day stem is not shared by a pillar drawn earlier.
        const TCanvasOp dayStem = TextOp(canvas, Term::Stem[date->P4[2].TG()]);
        EXPECT_EQ(dayStem.Fill.Color, MpColor::Red);
        EXPECT_TRUE(dayStem.Font.Style.testFlag(TFontStyle::Bold));
        // The canvas font has to be back to normal after the row, or later texts would come out
        // bold.
        EXPECT_FALSE(canvas.Font().Style.testFlag(TFontStyle::Bold));
    }
}

TEST_F(Header, EntriesOutsideTheirListsDrawNothing)
{
    // There are ten stems, so 10 is the first index past the end. Both it and -1 have to give an
    // empty text.
    EXPECT_EQ(TermAt(Term::Stem, 10), QString());
    EXPECT_EQ(TermAt(Term::Stem, -1), QString());
    // A copy, so the bad star number stays out of the date's own pillars.
    TPillar4 odd = date->P4;
    odd[0].SetGB(99);
    TRecordingCanvas canvas;
    DrawFGRow(*soft, canvas, QRectF(0, 0, 200, 250), odd, true); // must not crash
    EXPECT_FALSE(canvas.Ops.isEmpty());
}

// The main screen's almanac head at the sizes its windows give it (800,
// 1024 and 1366 wide): every text inside the head's frame and clear of the
// texts beside it, the clock of a moment past the hour too, and the pillar
// strip's likewise.
TEST_F(Header, TheAlmanacHeadKeepsEachTextClearAtEveryWindowWidth)
{
    const struct
    {
        int Window;
        // The strip stands directly to the right of the head: its rectangle starts at x 373 for
        // the 800 window.
        QSizeF Head, Strip;
    } sizes[] = {{800, {373, 117}, {107, 117}}, {1024, {478, 146}, {136, 146}}, {1366, {638, 192}, {182, 192}}};
    date->SetUseDateType(TUseDateType::Input);
    // The checks append messages here instead of failing one by one, so a single run reports the
    // crowded texts of all three window sizes together.
    QStringList crowded;
    const auto check = [&](const QString &Where, const QRectF &Block, const std::function<void(TCanvas &)> &Draw) {
        // A new canvas per call keeps the head's texts from being compared with the strip's.
        picturecheck::TMeasuredCanvas canvas;
        Draw(canvas);
        QList<QPair<QString, QRectF>> inks;
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
            if (picturecheck::Inks(op))
                inks.append({op.Text, canvas.InkBox(op)});
        // At the 800 window the head is 373 wide, so two of fourteen columns less 4 leave a clock
        // with a colon about 49.3 pixels.
        for (qsizetype i = 0; i < inks.size(); ++i) {
            // The clock in its two columns (of fourteen) with room to spare:
            // a font with wider digits than this one's still keeps it off
            // the day's label.
            if (inks[i].first.contains(u':') && inks[i].second.width() > Block.width() / 14 * 2 - 4)
                crowded << Where + QStringLiteral(": \"%1\" fills its columns").arg(inks[i].first);
            // The frame line is 1.5 wide, so the block is shrunk by that much on each side before
            // the ink is tested.
            if (!Block.adjusted(1.5, 1.5, -1.5, -1.5).contains(inks[i].second))
                crowded << Where + QStringLiteral(": \"%1\" on the frame").arg(inks[i].first);
            // Two texts of one row at least two pixels apart.
            for (qsizetype k = i + 1; k < inks.size(); ++k)
                if (inks[i].second.adjusted(-1, 0, 1, 0).intersects(inks[k].second))
                    crowded << Where + QStringLiteral(": \"%1\" against \"%2\"").arg(inks[i].first, inks[k].first);
        }
    };
    for (const auto &size : sizes)
        for (const int minute : {0, 43}) {
            // Set again for both minutes, because the clock's width depends on them: 43 gives the
            // longer text, with a colon.
            date->AccDate(1, 2026, 12, 25, 15, minute, 0, 0);
            const QString where = QStringLiteral("%1 wide, 15:%2").arg(size.Window).arg(minute);
            const QRectF head(QPointF(0, 0), size.Head), strip(QPointF(size.Head.width(), 0), size.Strip);
            check(where, head, [&](TCanvas &C) { DrawDateHeader(*soft, false, C, head, *date, false, true); });
            check(where + QStringLiteral(" pillars"), strip,
                  [&](TCanvas &C) { DrawFGRow(*soft, C, strip, date->P4, false); });
        }
    EXPECT_TRUE(crowded.isEmpty()) << picturecheck::Lines(crowded);
}

TEST_F(Header, PicturesAtScaleOneAndTwo)
{
    // The blocks do not overlap, so a text found inside one can be attributed to the drawing call
    // that was given it.
    const QList<QRectF> blocks = {{0, 0, 640, 100}, {0, 110, 640, 100}, {0, 220, 300, 200}, {320, 220, 320, 40}};
    date->SetUseDateType(TUseDateType::Input);
    picturecheck::TMeasuredCanvas drawn =
        RenderChartPicture(QStringLiteral("charts-bazi-headers"), QSize(640, 420), {1, 2}, [&](TCanvas &C, double s) {
            // Scales block i to the current drawing scale; blocks itself stays unscaled for the
            // checks afterwards.
            const auto R = [&](int i) { return QRectF(blocks[i].topLeft() * s, blocks[i].size() * s); };
            DrawDateHeader(*soft, false, C, R(0), *date, false, true);
            DrawBirHeader(*soft, false, C, R(1), *date, true, false, false, 16, false, true);
            DrawFGRow(*soft, C, R(2), date->P4, true);
            DrawSubjectLine(C, R(3), QStringLiteral("問事業"));
        });
    for (const QRectF &block : blocks)
        EXPECT_FALSE(picturecheck::TextIn(drawn, block).isEmpty());
    EXPECT_TRUE(picturecheck::TextIn(drawn, blocks[3]).contains(QStringLiteral("問事業")));
    // Reports texts that lie outside the four blocks, which catches a drawing that runs out of its
    // rectangle.
    EXPECT_TRUE(picturecheck::TextsOutside(drawn, blocks).isEmpty())
        << picturecheck::Lines(picturecheck::TextsOutside(drawn, blocks));
}

} // namespace
