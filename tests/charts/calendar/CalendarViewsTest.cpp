// The month calendar and the year calendar: what each day cell says and in
// which colour, the owner's drawing events, how a tap selects a day or a
// month, and the month pictures the year calendars share.
#include "charts/calendar/VojCalendar.h"
#include "charts/calendar/VojMoonStrip.h"
#include "charts/calendar/VojYearCalendar.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CalendarViewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalLang();
        // The Chinese interface: its weekday heads are the term table's.
        GlobalLang->SetLangID(LangTW);
    }
    void TearDown() override { DoneGlobalLang(); }

    template <typename TControl>
    TRecordingCanvas Paint(TControl &Control)
    {
        struct Open : TControl
        {
            using TControl::DoPaintCanvas;
        };
        TRecordingCanvas Canvas;
        const QRectF R(QPointF(0, 0), QSizeF(Control.size()) * ScreenScale());
        static_cast<Open &>(Control).DoPaintCanvas(&Control, Canvas, R);
        return Canvas;
    }
    // The texts drawn with their centre inside R, with colour and boldness.
    struct TText
    {
        QString Text;
        TAlphaColor Color;
        bool Bold;
    };
    static std::vector<TText> TextsIn(const TRecordingCanvas &Canvas, const QRectF &R)
    {
        std::vector<TText> Out;
        for (const auto &Op : Canvas.Ops)
            if (Op.Kind == TCanvasOpKind::Text && R.contains(Op.Rect.center()))
                Out.push_back({Op.Text, Op.Fill.Color, Op.Font.Style == TFontStyle::Bold});
        return Out;
    }
    static QString Joined(const std::vector<TText> &Texts)
    {
        QString Out;
        for (const TText &T : Texts)
            Out += T.Text;
        return Out;
    }
    static void Click(QWidget &W, const QPointF &At) { QTest::mouseClick(&W, Qt::LeftButton, {}, At.toPoint()); }

    TempHome home;
};

} // namespace

TEST_F(CalendarViewsTest, MonthCalendarCellsOfFebruary2024)
{
    TVojCalendar Cal;
    Cal.resize(700, 600);
    Cal.VojDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
    const TRecordingCanvas Canvas = Paint(Cal);
    ASSERT_EQ(Cal.StartDayIndex, 3);
    EXPECT_EQ(Cal.FirstDateTime, EncodeDayNumber(2024, 1, 29));
    // Header Monday .. Sunday, weekend in the day colours, the rest black.
    const auto Header = TextsIn(Canvas, Cal.WeekRect);
    ASSERT_EQ(Header.size(), 7u);
    EXPECT_EQ(Header[5].Text, Term::Week.value(7));
    EXPECT_EQ(Header[5].Color, 0xFFB83D2Bu);
    EXPECT_EQ(Header[0].Color, 0xFF000000u);
    // Per cell: the day, its pillar in green and the bottom line.
    struct Case
    {
        int Cell;
        QString Day, Pillar, Bottom;
        TAlphaColor BottomColor;
        bool Bold;
        TAlphaColor DayColor;
    };
    const Case Cases[] = {
        {6, "4", "戊戌", Term::JH.value(2), 0xFF8A2BE2, true, 0xFFB83D2B},                // 立春, a Sunday
        {21, "19", "癸丑", Term::JH.value(3), 0xFFDA70D6, true, 0xFF000000},              // 雨水, odd term
        {12, "10", "甲辰", "1" + Term::DateLabel.value(1), 0xFFFF0000, true, 0xFFB83D2B}, // new year
        {3, "1", "乙未", Term::LunarDay.value(22), 0xFFD2691E, false, 0xFF000000},
        {0, "29", "壬辰", Term::LunarDay.value(19), 0x3FD2691E, false, 0x3F000000}, // January, alpha 0.25
    };
    for (const Case &C : Cases) {
        const auto T = TextsIn(Canvas, Cal.GetDayRect(C.Cell, 1));
        ASSERT_EQ(T.size(), 4u) << C.Cell;
        EXPECT_EQ(T[0].Text, C.Day);
        EXPECT_EQ(T[0].Color, C.DayColor) << C.Cell;
        EXPECT_EQ(T[1].Text + T[2].Text, C.Pillar) << C.Cell;
        EXPECT_EQ(T[1].Color & 0xFFFFFF, 0x228B22u);
        EXPECT_EQ(T[3].Text, C.Bottom) << C.Cell;
        EXPECT_EQ(T[3].Color, C.BottomColor) << C.Cell;
        EXPECT_EQ(T[3].Bold, C.Bold) << C.Cell;
    }
    // With the moon on, each day of the month shows the frame of its age.
    const QImage Moon = MakeMoonStrip(64);
    Cal.MoonBitmap_ = &Moon;
    Cal.SetShowMoon(true);
    int Moons = 0;
    for (const auto &Op : Paint(Cal).OpsOf(TCanvasOpKind::Image)) {
        const QPointF C = Op.Rect.center();
        const int Cell = int((C.y() - Cal.Cells.MonthRect.top()) / Cal.Cells.DayHeight) * 7 +
                         int(C.x() / Cal.Cells.DayWidth);
        const int Day = Cell - Cal.StartDayIndex + 1;
        ASSERT_TRUE(Day >= 1 && Day <= 29) << Cell;
        EXPECT_EQ(Op.Source.x() / Op.Source.height(), GetMoonAge(2024, 2, Day, 0)) << Day;
        ++Moons;
    }
    EXPECT_EQ(Moons, 29);
    // No lines between the days of a week: only the seven week lines.
    EXPECT_EQ(Canvas.OpsOf(TCanvasOpKind::Line).size(), 7);
}

