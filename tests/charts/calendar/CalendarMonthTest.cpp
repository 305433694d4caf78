// The month table: where the month starts, what each cell says and in
// which colour, and how a tap selects a day.
#include "charts/calendar/VojCalendarMonth.h"
#include "charts/calendar/VojMoonStrip.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "support/TempHome.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CalendarMonthTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalLang();
        // The Chinese interface: its weekday heads are the term table's.
        GlobalLang->SetLangID(LangTW);
        month.resize(700, 600);
    }
    void TearDown() override { DoneGlobalLang(); }

    void Show(int Year, int Month, int Day)
    {
        month.VojDate->SetVojDate(1, Year, Month, Day, 12, 0, 0, 0);
        month.ShowUpdate();
    }
    // Every text drawn but the day pillars' characters, with its fill colour.
    std::vector<std::pair<QString, TAlphaColor>> Texts()
    {
        TRecordingCanvas Canvas;
        Paint(Canvas);
        std::vector<std::pair<QString, TAlphaColor>> Out;
        for (const auto &Op : Canvas.Ops)
            if (Op.Kind == TCanvasOpKind::Text && Op.Fill.Color != 0xFF808080u && Op.Fill.Color != 0xFFD3D3D3u)
                Out.emplace_back(Op.Text, Op.Fill.Color);
        return Out;
    }
    // The characters of the day pillar of a cell, drawn one under the other.
    QString PillarOf(int Cell)
    {
        TRecordingCanvas Canvas;
        Paint(Canvas);
        const QRectF R = month.GetDayRect(Cell, 1);
        QString Out;
        for (const auto &Op : Canvas.Ops)
            if (Op.Kind == TCanvasOpKind::Text && (Op.Fill.Color == 0xFF808080u || Op.Fill.Color == 0xFFD3D3D3u) &&
                R.contains(Op.Rect.center()))
                Out += Op.Text;
        return Out;
    }
    void Paint(TCanvas &Canvas)
    {
        struct Open : TVojCalendarMonth
        {
            using TVojCalendarMonth::DoPaintCanvas;
        };
        static_cast<Open &>(month).DoPaintCanvas(&month, Canvas, QRectF(0, 0, 700, 600));
    }

    TempHome home;
    TVojCalendarMonth month;
};

} // namespace

TEST_F(CalendarMonthTest, FirstCellFollowsTheStartOfTheWeek)
{
    struct Case
    {
        int Year, Month, StartOfWeek, StartDayIndex;
    };
    const Case Cases[] = {
        {2024, 1, 1, 0},                    // 1 Jan 2024 is a Monday
        {2024, 1, 0, 1},  {2023, 10, 1, 6}, // 1 Oct 2023 is a Sunday
        {2023, 10, 0, 0}, {2024, 2, 1, 3},  // a Thursday
    };
    for (const Case &C : Cases) {
        month.SetStartOfWeek(C.StartOfWeek);
        Show(C.Year, C.Month, 15);
        Texts();
        EXPECT_EQ(month.StartDayIndex, C.StartDayIndex) << C.Year << "-" << C.Month;
        EXPECT_EQ(month.FirstDateTime, EncodeDayNumber(C.Year, C.Month, 1) - C.StartDayIndex);
        EXPECT_EQ(month.DayIndex, C.StartDayIndex + 14);
    }
}

