// The Qi Men reading of each day cell of the month table: the inning or the
// palace of a door of the chosen scope, computed for that day at the
// selected hour, cached per grid, and without moving the attached engine.
#include "charts/calendar/VojCalendarMonth.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "engines/base/EngineTestEnv.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {

constexpr TAlphaColor YangColor = 0xFF1E90FF, YinColor = 0xFFD2691E;
// The trigrams of the ring of door positions from the north, clockwise.
const QStringList RingTrigram = {"坎", "艮", "震", "巽", "離", "坤", "兌", "乾"};

class CalendarReadingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalLang();
        EnsureEngineEnv();
        month.resize(700, 600);
        Shared = std::make_unique<TVojCMDJ>(nullptr);
        month.VojCMDJ_ = Shared.get();
    }
    void TearDown() override { DoneGlobalLang(); }

    void Show(int Year, int Month, int Day, int Hour) { month.VojDate->SetVojDate(1, Year, Month, Day, Hour, 0, 0, 0); }
    // The characters drawn in the reading column of a cell, and their colour.
    std::pair<QString, TAlphaColor> ReadingOf(const TRecordingCanvas &Canvas, int Cell) const
    {
        const QRectF R = month.GetDayRect(Cell, 1).adjusted(1, 1, -1, -1);
        const QRectF Column(QPointF(R.left() + R.width() / 3, R.top()),
                            QPointF(R.right() - R.width() / 3, R.bottom() - R.height() / 3));
        std::pair<QString, TAlphaColor> Out;
        for (const auto &Op : Canvas.Ops)
            if (Op.Kind == TCanvasOpKind::Text && Column.contains(Op.Rect.center())) {
                Out.first += Op.Text;
                Out.second = Op.Fill.Color;
            }
        return Out;
    }
    TRecordingCanvas Paint()
    {
        struct Open : TVojCalendarMonth
        {
            using TVojCalendarMonth::DoPaintCanvas;
        };
        TRecordingCanvas Canvas;
        static_cast<Open &>(month).DoPaintCanvas(&month, Canvas, QRectF(0, 0, 700, 600));
        return Canvas;
    }
    // The boards of one day at one hour, by an engine of the test's own.
    TVojCMDJ &Oracle(double Day, int Hour)
    {
        if (!Check)
            Check = std::make_unique<TVojCMDJ>(nullptr);
        Check->MyCMDJ().CMDJDate().SetInputDateTime(Day);
        Check->MyCMDJ().CMDJDate().SetHour(Hour);
        Check->AccCMDJ();
        return *Check;
    }

    TempHome home;
    TVojCalendarMonth month;
    std::unique_ptr<TVojCMDJ> Shared, Check;
};

} // namespace

TEST_F(CalendarReadingTest, InningOfEachDayFollowsTheSolsticeHalfOfTheYear)
{
    // After the winter solstice the boards run yang, after the summer
    // solstice yin; the numeral is the engine's ju of that day.
    struct Case
    {
        int Year, Month;
        TShowCMDJType Type;
        int Scope;
        bool Yin;
    };
    const Case Cases[] = {
        {2024, 2, TShowCMDJType::Inn3, 3, false},
        {2024, 8, TShowCMDJType::Inn3, 3, true},
        {2024, 2, TShowCMDJType::Inn2, 2, false},
        {2024, 8, TShowCMDJType::Inn2, 2, true},
    };
    for (const Case &C : Cases) {
        month.SetShowCMDJType(C.Type);
        Show(C.Year, C.Month, 10, 10);
        const TRecordingCanvas Canvas = Paint();
        for (int Day = 1; Day <= 28; Day += 9) {
            const int Cell = month.StartDayIndex + Day - 1;
            const int N = Oracle(EncodeDayNumber(C.Year, C.Month, Day), 10).Inning[C.Scope];
            ASSERT_EQ(N > 9, C.Yin) << C.Year << "-" << C.Month << "-" << Day;
            const auto [Text, Colour] = ReadingOf(Canvas, Cell);
            EXPECT_EQ(Text, Term::IY.value(C.Yin ? 0 : 1) + Term::GB.value((N % 10) % 9).left(1))
                << C.Year << "-" << C.Month << "-" << Day;
            EXPECT_EQ(Colour, C.Yin ? YinColor : YangColor);
        }
        // A day of the next month: the same colour at 0.3 of its alpha.
        const auto Out = ReadingOf(Canvas, 41);
        EXPECT_EQ(Out.second >> 24, 0x4Cu);
    }
}

TEST_F(CalendarReadingTest, DoorReadingNamesTheTrigramOfTheDoorsPalace)
{
    struct Case
    {
        TShowCMDJType Type;
        int Scope, Door;
        TAlphaColor Colour;
    };
    const Case Cases[] = {
        {TShowCMDJType::Door27, 2, 7, 0xFF0000FF}, {TShowCMDJType::Door20, 2, 0, 0xFFA52A2A},
        {TShowCMDJType::Door31, 3, 1, 0xFF008000}, {TShowCMDJType::Door04, 0, 4, 0xFF800080},
        {TShowCMDJType::Door14, 1, 4, 0xFF800080},
    };
    Show(2024, 2, 10, 14);
    for (const Case &C : Cases) {
        month.SetShowCMDJType(C.Type);
        const TRecordingCanvas Canvas = Paint();
        for (int Day : {3, 17, 29}) {
            const int Pos = Oracle(EncodeDayNumber(2024, 2, Day), 14).DoorPos[C.Scope][C.Door];
            ASSERT_TRUE(Pos >= 0 && Pos < 8);
            const auto [Text, Colour] = ReadingOf(Canvas, month.StartDayIndex + Day - 1);
            EXPECT_EQ(Text, Term::CMDJDoor.value(C.Door) + RingTrigram[Pos]) << int(C.Type) << " day " << Day;
            EXPECT_EQ(Colour, C.Colour);
        }
    }
}