TEST_F(CalendarViewsTest, MonthCalendarOwnerDrawingAndTheTodayMark)
{
    TVojCalendar Cal;
    Cal.resize(700, 600);
    Cal.VojDate->Today();
    int Whole = 0, Extra = 0;
    std::vector<double> Opacities;
    Cal.OnDrawDateEx = [&](QObject *, TCanvas &, const TTextGrid &Grid, const TVojDate &, double A) {
        ++Extra;
        Opacities.push_back(A);
        EXPECT_EQ(Grid.X, 3); // the pillar column
    };
    TRecordingCanvas Canvas = Paint(Cal);
    EXPECT_EQ(Extra, 42);
    EXPECT_EQ(std::count(Opacities.begin(), Opacities.end(), 1.0),
              GetMonthLength(Cal.VojDate->Year(), Cal.VojDate->Month()));
    EXPECT_EQ(std::count(Opacities.begin(), Opacities.end(), 0.25),
              42 - std::count(Opacities.begin(), Opacities.end(), 1.0));
    // Today's cell has the rounded red mark behind its number.
    const QRectF Today = Cal.GetDayRect(Cal.StartDayIndex + Cal.VojDate->Day() - 1, 1);
    int Marks = 0;
    for (const auto &Op : Canvas.OpsOf(TCanvasOpKind::FillRect))
        Marks += Op.Fill.Color == 0x33FF0000u && Today.contains(Op.Rect.center()) && Op.RadiusX > 0;
    EXPECT_EQ(Marks, 1);
    Cal.SetShowToday(false);
    Canvas = Paint(Cal);
    for (const auto &Op : Canvas.OpsOf(TCanvasOpKind::FillRect))
        EXPECT_NE(Op.Fill.Color, 0x33FF0000u);
    // An owner that draws whole cells replaces the calendar's cells.
    Cal.OnDrawDate = [&](QObject *, TCanvas &, const QRectF &R, const TVojDate &D, double) {
        EXPECT_EQ(R, Cal.GetDayRect(int(std::trunc(D.InputDateTime()) - Cal.FirstDateTime), 1));
        ++Whole;
    };
    Extra = 0;
    Canvas = Paint(Cal);
    EXPECT_EQ(Whole, 42);
    EXPECT_EQ(Extra, 0);
    EXPECT_EQ(TextsIn(Canvas, Cal.Cells.MonthRect).size(), 0u);
}