TEST_F(CalendarMonthTest, HeaderAndCellTextsAndColours)
{
    month.SetDayFontColor(0xFF123456);
    Show(2024, 2, 10);
    const auto T = Texts();
    ASSERT_EQ(T.size(), 7u + 42 * 2);
    // Header Monday .. Sunday: Saturday green, Sunday red, the others black
    // whatever the day colour.
    for (int C = 0; C < 7; ++C) {
        EXPECT_EQ(T[C].first, Term::Week.value(C + 2 > 7 ? 1 : C + 2));
        EXPECT_EQ(T[C].second, C == 5 ? 0xFF008000u : C == 6 ? 0xFFFF0000u : 0xFF000000u) << C;
    }
    // Cell 3 is 1 Feb 2024 (Thursday, lunar 12-22): day number, then lunar day.
    auto CellTexts = [&](int Cell) { return std::vector(T.begin() + 7 + Cell * 2, T.begin() + 7 + Cell * 2 + 2); };
    EXPECT_EQ(CellTexts(3)[0], std::make_pair(QString("1"), 0xFF123456u));
    EXPECT_EQ(CellTexts(3)[1].first, Term::LunarDay.value(22));
    // 4 Feb 2024 begins Spring (term 2, even): the term replaces the lunar day.
    EXPECT_EQ(CellTexts(6)[1], std::make_pair(Term::JH.value(2), 0xFF9400D3u));
    EXPECT_EQ(CellTexts(6)[0].second, 0xFFFF0000u); // a Sunday
    // 10 Feb 2024 is lunar new year: "1月" in red.
    EXPECT_EQ(CellTexts(12)[1], std::make_pair(QString("1") + Term::DateLabel.value(1), 0xFFFF0000u));
    // 19 Feb begins Rain Water (odd term).
    EXPECT_EQ(CellTexts(21)[1].second, 0xFF008000u);
    // 29 Jan (cell 0) is outside the month: its texts at 0.3 alpha.
    EXPECT_EQ(CellTexts(0)[0], std::make_pair(QString("29"), 0x4C123456u));
    EXPECT_EQ(CellTexts(0)[1].second >> 24, 0x4Cu); // trunc(255 x 0.3)
}

// The weekday header is chart text: it takes the chart font the settings
// name, as the cells do.
TEST_F(CalendarMonthTest, WeekdayHeaderIsDrawnInTheChartFont)
{
    const QString saved = TextFontFamily;
    TextFontFamily = QStringLiteral("AR PL UMing TW");
    Show(2024, 2, 10);
    TRecordingCanvas Canvas;
    Paint(Canvas);
    TextFontFamily = saved;
    int Heads = 0;
    for (const auto &Op : Canvas.Ops) {
        if (Op.Kind != TCanvasOpKind::Text || !Term::Week.contains(Op.Text))
            continue;
        ++Heads;
        EXPECT_EQ(Op.Font.Family, QStringLiteral("AR PL UMing TW")) << Op.Text.toStdString();
    }
    EXPECT_EQ(Heads, 7);
}

TEST_F(CalendarMonthTest, TermDayWinsOverTheFirstLunarDay)
{
    // The bottom line of the selected day, by the day's kind.
    struct Case
    {
        int Year, Month, Day;
        QString Text;
        TAlphaColor Color;
        const char *What;
    };
    const Case Cases[] = {
        {2001, 6, 21, Term::JH.value(11), 0xFF008000, "summer solstice on lunar 5/1: the term"},
        {2024, 6, 6, "5" + Term::DateLabel.value(1), 0xFFFF0000, "lunar 5/1 without a term: 5 and the month word"},
        {2024, 6, 5, Term::JH.value(10), 0xFF9400D3, "Grain in Ear, an even term"},
        {2024, 6, 7, Term::LunarDay.value(2), 0xFF800000, "an ordinary lunar day"},
    };
    for (const Case &C : Cases) {
        Show(C.Year, C.Month, C.Day);
        const auto T = Texts();
        const auto Bottom = T[7 + month.DayIndex * 2 + 1];
        EXPECT_EQ(Bottom.first, C.Text) << C.What;
        EXPECT_EQ(Bottom.second, C.Color) << C.What;
    }
}