TEST_F(CalendarReadingTest, AttachedEngineKeepsItsCastAndItsBoards)
{
    TVojDate &Cast = Shared->MyCMDJ().CMDJDate();
    SetSolar(Cast, 1990, 6, 15, 8);
    Shared->MyCMDJ().UseFG = true; // a cast of entered pillars stays one
    Shared->MyCMDJ().MyCMDJP4[2].SetFG(11);
    Shared->AccCMDJ();
    const double Input = Cast.InputDateTime();
    const auto Inning = Shared->Inning;
    const auto Doors = Shared->DoorPos;

    month.SetShowCMDJType(TShowCMDJType::Door37);
    Show(2024, 2, 10, 10);
    const TRecordingCanvas Canvas = Paint();
    EXPECT_EQ(Cast.InputDateTime(), Input);
    EXPECT_EQ(Shared->Inning, Inning);
    EXPECT_EQ(Shared->DoorPos, Doors);
    EXPECT_TRUE(Shared->MyCMDJ().UseFG);
    // The readings still belong to each day, not to the entered pillars.
    const int Pos = Oracle(EncodeDayNumber(2024, 2, 20), 10).DoorPos[3][7];
    EXPECT_EQ(ReadingOf(Canvas, month.StartDayIndex + 19).first, Term::CMDJDoor.value(7) + RingTrigram[Pos]);
}

TEST_F(CalendarReadingTest, ReadingsAreRecomputedOnlyWhenAsked)
{
    month.SetShowCMDJType(TShowCMDJType::Door37);
    Show(2024, 2, 10, 10);
    Paint();
    const int Cell = month.StartDayIndex + 9;
    // Find a double-hour step after which the open door stands elsewhere.
    int Steps = 1;
    while (Steps < 12 && Oracle(EncodeDayNumber(2024, 2, 10), 10 + 2 * Steps).DoorPos[3][7] ==
                             Oracle(EncodeDayNumber(2024, 2, 10), 10).DoorPos[3][7])
        ++Steps;
    ASSERT_LT(Steps, 12);
    const QString Before = ReadingOf(Paint(), Cell).first;
    for (int S = 0; S < Steps; ++S)
        month.IncHour();
    // The hour alone leaves the readings of the previous hour on screen.
    EXPECT_EQ(ReadingOf(Paint(), Cell).first, Before);
    month.ReAccCMDJ = true;
    const QString After = ReadingOf(Paint(), Cell).first;
    EXPECT_NE(After, Before);
    // Switching the type reuses nothing stale: back to the inning and again.
    month.SetShowCMDJType(TShowCMDJType::Inn3);
    EXPECT_EQ(ReadingOf(Paint(), Cell).first.left(1), Term::IY.value(1));
    // Without an engine the type shows nothing and the plain layout returns.
    month.VojCMDJ_ = nullptr;
    EXPECT_TRUE(ReadingOf(Paint(), Cell).first.isEmpty());
}

TEST_F(CalendarReadingTest, PagingAfterAnOptionsChangeShowsTheNewOptions)
{
    month.SetShowCMDJType(TShowCMDJType::Inn3);
    Show(2024, 2, 10, 10);
    Paint();
    // The user changes the attached engine's inning rule (and so its scope's
    // readings), then pages to the next month.
    TVojCMDJOp &Options = Shared->VojCMDJOp();
    Options.InnMode = 1 - Options.InnMode;
    month.IncMonth();
    const TRecordingCanvas Canvas = Paint();
    if (!Check)
        Check = std::make_unique<TVojCMDJ>(nullptr);
    static_cast<TCMDJOpValues &>(Check->VojCMDJOp()) = Options;
    int Differ = 0;
    for (int Day = 1; Day <= 31; ++Day) {
        const double Date = EncodeDayNumber(2024, 3, Day);
        const int New = Oracle(Date, 10).Inning[3];
        const QString Text = ReadingOf(Canvas, month.StartDayIndex + Day - 1).first;
        EXPECT_EQ(Text, Term::IY.value(New > 9 ? 0 : 1) + Term::GB.value((New % 10) % 9).left(1)) << Day;
        static_cast<TCMDJOpValues &>(Check->VojCMDJOp()).InnMode = 1 - Options.InnMode;
        Differ += Oracle(Date, 10).Inning[3] != New;
        static_cast<TCMDJOpValues &>(Check->VojCMDJOp()).InnMode = Options.InnMode;
    }
    EXPECT_GT(Differ, 0) << "the rule must change some reading of the month for the test to tell";
}