TEST_F(CalendarViewsTest, MonthCalendarTapsSelectOrReportAnotherMonth)
{
    TVojCalendar Cal;
    Cal.resize(700, 600);
    Cal.show();
    Cal.VojDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
    Cal.ShowUpdate();
    int Selected = 0;
    std::vector<std::pair<double, double>> Out;
    Cal.OnDaySelected = [&](QObject *) { ++Selected; };
    // A day of the month: selected at midnight and marked.
    Click(Cal, Cal.GetDayRect(30, ScreenScale()).center());
    EXPECT_EQ(Cal.SelectDateTime(), EncodeDayNumber(2024, 2, 28));
    EXPECT_EQ(Cal.VojDate->InputDateTime(), EncodeDayNumber(2024, 2, 28));
    EXPECT_EQ(Cal.DayIndex, 30);
    EXPECT_EQ(Selected, 1);
    // Without a listener a day of the next month shows that month.
    Click(Cal, Cal.GetDayRect(33, ScreenScale()).center());
    EXPECT_EQ(Cal.LastMonth, 3);
    EXPECT_EQ(Cal.VojDate->Day(), 2);
    EXPECT_EQ(Selected, 2);
    // With one the calendar only reports it.
    Cal.OnOutDaySelected = [&](QObject *, double Old, double New) { Out.emplace_back(Old, New); };
    Click(Cal, Cal.GetDayRect(0, ScreenScale()).center()); // 26 February
    ASSERT_EQ(Out.size(), 1u);
    EXPECT_EQ(Out[0], std::make_pair(EncodeDayNumber(2024, 3, 2), EncodeDayNumber(2024, 2, 26)));
    EXPECT_EQ(Selected, 2);
    EXPECT_EQ(Cal.LastMonth, 3);
    // Day steps within the month only move the selection.
    Cal.VojDate->SetVojDate(1, 2024, 3, 30, 12, 0, 0, 0);
    Cal.ShowUpdate();
    Cal.IncDay();
    EXPECT_EQ(Cal.DayIndex, Cal.StartDayIndex + 30);
    Cal.IncDay();
    EXPECT_EQ(Cal.LastMonth, 4);
    EXPECT_EQ(Cal.DayIndex, Cal.StartDayIndex);
}

TEST_F(CalendarViewsTest, YearCalendarHitRectanglesAndJulianDays)
{
    TVojYearCalendar Cal;
    Cal.resize(800, 600);
    struct Case
    {
        int Year;
        bool Leap;
    };
    for (const Case C : {Case{2023, false}, Case{2024, true}, Case{2023, false}}) {
        Cal.VojDate->SetVojDate(1, C.Year, 6, 1, 12, 0, 0, 0);
        Paint(Cal);
        EXPECT_EQ(Cal.LeapYear, C.Leap);
        EXPECT_EQ(Cal.DayData[2][29].SelRect.isEmpty(), !C.Leap) << C.Year;
        EXPECT_TRUE(Cal.DayData[4][31].SelRect.isEmpty());
        // Midnight of a day ends in .5 as a Julian day.
        EXPECT_EQ(Cal.DayData[3][1].Date, 2460004.5 + (C.Year - 2023) * 366);
    }
    // The owner's drawing events see every month and day of the year with
    // its place in the month's grid and its Julian day.
    int Months = 0, Days = 0;
    Cal.OnDrawMonth = [&](QObject *, TCanvas &, const TTextGrid &, double X, double Y, double JD, int, int M) {
        ++Months;
        if (M == 7) {
            EXPECT_EQ(QPointF(X, Y), QPointF(2, 1));
            EXPECT_EQ(JD, DayNumberToJulianDay(EncodeDayNumber(2023, 7, 1)));
        }
    };
    Cal.OnDrawDay = [&](QObject *, TCanvas &, const TTextGrid &, double X, double Y, double JD, int, int M, int D) {
        ++Days;
        if (M == 7 && D == 4) { // a Tuesday: column 1 with weeks from Monday, under 1 July's row
            EXPECT_EQ(QPointF(X, Y), QPointF(1, 2));
            EXPECT_EQ(JD, DayNumberToJulianDay(EncodeDayNumber(2023, 7, 4)));
        }
    };
    Paint(Cal);
    EXPECT_EQ(Months, 12);
    EXPECT_EQ(Days, 365);
    Cal.OnDrawMonth = nullptr;
    Cal.OnDrawDay = nullptr;
    // A wide control: four months a row; a tall one: three.
    EXPECT_EQ(Cal.SelMonthRect[5].topLeft(), QPointF(0, 200));
    Cal.resize(600, 800);
    Paint(Cal);
    EXPECT_EQ(Cal.SelMonthRect[4].topLeft(), QPointF(0, 200));
    // Each month's days start in the column of its first weekday under the
    // title row: 1 May 2023 is a Monday, 1 June a Thursday.
    const auto &May = Cal.DayData[5], &June = Cal.DayData[6];
    const QRectF MayBlock = Cal.SelMonthRect[5];
    EXPECT_NEAR(May[1].SelRect.left() - MayBlock.left(), June[5].SelRect.left() - Cal.SelMonthRect[6].left(), 1e-9);
    EXPECT_DOUBLE_EQ(May[8].SelRect.left(), May[1].SelRect.left());
    EXPECT_DOUBLE_EQ(May[7].SelRect.top(), May[1].SelRect.top());
    EXPECT_NEAR(May[4].SelRect.left(), June[1].SelRect.left() - Cal.SelMonthRect[6].left() + MayBlock.left(), 1e-9);
    EXPECT_GT(May[1].SelRect.top(), MayBlock.top() + May[1].SelRect.height());
}