TEST_F(CalendarMonthTest, LeapMonthFirstDayAndDayPillars)
{
    Show(2023, 3, 22); // lunar leap second month begins on 22 March 2023
    const auto T = Texts();
    const int Cell = month.StartDayIndex + 21;
    EXPECT_EQ(month.DayIndex, Cell);
    // The leap mark and the month number, without the month word.
    EXPECT_EQ(T[7 + Cell * 2 + 1], std::make_pair(Term::EMonth.value(1) + "2", 0xFFFF0000u));
    // 1 Jan 2000 is a 戊午 day (almanac); 22 March 2023 lies 8481 days later,
    // (54 + 8481) mod 60 = 15: 己卯.
    EXPECT_EQ(PillarOf(Cell), QString("己卯"));
    Show(2000, 1, 1);
    EXPECT_EQ(PillarOf(month.StartDayIndex), QString("戊午"));
}

TEST_F(CalendarMonthTest, NarrowTableKeepsTheHeaderInsideItsCells)
{
    month.resize(140, 900);
    Show(2024, 2, 10);
    TRecordingCanvas Canvas;
    struct Open : TVojCalendarMonth
    {
        using TVojCalendarMonth::DoPaintCanvas;
    };
    static_cast<Open &>(month).DoPaintCanvas(&month, Canvas, QRectF(0, 0, 140, 900));
    for (int C = 0; C < 7; ++C)
        EXPECT_LE(Canvas.Ops.value(0).Font.Size, 20);
    EXPECT_LE(month.FontSize, month.Cells.DayWidth);
    EXPECT_DOUBLE_EQ(month.Cells.DayWidth, 20);
}

TEST_F(CalendarMonthTest, TapSelectsTheDayUnderTheFinger)
{
    month.show();
    Show(2024, 2, 10);
    QCoreApplication::processEvents();
    int Selected = 0;
    month.OnDateSelected = [&](QObject *) { ++Selected; };
    // Cell 30 (row 4, column 2) is 28 Feb 2024.
    const QRectF Cell = month.GetDayRect(30, ScreenScale());
    QTest::mouseClick(&month, Qt::LeftButton, {}, Cell.center().toPoint());
    EXPECT_EQ(Selected, 1);
    EXPECT_EQ(month.SelectDateTime(), EncodeDayNumber(2024, 2, 28));
    EXPECT_EQ(month.VojDate->Day(), 28);
    EXPECT_EQ(month.VojDate->Hour(), 12); // the time of day stays
    // A tap on the weekday row keeps the selection where it was.
    QTest::mouseClick(&month, Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_EQ(month.SelectDateTime(), EncodeDayNumber(2024, 2, 28));
    EXPECT_TRUE(month.GetDayRect(42, 1).isEmpty());
    EXPECT_TRUE(month.GetDayRect(-1, 1).isEmpty());
}

TEST_F(CalendarMonthTest, PictureOfFebruary2024)
{
    const QImage Moon = MakeMoonStrip(64);
    ASSERT_EQ(Moon.size(), QSize(64 * 30, 64));
    // New moon frame mostly dark, full moon frame (15 days) mostly lit.
    auto LitShare = [&](int Frame) {
        int Lit = 0, All = 0;
        for (int Y = 0; Y < 64; ++Y)
            for (int X = 0; X < 64; ++X) {
                const QColor C = Moon.pixelColor(Frame * 64 + X, Y);
                if (C.alpha() > 200) {
                    ++All;
                    Lit += C.red() > 0xA0;
                }
            }
        return double(Lit) / All;
    };
    EXPECT_LT(LitShare(0), 0.1);
    EXPECT_GT(LitShare(15), 0.9);
    EXPECT_NEAR(LitShare(7), 0.5, 0.15);

    month.MoonBitmap_ = &Moon;
    month.SetShowMoon(true);
    Show(2024, 2, 10);
    month.ShowUpdate();
    testpics::Save(&month, QStringLiteral("calendar-month-2024-02"));
    testpics::Save(Moon.copy(0, 0, 64 * 15, 64), QStringLiteral("moon-strip-waxing"));
    testpics::Save(Moon.copy(64 * 15, 0, 64 * 15, 64), QStringLiteral("moon-strip-waning"));
}