TEST_F(CalendarViewsTest, YearCalendarTapsSelectAMonthOrADay)
{
    TVojYearCalendar Cal;
    Cal.resize(800, 600);
    Cal.show();
    Cal.VojDate->SetVojDate(1, 2023, 6, 1, 12, 0, 0, 0);
    Cal.ShowUpdate();
    QCoreApplication::processEvents();
    int Months = 0, Days = 0;
    Cal.OnMonthSelected = [&](QObject *) { ++Months; };
    // Without a day listener a tap on a day selects the first of its month.
    Click(Cal, Cal.DayData[8][17].SelRect.center());
    EXPECT_EQ(Cal.SelectDateTime(), EncodeDayNumber(2023, 8, 1));
    EXPECT_EQ(Months, 1);
    EXPECT_EQ(Cal.MonthIndex, -1);
    // With one the day itself is selected.
    Cal.OnDaySelected = [&](QObject *) { ++Days; };
    Click(Cal, Cal.DayData[8][17].SelRect.center());
    EXPECT_EQ(Cal.SelectDateTime(), EncodeDayNumber(2023, 8, 17));
    EXPECT_EQ(Cal.VojDate->Month(), 8);
    EXPECT_EQ(Cal.VojDate->Day(), 17);
    EXPECT_EQ(Days, 1);
    EXPECT_EQ(Months, 1);
    // The title row of a month is no day: the month's first is chosen.
    Click(Cal, Cal.SelMonthRect[11].topLeft() + QPointF(30, 8));
    EXPECT_EQ(Cal.SelectDateTime(), EncodeDayNumber(2023, 11, 1));
    EXPECT_EQ(Months, 2);
}

TEST_F(CalendarViewsTest, MonthPicturesAreSharedAndFollowTheWeekStart)
{
    ClearMonthBitmaps();
    TVojYearCalendar A, B;
    A.resize(800, 600);
    B.resize(800, 600);
    A.VojDate->SetVojDate(1, 2023, 6, 1, 12, 0, 0, 0);
    Paint(A);
    // May 2023: 31 days from a Monday, column 0 with weeks from Monday.
    const QImage &May = MonthBitmap(31, 0);
    ASSERT_FALSE(May.isNull());
    const qint64 Key = May.cacheKey();
    B.VojDate->SetVojDate(1, 2023, 6, 1, 12, 0, 0, 0);
    Paint(B);
    EXPECT_EQ(MonthBitmap(31, 0).cacheKey(), Key);
    EXPECT_TRUE(MonthBitmap(29, 0).isNull()); // no such month in 2023 was drawn
    // Another start of the week puts the weekend elsewhere: pictures anew.
    B.SetStartOfWeek(0);
    Paint(B);
    EXPECT_NE(MonthBitmap(31, 1).cacheKey(), Key);
    EXPECT_TRUE(MonthBitmap(31, 0).isNull() || MonthBitmap(31, 0).cacheKey() != Key);
    // The picture's Sunday column is in the Sunday colour: with weeks from
    // Sunday it is the first column.
    const QImage &Pic = MonthBitmap(31, 1);
    const TTextGrid Grid(QRectF(Pic.rect()), 7, 7, 0.03, true);
    auto Reddish = [&](int Column, int Row) {
        const QRect R = Grid.ToRect(Column, Row, 1, 1).toRect();
        int Red = 0;
        for (int Y = R.top(); Y <= R.bottom(); ++Y)
            for (int X = R.left(); X <= R.right(); ++X) {
                const QColor Px = Pic.pixelColor(X, Y);
                Red += Px.alpha() > 128 && Px.red() > 2 * Px.green();
            }
        return Red;
    };
    EXPECT_GT(Reddish(0, 2), 0); // 7 May 2023, a Sunday
    EXPECT_EQ(Reddish(2, 2), 0); // 9 May, a Tuesday, in black
    ClearMonthBitmaps();
    EXPECT_TRUE(MonthBitmap(31, 1).isNull());
}
